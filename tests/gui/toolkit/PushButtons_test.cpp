// The program's push button: the gap between icon and text, icons by
// enabled state, tooltips that can be turned off, hover and wheel events,
// the border, the context-menu request, and that Return in a dialog never
// presses it. Also the faded button and the two button functions.
#include "gui/toolkit/PushButtons.h"
#include "tests/support/EventCounter.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QPixmap>
#include <QToolTip>
#include <QWheelEvent>

#include <memory>

namespace PushButtons_test
{
namespace
{
// Icons built here from separate pixmaps have different cache keys, so a test can tell by key
// which icon a button is showing.
QIcon SolidIcon(QColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// Counts the wheel events that get as far as the handler, then passes them on. The inherited
// constructors let a test choose whether a disabled button receives them.
class CWheelCountingButton : public GUI::CPushButton
{
public:
    using GUI::CPushButton::CPushButton;
    int m_iWheels = 0;

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        ++m_iWheels;
        GUI::CPushButton::wheelEvent(event);
    }
};

void SendWheel(QWidget &widget)
{
    // An angle delta of 120 is one notch of an ordinary mouse wheel. sendEvent delivers it before
    // returning, so the count can be read straight away.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

// Counts a signal's emissions through a lambda connection.
template <class Sender, class Signal>
std::shared_ptr<int> Count(Sender *sender, Signal signal)
{
    // The lambda holds its own share of the counter, so the counter stays valid for whichever
    // lives longer, the connection or the test's pointer.
    auto count = std::make_shared<int>(0);
    QObject::connect(sender, signal, sender, [count] { ++*count; });
    return count;
}

class PushButton : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureGuiApplication(); }
};
} // namespace

TEST_F(PushButton, TwoBlanksBetweenIconAndText)
{
    struct Case { bool icon; const char *text; const char *shown; };
    // Each row gives the text passed in and the text after the first show. Surrounding blanks are
    // removed before the gap is added, so " Save " does not end up with three leading blanks. An
    // empty text gets no gap even with an icon.
    const Case cases[] = {
        {true, "Save", "  Save"},
        {true, " Save ", "  Save"}, // surrounding blanks give way to the gap
        {true, "  Save", "  Save"}, // already there
        {false, "Save", "Save"},    // no icon, no gap
        {true, "", ""},
    };
    for (const Case &c : cases)
    {
        auto button = c.icon ? std::make_unique<GUI::CPushButton>(SolidIcon(Qt::red), c.text)
                             : std::make_unique<GUI::CPushButton>(c.text);
        // Capturing starts after construction, so the log line can only come from showing the
        // button.
        testing::internal::CaptureStdout();
        button->show();
        EXPECT_EQ(button->text().toStdString(), c.shown) << c.text;
        button->hide();
        button->show(); // a second show adds nothing
        EXPECT_EQ(button->text().toStdString(), c.shown) << c.text;
        const std::string log = testing::internal::GetCapturedStdout();
        // The log line is expected exactly once, and only where the text changed. The row that
        // already has its two blanks must stay silent, and so must the second show.
        const bool adjusted = std::string(c.shown) != c.text;
        EXPECT_EQ(log, adjusted ? "GUI::CPushButton::AdjustText -> Leading spaces added.\r\n" : "") << c.text;
    }

    GUI::CPushButton fixed(SolidIcon(Qt::red), "Save");
    // Has to be called before show, because that is when the gap is added.
    fixed.SetAdjustText(false);
    fixed.show();
    EXPECT_EQ(fixed.text(), "Save");
}

TEST_F(PushButton, IconFollowsTheEnabledState)
{
    const QIcon normal = SolidIcon(Qt::green);
    const QIcon disabled = SolidIcon(Qt::gray);

    GUI::CPushButton onlyNormal("A");
    // An empty icon for the disabled state means that the normal one stays in place instead of the
    // button losing its picture.
    onlyNormal.SetIcons(normal, QIcon());
    onlyNormal.show();
    onlyNormal.setEnabled(false);
    EXPECT_EQ(onlyNormal.icon().cacheKey(), normal.cacheKey());

    GUI::CPushButton both("B");
    both.SetIndex(7);
    both.SetIcons(normal, disabled);
    EXPECT_EQ(both.Index(), GUI::CPushButton::kNoIndex); // new icons clear the index
    both.show();
    EXPECT_EQ(both.icon().cacheKey(), normal.cacheKey());
    // The icon changes with the enabled state while the button is visible, in both directions and
    // without another show.
    both.setEnabled(false);
    EXPECT_EQ(both.icon().cacheKey(), disabled.cacheKey());
    both.setEnabled(true);
    EXPECT_EQ(both.icon().cacheKey(), normal.cacheKey());
}

