// The painter's strokes with the real engine: one click recomputes the brush
// square only, strokes and first strokes on an inactive mask the whole
// image, a stroke without stamps nothing; stamps keep their spacing, a fill
// off the image changes nothing but still recomputes, and a run refuses
// images of two sizes.
#include "SePaFakeWindow.h"

#include "gui/toolkit/HelperExceptions.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_Painter.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/RecordingDockHost.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

namespace SePa_PainterRuns_test
{

namespace
{
using D = CSePa_MaskDescription;

// The one mask these tests paint: SetUp() activates and selects it, and At() reads it.
const D kSePaPainterRunsMask(0, 1);

// Runs a painter against a fake window and a recording host that supplies the pictures. The
// painter keeps a pointer to the window, and m_Masks refers into it, so the window must be
// declared before both.
class SePaPainterRunsTest : public ::testing::Test
{
protected:
    // Masks and pictures share the size 40 x 30. The mask is made active here so that a single
    // click can take the path that recomputes the brush square only. Init() comes last because it
    // reads the host's pictures and throws when their sizes differ.
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        SetImages({40, 30}, {40, 30});
        m_Masks.tCreateMasks({40, 30});
        m_Masks.PrepareDisplay();
        m_Masks.GetMaskParam(kSePaPainterRunsMask).bActive = true;
        m_Masks.OnSelectMask(kSePaPainterRunsMask);
        // A 20-pixel brush: stamps at least 5 pixels apart.
        m_Window.m_Brush.bRangeSet = true;
        // With minimum and maximum equal, the brush has 20 pixels whatever its relative size. The
        // range is written directly instead of through InitRange(), which takes only a maximum.
        m_Window.m_Brush.iBrushSizeMin = 20;
        m_Window.m_Brush.iBrushSizeMax = 20;
        m_Painter.Init(31);
    }
    void SetImages(const QSize &series, const QSize &result)
    {
        // Three channel values per pixel. Series and result get different values, so a test can
        // tell from 2000 that a picture was taken from the result. The cast comes first so that
        // the product is computed in size_t.
        m_Host.m_SeriesImage.assign(size_t(series.width()) * series.height() * 3, 1000);
        m_Host.m_iSeriesWidth = series.width();
        m_Host.m_iSeriesHeight = series.height();
        m_Host.m_ResultImage.assign(size_t(result.width()) * result.height() * 3, 2000);
        m_Host.m_iResultWidth = result.width();
        m_Host.m_iResultHeight = result.height();
    }
    // A stroke of the add brush through `points`; the release's answer and
    // its log.
    bool Stroke(std::initializer_list<QPoint> points, std::string &log)
    {
        m_Painter.SetActive(eMODE_ADD, -1);
        // Capturing starts after the tool is armed and ends after the release, so the log holds
        // the output of one stroke from press to release.
        testing::internal::CaptureStdout();
        m_Painter.BeginDrawBlock();
        for (const QPoint &p : points) {
            // The brush has to be moved before each stamp, because DrawAtBrush() takes no position
            // and uses the area UpdateBrush() set last.
            m_Painter.UpdateBrush({100, 100}, p);
            m_Painter.DrawAtBrush();
        }
        const bool stamped = m_Painter.EndDrawBlock();
        log = testing::internal::GetCapturedStdout();
        return stamped;
    }
    // The mask has one value per pixel in rows of 40. Nothing checks the range, so x must lie in
    // 0..39 and y in 0..29: At(35, 5) reads index 235.
    uint16_t At(int x, int y) { return m_Masks.GetMaskBuffer(kSePaPainterRunsMask).GetData()[y * 40 + x]; }

    testsupport::CRecordingDockHost m_Host;
    CSePaFakeWindow m_Window;
    CSePa_MaskContainer &m_Masks = m_Window.m_Masks;
    CSePa_Painter m_Painter{&m_Window};
};
} // namespace

TEST_F(SePaPainterRunsTest, OneClickOnAnActiveMaskRecomputesTheBrushSquareOnly)
{
    std::string log;
    ASSERT_TRUE(Stroke({{10, 12}}, log));
    EXPECT_NE(log.find("1 Brush(es) has/have been committed."), std::string::npos) << log;
    EXPECT_NE(log.find("CSePa_Painter::CalcResult() -> Brush area only: Yes"), std::string::npos) << log;
    // For a brush square the parameters carry the click and the brush size; a whole image run has
    // -1, -1 and 0 in these fields, as the next test shows.
    const SSePa_CalcParams &p = m_Painter.GetCalcParams();
    EXPECT_EQ(p.iPositionX, 10);
    EXPECT_EQ(p.iPositionY, 12);
    EXPECT_FLOAT_EQ(p.fBrushSize, m_Painter.GetBrushArea().fBrushSizeRel);
    EXPECT_EQ(m_Painter.GetBrushArea().iBrushSize, 20);
    EXPECT_GT(At(10, 12), 0) << "the stamp raised the mask";
    EXPECT_TRUE(m_Masks.GetMaskParam(kSePaPainterRunsMask).bOccupied);
    EXPECT_EQ(m_Painter.GetBlock(), eBLOCK_NONE);
    EXPECT_TRUE(m_Masks.CanUndoRedo(0)) << "the state before the stroke can be undone";
}

