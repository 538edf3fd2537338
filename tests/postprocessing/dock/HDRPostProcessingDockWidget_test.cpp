// The post-processing dock's frame and its operator list sections: the
// construction log, the operator tables, the category, importance and search
// filters with the titles they leave, the filter list's menu, and the
// recalculation request and edit road as the main window sees them.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/pipeline/MP_KernelInfo.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "gui/toolkit/Collapsible.h"
#include "gui/toolkit/ColorModuleBlock.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/PushButtons.h"
#include "postprocessing/dock/OperatorListWidgets.h"
#include "postprocessing/dock/OperatorTypeColors.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

namespace HDRPostProcessingDockWidget_test
{
namespace
{
const char *const kLevel1Kernel = "MP_calcPixelTMitercontrast";
const char *const kLevel2Kernel = "MP_calcPixelTMsigmoid";

// Builds a complete dock for each test and keeps what its constructor printed. Tests either look
// at the built-in definitions or call ClearDefinitions, File and Place to work with a handful of
// operators of their own, whose names, order and counts they can spell out.
class PostProcessingDock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt needs the application object before the first widget is created, so this has to come
        // before the dock.
        testsupport::EnsureGuiApplication();
        QIcon::setThemeName(QStringLiteral("silk"));
        ::testing::internal::CaptureStdout();
        // Standard output is captured around the constructor alone, so the log holds the
        // construction steps and nothing a test prints later.
        m_pDock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"));
        m_strConstructionLog = ::testing::internal::GetCapturedStdout();
    }
    void TearDown() override
    {
        // The dock goes while the host and the screen width are still in place. The kernel check
        // is static and would outlast the test, so it is cleared for whichever test runs next.
        m_pDock.reset();
        CPostProcessing::SetKnownKernelCheck(nullptr);
    }

    // Starts from empty tables instead of the built-in definitions.
    void ClearDefinitions()
    {
        HDRPostProcessingDockWidget &dock = *m_pDock;
        for (QListWidgetItem *item : dock.m_vecOperatorItems)
        {
            // An item filed under a name its category already had sits in no list, so listWidget()
            // may be null. The others are taken out first, which hands their ownership back before
            // the delete.
            if (QListWidget *list = item->listWidget())
                list->takeItem(list->row(item));
            delete item;
        }
        // Operators and items are found by the same index, so the tables have to be emptied
        // together. Known kernels go as well, since filing a kernel a second time is refused and
        // the tests reuse built-in ones.
        dock.m_vecOperatorItems.clear();
        dock.m_vecOperators.clear();
        dock.m_vecOperatorWidgets.clear();
        dock.m_listKnownKernels.clear();
        dock.m_listCategoryNames.clear();
        dock.m_mapCategoryItems.clear();
    }

    // Returns the index of the new operator in the dock's tables, or -1 when the dock refuses it.
    // The type is a plain int so that a test can also pass a category that does not exist. Names
    // are read as UTF-8 because some contain umlauts.
    int File(const char *name, const char *kernel, int type, bool pano = false)
    {
        SPPOperator definition;
        definition.strName = QString::fromUtf8(name);
        definition.strKernel = QString::fromLatin1(kernel);
        definition.eType = type;
        definition.bPano = pano;
        return m_pDock->FileOperatorDefinition(definition);
    }

    // Places what was filed and runs both filters, as the constructor ends.
    void Place()
    {
        // The items must be in their lists before the filters run, as the filters hide rows and
        // write the counts into the titles.
        m_pDock->AddEffectsToListWidgets();
        m_pDock->updateFilterTMList();
        m_pDock->updateFilterList();
    }

    // Asks the items for their hidden flag and not the screen, so it works on a dock that was
    // never shown. Names come in row order, which lets a test check the sorting too.
    static QStringList Visible(const QListWidget *list)
    {
        QStringList names;
        for (int row = 0; row < list->count(); ++row)
        {
            if (!list->item(row)->isHidden())
                names << list->item(row)->text();
        }
        return names;
    }
    // Includes hidden rows, so it shows what was placed regardless of the filters.
    static QStringList All(const QListWidget *list)
    {
        QStringList names;
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->text();
        return names;
    }

