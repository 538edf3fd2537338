// Which paths count as programs that may be started, and that nothing else
// reaches the launcher.
#include "platform/ExternalProgram.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace ExternalProgram_test
{
TEST(ExternalProgram, OnlyAbsoluteRunnableFilesAreStarted)
{
    QTemporaryDir dir;
    const QString tool = QDir(dir.path()).filePath("tool");
    const QString text = QDir(dir.path()).filePath("text.exe");
    // Both files stay empty. What makes one runnable is its permission, not its content, and the
    // recording launcher never executes it.
    for (const QString &path : {tool, text})
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    std::vector<platform::SProgramStart> starts;
    // Returns 0 for a waiting run, which is its exit code, and 1 for a detached one, which counts
    // as started.
    platform::SetProgramLauncher([&](const platform::SProgramStart &start) {
        starts.push_back(start);
        return start.wait ? 0 : 1;
    });
    EXPECT_TRUE(platform::StartDetachedProgram(tool, {"/x/a b.tif"}));
    EXPECT_FALSE(platform::StartDetachedProgram(text, {}));          // not executable, whatever its name
    EXPECT_FALSE(platform::StartDetachedProgram("tool", {}));        // relative
    EXPECT_FALSE(platform::StartDetachedProgram(dir.path(), {}));    // a folder
    EXPECT_EQ(platform::RunProgramAndWait(tool, {"-i"}, 1000), 0);
    EXPECT_EQ(platform::RunProgramAndWait("sh", {"-c", "true"}, 1000), -1);
    // The launcher refers to the local vector, so it must be gone before the test ends.
    platform::SetProgramLauncher(nullptr);

    // Six calls were made; only the two with the absolute, executable path arrived.
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].program, tool);
    EXPECT_EQ(starts[0].arguments, QStringList{"/x/a b.tif"});
    EXPECT_FALSE(starts[0].wait);
    EXPECT_TRUE(starts[1].wait);
    EXPECT_EQ(starts[1].timeoutMs, 1000);
}

TEST(ExternalProgram, WaitingRunReportsTheExitCodeAndAStuckProgramIsStopped)
{
    // No launcher is set here, so a real shell runs.
    EXPECT_EQ(platform::RunProgramAndWait("/bin/sh", {"-c", "exit 3"}, 10000), 3);
    // 100 ms against a sleep of 30 s: the timeout gives -1, the same value as a refused path.
    EXPECT_EQ(platform::RunProgramAndWait("/bin/sh", {"-c", "sleep 30"}, 100), -1);
}

} // namespace ExternalProgram_test
