// The single-instance channel between real processes: each test gives its
// processes a run-time folder of their own inside the test home.
#include <gtest/gtest.h>

#include "tests/support/TestHome.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <memory>

namespace SingleInstance_test
{
namespace
{
// Runs the probe program as real processes that find each other through a run-time folder made for
// one test. The first instance is started and waited for until it prints that it is ready; later
// ones hand over their arguments and end, and the test reads the messages from the first one's
// output. The environment must be complete before any process starts, as each gets a copy of it. A
// first instance keeps running by itself, so whatever is left is killed at the end of the test.
class SingleInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Runtime.isValid());
        // The XDG base directory specification wants this folder open to its owner alone, which is
        // mode 0700.
        QFile::setPermissions(m_Runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_Environment = QProcessEnvironment::systemEnvironment();
        m_Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_Runtime.path());
        m_Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }

    void TearDown() override
    {
        for (auto &process : m_Processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    QProcess &Start(const QStringList &arguments)
    {
        // The list holds pointers, so the references handed out stay valid when it grows: a test
        // goes on using its first instance after starting others.
        m_Processes.push_back(std::make_unique<QProcess>());
        QProcess &process = *m_Processes.back();
        process.setProcessEnvironment(m_Environment);
        process.start(QStringLiteral(VORNEL_INSTANCE_PROBE), arguments);
        EXPECT_TRUE(process.waitForStarted(10000));
        return process;
    }

    // Starts the first instance and waits until it listens.
    QProcess &StartFirst()
    {
        QProcess &first = Start({});
        EXPECT_EQ(ReadLine(first), "ready");
        return first;
    }

    // A later start with `arguments`; its exit code.
    int RunSecond(const QStringList &arguments)
    {
        QProcess &second = Start(arguments);
        // -1 stands for a start that did not end in time and -2 for a crash. Both differ from the
        // probe's own codes, 0 for delivered and 3 for not delivered.
        if (!second.waitForFinished(20000))
            return -1;
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -2;
    }

    static QByteArray ReadLine(QProcess &process)
    {
        QElapsedTimer timer;
        timer.start();
        // Output may arrive in pieces, so it waits for a whole line. After 20 seconds it gives up
        // and returns whatever is there, perhaps nothing, and the caller's comparison fails.
        while (!process.canReadLine() && timer.elapsed() < 20000)
            process.waitForReadyRead(500);
        return process.readLine().trimmed();
    }

    // The next message line of the first instance, decoded.
    static QString ReadMessage(QProcess &process)
    {
        const QByteArray line = ReadLine(process);
        if (!line.startsWith("message"))
            return QStringLiteral("<no message: %1>").arg(QString::fromUtf8(line));
        // The text starts after "message " with its 8 characters. For an empty text the trimming
        // has also removed that blank, leaving 7 characters, and mid(8) gives the empty text; this
        // is why the check above looks for the word without the blank.
        return QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(8)));
    }

    QTemporaryDir m_Runtime{QString::fromStdString(testsupport::TestHomeFolder()) + QStringLiteral("/rt-XXXXXX")};
    QProcessEnvironment m_Environment;
    std::vector<std::unique_ptr<QProcess>> m_Processes;
};
} // namespace

TEST_F(SingleInstanceTest, ArgumentsOfALaterStartArriveOnceAndItEndsWithZero)
{
    QProcess &first = StartFirst();
    EXPECT_EQ(RunSecond({"a", "b", "c"}), 0);
    EXPECT_EQ(ReadMessage(first), "a b c");
    // A start without arguments still sends a message: the empty text.
    EXPECT_EQ(RunSecond({}), 0);
    EXPECT_EQ(ReadMessage(first), "");
    // Nothing is delivered twice.
    first.waitForReadyRead(300);
    EXPECT_FALSE(first.canReadLine());
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(SingleInstanceTest, LongMessageArrivesWhole)
{
    QProcess &first = StartFirst();
    QString longText;
    // Each pass adds two characters, so 5120 passes give 10240. In UTF-8 the umlaut takes two
    // bytes, which makes 15360 bytes to send.
    for (int i = 0; longText.size() < 10240; ++i)
        longText += QStringLiteral("ä%1").arg(i % 10);
    EXPECT_EQ(RunSecond({longText}), 0);
    EXPECT_EQ(ReadMessage(first), longText);
}

TEST_F(SingleInstanceTest, QuickLaterStartsAreQueuedInOrder)
{
    // Both later starts are under way before the first instance reads
    // either: an older channel kept only the last one.
    QProcess &first = StartFirst();
    QProcess &one = Start({"one"});
    // Waiting for the first sender to end before the next one starts fixes the order in which the
    // messages must come out.
    ASSERT_TRUE(one.waitForFinished(20000));
    QProcess &two = Start({"two"});
    ASSERT_TRUE(two.waitForFinished(20000));
    EXPECT_EQ(one.exitCode(), 0);
    EXPECT_EQ(two.exitCode(), 0);
    EXPECT_EQ(ReadMessage(first), "one");
    EXPECT_EQ(ReadMessage(first), "two");
}

TEST_F(SingleInstanceTest, NextStartAfterACrashBecomesTheFirstInstance)
{
    QProcess &crashed = StartFirst();
    ::kill(static_cast<pid_t>(crashed.processId()), SIGKILL);
    ASSERT_TRUE(crashed.waitForFinished(10000));

    // SIGKILL leaves the process no chance to tidy up, so this start meets whatever the killed one
    // left in the folder. StartFirst expects "ready", which the probe prints only as a first
    // instance.
    QProcess &next = StartFirst();
    EXPECT_EQ(RunSecond({"after"}), 0);
    EXPECT_EQ(ReadMessage(next), "after");
}

TEST_F(SingleInstanceTest, SocketFolderIsPrivateToTheUser)
{
    StartFirst();
    const QFileInfo folder(QDir(m_Runtime.path()).filePath(QStringLiteral("vornel")));
    ASSERT_TRUE(folder.isDir());
    // Masks out the owner's bits: not one of the six group and other permissions may be set.
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_TRUE(QFileInfo::exists(folder.filePath() + QStringLiteral("/VORNEL_PLEXARI_7_3_C935FDA1")));
}

} // namespace SingleInstance_test
