// File-type registration against XDG folders of each test's own.
#include <gtest/gtest.h>

#include "app/filetype/FileTypeRegistration.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScriptedDialogRunner.h"
#include "tests/support/TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{
const QString kMime = QStringLiteral("application/x-vornel-plexari-project");
// The %1 is a trap as well: inserted into a template, it would be taken for a place marker by a
// later QString::arg.
const QString kProgram = QStringLiteral("/opt/my \"best\" $apps %1/vornel");

// Reads an Exec value back the way a desktop does: first the string escapes
// of the file, then the quoting rules of the Exec key.
QStringList ParseExec(const QString &value)
{
    // Two passes are needed because the escapes are nested. A quote inside the path stands in the
    // file as two backslashes and a quote; the first pass leaves one backslash and the quote, and
    // the second leaves the quote alone.
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            unescaped += next == 's' ? QChar(' ') : next == 'n' ? QChar('\n') : next == 't' ? QChar('\t')
                                                                                          : next;
        } else {
            unescaped += value[i];
        }
    }
    QStringList arguments;
    QString current;
    // inArgument tells an empty quoted argument, which counts, from a run of blanks, which does
    // not.
    bool quoted = false, inArgument = false;
    for (int i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        // A backslash escapes the next character only inside quotes; elsewhere it is taken
        // literally.
        if (quoted && c == '\\' && i + 1 < unescaped.size()) {
            current += unescaped[++i];
        } else if (c == '"') {
            quoted = !quoted;
            inArgument = true;
        } else if (c == ' ' && !quoted) {
            if (inArgument)
                arguments << current;
            current.clear();
            // A doubled percent sign becomes a single one, while a field code such as %f passes
            // through unchanged, so tests can look for it.
            inArgument = false;
        } else if (c == '%' && i + 1 < unescaped.size() && unescaped[i + 1] == '%') {
            current += '%';
            ++i;
            inArgument = true;
        } else {
            current += c;
            inArgument = true;
        }
    }
    // The last argument has no blank behind it to close it.
    if (inArgument)
        arguments << current;
    return arguments;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // A missing file reads as empty, so checks for its content fail by themselves.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString &path, const QByteArray &bytes)
{
    // Creates the folders on the way, as a fresh root holds none. The file is closed on return, so
    // the code under test sees all the bytes.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class FileTypeRegistrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        ASSERT_TRUE(m_Root.isValid());
        const QDir root(m_Root.path());
        // Both the user's and the system-wide folders are redirected, so registration neither
        // picks up the machine's settings nor changes them.
        Point("XDG_DATA_HOME", root.filePath("data"));
        Point("XDG_CONFIG_HOME", root.filePath("config"));
        Point("XDG_CONFIG_DIRS", root.filePath("etc-xdg"));
        Point("XDG_DATA_DIRS", root.filePath("usr-share"));
    }
    void TearDown() override
    {
        for (const auto &[name, value] : m_Saved)
            qputenv(name, value);
    }

    void Point(const char *name, const QString &folder)
    {
        // The old value is saved before it is overwritten. Only the name's pointer is kept, which
        // suits string literals.
        m_Saved.push_back({name, qgetenv(name)});
        qputenv(name, QFile::encodeName(folder));
    }

    QString Path(const QString &relative) const { return QDir(m_Root.path()).filePath(relative); }
    QString Package() const { return Path("data/mime/packages/x-vornel-plexari-project.xml"); }
    QString Entry() const { return Path("data/applications/vornel.desktop"); }
    QString UserList() const { return Path("config/mimeapps.list"); }

    void Register()
    {
        WindowsRegistryHelper().RegisterFileType("Vornel Plexari.Project", "Vornel <Plexari> Projektdatei",
                                                 ".vornelProject", 1, kProgram);
    }

    // The value of `key` in `section` of the user's list (QSettings would
    // split it at ";" and read "/" in keys as groups).
    QString ListValue(const QString &section, const QString &key) const
    {
        // Follows the section headers, since the same MIME type may stand under several of them.
        // The "=" in the comparison keeps a longer key with the same beginning from matching.
        QString current;
        for (const QByteArray &raw : ReadAll(UserList()).split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.startsWith('['))
                current = line.mid(1, line.size() - 2);
            else if (current == section && line.startsWith(key + '='))
                return line.mid(key.size() + 1);
        }
        return {};
    }
    QString DefaultInUserList() const { return ListValue("Default Applications", kMime); }

    QString EntryValue(const QString &key) const
    {
        for (const QByteArray &line : ReadAll(Entry()).split('\n'))
            if (line.startsWith(key.toUtf8() + '='))
                return QString::fromUtf8(line.mid(key.size() + 1));
        return {};
    }

    // A folder of its own for each test, deleted with the fixture and therefore after TearDown has
    // restored the environment.
    QTemporaryDir m_Root{QString::fromStdString(testsupport::TestHomeFolder()) + "/xdg-XXXXXX"};
    std::vector<std::pair<const char *, QByteArray>> m_Saved;
    // Records the message boxes that registration would show, so a test can count them and read
    // their texts.
    testsupport::CScriptedDialogRunner m_Runner;
};
} // namespace

