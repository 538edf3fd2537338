/*
 * Registers the rectangle with Qt under the unqualified name "CRectF".
 */
#include "gui/toolkit/HelperRectF.h"

namespace Helper
{
void CRectF::sRegisterMetaType()
{
    static const int id = qRegisterMetaType<Helper::CRectF>("CRectF");
    (void)id;
}
} // namespace Helper
