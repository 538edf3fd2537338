// The preset choosers: the index of the clicked picture button, -1 when the
// window is closed without a choice, and every opening starting at -1.
#include "docks/choosers/PresetChoosers.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QPushButton>

namespace
{
using testsupport::CScriptedDialogRunner;

// The program's icon theme, from the compiled-in resources.
struct SSilkTheme
{
    // The name is read before the body sets the new theme, because the destructor needs the old
    // one: the icon theme is global to the process and would otherwise carry over into later
    // tests.
    SSilkTheme() : previous(QIcon::themeName())
    {
        testsupport::EnsureGuiApplication();
        QIcon::setThemeName(QStringLiteral("silk"));
    }
    ~SSilkTheme() { QIcon::setThemeName(previous); }
    QString previous;
};

// Makes one scripted answer that clicks the button at the index in whichever dialog is open. The
// cast is unchecked, so Window must be the class whose Choose() is running.
template <typename Window> CScriptedDialogRunner::Answer Click(int index)
{
    return [index](QDialog &dialog) {
        Window &window = static_cast<Window &>(dialog);
        // The two windows name their button arrays differently. The branch not taken is discarded
        // at compile time, so the missing member is no error.
        if constexpr (std::is_same_v<Window, HDRGradientWindow>)
            window.m_apPresetButtons[index]->click();
        else
            window.m_apStyleButtons[index]->click();
    };
}
} // namespace

TEST(PresetChoosers, GradientChoiceCloseAndReopen)
{
    SSilkTheme theme;
    HDRGradientWindow window;
    CScriptedDialogRunner runner;
    // Each Choose() uses up one answer, in this order: close button, 0, 55, close.
    runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Schließen")))
        .Then(Click<HDRGradientWindow>(0))
        .Then(Click<HDRGradientWindow>(55))
        .Then(CScriptedDialogRunner::Close());
    EXPECT_EQ(window.Choose(), -1) << "closed with its button";
    EXPECT_EQ(window.Choose(), 0);
    EXPECT_EQ(window.Choose(), 55) << "the last button, icon Gradient56";
    EXPECT_EQ(window.Choose(), -1) << "a new opening forgets the last choice";
    for (const auto &run : runner.m_Runs)
        EXPECT_FALSE(run.leftOpen);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Select a Gradient Preset"));
    EXPECT_FALSE(window.m_apPresetButtons[55]->icon().isNull()) << "the theme carries the gradient pictures";
}

TEST(PresetChoosers, GrainDefaultChoice)
{
    SSilkTheme theme;
    HDRGrainDefaultWindow window;
    EXPECT_EQ(window.m_iSelectedIndex, -1);
    CScriptedDialogRunner runner;
    // The same window object is opened twice, so the second result shows that the 1 from the first
    // opening is dropped.
    runner.Then(Click<HDRGrainDefaultWindow>(1)).Then(CScriptedDialogRunner::Escape());
    EXPECT_EQ(window.Choose(), 1);
    EXPECT_EQ(window.Choose(), -1);
    EXPECT_FALSE(window.m_apStyleButtons[0]->icon().isNull());
}
