// The parameter slider: the automatic step, snapping and scale, relative
// values, the double press that resets, when it reports, groove clicks, the
// key interval, the wheel rule, the hidden number of a disabled control and
// the radius mode that follows the preview quality; the number field made
// only when the control is first measured, shown or asked for it.
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/SpinBoxes.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

namespace ParameterSlider_test
{
namespace
{
class ParameterSlider : public ::testing::Test
{
protected:
    // The fixture's members are built before SetUp runs, so the screen width is already set when
    // the application is ensured and when a test makes its sliders.
    void SetUp() override { testsupport::EnsureGuiApplication(); }
    // Restores the engine's settings (quality, display radius) afterwards.
    testsupport::CScreenWidthScope m_Screen{1920};
};

// The slider has no parent, so the unique_ptr is its sole owner. The minimum and maximum are in
// number field units, and the slider works in these times the scale: 0 to 10 with scale 10 runs
// from 0 to 100. The default singleStep of 5 asks for the automatic step.
std::unique_ptr<HDRSlider> Slider(int minimum, int maximum, int singleStep = 5, int snapStep = 1, int scale = 1,
                                  bool reportWhileDragging = false)
{
    return std::make_unique<HDRSlider>(nullptr, "Name", "low", "high", "px", minimum, maximum, singleStep, snapStep,
                                       reportWhileDragging, " ", false, scale);
}

struct SSignals
{
    // The lambdas hold a pointer to this object and are connected without a context object, so Qt
    // does not disconnect them when the counter goes. The counter must stay at its address, and
    // the slider must not emit after the counter is destroyed.
    explicit SSignals(HDRSlider *slider)
    {
        QObject::connect(slider, &HDRSlider::valueUpdated, [this] { ++updated; });
        QObject::connect(slider, &HDRSlider::controlUpdated, [this] { ++moved; });
        QObject::connect(slider, &HDRSlider::controlFinished, [this] { ++finished; });
    }
    int updated = 0, moved = 0, finished = 0;
};
} // namespace

TEST_F(ParameterSlider, AutomaticStepGivesAboutTwentySteps)
{
    struct Case
    {
        int minimum, maximum, requested, step;
    };
    // The step is a round number near a twentieth of the range: 200 wide gives 10 exactly, but 360
    // wide gives 25 rather than 18, and 13500 wide gives 500 rather than 675.
    const Case cases[] = {
        {0, 100, 5, 5},    {-100, 100, 5, 10},  {0, 20, 5, 1},  {0, 360, 5, 25},
        {1000, 14500, 5, 500}, {0, 1000, 5, 50}, // a requested 5 is the automatic step
        {0, 1000, 3, 3},                         // any other is taken as it is
    };
    for (const Case &c : cases)
        EXPECT_EQ(Slider(c.minimum, c.maximum, c.requested)->singleStep(), c.step) << c.minimum << ".." << c.maximum;
    // With scale 10, the automatic step of 5 field units becomes 50, since the slider itself runs
    // from 0 to 1000.
    EXPECT_EQ(Slider(0, 100, 5, 1, 10)->singleStep(), 50) << "in slider units";
}

TEST_F(ParameterSlider, SnapAndScale)
{
    auto snapped = Slider(-100, 100, 5, 10);
    struct Case
    {
        int in, out;
    };
    // Halves round upwards, not away from zero: 15 goes to 20, but -15 goes to -10, and only -16
    // reaches -20.
    for (const Case &c : {Case{14, 10}, Case{15, 20}, Case{-14, -10}, Case{-15, -10}, Case{-16, -20}})
    {
        snapped->setValueSynced(c.in);
        EXPECT_EQ(snapped->value(), c.out) << c.in;
        // The control's value and the handle must agree after a synced set.
        EXPECT_EQ(snapped->innerSlider()->value(), c.out);
    }

    // The slider runs from -100 to 100 here. The field shows the value divided by 10 with the same
    // upward rounding of halves: 2.5 reads as 3 and -2.5 as -2. The 500 is cut to 10 times 10.
    auto scaled = Slider(-10, 10, 5, 1, 10);
    scaled->setValueSynced(25);
    EXPECT_EQ(scaled->spinBox()->value(), 3);
    scaled->setValueSynced(-25);
    EXPECT_EQ(scaled->spinBox()->value(), -2);
    scaled->setValueSynced(500);
    EXPECT_EQ(scaled->value(), 100) << "clamped to the range";
}

TEST_F(ParameterSlider, RelativeValues)
{
    auto slider = Slider(0, 100);
    slider->setRelativeValue(1.0f);
    EXPECT_EQ(slider->value(), 100);
    slider->setRelativeValue(0.5f);
    EXPECT_EQ(slider->value(), 50);
    EXPECT_FLOAT_EQ(slider->relativeValue(), 0.5f);
    // A relative value above 1 ends at the maximum and does not overshoot.
    slider->setRelativeValue(2.0f);
    EXPECT_EQ(slider->value(), 100);
    slider->setDefaultRelative(0.25f);
    EXPECT_EQ(slider->defaultValue(), 25);
    EXPECT_FLOAT_EQ(slider->defaultRelative(), 0.25f);

    // A scale of 1000 widens by 10: 0.999 of 0..1000 (x1000) reaches 999000 + 9.
    auto fine = Slider(0, 1000, 5, 1, 1000);
    // Half of the widened range: 0.5 times (1000000 + 10) is 500005.
    fine->setRelativeValue(0.5f);
    EXPECT_EQ(fine->value(), 500005);

    // A range without width.
    auto flat = Slider(7, 7);
    // With minimum equal to maximum there is no width to divide by, so all three relative readings
    // are defined as 0.
    EXPECT_EQ(flat->relativeValue(), 0.0f);
    EXPECT_EQ(flat->defaultRelative(), 0.0f);
    EXPECT_EQ(flat->relativeValueClamped(), 0.0f);
}

TEST_F(ParameterSlider, ADoublePressResetsAndTheReleaseReports)
{
    // Starting at 50, the reset changes nothing, so a report that hangs on a change of value would
    // be lost. Starting at 30 covers the ordinary case.
    for (const int start : {30, 50}) // 50 is the default: reported all the same
    {
        auto slider = Slider(0, 100);
        slider->setValueSynced(start);
        QSlider *inner = slider->innerSlider();
        // The first press and release come before the counters are connected, so whatever they
        // report is not counted.
        inner->setSliderDown(true);
        inner->setSliderDown(false);
        SSignals emitted(slider.get());
        // The reset happens on this press, not on the release. The test relies on reaching this
        // line within the interval, so nothing slow may be put between the two presses.
        inner->setSliderDown(true); // the second press within 200 ms
        EXPECT_EQ(slider->value(), 50);
        EXPECT_EQ(emitted.updated, 0) << "nothing before the release";
        inner->setSliderDown(false);
        EXPECT_EQ(emitted.updated, 1) << start;
        EXPECT_EQ(emitted.finished, 1) << start;
    }
}

TEST_F(ParameterSlider, ADragReportsOnReleaseUnlessAskedToReportMoves)
{
    auto quiet = Slider(0, 100);
    SSignals quietSignals(quiet.get());
    quiet->innerSlider()->setSliderDown(true);
    // A value set while the slider is down stands for a move of the handle.
    quiet->innerSlider()->setValue(40);
    quiet->innerSlider()->setValue(45);
    // The sum of the three counters is zero only if none of the signals was sent during the drag.
    EXPECT_EQ(quietSignals.updated + quietSignals.moved + quietSignals.finished, 0);
    EXPECT_EQ(quiet->spinBox()->value(), 45) << "the number follows the handle";
    quiet->innerSlider()->setSliderDown(false);
    EXPECT_EQ(quietSignals.updated, 1);
    EXPECT_EQ(quietSignals.finished, 1);
    EXPECT_EQ(quiet->value(), 45);

    auto live = Slider(0, 100, 5, 1, 1, true);
    SSignals liveSignals(live.get());
    live->innerSlider()->setSliderDown(true);
    live->innerSlider()->setValue(40);
    live->innerSlider()->setValue(45);
    EXPECT_EQ(liveSignals.moved, 2);
    EXPECT_EQ(liveSignals.updated, 2);
    // The handle is still down, so the drag is not finished: both moves were reported, but the end
    // was not.
    EXPECT_EQ(liveSignals.finished, 0);
}

TEST_F(ParameterSlider, NumberEntryReportsOnce)
{
    auto slider = Slider(0, 10, 5, 1, 10);
    SSignals emitted(slider.get());
    // An entry of 7 becomes 70 at scale 10. Field and slider update each other, so a change echoed
    // back from the slider would show up as a second report.
    slider->spinBox()->setValue(7);
    EXPECT_EQ(slider->value(), 70);
    EXPECT_EQ(emitted.updated, 1);
    EXPECT_EQ(emitted.finished, 1);
}

TEST_F(ParameterSlider, AGrooveClickJumpsUnderThePointer)
{
    auto slider = Slider(0, 100);
    QSlider *inner = slider->innerSlider();
    // With a width of 100 pixels and a range of 100, a pixel is worth one unit. The last pixel,
    // 99, gives 99; dividing by the last pixel's index instead of the width would give 100.
    inner->setFixedWidth(100);
    for (const auto &[x, expected] : {std::pair{0, 0}, std::pair{99, 99}, std::pair{50, 50}})
    {
        // Only a release is sent, with no press before it, so the jump has to come from the
        // release handler.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, 5), QPointF(x, 5), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(inner, &release);
        EXPECT_EQ(slider->value(), expected) << x;
    }
}

TEST_F(ParameterSlider, HeldKeysMoveAtMostOneStepPerInterval)
{
    auto slider = Slider(0, 100);
    slider->setValueSynced(50);
    for (int i = 0; i < 5; ++i)
    {
        // The five presses follow each other without a pause. If each one counted, the value would
        // reach 75.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(slider->innerSlider(), &press);
    }
    EXPECT_EQ(slider->value(), 55) << "one step of 5, the quick repeats swallowed";
}

TEST_F(ParameterSlider, TheWheelOverAnUnfocusedControlScrollsThePage)
{
    QScrollArea area;
    auto *page = new QWidget;
    page->setMinimumHeight(3000);
    auto *layout = new QVBoxLayout(page);
    auto *slider = new HDRSlider(page, "low", "high");
    layout->addWidget(slider);
    layout->addStretch();
    // The scroll area takes ownership of the page, and the page owns the slider, so nothing here
    // is deleted by hand.
    area.setWidget(page);
    area.resize(200, 200);
    area.show();
    // The middle of the range leaves room on both sides, so a wheel step taken by the slider would
    // change the value.
    slider->setValueSynced(50);
    QSlider *inner = slider->innerSlider();
    // The rule depends on focus, so any focus gained when the window was shown is dropped first.
    inner->clearFocus();
    const QPoint global = inner->mapToGlobal(QPoint(5, 5));
    // Delivered as Qt delivers a wheel from the system: on to the parents
    // while ignored.
    for (QWidget *w = inner; w; w = w->parentWidget())
    {
        // Each widget gets a fresh event with the position mapped into its own coordinates, while
        // the global point stays the same. The -120 is one notch downwards.
        QWheelEvent wheel(QPointF(w->mapFromGlobal(global)), QPointF(global), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &wheel);
        if (wheel.isAccepted())
            break;
    }
    // Both checks are needed: the first shows that the slider left the wheel alone, the second
    // that the event was passed on to the page and not just swallowed.
    EXPECT_EQ(slider->value(), 50);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
}

TEST_F(ParameterSlider, ADisabledControlHidesItsNumber)
{
    auto slider = Slider(0, 100);
    slider->setEnabledSilently(false);
    // The number is hidden by drawing it in the field's own background colour, so the expected
    // rule is built from the palette, alpha included.
    const QColor background = slider->spinBox()->palette().color(slider->spinBox()->backgroundRole());
    EXPECT_TRUE(slider->spinBox()->styleSheet().endsWith(QStringLiteral(" QSpinBox { color : rgba( %1, %2, %3, %4 ); }")
                                                            .arg(background.red())
                                                            .arg(background.green())
                                                            .arg(background.blue())
                                                            .arg(background.alpha())));
    slider->setEnabledSilently(true);
    // This matches any rule with "color" in it, so enabling must remove the rule altogether and
    // not just set another colour.
    EXPECT_FALSE(slider->spinBox()->styleSheet().contains("color"));
}

// The widget Tab reaches first of `a` and `b`, going on from `from`.
QWidget *FirstInTabOrder(QWidget *from, QWidget *a, QWidget *b)
{
    // The focus chain is a ring, so coming back to the start means that neither widget is in it,
    // and the result is null.
    for (QWidget *w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain())
        if (w == a || w == b)
            return w;
    return nullptr;
}

// Searches all descendants for an exact match of the text and returns null if there is none, so
// callers check the result before using it.
QLabel *LabelWithText(const QWidget *parent, const QString &text)
{
    for (QLabel *label : parent->findChildren<QLabel *>())
        if (label->text() == text)
            return label;
    return nullptr;
}

TEST_F(ParameterSlider, TheNumberFieldIsMadeWhenFirstNeededAsItWouldHaveBeenAtOnce)
{
    struct Case
    {
        const char *why;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*need)(QWidget &window, HDRSlider &slider);
    };
    const Case cases[] = {
        {"a layout measures the control", [](QWidget &, HDRSlider &slider) { (void)slider.sizeHint(); }},
        {"its window is shown", [](QWidget &window, HDRSlider &) { window.show(); }},
        {"someone asks for it", [](QWidget &, HDRSlider &slider) { (void)slider.spinBox(); }},
    };
    for (const Case &c : cases)
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        // One line edit before and one after the slider place it in the middle of a tab chain, so
        // a field made late and simply appended to the chain would come after the slider.
        auto *before = new QLineEdit(&window);
        layout->addWidget(before);
        auto *slider = new HDRSlider(&window, "Name", "low", "high", "px", 0, 10, 5, 1, false, " ", false, 10);
        layout->addWidget(slider);
        layout->addWidget(new QLineEdit(&window));
        // A change made before the field is there.
        slider->setValueSynced(64);
        // Looked up with findChild, because calling spinBox() would itself make the field.
        EXPECT_EQ(slider->findChild<QSpinBox *>(), nullptr) << c.why << ": nothing needed it yet";

