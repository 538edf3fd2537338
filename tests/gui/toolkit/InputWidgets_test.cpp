// The spin boxes, the check box and the combo box: announcing a value once,
// silent setters, reference marking, the wheel only with keyboard focus
// (without it the surrounding panel scrolls), blocked arrow keys and right
// clicks in the list.
#include "gui/toolkit/CheckBox.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/SpinBoxes.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

namespace InputWidgets_test
{
namespace
{
class InputWidgets : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureGuiApplication(); }
};

// Counts emissions from the moment of the call, so anything set earlier is left out. The lambda
// holds its own copy of the pointer, which keeps the number alive for as long as the connection
// exists; the sender is also the context object, so the connection ends with it.
template <class Sender, class Signal>
std::shared_ptr<int> Count(Sender *sender, Signal signal)
{
    auto count = std::make_shared<int>(0);
    QObject::connect(sender, signal, sender, [count] { ++*count; });
    return count;
}

// Delivers a wheel turn the way Qt delivers one from the system: to the
// widget, and while it is ignored on to the parents (Qt does not propagate
// synthesized wheel events by itself).
void TurnWheel(QWidget *target, int angle)
{
    const QPoint local(5, 5);
    const QPoint global = target->mapToGlobal(local);
    // Google Test allows one stdout capture at a time, so a test must not call this while a
    // capture of its own is running.
    testing::internal::CaptureStdout(); // the combo box logs its decision
    // Each widget gets a fresh event, because the local position differs per widget and an
    // accepted flag from the step before must not carry over. The walk ends at the first widget
    // that accepts, or at the window.
    for (QWidget *w = target; w; w = w->parentWidget())
    {
        QWheelEvent wheel(QPointF(w->mapFromGlobal(global)), QPointF(global), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &wheel);
        if (wheel.isAccepted() || w->isWindow())
            break;
    }
    testing::internal::GetCapturedStdout();
}

// A tall page in a scroll area, scrolled halfway, with `control` at its top.
struct SScrollPage
{
    // The layout hands `control` to the page and the area takes over the page, so `control` has to
    // be created with new and must not be deleted by the test.
    explicit SScrollPage(QWidget *control)
    {
        auto *page = new QWidget;
        page->setMinimumHeight(3000);
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(control);
        layout->addStretch();
        area.setWidget(page);
        area.resize(200, 200);
        area.show();
        QApplication::setActiveWindow(&area);
        // A scroll bar clamps to its range, so this comes after the page and the area have their
        // sizes; earlier, 100 could be cut down to 0.
        area.verticalScrollBar()->setValue(100);
        control->move(0, 100); // under the visible part
        // Activating the window gave the first control the focus.
        control->clearFocus();
    }
    int Scroll() const { return area.verticalScrollBar()->value(); }
    QScrollArea area;
};

void Click(QWidget *widget)
{
    // A press gives a StrongFocus widget keyboard focus.
    widget->setFocus(Qt::MouseFocusReason);
}

// Both events are delivered synchronously, so their effect can be checked as soon as this returns.
void Key(QWidget *widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}
} // namespace

TEST_F(InputWidgets, SpinBoxExtAnnouncesEachValueOnce)
{
    GUI::CSpinBoxExt box(nullptr, 0, 255);
    // Moves the box off its starting value before the counter is connected, so that the first
    // counted change is the one from 100.
    box.SetValue(100, true);
    auto changes = Count(&box, &GUI::CSpinBoxExt::SigValueChanged);
    // 300 is clamped to 255 first and compared afterwards: 100 to 255 is a change, so the call
    // returns true and announces. The second 300 becomes 255 again, which equals the current
    // value, so it returns false and stays quiet.
    EXPECT_TRUE(box.SetValue(300, false));
    EXPECT_EQ(box.value(), 255);
    EXPECT_EQ(*changes, 1);
    EXPECT_FALSE(box.SetValue(300, false));
    EXPECT_EQ(*changes, 1);

    // Silent counts as announced; a later edit (the Qt value) is announced.
    EXPECT_TRUE(box.SetValue(10, true));
    EXPECT_EQ(*changes, 1);
    // Qt's own setter stands for an edit by the user; 11 differs from the silently set 10, so it
    // is announced.
    box.setValue(11);
    EXPECT_EQ(*changes, 2);

    box.SetResetValue(40);
    // Goes from 11 to 40 with the silent flag off, which makes the third announcement.
    box.ResetValue(false);
    EXPECT_TRUE(box.IsAtResetValue());
    EXPECT_EQ(*changes, 3);
}

