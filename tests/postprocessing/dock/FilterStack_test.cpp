// The dock's filter stack area: sizes by desktop class, the global intensity
// with its one-time notice and its request, the four stack buttons as the
// stack list's menu reaches them, and the wiring of the three lists.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "postprocessing/dock/OperatorListWidgets.h"
#include "postprocessing/dock/StackListWidget.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

namespace FilterStack_test
{
namespace
{
// The options window's "Informationsdialoge immer anzeigen", switchable.
class CInformationOption : public IOptions
{
public:
    // The object makes itself the program's option source for as long as it lives. The destructor
    // installs null and does not bring back an earlier source, so two such objects must not
    // overlap.
    CInformationOption() { IOptions::Install(this); }
    ~CInformationOption() override { IOptions::Install(nullptr); }
    QVariant Value(const QString &key) const override
    {
        // This single key is answered from the member. Any other key gets its default, so the dock
        // under test sees ordinary settings apart from the switch.
        if (key == QLatin1String("automatics/m_pAutoInfoBoxCheckBox"))
            return m_bShowInformation;
        return OptionsDefault(key);
    }
    // Read anew at every Value() call, so a test can flip it between two changes of the slider.
    bool m_bShowInformation = true;
};

// Builds a dock while standard output is captured and throws the captured text away, which keeps
// construction messages out of the test log. GoogleTest allows one capture at a time, so this must
// not be called while another capture is running.
std::unique_ptr<HDRPostProcessingDockWidget> MakeDock()
{
    ::testing::internal::CaptureStdout();
    auto dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"));
    ::testing::internal::GetCapturedStdout();
    return dock;
}

// Gives each test a fresh dock on a 1920 wide desktop, with a recording host, scripted dialogs and
// an empty operator stack. The stack is not attached to the dock at first: a test that needs it
// calls FillStack() or sets currentPostProcessing itself.
class FilterStack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt widgets need an application object, so this has to come before the dock is made.
        testsupport::EnsureGuiApplication();
        QIcon::setThemeName(QStringLiteral("silk"));
        m_pDock = MakeDock();
        // The flag is static and outlives the dock. Without this line a notice shown in one test
        // would suppress it in the next, and results would depend on the test order.
        HDRPostProcessingDockWidget::s_bPresetOpacityNoticeShown = false;
        // Drops whatever was recorded while the dock was built, because the tests compare the
        // complete list of host calls.
        m_Host.Clear();
    }
    void TearDown() override
    {
        // The dock goes first, while the host, the options and the stack it may point to still
        // exist.
        m_pDock.reset();
        // The check is static state of CPostProcessing and would otherwise carry over into the
        // next test.
        CPostProcessing::SetKnownKernelCheck(nullptr);
    }

