// The painter's bridge to the engine: arming a tool, the brush preview over
// the current result only, and the effect block filled from the stores in
// the panel's order, with images only for the window's own calculation and
// only when every image has one size.
#include "SePaFakeWindow.h"

#include "selectivepainter/SePa_ImageContainer.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_PaintParam.h"
#include "selectivepainter/SePa_Painter.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/RecordingDockHost.h"

#include <gtest/gtest.h>

namespace SePa_Painter_test
{

namespace
{
using D = CSePa_MaskDescription;

// Fills the mask and image stores but does not call Init(), so a test that wants a result image
// creates it itself. The painter keeps a pointer to the window, which therefore has to be declared
// before it.
class SePaPainterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        SetImages({40, 30}, {40, 30});
        m_Window.m_Masks.tCreateMasks({40, 30});
        m_Window.m_Images.tCreateImages({40, 30});
        // The brush gets the range that belongs to a 40 x 30 picture, so the preview test compares
        // with a size derived from the picture.
        m_Window.m_Brush.InitRange(SePa_BrushSizeMaxFor(40, 30));
    }
    void SetImages(const QSize &series, const QSize &result)
    {
        m_Host.m_SeriesImage.assign(size_t(series.width()) * series.height() * 3, 1000);
        m_Host.m_iSeriesWidth = series.width();
        m_Host.m_iSeriesHeight = series.height();
        m_Host.m_ResultImage.assign(size_t(result.width()) * result.height() * 3, 2000);
        m_Host.m_iResultWidth = result.width();
        m_Host.m_iResultHeight = result.height();
    }

    testsupport::CRecordingDockHost m_Host;
    CSePaFakeWindow m_Window;
    CSePa_Painter m_Painter{&m_Window};
};
} // namespace

TEST_F(SePaPainterTest, SetActiveArmsAToolAndForgetsTheDataIdWhenDisarmed)
{
    // Mode 0 disarms the painter, and the id 5 passed along with it is replaced by -1.
    m_Painter.SetActive(0, 5);
    EXPECT_EQ(m_Painter.GetMode(), eMODE_NONE);
    EXPECT_EQ(m_Painter.GetDataId(), -1);
    // The plain number 3 is compared with the named mode, so renumbering the modes fails here.
    // Arming alone opens no block; that takes one of the Begin calls.
    m_Painter.SetActive(3, -1);
    EXPECT_EQ(m_Painter.GetMode(), eMODE_SUBTRACT);
    EXPECT_EQ(m_Painter.GetBlock(), eBLOCK_NONE);
}

TEST_F(SePaPainterTest, BrushPreviewOnlyInABrushModeInsideTheResult)
{
    struct Case
    {
        int mode;
        QPoint image;
        bool valid;
        const char *why;
    };
    // For a 40 x 30 result the valid positions are 0..39 and 0..29.
    const Case cases[] = {
        {eMODE_ADD, {39, 29}, true, "the last column and row are inside"},
        {eMODE_SMOOTH, {0, 0}, true, "every brush mode"},
        {eMODE_ADD, {40, 10}, false, "x = width is outside"},
        {eMODE_ADD, {-1, 10}, false, "a negative coordinate"},
        {eMODE_PICK, {10, 10}, false, "picking draws no brush"},
        {eMODE_FILL, {10, 10}, false, "nor does filling"},
    };
    for (const Case &c : cases) {
        // One painter runs through the whole table, so the invalid cases also prove that the area
        // of an earlier valid case does not linger.
        m_Painter.SetActive(c.mode, -1);
        m_Painter.UpdateBrush({100, 100}, c.image);
        const SSePa_BrushArea &area = m_Painter.GetBrushArea();
        EXPECT_EQ(area.IsValid(), c.valid) << c.why;
        if (c.valid) {
            // The preview picture has a fixed size that does not depend on the brush; the brush's
            // pixel size is passed beside it in iBrushSize.
            EXPECT_EQ(area.imgPreview.size(), QSize(1414, 1414));
            EXPECT_EQ(area.iBrushSize, m_Window.m_Brush.BrushSizePixels());
            EXPECT_EQ(area.pntImagePos, c.image);
        }
    }
    // A width of 0 alone counts as no result, although the height and the pixel data are still
    // there.
    m_Host.m_iResultWidth = 0;
    m_Painter.SetActive(eMODE_ADD, -1);
    m_Painter.UpdateBrush({1, 1}, {1, 1});
    EXPECT_FALSE(m_Painter.GetBrushArea().IsValid()) << "no current result, no preview";
}

