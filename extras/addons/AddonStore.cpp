#include "extras/addons/AddonStore.h"

#include "gui/toolkit/SettingsFiles.h"
#include "mainwindow/HDRMainWindow.h"
#include "platform/PlainIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <iostream>
#include <iterator>

namespace AddonStore::Files
{
void Log(const QString &line) { std::cout << line.toStdString() << std::endl; }

void LogSeparator() { std::cout << std::string(61, '_') << std::endl; }

// The files of `folder` matching `filter`, by name.
QStringList ListFiles(const QString &folder, const QString &filter)
{
    return QDir(folder).entryList({filter}, QDir::Files, QDir::Name);
}

// A folder of the store that may be emptied: it exists and is no symbolic
// link, so whatever is deleted in it lies below the settings folder.
bool IsRealFolder(const QString &folder)
{
    const QFileInfo info(QDir::cleanPath(folder));
    return info.isDir() && !info.isSymLink();
}

QString Key(const char *prefix, int number) { return QLatin1String(prefix) + QString::number(number); }

// The numbers below `amount` for which the index holds `prefix` + number, in
// ascending order. Only the keys present are visited, so a huge "Amount" in
// a damaged index costs nothing.
QList<int> PresentNumbers(const QSettings &index, const char *prefix, int amount)
{
    const QString start = QLatin1String(prefix);
    QList<int> numbers;
    for (const QString &key : index.childKeys())
    {
        if (!key.startsWith(start))
            continue;
        const QString digits = key.mid(start.size());
        bool ok = false;
        const int number = digits.toInt(&ok);
        // "name01" is no key the import writes for entry 1.
        if (ok && number >= 0 && number < amount && QString::number(number) == digits)
            numbers << number;
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Sizes are kept as the low 32 bits, read as a signed number.
int32_t LowBits(qint64 value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

// 0 for a file that cannot be opened for reading; anything but a regular
// file counts as such (reading a pipe would block the start).
int32_t MeasuredSize(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return LowBits(file.size());
}

QString StoreIndexPath(const QString &indexPath)
{
    return QFileInfo(indexPath).isSymLink() ? QString() : ReadableSettingsPath(indexPath);
}

// Step 3.3 of the loading: an index with at least one entry makes the add-on
// active until a size-checked file has another size than at its import.
void CheckInstalledFiles(const QString &indexPath, SAddonInfo &entry)
{
    // An index that is no regular file (or a link) counts as missing.
    const QSettings index(StoreIndexPath(indexPath), platform::PlainIniFormat());
    if (!index.contains(QStringLiteral("Amount")))
        return;
    const int amount = index.value(QStringLiteral("Amount")).toInt();
    if (amount < 1)
        return;
    entry.eState = eADDON_OK;
    entry.bAddonActive = true;
    for (int number : PresentNumbers(index, "checksize", amount))
    {
        if (!index.value(Key("checksize", number)).toBool())
            continue;
        const QString path = index.value(Key("name", number)).toString();
        // A size the index does not hold counts as 0.
        const int32_t expected = LowBits(index.value(Key("size", number)).toLongLong());
        const int32_t actual = MeasuredSize(path);
        if (expected != actual)
        {
            entry.bAddonActive = false;
            entry.eState = eADDON_MODIFIED;
            Log(QStringLiteral(" Addon File ") + path + QStringLiteral(" -> wrong size: ") + QString::number(expected) +
                QLatin1Char('/') + QString::number(actual));
            return;
        }
    }
}
} // namespace AddonStore::Files

using namespace AddonStore::Files;

namespace AddonStore
{
QString IndexFileName(const QString &package)
{
    const qsizetype dot = package.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? package : package.left(dot)) + QStringLiteral(".ini");
}

void RemoveUnusedAddonFiles(const QString &settingsFolder)
{
    // 1.
    const QString store = settingsFolder + QStringLiteral("Addons/");
    const QString textures = store + QStringLiteral("textures/");
    const QString settings = store + QStringLiteral("settings/");
    const QString xml = store + QStringLiteral("xml/");
    const bool storeIsReal = IsRealFolder(store);
    const auto mayEmpty = [storeIsReal](const QString &folder) { return storeIsReal && IsRealFolder(folder); };

    // 2.
    const QStringList indexes = ListFiles(store, QStringLiteral("*.ini"));

    // 3. Only files that lie in the store's own folders are candidates.
    QStringList candidates;
    for (const QString &folder : {textures, settings})
    {
        if (!mayEmpty(folder))
            continue;
        for (const QString &name : ListFiles(folder, QStringLiteral("*.*")))
            candidates << folder + name;
    }
    Log(QStringLiteral("Removing unused Addon files..."));

    // 4. A listed texture "x.dat" keeps its "x.jpg" and "x.tif" too.
    for (const QString &indexName : indexes)
    {
        const QSettings index(StoreIndexPath(store + indexName), platform::PlainIniFormat());
        if (!index.contains(QStringLiteral("Amount")))
            continue;
        const int amount = index.value(QStringLiteral("Amount")).toInt();
        for (int number : PresentNumbers(index, "name", amount))
        {
            QString path = index.value(Key("name", number)).toString();
            if (path.isEmpty())
                continue;
            candidates.removeAll(path);
            path.replace(QStringLiteral(".dat"), QStringLiteral(".jpg"));
            candidates.removeAll(path);
            path.replace(QStringLiteral(".jpg"), QStringLiteral(".tif"));
            candidates.removeAll(path);
        }
    }

    // 5. Removing a symbolic link removes the link, never its target.
    for (const QString &path : candidates)
    {
        Log(QStringLiteral(" Removing: ") + path);
        QFile::remove(path);
    }

    // 6. All three lists before any folder goes.
    Log(QStringLiteral("Removing unused Addon directories..."));
    const QString folders[] = {textures, settings, xml};
    bool empty[std::size(folders)];
    for (size_t i = 0; i < std::size(folders); ++i)
        empty[i] = ListFiles(folders[i], QStringLiteral("*.*")).isEmpty();
    for (size_t i = 0; i < std::size(folders); ++i)
    {
        if (!empty[i] || !mayEmpty(folders[i]))
            continue;
        QDir().rmdir(folders[i]);
        Log(folders[i]);
    }

    // 7. A folder that still holds sub-folders stays.
    if (storeIsReal && ListFiles(store, QStringLiteral("*.*")).isEmpty())
    {
        QDir().rmdir(store);
        Log(store);
    }

    // 8.
    LogSeparator();
}

void LoadAll(const QString &settingsFolder, SAddonInfo (&table)[eMAX_ADDONS])
{
    // 1.
    Log(QStringLiteral("Loading Addons..."));
    for (SAddonInfo &entry : table)
        entry = SAddonInfo();

    // 2.
    const QString store = settingsFolder + QStringLiteral("Addons/");
    const QStringList packages = ListFiles(store, QStringLiteral("*.praddon"));
    const qsizetype count = std::min<qsizetype>(eMAX_ADDONS, packages.size());

    // 3.
    for (qsizetype i = 0; i < count; ++i)
    {
        SAddonInfo &entry = table[i];
        HDRMainWindow::ReadAddonInfo(store + packages.at(i), entry);
        if (!IsAddonAccepted(entry))
            entry.eState = eADDON_INCOMPATIBLE;
        else
            CheckInstalledFiles(store + IndexFileName(packages.at(i)), entry);
        Log(QStringLiteral(" Addon '") + entry.strAddonName +
            (entry.bAddonActive ? QStringLiteral("' accepted") : QStringLiteral("' rejected")));
    }

    // 4.
    LogSeparator();
}
} // namespace AddonStore
