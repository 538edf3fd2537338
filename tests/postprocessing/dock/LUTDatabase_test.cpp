// The LUT database as the user meets it: the styles listed from the folder,
// choosing one, the style and layer browsers, adding and deleting a style
// and choosing the folder.
#include "app/browser/HDRAlgorithmBrowser.h"
#include "app/options/RuntimeOptions.h"
#include "gui/toolkit/ComboBox.h"
#include "postprocessing/dock/CubeLutFile.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <vector>

namespace LUTDatabase_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

// The dock with its database in a folder of its own, the scripted browser,
// an 8 x 4 result whose first channel shows the look's first value (0
// without a look) and a preview switch that flips the run-time option.
class LutDatabase : public DockArea
{
protected:
    void SetUp() override
    {
        DockArea::SetUp();
        m_strFolder = m_Files.path() + "/";
        HDRPostProcessingDockWidget::setLutDatabasePath(m_strFolder);
        m_Options.m_Values["automatics/m_pAutoSafeBoxCheckBox"] = true;
        m_Options.m_Values["automatics/m_pAutoInfoBoxCheckBox"] = true;
        m_pBrowser = std::make_unique<HDRAlgorithmBrowser>();
        m_Host.m_pVariantBrowser = m_pBrowser.get();
        m_Host.m_iResultWidth = 8;
        m_Host.m_iResultHeight = 4;
        m_Host.m_ResultImage.assign(8 * 4 * 3, 0);
        m_Host.m_OnUpdate = [this] {
            const float first = m_pDock->lutSize() ? m_pDock->m_afLUT[0] : 0.0f;
            m_Host.m_ResultImage[0] = uint16_t(first * 65535.0f + 0.5f);
            m_Host.m_ResultImage[1] = uint16_t(m_pDock->m_pLUTLayerComboBox->currentIndex() << 8);
        };
        m_Host.m_OnTogglePreview = [] {
            RuntimeOptions::Instance().m_bPreviewMode = !RuntimeOptions::Instance().m_bPreviewMode;
        };
        RuntimeOptions::Instance().m_bPreviewMode = true;
    }
    void TearDown() override
    {
        DockArea::TearDown();
        m_pBrowser.reset();
    }

    // A style of grid size 2 whose every value is `value`; a negative value
    // writes a file with an unusable size.
    void WriteStyle(const QString &file, float value)
    {
        const std::vector<float> table(3 * 8, value);
        ASSERT_TRUE(SaveCubeLutFile(m_strFolder + file, value < 0 ? 1 : 2, file, table.data()));
    }
    void Fill()
    {
        ::testing::internal::CaptureStdout();
        m_pDock->fillLutDatabaseComboBox();
        ::testing::internal::GetCapturedStdout();
    }
    QStringList Entries() const
    {
        QStringList entries;
        for (int i = 0; i < m_pDock->m_pLUTDatabaseComboBox->count(); ++i)
            entries << m_pDock->m_pLUTDatabaseComboBox->itemText(i);
        return entries;
    }
    // Chooses entry `index` as the user does (the combo's own slot runs).
    void Choose(int index)
    {
        ::testing::internal::CaptureStdout();
        m_pDock->m_pLUTDatabaseComboBox->setCurrentIndex(index);
        ::testing::internal::GetCapturedStdout();
    }
    template <typename Slot> void Click(Slot slot)
    {
        ::testing::internal::CaptureStdout();
        (m_pDock.get()->*slot)();
        ::testing::internal::GetCapturedStdout();
    }
    // The browser records its captions and each variant's first byte, then
    // answers `result`.
    void Answer(int result)
    {
        m_Runner.Then([this, result](QDialog &dialog) {
            auto &browser = static_cast<HDRAlgorithmBrowser &>(dialog);
            m_Captions = browser.variantNames();
            m_iReference = browser.selectedIndex();
            m_FirstBytes.clear();
            m_LayerBytes.clear();
            for (int slot = 0; slot < browser.model().Count(); ++slot)
            {
                m_FirstBytes.push_back(browser.model().Slot(slot).data[0]);
                m_LayerBytes.push_back(browser.model().Slot(slot).data[1]);
            }
            browser.model().m_iResult = result;
            browser.reject();
        });
    }
    QStringList Files() const { return QDir(m_strFolder).entryList(QDir::Files, QDir::Name); }

    testsupport::COptionValues m_Options;
    CScriptedDialogRunner m_Runner;
    QTemporaryDir m_Files;
    QString m_strFolder;
    std::unique_ptr<HDRAlgorithmBrowser> m_pBrowser;
    QStringList m_Captions;
    int m_iReference = -1;
    std::vector<int> m_FirstBytes;
    std::vector<int> m_LayerBytes;
};

