// File helpers: existence and removal of empty paths, the application-data
// folder, and recursive copies that take only regular files and folders.
#include "gui/toolkit/FileHelpers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace FileHelpers_test
{
namespace
{
void WriteFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(data);
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A listening Unix socket at `path`; the descriptor stays open until closed.
int MakeSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    if (fd < 0 || native.size() >= static_cast<int>(sizeof address.sun_path))
        return -1;
    std::memcpy(address.sun_path, native.constData(), native.size());
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
    {
        ::close(fd);
        return -1;
    }
    return fd;
}

class CopyFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        m_strSource = m_Dir.filePath("src");
        m_strTarget = m_Dir.filePath("dst");
        ASSERT_TRUE(QDir().mkpath(m_strSource + "/sub/deeper"));
    }

    QTemporaryDir m_Dir;
    QString m_strSource;
    QString m_strTarget;
};
} // namespace

TEST(FileHelpers, EmptyAndMissingPaths)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(RemoveFile(""));
    EXPECT_FALSE(FileExists(path));
    EXPECT_FALSE(RemoveFile(path));
    WriteFile(path, "x");
    EXPECT_TRUE(FileExists(path));
    EXPECT_TRUE(RemoveFile(path));
    EXPECT_FALSE(FileExists(path));
}

TEST(FileHelpers, AppDataPathFollowsTheXdgDataHome)
{
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/tmp/xdg-data");
    EXPECT_EQ(GetAppDataPath(), "/tmp/xdg-data");
    qputenv("XDG_DATA_HOME", "relative/is/ignored");
    EXPECT_EQ(GetAppDataPath(), QDir::cleanPath(qEnvironmentVariable("HOME") + "/.local/share"));
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(GetAppDataPath(), QDir::cleanPath(qEnvironmentVariable("HOME") + "/.local/share"));
    if (!saved.isNull())
        qputenv("XDG_DATA_HOME", saved);
}

TEST_F(CopyFolder, CopiesFilesAndFoldersHiddenOnesIncluded)
{
    WriteFile(m_strSource + "/a.txt", "A");
    WriteFile(m_strSource + "/.hidden", "H");
    WriteFile(m_strSource + "/sub/deeper/b.txt", "B");
    QDir().mkpath(m_strSource + "/empty");

    EXPECT_TRUE(CopyFolderRecursive(m_strSource, m_strTarget, false, false));
    EXPECT_EQ(ReadFile(m_strTarget + "/a.txt"), "A");
    EXPECT_EQ(ReadFile(m_strTarget + "/.hidden"), "H");
    EXPECT_EQ(ReadFile(m_strTarget + "/sub/deeper/b.txt"), "B");
    EXPECT_TRUE(QFileInfo(m_strTarget + "/empty").isDir());
}

TEST_F(CopyFolder, ExistingFilesAreReplacedOnlyWithOverwrite)
{
    WriteFile(m_strSource + "/a.txt", "new");
    QDir().mkpath(m_strTarget);
    WriteFile(m_strTarget + "/a.txt", "old");

    // A file onto a file: kept and reported as success.
    EXPECT_TRUE(CopyFolderRecursive(m_strSource + "/a.txt", m_strTarget + "/a.txt", false, false));
    EXPECT_EQ(ReadFile(m_strTarget + "/a.txt"), "old");
    EXPECT_TRUE(CopyFolderRecursive(m_strSource, m_strTarget, false, false));
    EXPECT_EQ(ReadFile(m_strTarget + "/a.txt"), "old");

    EXPECT_TRUE(CopyFolderRecursive(m_strSource, m_strTarget, true, false));
    EXPECT_EQ(ReadFile(m_strTarget + "/a.txt"), "new");
}

TEST_F(CopyFolder, MissingParentsAreCreatedOnlyWhenAsked)
{
    WriteFile(m_strSource + "/a.txt", "A");
    const QString deepTarget = m_Dir.filePath("x/y/z");
    EXPECT_FALSE(CopyFolderRecursive(m_strSource, deepTarget, false, false));
    EXPECT_FALSE(QFileInfo::exists(m_Dir.filePath("x")));
    EXPECT_TRUE(CopyFolderRecursive(m_strSource, deepTarget, false, true));
    EXPECT_EQ(ReadFile(deepTarget + "/a.txt"), "A");

    EXPECT_FALSE(CopyFolderRecursive("", m_strTarget, false, true));
    EXPECT_FALSE(CopyFolderRecursive(m_strSource, "", false, true));
    EXPECT_FALSE(CopyFolderRecursive(m_Dir.filePath("missing"), m_strTarget, false, true));
}

