// The shared settings-file writer: it stages beside the target under the
// program's staging name, clears what killed saves left there first, and
// refuses (without blocking) a target that is no regular file.
#include "gui/toolkit/SettingsFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <unistd.h>

namespace SettingsFiles_test
{
namespace
{
QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void Put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

bool WriteValue(const QString &path, int value)
{
    return WriteSettingsFile(path, [value](QSettings &settings) { settings.setValue(QStringLiteral("v"), value); });
}
} // namespace

TEST(SettingsFiles, KeepsOtherKeysAndLeavesOnlyTheFileBehind)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("mine.sec");
    Put(path, "[General]\nother=7\n");
    // What killed saves left: staging copies, a folder among them, and a
    // file that only looks alike and stays.
    Put(path + ".saving-AbC123", "half");
    Put(path + ".saving-x", "half");
    QDir().mkpath(path + ".saving-dir/inner");
    Put(folder.filePath("mine.sec.backup"), "keep");

    ASSERT_TRUE(WriteValue(path, 5));
    EXPECT_EQ(Entries(folder.path()), (QStringList{"mine.sec", "mine.sec.backup"}));
    const QSettings settings(path, QSettings::IniFormat);
    EXPECT_EQ(settings.value("v").toInt(), 5);
    EXPECT_EQ(settings.value("other").toInt(), 7);
}

TEST(SettingsFiles, TargetsThatAreNoRegularFileAreRefusedAtOnce)
{
    QTemporaryDir folder;
    struct Case
    {
        const char *why;
        QString path;
    };
    const QString fifo = folder.filePath("pipe.sec");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linkToFifo = folder.filePath("linked-pipe.sec");
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    const QString linkToZero = folder.filePath("zero.sec");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), linkToZero));
    const QString subfolder = folder.filePath("folder.sec");
    ASSERT_TRUE(QDir().mkpath(subfolder));
    const Case cases[] = {
        {"FIFO", fifo},
        {"link to a FIFO", linkToFifo},
        {"link to a device", linkToZero},
        {"folder", subfolder},
    };
    for (const Case &c : cases)
    {
        auto write = std::async(std::launch::async, [&] { return WriteValue(c.path, 1); });
        if (write.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
        {
            ADD_FAILURE() << c.why << ": the save blocked";
            const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        EXPECT_FALSE(write.get()) << c.why;
    }
    // Nothing replaced, no staging copy left.
    EXPECT_EQ(Entries(folder.path()), (QStringList{"folder.sec", "linked-pipe.sec", "pipe.sec", "zero.sec"}));
    EXPECT_TRUE(QFileInfo(linkToZero).isSymLink());
}

} // namespace SettingsFiles_test
