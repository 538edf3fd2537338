// The EXIF dock: section heights from the table rows (counted without regard
// to case), sections shown only for the groups an image has, the GPS
// button's map address and its signs, and that the dock never reads an
// exposure after it is deleted.
#include "docks/infodocks/HDRExifDockwidget.h"
#include "gui/toolkit/Collapsible.h"
#include "gui/toolkit/LinkOpener.h"
#include "model/Exposure.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include <memory>

namespace ExifDock_test
{
namespace
{
// Tests that build a dock declare this first, because Qt needs its application object before the
// first widget is constructed. It has no destructor, so the end of a test leaves the application
// in place for the next one.
struct SApplication
{
    SApplication() { testsupport::EnsureGuiApplication(); }
};

// An exposure whose metadata is already read: one group per entry, each
// with `rows` table rows written in both letter cases.
std::unique_ptr<CExposure> ExposureWithGroups(const QString &fileName, std::initializer_list<std::pair<int, int>> groups)
{
    auto exposure = std::make_unique<CExposure>();
    exposure->m_strFileName = fileName;
    // The maps are filled by hand below, so the flag has to say that reading is done; the tests
    // create no image file behind the name.
    exposure->m_bExifLoaded = true;
    for (const auto &[group, rows] : groups)
    {
        QString table = QStringLiteral("<table>");
        // Even rows are written in lower case and odd rows in upper case. With three rows, r = 0
        // and 2 are lower and r = 1 is upper, so a count that respects case finds 2 or 1 instead
        // of 3 and the height checks fail.
        for (int r = 0; r < rows; ++r)
            table += r % 2 ? QStringLiteral("<TR><TD>k</TD></TR>") : QStringLiteral("<tr><td>k</td></tr>");
        table += QStringLiteral("</table>");
        exposure->m_mapExifTitles.insert(group, QStringLiteral("Gruppe %1").arg(group));
        exposure->m_mapExifTables.insert(group, table);
    }
    return exposure;
}
} // namespace

TEST(ExifDock, SectionHeightsFollowRowsAndState)
{
    SApplication application;
    HDRExifDockwidget dock(QStringLiteral("Exif-Informationen"));
    // Group numbers start at 1 and sections at 0: group 1 belongs to sections[0] and group 3 to
    // sections[2]. Group 1 gets an empty table here, which gives the smallest expanded height.
    auto exposure = ExposureWithGroups(QStringLiteral("a.jpg"), {{1, 0}, {3, 3}});
    dock.SetExposure(exposure.get());
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Exif-Informationen: a.jpg"));

    HDRCollapsible *const *sections = dock.m_apSections;
    EXPECT_EQ(sections[0]->height(), 67) << "expanded, no rows";
    EXPECT_EQ(sections[2]->height(), 50) << "collapsed, whatever its content";
    EXPECT_EQ(sections[0]->width(), 580);

    // An expanded section is 67 high plus 17 for each table row, so three rows give 67 + 3 * 17 =
    // 118. The height is checked without running the event loop, so the resize has to happen
    // inside setExpanded().
    sections[2]->setExpanded(true);
    EXPECT_EQ(sections[2]->height(), 118) << "three rows, resized at once";
    QWidget *content = sections[0]->parentWidget();
    // The two sections that have a group count with their current heights, and 50 is added below
    // them. The six hidden sections add nothing.
    EXPECT_EQ(content->height(), 67 + 118 + 50);
    EXPECT_EQ(content->width(), 600);

    // Section 2 was opened by hand above, so this shows that a reset closes it again. Section 1
    // has no group in this image, yet its expanded state is kept and reset like that of a shown
    // one.
    dock.ResetSections();
    EXPECT_TRUE(sections[0]->isExpanded() && sections[1]->isExpanded());
    EXPECT_FALSE(sections[2]->isExpanded());
}

TEST(ExifDock, SectionsFollowTheGroupsOfEachExposure)
{
    SApplication application;
    HDRExifDockwidget dock(QStringLiteral("Exif-Informationen"));
    auto few = ExposureWithGroups(QStringLiteral("a.jpg"), {{1, 1}, {3, 1}});
    dock.SetExposure(few.get());
    for (int i = 0; i < HDRExifDockwidget::kSections; ++i)
    {
        SCOPED_TRACE(i);
        // The dock is not shown in this test, so isVisible() would be false for every section.
        // isHidden() tells whether the section itself was hidden. Groups 1 and 3 leave indexes 0
        // and 2 shown.
        EXPECT_EQ(dock.m_apSections[i]->isHidden(), i != 0 && i != 2);
    }
    auto more = ExposureWithGroups(QStringLiteral("b.jpg"), {{1, 1}, {2, 1}, {4, 1}, {8, 1}});
    // The same dock takes a second image, so section 2 must disappear again while 1, 3 and 7
    // appear; state left over from the first image would show up here.
    dock.SetExposure(more.get());
    // The index is the group number minus one: groups 1, 2, 4 and 8 set entries 0, 1, 3 and 7.
    const bool shown[8] = {true, true, false, true, false, false, false, true};
    for (int i = 0; i < HDRExifDockwidget::kSections; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(dock.m_apSections[i]->isHidden(), !shown[i]);
    }
    EXPECT_EQ(dock.m_apSections[7]->titleLabel()->text(), QStringLiteral("Gruppe 8"));
}

TEST(ExifDock, AnImageWithoutMetadataIsSaidToHaveNone)
{
    SApplication application;
    HDRExifDockwidget dock(QStringLiteral("Exif-Informationen"));
    auto bare = ExposureWithGroups(QStringLiteral("scan.png"), {});
    auto photo = ExposureWithGroups(QStringLiteral("a.jpg"), {{1, 1}});
    // The cases run in this order on one dock, so the notice is first switched on, then off for an
    // image with a group, and it stays off for a null exposure, which SetExposure must accept.
    const struct
    {
        CExposure *exposure;
        bool noticeShown;
        const char *why;
    } cases[] = {{bare.get(), true, "no group: the notice instead of an empty panel"},
                 {photo.get(), false, "a group is shown"},
                 {nullptr, false, "no image: nothing to speak of"}};
    for (const auto &c : cases)
    {
        dock.SetExposure(c.exposure);
        EXPECT_EQ(!dock.m_pNoExifLabel->isHidden(), c.noticeShown) << c.why;
    }
    dock.SetExposure(bare.get());
    EXPECT_EQ(dock.m_pNoExifLabel->text(), HDRExifDockwidget::tr("Dieses Bild enthält keine EXIF-Informationen."));
    // The notice needs 40 and the area below it 50, so a panel without sections must still be at
    // least 90 high.
    EXPECT_GE(dock.m_pNoExifLabel->parentWidget()->height(), 40 + 50) << "room for the notice above the button";
}

TEST(ExifDock, DeletedExposureIsNeverReadAgain)
{
    SApplication application;
    HDRExifDockwidget dock(QStringLiteral("Exif-Informationen"));
    auto exposure = ExposureWithGroups(QStringLiteral("a.jpg"), {{1, 4}});
    dock.SetExposure(exposure.get());
    // Four rows: 17 * 4 + 67 = 135. The same number has to come back after the exposure is gone.
    EXPECT_EQ(dock.m_apSections[0]->height(), 17 * 4 + 67);
    // The dock was handed a plain pointer and is not told of the deletion. From here on, a read
    // through that pointer would touch freed memory.
    exposure.reset();
    // Folding lays the sections out again from the dock's own copy.
    dock.m_apSections[0]->setExpanded(false);
    EXPECT_EQ(dock.m_apSections[0]->height(), 50);
    dock.m_apSections[0]->setExpanded(true);
    EXPECT_EQ(dock.m_apSections[0]->height(), 17 * 4 + 67);
}

TEST(ExifDock, MapAddressSigns)
{
    // Exactly "S" and "W" put a minus before the number. The third row shows that a lower-case "s"
    // and an empty reference leave it positive. The coordinates are passed as decimal text and
    // appear unchanged in the address.
    const struct
    {
        const char *latitudeRef, *longitudeRef, *expected;
    } kCases[] = {
        {"S", "W", "https://www.openstreetmap.org/#map=17/-48.50000000/-11.25000000"},
        {"N", "E", "https://www.openstreetmap.org/#map=17/48.50000000/11.25000000"},
        {"s", "", "https://www.openstreetmap.org/#map=17/48.50000000/11.25000000"},
    };
    for (const auto &c : kCases)
    {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(HDRExifDockwidget::MapUrl(QString::fromLatin1(c.latitudeRef), QStringLiteral("48.50000000"),
                                            QString::fromLatin1(c.longitudeRef), QStringLiteral("11.25000000")),
                  QString::fromLatin1(c.expected));
    }
}

TEST(ExifDock, GpsButtonOpensTheMastersPosition)
{
    SApplication application;
    QList<QUrl> opened;
    // Takes the place of the real opener, so a click adds the address to the list and no browser
    // starts.
    SetUrlOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    HDRExifDockwidget dock(QStringLiteral("Exif-Informationen"));
    std::unique_ptr<CExposure> master;
    // The source is a function that reads `master` whenever it is asked, so the test can put an
    // exposure in place later without telling the dock.
    dock.SetMasterExposureSource([&master] { return master.get(); });

    // No series: nothing to show or open.
    dock.show();
    EXPECT_TRUE(dock.m_pGpsButton->isHidden());
    // Called directly, since the button is hidden; the slot itself has to cope with a source that
    // returns null.
    dock.gpsButtonClicked();
    EXPECT_TRUE(opened.isEmpty());
    dock.hide();

    master = std::make_unique<CExposure>();
    master->m_strGpsLatitudeRef = QStringLiteral("S");
    master->m_strGpsLatitude = QStringLiteral("48:30:0.00");
    master->m_strGpsLongitudeRef = QStringLiteral("E");
    master->m_strGpsLongitude = QStringLiteral("11:15:0.00");
    // The button's visibility is worked out again when the dock is shown, which is why the dock
    // was hidden before the master was set.
    dock.show();
    EXPECT_FALSE(dock.m_pGpsButton->isHidden());
    dock.m_pGpsButton->click();
    ASSERT_EQ(opened.size(), 1);
    // Degrees, minutes and seconds become decimals: 48 + 30/60 = 48.5, negative for "S", and 11 +
    // 15/60 = 11.25, positive for "E".
    EXPECT_EQ(opened[0].toString(), QStringLiteral("https://www.openstreetmap.org/#map=17/-48.50000000/11.25000000"));
    SetUrlOpener(nullptr);
}

} // namespace ExifDock_test