        c.need(window, *slider);
        auto *box = slider->findChild<GUI::CSpinBox *>();
        ASSERT_NE(box, nullptr) << c.why;
        // The 64 was set before the field existed, so the new field has to take over the current
        // value: 64 divided by 10 is 6.4, shown as 6.
        EXPECT_EQ(box->value(), 6) << c.why << ": the value in field units, rounded";
        EXPECT_EQ(box->maximum(), 10) << c.why;
        EXPECT_EQ(FirstInTabOrder(before, box, slider->innerSlider()), box)
            << c.why << ": Tab reaches the field before the slider below it";

        // Showing the window again does no harm in the case that already did so. The others need
        // it, since visibility and the geometries below are settled only once the window is shown.
        window.show();
        EXPECT_TRUE(box->isVisible()) << c.why;
        const QLabel *name = LabelWithText(slider, "Name");
        const QLabel *unit = LabelWithText(slider, "px");
        // Fatal, since both labels are dereferenced next.
        ASSERT_TRUE(name && unit);
        EXPECT_LE(name->geometry().right(), box->geometry().left()) << c.why << ": between name and unit";
        EXPECT_LE(box->geometry().right(), unit->geometry().left()) << c.why;
    }
}

TEST_F(ParameterSlider, AHiddenNumberFieldStaysHiddenWhenMade)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *slider = new HDRSlider(&window, "low", "high"); // the form without a number field
    layout->addWidget(slider);
    window.show();
    // Showing the window made the field even though this form does not display it. It is found
    // with findChild, so the lookup cannot be what created it.
    auto *box = slider->findChild<GUI::CSpinBox *>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    slider->setValueBoxVisible(true);
    // The window is already on screen, so the field must appear at once, without another show.
    EXPECT_TRUE(box->isVisible());
}

