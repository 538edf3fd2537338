#include "mainwindow/StartMessage.h"

#include "gui/toolkit/FileHelpers.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

#include <iterator>

namespace
{
// ".ppm" and ".pfm" first: the plug-in hands its images over in them.
const char *const kImageExtensions[] = {
    ".ppm",  ".pfm", ".jpg", ".jpeg", ".jpe", ".jif", ".tiff", ".tif32", ".tif", ".bmp", ".png", ".psd",
    ".pcx",  ".tga", ".exr", ".hdr",  ".cr2", ".crw", ".raf",  ".fff",   ".3fr", ".dng", ".kdc", ".dcr",
    ".mrw",  ".nef", ".nrw", ".nrf",  ".orf", ".rw2", ".raw",  ".rwl",   ".pef", ".srw", ".sr2", ".srf",
    ".arw",  ".pcd", ".koa", ".iff",  ".lbm", ".pict", ".pct", ".pic",   ".sgi"};
static_assert(std::size(kImageExtensions) == 45);

// A hand-over file names a handful of images in a few hundred bytes; more
// than this is no hand-over file, and is not read into memory whole.
constexpr qint64 kMaximumHandOverBytes = 1 << 20;

const QLatin1String kRawSwitch("-rawdevelopment ");

bool IsProjectArgument(const QString &text)
{
    return text.endsWith(QLatin1String(".vornelProject")) || text.endsWith(QLatin1String(".lumbraProject"));
}

// Cuts `count` paths ending in `extension` off the front of the message:
// each is the text up to and including the next occurrence, and the one
// joining blank after it is dropped.
QStringList SplitPaths(QString message, QString lower, const QString &extension, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
    {
        const int end = lower.indexOf(extension) + extension.size();
        paths << message.left(end);
        message.remove(0, end + 1);
        lower.remove(0, end + 1);
    }
    return paths;
}

// The longest image ending that `lower` has at `end` (exclusive), or 0.
int EndingBefore(const QString &lower, int end)
{
    for (const char *ending : kImageExtensions)
    {
        const QLatin1String extension(ending);
        if (end >= extension.size() && QStringView(lower).left(end).endsWith(extension))
            return int(extension.size());
    }
    return 0;
}

// Photos of different endings named together ("/p/a.jpg /p/b.png"): every
// name the start hands over is absolute, so a name ends where an image
// ending meets a blank and a slash. Returns the names in order, or nothing
// when the message is not two or more such names.
QStringList SplitMixedPaths(const QString &message, const QString &lower)
{
    QStringList paths;
    int start = 0;
    for (int i = lower.indexOf(QLatin1String(" /")); i > 0; i = lower.indexOf(QLatin1String(" /"), i + 1))
    {
        if (i > start && EndingBefore(lower, i) > 0)
        {
            paths << message.mid(start, i - start);
            start = i + 1;
        }
    }
    if (paths.isEmpty() || EndingBefore(lower, int(lower.size())) == 0)
        return {};
    paths << message.mid(start);
    return paths;
}

// The image ending a name ends with, in lower case ("" for none).
QString EndingOf(const QString &path)
{
    const QString lower = path.toLower();
    return lower.right(EndingBefore(lower, int(lower.size())));
}

bool HasSeveralEndings(const QStringList &paths)
{
    for (const QString &path : paths)
        if (EndingOf(path) != EndingOf(paths.front()))
            return true;
    return false;
}

QString PlainText(const QString &text) { return QTextDocumentFragment::fromHtml(text).toPlainText(); }

// "Image" and four digits: the number of the image element; -1 otherwise.
int ImageElementNumber(QStringView name)
{
    static const QRegularExpression pattern(QStringLiteral("^Image(\\d{4})$"));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}
} // namespace

std::span<const char *const> CommandLineImageExtensions() { return kImageExtensions; }