TEST_F(SePaPainterRunsTest, StrokesAndFirstStampsOnAnInactiveMaskRecomputeTheWholeImage)
{
    std::string log;
    // Three points 10 pixels apart: a stamp every 5 pixels of the way.
    ASSERT_TRUE(Stroke({{5, 5}, {15, 5}, {25, 5}}, log));
    // The way from x = 5 to x = 25 is 20 pixels long, so stamps fall at 5, 10, 15, 20 and 25. The
    // painter fills in the points between mouse positions.
    EXPECT_NE(log.find("5 Brush(es)"), std::string::npos) << log;
    EXPECT_NE(log.find("Brush area only: No"), std::string::npos) << log;
    EXPECT_EQ(m_Painter.GetCalcParams().iPositionX, -1);
    EXPECT_EQ(m_Painter.GetCalcParams().iPositionY, -1);
    EXPECT_EQ(m_Painter.GetCalcParams().fBrushSize, 0.0f);

    // The stroke above left the mask active and occupied. Both flags are cleared so that the next
    // press has to enable the mask itself; then even a single stamp recomputes the whole image.
    m_Masks.GetMaskParam(kSePaPainterRunsMask).bActive = false;
    m_Masks.GetMaskParam(kSePaPainterRunsMask).bOccupied = false;
    ASSERT_TRUE(Stroke({{20, 20}}, log));
    EXPECT_NE(log.find("CSePa_Painter::BeginDrawBlock() -> Mask needs to be enabled."), std::string::npos) << log;
    EXPECT_NE(log.find("Brush area only: No"), std::string::npos) << log;
    EXPECT_EQ(m_Painter.GetCalcParams().iPositionX, -1);
    EXPECT_TRUE(m_Masks.GetMaskParam(kSePaPainterRunsMask).bActive);
    EXPECT_TRUE(m_Masks.GetMaskParam(kSePaPainterRunsMask).bOccupied);
}

// A stroke counts as made only if at least one stamp was committed. Otherwise the release returns
// false and skips the calculation, but it still closes the block.
TEST_F(SePaPainterRunsTest, APressAndReleaseWithoutAStampRecomputesNothing)
{
    m_Painter.SetActive(eMODE_ADD, -1);
    testing::internal::CaptureStdout();
    m_Painter.BeginDrawBlock();
    m_Painter.DrawAtBrush(); // no brush yet
    m_Painter.UpdateBrush({1, 1}, {-1, 4});
    m_Painter.DrawAtBrush(); // off the image: no valid brush
    EXPECT_FALSE(m_Painter.EndDrawBlock());
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("0 Brush(es)"), std::string::npos) << log;
    EXPECT_EQ(log.find("CalcResult"), std::string::npos) << log;
    EXPECT_EQ(m_Painter.GetBlock(), eBLOCK_NONE);
    EXPECT_FALSE(m_Painter.EndDrawBlock()) << "no stroke open any more";
    // Each release closes only a block of its own kind, so a fill release is refused when no fill
    // is open.
    EXPECT_FALSE(m_Painter.EndFillBlock()) << "another tool's release";
}

TEST_F(SePaPainterRunsTest, StampsOfOneStrokeKeepTheSpacingOfAQuarterBrush)
{
    EXPECT_EQ(m_Painter.StampSpacing(), 5);
    std::string log;
    ASSERT_TRUE(Stroke({{0, 0}, {3, 3}}, log));
    // The distance is the straight line: the square root of 18 is about 4.24, below the spacing of
    // 5, so the second point adds no stamp.
    EXPECT_NE(log.find("1 Brush(es)"), std::string::npos) << "(3, 3) lies closer than 5: " << log;
    // The point (0, 0) is stamped again although the previous stroke ended its stamps there:
    // spacing is measured within one stroke and does not carry over. A distance equal to the
    // spacing is enough.
    ASSERT_TRUE(Stroke({{0, 0}, {3, 4}}, log));
    EXPECT_NE(log.find("2 Brush(es)"), std::string::npos) << "(3, 4) lies exactly 5 away: " << log;
}

