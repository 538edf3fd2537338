// The program's mouse cursor pictures, drawn by code: 32 x 32 ARGB32 images
// with a black outline and a white face, so that each stays visible on light
// and dark pictures. Every hot spot lies on an opaque pixel.
#pragma once

class QImage;

enum ECursorImage
{
    eCursorPipette,
    eCursorClosedHand,
    eCursorOpenHand,
    eCursorCross,
    eCursorDragDirection,
    eCursorFill,
    kCursorImageCount
};

inline constexpr int kCursorImageSize = 32;

// The point of the picture that the cursor position names.
struct SCursorHotSpot
{
    int x;
    int y;
};

// Hot spot of cursor `index` (0..5); (0, 0) for any other index.
SCursorHotSpot CursorHotSpot(int index);
// Picture of cursor `index`; a null image for any other index.
QImage MakeCursorImage(int index);
