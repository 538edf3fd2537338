#include "mainwindow/HistoryFiles.h"

#include "platform/PlainIni.h"
#include "platform/RegularFile.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

QString HistoryEntryFileName(int n) { return QStringLiteral("hist_%1.ini").arg(n, 9, 10, QLatin1Char('0')); }

std::vector<int> ListHistoryEntryNumbers(const QString &folder, int index)
{
    static const QLatin1String kPrefix("hist_"), kSuffix(".ini");
    std::vector<int> numbers;
    if (index <= 0)
        return numbers;
    // Unsorted: a folder of a million names costs one pass, not a sort.
    QDirIterator entries(folder, {QStringLiteral("hist_*.ini")}, QDir::Files | QDir::Hidden);
    while (entries.hasNext())
    {
        const QFileInfo info = entries.nextFileInfo();
        const QString name = info.fileName();
        const QStringView digits = QStringView(name).mid(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
        bool ok = false;
        const qint64 number = digits.toLongLong(&ok);
        if (!ok || number < 1 || number > index)
            continue;
        // Only the name the store writes for the number ("hist_7.ini" or
        // "hist_+7.ini" would be a second name for entry 7). QDir::Files
        // takes a link for what it points to: a link is left out, and so
        // are a FIFO and a device.
        if (name == HistoryEntryFileName(int(number)) && !info.isSymLink() &&
            platform::IsRegularFile(entries.filePath()))
            numbers.push_back(int(number));
    }
    std::sort(numbers.begin(), numbers.end());
    if (numbers.size() > size_t(kMaxListedHistoryEntries))
        numbers.erase(numbers.begin(), numbers.end() - kMaxListedHistoryEntries);
    return numbers;
}

bool IsPlainHistoryFile(const QString &path)
{
    // QFileInfo::isSymLink looks at the path itself (lstat).
    return !QFileInfo(path).isSymLink() && platform::IsRegularFile(path);
}

std::unique_ptr<QSettings> OpenHistoryFile(const QString &path)
{
    if (!IsPlainHistoryFile(path))
        return nullptr;
    return std::make_unique<QSettings>(path, platform::PlainIniFormat());
}

QStringList ReadHistoryImagePaths(const QSettings &entry)
{
    QStringList paths;
    const int count = entry.value(QStringLiteral("Images"), 0).toInt();
    for (int n = 0; n < count; ++n)
    {
        const QString key = QStringLiteral("ImagePath_%1").arg(n, 5, 10, QLatin1Char('0'));
        if (!entry.contains(key))
            break;
        paths << entry.value(key).toString();
    }
    return paths;
}
