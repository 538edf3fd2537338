// The focus-peaking area: what the engine gets for the threshold, which
// controls show while it is on, the reset, the sharpness graph (its size per
// desktop class, and never uninitialised memory), and the full-size mask
// made for a file or for the selective painter.
#include "app/options/RuntimeOptions.h"
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"
#include "tests/support/NothrowAllocations.h"

#include <QLabel>

namespace FocusPeaking_test
{
namespace
{
// Adds a small synthetic result image and a working preview switch to the dock fixture. Tests turn
// focus peaking on with SwitchOn() and then read the host's recorded calls.
class FocusPeaking : public DockArea
{
protected:
    void SetUp() override
    {
        DockArea::SetUp();
        // The size must match the image filled below: 16 * 8 pixels with 3 channels make 384
        // values.
        m_Host.m_iResultWidth = 16;
        m_Host.m_iResultHeight = 8;
        // Vertical stripes: sharp everywhere.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
                for (int c = 0; c < 3; ++c)
                    m_Host.m_ResultImage.push_back(x % 2 ? 60000 : 4000);
        // The host really flips the mode and asks for a recomputation, so code that switches to
        // full size and back meets a changed option each time.
        m_Host.m_OnTogglePreview = [this] {
            g_Options.m_bPreviewMode = !g_Options.m_bPreviewMode;
            m_Host.updateCurrentPostProcessing();
        };
        g_Options.m_bPreviewMode = true;
        MP_UI_SetStencilActive(1);
    }
    void TearDown() override
    {
        g_Options.m_bPreviewMode = true;
        // The transfer image is engine-wide, so it is released here and can't be mistaken for the
        // result of a later test.
        MP_UI_FreeTransferBuffer();
        DockArea::TearDown();
        MP_UI_SetSelectivePainterActive(0);
        MP_UI_SetColorModuleActive(0);
    }
    // Converts the dock's fraction as an integer cut, not rounded: 0.25 * 65535 = 16383.75 becomes
    // 16383.
    int EngineThreshold() const { return static_cast<int>(m_pDock->focusPeakingValue() * 65535.0f); }
    void SwitchOn()
    {
        // The click toggles, so this expects the button to be off. The recorded calls are cleared
        // so that a test sees its own actions only.
        m_pDock->m_pFocusPeakingButton->click();
        m_Host.Clear();
    }
};

TEST_F(FocusPeaking, ThresholdReachesTheEngineInSixteenBits)
{
    EXPECT_EQ(EngineThreshold(), 16383); // 25 % at start
    const struct
    {
        int value;
        int threshold;
    } cases[] = {{100, 65535}, {0, 0}, {25, 16383}};
    // The value 25 comes last on purpose: the snapshot check below relies on the slider still
    // standing there.
    for (const auto &c : cases)
    {
        m_pDock->m_pFocusPeakingValueSlider->setValueSynced(c.value);
        EXPECT_EQ(EngineThreshold(), c.threshold) << c.value;
    }
    m_pDock->m_pFocusPeakingButton->setChecked(true);
    SPostProcessingSettings settings;
    m_pDock->fillPostProcessingSettings(settings);
    EXPECT_TRUE(settings.dock.bFocusPeaking);
    EXPECT_FLOAT_EQ(settings.dock.fFocusPeakingValue, 0.25f);
}

TEST_F(FocusPeaking, ControlsFollowTheOnButton)
{
    QWidget *enabled[] = {m_pDock->m_pFocusPeakingResetButton, m_pDock->m_pFocusPeakingTransferMaskButton,
                          m_pDock->m_pFocusPeakingSaveMaskButton};
    QWidget *shown[] = {m_pDock->m_pFocusPeakingValueSlider, m_pDock->m_pFocusPeakingPreviewLabel};
    // The first round makes no click and checks the state at start. The next two switch on and off
    // again, which shows that the controls follow in both directions.
    for (const bool on : {false, true, false})
    {
        if (on != m_pDock->isFocusPeakingOn())
        {
            m_Host.Clear();
            m_pDock->m_pFocusPeakingButton->click();
            EXPECT_EQ(m_Host.Names(), Edit());
        }
        for (QWidget *widget : enabled)
            EXPECT_EQ(widget->isEnabled(), on);
        // isHidden() tells whether the widget itself was hidden, which works even while the dock
        // is not on the screen; isVisible() would be false then.
        for (QWidget *widget : shown)
            EXPECT_EQ(!widget->isHidden(), on);
    }
}

TEST_F(FocusPeaking, ResetSwitchesOffAndRecomputesOnceEvenAtTheDefault)
{
    SwitchOn();
    // The slider still stands at its default, so resetting it changes no value. The recomputation
    // has to come from switching off, and exactly once.
    m_pDock->m_pFocusPeakingResetButton->click();
    EXPECT_FALSE(m_pDock->isFocusPeakingOn());
    EXPECT_EQ(m_Host.Names(), Edit());
    EXPECT_FALSE(m_pDock->m_pFocusPeakingResetButton->isEnabled());

    // The new-project reset recomputes nothing.
    SwitchOn();
    // Moves the slider away from 25, so the check below proves that the value was really reset.
    m_pDock->m_pFocusPeakingValueSlider->setValueSynced(80);
    m_pDock->resetFocusPeaking();
    EXPECT_FALSE(m_pDock->isFocusPeakingOn());
    EXPECT_EQ(m_pDock->m_pFocusPeakingValueSlider->value(), 25);
    EXPECT_TRUE(m_Host.Names().isEmpty());
}

TEST_F(FocusPeaking, GraphSizeFollowsTheDesktopClass)
{
    EXPECT_EQ(m_pDock->m_pFocusPeakingPreviewLabel->size(), QSize(290, 145));
    const struct
    {
        int screen;
        QSize size;
    } cases[] = {{1920, {290, 145}}, {3000, {370, 185}}, {4000, {480, 240}}};
    for (const auto &c : cases)
    {
        // The size function is static and is called again under each replaced width. The height is
        // half the width, for example 370 and 185.
        testsupport::CScreenWidthScope screen(c.screen);
        EXPECT_EQ(HDRPostProcessingDockWidget::focusPeakingGraphSize(), c.size) << c.screen;
    }
}

TEST_F(FocusPeaking, GraphIsDrawnAfterARunThatAskedForIt)
{
    SwitchOn();
    SPostProcessingResult result;
    // Stands in for a finished run whose result requests the graph; the dock draws it while
    // applying the result.
    result.requests.bUpdateFocusPeakingGraph = true;
    m_pDock->applyPostProcessingResult(result);
    const QImage graph = m_pDock->m_pFocusPeakingPreviewLabel->pixmap().toImage();
    ASSERT_EQ(graph.size(), QSize(290, 145));
    // The engine colour is given full opacity, because pixel() returns the alpha byte too and the
    // comparison would otherwise fail everywhere.
    const QRgb background = 0xFF000000u | static_cast<QRgb>(MP_UI_GetBackgroundColor());
    bool drawn = false;
    for (int y = 0; y < graph.height() && !drawn; ++y)
        for (int x = 0; x < graph.width() && !drawn; ++x)
            drawn = graph.pixel(x, y) != background;
    EXPECT_TRUE(drawn);
    EXPECT_FALSE(m_pDock->m_pFocusPeakingPreviewLabel->isHidden());
}

TEST_F(FocusPeaking, GraphWithoutWorkMemoryShowsTheBackgroundNotStaleMemory)
{
    SwitchOn();
    // With the scratch buffer gone, drawing has to allocate again, and inside the next block that
    // allocation fails.
    MP_UI_FreeScratchBuffer();
    {
        testalloc::FailNothrowArrays fail;
        m_pDock->updateFocusPeakingPreview();
    }
    const QImage graph = m_pDock->m_pFocusPeakingPreviewLabel->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(graph.isNull());
    const QRgb background = 0xFF000000u | static_cast<QRgb>(MP_UI_GetBackgroundColor());
    // Every pixel is compared, since leftover memory could show up anywhere in the picture.
    for (int y = 0; y < graph.height(); ++y)
        for (int x = 0; x < graph.width(); ++x)
            ASSERT_EQ(graph.pixel(x, y), background) << x << "," << y;
}

TEST_F(FocusPeaking, GraphWithoutAResultEmptiesAndHidesTheLabel)
{
    SwitchOn();
    // Draws a valid graph first, so the label has a picture that the second call must remove.
    m_pDock->updateFocusPeakingPreview();
    m_Host.m_iResultWidth = 0;
    m_pDock->updateFocusPeakingPreview();
    EXPECT_TRUE(m_pDock->m_pFocusPeakingPreviewLabel->pixmap().isNull());
    EXPECT_TRUE(m_pDock->m_pFocusPeakingPreviewLabel->isHidden());
    // Shown again with the next update of the area.
    m_pDock->updateFocusPeakingArea();
    EXPECT_FALSE(m_pDock->m_pFocusPeakingPreviewLabel->isHidden());
}

// Counts the preview switches around the mask. Saving from preview mode takes 2: one to full size,
// one back. The transfer takes 4, with 3 of them before the painter's window call is recorded and
// 1 after it.
TEST_F(FocusPeaking, MaskIsMadeAtFullSizeAndPreviewModeComesBack)
{
    const struct
    {
        bool preview;
        bool transfer;
    } cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(testing::Message() << "preview " << c.preview << " transfer " << c.transfer);
        SwitchOn();
        g_Options.m_bPreviewMode = c.preview;
        (c.transfer ? m_pDock->m_pFocusPeakingTransferMaskButton : m_pDock->m_pFocusPeakingSaveMaskButton)->click();

        const QStringList names = m_Host.Names();
        const QString window = c.transfer ? "ShowSelectivePainterTransfer(2)" : "SaveFocusPeakingMask";
        // Must hold before indexOf() is used below, because a missing name would give -1 there.
        ASSERT_TRUE(names.contains(window));
        // Full size for the mask and back (the painter's window switches once
        // more each way); at full size never.
        EXPECT_EQ(names.mid(0, names.indexOf(window)).count("togglePreviewModeButton"),
                  c.preview ? (c.transfer ? 3 : 1) : 0);
        EXPECT_EQ(names.count("togglePreviewModeButton"), c.preview ? (c.transfer ? 4 : 2) : 0);
        EXPECT_EQ(g_Options.m_bPreviewMode, c.preview);
        EXPECT_EQ(names.last(), "ResetPresetPreviewStates(true)");
        // A mask: one grey value per pixel, the same in all channels when saved.
        ASSERT_EQ(m_Host.m_HandedOver.pixels.size(), c.transfer ? 128u : 384u);
        if (!c.transfer)
        {
            EXPECT_EQ(m_Host.m_HandedOver.pixels[0], m_Host.m_HandedOver.pixels[2]);
        }
        // Switches off again, because SwitchOn() in the next round toggles and would otherwise
        // turn focus peaking off.
        m_pDock->m_pFocusPeakingButton->click();
    }
}

TEST_F(FocusPeaking, WithoutAResultNothingIsWrittenAndNoEarlierTransferIsSent)
{
    // A transfer image left from an earlier transfer must not reach the
    // painter as if it were this mask.
    MP_UI_AllocTransferBuffer(2, 2, 16);
    // No result is available now, while the 2 x 2 transfer image is, so a painter call could only
    // come from the old image.
    m_Host.m_iResultWidth = 0;
    SwitchOn();

    m_pDock->m_pFocusPeakingSaveMaskButton->click();
    m_pDock->m_pFocusPeakingTransferMaskButton->click();

    const QStringList names = m_Host.Names();
    EXPECT_FALSE(names.contains("SaveFocusPeakingMask"));
    EXPECT_FALSE(names.join(',').contains("ShowSelectivePainter"));
    // Two buttons with one switch to full size and one back each; even without a mask the preview
    // mode has to return.
    EXPECT_EQ(names.count("togglePreviewModeButton"), 4);
    EXPECT_TRUE(g_Options.m_bPreviewMode);
}
} // namespace

} // namespace FocusPeaking_test
