// The private folder of the single-instance socket and the peer check.
#include <gtest/gtest.h>

#include "platform/LocalChannel.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LocalChannel_test
{
namespace
{
// Mode 0700, the only rights the folder may have.
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

class PrivateSocketFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Runtime.isValid());
        // The folder standing in for the run-time folder is itself closed to others, so a refusal
        // in a test comes from the folder inside it.
        QFile::setPermissions(m_Runtime.path(), kOwnerOnly);
        // Both variables belong to the whole process, so they are kept here and put back in
        // TearDown for the tests that follow.
        m_SavedRuntime = qgetenv("XDG_RUNTIME_DIR");
        m_SavedTemp = qgetenv("TMPDIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_Runtime.path()));
    }
    void TearDown() override
    {
        qputenv("XDG_RUNTIME_DIR", m_SavedRuntime);
        qputenv("TMPDIR", m_SavedTemp);
    }

    QString Runtime(const QString &name) const { return QDir(m_Runtime.path()).filePath(name); }

    QTemporaryDir m_Runtime{QString::fromStdString(testsupport::TestHomeFolder()) + "/run-XXXXXX"};
    QByteArray m_SavedRuntime, m_SavedTemp;
};
} // namespace

TEST_F(PrivateSocketFolderTest, MadeOwnerOnlyInTheRunTimeFolder)
{
    QString error;
    EXPECT_EQ(platform::PrivateSocketFolder("app", error), Runtime("app"));
    struct stat info{};
    ASSERT_EQ(stat(QFile::encodeName(Runtime("app")).constData(), &info), 0);
    // The mask drops the file-type bits of st_mode and leaves the nine permission bits.
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "no rights for group or others";
    // Found again on the next start.
    EXPECT_EQ(platform::PrivateSocketFolder("app", error), Runtime("app"));
}

TEST_F(PrivateSocketFolderTest, OpenFolderOrLinkIsRefused)
{
    QDir().mkpath(Runtime("open"));
    // An explicit chmod, because the rights mkpath gives depend on the process's umask.
    chmod(QFile::encodeName(Runtime("open")).constData(), 0777);
    QDir().mkpath(Runtime("target"));
    // The link's target has the right permissions, so "linked" can only be refused for being a
    // link.
    QFile::setPermissions(Runtime("target"), kOwnerOnly);
    QFile::link(Runtime("target"), Runtime("linked"));
    for (const char *name : {"open", "linked"}) {
        SCOPED_TRACE(name);
        QString error;
        EXPECT_TRUE(platform::PrivateSocketFolder(name, error).isEmpty());
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST_F(PrivateSocketFolderTest, WithoutARunTimeFolderTheTemporaryFolderCarriesTheUserId)
{
    qputenv("XDG_RUNTIME_DIR", "");
    qputenv("TMPDIR", QFile::encodeName(m_Runtime.path()));
    QString error;
    // The temporary folder may be shared between users, so the name carries the id: "app-1000" for
    // user 1000.
    EXPECT_EQ(platform::PrivateSocketFolder("app", error), Runtime(QStringLiteral("app-%1").arg(getuid())));
}

TEST(LocalPeerTest, PeerOfTheSameUserIsAccepted)
{
    int pair[2];
    // Both ends belong to this process, so the peer is certain to be the same user.
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    EXPECT_TRUE(platform::LocalPeerIsCurrentUser(pair[0]));
    close(pair[0]);
    close(pair[1]);
    // A descriptor whose peer cannot be read counts as a stranger.
    EXPECT_FALSE(platform::LocalPeerIsCurrentUser(-1));
}

} // namespace LocalChannel_test
