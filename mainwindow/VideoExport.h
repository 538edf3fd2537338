// The before-and-after animation the main window exports as a QuickTime
// movie and as a web page: fourteen frames in which the edited result wipes
// across the unedited image and back, their sizes, the movie container
// (written by us around the frames' JPEG files, no encoder involved) and the
// page that plays the frames in a loop. Pure functions; the main window's
// export operations (HDRMainWindowVideoExport.cpp) drive them.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

// Frames of the animation; the movie plays them at 15 per second, the page at
// one per second.
inline constexpr int kWipeFrameCount = 14;

// The movie's frames are fitted into this canvas.
inline constexpr int kMovieWidth = 800;
inline constexpr int kMovieHeight = 600;

// Columns of frame n (0..13) of a W-pixel-wide image taken from the first of
// its two sources: n·W/5 for frames 1..4 (from the result) and (n−9)·W/5 for
// frames 10..13 (from the original), 0 for the others (frame 0 shows the
// original alone, frames 5..9 the result alone).
int WipeColumns(int n, int width);

// Frame n into `frame` (width × height RGB16): per row the first WipeColumns
// pixels from one image and the rest from the other, two row copies per row.
void ComposeWipeFrame(int n, const uint16_t *original, const uint16_t *edited, int width, int height,
                      uint16_t *frame);

// Where a W × H frame goes on the black 800 × 600 movie canvas: its size
// fw × fh (single-precision arithmetic as the movie's frame fitting always
// did) and its top-left corner, centred.
struct SMovieFrameGeometry
{
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};
SMovieFrameGeometry MovieFrameGeometry(int width, int height);

// The web frames keep the image size unless a landscape image is wider than
// 1280 or a portrait image higher than 1024 pixels; then that side becomes
// the limit and the other follows in proportion (single precision).
QSize WebFrameSize(int width, int height);

// "title - author", or whichever of the two is not empty.
QString ExportCaption(const QString &title, const QString &author);

// The program's name, `separator`, the date as yyyyMMdd, "_" and the time
// without its colons: the proposed movie name (separator "_") and the web
// page's folder (separator "_html_").
QString ExportStampedName(const QString &separator, const QDateTime &now);

// The chosen movie path, with ".mov" added unless it ends so in any case.
QString MoviePath(const QString &chosen);

// The 36 bytes before the frames: "ftyp" (brand "qt  "), "wide" and the
// header of "mdat" whose data are the frames, `frameBytes` in all.
QByteArray BuildMovieHeader(uint32_t frameBytes);
// The 736-byte "moov" atom after the frames: one 800 × 600 Motion-JPEG track
// of fourteen samples of the given sizes in one chunk at offset 36, 15
// frames per second.
QByteArray BuildMovieIndex(const std::array<uint32_t, kWipeFrameCount> &frameSizes);

// What the web page shows besides the frames. Every text is given as plain
// text; the page escapes it.
struct SWebPageTexts
{
    QString pageTitle;   // the window title and the home-page link's text
    QString heading;     // empty: no heading line
    QString dateText;    // the export's date and time as shown under the frames
    QString timeText;
    QString createdWith; // the words before the title
    // The maker's home page, an http or https address; anything else (empty
    // while no maker's site is set) leaves the title without a link.
    QString homepage;
};
// "Web.html": 84 lines (83 without a heading), each ended by one line feed,
// UTF-8 where a text has characters outside ASCII (those are written as
// character references, since the page declares no character set).
QByteArray BuildWebPage(const SWebPageTexts &texts);

// The clock the exports name their files by. Null brings back the system's.
using ExportClock = std::function<QDateTime()>;
void SetExportClock(ExportClock clock);
QDateTime ExportNow();