    // Action texts in menu order, "|" for a separator.
    static QStringList Entries(const QMenu *menu)
    {
        QStringList entries;
        for (const QAction *action : menu->actions())
            entries << (action->isSeparator() ? QStringLiteral("|") : action->text());
        return entries;
    }
    // The marker for a missing action differs from the empty name of an action without a themed
    // icon, so a failure tells the two apart.
    static QString IconOf(const QMenu *menu, const QString &text)
    {
        for (const QAction *action : menu->actions())
        {
            if (action->text() == text)
                return action->icon().name();
        }
        return QStringLiteral("<missing>");
    }

    // Members are set up before SetUp() runs, so the width already holds when the dock is built;
    // the sizes the tests expect depend on it.
    testsupport::CScreenWidthScope m_Screen{1920};
    testsupport::CRecordingDockHost m_Host;
    // Declared after the screen and the host, so it would also be destroyed before them if
    // TearDown() had not already released it.
    std::unique_ptr<HDRPostProcessingDockWidget> m_pDock;
    std::string m_strConstructionLog;
};

TEST_F(PostProcessingDock, ConstructionLogsItsStepsInTheirOrder)
{
    // Compared as a whole list: a missing, additional or swapped step fails. A step that is moved
    // on purpose has to be moved here as well.
    const QStringList expected = {"Clear Data",
                                  "SetupOptimizerTrends",
                                  "InitializeEditingMode",
                                  "InitializeExportArea",
                                  "InitializeVideoSplitArea",
                                  "InitializeRadarLabel",
                                  "InitializeExpertInfoArea",
                                  "InitializeSCAArea",
                                  "InitializeTonemappingPostprocessList",
                                  "InitializeGreyConversion",
                                  "InitializeFilmtypes",
                                  "InitializeMultipleTonemapping",
                                  "InitializeStructureDetection",
                                  "InitializeOptimizerArea",
                                  "InitializeColorTones",
                                  "InitializeVirtualDetailArea",
                                  "InitializeGrainEngine",
                                  "InitializeSelectivePainter",
                                  "InitializeColorModule",
                                  "InitializeLUTArea",
                                  "InitializeStencilPainter",
                                  "InitializeFocusPeakingArea",
                                  "InitializeWebAnimArea",
                                  "InitializeFilterStack",
                                  "AddEffectsToStackedWidget",
                                  "Addons AddEffectsToStackedWidget",
                                  "AddEffectsToListWidgets",
                                  "RecalcExpertInfoArea",
                                  "updateListHeader",
                                  "SetDynamicStyleSheets",
                                  "ResetAllFilterButtons",
                                  "SetupDockWidgetByMode"};
    QStringList steps;
    // Matches lines such as " 12 ms - Clear Data" and keeps the text after the dash. The time
    // varies from run to run and is dropped; lines of another form are skipped.
    const QRegularExpression stepLine(QStringLiteral("^ (\\d+) ms - (.+)$"));
    for (const QString &line : QString::fromStdString(m_strConstructionLog).split('\n'))
    {
        const QRegularExpressionMatch match = stepLine.match(line.trimmed().isEmpty() ? QString() : line);
        if (match.hasMatch())
            steps << match.captured(2);
    }
    EXPECT_EQ(steps, expected);

    EXPECT_EQ(g_pPostProcessingDock, m_pDock.get());
    ASSERT_NE(m_pDock->titleBarWidget(), nullptr);
    EXPECT_EQ(m_pDock->titleBarWidget()->width(), m_pDock->width() - 10);
    // The built-in definitions reached the filter list; the reset clicked
    // all-on, which also asks the main window to highlight the dock. The
    // smart colour space set the options' luminance flags to its start mode.
    EXPECT_GT(m_pDock->m_pPostProcessList->count(), 0);
    // These calls come from the constructor, which is why tests that check the host's log clear it
    // first.
    EXPECT_EQ(m_Host.Names(),
              QStringList({"setCalculationFlags(1,0)", "highlightPostProcessingDockWidget"}));
    // Released here to see the global pointer cleared; TearDown() then finds an empty pointer and
    // its reset does nothing.
    m_pDock.reset();
    EXPECT_EQ(g_pPostProcessingDock, nullptr);
}