TEST_F(ParameterSlider, RadiusModeFollowsThePreviewQuality)
{
    // Declared before the slider so that the fake is still installed whenever the slider paints
    // and is destroyed after it.
    testsupport::CFakeMainWindowServices services;
    auto slider = Slider(0, 100);
    slider->setDefaultValue(40);
    slider->setValueSynced(60);
    slider->m_bDisplayRadiusMode = true;
    // Setting the quality alone is not what the test relies on: the grab that follows makes the
    // control paint, and the new range is checked after that.
    MP_UI_SetQuality(0.25f);
    (void)slider->grab(); // paints
    // At quality 0.25 the range is halved, from 100 to 50. Control, handle and number field must
    // all take the new maximum, and the value and the default shrink with it: 60 becomes 30 and 40
    // becomes 20.
    EXPECT_EQ(slider->maximum(), 50);
    EXPECT_EQ(slider->innerSlider()->maximum(), 50);
    EXPECT_EQ(slider->spinBox()->maximum(), 50);
    EXPECT_EQ(slider->value(), 30) << "the relative position is kept";
    EXPECT_EQ(slider->defaultValue(), 20);
    EXPECT_EQ(services.m_strSliderCaption, "Name");
    // The radius handed to the engine is the value after the change, 30, not the 60 set before.
    EXPECT_FLOAT_EQ(MP_UI_GetDisplayRadius(), 30.0f);
}

} // namespace ParameterSlider_test
