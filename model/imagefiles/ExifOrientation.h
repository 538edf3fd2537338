// Turning a freshly loaded bitmap upright by its EXIF orientation.
#pragma once

struct FIBITMAP;
struct SRAWLoadSettings;

// Every image ends up upright exactly once: with the settings'
// automatic-rotation box ticked, EXIF orientation 6 (right side, top) turns
// the bitmap clockwise, 8 (left side, bottom) counter-clockwise and 3
// (bottom, right side) by 180 degrees; the turned bitmap is then marked
// upright, so a second call, or a JPEG that FreeImage already turned while
// loading, is not turned again. Mirrored orientations and 1 are left as they
// are. Returns the bitmap to use afterwards: the same one, or the turned
// replacement (the old one is unloaded). A failed turn keeps the old bitmap.
FIBITMAP *ApplyExifOrientation(FIBITMAP *bitmap, const SRAWLoadSettings &settings);

// The bitmap's EXIF orientation (1..8), or 0 without the tag.
int ExifOrientationOf(FIBITMAP *bitmap);

// Records that the pixels are upright: the EXIF orientation becomes 1 in the
// decoded tags and in the raw EXIF block that a JPEG writer copies into its
// output, so neither this program nor another turns the picture again.
// Nothing happens to a bitmap without an orientation tag.
void MarkBitmapUpright(FIBITMAP *bitmap);