TEST_F(FileTypeRegistrationTest, UnregisteredTypeGetsEverythingAndBecomesOurs)
{
    Register();
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty());

    const QByteArray package = ReadAll(Package());
    EXPECT_TRUE(package.contains("<mime-type type=\"application/x-vornel-plexari-project\">"));
    EXPECT_TRUE(package.contains("<glob pattern=\"*.vornelProject\"/>"));
    EXPECT_TRUE(package.contains("<comment>Vornel &lt;Plexari&gt; Projektdatei</comment>")) << "escaped as XML";

    EXPECT_EQ(EntryValue("MimeType"), kMime + ";");
    // A blank, a quote, a dollar and a percent sign in the path survive.
    EXPECT_EQ(ParseExec(EntryValue("Exec")), QStringList({kProgram, "%f"})) << EntryValue("Exec").toStdString();

    EXPECT_EQ(DefaultInUserList(), "vornel.desktop;");
}

TEST_F(FileTypeRegistrationTest, OurDefaultIsRewrittenAndTheRestOfTheListKept)
{
    // The PNG entry stands in two sections, so the test notices if either one is lost when the
    // list is rewritten.
    WriteAll(UserList(), "[Added Associations]\nimage/png=viewer.desktop;\n\n[Default Applications]\n"
                         "image/png=viewer.desktop;\n" +
                             kMime.toUtf8() + "=vornel.desktop;\n");
    WriteAll(Entry(), "[Desktop Entry]\nExec=old\n");
    Register();
    EXPECT_EQ(DefaultInUserList(), "vornel.desktop;");
    EXPECT_TRUE(ParseExec(EntryValue("Exec")).startsWith(kProgram)) << "the stale entry was rewritten";
    EXPECT_EQ(ListValue("Default Applications", "image/png"), "viewer.desktop;");
    EXPECT_EQ(ListValue("Added Associations", "image/png"), "viewer.desktop;");
    // Exactly one mention: the old line is replaced and no second one is added.
    EXPECT_EQ(ReadAll(UserList()).count(kMime.toUtf8()), 1);
}

// Another program's default, in the user's list or the system's, stays.
TEST_F(FileTypeRegistrationTest, AnotherProgramsDefaultIsKept)
{
    for (const QString &list : {QStringLiteral("config/mimeapps.list"), QStringLiteral("etc-xdg/mimeapps.list")}) {
        SCOPED_TRACE(list.toStdString());
        // Both rounds share one fixture, so the files of the first have to go. This removes the
        // root folder too, which is why it is created again.
        QDir(m_Root.path()).removeRecursively();
        QDir().mkpath(m_Root.path());
        // Our own entry stands second in the list, which does not make it the default: the first
        // name decides.
        const QByteArray other = "[Default Applications]\n" + kMime.toUtf8() + "=other.desktop;vornel.desktop;\n";
        WriteAll(Path(list), other);
        Register();
        EXPECT_TRUE(QFile::exists(Package()));
        EXPECT_TRUE(QFile::exists(Entry()));
        // Compared byte for byte, so even a rewrite with the same meaning would fail.
        EXPECT_EQ(ReadAll(Path(list)), other);
        EXPECT_EQ(QFile::exists(UserList()), list.startsWith("config")) << "no user list was made";
    }
}

TEST_F(FileTypeRegistrationTest, FailedWriteWarnsOnceAndStops)
{
    // A plain file at this path keeps the packages folder from being created, so the first write
    // fails. The desktop entry and the user's list come later and must not appear.
    WriteAll(Path("data/mime"), "a file where the folder belongs");
    Register();
    // Has to be an ASSERT, because the next lines read the first record.
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_EQ(m_Runner.m_Runs[0].title, "Error in setting Registry values");
    EXPECT_FALSE(m_Runner.m_Runs[0].text.isEmpty()) << "the system's text";
    EXPECT_FALSE(QFile::exists(Entry()));
    EXPECT_FALSE(QFile::exists(UserList()));
}

TEST_F(FileTypeRegistrationTest, ProjectTypeIsRegisteredForTheRunningProgram)
{
    RegisterProjectFileType();
    const QString program = QCoreApplication::applicationFilePath();
    // The entry is named after the running executable, here the test program, while the package
    // keeps the name derived from the MIME type.
    const QString entry = Path("data/applications/" + QFileInfo(program).fileName() + ".desktop");
    EXPECT_TRUE(ReadAll(entry).contains("Exec=\"" + program.toUtf8() + "\" %f"));
    EXPECT_TRUE(ReadAll(Package()).contains("*.vornelProject"));
}
