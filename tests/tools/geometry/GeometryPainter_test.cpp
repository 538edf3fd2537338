// The geometry painter window and its panels over a recording host that
// hands it a result and a scripted runner that answers its modal runs: what
// Show returns for each way of closing and that edits reach the picker, the
// reset query, the keyboard move while dragging or without a selection, the
// shortcuts that act only with the pointer over the window, the panels'
// enabled states, the strength menu of the display buttons, and the sliders
// that preview while dragged, store when finished and load silently.
#include "tools/geometry/GeometryPainter.h"

#include "app/shortcuts/ShortcutMap.h"
#include "gui/toolkit/GlobalCursorPos.h"
#include "gui/toolkit/MenuRunner.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "gui/toolkit/OpacitySlider.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScriptedDialogRunner.h"
#include "tools/geometry/GeometryPanels.h"
#include "tools/picker/HDRPositionPicker.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>

#include <array>

namespace GeometryPainter_test
{

namespace
{
// Records each menu with the checked states of its entries and chooses the
// entry named next.
class CCheckedMenuRunner : public IMenuRunner
{
public:
    // Installs itself as the program's menu runner and is removed again on destruction, so a test
    // holds just one at a time, for as long as it needs menus answered.
    CCheckedMenuRunner() { IMenuRunner::Install(this); }
    ~CCheckedMenuRunner() override { IMenuRunner::Install(nullptr); }
    QAction *Run(QMenu &menu, const QPoint &) override
    {
        // The ticks are collected before anything is triggered, so an entry in `m_Checked` shows
        // the menu as it opened, not as the choice left it.
        QStringList checked;
        QAction *chosen = nullptr;
        for (QAction *action : menu.actions())
        {
            if (action->isChecked())
                checked << action->text();
            if (action->text() == m_strChoose)
                chosen = action;
        }
        m_Checked.push_back(checked);
        // Triggering runs whatever is connected to the entry, as a click would. If no entry has
        // the wanted text, the result is null, like a menu closed without a choice.
        if (chosen)
            chosen->trigger();
        return chosen;
    }
    QString m_strChoose;
    std::vector<QStringList> m_Checked;
};

struct SPainterFixture
{
    SPainterFixture()
    {
        options.m_Values.insert(QStringLiteral("automatics/m_pAutoSafeBoxCheckBox"), true);
        host.m_iResultWidth = 400;
        host.m_iResultHeight = 300;
        // Three values per pixel, so the size has to match the result width and height set above.
        host.m_ResultImage.assign(size_t(400) * 300 * 3, 30000);
        // Each store into the picker emits this signal once, which lets the tests tell a preview
        // from a store.
        QObject::connect(&picker, &HDRPositionPicker::valueUpdated, [this] { ++m_iStores; });
    }
    // A test may have set a cursor position of its own. It is global, so it must be taken back
    // before the next test runs.
    ~SPainterFixture() { SetGlobalCursorPos(std::nullopt); }
    CGeometryList &List() { return window.Surface()->List(); }
    CGePaBottomControls &Bottom() { return *window.BottomControls(); }
    CGePaTopControls &Top() { return *window.TopControls(); }
    // The picker's shapes in the list as Show loads them, the surface laid
    // out as for a shown window.
    void Load()
    {
        // Fills the list but does not tell the window which picker to store into; `Show` does
        // that. Tests that check stores therefore run `Show` once with Escape before they call
        // this.
        window.Surface()->resize(412, 312);
        window.Surface()->SetImageSize(400, 300);
        List().LoadFromPicker(&picker);
        window.OnUpdate();
    }
    float PickerValue(int index)
    {
        // 32 shapes of eight floats each. The index is 8 * slot + field, with the fields in the
        // order kind, half width, half height, sharpness, rounding, strength, centre x, centre y.
        std::array<float, 256> values{};
        picker.GetPoints(values.data());
        return values[size_t(index)];
    }

