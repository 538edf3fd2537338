// The collapsible panel: folding hides the registered widgets and takes the
// registered layouts' margins, unfolding gives them back; the arrow shows the
// state (and a changed section); forbidding folding unfolds and remembers;
// every effective setExpanded announces collapse().
#include "gui/toolkit/Collapsible.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace Collapsible_test
{
namespace
{
// Each test builds a real panel, acts on it through its public methods or mouse clicks, and reads
// the outcome back as visibility, margins, arrow name and the number of collapse signals. The
// folding tests share SPanel, which is already shown when its constructor ends. The fixture sets
// up the GUI application first, because Qt widgets can't be constructed without one.
class Collapsible : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureGuiApplication(); }
};

int BottomMargin(const HDRCollapsible &panel) { return panel.layout()->contentsMargins().bottom(); }

// A panel with a folding widget, a folding layout with margins, a widget
// that stays and a widget placed elsewhere that folds.
struct SPanel
{
    // The members below are already built when this body runs, so it only arranges them. Showing
    // the panel comes last and is needed: children of an unshown window report isVisible() as
    // false, and the tests could not tell folded from unfolded.
    SPanel()
    {
        panel.addWidget(folding, true, true);
        panel.addWidget(staying, true, false);
        // Four different margins, so that a side lost or swapped on unfolding shows up.
        inner->setContentsMargins(4, 5, 6, 7);
        inner->addWidget(nested);
        panel.addLayout(inner, true);
        // A folding layout only gives up its margins. The label inside it has to be registered
        // itself in order to disappear.
        panel.addCollapsibleWidget(nested);
        panel.show();
    }
    // Must stay the first member: the labels below take its address as their parent while they are
    // initialised, and the panel deletes them as its children.
    HDRCollapsible panel;
    QLabel *folding = new QLabel("a", &panel);
    QLabel *staying = new QLabel("b", &panel);
    QHBoxLayout *inner = new QHBoxLayout;
    QLabel *nested = new QLabel("c", &panel);
};
} // namespace

TEST_F(Collapsible, NewPanelIsExpanded)
{
    HDRCollapsible panel;
    EXPECT_TRUE(panel.isExpanded());
    EXPECT_TRUE(panel.isCollapsible());
    EXPECT_EQ(panel.arrowIconName(), "CollapsableArrowUp");
    // Left, top, right, bottom. The bottom 11 is the value that drops to 2 when the panel folds.
    EXPECT_EQ(panel.layout()->contentsMargins(), QMargins(11, 2, 11, 11));
    EXPECT_EQ(panel.arrowLabel()->size(), QSize(22, 22));
}

TEST_F(Collapsible, TitleWidthFollowsTheDesktop)
{
    const struct
    {
        // The widths step at 2560 and 3840, so each step is tested from both sides: 2559 still
        // gives 254, 2560 gives 326.
        int screen, width;
    } cases[] = {{1920, 254}, {2559, 254}, {2560, 326}, {3839, 326}, {3840, 425}};
    for (const auto &c : cases)
    {
        // Declared before the panel so that the pretended screen width already holds while the
        // panel is constructed.
        testsupport::CScreenWidthScope screen(c.screen);
        HDRCollapsible panel;
        EXPECT_EQ(panel.titleLabel()->width(), c.width) << c.screen;
    }
}