TEST_F(PushButton, NeverADefaultButton)
{
    // Return in a dialog whose only button is ours must not press it; a
    // plain Qt button in the same place is pressed (and so shows that the
    // key arrives).
    testsupport::CScriptedDialogRunner runner;
    // The plain button runs first as a control. It is clicked once, which proves that the scripted
    // Return reaches the dialog.
    for (bool ours : {false, true})
    {
        QDialog dialog;
        QPushButton *button = ours ? new GUI::CPushButton("Los", &dialog) : new QPushButton("Los", &dialog);
        (new QHBoxLayout(&dialog))->addWidget(button);
        auto clicked = Count(button, &QPushButton::clicked);
        // A click would close the dialog. With our button nothing is clicked, so the runner finds
        // the dialog still open, and leftOpen equals ours in both rounds.
        QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
        // The key press is scripted in advance, because RunDialog does not return until the dialog
        // is finished.
        runner.Then(testsupport::CScriptedDialogRunner::Enter());
        RunDialog(dialog);
        EXPECT_EQ(*clicked, ours ? 0 : 1) << (ours ? "CPushButton" : "QPushButton");
        EXPECT_EQ(runner.m_Runs.back().leftOpen, ours);
        if (ours)
        {
            EXPECT_FALSE(button->isDefault());
        }
    }
}

TEST_F(PushButton, TooltipsCanBeTurnedOff)
{
    GUI::CPushButton button("A");
    button.setToolTip("Hilfe");
    button.resize(60, 30);
    button.show();
    const QPoint inside(10, 10);
    // Sending the help event directly avoids waiting for the mouse to rest on the button.
    QHelpEvent first(QEvent::ToolTip, inside, button.mapToGlobal(inside));
    QApplication::sendEvent(&button, &first);
    // A tooltip must appear first, otherwise its absence later would prove nothing.
    ASSERT_TRUE(QToolTip::isVisible());

    button.SetTooltipsEnabled(false);
    QHelpEvent second(QEvent::ToolTip, inside, button.mapToGlobal(inside));
    EXPECT_TRUE(QApplication::sendEvent(&button, &second)); // handled here, never shown
    EXPECT_TRUE(second.isAccepted());
    // Qt lets a hidden tooltip fade out briefly.
    QElapsedTimer waited;
    waited.start();
    // Stops as soon as the tooltip is gone, and gives up after two seconds so that a failure
    // cannot hang the test.
    while (QToolTip::isVisible() && waited.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(PushButton, HoverSignalsOnlyWhileEnabled)
{
    GUI::CPushButton button("A");
    auto entered = Count(&button, &GUI::CPushButton::SigEnter);
    auto left = Count(&button, &GUI::CPushButton::SigLeave);
    QHoverEvent enter(QEvent::HoverEnter, QPointF(5, 5), QPointF(5, 5), QPointF(-1, -1));
    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
    QApplication::sendEvent(&button, &leave);
    // The same two events are sent again to the disabled button, and both counts must stay at 1.
    button.setEnabled(false);
    QApplication::sendEvent(&button, &enter);
    QApplication::sendEvent(&button, &leave);
    EXPECT_EQ(*entered, 1);
    EXPECT_EQ(*left, 1);
}

TEST_F(PushButton, WheelReachesADisabledButtonOnlyWhenAsked)
{
    for (bool wheelWhileDisabled : {false, true})
    {
        CWheelCountingButton button(nullptr, wheelWhileDisabled);
        button.setEnabled(false);
        SendWheel(button);
        // The first wheel goes to the disabled button and counts only if it was asked for. The
        // second goes to the enabled button and always counts, which gives totals of 1 or 2.
        EXPECT_EQ(button.m_iWheels, wheelWhileDisabled ? 1 : 0);
        button.setEnabled(true);
        SendWheel(button);
        EXPECT_EQ(button.m_iWheels, wheelWhileDisabled ? 2 : 1);
    }
}

TEST_F(PushButton, BorderSheetIsSetOnlyWhenItChanges)
{
    GUI::CPushButton button("A");
    button.SetBorderColor(QColor(0, 128, 255));
    // The counter is created after the colour was set, so it sees only the changes made by
    // switching the border on.
    testsupport::CEventCounter sheetChanges(&button, QEvent::StyleChange);
    button.SetBorderVisible(true);
    // The repeated call must not set the same sheet again. The single StyleChange counted below
    // covers both calls.
    button.SetBorderVisible(true);
    EXPECT_EQ(button.styleSheet(), "QPushButton { border: 2px solid #0080ff; }");
    EXPECT_EQ(sheetChanges.Count(), 1);
    button.SetBorderVisible(false);
    EXPECT_EQ(button.styleSheet(), "");
}

TEST_F(PushButton, ContextMenuRequestCarriesTheMenuId)
{
    struct Case { int menuId; bool onlyWhenChecked; bool checked; bool enabled; bool emitted; const char *why; };
    // A request needs an enabled button, a menu id other than -1 and, if the menu is limited to
    // checked buttons, the checked state. Each row without a request fails exactly one of these
    // conditions.
    const Case cases[] = {
        {3, true, false, true, false, "menu only when checked, unchecked"},
        {3, true, true, true, true, "checked"},
        {3, false, false, true, true, "menu always"},
        {3, false, true, false, false, "disabled never"},
        {-1, false, false, true, false, "no menu id"},
    };
    for (const Case &c : cases)
    {
        GUI::CContextMenuPushButton button;
        button.setCheckable(true);
        button.setChecked(c.checked);
        button.setEnabled(c.enabled);
        button.SetMenuId(c.menuId);
        button.SetMenuOnlyWhenChecked(c.onlyWhenChecked);
        QVector<QPair<int, QPoint>> requests;
        QObject::connect(&button, &GUI::CContextMenuPushButton::SigContextMenu, &button,
                         [&requests](int id, const QPoint &at) { requests.append({id, at}); });
        // The local and global positions differ on purpose: the signal must carry the global one,
        // (304, 504).
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), QPoint(304, 504));
        QApplication::sendEvent(&button, &event);
        // Stops the test on a wrong count, so that requests[0] is not read from an empty list.
        ASSERT_EQ(requests.size(), c.emitted ? 1 : 0) << c.why;
        if (c.emitted)
        {
            EXPECT_EQ(requests[0].first, 3) << c.why;
            EXPECT_EQ(requests[0].second, QPoint(304, 504)) << c.why;
        }
        if (c.enabled)
        {
            EXPECT_FALSE(event.isAccepted()) << c.why; // a parent may still react
        }
    }
}

