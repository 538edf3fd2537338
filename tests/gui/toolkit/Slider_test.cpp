// The slider row and its slider: start values and the step table, steps
// (quantised, with Shift), the key throttle, jumping on release and reset
// on a double-click, reporting each value once with its finish, the handle
// marking and fading; the spin box made only when the row is first
// measured, shown or asked for it.
#include "gui/toolkit/OpacitySlider.h"
#include "gui/toolkit/OpacityWidgets.h"
#include "gui/toolkit/Slider.h"
#include "gui/toolkit/SpinBoxes.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace Slider_test
{
namespace
{
// Fixture for the slider tests. gtest builds a fresh one for each test, so m_Screen is constructed
// before SetUp runs and is destroyed only after TearDown.
class Slider : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
    }
    void TearDown() override
    {
        // Leave no modifier behind for the next test.
        QWidget anyone;
        QTest::keyClick(&anyone, Qt::Key_Escape, Qt::NoModifier);
    }
    testsupport::CScreenWidthScope m_Screen{1920};
};

// The result is a raw pointer: with a parent, that widget deletes the row; without one the caller
// owns it, which is why the parentless tests wrap it in a unique_ptr.
GUI::CSlider *Row(int minimum, int maximum, QWidget *parent = nullptr)
{
    return new GUI::CSlider(parent, QStringLiteral("Title"), QString(), QString(), QStringLiteral("px"), minimum,
                            maximum, 0);
}

// Counts the row's two signals separately. The lambdas hold the address of this object, so it must
// neither move nor go away while the row can still emit.
struct SSignals
{
    explicit SSignals(GUI::CSlider *row)
    {
        QObject::connect(row, &GUI::CSlider::SigValueChanged, row, [this] { ++changed; });
        QObject::connect(row, &GUI::CSlider::SigControlFinished, row, [this] { ++finished; });
    }
    int changed = 0;
    int finished = 0;
};

// A double-click as Qt 6 delivers it to a widget: the second press comes
// before the double-click event.
void DoubleClick(QWidget *widget, const QPoint &position)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, position);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, position);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, position);
    // The double-click event arrives between the second press and its release, so the widget sees
    // two releases in one sequence, and the last one comes after a reset has already happened.
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, position);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, position);
}

// The handle's rectangle as the style places it.
QRect HandleRect(QSlider *slider)
{
    // QSlider::initStyleOption is protected, so the option is filled in by hand. The rectangle
    // follows the slider position at the time of the call; ask for it again after the value
    // changes.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = slider->orientation();
    option.maximum = slider->maximum();
    option.minimum = slider->minimum();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.upsideDown = slider->invertedAppearance();
    option.direction = slider->layoutDirection();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    // initFrom does not set this flag. It is set here whatever the orientation, so the helper
    // suits horizontal sliders only.
    option.state |= QStyle::State_Horizontal;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}
} // namespace

TEST_F(Slider, StartsInTheMiddleWithTheStepOfItsRange)
{
    // The start value is (minimum + maximum) / 2 in integer division, which truncates toward zero:
    // -5..0 gives -5 / 2 = -2, where minimum + range / 2 would give -3. The ranges 0..29 and 0..30
    // stand on the two sides of a boundary in the step table.
    const struct
    {
        int minimum, maximum, value, step;
    } cases[] = {{0, 100, 50, 5}, {10, 1000, 505, 50}, {0, 29, 14, 1}, {0, 30, 15, 2},
                 {0, 15000, 7500, 1000}, {-5, 0, -2, 1}, {0, 7499, 3749, 250}};
    for (const auto &c : cases)
    {
        std::unique_ptr<GUI::CSlider> row(Row(c.minimum, c.maximum));
        EXPECT_EQ(row->GetValue(), c.value) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(row->Slider()->value(), c.value);
        // The box is made by this very call, so it has to take over the value the row already has.
        EXPECT_EQ(row->SpinBox()->value(), c.value);
        EXPECT_EQ(row->GetSingleStep(), c.step) << c.minimum << ".." << c.maximum;
    }
    // Without a unit and range the row runs 0..100 by its start value and has no spin box at all:
    // SpinBox() answers null however often it is asked, so callers have to check.
    GUI::CSlider plain(nullptr, QStringLiteral("Title"), QString(), QString());
    EXPECT_EQ(plain.GetValue(), 50);
    EXPECT_EQ(plain.SpinBox(), nullptr);

    // A step of 0 leaves the row at 5, so it can still be moved, and 5000 is cut to 1000.
    plain.SetSingleStep(0);
    EXPECT_EQ(plain.GetSingleStep(), 5);
    plain.SetSingleStep(5000);
    EXPECT_EQ(plain.GetSingleStep(), 1000);
}