TEST_F(InputWidgets, SpinBoxExtRangeMidpointAndClampedReference)
{
    // Without a start value the box begins at the middle of its range, and that middle is its
    // reset value too. The reference, never set here, also matches it as soon as the reference
    // test is enabled.
    GUI::CSpinBoxExt negative(nullptr, -5, 0);
    EXPECT_EQ(negative.value(), -2) << "(-5 + 0) / 2 truncates toward zero";
    EXPECT_TRUE(negative.IsAtResetValue());
    negative.EnableReferenceValue(true);
    EXPECT_TRUE(negative.IsAtReferenceValue());

    GUI::CSpinBoxExt box(nullptr, 0, 255);
    // 1000 lies outside 0..255. Kept unclamped, it could never equal the box's value and the box
    // would be marked as off its reference for good.
    box.SetReferenceValue(1000);
    box.EnableReferenceValue(true);
    EXPECT_TRUE(box.SetValue(255, true));
    EXPECT_TRUE(box.IsAtReferenceValue()) << "the reference was stored as 255";
    // With the test disabled the answer is false even though value and reference are both still
    // 255, so false alone does not mean that the value differs.
    box.EnableReferenceValue(false);
    EXPECT_FALSE(box.IsAtReferenceValue());
}

TEST_F(InputWidgets, SpinBoxExtColoursItsTextOffTheReference)
{
    GUI::CSpinBoxExt box(nullptr, 0, 255);
    // The part of the sheet that is there in either state; it takes away the arrow buttons. The
    // colour rule is appended to it, so the exact text including its spaces matters to the
    // comparisons.
    const QString base = "QSpinBox::up-button { width: 0px; height: 0px; } "
                         "QSpinBox::down-button { width: 0px; height: 0px; }";
    EXPECT_TRUE(box.styleSheet().isEmpty()) << "styled at the first show";
    // Reference and colour are set before the show on purpose: they must be remembered without a
    // sheet being written and take effect once the box is visible.
    box.EnableReferenceValue(true);
    box.SetReferenceValue(50);
    box.SetTextColor(Qt::blue);
    box.show();
    // 60 is off the reference 50, so the colour rule appears; going back to 50 must remove it and
    // leave the base part alone.
    box.SetValue(60, false);
    EXPECT_EQ(box.styleSheet(), base + "QSpinBox { color: #0000ff; }");
    box.SetValue(50, false);
    EXPECT_EQ(box.styleSheet(), base);
}

TEST_F(InputWidgets, SetSpinBoxValueLeavesSignalsUnblocked)
{
    QSpinBox box;
    auto changes = Count(&box, &QSpinBox::valueChanged);
    // The helper ends with signals unblocked whatever the state before the call. A caller that
    // blocked them itself has to block them again afterwards, which is why the 8 set below is
    // counted without any unblocking here.
    box.blockSignals(true);
    EXPECT_TRUE(SetSpinBoxValue(&box, 7, true));
    EXPECT_EQ(box.value(), 7);
    EXPECT_EQ(*changes, 0);
    EXPECT_FALSE(box.signalsBlocked());
    SetSpinBoxValue(&box, 8, false);
    EXPECT_EQ(*changes, 1);
    // A null box is accepted and reported as unchanged.
    EXPECT_FALSE(SetSpinBoxValue(nullptr, 1, true));
}

