// The preset combiner over a presets dock with shipped and user presets:
// what the two lists offer, the combination written while the window is
// open, the files left after every way of closing, confirmation into a new
// selected tile, and a confirmation whose result cannot be stored. The
// window runs through the scripted dialog runner, which answers its
// name question too.
#include "presets/HDRPresetCombineWindow.h"

#include "tests/presets/PresetsDockFixture.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include "gui/toolkit/ComboBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTextBrowser>

#include <functional>

#include <QApplication>

namespace HDRPresetCombineWindow_test
{
using presetstest::SettingsFolder;
using testsupport::CScriptedDialogRunner;

namespace
{
// Runs the combiner window against real preset files and compares what it writes with the stacks
// held by the dock's tiles. SetUp() writes the files, builds a dock of four tiles from them and
// creates one window, which a test may open several times. Checks passed to Run() see the window
// while it is open; checks after Run() see what closing it left behind. Answers to a nested dialog
// have to be queued before the action that opens it. "Mine" occupies user number 000000, so the
// results are expected at 000001.
const QString kSmooth = QStringLiteral("MP_calcPixelGaussSmooth");
const QString kEnhance = QStringLiteral("MP_calcPixelEnhance");
const QString kOilpaint = QStringLiteral("MP_calcPixelOilpaint");
const QString kGone = QStringLiteral("MP_calcPixelGone");

// The number is padded to six decimal digits, so 1 gives vornelpp_vu_000001.ini, the name the
// tests expect for the window's result.
QString UserPath(int number)
{
    return SettingsFolder() + QStringLiteral("vornelpp_vu_%1.ini").arg(number, 6, 10, QLatin1Char('0'));
}

// The files the window may leave in the settings folder, by name.
QStringList LeftFiles()
{
    // Folders are listed too, because one test puts a folder in the result file's place. Sorting
    // by name lets the tests compare the whole list.
    QStringList files = QDir(SettingsFolder()).entryList({QStringLiteral("_temp*.ini"), QStringLiteral("vornelpp_vu_*")},
                                                         QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    return files;
}

// The kernels and first slider values of a preset file, in order.
struct SStack
{
    QStringList kernels;
    QList<float> values;
};
// Loads the file into a fresh object with the program's own reader, so the result shows what is on
// disk and not what a tile holds in memory. A failed load is reported but does not stop the test.
// Each operator needs at least one parameter with one value.
SStack ReadStack(const QString &path)
{
    CPostProcessing preset;
    preset.SetFilePath(path);
    EXPECT_TRUE(preset.LoadPreset()) << path.toStdString();
    SStack stack;
    for (const SPPOperator &op : preset.m_vecOperators)
    {
        stack.kernels << op.strKernel;
        stack.values << op.vecParameters[0].pfValues[0];
    }
    return stack;
}

class PresetCombineWindowTest : public presetstest::PresetsDockFixture
{
protected:
    void SetUp() override
    {
        PresetsDockFixture::SetUp();
        // Shipped 00 natural, 01 surreal, 02 lost an effect; user 000000.
        presetstest::WritePreset(ShippedPath(0), QStringLiteral("Soft"), QStringLiteral("natural"), {kSmooth, kEnhance});
        presetstest::WritePreset(ShippedPath(1), QStringLiteral("Oil"), QStringLiteral("surreal"), {kOilpaint});
        presetstest::WritePreset(ShippedPath(2), QStringLiteral("Broken"), QStringLiteral("natural"), {kGone});
        // The value 0.25 tells the operator of "Mine" from those of the shipped presets, which
        // start at 0.5.
        presetstest::WritePreset(UserPath(0), QStringLiteral("Mine"), QStringLiteral("user"), {kEnhance}, 0.25f);
        // The check makes one kernel unknown while the dock loads its presets, so tile 2 loses its
        // effect. It is a static setting, so it is taken back as soon as the dock is built and
        // does not touch later loads.
        CPostProcessing::SetKnownKernelCheck([](const QString &kernel) { return kernel != kGone; });
        MakeDock();
        CPostProcessing::SetKnownKernelCheck(nullptr);
        m_pWindow->show();
        // Created after the dock, whose tiles it offers.
        m_pCombiner = new HDRPresetCombineWindow(m_pWindow.get(), m_pDock);
    }

    // Shipped presets live in the program folder and have two digits: 2 gives vornelpp_v3_02.ini.
    QString ShippedPath(int number) const
    {
        return m_ProgramFolder.path() + QStringLiteral("/settings/vornelpp_v3_%1.ini").arg(number, 2, 10, QLatin1Char('0'));
    }

    // Runs the window; `inside` looks at it while it is open and answers
    // it (a press, a close), as the user would.
    void Run(const std::function<void(HDRPresetCombineWindow &)> &inside)
    {
        // Queued first, because the answer has to be waiting when the window opens. If `inside`
        // does not close the window, the run is recorded as left open.
        m_Runner.Then([this, inside](QDialog &) { inside(*m_pCombiner); });
        RunDialog(*m_pCombiner);
    }

    // Selects by the visible title, as the lists show it; a title that is not offered would give
    // -1 and clear the selection.
    static void Choose(GUI::CComboBox *list, const QString &title) { list->setCurrentIndex(list->findText(title)); }

    CScriptedDialogRunner m_Runner;
    HDRPresetCombineWindow *m_pCombiner = nullptr; // owned by the main window
};
} // namespace

TEST_F(PresetCombineWindowTest, TheListsOfferEveryPresetWithItsEffectsAndStartAtTheSelectedOne)
{
    // "Surreal" hides the natural and user presets; they are offered anyway.
    m_pDock->m_vCategoryButtons[3]->click();
    Tile(3)->setHighlighted(true);
    // Proves that the category filter is in force; without it the test would say nothing about
    // hidden tiles.
    ASSERT_FALSE(Tile(0)->m_bVisible);
    Run([this](HDRPresetCombineWindow &window) {
        for (GUI::CComboBox *list : {window.m_pPresetAComboBox, window.m_pPresetBComboBox})
        {
            ASSERT_EQ(list->count(), 3) << "the tile with the lost effect is left out";
            // Rows and tile numbers part after the gap: tile 2 is left out, so row 2 stands for
            // tile 3. The item data carries the tile number.
            const int indexes[] = {0, 1, 3};
            for (int i = 0; i < 3; ++i)
            {
                EXPECT_EQ(list->itemData(i).toInt(), indexes[i]);
                EXPECT_EQ(list->itemText(i), Tile(indexes[i])->title());
            }
        }
        EXPECT_EQ(window.m_pPresetAComboBox->currentIndex(), 2) << "A starts at the selected tile";
        EXPECT_EQ(window.m_pPresetBComboBox->currentIndex(), 0);
        // The first showing combines "Mine" with "Soft" at once.
        EXPECT_EQ(window.m_strResultPath, UserPath(1));
        const SStack result = ReadStack(UserPath(1));
        // "Mine" adds one operator and "Soft" two, in the order A then B, which makes three.
        EXPECT_EQ(result.kernels, (QStringList{kEnhance, kSmooth, kEnhance}));
        EXPECT_EQ(window.m_pResultGroupBox->m_pPostProcessing->GetDisplayName(),
                  QStringLiteral("Mine + ") + Tile(0)->m_pPostProcessing->GetDisplayName());
        window.close();
    });
}

TEST_F(PresetCombineWindowTest, TheCombinationHoldsBothCurrentStacksAndIsAFreshUserPreset)
{
    // An edit of "Soft" that was not saved.
    Tile(0)->m_pPostProcessing->m_vecOperators[1].vecParameters[0].pfValues[0] = 0.75f;
    // The lists are searched by title, while the result is named after the display names, so the
    // table below uses both.
    const QString soft = Tile(0)->m_pPostProcessing->GetDisplayName();
    const struct
    {
        const char *why;
        QString a, b;
        QStringList kernels;
        QList<float> values;
        QString name;
    } cases[] = {
        {"A = B doubles A, edit included", Tile(0)->title(), Tile(0)->title(), {kSmooth, kEnhance, kSmooth, kEnhance},
         {0.5f, 0.75f, 0.5f, 0.75f}, soft + QStringLiteral(" + ") + soft},
        {"A's operators come first", Tile(3)->title(), Tile(1)->title(), {kEnhance, kOilpaint}, {0.25f, 0.5f},
         QStringLiteral("Mine + ") + Tile(1)->m_pPostProcessing->GetDisplayName()},
    };
    // Both pairs are chosen in one opening of the window, so the second also shows that a new
    // choice replaces the earlier combination.
    Run([&](HDRPresetCombineWindow &window) {
        for (const auto &c : cases)
        {
            // Changing A may pass through a pair that is not meant: in the second case "Mine"
            // first meets the old B, "Soft". The file is therefore read after B is set as well.
            Choose(window.m_pPresetAComboBox, c.a);
            Choose(window.m_pPresetBComboBox, c.b);
            const SStack result = ReadStack(window.m_strResultPath);
            // In the first case "Soft" holds 0.5 and the edited 0.75, so the doubled stack reads
            // 0.5, 0.75, 0.5, 0.75.
            EXPECT_EQ(result.kernels, c.kernels) << c.why;
            EXPECT_EQ(result.values, c.values) << c.why;
            // Reads the keys straight from the file, independent of how the preset class
            // interprets them.
            const QSettings file(window.m_strResultPath, QSettings::IniFormat);
            EXPECT_EQ(file.value(QStringLiteral("DisplayName")).toString(), c.name) << c.why;
            EXPECT_EQ(file.value(QStringLiteral("TimeStamp")).toString(), QStringLiteral("0")) << c.why;
            EXPECT_EQ(file.value(QStringLiteral("Category")).toString(), QStringLiteral("user")) << c.why;
            EXPECT_EQ(file.value(QStringLiteral("SearchTag")).toString(), QString()) << c.why;
            // The pictures show the temporary copies, not the dock's files.
            EXPECT_EQ(window.m_pPresetAGroupBox->m_pPostProcessing->GetFilePath(), HDRPresetCombineWindow::TempPathA());
            EXPECT_EQ(window.m_pResultGroupBox->m_pPostProcessing->GetDisplayName(), c.name) << c.why;
        }
        window.close();
    });
    // The dock's preset still carries its unsaved edit, and its file does not.
    EXPECT_EQ(Tile(0)->m_pPostProcessing->m_vecOperators[1].vecParameters[0].pfValues[0], 0.75f);
    EXPECT_EQ(ReadStack(ShippedPath(0)).values, (QList<float>{0.5f, 0.5f}));
}

TEST_F(PresetCombineWindowTest, ClosingWithoutConfirmingLeavesNoFileAndGivesTheInformationTextBack)
{
    // Holds the information text that the window replaces while open. It is created before the
    // first run and outlives the last one.
    testsupport::CFakeMainWindowServices services;
    const struct
    {
        const char *why;
        std::function<void(HDRPresetCombineWindow &)> close;
    } cases[] = {
        {"cancel button", [](HDRPresetCombineWindow &w) { w.m_pCancelButton->click(); }},
        {"window closed", [](HDRPresetCombineWindow &w) { w.close(); }},
        {"Escape", [](HDRPresetCombineWindow &w) { CScriptedDialogRunner::Escape()(w); }},
    };
    // The same window object is opened three times, so each opening has to write its temporary
    // files and its result again.
    for (const auto &c : cases)
    {
        // Set anew for each case, so a text lost in one case does not fail the next one too.
        services.m_strInfoText = QStringLiteral("main window text");
        Run([&](HDRPresetCombineWindow &window) {
            // Both temporary copies and the result already exist before a button is pressed; the
            // cleanup checked below therefore has something to remove.
            EXPECT_EQ(LeftFiles(), (QStringList{QStringLiteral("_tempA.ini"), QStringLiteral("_tempB.ini"),
                                                QStringLiteral("vornelpp_vu_000000.ini"),
                                                QStringLiteral("vornelpp_vu_000001.ini")}))
                << c.why;
            EXPECT_EQ(window.findChild<QTextBrowser *>()->toPlainText(), QStringLiteral("HDRPresetCombineWindow Addition"));
            c.close(window);
            EXPECT_FALSE(window.isVisible()) << c.why;
        });
        EXPECT_EQ(LeftFiles(), QStringList{QStringLiteral("vornelpp_vu_000000.ini")}) << c.why;
        EXPECT_EQ(services.m_strInfoText, QStringLiteral("main window text")) << c.why;
        // The result file existed for a while, but the dock must still have its four tiles.
        EXPECT_EQ(m_pDock->presetGroupBoxCount(), 4) << c.why;
    }
}

TEST_F(PresetCombineWindowTest, AConfirmedCombinationBecomesTheSelectedAndAppliedLastTile)
{
    Run([this](HDRPresetCombineWindow &window) {
        Choose(window.m_pPresetAComboBox, Tile(1)->title());
        Choose(window.m_pPresetBComboBox, Tile(3)->title());
        // This second answer is for the name question. It is queued before the press below,
        // because click() returns after the question has been answered.
        m_Runner.Then([this](QDialog &dialog) {
            auto &input = static_cast<QInputDialog &>(dialog);
            // The question proposes the display names of A and B joined by " + "; the test then
            // replaces that proposal.
            EXPECT_EQ(input.textValue(), Tile(1)->m_pPostProcessing->GetDisplayName() + QStringLiteral(" + Mine"));
            input.setTextValue(QStringLiteral("Oily mine"));
            CScriptedDialogRunner::PressButton(QStringLiteral("OK"))(dialog);
        });
        window.m_pCombineButton->click();
    });
    // The name question ends first, then the window.
    ASSERT_EQ(m_Runner.m_Runs.size(), 2);
    EXPECT_FALSE(m_Runner.m_Runs[1].leftOpen);
    // Confirming removes the two temporary copies but keeps the result file.
    EXPECT_EQ(LeftFiles(), (QStringList{QStringLiteral("vornelpp_vu_000000.ini"), QStringLiteral("vornelpp_vu_000001.ini")}));
    EXPECT_EQ(QSettings(UserPath(1), QSettings::IniFormat).value(QStringLiteral("DisplayName")).toString(),
              QStringLiteral("Oily mine"));
    EXPECT_EQ(ReadStack(UserPath(1)).kernels, (QStringList{kOilpaint, kEnhance}));

    // The new tile is added behind the four existing ones, so its index is 4.
    ASSERT_EQ(m_pDock->presetGroupBoxCount(), 5);
    HDRPresetGroupBox *added = Tile(4);
    EXPECT_EQ(added->m_pPostProcessing->GetFilePath(), UserPath(1));
    EXPECT_EQ(Highlighted(), std::vector<int>{4});
    // Counts the emissions that apply the new tile and leaves previews out. The conditional binds
    // last, so a matching emission adds 1 and the others add 0.
    int applied = 0;
    for (const presetstest::SEmission &emission : m_Emissions)
        applied += emission.tile == added && !emission.preview ? 1 : 0;
    EXPECT_EQ(applied, 1);
}

TEST_F(PresetCombineWindowTest, AConfirmationThatStoresNothingKeepsTheWindowOpenAndAddsNoTile)
{
    const struct
    {
        const char *why;
        // When set, the result path is blocked before the name is confirmed, so the question
        // succeeds and the storing fails.
        bool unwritable;
        CScriptedDialogRunner::Answer input;
    } cases[] = {
        {"name question cancelled", false, CScriptedDialogRunner::PressButton(QStringLiteral("Abbrechen"))},
        {"result cannot be written", true, CScriptedDialogRunner::PressButton(QStringLiteral("OK"))},
    };
    for (const auto &c : cases)
    {
        // The checks below use fixed run numbers, so the runs of the previous case have to go
        // first.
        m_Runner.m_Runs.clear();
        Run([&](HDRPresetCombineWindow &window) {
            if (c.unwritable)
            {
                // A folder in the result file's place.
                QFile::remove(window.m_strResultPath);
                // A file cannot be written where a folder of the same name exists, which makes the
                // storing fail.
                QDir().mkpath(window.m_strResultPath);
            }
            m_Runner.Then(c.input);
            window.m_pCombineButton->click();
            EXPECT_TRUE(window.isVisible()) << c.why;
            EXPECT_FALSE(window.m_bConfirmed) << c.why;
        });
        // Run 0 is the name question and run 1 the window, which was still open when its answer
        // ended.
        ASSERT_EQ(m_Runner.m_Runs.size(), 2) << c.why;
        EXPECT_TRUE(m_Runner.m_Runs[1].leftOpen) << c.why;
        EXPECT_EQ(m_pDock->presetGroupBoxCount(), 4) << c.why;
        // Clears the test's own folder. It does not remove a plain file, so a result left behind
        // in the first case would still show up in the next check.
        QDir(UserPath(1)).removeRecursively();
        EXPECT_EQ(LeftFiles(), QStringList{QStringLiteral("vornelpp_vu_000000.ini")}) << c.why;
    }
}

// 600 + 600 operators were saved as a preset the reader then refused (it
// takes 1000): such a pair gives no result, and a box says why.
TEST_F(PresetCombineWindowTest, APairAboveThePresetLimitGivesNoResult)
{
    for (int i : {1, 3})
    {
        QVector<SPPOperator> &stack = Tile(i)->m_pPostProcessing->m_vecOperators;
        // Copied out first, because fill() rewrites the vector this element lives in. Tiles 1 and
        // 3 grow from one operator to 600.
        const SPPOperator op = stack[0];
        stack.fill(op, 600);
    }
    const QString box = QString::fromUtf8("Zusammen haben die beiden Voreinstellungen 1200 Operatoren; eine "
                                          "Voreinstellung darf höchstens 1000 haben.");
    Run([&](HDRPresetCombineWindow &window) {
        Choose(window.m_pPresetAComboBox, Tile(1)->title());
        // B still stands at "Soft" with its two operators, so the sum is 600 + 2.
        EXPECT_EQ(ReadStack(window.m_strResultPath).kernels.size(), 602) << "602 operators are a preset";
        // Choosing the second large stack opens the box at once, so its answer must be ready
        // before the choice.
        m_Runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("OK")));
        Choose(window.m_pPresetBComboBox, Tile(3)->title());
        // Just the box has ended so far; the window itself is still running and is not counted
        // yet.
        ASSERT_EQ(m_Runner.m_Runs.size(), 1);
        EXPECT_EQ(m_Runner.m_Runs[0].text, box);
        // The 602 operators written a moment ago must be gone too, so no outdated result remains
        // for the refused pair.
        EXPECT_FALSE(QFileInfo::exists(window.m_strResultPath)) << "nothing the reader refuses is written";
        EXPECT_TRUE(window.m_pResultGroupBox->m_pPostProcessing->m_vecOperators.isEmpty());

        // Confirming asks no name and stores nothing.
        m_Runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("OK")));
        // Pressing the button with the refused pair shows the same box again instead of the name
        // question.
        window.m_pCombineButton->click();
        ASSERT_EQ(m_Runner.m_Runs.size(), 2);
        EXPECT_EQ(m_Runner.m_Runs[1].text, box);
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(QFileInfo::exists(window.m_strResultPath));