TEST_F(LutDatabase, StylesAreTheCubeFilesInCharacterOrder)
{
    WriteStyle("B.cube", 0.25f);
    WriteStyle("a.cube", 0.5f);
    WriteStyle("LOOK.CUBE", 0.75f);
    WriteStyle("x.cube.cube", 1.0f);
    WriteStyle("notes.txt", 1.0f);
    QDir(m_strFolder).mkdir("folder.cube");
    Fill();
    EXPECT_EQ(Entries(), QStringList({"LUT nichts ausgewählt", "", "B", "LOOK", "a", "x"}));

    // "x" names x.cube, which is not there: no look, and the commit shows it.
    Choose(2);
    EXPECT_EQ(m_pDock->lutSize(), 2);
    m_Host.Clear();
    Choose(5);
    EXPECT_EQ(m_pDock->lutSize(), 0);
    EXPECT_EQ(m_Host.Names(), Edit());
    // The upper-case ending is found on a case-sensitive folder too.
    Choose(3);
    EXPECT_EQ(m_pDock->lutSize(), 2);
    EXPECT_FLOAT_EQ(m_pDock->m_afLUT[0], 0.75f);
    // "Nothing chosen" leaves the look in place.
    m_Host.Clear();
    Choose(0);
    EXPECT_EQ(m_pDock->lutSize(), 2);
    EXPECT_TRUE(m_Host.Names().isEmpty());
}

TEST_F(LutDatabase, StyleBrowserShowsEachStyleOnItsOwnAndRestoresTheChoice)
{
    WriteStyle("A.cube", 0.25f);
    WriteStyle("B.cube", -1.0f); // unreadable
    WriteStyle("C.cube", 0.75f);
    Fill();
    struct Case
    {
        int before;    // the combo entry current at the start
        int result;    // what the browser answers
        int after;     // the entry current afterwards
        float value;   // the look's first value afterwards; 0: no look
        const char *why;
    };
    const Case cases[] = {
        {4, -1, 4, 0.75f, "closed without a choice: the style before"},
        {0, -1, 0, 0.0f, "closed without a choice and no style before: no look"},
        {4, 0, 2, 0.25f, "the first style chosen"},
        {4, 1, 3, 0.0f, "the unreadable style chosen: no look"},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.why);
        Choose(c.before);
        if (c.before == 0)
        {
            m_pDock->m_iLUTSize = 2; // a look from a file
            m_pDock->m_afLUT[0] = 0.5f;
        }
        m_Host.Clear();
        m_Runner.m_Runs.clear();
        m_Runner.Then(CScriptedDialogRunner::PressButton("Ja"));
        Answer(c.result);
        Click(&HDRPostProcessingDockWidget::lutBrowserButtonClicked);

        ASSERT_EQ(m_Runner.m_Runs.size(), 2);
        EXPECT_EQ(m_Runner.m_Runs[0].title, "LUT Browser");
        EXPECT_EQ(m_Captions, QStringList({"A", "B", "C"}));
        // The unreadable style shows no look, not the one before it.
        EXPECT_EQ(m_FirstBytes, std::vector<int>({64, 0, 191}));
        EXPECT_EQ(m_iReference, c.before == 4 ? 2 : 0);
        EXPECT_EQ(m_pDock->m_pLUTDatabaseComboBox->currentIndex(), c.after);
        EXPECT_EQ(m_pDock->lutSize(), c.value > 0 ? 2 : 0);
        if (c.value > 0)
        {
            EXPECT_FLOAT_EQ(m_pDock->m_afLUT[0], c.value);
        }
    }
}

TEST_F(LutDatabase, StyleBrowserWithoutStylesOnlySaysSo)
{
    Fill();
    m_pDock->m_iLUTSize = 2;
    Click(&HDRPostProcessingDockWidget::lutBrowserButtonClicked);
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_EQ(m_Runner.m_Runs[0].title, "kein LUT vorhanden");
    EXPECT_EQ(m_Runner.m_Runs[0].text, "Es sind keine LUT Stile gespeichert.");
    EXPECT_TRUE(m_Host.Names().isEmpty());
    EXPECT_EQ(m_pDock->lutSize(), 2);

    // Declining the question before a run keeps the look as well.
    WriteStyle("A.cube", 0.25f);
    Fill();
    m_Runner.Then(CScriptedDialogRunner::PressButton("Nein"));
    Click(&HDRPostProcessingDockWidget::lutBrowserButtonClicked);
    EXPECT_EQ(m_Runner.m_Runs.size(), 2);
    EXPECT_TRUE(m_Host.Names().isEmpty());
    EXPECT_EQ(m_pDock->lutSize(), 2);
}

