// Stencil files: what an export writes, that it reads back exactly, and what
// an import makes of files it did not write (other versions, counts out of
// range, gaps, missing, unreadable and non-finite values, no regular file).
// Then the painter's two commands as the user meets them: the question
// before replacing, the file dialogs and a failed write.
#include "tools/stencil/StencilFiles.h"

#include "gui/toolkit/DialogFolders.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScriptedDialogRunner.h"
#include "tools/stencil/StencilList.h"
#include "tools/stencil/StencilPainter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace StencilFiles_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

SStencilSettings Stencil(double x, float radius, bool bestMatch)
{
    SStencilSettings s;
    s.bFindBestMatch = bestMatch;
    s.fRadiusRel = radius;
    s.fOpacity = 0.5f;
    // Values no decimal text keeps exactly: the file must.
    s.fPntDstPosRel = QPointF(x / 3.0, 1.0 / 7.0);
    s.fPntSrcPosRel = QPointF(x / 11.0, 2.0 / 9.0);
    return s;
}

// Each test gets its own temporary folder and its own list. Keep() fills the list, the reader or
// writer under test works on it, and Used() returns what it then holds.
class StencilFilesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Dir.isValid()); }

    QString Path(const char *name) const { return m_Dir.filePath(QString::fromLatin1(name)); }
    // A stencil file written key by key through `write`, as another program
    // (or a hostile one) might.
    QString Hand(const std::function<void(QSettings &)> &write)
    {
        // The cases share one file name, so the old file is removed first; otherwise QSettings
        // would add the new keys to those of the case before.
        const QString path = Path("hand.sec");
        QFile::remove(path);
        QSettings settings(path, QSettings::IniFormat);
        write(settings);
        // The keys must be on the disc before the path is returned, because the caller opens the
        // file by name. A group that `write` left open doesn't matter, since the object ends here.
        settings.sync();
        return path;
    }
    // Writes the three keys that come before any stencil. The count is a QVariant so that a case
    // can pass text or a number out of range, and a later setValue() can still replace a version
    // key.
    static void Version1(QSettings &s, const QVariant &count = 500)
    {
        s.setValue("VersionMajor", 1);
        s.setValue("VersionMinor", 0);
        s.setValue("Stencils/eMAX_STENCILS", count);
    }
    // Replaces the whole list: after the reset the stencils go to slots 0, 1, 2 and so on, and an
    // empty vector leaves an empty list.
    void Keep(const std::vector<SStencilSettings> &stencils)
    {
        m_List.ResetAllStencils();
        for (unsigned i = 0; i < stencils.size(); ++i)
            m_List.SetStencilSettings(i, stencils[i]);
    }
    // Reads the first UsedStencilCount() slots, which relies on used slots lying together at the
    // front. A gap left by an import would appear here as a wrong stencil.
    std::vector<SStencilSettings> Used() const
    {
        std::vector<SStencilSettings> used;
        for (unsigned i = 0; i < m_List.UsedStencilCount(); ++i)
            used.push_back(m_List.Slot(i).m_sSettings);
        return used;
    }

    QTemporaryDir m_Dir;
    // The host is declared before the list because the list's initialiser names it; members are
    // built in this order and destroyed in reverse.
    CPlainStencilListHost m_Host;
    CStencilList m_List{m_Host};
};

TEST_F(StencilFilesTest, ExportWritesTheUsedSlotsAndReadsBackBitExact)
{
    const std::vector<SStencilSettings> stencils = {Stencil(0.1, 0.031f, true), Stencil(0.2, 0.02f, false),
                                                    Stencil(0.3, 0.011f, true)};
    // An earlier file of the same name with more stencils: none may survive.
    Keep({Stencil(0.9, 0.01f, true), Stencil(0.8, 0.01f, true), Stencil(0.7, 0.01f, true),
          Stencil(0.6, 0.01f, true)});
    const QString path = Path("mine.sec");
    // The first export leaves four stencils in the file and the second, to the same path, has
    // three. If the writer merged into the old file, Stencil3 would turn up among the child groups
    // below.
    ASSERT_TRUE(WriteStencilFile(m_List, path));
    Keep(stencils);
    ASSERT_TRUE(WriteStencilFile(m_List, path));
    {
        QSettings file(path, QSettings::IniFormat);
        EXPECT_EQ(file.value("VersionMajor").toInt(), 1);
        EXPECT_EQ(file.value("VersionMinor").toInt(), 0);
        EXPECT_EQ(file.value("Stencils/eMAX_STENCILS").toInt(), 500);
        file.beginGroup("Stencils");
        EXPECT_EQ(file.childGroups(), (QStringList{"Stencil0", "Stencil1", "Stencil2"}));
        EXPECT_TRUE(file.value("Stencil2/m_bInUse").toBool());
        // The position has to come back as a real point and not as text, as rounded decimals would
        // not return values like 1/7 unchanged.
        EXPECT_EQ(file.value("Stencil2/fPntDstPosRel").typeId(), QMetaType::QPointF);
    }
    // The list is emptied so that the stencils found afterwards can only have come from the file.
    Keep({});
    ASSERT_TRUE(ReadStencilFile(m_List, path));
    EXPECT_EQ(Used(), stencils);

    // No stencils: only the version keys and the count.
    Keep({});
    ASSERT_TRUE(WriteStencilFile(m_List, path));
    QSettings empty(path, QSettings::IniFormat);
    EXPECT_EQ(empty.allKeys().size(), 3) << empty.allKeys().join(',').toStdString();
}

