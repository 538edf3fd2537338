// The RAW dialog's exposure strip over a real series of small exposures:
// which exposures get a tile, which tile is selected, titles and tooltips,
// clicks and scrolling, the sizes by desktop class, the selection frame and
// the thumbnails developing one at a time.
#include "gui/toolkit/DrawingHelpers.h"
#include "raw/RawModuleExposureSeries.h"
#include "tests/raw/RawModuleLabelFixture.h"
#include "tests/support/ScreenWidth.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace RawModuleExposureSeries_test
{
namespace
{
// Holds the screen width and builds the strip on demand. A test adds its exposures first, then
// calls Fill(), which reads the series as it stands at that moment.
class RawModuleExposureSeriesTest : public rawlabeltest::RawModuleLabelTest
{
protected:
    void SetUp() override
    {
        // The width has to be in place before the first Strip() call, because strip and thumbnail
        // take their sizes from the screen: at 1920 they are 270 and 220x165.
        m_Screen = std::make_unique<testsupport::CScreenWidthScope>(1920);
        RawModuleLabelTest::SetUp();
    }
    void TearDown() override
    {
        // Takes things down in the reverse order of SetUp: the strip first, then the fixture that
        // supplies its series, and the screen width last.
        m_pStrip.reset();
        RawModuleLabelTest::TearDown();
        m_Screen.reset();
    }

    // Appends an exposure, so the order of the calls fixes the exposure indices. The master is
    // recorded twice, as a flag on the exposure and as the series' pointer, and both are set
    // together here. The returned pointer lets a test set further flags.
    CExposure *Add(const QString &name, bool master = false)
    {
        // Wider than the thumbnail's 4:3, so the picture leaves bands of
        // background above and below.
        CExposure *exposure = AddExposure(64, 16);
        exposure->m_strFileName = name;
        exposure->m_bMaster = master;
        if (master)
            m_pSeries->m_pMaster = exposure;
        return exposure;
    }
    // Built on the first call and the same object afterwards, so repeated Fill() calls in a test
    // work on one strip.
    CRawModuleExposureSeries &Strip()
    {
        if (!m_pStrip)
            m_pStrip = std::make_unique<CRawModuleExposureSeries>(nullptr);
        return *m_pStrip;
    }
    // Only the height is changed; the width stays the one the strip chose. The height decides
    // whether there is anything to scroll: six tiles with thumbnails 165 high cannot fit into 300.
    void ShowStrip(int height = 400)
    {
        Strip().resize(Strip().width(), height);
        Strip().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Strip()));
    }

    std::unique_ptr<testsupport::CScreenWidthScope> m_Screen;
    std::unique_ptr<CRawModuleExposureSeries> m_pStrip;
};

// Maps strip positions to exposure indices: element j is the series index behind tile j.
std::vector<int> TileExposures(const CRawModuleExposureSeries &strip)
{
    std::vector<int> indices;
    for (int j = 0; j < strip.Count(); ++j)
        indices.push_back(strip.Tile(j)->m_iExposure);
    return indices;
}
} // namespace

TEST_F(RawModuleExposureSeriesTest, DerivedAndEmptyEntriesGetNoTileAndTheMasterIsSelected)
{
    Add("a.jpg");
    Add("synthetic.jpg")->m_bSynthetic = true;
    Add("dark.jpg")->m_bDark = true;
    Add("master.jpg", true);
    Add("flat.jpg")->m_bFlat = true;
    // The null entry gets no tile but still takes index 5, which makes b.jpg exposure 6.
    m_pSeries->m_vExposures.push_back(nullptr);
    Add("b.jpg");

    Strip().Fill();
    // Positions differ from exposure indices; each tile keeps its index.
    EXPECT_EQ(TileExposures(Strip()), (std::vector<int>{0, 3, 6}));
    // The selection is a strip position: the master is exposure 3 but the second tile, hence 1.
    EXPECT_EQ(Strip().SelectedIndex(), 1);
    EXPECT_TRUE(Strip().Tile(1)->m_bMaster);
    EXPECT_FALSE(Strip().isHidden());

    // Filling again starts over rather than adding.
    Strip().Fill();
    EXPECT_EQ(Strip().Count(), 3);
    Strip().Clear();
    EXPECT_EQ(Strip().Count(), 0);
    EXPECT_EQ(Strip().SelectedIndex(), -1);
}

TEST_F(RawModuleExposureSeriesTest, OneExposureHidesTheStripButKeepsItsSelectedTile)
{
    Add("only.jpg", true);
    Strip().Fill();
    EXPECT_TRUE(Strip().isHidden());
    ASSERT_EQ(Strip().Count(), 1);
    EXPECT_EQ(Strip().SelectedIndex(), 0) << "the preview develops the single exposure";

    // Hidden, the strip develops nothing.
    Strip().Update(true, m_Values);
    EXPECT_FALSE(Strip().Tile(0)->Label()->IsCalcRequested());
    // No request is left waiting and no worker was started either.
    EXPECT_EQ(g_pRawModuleCalcThread, nullptr);
}