TEST_F(Slider, QuantisedStepFromTheMinimumLandsOnAMultiple)
{
    std::unique_ptr<GUI::CSlider> row(Row(1, 100));
    row->SetSingleStep(5);
    row->SetQuantizedSteps(true);
    // The row starts in the middle at 50, so it is first put on its minimum, silently. A plain
    // step from there would give 1 + 5 = 6; quantising makes it 5.
    row->SetValue(1, true);
    row->SingleStepPlus();
    EXPECT_EQ(row->GetValue(), 5);
    row->SingleStepPlus();
    EXPECT_EQ(row->GetValue(), 10);
    // Only from the minimum.
    row->SetValue(2, true);
    // Away from the minimum the step is simply added, 2 + 5 = 7, and is not pulled to the multiple
    // 5 or 10.
    row->SingleStepPlus();
    EXPECT_EQ(row->GetValue(), 7);
}

TEST_F(Slider, ShiftAloneMultipliesTheArrowStep)
{
    std::unique_ptr<GUI::CSlider> row(Row(0, 1000));
    row->SetSingleStep(5);
    row->EnableShiftStep(true);
    SSignals s(row.get());
    // The row starts at 500. Shift makes the step 5 * 10 = 50, hence 550; with Ctrl held as well
    // the factor is dropped and the plain 5 leads to 555.
    QTest::keyClick(row->Slider(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(row->GetValue(), 550);
    QTest::keyClick(row->Slider(), Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(row->GetValue(), 555);
    QTest::keyClick(row->Slider(), Qt::Key_Left, Qt::NoModifier);
    EXPECT_EQ(row->GetValue(), 550);
    // Every step is a complete action.
    EXPECT_EQ(s.changed, 3);
    EXPECT_EQ(s.finished, 3);
}

TEST_F(Slider, OtherKeysActOncePer100Ms)
{
    std::unique_ptr<GUI::CSlider> row(Row(0, 100));
    GUI::COpacitySlider *slider = row->Slider();
    QElapsedTimer sinceHome;
    // Started before Home is pressed, so the elapsed time is never shorter than the time since
    // that press and the lower bound at the end holds even on a slow machine.
    sinceHome.start();
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(row->GetValue(), 0);
    QTest::keyClick(slider, Qt::Key_End); // within 100 ms: dropped
    EXPECT_EQ(row->GetValue(), 0);
    // Arrow keys are not throttled.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
    // Three steps of 5 from 0, pressed straight after the dropped End: the throttle that swallowed
    // it lets arrow keys through.
    EXPECT_EQ(row->GetValue(), 15);
    // The throttle lifts once its 100 ms have run out, however late the
    // event loop gets to it on a busy machine: keep pressing until it does.
    while (row->GetValue() != 100 && sinceHome.elapsed() < 10000) {
        // qWait runs the event loop, without which the throttle's timer could not fire. Presses
        // come about every 20 ms, so a dropped press must not start the 100 ms again, or the
        // throttle would hardly ever run out. The 10 s limit ends the loop if it never lifts.
        QTest::qWait(20);
        QTest::keyClick(slider, Qt::Key_End);
    }
    EXPECT_EQ(row->GetValue(), 100);
    EXPECT_GE(sinceHome.elapsed(), 90); // a coarse timer may fire 5 % early
}

TEST_F(Slider, ReleaseOnTheGrooveJumpsThere)
{
    std::unique_ptr<GUI::CSlider> row(Row(0, 100));
    row->resize(300, 60);
    // Showing the row lays it out; the width and height read below are meaningful only after that.
    row->show();
    GUI::COpacitySlider *slider = row->Slider();
    SSignals s(row.get());
    const int y = slider->height() / 2;
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() - 1, y));
    EXPECT_EQ(row->GetValue(), 100);
    EXPECT_EQ(row->SpinBox()->value(), 100);
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(0, y));
    EXPECT_EQ(row->GetValue(), 0);
    // Each click is a press and a release, yet counts as one change and one finish.
    EXPECT_EQ(s.changed, 2);
    EXPECT_EQ(s.finished, 2);
}

TEST_F(Slider, DoubleClickOnTheHandleResets)
{
    std::unique_ptr<GUI::CSlider> row(Row(0, 100));
    row->resize(300, 60);
    row->show();
    row->SetResetValue(20);
    // Set before HandleRect is called, so that the double-click meets the handle where it stands
    // for 80.
    row->SetValue(80, true);
    GUI::COpacitySlider *slider = row->Slider();
    SSignals s(row.get());
    DoubleClick(slider, HandleRect(slider).center());
    EXPECT_EQ(row->GetValue(), 20);
    // Two presses, two releases and the double-click together report only the reset from 80 to 20.
    // The first click on the handle changes nothing, and the last release must not jump back to
    // the pointer, which is still where 80 was.
    EXPECT_EQ(s.changed, 1);
    EXPECT_EQ(s.finished, 1);

    // On the groove a double-click jumps and does not reset.
    DoubleClick(slider, QPoint(slider->width() - 1, slider->height() / 2));
    // The first release already takes the value to 100 and the handle to that end, so the rest of
    // the sequence must not take this for a double-click on the handle and go to 20.
    EXPECT_EQ(row->GetValue(), 100);
}

