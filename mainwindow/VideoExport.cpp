/*
 * Builds the pieces of the two before-and-after exports: the wipe frames, the bytes around the
 * frames of a QuickTime movie, and the web page that plays numbered JPEG files. A movie is
 * BuildMovieHeader(), the JPEG frames back to back, then BuildMovieIndex(), because the index
 * points at one chunk that starts right behind the header. The frame count is also fixed in the
 * atom sizes and in the page's script, so it can't be changed through kWipeFrameCount alone. The
 * remaining functions fit sizes and make captions, file names and the export time.
 */
#include "mainwindow/VideoExport.h"

#include "gui/toolkit/LinkOpener.h"

#include <QCoreApplication>
#include <QTime>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace
{
// --- Movie container -------------------------------------------------------
// The atoms are written from tables of fields in file order. Numbers are
// unsigned big-endian of 1, 2 or 4 bytes; a tag is written as its bytes; a
// run of zeros as its length.
enum class EField : uint8_t
{
    eNumber,
    eTag,
    eZeros,
    eFrameSizes, // the fourteen sample sizes, 4 bytes each
};

// One table entry; which members count depends on `kind`. As `bytes` is 8 bits wide, a tag or a
// run of zeros can't exceed 255 bytes.
struct SField
{
    EField kind;
    uint8_t bytes; // eNumber: 1, 2 or 4; eZeros: the count
    uint32_t value;
    const char *tag = nullptr; // eTag: `bytes` characters
};

constexpr SField Num(uint8_t bytes, uint32_t value) { return {EField::eNumber, bytes, value}; }
constexpr SField U32(uint32_t value) { return Num(4, value); }
constexpr SField U16(uint32_t value) { return Num(2, value); }
// The length is given by hand and the terminating zero is never written, so for a text longer than
// four characters it must match the literal exactly.
constexpr SField Tag(const char *tag, uint8_t bytes = 4) { return {EField::eTag, bytes, 0, tag}; }
constexpr SField Zeros(uint8_t count) { return {EField::eZeros, count, 0}; }
// An atom's header: its whole size and its type.
#define VORNEL_ATOM(size, type) U32(size), Tag(type)

constexpr uint32_t kFixedOne = 65536;        // 1.0 in 16.16
constexpr uint32_t kMatrixW = 1073741824;    // 1.0 in 2.30
constexpr uint32_t kMovieDurationMs = 14000; // time scale 1000
constexpr uint32_t kMediaTimeScale = 15360;
constexpr uint32_t kSampleDuration = 1024; // 15360 / 1024 = 15 frames per second

// The identity matrix of the movie and the track header.
#define VORNEL_MATRIX                                                                                              \
    U32(kFixedOne), U32(0), U32(0), U32(0), U32(kFixedOne), U32(0), U32(0), U32(0), U32(kMatrixW)

// BuildMovieHeader() writes the last entry apart from the others, so the "mdat" tag must stay at
// the end.
const SField kMovieHeader[] = {
    VORNEL_ATOM(20, "ftyp"), Tag("qt  "), U32(0x200), Tag("qt  "),
    VORNEL_ATOM(8, "wide"),
    // The mdat size (frame bytes + 8) goes in front of this tag.
    Tag("mdat"),
};

// Atom sizes are literals that include the 8-byte header and all nested atoms: "moov" is 8 + 108 +
// 587 + 33 = 736. Adding or lengthening a field means raising the size of its atom and of each
// atom around it. The "stsz" size of 76 is 20 bytes plus fourteen 4-byte frame sizes. The 36 in
// "stco" is the file offset of the first frame, equal to the length of BuildMovieHeader()'s
// result.
const SField kMovieIndex[] = {
    VORNEL_ATOM(736, "moov"),
    VORNEL_ATOM(108, "mvhd"), U32(0), U32(0), U32(0), U32(1000), U32(kMovieDurationMs), U32(kFixedOne), U16(256),
    Zeros(10), VORNEL_MATRIX, U32(0), U32(0), U32(0), U32(0), U32(0), U32(0), U32(2),
    VORNEL_ATOM(587, "trak"),
    VORNEL_ATOM(92, "tkhd"), U32(3), U32(0), U32(0), U32(1), U32(0), U32(kMovieDurationMs), Zeros(8), U16(0), U16(0),
    U16(0), U16(0), VORNEL_MATRIX, U32(kMovieWidth * kFixedOne), U32(kMovieHeight * kFixedOne),
    VORNEL_ATOM(36, "edts"),
    VORNEL_ATOM(28, "elst"), U32(0), U32(1), U32(kMovieDurationMs), U32(0), U32(kFixedOne),
    VORNEL_ATOM(451, "mdia"),
    VORNEL_ATOM(32, "mdhd"), U32(0), U32(0), U32(0), U32(kMediaTimeScale), U32(kWipeFrameCount * kSampleDuration),
    U16(0), U16(0),
    VORNEL_ATOM(45, "hdlr"), U32(0), Tag("mhlr"), Tag("vide"), U32(0), U32(0), U32(0), Num(1, 12),
    Tag("VideoHandler", 12),
    VORNEL_ATOM(366, "minf"),
    VORNEL_ATOM(20, "vmhd"), U32(1), U16(0), U16(0), U16(0), U16(0),
    VORNEL_ATOM(44, "hdlr"), U32(0), Tag("dhlr"), Tag("url "), U32(0), U32(0), U32(0), Num(1, 11),
    Tag("DataHandler", 11),
    VORNEL_ATOM(36, "dinf"),
    VORNEL_ATOM(28, "dref"), U32(0), U32(1),
    VORNEL_ATOM(12, "url "), U32(1),
    VORNEL_ATOM(258, "stbl"),
    VORNEL_ATOM(102, "stsd"), U32(0), U32(1),
    VORNEL_ATOM(86, "jpeg"), Zeros(6), U16(1), U16(0), U16(0), Tag("FFMP"), U32(512), U32(512), U16(kMovieWidth),
    U16(kMovieHeight), U32(72 * kFixedOne), U32(72 * kFixedOne), U32(0), U16(1), Zeros(32), U16(24), U16(65535),
    VORNEL_ATOM(24, "stts"), U32(0), U32(1), U32(kWipeFrameCount), U32(kSampleDuration),
    VORNEL_ATOM(28, "stsc"), U32(0), U32(1), U32(1), U32(kWipeFrameCount), U32(1),
    VORNEL_ATOM(76, "stsz"), U32(0), U32(0), U32(kWipeFrameCount), {EField::eFrameSizes, 0, 0},
    VORNEL_ATOM(20, "stco"), U32(0), U32(1), U32(36),
    VORNEL_ATOM(33, "udta"),
    U32(25), Tag("\xA9swr"), U16(13), U16(0x55C4), Tag("Lavf55.16.102", 13),
};

#undef VORNEL_ATOM
#undef VORNEL_MATRIX

// Starts with the highest byte, so 0x200 in four bytes becomes 00 00 02 00 on any host.
void AppendNumber(QByteArray &out, uint32_t value, int bytes)
{
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

// `frameSizes` is read only for an eFrameSizes entry, so a table without one may pass null, as the
// movie header does.
void AppendFields(QByteArray &out, const SField *fields, size_t count,
                  const std::array<uint32_t, kWipeFrameCount> *frameSizes)
{
    for (size_t i = 0; i < count; ++i)
    {
        const SField &field = fields[i];
        switch (field.kind)
        {
        case EField::eNumber:
            AppendNumber(out, field.value, field.bytes);
            break;
        case EField::eTag:
            out.append(field.tag, field.bytes);
            break;
        case EField::eZeros:
            out.append(field.bytes, '\0');
            break;
        case EField::eFrameSizes:
            for (uint32_t size : *frameSizes)
                AppendNumber(out, size, 4);
            break;
        }
    }
}

// --- Web page ----------------------------------------------------------------
// Plain text for the page: markup characters escaped, and every character
// outside ASCII as a character reference, because the page names no
// character set and a browser would otherwise guess one.
QString PageText(const QString &text)
{
    // Escaping comes first: done after the loop, it would turn the "&" of each character reference
    // into "&amp;" and the reference would show as text.
    const QString escaped = text.toHtmlEscaped();
    QString out;
    out.reserve(escaped.size());
    // Going by UCS-4 code points keeps a surrogate pair together: U+1F600 becomes the single
    // reference &#128512;, and "é" becomes &#233;.
    for (const uint code : escaped.toUcs4())
    {
        if (code < 128)
            out.append(QChar(code));
        else
            out.append(QStringLiteral("&#%1;").arg(code));
    }
    return out;
}

// Lines 1..59 of the page; %1 (line 4 only) is the page title.
const char *const kPageHead[] = {
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">",
    "<html xmlns=\"http://www.w3.org/1999/xhtml\">",
    "<head>",
    " <title>%1</title>",
    "<SCRIPT language=\"JavaScript\">;",
    "var DelayMs = 1000;",
    "var AnimationArr = new Array ();",
    "    AnimationArr[0] = new Array ();",
    "    AnimationArr[0][1] = 14;",
    "    AnimationArr[0][2] = 0;",
    "    AnimationArr[0][3] = null;",
    "function StartAnimation() {",
    "    for (var i = 0; i < AnimationArr.length; i++)",
    "        Next(i);",
    "}",
    "function ShowImage(idx) {",
    "    var ImageAnimator = window.document.getElementById(\"Animation\");",
    "    var CurrentImage = window.document.getElementById(\"FP\" + AnimationArr[0][2]);",
    "    ImageAnimator.onload = NextImage;",
    "    ImageAnimator.src = CurrentImage.src;",
    "}",
    "function Next(idx) {",
    "    AnimationArr[idx][2]++;",
    "    if (AnimationArr[idx][2] > AnimationArr[idx][1]-1)",
    "        AnimationArr[idx][2] = 0;",
    "    ShowImage(idx);",
    "}",
    "function NextImage(idx) {",
    "    if (isNaN(parseInt(idx)))",
    "        idx = 0;",
    "    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);",
    "}",
    "</SCRIPT>",
    "<style>",
    "    BR.clear {",
    "        height: 2px;",
    "        font-size: 2px;",
    "        clear: both;",
    "    }",
    "    #LoadAllImages {",
    "        display: none;",
    "    }",
    "    #ImageStart {",
    "        float: left;",
    "        margin: 0 0px;",
    "        padding: 3px;",
    "        border: 3px solid #808080;",
    "    }",
    "    #resolution {",
    "        float: left;",
    "        margin: 0 0px;",
    "        padding: 3px;",
    "        border: 3px solid #808080;",
    "        display: none;",
    "    }",
    "</style>",
    "</head>",
    "<body bgcolor=\"#272727\">",
    "<font face=Arial,Verdana>",
};

// Line 60 when there is a heading.
const char *const kPageHeading = " <font size=\"6\" color=\"#cfcfcf\"> %1</br>";

// Lines 61..73.
const char *const kPageFrames[] = {
    "<div id=\"frame\">",
    " <br class=\"clear\" />",
    " <div id=\"content\">",
    "  <br class=\"clear\"/>",
    "  <div id=\"images-container\">",
    "    <div id='ImageStart'><img src=\"ImageSequence/0000.jpg\" id=\"Animation\" align=\"left\" valign=\"top\" "
    "/></div>",
    "    <div id='resolution'><img src=\"ImageSequence/0000.jpg\" /></div>",
    "    <br class=\"clear\"/>",
    "  </div>",
    " <br class=\"clear\"/>",
    " </div>",
    " <br class=\"clear\"/>",
    "</div>",
};

// Lines 75..84: %1 date, %2 time on the first; the words before the title
// and the title (linked to the home page when there is one) on the second.
const char *const kPageFoot[] = {
    " <font size=\"4\" color=\"#cfcfcf\">%1, %2</font></br></br>",
    " <font size=\"5\" color=\"#cfcfcf\">%1 %2</font></br>",
    "</font>",
    "</body>",
    "<SCRIPT language=\"JavaScript\">",
    "    window.onload = function() \t{",
    "        StartAnimation();",
    "    }",
    "</SCRIPT>",
    "</html>",
};

// Ends each line with a bare line feed on every platform.
void AppendLine(QByteArray &page, const QString &line)
{
    page.append(line.toUtf8());
    page.append('\n');
}

// Empty until a clock is set; ExportNow() then reads the system's time.
ExportClock g_exportClock;
} // namespace

// How many columns from the left come from the sweeping picture. At width 1280, frame 3 gives 768,
// and so does frame 12, the third step of the way back. Frames 0 and 5 to 9 give 0, as does a
// number out of range. The division rounds down, and the 64-bit product can't overflow.
int WipeColumns(int n, int width)
{
    const int64_t w = width;
    if (n >= 1 && n <= 4)
        return static_cast<int>(n * w / 5);
    if (n >= 10 && n < kWipeFrameCount)
        return static_cast<int>((n - 9) * w / 5);
    return 0;
}

void ComposeWipeFrame(int n, const uint16_t *original, const uint16_t *edited, int width, int height,
                      uint16_t *frame)
{
    // Frames 0..4 sweep the result in over the original; 5..9 show the result
    // (no columns from the first source); 10..13 sweep the original back in.
    const uint16_t *first = n < 5 ? edited : original;
    // With no columns from `first`, the whole frame comes from `rest`: the original in frame 0,
    // the result in 5 to 9. At width 1280, frame 2 takes 512 columns from the result and 768 from
    // the original.
    const uint16_t *rest = n < 5 ? original : edited;
    const size_t s = static_cast<size_t>(WipeColumns(n, width));
    // All three pictures are packed RGB16 rows of the same width and height, and `frame` must not
    // overlap either source, since the rows are copied with memcpy.
    const size_t rowValues = static_cast<size_t>(width) * 3;
    for (int y = 0; y < height; ++y)
    {
        const size_t row = static_cast<size_t>(y) * rowValues;
        std::memcpy(frame + row, first + row, s * 3 * sizeof(uint16_t));
        std::memcpy(frame + row + s * 3, rest + row + s * 3, (rowValues - s * 3) * sizeof(uint16_t));
    }
}

// Fits the picture into the movie frame with its aspect ratio kept and centres it. Unlike
// WebFrameSize(), it also enlarges a small picture.
SMovieFrameGeometry MovieFrameGeometry(int width, int height)
{
    SMovieFrameGeometry g;
    // An empty picture returns the default geometry, before the division by `width`.
    if (width <= 0 || height <= 0)
        return g;
    g.width = kMovieWidth;
    g.height = static_cast<int>(static_cast<float>(height) * static_cast<float>(kMovieWidth) / static_cast<float>(width));
    if (g.height > kMovieHeight)
    {
        // g.height still holds the height at full movie width here, and the shrink factor comes
        // from it, so the width must be worked out before the height is capped.
        g.width = static_cast<int>(static_cast<float>(kMovieWidth) * static_cast<float>(kMovieHeight) /
                                   static_cast<float>(g.height));
        g.height = kMovieHeight;
    }
    // A strip thinner than a pixel still gets one row or column.
    g.width = std::clamp(g.width, 1, kMovieWidth);
    g.height = std::clamp(g.height, 1, kMovieHeight);
    // Halving rounds down, so an odd spare column or row falls to the right or the bottom.
    g.left = std::max(0, (kMovieWidth - g.width) / 2);
    g.top = std::max(0, (kMovieHeight - g.height) / 2);
    return g;
}

// Shrinks a landscape or square picture to 1280 wide and a portrait one to 1024 high: 6000 x 4000
// becomes 1280 x 853, and 4000 x 6000 becomes 682 x 1024. A square follows the width rule, so it
// may be 1280 high. Smaller pictures, empty ones included, keep their size, and the lower limit of
// 1 keeps a very thin strip from vanishing.
QSize WebFrameSize(int width, int height)
{
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    if (height <= width && width > 1280)
        return QSize(1280, std::max(1, static_cast<int>(h * 1280.0f / w)));
    if (height > width && height > 1024)
        return QSize(std::max(1, static_cast<int>(w * 1024.0f / h)), 1024);
    return QSize(width, height);
}

QString ExportCaption(const QString &title, const QString &author)
{
    if (!title.isEmpty() && !author.isEmpty())
        return title + QStringLiteral(" - ") + author;
    // At most one of the two has text here, so joining them gives that one, or an empty caption.
    return title + author;
}

// Zero-padded parts make the names sort by time. Qt's default time text is HH:mm:ss, so 14:07:09
// becomes 140709; the colons must go because Windows doesn't allow them in file names. Two calls
// within the same second give the same name.
QString ExportStampedName(const QString &separator, const QDateTime &now)
{
    const QDate date = now.date();
    return QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL VORNEL") + separator +
           QString::asprintf("%04d%02d%02d", date.year(), date.month(), date.day()) + QLatin1Char('_') +
           now.time().toString().remove(QLatin1Char(':'));
}

// Any other ending is kept and extended: "clip.MOV" stays as it is, while "clip.mp4" becomes
// "clip.mp4.mov".
QString MoviePath(const QString &chosen)
{
    return chosen.endsWith(QLatin1String(".mov"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".mov");
}

// `frameBytes` must be the exact sum of the frame lengths, since a reader finds the index by
// skipping that far. The size field has 32 bits, so with the 8 header bytes the sum may be
// 4294967287 at most.
QByteArray BuildMovieHeader(uint32_t frameBytes)
{
    QByteArray out;
    out.reserve(36);
    // Everything up to the mdat tag, with the mdat size in its place.
    AppendFields(out, kMovieHeader, std::size(kMovieHeader) - 1, nullptr);
    AppendNumber(out, frameBytes + 8, 4);
    AppendFields(out, kMovieHeader + std::size(kMovieHeader) - 1, 1, nullptr);
    return out;
}

// Each entry is the byte length of one JPEG in playing order. The frames are located by adding
// these lengths up from offset 36, so no padding may stand between them in the file.
QByteArray BuildMovieIndex(const std::array<uint32_t, kWipeFrameCount> &frameSizes)
{
    QByteArray out;
    out.reserve(736);
    AppendFields(out, kMovieIndex, std::size(kMovieIndex), &frameSizes);
    return out;
}

QByteArray BuildWebPage(const SWebPageTexts &texts)
{
    const QString title = PageText(texts.pageTitle);
    QByteArray page;
    for (const char *line : kPageHead)
    {
        const QString text = QString::fromLatin1(line);
        // Qt prints a warning when arg() finds no place marker, so only the title line goes
        // through it.
        AppendLine(page, text.contains(QLatin1String("%1")) ? text.arg(title) : text);
    }
    if (!texts.heading.isEmpty())
        AppendLine(page, QString::fromLatin1(kPageHeading).arg(PageText(texts.heading)));
    for (const char *line : kPageFrames)
        AppendLine(page, QString::fromLatin1(line));

    // Hidden copies of every frame, so that the browser loads them all.
    QString images = QStringLiteral("<div id=\"LoadAllImages\">");
    // The page's script looks frames up as "FP" plus an index from 0, while the files carry four
    // digits: frame 7 is FP7 and 0007.jpg.
    for (int i = 0; i < kWipeFrameCount; ++i)
        images += QString::asprintf(" <img src=\"ImageSequence/%04d.jpg\" id=\"FP%d\"/>", i, i);
    images += QStringLiteral("</div>");
    AppendLine(page, images);

    // The title links to the home page only when there is one to reach.
    const QUrl site(texts.homepage, QUrl::StrictMode);
    // Both values go into one arg() call, which fills the markers in a single pass, so a "%20" in
    // the address or a "%1" in the title isn't taken for a marker. The footer lines below rely on
    // the same.
    const QString product = IsOpenableLink(site) ? QStringLiteral("<a href=\"%1\">%2</a>")
                                                       .arg(PageText(site.toString(QUrl::FullyEncoded)), title)
                                                 : title;
    const QString foot[] = {
        QString::fromLatin1(kPageFoot[0]).arg(PageText(texts.dateText), PageText(texts.timeText)),
        QString::fromLatin1(kPageFoot[1]).arg(PageText(texts.createdWith), product),
    };
    for (const QString &line : foot)
        AppendLine(page, line);
    // The first two footer lines were filled in above; the rest are copied unchanged.
    for (size_t i = 2; i < std::size(kPageFoot); ++i)
        AppendLine(page, QString::fromLatin1(kPageFoot[i]));
    return page;
}

// An empty clock brings back the system's time.
void SetExportClock(ExportClock clock) { g_exportClock = std::move(clock); }

QDateTime ExportNow() { return g_exportClock ? g_exportClock() : QDateTime::currentDateTime(); }