TEST_F(LutDatabase, LayerBrowserKeepsTheLookAndRestoresTheEntryBefore)
{
    WriteStyle("A.cube", 0.25f);
    Fill();
    Choose(2);
    QComboBox *layers = m_pDock->m_pLUTLayerComboBox;
    SetCurrentIndexSilent(layers, 1, true);
    QStringList named;
    std::vector<int> entries;
    for (int i = 0; i < layers->count(); ++i)
    {
        if (!layers->itemText(i).isEmpty())
        {
            named << layers->itemText(i);
            entries.push_back(i);
        }
    }
    ASSERT_GT(entries.size(), 5u);

    Answer(-1);
    Click(&HDRPostProcessingDockWidget::lutLayerBrowserButtonClicked);
    EXPECT_EQ(m_Captions, named);
    EXPECT_EQ(m_iReference, 1);
    for (size_t v = 0; v < entries.size(); ++v)
    {
        EXPECT_EQ(m_FirstBytes[v], 64) << "the look stays for every variant";
        EXPECT_EQ(m_LayerBytes[v], entries[v]);
    }
    EXPECT_EQ(layers->currentIndex(), 1);
    EXPECT_EQ(m_pDock->lutSize(), 2);
    EXPECT_EQ(m_pDock->m_pLUTDatabaseComboBox->currentIndex(), 2);

    // Variant 5 lies past the first separator.
    Answer(5);
    Click(&HDRPostProcessingDockWidget::lutLayerBrowserButtonClicked);
    EXPECT_EQ(layers->currentIndex(), entries[5]);
    EXPECT_EQ(entries[5], 6);
}

