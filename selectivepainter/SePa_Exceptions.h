// The failures of the painter's data model that the painter window catches:
// it clears itself and shows what() after "A system error has occurred: ".
#pragma once

#include "gui/toolkit/HelperExceptions.h"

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

// Why a project's load was refused. Each is an IO failure, so whoever
// catches that still does; the text tells the user which cause it was.
class CSePa_ExceptionDataFileMissing : public Helper::CExceptionIOFailure
{
public:
    const char *what() const noexcept override;
};

class CSePa_ExceptionDataFileShort : public Helper::CExceptionIOFailure
{
public:
    const char *what() const noexcept override;
};

class CSePa_ExceptionNotEnoughMemory : public Helper::CExceptionIOFailure
{
public:
    const char *what() const noexcept override;
};

// Whether masks and composite images may be made at `size`: sides 1..65535
// and an RGB48 image (3 values per pixel) below 2^31 values. Sizes read from
// a project file are checked with it before anything is allocated.
bool SePa_IsSaneSize(const QSize &size);

// The most bytes the buffers of one project load may take together: the
// memory the system can hand out now without swapping, or the bound a test
// set (0: the machine's again). Counts read from a project are checked
// against it before a buffer's samples are touched.
quint64 SePa_MemoryBound();
void SePa_SetMemoryBound(quint64 bytes);

// What one project load may still allocate: SePa_MemoryBound() when it
// starts, less every container's buffers as they are checked, so masks and
// images count together (the free memory is read once: the masks' own
// samples would otherwise lower it before the images are checked).
class CSePa_LoadBudget
{
public:
    CSePa_LoadBudget();
    // Takes `bytes`; false, with nothing taken, when fewer are left.
    bool Take(quint64 bytes);

private:
    quint64 m_iLeft = 0;
};