TEST_F(PostProcessingDock, StartsWithItsFiltersInTheirInitialState)
{
    HDRPostProcessingDockWidget &dock = *m_pDock;
    EXPECT_TRUE(dock.m_pToneMappingGroup->isHidden());
    EXPECT_TRUE(dock.m_pTMImportance1Button->isChecked());
    EXPECT_FALSE(dock.m_pTMImportanceAllButton->isChecked());
    EXPECT_TRUE(dock.m_pImportanceAllButton->isChecked());
    for (const QPushButton *category : {dock.m_pEnhanceButton, dock.m_pGeometryButton, dock.m_pExposureButton,
                                        dock.m_pColorizeButton, dock.m_pSmoothButton, dock.m_pArtisticButton,
                                        dock.m_pMaskButton})
        EXPECT_TRUE(category->isChecked());
    // Panorama is the one filter that starts off, and this hides nothing: the title checked below
    // counts all operators as visible.
    EXPECT_FALSE(dock.m_pPanoramaButton->isChecked());
    EXPECT_TRUE(dock.m_pSearchLineEdit->text().isEmpty());
    // Sizes of the narrowest desktop class.
    EXPECT_EQ(dock.m_pPostProcessGroup->width(), 314);
    EXPECT_EQ(dock.m_pPostProcessList->width(), 290);
    EXPECT_EQ(dock.m_pPostProcessList->height(), 207);
    EXPECT_EQ(dock.m_pImportance1Button->size(), QSize(71, 20));
    EXPECT_EQ(dock.m_pTMImportance1Button->size(), QSize(94, 20));
    const int total = dock.m_pPostProcessList->count();
    // Both places carry the same marker, so one arg() fills them both, giving equal numbers for
    // visible and total.
    EXPECT_EQ(dock.m_pPostProcessGroup->titleLabel()->text(),
              QStringLiteral("Post-Processing Filter (%1/%1)").arg(total));
}

TEST_F(PostProcessingDock, EachNameOfACategoryIsPlacedOnceByItsFirstItem)
{
    ClearDefinitions();
    // The two Betas have different kernels, so both are accepted and get an index; the name is
    // what makes the second one a duplicate when the lists are filled.
    const int firstBeta = File("Beta", "MP_calcPixelProbeA", eTYPE_ENHANCE);
    File("alpha", "MP_calcPixelProbeB", eTYPE_ENHANCE);
    const int secondBeta = File("Beta", "MP_calcPixelProbeC", eTYPE_ENHANCE);
    File("Gamma", "MP_calcPixelProbeD", eTYPE_ENHANCE);
    Place();
    HDRPostProcessingDockWidget &dock = *m_pDock;
    // Sorted without regard to letter case; a name filed twice is listed once.
    EXPECT_EQ(All(dock.m_pPostProcessList), QStringList({"alpha", "Beta", "Gamma"}));
    EXPECT_EQ(dock.m_vecOperatorItems[firstBeta]->listWidget(), dock.m_pPostProcessList);
    // The second item still exists in the table but belongs to no list, so code that goes from an
    // item to its list has to allow for null.
    EXPECT_EQ(dock.m_vecOperatorItems[secondBeta]->listWidget(), nullptr);
}