    // Made first: the picker and the window need the application.
    QApplication &app = testsupport::EnsureGuiApplication();
    testsupport::COptionValues options;
    testsupport::CRecordingDockHost host;
    testsupport::CScriptedDialogRunner runner;
    HDRPositionPicker picker{ePickerGeometry, QString(), nullptr};
    CGeometryPainter window{nullptr};
    int m_iStores = 0;
};
} // namespace

TEST(GeometryPainter, ShowReturnsFalseOnlyWithoutPickerOrWhenTheProgramClosesIt)
{
    SPainterFixture f;
    // The refused call reports its return value on standard output, so the output is captured
    // around it.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(f.window.Show(nullptr, QStringLiteral("Kontrast")));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("CGeometryPainter::Show() -> Return value: 0\n"),
              std::string::npos);
    EXPECT_TRUE(f.runner.m_Runs.isEmpty()) << "nothing opened";

    // The close button after a keyboard move: the move is in the picker.
    float movedX = 0.0f;
    // Runs inside the modal run of the `Show` below, which is why the checks on the moved position
    // come after that call.
    f.runner.Then([&](QDialog &) {
        EXPECT_EQ(f.window.TitleLabel()->text(), QStringLiteral("Kontrast"));
        f.Bottom().AddPositiveButton()->click();
        f.window.OnMoveGeometry(9); // Ctrl+right: 10 pixels
        movedX = f.List().Shape(0).Set().m_CenterX.Value();
        f.window.close();
    });
    EXPECT_TRUE(f.window.Show(&f.picker, QStringLiteral("Kontrast")));
    EXPECT_GT(movedX, 0.5f);
    EXPECT_EQ(f.PickerValue(0), 1.0f) << "a positive shape in slot 0";
    // Field 6 of slot 0 is the centre x. The move was stored as it happened, so closing the window
    // has nothing left to save.
    EXPECT_FLOAT_EQ(f.PickerValue(6), movedX);
    EXPECT_FALSE(f.window.PulseTimer()->isActive()) << "the pulse stops with the window";

    // Escape and the finish button count as closing by the user and return true.
    // `CloseControlled`, the program's own way, is the one that returns false although a picker
    // was given.
    f.runner.Then(testsupport::CScriptedDialogRunner::Escape());
    EXPECT_TRUE(f.window.Show(&f.picker, QString()));
    f.runner.Then([&](QDialog &) { f.Bottom().FinishButton()->click(); });
    EXPECT_TRUE(f.window.Show(&f.picker, QString()));
    f.runner.Then([&](QDialog &) { f.window.CloseControlled(); });
    EXPECT_FALSE(f.window.Show(&f.picker, QString()));
    EXPECT_EQ(f.PickerValue(0), 1.0f) << "no way of closing undoes an edit";
}

TEST(GeometryPainter, ResetAsksAndRestoresThePickerDefaults)
{
    SPainterFixture f;
    // The window works on the picker of its last showing.
    f.runner.Then(testsupport::CScriptedDialogRunner::Escape());
    f.window.Show(&f.picker, QString());
    f.Load();
    // Both adds store at once: slot 1 begins at index 8, where 2 is the negative kind.
    f.Bottom().OnAddPos();
    f.Bottom().OnAddNeg();
    ASSERT_EQ(f.PickerValue(8), 2.0f);
    const int stores = f.m_iStores;

    // The answer must be queued before `OnReset`, which opens the query and waits for it.
    f.runner.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Nein")));
    f.window.OnReset();
    EXPECT_EQ(f.List().CountUsed(), 2);
    EXPECT_EQ(f.m_iStores, stores) << "declined: nothing stored";

    f.runner.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    f.window.OnReset();
    EXPECT_EQ(f.runner.m_Runs.back().title, QStringLiteral("Alle Geometrien löschen"));
    EXPECT_EQ(f.List().CountUsed(), 0);
    // Clearing both shapes makes one store, not one for each shape, so the program is told of one
    // change.
    EXPECT_EQ(f.m_iStores, stores + 1);
    std::array<float, 256> values{}, defaults{};
    f.picker.GetPoints(values.data());
    f.picker.GetDefaultPoints(defaults.data());
    // All 256 values are compared with the picker's own defaults, so the check does not assume
    // what those are.
    EXPECT_EQ(values, defaults);
}

