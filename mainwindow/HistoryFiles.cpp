#include "mainwindow/HistoryFiles.h"

#include "platform/RegularFile.h"

#include <QDirIterator>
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
        const QString name = entries.nextFileInfo().fileName();
        const QStringView digits = QStringView(name).mid(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
        bool ok = false;
        const qint64 number = digits.toLongLong(&ok);
        if (!ok || number < 1 || number > index)
            continue;
        // Only the name the store writes for the number ("hist_7.ini" or
        // "hist_+7.ini" would be a second name for entry 7). QDir::Files
        // takes a link for what it points to; IsRegularFile says the same
        // without a FIFO or a device slipping through.
        if (name == HistoryEntryFileName(int(number)) && platform::IsRegularFile(entries.filePath()))
            numbers.push_back(int(number));
    }
    std::sort(numbers.begin(), numbers.end());
    if (numbers.size() > size_t(kMaxListedHistoryEntries))
        numbers.erase(numbers.begin(), numbers.end() - kMaxListedHistoryEntries);
    return numbers;
}

std::unique_ptr<QSettings> OpenHistoryFile(const QString &path)
{
    if (!platform::IsRegularFile(path))
        return nullptr;
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}
