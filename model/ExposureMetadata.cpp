// An exposure's photographic metadata: the groups of its file as HTML tables
// for the metadata dock, the fields the windows read, and the capture time
// the batch window groups images by.
#include "model/ExposureMetadata.h"

#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "model/Exposure.h"
#include "model/ExposureFileFormat.h"
#include "model/imagefiles/FreeImagePaths.h"

#include <FreeImage.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
struct SExifGroup
{
    FREE_IMAGE_MDMODEL model;
    const char *title; // null: the maker note, titled by the camera's make
};

// Read in this order; XMP and animation data are not shown.
constexpr SExifGroup kExifGroups[] = {
    {FIMD_COMMENTS, "Comments"},
    {FIMD_EXIF_MAIN, "Exif - main info"},
    {FIMD_EXIF_EXIF, "Exif - advanced info"},
    {FIMD_EXIF_GPS, "Exif GPS"},
    {FIMD_EXIF_INTEROP, "Exif interoperability"},
    {FIMD_EXIF_MAKERNOTE, nullptr},
    {FIMD_IPTC, "IPTC/NAA"},
    {FIMD_GEOTIFF, "GEOTIFF"},
};

// The text form of a tag; FreeImage's buffer is copied at once because the
// next call reuses it.
QString tagText(FREE_IMAGE_MDMODEL model, FITAG *tag)
{
    const char *text = FreeImage_TagToString(model, tag, nullptr);
    return text ? QString::fromUtf8(text) : QString();
}