TEST_F(PostProcessingDock, CategoryPanoramaAndSearchFilterTheFilterList)
{
    ClearDefinitions();
    // Two enhancing operators are filed with a colour one between them, so the expected order
    // shows that the list groups by category before it sorts by name.
    File("Lut Kontrast", "MP_calcPixelProbeA", eTYPE_ENHANCE, true);
    File("Farb-LUT", "MP_calcPixelProbeB", eTYPE_COLOR);
    File("Schärfe", "MP_calcPixelProbeC", eTYPE_ENHANCE);
    File("Maske lut", "MP_calcPixelProbeD", eTYPE_MASK, true);
    File("Weich", "MP_calcPixelProbeE", eTYPE_SMOOTH, true);
    Place();
    HDRPostProcessingDockWidget &dock = *m_pDock;
    // Categories in order of first sight, each block sorted by name.
    EXPECT_EQ(All(dock.m_pPostProcessList),
              QStringList({"Lut Kontrast", "Schärfe", "Farb-LUT", "Maske lut", "Weich"}));

    // The steps build on each other, so their order matters. After the search is cleared, for
    // example, four of five names are visible because the colour category is still off from the
    // step before.
    const struct
    {
        std::function<void()> act;
        QStringList visible;
        const char *why;
    } steps[] = {
        {[&] { dock.m_pSearchLineEdit->setText("LuT"); },
         {"Lut Kontrast", "Farb-LUT", "Maske lut"},
         "the search ignores letter case"},
        {[&] { dock.m_pColorizeButton->click(); },
         {"Lut Kontrast", "Maske lut"},
         "a matching name of a switched-off category stays hidden"},
        {[&] { dock.m_pSearchLineEdit->clear(); }, {"Lut Kontrast", "Schärfe", "Maske lut", "Weich"}, "cleared"},
        {[&] { dock.m_pFilterNoneButton->click(); }, {}, "all-off hides every operator"},
        {[&] { dock.m_pPanoramaButton->click(); }, {}, "Panorama alone shows nothing"},
        {[&] { dock.m_pFilterAllButton->click(); },
         {"Lut Kontrast", "Maske lut", "Weich"},
         "all-on leaves Panorama on: panorama operators only"},
        {[&] { dock.m_pSearchLineEdit->setText("xyz"); }, {}, "no name matches"},
    };
    for (const auto &step : steps)
    {
        step.act();
        EXPECT_EQ(Visible(dock.m_pPostProcessList), step.visible) << step.why;
        // The second number counts all placed operators and stays 5 while the first follows the
        // filters.
        EXPECT_EQ(dock.m_pPostProcessGroup->titleLabel()->text(),
                  QStringLiteral("Post-Processing Filter (%1/5)").arg(step.visible.size()))
            << step.why;
    }
    EXPECT_TRUE(dock.m_pPanoramaButton->isChecked()) << "all-on never touches Panorama";
}

TEST_F(PostProcessingDock, SearchFieldHoldsAHundredCharacters)
{
    m_pDock->m_pSearchLineEdit->setFocus();
    // Typed key by key, as a user would: the first hundred characters are taken and the last one
    // is dropped.
    QTest::keyClicks(m_pDock->m_pSearchLineEdit, QString(101, QLatin1Char('a')));
    EXPECT_EQ(m_pDock->m_pSearchLineEdit->text().size(), 100);
}

