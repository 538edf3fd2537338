// Editing the operator stack through the dock: adding, copying, removing,
// resetting, switching and selecting operators, the rows' layer icons, and
// putting a preset's stack into the dock. Fixture definitions with a known
// page; a recording host in place of the main window.
#include "tests/postprocessing/dock/DockAreaFixture.h"

#include "gui/toolkit/Options.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PositionPickerSeam.h"
#include "model/CurrentExposureSeries.h"
#include "model/ExposureSeries.h"
#include "postprocessing/dock/ParameterLayout.h"
#include "postprocessing/dock/StackListWidget.h"
#include "tests/support/ScriptedDialogRunner.h"
#include "tools/picker/HDRPositionPicker.h"

#include <QComboBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidgetItem>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace OperatorStack_test
{
namespace
{
// The options window's "Sicherheitsabfragen immer anzeigen", switchable.
class CSafetyOption : public IOptions
{
public:
    // Installs this object as the options the dock reads. Install gets a plain pointer, so the
    // object has to outlive its use; the destructor puts null back, not whatever was installed
    // earlier.
    CSafetyOption() { IOptions::Install(this); }
    ~CSafetyOption() override { IOptions::Install(nullptr); }
    QVariant Value(const QString &key) const override
    {
        // One key is answered here. Other keys fall through to OptionsDefault, so the dock sees
        // default options apart from the safety queries.
        if (key == QLatin1String("automatics/m_pAutoSafeBoxCheckBox"))
            return m_bAsk;
        return OptionsDefault(key);
    }
    // Queries are on at the start, so a test that removes operators has to script an answer first
    // or switch this off.
    bool m_bAsk = true;
};

// Two sliders, a position, a layer mode and a geometry; a one-slider
// operator without layer mode; a geometry without layer mode.
const char *const kDefinitions =
    "<operators>"
    "<operator visible=\"1\" version=\"0\" kernel=\"StackFull\" name=\"StackFull\" type=\"enhance\">"
    "<slider visible=\"1\" version=\"0\" min=\"0\" max=\"100\" default=\"0.25\"/>"
    "<slider visible=\"1\" version=\"0\" min=\"0\" max=\"100\" default=\"0.75\"/>"
    "<position visible=\"1\" version=\"0\" x=\"0.3\" y=\"0.4\"/>"
    "<combo visible=\"1\" version=\"0\"/>"
    "<geometry visible=\"1\" version=\"0\"/>"
    "</operator>"
    "<operator visible=\"1\" version=\"0\" kernel=\"StackPlain\" name=\"StackPlain\" type=\"enhance\">"
    "<slider visible=\"1\" version=\"0\" min=\"0\" max=\"10\" default=\"0.5\"/>"
    "</operator>"
    "<operator visible=\"1\" version=\"0\" kernel=\"StackShape\" name=\"StackShape\" type=\"geometry\">"
    "<geometry visible=\"1\" version=\"0\"/>"
    "</operator>"
    "<operator visible=\"1\" version=\"0\" kernel=\"StackPickers\" name=\"StackPickers\" type=\"enhance\">"
    "<position visible=\"1\" version=\"0\" x=\"0.5\" y=\"0.5\"/>"
    "<line visible=\"1\" version=\"0\"/>"
    "<spline visible=\"1\" version=\"0\" category=\"0\" default=\"1\"/>"
    "<color visible=\"1\" version=\"0\" r=\"1\" g=\"0\" b=\"0\"/>"
    "</operator>"
    "</operators>";

// Fixture with two kinds of index that must not be mixed: a definition index selects the
// operator's item, widgets and page, while a row index selects an entry of the chosen list and the
// stack operator at the same place. The options and the dialog runner are members, so they exist
// before SetUp and last beyond TearDown.
class OperatorStack : public DockArea
{
protected:
    void SetUp() override
    {
        // Set before the base SetUp, so that pages built from then on get HDRPositionPicker
        // objects. Tests cast the pickers to that class and use the result unchecked. TearDown
        // removes the maker after the dock's own teardown.
        SetPositionPickerMaker(&MakeHDRPositionPicker);
        DockArea::SetUp();
        LoadDefinitions(kDefinitions);
        // A fatal assertion inside LoadDefinitions leaves that helper, not SetUp. Without this
        // check the lookups below would go on with definitions that were not loaded.
        if (HasFatalFailure())
            return;
        m_iFull = Definition("StackFull");
        m_iPlain = Definition("StackPlain");
        m_iShape = Definition("StackShape");
        // Drops the calls recorded while the dock was set up, so a test can compare the host's
        // whole list with the calls it caused itself.
        m_Host.Clear();
    }
    void TearDown() override
    {
        // The dock keeps a pointer to the stack it shows, which may be a local of the test. Test
        // locals are gone by now, so the pointer is dropped before the dock is torn down.
        m_pDock->currentPostProcessing = nullptr;
        DockArea::TearDown();
        SetPositionPickerMaker(nullptr);
    }

    int Definition(const char *kernel) const
    {
        // Looks the operator up by the id made from its kernel name, the same id the stack entries
        // carry in uiID. The index depends on what was loaded, so tests ask for it instead of
        // fixing a number.
        return m_pDock->FindOperatorIndexById(PP_OperatorId(QString::fromLatin1(kernel)));
    }
    QListWidgetItem *Item(int definition) const { return m_pDock->m_vecOperatorItems[definition]; }
    QListWidgetItem *Row(int row) const { return m_pDock->m_pChoosenFilterList->item(row); }
    const SPPOperatorWidgets &Widgets(int definition) const { return m_pDock->m_vecOperatorWidgets[definition]; }
    // `place` counts among the page's sliders, not among the operator's parameters. For StackFull
    // the two agree for 0 and 1, because its sliders come first.
    HDRSlider *Slider(int definition, int place) const
    {
        return qobject_cast<HDRSlider *>(Widgets(definition).vecSliders[place]);
    }
    // Adds `count` operators of a definition and forgets the host's calls.
    void Add(int definition, int count = 1)
    {
        for (int i = 0; i < count; ++i)
            m_pDock->addNewOperator(Item(definition));
        m_Host.Clear();
        // Adding raises this flag. It is lowered here so that a later check sees what the tested
        // step did, not the preparation.
        m_Stack.m_bRecalc = false;
    }
    int Updates() const { return static_cast<int>(m_Host.Names().count("updateCurrentPostProcessing")); }

    CSafetyOption m_Safety;
    testsupport::CScriptedDialogRunner m_Dialogs;
    int m_iFull = 0;
    int m_iPlain = 0;
    int m_iShape = 0;
};

// Compares the drawn pixels at size 16, as QIcon has no comparison of its own. Two names missing
// from the theme would both give empty images and count as equal, so a test using this should also
// show that its icons differ.
bool SameIcon(const QIcon &icon, const char *name)
{
    return icon.pixmap(16).toImage() == QIcon::fromTheme(QString::fromLatin1(name)).pixmap(16).toImage();
}
} // namespace

TEST_F(OperatorStack, NewOperatorTakesThePageDefaultsInKindOrder)
{
    m_pDock->addNewOperator(Item(m_iFull));
    EXPECT_EQ(m_Host.Names(), QStringList({"updateCurrentPostProcessing"}));
    EXPECT_TRUE(m_Stack.m_bRecalc);
    ASSERT_EQ(m_Stack.m_vecOperators.size(), 1);
    const SPPOperator &made = m_Stack.m_vecOperators[0];
    EXPECT_EQ(made.strKernel, QStringLiteral("StackFull"));
    EXPECT_TRUE(made.bActive);
    ASSERT_EQ(made.vecParameters.size(), 5);
    // The parameters follow the page's kinds: both sliders, the position, the combo, the geometry.
    // The combo is a single parameter with two values, the layer mode in pfValues[0] and the
    // opacity in pfValues[1], which starts at 100.
    const uint32_t kinds[] = {eSLIDER, eSLIDER, ePOS, eCOMBO, eGEO};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(made.vecParameters[k].eType, kinds[k]) << k;
    EXPECT_FLOAT_EQ(made.vecParameters[0].pfValues[0], 0.25f);
    EXPECT_FLOAT_EQ(made.vecParameters[1].pfValues[0], 0.75f);
    EXPECT_FLOAT_EQ(made.vecParameters[2].pfValues[0], 0.3f);
    EXPECT_FLOAT_EQ(made.vecParameters[2].pfValues[1], 0.4f);
    EXPECT_EQ(made.vecParameters[3].pfValues[0], 0.0f);
    EXPECT_EQ(made.vecParameters[3].pfValues[1], 100.0f);
    ASSERT_EQ(m_pDock->m_pChoosenFilterList->count(), 1);
    EXPECT_EQ(Row(0)->checkState(), Qt::Checked);
    // The row carries the operator's id as user data, and the page index equals the definition
    // index. Both links are needed to get from a row to its controls.
    EXPECT_EQ(Row(0)->data(Qt::UserRole).toUInt(), made.uiID);
    EXPECT_EQ(m_pDock->m_pEffectsStackedWidget->currentIndex(), m_iFull);
}

TEST_F(OperatorStack, SameOperatorTwiceGivesIndependentRowsOnOneSharedPage)
{
    Add(m_iFull, 2);
    ASSERT_EQ(m_pDock->m_pChoosenFilterList->count(), 2);
    ASSERT_EQ(m_Stack.m_vecOperators.size(), 2);
    // Written straight into the stack, past the dock. The second operator must still hold 0.25,
    // and the shared slider has to be refilled on each selection: 0.6 for row 0, then 0.25 for row
    // 1.
    m_Stack.m_vecOperators[0].vecParameters[0].pfValues[0] = 0.6f;
    EXPECT_FLOAT_EQ(m_Stack.m_vecOperators[1].vecParameters[0].pfValues[0], 0.25f);

    m_pDock->selectOperator(0);
    // The tolerance of 0.011 leaves room for a rounding of one hundredth in the slider.
    EXPECT_NEAR(Slider(m_iFull, 0)->relativeValue(), 0.6f, 0.011f);
    m_pDock->selectOperator(1);
    EXPECT_NEAR(Slider(m_iFull, 0)->relativeValue(), 0.25f, 0.011f);
    EXPECT_EQ(m_pDock->m_pChoosenFilterList->currentRow(), 1);
    EXPECT_TRUE(m_Host.Names().isEmpty()) << "selecting never recomputes";
    EXPECT_FALSE(m_Stack.m_bRecalc);
}

TEST_F(OperatorStack, CopyOfASwitchedOffOperatorIsOnAtTheEndAndSelected)
{
    Add(m_iPlain);
    Add(m_iFull);
    // 0.9 differs from the page default of 0.75, so finding it in the copy shows that the values
    // came from the copied operator and not from the definition.
    m_Stack.m_vecOperators[1].vecParameters[1].pfValues[0] = 0.9f;
    Row(1)->setCheckState(Qt::Unchecked); // the list reports it: a switch
    EXPECT_FALSE(m_Stack.m_vecOperators[1].bActive);
    EXPECT_EQ(Updates(), 1);
    m_Host.Clear();

    QListWidgetItem *copy = m_pDock->copyOperator(Row(1));
    ASSERT_EQ(m_pDock->m_pChoosenFilterList->count(), 3);
    EXPECT_EQ(copy, Row(2));
    EXPECT_EQ(Row(2)->checkState(), Qt::Checked);
    EXPECT_EQ(m_pDock->m_pChoosenFilterList->currentRow(), 2);
    const SPPOperator &made = m_Stack.m_vecOperators[2];
    EXPECT_TRUE(made.bActive);
    ASSERT_EQ(made.vecParameters.size(), m_Stack.m_vecOperators[1].vecParameters.size());
    EXPECT_FLOAT_EQ(made.vecParameters[1].pfValues[0], 0.9f);
    // Copying adds a row, marks it and selects it, yet the host may be asked for one recomputation
    // in all.
    EXPECT_EQ(Updates(), 1);
}

TEST_F(OperatorStack, RemovingRecomputesOnlyWhatReachedTheResult)
{
    const struct
    {
        const char *why;
        bool ask;
        const char *answer; // null: no box expected
        bool checked;
        int rowsLeft;
        int updates;
    } cases[] = {
        {"switched off: result unchanged", true, "Ja", false, 1, 0},
        {"switched on", true, "Ja", true, 1, 1},
        {"declined", true, "Nein", true, 2, 0},
        {"no queries: at once", false, nullptr, true, 1, 1},
    };
    for (const auto &c : cases)
    {
        // A declined or finished removal leaves rows behind, so each case starts from an emptied
        // stack with StackPlain in row 0 and StackFull in row 1.
        m_pDock->ClearOperatorStack();
        Add(m_iPlain);
        Add(m_iFull);
        // Add leaves the row checked, so only the unchecked case changes anything here. That
        // change counts as a switch and recomputes, which is why the host and the flag are cleared
        // after it.
        Row(0)->setCheckState(c.checked ? Qt::Checked : Qt::Unchecked);
        m_Host.Clear();
        m_Stack.m_bRecalc = false;
        m_Safety.m_bAsk = c.ask;
        m_Dialogs.m_Runs.clear();
        if (c.answer)
            m_Dialogs.Then(testsupport::CScriptedDialogRunner::PressButton(QString::fromLatin1(c.answer)));

        m_pDock->removeOperator(Row(0));
        EXPECT_EQ(m_Dialogs.m_Runs.size(), c.answer ? 1 : 0) << c.why;
        EXPECT_EQ(m_pDock->m_pChoosenFilterList->count(), c.rowsLeft) << c.why;
        EXPECT_EQ(m_Stack.m_vecOperators.size(), c.rowsLeft) << c.why;
        // StackFull is last whether one row or both are left, so this check fits the declined case
        // too. After a removal it shows that row 0 went and not its neighbour.
        EXPECT_EQ(m_Stack.m_vecOperators.last().strKernel, QStringLiteral("StackFull")) << c.why;
        EXPECT_EQ(Updates(), c.updates) << c.why;
        EXPECT_EQ(m_Stack.m_bRecalc, c.updates > 0) << c.why;
        // The dock keeps one active flag per row. The flags have to shrink with the list, or those
        // behind the removed row would belong to the wrong operators.
        EXPECT_EQ(m_pDock->m_vecStackActiveFlags.size(), m_pDock->m_pChoosenFilterList->count()) << c.why;
    }
}

TEST_F(OperatorStack, RemoveAllAsksThenEmptiesAndRecomputesEvenAnEmptyStack)
{
    Add(m_iPlain, 2);
    m_Dialogs.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Nein")));
    m_pDock->removeAllOperators();
    EXPECT_EQ(m_Stack.m_vecOperators.size(), 2);
    EXPECT_TRUE(m_Host.Names().isEmpty());

    m_Dialogs.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    m_pDock->removeAllOperators();
    EXPECT_TRUE(m_Stack.m_vecOperators.isEmpty());
    EXPECT_EQ(m_pDock->m_pChoosenFilterList->count(), 0);
    EXPECT_EQ(Updates(), 1);
    EXPECT_EQ(m_Dialogs.m_Runs.last().title, QStringLiteral("Alle Operatoren entfernen"));

    // Second round on a stack that is already empty: the question is still asked, and a yes still
    // raises m_bRecalc and recomputes once.
    m_Host.Clear();
    m_Stack.m_bRecalc = false;
    m_Dialogs.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    m_pDock->removeAllOperators();
    EXPECT_TRUE(m_Stack.m_bRecalc);
    EXPECT_EQ(Updates(), 1);
    EXPECT_TRUE(m_pDock->m_vecStackActiveFlags.isEmpty());
}

TEST_F(OperatorStack, ResetGivesEveryControlItsDefault)
{
    Add(m_iFull);
    // A reference into the stack's vector. It stays valid because the test neither adds nor
    // removes operators after this point; doing so could move the data.
    QVector<SPPParameter> &parameters = m_Stack.m_vecOperators[0].vecParameters;
    parameters[0].pfValues[0] = 0.9f;
    parameters[2].pfValues[0] = 0.8f;
    // The parameter holds the layer mode's code, not its place in the combo box: after the reset
    // it is compared with itemData(0), while the box itself is compared with index 0.
    parameters[3].pfValues[0] = 38.0f;
    parameters[3].pfValues[1] = 40.0f;
    parameters[4].pfValues[0] = 1.0f; // a geometry set in use
    m_pDock->selectOperator(0);
    auto *combo = qobject_cast<QComboBox *>(Widgets(m_iFull).vecLayerModeComboBoxes[0]);
    auto *opacity = qobject_cast<QDoubleSpinBox *>(Widgets(m_iFull).vecOpacitySpinBoxes[0]);
    // Shows that selecting the row really moved the box away from its first entry. Otherwise index
    // 0 after the reset would prove nothing.
    ASSERT_NE(combo->currentIndex(), 0);
    m_Host.Clear();

    for (const bool checked : {false, true})
    {
        {
            // With the list's signals blocked the dock hears of no switch, so bActive stays true
            // throughout. The missing recomputation in the unchecked pass therefore follows from
            // the row's check mark. The checked pass comes last and leaves the row on.
            const QSignalBlocker blocker(m_pDock->m_pChoosenFilterList);
            Row(0)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
        parameters[0].pfValues[0] = 0.9f;
        m_pDock->resetOperator(Row(0));
        EXPECT_EQ(Updates(), checked ? 1 : 0) << checked;
        m_Host.Clear();
    }
    EXPECT_FLOAT_EQ(parameters[0].pfValues[0], 0.25f);
    EXPECT_NEAR(Slider(m_iFull, 0)->relativeValue(), 0.25f, 0.011f);
    EXPECT_FLOAT_EQ(parameters[2].pfValues[0], 0.3f);
    EXPECT_FLOAT_EQ(parameters[2].pfValues[1], 0.4f);
    auto *position = dynamic_cast<HDRPositionPicker *>(Widgets(m_iFull).vecPositionPickers[0]);
    // The picker's own point is read as well as the parameter, since a reset has to bring both the
    // stack and the visible control back.
    EXPECT_FLOAT_EQ(position->points()[0].x, 0.3f);
    EXPECT_EQ(parameters[4].pfValues[0], 0.0f);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(opacity->value(), 100.0);
    EXPECT_EQ(parameters[3].pfValues[0], static_cast<float>(combo->itemData(0).toInt()));
    EXPECT_EQ(parameters[3].pfValues[1], 100.0f);
    EXPECT_TRUE(m_Stack.m_vecOperators[0].bActive) << "a reset switches nothing";
}

TEST_F(OperatorStack, LayerIconsFollowTheLayerModeAndGeometry)
{
    Add(m_iFull);
    Add(m_iShape);
    Add(m_iPlain);
    QVector<SPPParameter> &full = m_Stack.m_vecOperators[0].vecParameters;
    // Code 38 alone stands for the lighten icon, and the geometry in use adds the selective part.
    // StackShape also has its geometry in use but no layer mode, so its row gets the same icon as
    // StackPlain, which has neither.
    full[3].pfValues[0] = 38.0f;
    full[4].pfValues[0] = 1.0f;
    m_Stack.m_vecOperators[1].vecParameters[0].pfValues[0] = 1.0f;
    m_pDock->UpdateLayerStateIcons();
    EXPECT_TRUE(m_Host.Names().isEmpty()) << "icons are no switch";

    const struct
    {
        int row;
        const char *icon;
        const char *state;
    } cases[] = {
        {0, "Layer_03_lighten+selective", "aktiv"},
        {1, "Layer_xx_impossible", "nicht verfügbar"},
        {2, "Layer_xx_impossible", "nicht verfügbar"},
    };
    for (const auto &c : cases)
    {
        EXPECT_TRUE(SameIcon(Row(c.row)->icon(), c.icon)) << c.row;
        EXPECT_TRUE(Row(c.row)->toolTip().startsWith(QStringLiteral("<H4><p>Layer Effekt: ") +
                                                      QString::fromUtf8(c.state) + QStringLiteral("<br/><br/>")))
            << c.row << " " << Row(c.row)->toolTip().toStdString();
    }
    // Guards the comparisons above: if the theme lacked both icons, SameIcon would accept one for
    // the other.
    EXPECT_FALSE(SameIcon(QIcon::fromTheme("Layer_03_lighten+selective"), "Layer_xx_impossible"));
    // A code without an icon keeps the icon and still names its state.
    m_pDock->SetLayerStateIcon(Row(0), 0x45);
    EXPECT_TRUE(SameIcon(Row(0)->icon(), "Layer_03_lighten+selective"));
    EXPECT_TRUE(Row(0)->toolTip().contains(QStringLiteral("Layer Effekt: aktiv")));
    // A null row has to be accepted without effect. There is nothing to compare; the test passes
    // by getting past the call.
    m_pDock->SetLayerStateIcon(nullptr, 0);
}

TEST_F(OperatorStack, APresetStackIsShownWithoutRecomputing)
{
    CPostProcessing preset;
    preset.m_strCategory = QStringLiteral("user");
    preset.m_strDisplayName = QStringLiteral("Mein Preset");
    for (const char *kernel : {"StackPlain", "StackFull", "StackShape"})
    {
        SPPOperator op;
        op.strKernel = QString::fromLatin1(kernel);
        op.uiID = PP_OperatorId(op.strKernel);
        // One parameter each, though the StackFull page has five controls. A stored operator with
        // fewer parameters than its page has to be shown without reading past its end.
        op.vecParameters.resize(1);
        op.vecParameters[0].pfValues[0] = 0.4f;
        preset.m_vecOperators.append(op);
    }
    // The operator in the middle is off, so a mark set on the wrong row would show in one of its
    // neighbours.
    preset.m_vecOperators[1].bActive = false;

    m_pDock->SetPostProcessing(&preset);
    EXPECT_EQ(m_pDock->currentPostProcessing, &preset);
    // Filling the list sets check marks and a current row. None of this may pass for an edit, so
    // the host hears nothing and m_bRecalc stays down.
    EXPECT_TRUE(m_Host.Names().isEmpty());
    EXPECT_FALSE(preset.m_bRecalc);
    ASSERT_EQ(m_pDock->m_pChoosenFilterList->count(), 3);
    EXPECT_EQ(Row(0)->checkState(), Qt::Checked);
    EXPECT_EQ(Row(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(Row(2)->checkState(), Qt::Checked);
    EXPECT_EQ(m_pDock->m_pChoosenFilterList->currentRow(), 0);
    EXPECT_EQ(m_pDock->m_pEffectsStackedWidget->currentIndex(), m_iPlain);
    EXPECT_NEAR(Slider(m_iPlain, 0)->relativeValue(), 0.4f, 0.011f);
    // The test set no strName; the dock fills it in from the text of the definition's item, so
    // showing a stack does write to it.
    EXPECT_EQ(preset.m_vecOperators[1].strName, Item(m_iFull)->text());
    EXPECT_EQ(m_pDock->windowTitle(), QStringLiteral("Expertenmodus: Mein Preset"));
    EXPECT_EQ(m_pDock->m_vecStackActiveFlags.size(), 3);

    // The same stack shown again (after a save, say) keeps the row being
    // edited and its page; another stack starts at its first row.
    m_pDock->m_pChoosenFilterList->setCurrentRow(2);
    ASSERT_EQ(m_pDock->m_pEffectsStackedWidget->currentIndex(), m_iShape);
    m_pDock->SetPostProcessing(&preset);
    EXPECT_EQ(m_pDock->m_pChoosenFilterList->currentRow(), 2);
    EXPECT_EQ(m_pDock->m_pEffectsStackedWidget->currentIndex(), m_iShape);
    // Equal in content but another object. The jump back to row 0 shows that the dock tells stacks
    // apart by address and not by what they contain.
    CPostProcessing other = preset;
    m_pDock->SetPostProcessing(&other);
    EXPECT_EQ(m_pDock->m_pChoosenFilterList->currentRow(), 0);
    EXPECT_EQ(m_pDock->m_pEffectsStackedWidget->currentIndex(), m_iPlain);
    m_pDock->SetPostProcessing(&preset);

    // A row's text changed with the list's signals open is no switch.
    Row(2)->setText(QStringLiteral("umbenannt"));
    EXPECT_TRUE(m_Host.Names().isEmpty());
    EXPECT_TRUE(preset.m_vecOperators[2].bActive);
    // The preset is a local and is destroyed before TearDown runs, so the dock has to let go of it
    // here.
    m_pDock->currentPostProcessing = nullptr;
}

TEST_F(OperatorStack, ShowingAStackFitsEveryPictureButTheColourWheelToTheImage)
{
    const int pickers = Definition("StackPickers");
    const SPPOperatorWidgets &widgets = Widgets(pickers);
    // Position, line, spline and colour pickers are all the same class here. The cast is not
    // checked, so a picker of another class would crash the test instead of failing it.
    const auto label = [](QWidget *widget) { return qobject_cast<HDRPositionPicker *>(widget)->pickerLabel(); };
    QLabel *fitted[] = {label(widgets.vecPositionPickers[0]), label(widgets.vecLinePickers[0]),
                        label(widgets.vecSplinePickers[0])};
    QLabel *wheel = label(widgets.vecColorPickers[0]);
    for (QLabel *picture : fitted)
        ASSERT_EQ(picture->height(), 293);

    CExposureSeries series(CExposureSeries::ERole::eBatch);
    series.m_iWidth = 6000;
    series.m_iHeight = 4000;
    // Has to be set before the stack is shown, because that is when the pictures are fitted. The
    // image is 3 : 2, and the height drops from 293 to 219; 219 x 1.5 gives a width of about 329.
    g_pCurrentExposureSeries = &series;
    CPostProcessing stack;
    SPPOperator op;
    op.strKernel = QStringLiteral("StackPickers");
    op.uiID = PP_OperatorId(op.strKernel);
    stack.m_vecOperators.append(op);
    m_pDock->SetPostProcessing(&stack);
    for (QLabel *picture : fitted)
        EXPECT_EQ(picture->height(), 219);
    EXPECT_EQ(wheel->height(), 293);

    // A page first built while the stack is shown is fitted as it is built.
    const SPPOperatorWidgets &later = Widgets(m_iFull);
    EXPECT_EQ(label(later.vecPositionPickers[0])->height(), 219);
    // The series is a local, so the global pointer is cleared before it dies; later tests would
    // otherwise read a dead object.
    g_pCurrentExposureSeries = nullptr;
    m_pDock->currentPostProcessing = nullptr;
}

TEST_F(OperatorStack, ParametersBeyondThePageControlsKeepTheirValues)
{
    // A stored preset with three sliders for a two-slider page.
    SPPOperator op;
    op.strKernel = QStringLiteral("StackFull");
    op.uiID = PP_OperatorId(op.strKernel);
    op.vecParameters.resize(3);
    // Gives 0.1, 0.2 and 0.3. The second value shows up in the page's second slider; the third has
    // no control to go to.
    for (int k = 0; k < 3; ++k)
        op.vecParameters[k].pfValues[0] = 0.1f * static_cast<float>(k + 1);
    m_Stack.m_vecOperators.append(op);
    // addOperator makes the row for an operator that is already in the stack, hence the append
    // before it. addNewOperator would put a further entry with default values into the stack.
    m_pDock->addOperator(Item(m_iFull));
    EXPECT_NEAR(Slider(m_iFull, 1)->relativeValue(), 0.2f, 0.011f);

    m_pDock->resetOperator(Row(0));
    const QVector<SPPParameter> &parameters = m_Stack.m_vecOperators[0].vecParameters;
    EXPECT_FLOAT_EQ(parameters[0].pfValues[0], 0.25f);
    EXPECT_FLOAT_EQ(parameters[1].pfValues[0], 0.75f);
    // The reset walks over a parameter without a control and leaves it at 0.3, so the stored value
    // survives. Control answers null for that index, which callers have to expect.
    EXPECT_FLOAT_EQ(parameters[2].pfValues[0], 0.3f);
    EXPECT_EQ(ParameterLayout::Control(Widgets(m_iFull), parameters, 2), nullptr);
}

TEST_F(OperatorStack, WithoutAStackEditsDoNothing)
{
    m_pDock->currentPostProcessing = nullptr;
    EXPECT_EQ(m_pDock->addNewOperator(Item(m_iPlain)), nullptr);
    // No answer is scripted although queries are on. The missing stack has to be noticed before
    // the question is asked, as the empty list of runs confirms.
    m_pDock->removeAllOperators();
    m_pDock->ClearOperatorStack();
    EXPECT_EQ(m_pDock->m_pChoosenFilterList->count(), 0);
    EXPECT_TRUE(m_Host.Names().isEmpty());
    EXPECT_TRUE(m_Dialogs.m_Runs.isEmpty());
}

} // namespace OperatorStack_test
