// The user's texture sets, loading one texture file into an engine slot, and
// the texture database file that carries all sets at once.
//
// A database is a 32-bit little-endian count (64 when written), one flag
// byte per set (1: a block follows), then for each flagged set in ascending
// order its 1024 x 1024 pixels of 8-bit RGB as the loaded slot holds them.
#include "mainwindow/HDRMainWindow.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/view/MP_DisplayConversion.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/FileHelpers.h"
#include "gui/toolkit/ProgressThread.h"
#include "mainwindow/DialogSettings.h"
#include "mainwindow/OptionsWindowSeam.h"
#include "model/imagefiles/ImageFileLoad.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <cstring>
#include <new>
#include <vector>

namespace
{
// The main window's code for an index or id out of range.
constexpr int kIdOutOfRange = -10;
constexpr int kSetSide = 1024;
constexpr qint64 kDatabaseBlockBytes = qint64(kSetSide) * kSetSide * 3;
// Set slots carry this attribute for the engine's texture users.
constexpr int kSetAttribute = 1;
constexpr int kTextureLoadStep = 1;
constexpr int kDatabaseSaveStep = 29;

bool IsTextureSet(int id)
{
    return id >= HDRMainWindow::kFirstTextureSet &&
           id < HDRMainWindow::kFirstTextureSet + HDRMainWindow::kTextureSetCount;
}

QString SetFileName(int id) { return QString::asprintf("sp_%03d.dat", id - HDRMainWindow::kFirstTextureSet); }

// Empty without a settings folder: a relative path would reach into the
// working folder.
QString SetFilePath(const QString &settingsFolder, int id)
{
    if (settingsFolder.isEmpty())
        return QString();
    return settingsFolder + QStringLiteral("textures/") + SetFileName(id);
}

// The file that holds texture `name`: the first folder holding any
// candidate wins, and within it the ".tif" before the ".jpg" before the
// ".dat" itself. `raw` tells whether it is the ".dat". Empty when none.
QString FindTextureFile(const QString &settingsFolder, const QString &name, bool &raw)
{
    if (!IsPlainFileName(name))
        return QString();
    QString base = name;
    base.remove(QStringLiteral(".dat"));
    QStringList folders;
    if (!settingsFolder.isEmpty())
        folders << settingsFolder + QStringLiteral("Addons/textures/") << settingsFolder + QStringLiteral("textures/");
    folders << QDir::currentPath() + QStringLiteral("/textures/");
    const QString candidates[] = {base + QStringLiteral(".tif"), base + QStringLiteral(".jpg"), name};
    for (const QString &folder : folders)
        for (int i = 0; i < 3; ++i)
            if (QFileInfo(folder + candidates[i]).isFile())
            {
                raw = i == 2;
                return folder + candidates[i];
            }
    return QString();
}

// Step 5 of a texture load: the share of required slots that hold data.
void ReportTextureProgress()
{
    int loaded = 0;
    int required = 0;
    for (int slot = 0; slot < MP_TEXTURE_SLOTS; ++slot)
    {
        loaded += MP_GetTextureData(slot) ? 1 : 0;
        required += MP_UI_GetTextureRequired(slot) ? 1 : 0;
    }
    ProgressUpdate(kTextureLoadStep, (float)loaded / (float)(required > 0 ? required : 1));
}

// The 8-bit block of a set slot for the database, or null when the slot
// holds no set. A slot left at 16 bits (its 8-bit buffer could not be had)
// is converted into `converted`.
const uint8_t *DatabaseBlock(int slot, std::vector<uint8_t> &converted)
{
    const MP_TextureSlot &s = MP_TextureSlots[slot];
    if (!s.data)
        return nullptr;
    if (s.bytesPerPixel == 3 && qint64(s.width) * s.height * 3 >= kDatabaseBlockBytes)
        return s.data;
    if (s.bytesPerPixel != 6 || s.width != kSetSide || s.height != kSetSide)
        return nullptr;
    converted.resize(kDatabaseBlockBytes);
    MP_MT_RGB16toRGB8(kSetSide, kSetSide, kSetSide, reinterpret_cast<const uint16_t *>(s.data), converted.data());
    return converted.data();
}

bool WriteDatabaseFile(const QString &path, const QString &settingsFolder)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    constexpr int count = HDRMainWindow::kTextureSetCount;
    char header[4 + count];
    qToLittleEndian<qint32>(count, header);
    std::vector<uint8_t> converted[count];
    const uint8_t *blocks[count];
    for (int i = 0; i < count; ++i)
    {
        const int id = HDRMainWindow::kFirstTextureSet + i;
        blocks[i] = FileExists(SetFilePath(settingsFolder, id)) ? DatabaseBlock(id, converted[i]) : nullptr;
        header[4 + i] = blocks[i] ? 1 : 0;
    }
    // A full disk or a size limit may take only part of a block without
    // raising an error, so every count is checked; giving up leaves the
    // previous file in place.
    bool complete = file.write(header, sizeof header) == qint64(sizeof header);
    for (int i = 0; i < count && complete; ++i)
    {
        if (blocks[i])
            complete = file.write(reinterpret_cast<const char *>(blocks[i]), kDatabaseBlockBytes) ==
                       kDatabaseBlockBytes;
        ProgressUpdate(kDatabaseSaveStep, float(i + 1) / count);
    }
    if (!complete)
    {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
} // namespace

bool HDRMainWindow::TextureSetFileExists(int id) const
{
    return IsTextureSet(id) && FileExists(SetFilePath(m_strSettingsFolder, id));
}

int HDRMainWindow::RemoveTextureSetFile(int id) const
{
    if (!IsTextureSet(id))
        return kIdOutOfRange;
    RemoveFile(SetFilePath(m_strSettingsFolder, id));
    return MP_SUCCESS;
}

int HDRMainWindow::RemoveAllTextureSetFiles() const
{
    for (int i = 0; i < kTextureSetCount; ++i)
        RemoveTextureSetFile(kFirstTextureSet + i);
    return MP_SUCCESS;
}

void HDRMainWindow::LoadTextureFile(const QString &name, int slot, int width, int height, int bytesPerPixel,
                                    int attribute, bool toRGB8)
{
    // 1.
    if (!MP_UI_GetTextureRequired(slot))
        return;
    bool raw = false;
    const QString path = FindTextureFile(m_strSettingsFolder, name, raw);
    // Without a file an 8-bit slot is a cleared 8-bit buffer at once: the
    // 16-bit detour would only clear and convert twice the memory (most of
    // the 64 set slots take this path at every start).
    if (path.isEmpty() && toRGB8 && bytesPerPixel == 6)
    {
        if (MP_UI_AllocTexture(slot, width, height, 3, attribute) == MP_SUCCESS)
            std::memset(MP_GetTextureData(slot), 0, (size_t)width * height * 3);
        ReportTextureProgress();
        QCoreApplication::processEvents();
        return;
    }
    // 2. What no file covers stays zero rather than old heap contents.
    if (MP_UI_AllocTexture(slot, width, height, bytesPerPixel, attribute) == MP_SUCCESS)
    {
        uint8_t *data = MP_GetTextureData(slot);
        const qint64 bytes = qint64(width) * height * bytesPerPixel;
        std::memset(data, 0, (size_t)bytes);
        // 3. Images arrive as RGB16, so only 6-byte slots take them.
        if (!path.isEmpty() && raw)
        {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                file.read(reinterpret_cast<char *>(data), bytes);
        }
        else if (!path.isEmpty() && bytesPerPixel == 6)
            LoadImageWithProgress(path, width, height, reinterpret_cast<uint16_t *>(data), nullptr, nullptr, false);
        // 4. Without the 8-bit buffer the slot keeps its 16-bit one.
        if (toRGB8 && bytesPerPixel == 6)
        {
            if (uint8_t *rgb8 = new (std::nothrow) uint8_t[(size_t)width * height * 3])
            {
                MP_MT_RGB16toRGB8(width, height, width, reinterpret_cast<const uint16_t *>(data), rgb8);
                MP_UI_SetTexture(slot, width, height, rgb8, 3);
                delete[] data;
            }
        }
    }
    // 5. The progress window of a long load repaints between files.
    ReportTextureProgress();
    QCoreApplication::processEvents();
}

void HDRMainWindow::LoadTextureSetFile(int id)
{
    if (!IsTextureSet(id))
        return;
    MP_UI_SetTextureRequired(id, 1);
    LoadTextureFile(SetFileName(id), id, kSetSide, kSetSide, 6, kSetAttribute, true);
}

int HDRMainWindow::WriteTextureDatabase(const QString &path)
{
    if (path.isEmpty())
        return MP_NOPATH;
    HDRProgressThread scope(1, 0);
    ProgressRegisterStep(kDatabaseSaveStep, false);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Texturdatenbank speichern"));
    ProgressUpdate(kDatabaseSaveStep, 0.0f);
    const bool written = WriteDatabaseFile(path, m_strSettingsFolder);
    ProgressUpdate(kDatabaseSaveStep, 1.0f);
    return written ? MP_SUCCESS : -1;
}

int HDRMainWindow::SaveTextureDatabase(QString path)
{
    if (path.isEmpty())
        path = AskTextureDatabaseSavePath();
    if (path.isEmpty())
        return MP_NOPATH;
    if (!path.endsWith(QStringLiteral(".tdb"), Qt::CaseInsensitive))
        path += QStringLiteral(".tdb");
    return WriteTextureDatabase(path);
}

// With a configured single-image folder the database dialogs open in the
// configured presets folder and remember nothing; otherwise they open in the
// remembered folder and remember the chosen file's folder.
QString HDRMainWindow::AskTextureDatabaseSavePath()
{
    const QString singlePath = m_pOptionsWindow->singlePath();
    const QString folder =
        singlePath.isEmpty() ? LoadLastDialogSetting(kLastDialogPathKey) : m_pOptionsWindow->presetsPath();
    const QString file = GUI::GetSaveFileName(this, tr("Texturdatenbank speichern"),
                                              folder + QLatin1Char('/') + tr("My Texturdatabase"),
                                              tr("Texture Database (*.tdb)"));
    RememberDialogFolder(file, singlePath);
    return file;
}

QString HDRMainWindow::AskTextureDatabaseLoadPath()
{
    const QString singlePath = m_pOptionsWindow->singlePath();
    const QString folder =
        singlePath.isEmpty() ? LoadLastDialogSetting(kLastDialogPathKey) : m_pOptionsWindow->presetsPath();
    const QString file =
        GUI::GetOpenFileName(this, tr("Texturdatenbank einladen"), folder, tr("Texture Database (*.tdb)"));
    RememberDialogFolder(file, singlePath);
    return file;
}
