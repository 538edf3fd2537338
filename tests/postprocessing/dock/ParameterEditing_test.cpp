// Writing the parameter pages' control values into the selected stack
// operator: what is stored, when the stack counts as modified, when it is
// recomputed. Fixture definitions with a known page; a recording host in
// place of the main window.
#include "tests/postprocessing/dock/DockAreaFixture.h"

#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PositionPickerSeam.h"
#include "postprocessing/dock/StackListWidget.h"
#include "tools/picker/HDRPositionPicker.h"

#include <QComboBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QListWidgetItem>

#include <gtest/gtest.h>

namespace ParameterEditing_test
{
namespace
{
// A slider of range 0..10000 (one step is 0.0001 of the range), a position,
// a layer mode and a geometry.
const char *const kDefinitions =
    "<operators>"
    "<operator visible=\"1\" version=\"0\" kernel=\"EditFull\" name=\"EditFull\" type=\"enhance\">"
    "<slider visible=\"1\" version=\"0\" min=\"0\" max=\"10000\" default=\"0.5\"/>"
    "<position visible=\"1\" version=\"0\" x=\"0.3\" y=\"0.4\"/>"
    "<combo visible=\"1\" version=\"0\"/>"
    "<geometry visible=\"1\" version=\"0\"/>"
    "</operator>"
    "</operators>";

// Parameter indices of the definition's layout.
constexpr int kSliderParameter = 0;
constexpr int kPositionParameter = 1;
constexpr int kComboParameter = 2;

// Puts one EditFull operator into the stack before each test, so operator 0 and row 0 of the list
// are the ones under test. The dock's widget record for it sits at m_iFull.
class ParameterEditing : public DockArea
{
protected:
    void SetUp() override
    {
        // Set before the base fixture starts and cleared after it has shut down, so the maker is
        // in place for as long as the dock can build pickers. Picker() relies on getting this
        // class.
        SetPositionPickerMaker(&MakeHDRPositionPicker);
        DockArea::SetUp();
        LoadDefinitions(kDefinitions);
        // A fatal assertion in LoadDefinitions leaves only that function. Without this check the
        // set-up would go on and look up an operator that was not loaded.
        if (HasFatalFailure())
            return;
        m_iFull = m_pDock->FindOperatorIndexById(PP_OperatorId(QStringLiteral("EditFull")));
        m_pDock->addNewOperator(m_pDock->m_vecOperatorItems[m_iFull]);
        // Drops what adding the operator recorded and marked, so a test counts only its own edits.
        m_Host.Clear();
        m_Stack.m_bRecalc = false;
    }
    void TearDown() override
    {
        // The processing state lives outside the fixture. It is lowered here rather than in the
        // test that raises it, so a failed assertion cannot carry it into the next test.
        MP_UI_SetProcessing(0);
        m_pDock->currentPostProcessing = nullptr;
        DockArea::TearDown();
        SetPositionPickerMaker(nullptr);
    }

    const SPPOperatorWidgets &Widgets() const { return m_pDock->m_vecOperatorWidgets[m_iFull]; }
    HDRSlider *Slider() const { return qobject_cast<HDRSlider *>(Widgets().vecSliders[0]); }
    // Gives null when the widget is of another class, so a test asserts the result before it uses
    // the picker.
    HDRPositionPicker *Picker(const CPPWidgetList &list) const
    {
        return qobject_cast<HDRPositionPicker *>(list[0]);
    }
    QComboBox *Combo() const { return qobject_cast<QComboBox *>(Widgets().vecLayerModeComboBoxes[0]); }
    QDoubleSpinBox *Opacity() const { return qobject_cast<QDoubleSpinBox *>(Widgets().vecOpacitySpinBoxes[0]); }
    // Returns the stored record itself: tests preset the value through it and read back what the
    // dock wrote. k follows the order of the elements in kDefinitions.
    SPPParameter &Parameter(int k) { return m_Stack.m_vecOperators[0].vecParameters[k]; }
    // Ticking or unticking the row can itself reach the host and mark the stack, so both are
    // cleared again after the change.
    void SetChecked(bool on)
    {
        m_pDock->m_pChoosenFilterList->item(0)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        m_Host.Clear();
        m_Stack.m_bRecalc = false;
    }
    int Updates() const { return static_cast<int>(m_Host.Names().count("updateCurrentPostProcessing")); }

