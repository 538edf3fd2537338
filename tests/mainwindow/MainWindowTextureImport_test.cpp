// Importing a texture database: the sets of the file replace the user's set
// files, a broken or refused file changes nothing, and what was exported and
// imported exports again byte for byte.
#include "mainwindow/HDRMainWindow.h"

#include "engine/runtime/core/MP_Textures.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <map>

namespace MainWindowTextureImport_test
{
namespace
{
constexpr int kSetBytes = 1024 * 1024 * 6;
constexpr int kBlockBytes = 1024 * 1024 * 3;

class TextureImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        Clean();
    }
    void TearDown() override { Clean(); }
    void Clean()
    {
        for (const char *folder : {"textures", "Addons", "tdb"})
            QDir(Folder() + folder).removeRecursively();
        for (int id = 800; id <= 863; ++id)
        {
            MP_UI_FreeTexture(id);
            MP_UI_SetTextureRequired(id, 0);
        }
    }
    QString Folder() const { return m_Window.settingsFolder(); }
    QString Put(const QString &relative, const QByteArray &content)
    {
        const QString path = Folder() + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        return path;
    }
    // A set whose 16-bit values have varying low bytes, so an import that
    // gives back v x 257 is told apart from the original file.
    void PutSet(int id, uint8_t seed)
    {
        QByteArray data(kSetBytes, '\0');
        for (int i = 0; i < kSetBytes; i += 2)
        {
            data[i] = char(i / 2 % 253);
            data[i + 1] = char(seed + i / 2 % 7);
        }
        Put(QString::asprintf("textures/sp_%03d.dat", id - 800), data);
    }
    static QByteArray ReadAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every file of the settings folder's "textures/" with its content.
    std::map<QString, QByteArray> SetFiles() const
    {
        std::map<QString, QByteArray> files;
        for (const QString &name : QDir(Folder() + "textures").entryList(QDir::Files))
            files[name] = ReadAll(Folder() + "textures/" + name);
        return files;
    }
    QString ExportedDatabase(const QString &name)
    {
        const QString path = Folder() + "tdb/" + name;
        QDir().mkpath(Folder() + "tdb");
        EXPECT_EQ(m_Window.WriteTextureDatabase(path), 0);
        return path;
    }
    static QByteArray Header(qint32 count, const QByteArray &flags)
    {
        QByteArray header(4, '\0');
        qToLittleEndian<qint32>(count, header.data());
        return header + flags;
    }

    bool m_bApplication = (testsupport::EnsureGuiApplication(), true);
    testsupport::CScreenWidthScope m_Screen{1920};
    testsupport::COptionValues m_Options;
    HDRMainWindow m_Window{0, QString(), QString()};
};

TEST_F(TextureImport, ExportImportExportGivesTheSameBytesAndReplacesEverySet)
{
    for (int id : {800, 805, 863})
    {
        PutSet(id, uint8_t(id - 790));
        m_Window.LoadTextureSetFile(id);
    }
    const QString first = ExportedDatabase("first.tdb");
    const QByteArray database = ReadAll(first);
    ASSERT_EQ(database.size(), 9437252);

    // A set the database does not hold goes.
    PutSet(801, 0x40);
    ASSERT_EQ(m_Window.ImportTextureDatabase(Folder() + "tdb/first"), 0) << "the ending is added";

    const std::map<QString, QByteArray> files = SetFiles();
    ASSERT_EQ(files.size(), 3u);
    for (const auto &[name, content] : files)
    {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(content.size(), kSetBytes);
        const int entry = name.mid(3, 3).toInt();
        const int block = entry == 0 ? 0 : entry == 5 ? 1 : 2;
        const auto *values = reinterpret_cast<const uint16_t *>(content.constData());
        for (int k = 0; k < kBlockBytes; k += 997)
            ASSERT_EQ(values[k], uint8_t(database[68 + block * kBlockBytes + k]) * 257) << k;
    }
    EXPECT_EQ(files.count("sp_001.dat"), 0u);
    EXPECT_EQ(QDir(Folder()).entryList(QStringList{"textures-import*"}, QDir::AllEntries), QStringList())
        << "no staging folder is left";

    EXPECT_EQ(ReadAll(ExportedDatabase("second.tdb")), database);
}