TEST_F(Slider, SilentValuesCountAsReported)
{
    std::unique_ptr<GUI::CSlider> row(Row(0, 100));
    SSignals s(row.get());
    row->SetValue(70, true);
    EXPECT_EQ(s.changed + s.finished, 0);
    EXPECT_EQ(row->SpinBox()->value(), 70);
    row->SetValue(70, false); // the current value: nothing
    EXPECT_EQ(s.changed + s.finished, 0);
    // A user change back to the old value is reported.
    row->SpinBox()->setValue(50);
    // The row also started at 50. Had the silent 70 not been recorded as the last reported value,
    // 50 would look unchanged and the signal would be swallowed.
    EXPECT_EQ(row->GetValue(), 50);
    EXPECT_EQ(row->Slider()->value(), 50);
    EXPECT_EQ(s.changed, 1);
    EXPECT_EQ(s.finished, 1);
    // Out of range is clamped.
    row->SetValue(500, false);
    EXPECT_EQ(row->GetValue(), 100);
    EXPECT_FLOAT_EQ(row->GetNormalizedValue(), 1.0f);
    // Normalised values span the range from 0 to 1: 0.25 of 0..100 is 25.
    row->SetNormalizedValue(0.25f, false);
    EXPECT_EQ(row->GetValue(), 25);
}

TEST_F(Slider, HandleMarkedOnlyOffTheReference)
{
    std::unique_ptr<GUI::CSlider> row(Row(0, 100));
    row->EnableReferenceValue(true);
    // 0.5 of 0..100 is 50, the value the row starts with, so it is at its reference without being
    // moved.
    row->SetNormalizedReferenceValue(0.5f);
    row->SetHandleColor(QColor(0, 0, 255));
    row->show();
    EXPECT_TRUE(row->IsAtReferenceValue());
    EXPECT_TRUE(row->Slider()->styleSheet().isEmpty());
    row->SetValue(60, false);
    EXPECT_FALSE(row->IsAtReferenceValue());
    // The whole sheet is compared, so a change to its wording or spacing fails here. Pure blue
    // already has full brightness, so lighter(130) makes it paler instead.
    EXPECT_EQ(row->Slider()->styleSheet(),
              QStringLiteral("QSlider::handle:horizontal { background: #0000ff; }"
                             "QSlider::handle:horizontal:hover { background: %1; }")
                  .arg(QColor(0, 0, 255).lighter(130).name()));
    row->SetValue(50, false);
    EXPECT_TRUE(row->Slider()->styleSheet().isEmpty());
}

TEST_F(Slider, FadingLeavesRowsWithSpinBoxOpaque)
{
    std::unique_ptr<GUI::CSlider> withBox(Row(0, 100));
    // No box has been made yet at this point, so staying opaque must depend on whether the row is
    // one that gets a box, not on whether the box exists.
    withBox->SetOpacity(0.3f);
    EXPECT_EQ(withBox->Slider()->Opacity(), 1.0f);
    for (GUI::COpacityLabel *label : withBox->findChildren<GUI::COpacityLabel *>())
        EXPECT_EQ(label->Opacity(), 1.0f);

    GUI::CSlider plain(nullptr, QStringLiteral("Title"), QString(), QString());
    plain.SetOpacity(0.3f);
    EXPECT_EQ(plain.Slider()->Opacity(), 0.3f);
    const auto labels = plain.findChildren<GUI::COpacityLabel *>();
    // Also keeps the loop below from passing on an empty list.
    EXPECT_EQ(labels.size(), 3);
    for (GUI::COpacityLabel *label : labels)
        EXPECT_EQ(label->Opacity(), 0.3f);
}

TEST_F(Slider, ReturnInTheSpinBoxStaysInTheRow)
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    GUI::CSlider *row = Row(0, 100, &dialog);
    layout->addWidget(row);
    int accepted = 0;
    QObject::connect(&dialog, &QDialog::accepted, &dialog, [&accepted] { ++accepted; });
    dialog.show();
    // A widget reports focus only in the active window, so hasFocus() below depends on this.
    QApplication::setActiveWindow(&dialog);
    row->SpinBox()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(row->SpinBox(), Qt::Key_Return);
    EXPECT_TRUE(row->Slider()->hasFocus());
    EXPECT_TRUE(dialog.isVisible());
    // A Return that reached the dialog could trigger its default button; the row has to consume
    // the key and hand the focus to its slider.
    EXPECT_EQ(accepted, 0);
}

