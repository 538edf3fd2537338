// The example projects written at build time open like any project: each
// gives a series of its one generated picture, unchanged.
#include "mainwindow/HDRMainWindow.h"

#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "generators/examples/ExampleScenes.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/ProgressService.h"
#include "model/DataBufferFiles.h"
#include "model/ExposureSeries.h"
#include "platform/SettingsFolder.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>

namespace MainWindowExamples_test
{
namespace
{
// Opens the generated example projects one after another in a single main window and compares each
// loaded series with the scene that MakeExampleScene gives for the same number. Application,
// engine, settings folder, option values, buffer transfers and the confirmation switch are set up
// before the window exists. The window and the dialog script live in an inner block, so both are
// gone before the images are freed and the process-wide switches are put back.
TEST(MainWindowExamples, EachExampleOpensWithItsPicture)
{
    testsupport::EnsureGuiApplication();
    testsupport::EnsureEngineStarted();
    QDir().mkpath(platform::SettingsFolder());
    testsupport::COptionValues options;
    options.m_Values[kProgressBarOptionKey] = 0;
    SetDataBufferTransfers(&MT_SaveDataBuffer, &MT_LoadDataBuffer);
    MP_UI_SetConfirmDialogs(0);
    {
        testsupport::CScriptedDialogRunner runner;
        HDRMainWindow window(0, QString(), QString());
        // Scene numbers start at 1 and are also the file names, so the loop runs up to and
        // including kExampleSceneCount.
        for (int number = 1; number <= kExampleSceneCount; ++number)
        {
            const QString path = QStringLiteral(VORNEL_EXAMPLES_DIR "/%1.vornelProject").arg(number);
            const SExampleScene scene = MakeExampleScene(number);
            window.openProject(path);
            ASSERT_NE(window.m_pExposureSeries, nullptr) << number;
            EXPECT_EQ(window.m_pExposureSeries->ExposureCount(), 1) << number;
            EXPECT_EQ(int(window.m_pExposureSeries->m_iWidth), scene.width) << number;
            EXPECT_EQ(int(window.m_pExposureSeries->m_iHeight), scene.height) << number;
            EXPECT_EQ(window.m_strProjectPath, path) << number;
            // An enabled save action is the window's sign of unsaved work, so opening must leave
            // it disabled.
            EXPECT_FALSE(window.saveProjectAct->isEnabled()) << "a project just opened is unchanged: " << number;
        }
        // Checked once after the loop: a box during any of the openings would show up here.
        EXPECT_TRUE(runner.m_Runs.isEmpty()) << "nothing is asked";
    }
    FreePostProcessingImages();
    SetDataBufferTransfers(nullptr, nullptr);
    MP_UI_SetConfirmDialogs(1);
}
} // namespace

} // namespace MainWindowExamples_test
