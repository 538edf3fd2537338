// The crop window. So far the subtitle drawing it lends the result writer.
#pragma once

class QPainter;
struct SCropData;

class CCropWindow
{
public:
    // Draws the subtitle of `data` in white over the whole of the painter's
    // device (the crop label's layout, without its preview box); nothing for
    // a device of zero size.
    static void DrawSubtitle(QPainter &painter, const SCropData &data);
};
