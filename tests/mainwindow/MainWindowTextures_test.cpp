// Texture sets, loading texture files into engine slots, and the texture
// database file with its dialogs.
#include "mainwindow/DialogSettings.h"
#include "mainwindow/HDRMainWindow.h"

#include "engine/runtime/core/MP_Textures.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <vector>

namespace
{
constexpr int kSetBytes16 = 1024 * 1024 * 6;
constexpr int kBlockBytes = 1024 * 1024 * 3;
// Slots of no set, for loads of other sizes.
constexpr int kSlotA = 1100;
constexpr int kSlotB = 1101;

class Textures : public ::testing::Test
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
            QDir(m_Window.settingsFolder() + folder).removeRecursively();
        QFile::remove(m_Window.settingsFolder() + "lastsaveformat.ini");
        for (int slot : {800, 801, 805, 863, kSlotA, kSlotB})
        {
            MP_UI_FreeTexture(slot);
            MP_UI_SetTextureRequired(slot, 0);
        }
    }
    // A file below the settings folder, its folder made first.
    QString Put(const QString &relative, const QByteArray &content)
    {
        const QString path = m_Window.settingsFolder() + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        return path;
    }
    // A set file whose every 16-bit component has the high byte `high` and a
    // low byte that varies, so only the high byte may reach the 8-bit slot.
    void PutSet(int id, uint8_t high)
    {
        QByteArray data(kSetBytes16, '\0');
        for (int i = 0; i < kSetBytes16; i += 2)
        {
            data[i] = char(i / 2 % 251);
            data[i + 1] = char(high + (i / 2 % 3));
        }
        Put(QString::asprintf("textures/sp_%03d.dat", id - 800), data);
    }
    QByteArray Slot(int slot) const
    {
        const MP_TextureSlot &s = MP_TextureSlots[slot];
        return s.data ? QByteArray(reinterpret_cast<const char *>(s.data), s.width * s.height * s.bytesPerPixel)
                      : QByteArray();
    }
    static QByteArray ReadAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteImage(const QString &relative, FREE_IMAGE_FORMAT format, int width, int height, RGBQUAD colour)
    {
        const QString path = m_Window.settingsFolder() + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        FIBITMAP *bitmap = FreeImage_Allocate(width, height, 24);
        FreeImage_FillBackground(bitmap, &colour);
        ASSERT_TRUE(FreeImage_Save(format, bitmap, QFile::encodeName(path).constData(), 0));
        FreeImage_Unload(bitmap);
    }

    bool m_bApplication = (testsupport::EnsureGuiApplication(), true);
    testsupport::CScreenWidthScope m_Screen{1920};
    testsupport::COptionValues m_Options;
    HDRMainWindow m_Window{0, QString(), QString()};
};

TEST_F(Textures, SetFilesAreNamedByIdAndIdsOutsideTheSetsAreRefused)
{
    for (int id : {799, 864})
    {
        EXPECT_FALSE(m_Window.TextureSetFileExists(id)) << id;
        EXPECT_EQ(m_Window.RemoveTextureSetFile(id), -10) << id;
    }
    const QString first = Put("textures/sp_000.dat", "x");
    const QString last = Put("textures/sp_063.dat", "x");
    EXPECT_TRUE(m_Window.TextureSetFileExists(800));
    EXPECT_TRUE(m_Window.TextureSetFileExists(863));
    EXPECT_FALSE(m_Window.TextureSetFileExists(801));

    EXPECT_EQ(m_Window.RemoveTextureSetFile(863), 0);
    EXPECT_FALSE(QFile::exists(last));
    EXPECT_EQ(m_Window.RemoveTextureSetFile(863), 0) << "a missing file is no error";
    EXPECT_EQ(m_Window.RemoveAllTextureSetFiles(), 0);
    EXPECT_FALSE(QFile::exists(first));
}

