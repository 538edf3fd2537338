// The "Addons" menu's commands over fixture packages in a temporary folder,
// with every box and file dialog answered by a scripted runner.
#include "extras/addons/AddonCommands.h"

#include "extras/addons/AddonStore.h"

#include "tests/support/FifoRelease.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace AddonCommands_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

void WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray kHash = "hash=" + QByteArray::number(AddonStore::kAddonPackageId) + "\n";
const QByteArray kGood = "name=Pack\nfamily=1\n" + kHash + "majorversion=7\nminorversion=21\nbuildversion=3822\n";

class AddonCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        m_State.settingsFolder = m_Settings.path() + QStringLiteral("/");
        m_State.table = m_Table;
        m_State.imported = &m_Imported;
        m_State.removed = &m_Removed;
        m_State.count = [this](const char *counter) { m_Counted << QString::fromLatin1(counter); };
    }

    QString Store() const { return m_State.settingsFolder + QStringLiteral("Addons/"); }
    QString Source() const { return m_Source.path() + QStringLiteral("/"); }

    // A package "Pack.praddon" in the source folder with `lines` below "[Addon]".
    QString WritePackage(const QByteArray &lines)
    {
        const QString path = Source() + QStringLiteral("Pack.praddon");
        WriteFile(path, "[Addon]\n" + lines);
        return path;
    }

    testsupport::CScreenWidthScope m_Screen{1920};
    testsupport::COptionValues m_Options;
    QTemporaryDir m_Settings;
    QTemporaryDir m_Source;
    SAddonInfo m_Table[eMAX_ADDONS];
    QStringList m_Imported;
    QStringList m_Removed;
    QStringList m_Counted;
    SAddonCommandState m_State;
};

TEST_F(AddonCommandsTest, CancelledDialogCountsNothing)
{
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::ChooseFile(QString()));
    AddonStore::ImportPackage(m_State, QString(), true);
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].title, "Addon importieren");
    EXPECT_TRUE(m_Counted.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Store()));
}

// Every refused package shows one warning, counts the import and copies nothing.
TEST_F(AddonCommandsTest, RefusedPackagesCopyNothing)
{
    const QString notCompatible = QStringLiteral("Dieses Addon ist nicht kompatibel zu ");
    const struct
    {
        QByteArray lines;
        QString textStart;
    } cases[] = {
        {"name=P\nfamily=1\nhash=5\nppxml=p.xml\n", notCompatible},
        {"name=P\nfamily=2\n" + kHash + "ppxml=p.xml\n", notCompatible},
        {"name=P\nfamily=1\n" + kHash + "ppxml=../x.xml\n", notCompatible},
        {"name=P\nfamily=1\n" + kHash + "ppxml=p.xml\nsettings=../up\n", notCompatible},
        {"name=P\nfamily=1\n" + kHash + "ppxml=p.xml\nmajorversion=7\nminorversion=21\nbuildversion=3823\n",
         QStringLiteral("Dieses Addon benötigt mindestens die Programmversion V7.21.3823\r\n\r\n"
                        "Ihre Programmversion ist V7.21.03822")},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.lines.toStdString());
        m_Counted.clear();
        CScriptedDialogRunner runner;
        runner.Then(CScriptedDialogRunner::PressButton("Ok"));
        AddonStore::ImportPackage(m_State, WritePackage(c.lines), false);
        ASSERT_EQ(runner.m_Runs.size(), 1);
        EXPECT_EQ(runner.m_Runs[0].title, "Warnung");
        EXPECT_TRUE(runner.m_Runs[0].text.startsWith(c.textStart)) << runner.m_Runs[0].text.toStdString();
        EXPECT_EQ(m_Counted, QStringList{"m_iAddonImported"});
        EXPECT_FALSE(QFileInfo::exists(Store() + "Pack.praddon"));
        EXPECT_TRUE(m_Imported.isEmpty());
    }
}

