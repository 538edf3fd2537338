// The main window's presetCombineClicked: the combiner registered for the
// slot is made with the window under its object name and runs modally as
// one post-processing nesting level, so the presets dock's preview timer
// stands still while it is open and restarts with 20 ms afterwards.
#include "mainwindow/HDRMainWindow.h"

#include "mainwindow/MainWindowDocks.h"
#include "mainwindow/PresetsDockTimer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

#include <memory>

namespace MainWindowPresetCombine_test
{
namespace
{
QDialog *CreateCombiner(QWidget *mainWindow) { return new QDialog(mainWindow); }
} // namespace

TEST(MainWindowPresetCombine, TheCombinerRunsAsOneNestingLevelThenTheTimerRestarts)
{
    testsupport::EnsureGuiApplication();
    testsupport::EnsureEngineStarted();
    testsupport::CQuietOptions options;
    RegisterMainWindowDialog({"presetCombineClicked", &CreateCombiner});
    auto window = std::make_unique<HDRMainWindow>(0, QString(), QString());
    QTimer timer;
    SetPresetsDockTimer(&timer);
    timer.start(1000);

    testsupport::CScriptedDialogRunner runner;
    int nesting = -1;
    bool timerActive = true;
    QString name;
    runner.Then([&](QDialog &dialog) {
        nesting = PostProcessingNestingCount();
        timerActive = timer.isActive();
        name = dialog.objectName();
        dialog.close();
    });
    window->presetCombineClicked();

    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(name, QStringLiteral("preset_combine_window"));
    EXPECT_EQ(nesting, 1);
    EXPECT_FALSE(timerActive);
    EXPECT_EQ(PostProcessingNestingCount(), 0);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 20);

    SetPresetsDockTimer(nullptr);
    window.reset();
    ClearMainWindowDialogs();
}

} // namespace MainWindowPresetCombine_test