TEST_F(InputWidgets, TheWheelActsOnlyWithKeyboardFocus)
{
    // Lets one loop run over three unrelated widget classes: `make` returns a new widget that the
    // page will own, and `value` reads its state as an int.
    struct Case
    {
        const char *name;
        std::function<QWidget *()> make;
        std::function<int(QWidget *)> value;
    };
    // Each control starts away from the ends of its range (50 of 0..100, the second of three
    // items), so a turn has room to change it and an unchanged value really means that the wheel
    // was ignored.
    const Case cases[] = {
        {"spin box", [] { auto *b = new GUI::CSpinBox(nullptr, 0, 100); b->setValue(50); return b; },
         [](QWidget *w) { return static_cast<QSpinBox *>(w)->value(); }},
        {"double spin box", [] { auto *b = new GUI::CDoubleSpinBox; b->setValue(50.0); return b; },
         [](QWidget *w) { return static_cast<int>(static_cast<QDoubleSpinBox *>(w)->value()); }},
        {"combo box",
         [] {
             auto *b = new GUI::CComboBox;
             b->addItems({"a", "b", "c"});
             b->setCurrentIndex(1);
             return b;
         },
         [](QWidget *w) { return static_cast<QComboBox *>(w)->currentIndex(); }},
    };
    for (const Case &c : cases)
    {
        QWidget *control = c.make();
        SScrollPage page(control);
        const int before = c.value(control);
        ASSERT_FALSE(control->hasFocus()) << c.name;
        // One notch of 120 downwards. Without focus the control has to ignore the event, so that
        // TurnWheel carries it on to the scroll area and the position grows past 100.
        TurnWheel(control, -120);
        EXPECT_EQ(c.value(control), before) << c.name;
        EXPECT_GT(page.Scroll(), 100) << c.name << ": the panel scrolls";

        Click(control);
        ASSERT_TRUE(control->hasFocus()) << c.name;
        // Read again because the first turn has already moved the page; comparing with 100 would
        // fail.
        const int scroll = page.Scroll();
        // The same notch now ends at the control: its value changes and the page stays where it
        // is.
        TurnWheel(control, -120);
        EXPECT_NE(c.value(control), before) << c.name;
        EXPECT_EQ(page.Scroll(), scroll) << c.name;
    }
}

TEST_F(InputWidgets, CheckBoxAnnouncesEachStateOnce)
{
    GUI::CCheckBox box("x");
    auto changes = Count(&box, &GUI::CCheckBox::SigValueChanged);
    box.click();
    EXPECT_EQ(*changes, 1);
    // The click already announced the checked state, so setting it again is quiet even with the
    // silent flag off.
    box.SetChecked(true, false);
    EXPECT_EQ(*changes, 1) << "the same state again";

    GUI::CCheckBox quiet;
    auto quietChanges = Count(&quiet, &GUI::CCheckBox::SigValueChanged);
    // A silent change still counts as the last announced state. If it did not, the call that
    // follows with the same state would emit a late signal.
    quiet.SetChecked(true, true);
    EXPECT_TRUE(quiet.GetValue());
    quiet.SetChecked(true, false);
    EXPECT_EQ(*quietChanges, 0);
}

TEST_F(InputWidgets, CheckBoxMarksAStateOffTheReference)
{
    GUI::CCheckBox box;
    // An unchecked box with the reference test off answers false, so callers cannot read false as
    // a deviation unless the test is enabled.
    EXPECT_FALSE(box.isButtonInExpectedState()) << "no reference test";
    box.EnableReferenceValue(true);
    box.SetReferenceValue(false);
    box.SetIndicatorColor(QColor(0, 255, 0));
    EXPECT_TRUE(box.isButtonInExpectedState());
    // Now checked against a reference of unchecked. Both indicator states are coloured in one
    // sheet; the second click returns to the reference and must empty the sheet altogether.
    box.click();
    EXPECT_EQ(box.styleSheet(), "QCheckBox::indicator:checked { background: #00ff00; }"
                                "QCheckBox::indicator:unchecked { background: #00ff00; }");
    box.click();
    EXPECT_TRUE(box.styleSheet().isEmpty());
}

