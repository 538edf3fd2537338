// The exceptions of the Helper buffers and the image code built on them.
// They carry no data: thrown by value after default construction, caught as
// std::exception and shown with their what() text.
#pragma once

#include <exception>

namespace Helper
{

class CExceptionIOFailure : public std::exception
{
public:
    const char *what() const noexcept override;
};

class CExceptionInvalidParameter : public std::exception
{
public:
    const char *what() const noexcept override;
};

class CExceptionInvalidImageMetric : public std::exception
{
public:
    const char *what() const noexcept override;
};

} // namespace Helper