    // `rows` checked stack rows over as many operators of `m_Stack`.
    void FillStack(int rows)
    {
        // Resizing keeps the operators that are already there. When a test calls this repeatedly
        // with the same count, the bActive values of the previous round remain and may differ from
        // the freshly checked rows.
        m_Stack.m_vecOperators.resize(rows);
        // Adding and checking rows would otherwise emit the list's change signals into the dock
        // before rows and operators match. The blocker lasts until the function returns.
        const QSignalBlocker blocker(m_pDock->m_pChoosenFilterList);
        for (int row = 0; row < rows; ++row)
        {
            // Passing the list as parent appends the item and gives the list ownership, so nothing
            // has to be deleted here.
            auto *item = new QListWidgetItem(QStringLiteral("Filter %1").arg(row), m_pDock->m_pChoosenFilterList);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
        m_pDock->currentPostProcessing = &m_Stack;
    }

    // Moves the intensity to `percent` and confirms it, as the control does.
    void SetIntensity(int percent)
    {
        // The value goes in first and the signal is emitted by hand afterwards, so a slot that
        // reads the slider finds the new percentage.
        m_pDock->m_pPPIntensitySlider->setValueSynced(percent);
        emit m_pDock->m_pPPIntensitySlider->valueUpdated();
    }

    // Members are built from top to bottom and destroyed in reverse. The screen width, host,
    // dialog runner and options are therefore in place before SetUp() makes the dock; keep the
    // dock pointer last.
    testsupport::CScreenWidthScope m_Screen{1920};
    testsupport::CRecordingDockHost m_Host;
    testsupport::CScriptedDialogRunner m_Dialogs;
    CInformationOption m_Options;
    CPostProcessing m_Stack;
    std::unique_ptr<HDRPostProcessingDockWidget> m_pDock;
};

// A new dock is made for each screen width and measured first empty, then with 29 and with 30
// rows. In the table the full height is 30 times one less than the empty height, minus 1: 30 * 18
// - 1 = 539 for the smallest desktop.
TEST(FilterStackSizes, FollowTheDesktopClass)
{
    testsupport::EnsureGuiApplication();
    const struct
    {
        int screenWidth, group, list, emptyHeight, fullHeight;
    } cases[] = {
        {1920, 314, 290, 19, 539},
        {2560, 394, 370, 24, 689},
        {3840, 504, 480, 29, 839},
    };
    for (const auto &c : cases)
    {
        // The width has to be replaced before MakeDock(), since the sizes are checked on the dock
        // as it was constructed.
        testsupport::CScreenWidthScope screen(c.screenWidth);
        testsupport::CRecordingDockHost host;
        auto dock = MakeDock();
        // Equal minimum and maximum mean that the group has a fixed width. The list inside is 24
        // pixels narrower in all three classes, for example 314 - 290.
        EXPECT_EQ(dock->m_pChoosenFilterGroupBox->minimumWidth(), c.group) << c.screenWidth;
        EXPECT_EQ(dock->m_pChoosenFilterGroupBox->maximumWidth(), c.group) << c.screenWidth;
        EXPECT_EQ(dock->m_pChoosenFilterList->width(), c.list) << c.screenWidth;
        // One empty row when the stack is empty, 30 rows from 29 on.
        EXPECT_EQ(dock->m_pChoosenFilterList->height(), c.emptyHeight) << c.screenWidth;
        for (int row = 0; row < 29; ++row)
            dock->m_pChoosenFilterList->addItem(QStringLiteral("Filter"));
        // The rows were put straight into the list, so the test itself asks the dock to fit the
        // height to them.
        dock->updateListHeader();
        EXPECT_EQ(dock->m_pChoosenFilterList->height(), c.fullHeight) << c.screenWidth;
        dock->m_pChoosenFilterList->addItem(QStringLiteral("Filter"));
        dock->updateListHeader();
        EXPECT_EQ(dock->m_pChoosenFilterList->height(), c.fullHeight) << "capped at 30 rows";
        // A plain TEST has no TearDown(), so the static kernel check is cleared by hand in every
        // round.
        CPostProcessing::SetKnownKernelCheck(nullptr);
    }
}

// Checks the neutral value and its two nearest neighbours, so that a tolerance around 100 would be
// noticed. The stack is attached but holds no operators.
TEST_F(FilterStack, IntensityCountsEveryStepAwayFromHundredAsChanged)
{
    const struct
    {
        int percent;
        bool changed;
    } cases[] = {{100, false}, {99, true}, {101, true}};
    m_pDock->currentPostProcessing = &m_Stack;
    for (const auto &c : cases)
    {
        // The notice appears once per run, so without this reset the case 101 would show no dialog
        // after 99 had used it up.
        HDRPostProcessingDockWidget::s_bPresetOpacityNoticeShown = false;
        m_Dialogs.m_Runs.clear();
        m_Host.Clear();
        // An answer is queued for 100 as well, where no dialog is expected. Should one appear
        // there, the count below reports it.
        m_Dialogs.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Ok")));
        SetIntensity(c.percent);
        EXPECT_EQ(m_Dialogs.m_Runs.size(), c.changed ? 1 : 0) << c.percent;
        // A value switch without an operator: the request only, no preset
        // waits, whatever the value.
        EXPECT_EQ(m_Host.Names(), QStringList({"updateCurrentPostProcessing"})) << c.percent;
        // The pipeline mixes by the relative value it gets in its snapshot.
        SPostProcessingSettings settings;
        m_pDock->fillPostProcessingSettings(settings);
        // The percentage is divided by 200, so the neutral 100 becomes 0.5, while 99 gives 0.495
        // and 101 gives 0.505.
        EXPECT_FLOAT_EQ(settings.dock.fIntensity, c.percent / 200.0f) << c.percent;
        // Lets the next case start from the neutral value. The calls this causes are removed by
        // the clearing at the top of the next round.
        SetIntensity(100);
    }
    // Detaches the fixture's stack, so the dock no longer points to it when it is destroyed.
    m_pDock->currentPostProcessing = nullptr;
}

TEST_F(FilterStack, OpacityNoticeShowsOncePerRunAndOnlyWhenWanted)
{
    // Unwanted at the first change: not shown, and not used up.
    m_Options.m_bShowInformation = false;
    // The option is off, so this change must leave the flag unset; otherwise the user would never
    // see the notice after turning the dialogs on.
    SetIntensity(150);
    EXPECT_TRUE(m_Dialogs.m_Runs.isEmpty());
    EXPECT_FALSE(HDRPostProcessingDockWidget::s_bPresetOpacityNoticeShown);

    m_Options.m_bShowInformation = true;
    m_Dialogs.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Ok")));
    // The flag is still unset from the first change, so this second change brings the notice.
    SetIntensity(120);
    ASSERT_EQ(m_Dialogs.m_Runs.size(), 1);
    EXPECT_EQ(m_Dialogs.m_Runs[0].title, QStringLiteral("Preset Deckkraft verändert"));
    EXPECT_EQ(m_Dialogs.m_Runs[0].text,
              QStringLiteral("Sie haben die Preset Deckkraft verändert. Diese wird nicht automatisch zurückgesetzt."));
    EXPECT_EQ(m_Dialogs.m_Runs[0].buttons, QStringList({"Ok"}));
    EXPECT_EQ(m_Dialogs.m_Runs[0].styleSheet, QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));

