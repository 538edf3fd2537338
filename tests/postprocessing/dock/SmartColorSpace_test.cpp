// The smart colour space area: each mode's engine value and options check
// boxes, what a change requests, and a project load with signals blocked.
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"

#include <QSignalBlocker>

namespace SmartColorSpace_test
{
namespace
{
using SmartColorSpace = DockArea;

TEST_F(SmartColorSpace, BuiltOnImageMeanWithTheShowButtonHiddenAndOff)
{
    EXPECT_EQ(m_pDock->m_pSCAComboBox->currentIndex(), 1);
    EXPECT_EQ(m_pDock->m_pSCAComboBox->count(), 4);
    EXPECT_EQ(MP_UI_GetLuminancePerPixel(), 0);
    EXPECT_TRUE(m_pDock->m_pSCAActiveButton->isHidden());
    SPostProcessingSettings settings;
    m_pDock->fillPostProcessingSettings(settings);
    EXPECT_FALSE(settings.dock.bShowSCA);
}

TEST_F(SmartColorSpace, EachModeSetsTheEngineValueAndBothOptionsThenRequests)
{
    // The entries run in order on one dock and build on each other. Neighbours differ, and the
    // first differs from the row 1 set at building, because choosing the current row again emits
    // no signal. Row 1 is reached once from row 0 and once from row 2; both must end in (1,0).
    const struct
    {
        int index;
        int perPixel;
        const char *flags;
    } cases[] = {
        {2, 8737, "setCalculationFlags(1,1)"},
        {3, 139809, "setCalculationFlags(1,1)"},
        {0, 0, "setCalculationFlags(0,0)"},
        {1, 0, "setCalculationFlags(1,0)"},
        {2, 8737, "setCalculationFlags(1,1)"},
        // Image mean after supersampling: per-pixel off, automatic kept.
        {1, 0, "setCalculationFlags(1,0)"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.index);
        m_Host.Clear();
        m_pDock->m_pSCAComboBox->setCurrentIndex(c.index);
        EXPECT_EQ(MP_UI_GetLuminancePerPixel(), c.perPixel);
        // The order counts too: the flags come first, so they are in place when the recomputation
        // is requested.
        EXPECT_EQ(m_Host.Names(), QStringList({c.flags, "updateCurrentPostProcessing"}));
    }
}

TEST_F(SmartColorSpace, LoadWithSignalsBlockedAppliesWithoutRequestAndUnknownIndexChangesNothing)
{
    {
        // With the combo silent, nothing applies the mode by itself; applyScaMode() must do it,
        // and without the request that a user's change sends.
        const QSignalBlocker blocker(m_pDock->m_pSCAComboBox);
        m_pDock->m_pSCAComboBox->setCurrentIndex(2);
        m_pDock->applyScaMode();
    }
    EXPECT_EQ(MP_UI_GetLuminancePerPixel(), 8737);
    EXPECT_EQ(m_Host.Names(), QStringList({"setCalculationFlags(1,1)"}));

    m_Host.Clear();
    {
        const QSignalBlocker blocker(m_pDock->m_pSCAComboBox);
        m_pDock->m_pSCAComboBox->setCurrentIndex(7); // no such row: none current
        m_pDock->applyScaMode();
    }
    // Still the value of row 2 from the block above; a fallback to 0 would show here.
    EXPECT_EQ(MP_UI_GetLuminancePerPixel(), 8737);
    EXPECT_TRUE(m_Host.Names().isEmpty());
}

TEST_F(SmartColorSpace, ProtectComboAndShowButtonOnlyRequest)
{
    // Called directly, without moving a combo. The list holds just the request, so no calculation
    // flags are set.
    m_pDock->optimizerProtectComboBoxChanged(5);
    EXPECT_EQ(m_Host.Names(), QStringList({"updateCurrentPostProcessing"}));
    m_Host.Clear();
    m_pDock->m_pSCAActiveButton->click();
    EXPECT_EQ(m_Host.Names(), QStringList({"updateCurrentPostProcessing"}));

    m_Host.Clear();
    // Without a current stack the same slot must request nothing.
    m_pDock->currentPostProcessing = nullptr;
    m_pDock->optimizerProtectComboBoxChanged(0);
    EXPECT_TRUE(m_Host.Names().isEmpty());
}
} // namespace

} // namespace SmartColorSpace_test