TEST_F(PostProcessingDock, ImportanceButtonsFilterByTheKernelsClass)
{
    // Preconditions for the lists below. A kernel without a class of its own counts as level 3,
    // which is how the third operator gets its level.
    ASSERT_EQ(MP_getKernelFilterClass(kLevel1Kernel), 1);
    ASSERT_EQ(MP_getKernelFilterClass(kLevel2Kernel), 2);
    ASSERT_EQ(MP_getKernelFilterClass("MP_calcPixelProbe"), 3);
    ClearDefinitions();
    File("Eins", kLevel1Kernel, eTYPE_ENHANCE);
    File("Zwei", kLevel2Kernel, eTYPE_ENHANCE);
    File("Drei", "MP_calcPixelProbe", eTYPE_ENHANCE);
    Place();
    HDRPostProcessingDockWidget &dock = *m_pDock;
    // In this list a level button shows its own level and no other, so level 2 leaves one name of
    // three. The last row is sorted by name, not in the order of filing.
    const struct
    {
        GUI::CPushButton *button;
        QStringList visible;
    } cases[] = {
        {dock.m_pImportance2Button, {"Zwei"}},
        {dock.m_pImportance2Button, {"Zwei"}}, // clicking the checked one keeps it
        {dock.m_pImportance1Button, {"Eins"}},
        {dock.m_pImportance3Button, {"Drei"}},
        {dock.m_pImportanceAllButton, {"Drei", "Eins", "Zwei"}},
    };
    for (const auto &c : cases)
    {
        c.button->click();
        EXPECT_EQ(Visible(dock.m_pPostProcessList), c.visible) << c.button->toolTip().toStdString();
        // Checks the whole group after every click: the clicked button is checked and the other
        // three are not, even when it was checked before.
        for (GUI::CPushButton *button : {dock.m_pImportanceAllButton, dock.m_pImportance1Button,
                                         dock.m_pImportance2Button, dock.m_pImportance3Button})
            EXPECT_EQ(button->isChecked(), button == c.button);
    }
    // The category still decides first.
    dock.m_pImportance1Button->click();
    // Level 1 alone would leave "Eins" visible. This click switches its category off, and the
    // matching level cannot bring it back.
    dock.m_pEnhanceButton->click();
    EXPECT_TRUE(Visible(dock.m_pPostProcessList).isEmpty());
}

TEST_F(PostProcessingDock, ToneMappingListFiltersByImportanceAndFitsItsVisibleRows)
{
    // Two more level 1 kernels are needed so that the list can grow past its minimum height.
    ASSERT_EQ(MP_getKernelFilterClass("MP_calcPixelRetinex"), 1);
    ASSERT_EQ(MP_getKernelFilterClass("MP_calcPixelLumRetinex"), 1);
    ClearDefinitions();
    File("TM Eins a", kLevel1Kernel, eTYPE_TONEMAPPING);
    File("TM Eins b", "MP_calcPixelRetinex", eTYPE_TONEMAPPING);
    File("TM Eins c", "MP_calcPixelLumRetinex", eTYPE_TONEMAPPING);
    File("TM Zwei", kLevel2Kernel, eTYPE_TONEMAPPING);
    File("TM Drei a", "MP_calcPixelProbeTM1", eTYPE_TONEMAPPING);
    File("TM Drei b", "MP_calcPixelProbeTM2", eTYPE_TONEMAPPING);
    Place();
    HDRPostProcessingDockWidget &dock = *m_pDock;
    EXPECT_EQ(dock.m_pPostProcessList->count(), 0) << "tone mappers have their own list";
    // Unlike in the filter list, level 3 stays visible with either level button. The height
    // follows the visible rows, 18 each less 2: five give 88 and six give 106, while three would
    // give 52 and are raised to 70.
    const struct
    {
        GUI::CPushButton *button;
        QStringList visible;
        int height;
        const char *why;
    } cases[] = {
        {dock.m_pTMImportance1Button,
         {"TM Drei a", "TM Drei b", "TM Eins a", "TM Eins b", "TM Eins c"},
         88,
         "level 1 hides level 2 only; 18 x 5 - 2"},
        {dock.m_pTMImportance2Button, {"TM Drei a", "TM Drei b", "TM Zwei"}, 70, "18 x 3 - 2 is below the minimum"},
        {dock.m_pTMImportanceAllButton, All(dock.m_pTonemappingList), 18 * 6 - 2, "all levels"},
    };
    for (const auto &c : cases)
    {
        c.button->click();
        EXPECT_EQ(Visible(dock.m_pTonemappingList), c.visible) << c.why;
        EXPECT_EQ(dock.m_pTonemappingList->height(), c.height) << c.why;
        EXPECT_EQ(dock.m_pToneMappingGroup->titleLabel()->text(),
                  QStringLiteral("Tonemapping (%1/6)").arg(c.visible.size()))
            << c.why;
    }
}