TEST_F(LutDatabase, AddingWritesTheAdjustedLookUnderAPlainName)
{
    m_pDock->m_iLUTSize = 2;
    m_pDock->m_sLUTTitle = "Warm";
    std::fill(m_pDock->m_afLUT, m_pDock->m_afLUT + 24, 0.5f);
    m_pDock->lutTableChanged();
    m_Host.Clear();
    auto readStyle = [this](const QString &file) {
        QFile f(m_strFolder + file);
        return ReadCubeLut(f);
    };

    // The proposal is the title: Warm.cube, selected.
    m_Runner.Then(CScriptedDialogRunner::PressButton("OK"));
    Click(&HDRPostProcessingDockWidget::lutAddDatabaseButtonClicked);
    EXPECT_EQ(Files(), QStringList({"Warm.cube"}));
    EXPECT_EQ(m_pDock->m_pLUTDatabaseComboBox->currentText(), "Warm");
    EXPECT_EQ(readStyle("Warm.cube").size, 2);
    EXPECT_FLOAT_EQ(readStyle("Warm.cube").table[0], 0.5f);
    // The look itself is untouched and nothing was recomputed.
    EXPECT_EQ(m_pDock->lutSize(), 2);
    EXPECT_FALSE(m_Host.Names().contains("updateCurrentPostProcessing"));

    // Again under the same name: the style is replaced.
    std::fill(m_pDock->m_afLUT, m_pDock->m_afLUT + 24, 0.75f);
    m_Runner.Then(CScriptedDialogRunner::PressButton("OK"));
    Click(&HDRPostProcessingDockWidget::lutAddDatabaseButtonClicked);
    EXPECT_EQ(Files(), QStringList({"Warm.cube"}));
    EXPECT_FLOAT_EQ(readStyle("Warm.cube").table[0], 0.75f);

    // Names that are no plain file name are refused with a box.
    for (const char *typed : {"a/b", "..", ""})
    {
        SCOPED_TRACE(typed);
        m_Runner.m_Runs.clear();
        m_Runner.Then([typed](QDialog &dialog) {
            dialog.findChild<QLineEdit *>()->setText(QString::fromUtf8(typed));
            CScriptedDialogRunner::PressButton("OK")(dialog);
        });
        Click(&HDRPostProcessingDockWidget::lutAddDatabaseButtonClicked);
        ASSERT_EQ(m_Runner.m_Runs.size(), 2);
        EXPECT_EQ(m_Runner.m_Runs[1].buttons, QStringList({"Ok"}));
        EXPECT_EQ(Files(), QStringList({"Warm.cube"}));
        EXPECT_TRUE(QDir(m_strFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }

    // Cancelled: nothing written.
    m_Runner.Then(CScriptedDialogRunner::PressButton("Abbrechen"));
    m_pDock->m_sLUTTitle = "Cold";
    Click(&HDRPostProcessingDockWidget::lutAddDatabaseButtonClicked);
    EXPECT_EQ(Files(), QStringList({"Warm.cube"}));
}

TEST_F(LutDatabase, DeletingRemovesOnlyTheStyleFileInTheFolder)
{
    WriteStyle("A.cube", 0.25f);
    WriteStyle("B.cube", 0.5f);
    Fill();
    Choose(3);

    m_Runner.Then(CScriptedDialogRunner::PressButton("Nein"));
    Click(&HDRPostProcessingDockWidget::lutDelDatabaseButtonClicked);
    EXPECT_EQ(Files(), QStringList({"A.cube", "B.cube"}));

    m_Runner.Then(CScriptedDialogRunner::PressButton("Ja"));
    Click(&HDRPostProcessingDockWidget::lutDelDatabaseButtonClicked);
    EXPECT_EQ(m_Runner.m_Runs.back().title, "LUT Preset löschen");
    EXPECT_EQ(Files(), QStringList({"A.cube"}));
    EXPECT_EQ(Entries(), QStringList({"LUT nichts ausgewählt", "", "A"}));
    EXPECT_EQ(m_pDock->lutSize(), 2);
    EXPECT_FLOAT_EQ(m_pDock->m_afLUT[0], 0.5f);

    // An entry naming a path outside the folder deletes nothing.
    QTemporaryDir other;
    const QString victim = other.filePath("victim.cube");
    QFile(victim).open(QIODevice::WriteOnly);
    m_pDock->m_pLUTDatabaseComboBox->addItem(QDir(m_strFolder).relativeFilePath(other.filePath("victim")));
    SetCurrentIndexSilent(m_pDock->m_pLUTDatabaseComboBox, 3, true);
    m_Runner.Then(CScriptedDialogRunner::PressButton("Ja"));
    Click(&HDRPostProcessingDockWidget::lutDelDatabaseButtonClicked);
    EXPECT_TRUE(QFile::exists(victim));
    EXPECT_EQ(Files(), QStringList({"A.cube"}));
}

TEST_F(LutDatabase, ChoosingTheFolderCountsItsStyles)
{
    QTemporaryDir chosen;
    QFile(chosen.filePath("one.cube")).open(QIODevice::WriteOnly);
    QFile(chosen.filePath("two.CUBE")).open(QIODevice::WriteOnly);
    auto pickFolder = [&chosen](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(chosen.path());
        dialog.done(QDialog::Accepted);
    };

    // Away from the default: "Abbrechen" keeps the folder.
    m_Runner.Then(CScriptedDialogRunner::PressButton("Abbrechen"));
    Click(&HDRPostProcessingDockWidget::lutSetDatabaseFolderButtonClicked);
    EXPECT_EQ(HDRPostProcessingDockWidget::lutDatabasePath(), m_strFolder);
    EXPECT_EQ(m_Runner.m_Runs[0].text, "LUT Databank Ordner festlegen");

    // "Ordner festlegen", a folder: stored, listed and counted.
    m_Runner.m_Runs.clear();
    m_Runner.Then(CScriptedDialogRunner::PressButton("Ordner festlegen")).Then(pickFolder);
    Click(&HDRPostProcessingDockWidget::lutSetDatabaseFolderButtonClicked);
    EXPECT_EQ(HDRPostProcessingDockWidget::lutDatabasePath(), chosen.path() + "/");
    EXPECT_EQ(Entries().mid(2), QStringList({"one", "two"}));
    ASSERT_EQ(m_Runner.m_Runs.size(), 3);
    EXPECT_EQ(m_Runner.m_Runs[2].title, "Pfad gesetzt");
    EXPECT_EQ(m_Runner.m_Runs[2].text,
              "Der LUT Datenbankpfad wurde gesetzt. Es wurden 2 LUT-Dateien (.cube) importiert.");

    // "Standardordner": back to the default, no count.
    m_Runner.m_Runs.clear();
    m_Runner.Then(CScriptedDialogRunner::PressButton("Standardordner"));
    Click(&HDRPostProcessingDockWidget::lutSetDatabaseFolderButtonClicked);
    EXPECT_EQ(HDRPostProcessingDockWidget::lutDatabasePath(), HDRPostProcessingDockWidget::defaultLutDatabasePath());
    EXPECT_EQ(m_Runner.m_Runs.size(), 1);

    // At the default folder the dialog comes at once; cancelled, nothing
    // changes.
    m_Runner.m_Runs.clear();
    m_Runner.Then(CScriptedDialogRunner::Escape());
    Click(&HDRPostProcessingDockWidget::lutSetDatabaseFolderButtonClicked);
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_EQ(m_Runner.m_Runs[0].title, "LUT Datenbank-Pfad auswählen");
    EXPECT_EQ(HDRPostProcessingDockWidget::lutDatabasePath(), HDRPostProcessingDockWidget::defaultLutDatabasePath());
}
} // namespace

} // namespace LUTDatabase_test
