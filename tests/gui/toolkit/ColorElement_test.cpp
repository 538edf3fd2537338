// The colour element shows a colour in its fields without announcing it,
// announces only what the user types, paints its field black while disabled
// and has a field only inside the main window; the button group keeps at most
// one button checked and reports the chosen id.
#include "gui/toolkit/ButtonGroup.h"
#include "gui/toolkit/ColorElement.h"
#include "gui/toolkit/SpinBoxes.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace ColorElement_test
{
namespace
{
// Two widgets are tested on one fixture: the colour element, and through the alias ButtonGroup the
// button group. Signal spies separate what the code sets, which must stay silent, from what the
// user types or clicks, which must be reported. Typing and clicking go through the helpers Type
// and Click, while Fields and FieldColor read back what is displayed. A colour field needs a fake
// main window that exists before the element is constructed.
class ColorElement : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureGuiApplication(); }
};

using ButtonGroup = ColorElement;

// The three component fields by position: red, green, blue in RGB mode and hue, saturation,
// lightness in HSL mode.
struct SShown
{
    int first, second, third;
};

// Reads the fields without a null check, so it suits only elements that have component fields;
// eModeFieldOnly has none.
SShown Fields(const GUI::CColorElement &element)
{
    return {element.ComponentField(0)->value(), element.ComponentField(1)->value(),
            element.ComponentField(2)->value()};
}

// One corner pixel stands for the whole field, which is painted in a single colour. The element
// must have a colour field.
QColor FieldColor(const GUI::CColorElement &element)
{
    return element.ColorField()->pixmap().toImage().pixelColor(0, 0);
}

// Types into a field the way a user does: replace the text, confirm with
// Return (the fields commit on Return, not per key).
void Type(GUI::CSpinBoxExt *field, const QString &text)
{
    // Without the selection the digits would be inserted into the old number instead of replacing
    // it.
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}
} // namespace