TEST_F(CopyFolder, SkipsFifosSocketsAndLinksWithoutBlocking)
{
    WriteFile(m_strSource + "/a.txt", "A");
    const QString fifo = m_strSource + "/pipe";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int socketFd = MakeSocket(m_strSource + "/sock");
    // A link to a folder outside the tree (here: the tree's own parent,
    // which would also make the copy endless) and a link to a private file
    // outside it, which a handed-over folder could carry into our copies.
    const QString outside = m_Dir.filePath("outside");
    QDir().mkpath(outside);
    WriteFile(outside + "/secret.txt", "S");
    ASSERT_TRUE(QFile::link(outside, m_strSource + "/sub/linkdir"));
    ASSERT_TRUE(QFile::link(outside + "/secret.txt", m_strSource + "/linkfile"));

    // Run the copy apart: a copy that opens the FIFO waits for a writer
    // forever. Should that happen, a writer is opened to release it.
    auto copy = std::async(std::launch::async, [&] { return CopyFolderRecursive(m_strSource, m_strTarget, false, false); });
    if (copy.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
    {
        ADD_FAILURE() << "the copy blocked on the FIFO";
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    EXPECT_TRUE(copy.get());
    if (socketFd >= 0)
        ::close(socketFd);

    EXPECT_EQ(ReadFile(m_strTarget + "/a.txt"), "A");
    EXPECT_FALSE(QFileInfo::exists(m_strTarget + "/linkfile"));
    EXPECT_FALSE(QFileInfo(m_strTarget + "/linkfile").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(m_strTarget + "/pipe"));
    EXPECT_FALSE(QFileInfo::exists(m_strTarget + "/sock"));
    EXPECT_FALSE(QFileInfo::exists(m_strTarget + "/sub/linkdir"));
    EXPECT_TRUE(QFileInfo(m_strTarget + "/sub/deeper").isDir());

    // A source that is itself a FIFO is no file to copy.
    EXPECT_FALSE(CopyFolderRecursive(fifo, m_Dir.filePath("pipecopy"), false, false));
}

namespace
{
// Removing a tree: every level goes, links go as links and their targets
// stay, a missing folder counts as removed, and an entry that cannot be
// removed stops the walk.
TEST(RemoveFolderTree, RemovesTheTreeButNeverFollowsALink)
{
    QTemporaryDir dir;
    const QString tree = dir.filePath("tree");
    const QString outside = dir.filePath("outside");
    ASSERT_TRUE(QDir().mkpath(tree + "/a/b/.hidden"));
    ASSERT_TRUE(QDir().mkpath(outside));
    WriteFile(tree + "/a/b/deep.txt", "d");
    WriteFile(tree + "/.dot", "h");
    WriteFile(outside + "/keep.txt", "keep");
    ASSERT_TRUE(QFile::link(outside, tree + "/a/folderlink"));
    ASSERT_TRUE(QFile::link(outside + "/keep.txt", tree + "/filelink"));
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), tree + "/dangling"));

    EXPECT_TRUE(RemoveFolderTree(tree));
    EXPECT_FALSE(QFileInfo::exists(tree));
    EXPECT_EQ(ReadFile(outside + "/keep.txt"), "keep");

    // The folder itself a link: the link goes, the folder it names stays.
    const QString link = dir.filePath("link");
    ASSERT_TRUE(QFile::link(outside, link));
    EXPECT_TRUE(RemoveFolderTree(link));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadFile(outside + "/keep.txt"), "keep");

    EXPECT_TRUE(RemoveFolderTree(dir.filePath("missing")));
}

TEST(RemoveFolderTree, StopsAtAnEntryItCannotRemove)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may remove anything";
    QTemporaryDir dir;
    const QString tree = dir.filePath("tree");
    ASSERT_TRUE(QDir().mkpath(tree + "/locked"));
    WriteFile(tree + "/locked/file.txt", "x");
    ASSERT_EQ(::chmod(QFile::encodeName(tree + "/locked").constData(), 0500), 0);

    EXPECT_FALSE(RemoveFolderTree(tree));
    EXPECT_TRUE(QFile::exists(tree + "/locked/file.txt"));
    ::chmod(QFile::encodeName(tree + "/locked").constData(), 0700);
}

// Copying a folder's content, as the project files move undo points: the
// target is made only through a sub-folder, a kept file is a failure, and a
// link to a folder outside the tree is never followed.
class CopyFolderContentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        m_strSource = m_Dir.filePath("src");
        m_strTarget = m_Dir.filePath("dst");
        ASSERT_TRUE(QDir().mkpath(m_strSource + "/nested/deeper"));
        WriteFile(m_strSource + "/.hidden", "h");
        WriteFile(m_strSource + "/a.txt", "new a");
        WriteFile(m_strSource + "/nested/deeper/d.txt", "d");
    }
    QTemporaryDir m_Dir;
    QString m_strSource;
    QString m_strTarget;
};