SStartMessage ParseStartMessage(QString message)
{
    SStartMessage result;
    if (message.contains(kRawSwitch))
    {
        result.rawDevelopment = true;
        message.remove(kRawSwitch);
    }
    result.message = message;
    if (message.isEmpty())
        return result;

    if (IsProjectArgument(message))
    {
        result.kind = SStartMessage::EKind::eProject;
        result.path = QString(message).replace(QLatin1Char('\\'), QLatin1Char('/'));
        return result;
    }
    if (message.endsWith(QLatin1String(".lif")))
    {
        result.kind = SStartMessage::EKind::eHandOver;
        result.path = message;
        return result;
    }
    const QString lower = message.toLower();
    const QString slashed = QString(message).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Names of one ending keep the rules below; names of several endings
    // would otherwise be taken for one name with blanks in it.
    if (const QStringList mixed = SplitMixedPaths(slashed, lower); HasSeveralEndings(mixed))
    {
        result.kind = SStartMessage::EKind::eImageSeries;
        result.images = mixed;
        result.extension = EndingOf(mixed.front());
        return result;
    }
    for (const char *ending : kImageExtensions)
    {
        const QString extension = QString::fromLatin1(ending);
        const int count = lower.count(extension);
        if (count == 1 && lower.endsWith(extension))
        {
            result.kind = SStartMessage::EKind::eImage;
            result.path = slashed;
            result.extension = extension;
            return result;
        }
        if (count >= 2)
        {
            result.kind = SStartMessage::EKind::eImageSeries;
            result.images = SplitPaths(slashed, lower, extension, count);
            result.extension = extension;
            return result;
        }
    }
    return result;
}

SHandOver ParseHandOver(const QString &xml)
{
    SHandOver handOver;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
    {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = reader.name();
        // Containers (General, ImageList) are passed over: their children
        // are read as they start.
        auto text = [&reader] { return PlainText(reader.readElementText()); };
        if (name == QLatin1String("SourceApplication"))
            handOver.sourceApplication = text();
        else if (name == QLatin1String("PluginType"))
            handOver.pluginType = text();
        else if (name == QLatin1String("ImageCount"))
        {
            bool ok = false;
            const int count = text().trimmed().toInt(&ok);
            handOver.imageCount = ok ? count : 0;
        }
        else if (name == QLatin1String("ImportPath"))
            handOver.importPath = text();
        else if (name == QLatin1String("SourcePath"))
        {
            const QString folder = text();
            handOver.sourcePath = folder == QLatin1String("NA") ? QString() : folder + QLatin1Char('/');
        }
        else if (name == QLatin1String("ExportPath"))
        {
            // Results are written into this folder: never into a link or
            // a folder of another user that a hand-over file names.
            const QString folder = text();
            handOver.exportPath = platform::IsOwnFolder(folder) ? folder : QString();
        }
        else if (name == QLatin1String("ExportImage"))
        {
            const QString file = text();
            handOver.exportImage = IsPlainFileName(file) ? file : QString();
        }
        else
        {
            // The count only bounds which names are read; it sizes nothing.
            const int number = ImageElementNumber(name);
            if (number < 0 || number >= handOver.imageCount)
                continue;
            const QString file = text();
            // A name before any import folder has no folder to lie in: with
            // an empty one it would name a file at the root.
            if (IsPlainFileName(file) && !handOver.importPath.isEmpty())
                handOver.images << handOver.importPath + QLatin1Char('/') + file;
            else
                handOver.skippedImages << file;
        }
    }
    // An empty text is no document; only a broken one is reported.
    handOver.invalidToken = reader.hasError() && !xml.isEmpty();
    return handOver;
}

SHandOver ReadHandOverFile(const QString &path)
{
    QFile file;
    QString xml;
    if (platform::OpenRegularFile(file, path))
        xml = QString::fromUtf8(file.read(kMaximumHandOverBytes));
    return ParseHandOver(xml);
}