TEST_F(Collapsible, FoldingAndUnfolding)
{
    SPanel p;
    QSignalSpy collapses(&p.panel, &HDRCollapsible::collapse);
    p.panel.setExpanded(false);
    EXPECT_FALSE(p.panel.isExpanded());
    EXPECT_FALSE(p.folding->isVisible());
    EXPECT_FALSE(p.nested->isVisible());
    EXPECT_TRUE(p.staying->isVisible()) << "added but not registered as collapsible";
    EXPECT_EQ(p.inner->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(p.panel.arrowIconName(), "CollapsableArrowDown");
    EXPECT_EQ(BottomMargin(p.panel), 2);
    EXPECT_EQ(collapses.count(), 1);

    // The margins are those the layout had when it folded, also after a
    // second fold of the folded panel.
    p.panel.setExpanded(false);
    EXPECT_EQ(collapses.count(), 2) << "the same state still announces";
    p.panel.setExpanded(true);
    // Had the second fold saved the margins again, it would have stored the zeros of the folded
    // layout and these would come back as 0, 0, 0, 0.
    EXPECT_EQ(p.inner->contentsMargins(), QMargins(4, 5, 6, 7));
    EXPECT_TRUE(p.folding->isVisible());
    EXPECT_TRUE(p.nested->isVisible());
    EXPECT_EQ(BottomMargin(p.panel), 11);
    EXPECT_EQ(p.panel.arrowIconName(), "CollapsableArrowUp");

    // Margins changed while unfolded must survive the next round. If they were saved only once, 4,
    // 5, 6, 7 would return here.
    p.inner->setContentsMargins(1, 1, 1, 1);
    p.panel.setExpanded(false);
    p.panel.setExpanded(true);
    EXPECT_EQ(p.inner->contentsMargins(), QMargins(1, 1, 1, 1));
    // One signal for each call since the spy was attached: fold, fold, unfold, fold, unfold.
    EXPECT_EQ(collapses.count(), 5);
}

TEST_F(Collapsible, HeaderClickToggles)
{
    SPanel p;
    QSignalSpy collapses(&p.panel, &HDRCollapsible::collapse);
    QTest::mouseClick(p.panel.header(), Qt::LeftButton);
    EXPECT_FALSE(p.panel.isExpanded());
    QTest::mouseClick(p.panel.header(), Qt::LeftButton);
    EXPECT_TRUE(p.panel.isExpanded());
    EXPECT_EQ(collapses.count(), 2);
}

TEST_F(Collapsible, ChangedArrow)
{
    HDRCollapsible panel;
    panel.setChanged(true);
    EXPECT_EQ(panel.arrowIconName(), "CollapsableArrowUp_Changed");
    panel.setExpanded(false);
    EXPECT_EQ(panel.arrowIconName(), "CollapsableArrowDown_Changed");
    panel.setChanged(false);
    EXPECT_EQ(panel.arrowIconName(), "CollapsableArrowDown");
}

TEST_F(Collapsible, ArrowPicturesComeFromTheIconTheme)
{
    // The icon theme is global to the process, so the old name is kept and put back at the end for
    // the tests that follow.
    const QString previousTheme = QIcon::themeName();
    QIcon::setThemeName("silk");
    HDRCollapsible panel;
    panel.setChanged(true);
    panel.setExpanded(false);
    const QImage shown = panel.arrowLabel()->pixmap().toImage();
    // Without this check a theme lacking the icon would pass the next comparison, as two null
    // images are equal.
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(shown, QIcon::fromTheme("CollapsableArrowDown_Changed").pixmap(16).toImage());
    EXPECT_NE(shown, QIcon::fromTheme("CollapsableArrowDown").pixmap(16).toImage());
    QIcon::setThemeName(previousTheme);
}

TEST_F(Collapsible, ForbiddingFoldingUnfoldsAndRemembers)
{
    SPanel p;
    p.panel.setExpanded(false);
    // Attached after the first fold, so the counts below start with the unfolding that
    // setCollapsible(false) causes.
    QSignalSpy collapses(&p.panel, &HDRCollapsible::collapse);

    p.panel.setCollapsible(false);
    EXPECT_TRUE(p.panel.isExpanded());
    EXPECT_TRUE(p.folding->isVisible());
    EXPECT_EQ(p.inner->contentsMargins(), QMargins(4, 5, 6, 7));
    EXPECT_FALSE(p.panel.arrowLabel()->isVisible());
    EXPECT_TRUE(p.panel.titleLabel()->styleSheet().contains("font-weight: bold"));
    const QString fixedSheet = p.panel.titleLabel()->styleSheet();
    EXPECT_EQ(collapses.count(), 1);

    // Neither a click nor setExpanded acts while folding is forbidden.
    QTest::mouseClick(p.panel.header(), Qt::LeftButton);
    // While folding is allowed even an unchanged state announces itself. Here the call is dropped
    // altogether and the count stays at 1.
    p.panel.setExpanded(false);
    EXPECT_TRUE(p.panel.isExpanded());
    EXPECT_EQ(collapses.count(), 1);

    p.panel.setCollapsible(true);
    EXPECT_FALSE(p.panel.isExpanded()) << "back to the state before";
    EXPECT_FALSE(p.folding->isVisible());
    EXPECT_TRUE(p.panel.arrowLabel()->isVisible());
    EXPECT_NE(p.panel.titleLabel()->styleSheet(), fixedSheet) << "the hover colour differs";
    EXPECT_EQ(collapses.count(), 2);
}

TEST_F(Collapsible, ToolTipMovesToTitle)
{
    HDRCollapsible panel;
    panel.setToolTip("Hinweis");
    panel.setTitle("Abschnitt");
    panel.moveToolTipToTitle();
    EXPECT_EQ(panel.titleLabel()->toolTip(), "Hinweis");
    EXPECT_EQ(panel.titleLabel()->text(), "Abschnitt");
    EXPECT_TRUE(panel.toolTip().isEmpty());
}

} // namespace Collapsible_test