TEST_F(TextureImport, ACountOfZeroDeletesEverySet)
{
    PutSet(800, 1);
    PutSet(863, 2);
    const QString path = Put("tdb/none.TDB", Header(0, QByteArray()));
    EXPECT_EQ(m_Window.ImportTextureDatabase(path), 0) << "a capital ending is kept";
    EXPECT_TRUE(SetFiles().empty());
    for (int id = 800; id <= 863; ++id)
        EXPECT_FALSE(m_Window.TextureSetFileExists(id));
}

// Whatever is wrong with the file, every set file stays as it was.
TEST_F(TextureImport, ABrokenOrRefusedFileKeepsEverySet)
{
    PutSet(800, 1);
    PutSet(805, 2);
    m_Window.LoadTextureSetFile(800);
    const QByteArray valid = ReadAll(ExportedDatabase("valid.tdb"));
    ASSERT_EQ(valid.size(), 68 + kBlockBytes);
    const std::map<QString, QByteArray> before = SetFiles();

    QByteArray wrongFlag = valid;
    wrongFlag[4 + 1] = 1; // a second block is announced but not there
    struct
    {
        const char *why;
        QByteArray content;
    } const cases[] = {
        {"truncated", valid.left(valid.size() - 1)},
        {"longer than its flags", valid + QByteArray(1, 'x')},
        {"count 65", Header(65, QByteArray(65, '\0'))},
        {"negative count", Header(-1, QByteArray())},
        {"header cut short", valid.left(3)},
        {"flags cut short", valid.left(20)},
        {"flags and blocks disagree", wrongFlag},
    };
    for (const auto &c : cases)
    {
        const QString path = Put("tdb/broken.tdb", c.content);
        EXPECT_EQ(m_Window.ImportTextureDatabase(path), -1) << c.why;
        EXPECT_TRUE(SetFiles() == before) << c.why;
    }

    // A missing file is nothing to import.
    EXPECT_EQ(m_Window.ImportTextureDatabase(Folder() + "tdb/missing"), 0);
    EXPECT_TRUE(SetFiles() == before);
    EXPECT_EQ(m_Window.ReadTextureDatabase(QString()), -8);

    // A set that cannot be written stops the import before any set goes.
    {
        testsupport::COneMegabyteFiles limit;
        EXPECT_EQ(m_Window.ReadTextureDatabase(Folder() + "tdb/valid.tdb"), -1);
    }
    EXPECT_TRUE(SetFiles() == before);
    EXPECT_EQ(QDir(Folder()).entryList(QStringList{"textures-import*"}, QDir::AllEntries), QStringList());
}

TEST_F(TextureImport, ACancelledDialogImportsNothing)
{
    PutSet(800, 1);
    testsupport::CScriptedDialogRunner runner;
    runner.Then(testsupport::CScriptedDialogRunner::Escape());
    EXPECT_EQ(m_Window.ImportTextureDatabase(QString()), -8);
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].title, "Texturdatenbank einladen");
    EXPECT_EQ(SetFiles().size(), 1u);
}

// Deleting a user texture removes only the user's file: an add-on texture of
// the same name is what the slot shows after the reload.
TEST_F(TextureImport, DeletingASetKeepsTheAddOnTextureOfItsName)
{
    PutSet(805, 1);
    const QString addon = Put("Addons/textures/sp_005.dat", QByteArray(kSetBytes, '\x66'));
    m_Window.ReloadTextureSets();
    ASSERT_EQ(m_Window.RemoveTextureSetFile(805), 0);
    m_Window.ReloadTextureSets();
    EXPECT_FALSE(QFile::exists(Folder() + "textures/sp_005.dat"));
    EXPECT_TRUE(QFile::exists(addon));
    const MP_TextureSlot &slot = MP_TextureSlots[805];
    ASSERT_NE(slot.data, nullptr);
    EXPECT_EQ(slot.data[0], 0x66);
    EXPECT_EQ(slot.data[kBlockBytes - 1], 0x66);
}
} // namespace

} // namespace MainWindowTextureImport_test