TEST(GeometryPainter, KeyboardMovesOnlyASelectedShapeButAlwaysStores)
{
    SPainterFixture f;
    f.runner.Then(testsupport::CScriptedDialogRunner::Escape());
    f.window.Show(&f.picker, QString());
    f.Load();
    // Without a selection the key moves nothing but still reaches the store, so a caller must not
    // take a store as a sign of a change.
    f.window.OnMoveGeometry(0);
    EXPECT_EQ(f.m_iStores, 1) << "nothing selected: the shapes are stored unchanged";

    f.Bottom().OnAddPos();
    CGeometry &shape = f.List().Shape(0);
    const QPoint centre = shape.CenterPx();
    struct SCase
    {
        int state;
        int id;
        QPoint moved;
    };
    // `moved` is the total distance from the starting centre, not the step of one case.
    // Shift+right adds 5 pixels, Ctrl+up then takes 10 off y, which makes (5, -10); id 12 is past
    // the last key and leaves that unchanged.
    const SCase cases[] = {
        {eGEOMETRY_MOVING, 1, QPoint(0, 0)},
        {eGEOMETRY_RESIZING, 1, QPoint(0, 0)},
        {eGEOMETRY_SELECTED, 5, QPoint(5, 0)},  // Shift+right
        {eGEOMETRY_SELECTED, 10, QPoint(5, -10)}, // Ctrl+up
        {eGEOMETRY_SELECTED, 12, QPoint(5, -10)}, // no such key
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.id);
        // Set by hand to stand for a drag in progress. The key must not shift the shape while the
        // mouse is working on it, though the store takes place all the same.
        shape.SetState(c.state);
        const int stores = f.m_iStores;
        f.window.OnMoveGeometry(c.id);
        EXPECT_EQ(shape.CenterPx(), centre + c.moved);
        EXPECT_EQ(f.m_iStores, stores + 1);
    }
}

TEST(GeometryPainter, ShortcutsActOnlyWithThePointerOverTheWindow)
{
    SPainterFixture f;
    ShortcutMap map(QStringLiteral(VORNEL_SHIPPED_SHORTCUTS));
    f.window.SetUpShortcuts(&map);
    // The window's move keys and the panel's keys are gathered in one list, since the pointer has
    // to switch both groups together.
    std::vector<QShortcut *> all;
    for (QShortcut *s : f.window.MoveShortcuts())
        all.push_back(s);
    for (QShortcut *s : f.Bottom().Shortcuts())
        all.push_back(s);
    // Stops the test at a missing shortcut, because the counting below uses every pointer.
    for (QShortcut *s : all)
        ASSERT_NE(s, nullptr) << "the shipped map has every key";
    EXPECT_EQ(f.window.MoveShortcuts()[8]->key(), QKeySequence(Qt::CTRL | Qt::Key_Left));
    EXPECT_FALSE(f.window.MoveShortcuts()[0]->autoRepeat());
    // The shortcuts are held back by blocking their signals, not by disabling them, so that is
    // what has to be counted.
    auto blocked = [&] {
        int n = 0;
        for (QShortcut *s : all)
            n += s->signalsBlocked() ? 1 : 0;
        return n;
    };
    // Before the first enter event the pointer counts as outside, so all of them start out
    // blocked.
    EXPECT_EQ(blocked(), 18);

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&f.window, &enter);
    EXPECT_TRUE(f.window.IsMouseInside());
    EXPECT_EQ(blocked(), 0);

    // A leave onto a child of the window changes nothing.
    QEvent leave(QEvent::Leave);
    // The window does not trust the leave event alone but looks at where the pointer is. The
    // centre is still within its geometry, while 20 pixels past the bottom right corner is not.
    SetGlobalCursorPos(f.window.geometry().center());
    QApplication::sendEvent(&f.window, &leave);
    EXPECT_TRUE(f.window.IsMouseInside());
    SetGlobalCursorPos(f.window.geometry().bottomRight() + QPoint(20, 20));
    QApplication::sendEvent(&f.window, &leave);
    EXPECT_FALSE(f.window.IsMouseInside());
    EXPECT_EQ(blocked(), 18);
    // A blocked delete key deletes nothing.
    f.Load();
    f.Bottom().OnAddPos();
    // Emitting by hand stands for the key press. A QObject with blocked signals passes none on, so
    // the delete slot is never reached and the shape stays.
    emit f.Bottom().Shortcuts()[0]->activated();
    EXPECT_EQ(f.List().CountUsed(), 1);
}

