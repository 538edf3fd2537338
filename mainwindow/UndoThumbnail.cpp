/*
 * Lays out and fills the undo canvas, and stores and reloads the raw preview. UndoCanvasLayout()
 * gives the sizes, and ComposeUndoCanvas() needs the picture already scaled to that layout's
 * fitted size, in packed rows. The preview file has no header, so changing the size constants
 * changes how existing files are read.
 */
#include "mainwindow/UndoThumbnail.h"

#include "platform/RegularFile.h"

#include <QDate>
#include <QFile>
#include <QRect>
#include <QSaveFile>
#include <QTime>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace
{
// 57600 values of two bytes make 115200 bytes.
constexpr qint64 kUndoPreviewBytes = qint64(kUndoPreviewValues) * 2;
} // namespace

SUndoCanvasLayout UndoCanvasLayout(int sourceWidth, int sourceHeight, const QRect &screen)
{
    SUndoCanvasLayout layout;
    // A third of the screen's width, in 4:3.
    layout.canvasWidth = std::max(0, (screen.right() - screen.left() + 1) / 3);
    layout.canvasHeight = 3 * layout.canvasWidth / 4;
    // Small steps keep the aspect ratio to the pixel; a source that fits
    // keeps its size. Done in float as the thumbnails always were, so the
    // rounding at the edge stays the same.
    float width = float(std::max(0, sourceWidth));
    float height = float(std::max(0, sourceHeight));
    // On a screen 1920 wide the canvas is 640 x 480; a 6000 x 4000 source ends at 640 x 427, in
    // row 26 and column 0.
    while (width > float(layout.canvasWidth) || height > float(layout.canvasHeight))
    {
        width *= 0.9999f;
        height *= 0.9999f;
    }
    layout.fittedWidth = std::min(layout.canvasWidth, int(std::floor(width + 0.5f)));
    layout.fittedHeight = std::min(layout.canvasHeight, int(std::floor(height + 0.5f)));
    layout.row = (layout.canvasHeight - layout.fittedHeight) / 2;
    layout.column = (layout.canvasWidth - layout.fittedWidth) / 2;
    return layout;
}

void ComposeUndoCanvas(const SUndoCanvasLayout &layout, const uint16_t *fitted, uint32_t background,
                       uint16_t *canvas)
{
    // Each 8-bit channel moves to the high byte, so 0x5f becomes 0x5f00 and full white is 0xff00,
    // not 0xffff.
    const uint16_t colour[3] = {uint16_t(((background >> 16) & 0xff) * 256), uint16_t(((background >> 8) & 0xff) * 256),
                                uint16_t((background & 0xff) * 256)};
    const size_t pixels = size_t(layout.canvasWidth) * size_t(layout.canvasHeight);
    for (size_t i = 0; i < pixels; ++i)
        std::copy(colour, colour + 3, canvas + 3 * i);
    if (!fitted)
        return;
    const size_t rowValues = size_t(layout.fittedWidth) * 3;
    for (int y = 0; y < layout.fittedHeight; ++y)
    {
        const uint16_t *from = fitted + size_t(y) * rowValues;
        uint16_t *to = canvas + (size_t(layout.row + y) * size_t(layout.canvasWidth) + size_t(layout.column)) * 3;
        std::copy(from, from + rowValues, to);
    }
}

bool WriteUndoPreview(const QString &path, const uint16_t *preview)
{
    QByteArray bytes(kUndoPreviewBytes, Qt::Uninitialized);
    for (int i = 0; i < kUndoPreviewValues; ++i)
        qToLittleEndian<quint16>(preview[i], bytes.data() + 2 * i);
    // QSaveFile replaces the old preview only in commit(), so a failed or short write leaves the
    // previous file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(bytes) == kUndoPreviewBytes && file.commit();
}

std::vector<uint16_t> ReadUndoPreview(const QString &path)
{
    std::vector<uint16_t> preview(kUndoPreviewValues, 0);
    // A FIFO in a project's undo folder must not hold the GUI thread.
    QFile file;
    if (!platform::OpenRegularFile(file, path))
        return preview;
    const QByteArray bytes = file.read(kUndoPreviewBytes);
    // An odd last byte is dropped: five bytes fill values 0 and 1. The capped read keeps the index
    // inside the vector.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        preview[size_t(i / 2)] = qFromLittleEndian<quint16>(bytes.constData() + i);
    return preview;
}

QString UndoPointNote()
{
    return QDate::currentDate().toString(Qt::TextDate) + QStringLiteral(" - ") +
           QTime::currentTime().toString(Qt::TextDate);
}