TEST_F(SePaPainterTest, BlockFollowsTheStoresInThePanelsOrder)
{
    CSePa_MaskContainer &masks = m_Window.m_Masks;
    // Each entry names the slot shown at that position: position 0 takes slot 3, position 1 slot 0
    // and position 2 slot 1. Only Composite is reordered this way.
    m_Window.m_CompositeOrder = {3, 0, 1, 2, 4, 5, 6, 7};
    masks.GetMaskParam(D(1, 103)).bActive = true; // slot 3, no image of its own
    masks.GetMaskParam(D(1, 100)).bActive = true;
    TSePa_ImageBuffer &image0 = m_Window.m_Images.GetImageBuffer(0);
    image0.m_pParam->bOccupied = true;
    masks.GetMaskParam(D(0, 4)).bActive = true;
    masks.GetMaskParam(D(0, 4)).fIntensityRel = 0.25f;
    // Set on an inactive mask on purpose: the texture index is copied whether or not the mask is
    // active.
    masks.GetTypeParam(D(2, 205)).iTXT_TextureIdx = 77; // not active
    masks.GetTypeParam(D(1, 103)).fCOM_ZoomRel = 1.0f;

    m_Painter.PrepareData(false);
    const SSePa_CalcParams &p = m_Painter.GetCalcParams();
    EXPECT_EQ(p.iMaskWidth, 40);
    // The block holds pointers into the stores, not copies. The mask and image buffers must
    // therefore stay alive and in place for as long as the block is used.
    EXPECT_EQ(p.pCOM_Mask[0], masks.GetMaskBuffer(D(1, 103)).GetData()) << "slot 3 first, as the panel shows it";
    EXPECT_EQ(p.pCOM_Image[0], m_Window.m_Images.GetBackgroundBuffer().GetData()) << "the checkerboard";
    // The stored relative zoom of 1.0 reaches the engine as a factor of 1.5.
    EXPECT_FLOAT_EQ(p.fCOM_Zoom[0], 1.5f);
    EXPECT_EQ(p.pCOM_Mask[1], masks.GetMaskBuffer(D(1, 100)).GetData());
    EXPECT_EQ(p.pCOM_Image[1], image0.GetData()) << "slot 0 has an image of its own";
    // Position 2 stands for slot 1, which was never activated, so its mask pointer stays null.
    EXPECT_EQ(p.iCOM_Active[2], 0);
    EXPECT_EQ(p.pCOM_Mask[2], nullptr);
    EXPECT_EQ(p.pSTD_Mask[4], masks.GetMaskBuffer(D(0, 4)).GetData()) << "Standard keeps its slot order";
    EXPECT_FLOAT_EQ(p.fSTD_Intensity[4], 0.25f);
    EXPECT_EQ(p.iSTD_Active[5], 0) << "slot 5 has no key";
    for (int i = 0; i < MP_SP_TXT_SLOTS; ++i)
        EXPECT_EQ(p.iTXT_TextureIdx[i], i == 5 ? 77 : -1) << "every position holds its stored index";
    EXPECT_FLOAT_EQ(p.fTXT_Scale[0], 1.0f);
    // Colour channels are stored as 0..255 and handed over as 0..1, so 128 becomes about 0.502.
    EXPECT_FLOAT_EQ(p.fCZ_Red[0], 128.0f / 255.0f);
    EXPECT_EQ(p.pSource, nullptr) << "false never sets the images";
    EXPECT_EQ(p.pDestination, nullptr);
    EXPECT_EQ(p.iWidth, 0);
}

TEST_F(SePaPainterTest, ImagesOnlyWhenSeriesResultAndResultImageShareOneSize)
{
    // A reference to the painter's own picture: each Create() below changes the size that
    // PrepareData() compares.
    Helper::CRGB48Buffer &result = m_Painter.ResultImage();
    result.Create({40, 30}, Helper::eCP_ON_CREATE);
    m_Painter.PrepareData(true);
    // The source is the current result, not the series, which has a pointer of its own. Both point
    // straight at the host's data.
    EXPECT_EQ(m_Painter.GetCalcParams().pSource, m_Host.m_ResultImage.data());
    EXPECT_EQ(m_Painter.GetCalcParams().pSeriesImage, m_Host.m_SeriesImage.data());
    EXPECT_EQ(m_Painter.GetCalcParams().pDestination, result.GetData());
    EXPECT_EQ(m_Painter.GetCalcParams().iWidth, 40);

    struct Case
    {
        QSize series, result, resultImage;
        const char *why;
    };
    // In the first case both pictures have 1200 pixels, so comparing pixel counts would not notice
    // the difference; width and height must each match.
    const Case cases[] = {
        {{40, 30}, {30, 40}, {40, 30}, "series and result differ"},
        {{40, 30}, {40, 30}, {20, 30}, "the result image has another size: the engine would write past it"},
        {{0, 0}, {40, 30}, {40, 30}, "no series"},
    };
    for (const Case &c : cases) {
        SetImages(c.series, c.result);
        result.Create(c.resultImage, Helper::eCP_ON_CREATE);
        // The run above left valid pointers in the block, so the null checks prove that
        // PrepareData() clears them and does not merely skip setting them.
        m_Painter.PrepareData(true);
        const SSePa_CalcParams &p = m_Painter.GetCalcParams();
        EXPECT_EQ(p.pSource, nullptr) << c.why;
        EXPECT_EQ(p.pSeriesImage, nullptr) << c.why;
        EXPECT_EQ(p.pDestination, nullptr) << c.why;
        EXPECT_EQ(p.iWidth, 0) << c.why;
        EXPECT_EQ(p.iMaskWidth, 40) << "the masks are filled all the same: " << c.why;
    }
}

} // namespace SePa_Painter_test