// Unlike a brush stroke, a fill block reports true and recomputes on release even if no pixel was
// filled.
TEST_F(SePaPainterRunsTest, AFillOffTheImageChangesNothingButTheReleaseRecomputes)
{
    m_Painter.SetActive(eMODE_FILL, -1);
    testing::internal::CaptureStdout();
    m_Painter.BeginFillBlock();
    m_Painter.Fill({-1, 5});
    const bool closed = m_Painter.EndFillBlock();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(closed);
    EXPECT_NE(log.find("CSePa_Painter::Fill() -> Position isn't within image."), std::string::npos) << log;
    EXPECT_NE(log.find("CSePa_Painter::CalcResult() -> Calculation: "), std::string::npos) << log;
    // This is the pixel next to the click, the one a position clamped to the image would have
    // filled.
    EXPECT_EQ(At(0, 5), 0);
    EXPECT_FALSE(m_Masks.GetMaskParam(kSePaPainterRunsMask).bOccupied);

    // The tool is not armed again: the fill mode outlasts the release, and only the block is
    // opened anew.
    m_Painter.BeginFillBlock();
    m_Painter.Fill({3, 5});
    EXPECT_TRUE(m_Painter.EndFillBlock());
    EXPECT_GT(At(3, 5), 0) << "filled from inside the image";
    EXPECT_TRUE(m_Masks.GetMaskParam(kSePaPainterRunsMask).bOccupied);
}

TEST_F(SePaPainterRunsTest, PicksPreviewIntoTheOverlayAndCommitIntoTheSelectedMask)
{
    // A result with a bright left half: a luminance pick there covers it.
    m_Window.m_Brush.m_iPickMode = 2;
    // Columns 0 to 19 become bright, the rest stay at 2000. Init() is not repeated, so the
    // difference between the halves checked below shows that picks do not work on the picture
    // taken at Init().
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x)
            for (int c = 0; c < 3; ++c)
                m_Host.m_ResultImage[(size_t(y) * 40 + x) * 3 + c] = 60000;
    m_Painter.SetActive(eMODE_PICK, -1);
    // A preview, requested by the second argument, needs no open block.
    m_Painter.Pick({5, 5}, true);
    EXPECT_TRUE(m_Masks.IsOverlayPictureValid());
    EXPECT_GT(m_Masks.GetOverlayMask().GetData()[5 * 40 + 5], 0);
    EXPECT_EQ(At(5, 5), 0) << "the preview leaves the mask alone";
    testing::internal::CaptureStdout();
    // A preview off the image removes the old overlay rather than leaving it on show.
    m_Painter.Pick({-3, 5}, true);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("CSePa_MaskContainer::ClearOverlayMask() -> Done."),
              std::string::npos);

    m_Painter.Pick({5, 5}, false);
    EXPECT_EQ(At(5, 5), 0) << "a commit needs the pick's stroke";
    m_Painter.BeginPickBlock();
    m_Painter.Pick({5, 5}, false);
    EXPECT_TRUE(m_Painter.EndPickBlock());
    // Kept for two later checks: the dark half must be lower, and the mask pick must report
    // exactly this value.
    const uint16_t committed = At(5, 5);
    EXPECT_GT(committed, 30000);
    EXPECT_LT(At(35, 5), committed) << "the dark half resembles the clicked pixel less";
    EXPECT_TRUE(m_Masks.GetMaskParam(kSePaPainterRunsMask).bOccupied);

    // The mask pick reads the value under the cursor.
    m_Painter.SetActive(eMODE_PICK_MASK, -1);
    // A spy records only what is emitted after its creation, so both must exist before the pick.
    QSignalSpy picked(&m_Painter, &CSePa_Painter::SigPixelPicked);
    QSignalSpy stopped(&m_Painter, &CSePa_Painter::SigStopPainting);
    m_Painter.BeginPickMaskBlock();
    m_Painter.PickMask({5, 5});
    EXPECT_TRUE(m_Painter.EndPickMaskBlock());
    ASSERT_EQ(picked.count(), 1);
    // The second signal argument carries the mask value, unscaled.
    EXPECT_EQ(picked.at(0).at(1).value<quint16>(), committed);
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_FALSE(m_Painter.EndPickMaskBlock());
}

TEST_F(SePaPainterRunsTest, ARunRefusesASeriesAndAResultOfTwoSizes)
{
    // A difference of one row is enough for Init() to throw.
    SetImages({100, 80}, {100, 81});
    try {
        m_Painter.Init(31);
        FAIL() << "no exception";
    } catch (const Helper::CExceptionInvalidImageMetric &e) {
        EXPECT_STREQ(e.what(), "Invalid image metric detected");
    }
    // The same painter is used again, which shows that a refused Init() does not block a later one
    // with matching sizes.
    SetImages({40, 30}, {40, 30});
    m_Painter.Init(31);
    EXPECT_EQ(m_Painter.ResultImage().GetSize(), QSize(40, 30));
    EXPECT_EQ(m_Painter.ResultImage().GetData()[0], 2000) << "the result image starts as the current result";
    EXPECT_EQ(m_Painter.GetMode(), eMODE_NONE);
}

} // namespace SePa_PainterRuns_test
