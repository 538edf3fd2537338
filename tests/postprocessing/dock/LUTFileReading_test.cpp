// Reading ".cube" files into the dock's look: which files load and which are
// refused (with what the box tells), that a refused file changes nothing,
// and the two loaders behind the ".cube" button and the database combo box.
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DialogFolders.h"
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

#include <sys/stat.h>

namespace LUTFileReading_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

// A ".cube" text of `size` with `rows` data rows; row k is (k/rows, 0.5, 1).
QByteArray CubeText(const char *sizeLine, int rows, const char *title = "Look")
{
    // The size line goes in verbatim, so a case can pass a malformed one, or a "#" line that
    // leaves the text without a size.
    QByteArray text = QByteArray("TITLE \"") + title + "\"\n" + sizeLine + "\n";
    // A row such as "0.875000 0.5 1" takes 15 bytes with its line end, so 24 per row spares the
    // large texts repeated reallocation.
    text.reserve(text.size() + rows * 24);
    for (int k = 0; k < rows; ++k)
        text += QByteArray::number(double(k) / rows, 'f', 6) + " 0.5 1\n";
    return text;
}

// Gives each test its own temporary folder, a scripted runner for the dialogs and helpers that put
// the dock's look into a known state before a load.
class LutFileReading : public DockArea
{
protected:
    // Replaces a file of the same name, so a loop can reuse one. The QFile closes on return, which
    // flushes the text before a loader opens the path.
    QString Write(const QString &name, const QByteArray &text)
    {
        const QString path = m_Files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    // A look as a loader left it: size 3, title "Before", every value 0.25.
    void SetLook()
    {
        // Size 3 needs only 81 floats, but the whole table is filled so that tests can also check
        // entries beyond the look's own.
        m_pDock->m_iLUTSize = 3;
        m_pDock->m_sLUTTitle = QStringLiteral("Before");
        std::fill(m_pDock->m_afLUT, m_pDock->m_afLUT + HDRPostProcessingDockWidget::kLutFloats, 0.25f);
        m_pDock->lutTableChanged();
    }

    // Loads straight into the dock's own table, as opposed to a scratch buffer, and keeps what
    // this one call printed in m_strLog.
    bool Load(const QString &path, bool showMessage)
    {
        ::testing::internal::CaptureStdout();
        const bool loaded = m_pDock->LoadLUTFromFile(path, m_pDock->m_afLUT, showMessage);
        m_strLog = ::testing::internal::GetCapturedStdout();
        return loaded;
    }

    // The table the pipeline's next run reads.
    std::vector<float> PipelineTable()
    {
        // Returns a copy of the table, or an empty vector when the settings carry no LUT data.
        SPostProcessingSettings settings;
        m_pDock->fillPostProcessingSettings(settings);
        return settings.lut.data ? *settings.lut.data : std::vector<float>();
    }

    CScriptedDialogRunner::Answer Pick(const QString &path)
    {
        // The path is captured by value because the answer runs later, once the dialog is open.
        // The cast requires that dialog to be a QFileDialog, so queue this only for a step that
        // opens one.
        return [path](QDialog &dialog) {
            auto &files = static_cast<QFileDialog &>(dialog);
            files.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
            dialog.done(QDialog::Accepted);
        };
    }

    testsupport::COptionValues m_Options;
    CScriptedDialogRunner m_Runner;
    QTemporaryDir m_Files;
    std::string m_strLog;
};

TEST_F(LutFileReading, SizesFromTwoToSixtyFourWithTheirRowsLoad)
{
    SetLook();
    // Runs while the loader waits for the previews. The old size must still be there, which proves
    // that the wait comes before the first write.
    m_Host.onWait = [this] { EXPECT_EQ(m_pDock->lutSize(), 3) << "written before the previews finished"; };
    ASSERT_TRUE(Load(Write("two.cube", CubeText("LUT_3D_SIZE 2", 8, "Two")), true));
    EXPECT_EQ(m_pDock->lutSize(), 2);
    EXPECT_EQ(m_pDock->m_sLUTTitle, "Two");
    // Entries are three floats each, so row 7, the last of 8, starts at float 21 and its red is
    // 7/8 = 0.875.
    EXPECT_FLOAT_EQ(m_pDock->m_afLUT[3 * 7], 7.0f / 8.0f);
    EXPECT_FLOAT_EQ(m_pDock->m_afLUT[3 * 7 + 2], 1.0f);
    // Beyond the new look's entries the table keeps what it held.
    EXPECT_FLOAT_EQ(m_pDock->m_afLUT[3 * 8], 0.25f);
    EXPECT_EQ(m_Host.Names(), QStringList({"WaitForPresetPreviews"}));
    EXPECT_NE(m_strLog.find("m_sLUTTitle = Two"), std::string::npos);
    EXPECT_NE(m_strLog.find("m_iLUTSize = 2"), std::string::npos);
    // The pipeline's copy is made anew from the loaded table.
    const std::vector<float> table = PipelineTable();
    // Two points per axis make 2 * 2 * 2 = 8 entries of three floats. The copy follows the look's
    // size and leaves out the rest of the dock's table.
    ASSERT_EQ(table.size(), 24u);
    EXPECT_FLOAT_EQ(table[3], 1.0f / 8.0f);

    // The hook expects size 3, but the look now has size 2, so it would fail during the next load.
    m_Host.onWait = nullptr;
    // Covers the upper limit and a size in quotation marks, which is accepted like a bare number.
    ASSERT_TRUE(Load(Write("big.cube", CubeText("LUT_3D_SIZE \"64\"", 64 * 64 * 64)), true));
    EXPECT_EQ(m_pDock->lutSize(), 64);
    // The last of the 262144 rows is written as 0.999996, so the comparison has to allow for six
    // decimals.
    EXPECT_NEAR(m_pDock->m_afLUT[3 * (64 * 64 * 64 - 1)], 262143.0f / 262144.0f, 1e-6f);
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty());
}