    int m_iFull = 0;
};
} // namespace

TEST_F(ParameterEditing, SliderValueIsAlwaysStoredButOnlyAReachingChangeOfACheckedRowCounts)
{
    const struct
    {
        bool checked;
        int steps; // of 10000
        bool modified;
        int updates;
    } kCases[] = {
        {true, 1, false, 1},  // below 0.0002: stored, recomputed, not modified
        {true, 3, true, 1},   // 0.0003
        {false, 3, false, 0}, // a switched-off operator only takes the value
    };
    for (const auto &c : kCases)
    {
        SetChecked(c.checked);
        // Every case starts from 0.5 again, so the difference the dock sees is steps / 10000 and
        // not what the previous case left behind.
        Parameter(kSliderParameter).pfValues[0] = 0.5f;
        Slider()->setValueSynced(5000 + c.steps);
        // Emitted by hand after the position is set. The single update expected for a checked row
        // relies on setValueSynced not raising this signal as well.
        emit Slider()->valueUpdated();
        EXPECT_NEAR(Parameter(kSliderParameter).pfValues[0], Slider()->relativeValue(), 1e-7f) << c.steps;
        // The tolerance is a tenth of one slider step (0.0001), so even the one-step case would
        // fail if the value had stayed at 0.5.
        EXPECT_NEAR(Parameter(kSliderParameter).pfValues[0], 0.5f + c.steps / 10000.0f, 1e-5f) << c.steps;
        EXPECT_EQ(m_Stack.m_bRecalc, c.modified) << c.steps << c.checked;
        EXPECT_EQ(Updates(), c.updates) << c.steps << c.checked;
    }
}

TEST_F(ParameterEditing, PickerStoresAllValuesButComparesOnlyItsLeadingOnes)
{
    HDRPositionPicker *position = Picker(Widgets().vecPositionPickers);
    ASSERT_NE(position, nullptr);
    float points[PP_PARAMETER_VALUES];
    position->GetPoints(points);
    // The stored values are made equal to the picker's, so the edits below are the only
    // differences the dock can find.
    std::copy(std::begin(points), std::end(points), Parameter(kPositionParameter).pfValues);

    // Point 5 lies beyond the position's one point.
    position->SetPoint(0.9f, 0.8f, 5);
    position->EmitValueUpdated();
    // Point n occupies values 2n and 2n + 1, so point 5 lands in values 10 and 11.
    EXPECT_FLOAT_EQ(Parameter(kPositionParameter).pfValues[10], 0.9f);
    EXPECT_FLOAT_EQ(Parameter(kPositionParameter).pfValues[11], 0.8f);
    EXPECT_FALSE(m_Stack.m_bRecalc);
    EXPECT_EQ(Updates(), 1);

    // Moves x away from the definition's 0.3 while y repeats its 0.4: one changed coordinate of
    // the leading point is enough to mark the stack.
    position->SetPoint(0.7f, 0.4f, 0);
    position->EmitValueUpdated();
    EXPECT_FLOAT_EQ(Parameter(kPositionParameter).pfValues[0], 0.7f);
    EXPECT_TRUE(m_Stack.m_bRecalc);
}

TEST_F(ParameterEditing, LayerModeOrOpacityChangeMarksModifiedAndRefreshesTheIcons)
{
    // The mode number is kept in the item's data, so the list index has to be looked up and cannot
    // be taken from the number.
    const int mode37 = Combo()->findData(37, Qt::UserRole);
    const int mode38 = Combo()->findData(38, Qt::UserRole);
    ASSERT_GE(mode37, 0);
    ASSERT_GE(mode38, 0);
    {
        // The starting mode and opacity are set with signals blocked, so the dock does not store
        // them. The two assignments after this block bring the stored values in line by hand.
        const QSignalBlocker comboBlocker(Combo());
        const QSignalBlocker opacityBlocker(Opacity());
        Combo()->setCurrentIndex(mode37);
        Opacity()->setValue(50.0);
    }
    Parameter(kComboParameter).pfValues[0] = 37.0f;
    Parameter(kComboParameter).pfValues[1] = 50.0f;
    // With an empty icon in place, an icon found after the change can only come from the refresh.
    m_pDock->m_pChoosenFilterList->item(0)->setIcon(QIcon());

    Combo()->setCurrentIndex(mode38);
    EXPECT_EQ(Parameter(kComboParameter).pfValues[0], 38.0f);
    EXPECT_TRUE(m_Stack.m_bRecalc);
    EXPECT_EQ(Updates(), 1);
    EXPECT_FALSE(m_pDock->m_pChoosenFilterList->item(0)->icon().isNull()) << "icons refreshed";

    // Lowered again so that the opacity edit has to raise it by itself.
    m_Stack.m_bRecalc = false;
    Opacity()->setValue(51.0);
    EXPECT_EQ(Parameter(kComboParameter).pfValues[1], 51.0f);
    EXPECT_TRUE(m_Stack.m_bRecalc);
}

TEST_F(ParameterEditing, OpacityChangeWhileTheEngineProcessesIsLost)
{
    // Storage and control start equal, so the change by 7 below would count if the engine were not
    // processing.
    Parameter(kComboParameter).pfValues[1] = Opacity()->value();
    const float before = Parameter(kComboParameter).pfValues[1];
    MP_UI_SetProcessing(1);
    Opacity()->setValue(before - 7.0);
    EXPECT_EQ(Parameter(kComboParameter).pfValues[1], before);
    EXPECT_FALSE(m_Stack.m_bRecalc);
    EXPECT_TRUE(m_Host.Names().isEmpty());
}

TEST_F(ParameterEditing, SignalsWithoutARowAStackOrFromAForeignControlChangeNothing)
{
    Parameter(kSliderParameter).pfValues[0] = 0.5f;
    HDRSlider foreign(nullptr, QString(), QString());
    // Connects a slider that belongs to no page to the same slot, so the dock is called by a
    // sender it cannot find among its widgets.
    QObject::connect(&foreign, &HDRSlider::valueUpdated, m_pDock.get(),
                     &HDRPostProcessingDockWidget::parameterValueChanged);
    emit foreign.valueUpdated();

    m_pDock->m_pChoosenFilterList->setCurrentRow(-1);
    // 9000 of 10000 is 0.9, far from the stored 0.5, so a value written by mistake would show in
    // the checks at the end.
    Slider()->setValueSynced(9000);
    emit Slider()->valueUpdated();
    // The stack is taken away before the row is selected again, so this case has a row but no
    // stack, the reverse of the one above.
    m_pDock->currentPostProcessing = nullptr;
    m_pDock->m_pChoosenFilterList->setCurrentRow(0);
    Slider()->setValueSynced(9000);
    emit Slider()->valueUpdated();
    m_pDock->currentPostProcessing = &m_Stack;

    EXPECT_EQ(Parameter(kSliderParameter).pfValues[0], 0.5f);
    EXPECT_FALSE(m_Stack.m_bRecalc);
    EXPECT_EQ(Updates(), 0);
}

} // namespace ParameterEditing_test