TEST_F(StencilFilesTest, FilesNotOfOurMakingLeaveTheStencilsOrTakeTheDefaults)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // No case writes a radius of 0.04, so this stencil is recognisable: it must survive each
    // refused file and vanish after each accepted one.
    const std::vector<SStencilSettings> kept = {Stencil(0.5, 0.04f, false)};
    SStencilSettings noOpacity = Stencil(0.1, 0.03f, true);
    noOpacity.fOpacity = 1.0f;
    // `read` is the expected return value and `after` the list expected once the import is over;
    // for a refused file that is `kept`, unchanged.
    struct SCase
    {
        const char *why;
        std::function<void(QSettings &)> write;
        bool read;
        std::vector<SStencilSettings> after;
    };
    // The cases fix the limits of the count: 0, 501, -1, text and a number too large for int are
    // refused, while 3 and 500 are accepted. The file with count 0 also holds a slot marked as
    // used, so it is the count that gets it refused and not a lack of stencils.
    const std::vector<SCase> cases = {
        {"version 2", [](QSettings &s) { Version1(s); s.setValue("VersionMajor", 2); }, false, kept},
        {"no version", [](QSettings &s) { s.setValue("Stencils/eMAX_STENCILS", 500); }, false, kept},
        {"count 0", [](QSettings &s) { Version1(s, 0); s.setValue("Stencils/Stencil0/m_bInUse", true); }, false,
         kept},
        {"count 501", [](QSettings &s) { Version1(s, 501); }, false, kept},
        {"count -1", [](QSettings &s) { Version1(s, -1); }, false, kept},
        {"count as text", [](QSettings &s) { Version1(s, "many"); }, false, kept},
        {"count beyond int", [](QSettings &s) { Version1(s, "99999999999999"); }, false, kept},
        {"count 3 reads every slot", [](QSettings &s) {
             // The count is checked for its range but doesn't limit the search: Stencil7 is found
             // although the file claims 3. Being the only one in use, it lands in slot 0.
             Version1(s, 3);
             s.beginGroup("Stencils/Stencil7");
             s.setValue("m_bInUse", true);
             Stencil(0.2, 0.02f, false).Write(s);
         }, true, {Stencil(0.2, 0.02f, false)}},
        {"unused Stencil7 is skipped, a gap packed, slots past the last ignored", [](QSettings &s) {
             // Slots 0 and 5 are in use and arrive as 0 and 1. Stencil7 has a radius but is marked
             // unused, so it is passed over. Stencil500 lies one past the last valid index, 499,
             // and Stencil-1 before the first.
             Version1(s);
             s.beginGroup("Stencils");
             s.setValue("Stencil0/m_bInUse", true);
             s.beginGroup("Stencil0");
             Stencil(0.1, 0.03f, true).Write(s);
             s.endGroup();
             s.setValue("Stencil7/m_bInUse", false);
             s.setValue("Stencil7/fRadiusRel", QVariant::fromValue(0.01f));
             s.beginGroup("Stencil5");
             s.setValue("m_bInUse", true);
             Stencil(0.2, 0.02f, false).Write(s);
             s.endGroup();
             s.setValue("Stencil500/m_bInUse", true);
             s.setValue("Stencil-1/m_bInUse", true);
         }, true, {Stencil(0.1, 0.03f, true), Stencil(0.2, 0.02f, false)}},
        {"missing fOpacity takes 1.0", [](QSettings &s) {
             Version1(s);
             s.beginGroup("Stencils/Stencil0");
             s.setValue("m_bInUse", true);
             // A complete stencil is written and one key taken out again, so nothing but the
             // opacity can fall back to its default.
             Stencil(0.1, 0.03f, true).Write(s);
             s.remove("fOpacity");
         }, true, {noOpacity}},
        {"non-finite and unreadable values take the defaults", [nan, inf](QSettings &s) {
             Version1(s);
             s.beginGroup("Stencils/Stencil0");
             s.setValue("m_bInUse", true);
             s.setValue("fRadiusRel", QVariant::fromValue(nan));
             s.setValue("fOpacity", "lots");
             // Each coordinate is judged on its own: the infinite x is replaced by the default 0.5
             // while the valid y of 0.25 stays.
             s.setValue("fPntDstPosRel", QPointF(inf, 0.25));
             s.setValue("fPntSrcPosRel", "here");
         }, true, {[] { SStencilSettings s; s.fPntDstPosRel = QPointF(0.5, 0.25); return s; }()}},
    };
    for (const SCase &c : cases)
    {
        // Each case starts from the same list, so an accepted file can't affect the result of the
        // next case.
        Keep(kept);
        EXPECT_EQ(ReadStencilFile(m_List, Hand(c.write)), c.read) << c.why;
        EXPECT_EQ(Used(), c.after) << c.why;
    }
}