QString fromUtf8(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// A bitmap with as few pixels as the format allows: the header only where
// the format supports it, a RAW file's embedded preview; null for the other
// formats.
FIBITMAP *loadForMetadata(const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    const FREE_IMAGE_FORMAT format = ReadableFileFormat(QFile::encodeName(path));
    // Through the program's own file access: regular files only, and a TIFF's
    // IPTC block kept from FreeImage's reader, which reads past its end.
    switch (format) {
    case FIF_JPEG:
    case FIF_PNG:
    case FIF_TIFF:
    case FIF_GIF:
        return FiLoadU(format, path, FreeImage_FIFSupportsNoPixels(format) ? FIF_LOAD_NOPIXELS : 0);
    case FIF_RAW:
        return FiLoadU(format, path, RAW_PREVIEW);
    default:
        return nullptr;
    }
}

QString tableRow(const QString &key, const QString &value, const QString &description)
{
    // Keys, values and descriptions come from the file: escaped, so that a
    // tag cannot put markup into the dock.
    const QString third = description.isEmpty() ? QStringLiteral("&nbsp;") : description.toHtmlEscaped();
    return QStringLiteral("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">%3</TD></TR>")
        .arg(key.toHtmlEscaped(), value.toHtmlEscaped(), third);
}
} // namespace

void CExposure::GetExifMap(QMap<unsigned int, QString> &titles, QMap<unsigned int, QString> &tables)
{
    if (!m_bExifLoaded)
        LoadExif();
    titles = m_mapExifTitles;
    tables = m_mapExifTables;
}

void CExposure::LoadExif()
{
    const double start = MP_TimerTicks();
    // 1. and 2.
    if (FIBITMAP *bitmap = loadForMetadata(m_strFilePath)) {
        // 3.
        ReadExifGroups(bitmap);
        FreeImage_Unload(bitmap);
    }
    // 4. Also when nothing could be read: the file is not asked again.
    m_bExifLoaded = true;
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("%11.4f ms LoadExif()\n", MP_TimerElapsedMs(start));
}

void CExposure::ReadExifGroups(FIBITMAP *bitmap)
{
    // 1. Dots per metre into dots per inch; 300 when the file gives none.
    m_iResolutionX = m_iResolutionY = 300;
    const auto dpi = [](unsigned dotsPerMetre) { return (int)std::trunc(dotsPerMetre / 100.0 * 2.54 + 0.5); };
    const int d = std::max(dpi(FreeImage_GetDotsPerMeterX(bitmap)), dpi(FreeImage_GetDotsPerMeterY(bitmap)));
    if (d > 0)
        m_iResolutionX = m_iResolutionY = d;

    // 2.
    for (const SExifGroup &group : kExifGroups) {
        if (FreeImage_GetMetadataCount(group.model, bitmap) == 0)
            continue;
        QString title = QString::fromLatin1(group.title ? group.title : "");
        if (!group.title) {
            FITAG *make = nullptr;
            if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &make) || !make)
                continue;
            title = tagText(FIMD_EXIF_MAIN, make) + QStringLiteral(" Makernote");
        }
        QString table = QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">");
        FITAG *tag = nullptr;
        FIMETADATA *walk = FreeImage_FindFirstMetadata(group.model, bitmap, &tag);
        if (walk) {
            do {
                const QString key = fromUtf8(FreeImage_GetTagKey(tag));
                QString value = tagText(group.model, tag);
                if (key == QLatin1String("ExposureTime")) {
                    m_strExposureTime = value;
                    value = RewriteExposureTime(value, &m_fExposureTime);
                } else if (key == QLatin1String("XResolution") || key == QLatin1String("YResolution")) {
                    m_iResolutionX = m_iResolutionY = value.trimmed().toInt();
                } else if (key == QLatin1String("ISOSpeedRatings") || key == QLatin1String("Tag 0x8832")) {
                    m_iISO = value.trimmed().toInt();
                } else if (key == QLatin1String("Make")) {
                    m_strMake = value;
                } else if (key == QLatin1String("Model")) {
                    m_strModel = value;
                } else if (key == QLatin1String("DateTime")) {
                    m_strDateTime = value;
                } else if (key == QLatin1String("DateTimeOriginal")) {
                    m_strDateTimeOriginal = value;
                } else if (key == QLatin1String("FNumber")) {
                    m_strFNumber = value;
                } else if (key == QLatin1String("FocalLength")) {
                    m_strFocalLength = value;
                } else if (key == QLatin1String("GPSLatitudeRef")) {
                    SetGpsTexts(value, QString(), QString(), QString());
                } else if (key == QLatin1String("GPSLongitudeRef")) {
                    SetGpsTexts(QString(), value, QString(), QString());
                } else if (key == QLatin1String("GPSLatitude")) {
                    SetGpsTexts(QString(), QString(), value, QString());
                } else if (key == QLatin1String("GPSLongitude")) {
                    SetGpsTexts(QString(), QString(), QString(), value);
                }
                table += tableRow(key, value, fromUtf8(FreeImage_GetTagDescription(tag)));
            } while (FreeImage_FindNextMetadata(walk, &tag));
            FreeImage_FindCloseMetadata(walk);
        }
        table += QStringLiteral("</table>");
        m_mapExifTitles.insert(group.model, title);
        m_mapExifTables.insert(group.model, table);
    }
}

void CExposure::ParseCaptureTime(FIBITMAP *bitmap)
{
    FITAG *tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", &tag) || !tag) {
        m_iCaptureTime = -1;
        return;
    }
    m_iCaptureTime = CaptureTimeFromText(tagText(FIMD_EXIF_MAIN, tag));
}

void CExposure::SetGpsTexts(const QString &latitudeRef, const QString &longitudeRef, const QString &latitude,
                            const QString &longitude)
{
    const auto reference = [](const QString &text, QChar lower1, QChar lower2) {
        return text == QString(lower1) || text == QString(lower2) ? text.toUpper() : text;
    };
    if (!latitudeRef.isEmpty())
        m_strGpsLatitudeRef = reference(latitudeRef, QLatin1Char('n'), QLatin1Char('s'));
    if (!longitudeRef.isEmpty())
        m_strGpsLongitudeRef = reference(longitudeRef, QLatin1Char('w'), QLatin1Char('e'));
    if (!latitude.isEmpty())
        m_strGpsLatitude = latitude;
    if (!longitude.isEmpty())
        m_strGpsLongitude = longitude;
}

QString CExposure::GetGpsLatitudeDecimal() const
{
    return GpsDecimalDegrees(m_strGpsLatitude);
}

QString CExposure::GetGpsLongitudeDecimal() const
{
    return GpsDecimalDegrees(m_strGpsLongitude);
}