TEST(GeometryPainter, PanelButtonsFollowTheShapes)
{
    SPainterFixture f;
    f.runner.Then(testsupport::CScriptedDialogRunner::Escape());
    f.window.Show(&f.picker, QString());
    f.Load();
    CGePaBottomControls &b = f.Bottom();
    // Each store makes the program recompute and refresh the window.
    QObject::connect(&f.picker, &HDRPositionPicker::valueUpdated, &f.window, &CGeometryPainter::OnUpdate);
    // Reads the widgets anew on every call, in a fixed order that the expected lists below must
    // follow.
    auto enabled = [&] {
        return std::vector<bool>{b.ResetButton()->isEnabled(),          b.AddPositiveButton()->isEnabled(),
                                 b.AddNegativeButton()->isEnabled(),    b.InvertSelectedButton()->isEnabled(),
                                 b.DuplicateButton()->isEnabled(),      b.DeleteButton()->isEnabled(),
                                 b.InvertAllButton()->isEnabled(),      b.SelectNextButton()->isEnabled(),
                                 b.SelectPreviousButton()->isEnabled(), f.Top().RoundingSlider()->IsEnabled(),
                                 f.Top().StrengthSlider()->IsEnabled()};
    };
    // reset, add +, add -, invert, duplicate, delete, invert all, next,
    // previous, sliders.
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, true, false, false, false, false, false, false, false, false}))
        << "no shape";
    // The display choice and the finish button do not depend on the shapes and stay usable with an
    // empty list.
    for (int mode = 0; mode < 3; ++mode)
        EXPECT_TRUE(b.DisplayButton(mode)->isEnabled());
    EXPECT_TRUE(b.FinishButton()->isEnabled());

    b.AddPositiveButton()->click();
    // Next and previous stay off because there is no other shape to go to.
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true, true, true, true, false, false, true, true}))
        << "one shape, selected";
    // Fills slots 1 to 31. With no free slot left, both add buttons and duplicate must go off,
    // while invert and delete still have their selected shape.
    for (int i = 1; i < CGeometryList::kShapes; ++i)
        b.AddNegativeButton()->click();
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, true, false, true, true, true, true, true, true}))
        << "32 shapes, one selected";
    f.List().SetAllIdle();
    // Changing the list directly stores nothing, so the refresh that a store would bring has to be
    // called here.
    f.window.OnUpdate();
    ASSERT_EQ(f.List().SelectedIndex(), -1);
    // Next and previous can work without a selection, starting from an end of the list, so they
    // stay on. What edits one shape, the sliders included, goes off.
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, false, false, false, true, true, true, false, false}))
        << "32 shapes, none selected";

    // Invert with nothing selected still stores the unchanged shapes.
    const int stores = f.m_iStores;
    // Called as a slot because the button is disabled now and a click on it would do nothing.
    b.OnInvertSelected();
    EXPECT_EQ(f.m_iStores, stores + 1);
}

