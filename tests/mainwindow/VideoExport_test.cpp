// The before-and-after animation's pure parts: which columns each frame takes
// from which image, the frame sizes of the movie and the page, the movie
// container's bytes and the page's lines.
#include "mainwindow/VideoExport.h"

#include <gtest/gtest.h>

#include <QList>

#include <numeric>
#include <vector>

namespace VideoExport_test
{
namespace
{
// The "moov" atom for thirteen frames of 71,428 bytes and one of 71,436
// (1,000,000 in all), written out once from the container table field by
// field (sizes, types, the fixed-point values) and compared with it by hand;
// ffprobe reads movies with this index (see the export test).
const char *const kGoldenIndex =
    "000002e06d6f6f760000006c6d766864000000000000000000000000000003e8"
    "000036b000010000010000000000000000000000000100000000000000000000"
    "0000000000010000000000000000000000000000400000000000000000000000"
    "00000000000000000000000000000000000000020000024b7472616b0000005c"
    "746b68640000000300000000000000000000000100000000000036b000000000"
    "0000000000000000000000000001000000000000000000000000000000010000"
    "0000000000000000000000004000000003200000025800000000002465647473"
    "0000001c656c73740000000000000001000036b00000000000010000000001c3"
    "6d646961000000206d64686400000000000000000000000000003c0000003800"
    "000000000000002d68646c72000000006d686c72766964650000000000000000"
    "000000000c566964656f48616e646c65720000016e6d696e6600000014766d68"
    "640000000100000000000000000000002c68646c720000000064686c7275726c"
    "200000000000000000000000000b4461746148616e646c65720000002464696e"
    "660000001c6472656600000000000000010000000c75726c2000000001000001"
    "027374626c00000066737473640000000000000001000000566a706567000000"
    "00000000010000000046464d5000000200000002000320025800480000004800"
    "0000000000000100000000000000000000000000000000000000000000000000"
    "000000000000000018ffff000000187374747300000000000000010000000e00"
    "0004000000001c737473630000000000000001000000010000000e0000000100"
    "00004c7374737a00000000000000000000000e00011704000117040001170400"
    "0117040001170400011704000117040001170400011704000117040001170400"
    "011704000117040001170c000000147374636f00000000000000010000002400"
    "0000217564746100000019a9737772000d55c44c61766635352e31362e313032"
    ;

// Thirteen times 71,428 is 928,564, and the last 71,436 brings the sum to 1,000,000. The one size
// that differs shows in the golden index as 0001170c after thirteen times 00011704, so an index
// that repeats one size for every frame does not match. A change here needs the same change in
// kGoldenIndex.
const std::array<uint32_t, kWipeFrameCount> kGoldenSizes = {71428, 71428, 71428, 71428, 71428, 71428, 71428,
                                                             71428, 71428, 71428, 71428, 71428, 71428, 71436};

// Reads four bytes, the highest first. The caller keeps offset + 3 inside the array, as nothing is
// checked here.
uint32_t BigEndian32(const QByteArray &bytes, int offset)
{
    uint32_t value = 0;
    // The bytes 00 0f 42 48 build up as 0, 0x0f, 0x0f42 and 0x0f4248, which is 1,000,008. The cast
    // to uint8_t matters where char is signed: a byte of 0x80 or more would be sign-extended and
    // overwrite the bytes already gathered above it.
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<uint8_t>(bytes[offset + i]);
    return value;
}

// A text that ends in a line feed leaves an empty piece after the split, "a\nb\n" giving "a", "b"
// and "". That piece is dropped so that size() is the number of lines and an index is a line's
// position counted from 0.
QList<QByteArray> PageLines(const QByteArray &page)
{
    QList<QByteArray> lines = page.split('\n');
    EXPECT_TRUE(lines.last().isEmpty()) << "the last line ends in a line feed too";
    lines.removeLast();
    return lines;
}

// All texts but the heading are fixed, so two pages built from it differ only through the heading.
// The exact lines expected in WebPageLines repeat these strings and have to change with them.
SWebPageTexts Texts(const QString &heading)
{
    SWebPageTexts texts;
    texts.pageTitle = QStringLiteral("Vornel Pro - V7.21.03822");
    texts.heading = heading;
    texts.dateText = QStringLiteral("Tue Mar 5 2024");
    texts.timeText = QStringLiteral("14:25:01");
    texts.createdWith = QStringLiteral("Erstellt mit");
    texts.homepage = QStringLiteral("https://www.example.org/");
    return texts;
}
} // namespace

TEST(VideoExport, FrameGeometryOfTheMovieAndThePage)
{
    // The canvas is 800 x 600, and the image is fitted to its width first. For 3000 x 4000 that
    // gives 4000 * 800 / 3000 = 1066 rows, too many, so the height becomes 600 and the width 3000
    // * 600 / 4000 = 450, with (800 - 450) / 2 = 175 columns at the left. One row leaves 599 over,
    // and half of that is cut to 299.
    const struct
    {
        int w, h;
        int fw, fh, left, top;
        const char *why;
    } movie[] = {
        {4000, 3000, 800, 600, 0, 0, "4:3 fills the canvas"},
        {3000, 4000, 450, 600, 175, 0, "portrait: 1066 rows at first, then fitted to 600 and centred"},
        {1000, 200, 800, 160, 0, 220, "a wide strip is centred vertically"},
        {100000, 10, 800, 1, 0, 299, "thinner than a row still keeps one"},
    };
    for (const auto &c : movie)
    {
        const SMovieFrameGeometry g = MovieFrameGeometry(c.w, c.h);
        EXPECT_EQ(QList<int>({g.width, g.height, g.left, g.top}), QList<int>({c.fw, c.fh, c.left, c.top})) << c.why;
    }

    // In these cases an image at least as wide as high is held to 1280 columns, and a higher one
    // to 1024 rows. A square of 1280 therefore stays as it is although it has more than 1024 rows.
    // Smaller images are not enlarged, and fractions are cut: 800 * 1024 / 1100 is 744.7 and gives
    // 744.
    const struct
    {
        QSize image, frame;
    } web[] = {
        {{4000, 3000}, {1280, 960}}, {{3000, 4000}, {768, 1024}}, {{1024, 768}, {1024, 768}},
        {{1280, 1280}, {1280, 1280}}, {{1281, 1281}, {1280, 1280}}, {{800, 1100}, {744, 1024}},
    };
    for (const auto &c : web)
        EXPECT_EQ(WebFrameSize(c.image.width(), c.image.height()), c.frame) << c.image.width() << "x" << c.image.height();
}

TEST(VideoExport, TheResultWipesInFromTheLeftAndOutAgain)
{
    // The number is the width of the strip at the left that shows the incoming image, in steps of
    // a fifth. Up to frame 4 the result comes in over the original, from frame 5 on the original
    // over the result. So 0 means all original in frame 0 but all result in frames 5 to 9.
    const int expected[kWipeFrameCount] = {0, 200, 400, 600, 800, 0, 0, 0, 0, 0, 200, 400, 600, 800};
    for (int n = 0; n < kWipeFrameCount; ++n)
        EXPECT_EQ(WipeColumns(n, 1000), expected[n]) << "frame " << n;

    // Ten columns, two rows: the original all 1, the result all 2.
    constexpr int W = 10, H = 2;
    // Each image has one value throughout, so a sample in the frame tells which image it was taken
    // from.
    const std::vector<uint16_t> original(W * H * 3, 1), edited(W * H * 3, 2);
    // The same buffer serves every call below, so a column that a frame fails to write still holds
    // what the frame before left there.
    std::vector<uint16_t> frame(W * H * 3);
    // Composes frame n and returns its top row as letters, 'O' for a column of the original and
    // 'E' for one of the edited image.
    auto columns = [&](int n) {
        ComposeWipeFrame(n, original.data(), edited.data(), W, H, frame.data());
        QString row[H];
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
            {
                // Three samples make a pixel, so column 4 of row 1 starts at (10 + 4) * 3 = 42.
                // All three have to come from the same image, which fails if the seam is placed by
                // samples instead of pixels.
                const uint16_t *p = &frame[(y * W + x) * 3];
                EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]);
                row[y] += QChar(p[0] == 1 ? 'O' : 'E');
            }
        EXPECT_EQ(row[0], row[1]) << "every row alike";
        return row[0];
    };
    EXPECT_EQ(columns(0), QStringLiteral("OOOOOOOOOO"));
    EXPECT_EQ(columns(2), QStringLiteral("EEEEOOOOOO")) << "the result sweeps in from the left";
    for (int n = 5; n <= 9; ++n)
        EXPECT_EQ(columns(n), QStringLiteral("EEEEEEEEEE")) << "frame " << n;
    EXPECT_EQ(columns(11), QStringLiteral("OOOOEEEEEE")) << "then the original sweeps back in";
    // Eight of the ten columns are the original's again. The last fifth is never shown as a frame
    // of its own: frame 0, all original, completes the sweep when the animation starts over.
    EXPECT_EQ(columns(13), QStringLiteral("OOOOOOOOEE"));
}

