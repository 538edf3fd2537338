#include "mainwindow/AddonInfo.h"

namespace
{
// Add-ons belong to one product family; the others' add-ons do not fit.
constexpr int32_t kOwnFamily = 1;
} // namespace

int64_t AddonVersionNumber(const SAddonInfo &info)
{
    return ((int64_t)info.iMajorVersion * 100 + info.iMinorVersion) * 100000 + info.iBuildVersion;
}

bool IsAddonAccepted(const SAddonInfo &info)
{
    return info.iFamily == kOwnFamily && AddonVersionNumber(info) <= kProgramVersionNumber;
}
