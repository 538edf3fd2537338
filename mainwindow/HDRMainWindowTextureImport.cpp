// Importing a texture database: every set of the file becomes the user's set
// file, widened back to 16 bits (v x 257) so that exporting the imported sets
// gives the same bytes again.
//
// The file is checked as a whole before anything is touched: a count outside
// 0..64 or a length that does not match the flags is refused. The new sets
// are written into a staging folder beside "textures/" and replace the old
// set files only when every one of them was written, so a full disk or a
// broken file never leaves the user with half a database.
#include "mainwindow/HDRMainWindow.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "gui/toolkit/ProgressThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdint>

namespace
{
constexpr int kTextureImportStep = 30;
constexpr int kTextureNotImported = -1;
constexpr qint64 kImportBlockBytes = qint64(1024) * 1024 * 3;
constexpr qint64 kImportSetBytes = kImportBlockBytes * 2;

QString ImportedSetFileName(int entry) { return QString::asprintf("sp_%03d.dat", entry); }

bool WriteWholeImportFile(const QString &path, const char *data, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(data, bytes) == bytes;
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

// Reads the header and checks the file's length against it. False for a
// short or inconsistent file.
bool ReadImportHeader(QFile &file, QByteArray &flags)
{
    char count[4];
    if (file.read(count, 4) != 4)
        return false;
    const qint32 n = qFromLittleEndian<qint32>(count);
    if (n < 0 || n > HDRMainWindow::kTextureSetCount)
        return false;
    flags = file.read(n);
    if (flags.size() != n)
        return false;
    qint64 blocks = 0;
    for (char flag : flags)
        blocks += flag != 0 ? 1 : 0;
    return file.size() == 4 + n + blocks * kImportBlockBytes;
}

// Writes every flagged block of the database into `staging` as its set file.
bool StageSets(QFile &file, const QByteArray &flags, const QString &staging)
{
    MP_WorkBlock narrow;
    MP_WorkBlock wide;
    if (!narrow.acquire(kImportBlockBytes) || !wide.acquire(kImportSetBytes))
        return false;
    const uint8_t *in = narrow.as<uint8_t>();
    uint16_t *out = wide.as<uint16_t>();
    for (int i = 0; i < flags.size(); ++i)
    {
        if (flags[i] != 0)
        {
            if (file.read(narrow.as<char>(), kImportBlockBytes) != kImportBlockBytes)
                return false;
            for (qint64 k = 0; k < kImportBlockBytes; ++k)
                out[k] = uint16_t(in[k] * 257u);
            if (!WriteWholeImportFile(staging + ImportedSetFileName(i), wide.as<char>(), kImportSetBytes))
                return false;
        }
        ProgressUpdate(kTextureImportStep, float(i + 1) / float(flags.size()) * 0.9f);
    }
    return true;
}
} // namespace

int HDRMainWindow::ImportTextureDatabase(QString path)
{
    if (path.isEmpty())
        path = AskTextureDatabaseLoadPath();
    if (path.isEmpty())
        return MP_NOPATH;
    if (!path.endsWith(QStringLiteral(".tdb"), Qt::CaseInsensitive))
        path += QStringLiteral(".tdb");
    return ReadTextureDatabase(path);
}

int HDRMainWindow::ReadTextureDatabase(const QString &path)
{
    if (path.isEmpty())
        return MP_NOPATH;
    // A file that is not there is nothing to import: the sets stay.
    if (!QFileInfo(path).isFile())
        return MP_SUCCESS;
    if (m_strSettingsFolder.isEmpty())
        return kTextureNotImported;
    HDRProgressThread scope(1, 0);
    ProgressRegisterStep(kTextureImportStep, false);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Texturdatenbank einladen"));
    ProgressUpdate(kTextureImportStep, 0.0f);

    const QString target = m_strSettingsFolder + QStringLiteral("textures/");
    QFile file(path);
    QByteArray flags;
    if (!file.open(QIODevice::ReadOnly) || !ReadImportHeader(file, flags) || !QDir().mkpath(target))
    {
        ProgressUpdate(kTextureImportStep, 1.0f);
        return kTextureNotImported;
    }
    // The staging folder lies beside the sets, on the same file system, so
    // that moving a set into place is a rename.
    QTemporaryDir staging(m_strSettingsFolder + QStringLiteral("textures-import-XXXXXX"));
    if (!staging.isValid() || !StageSets(file, flags, staging.path() + QLatin1Char('/')))
    {
        ProgressUpdate(kTextureImportStep, 1.0f);
        return kTextureNotImported;
    }
    file.close();

    RemoveAllTextureSetFiles();
    bool moved = true;
    for (int i = 0; i < flags.size(); ++i)
        if (flags[i] != 0)
            moved = QFile::rename(staging.path() + QLatin1Char('/') + ImportedSetFileName(i), target + ImportedSetFileName(i)) &&
                    moved;
    ProgressUpdate(kTextureImportStep, 1.0f);
    ReloadTextureSets();
    return moved ? MP_SUCCESS : kTextureNotImported;
}
