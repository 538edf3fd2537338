// Showing children of windows not shown yet: the widget ends up as setVisible
// would leave it on screen, and a child that appears with its parent anyway
// is not polished ahead of its window.
#include "gui/toolkit/ChildVisibility.h"
#include "tests/support/GuiApplication.h"

#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace ChildVisibility_test
{
namespace
{
class ChildVisibility : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureGuiApplication(); }
};
} // namespace

TEST_F(ChildVisibility, EndsAsSetVisibleWouldAndPolishesOnlyWhatMustShowNow)
{
    struct SCase
    {
        const char *name;
        bool windowShown;   // the window is on screen before the call
        bool hiddenBefore;  // the child was hidden explicitly
        bool visible;       // the call's argument
        bool polishedAfter; // polished by the call itself
    };
    const SCase cases[] = {
        {"fresh child of a window being built", false, false, true, false},
        {"hidden child of a window being built", false, true, true, true},
        {"child hidden while its window is built", false, false, false, false},
        {"new child of a shown window", true, false, true, true},
        {"child of a shown window hidden", true, false, false, false},
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setStyleSheet(QStringLiteral("QPushButton { color: red; }"));
        auto *panel = new QWidget(&window);
        if (c.windowShown)
            window.show();
        auto *button = new QPushButton(QStringLiteral("B"), panel);
        if (c.hiddenBefore)
            button->hide();
        GUI::SetChildVisible(button, c.visible);
        EXPECT_EQ(button->testAttribute(Qt::WA_WState_Polished), c.polishedAfter);
        EXPECT_EQ(button->isVisibleTo(&window), c.visible);
        window.show();
        EXPECT_EQ(button->isVisible(), c.visible);
        // Polished by the time it is on screen, whichever way it got there.
        if (c.visible) {
            EXPECT_TRUE(button->testAttribute(Qt::WA_WState_Polished));
        }
    }
}

TEST_F(ChildVisibility, WindowsAndNullAreLeftToSetVisible)
{
    GUI::SetChildVisible(nullptr, true);
    QWidget window;
    GUI::SetChildVisible(&window, true);
    EXPECT_TRUE(window.isVisible());
    GUI::SetChildVisible(&window, false);
    EXPECT_FALSE(window.isVisible());
}
} // namespace ChildVisibility_test