TEST_F(AddonCommandsTest, ImportWritesTheIndexInInstallOrder)
{
    const QString package = WritePackage(kGood + "ppxml=p.xml\nxml=defs\nsettings=set\ntextures=tex\n");
    WriteFile(Source() + "defs/p.xml", "<xml/>");
    WriteFile(Source() + "set/a.ini", "a");
    WriteFile(Source() + "tex/t1.dat", "11");
    WriteFile(Source() + "tex/t2.dat", "222");
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton("Ok"));
    AddonStore::ImportPackage(m_State, package, false);
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].title, "Addon importiert");
    EXPECT_EQ(m_Imported, QStringList{"Pack.praddon"});

    const QSettings index(Store() + "Pack.ini", QSettings::IniFormat);
    ASSERT_EQ(index.value("Amount").toInt(), 5);
    const QString names[] = {Store() + "Pack.praddon", Store() + "xml/p.xml", Store() + "settings/a.ini",
                             Store() + "textures/t1.dat", Store() + "textures/t2.dat"};
    const bool remove[] = {true, true, false, false, false};
    const bool checkSize[] = {true, true, false, true, true};
    for (int j = 0; j < 5; ++j)
    {
        SCOPED_TRACE(j);
        EXPECT_EQ(index.value(QStringLiteral("name%1").arg(j)).toString(), names[j]);
        EXPECT_EQ(index.value(QStringLiteral("size%1").arg(j)).toLongLong(), QFileInfo(names[j]).size());
        EXPECT_EQ(index.value(QStringLiteral("remove%1").arg(j)).toBool(), remove[j]);
        EXPECT_EQ(index.value(QStringLiteral("checksize%1").arg(j)).toBool(), checkSize[j]);
    }
}

TEST_F(AddonCommandsTest, EmptySettingsKeyTakesTheIniFilesBesideThePackage)
{
    const QString package = WritePackage(kGood + "ppxml=p.xml\n");
    WriteFile(Source() + "p.xml", "<xml/>");
    WriteFile(Source() + "one.ini", "1");
    WriteFile(Source() + "two.ini", "2");
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton("Ok"));
    AddonStore::ImportPackage(m_State, package, false);
    EXPECT_TRUE(QFile::exists(Store() + "settings/one.ini"));
    EXPECT_TRUE(QFile::exists(Store() + "settings/two.ini"));
    EXPECT_EQ(QSettings(Store() + "Pack.ini", QSettings::IniFormat).value("Amount").toInt(), 4);
}

TEST_F(AddonCommandsTest, NoExtrasGiveTwoEntriesAndReimportFromTheStoreKeepsThePackage)
{
    const QString package = WritePackage(kGood + "ppxml=p.xml\nsettings=none\ntextures=none\n");
    WriteFile(Source() + "p.xml", "<xml/>");
    {
        CScriptedDialogRunner runner;
        runner.Then(CScriptedDialogRunner::PressButton("Ok"));
        AddonStore::ImportPackage(m_State, package, false);
    }
    const QSettings index(Store() + "Pack.ini", QSettings::IniFormat);
    EXPECT_EQ(index.value("Amount").toInt(), 2);
    EXPECT_TRUE(index.value("checksize1").toBool());

    // The package imported from the store itself: the copy onto itself is
    // skipped instead of deleting the source first.
    const qint64 size = QFileInfo(Store() + "Pack.praddon").size();
    WriteFile(Store() + "p.xml", "<xml/>");
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton("Ok"));
    AddonStore::ImportPackage(m_State, Store() + "Pack.praddon", false);
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].title, "Addon importiert");
    EXPECT_EQ(QFileInfo(Store() + "Pack.praddon").size(), size);
    EXPECT_EQ(m_Imported, QStringList{"Pack.praddon"});
}

TEST_F(AddonCommandsTest, FailedCopyWarnsAndIsNotListed)
{
    const QString package = WritePackage(kGood + "ppxml=missing.xml\nsettings=none\ntextures=none\n");
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton("Ok"));
    AddonStore::ImportPackage(m_State, package, false);
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].title, "Warnung");
    EXPECT_TRUE(runner.m_Runs[0].text.contains("xml/missing.xml"));
    EXPECT_TRUE(m_Imported.isEmpty());
}