TEST_F(Textures, TheFirstFolderHoldingACandidateWinsAndImagesBeatTheDat)
{
    // The add-on folder's ".dat" beats the ".tif" of "textures/", read raw.
    QByteArray raw(4 * 4 * 6, '\0');
    for (int i = 0; i < raw.size(); ++i)
        raw[i] = char(i * 7);
    Put("Addons/textures/t_x.dat", raw);
    WriteImage("textures/t_x.tif", FIF_TIFF, 4, 4, RGBQUAD{10, 20, 30, 0});
    MP_UI_SetTextureRequired(kSlotA, 1);
    m_Window.LoadTextureFile("t_x.dat", kSlotA, 4, 4, 6, 7, false);
    EXPECT_EQ(Slot(kSlotA), raw);
    EXPECT_EQ(MP_TextureSlots[kSlotA].kind, 7);

    // Within one folder the image wins over the ".dat".
    Put("textures/t_y.dat", raw);
    WriteImage("textures/t_y.tif", FIF_TIFF, 4, 4, RGBQUAD{10, 20, 30, 0});
    m_Window.LoadTextureFile("t_y.dat", kSlotA, 4, 4, 6, 7, false);
    const auto *pixels = reinterpret_cast<const uint16_t *>(MP_GetTextureData(kSlotA));
    EXPECT_EQ(pixels[0] >> 8, 30) << "red";
    EXPECT_EQ(pixels[2] >> 8, 10) << "blue";

    // A slot nobody marked required is not loaded.
    m_Window.LoadTextureFile("t_x.dat", kSlotB, 4, 4, 6, 7, false);
    EXPECT_EQ(MP_GetTextureData(kSlotB), nullptr);
}

TEST_F(Textures, WhatNoFileCoversIsZero)
{
    // A ".dat" shorter than the slot fills what it holds; no file at all
    // leaves the whole slot zero.
    Put("textures/short.dat", QByteArray(10, char(0xff)));
    MP_UI_SetTextureRequired(kSlotA, 1);
    MP_UI_SetTextureRequired(kSlotB, 1);
    m_Window.LoadTextureFile("short.dat", kSlotA, 4, 4, 6, 0, false);
    QByteArray expected(4 * 4 * 6, '\0');
    expected.replace(0, 10, QByteArray(10, char(0xff)));
    EXPECT_EQ(Slot(kSlotA), expected);
    m_Window.LoadTextureFile("none.dat", kSlotB, 4, 4, 6, 0, false);
    EXPECT_EQ(Slot(kSlotB), QByteArray(4 * 4 * 6, '\0'));
}

TEST_F(Textures, AnImageOfAnotherSizeIsScaledToTheSetAndMadeEightBit)
{
    WriteImage("textures/sp_005.jpg", FIF_JPEG, 2000, 1500, RGBQUAD{40, 120, 200, 0});
    m_Window.LoadTextureSetFile(805);
    const MP_TextureSlot &slot = MP_TextureSlots[805];
    ASSERT_NE(slot.data, nullptr);
    EXPECT_EQ(slot.width, 1024);
    EXPECT_EQ(slot.height, 1024);
    EXPECT_EQ(slot.bytesPerPixel, 3);
    EXPECT_EQ(slot.kind, 1);
    const uint8_t *centre = slot.data + (512 * 1024 + 512) * 3;
    EXPECT_NEAR(centre[0], 200, 3);
    EXPECT_NEAR(centre[1], 120, 3);
    EXPECT_NEAR(centre[2], 40, 3);

    m_Window.LoadTextureSetFile(799);
    EXPECT_FALSE(MP_UI_GetTextureRequired(799)) << "outside the sets: ignored";
}

TEST_F(Textures, TheDatabaseHoldsTheLoadedSetsWhoseFilesExist)
{
    const QString path = m_Window.settingsFolder() + "tdb/a.tdb";
    QDir().mkpath(QFileInfo(path).absolutePath());
    EXPECT_EQ(m_Window.WriteTextureDatabase(""), -8);
    ASSERT_EQ(m_Window.WriteTextureDatabase(path), 0);
    QByteArray empty(68, '\0');
    empty[0] = 64;
    EXPECT_EQ(ReadAll(path), empty);

    PutSet(800, 0x10);
    PutSet(805, 0x80);
    m_Window.LoadTextureSetFile(800);
    m_Window.LoadTextureSetFile(805);
    // A file without a loaded slot, and a loaded slot whose file is gone.
    PutSet(801, 0x20);
    PutSet(863, 0x30);
    m_Window.LoadTextureSetFile(863);
    m_Window.RemoveTextureSetFile(863);

    ASSERT_EQ(m_Window.WriteTextureDatabase(path), 0);
    const QByteArray file = ReadAll(path);
    ASSERT_EQ(file.size(), 4 + 64 + 2 * kBlockBytes);
    EXPECT_EQ(file.left(4), QByteArray("\x40\0\0\0", 4));
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(file[4 + i], char(i == 0 || i == 5 ? 1 : 0)) << i;
    const QByteArray first = file.mid(68, kBlockBytes);
    EXPECT_EQ(first, Slot(800));
    EXPECT_EQ(file.mid(68 + kBlockBytes), Slot(805));
    EXPECT_EQ(uint8_t(first[0]), 0x10);
    EXPECT_EQ(uint8_t(first[1]), 0x11) << "the high byte of each component";
}

