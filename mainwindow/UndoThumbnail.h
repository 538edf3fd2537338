// The pictures of an undo point: the canvas behind "undo.png" (a third of the
// screen's width, 4:3, the source shrunk to fit and centred on the style's
// background colour) and the 160 x 120 RGB16 raw preview "undo.dat" that the
// timeline shows. Plain functions of their inputs, so the sizes can be
// checked without a window or a screen.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class QRect;

struct SUndoCanvasLayout
{
    int canvasWidth = 0;
    int canvasHeight = 0;
    // The source's size once shrunk into the canvas (never enlarged), and
    // where its top left pixel lands.
    int fittedWidth = 0;
    int fittedHeight = 0;
    int row = 0;
    int column = 0;
};

// The raw preview: 160 x 120 pixels, three 16-bit channels each.
inline constexpr int kUndoPreviewWidth = 160;
inline constexpr int kUndoPreviewHeight = 120;
inline constexpr int kUndoPreviewValues = kUndoPreviewWidth * kUndoPreviewHeight * 3;

// The canvas for a source of `sourceWidth` x `sourceHeight` on `screen`.
// The fit shrinks by repeated factors of 0.9999 until both sides fit, so the
// fitted size is the largest such step, rounded.
SUndoCanvasLayout UndoCanvasLayout(int sourceWidth, int sourceHeight, const QRect &screen);

// Fills `canvas` (canvasWidth x canvasHeight RGB16) with the 0xRRGGBB
// `background` and draws `fitted` (fittedWidth x fittedHeight RGB16, may be
// null for an empty source) at its place.
void ComposeUndoCanvas(const SUndoCanvasLayout &layout, const uint16_t *fitted, uint32_t background,
                       uint16_t *canvas);

// Writes the raw preview (kUndoPreviewValues values) to `path` as
// little-endian 16-bit values whatever the host's byte order; false when the
// file could not be written.
bool WriteUndoPreview(const QString &path, const uint16_t *preview);
// The raw preview read back: kUndoPreviewValues values, of which what the
// file does not hold (missing or short) stays black.
std::vector<uint16_t> ReadUndoPreview(const QString &path);

// The note of a new undo point: the date, " - ", the time, both in Qt's
// TextDate form.
QString UndoPointNote();
