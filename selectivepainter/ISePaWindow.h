// What the parts of the selective painter (its containers, its painter, its
// panels) reach of the painter window itself. The parts never include the
// window's header, so tests build a part against a small fake of this
// interface.
#pragma once

#include <QColor>

class ISePaWindow
{
public:
    virtual ~ISePaWindow();

    // The colour the selected mask and the overlay are drawn in (the mask
    // display controls).
    virtual QColor GetMaskColor() const = 0;
    // Recomputes the painter's result over the whole picture.
    virtual void CalcWholeResult() = 0;
};