TEST_F(ColorElement, ShowsAColourSilentlyAndOnlyWhenItChanges)
{
    GUI::CColorElement element(GUI::CColorElement::eModeRGB, false);
    // Stops the test on a missing field, since Fields() would dereference the null pointer.
    ASSERT_NE(element.ComponentField(2), nullptr);
    EXPECT_EQ(element.ColorField(), nullptr);
    EXPECT_EQ(Fields(element).first, 0) << "the fields start at the range's middle, the element at black";
    EXPECT_EQ(Fields(element).second, 0);
    EXPECT_EQ(Fields(element).third, 0);

    QSignalSpy changes(&element, &GUI::CColorElement::SigValueChanged);
    element.SetColor(QColor(10, 20, 30));
    EXPECT_EQ(Fields(element).first, 10);
    EXPECT_EQ(Fields(element).second, 20);
    EXPECT_EQ(Fields(element).third, 30);
    EXPECT_EQ(changes.count(), 0);

    // The same colour again leaves even the fields alone.
    element.ComponentField(0)->SetValue(99, true);
    element.SetColor(QColor(10, 20, 30));
    EXPECT_EQ(Fields(element).first, 99);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(ColorElement, HslModeShowsHueSaturationLightness)
{
    GUI::CColorElement element(GUI::CColorElement::eModeHSL, false);
    EXPECT_EQ(element.ComponentField(0)->maximum(), 359);
    element.SetColor(QColor(128, 128, 128));
    EXPECT_EQ(Fields(element).first, 0) << "a grey has no hue (-1); the field shows 0";
    EXPECT_EQ(Fields(element).second, 0);
    EXPECT_EQ(Fields(element).third, 128);

    // This red tells the two saturations apart: in HSV it is 160 / 200 of 255, so 204, in HSL 160
    // / 240 of 255, so 170. Its lightness is (200 + 40) / 2 = 120.
    const QColor red(200, 40, 40);
    element.SetColor(red);
    EXPECT_EQ(Fields(element).first, 0);
    EXPECT_EQ(Fields(element).second, red.saturation()) << "the HSV saturation";
    EXPECT_EQ(Fields(element).third, red.lightness());
}

TEST_F(ColorElement, TypedComponentIsAnnouncedOnce)
{
    GUI::CColorElement rgb(GUI::CColorElement::eModeRGB, false);
    rgb.SetColor(QColor(10, 20, 30));
    QSignalSpy changes(&rgb, &GUI::CColorElement::SigValueChanged);
    // Anything the edit prints is swallowed here and not checked; only the signal and the colour
    // count.
    testing::internal::CaptureStdout();
    Type(rgb.ComponentField(1), "128");
    testing::internal::GetCapturedStdout();
    // Three digits and a Return make one signal, because the value is committed once.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(rgb.GetColor(), QColor(10, 128, 30));

    // An edited HSL element composes hue, saturation and lightness.
    GUI::CColorElement hsl(GUI::CColorElement::eModeHSL, false);
    testing::internal::CaptureStdout();
    // The saturation is typed while the lightness is still 0, when the colour is black whatever
    // the saturation. The 255 has to stay in its field until the lightness arrives; fields
    // refreshed from black would lose it and the result would be a grey.
    Type(hsl.ComponentField(1), "255");
    Type(hsl.ComponentField(2), "128");
    testing::internal::GetCapturedStdout();
    // toRgb() is needed because QColor compares the colour model as well as the values.
    EXPECT_EQ(hsl.GetColor(), QColor::fromHsl(0, 255, 128).toRgb());

    // Read-only fields take no typing.
    rgb.SetReadOnly(true);
    testing::internal::CaptureStdout();
    Type(rgb.ComponentField(0), "77");
    testing::internal::GetCapturedStdout();
    // Still the one signal from the green field. The spy watches only rgb, so the HSL edits are
    // not counted.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(rgb.GetColor().red(), 10);
}

TEST_F(ColorElement, ColourFieldIsBlackWhileDisabled)
{
    // Has to exist before the elements below, which otherwise get no colour field.
    testsupport::CFakeMainWindowServices mainWindow;
    GUI::CColorElement element(GUI::CColorElement::eModeFieldOnly, QSize(12, 8));
    ASSERT_NE(element.ColorField(), nullptr);
    EXPECT_EQ(element.ComponentField(0), nullptr);
    EXPECT_EQ(element.ColorField()->size(), QSize(12, 8));
    element.SetColor(QColor(10, 200, 30));
    EXPECT_EQ(FieldColor(element), QColor(10, 200, 30));

    element.setEnabled(false);
    EXPECT_EQ(FieldColor(element), QColor(Qt::black));
    EXPECT_EQ(element.GetColor(), QColor(10, 200, 30)) << "only the display turns black";
    element.setEnabled(true);
    EXPECT_EQ(FieldColor(element), QColor(10, 200, 30));

    // A disabled parent disables the element too.
    QWidget parent;
    // The child is never disabled itself. Qt passes the parent's state down, and the element must
    // react to that as it does to its own setEnabled. The parent deletes it.
    auto *child = new GUI::CColorElement(GUI::CColorElement::eModeRGB, true, &parent);
    child->SetColor(QColor(1, 2, 3));
    parent.setEnabled(false);
    EXPECT_EQ(FieldColor(*child), QColor(Qt::black));

    // The frame comes from the main window's style when the field shows.
    element.show();
    EXPECT_TRUE(element.ColorField()->styleSheet().startsWith("border: 2px solid; border-color: #"));
}

TEST_F(ColorElement, NoColourFieldWithoutMainWindow)
{
    // Both sizes would get a field if there were a main window, so only its absence explains the
    // null.
    for (const QSize &size : {QSize(20, 20), QSize(0, 5)})
    {
        GUI::CColorElement element(GUI::CColorElement::eModeRGB, size);
        EXPECT_EQ(element.ColorField(), nullptr);
        EXPECT_NE(element.ComponentField(0), nullptr);
    }
    GUI::CColorElement fieldOnly(GUI::CColorElement::eModeFieldOnly, true);
    EXPECT_EQ(fieldOnly.ColorField(), nullptr);

    testsupport::CFakeMainWindowServices mainWindow;
    // The temporary element dies at the end of the statement, so the pointer may only be compared
    // with null, never used.
    EXPECT_EQ(GUI::CColorElement(GUI::CColorElement::eModeRGB, QSize(0, 0)).ColorField(), nullptr)
        << "0 x 0 asks for no field";
    // One side above 0 is enough to ask for a field.
    EXPECT_NE(GUI::CColorElement(GUI::CColorElement::eModeRGB, QSize(0, 5)).ColorField(), nullptr);
}

namespace
{
// Three checkable buttons with the ids 0, 10 and 20, so that an index taken for an id shows up.
// The group gets plain pointers while the fixture owns the buttons, which lets a test delete one
// early. As the last member the group is destroyed before the buttons.
struct SGroupFixture
{
    explicit SGroupFixture(bool allowNone) : group(allowNone)
    {
        for (int i = 0; i < 3; ++i)
        {
            buttons[i] = std::make_unique<QPushButton>();
            buttons[i]->setCheckable(true);
            group.AddButton(buttons[i].get(), i * 10);
        }
    }
    // Dereferences all three buttons, so it must not be called after a test has reset one.
    std::vector<bool> Checked() const
    {
        return {buttons[0]->isChecked(), buttons[1]->isChecked(), buttons[2]->isChecked()};
    }
    std::unique_ptr<QPushButton> buttons[3];
    GUI::CButtonGroup group;
};

// Takes the first argument of every recorded signal, in the order of emission.
QList<int> Ids(const QSignalSpy &spy)
{
    QList<int> ids;
    for (const QList<QVariant> &call : spy)
        ids << call.at(0).toInt();
    return ids;
}

// click() toggles a checkable button and emits its signals as a mouse click would. Output printed
// on the way is swallowed.
void Click(QAbstractButton *button)
{
    testing::internal::CaptureStdout();
    button->click();
    testing::internal::GetCapturedStdout();
}
} // namespace

TEST_F(ButtonGroup, RefusesNullNegativeAndRepeatedEntries)
{
    SGroupFixture fixture(false);
    QPushButton extra;
    extra.setCheckable(true);
    fixture.group.AddButton(&extra, -3);
    fixture.group.AddButton(nullptr, 5);
    fixture.group.AddButton(&extra, 10);                 // id used
    fixture.group.AddButton(fixture.buttons[0].get(), 7); // button listed
    QSignalSpy pressed(&fixture.group, &GUI::CButtonGroup::SigButtonPressed);
    // Also leaves the extra button checked, which the last expectation of this test relies on.
    Click(&extra);
    EXPECT_EQ(pressed.count(), 0) << "the extra button never joined";
    fixture.group.SelectButton(7, false);
    EXPECT_EQ(fixture.Checked(), std::vector<bool>({false, false, false})) << "id 7 was not given to button 0";
    // Id 10 must still mean button 1. Had the repeated id replaced the entry, the extra button
    // would be chosen instead.
    fixture.group.SelectButton(10, true);
    EXPECT_EQ(fixture.Checked(), std::vector<bool>({false, true, false}));
    EXPECT_TRUE(extra.isChecked()) << "not a member, left alone";
}

TEST_F(ButtonGroup, ClickChoosesOneButton)
{
    SGroupFixture fixture(false);
    QSignalSpy pressed(&fixture.group, &GUI::CButtonGroup::SigButtonPressed);
    QSignalSpy toggled(fixture.buttons[0].get(), &QAbstractButton::toggled);
    Click(fixture.buttons[1].get());
    Click(fixture.buttons[0].get());
    EXPECT_EQ(fixture.Checked(), std::vector<bool>({true, false, false}));
    EXPECT_EQ(Ids(pressed), QList<int>({10, 0}));
    EXPECT_EQ(toggled.count(), 1) << "only the user's own click; the group sets states silently";
}

TEST_F(ButtonGroup, ClickOnTheCheckedButton)
{
    // Without allow-none the button stays checked and nothing is reported.
    SGroupFixture strict(false);
    strict.group.SelectButton(20, true);
    QSignalSpy strictPressed(&strict.group, &GUI::CButtonGroup::SigButtonPressed);
    // Qt itself unchecks a checkable button on this click, so the group has to check it again, and
    // without a report.
    Click(strict.buttons[2].get());
    EXPECT_EQ(strict.Checked(), std::vector<bool>({false, false, true}));
    EXPECT_EQ(strictPressed.count(), 0);

    // With it the button is unchecked and -1 reported.
    SGroupFixture loose(true);
    loose.group.SelectButton(20, true);
    QSignalSpy loosePressed(&loose.group, &GUI::CButtonGroup::SigButtonPressed);
    Click(loose.buttons[2].get());
    EXPECT_EQ(loose.Checked(), std::vector<bool>({false, false, false}));
    EXPECT_EQ(Ids(loosePressed), QList<int>({-1}));
}

TEST_F(ButtonGroup, SelectAndEnable)
{
    SGroupFixture fixture(false);
    QSignalSpy pressed(&fixture.group, &GUI::CButtonGroup::SigButtonPressed);
    // The second argument decides about the signal: false reports the id, true selects silently.
    fixture.group.SelectButton(10, false);
    EXPECT_EQ(fixture.Checked(), std::vector<bool>({false, true, false}));
    EXPECT_EQ(Ids(pressed), QList<int>({10}));
    // -1 clears the selection even in a group that does not let the user do so by clicking.
    fixture.group.SelectButton(-1, true);
    EXPECT_EQ(fixture.Checked(), std::vector<bool>({false, false, false}));
    EXPECT_EQ(pressed.count(), 1);

    fixture.group.SetEnabled(false);
    EXPECT_FALSE(fixture.buttons[0]->isEnabled());
    EXPECT_FALSE(fixture.buttons[2]->isEnabled());

    // A button its owner deleted first is skipped, not touched.
    fixture.buttons[1].reset();
    fixture.group.SelectButton(0, true);
    fixture.group.SetEnabled(true);
    EXPECT_TRUE(fixture.buttons[0]->isChecked());
    EXPECT_TRUE(fixture.buttons[2]->isEnabled());
}

} // namespace ColorElement_test
