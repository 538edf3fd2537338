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
#include "model/imagefiles/PlainTiffRead.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThreadPool>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <vector>

namespace
{
// The main window's code for an index or id out of range.
constexpr int kTextureIdOutOfRange = -10;
constexpr int kSetSide = 1024;
constexpr qint64 kDatabaseBlockBytes = qint64(kSetSide) * kSetSide * 3;
// Set slots carry this attribute for the engine's texture users.
constexpr int kSetAttribute = 1;
constexpr int kUserTextureLoadStep = 1;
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
    ProgressUpdate(kUserTextureLoadStep, (float)loaded / (float)(required > 0 ? required : 1));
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

// A texture read into the buffer its slot takes over (slots own memory from
// std::malloc): 3 bytes per pixel for an 8-bit row, else the row's own. No
// data when the buffer could not be had.
struct SFreeDeleter
{
    void operator()(uint8_t *data) const { std::free(data); }
};
struct STexturePicture
{
    std::unique_ptr<uint8_t[], SFreeDeleter> data;
    int bytesPerPixel = 0;
};

// A slot's buffer from the general heap (slots give theirs back with
// std::free). A start writes some 580 MB of texture pictures into fresh
// memory, and the page faults of that first write cost several times the
// reading; a buffer of 2 MB and more therefore starts on a 2 MB boundary and
// takes huge pages for its whole 2 MB pieces where the system has them, and
// every buffer's pages are mapped in one call before the file is read into it.
uint8_t *TexturesSlotBuffer(size_t bytes)
{
    constexpr size_t kHugePage = size_t(2) << 20;
    void *data = nullptr;
    if (bytes < kHugePage)
        data = std::malloc(bytes);
    else if (posix_memalign(&data, kHugePage, bytes) == 0)
        platform::AdviseHugePages(data, bytes);
    else
        return nullptr;
    platform::PrefaultPages(data, bytes);
    return static_cast<uint8_t *>(data);
}

// Reads texture `name` as its slot keeps it. It touches no engine state and
// reports nothing, so the pool threads read several files at once.
STexturePicture ReadTexturePicture(const QString &settingsFolder, const QString &name, int width, int height,
                                   int bytesPerPixel, bool toRGB8)
{
    STexturePicture picture;
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0)
        return picture;
    bool raw = false;
    const QString path = FindTextureFile(settingsFolder, name, raw);
    const size_t samples = (size_t)width * (size_t)height * 3;
    // An 8-bit slot is read into an 8-bit buffer at once. Without a file it
    // is a cleared one: calloc hands out fresh pages without writing them,
    // which matters for the 64 set slots that take this path at every start.
    if (toRGB8 && bytesPerPixel == 6 && !(raw && !path.isEmpty()))
    {
        if (path.isEmpty())
        {
            picture.data.reset(static_cast<uint8_t *>(std::calloc(samples, 1)));
            picture.bytesPerPixel = 3;
            return picture;
        }
        picture.data.reset(TexturesSlotBuffer(samples));
        if (picture.data)
        {
            picture.bytesPerPixel = 3;
            if (!ReadPlainTiffRGB(path, width, height, 8, picture.data.get()) &&
                LoadImageRGB8OnThisThread(path, width, height, picture.data.get()) != MP_SUCCESS)
                std::memset(picture.data.get(), 0, samples);
            return picture;
        }
    }
    // What no file covers stays zero rather than old heap contents.
    const size_t bytes = (size_t)width * (size_t)height * (size_t)bytesPerPixel;
    picture.data.reset(TexturesSlotBuffer(bytes));
    if (!picture.data)
        return picture;
    picture.bytesPerPixel = bytesPerPixel;
    size_t filled = 0;
    // Images arrive as RGB16, so only 6-byte slots take them.
    if (!path.isEmpty() && raw)
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            filled = (size_t)std::max<qint64>(file.read(reinterpret_cast<char *>(picture.data.get()), (qint64)bytes), 0);
    }
    else if (!path.isEmpty() && bytesPerPixel == 6 &&
             (ReadPlainTiffRGB(path, width, height, 16, picture.data.get()) ||
              LoadImagePixelsOnThisThread(path, width, height, reinterpret_cast<uint16_t *>(picture.data.get())) ==
                  MP_SUCCESS))
        filled = bytes;
    std::memset(picture.data.get() + filled, 0, bytes - filled);
    // The high bytes; without the 8-bit buffer the slot keeps its 16-bit one.
    if (toRGB8 && bytesPerPixel == 6)
        if (uint8_t *rgb8 = TexturesSlotBuffer(samples))
        {
            const uint16_t *rgb16 = reinterpret_cast<const uint16_t *>(picture.data.get());
            for (size_t i = 0; i < samples; ++i)
                rgb8[i] = (uint8_t)(rgb16[i] >> 8);
            picture.data.reset(rgb8);
            picture.bytesPerPixel = 3;
        }
    return picture;
}