// Files as they lie on the disc, read by the stencil reader's own parser:
// the escapes QSettings writes, and stream values of any type but a point
// (a text claiming 4 GB, a byte array of 2 GB) taken as missing keys rather
// than handed to a stream reader that would allocate what they claim.
TEST_F(StencilFilesTest, TheBytesOfAFileAreReadWithoutTrustingStreamLengths)
{
    // The doubled backslash puts a single one in the file, where it separates groups, so the last
    // key is Stencils/Stencil0/m_bInUse. Since the head ends inside [Stencils], a body may
    // continue with bare Stencil0 keys or open a section of its own.
    const QByteArray head = "VersionMajor=1\nVersionMinor=0\n[Stencils]\neMAX_STENCILS=500\nStencil0\\m_bInUse=true\n";
    // The first case reads this as the point (0.5, 0.5): four bytes for the type, then x and y
    // with eight bytes each. Printable bytes such as the question mark stand as they are, the
    // others are escaped.
    const QByteArray half = "@Variant(\\0\\0\\0\\x1a?\\xe0\\0\\0\\0\\0\\0\\0?\\xe0\\0\\0\\0\\0\\0\\0)";
    // Read as (0.25, 0.25); being different from `half`, it shows if destination and source were
    // exchanged.
    const QByteArray quarter = "@Variant(\\0\\0\\0\\x1a?\\xd0\\0\\0\\0\\0\\0\\0?\\xd0\\0\\0\\0\\0\\0\\0)";
    const auto stencil = [](QPointF dst, QPointF src, float radius, float opacity) {
        SStencilSettings s;
        s.fPntDstPosRel = dst;
        s.fPntSrcPosRel = src;
        s.fRadiusRel = radius;
        s.fOpacity = opacity;
        return s;
    };
    const SStencilSettings defaults;
    // In each case the readable keys are kept and only the unreadable ones take defaults. In the
    // case with quoted text the radius "0.02" is still read as 0.02, and only the list "0.5, 0.7"
    // falls back to the default opacity. In the last case %2F is a slash and %66 an f, so section
    // and key name the same Stencil0/fOpacity as the plain spelling.
    const struct
    {
        const char *why;
        QByteArray body;
        SStencilSettings read;
    } cases[] = {
        {"points as QSettings streams them", "Stencil0\\fPntDstPosRel=" + half + "\nStencil0\\fPntSrcPosRel=" + quarter +
                                                 "\nStencil0\\fRadiusRel=0.02\nStencil0\\fOpacity=0.5\n",
         stencil({0.5, 0.5}, {0.25, 0.25}, 0.02f, 0.5f)},
        {"a text of 0xFFFFFFF0 bytes where a point belongs",
         "Stencil0\\fPntDstPosRel=@Variant(\\0\\0\\0\\n\\xff\\xff\\xff\\xf0)\nStencil0\\fPntSrcPosRel=" + quarter + "\n",
         stencil(defaults.fPntDstPosRel, {0.25, 0.25}, defaults.fRadiusRel, defaults.fOpacity)},
        {"a byte array of 2 GB where a number belongs",
         "Stencil0\\fRadiusRel=@Variant(\\0\\0\\0\\f\\x7f\\xff\\xff\\xf0)\nStencil0\\fOpacity=@ByteArray(x)\n", defaults},
        {"a point of another length or type", "Stencil0\\fPntDstPosRel=@Variant(\\0\\0\\0\\x1a?\\xe0)\n"
                                              "Stencil0\\fPntSrcPosRel=@Variant(\\0\\0\\0\\x1b?\\xe0\\0\\0\\0\\0\\0\\0?"
                                              "\\xe0\\0\\0\\0\\0\\0\\0)\n",
         defaults},
        {"quoted text and a list are no numbers", "Stencil0\\fRadiusRel=\"0.02\"\nStencil0\\fOpacity=0.5, 0.7\n",
         stencil(defaults.fPntDstPosRel, defaults.fPntSrcPosRel, 0.02f, defaults.fOpacity)},
        {"keys in their own section, escaped", "[Stencils%2FStencil0]\nfRadiusRel=0.03\n%66Opacity=0.25\n",
         stencil(defaults.fPntDstPosRel, defaults.fPntSrcPosRel, 0.03f, 0.25f)},
    };
    int n = 0;
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        // A name of its own: QSettings' cache knows a file by name, size and time.
        const QString path = m_Dir.filePath(QStringLiteral("raw%1.sec").arg(n++));
        {
            // The inner block closes the file, which flushes its bytes before the reader opens it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(head + c.body);
        }
        Keep({});
        EXPECT_TRUE(ReadStencilFile(m_List, path));
        // The head marks just Stencil0 as used, so each file must yield exactly one stencil, even
        // when all of its values are defaults.
        EXPECT_EQ(Used(), std::vector<SStencilSettings>{c.read});
    }
}

