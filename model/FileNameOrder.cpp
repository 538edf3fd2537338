/*
 * Compares lower-cased copies with swapped operands, so names differing only in case tie.
 */
#include "model/FileNameOrder.h"

#include <QString>

bool CompareFileNamesDescending(const QString &a, const QString &b)
{
    return b.toLower() < a.toLower();
}
