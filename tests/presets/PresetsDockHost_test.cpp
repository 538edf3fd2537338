// The post-processing dock reaches the presets dock only through the main
// window's dock services: its whole-image settings, the wait before it uses
// the engine and the reset of the previews after a change arrive at the
// dock the main window holds.
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/ExposureLabel.h"
#include "mainwindow/HDRMainWindow.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "presets/PresetSources.h"
#include "tests/presets/PresetTestFiles.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace PresetsDockHost_test
{
TEST(PresetsDockHost, TheMainWindowsDockServicesReachThePresetsDock)
{
    testsupport::EnsureGuiApplication();
    testsupport::EnsureEngineStarted();
    presetstest::ClearSettingsFolder();
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    SetPresetProgramFolder(program.path());
    for (const char *name : {"vornelpp_v3_a.ini", "vornelpp_v3_b.ini", "vornelpp_v3_c.ini"})
        presetstest::WritePreset(program.path() + QStringLiteral("/settings/") + name, QString::fromLatin1(name),
                                 QStringLiteral("natural"), {QStringLiteral("MP_calcPixelGaussSmooth")});
    auto window = std::make_unique<HDRMainWindow>(0, QString(), QString());
    auto *dock = new HDRPresetsDockWidget(QStringLiteral("Voreinstellungen"), window.get());
    window->m_pPresetsDockWidget = dock;
    IDockHost &host = IDockHost::Get();

    host.setFilmTypeOnAllPresets(4);
    host.setGreyScaleOnAllPresets(0.5f, 0.25f);
    host.setStructureDetectionOnAllPresets(2, 0.5f, 0.1f, 0.2f, 0.3f, 0.4f, true, 1, 2, 3, 4);
    for (int i = 0; i < dock->presetGroupBoxCount(); ++i)
    {
        const CPostProcessing &preset = *dock->presetGroupBoxAt(i)->m_pPostProcessing;
        EXPECT_EQ(preset.m_iFilmType, 4) << i;
        EXPECT_FLOAT_EQ(preset.m_fGreyScaleSaturation, 0.25f) << i;
        EXPECT_EQ(preset.m_iStructureType, 2) << i;
    }

    dock->m_PreviewTimer->start(20);
    host.WaitForPresetPreviews();
    EXPECT_FALSE(dock->m_PreviewTimer->isActive());

    // Without an image nothing is computed, but the first tile is selected,
    // its preview counts as done and the others wait for the timer.
    host.ResetPresetPreviewStates(true);
    EXPECT_TRUE(dock->presetGroupBoxAt(0)->m_pPictureLabel->IsHighlighted());
    EXPECT_TRUE(dock->presetGroupBoxAt(0)->m_bPreviewCalculated);
    EXPECT_FALSE(dock->presetGroupBoxAt(1)->m_bPreviewCalculated);
    EXPECT_TRUE(dock->m_PreviewTimer->isActive());

    window.reset();
    SetPresetProgramFolder(QString());
}

} // namespace PresetsDockHost_test