class AddonRemovalTest : public AddonCommandsTest
{
protected:
    // "Pack" installed in the store with its index, as one active entry.
    void Install()
    {
        const QString package = WritePackage(kGood + "ppxml=p.xml\nsettings=set\n");
        WriteFile(Source() + "p.xml", "<xml/>");
        WriteFile(Source() + "set/a.ini", "a");
        CScriptedDialogRunner runner;
        runner.Then(CScriptedDialogRunner::PressButton("Ok"));
        AddonStore::ImportPackage(m_State, package, false);
        m_Imported.clear();
        m_Counted.clear();
    }
};

TEST_F(AddonRemovalTest, OfferedOnlyWithAListedEntryAndAPackage)
{
    Install(); // a package imported this run, but the table is empty
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton("Ok"));
    AddonStore::RemovePackage(m_State);
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].text, "Es konnten keine importierten Addons gefunden werden.");
    EXPECT_TRUE(m_Counted.isEmpty());
    EXPECT_TRUE(QFile::exists(Store() + "Pack.praddon"));
}

TEST_F(AddonRemovalTest, YesDeletesPackageDefinitionAndIndexButKeepsSettings)
{
    Install();
    m_Table[0].bAddonActive = true;
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::ChooseFile(Store() + "Pack.praddon"))
        .Then(CScriptedDialogRunner::PressButton("Ja"))
        .Then(CScriptedDialogRunner::PressButton("Ok"));
    AddonStore::RemovePackage(m_State);
    ASSERT_EQ(runner.m_Runs.size(), 3);
    EXPECT_EQ(runner.m_Runs[1].text, "Pack.praddon\r\n\r\nWollen Sie das Addon wirklich entfernen?");
    EXPECT_EQ(runner.m_Runs[2].title, "Addon entfernt");
    EXPECT_EQ(m_Counted, QStringList{"m_iAddonDeleted"});
    EXPECT_EQ(m_Removed, QStringList{"Pack.praddon"});
    EXPECT_FALSE(QFile::exists(Store() + "Pack.praddon"));
    EXPECT_FALSE(QFile::exists(Store() + "xml/p.xml"));
    EXPECT_FALSE(QFile::exists(Store() + "Pack.ini"));
    EXPECT_TRUE(QFile::exists(Store() + "settings/a.ini"));
}

TEST_F(AddonRemovalTest, IndexCannotDeleteOutsideTheStoreAndAMissingIndexRemovesNothing)
{
    Install();
    m_Table[0].eState = eADDON_MODIFIED;
    const QString outside = Source() + "victim.txt";
    WriteFile(outside, "keep");
    {
        QSettings index(Store() + "Pack.ini", QSettings::IniFormat);
        index.setValue("name0", Store() + "../victim-link");
        index.setValue("name1", outside);
    }
    {
        CScriptedDialogRunner runner;
        runner.Then(CScriptedDialogRunner::ChooseFile(Store() + "Pack.praddon"))
            .Then(CScriptedDialogRunner::PressButton("Ja"))
            .Then(CScriptedDialogRunner::PressButton("Ok"));
        AddonStore::RemovePackage(m_State);
    }
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_FALSE(QFile::exists(Store() + "Pack.ini"));

    // Now the index is gone: nothing to remove, nothing recorded.
    m_Removed.clear();
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::ChooseFile(Store() + "Pack.praddon"))
        .Then(CScriptedDialogRunner::PressButton("Ja"))
        .Then(CScriptedDialogRunner::PressButton("Ok"));
    AddonStore::RemovePackage(m_State);
    ASSERT_EQ(runner.m_Runs.size(), 3);
    EXPECT_EQ(runner.m_Runs[2].text, "Es konnten keine importierten Addons gefunden werden.");
    EXPECT_TRUE(m_Removed.isEmpty());
    EXPECT_TRUE(QFile::exists(Store() + "Pack.praddon"));
}

