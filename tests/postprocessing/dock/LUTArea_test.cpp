// The LUT look area: what building leaves, what clearing the look and the
// area rules do, the look's values as the pipeline reads them, and the
// database folder's file.
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "gui/toolkit/ClickableLabel.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>

namespace
{
using LutArea = DockArea;

TEST_F(LutArea, BuildingLeavesNoLutAndEveryDefault)
{
    EXPECT_EQ(m_pDock->lutSize(), 0);
    EXPECT_TRUE(m_pDock->isLutActive());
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

TEST_F(LutArea, ClearLutReturnsEveryControlWithoutARequest)
{
    m_pDock->m_iLUTSize = 17;
    m_pDock->m_afLUT[5] = 0.5f;
    m_pDock->m_afLUTCalc[7] = 0.5f;
    m_pDock->m_pLUTActiveButton->setChecked(false);
    SetCurrentIndexSilent(m_pDock->m_pLUTLayerComboBox, 3, true);
    SetCurrentIndexSilent(m_pDock->m_pLUTColortoneColorspaceComboBox, 1, true);
    m_pDock->m_pLUTBalanceColortempSlider->setRelativeValue(0.6f);
    m_pDock->m_pLUTProtectSkySlider->setRelativeValue(0.4f);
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

TEST_F(LutArea, RulesFollowTheLookAndTheMovedSliders)
{
    m_pDock->m_iLUTSize = 17;
    m_pDock->updateLutArea();
    EXPECT_TRUE(m_pDock->m_pLUTResetButton->isEnabled());
    EXPECT_FALSE(m_pDock->m_pLUTIntensitySlider->isHidden());
    EXPECT_TRUE(m_pDock->m_pLUTImageLabel->isHidden());
    EXPECT_TRUE(m_pDock->m_pLUTSetDatabaseFolderButton->isHidden());
    m_pDock->m_sLUTImagePath = QStringLiteral("/tmp/a.jpg");
    m_pDock->updateLutArea();
    EXPECT_FALSE(m_pDock->m_pLUTImageLabel->isHidden());

    EXPECT_FALSE(m_pDock->m_pLUTResetColortoneButton->isEnabled());
    SetCurrentIndexSilent(m_pDock->m_pLUTColortoneColorspaceComboBox, 1, true);
    m_pDock->updateLutArea();
    EXPECT_TRUE(m_pDock->m_pLUTResetColortoneButton->isEnabled());
    m_pDock->m_pLUTProtectOrganicSlider->setRelativeValue(0.1f);
    m_pDock->updateLutArea();
    EXPECT_TRUE(m_pDock->m_pLUTResetProtectButton->isEnabled());
    EXPECT_TRUE(m_pDock->m_pLUTResetProtectButton->isHidden());
}

TEST_F(LutArea, ValueSlotsRecomputeAndSectionResetsChangeFirst)
{
    m_pDock->lutProtectSkySliderChanged();
    EXPECT_EQ(m_Host.Names(), Edit());
    m_Host.Clear();
    m_pDock->lutParameterButtonClicked();
    EXPECT_TRUE(m_Host.Names().isEmpty());

    m_pDock->m_pLUTBalanceHueSlider->setRelativeValue(0.75f);
    float atWait = -1.0f;
    m_Host.onWait = [&] { atWait = m_pDock->lutBalanceHue(); };
    m_pDock->lutResetBalanceButtonClicked();
    EXPECT_FLOAT_EQ(atWait, 0.5f);
    EXPECT_EQ(m_Host.Names(), Edit());

    m_pDock->currentPostProcessing = nullptr;
    m_Host.Clear();
    m_pDock->lutContrastSliderChanged();
    EXPECT_EQ(m_Host.Names(), QStringList({"WaitForPresetPreviews", "ResetPresetPreviewStates(true)"}));
}

TEST_F(LutArea, SnapshotCarriesTheLookInTheCalculationsOrder)
{
    m_pDock->m_pLUTBalanceShadowRedSlider->setRelativeValue(1.0f);
    m_pDock->m_pLUTBalanceLightHueSlider->setRelativeValue(0.0f);
    m_pDock->m_pLUTColortoneCyanVSlider->setRelativeValue(1.0f);
    SetCurrentIndexSilent(m_pDock->m_pLUTColortoneColorspaceComboBox, 1, true);
    m_pDock->m_iLUTSize = 2;
    m_pDock->m_afLUT[23] = 0.25f;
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
    EXPECT_FLOAT_EQ(settings.lut.look.balance[0][3], 0.35385185f);
    // An unchanged table is shared, not copied again.
    SPostProcessingSettings again;
    m_pDock->fillPostProcessingSettings(again);
    EXPECT_EQ(again.lut.data, settings.lut.data);
}

TEST_F(LutArea, DatabaseFolderIsReadAnewAndNormalised)
{
    EXPECT_EQ(HDRPostProcessingDockWidget::lutDatabasePath(), QDir::homePath() + "/ProjectData/Lut/");
    QDir().mkpath(QDir::homePath() + "/Vornel Qel");
    HDRPostProcessingDockWidget::setLutDatabasePath(QStringLiteral("C:\\Looks"));
    EXPECT_EQ(HDRPostProcessingDockWidget::lutDatabasePath(), QStringLiteral("C:/Looks/"));
    QFile ini(QDir::homePath() + "/Vornel Qel/lutdatabasepath.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[General]\nLUTDatabasePath=/srv/luts/\n");
    ini.close();
    EXPECT_EQ(HDRPostProcessingDockWidget::lutDatabasePath(), QStringLiteral("/srv/luts/"));

    m_pDock->m_pLUTDatabaseComboBox->addItem(QStringLiteral("Warm"));
    m_pDock->m_pLUTDatabaseComboBox->addItem(QStringLiteral("Warm"));
    testing::internal::CaptureStdout();
    m_pDock->selectLutDatabaseEntry(QStringLiteral("Warm"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(m_pDock->m_pLUTDatabaseComboBox->currentIndex(), 3);
    EXPECT_EQ(m_pDock->lutDatabaseFilePath(2), QStringLiteral("/srv/luts/Warm.cube"));
}
} // namespace
