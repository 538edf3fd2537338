// The main window's remembered dialog settings: the open sections of the
// docks, the image and curve file dialogs shared by the tools, and the
// history entries' validity.
#include "mainwindow/HDRMainWindow.h"

#include "app/desktop/DesktopFunctions.h"
#include "gui/toolkit/FileDialogs.h"
#include "mainwindow/DialogSettings.h"
#include "mainwindow/HistoryFiles.h"
#include "mainwindow/OptionsWindowSeam.h"
#include "platform/PlainIni.h"
#include "platform/SettingsFolder.h"

#include <QFile>
#include <QSettings>

#include <climits>
#include <memory>

namespace
{
// The image and the curve dialogs read this one key, so the folder stored under it starts either
// kind when the options configure none.
const QString kLastDialogPath = QString::fromLatin1(kLastDialogPathKey);

QString CollapsiblesPath() { return platform::SettingsFilePath(QStringLiteral("collapsibles.ini")); }

// The start folder of the curve dialogs: the configured presets folder, else
// the remembered one, else the settings folder.
QString CurveStartFolder(const QString &presetsPath)
{
    QString folder = LoadLastDialogSetting(kLastDialogPath);
    if (!presetsPath.isEmpty())
        folder = presetsPath;
    if (folder.isEmpty())
        folder = platform::SettingsFolder();
    return folder;
}

QString CurveFilter() { return HDRMainWindow::tr("Kuvendatei") + QStringLiteral(" (*.ini)"); }
} // namespace

// Does nothing for an empty key or when no settings path is available, so a section without a name
// is simply not remembered.
void HDRMainWindow::StoreCollapsibleState(const QString &key, bool expanded)
{
    const QString path = CollapsiblesPath();
    if (key.isEmpty() || path.isEmpty())
        return;
    // The local object writes the change to the file at the latest when it is destroyed at the end
    // of the method.
    QSettings settings(path, platform::PlainIniEditFormat());
    settings.setValue(key, expanded);
}

// A section without a stored state counts as open, and so does an empty key. Callers that must
// tell this default from a stored true ask HasCollapsibleState first.
bool HDRMainWindow::LoadCollapsibleState(const QString &key)
{
    if (!HasCollapsibleState(key))
        return true;
    QSettings settings(CollapsiblesPath(), platform::PlainIniEditFormat());
    return settings.value(key).toBool();
}

// Tests the file's existence before opening it, so a profile without stored sections answers false
// without a settings object.
bool HDRMainWindow::HasCollapsibleState(const QString &key)
{
    const QString path = CollapsiblesPath();
    if (key.isEmpty() || path.isEmpty() || !QFile::exists(path))
        return false;
    QSettings settings(path, platform::PlainIniEditFormat());
    return settings.contains(key);
}

// The start folder follows a fixed precedence: the source folder of the plug-in mode, the
// configured single-image path, the remembered folder, then the pictures folder. Each later
// assignment overrides the earlier one, so the order of the tests matters.
QString HDRMainWindow::OpenImageFileDialog()
{
    QString folder = LoadLastDialogSetting(kLastDialogPath);
    const QString singlePath = m_pOptionsWindow->singlePath();
    if (!singlePath.isEmpty())
        folder = singlePath;
    if (folder.isEmpty())
        folder = GetPicturesLocation();
    // In the filter plug-in mode the image comes from the host's folder.
    if (!m_strLifSourcePath.isEmpty())
        folder = m_strLifSourcePath;
    const QString file = GUI::GetOpenFileName(this, tr("Bild einladen"), folder, m_strImageFileFilter);
    RememberDialogFolder(file, singlePath);
    return file;
}

QString HDRMainWindow::LoadCurveFile()
{
    const QString presetsPath = m_pOptionsWindow->presetsPath();
    const QString file =
        GUI::GetOpenFileName(this, tr("Kurvendatei einladen"), CurveStartFolder(presetsPath), CurveFilter());
    RememberDialogFolder(file, presetsPath);
    return file;
}

// The dialog starts with a full path, not just a folder: a presets folder "D:/Presets" gives
// "D:/Presets/My Curve", unless the suggested name is translated.
QString HDRMainWindow::SaveCurveFile()
{
    const QString presetsPath = m_pOptionsWindow->presetsPath();
    const QString start = CurveStartFolder(presetsPath) + QLatin1Char('/') + tr("My Curve");
    const QString file = GUI::GetSaveFileName(this, tr("Kurvendatei speichern"), start, CurveFilter());
    RememberDialogFolder(file, presetsPath);
    return file;
}

// The trailing slash is part of the result, because IsHistoryEntryValid appends the entry's file
// name directly.
QString HDRMainWindow::HistoryFolder() { return platform::SettingsFolder() + QStringLiteral("/History/"); }

// A project entry needs its project file on disk, an image entry each of its listed images. One
// missing image invalidates the whole entry.
bool HDRMainWindow::IsHistoryEntryFileValid(const QString &path)
{
    // Missing, or no regular file: QSettings would wait forever on a FIFO.
    const std::unique_ptr<QSettings> file = OpenHistoryFile(path);
    if (!file)
        return false;
    const QSettings &entry = *file;
    // toInt gives 0 for text that is no number, so such a ProductFamily is refused like a foreign
    // one.
    if (!entry.contains(QStringLiteral("IsProject")) || !entry.contains(QStringLiteral("ProductFamily")) ||
        entry.value(QStringLiteral("ProductFamily")).toInt() != 1)
        return false;
    if (entry.value(QStringLiteral("IsProject")).toBool())
    {
        const QString project = entry.value(QStringLiteral("ProjectPath")).toString();
        return entry.contains(QStringLiteral("ProjectPath")) && QFile::exists(project);
    }
    if (!entry.contains(QStringLiteral("Images")))
        return false;
    const int images = entry.value(QStringLiteral("Images")).toInt();
    for (int n = 0; n < images; ++n)
    {
        // The index is padded to five digits: n = 0 reads ImagePath_00000, n = 12 reads
        // ImagePath_00012.
        const QString key = QStringLiteral("ImagePath_%1").arg(n, 5, 10, QLatin1Char('0'));
        if (!entry.contains(key) || !QFile::exists(entry.value(key).toString()))
            return false;
    }
    return true;
}

// The range test must stay first: 2147483648 is refused before int(n) could turn it negative.
bool HDRMainWindow::IsHistoryEntryValid(unsigned n)
{
    // Numbers beyond the 32-bit range have no entry file.
    return n <= unsigned(INT_MAX) && IsHistoryEntryFileValid(HistoryFolder() + HistoryEntryFileName(int(n)));
}
