// The brush at the mouse position: its size, where it is in the view and in
// the picture, and its preview picture. A valid area limits a picture update
// or an effect calculation to the brush's surroundings; the reset record
// means the whole picture.
#pragma once

#include <QImage>
#include <QPoint>

#include <cstdint>

struct SSePa_BrushArea
{
    int32_t iBrushSize = 0;    // pixels
    float fBrushSizeRel = 0.0f; // brush size / 1414, clamped to 0..1
    QPoint pntViewPos{-1, -1};  // image view widget coordinates
    QPoint pntImagePos{-1, -1}; // picture pixels (the masks have the picture's size)
    QImage imgPreview;
    bool bValid = false;

    void Reset() { *this = SSePa_BrushArea(); }
    // Filled, both sizes positive, all four coordinates 0 or more and a
    // preview picture.
    bool IsValid() const
    {
        return bValid && iBrushSize > 0 && fBrushSizeRel > 0.0f && pntViewPos.x() >= 0 && pntViewPos.y() >= 0 &&
               pntImagePos.x() >= 0 && pntImagePos.y() >= 0 && !imgPreview.isNull();
    }
};