TEST(GeometryPainter, StrengthMenuOnlyFromTheCheckedVeilButtons)
{
    SPainterFixture f;
    f.Load();
    // Created after the window and removed at the end of the test. Every menu opened in between is
    // recorded here and none waits for a user.
    CCheckedMenuRunner menus;
    CGePaBottomControls &b = f.Bottom();
    auto rightClick = [](QWidget *button) {
        // The event is delivered directly, so the menu has been opened and answered when
        // `rightClick` returns.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), button->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(button, &event);
    };
    EXPECT_TRUE(b.DisplayButton(0)->isChecked());
    EXPECT_EQ(b.DisplayMode(), eGEOMETRY_DISPLAY_NONE);
    rightClick(b.DisplayButton(0));
    rightClick(b.DisplayButton(1));
    EXPECT_TRUE(menus.m_Checked.empty()) << "not from 'none', not from an unchecked button";

    b.DisplayButton(1)->click();
    EXPECT_EQ(b.DisplayMode(), eGEOMETRY_DISPLAY_SINGLE);
    menus.m_strChoose = QStringLiteral("Darstellung stark");
    rightClick(b.DisplayButton(1));
    ASSERT_EQ(menus.m_Checked.size(), 1u);
    // Normal is ticked here although strong was chosen, because the ticks were recorded before the
    // choice took effect.
    EXPECT_EQ(menus.m_Checked[0], QStringList{QStringLiteral("Darstellung normal")});
    EXPECT_FLOAT_EQ(b.DisplayStrength(), 0.7f);
    // The window hands on the panel's value, so both have to agree after the choice.
    EXPECT_FLOAT_EQ(f.window.DisplayStrength(), 0.7f);

    b.DisplayButton(2)->click();
    EXPECT_EQ(b.DisplayMode(), eGEOMETRY_DISPLAY_ALL);
    menus.m_strChoose.clear();
    rightClick(b.DisplayButton(2));
    ASSERT_EQ(menus.m_Checked.size(), 2u);
    // The strength was chosen from the other button, yet strong is ticked here: both veil buttons
    // share one strength.
    EXPECT_EQ(menus.m_Checked[1], QStringList{QStringLiteral("Darstellung stark")});
    EXPECT_FLOAT_EQ(b.DisplayStrength(), 0.7f) << "closed without a choice";
}

TEST(GeometryPainter, SlidersPreviewWhileDraggedStoreWhenFinishedAndLoadSilently)
{
    SPainterFixture f;
    f.runner.Then(testsupport::CScriptedDialogRunner::Escape());
    f.window.Show(&f.picker, QString());
    f.Load();
    f.Bottom().OnAddPos();
    // The second add leaves slot 1 selected, so the slider edits that slot and slot 0 keeps the
    // rounding it was created with. The last part needs that difference.
    f.Bottom().OnAddPos();
    QSignalSpy refreshes(f.window.TopControls(), &CGePaTopControls::SigUpdate);
    const int stores = f.m_iStores;

    GUI::CSlider *rounding = f.Top().RoundingSlider();
    // Marks the handle as held, so the value change that follows counts as a drag step. 80 on the
    // slider is 0.8 in the shape.
    rounding->Slider()->setSliderDown(true);
    rounding->Slider()->setValue(80);
    EXPECT_EQ(refreshes.count(), 1);
    EXPECT_EQ(f.m_iStores, stores) << "a drag step only previews";
    EXPECT_FLOAT_EQ(f.List().Shape(1).Set().m_Rounding.Value(), 0.8f);
    // Letting go ends the drag, and only this writes the value to the picker.
    rounding->Slider()->setSliderDown(false);
    EXPECT_EQ(f.m_iStores, stores + 1) << "the finished drag stores once";
    // Slot 1 starts at 8 and rounding is field 4, so this reads index 12.
    EXPECT_FLOAT_EQ(f.PickerValue(8 + 4), 0.8f);

    // Selecting the other shape loads its values without a signal.
    QSignalSpy changes(rounding, &GUI::CSlider::SigValueChanged);
    f.List().SelectGeometry(0);
    // Slot 0 was never edited, so the slider has to leave 0.8 and take that shape's own rounding.
    EXPECT_FLOAT_EQ(rounding->GetNormalizedValue(), f.List().Shape(0).Set().m_Rounding.Value());
    EXPECT_EQ(changes.count(), 0);
    // If loading the slider sent a signal, merely selecting a shape would store and make the
    // program recompute.
    EXPECT_EQ(f.m_iStores, stores + 1);
}

} // namespace GeometryPainter_test
