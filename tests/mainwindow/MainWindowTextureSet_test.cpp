// The texture sets as a whole from the main window: the missing sets made
// and the slots reloaded, and one set saved as an image file.
#include "mainwindow/HDRMainWindow.h"

#include "engine/runtime/core/MP_Textures.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/ProgressService.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstring>

namespace MainWindowTextureSet_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

constexpr int kSetBytes = 1024 * 1024 * 6;

class MainWindowTextureSet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        m_Options.m_Values[kProgressBarOptionKey] = 0;
        Clean();
    }
    void TearDown() override { Clean(); }
    void Clean()
    {
        QDir(Textures()).removeRecursively();
        QFile::remove(m_Window.settingsFolder() + "lastsaveformat.ini");
        for (int id = 800; id < 864; ++id)
        {
            MP_UI_FreeTexture(id);
            MP_UI_SetTextureRequired(id, 0);
        }
    }
    QString Textures() const { return m_Window.settingsFolder() + "textures/"; }
    QString SetFile(int k) const { return Textures() + QString::asprintf("sp_%03d.dat", k); }
    // A short set file: the loader fills what it does not cover with zero,
    // so its first pixel tells the set apart at a fraction of the size.
    void PutSet(int k)
    {
        QDir().mkpath(Textures());
        QFile file(SetFile(k));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const char pixel[6] = {0, char(k + 100), 0, char(k + 101), 0, char(k + 102)};
        file.write(pixel, 6);
    }

    bool m_bApplication = (testsupport::EnsureGuiApplication(), true);
    testsupport::CScreenWidthScope m_Screen{1920};
    testsupport::COptionValues m_Options;
    HDRMainWindow m_Window{0, QString(), QString()};
};

TEST_F(MainWindowTextureSet, MissingSetsAreWrittenAndEverySlotIsReloaded)
{
    for (int k = 0; k < 64; ++k)
        if (k != 7 && k != 9)
            PutSet(k);
    m_Window.ReloadTextureSets();
    // As the texture selector's button asks, through the services.
    ASSERT_TRUE(MainWindowServices::Get().CreateTextureSet());

    EXPECT_EQ(QDir(Textures()).entryList(QDir::Files).size(), 64);
    for (int k : {7, 9})
        EXPECT_EQ(QFileInfo(SetFile(k)).size(), kSetBytes) << k;
    EXPECT_EQ(QFileInfo(SetFile(8)).size(), 6) << "existing set files are not touched";
    // Cell 9's nearest anchors are 8 and 10 (first pixels 108.., 110..): its
    // first red lies between theirs; the reloaded slot shows the new file.
    const MP_TextureSlot &nine = MP_TextureSlots[809];
    ASSERT_NE(nine.data, nullptr);
    EXPECT_EQ(nine.bytesPerPixel, 3);
    EXPECT_GT(nine.data[0], 90);
    EXPECT_LT(nine.data[0], 120);
    EXPECT_EQ(MP_TextureSlots[863].data[0], 163) << "the high byte of the file's first value";
}

TEST_F(MainWindowTextureSet, WithEverySetPresentNothingIsWrittenAndTheSlotsComeFromTheFiles)
{
    for (int k = 0; k < 64; ++k)
        PutSet(k);
    // Slots that differ from their files: only a free and reload mends them.
    for (int id = 800; id < 864; ++id)
        ASSERT_EQ(MP_UI_AllocTexture(id, 4, 4, 3, 0), 0);
    ASSERT_TRUE(m_Window.CreateTextureSet());
    for (int k = 0; k < 64; ++k)
    {
        SCOPED_TRACE(k);
        EXPECT_EQ(QFileInfo(SetFile(k)).size(), 6);
        const MP_TextureSlot &slot = MP_TextureSlots[800 + k];
        ASSERT_NE(slot.data, nullptr);
        EXPECT_EQ(slot.width, 1024);
        EXPECT_EQ(slot.data[0], k + 100);
    }
}

TEST_F(MainWindowTextureSet, ASetFileThatCannotBeWrittenIsReportedAndLeavesNoPart)
{
    for (int k = 0; k < 64; ++k)
        if (k != 10)
            PutSet(k);
    m_Window.ReloadTextureSets();
    testsupport::ProgressRecorder progress;
    {
        testsupport::COneMegabyteFiles limit; // the 6 MB set cannot be written
        EXPECT_FALSE(m_Window.CreateTextureSet());
    }
    EXPECT_FALSE(QFileInfo::exists(SetFile(10)));
    EXPECT_EQ(QDir(Textures()).entryList(QDir::Files).size(), 63) << "no half-written file beside the sets";
    bool reported = false;
    for (const auto &m : progress.m_messages)
        reported |= m.severity == 2 && m.text.contains("sp_010.dat");
    EXPECT_TRUE(reported);
    EXPECT_NE(MP_TextureSlots[810].data, nullptr) << "the slots are reloaded all the same";
}

TEST_F(MainWindowTextureSet, SavingASetAsAnImage)
{
    CScriptedDialogRunner dialogs;
    EXPECT_EQ(m_Window.SaveTextureImage(QString(), 864), -10);
    EXPECT_EQ(m_Window.SaveTextureImage(QString(), 799), -10);
    EXPECT_TRUE(dialogs.m_Runs.isEmpty()) << "no dialog for an id outside the sets";

    // The dialog proposes the cell's name; cancelled, no path.
    QString proposed;
    dialogs.Then([&proposed](QDialog &dialog) {
        proposed = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        dialog.reject();
    });
    EXPECT_EQ(m_Window.SaveTextureImage(QString(), 805), -8);
    EXPECT_EQ(proposed, "Texture_005");
    ASSERT_EQ(dialogs.m_Runs.size(), 1);
    EXPECT_EQ(dialogs.m_Runs[0].title, "Textur als Bilddatei speichern");

    // Nothing to write: an empty slot is a failure, not a success.
    QTemporaryDir out;
    const QString path = out.filePath("t.png");
    EXPECT_EQ(m_Window.SaveTextureImage(path, 805), -1);

    // 8-bit v becomes v * 256: 255 is 65280 in the 16-bit file.
    ASSERT_EQ(MP_UI_AllocTexture(805, 1024, 1024, 3, 1), 0);
    uint8_t *data = MP_GetTextureData(805);
    std::memset(data, 255, 1024 * 1024 * 3);
    data[0] = 1;
    data[1] = 128;
    ASSERT_EQ(m_Window.SaveTextureImage(path, 805), 0);
    FIBITMAP *bitmap = FreeImage_Load(FIF_PNG, QFile::encodeName(path).constData(), 0);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(bitmap), FIT_RGB16);
    EXPECT_EQ(FreeImage_GetWidth(bitmap), 1024u);
    // FreeImage rows run bottom-up: the first pixel is on the last scan line.
    const auto *top = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(bitmap, 1023));
    EXPECT_EQ(top[0].red, 256);
    EXPECT_EQ(top[0].green, 32768);
    EXPECT_EQ(top[0].blue, 65280);
    EXPECT_EQ(top[1].red, 65280);
    FreeImage_Unload(bitmap);

    EXPECT_EQ(m_Window.SaveTextureImage(out.filePath("missing/t.png"), 805), -1) << "a file that cannot be written";
}
} // namespace

} // namespace MainWindowTextureSet_test