TEST_F(LutFileReading, RefusedFilesChangeNothingAndTheBoxSaysWhy)
{
    struct Case
    {
        QByteArray text;
        int sizeFound;
        int rowsFound; // -1: the box has no rows line
        const char *why;
    };
    // Sizes outside 2 to 64 are refused without a row count. With a valid size the count is
    // reported: size 2 wants 8 rows, and reading stops at the ninth, so 100000 rows also give 9.
    const Case cases[] = {
        {CubeText("LUT_3D_SIZE 1", 1), 1, -1, "a single point is no grid"},
        {CubeText("LUT_3D_SIZE 65", 8), 65, -1, "larger than the table"},
        {CubeText("# no size", 8), 0, -1, "no size line"},
        {CubeText("lut_3d_size 17", 4913), 0, -1, "the keyword in lower case is no size line"},
        {CubeText("LUT_3D_SIZE 2", 7), 2, 7, "a row short"},
        {CubeText("LUT_3D_SIZE 2", 9), 2, 9, "a row too many"},
        {CubeText("LUT_3D_SIZE 2", 100000), 2, 9, "far too many rows: reading stops at the first extra one"},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.why);
        // Set anew for each case, so that a look damaged by one file can't affect the checks of
        // the next.
        SetLook();
        m_Runner.m_Runs.clear();
        const QString path = Write("bad.cube", c.text);
        EXPECT_FALSE(Load(path, true));
        EXPECT_EQ(m_pDock->lutSize(), 3);
        EXPECT_EQ(m_pDock->m_sLUTTitle, "Before");
        EXPECT_FLOAT_EQ(m_pDock->m_afLUT[0], 0.25f);
        EXPECT_FLOAT_EQ(m_pDock->m_afLUT[HDRPostProcessingDockWidget::kLutFloats - 1], 0.25f);
        ASSERT_EQ(m_Runner.m_Runs.size(), 1);
        const CScriptedDialogRunner::SRun &box = m_Runner.m_Runs[0];
        EXPECT_EQ(box.title, "LUT not loadable headline");
        EXPECT_EQ(box.buttons, QStringList({"Ok"}));
        QStringList pieces = {"LUT message not loadable text", "LUT message lut file loaded: " + path,
                              QStringLiteral("LUT message size found: %1").arg(c.sizeFound),
                              "LUT message allowed from 2 to 64"};
        if (c.rowsFound >= 0)
            pieces << QStringLiteral("LUT message rows found: %1").arg(c.rowsFound);
        // Compares the whole text, so an extra, missing or reordered piece fails too.
        EXPECT_EQ(box.text, pieces.join("<br/><br/>"));
    }
    // Silently, and a missing file is a size of 0.
    m_Runner.m_Runs.clear();
    EXPECT_FALSE(Load(m_Files.filePath("missing.cube"), false));
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty());
    // The host's calls are not cleared in this test, so this also covers the loop above: no
    // refused file made the loader wait for the previews.
    EXPECT_TRUE(m_Host.Names().isEmpty());
    EXPECT_FALSE(Load(m_Files.filePath("missing.cube"), true));
    EXPECT_TRUE(m_Runner.m_Runs[0].text.contains("LUT message size found: 0"));
}

