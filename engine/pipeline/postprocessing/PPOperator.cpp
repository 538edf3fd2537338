/*
 * Hashes a kernel name into a 32-bit id.
 */
#include "engine/pipeline/postprocessing/PPOperator.h"

#include <QHash>

uint32_t PP_OperatorId(const QString &kernel)
{
    // Qt 6 returns size_t, so the cast drops high bits.
    return static_cast<uint32_t>(qHash(kernel));
}