TEST(AddonInfoHtml, ListsStatesAndTheRunsChangesEscaped)
{
    SAddonInfo table[eMAX_ADDONS];
    EXPECT_EQ(AddonStore::BuildAddonInfoHtml(table, {}, {}), "Es konnten keine importierten Addons gefunden werden.");

    table[0].bAddonActive = true;
    table[0].strAddonName = "A";
    EXPECT_EQ(AddonStore::BuildAddonInfoHtml(table, {}, {}),
              "<font color=\"#5fbf5f\">Addon -> A -  aktiv</font><br/><br/>");

    table[1].strAddonName = "<b>x";
    table[1].eState = eADDON_INCOMPATIBLE;
    table[3].strAddonName = "M";
    table[3].eState = eADDON_MODIFIED;
    table[2].strAddonName = "hidden"; // inactive and OK: not listed
    const QString html = AddonStore::BuildAddonInfoHtml(table, {"N.praddon"}, {"R.praddon"});
    const QString expected =
        "<font color=\"#5fbf5f\">Addon -> A -  aktiv</font><br/><br/>"
        "<font color=\"#bf5f5f\">Addon -> &lt;b&gt;x -  deaktiviert - erfordert VERSION_NAME_NEUTRAL VORNEL "
        "VORNEL VERSION_PRO V7.21.03822</font><br/><br/>"
        "<font color=\"#bf5f5f\">Addon -> M -  deaktiviert - veränderte Dateien wurden festgestellt.</font><br/><br/>"
        "<br/><font color=\"#bfbf5f\">NEUSTART erforderlich</font><br/><br/>"
        "<font color=\"#5fbf5f\">N.praddon - Aktivierung</font><br/><br/>"
        "<font color=\"#bf5f5f\">R.praddon - Deaktivierung</font><br/><br/>";
    EXPECT_EQ(html, expected);
}
} // namespace
} // namespace AddonCommands_test

