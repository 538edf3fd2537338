#include "mainwindow/HistoryFiles.h"

#include "platform/PlainIni.h"
#include "platform/RegularFile.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <climits>

namespace
{
// An index file is one short line; more than this is not one the store
// wrote, and the key is looked for in this much only.
constexpr qint64 kMaxIndexFileBytes = 4096;

// The number of the entry file `name`; 0 when it is no entry file's name.
// Only the name the store writes for a number counts ("hist_7.ini" or
// "hist_+7.ini" would be a second name for entry 7).
int EntryNumberOfName(const QString &name)
{
    static const QLatin1String kPrefix("hist_"), kSuffix(".ini");
    if (!name.startsWith(kPrefix) || !name.endsWith(kSuffix))
        return 0;
    const QStringView digits = QStringView(name).mid(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    if (!ok || number < 1 || number > INT_MAX || name != HistoryEntryFileName(int(number)))
        return 0;
    return int(number);
}

// The numbers of the names in `folder` that `take` accepts, ascending.
// Unsorted listing: a folder of a million names costs one pass, not a sort.
template <typename Take> std::vector<int> EntryNumbers(const QString &folder, QDir::Filters filters, Take take)
{
    std::vector<int> numbers;
    QDirIterator entries(folder, {QStringLiteral("hist_*.ini")}, filters | QDir::Hidden | QDir::NoDotAndDotDot);
    while (entries.hasNext())
    {
        const QFileInfo info = entries.nextFileInfo();
        const int number = EntryNumberOfName(info.fileName());
        if (number > 0 && take(info))
            numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The value of "Index" in the INI text `text`, read as QSettings reads a
// top-level key (before any section, or in "[General]"); the last one wins.
// Only a plain decimal number is taken: nothing of the file is handed to a
// decoder of Qt types.
int IndexOfText(const QByteArray &text)
{
    int index = 0;
    bool topLevel = true;
    for (QByteArray line : text.split('\n'))
    {
        line = line.trimmed();
        if (line.startsWith('['))
        {
            topLevel = line == "[General]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!topLevel || equals < 0 || line.left(equals).trimmed() != "Index")
            continue;
        const QByteArray value = line.mid(equals + 1).trimmed();
        const bool digits = !value.isEmpty() && value.size() <= 10 &&
                            std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
        const qint64 number = digits ? value.toLongLong() : 0;
        index = number >= 1 && number <= INT_MAX ? int(number) : 0;
    }
    return index;
}
} // namespace

QString HistoryEntryFileName(int n) { return QStringLiteral("hist_%1.ini").arg(n, 9, 10, QLatin1Char('0')); }

int ReadHistoryIndexFile(const QString &path)
{
    // OpenRegularFile opens without waiting and checks the opened file, so a
    // FIFO put in place of the index never holds the GUI thread.
    QFile file;
    if (QFileInfo(path).isSymLink() || !platform::OpenRegularFile(file, path))
        return 0;
    return IndexOfText(file.read(kMaxIndexFileBytes));
}

std::vector<int> TakenHistoryEntryNumbers(const QString &folder)
{
    // QDir::System brings FIFOs, devices and dangling links; a new entry
    // may take none of their names either.
    return EntryNumbers(folder, QDir::AllEntries | QDir::System, [](const QFileInfo &) { return true; });
}

std::vector<int> ListHistoryEntryNumbers(const QString &folder, int index)
{
    // QDir::Files takes a link for what it points to: a link is left out,
    // and so are a FIFO and a device.
    std::vector<int> numbers = EntryNumbers(folder, QDir::Files, [](const QFileInfo &info) {
        return !info.isSymLink() && platform::IsRegularFile(info.filePath());
    });
    std::stable_partition(numbers.begin(), numbers.end(), [index](int n) { return n > index; });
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
