// The add-on store's start-up pair over generated store trees: which shared
// files the clean-up deletes, which folders it removes, and what the loading
// makes of packages, their versions and the sizes their indexes record.
#include "extras/addons/AddonStore.h"

#include "gui/toolkit/MainWindowServices.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/ToolWindowSeams.h"

#include "tests/support/FifoRelease.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include <sys/stat.h>

namespace AddonStore_test
{

namespace
{
// Creates the missing parent folders first, so a test can name a file anywhere in a tree that does
// not exist yet. Writing the same path again replaces the content. A failed ASSERT_TRUE returns
// from this helper alone: the test is marked as failed but carries on.
void WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

// One installed file as the index records it.
struct SIndexEntry
{
    // Written as "name<n>", where n is the entry's position in the list.
    QString path;
    qint64 size = 0;
    // When false, the loading accepts the file whatever its real size is.
    bool checkSize = true;
    // When false, the "size<n>" key is left out altogether, which the loading treats as a recorded
    // size of 0.
    bool writeSize = true;
};

// A settings folder with a store below it, and the run's log.
class AddonStoreTest : public ::testing::Test
{
protected:
    // Ends in a slash, as Store() does, because paths are built from both by plain concatenation.
    QString Settings() const { return m_Dir.path() + QStringLiteral("/"); }
    QString Store() const { return Settings() + QStringLiteral("Addons/"); }

    // A package "<base>.praddon" in the store holding `lines` below "[Addon]".
    QString WritePackage(const QString &base, const QByteArray &lines)
    {
        const QString path = Store() + base + QStringLiteral(".praddon");
        WriteFile(path, "[Addon]\n" + lines);
        return path;
    }

    // The index "<base>.ini" as the import writes it; `amount` -1 writes the
    // number of entries.
    void WriteIndex(const QString &base, const std::vector<SIndexEntry> &entries, qint64 amount = -1)
    {
        // QSettings writes the file when it is destroyed at the end of this method, so the index
        // is on disk once the call returns. It also merges into an existing file: keys of an
        // earlier index with the same base name survive unless that file is removed first.
        QSettings index(Store() + base + QStringLiteral(".ini"), QSettings::IniFormat);
        // Any negative amount stands for the entry count, while 0 is written as it is, so a test
        // can have an index that lists entries but declares none.
        index.setValue(QStringLiteral("Amount"), amount < 0 ? qint64(entries.size()) : amount);
        for (size_t j = 0; j < entries.size(); ++j)
        {
            const QString n = QString::number(j);
            index.setValue(QStringLiteral("name") + n, entries[j].path);
            if (entries[j].writeSize)
                index.setValue(QStringLiteral("size") + n, entries[j].size);
            index.setValue(QStringLiteral("remove") + n, j < 2);
            index.setValue(QStringLiteral("checksize") + n, entries[j].checkSize);
        }
    }

    // Runs the clean-up alone and returns what it printed to standard output, which is where the
    // tests read the log.
    std::string CleanUp()
    {
        ::testing::internal::CaptureStdout();
        AddonStore::RemoveUnusedAddonFiles(Settings());
        return ::testing::internal::GetCapturedStdout();
    }

    // Fills m_Table and returns the printed log. Calling it again within one test reuses the same
    // table, so results of the previous call are there when the loading starts.
    std::string Load()
    {
        ::testing::internal::CaptureStdout();
        AddonStore::LoadAll(Settings(), m_Table);
        return ::testing::internal::GetCapturedStdout();
    }

    static bool Has(const std::string &log, const QString &line)
    {
        // The added newline ties the match to the end of a line, while its start stays open.
        // Looking for ".../Addons/" therefore does not match a line that reads ".../Addons/xml/".
        return log.find(line.toStdString() + "\n") != std::string::npos;
    }