TEST_F(Textures, AFailedWriteKeepsThePreviousDatabase)
{
    const QString path = Put("tdb/old.tdb", "previous");
    PutSet(800, 0x10);
    m_Window.LoadTextureSetFile(800);

    // Files may grow to 1 MB only: the 3 MB block cannot be written.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1 << 20;
    setrlimit(RLIMIT_FSIZE, &small);
    const int result = m_Window.WriteTextureDatabase(path);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(result, -1);
    EXPECT_EQ(ReadAll(path), "previous");
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{"old.tdb"})
        << "no half-written file is left behind";
    EXPECT_EQ(m_Window.WriteTextureDatabase(m_Window.settingsFolder() + "no/such/folder/a.tdb"), -1);
}

TEST_F(Textures, SavingAddsTheEndingOnlyWhereItIsMissingAndAsksForNoPath)
{
    const QString folder = m_Window.settingsFolder() + "tdb/";
    QDir().mkpath(folder);
    EXPECT_EQ(m_Window.SaveTextureDatabase(folder + "Big.TDB"), 0);
    EXPECT_TRUE(QFile::exists(folder + "Big.TDB"));
    EXPECT_EQ(m_Window.SaveTextureDatabase(folder + "plain"), 0);
    EXPECT_TRUE(QFile::exists(folder + "plain.tdb"));

    testsupport::CScriptedDialogRunner runner;
    runner.Then(testsupport::CScriptedDialogRunner::Escape());
    EXPECT_EQ(m_Window.SaveTextureDatabase(""), -8);
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].title, "Texturdatenbank speichern");
}

TEST_F(Textures, DatabaseDialogsFollowTheConfiguredOrTheRememberedFolder)
{
    QTemporaryDir files;
    for (const char *sub : {"remembered", "presets", "picked"})
        QDir().mkpath(files.filePath(sub));
    const QString picked = files.filePath("picked/x.tdb");
    QFile(picked).open(QIODevice::WriteOnly);
    StoreLastDialogSetting(files.filePath("remembered/y.tdb"), kLastDialogPathKey, true);

    QString startFolder;
    QString proposed;
    auto pick = [&](QDialog &dialog) {
        auto &fileDialog = static_cast<QFileDialog &>(dialog);
        startFolder = fileDialog.directory().absolutePath();
        proposed = fileDialog.selectedFiles().value(0);
        fileDialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(picked);
        dialog.done(QDialog::Accepted);
    };
    testsupport::CScriptedDialogRunner runner;

    // Nothing configured: the remembered folder, and the choice is remembered.
    runner.Then(pick);
    EXPECT_EQ(m_Window.AskTextureDatabaseSavePath(), picked);
    EXPECT_EQ(proposed, files.filePath("remembered/My Texturdatabase"));
    EXPECT_EQ(LoadLastDialogSetting(kLastDialogPathKey), files.filePath("picked"));

    // A configured single-image folder sends both to the presets folder and
    // keeps the remembered one.
    m_Options.m_Values["paths/single"] = files.filePath("remembered");
    m_Options.m_Values["paths/presets"] = files.filePath("presets");
    runner.Then(pick);
    EXPECT_EQ(m_Window.AskTextureDatabaseLoadPath(), picked);
    EXPECT_EQ(startFolder, files.filePath("presets"));
    EXPECT_EQ(LoadLastDialogSetting(kLastDialogPathKey), files.filePath("picked"));
    runner.Then(pick);
    EXPECT_EQ(m_Window.AskTextureDatabaseSavePath(), picked);
    EXPECT_EQ(proposed, files.filePath("presets/My Texturdatabase"));

    ASSERT_EQ(runner.m_Runs.size(), 3);
    EXPECT_EQ(runner.m_Runs[1].title, "Texturdatenbank einladen");
}
} // namespace