// The slot gives up what it held and takes the picture; without data it
// stays empty, as after a failed allocation.
void PutIntoSlot(int slot, int width, int height, int kind, STexturePicture picture)
{
    MP_UI_FreeTexture(slot);
    if (!picture.data || slot < 0 || slot >= MP_TEXTURE_SLOTS)
        return;
    MP_UI_SetTexture(slot, width, height, picture.data.release(), picture.bytesPerPixel);
    MP_TextureSlots[slot].kind = kind;
}

// Qt's pool hands a task to its thread through locks a thread checker
// cannot see. A task is made under this mutex, and its run takes it before
// reading any field, so the checker sees the fields written first. The
// mutex is not the task's own: even the task's reference to its owner is
// one of the fields that need the ordering.
std::mutex g_TextureReadHandOver;

// The texture files of one load, read on Qt's global pool threads (below
// the priority of other work there) while the GUI thread fills the slots in
// order; a read no thread has taken yet is run by the thread that waits for
// it.
class CTextureReads
{
public:
    explicit CTextureReads(size_t count) : m_Tasks(count) {}
    ~CTextureReads()
    {
        for (size_t i = 0; i < m_Tasks.size(); ++i)
            if (m_Tasks[i])
                (void)Take(i);
    }
    CTextureReads(const CTextureReads &) = delete;
    CTextureReads &operator=(const CTextureReads &) = delete;

    void Start(size_t index, const QString &settingsFolder, const QString &name, int width, int height,
               bool toRGB8)
    {
        CTask *task = nullptr;
        {
            std::lock_guard<std::mutex> lock(g_TextureReadHandOver);
            m_Tasks[index] = std::make_unique<CTask>(*this, settingsFolder, name, width, height, toRGB8);
            task = m_Tasks[index].get();
        }
        QThreadPool::globalInstance()->start(task, kReadPriority);
    }
    bool Started(size_t index) const { return m_Tasks[index] != nullptr || m_Taken.count(index); }
    // The picture of step `index` once it is read; events keep flowing while
    // this thread waits. Nothing when no read was started for it.
    STexturePicture Take(size_t index)
    {
        CTask *task = m_Tasks[index].get();
        if (!task)
            return STexturePicture();
        if (QThreadPool::globalInstance()->tryTake(task))
            task->run();
        std::unique_lock<std::mutex> lock(m_Mutex);
        while (!task->m_bDone)
            if (!m_Finished.wait_for(lock, std::chrono::milliseconds(15), [task] { return task->m_bDone; }))
            {
                lock.unlock();
                QCoreApplication::processEvents();
                lock.lock();
            }
        lock.unlock();
        STexturePicture picture = std::move(task->m_Picture);
        m_Tasks[index].reset();
        m_Taken.insert(index);
        return picture;
    }

private:
    // Below the priority of the pool's other work.
    static constexpr int kReadPriority = -1;

    class CTask final : public QRunnable
    {
    public:
        CTask(CTextureReads &owner, const QString &settingsFolder, const QString &name, int width, int height,
              bool toRGB8)
            : m_Owner(owner), m_strSettingsFolder(settingsFolder), m_strName(name), m_iWidth(width),
              m_iHeight(height), m_bToRGB8(toRGB8)
        {
            setAutoDelete(false);
        }
        void run() override
        {
            {
                std::lock_guard<std::mutex> made(g_TextureReadHandOver);
            }
            STexturePicture picture = ReadTexturePicture(m_strSettingsFolder, m_strName, m_iWidth, m_iHeight, 6,
                                                         m_bToRGB8);
            std::lock_guard<std::mutex> lock(m_Owner.m_Mutex);
            m_Picture = std::move(picture);
            m_bDone = true;
            m_Owner.m_Finished.notify_all();
        }
        STexturePicture m_Picture; // guarded by the owner's mutex until done
        bool m_bDone = false;

