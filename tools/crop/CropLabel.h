// The crop window's picture label. So far its subtitle layout, which the
// label's preview and the saved result share.
#pragma once

class QPainter;
struct SClampedRect;
struct SCropData;

class CCropLabel
{
public:
    // Lays the subtitle of `data` out inside `rect` (pixels of the painter's
    // device; right and bottom one past the last pixel) and draws it in opaque
    // white, replacing what lies beneath: the size (40th, 30th or 20th of
    // the rectangle's shorter side in points) by `iTextSize`, centred,
    // a 20th of the height from the bottom or the top edge. Nothing for an
    // empty rectangle, an unknown size or an empty text. `preview` marks the
    // label's own preview, whose translucent box comes with the label.
    static void DrawSubtitle(QPainter &painter, const SClampedRect &rect, const SCropData &data, bool preview);
};