TEST_F(InputWidgets, ComboBoxCanKeepUpAndDownToItself)
{
    QWidget parent;
    auto *box = new GUI::CComboBox(&parent);
    for (int i = 0; i < 20; ++i)
        box->addItem(QString::number(i));
    // Items 4 and 6 exist, so Up and Down both could move the index if the box let them.
    box->setCurrentIndex(5);
    box->m_bPassUpDownKeys = false;
    testing::internal::CaptureStdout();
    for (int key : {Qt::Key_Up, Qt::Key_Down})
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // A key event is created accepted, which would make the check below pass without the box
        // doing anything. Ignoring it first means that only the box's own handling can accept it.
        press.ignore();
        QApplication::sendEvent(box, &press);
        EXPECT_TRUE(press.isAccepted()) << "ends at the box, never at the parent";
        EXPECT_EQ(box->currentIndex(), 5);
    }
    // The flag covers Up and Down alone: Page Up still takes the index from 5 to 4, and with the
    // flag back on Down returns it to 5.
    Key(box, Qt::Key_PageUp);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(box->currentIndex(), 4) << "Page Up still moves";

    box->m_bPassUpDownKeys = true;
    Key(box, Qt::Key_Down);
    EXPECT_EQ(box->currentIndex(), 5);
}

TEST_F(InputWidgets, ComboBoxReportsRightClicksWithoutSelecting)
{
    GUI::CComboBox box;
    box.addItems({"a", "b", "c"});
    box.show();
    QAbstractItemView *list = box.view();
    int row = -1;
    QObject::connect(&box, &GUI::CComboBox::SigContextMenu, [&row](int r, const QPoint &) { row = r; });
    testing::internal::CaptureStdout();
    // The list needs to be open and laid out before visualRect can give a usable rectangle for the
    // third row.
    box.showPopup();
    const QRect third = list->visualRect(list->model()->index(2, 0));
    // Emitted by hand in place of a real right click; the box has to translate the position into a
    // row.
    emit list->customContextMenuRequested(third.center());
    EXPECT_EQ(row, 2);
    // An item view receives its mouse events through the viewport, so the release goes there. In
    // an open popup a release normally picks the item under it, which is what must not happen for
    // the right button.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(third.center()),
                        QPointF(list->viewport()->mapToGlobal(third.center())), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &release);
    EXPECT_EQ(box.currentIndex(), 0) << "a right click selects nothing";

    // Reset so that the 2 from the first request cannot be mistaken for an answer to the second
    // one.
    row = -1;
    emit list->customContextMenuRequested(QPoint(third.center().x(), third.bottom() + 200));
    EXPECT_EQ(row, -1) << "below the last row";

    auto closed = Count(&box, &GUI::CComboBox::SigListClosed);
    // Qt may ask for a closed popup to be hidden again; the second call must not report another
    // close.
    box.hidePopup();
    box.hidePopup();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(*closed, 1);
}

TEST_F(InputWidgets, ComboBoxSilentIndexMarksAndItalics)
{
    GUI::CComboBox box(nullptr, true);
    box.addItems({"a", "b", "c"});
    auto changes = Count(&box, &QComboBox::currentIndexChanged);
    // The index equals the count, 3, and is one past the last item: the selection stays at 0
    // instead of being cleared.
    SetCurrentIndexSilent(&box, box.count(), false);
    EXPECT_EQ(box.currentIndex(), 0);
    SetCurrentIndexSilent(&box, 2, true);
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(*changes, 0);
    EXPECT_FALSE(box.signalsBlocked());

    // The mark belongs to the item while it is chosen. Moving on to item 0 has to remove the data
    // role, not just change its colour, or the old item would stay marked.
    box.setCurrentIndex(1);
    EXPECT_EQ(box.itemData(1, Qt::ForegroundRole).value<QColor>(), QColor(0x59, 0xb0, 0x2f));
    box.setCurrentIndex(0);
    EXPECT_FALSE(box.itemData(1, Qt::ForegroundRole).isValid());

    box.SetItemSelectable(1, false);
    EXPECT_EQ(box.CountSelectableItems(), 2);
    EXPECT_TRUE(box.itemData(1, Qt::FontRole).value<QFont>().italic());
    // The font role is removed rather than set to an upright font, so the item follows the box's
    // own font again.
    box.SetItemSelectable(1, true);
    EXPECT_FALSE(box.itemData(1, Qt::FontRole).isValid());
}

