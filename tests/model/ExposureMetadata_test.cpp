// An exposure's metadata: the exposure-time, capture-time and GPS text rules,
// and the tables and fields read from a JPEG with a hand-built EXIF block.
#include "model/ExposureMetadata.h"

#include "model/Exposure.h"
#include "tests/support/EngineFixture.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace ExposureMetadata_test
{
namespace
{

// Metadata is checked in two layers: the rules that turn single texts into exposure times, capture
// seconds and decimal degrees, and the reading of a real JPEG through FreeImage. For the second
// layer the helpers build a small TIFF structure byte by byte, wrap it as an EXIF segment and
// insert it into a JPEG that FreeImage has just saved. Offsets inside that structure are computed
// while it grows, so the order in which its parts are appended matters. The expected values in the
// file tests follow from the entries in exifBlock.
TEST(RewriteExposureTime, SnapsFractionsAndDropsTheFractionOfWholeSeconds)
{
    const struct
    {
        const char *text;
        const char *shown;
        // The time as read, not the one shown: 1/249 is displayed as 1/250, but the seconds stay
        // 1/249.
        float seconds;
        const char *why;
    } cases[] = {
        {"1/250 sec", "1/250 sec", 0.004f, "a usual step stays"},
        {"1/249 sec", "1/250 sec", 1.0f / 249.0f, "shown as the nearest usual step, the time as read"},
        {"1/3 sec", "1/3 sec", 1.0f / 3.0f, "below every window; 1 / (1/3) must not truncate to 2"},
        {"10/1 sec", "10 sec", 10.0f, "whole seconds"},
        {"1/1020 sec", "1/1000 sec", 1.0f / 1020.0f, ""},
        {"1/97 sec", "1/95 sec", 1.0f / 97.0f, "the first window that holds 97 is the one of 95"},
        {"1/102 sec", "1/100 sec", 1.0f / 102.0f, "only the second steps reach 102"},
        {"2 sec", "2 sec", 2.0f, "no fraction: the number itself"},
        {"0/0 sec", "0/0 sec", 0.0f, "nothing to divide"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Starts at a value no case expects, so a call that leaves the output unset is noticed,
        // also for 0/0, which must store 0.
        float seconds = -1.0f;
        const QString shown = RewriteExposureTime(QString::fromLatin1(c.text), &seconds);
        EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << c.why;
        EXPECT_FLOAT_EQ(seconds, c.seconds);
    }
}

TEST(CaptureTimeFromText, SecondsSince1980In64Bits)
{
    const struct
    {
        const char *text;
        // -1 marks a refused text, because 0 is a valid result for the epoch itself. The type is
        // 64 bits wide since accepted dates pass 2147483647 seconds.
        int64_t seconds;
        const char *why;
    } cases[] = {
        {"2015:06:30 13:45:10", 1120139110, "12964 days"},
        {"1980:01:01 00:00:00", 0, "the epoch"},
        {"1980:03:01 00:00:00", 5184000, "60 days: 29 February 1980 counts"},
        {"1981:03:01 00:00:00", (366 + 59) * 86400LL, "a common year after a leap year"},
        {"1979:12:31 23:59:59", -1, "before the epoch"},
        {"2055:01:01 00:00:00", -1, "after the last accepted year"},
        {"2050:01:01 00:00:00", 2209075200LL, "past 2^31 seconds, which an int turns negative"},
        {"2054:12:31 23:59:59", 2366841599LL, "the last accepted second"},
        {"2015:13:01 00:00:00", -1, "no month 13"},
        {"2015:00:01 00:00:00", -1, "no month 0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CaptureTimeFromText(QString::fromLatin1(c.text)), c.seconds) << c.text << ": " << c.why;
}

TEST(GpsDecimalDegrees, SinglePrecisionWithEightDecimals)
{
    // The exact value is 48 + 8/60 + 30.5/3600 = 48.14180556. Floats near 48 are about 0.000004
    // apart, so the expected digits differ from the sixth decimal on, and a change to double would
    // alter this text.
    EXPECT_EQ(GpsDecimalDegrees(QStringLiteral("48:8:30.50")), QStringLiteral("48.14180756"));
    EXPECT_EQ(GpsDecimalDegrees(QStringLiteral("0:30:0.00")), QStringLiteral("0.50000000"));
    EXPECT_EQ(GpsDecimalDegrees(QString()), QString());
}

TEST(SetGpsTexts, ReferencesUpperCasedAndEmptyTextsKeepTheField)
{
    CExposure exposure;
    exposure.SetGpsTexts(QStringLiteral("s"), QStringLiteral("w"), QStringLiteral("48:8:30.50"), QString());
    // The second call fills the longitude and replaces W by E, while its empty texts must leave
    // the S and the latitude of the first call alone.
    exposure.SetGpsTexts(QString(), QStringLiteral("e"), QString(), QStringLiteral("11:34:0.00"));
    EXPECT_EQ(exposure.m_strGpsLatitudeRef, QStringLiteral("S"));
    EXPECT_EQ(exposure.m_strGpsLongitudeRef, QStringLiteral("E"));
    EXPECT_EQ(exposure.GetGpsLatitudeDecimal(), QStringLiteral("48.14180756"));
    EXPECT_EQ(exposure.m_strGpsLatitude, QStringLiteral("48:8:30.50"));
    EXPECT_FALSE(exposure.GetGpsLongitudeDecimal().isEmpty());
}

// --- A JPEG with a hand-built EXIF block -----------------------------------

struct SExifEntry
{
    uint16_t tag;
    uint16_t type; // 2 ASCII, 3 SHORT, 4 LONG, 5 RATIONAL
    // Counts values, not bytes: three rationals have a count of 3 and take 24 bytes.
    uint32_t count;
    QByteArray data; // little-endian
};

void put16(QByteArray &bytes, uint16_t v)
{
    bytes.append(char(v & 0xFF)).append(char(v >> 8));
}

void put32(QByteArray &bytes, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes.append(char((v >> (8 * i)) & 0xFF));
}

SExifEntry ascii(uint16_t tag, const QByteArray &text)
{
    // EXIF text includes its closing zero in the count, so "s" has a count of 2.
    return {tag, 2, uint32_t(text.size() + 1), text + '\0'};
}

SExifEntry rationals(uint16_t tag, const std::vector<uint32_t> &pairs)
{
    // Numerators and denominators alternate, eight bytes per rational: 3050, 100 is 30.50.
    QByteArray data;
    for (uint32_t v : pairs)
        put32(data, v);
    return {tag, 5, uint32_t(pairs.size() / 2), data};
}

SExifEntry longValue(uint16_t tag, uint32_t value)
{
    QByteArray data;
    put32(data, value);
    return {tag, 4, 1, data};
}

// Appends an IFD (entries sorted by tag) with its out-of-line data; returns
// its offset within the TIFF block.
uint32_t appendIfd(QByteArray &tiff, const std::vector<SExifEntry> &entries)
{
    const uint32_t offset = uint32_t(tiff.size());
    // Long values start behind the 2-byte entry count, 12 bytes per entry and the 4-byte link to
    // the next IFD. For two entries at offset 8 that is 8 + 2 + 24 + 4 = 38.
    uint32_t dataOffset = offset + 2 + 12 * uint32_t(entries.size()) + 4;
    QByteArray area;
    put16(tiff, uint16_t(entries.size()));
    for (const SExifEntry &e : entries) {
        put16(tiff, e.tag);
        put16(tiff, e.type);
        put32(tiff, e.count);
        // TIFF keeps a value of up to four bytes in the entry itself, padded at the end; a longer
        // one is replaced by its offset.
        if (e.data.size() <= 4) {
            tiff.append(e.data);
            tiff.append(QByteArray(4 - e.data.size(), '\0'));
        } else {
            put32(tiff, dataOffset + uint32_t(area.size()));
            area.append(e.data);
            // Keeps the next value on an even offset, as TIFF asks: the five bytes of "<b>&" with
            // its zero take six.
            if (area.size() % 2)
                area.append('\0');
        }
    }
    put32(tiff, 0);
    // Must directly follow the link, or the offsets already written into the entries would point
    // elsewhere.
    tiff.append(area);
    return offset;
}

QByteArray exifBlock()
{
    QByteArray tiff("II*\0\0\0\0\0", 8);
    // The two sub-directories come first because the main one stores their offsets.
    const uint32_t exifIfd = appendIfd(tiff, {rationals(0x829A, {1, 249}),
                                              {0x8827, 3, 1, QByteArray("\xC8\0", 2)}}); // ISO 200
    const uint32_t gpsIfd =
        appendIfd(tiff, {ascii(0x0001, "s"), rationals(0x0002, {48, 1, 8, 1, 3050, 100})});
    const uint32_t mainIfd =
        appendIfd(tiff, {ascii(0x010F, "Maker"), ascii(0x0110, "<b>&"), ascii(0x0132, "2015:06:30 13:45:10"),
                         longValue(0x8769, exifIfd), longValue(0x8825, gpsIfd)});
    // Fills in the header's offset of the main IFD, unknown until now. It is 100 here; two bytes
    // suffice while the block stays below 65536 bytes.
    tiff[4] = char(mainIfd & 0xFF);
    tiff[5] = char((mainIfd >> 8) & 0xFF);
    // The prefix is added last because offsets count from the TIFF header, not from the start of
    // the segment.
    return QByteArray("Exif\0\0", 6) + tiff;
}

// A small grey JPEG, with the EXIF block as an APP1 segment after the start
// marker when asked.
QString writeJpeg(const QString &folder, const QString &name, bool withExif)
{
    const QString path = folder + QLatin1Char('/') + name;
    FIBITMAP *bitmap = FreeImage_Allocate(16, 8, 24);
    const bool saved = FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), 0);
    FreeImage_Unload(bitmap);
    if (!saved || !withExif)
        return path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray jpeg = file.readAll();
    file.close();
    const QByteArray exif = exifBlock();
    QByteArray segment("\xFF\xE1", 2);
    put16(segment, 0); // length, big-endian, set below
    // A JPEG segment length includes its own two bytes but not the marker: 204 bytes of EXIF data
    // give 206. JPEG stores it high byte first, unlike the TIFF data, so put16 only reserves the
    // space.
    const int length = exif.size() + 2;
    segment[2] = char(length >> 8);
    segment[3] = char(length & 0xFF);
    jpeg.insert(2, segment + exif);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(jpeg);
    return path;
}

class ExposureMetadataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        ASSERT_TRUE(folder.isValid());
    }
    QTemporaryDir folder;
};

TEST_F(ExposureMetadataTest, ReadsGroupsAndFieldsEscapedFromTheFile)
{
    CExposure exposure;
    exposure.m_strFilePath = writeJpeg(folder.path(), QStringLiteral("with exif.jpg"), true);
    QMap<unsigned int, QString> titles, tables;
    exposure.GetExifMap(titles, tables);

    EXPECT_TRUE(exposure.m_bExifLoaded);
    EXPECT_EQ(titles.value(FIMD_EXIF_MAIN), QStringLiteral("Exif - main info"));
    EXPECT_EQ(titles.value(FIMD_EXIF_EXIF), QStringLiteral("Exif - advanced info"));
    EXPECT_EQ(titles.value(FIMD_EXIF_GPS), QStringLiteral("Exif GPS"));
    EXPECT_FALSE(titles.contains(FIMD_COMMENTS)) << "a group without tags gets no entry";
    EXPECT_EQ(titles.keys(), tables.keys());

    const QString &main = tables.value(FIMD_EXIF_MAIN);
    EXPECT_TRUE(main.startsWith(QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">")));
    EXPECT_TRUE(main.endsWith(QStringLiteral("</table>")));
    // The table is HTML, so markup in a camera name must be escaped there, while m_strModel keeps
    // the raw text.
    EXPECT_TRUE(main.contains(QStringLiteral("<TD width=\"200\">&lt;b&gt;&amp;</TD>"))) << main.toStdString();
    EXPECT_FALSE(main.contains(QStringLiteral("<b>&")));
    EXPECT_TRUE(tables.value(FIMD_EXIF_EXIF).contains(QStringLiteral(">1/250 sec<")));

    EXPECT_EQ(exposure.m_strMake, QStringLiteral("Maker"));
    EXPECT_EQ(exposure.m_strModel, QStringLiteral("<b>&"));
    EXPECT_EQ(exposure.m_strDateTime, QStringLiteral("2015:06:30 13:45:10"));
    // The field keeps the text as read; only the table shows the usual step 1/250.
    EXPECT_EQ(exposure.m_strExposureTime, QStringLiteral("1/249 sec"));
    EXPECT_FLOAT_EQ(exposure.m_fExposureTime, 1.0f / 249.0f);
    EXPECT_EQ(exposure.m_iISO, 200);
    EXPECT_EQ(exposure.m_strGpsLatitudeRef, QStringLiteral("S"));
    EXPECT_EQ(exposure.GetGpsLatitudeDecimal(), QStringLiteral("48.14180756"));

    // Read once: a second request does not add to the fields again.
    exposure.m_strMake.clear();
    exposure.GetExifMap(titles, tables);
    // The cleared field would be filled again if the second request read the file, so staying
    // empty proves it did not.
    EXPECT_TRUE(exposure.m_strMake.isEmpty());
}