TEST(VideoExport, MovieContainerAroundAMillionFrameBytes)
{
    // The unsigned start value makes std::accumulate add in unsigned arithmetic too. The expected
    // header and the file size below hold for exactly this total, hence the ASSERT.
    const uint32_t total = std::accumulate(kGoldenSizes.begin(), kGoldenSizes.end(), 0u);
    ASSERT_EQ(total, 1000000u);

    const QByteArray header = BuildMovieHeader(total);
    EXPECT_EQ(header.toHex(), QByteArray("00000014667479707174202000000200717420200000000877696465000f4248"
                                         "6d646174"));
    // The size field of mdat is bytes 28 to 31 and its name bytes 32 to 35. These 8 bytes count as
    // well: 1,000,000 + 8.
    EXPECT_EQ(BigEndian32(header, 28), 1000008u) << "mdat counts its own header";

    const QByteArray index = BuildMovieIndex(kGoldenSizes);
    EXPECT_EQ(index.toHex(), QByteArray(kGoldenIndex));
    // The file is the header, the frames and the index in this order: 36 + 1,000,000 + 736. The
    // 736 is also the size that the index states in its first field, 0x2e0.
    EXPECT_EQ(header.size() + total + index.size(), 1000772u);
    // The parts that vary: the sample sizes, and the one chunk right after
    // the 36 header bytes.
    const int stsz = index.indexOf("stsz");
    // The offset counts from the atom's name, not from its start: 4 bytes of name, 4 of version
    // and flags, 4 for a common size (0, as the sizes differ) and 4 for the count come before the
    // first entry. Entry 13 is thus at stsz + 68.
    for (int n = 0; n < kWipeFrameCount; ++n)
        EXPECT_EQ(BigEndian32(index, stsz + 16 + 4 * n), kGoldenSizes[n]);
    // After the name come version and flags and the count of chunks, 4 bytes each, then the
    // chunk's position in the file. It equals the header's length, so a header of another length
    // needs another value here.
    EXPECT_EQ(BigEndian32(index, index.indexOf("stco") + 12), 36u);
}