    // Back to 100 % and away again: never a second time in this run.
    SetIntensity(100);
    // The only queued answer was used at 120. A second notice would raise the number of runs above
    // 1.
    SetIntensity(80);
    EXPECT_EQ(m_Dialogs.m_Runs.size(), 1);
    // Without a stack nothing is recomputed.
    EXPECT_TRUE(m_Host.Names().isEmpty()) << m_Host.Names().join(',').toStdString();
}

// Each case prepares eight rows, emits one of the list's context signals and compares rows,
// operators and dock flags afterwards. The case "up to" with rows 2 and 5 selected counts from the
// last one: rows 0 to 5 go on, including row 3 that was off, and rows 6 and 7 go off.
TEST_F(FilterStack, StackButtonsSwitchRowsAndOperatorsWithoutTheRowSlot)
{
    using Signal = void (_QListWidget::*)();
    const struct
    {
        const char *why;
        // A pointer to the signal itself, so one loop can emit four different signals from the
        // same list.
        Signal contextSignal;
        QVector<int> selected;
        QVector<int> unchecked; // before the click
        QVector<int> checked;   // after it
    } cases[] = {
        {"all on", &_QListWidget::contextFilterAllActivate, {}, {1, 4, 7}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"up to the last selected row", &_QListWidget::contextFilterAllToggle, {2, 5}, {3}, {0, 1, 2, 3, 4, 5}},
        {"up to without selection: row 0", &_QListWidget::contextFilterAllToggle, {}, {}, {0}},
        {"only the selected rows", &_QListWidget::contextFilterAllSingle, {2, 5}, {}, {2, 5}},
        {"all off", &_QListWidget::contextFilterAllDeactivate, {3}, {}, {}},
    };
    for (const auto &c : cases)
    {
        // FillStack() appends rows, so the rows of the previous case have to go first to keep the
        // count at eight.
        m_pDock->m_pChoosenFilterList->clear();
        FillStack(8);
        for (int row : c.unchecked)
            m_pDock->m_pChoosenFilterList->item(row)->setCheckState(Qt::Unchecked);
        // Through the selection model: the list's single selection would
        // keep only the last row, the buttons read any number.
        QListWidget *list = m_pDock->m_pChoosenFilterList;
        // Select without a clearing flag adds each row to the selection, so rows 2 and 5 end up
        // selected together.
        for (int row : c.selected)
            list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
        // Unchecking rows above ran without a signal blocker and may have reached the dock. The
        // flag and the recorded calls are reset only now, so what is found later comes from the
        // button.
        m_Stack.m_bRecalc = false;
        m_Host.Clear();

        ::testing::internal::CaptureStdout();
        // Only the emit is captured, so the log holds the output of this one click and not that of
        // the preparation.
        emit(m_pDock->m_pChoosenFilterList->*c.contextSignal)();
        const std::string log = ::testing::internal::GetCapturedStdout();

        // The slot's name in the output is taken as the sign that it ran. Setting eight check
        // states must not run it row by row.
        EXPECT_EQ(log.find("operatorItemChanged"), std::string::npos) << c.why;
        for (int row = 0; row < 8; ++row)
        {
            // The state is kept in three places that have to agree after a click: the row's check
            // mark, the operator's bActive and the dock's own flag vector.
            const bool on = c.checked.contains(row);
            EXPECT_EQ(m_pDock->m_pChoosenFilterList->item(row)->checkState(), on ? Qt::Checked : Qt::Unchecked)
                << c.why << ", row " << row;
            EXPECT_EQ(m_Stack.m_vecOperators[row].bActive, on) << c.why << ", row " << row;
            EXPECT_EQ(m_pDock->m_vecStackActiveFlags[row], on) << c.why << ", row " << row;
        }
        EXPECT_TRUE(m_Stack.m_bRecalc) << c.why;
        // The lists are compared whole and in order, so one click has to give exactly one
        // recomputation, followed by the highlight, however many rows it switched.
        EXPECT_EQ(m_Host.Names(), QStringList({"updateCurrentPostProcessing", "highlightPostProcessingDockWidget"}))
            << c.why;
        // The title counts the active rows against all rows, for example 6/8 after "up to" with
        // row 5 selected last.
        EXPECT_EQ(m_pDock->m_pChoosenFilterGroupBox->title(),
                  QStringLiteral("gewählte Filter (%1/8)").arg(c.checked.size()))
            << c.why;
    }
    m_pDock->currentPostProcessing = nullptr;
}

