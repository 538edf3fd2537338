// The gallery's page and image names as text: the whole page of a small
// gallery line for line, the camera paragraph's variants, and names from
// preset files that must neither leave the image folder nor break the page.
#include "presets/PresetGalleryPage.h"

#include <gtest/gtest.h>

namespace PresetGalleryPage_test
{
namespace
{
// Sets the texts that the tests share, so that a test changes only the field it is about. The
// original takes number 0 ahead of the presets: Page(5) has six images and Page(0) has one. The
// camera model and ISO are left at their defaults, for which the whole-page test expects no camera
// paragraph.
SGalleryPage Page(int presets)
{
    SGalleryPage page;
    page.title = QStringLiteral("Vornel Pro");
    page.galleryText = QStringLiteral("Gallery");
    page.category = QStringLiteral("Alle");
    page.imageFolder = QStringLiteral("images/Alle/");
    page.images << GalleryImageFileName(0, QStringLiteral("Originalbild"));
    for (int n = 1; n <= presets; ++n)
        page.images << GalleryImageFileName(n, QStringLiteral("P%1").arg(n));
    page.cameraText = QStringLiteral("Kamera");
    page.isoText = QStringLiteral("ISO");
    page.createdWithText = QStringLiteral("created with");
    page.homepage = QStringLiteral("https://example.org/");
    page.version = QStringLiteral("V7.21.03822");
    page.date = QStringLiteral("Tue Dec 15 2026");
    return page;
}

// Builds one table cell as the page should write it. The name goes in as it stands, so this fits
// only names that need no escaping in a link or attribute. Both values go into a single arg()
// call, which fills every %1 and %2 in one pass and does not read a placeholder out of an inserted
// name.
QString Cell(const QString &name, const QString &caption)
{
    return QStringLiteral("                <td align=\"center\"><a href=\"images/Alle/%1\"><img border=\"0\" "
                          "src=\"images/Alle/%1\" alt=\"%1\" width=\"400\"></a>\n"
                          "                    <br/> <a href=\"images/Alle/%1\">%2</a>\n"
                          "                </td>\n")
        .arg(name, caption);
}
} // namespace

TEST(GalleryPage, FivePresetsMakeSixImagesInTwoTables)
{
    const QString table = QStringLiteral(
        "        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">\n            <tr>\n");
    const QString tableEnd = QStringLiteral("            </tr>\n        </table>\n");
    // A table holds a single row of at most four cells: images 0 to 3 fill the first, 4 and 5 go
    // into a second one after a blank line. The short row is not padded with empty cells.
    const QString expected =
        QStringLiteral("<!DOCTYPE html>\n"
                       "    <html>\n"
                       "    <font face=\"Arial\">\n"
                       "    <head>\n"
                       "        <title>Vornel Pro - Gallery</title>\n"
                       "    </head>\n"
                       "\n"
                       "    <h1 align=\"center\">Vornel Pro - Gallery 'Alle'</h1>\n"
                       "    <hr>\n"
                       "\n"
                       "    <body bgcolor=\"#bebebe\">\n") +
        table + Cell("000_Originalbild.jpg", "Originalbild") + Cell("001_P1.jpg", "P1") + Cell("002_P2.jpg", "P2") +
        Cell("003_P3.jpg", "P3") + tableEnd + QStringLiteral("\n") + table + Cell("004_P4.jpg", "P4") +
        Cell("005_P5.jpg", "P5") + tableEnd +
        QStringLiteral("    </body>\n"
                       "\n"
                       "    <hr>\n"
                       "    <p align=\"center\">created with <a href=\"https://example.org/\">Vornel Pro "
                       "V7.21.03822</a> - Tue Dec 15 2026</p>\n"
                       "\n"
                       "</font>\n"
                       "</html>\n");
    // Compared as std::string because gtest prints that type as readable text when the pages
    // differ.
    EXPECT_EQ(GalleryPageText(Page(5)).toStdString(), expected.toStdString());
}

TEST(GalleryPage, CameraParagraphShowsWhatIsKnown)
{
    // ISO 0 counts as unknown, and so does the one-letter model "D": with ISO 100 it leaves just
    // "ISO 100", with ISO 0 no paragraph at all. The separator " - " appears only when both parts
    // are shown.
    const struct
    {
        const char *model;
        int iso;
        const char *line; // empty: no paragraph
    } cases[] = {
        {"", 0, ""},
        {"D", 0, ""},
        {"D800", 0, "    <p align=\"center\">Kamera: D800</p>\n\n"},
        {"D800", 200, "    <p align=\"center\">Kamera: D800 - ISO 200</p>\n\n"},
        {"D", 100, "    <p align=\"center\">Kamera: ISO 100</p>\n\n"},
        {"A<B>", 0, "    <p align=\"center\">Kamera: A&lt;B&gt;</p>\n\n"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.model);
        SGalleryPage page = Page(1);
        page.cameraModel = QString::fromLatin1(c.model);
        page.iso = c.iso;
        const QString text = GalleryPageText(page);
        const QString before = QStringLiteral("    <hr>\n\n");
        // The rule below the headline is the first one followed by a blank line; the footer's rule
        // has its paragraph directly beneath. The slice from here to the body tag is therefore
        // exactly the camera paragraph, or empty.
        const int start = int(text.indexOf(before)) + int(before.size());
        const int end = int(text.indexOf(QStringLiteral("    <body bgcolor")));
        EXPECT_EQ(text.mid(start, end - start).toStdString(), std::string(c.line));
    }
}

TEST(GalleryPage, NamesFromPresetFilesStayInsideAndAreEscaped)
{
    // Slashes, backslashes, control characters and a leading dot each become one underscore; later
    // dots and umlauts stay. So "../x" turns into "_._x" behind the "001_". The literal with \x01
    // is split because the following "c" would otherwise be read as another hex digit.
    const struct
    {
        const char *name;
        const char *file;
    } names[] = {
        {"../x", "001__._x.jpg"},
        {"a/b", "001_a_b.jpg"},
        {"a\\b\x01" "c", "001_a_b_c.jpg"},
        {".hidden", "001__hidden.jpg"},
        {"Landschaft Süd", "001_Landschaft Süd.jpg"},
    };
    for (const auto &n : names)
        EXPECT_EQ(GalleryImageFileName(1, QString::fromUtf8(n.name)), QString::fromUtf8(n.file)) << n.name;

    // A quote cannot end an attribute and markup stays text; the footer
    // without an address names the program without a link.
    SGalleryPage page = Page(0);
    // Only the headline follows the category here; imageFolder keeps "images/Alle/", which the src
    // check below relies on.
    page.category = QStringLiteral("<b>");
    page.images << GalleryImageFileName(1, QStringLiteral("Say \"<hi>\" & ä"));
    page.homepage.clear();
    const QString text = GalleryPageText(page);
    EXPECT_TRUE(text.contains(QStringLiteral("'&lt;b&gt;'</h1>")));
    // The same name is encoded by place: percent codes of its UTF-8 bytes in the address (ä is
    // %C3%A4), HTML entities in the alt text and caption. The caption also loses the number and
    // the extension.
    EXPECT_TRUE(text.contains(QStringLiteral("src=\"images/Alle/001_Say%20%22%3Chi%3E%22%20%26%20%C3%A4.jpg\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("alt=\"001_Say &quot;&lt;hi&gt;&quot; &amp; ä.jpg\"")));
    EXPECT_TRUE(text.contains(QStringLiteral(">Say &quot;&lt;hi&gt;&quot; &amp; ä</a>")));
    EXPECT_TRUE(text.contains(QStringLiteral("created with Vornel Pro V7.21.03822 - ")));
    // Image links are relative, so an address starting with http could only come from the footer.
    EXPECT_FALSE(text.contains(QStringLiteral("<a href=\"http")));
}

} // namespace PresetGalleryPage_test