    // Deletes the whole generated tree when the test ends.
    QTemporaryDir m_Dir;
    // Packages land here in the order of their file names, which lets the tests address them by
    // index.
    SAddonInfo m_Table[eMAX_ADDONS];
};

// Both the clean-up and the loading end their log with this line.
const std::string kSeparator = std::string(61, '_') + "\n";

bool EndsWith(const std::string &text, const std::string &end)
{
    // The length is compared first because the unsigned subtraction would wrap around for a text
    // shorter than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Only the last extension is replaced, so "a.b.praddon" keeps its inner dot, and a name without a
// dot simply gets ".ini" appended.
TEST(AddonIndexFileName, ReplacesFromTheLastDot)
{
    EXPECT_EQ(AddonStore::IndexFileName("Pack.praddon"), "Pack.ini");
    EXPECT_EQ(AddonStore::IndexFileName("a.b.praddon"), "a.b.ini");
    EXPECT_EQ(AddonStore::IndexFileName("plain"), "plain.ini");
}

TEST_F(AddonStoreTest, VersionAndIndexDecideAcceptance)
{
    // Each package lists a size-checked file whose size is wrong, so a line
    // about it shows that its index was read.
    const QString wrong = Settings() + QStringLiteral("Addons/xml/wrong.xml");
    // Five bytes on disk against the 4 recorded below, which gives the "4/5" in the expected log
    // line.
    WriteFile(wrong, "12345");
    enum EIndex
    {
        eNone,
        eAmountZero,
        eUncheckedOnly,
        eWrongSize, // an unchecked entry, then the wrong one
    };
    // The base names start with a to f so that the table order equals the order here. Build
    // 7.21.3823 is one too new, while 7.21.3822 passes the version test and fails only on the
    // size. A missing index or an amount of 0 rejects the add-on but leaves its state at
    // eADDON_OK.
    const struct
    {
        const char *base;
        QByteArray lines;
        EIndex index;
        bool active;
        EAddonState state;
    } cases[] = {
        {"a_newer", "name=Newer\nfamily=1\nmajorversion=7\nminorversion=21\nbuildversion=3823\n", eWrongSize, false,
         eADDON_INCOMPATIBLE},
        {"b_family", "name=Family\nfamily=2\n", eWrongSize, false, eADDON_INCOMPATIBLE},
        {"c_noversion", "name=NoVersion\nfamily=1\n", eUncheckedOnly, true, eADDON_OK},
        {"d_noindex", "name=A\nfamily=1\n", eNone, false, eADDON_OK},
        {"e_amount0", "name=Zero\nfamily=1\n", eAmountZero, false, eADDON_OK},
        {"f_exact", "name=Exact\nfamily=1\nmajorversion=7\nminorversion=21\nbuildversion=3822\n", eWrongSize, false,
         eADDON_MODIFIED},
    };
    for (const auto &c : cases)
    {
        WritePackage(c.base, c.lines);
        // The recorded size of 1 is wrong on purpose. As the entry is unchecked, it must neither
        // reject the package nor produce a log line.
        const SIndexEntry unchecked{Store() + c.base + ".praddon", 1, false};
        if (c.index == eAmountZero)
            WriteIndex(c.base, {{wrong, 4}}, 0);
        else if (c.index == eUncheckedOnly)
            WriteIndex(c.base, {unchecked});
        else if (c.index == eWrongSize)
            WriteIndex(c.base, {unchecked, {wrong, 4}});
    }
    // Leftovers of an earlier fill go.
    m_Table[10].bAddonActive = true;

    const std::string log = Load();
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(log.rfind("Loading Addons...\n", 0), 0u);
    EXPECT_TRUE(EndsWith(log, kSeparator));
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const SAddonInfo &entry = m_Table[i];
        SCOPED_TRACE(cases[i].base);
        EXPECT_EQ(entry.bAddonActive, cases[i].active);
        EXPECT_EQ(entry.eState, cases[i].state);
        EXPECT_TRUE(Has(log, " Addon '" + entry.strAddonName + (cases[i].active ? "' accepted" : "' rejected")));
    }
    // The wrong size is noticed once: the incompatible packages' indexes are
    // never read.
    const std::string line = " Addon File " + wrong.toStdString() + " -> wrong size: 4/5\n";
    EXPECT_NE(log.find(line), std::string::npos);
    // First and last position being equal means exactly one occurrence, the one caused by
    // "f_exact".
    EXPECT_EQ(log.find(line), log.rfind(line));
    // Six packages fill slots 0 to 5, so slot 10 shows that the loading also resets slots it does
    // not fill.
    EXPECT_FALSE(m_Table[10].bAddonActive);
}

// An index that is no regular file (a FIFO would block the start, a
// device would be read without end) counts as missing, at once, in the
// loading and in the clean-up.
// An index that is no regular file of the store's own counts as missing: a
// FIFO would block, a device never ends, and a link to an index elsewhere
// would make an add-on active (and its files the clean-up's) from outside.
TEST_F(AddonStoreTest, IndexesThatAreNoRegularFileCountAsMissing)
{
    QTemporaryDir outside;
    const QString elsewhere = outside.filePath("a.ini");
    {
        // The inner block ends before any link is made, so the index has been written out by then.
        QSettings valid(elsewhere, QSettings::IniFormat);
        valid.setValue("Amount", 1);
        valid.setValue("name0", outside.filePath("kept.dat"));
        // Without a size check this index would make the add-on active, so an inactive result
        // below can only come from refusing the link.
        valid.setValue("checksize0", false);
    }
    const struct
    {
        const char *why;
        const char *linkTarget; // null: a FIFO
    } cases[] = {{"FIFO index", nullptr},
                 {"index linked to /dev/zero", "/dev/zero"},
                 {"index linked to a valid index elsewhere", "elsewhere"}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        // Each case needs a free "a.ini" path, as neither mkfifo nor link replaces an existing
        // file.
        QDir(Store()).removeRecursively();
        WritePackage("a", "name=A\nfamily=1\n");
        const QString index = Store() + "a.ini";
        if (!c.linkTarget)
            ASSERT_EQ(::mkfifo(QFile::encodeName(index).constData(), 0600), 0);
        else
            ASSERT_TRUE(QFile::link(QString(c.linkTarget) == "elsewhere" ? elsewhere : QString(c.linkTarget), index));
        // Set up before the two calls that could hang on the FIFO, and asked afterwards whether it
        // had to step in.
        testsupport::CFifoRelease release({QFile::encodeName(index).toStdString()});
        Load();
        CleanUp();
        EXPECT_FALSE(release.Fired()) << "blocked on the index";
        EXPECT_FALSE(m_Table[0].bAddonActive);
        // The name is still filled in, which shows that the package itself was read and only its
        // index was ignored.
        EXPECT_EQ(m_Table[0].strAddonName, "A");
    }
}

TEST_F(AddonStoreTest, SizeChecksFollowTheIndex)
{
    const QString settingsFile = Store() + QStringLiteral("settings/P_one.ini");
    const QString texture = Store() + QStringLiteral("textures/t.dat");
    const QString missing = Store() + QStringLiteral("textures/gone.dat");
    // An amount of -1 means the number of entries. In the 32-bit case the recorded size is
    // 4294967596, whose low 32 bits are 300, the real size of the texture. With an amount of 1,
    // the second entry's missing file goes unnoticed.
    const struct
    {
        const char *why;
        std::vector<SIndexEntry> entries;
        qint64 amount;
        bool active;
        const char *line; // the wrong-size line after "<path> -> ", or ""
    } cases[] = {
        {"edited settings file, not checked", {{settingsFile, 3, false}}, -1, true, ""},
        {"missing file recorded as 0 bytes", {{missing, 0}}, -1, true, ""},
        {"missing file recorded with a size", {{missing, 7}}, -1, false, "wrong size: 7/0"},
        {"no size recorded: 0 expected", {{texture, 0, true, false}}, -1, false, "wrong size: 0/300"},
        {"sizes compare in their low 32 bits", {{texture, (qint64(1) << 32) + 300}}, -1, true, ""},
        // Only the keys present are visited.
        {"huge amount, one entry", {{texture, 300}}, 2147483647, true, ""},
        {"entry beyond the amount is not checked", {{texture, 300}, {missing, 9}}, 1, true, ""},
    };
    WriteFile(settingsFile, "edited since its import");
    // These 300 bytes are the real size in the "0/300" line and in the cases that match. Only the
    // loading runs in this test, so the file lasts through all cases.
    WriteFile(texture, QByteArray(300, 'x'));
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        WritePackage("p", "name=P\nfamily=1\n");
        WriteIndex("p", c.entries, c.amount);
        const std::string log = Load();
        EXPECT_EQ(m_Table[0].bAddonActive, c.active);
        EXPECT_EQ(m_Table[0].eState, c.active ? eADDON_OK : eADDON_MODIFIED);
        // An empty expected line demands that no wrong size is logged at all.
        EXPECT_EQ(log.find(" -> wrong size: ") != std::string::npos, *c.line != '\0') << log;
        if (*c.line) {
            EXPECT_NE(log.find(" -> " + std::string(c.line) + "\n"), std::string::npos) << log;
        }
        // Otherwise WriteIndex() would merge into the old index. The case without a recorded size
        // would then inherit the 7 of the case before it and report "7/300" instead of "0/300".
        QFile::remove(Store() + "p.ini");
    }
}

TEST_F(AddonStoreTest, GrownPackageCopyIsModifiedAndStopsTheCheck)
{
    // The three lines take 24 bytes. The padding line adds a semicolon, 1174 times 'x' and a
    // newline, which makes 1200.
    QByteArray package = "[Addon]\nname=A\nfamily=1\n";
    package += ";" + QByteArray(1200 - package.size() - 2, 'x') + "\n";
    ASSERT_EQ(package.size(), 1200);
    const QString copy = Store() + QStringLiteral("A.praddon");
    WriteFile(copy, package);
    // The definition file is wrong too, but nobody looks any more.
    const QString xml = Store() + QStringLiteral("xml/a.xml");
    WriteFile(xml, "<operators/>");
    // The order matters: the package copy comes first, so its mismatch ends the check before the
    // definition file is reached.
    WriteIndex("A", {{copy, 1000}, {xml, 1}});

    const std::string log = Load();
    EXPECT_FALSE(m_Table[0].bAddonActive);
    EXPECT_EQ(m_Table[0].eState, eADDON_MODIFIED);
    EXPECT_TRUE(Has(log, " Addon File " + copy + " -> wrong size: 1000/1200"));
    EXPECT_EQ(log.find(xml.toStdString()), std::string::npos);
    EXPECT_TRUE(Has(log, " Addon 'A' rejected"));
}

// Listing "x.dat" also protects "x.jpg" and "x.tif" beside it, but not "x.png". Unlisted files
// without an extension and unlisted definition files stay as well.
TEST_F(AddonStoreTest, CleanUpKeepsListedFilesAndTheirPicturesOnly)
{
    const QString textures = Store() + QStringLiteral("textures/");
    const QString settings = Store() + QStringLiteral("settings/");
    const QString xml = Store() + QStringLiteral("xml/");
    for (const char *name : {"x.dat", "x.jpg", "x.tif", "x.png", "noextension"})
        WriteFile(textures + name, "t");
    for (const char *name : {"P_listed.ini", "P_unlisted.ini"})
        WriteFile(settings + name, "s");
    WriteFile(xml + "unlisted.xml", "<operators/>");
    WritePackage("P", "name=P\nfamily=1\n");
    // The package is longer than the 1 byte recorded for it, which has no influence on what the
    // clean-up keeps.
    WriteIndex("P", {{Store() + "P.praddon", 1}, {textures + "x.dat", 1}, {settings + "P_listed.ini", 1}});

    const std::string log = CleanUp();
    const QStringList gone = {textures + "x.png", settings + "P_unlisted.ini"};
    const QStringList kept = {textures + "x.dat", textures + "x.jpg", textures + "x.tif", textures + "noextension",
                              settings + "P_listed.ini", xml + "unlisted.xml"};
    for (const QString &path : gone)
    {
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
        EXPECT_TRUE(Has(log, " Removing: " + path)) << log;
    }
    for (const QString &path : kept)
    {
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        // Kept files must not be mentioned in the log in any form.
        EXPECT_EQ(log.find(path.toStdString()), std::string::npos) << log;
    }
    EXPECT_EQ(log.rfind("Removing unused Addon files...\n", 0), 0u);
    EXPECT_TRUE(Has(log, "Removing unused Addon directories..."));
    EXPECT_TRUE(EndsWith(log, kSeparator));
}

TEST_F(AddonStoreTest, EmptyFoldersGoAndTheStoreWhenNothingIsLeft)
{
    const QString textures = Store() + QStringLiteral("textures/");
    const QString settings = Store() + QStringLiteral("settings/");
    const QString xml = Store() + QStringLiteral("xml/");
    WriteFile(textures + "orphan.dat", "t"); // unlisted: deleted, then its folder
    QDir().mkpath(settings);
    QDir().mkpath(xml);

    std::string log = CleanUp();
    for (const QString &folder : {textures, settings, xml, Store()})
    {
        EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
        EXPECT_TRUE(Has(log, folder)) << log;
    }
    // The subfolders come before the store, since a folder can be removed only once it is empty.
    EXPECT_TRUE(EndsWith(log, "Removing unused Addon directories...\n" + textures.toStdString() + "\n" +
                                  settings.toStdString() + "\n" + xml.toStdString() + "\n" +
                                  Store().toStdString() + "\n" + kSeparator))
        << log;

    // A package keeps the store; a definition file keeps its folder.
    WritePackage("P", "name=P\n");
    // No index lists this file, yet it is enough to keep the xml folder.
    WriteFile(xml + "p.xml", "<operators/>");
    QDir().mkpath(textures);
    log = CleanUp();
    EXPECT_TRUE(QFileInfo::exists(xml + "p.xml"));
    EXPECT_FALSE(QFileInfo::exists(textures));
    // Has() matches whole line ends, so the logged removal of the textures folder does not count
    // as one of the store.
    EXPECT_FALSE(Has(log, Store()));

    // Nothing there: nothing logged between the two headings.
    QDir(Store()).removeRecursively();
    log = CleanUp();
    EXPECT_EQ(log, "Removing unused Addon files...\nRemoving unused Addon directories...\n" + kSeparator);
}

TEST_F(AddonStoreTest, CleanUpNeverDeletesThroughALinkedFolder)
{
    QTemporaryDir outside;
    const QString foreign = outside.path() + QStringLiteral("/x.png");
    WriteFile(foreign, "mine");
    // Lies in a subfolder named "textures" so that it sits where the clean-up looks once the
    // outside folder is linked as the store itself.
    WriteFile(outside.path() + QStringLiteral("/textures/y.png"), "mine too");

    // The shared textures folder is a link out of the settings folder.
    QDir().mkpath(Store());
    ASSERT_TRUE(QFile::link(outside.path(), Store() + QStringLiteral("textures")));
    std::string log = CleanUp();
    EXPECT_TRUE(QFile::exists(foreign));
    // Asks about the link itself, which the clean-up must leave in place along with the files
    // behind it.
    EXPECT_TRUE(QFileInfo(Store() + QStringLiteral("textures")).isSymLink());
    EXPECT_EQ(log.find("Removing: "), std::string::npos) << log;

    // So is the whole store.
    QFile::remove(Store() + QStringLiteral("textures"));
    QDir(Store()).removeRecursively();
    // The link name is written without the trailing slash that Store() has, because it names the
    // link and not a folder's content.
    ASSERT_TRUE(QFile::link(outside.path(), Settings() + QStringLiteral("Addons")));
    log = CleanUp();
    EXPECT_TRUE(QFile::exists(outside.path() + QStringLiteral("/textures/y.png")));
    EXPECT_EQ(log.find("Removing: "), std::string::npos) << log;
}

TEST_F(AddonStoreTest, OnlyTheFirst128PackagesLoadButAllIndexesKeepTheirFiles)
{
    const QString textures = Store() + QStringLiteral("textures/");
    // The inclusive bound makes one package more than the table holds, p000 to p128. The zero
    // padding keeps name order and number order the same; without it "p10" would sort before "p2".
    for (int i = 0; i <= eMAX_ADDONS; ++i)
    {
        const QString base = QStringLiteral("p%1").arg(i, 3, 10, QLatin1Char('0'));
        WritePackage(base, "name=" + base.toUtf8() + "\nfamily=1\n");
        const QString texture = textures + base + QStringLiteral(".dat");
        WriteFile(texture, "t");
        WriteIndex(base, {{texture, 1}});
    }
    // Runs first, as at the start of the program. Had it deleted a listed texture, the loading
    // would find 0 bytes instead of the recorded 1 and reject that add-on.
    CleanUp();
    Load();
    for (int i = 0; i < eMAX_ADDONS; ++i)
    {
        EXPECT_EQ(m_Table[i].strAddonName, QStringLiteral("p%1").arg(i, 3, 10, QLatin1Char('0')));
        EXPECT_TRUE(m_Table[i].bAddonActive) << i;
    }
    // Package p128 has no slot in the table, but its index still protects its texture.
    EXPECT_TRUE(QFile::exists(textures + QStringLiteral("p128.dat")));
}

// The main window runs the registered pair while it is built.
TEST(AddonStoreAtStart, MainWindowFillsItsTableThroughTheRegisteredStore)
{
    testsupport::EnsureGuiApplication();
    testsupport::CScreenWidthScope screen{1920};
    testsupport::COptionValues options;
    // The window takes its store from the services' settings folder, so the tree is built there
    // and not in a temporary folder of the test.
    const QString store = MainWindowServices::Get().settingsFolder() + QStringLiteral("Addons/");
    WriteFile(store + "A.praddon", "[Addon]\nname=A\nfamily=1\nppxml=a.xml\npresets=A_\n");
    WriteFile(store + "B.praddon", "[Addon]\nname=B\nfamily=2\n");
    {
        // Closed by its own block, so the index is on disk before the window reads it.
        QSettings index(store + "A.ini", QSettings::IniFormat);
        index.setValue("Amount", 1);
        index.setValue("name0", store + "A.praddon");
        index.setValue("checksize0", false);
    }
    WriteFile(store + "textures/orphan.dat", "t");
    // Must come before the window is built, because its constructor runs the clean-up and the
    // loading. The other three functions are not needed here and stay null.
    SetAddonStore({&AddonStore::RemoveUnusedAddonFiles, &AddonStore::LoadAll, nullptr, nullptr, nullptr});

    {
        HDRMainWindow window{0, QString(), QString()};
        EXPECT_TRUE(window.IsAddonActive(0));
        EXPECT_EQ(window.GetAddonXmlFile(0), "a.xml");
        EXPECT_EQ(window.GetAddonSettingsName(0), "A_");
        EXPECT_FALSE(window.IsAddonActive(1));
        EXPECT_EQ(window.m_aAddonInfo[1].eState, eADDON_INCOMPATIBLE);
        EXPECT_TRUE(window.m_slImportedAddons.isEmpty());
        EXPECT_TRUE(window.m_slRemovedAddons.isEmpty());
        // The orphan's absence proves that the clean-up ran too, as the table alone would show
        // only the loading.
        EXPECT_FALSE(QFile::exists(store + "textures/orphan.dat"));
    }
    // Undoes the registration once the window is gone, so that windows built by later tests do not
    // use this store.
    SetAddonStore({});
    // This tree has no temporary folder around it that would delete it at the end of the test.
    QDir(store).removeRecursively();
}
} // namespace

} // namespace AddonStore_test
