// The light-effect area: exclusive mode buttons that recompute only on a
// change of mode, the engine's mode shown on the buttons, and the edge
// protection handed to the engine without the preset calls.
#include "engine/runtime/core/MP_MergeSettings.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"

#include <QGroupBox>

namespace MultipleTonemapping_test
{
namespace
{
using LightEffect = DockArea;

// isHidden() is true for a child widget when it was itself hidden; !isVisible() would also hold
// just because the dock is not on screen, so it would prove less.
TEST_F(LightEffect, BuiltHiddenWithDaylightAndNoProtection)
{
    EXPECT_TRUE(m_pDock->m_pTonemappingMultipleGroupBox->isHidden());
    EXPECT_TRUE(m_pDock->m_pTonemappingEdgeProtectSlider->isHidden());
    EXPECT_TRUE(m_pDock->m_pTonemappingMultipleDaylightButton->isChecked());
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_EQ(MP_UI_GetTMEdgeProtectExp(), 1.0f);
}

TEST_F(LightEffect, ModeButtonsAreExclusiveAndRecomputeOnlyOnAChange)
{
    // The engine starts in mode 0, so this click asks for the mode already set. The button has to
    // stay down and the host must hear nothing at all.
    m_pDock->m_pTonemappingMultipleDaylightButton->click();
    EXPECT_TRUE(m_pDock->m_pTonemappingMultipleDaylightButton->isChecked());
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_TRUE(m_Host.Names().isEmpty());

    m_pDock->m_pTonemappingMultipleNightButton->click();
    EXPECT_FALSE(m_pDock->m_pTonemappingMultipleDaylightButton->isChecked());
    EXPECT_FALSE(m_pDock->m_pTonemappingMultipleDuskButton->isChecked());
    EXPECT_TRUE(m_pDock->m_pTonemappingMultipleNightButton->isChecked());
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 2);
    EXPECT_EQ(m_Host.Names(), Edit());

    // Without a stack the mode is stored and the previews are still reset.
    m_Host.Clear();
    // The engine still holds mode 2 from the click above, so the dusk click is a real change of
    // mode even with no stack to edit. The expected list lacks updateCurrentPostProcessing, as
    // there is nothing to compute.
    m_pDock->currentPostProcessing = nullptr;
    m_pDock->m_pTonemappingMultipleDuskButton->click();
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 1);
    EXPECT_EQ(m_Host.Names(), QStringList({"WaitForPresetPreviews", "ResetPresetPreviewStates(true)"}));
}

TEST_F(LightEffect, EngineModeShownOnTheButtons)
{
    // The cases run on one dock, each starting from the buttons the last one left. Mode 7 follows
    // night and so must move the mark back to daylight; modes outside 0 to 2 are shown as
    // daylight.
    const struct
    {
        int mode;
        bool daylight, dusk, night;
    } cases[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true}, {7, true, false, false},
                 {-1, true, false, false}};
    for (const auto &c : cases)
    {
        MP_UI_SetTonemappingMultipleMode(c.mode);
        m_pDock->updateMultipleTonemappingButtons();
        EXPECT_EQ(m_pDock->m_pTonemappingMultipleDaylightButton->isChecked(), c.daylight) << c.mode;
        EXPECT_EQ(m_pDock->m_pTonemappingMultipleDuskButton->isChecked(), c.dusk) << c.mode;
        EXPECT_EQ(m_pDock->m_pTonemappingMultipleNightButton->isChecked(), c.night) << c.mode;
    }
    EXPECT_TRUE(m_Host.Names().isEmpty());
}

TEST_F(LightEffect, EdgeProtectionReachesTheEngineWithoutPresetCalls)
{
    // The value is set first and the signal sent by hand. The single update expected below means
    // that the two steps together lead to one recomputation.
    m_pDock->m_pTonemappingEdgeProtectSlider->setValueSynced(100);
    emit m_pDock->m_pTonemappingEdgeProtectSlider->valueUpdated();
    EXPECT_EQ(MP_UI_GetTMEdgeProtectMul(), 1.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExp(), 0.3f);
    EXPECT_EQ(m_Host.Names(), QStringList({"updateCurrentPostProcessing"}));
    EXPECT_TRUE(m_Stack.m_bRecalc && m_Stack.m_bRecalcCurrent);
}
} // namespace

} // namespace MultipleTonemapping_test