// A box moving into a styled window makes no popup list until the list is
// wanted, yet ends up as QComboBox itself would: the same size hint under the
// new style (also when a hint was kept from before the move, or a line edit is
// laid out) and the same item delegate once its list exists.
TEST_F(InputWidgets, ComboBoxMovedIntoAStyledWindowMakesItsListOnlyWhenWanted)
{
    // Looks for Qt's private popup container among the children by class name. Asking box.view()
    // instead would create the very list whose absence is being tested.
    const auto hasList = [](const QComboBox &box) {
        for (const QObject *child : box.children())
        {
            if (child->inherits("QComboBoxPrivateContainer"))
                return true;
        }
        return false;
    };
    struct SCase
    {
        bool hintAskedBefore;
        bool editable;
        const char *why;
    };
    const SCase cases[] = {
        {false, false, "the ordinary box: nothing kept, no list made"},
        {true, false, "a kept size hint must follow the new style"},
        {false, true, "a line edit's geometry follows the new style"},
    };
    for (const SCase &c : cases)
    {
        QWidget window;
        // Padding and font size differ clearly from the defaults, so a size hint left over from
        // before the move cannot match by chance.
        window.setStyleSheet(QStringLiteral("QComboBox { padding: 2px 40px 2px 30px; font-size: 19px; }"));
        auto *layout = new QVBoxLayout(&window);
        GUI::CComboBox box;
        QComboBox reference;
        for (QComboBox *b : {static_cast<QComboBox *>(&box), &reference})
        {
            b->addItems({"short", "a considerably longer item"});
            b->setEditable(c.editable);
            // QComboBox keeps the hint it has computed, so asking here, before the move, leaves a
            // value of the old style behind.
            if (c.hintAskedBefore)
                (void)b->sizeHint();
        }
        // This is the move: the layout makes the window the parent and the window's sheet applies
        // from now on. Both boxes are declared after the window, so they are destroyed first and
        // the window does not delete them.
        layout->addWidget(&box);
        layout->addWidget(&reference);
        if (!c.hintAskedBefore && !c.editable)
        {
            EXPECT_FALSE(hasList(box)) << c.why;
        }
        EXPECT_EQ(box.sizeHint(), reference.sizeHint()) << c.why;
        EXPECT_EQ(box.minimumSizeHint(), reference.minimumSizeHint()) << c.why;
        // view() creates the list, so this has to come after the hasList check.
        EXPECT_STREQ(box.view()->itemDelegate()->metaObject()->className(),
                     reference.view()->itemDelegate()->metaObject()->className())
            << c.why;
    }
}

// The protection lists store the mask kind as item data; other lists carry
// text data or none. Only data that is there may match.
TEST_F(InputWidgets, FindComboIndexByDataMatchesOnlyItemsWithData)
{
    QComboBox box;
    EXPECT_EQ(FindComboIndexByData(&box, 0), -1) << "empty box";
    EXPECT_EQ(FindComboIndexByData(nullptr, 0), -1);

    // Resulting rows: 0 without data, 1 the separator, 2 the text 3, 3 and 4 the number 7, 5 the
    // text x. An invalid variant also converts to 0, so without a check for missing data the
    // search for 0 would stop at row 0 instead of 5.
    box.addItem("no data");
    box.insertSeparator(1);
    box.addItem("text", QStringLiteral("3"));
    box.addItem("int", 7);
    box.addItem("again", 7);
    box.addItem("not a number", QStringLiteral("x"));
    EXPECT_EQ(FindComboIndexByData(&box, 3), 2) << "text data converts";
    EXPECT_EQ(FindComboIndexByData(&box, 7), 3) << "the first of two";
    EXPECT_EQ(FindComboIndexByData(&box, 0), 5) << "unconvertible data reads as 0, items without data never match";
    EXPECT_EQ(FindComboIndexByData(&box, 4), -1);
}

} // namespace InputWidgets_test