// Files that held the GUI thread: a FIFO forever, a file of hundreds of
// megabytes for many seconds. Both are refused before anything is read.
TEST_F(LutFileReading, HostileFilesAreRefusedAtOnce)
{
    const QString fifo = m_Files.filePath("fifo.cube");
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = Write("huge.cube", "LUT_3D_SIZE 2\n");
    // One byte over the limit. The file starts with a valid size line, so it is the length that
    // gets it refused.
    ASSERT_TRUE(QFile::resize(huge, kCubeLutMaxFileBytes + 1)) << "sparse: no disk space taken";
    struct Case
    {
        QString path;
        bool tooLarge;
        const char *why;
    };
    const Case cases[] = {
        {fifo, false, "a FIFO"},
        {huge, true, "larger than any LUT"},
        {m_Files.path(), false, "a folder"},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.why);
        SetLook();
        m_Runner.m_Runs.clear();
        EXPECT_FALSE(Load(c.path, true));
        EXPECT_EQ(m_pDock->lutSize(), 3);
        ASSERT_EQ(m_Runner.m_Runs.size(), 1);
        EXPECT_TRUE(m_Runner.m_Runs[0].text.contains("LUT message size found: 0"));
        // Compared with the flag instead of just expected, so the sentence must appear for the
        // large file and be absent for the FIFO and the folder. The shift turns bytes into whole
        // megabytes.
        EXPECT_EQ(m_Runner.m_Runs[0].text.contains(
                      QString::fromUtf8("Die Datei ist größer als jede gültige LUT-Datei (höchstens %1 MB).")
                          .arg(kCubeLutMaxFileBytes >> 20)),
                  c.tooLarge);
    }
}

TEST_F(LutFileReading, TheButtonLoadsOrLeavesNoLookAndCommitsEitherWay)
{
    SetLook();
    const QString good = Write("good.cube", CubeText("LUT_3D_SIZE 2", 8, "Good"));
    const QString bad = Write("bad.cube", CubeText("LUT_3D_SIZE 2", 7));
    m_pDock->m_pLUTDatabaseComboBox->addItem(QStringLiteral("Style"));
    // A selection other than 0 makes it visible whether a load resets the combo box.
    SetCurrentIndexSilent(m_pDock->m_pLUTDatabaseComboBox, 2, true);
    m_Host.Clear();

    m_Runner.Then(Pick(bad));
    ::testing::internal::CaptureStdout();
    m_pDock->lutLoadFromFileButtonClicked();
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(m_Runner.m_Runs.size(), 2); // the file dialog, then the box
    EXPECT_EQ(m_Runner.m_Runs[1].title, "LUT not loadable headline");
    // Unlike LoadLUTFromFile alone, which keeps the old look on a refusal, the button ends with no
    // look at all: size 0 and an empty title.
    EXPECT_EQ(m_pDock->lutSize(), 0);
    EXPECT_TRUE(m_pDock->m_sLUTTitle.isEmpty());
    EXPECT_EQ(m_pDock->m_pLUTDatabaseComboBox->currentIndex(), 2);
    // The edit is committed although the file was refused, but without the wait that a successful
    // load adds below.
    EXPECT_EQ(m_Host.Names(), Edit());
    // The dialog's folder is remembered (no presets folder is set).
    EXPECT_EQ(LoadLastDialogSetting("lastDialogPath"), m_Files.path());

    m_Host.Clear();
    m_Runner.Then(Pick(good));
    ::testing::internal::CaptureStdout();
    m_pDock->lutLoadFromFileButtonClicked();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(m_pDock->lutSize(), 2);
    EXPECT_EQ(m_pDock->m_sLUTTitle, "Good");
    // A successful load moves the combo box back to its first entry, whereas the refused one left
    // the selection at 2.
    EXPECT_EQ(m_pDock->m_pLUTDatabaseComboBox->currentIndex(), 0);
    EXPECT_EQ(m_Host.Names(), Edit({"WaitForPresetPreviews"}));

    // Cancelled: nothing happens.
    m_Host.Clear();
    // Cancelling differs from picking a bad file: the look loaded before stays and no edit is
    // committed.
    m_Runner.Then(CScriptedDialogRunner::Escape());
    m_pDock->lutLoadFromFileButtonClicked();
    EXPECT_EQ(m_pDock->lutSize(), 2);
    EXPECT_TRUE(m_Host.Names().isEmpty());
}
} // namespace

} // namespace LUTFileReading_test