TEST_F(PostProcessingDock, DefinitionTablesFindOperatorsByIdAndKernel)
{
    ClearDefinitions();
    // File() hands out positions in order, and the two refused definitions below must not use one
    // up.
    EXPECT_EQ(File("Erster", "MP_calcPixelProbeA", eTYPE_GEOMETRY), 0);
    EXPECT_EQ(File("Zweiter", "MP_calcPixelProbeB", eTYPE_ARTWORK), 1);
    EXPECT_EQ(File("Doppelt", "mp_calcpixelprobea", eTYPE_ENHANCE), -1) << "same kernel in other letters";
    EXPECT_EQ(File("Unbekannt", "MP_calcPixelProbeC", 8), -1) << "no such category";
    const HDRPostProcessingDockWidget &dock = *m_pDock;
    // A refused definition leaves no trace: two operators remain, and the enhance category of the
    // duplicate was not added to the names either.
    EXPECT_EQ(dock.m_vecOperators.size(), 2);
    EXPECT_EQ(dock.m_listCategoryNames, QStringList({"geometry", "artwork"}));

    // The id is derived from the kernel, not from the displayed name. The item carries it as user
    // data, which ties a row in a list to its operator.
    const uint32_t second = PP_OperatorId(QStringLiteral("MP_calcPixelProbeB"));
    EXPECT_EQ(dock.m_vecOperators[1].uiID, second);
    EXPECT_EQ(dock.m_vecOperatorItems[1]->data(Qt::UserRole).toUInt(), second);
    EXPECT_EQ(dock.m_vecOperatorItems[1]->background().color(), g_OperatorTypeColors[eTYPE_ARTWORK]);
    EXPECT_EQ(dock.FindOperatorIndexById(second), 1);
    // The result cannot be told apart from a real match at index 0, so a caller that must know
    // whether the id exists has to compare the id of the operator it gets.
    EXPECT_EQ(dock.FindOperatorIndexById(12345u), 0) << "an unknown id gives the first";

    // The lookup ignores letter case, just as the check for duplicates does. The kernel filed
    // under the invalid category was refused and so is not known.
    EXPECT_TRUE(dock.isKnownKernel(QStringLiteral("MP_CALCPIXELPROBEB")));
    EXPECT_FALSE(dock.isKnownKernel(QStringLiteral("MP_calcPixelProbeC")));
}

TEST_F(PostProcessingDock, PresetReaderRefusesKernelsNoDefinitionProvides)
{
    ClearDefinitions();
    File("Bekannt", "MP_calcPixelProbeA", eTYPE_ENHANCE);
    QTemporaryDir folder;
    int presets = 0;
    // Writes a preset with a single operator and returns whether it loads. The file is closed
    // before the reader opens it, so the text is on disk by then, and the reader's output is
    // captured to keep it out of the test log.
    const auto load = [&folder, &presets](const char *kernel) {
        // A new file each time: QSettings keeps what it read of a path.
        const QString path = folder.filePath(QStringLiteral("preset%1.ini").arg(++presets));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[Operator_000000]\nKernel=") + kernel + "\n");
        file.close();
        CPostProcessing preset;
        preset.SetFilePath(path);
        ::testing::internal::CaptureStdout();
        const bool loaded = preset.LoadPreset();
        ::testing::internal::GetCapturedStdout();
        return loaded;
    };
    EXPECT_TRUE(load("mp_calcpixelprobea")) << "letter case does not matter";
    EXPECT_FALSE(load("MP_calcPixelProbeZ"));
    // A dock that is gone refuses nothing any more.
    m_pDock.reset();
    EXPECT_TRUE(load("MP_calcPixelProbeZ"));
}

TEST_F(PostProcessingDock, ItemsGetTheTranslatedTooltipOfTheirKernel)
{
    ClearDefinitions();
    File("Erster", "MP_calcPixelProbeA", eTYPE_GEOMETRY);
    Place();
    QListWidget *list = m_pDock->m_pPostProcessList;
    // Connected by the test itself, so that emitting the signal below stands in for the mouse
    // entering the row.
    QObject::connect(list, &QListWidget::itemEntered, m_pDock.get(), &HDRPostProcessingDockWidget::listItemEntered);
    emit list->itemEntered(list->item(0));
    // The text is set on the list and not on the item, so it changes with the item that was
    // entered last.
    EXPECT_EQ(list->toolTip(), QStringLiteral("<H4><p>tooltip MP_calcPixelProbeA</p></H4><p></p>"));
}

