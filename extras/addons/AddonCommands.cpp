#include "extras/addons/AddonCommands.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "extras/addons/AddonStore.h"
#include "gui/toolkit/DialogFolders.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/FileHelpers.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/SettingsFiles.h"
#include "mainwindow/HDRMainWindow.h"
#include "platform/PlainIni.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include <algorithm>

using namespace AddonStore::Files;

namespace
{
QString ProductName()
{
    return QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL VORNEL"),
                                       QCoreApplication::translate("Program", "VORNEL VERSION_PRO"));
}

QString PackageFilter() { return QStringLiteral("Addon") + QStringLiteral(" (*") + QStringLiteral(".praddon)"); }

const QString kRestartBreak = QStringLiteral("\r\n\r\n\r\n");
const QString kParagraph = QStringLiteral("\r\n\r\n");

enum class EButtons
{
    eOk,
    eQuestion,
};

// Every box of the commands: modal over the main window, buttons sized for
// the screen. True when the accept button closed it.
bool ShowBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
             EButtons buttons = EButtons::eOk)
{
    const bool question = buttons == EButtons::eQuestion;
    HDRMessageBox box(parent, icon, title, text,
                      question ? QCoreApplication::translate("HDRMainWindow", "Ja") : QString(),
                      question ? QCoreApplication::translate("HDRMainWindow", "Nein")
                               : QCoreApplication::translate("HDRMainWindow", "Ok"));
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    if (question)
        box.setStyleSheet(large ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
    else
        box.setStyleSheet(large ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    RunDialog(box);
    return box.acceptClicked();
}

QString WarningTitle() { return QCoreApplication::translate("HDRMainWindow", "Warnung"); }

void ShowNothingToRemove(QWidget *parent)
{
    ShowBox(parent, QMessageBox::Warning, WarningTitle(),
            QCoreApplication::translate("HDRMainWindow", "Es konnten keine importierten Addons gefunden werden."));
}

// A name from the package holds no control character: a line break or an
// escape in a file name would reach the store's index, the log and the
// information window as it stands.
bool HasControlCharacter(const QString &name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

bool IsPlainName(const QString &name) { return IsPlainFileName(name) && !HasControlCharacter(name); }

// Folder keys become part of a path below the package folder: empty (the
// package folder itself) or one plain name.
bool IsPlainOrEmpty(const QString &name) { return name.isEmpty() || IsPlainName(name); }

bool NamesArePlain(const SAddonInfo &info)
{
    return IsPlainName(info.strPPXml) && IsPlainOrEmpty(info.strXmlFolder) && IsPlainOrEmpty(info.strSettingsFolder) &&
           IsPlainOrEmpty(info.strTexturesFolder) && !HasControlCharacter(info.strAddonName);
}

// Copies the regular file `source` to `destination`. Of the package's files
// only the description the user chose may be a link: the files beside it are
// the package's own, not pointers to others (a private file, a device). The check is made on the opened file, so a FIFO put in
// place of it cannot block the import.
bool CopyPackageFile(const QString &source, const QString &destination, bool linkAllowed)
{
    QFile from;
    if ((!linkAllowed && QFileInfo(source).isSymLink()) || !platform::OpenRegularFile(from, source))
        return false;
    QSaveFile to(destination);
    if (!to.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 kBlock = qint64(1) << 20;
    while (!from.atEnd())
    {
        const QByteArray bytes = from.read(kBlock);
        if (bytes.isEmpty() || to.write(bytes) != bytes.size())
        {
            to.cancelWriting();
            return false;
        }
    }
    return to.commit();
}

bool Listed(const SAddonInfo &entry) { return entry.bAddonActive || entry.eState != eADDON_OK; }

int ListedCount(const SAddonInfo *table)
{
    int count = 0;
    for (int i = 0; i < eMAX_ADDONS; ++i)
        count += Listed(table[i]) ? 1 : 0;
    return count;
}

void AppendOnce(QStringList *list, const QString &name)
{
    if (!list)
        return;
    list->removeAll(name);
    list->append(name);
}

// Whether `path` itself (lstat, the last slash ignored) is a symbolic link.
bool IsLinkedEntry(const QString &path) { return QFileInfo(QDir::cleanPath(path)).isSymLink(); }

// One installation: every destination in order, and those whose copy failed.
struct SInstallation
{
    QStringList destinations;
    QStringList failed;

    void Copy(const QString &source, const QString &destination, bool linkAllowed = false)
    {
        destinations << destination;
        const QFileInfo from(source);
        const QFileInfo to(destination);
        // Deleting the destination first would delete the source itself
        // when both are the same file (a package imported from the store).
        if (from.exists() && to.exists() && from.canonicalFilePath() == to.canonicalFilePath())
            return;
        QFile::remove(destination);
        if (!CopyPackageFile(source, destination, linkAllowed))
            failed << destination;
    }

    // `sourceLinked`: the package's folder is a link, which would import
    // the files of whatever folder it names; a store folder that is one
    // would receive the files wherever it points.
    void CopyAll(const QString &sourceFolder, bool sourceLinked, const QString &filter,
                 const QString &destinationFolder)
    {
        if (sourceLinked || IsLinkedEntry(destinationFolder))
        {
            failed << sourceFolder;
            return;
        }
        const QStringList names = ListFiles(sourceFolder, filter);
        QDir().mkdir(destinationFolder);
        for (const QString &name : names)
        {
            // A name with a control character is not taken into the store.
            if (HasControlCharacter(name))
                failed << sourceFolder + QLatin1Char('/') + name;
            else
                Copy(sourceFolder + QLatin1Char('/') + name, destinationFolder + name);
        }
    }
};

// The package folder F + a folder key: an empty key is F itself.
QString SourceFolder(const QString &packageFolder, const QString &key)
{
    return key.isEmpty() ? QDir::cleanPath(packageFolder) : packageFolder + key;
}

// A folder the package names (a non-empty key) that is a symbolic link. The
// package folder itself is where the user chose the package, links or not.
bool IsLinkedSourceFolder(const QString &packageFolder, const QString &key)
{
    return !key.isEmpty() && IsLinkedEntry(packageFolder + key);
}

bool WriteIndex(const QString &path, const QStringList &destinations, int definitionsEnd, int settingsEnd)
{
    QSettings index(path, platform::PlainIniEditFormat());
    index.setValue(QStringLiteral("Amount"), destinations.size());
    for (int j = 0; j < destinations.size(); ++j)
    {
        index.setValue(Key("name", j), destinations.at(j));
        index.setValue(Key("size", j), MeasuredSize(destinations.at(j)));
        index.setValue(Key("remove", j), j < 2);
        index.setValue(Key("checksize", j), !(definitionsEnd <= j && j < settingsEnd));
    }
    index.sync();
    return index.status() == QSettings::NoError;
}

// A file named by an index may be deleted only when it lies inside the
// store and is reached through no symbolic link: the index is plain text
// anyone can edit.
bool MayDelete(const QString &path, const QString &store)
{
    const QFileInfo file(path);
    if (path.isEmpty() || file.isSymLink() || !file.isFile())
        return false;
    const QString root = QFileInfo(store).canonicalFilePath();
    const QString canonical = file.canonicalFilePath();
    if (root.isEmpty() || !canonical.startsWith(root + QLatin1Char('/')))
        return false;
    // Through no linked folder either: the plain path must already be the
    // resolved one.
    return QDir::cleanPath(file.absoluteFilePath()) == canonical;
}
} // namespace

namespace AddonStore
{
void ImportPackage(const SAddonCommandState &state, const QString &package, bool askForPackage)
{
    QWidget *parent = state.mainWindow;
    QString path = package;
    if (askForPackage)
    {
        QString folder = LoadLastDialogSetting(QLatin1String(kLastDialogPathKey));
        if (!IOptions::Get().resultsPath().isEmpty())
            folder = IOptions::Get().path(4);
        QString selected = PackageFilter();
        path = GUI::GetOpenFileName(parent, QCoreApplication::translate("HDRMainWindow", "Addon importieren"), folder,
                                    PackageFilter(), &selected);
    }
    if (path.isEmpty())
        return;
    if (state.count)
        state.count("m_iAddonImported");
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));

    SAddonInfo info;
    HDRMainWindow::ReadAddonInfo(path, info);
    if (info.iFamily != 1 || info.iHash != kAddonPackageId || !NamesArePlain(info))
    {
        ShowBox(parent, QMessageBox::Warning, WarningTitle(),
                QCoreApplication::translate("HDRMainWindow", "Dieses Addon ist nicht kompatibel zu") +
                    QLatin1Char(' ') + ProductName());
        return;
    }
    if (!IsAddonAccepted(info))
    {
        ShowBox(parent, QMessageBox::Warning, WarningTitle(),
                QCoreApplication::translate("HDRMainWindow", "Dieses Addon benötigt mindestens die Programmversion") +
                    QStringLiteral(" V%1.%2.%3")
                        .arg(info.iMajorVersion)
                        .arg(info.iMinorVersion)
                        .arg(info.iBuildVersion) +
                    kParagraph + QCoreApplication::translate("HDRMainWindow", "Ihre Programmversion ist") +
                    QStringLiteral(" V7.21.03822"));
        return;
    }

    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString packageFolder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    if (HasControlCharacter(name))
    {
        ShowBox(parent, QMessageBox::Warning, WarningTitle(),
                QCoreApplication::translate("HDRMainWindow", "Dieses Addon ist nicht kompatibel zu") +
                    QLatin1Char(' ') + ProductName());
        return;
    }
    // The store and its folders are written only as real folders, and a
    // folder the package names is read only as one: through a link the
    // package's files would land, or come from, wherever it points.
    const QString store = state.settingsFolder + QStringLiteral("Addons/");
    const QString xmlSource = SourceFolder(packageFolder, info.strXmlFolder);
    QDir().mkdir(store);
    QStringList linked;
    if (IsLinkedEntry(store))
    {
        linked << store;
    }
    else
    {
        QDir().mkdir(store + QStringLiteral("xml/"));
        if (IsLinkedEntry(store + QStringLiteral("xml/")))
            linked << store + QStringLiteral("xml/");
    }
    if (IsLinkedSourceFolder(packageFolder, info.strXmlFolder))
        linked << xmlSource;
    if (!linked.isEmpty())
    {
        ShowBox(parent, QMessageBox::Warning, WarningTitle(),
                QCoreApplication::translate("HDRMainWindow", "Das Addon konnte nicht vollständig importiert werden:") +
                    kParagraph + linked.join(QStringLiteral("\r\n")));
        return;
    }

    SInstallation installation;
    installation.Copy(path, store + name, true);
    installation.Copy(xmlSource + QLatin1Char('/') + info.strPPXml, store + QStringLiteral("xml/") + info.strPPXml);
    const int definitionsEnd = installation.destinations.size();
    installation.CopyAll(SourceFolder(packageFolder, info.strSettingsFolder),
                         IsLinkedSourceFolder(packageFolder, info.strSettingsFolder), QStringLiteral("*.ini"),
                         store + QStringLiteral("settings/"));
    const int settingsEnd = installation.destinations.size();
    installation.CopyAll(SourceFolder(packageFolder, info.strTexturesFolder),
                         IsLinkedSourceFolder(packageFolder, info.strTexturesFolder), QStringLiteral("*.dat"),
                         store + QStringLiteral("textures/"));

    // The index is written even after a failed copy, so removing the
    // add-on still finds what did arrive. An index that is a link goes
    // first: QSettings would write through it.
    const QString indexPath = store + IndexFileName(name);
    if (IsLinkedEntry(indexPath))
        QFile::remove(indexPath);
    if (!WriteIndex(indexPath, installation.destinations, definitionsEnd, settingsEnd))
        installation.failed << indexPath;
    if (!installation.failed.isEmpty())
    {
        ShowBox(parent, QMessageBox::Warning, WarningTitle(),
                QCoreApplication::translate("HDRMainWindow", "Das Addon konnte nicht vollständig importiert werden:") +
                    kParagraph + installation.failed.join(QStringLiteral("\r\n")));
        return;
    }
    ShowBox(parent, QMessageBox::Information, QCoreApplication::translate("HDRMainWindow", "Addon importiert"),
            QCoreApplication::translate("HDRMainWindow", "Das Addon wurde erfolgtreich importiert.") + kRestartBreak +
                QCoreApplication::translate("HDRMainWindow", "NEUSTART erforderlich:") + kParagraph +
                QCoreApplication::translate(
                    "HDRMainWindow",
                    "Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut."));
    AppendOnce(state.imported, name);
}

void RemovePackage(const SAddonCommandState &state)
{
    QWidget *parent = state.mainWindow;
    const QString store = state.settingsFolder + QStringLiteral("Addons/");
    if (!state.table || ListedCount(state.table) == 0 || ListFiles(store, QStringLiteral("*.praddon")).isEmpty())
    {
        ShowNothingToRemove(parent);
        return;
    }
    QString selected = PackageFilter();
    QString path = GUI::GetOpenFileName(parent, QCoreApplication::translate("HDRMainWindow", "Addon entfernen"), store,
                                        PackageFilter(), &selected);
    if (path.isEmpty())
        return;
    if (state.count)
        state.count("m_iAddonDeleted");
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (!ShowBox(parent, QMessageBox::Question, QCoreApplication::translate("HDRMainWindow", "Addon entfernen"),
                 name + kParagraph +
                     QCoreApplication::translate("HDRMainWindow", "Wollen Sie das Addon wirklich entfernen?"),
                 EButtons::eQuestion))
        return;

    // Without an index there is nothing this command installed: saying it
    // was removed would be untrue.
    const QString indexPath = store + IndexFileName(name);
    int amount = 0;
    {
        const QSettings index(StoreIndexPath(indexPath), platform::PlainIniFormat());
        if (index.contains(QStringLiteral("Amount")))
            amount = index.value(QStringLiteral("Amount")).toInt();
        if (amount < 1)
        {
            ShowNothingToRemove(parent);
            return;
        }
        for (int number : PresentNumbers(index, "remove", amount))
        {
            if (!index.value(Key("remove", number)).toBool())
                continue;
            const QString file = index.value(Key("name", number)).toString();
            if (MayDelete(file, store))
                QFile::remove(file);
        }
    }
    QFile::remove(indexPath);
    ShowBox(parent, QMessageBox::Information, QCoreApplication::translate("HDRMainWindow", "Addon entfernt"),
            QCoreApplication::translate("HDRMainWindow", "Das Addon wurde erfolgtreich entfernt.") + kRestartBreak +
                QCoreApplication::translate("HDRMainWindow", "NEUSTART erforderlich:") + kParagraph +
                QCoreApplication::translate(
                    "HDRMainWindow", "Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam."));
    AppendOnce(state.removed, name);
}

QString BuildAddonInfoHtml(const SAddonInfo *table, const QStringList &imported, const QStringList &removed)
{
    if ((!table || ListedCount(table) == 0) && imported.isEmpty() && removed.isEmpty())
        return QCoreApplication::translate("HDRMainWindow", "Es konnten keine importierten Addons gefunden werden.");
    const QString green = QStringLiteral("<font color=\"#5fbf5f\">");
    const QString red = QStringLiteral("<font color=\"#bf5f5f\">");
    const QString close = QStringLiteral("</font>");
    const QString gap = QStringLiteral("<br/><br/>");
    const QString deactivated = QLatin1Char(' ') + QCoreApplication::translate("HDRMainWindow", "deaktiviert") +
                                QStringLiteral(" - ");
    QString html;
    for (int i = 0; table && i < eMAX_ADDONS; ++i)
    {
        const SAddonInfo &entry = table[i];
        if (!Listed(entry))
            continue;
        html += entry.bAddonActive && entry.eState == eADDON_OK ? green : red;
        html += QCoreApplication::translate("HDRMainWindow", "Addon") + QStringLiteral(" -> ") +
                entry.strAddonName.toHtmlEscaped() + QStringLiteral(" - ");
        switch (entry.eState)
        {
        case eADDON_OK:
            html += QLatin1Char(' ') + QCoreApplication::translate("HDRMainWindow", "aktiv");
            break;
        case eADDON_INCOMPATIBLE:
            html += deactivated + QCoreApplication::translate("HDRMainWindow", "erfordert") + QLatin1Char(' ') +
                    ProductName() + QStringLiteral(" V7.21.03822");
            break;
        case eADDON_MODIFIED:
            html += deactivated + QCoreApplication::translate("HDRMainWindow", "veränderte Dateien wurden festgestellt.");
            break;
        }
        html += close + gap;
    }
    if (!imported.isEmpty() || !removed.isEmpty())
    {
        html += QStringLiteral("<br/>") + QStringLiteral("<font color=\"#bfbf5f\">") +
                QCoreApplication::translate("HDRMainWindow", "NEUSTART erforderlich") + close + gap;
        for (const QString &name : imported)
            html += green + name.toHtmlEscaped() + QStringLiteral(" - ") +
                    QCoreApplication::translate("HDRMainWindow", "Aktivierung") + close + gap;
        for (const QString &name : removed)
            html += red + name.toHtmlEscaped() + QStringLiteral(" - ") +
                    QCoreApplication::translate("HDRMainWindow", "Deaktivierung") + close + gap;
    }
    return html;
}

void ShowInformation(const SAddonCommandState &state)
{
    const QStringList none;
    const QString html = BuildAddonInfoHtml(state.table, state.imported ? *state.imported : none,
                                            state.removed ? *state.removed : none);
    ShowBox(state.mainWindow, QMessageBox::Information,
            QCoreApplication::translate("HDRMainWindow", "Addon Information"), html);
}
} // namespace AddonStore