namespace AddonCommands_test
{
// Hostile packages: each is refused or reported as not fully imported, at
// once, and brings nothing it names through a link (a file or a folder), a
// FIFO, a device or a name with a control character into the store; nothing
// is written through a link in the store either.
TEST_F(AddonCommandsTest, HostilePackagesAreRefusedWithoutBlocking)
{
    const QString notCompatible = QStringLiteral("Dieses Addon ist nicht kompatibel zu ");
    const QString incomplete = QStringLiteral("Das Addon konnte nicht vollständig importiert werden:");
    const QByteArray good = kGood + "ppxml=p.xml\nsettings=set\ntextures=none\n";
    QTemporaryDir outside;
    WriteFile(outside.filePath("secret.txt"), "private");
    // A folder of the user's with files a package folder could name.
    WriteFile(outside.filePath("private/a.ini"), "[private]\nkey=1\n");
    WriteFile(outside.filePath("private/b.dat"), "private");
    WriteFile(outside.filePath("private/p.xml"), "<xml/>");
    const auto fifo = [](const QString &path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
    };
    const auto link = [](const QString &target, const QString &path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(QFile::link(target, path)) << path.toStdString();
    };
    struct Case
    {
        const char *why;
        // Makes the package in the source folder; its path.
        std::function<QString()> make;
        QString textStart;
        QString missing; // in the store afterwards
        bool imported = false;
    };
    const Case cases[] = {
        {"description is a FIFO",
         [&] {
             fifo(Source() + "Pack.praddon");
             return Source() + "Pack.praddon";
         },
         notCompatible, "Pack.praddon"},
        {"description links to /dev/zero",
         [&] {
             link("/dev/zero", Source() + "Pack.praddon");
             return Source() + "Pack.praddon";
         },
         notCompatible, "Pack.praddon"},
        {"definition file is a FIFO",
         [&] {
             fifo(Source() + "p.xml");
             return WritePackage(good);
         },
         incomplete, "xml/p.xml"},
        {"definition file links to /dev/zero",
         [&] {
             link("/dev/zero", Source() + "p.xml");
             return WritePackage(good);
         },
         incomplete, "xml/p.xml"},
        {"definition file links to a private file",
         [&] {
             link(outside.filePath("secret.txt"), Source() + "p.xml");
             return WritePackage(good);
         },
         incomplete, "xml/p.xml"},
        {"settings file links to a private file",
         [&] {
             WriteFile(Source() + "p.xml", "<xml/>");
             link(outside.filePath("secret.txt"), Source() + "set/a.ini");
             return WritePackage(good);
         },
         incomplete, "settings/a.ini"},
        {"settings folder links to a folder of the user's",
         [&] {
             WriteFile(Source() + "p.xml", "<xml/>");
             link(outside.filePath("private"), Source() + "set");
             return WritePackage(good);
         },
         incomplete, "settings/a.ini"},
        {"textures folder links to a folder of the user's",
         [&] {
             WriteFile(Source() + "p.xml", "<xml/>");
             link(outside.filePath("private"), Source() + "tex");
             return WritePackage(kGood + "ppxml=p.xml\ntextures=tex\n");
         },
         incomplete, "textures/b.dat"},
        {"definition folder links to a folder of the user's",
         [&] {
             link(outside.filePath("private"), Source() + "defs");
             return WritePackage(kGood + "ppxml=p.xml\nxml=defs\n");
         },
         incomplete, "xml/p.xml"},
        {"the store's settings folder links to a folder of the user's",
         [&] {
             WriteFile(Source() + "p.xml", "<xml/>");
             WriteFile(Source() + "set/c.ini", "[c]\n");
             link(outside.filePath("private"), Store() + "settings");
             return WritePackage(good);
         },
         incomplete, "settings/c.ini"},
        {"the store's index links to a file of the user's",
         [&] {
             WriteFile(Source() + "p.xml", "<xml/>");
             link(outside.filePath("secret.txt"), Store() + "Pack.ini");
             return WritePackage(good);
         },
         // The link goes, a new index takes its place.
         QStringLiteral("Das Addon wurde erfolgtreich importiert."), "settings/a.ini", true},
        {"settings file is a FIFO",
         [&] {
             WriteFile(Source() + "p.xml", "<xml/>");
             fifo(Source() + "set/a.ini");
             return WritePackage(good);
         },
         // Not even listed: the folder's files are its regular files.
         QStringLiteral("Das Addon wurde erfolgtreich importiert."), "settings/a.ini", true},
        {"settings file name holds a line break",
         [&] {
             WriteFile(Source() + "p.xml", "<xml/>");
             WriteFile(Source() + "set/a\nb.ini", "a");
             return WritePackage(good);
         },
         incomplete, "settings/a\nb.ini"},
        {"definition name holds a control character",
         [&] {
             WriteFile(Source() + "p\x1b.xml", "<xml/>");
             return WritePackage(kGood + "ppxml=p\x1b.xml\n");
         },
         notCompatible, "Pack.praddon"},
        {"add-on name holds a line break",
         [&] {
             WriteFile(Source() + "p.xml", "<xml/>");
             return WritePackage("name=\"Pa\\nck\"\nfamily=1\n" + kHash + "ppxml=p.xml\n");
         },
         notCompatible, "Pack.praddon"},
        {"package file name holds a tab",
         [&] {
             WriteFile(Source() + "p.xml", "<xml/>");
             WriteFile(Source() + "Pa\tck.praddon", "[Addon]\n" + kGood + "ppxml=p.xml\n");
             return Source() + "Pa\tck.praddon";
         },
         notCompatible, "Pa\tck.praddon"},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.why);
        QDir(Source()).removeRecursively();
        QDir().mkpath(Source());
        QDir(Store()).removeRecursively();
        m_Imported.clear();
        const QString package = c.make();
        std::vector<std::string> fifos;
        for (const QString &name : {QStringLiteral("Pack.praddon"), QStringLiteral("p.xml"), QStringLiteral("set/a.ini")})
            fifos.push_back(QFile::encodeName(Source() + name).toStdString());
        CScriptedDialogRunner runner;
        runner.Then(CScriptedDialogRunner::PressButton("Ok"));
        {
            testsupport::CFifoRelease release(fifos);
            AddonStore::ImportPackage(m_State, package, false);
            EXPECT_FALSE(release.Fired()) << "the import blocked";
        }
        ASSERT_EQ(runner.m_Runs.size(), 1);
        EXPECT_TRUE(runner.m_Runs[0].text.startsWith(c.textStart)) << runner.m_Runs[0].text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Store() + c.missing));
        EXPECT_FALSE(QFileInfo(Store() + c.missing).isSymLink());
        EXPECT_EQ(m_Imported.isEmpty(), !c.imported);
        EXPECT_EQ(QDir(outside.filePath("private")).entryList(QDir::Files),
                  (QStringList{"a.ini", "b.dat", "p.xml"}))
            << "nothing written into the user's folder";
        EXPECT_EQ(ReadFile(outside.filePath("secret.txt")), "private");
    }
}
} // namespace AddonCommands_test
