// The presets dock's import: the check of one chosen file over a table of
// headers and places, and whole imports through the file dialog and the
// summary box (both answered by the scripted runner): the five groups in
// their order, copies that become selected user tiles, the switch to the
// user presets, and a copy that fails.
#include "presets/HDRPresetsDockWidget.h"

#include "tests/presets/PresetsDockFixture.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>

namespace PresetImport_test
{
using presetstest::SettingsFolder;
using testsupport::CScriptedDialogRunner;

namespace
{
const QString kRed = QStringLiteral("<font color=\"#bf5f5f\">");
const QString kGreen = QStringLiteral("<font color=\"#5fbf5f\">");

QString UserPath(int number)
{
    return SettingsFolder() + QStringLiteral("vornelpp_vu_%1.ini").arg(number, 6, 10, QLatin1Char('0'));
}

class PresetImportTest : public presetstest::PresetsDockFixture
{
protected:
    void SetUp() override
    {
        PresetsDockFixture::SetUp();
        ASSERT_TRUE(m_Chosen.isValid());
        Shipped(0, QStringLiteral("natural"), QStringLiteral("Soft"));
        Shipped(1, QStringLiteral("landscape"), QStringLiteral("Hills"));
        User(0, QStringLiteral("Mine"));
    }

    // A preset file to import at `relative` (below the chosen files' folder):
    // a complete header of version 7.21.3822, family 1, with `changes`
    // applied ("Key=value" replaces or adds a line, "-Key" drops it).
    QString Chosen(const QString &relative, const QStringList &changes = {})
    {
        QStringList lines = {QStringLiteral("TimeStamp=1700000000"), QStringLiteral("DisplayName=Imported"),
                             QStringLiteral("Category=user"),        QStringLiteral("SearchTag="),
                             QStringLiteral("VersionMajor=7"),       QStringLiteral("VersionMinor=21"),
                             QStringLiteral("VersionBuild=3822"),    QStringLiteral("VersionFamily=1")};
        for (const QString &change : changes)
        {
            const QString key = change.startsWith(QLatin1Char('-')) ? change.mid(1) : change.section(QLatin1Char('='), 0, 0);
            lines.erase(std::remove_if(lines.begin(), lines.end(),
                                       [&](const QString &line) { return line.startsWith(key + QLatin1Char('=')); }),
                        lines.end());
            if (!change.startsWith(QLatin1Char('-')))
                lines.append(change);
        }
        const QString path = m_Chosen.filePath(relative);
        QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("[General]\n" + lines.join(QLatin1Char('\n')) + "\n").toUtf8());
        return path;
    }

    // Runs the import with `files` typed into the file dialog; the summary
    // box is confirmed. Answers the summary's text.
    QString Import(const QStringList &files)
    {
        m_Runner.Then([this, files](QDialog &dialog) {
            m_strDialogFolder = static_cast<QFileDialog &>(dialog).directory().absolutePath();
            QStringList quoted;
            for (const QString &file : files)
                quoted << QLatin1Char('"') + file + QLatin1Char('"');
            dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(quoted.join(QLatin1Char(' ')));
            dialog.done(QDialog::Accepted);
        });
        m_Runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Ok")));
        m_pDock->importButtonClicked();
        EXPECT_EQ(m_Runner.m_Runs.size(), 2);
        return m_Runner.m_Runs.size() == 2 ? m_Runner.m_Runs[1].text : QString();
    }

    QTemporaryDir m_Chosen;
    QString m_strDialogFolder;
    testsupport::COptionValues m_Options;
    CScriptedDialogRunner m_Runner;
};
} // namespace

TEST_F(PresetImportTest, TheCheckSortsAFileByItsHeaderAndPlace)
{
    MakeDock();
    const struct
    {
        const char *why;
        const char *relative;
        QStringList changes;
        int expected;
    } cases[] = {
        {"complete, this very version", "a.ini", {}, 0},
        {"one build newer", "a.ini", {"VersionBuild=3823"}, 4},
        {"newer minor, lower build", "a.ini", {"VersionMinor=22", "VersionBuild=0"}, 4},
        {"another family", "a.ini", {"VersionFamily=2"}, 4},
        {"no version keys: not tested", "a.ini", {"-VersionMajor", "-VersionMinor", "-VersionBuild", "-VersionFamily"}, 0},
        {"three of four: not tested", "a.ini", {"-VersionMajor", "VersionFamily=2"}, 0},
        {"TimeStamp missing", "a.ini", {"-TimeStamp"}, 1},
        {"DisplayName missing", "a.ini", {"-DisplayName"}, 2},
        {"Category and TimeStamp missing: one code", "a.ini", {"-Category", "-TimeStamp"}, 3},
        {"incompatible wins over faulty", "a.ini", {"-Category", "VersionBuild=9000"}, 4},
        {"key names in other letter case", "a.ini", {"-Category", "category=user"}, 0},
        {"an add-on's preset", "x/pp_va_pack/a.ini", {}, 6},
        {"an add-on's faulty preset", "x/pp_va_pack/a.ini", {"-Category"}, 3},
        {"an add-on's incompatible preset", "pp_va_a.ini", {"VersionFamily=0"}, 4},
        {"add-on marker in other letter case", "PP_VA_a.ini", {}, 0},
        {"a shipped preset again", "a.ini", {"TimeStamp=0", "DisplayName=Soft", "Category=natural"}, 5},
        {"a user preset again", "a.ini", {"TimeStamp=0", "DisplayName=Mine"}, 5},
        {"the name in other letter case", "a.ini", {"TimeStamp=0", "DisplayName=mine"}, 0},
        {"same name, another time", "a.ini", {"TimeStamp=1", "DisplayName=Mine"}, 0},
    };
    int number = 0;
    for (const auto &c : cases)
    {
        // A folder of its own per case: the settings reader keeps files it
        // has read and may not notice a rewrite of the same size at once.
        const QString path = Chosen(QStringLiteral("case%1/").arg(number++) + QString::fromLatin1(c.relative), c.changes);
        EXPECT_EQ(m_pDock->checkImportPreset(path), c.expected) << c.why;
    }
    EXPECT_EQ(m_pDock->checkImportPreset(m_Chosen.path()), 3) << "a folder has none of the keys";
    EXPECT_EQ(m_pDock->checkImportPreset(UserPath(0)), 5) << "this installation's own file";
}

