#include "app/application/SingleInstanceKey.h"

namespace
{
constexpr int kVersionMajor = 7;
constexpr int kVersionMinor = 3;
} // namespace

QString SingleInstanceKey()
{
    return QStringLiteral("VORNEL_PLEXARI_%1_%2_C935FDA1").arg(kVersionMajor).arg(kVersionMinor);
}
