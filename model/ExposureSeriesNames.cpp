// The camera texts and default output names of the series: what file names,
// history entries and the RAW module call the picture.
#include "model/ExposureSeries.h"

#include "gui/toolkit/MainWindowServices.h"
#include "model/Exposure.h"
#include "model/FileNameOrder.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace
{
// Known camera makers as they are written; the order matters, since a
// later name is compared with the text an earlier one replaced.
const char *const kCameraMakers[] = {
    "Canon",   "Fujifilm", "Leica",         "Nikon",    "Olympus",  "Panasonic",      "Pentax", "Ricoh",
    "Samsung", "Sigma",    "Sony",          "Apple",    "Asus",     "BenQ",           "Casio",  "Epson",
    "Hewlett Packard",     "HTC",           "JVC",      "Kodak",    "Konica",         "Kyocera",
    "LG Electronics",      "Maxell",        "Medion",   "Minolta",  "Motorola",       "Sanyo",
    "Sony Ericsson",       "Toshiba"};

// Model and maker are cut so a name stays short.
constexpr int kModelLength = 25;
constexpr int kMakerLength = 20;

const char *const kFileNameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ";

QString Maker(int index) { return QString::fromLatin1(kCameraMakers[index]); }
constexpr int kMakerCount = int(std::size(kCameraMakers));
} // namespace

QString CExposureSeries::GetCameraText(bool withISO) const
{
    QString result;
    for (const CExposure *exposure : m_vExposures)
    {
        if (!exposure->m_bMaster)
            continue;
        QString model = exposure->GetCameraModel().trimmed();
        QString maker = exposure->GetCameraMake().trimmed();
        // "NIKON CORPORATION" becomes "Nikon"; "SONY ERICSSON" ends as
        // "Sony", because the later name is compared with "Sony".
        for (int i = 0; i < kMakerCount; ++i)
            if (maker.contains(Maker(i), Qt::CaseInsensitive))
                maker = Maker(i);
        // A model that names its maker needs no maker in front.
        for (int i = 0; i < kMakerCount; ++i)
            if (model.contains(Maker(i), Qt::CaseInsensitive))
                maker.clear();
        model.truncate(kModelLength);
        maker.truncate(kMakerLength);
        if (maker.size() > 1)
            result += maker + QLatin1Char(' ');
        if (model.size() > 1)
        {
            result += model;
            if (withISO && exposure->GetISO() >= 1)
                result += QStringLiteral(" - ISO ") + QString::number(exposure->GetISO());
        }
        // Makers written in capitals by the camera get their own spelling.
        for (int i = 0; i < kMakerCount; ++i)
            result.replace(Maker(i).toUpper(), Maker(i), Qt::CaseSensitive);
    }
    return result;
}

QString CExposureSeries::GetCameraData(bool fileNameSafe) const
{
    QString text = GetCameraText(true);
    if (text.isEmpty())
        return QStringLiteral("Unknown");
    if (!fileNameSafe)
        return text;
    const QString allowed = QString::fromLatin1(kFileNameCharacters);
    for (QChar &c : text)
        if (!allowed.contains(c))
            c = QLatin1Char('_');
    return text.trimmed();
}

QString CExposureSeries::GetDefaultFileName(int maximumLength) const
{
    // 1. The loaded files' names without their extension.
    QStringList names;
    for (const CExposure *exposure : m_vExposures)
    {
        if (exposure->m_bSynthetic)
            continue;
        const QString name = exposure->GetFileName();
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        names << (dot < 0 ? name : name.left(dot));
    }
    if (names.isEmpty())
        return QString();

    // 2. A hand-over from "Lightroom" lists its images the other way round.
    if (MainWindowServices::Get().GetHostApplication() == QLatin1String("Lightroom"))
        std::stable_sort(names.begin(), names.end(), CompareFileNamesDescending);
    else
        std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });

    // 3. The prefix all names share is written once, with the first.
    qsizetype shortest = names.first().size();
    for (const QString &name : names)
        shortest = std::min(shortest, name.size());
    qsizetype common = 0;
    while (common < shortest &&
           std::all_of(names.begin(), names.end(), [&](const QString &name) { return name[common] == names[0][common]; }))
        ++common;
    for (qsizetype i = 1; i < names.size(); ++i)
        names[i].remove(0, common);

    // 4. and 5.
    const QString result = names.join(QLatin1Char('_'));
    if (result.size() <= maximumLength)
        return result;
    QString shortened = names.first();
    if (names.size() >= 2)
        shortened += QLatin1Char('_') + names[1];
    if (names.size() >= 3)
        shortened += QStringLiteral("___") + names.last();
    return shortened;
}