TEST_F(PresetImportTest, AnImportReportsEveryFileInItsGroupAndSelectsTheLastCopy)
{
    m_Options.m_Values[QStringLiteral("paths/presets")] = m_Chosen.path();
    MakeDock();
    m_pWindow->show();
    // "Landschaft" shows no user preset: the first copy switches to "Benutzer".
    m_pDock->m_vCategoryButtons[4]->click();
    m_Emissions.clear();
    const QString fresh = Chosen(QStringLiteral("R&B.ini"));
    const QStringList files = {
        UserPath(0),
        fresh,
        Chosen(QStringLiteral("pp_va_pack/addon.ini")),
        Chosen(QStringLiteral("newer.ini"), {QStringLiteral("VersionBuild=3823")}),
        Chosen(QStringLiteral("broken.ini"), {QStringLiteral("-Category"), QStringLiteral("-TimeStamp")}),
        // Named to sort after "R&B.ini": a file dialog whose folder has loaded
        // hands typed names back in its own (sorted) order.
        Chosen(QStringLiteral("unversioned.ini"), {QStringLiteral("-VersionMajor"), QStringLiteral("-VersionMinor"),
                                           QStringLiteral("-VersionBuild"), QStringLiteral("-VersionFamily"),
                                           QStringLiteral("DisplayName=Old")}),
    };
    const QString summary = Import(files);

    EXPECT_EQ(m_strDialogFolder, QDir(m_Chosen.path()).absolutePath()) << "the options' presets folder";
    EXPECT_EQ(summary, kGreen + QStringLiteral("Importierte Presets:<br/> - R&amp;B.ini<br/> - unversioned.ini</font><br/><br/>") +
                           kRed + QStringLiteral("Bereits vorhandene Presets:<br/> - vornelpp_vu_000000.ini</font><br/><br/>") +
                           kRed + QStringLiteral("Inkompatible Presets:<br/> -  newer.ini</font><br/><br/>") +
                           kRed + QStringLiteral("Fehlerhafte Presets:<br/> - broken.ini</font><br/><br/>") +
                           kRed + QString::fromUtf8("Zu Addons gehörende Presets:<br/> - addon.ini</font>"));
    EXPECT_EQ(m_Runner.m_Runs[1].title, QStringLiteral("Preset Import Messagetitle"));
    EXPECT_EQ(m_Runner.m_Runs[1].buttons, QStringList{QStringLiteral("Ok")});

    // Two copies, each a user tile; the chosen files stay as they were.
    ASSERT_EQ(m_pDock->presetGroupBoxCount(), 5);
    EXPECT_EQ(Tile(3)->m_pPostProcessing->GetFilePath(), UserPath(1));
    EXPECT_EQ(Tile(4)->m_pPostProcessing->GetFilePath(), UserPath(2));
    EXPECT_EQ(Tile(4)->m_pPostProcessing->GetDisplayName(), QStringLiteral("Old"));
    EXPECT_TRUE(QFile::exists(fresh));
    EXPECT_TRUE(m_pDock->m_vCategoryButtons[1]->isChecked());
    EXPECT_EQ(Highlighted(), std::vector<int>{4});
    // Each copy was applied in turn, the earlier one first.
    std::vector<int> applied;
    for (const presetstest::SEmission &emission : m_Emissions)
    {
        if (!emission.preview)
            applied.push_back(TileIndex(emission.tile));
    }
    EXPECT_EQ(applied, (std::vector<int>{3, 4}));

    // The file dialog names a file once; given twice, the first copy makes
    // the second one present already.
    const QString again = Chosen(QStringLiteral("again.ini"), {QStringLiteral("DisplayName=Again")});
    EXPECT_EQ(m_pDock->ImportPresetFiles({again, again}),
              kGreen + QStringLiteral("Importierte Presets:<br/> - again.ini</font><br/><br/>") + kRed +
                  QStringLiteral("Bereits vorhandene Presets:<br/> - again.ini</font>"));
    EXPECT_EQ(m_pDock->presetGroupBoxCount(), 6);
}

TEST_F(PresetImportTest, ACopyThatFailsIsReportedAsFaultyAndGetsNoTile)
{
    MakeDock();
    // The settings folder gone (as good as a full disk for the copy).
    QDir(SettingsFolder()).removeRecursively();
    const QString summary = Import({Chosen(QStringLiteral("fresh.ini"))});
    EXPECT_EQ(summary, kRed + QStringLiteral("Fehlerhafte Presets:<br/> - fresh.ini</font>"));
    EXPECT_EQ(m_pDock->presetGroupBoxCount(), 3);
}

} // namespace PresetImport_test