TEST_F(RawModuleExposureSeriesTest, NoSeriesOrNoMasterSelectsNothing)
{
    g_pCurrentExposureSeries = nullptr;
    Strip().Fill();
    EXPECT_EQ(Strip().Count(), 0);
    EXPECT_TRUE(Strip().isHidden());

    // The same strip, hidden and empty until now, is filled again. Neither exposure is a master,
    // so both get tiles but the selection stays at -1 and does not fall back to the first.
    g_pCurrentExposureSeries = m_pSeries.get();
    Add("a.jpg");
    Add("b.jpg");
    Strip().Fill();
    EXPECT_EQ(Strip().Count(), 2);
    EXPECT_EQ(Strip().SelectedIndex(), -1);
}

TEST_F(RawModuleExposureSeriesTest, LongNamesAreElidedWithTheWholeEscapedNameInTheTooltip)
{
    // The name carries markup characters, so the raw and the escaped form differ and the tooltip
    // can be checked for both.
    const QString longName = QStringLiteral("a_very_long_file_name_<b>_from_a_camera_series_0001_final_version.jpg");
    Add(longName, true);
    Add("short.jpg");
    Strip().Fill();
    // The strip must be on screen here, since isVisible() is false for a child of a hidden window,
    // whatever the label's own state.
    ShowStrip();

    const CRawModuleExposure *first = Strip().Tile(0);
    EXPECT_TRUE(first->title().contains(QStringLiteral("...")));
    EXPECT_LT(first->title().size(), longName.size());
    EXPECT_TRUE(first->toolTip().contains(longName.toHtmlEscaped()));
    EXPECT_FALSE(first->toolTip().contains(QStringLiteral("<b>"))) << "a file name is no markup";
    EXPECT_EQ(Strip().Tile(1)->title(), QStringLiteral("short.jpg"));

    // "Masterbild" only under the master.
    EXPECT_TRUE(first->MasterLabel()->isVisible());
    EXPECT_FALSE(Strip().Tile(1)->MasterLabel()->isVisible());

    // An exposure gone from the series leaves the title alone.
    Strip().Tile(1)->m_iExposure = 7;
    Strip().Tile(1)->UpdateTitle();
    EXPECT_EQ(Strip().Tile(1)->title(), QStringLiteral("short.jpg"));
}

TEST_F(RawModuleExposureSeriesTest, ClicksSelectAndEveryClickAsksForTheUpdate)
{
    Add("a.jpg", true);
    Add("b.jpg");
    Add("c.jpg");
    Strip().Fill();
    ShowStrip(900);
    QSignalSpy updates(&Strip(), &CRawModuleExposureSeries::SigUpdate);

    Strip().OnExposureClicked(-1);
    EXPECT_EQ(Strip().SelectedIndex(), 0) << "an invalid position keeps the selection";
    // Three tiles have positions 0 to 2, so 3 is the first one past the end. Like -1 it leaves the
    // selection alone, yet both calls still emit SigUpdate.
    Strip().OnExposureClicked(3);
    EXPECT_EQ(Strip().SelectedIndex(), 0);
    ASSERT_EQ(updates.count(), 2);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 5u);

    // A left click on the thumbnail reaches its tile; a right click does not
    // select.
    QTest::mouseClick(Strip().Tile(2)->Label(), Qt::RightButton);
    EXPECT_EQ(Strip().SelectedIndex(), 0);
    QTest::mouseClick(Strip().Tile(2)->Label(), Qt::LeftButton);
    EXPECT_EQ(Strip().SelectedIndex(), 2);
    EXPECT_FALSE(Strip().Tile(0)->m_bSelected);
    // Two signals came from the invalid positions and one from the left click, so the right click
    // emitted none.
    ASSERT_EQ(updates.count(), 3);
    EXPECT_EQ(updates.at(2).at(0).toUInt(), 5u);
}

TEST_F(RawModuleExposureSeriesTest, ScrollingAsksForAnUpdateOnlyWhileATileWaits)
{
    for (int i = 0; i < 6; ++i)
        Add(QStringLiteral("e%1.jpg").arg(i), i == 0);
    Strip().Fill();
    ShowStrip(300);
    QScrollBar *bar = Strip().verticalScrollBar();
    // Without room to scroll, setValue() would change nothing and the zero count below would prove
    // nothing.
    ASSERT_GT(bar->maximum(), 0);
    QSignalSpy updates(&Strip(), &CRawModuleExposureSeries::SigUpdate);

    bar->setValue(bar->maximum());
    EXPECT_EQ(updates.count(), 0) << "no tile waits";

    // Tiles out of view keep their request.
    m_Fake.Close();
    // Now tiles are waiting, so the scroll back to the top must ask, once, and with 4 where a
    // click asks with 5.
    Strip().Update(true, m_Values);
    bar->setValue(0);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 4u);
    m_Fake.Open();
}

