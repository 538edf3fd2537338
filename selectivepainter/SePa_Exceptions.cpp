/*
 * Holds the messages of the data model's failures and the limits a load is measured against: one
 * for a single picture's size, one for the bytes of a whole load. A budget copies the byte bound
 * once when it is made and then only counts down, so a bound set later does not reach it.
 */
#include "selectivepainter/SePa_Exceptions.h"

#include "platform/Platform.h"

#include <atomic>
#include <cstdint>
#include <limits>

const char *CSePa_ExceptionMasksNotAvailable::what() const noexcept { return "Masks are not available"; }

const char *CSePa_ExceptionImagesNotAvailable::what() const noexcept { return "Images are not available"; }

const char *CSePa_ExceptionDataFileMissing::what() const noexcept
{
    return "A data file of the project is missing or is not a regular file";
}

const char *CSePa_ExceptionDataFileShort::what() const noexcept
{
    return "A data file of the project does not hold the size the project names";
}

const char *CSePa_ExceptionNotEnoughMemory::what() const noexcept
{
    return "The project needs more memory than is free";
}

bool SePa_IsSaneSize(const QSize &size)
{
    constexpr int kMaxSide = 65535;
    constexpr uint64_t kMaxValues = uint64_t(1) << 31;
    if (size.width() < 1 || size.height() < 1 || size.width() > kMaxSide || size.height() > kMaxSide)
        return false;
    // Widened first, as the product overflows int. A square of side 26754 passes with 2147329548
    // values; side 26755 gives 2147490075 and is refused.
    return uint64_t(3) * uint64_t(size.width()) * uint64_t(size.height()) < kMaxValues;
}

namespace
{
std::atomic<quint64> g_iMemoryBound{0};
} // namespace

quint64 SePa_MemoryBound()
{
    // 0 means no bound is set, so the system is asked anew on each call.
    if (const quint64 bound = g_iMemoryBound.load())
        return bound;
    platform::MemoryStatus status;
    if (!platform::QueryMemoryStatus(status) || status.totalPhysical == 0)
        return std::numeric_limits<quint64>::max();
    // Without a figure for what is free, the whole memory is the bound.
    return status.availablePhysical != 0 ? status.availablePhysical : status.totalPhysical;
}

void SePa_SetMemoryBound(quint64 bytes) { g_iMemoryBound = bytes; }

CSePa_LoadBudget::CSePa_LoadBudget() : m_iLeft(SePa_MemoryBound()) {}

bool CSePa_LoadBudget::Take(quint64 bytes)
{
    // Compared before subtracting, because the unsigned rest would wrap. With 100 left, 60 leaves
    // 40; a following 50 is refused and the 40 stay.
    if (bytes > m_iLeft)
        return false;
    m_iLeft -= bytes;
    return true;
}
