// The LUT look area: what building leaves, what clearing the look and the
// area rules do, the look's values as the pipeline reads them, and the
// database folder's file.
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "gui/toolkit/ClickableLabel.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <map>

namespace LUTArea_test
{
namespace
{
using LutArea = DockArea;

// Having a LUT and having the look switched on are separate states: a new dock has size 0 and
// still reports the look as active.
TEST_F(LutArea, BuildingLeavesNoLutAndEveryDefault)
{
    EXPECT_EQ(m_pDock->lutSize(), 0);
    EXPECT_TRUE(m_pDock->isLutActive());
    // The grid size comes from the type buttons, and the second one, checked from the start,
    // stands for 17.
    EXPECT_EQ(m_pDock->selectedLutSize(), 17);
    EXPECT_TRUE(m_pDock->m_pLUTType2Button->isChecked());
    EXPECT_EQ(m_pDock->m_pLUTLayerComboBox->currentIndex(), 0);
    EXPECT_EQ(m_pDock->m_pLUTDatabaseComboBox->currentIndex(), 0);
    EXPECT_EQ(m_pDock->m_pLUTGroupBox->maximumWidth(), 314);
    EXPECT_EQ(m_pDock->m_pLUTImageLabel->height(), 150);
    EXPECT_EQ(m_pDock->m_pLUTBalanceColortempSlider->value(), 5777);
    EXPECT_EQ(m_pDock->m_pLUTBalanceLightColortempSlider->value(), 5777);
    EXPECT_EQ(m_pDock->m_pLUTBalanceShadowColortempSlider->value(), 5777);
    EXPECT_EQ(m_pDock->m_pLUTWhitepointSlider->value(), 100);
    EXPECT_EQ(m_pDock->m_pLUTBlackpointSlider->value(), 0);
    EXPECT_EQ(m_pDock->m_pLUTIntensitySlider->value(), 100);
    EXPECT_EQ(m_pDock->m_pLUTColortoneRedSlider->value(), 0);
    // No LUT: reset and on/off disabled, add and delete hidden, folder shown.
    EXPECT_FALSE(m_pDock->m_pLUTResetButton->isEnabled());
    EXPECT_FALSE(m_pDock->m_pLUTActiveButton->isEnabled());
    EXPECT_TRUE(m_pDock->m_pLUTAddDatabaseButton->isHidden());
    EXPECT_FALSE(m_pDock->m_pLUTSetDatabaseFolderButton->isHidden());
    EXPECT_TRUE(m_pDock->m_pLUTSetDatabaseFolderButton->toolTip().contains(QDir::homePath() + "/ProjectData/Lut/"));
    EXPECT_TRUE(m_pDock->m_pLUTIntensitySlider->isHidden());
}

// clearLut resets the table and the controls but asks the host for nothing, so a caller that wants
// the picture to follow has to request the recomputation itself.
TEST_F(LutArea, ClearLutReturnsEveryControlWithoutARequest)
{
    m_pDock->m_iLUTSize = 17;
    // Both tables are dirtied, at different places, because clearing has to zero the two of them.
    m_pDock->m_afLUT[5] = 0.5f;
    m_pDock->m_afLUTCalc[7] = 0.5f;
    m_pDock->m_pLUTActiveButton->setChecked(false);
    SetCurrentIndexSilent(m_pDock->m_pLUTLayerComboBox, 3, true);
    SetCurrentIndexSilent(m_pDock->m_pLUTColortoneColorspaceComboBox, 1, true);
    m_pDock->m_pLUTBalanceColortempSlider->setRelativeValue(0.6f);
    m_pDock->m_pLUTProtectSkySlider->setRelativeValue(0.4f);
    // Dropping what the setup recorded leaves only the requests made by clearLut itself for the
    // last check.
    m_Host.Clear();
    m_pDock->clearLut();
    EXPECT_EQ(m_pDock->lutSize(), 0);
    EXPECT_EQ(m_pDock->m_afLUT[5], 0.0f);
    EXPECT_EQ(m_pDock->m_afLUTCalc[7], 0.0f);
    EXPECT_TRUE(m_pDock->isLutActive());
    EXPECT_EQ(m_pDock->lutLayerMode(), 0);
    EXPECT_EQ(m_pDock->lutColortoneColorspace(), 0);
    EXPECT_EQ(m_pDock->m_pLUTBalanceColortempSlider->value(), 5777);
    EXPECT_EQ(m_pDock->m_pLUTProtectSkySlider->value(), 0);
    EXPECT_TRUE(m_Host.Names().isEmpty());
}

// updateLutArea derives the enabled and hidden states from the LUT size, the image path and the
// control values. The test changes these directly, so it has to call the method after each change
// before looking at the result.
TEST_F(LutArea, RulesFollowTheLookAndTheMovedSliders)
{
    m_pDock->m_iLUTSize = 17;
    m_pDock->updateLutArea();
    EXPECT_TRUE(m_pDock->m_pLUTResetButton->isEnabled());
    EXPECT_FALSE(m_pDock->m_pLUTIntensitySlider->isHidden());
    EXPECT_TRUE(m_pDock->m_pLUTImageLabel->isHidden());
    EXPECT_TRUE(m_pDock->m_pLUTSetDatabaseFolderButton->isHidden());
    // The path alone brings the image label back; the test creates no such file.
    m_pDock->m_sLUTImagePath = QStringLiteral("/tmp/a.jpg");
    m_pDock->updateLutArea();
    EXPECT_FALSE(m_pDock->m_pLUTImageLabel->isHidden());

    EXPECT_FALSE(m_pDock->m_pLUTResetColortoneButton->isEnabled());
    // The colour space counts as a colour tone change, so choosing another one enables the reset
    // although no slider has moved.
    SetCurrentIndexSilent(m_pDock->m_pLUTColortoneColorspaceComboBox, 1, true);
    m_pDock->updateLutArea();
    EXPECT_TRUE(m_pDock->m_pLUTResetColortoneButton->isEnabled());
    m_pDock->m_pLUTProtectOrganicSlider->setRelativeValue(0.1f);
    m_pDock->updateLutArea();
    EXPECT_TRUE(m_pDock->m_pLUTResetProtectButton->isEnabled());
    // Enabled and hidden follow different rules: the moved slider makes the reset usable while the
    // button itself stays out of sight.
    EXPECT_TRUE(m_pDock->m_pLUTResetProtectButton->isHidden());
}

TEST_F(LutArea, ValueSlotsRecomputeAndSectionResetsChangeFirst)
{
    m_pDock->lutProtectSkySliderChanged();
    EXPECT_EQ(m_Host.Names(), Edit());
    m_Host.Clear();
    // This button makes no request to the host, unlike the value slots.
    m_pDock->lutParameterButtonClicked();
    EXPECT_TRUE(m_Host.Names().isEmpty());

    m_pDock->m_pLUTBalanceHueSlider->setRelativeValue(0.75f);
    // The callback reads the hue at the moment the dock waits for the previews. The reset has to
    // have put the slider from 0.75 back to 0.5 by then; -1 would mean that no wait took place.
    float atWait = -1.0f;
    m_Host.onWait = [&] { atWait = m_pDock->lutBalanceHue(); };
    m_pDock->lutResetBalanceButtonClicked();
    EXPECT_FLOAT_EQ(atWait, 0.5f);
    EXPECT_EQ(m_Host.Names(), Edit());

    // Without a current post-processing the previews are still waited for and reset, but no
    // recomputation is requested.
    m_pDock->currentPostProcessing = nullptr;
    m_Host.Clear();
    m_pDock->lutContrastSliderChanged();
    EXPECT_EQ(m_Host.Names(), QStringList({"WaitForPresetPreviews", "ResetPresetPreviewStates(true)"}));
}

TEST_F(LutArea, SnapshotCarriesTheLookInTheCalculationsOrder)
{
    // Each slider is moved to an end of its range, so that its value can be recognised in the slot
    // where it should land.
    m_pDock->m_pLUTBalanceShadowRedSlider->setRelativeValue(1.0f);
    m_pDock->m_pLUTBalanceLightHueSlider->setRelativeValue(0.0f);
    m_pDock->m_pLUTColortoneCyanVSlider->setRelativeValue(1.0f);
    SetCurrentIndexSilent(m_pDock->m_pLUTColortoneColorspaceComboBox, 1, true);
    m_pDock->m_iLUTSize = 2;
    // Size 2 means 2 * 2 * 2 entries of three values, 24 floats. Marking the last one, index 23,
    // shows that the snapshot covers the table to its end.
    m_pDock->m_afLUT[23] = 0.25f;
    // The table was written directly, so the dock has to be told before the snapshot is taken;
    // snapshots share one copy until the table changes.
    m_pDock->lutTableChanged();
    SPostProcessingSettings settings;
    m_pDock->fillPostProcessingSettings(settings);
    EXPECT_TRUE(settings.lut.bActive);
    EXPECT_EQ(settings.lut.iSize, 2);
    ASSERT_TRUE(settings.lut.data);
    EXPECT_EQ(settings.lut.data->size(), 24u);
    EXPECT_EQ((*settings.lut.data)[23], 0.25f);
    EXPECT_FLOAT_EQ(settings.lut.look.balance[1][0], 1.0f); // shadows before lights
    EXPECT_FLOAT_EQ(settings.lut.look.balance[2][4], 0.0f);
    EXPECT_FLOAT_EQ(settings.lut.look.tone[3][2], 1.0f);
    EXPECT_EQ(settings.lut.look.colortoneSpace, 1);
    // Row 0 was not touched here, so this is a default: untouched sliders reach the pipeline with
    // their own values, not as zero.
    EXPECT_FLOAT_EQ(settings.lut.look.balance[0][3], 0.35385185f);
    // An unchanged table is shared, not copied again.
    SPostProcessingSettings again;
    m_pDock->fillPostProcessingSettings(again);
    EXPECT_EQ(again.lut.data, settings.lut.data);
}

TEST_F(LutArea, DatabaseFolderIsReadAnewAndNormalised)
{
    EXPECT_EQ(HDRPostProcessingDockWidget::lutDatabasePath(), QDir::homePath() + "/ProjectData/Lut/");
    // The test writes the ini file itself further down, and QFile does not create missing
    // directories.
    QDir().mkpath(QDir::homePath() + "/Vornel Qel");
    // Backslashes become slashes and a closing slash is added, so file names can be appended
    // directly.
    HDRPostProcessingDockWidget::setLutDatabasePath(QStringLiteral("C:\\Looks"));
    EXPECT_EQ(HDRPostProcessingDockWidget::lutDatabasePath(), QStringLiteral("C:/Looks/"));
    QFile ini(QDir::homePath() + "/Vornel Qel/lutdatabasepath.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Writing past the setter shows that the path is not cached. A path that already ends in a
    // slash gets no second one.
    ini.write("[General]\nLUTDatabasePath=/srv/luts/\n");
    ini.close();
    EXPECT_EQ(HDRPostProcessingDockWidget::lutDatabasePath(), QStringLiteral("/srv/luts/"));

    // The two entries land at 2 and 3, behind the two fixed ones. Selecting by name takes the last
    // match, 3, and prints nothing.
    m_pDock->m_pLUTDatabaseComboBox->addItem(QStringLiteral("Warm"));
    m_pDock->m_pLUTDatabaseComboBox->addItem(QStringLiteral("Warm"));
    testing::internal::CaptureStdout();
    m_pDock->selectLutDatabaseEntry(QStringLiteral("Warm"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(m_pDock->m_pLUTDatabaseComboBox->currentIndex(), 3);
    EXPECT_EQ(m_pDock->lutDatabaseFilePath(2), QStringLiteral("/srv/luts/Warm.cube"));
}
// The host records which faces each button gets.
class CStyleRecordingHost : public CWaitWatchingHost
{
public:
    void SetColoredButtonStyle(QWidget *widget, const SColoredButtonFaces &faces) override
    {
        // A repeated call for the same widget replaces its faces, so the size of the map counts
        // distinct buttons.
        m_Faces[widget] = faces;
    }
    std::map<QWidget *, SColoredButtonFaces> m_Faces;
};

bool SameRgb(const SRgb &x, const SRgb &y)
{
    return x.r == y.r && x.g == y.g && x.b == y.b;
}

TEST_F(LutArea, StyleSheetsMixTheLooksGreenWithTheBackground)
{
    CStyleRecordingHost host; // installed while it lives
    const int background = MP_UI_GetBackgroundColor();
    // The channels are red 32, green 48 and blue 64, all different, so a swapped channel would
    // show.
    MP_UI_SetBackgroundColor(0x203040);
    m_pDock->setLutAreaStyleSheets(); // what the style change calls
    // The background colour is global, so it is put back before the first assertion that could
    // leave the test early.
    MP_UI_SetBackgroundColor(background);
    // 65 % and 20 % of the background mixed with (111, 143, 111), in integers.
    const SRgb a{111, 143, 111}, light{122, 157, 122};
    // 3885 is 35 * 111 and 5005 is 35 * 143. Red gives (2080 + 3885) / 100 = 59 after truncation,
    // and the whole colour is (59, 81, 80).
    const SRgb m65{(65 * 0x20 + 3885) / 100, (65 * 0x30 + 5005) / 100, (65 * 0x40 + 3885) / 100};
    const SRgb m20{(20 * 0x20 + 8880) / 100, (20 * 0x30 + 11440) / 100, (20 * 0x40 + 8880) / 100};
    const HDRPostProcessingDockWidget &d = *m_pDock;
    // The two groups are mirrored: the type buttons show the full green when checked, the others
    // when not checked, and the two hover faces swap in the same way.
    const struct
    {
        QWidget *button;
        SRgb checked, hover, hoverChecked, normal;
    } cases[] = {
        {d.m_pLUTType1Button, a, m20, light, m65},       {d.m_pLUTType3Button, a, m20, light, m65},
        {d.m_pLUTParameterButton, m65, light, m20, a},   {d.m_pLUTProtectButton, m65, light, m20, a},
        {d.m_pLUTLoadFromImageButton, m65, light, m20, a},
    };
    ASSERT_EQ(host.m_Faces.size(), 8u);
    for (const auto &c : cases) {
        // Looking up a missing key with the brackets below would insert an empty entry, so the
        // button's presence is asserted first.
        ASSERT_TRUE(host.m_Faces.count(c.button));
        const SColoredButtonFaces &f = host.m_Faces[c.button];
        EXPECT_TRUE(SameRgb(f.checked, c.checked) && SameRgb(f.hover, c.hover) &&
                    SameRgb(f.hoverChecked, c.hoverChecked) && SameRgb(f.normal, c.normal))
            << c.button->objectName().toStdString();
    }
    EXPECT_TRUE(d.m_pLUTImageLabel->styleSheet().contains("rgb(111, 143, 111)"));
}

} // namespace

} // namespace LUTArea_test