TEST_F(PostProcessingDock, FilterListMenuMirrorsTheCategoryButtons)
{
    ClearDefinitions();
    File("Erster", "MP_calcPixelProbeA", eTYPE_GEOMETRY);
    Place();
    HDRPostProcessListWidget *list = m_pDock->m_pPostProcessList;
    // Switches one category off so that the menu has both an inactive and an active category icon
    // to show.
    m_pDock->m_pEnhanceButton->click();

    // The caller owns the returned menu, hence the unique_ptr. A null item means a click beside
    // the rows, where the menu offers the filters alone.
    const std::unique_ptr<QMenu> empty(list->buildContextMenu(nullptr));
    const QStringList filters = {"m_pFilterAllAct",      "m_pFilterNoneAct",      "|",
                                 "m_pFilterMaskAct",     "m_pFilterEnhanceAct",   "m_pFilterGeometryAct",
                                 "m_pFilterExposureAct", "m_pFilterColorizeAct",  "m_pFilterSmoothAct",
                                 "m_pFilterArtisticAct", "|",                     "m_pFilterPanoramaAct"};
    EXPECT_EQ(Entries(empty.get()), filters);
    EXPECT_EQ(IconOf(empty.get(), "m_pFilterEnhanceAct"), "FilterListEnhanceInActive");
    EXPECT_EQ(IconOf(empty.get(), "m_pFilterGeometryAct"), "FilterListGeometryActive");
    EXPECT_EQ(IconOf(empty.get(), "m_pFilterPanoramaAct"), "FilterListPanoramaInActive");
    // The entries for all and none do not follow the buttons: all is shown active although the
    // enhance category is off.
    EXPECT_EQ(IconOf(empty.get(), "m_pFilterAllAct"), "FilterListAllActive");
    EXPECT_EQ(IconOf(empty.get(), "m_pFilterNoneAct"), "FilterListAllInActive");

    const std::unique_ptr<QMenu> overItem(list->buildContextMenu(list->item(0)));
    // Over an item the add entry and a separator come first, and the filter entries follow
    // unchanged.
    EXPECT_EQ(Entries(overItem.get()), QStringList({"hinzufügen", "|"}) + filters);
    // Both spies must be in place before the actions are triggered, as they record only what is
    // emitted afterwards.
    QSignalSpy added(list, &HDRTonemappingListWidget::contextItemAdd);
    QSignalSpy panorama(list, &HDRPostProcessListWidget::contextFilterPanorama);
    overItem->actions().at(0)->trigger();
    // The Panorama entry is the last one in the menu, with or without an item, so last() finds it
    // here.
    overItem->actions().last()->trigger();
    ASSERT_EQ(added.count(), 1);
    // The signal passes on the item the menu was built for, not the list's current selection.
    EXPECT_EQ(added.at(0).at(0).value<QListWidgetItem *>(), list->item(0));
    EXPECT_EQ(panorama.count(), 1);
}

TEST_F(PostProcessingDock, ToneMappingListMenuOnlyOverAnItem)
{
    ClearDefinitions();
    File("TM", kLevel1Kernel, eTYPE_TONEMAPPING);
    Place();
    HDRTonemappingListWidget *list = m_pDock->m_pTonemappingList;
    // With no item this list has nothing to offer and returns no menu at all, so a caller must
    // test for null before showing it.
    EXPECT_EQ(list->buildContextMenu(nullptr), nullptr);
    const std::unique_ptr<QMenu> menu(list->buildContextMenu(list->item(0)));
    EXPECT_EQ(Entries(menu.get()), QStringList{"hinzufügen"});
    EXPECT_EQ(menu->actions().at(0)->icon().name(), "KontextMenuTMadd");
}

