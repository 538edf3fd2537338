// The picture label with a highlight frame: its size per desktop class, the
// frame sheets, what a press does to the highlight (toggle, sticky, clicks
// or highlighting switched off) and the order of clicked() and the change,
// and the hover and double-click signals.
#include "gui/toolkit/ExposureLabel.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

namespace ExposureLabel_test
{
namespace
{
// Drives HDRExposureLabel widgets with synthetic mouse, enter and leave events and reads the
// outcome from IsHighlighted(), the style sheet text and signal counts. Each test builds an
// SApplication first, because Qt needs an application object before a widget is created. The style
// sheet doubles as a record: it is empty until a highlight change takes effect, then holds a 4px
// or 1px border. Events are delivered synchronously, so results can be checked on the next line.
struct SApplication
{
    SApplication() { testsupport::EnsureGuiApplication(); }
};

// A plain label has a 1px border or no sheet at all, and neither matches.
bool HasWideFrame(const HDRExposureLabel &label)
{
    return label.styleSheet().contains(QStringLiteral("border-width: 4px"));
}
} // namespace

TEST(ExposureLabel, SizeFollowsTheDesktopClass)
{
    SApplication application;
    const struct
    {
        int screenWidth;
        QSize size;
    } cases[] = {
        {1920, QSize(134, 82)},
        {2559, QSize(134, 82)}, // the class changes at 2560, not before
        {2560, QSize(174, 112)},
        {3840, QSize(229, 153)},
    };
    for (const auto &c : cases)
    {
        // Set before the label is built, since its sizes are read straight after construction.
        testsupport::CScreenWidthScope width(c.screenWidth);
        HDRExposureLabel label;
        // Equal minimum and maximum sizes mean that a layout cannot stretch or shrink the label.
        EXPECT_EQ(label.minimumSize(), c.size) << c.screenWidth;
        EXPECT_EQ(label.maximumSize(), c.size) << c.screenWidth;
        EXPECT_TRUE(label.styleSheet().isEmpty()) << "no frame sheet before the first highlight change";
    }
}

TEST(ExposureLabel, FrameSheetsResolvedThroughTheStyle)
{
    SApplication application;
    // Declared before the label so that it outlives it: locals are destroyed in reverse order.
    testsupport::CFakeMainWindowServices services;
    HDRExposureLabel label;
    label.SetHighlighted(true);
    EXPECT_TRUE(HasWideFrame(label)) << label.styleSheet().toStdString();
    EXPECT_FALSE(label.styleSheet().contains(QStringLiteral("STYLE_"))) << "every token resolved";
    // Without this, the check above would also pass for a sheet that never held a token.
    EXPECT_TRUE(services.m_Calls.contains(QStringLiteral("ReplaceStyleTokens")));

    label.SetHighlighted(false);
    EXPECT_TRUE(label.styleSheet().contains(QStringLiteral("border-width: 1px")));

    // The highlighted frame is two pixels wider than the plain border.
    EXPECT_TRUE(HDRExposureLabel::HighlightStyle(true, 5).contains(QStringLiteral("border-width: 7px")));
    // The width argument has no effect without the highlight: 5 still gives 1px.
    EXPECT_TRUE(HDRExposureLabel::HighlightStyle(false, 5).contains(QStringLiteral("border-width: 1px")));
}

TEST(ExposureLabel, PressTogglesAfterTheReceiversRan)
{
    SApplication application;
    HDRExposureLabel label;
    QSignalSpy clicks(&label, &HDRExposureLabel::clicked);
    // A receiver that resets every highlight, as the exposure dock does,
    // runs before the label's own change.
    std::vector<bool> seenByReceiver;
    QObject::connect(&label, &HDRExposureLabel::clicked, [&] {
        seenByReceiver.push_back(label.IsHighlighted());
        label.SetHighlighted(false);
    });

    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_TRUE(label.IsHighlighted());
    EXPECT_TRUE(HasWideFrame(label));
    // The receiver has already set the highlight to false when the label makes its own change, so
    // toggling the state of that moment would give true. Ending at false requires the new state to
    // come from the value held before clicked() was emitted.
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_FALSE(label.IsHighlighted()) << "a second press takes the highlight away";
    EXPECT_EQ(clicks.count(), 2);
    // The outer parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(seenByReceiver, (std::vector<bool>{false, true}));
}

TEST(ExposureLabel, StickyDisabledAndOffLabels)
{
    SApplication application;
    {
        HDRExposureLabel sticky;
        sticky.SetSticky(true);
        QTest::mouseClick(&sticky, Qt::LeftButton);
        // Only the second press tells a sticky label from an ordinary one, which would lose its
        // highlight here.
        QTest::mouseClick(&sticky, Qt::LeftButton);
        EXPECT_TRUE(sticky.IsHighlighted()) << "a sticky label keeps its highlight";
    }
    {
        HDRExposureLabel silent;
        silent.SetClicksDisabled(true);
        QSignalSpy clicks(&silent, &HDRExposureLabel::clicked);
        QTest::mouseClick(&silent, Qt::LeftButton);
        EXPECT_EQ(clicks.count(), 0);
        EXPECT_FALSE(silent.IsHighlighted());
        // Stronger than the check above: switching a highlight on and off again would leave a 1px
        // sheet behind.
        EXPECT_TRUE(silent.styleSheet().isEmpty());
    }
    {
        HDRExposureLabel off;
        off.SetHighlightingEnabled(false);
        QSignalSpy clicks(&off, &HDRExposureLabel::clicked);
        QTest::mouseClick(&off, Qt::LeftButton);
        // Tries the direct call as well as the press; the count of 1 below also shows that this
        // call emits no clicked().
        off.SetHighlighted(true);
        EXPECT_EQ(clicks.count(), 1) << "the press is still reported";
        EXPECT_FALSE(off.IsHighlighted());
        EXPECT_TRUE(off.styleSheet().isEmpty());
    }
}

TEST(ExposureLabel, HoverAndDoubleClickSignals)
{
    SApplication application;
    HDRExposureLabel label;
    label.SetClicksDisabled(true);
    QSignalSpy entered(&label, &HDRExposureLabel::entered);
    QSignalSpy left(&label, &HDRExposureLabel::left);
    QSignalSpy doubleClicked(&label, &HDRExposureLabel::doubleClicked);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // sendEvent does not take ownership, so the events can live on the stack.
    QCoreApplication::sendEvent(&label, &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &leave);
    QTest::mouseDClick(&label, Qt::LeftButton);

    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(doubleClicked.count(), 1) << "double clicks are reported even with presses switched off";
}

} // namespace ExposureLabel_test