// The widget Tab reaches first of `a` and `b`, going on from `from`.
QWidget *FirstInTabOrder(QWidget *from, QWidget *a, QWidget *b)
{
    // The focus chain is a ring, so coming back to `from` means neither was found. Disabled and
    // hidden widgets are part of it too, so the order can be checked before the box is usable.
    for (QWidget *w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain())
        if (w == a || w == b)
            return w;
    return nullptr;
}

TEST_F(Slider, TheSpinBoxIsMadeWhenFirstNeededAsItWouldHaveBeenAtOnce)
{
    struct Case
    {
        const char *why;
        // A plain function pointer, so the lambdas in the table cannot capture; whatever they need
        // comes in as arguments.
        void (*need)(QWidget &window, GUI::CSlider &row);
    };
    const Case cases[] = {
        {"a layout measures the row", [](QWidget &, GUI::CSlider &row) { (void)row.sizeHint(); }},
        {"its window is shown", [](QWidget &window, GUI::CSlider &) { window.show(); }},
        {"someone asks for it", [](QWidget &, GUI::CSlider &row) { (void)row.SpinBox(); }},
    };
    for (const Case &c : cases)
    {
        // A new window for each case, since a box once made would hide whether the next trigger
        // works.
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *before = new QLineEdit(&window);
        layout->addWidget(before);
        GUI::CSlider *row = Row(0, 100, &window);
        layout->addWidget(row);
        // Changes made before the box is there.
        row->SetValue(70, true);
        row->SetEnabled(false);
        EXPECT_FALSE(row->IsEnabled()) << c.why;
        // Looked up with findChild because SpinBox() would itself make the box.
        EXPECT_EQ(row->findChild<QSpinBox *>(), nullptr) << c.why << ": nothing needed it yet";

        c.need(window, *row);
        auto *box = row->findChild<GUI::CSpinBoxExt *>();
        ASSERT_NE(box, nullptr) << c.why;
        EXPECT_EQ(box->value(), 70) << c.why;
        EXPECT_FALSE(box->isEnabled()) << c.why;
        // Qt puts a new widget at the end of the window's focus chain. A box made late would
        // therefore follow the slider unless the row moves it forward.
        EXPECT_EQ(FirstInTabOrder(before, box, row->Slider()), box)
            << c.why << ": Tab reaches the box before the slider below it";

        // Enabling now has to reach the existing box, where the earlier disabling had to be
        // remembered for it.
        row->SetEnabled(true);
        window.show();
        EXPECT_TRUE(box->isVisible() && box->isEnabled()) << c.why;
        const QLabel *unit = nullptr;
        for (const QLabel *label : row->findChildren<QLabel *>())
            if (label->text() == QLatin1String("px"))
                unit = label;
        ASSERT_NE(unit, nullptr);
        // geometry() is relative to the parent, so the comparison relies on box and unit label
        // having the same one.
        EXPECT_LE(box->geometry().right(), unit->geometry().left()) << c.why << ": the box before its unit";
        box->setValue(30);
        EXPECT_EQ(row->GetValue(), 30) << c.why << ": typing in the box sets the row";
    }
}

TEST_F(Slider, WheelActsOnlyWithFocus)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    GUI::CSlider *row = Row(0, 100, &window);
    layout->addWidget(row);
    window.show();
    QApplication::setActiveWindow(&window);
    GUI::COpacitySlider *slider = row->Slider();
    // Showing and activating the window may have given the slider the focus.
    slider->clearFocus();
    auto turn = [slider] {
        QWheelEvent wheel(QPointF(5, 5), QPointF(slider->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &wheel);
        // Qt offers a wheel event to the parent widget only when it was not accepted, so false
        // means the panel can scroll.
        return wheel.isAccepted();
    };
    // Without focus the turn is left to the surrounding panel.
    EXPECT_FALSE(turn());
    EXPECT_EQ(row->GetValue(), 50);
    // Focus lets the wheel act (and a wheel turn keep the focus).
    slider->setFocus(Qt::MouseFocusReason);
    // The policy changes with the focus. StrongFocus takes focus by Tab or click but not by wheel,
    // so turning the wheel over an unfocused slider cannot make it active.
    EXPECT_EQ(slider->focusPolicy(), Qt::WheelFocus);
    slider->clearFocus();
    EXPECT_EQ(slider->focusPolicy(), Qt::StrongFocus);
}

} // namespace Slider_test