        // A pair within the limit combines again.
        Choose(window.m_pPresetBComboBox, Tile(0)->title());
        EXPECT_EQ(ReadStack(window.m_strResultPath).kernels.size(), 602);
        window.close();
    });
    // Two boxes and the window itself make three runs.
    EXPECT_EQ(m_Runner.m_Runs.size(), 3);
    EXPECT_EQ(m_pDock->presetGroupBoxCount(), 4);
}

TEST_F(PresetCombineWindowTest, TheWindowsPartsBySizeStep)
{
    const struct
    {
        int screenWidth;
        QSize button;
        int listHeight;
    } cases[] = {{1920, {76, 34}, 24}, {3840, {136, 40}, 32}};
    for (const auto &c : cases)
    {
        // The width has to be set before the window is built. That is why this test makes its own
        // window instead of using the one from SetUp().
        testsupport::CScreenWidthScope width(c.screenWidth);
        HDRPresetCombineWindow window(m_pWindow.get(), m_pDock);
        m_Runner.Then([&](QDialog &) {
            EXPECT_EQ(window.m_pTabWidget->count(), 1);
            EXPECT_EQ(window.m_pTabWidget->tabText(0), QStringLiteral("Addieren"));
            // The picture size is the same in both steps; the buttons and lists are what grow.
            EXPECT_EQ(window.m_pResultGroupBox->m_pPictureLabel->size(), QSize(504, 320));
            EXPECT_EQ(window.m_pCombineButton->size(), c.button);
            EXPECT_EQ(window.m_pCancelButton->size(), c.button);
            EXPECT_TRUE(window.m_pCombineButton->hasFocus());
            for (GUI::CComboBox *list : {window.m_pPresetAComboBox, window.m_pPresetBComboBox})
            {
                EXPECT_TRUE(list->isVisible());
                EXPECT_EQ(list->height(), c.listHeight);
            }
            EXPECT_EQ(window.m_pPresetAComboBox->width(), window.m_pPresetAGroupBox->width());
            for (HDRPresetGroupBox *tile : {window.m_pPresetAGroupBox, window.m_pPresetBGroupBox, window.m_pResultGroupBox})
            {
                EXPECT_TRUE(tile->isVisible());
                // The tiles serve as plain pictures here, so they neither highlight nor show their
                // buttons.
                EXPECT_FALSE(tile->m_pPictureLabel->IsHighlightingEnabled());
                for (QPushButton *button : tile->findChildren<QPushButton *>())
                    EXPECT_FALSE(button->isVisible());
            }
            // The page fills its tab once the layouts have settled.
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            EXPECT_EQ(window.m_pTabWidget->width(), window.m_pTabWidget->currentWidget()->width() + 4);
            // Saves a picture of the window when the environment variable names a folder, and does
            // nothing otherwise. The screen width in the name keeps the two pictures apart, as in
            // combiner_1920.png.
            if (const QByteArray folder = qgetenv("VORNEL_SHOT_DIR"); !folder.isEmpty())
                window.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/combiner_%1.png").arg(c.screenWidth));
            window.close();
        });
        RunDialog(window);
    }
}

} // namespace HDRPresetCombineWindow_test
