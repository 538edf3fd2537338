// The shape list on a surface as the geometry painter lays it out after a
// refresh: the image at (100, 100)-(500, 400), so W = 400 and H = 300 pixels
// and a new shape's half sizes are 100 x 75 pixels around (300, 250); the
// frame reaches 6 pixels beyond. Signals of all 32 shapes are counted.
#pragma once

#include "tools/geometry/GeometryList.h"

#include <QObject>

namespace geometrytest
{
constexpr QPoint kImageCentre(300, 250);

// Counts the signals of every shape of a list while it lives.
class CSignalLog
{
public:
    explicit CSignalLog(CGeometryList &list)
    {
        for (int i = 0; i < CGeometryList::kShapes; ++i)
        {
            CGeometry *shape = &list.Shape(i);
            QObject::connect(shape, &CGeometry::SigSelectionChanged, &m_Context, [this, i] {
                ++m_iSelections;
                m_iLastSelected = i;
            });
            QObject::connect(shape, &CGeometry::SigUpdateGeometry, &m_Context, [this] { ++m_iUpdates; });
        }
    }
    void Clear()
    {
        m_iSelections = 0;
        m_iUpdates = 0;
        m_iLastSelected = -1;
    }

    int m_iSelections = 0;
    int m_iUpdates = 0;
    int m_iLastSelected = -1;

private:
    QObject m_Context; // ends the connections with the log
};

// The list placed on the surface, as the surface's refresh does it.
inline void PlaceOnSurface(CGeometryList &list)
{
    list.SetSurfaceRects(QRect(QPoint(100, 100), QPoint(500, 400)), QSize(700, 600));
    list.PlaceHandles();
}
} // namespace geometrytest