TEST_F(ExposureMetadataTest, AFileWithoutMetadataOrUnreadableCountsAsLoaded)
{
    const struct
    {
        QString path;
        const char *why;
    } cases[] = {
        {writeJpeg(folder.path(), QStringLiteral("plain.jpg"), false), "a JPEG without EXIF"},
        {folder.path() + QStringLiteral("/missing.jpg"), "no file"},
        {QString(), "no path"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        CExposure exposure;
        exposure.m_strFilePath = c.path;
        QMap<unsigned int, QString> titles, tables;
        exposure.GetExifMap(titles, tables);
        // The flag means that reading was attempted, not that anything was found.
        EXPECT_TRUE(exposure.m_bExifLoaded);
        EXPECT_TRUE(titles.isEmpty());
        EXPECT_TRUE(tables.isEmpty());
    }
}

TEST_F(ExposureMetadataTest, CaptureTimeFromTheBitmapsDateTag)
{
    const QString path = writeJpeg(folder.path(), QStringLiteral("dated.jpg"), true);
    FIBITMAP *dated = FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), 0);
    ASSERT_NE(dated, nullptr);
    CExposure exposure;
    exposure.ParseCaptureTime(dated);
    EXPECT_EQ(exposure.m_iCaptureTime, 1120139110);
    FreeImage_Unload(dated);

    FIBITMAP *undated = FreeImage_Allocate(4, 4, 24);
    exposure.ParseCaptureTime(undated);
    // The same exposure still holds the earlier time, so this also shows that a bitmap without a
    // date overwrites it with -1.
    EXPECT_EQ(exposure.m_iCaptureTime, -1);
    FreeImage_Unload(undated);
}

} // namespace

} // namespace ExposureMetadata_test