TEST_F(StencilFilesTest, OnlyARegularFileOfSaneSizeIsRead)
{
    Keep({Stencil(0.5, 0.04f, false)});
    const QString fifo = Path("fifo.sec");
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here. A
    // reader that didn't look at the kind of file first could hang the test instead of failing it.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = Path("huge.sec");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("VersionMajor=1\n[Stencils]\neMAX_STENCILS=500\n");
        // resize() extends the few lines of text to 8 MB, so the test needn't write that much
        // itself.
        ASSERT_TRUE(file.resize(8 * 1024 * 1024));
    }
    // Four paths that must be refused: a FIFO, an oversized file, a name that doesn't exist and a
    // folder. The stencil stored above has to outlast each of them.
    for (const QString &path : {fifo, huge, Path("missing.sec"), m_Dir.path()})
    {
        EXPECT_FALSE(ReadStencilFile(m_List, path)) << path.toStdString();
        EXPECT_EQ(m_List.UsedStencilCount(), 1u) << path.toStdString();
    }
}

// --- The painter's commands -----------------------------------------------------

class StencilPainterFiles : public StencilFilesTest
{
protected:
    void SetUp() override
    {
        // This override replaces the base version, so the check of the temporary folder has to be
        // called explicitly.
        StencilFilesTest::SetUp();
        // No project folder: the dialogs remember where the user went.
        m_Options.m_Values.insert(QStringLiteral("paths/projects"), QString());
    }
    // The counterpart of Keep() for the painter's own list; Stored() reads it back the way Used()
    // does.
    void Store(const std::vector<SStencilSettings> &stencils)
    {
        m_Painter.ResetStencils();
        for (unsigned i = 0; i < stencils.size(); ++i)
            m_Painter.SetStencilSettings(i, stencils[i]);
    }
    std::vector<SStencilSettings> Stored()
    {
        std::vector<SStencilSettings> used;
        for (unsigned i = 0; i < m_Painter.UsedStencilCount(); ++i)
            used.push_back(m_Painter.StencilSettings(i));
        return used;
    }

    testsupport::COptionValues m_Options;
    // Made after the application.
    bool m_bApplication = (testsupport::EnsureGuiApplication(), true);
    // Members are initialised in the order of their declaration, so m_bApplication above, whose
    // initialiser brings up the application, must stay ahead of the painter.
    CStencilPainter m_Painter;
};

