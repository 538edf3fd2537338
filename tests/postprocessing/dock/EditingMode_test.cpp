// The dock's editing modes and the information assistant: which areas each
// mode shows, the parameter pages following the stack in expert mode, the
// mode buttons acting as a radio pair, the assistant's rows and what its
// buttons do, and the sections' order in the dock.
#include "tests/postprocessing/dock/DockAreaFixture.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/Collapsible.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/PushButtons.h"
#include "postprocessing/dock/OperatorListWidgets.h"
#include "postprocessing/dock/StackListWidget.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>

#include <string>

namespace EditingMode_test
{
namespace
{
using Dock = HDRPostProcessingDockWidget;

// Starts each test in finish mode with the optimizers off and the assistant's rows recomputed, so
// a test sees only the functions it switches on itself. m_pDock and m_Host come from DockArea.
class EditingMode : public DockArea
{
  protected:
    // The optimizers start on by the default options; off, no function is
    // active.
    void SetUp() override
    {
        DockArea::SetUp();
        // The three steps depend on their order: the click changes the state, the recomputation
        // brings the rows in line with it, and clearing last drops the calls that the click may
        // have left in the host's record.
        m_pDock->m_pOptimizeAllInActiveButton->click();
        m_pDock->RecalcExpertInfoArea();
        m_Host.Clear();
    }
    // The texts of the assistant's visible labels, top to bottom, joined
    // by "|".
    std::string VisibleRows() const
    {
        // findChildren() walks the object tree, so the texts come in the order the labels were
        // created. That equals top to bottom only while the builder creates them in that order.
        QStringList rows;
        for (const QLabel *label : m_pDock->m_pInfoAreaGroupBox->findChildren<QLabel *>())
        {
            // isHidden() looks at the widget's own flag. isVisible() would also need every
            // ancestor to be shown, and most tests here never show the dock.
            if (!label->isHidden())
                rows << label->text();
        }
        return rows.join('|').toStdString();
    }
    // The buttons of one row must follow its label.
    void ExpectRowWidgetsAgree() const
    {
        // A new assistant row needs an entry here, otherwise its two buttons go unchecked. The
        // check only compares flags and also passes when a whole row is hidden, so tests pair it
        // with VisibleRows() to pin down which rows show.
        const struct
        {
            QWidget *button;
            QLabel *label;
            QWidget *clear;
        } rows[] = {
            {m_pDock->m_pInfoAreaColorFilterButton, m_pDock->m_pInfoAreaColorFilterLabel,
             m_pDock->m_pInfoAreaColorFilterClearButton},
            {m_pDock->m_pInfoAreaFilmTypeButton, m_pDock->m_pInfoAreaFilmTypeLabel,
             m_pDock->m_pInfoAreaFilmTypeClearButton},
            {m_pDock->m_pInfoAreaOptimizerButton, m_pDock->m_pInfoAreaOptimizerLabel,
             m_pDock->m_pInfoAreaOptimizerClearButton},
            {m_pDock->m_pInfoAreaHSLBlendButton, m_pDock->m_pInfoAreaHSLBlendLabel,
             m_pDock->m_pInfoAreaHSLBlendClearButton},
            {m_pDock->m_pInfoAreaColorToneButton, m_pDock->m_pInfoAreaColorToneLabel,
             m_pDock->m_pInfoAreaColorToneClearButton},
            {m_pDock->m_pInfoAreaVirtualDetailButton, m_pDock->m_pInfoAreaVirtualDetailLabel,
             m_pDock->m_pInfoAreaVirtualDetailClearButton},
            {m_pDock->m_pInfoAreaGrainAnalogButton, m_pDock->m_pInfoAreaGrainAnalogLabel,
             m_pDock->m_pInfoAreaGrainAnalogClearButton},
            {m_pDock->m_pInfoAreaGrainFraktalButton, m_pDock->m_pInfoAreaGrainFraktalLabel,
             m_pDock->m_pInfoAreaGrainFraktalClearButton},
            {m_pDock->m_pInfoAreaLUTButton, m_pDock->m_pInfoAreaLUTLabel, m_pDock->m_pInfoAreaLUTClearButton},
            {m_pDock->m_pInfoAreaFocusPeakingButton, m_pDock->m_pInfoAreaFocusPeakingLabel,
             m_pDock->m_pInfoAreaFocusPeakingClearButton},
        };
        for (const auto &row : rows)
        {
            EXPECT_EQ(row.button->isHidden(), row.label->isHidden()) << row.label->text().toStdString();
            EXPECT_EQ(row.clear->isHidden(), row.label->isHidden()) << row.label->text().toStdString();
        }
    }
    // Marks a LUT as present by its size alone, without reading a file; a size of 0 counts as no
    // LUT. The assistant's rows do not follow, so a caller still has to enter expert mode or call
    // RecalcExpertInfoArea().
    void LoadLut()
    {
        m_pDock->m_iLUTSize = 17;
        m_pDock->updateLutArea();
    }
    // Goes through the real button so that its handler runs. Entering expert mode this way also
    // recomputes the assistant's rows, which several tests rely on instead of calling
    // RecalcExpertInfoArea().
    void Expert() { m_pDock->m_pExpertModeButton->click(); }
};

// Runs one table three times: at the start, after switching to expert mode and after switching
// back. The third pass catches an area that one mode changes and the other does not restore.
TEST_F(EditingMode, EachModeShowsItsAreas)
{
    Dock &dock = *m_pDock;
    // The two flags say whether the area shows in each mode. The filter list has false and true:
    // hidden at the start, shown in expert mode, hidden again afterwards. Two false flags mean
    // that neither mode brings the area up, as with the grey conversion.
    const struct
    {
        QWidget *area;
        bool finish;
        bool expert;
        const char *name;
    } areas[] = {
        {dock.m_pToneMappingGroup, false, false, "tone-mapping list"},
        {dock.m_pPostProcessGroup, false, true, "filter list"},
        {dock.m_pGreyScaleGroupBox, false, false, "grey conversion"},
        {dock.m_pFilmTypGroupBox, true, false, "film type"},
        {dock.m_pTonemappingMultipleGroupBox, false, false, "light effect"},
        {dock.m_pStructureGroupBox, false, false, "structure"},
        {dock.m_pOptimizeGroupBox, true, false, "optimizer"},
        {dock.m_pSCAGroupBox, true, false, "smart colour space"},
        {dock.m_pInfoAreaGroupBox, false, true, "information assistant"},
        {dock.m_pColorTonesGroupBox, false, false, "colour tones"},
        {dock.m_pVirtualDetailGroupBox, true, false, "virtual detail"},
        {dock.m_pGrainGroupBox, true, false, "grain"},
        {dock.m_pStencilGroupBox, true, false, "stencil"},
        {dock.m_pSelectivePainterGroupBox, true, false, "selective painter"},
        {dock.m_pColorModuleGroupBox, true, false, "colour module"},
        {dock.m_pLUTGroupBox, true, false, "LUT"},
        {dock.m_pFocusPeakingGroupBox, true, false, "focus peaking"},
        {dock.m_pWebAnimGroupBox, false, false, "web animation"},
        {dock.m_pChoosenFilterGroupBox, false, true, "stack"},
        {dock.m_pEffectsStackedWidget, false, false, "pages of an empty stack"},
        {dock.m_pRadarCollapsible, true, true, "loupe, which no mode touches"},
    };
    EXPECT_TRUE(dock.m_pFinishModeButton->isChecked());
    EXPECT_FALSE(dock.m_pExpertModeButton->isChecked());
    for (const auto &a : areas)
        EXPECT_EQ(!a.area->isHidden(), a.finish) << "finish mode at start: " << a.name;

    Expert();
    EXPECT_TRUE(dock.m_pExpertModeButton->isChecked());
    EXPECT_FALSE(dock.m_pFinishModeButton->isChecked());
    for (const auto &a : areas)
        EXPECT_EQ(!a.area->isHidden(), a.expert) << "expert mode: " << a.name;

    dock.m_pFinishModeButton->click();
    for (const auto &a : areas)
        EXPECT_EQ(!a.area->isHidden(), a.finish) << "back in finish mode: " << a.name;
}

// The pages need both expert mode and at least one row in the stack. The steps cover one row in
// finish mode, one row in expert mode, finish mode again, and expert mode with the stack emptied.
TEST_F(EditingMode, PagesFollowTheStackOnlyInExpertMode)
{
    Dock &dock = *m_pDock;
    // item(0) of an empty list is null, so the test stops here instead of handing a null item to
    // addNewOperator().
    ASSERT_GT(dock.m_pPostProcessList->count(), 0);
    // A row added in finish mode keeps the pages hidden.
    dock.addNewOperator(dock.m_pPostProcessList->item(0));
    ASSERT_EQ(dock.m_pChoosenFilterList->count(), 1);
    EXPECT_TRUE(dock.m_pEffectsStackedWidget->isHidden());
    Expert();
    EXPECT_FALSE(dock.m_pEffectsStackedWidget->isHidden()) << "one row: its page";
    dock.m_pFinishModeButton->click();
    EXPECT_TRUE(dock.m_pEffectsStackedWidget->isHidden());
    Expert();
    // No mode button is clicked between this call and the check, so hiding the pages has to come
    // from the change to the stack.
    dock.ClearOperatorStack();
    EXPECT_TRUE(dock.m_pEffectsStackedWidget->isHidden()) << "the stack emptied in expert mode";
}

TEST_F(EditingMode, ModeButtonsActAsARadioPair)
{
    Dock &dock = *m_pDock;
    // Each button is clicked once while unchecked and once while already checked. An ordinary
    // checkable button would switch itself off on the second click; here it has to stay on and its
    // partner off.
    const struct
    {
        QPushButton *click;
        bool expert;
    } clicks[] = {
        {dock.m_pFinishModeButton, false}, // the checked one again
        {dock.m_pExpertModeButton, true},
        {dock.m_pExpertModeButton, true}, // the checked one again
        {dock.m_pFinishModeButton, false},
    };
    for (const auto &c : clicks)
    {
        c.click->click();
        EXPECT_EQ(dock.m_pExpertModeButton->isChecked(), c.expert) << c.click->text().toStdString();
        EXPECT_EQ(dock.m_pFinishModeButton->isChecked(), !c.expert) << c.click->text().toStdString();
        // The stack's group stands for the areas as a whole: it shows only in expert mode, so this
        // ties the check marks to what the dock displays.
        EXPECT_EQ(dock.m_pChoosenFilterGroupBox->isHidden(), !c.expert);
    }
}

TEST_F(EditingMode, AssistantListsTheActiveFunctions)
{
    Dock &dock = *m_pDock;
    // Expert mode is entered while nothing is active, so the rows expected further down can only
    // come from the explicit recomputations.
    Expert();
    // The test program has no film-type file beside it: an empty combo is no
    // film type either.
    ASSERT_EQ(dock.m_pFilmTypComboBox->count(), 0);
    EXPECT_EQ(VisibleRows(), "keine Sonderfunktionen aktiv");
    ExpectRowWidgetsAgree();

    ReadOneFilmType();
    // Type 0 counts as no film type, so the test picks the next row of the combo to get an active
    // one.
    dock.m_pFilmTypComboBox->setCurrentIndex(1);
    LoadLut();
    EXPECT_EQ(VisibleRows(), "keine Sonderfunktionen aktiv") << "rows wait for a recomputation";
    dock.RecalcExpertInfoArea();
    EXPECT_EQ(VisibleRows(), "Fotofilm aktiv|LUT aktiv");
    ExpectRowWidgetsAgree();

    // Natural grain: the start state (engine default off) is no row; another
    // form is.
    ASSERT_EQ(MP_UI_GetGrainAnalogDefault(), 0);
    dock.m_pGrainAnalogFormButton2->click();
    dock.RecalcExpertInfoArea();
    // Natural grain was switched on last but stands between film type and LUT: the rows keep a
    // fixed order, whatever the order of activation.
    EXPECT_EQ(VisibleRows(), "Fotofilm aktiv|Natürliches Korn aktiv|LUT aktiv");

    dock.m_pFocusPeakingButton->click();
    dock.m_pVirtualDetailCat1Button->click();
    dock.m_pGrainFraktalButton->click();
    dock.m_pOptimizeAllActiveButton->click();
    // One recomputation has to pick up all four changes made since the last one.
    dock.RecalcExpertInfoArea();
    // Seven of the ten rows that ExpectRowWidgetsAgree() knows. Colour filter, HSL blend and
    // colour tone are not switched on in this test, so their labels and buttons must stay hidden.
    EXPECT_EQ(VisibleRows(), "Fotofilm aktiv|Optimierungs-Assistent aktiv|Virtual Detail aktiv|Natürliches Korn "
                             "aktiv|Fraktales Korn aktiv|LUT aktiv|Focus-Peaking aktiv");
    ExpectRowWidgetsAgree();
}

// The functions are switched on before expert mode is entered, so entering it computes the five
// rows. After that the test never recomputes them itself: each clear button has to make its own
// row go.
TEST_F(EditingMode, ClearButtonsSwitchTheirFunctionOff)
{
    Dock &dock = *m_pDock;
    ReadOneFilmType();
    dock.m_pFilmTypComboBox->setCurrentIndex(1);
    LoadLut();
    dock.m_pFocusPeakingButton->click();
    dock.m_pVirtualDetailCat1Button->click();
    dock.m_pOptimizeAllActiveButton->click();
    Expert();
    // Has to hold before going on, because the later checks look for a row being gone and would
    // also pass for a row that never appeared.
    ASSERT_EQ(VisibleRows(),
              "Fotofilm aktiv|Optimierungs-Assistent aktiv|Virtual Detail aktiv|LUT aktiv|Focus-Peaking aktiv");

    // Drops the calls recorded while the functions were switched on, so that the comparison with
    // Edit() sees only what the LUT's clear button caused.
    m_Host.Clear();
    dock.m_pInfoAreaLUTClearButton->click();
    EXPECT_EQ(dock.lutSize(), 0) << "the LUT was reset";
    EXPECT_EQ(VisibleRows().find("LUT"), std::string::npos);
    EXPECT_EQ(m_Host.Names(), Edit()) << "through the reset's own edit road";

    // The lambdas capture the dock by reference and run after the click, so they read the new
    // state. The LUT is handled before the loop because its host calls are checked as well.
    const struct
    {
        GUI::CPushButton *clear;
        std::function<bool()> off;
        const char *row;
    } clears[] = {
        {dock.m_pInfoAreaFilmTypeClearButton, [&] { return dock.filmType() == 0; }, "Fotofilm aktiv"},
        {dock.m_pInfoAreaFocusPeakingClearButton, [&] { return !dock.isFocusPeakingOn(); }, "Focus-Peaking aktiv"},
        {dock.m_pInfoAreaVirtualDetailClearButton, [&] { return !dock.isVirtualDetailActive(); },
         "Virtual Detail aktiv"},
        {dock.m_pInfoAreaOptimizerClearButton,
         [&] { return !dock.isOptimizerDeNoiseChecked() && !dock.isAnyOtherOptimizerChecked(); },
         "Optimierungs-Assistent aktiv"},
    };
    for (const auto &c : clears)
    {
        c.clear->click();
        // For the optimizer this asks two getters, since noise removal is reported apart from the
        // other optimizers and both have to be off.
        EXPECT_TRUE(c.off()) << c.row;
        EXPECT_EQ(VisibleRows().find(c.row), std::string::npos) << c.row;
    }
    // Nothing is switched on again between the clicks, so the rows shrink from five to four with
    // the LUT and to none after the loop, which brings back the text for no active function.
    EXPECT_EQ(VisibleRows(), "keine Sonderfunktionen aktiv");
    EXPECT_TRUE(dock.isExpertMode()) << "clearing stays in expert mode";
}

TEST_F(EditingMode, RowButtonReturnsToFinishModeWithoutRecomputingRows)
{
    Dock &dock = *m_pDock;
    LoadLut();
    Expert();
    ASSERT_EQ(VisibleRows(), "LUT aktiv");
    // Removes the LUT without telling the assistant, which leaves its row outdated on purpose. A
    // recomputation on the way back to finish mode would hide the label, so finding it still shown
    // at the end proves that none ran.
    dock.clearLut();
    dock.updateLutArea();
    dock.m_pInfoAreaLUTButton->click();
    EXPECT_FALSE(dock.isExpertMode());
    EXPECT_TRUE(dock.m_pFinishModeButton->isChecked());
    // Leaving expert mode must also bring the function's own area back, where the user can change
    // it.
    EXPECT_FALSE(dock.m_pLUTGroupBox->isHidden());
    EXPECT_FALSE(dock.m_pInfoAreaLUTLabel->isHidden()) << "the rows stay as they were";
}

// Builds a new dock for each desktop width, because the sizes are read from a dock constructed
// under that width. 1920 and 2560 differ only in the assistant's width (314 and 394), while 3840
// also enlarges the buttons, the top margin and the mode buttons.
TEST_F(EditingMode, AssistantSizesFollowTheDesktop)
{
    const struct
    {
        int screen;
        int width;
        int button;
        int top;
        int modeHeight;
    } cases[] = {{1920, 314, 20, 6, 24}, {2560, 394, 20, 6, 24}, {3840, 504, 28, 12, 32}};
    for (const auto &c : cases)
    {
        // Has to stand before the dock is built. Being declared first, it is also destroyed after
        // the dock at the end of each round.
        testsupport::CScreenWidthScope screen(c.screen);
        ::testing::internal::CaptureStdout();
        // On the heap: the dock holds its LUT tables inline.
        const auto made = std::make_unique<Dock>(QStringLiteral("Expertenmodus"));
        const Dock &dock = *made;
        ::testing::internal::GetCapturedStdout();
        // Equal minimum and maximum mean that the width is fixed and the layout cannot stretch or
        // squeeze the group.
        EXPECT_EQ(dock.m_pInfoAreaGroupBox->minimumWidth(), c.width) << c.screen;
        EXPECT_EQ(dock.m_pInfoAreaGroupBox->maximumWidth(), c.width) << c.screen;
        EXPECT_EQ(dock.m_pInfoAreaLUTButton->size(), QSize(c.button, c.button)) << c.screen;
        EXPECT_EQ(dock.m_pInfoAreaLUTClearButton->size(), QSize(c.button, c.button)) << c.screen;
        // QMargins takes left, top, right and bottom, so only the top margin changes with the
        // desktop.
        EXPECT_EQ(dock.m_pInfoAreaGroupBox->layout()->contentsMargins(), QMargins(6, c.top, 6, 6)) << c.screen;
        EXPECT_EQ(dock.m_pExpertModeButton->height(), c.modeHeight) << c.screen;
        EXPECT_EQ(dock.m_pFinishModeButton->height(), c.modeHeight) << c.screen;
    }
    EXPECT_EQ(m_pDock->m_pInfoAreaLUTButton->icon().name(), QStringLiteral("InfoArea_LUT"));
    EXPECT_EQ(m_pDock->m_pInfoAreaOptimizerClearButton->icon().name(), QStringLiteral("InfoArea_Clear"));
    EXPECT_EQ(m_pDock->m_pExpertModeButton->toolTip(),
              QStringLiteral("<H4><p>tooltip Expertenmodus Button</p></H4><p></p>"));
}

TEST_F(EditingMode, SectionsStandInTheBuildersOrder)
{
    Dock &dock = *m_pDock;
    // Lists hidden sections too, since a hidden widget keeps its place in the layout. The order
    // therefore holds for both modes.
    const QList<QWidget *> expected = {
        dock.m_pRadarCollapsible,     dock.m_pInfoAreaGroupBox,
        dock.m_pSCAGroupBox,          dock.m_pToneMappingGroup,
        dock.m_pPostProcessGroup,     dock.m_pGreyScaleGroupBox,
        dock.m_pFilmTypGroupBox,      dock.m_pTonemappingMultipleGroupBox,
        dock.m_pStructureGroupBox,    dock.m_pOptimizeGroupBox,
        dock.m_pColorTonesGroupBox,   dock.m_pVirtualDetailGroupBox,
        dock.m_pGrainGroupBox,        dock.m_pSelectivePainterGroupBox,
        dock.m_pColorModuleGroupBox,  dock.m_pLUTGroupBox,
        dock.m_pStencilGroupBox,      dock.m_pFocusPeakingGroupBox,
        dock.m_pWebAnimGroupBox,      dock.m_pChoosenFilterGroupBox,
        dock.m_pEffectsStackedWidget,
    };
    QList<QWidget *> sections;
    // Reaches the shared layout through the parent of one section; another section of the list
    // would lead to the same one.
    QLayout *content = dock.m_pFocusPeakingGroupBox->parentWidget()->layout();
    for (int i = 0; i < content->count(); ++i)
    {
        // widget() is null for spacers and nested layouts, so these are skipped and do not affect
        // the comparison.
        if (QWidget *widget = content->itemAt(i)->widget())
            sections << widget;
    }
    EXPECT_EQ(sections, expected);
    // Every section but the page stack is as wide as the desktop class says.
    for (QWidget *section : expected.mid(0, expected.size() - 1))
        EXPECT_EQ(section->maximumWidth(), 314) << section->metaObject()->className();
}
} // namespace

namespace
{
// The dock as the user sees it, laid out: what the screenshot of each mode
// shows at the narrowest desktop class.
TEST_F(EditingMode, ShownDockLaysOutEachMode)
{
    Dock &dock = *m_pDock;
    // Undoes what SetUp() switched off. It is also what gives the assistant its single row further
    // down.
    dock.m_pOptimizeAllActiveButton->click(); // as at a default start
    dock.show();
    // Positions and sizes are only reliable once the pending layout events have run, hence this
    // call after show() and again after the mode change.
    QCoreApplication::processEvents();
    const auto visibleSections = [&dock] {
        QList<QWidget *> sections;
        QLayout *content = dock.m_pFocusPeakingGroupBox->parentWidget()->layout();
        for (int i = 0; i < content->count(); ++i)
        {
            QWidget *widget = content->itemAt(i)->widget();
            // isVisible() works here because the dock really is shown; it also demands that the
            // parents are visible. The lambda reads the layout anew on each call, so it serves
            // both modes.
            if (widget && widget->isVisible())
                sections << widget;
        }
        return sections;
    };
    const QList<QWidget *> finish = {dock.m_pRadarCollapsible,        dock.m_pSCAGroupBox,
                                     dock.m_pFilmTypGroupBox,         dock.m_pOptimizeGroupBox,
                                     dock.m_pVirtualDetailGroupBox,   dock.m_pGrainGroupBox,
                                     dock.m_pSelectivePainterGroupBox, dock.m_pColorModuleGroupBox,
                                     dock.m_pLUTGroupBox,             dock.m_pStencilGroupBox,
                                     dock.m_pFocusPeakingGroupBox};
    EXPECT_EQ(visibleSections(), finish);
    // Starts below zero so that a first section at y = 0 passes. After that each section has to
    // lie strictly lower than the one before.
    int top = -1;
    for (QWidget *section : visibleSections())
    {
        EXPECT_EQ(section->width(), 314) << section->metaObject()->className();
        EXPECT_GT(section->y(), top) << "stacked top to bottom";
        top = section->y();
    }

    Expert();
    QCoreApplication::processEvents();
    // The parameter pages are missing from this list because the stack is empty, although expert
    // mode is on.
    EXPECT_EQ(visibleSections(), QList<QWidget *>({dock.m_pRadarCollapsible, dock.m_pInfoAreaGroupBox,
                                                   dock.m_pPostProcessGroup, dock.m_pChoosenFilterGroupBox}));
    for (QWidget *section : visibleSections())
        EXPECT_EQ(section->width(), 314) << section->metaObject()->className();
    EXPECT_EQ(dock.m_pPostProcessList->width(), 290);
    EXPECT_EQ(dock.m_pChoosenFilterList->height(), 19) << "the empty stack";
    int labels = 0;
    for (const QLabel *label : dock.m_pInfoAreaGroupBox->findChildren<QLabel *>())
        labels += label->isVisible() ? 1 : 0;
    // The count rules out extra rows and the next check names the one that shows, so together they
    // say that only the optimizer is listed.
    EXPECT_EQ(labels, 1);
    EXPECT_TRUE(dock.m_pInfoAreaOptimizerLabel->isVisible());
}
} // namespace

} // namespace EditingMode_test