TEST_F(RawModuleExposureSeriesTest, ShowingScrollsTheSelectedTileIntoView)
{
    // The master is the fifth tile. Four thumbnails of 165 above it already take 660 pixels, so in
    // a strip 300 high it starts out of view.
    for (int i = 0; i < 6; ++i)
        Add(QStringLiteral("e%1.jpg").arg(i), i == 4);
    Strip().Fill();
    ShowStrip(300);
    const CRawModuleExposure *selected = Strip().Tile(4);
    // A tile scrolled out still counts as visible to isVisible(); only its visible region shows
    // whether any of it can be seen.
    EXPECT_FALSE(selected->visibleRegion().isEmpty());
    EXPECT_GT(Strip().verticalScrollBar()->value(), 0);
}

TEST_F(RawModuleExposureSeriesTest, SizesFollowTheDesktopClass)
{
    struct SCase
    {
        int screen;
        int strip;
        QSize thumbnail;
    };
    // The thumbnail is 4:3 with the height cut to whole pixels (410 * 3 / 4 = 307.5 gives 307),
    // and the strip is 50 wider than it in each case.
    const SCase cases[] = {{1920, 270, {220, 165}}, {2560, 350, {300, 225}}, {3840, 460, {410, 307}}};
    for (const SCase &c : cases) {
        // Declared ahead of strip and tile, so the width applies when they are built. They are
        // made directly because Strip() would keep one strip for all cases.
        testsupport::CScreenWidthScope screen(c.screen);
        CRawModuleExposureSeries strip(nullptr);
        CRawModuleExposure tile(nullptr);
        EXPECT_EQ(strip.width(), c.strip) << c.screen;
        EXPECT_EQ(strip.minimumWidth(), c.strip) << c.screen;
        EXPECT_EQ(tile.Label()->size(), c.thumbnail) << c.screen;
        // A tile not yet tied to an exposure shows this placeholder.
        EXPECT_EQ(tile.title(), QStringLiteral("___EMPTY___"));
    }
}

TEST_F(RawModuleExposureSeriesTest, ThumbnailsDevelopOneAtATimeAndTheSelectedOneIsFramed)
{
    Add("a.jpg", true);
    Add("b.jpg");
    Strip().Fill();
    ShowStrip(900);
    // The dialog's part: every finished tile's update lets the next start.
    for (int j = 0; j < Strip().Count(); ++j)
        QObject::connect(Strip().Tile(j)->Label(), &CRawModuleLabel::SigUpdate, &Strip(),
                         [this](quint32) { Strip().Update(false, m_Values); });

    Strip().Update(true, m_Values);
    EXPECT_TRUE(Strip().Tile(1)->Label()->IsCalcRequested()) << "waits for the first";
    // Waits for the worker pointer to be cleared as well as for the second development, so nothing
    // is running when the labels are examined.
    ASSERT_TRUE(ProcessUntil([this] { return m_Fake.Finished() == 2 && g_pRawModuleCalcThread == nullptr; }));
    // One start per tile: the Update(false) calls made by the finished tiles start what waits and
    // do not request a finished tile again.
    EXPECT_EQ(m_Fake.started, 2);
    for (int j = 0; j < 2; ++j) {
        const CRawModuleExposureLabel *label = Strip().Tile(j)->Label();
        EXPECT_FALSE(label->IsCalcRequested());
        EXPECT_FALSE(label->pixmap().isNull());
    }

    // Dark outer and inner lines round two lines in the selection colour;
    // an unselected thumbnail has no frame.
    QColor selection;
    ASSERT_TRUE(GetStyleColor(QStringLiteral("STYLE_SELECTCOLOR"), selection));
    const QImage framed = Strip().Tile(0)->Label()->grab().toImage();
    EXPECT_EQ(QColor(framed.pixel(0, 0)), QColor(0x2E, 0x2E, 0x2E));
    // Columns 0 to 3 cross the left edge of the frame. A 64x16 picture fitted to 220 wide is 55
    // high and leaves 55 rows above it, so row 10 lies in the background band and no picture pixel
    // interferes.
    EXPECT_EQ(QColor(framed.pixel(1, 10)), selection);
    EXPECT_EQ(QColor(framed.pixel(2, 10)), selection);
    EXPECT_EQ(QColor(framed.pixel(3, 10)), QColor(0x2E, 0x2E, 0x2E));
    const QImage plain = Strip().Tile(1)->Label()->grab().toImage();
    // On a framed thumbnail (1, 1) would lie on the selection-coloured line; here the plain
    // background shows through.
    EXPECT_EQ(QColor(plain.pixel(1, 1)), GetStyleBackgroundColor());
}

} // namespace RawModuleExposureSeries_test