// There is a row but no attached stack. The row still gets its check mark and the dock its
// highlight, but no recomputation may be requested.
TEST_F(FilterStack, StackButtonsWithoutAStackOnlyMarkTheRows)
{
    m_pDock->m_pChoosenFilterList->addItem(QStringLiteral("Filter"));
    m_pDock->m_pChoosenFilterList->item(0)->setCheckState(Qt::Unchecked);
    m_pDock->m_pStacklistAllActiveButton->click();
    EXPECT_EQ(m_pDock->m_pChoosenFilterList->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(m_Host.Names(), QStringList({"highlightPostProcessingDockWidget"}));
}

// The program builds its docks before the main window becomes their host: a
// stack button reaches the host installed after the dock.
TEST(FilterStackHost, AStackButtonReachesTheHostInstalledAfterTheDock)
{
    testsupport::EnsureGuiApplication();
    std::unique_ptr<HDRPostProcessingDockWidget> dock = MakeDock();
    // Unlike in the fixture, the host is created after the dock, so a host pointer stored during
    // construction would miss it.
    testsupport::CRecordingDockHost host;
    dock->m_pStacklistAllActiveButton->click();
    EXPECT_EQ(host.Names(), QStringList({"highlightPostProcessingDockWidget"}));
}

// Checks that the visible list and the operator vector shrink and grow together: 2 to 1 by the
// removal, then back to 2 by the addition.
TEST_F(FilterStack, DoubleClicksAddToTheStackOrRemoveFromIt)
{
    FillStack(2);
    m_pDock->m_pPostProcessList->addItem(QStringLiteral("Filter"));
    // Real mouse events need a laid-out window. The height gives both lists room, so that their
    // first rows have usable positions.
    m_pDock->resize(600, 1800);
    m_pDock->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pDock.get()));
    const auto doubleClick = [](QListWidget *list) {
        // visualItemRect() answers in viewport coordinates, which is why the clicks go to the
        // viewport and not to the list itself.
        const QRect rect = list->visualItemRect(list->item(0));
        ::testing::internal::CaptureStdout();
        // The second press of a double click arrives as the double click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        return ::testing::internal::GetCapturedStdout();
    };
    // The removal asks first and gets this answer. For the addition below nothing is queued.
    m_Dialogs.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    doubleClick(m_pDock->m_pChoosenFilterList);
    EXPECT_EQ(m_pDock->m_pChoosenFilterList->count(), 1);
    EXPECT_EQ(m_Stack.m_vecOperators.size(), 1);
    doubleClick(m_pDock->m_pPostProcessList);
    EXPECT_EQ(m_pDock->m_pChoosenFilterList->count(), 2);
    EXPECT_EQ(m_Stack.m_vecOperators.size(), 2);
    m_pDock->currentPostProcessing = nullptr;
}

