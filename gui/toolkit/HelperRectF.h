// A rectangle of four doubles (x, y, width, height) for positions relative to
// a picture, where QRectF's edge arithmetic would only get in the way. It
// travels in signals, also queued ones, as the meta type "CRectF".
#pragma once

#include <QMetaType>

namespace Helper
{
struct CRectF
{
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    bool operator==(const CRectF &other) const = default;
    // Registers the meta type; safe to call more than once.
    static void sRegisterMetaType();
};
} // namespace Helper

Q_DECLARE_METATYPE(Helper::CRectF)