    private:
        CTextureReads &m_Owner;
        QString m_strSettingsFolder;
        QString m_strName;
        int m_iWidth;
        int m_iHeight;
        bool m_bToRGB8;
    };

    std::vector<std::unique_ptr<CTask>> m_Tasks;
    std::set<size_t> m_Taken;
    std::mutex m_Mutex;
    std::condition_variable m_Finished;
};
} // namespace

bool HDRMainWindow::TextureSetFileExists(int id) const
{
    return IsTextureSet(id) && FileExists(SetFilePath(m_strSettingsFolder, id));
}

int HDRMainWindow::RemoveTextureSetFile(int id) const
{
    if (!IsTextureSet(id))
        return kTextureIdOutOfRange;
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
    // 2. - 4.
    PutIntoSlot(slot, width, height, attribute,
                ReadTexturePicture(m_strSettingsFolder, name, width, height, bytesPerPixel, toRGB8));
    // 5. The progress window of a long load repaints between files.
    ReportTextureProgress();
    QCoreApplication::processEvents();
}

void HDRMainWindow::LoadTextureSteps(const std::vector<STextureLoadStep> &steps)
{
    // Which files will be due: the required flags as the marks before each
    // step will have left them.
    std::vector<char> required(MP_TEXTURE_SLOTS);
    for (int slot = 0; slot < MP_TEXTURE_SLOTS; ++slot)
        required[slot] = MP_UI_GetTextureRequired(slot) ? 1 : 0;
    CTextureReads reads(steps.size());
    for (size_t i = 0; i < steps.size(); ++i)
    {
        const STextureLoadStep &step = steps[i];
        if (step.name.isEmpty())
        {
            for (int slot = std::max(step.markFirst, 0); slot <= std::min(step.markLast, MP_TEXTURE_SLOTS - 1); ++slot)
                required[slot] = 1;
        }
        else if (step.slot >= 0 && step.slot < MP_TEXTURE_SLOTS && required[step.slot])
            reads.Start(i, m_strSettingsFolder, step.name, step.width, step.height, step.toRGB8);
    }
    for (size_t i = 0; i < steps.size(); ++i)
    {
        const STextureLoadStep &step = steps[i];
        if (step.name.isEmpty())
        {
            for (int slot = step.markFirst; slot <= step.markLast; ++slot)
                MP_UI_SetTextureRequired(slot, 1);
            continue;
        }
        STexturePicture picture = reads.Take(i);
        if (!MP_UI_GetTextureRequired(step.slot))
            continue;
        // A slot marked by an event handled meanwhile is read here.
        if (!reads.Started(i))
            picture = ReadTexturePicture(m_strSettingsFolder, step.name, step.width, step.height, 6, step.toRGB8);
        PutIntoSlot(step.slot, step.width, step.height, step.kind, std::move(picture));
        ReportTextureProgress();
        QCoreApplication::processEvents();
    }
}

void HDRMainWindow::LoadTextureSetFile(int id)
{
    if (!IsTextureSet(id))
        return;
    MP_UI_SetTextureRequired(id, 1);
    LoadTextureFile(SetFileName(id), id, kSetSide, kSetSide, 6, kSetAttribute, true);
}

void HDRMainWindow::AppendTextureSetSteps(std::vector<STextureLoadStep> &steps)
{
    for (int id = kFirstTextureSet; id < kFirstTextureSet + kTextureSetCount; ++id)
    {
        STextureLoadStep mark;
        mark.markFirst = mark.markLast = id;
        steps.push_back(mark);
        STextureLoadStep load;
        load.name = SetFileName(id);
        load.slot = id;
        load.width = load.height = kSetSide;
        load.kind = kSetAttribute;
        load.toRGB8 = true;
        steps.push_back(load);
    }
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