TEST_F(PostProcessingDock, CategoryClickFiltersThenAsksForTheHighlight)
{
    m_Host.Clear();
    // Qt calls slots in the order they were connected. The dock connected its own while it was
    // built, so this entry is logged after whatever the dock does on the click.
    QObject::connect(m_pDock->m_pEnhanceButton, &QPushButton::clicked, [this] {
        m_Host.m_Calls.append({QStringLiteral("clicked"), testsupport::SDockEngineFlags::Now()});
    });
    // Switching off a category that has built-in operators lowers the visible count, so a changed
    // title proves that the filter ran.
    const QString before = m_pDock->m_pPostProcessGroup->titleLabel()->text();
    m_pDock->m_pEnhanceButton->click();
    EXPECT_NE(m_pDock->m_pPostProcessGroup->titleLabel()->text(), before) << "filtered before the highlight";
    EXPECT_EQ(m_Host.Names(), QStringList({"highlightPostProcessingDockWidget", "clicked"}));
}

TEST_F(PostProcessingDock, RecalculationNeedsAStackAndTheEditRoadWrapsIt)
{
    m_Host.Clear();
    // The change logs itself, which shows its place among the host calls around it.
    const auto change = [this] { m_Host.m_Calls.append({QStringLiteral("change"), {}}); };

    // Without a stack: the preset calls around the change, no request.
    m_pDock->RequestRecalculation();
    EXPECT_TRUE(m_Host.Names().isEmpty());
    m_pDock->RunEdit(change);
    EXPECT_EQ(m_Host.Names(), QStringList({"WaitForPresetPreviews", "change", "ResetPresetPreviewStates(true)"}));

    CPostProcessing stack;
    // The dock keeps a plain pointer to this local stack, so it is cleared again at the end; the
    // dock lives on until TearDown(), after the stack is gone.
    m_pDock->currentPostProcessing = &stack;
    m_Host.Clear();
    m_pDock->RunEdit(change);
    // The request falls between the change and the release of the previews: the new values are in
    // place before the recalculation is asked for.
    EXPECT_EQ(m_Host.Names(), QStringList({"WaitForPresetPreviews", "change", "updateCurrentPostProcessing",
                                           "ResetPresetPreviewStates(true)"}));
    EXPECT_TRUE(stack.m_bRecalc);
    EXPECT_TRUE(stack.m_bRecalcCurrent);
    EXPECT_FALSE(stack.m_bModified) << "the pending flag is the main window's";
    m_pDock->currentPostProcessing = nullptr;
}

TEST_F(PostProcessingDock, SnapshotTakesTheColourWindowsBlockOrNoLayer)
{
    // An earlier run's block must not survive a snapshot without a provider.
    SPostProcessingSettings settings;
    // Puts a stale value into the settings, so that the snapshot has to overwrite the block and
    // not merely leave it alone.
    settings.mainWindow.colorModule.iActive[4] = 1;
    m_pDock->fillPostProcessingSettings(settings);
    EXPECT_EQ(settings.mainWindow.colorModule.iActive[4], 0);

    SColorModuleCalcParams block;
    block.iActive[2] = 1;
    block.fDstHue[2] = 0.25f;
    // The provider holds a reference to the local block, so it must be removed before the test
    // ends; otherwise a later snapshot would read a block that no longer exists.
    SetColorModuleBlockProvider([&block] { return block; });
    m_pDock->fillPostProcessingSettings(settings);
    SetColorModuleBlockProvider(nullptr);
    // The layer's values must arrive as the provider gave them, while image size and source stay
    // empty in the snapshot.
    const SColorModuleCalcParams &copied = settings.mainWindow.colorModule;
    EXPECT_EQ(copied.iActive[2], 1);
    EXPECT_EQ(copied.fDstHue[2], 0.25f);
    EXPECT_EQ(copied.iWidth, 0) << "the pipeline fills in its own image";
    EXPECT_EQ(copied.pSource, nullptr);
}
} // namespace

} // namespace HDRPostProcessingDockWidget_test
