// The failures of the painter's data model that the painter window catches:
// it clears itself and shows what() after "A system error has occurred: ".
#pragma once

#include <QSize>

#include <exception>

class CSePa_ExceptionMasksNotAvailable : public std::exception
{
public:
    const char *what() const noexcept override;
};

class CSePa_ExceptionImagesNotAvailable : public std::exception
{
public:
    const char *what() const noexcept override;
};

// Whether masks and composite images may be made at `size`: sides 1..65535
// and an RGB48 image (3 values per pixel) below 2^31 values. Sizes read from
// a project file are checked with it before anything is allocated.
bool SePa_IsSaneSize(const QSize &size);

// The most bytes the buffers of one project load may take together: the
// machine's physical memory, or the bound a test set (0: the machine's
// again). Counts read from a project are checked against it before a
// buffer's samples are touched.
quint64 SePa_MemoryBound();
void SePa_SetMemoryBound(quint64 bytes);
