#include "selectivepainter/SePa_Exceptions.h"

#include <cstdint>

const char *CSePa_ExceptionMasksNotAvailable::what() const noexcept { return "Masks are not available"; }

const char *CSePa_ExceptionImagesNotAvailable::what() const noexcept { return "Images are not available"; }

bool SePa_IsSaneSize(const QSize &size)
{
    constexpr int kMaxSide = 65535;
    constexpr uint64_t kMaxValues = uint64_t(1) << 31;
    if (size.width() < 1 || size.height() < 1 || size.width() > kMaxSide || size.height() > kMaxSide)
        return false;
    return uint64_t(3) * uint64_t(size.width()) * uint64_t(size.height()) < kMaxValues;
}
