// The grey conversion area: the colour filters' slider positions, what the
// tiles and the stack receive and when, and the reset button's state.
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"

#include <QGroupBox>

namespace GreyConversion_test
{
namespace
{
using GreyConversion = DockArea;

// Hue 180 with intensity 0 is the neutral position, which is why the reset button starts disabled.
TEST_F(GreyConversion, BuiltHiddenAndNeutral)
{
    EXPECT_TRUE(m_pDock->m_pGreyScaleGroupBox->isHidden());
    EXPECT_EQ(m_pDock->m_pGreyScaleColorSlider->value(), 180);
    EXPECT_EQ(m_pDock->m_pGreyScaleIntensitySlider->value(), 0);
    EXPECT_FALSE(m_pDock->m_pFarbfilterResetButton->isEnabled());
    // The division is done in whole numbers: 60 / 9 gives 6, and 6 + 18 is 24.
    EXPECT_EQ(m_pDock->m_pFarbfilterRotButton->width(), 24); // 60 / 9 + 18
}

// Hue is passed on as a share of 360 and intensity as a share of 300, so orange with 30 and 100
// becomes 0.0833 and 0.3333. White lands on the neutral position and leaves the reset disabled;
// cyan has the same hue but intensity 100 and enables it.
TEST_F(GreyConversion, ColourFiltersSetBothSlidersAndReachTilesAndStackBeforeTheWait)
{
    const struct
    {
        GUI::CPushButton *HDRPostProcessingDockWidget::*button;
        int hue, intensity;
        const char *tiles;
        bool resetEnabled;
    } cases[] = {
        {&HDRPostProcessingDockWidget::m_pFarbfilterWeissButton, 180, 0, "setGreyScaleOnAllPresets(0.5,0)", false},
        {&HDRPostProcessingDockWidget::m_pFarbfilterRotButton, 0, 100, "setGreyScaleOnAllPresets(0,0.3333)", true},
        {&HDRPostProcessingDockWidget::m_pFarbfilterOrangeButton, 30, 100, "setGreyScaleOnAllPresets(0.0833,0.3333)",
         true},
        {&HDRPostProcessingDockWidget::m_pFarbfilterBlauButton, 240, 100,
         "setGreyScaleOnAllPresets(0.6667,0.3333)", true},
        {&HDRPostProcessingDockWidget::m_pFarbfilterViolettButton, 300, 100,
         "setGreyScaleOnAllPresets(0.8333,0.3333)", true},
        {&HDRPostProcessingDockWidget::m_pFarbfilterCyanButton, 180, 100, "setGreyScaleOnAllPresets(0.5,0.3333)",
         true},
        {&HDRPostProcessingDockWidget::m_pFarbfilterResetButton, 180, 0, "setGreyScaleOnAllPresets(0.5,0)", false},
    };
    float stackAtWait = -1.0f;
    // Notes the stack's saturation at the moment the dock starts waiting for the previews. A value
    // written only after the wait would show up here as the previous case's, or as -1 in the
    // first.
    m_Host.onWait = [&] { stackAtWait = m_Stack.m_fGreyScaleSaturation; };
    for (const auto &c : cases)
    {
        m_Host.Clear();
        (m_pDock.get()->*c.button)->click();
        EXPECT_EQ(m_pDock->m_pGreyScaleColorSlider->value(), c.hue) << c.tiles;
        EXPECT_EQ(m_pDock->m_pGreyScaleIntensitySlider->value(), c.intensity) << c.tiles;
        EXPECT_EQ(m_Host.Names(), Edit({c.tiles}));
        EXPECT_FLOAT_EQ(m_Stack.m_fGreyScaleColor, c.hue / 360.0f) << c.tiles;
        EXPECT_FLOAT_EQ(stackAtWait, c.intensity / 300.0f) << c.tiles;
        EXPECT_EQ(m_pDock->m_pFarbfilterResetButton->isEnabled(), c.resetEnabled) << c.tiles;
    }
}

TEST_F(GreyConversion, SliderConfirmationsTakeTheSameRoad)
{
    // With no stack the tiles still get the new values, 150 / 300 = 0.5, and only the
    // recalculation request drops out of the sequence.
    m_pDock->currentPostProcessing = nullptr;
    m_pDock->m_pGreyScaleIntensitySlider->setValueSynced(150);
    emit m_pDock->m_pGreyScaleIntensitySlider->valueUpdated();
    EXPECT_EQ(m_Host.Names(), QStringList({"setGreyScaleOnAllPresets(0.5,0.5)", "WaitForPresetPreviews",
                                           "ResetPresetPreviewStates(true)"}));
    EXPECT_TRUE(m_pDock->m_pFarbfilterResetButton->isEnabled());
}

TEST_F(GreyConversion, StoredHueOfOneIsTheSlidersMaximum)
{
    m_pDock->m_pGreyScaleColorSlider->setRelativeValue(1.0f);
    // A full turn stays at 360 and does not wrap to 0. The intensity is still 0, so the hue alone
    // is enough to enable the reset.
    EXPECT_EQ(m_pDock->m_pGreyScaleColorSlider->value(), 360);
    m_pDock->updateGreyScaleResetButton();
    EXPECT_TRUE(m_pDock->m_pFarbfilterResetButton->isEnabled());
}
} // namespace

} // namespace GreyConversion_test