TEST(VideoExport, NamesAndCaption)
{
    // The suffix is recognised in either letter case and keeps the spelling it was given. A
    // different suffix is not replaced but extended, so "Film.mp4" becomes "Film.mp4.mov".
    const struct
    {
        const char *chosen, *path;
    } movies[] = {{"/a/Film", "/a/Film.mov"}, {"/a/Film.MOV", "/a/Film.MOV"}, {"/a/Film.mov", "/a/Film.mov"},
                  {"/a/Film.mp4", "/a/Film.mp4.mov"}};
    for (const auto &c : movies)
        EXPECT_EQ(MoviePath(QString::fromLatin1(c.chosen)), QString::fromLatin1(c.path));

    // A fixed time with one-digit month, day and second shows that each is padded with a zero.
    // Only the end of the name is compared, which leaves its beginning open.
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 25, 1));
    EXPECT_TRUE(ExportStampedName(QStringLiteral("_"), when).endsWith(QStringLiteral("_20240305_142501")));
    EXPECT_TRUE(ExportStampedName(QStringLiteral("_html_"), when).endsWith(QStringLiteral("_html_20240305_142501")));

    // The separator appears only between two texts that are both there; a single one stands
    // without it.
    EXPECT_EQ(ExportCaption(QStringLiteral("Urlaub"), QString()), QStringLiteral("Urlaub"));
    EXPECT_EQ(ExportCaption(QString(), QStringLiteral("Anna")), QStringLiteral("Anna"));
    EXPECT_EQ(ExportCaption(QStringLiteral("Urlaub"), QStringLiteral("Anna")), QStringLiteral("Urlaub - Anna"));
    EXPECT_EQ(ExportCaption(QString(), QString()), QString());
}