TEST_F(CopyFolderContentTest, CopiesHiddenFilesAndNestedFoldersIntoAnEmptyTarget)
{
    ASSERT_TRUE(QDir().mkpath(m_strTarget));
    EXPECT_TRUE(CopyFolderContent(m_strSource, m_strTarget, false));
    EXPECT_EQ(ReadFile(m_strTarget + "/.hidden"), "h");
    EXPECT_EQ(ReadFile(m_strTarget + "/a.txt"), "new a");
    EXPECT_EQ(ReadFile(m_strTarget + "/nested/deeper/d.txt"), "d");
}

TEST_F(CopyFolderContentTest, OverwriteDecidesWhetherAnExistingFileIsReplaced)
{
    ASSERT_TRUE(QDir().mkpath(m_strTarget));
    WriteFile(m_strTarget + "/a.txt", "old a");
    WriteFile(m_strTarget + "/other.txt", "other");

    EXPECT_FALSE(CopyFolderContent(m_strSource, m_strTarget, false)) << "a kept file is not copied";
    EXPECT_EQ(ReadFile(m_strTarget + "/a.txt"), "old a");
    EXPECT_EQ(ReadFile(m_strTarget + "/nested/deeper/d.txt"), "d") << "the other entries still go";

    EXPECT_TRUE(CopyFolderContent(m_strSource, m_strTarget, true));
    EXPECT_EQ(ReadFile(m_strTarget + "/a.txt"), "new a");
    EXPECT_EQ(ReadFile(m_strTarget + "/other.txt"), "other");
}

TEST_F(CopyFolderContentTest, AMissingSourceOrATargetWithoutSubFolderFails)
{
    EXPECT_FALSE(CopyFolderContent(m_Dir.filePath("missing"), m_strTarget, true));
    EXPECT_FALSE(QFileInfo::exists(m_strTarget)) << "nothing is created";

    // Only files: nothing creates the missing target.
    const QString flat = m_Dir.filePath("flat");
    ASSERT_TRUE(QDir().mkpath(flat));
    WriteFile(flat + "/f.txt", "f");
    EXPECT_FALSE(CopyFolderContent(flat, m_strTarget, true));
    EXPECT_FALSE(QFileInfo::exists(m_strTarget));

    // A sub-folder creates it, and the files follow.
    EXPECT_TRUE(CopyFolderContent(m_strSource, m_strTarget, true));
    EXPECT_EQ(ReadFile(m_strTarget + "/a.txt"), "new a");
}

TEST_F(CopyFolderContentTest, SkipsLinksOutOfTheTree)
{
    const QString outside = m_Dir.filePath("outside");
    ASSERT_TRUE(QDir().mkpath(outside + "/inner"));
    WriteFile(outside + "/secret.txt", "s");
    ASSERT_TRUE(QFile::link(outside, m_strSource + "/nested/escape"));
    ASSERT_TRUE(QFile::link(outside + "/secret.txt", m_strSource + "/nested/secret.txt"));

    EXPECT_TRUE(CopyFolderContent(m_strSource, m_strTarget, true));
    for (const char *name : {"/nested/escape", "/nested/secret.txt"})
    {
        EXPECT_FALSE(QFileInfo::exists(m_strTarget + name)) << name;
        EXPECT_FALSE(QFileInfo(m_strTarget + name).isSymLink()) << name;
    }
    EXPECT_EQ(ReadFile(m_strTarget + "/nested/deeper/d.txt"), "d");
}

// Emptying a folder of its files: sub-folders and their content stay, a
// link to an outside folder goes as a link, a missing folder counts as done.
TEST(RemoveFilesInFolder, LeavesOnlyTheSubFolders)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("data");
    const QString outside = dir.filePath("outside");
    ASSERT_TRUE(QDir().mkpath(folder + "/temp0"));
    ASSERT_TRUE(QDir().mkpath(outside));
    WriteFile(folder + "/one.ini", "1");
    WriteFile(folder + "/.two", "2");
    WriteFile(folder + "/temp0/undo.dat", "u");
    WriteFile(outside + "/keep.txt", "keep");
    ASSERT_TRUE(QFile::link(outside, folder + "/link"));

    EXPECT_TRUE(RemoveFilesInFolder(folder));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"temp0"});
    EXPECT_EQ(ReadFile(folder + "/temp0/undo.dat"), "u");
    EXPECT_EQ(ReadFile(outside + "/keep.txt"), "keep");

    EXPECT_TRUE(RemoveFilesInFolder(dir.filePath("missing")));
}
} // namespace

} // namespace FileHelpers_test
