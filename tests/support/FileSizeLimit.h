// While it lives, files may grow to 1 MB only, and a write beyond fails
// instead of ending the program: a full disk that even root cannot ignore.
#pragma once

#include <sys/resource.h>

namespace testsupport
{
class COneMegabyteFiles
{
public:
    COneMegabyteFiles();
    ~COneMegabyteFiles();
    COneMegabyteFiles(const COneMegabyteFiles &) = delete;
    COneMegabyteFiles &operator=(const COneMegabyteFiles &) = delete;

private:
    rlimit m_Saved{};
    void (*m_OldHandler)(int) = nullptr;
};
} // namespace testsupport