TEST(VideoExport, WebPageLines)
{
    const QByteArray page = BuildWebPage(Texts(QStringLiteral("Urlaub")));
    // PageLines splits at line feeds only, so a carriage return would stay at the end of a line
    // and spoil the exact comparisons.
    EXPECT_FALSE(page.contains('\r'));
    const QList<QByteArray> lines = PageLines(page);
    ASSERT_EQ(lines.size(), 84);
    EXPECT_EQ(lines[0], "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">");
    EXPECT_EQ(lines[3], " <title>Vornel Pro - V7.21.03822</title>");
    EXPECT_EQ(lines[59], " <font size=\"6\" color=\"#cfcfcf\"> Urlaub</br>");
    QByteArray images = "<div id=\"LoadAllImages\">";
    // The file name carries the number with four digits and the id carries it plain: frame 3 is
    // "0003.jpg" and "FP3". All images stand on a single line of the page.
    for (int i = 0; i < kWipeFrameCount; ++i)
        images += QString::asprintf(" <img src=\"ImageSequence/%04d.jpg\" id=\"FP%d\"/>", i, i).toLatin1();
    EXPECT_EQ(lines[73], images + "</div>");
    EXPECT_EQ(lines[74], " <font size=\"4\" color=\"#cfcfcf\">Tue Mar 5 2024, 14:25:01</font></br></br>");
    EXPECT_EQ(lines[75], " <font size=\"5\" color=\"#cfcfcf\">Erstellt mit <a href=\"https://www.example.org/\">"
                         "Vornel Pro - V7.21.03822</a></font></br>");
    EXPECT_EQ(lines[79], "    window.onload = function() \t{");
    EXPECT_EQ(lines[83], "</html>");

    // Without a heading the line is left out and the rest moves up.
    const QList<QByteArray> bare = PageLines(BuildWebPage(Texts(QString())));
    // One line fewer, so the images move from 73 to 72 and the line with the title's link from 75
    // to 74, where the last loop of this test looks for it.
    ASSERT_EQ(bare.size(), 83);
    EXPECT_EQ(bare[59], "<div id=\"frame\">");
    EXPECT_EQ(bare[72], images + "</div>");

    // The heading is text, also where it looks like markup; the page names no
    // character set, so other characters go as references.
    const QList<QByteArray> marked = PageLines(BuildWebPage(Texts(QStringLiteral("<b>Grüße & \"mehr\""))));
    // ü is character 252 and ß is 223. Each '&' of the heading is escaped once, while those that
    // begin a reference stay as they are; escaping '&' after the other characters would turn
    // "&lt;" into "&amp;lt;".
    EXPECT_EQ(marked[59], " <font size=\"6\" color=\"#cfcfcf\"> &lt;b&gt;Gr&#252;&#223;e &amp; &quot;mehr&quot;</br>");

    // The title links to the home page only when that is a web address,
    // written as an attribute can hold it.
    const struct
    {
        const char *homepage, *title;
    } links[] = {
        {"", "Vornel Pro - V7.21.03822"},
        {"www.example.org", "Vornel Pro - V7.21.03822"},
        {"javascript:alert(1)", "Vornel Pro - V7.21.03822"},
        {"file:///etc/passwd", "Vornel Pro - V7.21.03822"},
        {"http://example.org/a?x=1&y=2", "<a href=\"http://example.org/a?x=1&amp;y=2\">Vornel Pro - V7.21.03822</a>"},
    };
    for (const auto &c : links)
    {
        SWebPageTexts texts = Texts(QString());
        texts.homepage = QString::fromLatin1(c.homepage);
        EXPECT_EQ(PageLines(BuildWebPage(texts))[74],
                  QByteArray(" <font size=\"5\" color=\"#cfcfcf\">Erstellt mit ") + c.title + "</font></br>")
            << c.homepage;
    }
}

} // namespace VideoExport_test