// The context menu entries work by clicking buttons that the user doesn't see. Each signal has to
// click its own button once, so a swapped connection shows up as a missing click.
TEST_F(FilterStack, ContextSignalsClickTheirHiddenButtons)
{
    HDRPostProcessingDockWidget &dock = *m_pDock;
    using Filter = HDRPostProcessListWidget;
    using Stack = _QListWidget;
    const struct
    {
        QListWidget *list;
        // The signals belong to two different list classes. Lambdas without captures convert to
        // this plain function pointer, and each casts the list back to its real class.
        void (*emitSignal)(QListWidget *);
        QPushButton *button;
    } cases[] = {
        {dock.m_pPostProcessList, [](QListWidget *l) { emit static_cast<Filter *>(l)->contextFilterAll(); },
         dock.m_pFilterAllButton},
        {dock.m_pPostProcessList, [](QListWidget *l) { emit static_cast<Filter *>(l)->contextFilterEnhance(); },
         dock.m_pEnhanceButton},
        {dock.m_pPostProcessList, [](QListWidget *l) { emit static_cast<Filter *>(l)->contextFilterGeometry(); },
         dock.m_pGeometryButton},
        {dock.m_pPostProcessList, [](QListWidget *l) { emit static_cast<Filter *>(l)->contextFilterExposure(); },
         dock.m_pExposureButton},
        {dock.m_pPostProcessList, [](QListWidget *l) { emit static_cast<Filter *>(l)->contextFilterColorize(); },
         dock.m_pColorizeButton},
        {dock.m_pPostProcessList, [](QListWidget *l) { emit static_cast<Filter *>(l)->contextFilterSmooth(); },
         dock.m_pSmoothButton},
        {dock.m_pPostProcessList, [](QListWidget *l) { emit static_cast<Filter *>(l)->contextFilterArtistic(); },
         dock.m_pArtisticButton},
        {dock.m_pPostProcessList, [](QListWidget *l) { emit static_cast<Filter *>(l)->contextFilterMask(); },
         dock.m_pMaskButton},
        {dock.m_pPostProcessList, [](QListWidget *l) { emit static_cast<Filter *>(l)->contextFilterPanorama(); },
         dock.m_pPanoramaButton},
        {dock.m_pPostProcessList, [](QListWidget *l) { emit static_cast<Filter *>(l)->contextFilterNone(); },
         dock.m_pFilterNoneButton},
        {dock.m_pChoosenFilterList, [](QListWidget *l) { emit static_cast<Stack *>(l)->contextFilterAllActivate(); },
         dock.m_pStacklistAllActiveButton},
        {dock.m_pChoosenFilterList, [](QListWidget *l) { emit static_cast<Stack *>(l)->contextFilterAllToggle(); },
         dock.m_pStacklistUptothisButton},
        {dock.m_pChoosenFilterList, [](QListWidget *l) { emit static_cast<Stack *>(l)->contextFilterAllSingle(); },
         dock.m_pStacklistOnlythisButton},
        {dock.m_pChoosenFilterList, [](QListWidget *l) { emit static_cast<Stack *>(l)->contextFilterAllDeactivate(); },
         dock.m_pStacklistAllInActiveButton},
    };
    dock.show();
    for (const auto &c : cases)
    {
        // Asks whether the button would show inside the dock, regardless of the window's own state
        // on the screen.
        EXPECT_FALSE(c.button->isVisibleTo(&dock)) << c.button->toolTip().toStdString();
        QSignalSpy clicks(c.button, &QPushButton::clicked);
        c.emitSignal(c.list);
        EXPECT_EQ(clicks.count(), 1) << c.button->toolTip().toStdString();
    }
}

TEST_F(FilterStack, AreaControlsReachTheirSlots)
{
    HDRPostProcessingDockWidget &dock = *m_pDock;
    // The two view switches set their engine flags.
    dock.m_pPanoramaModeCheckBox->click();
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    dock.m_pRadiusDisplayButton->click();
    EXPECT_EQ(MP_UI_GetRadiusDisplay(), 1);
    EXPECT_TRUE(dock.m_pRadiusDisplayButton->isCheckable());
    // Both switches are global engine state, so they are set back for the tests that follow.
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetRadiusDisplay(0);
    // The copy to the source starts with its undo point.
    m_Host.Clear();
    dock.m_pCopyToOriginalButton->click();
    ASSERT_FALSE(m_Host.Names().isEmpty());
    EXPECT_EQ(m_Host.Names().first(), QStringLiteral("setUndo"));
    EXPECT_EQ(dock.m_pCopyToOriginalButton->text(), QStringLiteral("  copy2original"));
    // The mask transfer starts by taking the result at full size.
    g_Options.m_bPreviewMode = true;
    m_Host.Clear();
    dock.m_pSelectivePainterTransferMaskButton->click();
    // value(0) yields an empty string when nothing was recorded, so the comparison fails cleanly
    // instead of reading past the end.
    EXPECT_EQ(m_Host.Names().value(0), QStringLiteral("togglePreviewModeButton"));
    // The intensity starts neutral, one page below the group per definition.
    EXPECT_EQ(dock.m_pPPIntensitySlider->value(), 100);
    EXPECT_EQ(dock.m_pEffectsStackedWidget->count(), dock.m_vecOperators.size());
    // The records are looked up by definition index, so a missing or extra one would shift the
    // widgets of later operators.
    EXPECT_EQ(dock.m_vecOperatorWidgets.size(), dock.m_vecOperators.size()) << "one record per definition";
}
} // namespace

} // namespace FilterStack_test