TEST_F(PushButton, FadedButtonPaintsAtItsOpacity)
{
    GUI::COpacityPushButton button;
    button.setText("Vorschau");
    button.resize(100, 30);
    // Both pictures are taken at the same size and with the same text, so the opacity is the only
    // difference between them.
    QImage opaque = button.grab().toImage();
    button.SetOpacity(0.0f);
    QImage invisible = button.grab().toImage();
    // Nothing of the button over the background: every pixel alike.
    const QRgb background = invisible.pixel(0, 0);
    bool uniform = true;
    for (int y = 0; y < invisible.height(); ++y)
        for (int x = 0; x < invisible.width(); ++x)
            uniform = uniform && invisible.pixel(x, y) == background;
    EXPECT_TRUE(uniform);
    // Rules out that the button painted nothing even at full opacity, in which case the uniform
    // picture would mean little.
    EXPECT_NE(opaque, invisible);
}

TEST(ButtonFunctions, SetCheckedSilentUnblocksAfterwards)
{
    testsupport::EnsureGuiApplication();
    QPushButton button;
    button.setCheckable(true);
    auto toggled = Count(&button, &QPushButton::toggled);

    // The last argument asks for silence: the state changes, toggled is not emitted, and the
    // signals are unblocked again afterwards.
    SetCheckedSilent(&button, true, true);
    EXPECT_TRUE(button.isChecked());
    EXPECT_EQ(*toggled, 0);
    EXPECT_FALSE(button.signalsBlocked());

    // With silence off, the call lifts a block set beforehand, so toggled is emitted once and the
    // button ends up unblocked.
    button.blockSignals(true); // blocked by someone else before
    SetCheckedSilent(&button, false, false);
    EXPECT_EQ(*toggled, 1);
    EXPECT_FALSE(button.signalsBlocked());
}

TEST(ButtonFunctions, HeadlineStyleByCheckability)
{
    testsupport::EnsureGuiApplication();
    // Not passed to the calls below, yet it records them, so it has to exist before the first
    // style is applied.
    testsupport::CFakeMainWindowServices services;
    QPushButton toggle;
    toggle.setCheckable(true);
    QPushButton plain;
    ApplyHeadlineButtonStyle(&toggle);
    ApplyHeadlineButtonStyle(&plain);
    // A null button is accepted and ignored: no third call is recorded, and the last styled widget
    // is still the plain button.
    ApplyHeadlineButtonStyle(nullptr);
    // The list is in call order: the checkable button gets the coloured style, the plain one the
    // gradient.
    EXPECT_EQ(services.m_Calls, QStringList({"SetGreenColoredButtonStyle", "SetGreenGradientButtonStyle"}));
    EXPECT_EQ(services.m_pLastStyledWidget, &plain);
}

} // namespace PushButtons_test