TEST_F(StencilPainterFiles, ExportAndImportThroughTheDialogs)
{
    const std::vector<SStencilSettings> stencils = {Stencil(0.3, 0.03f, true), Stencil(0.6, 0.02f, false)};
    Store(stencils);
    const QString path = Path("mine.sec");
    {
        CScriptedDialogRunner runner;
        // The runner answers dialogs in the order of its Then() calls and records each in m_Runs.
        // The size of m_Runs therefore proves which dialogs appeared, and each block takes a fresh
        // runner to count from zero.
        runner.Then(CScriptedDialogRunner::ChooseFile(path));
        m_Painter.OnExport();
        ASSERT_EQ(runner.m_Runs.size(), 1);
        EXPECT_EQ(runner.m_Runs[0].title, "Korrekturen speichern");
    }
    EXPECT_TRUE(QFile::exists(path));
    // The dialog remembers the folder of the chosen file, not the file itself.
    EXPECT_EQ(LoadLastDialogSetting(QString::fromLatin1(kLastDialogPathKey)), m_Dir.path());

    // Replacing asks first; "Nein" leaves everything.
    Store({Stencil(0.9, 0.01f, true)});
    {
        CScriptedDialogRunner runner;
        runner.Then(CScriptedDialogRunner::PressButton("Nein"));
        m_Painter.OnImport();
        // A single run means that after "Nein" the file dialog was not even opened.
        ASSERT_EQ(runner.m_Runs.size(), 1);
        EXPECT_EQ(runner.m_Runs[0].title, "Korrekturen laden");
        EXPECT_EQ(runner.m_Runs[0].text, "Sollen bestehende Korrekturen wirklich überschrieben werden?");
    }
    EXPECT_EQ(Stored(), (std::vector<SStencilSettings>{Stencil(0.9, 0.01f, true)}));
    {
        CScriptedDialogRunner runner;
        runner.Then(CScriptedDialogRunner::PressButton("Ja")).Then(CScriptedDialogRunner::ChooseFile(path));
        m_Painter.OnImport();
        EXPECT_EQ(runner.m_Runs.size(), 2);
    }
    // Read as stored, then clamped by the refresh (no image: one pixel, so
    // the destinations go to 0).
    ASSERT_EQ(m_Painter.UsedStencilCount(), 2u);
    // The second stencil is checked because it shows that more than the first slot was read; its
    // radius passes the refresh unchanged.
    EXPECT_EQ(m_Painter.StencilSettings(1).fRadiusRel, 0.02f);
    EXPECT_EQ(m_Painter.StencilSettings(1).fPntDstPosRel, QPointF(0, 0));
    // The source lies inside, kept in the clamp's single precision.
    const QPointF source = stencils[1].fPntSrcPosRel;
    // 0.6 / 11 and 2 / 9 have no exact float, so the expected values take the same route through
    // float and back to double as the clamped ones.
    EXPECT_EQ(m_Painter.StencilSettings(1).fPntSrcPosRel, QPointF(float(source.x()), float(source.y())));
}

// The import dialog lists only "*.sec": a name typed without the ending
// gets it, so the file can be found again.
TEST_F(StencilPainterFiles, AnExportNamedWithoutTheEndingGetsIt)
{
    Store({Stencil(0.3, 0.03f, true)});
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::ChooseFile(Path("mine")));
    m_Painter.OnExport();
    EXPECT_TRUE(QFile::exists(Path("mine.sec")));
    EXPECT_FALSE(QFile::exists(Path("mine")));
}

TEST_F(StencilPainterFiles, WithoutStencilsImportAsksNothingAndACancelKeepsAll)
{
    {
        CScriptedDialogRunner runner;
        // An empty file name stands for a cancelled file dialog.
        runner.Then(CScriptedDialogRunner::ChooseFile(QString()));
        m_Painter.OnImport();
        ASSERT_EQ(runner.m_Runs.size(), 1);
        EXPECT_TRUE(runner.m_Runs[0].text.isEmpty()) << "the file dialog came first";
    }
    Store({Stencil(0.9, 0.01f, true)});
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton("Ja")).Then(CScriptedDialogRunner::ChooseFile(QString()));
    m_Painter.OnImport();
    EXPECT_EQ(runner.m_Runs.size(), 2);
    // Agreeing to the replacement isn't enough to lose anything: the old stencil must still be
    // there when no file was chosen afterwards.
    EXPECT_EQ(m_Painter.UsedStencilCount(), 1u);
}

TEST_F(StencilPainterFiles, AFailedExportIsReported)
{
    Store({Stencil(0.3, 0.03f, true)});
    CScriptedDialogRunner runner;
    // The folder "gone" was never created, so the file can't be opened for writing. The second
    // answer is for the message that must follow.
    runner.Then(CScriptedDialogRunner::ChooseFile(Path("gone/mine.sec")))
        .Then(CScriptedDialogRunner::PressButton("Ok"));
    m_Painter.OnExport();
    ASSERT_EQ(runner.m_Runs.size(), 2);
    // The message gives the bare file name, without the folder.
    EXPECT_EQ(runner.m_Runs[1].text, "Die Datei mine.sec konnte nicht geschrieben werden.");
}
} // namespace
} // namespace StencilFiles_test
