// The decisions of the exports to other programs that need no window: the
// export file's name in every mode, the clearing of the export folder, the
// numbered names of a series and the constants of a synthetic series.
#include "mainwindow/ExternalExport.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <vector>

namespace ExternalExport_test
{
namespace
{
// Month, day, hour, minute and second all have one digit, so the expected names also show that
// each part is padded to two: 20240305_070809.
const QDateTime kClock(QDate(2024, 3, 5), QTime(7, 8, 9));

// The baseline of the cases below, each of which changes only the fields it is about. Unchanged it
// gives /p/IMG_1.tif: folder from the master file, name from defaultName. The fallback name and
// the temporary folder differ from both, so a wrong choice shows in the path.
SExportName BesideSource()
{
    SExportName name;
    name.useOriginalPath = true;
    name.masterFilePath = QStringLiteral("/p/IMG_1.jpg");
    name.defaultName = QStringLiteral("IMG_1");
    name.fallbackName = QStringLiteral("MyImage");
    name.tempFolder = QStringLiteral("/t/export/");
    name.ending = QStringLiteral(".tif");
    return name;
}

// Takes the place of the disk. The set is captured by value, so the returned function does not
// depend on the argument's lifetime.
std::function<bool(const QString &)> Existing(const QSet<QString> &files)
{
    return [files](const QString &path) { return files.contains(path); };
}
} // namespace

TEST(ExternalExportName, ComposedFromModeFoldersNamesAndClock)
{
    const struct
    {
        const char *why;
        SExportName name;
        QSet<QString> existing;
        const char *expected;
    } cases[] = {
        {"first export beside the source", BesideSource(), {}, "/p/IMG_1.tif"},
        {"second export gets the clock", BesideSource(), {"/p/IMG_1.tif"}, "/p/IMG_1_20240305_070809.tif"},
        {"prefix and suffix beside the source",
         [] { auto n = BesideSource(); n.prefix = "A"; n.suffix = "B"; return n; }(), {}, "/p/A_IMG_1_B.tif"},
        {"the hand-over's source folder wins, backslashes turn",
         [] { auto n = BesideSource(); n.sourceFolder = "C:\\host\\"; return n; }(), {}, "C:/host/IMG_1.tif"},
        {"temporary folder: no prefix or suffix",
         [] { auto n = BesideSource(); n.useOriginalPath = false; n.prefix = "A"; n.suffix = "B"; return n; }(),
         {},
         "/t/export/IMG_1.tif"},
        {"no default name", [] { auto n = BesideSource(); n.defaultName.clear(); return n; }(), {}, "/p/MyImage.tif"},
        {"a .tif32 export clashes with the .tif it writes",
         [] { auto n = BesideSource(); n.ending = ".tif32"; return n; }(), {"/p/IMG_1.tif"},
         "/p/IMG_1_20240305_070809.tif32"},
        {"filter mode: exactly the hand-over's name, an old file replaced",
         [] {
             // Prefix and useOriginalPath stay set and the target already exists, yet the expected
             // path has no "A_", no source folder and no clock part.
             auto n = BesideSource();
             n.filterMode = true;
             n.handOverFolder = "/h/out";
             n.handOverImage = "Bild_Processed.ppm";
             n.prefix = "A";
             return n;
         }(),
         {"/h/out/Bild_Processed.ppm"},
         "/h/out/Bild_Processed.ppm"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ComposeExportPath(c.name, Existing(c.existing), kClock), QString::fromLatin1(c.expected)) << c.why;
}

TEST(ExternalExportName, FormatIndexChoosesTheEnding)
{
    EXPECT_EQ(ExportEndingForFormat(0), ".tif");
    EXPECT_EQ(ExportEndingForFormat(1), ".jpg");
    EXPECT_EQ(ExportEndingForFormat(2), ".tiff");
    // An index past the listed formats gets the same ending as index 2.
    EXPECT_EQ(ExportEndingForFormat(7), ".tiff");
}

TEST(ExternalExportFolder, ClearingRemovesOnlyEarlierImageFiles)
{
    QTemporaryDir folder, outside;
    for (const char *name : {"x.tif", "y.jpeg", "z.png"})
    {
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A link named like an export, pointing out of the folder, and a folder
    // named like one: neither may be followed or removed.
    const QString target = QDir(outside.path()).filePath("keep.tif");
    // The temporary QFile closes at the end of the statement and leaves an empty file, which is
    // enough for the existence check below.
    QFile(target).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(target, QDir(folder.path()).filePath("link.tif")));
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub.jpg"));

    ClearExportFolder(folder.path());

    const QDir dir(folder.path());
    EXPECT_FALSE(dir.exists("x.tif"));
    EXPECT_FALSE(dir.exists("y.jpeg"));
    EXPECT_TRUE(dir.exists("z.png"));
    EXPECT_TRUE(QFile::exists(target));
    // Asks about the link itself; an existence check would follow it and answer for keep.tif.
    EXPECT_TRUE(QFileInfo(dir.filePath("link.tif")).isSymLink());
    EXPECT_TRUE(dir.exists("sub.jpg"));
}

TEST(ExternalExportFolder, PrivateToTheUserAndRefusedWhenForeign)
{
    QTemporaryDir temp;
    const QByteArray previous = qgetenv("TMPDIR");
    // The export folder is created below TMPDIR, so the test works inside its own temporary folder
    // and the usual one stays untouched.
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    QString error;
    const QString folder = PrivateExportFolder(error);
    ASSERT_FALSE(folder.isEmpty()) << error.toStdString();
    EXPECT_TRUE(folder.startsWith(temp.path() + "/VORNELPlexariExport-"));
    EXPECT_TRUE(folder.endsWith('/'));
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);

    // Someone opened it to others: it is no longer used.
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther);
    // The second call meets the folder made by the first, now readable by others, and must answer
    // with an empty path instead of handing it out again.
    EXPECT_TRUE(PrivateExportFolder(error).isEmpty());
    qputenv("TMPDIR", previous);
}

TEST(SeriesNames, OnlyTheLastDotSeparatesTheEnding)
{
    // The folder b.c has a dot of its own, which must not be taken for the start of the ending.
    // Numbers are padded to two digits: 1 gives _01, 11 gives _11.
    EXPECT_EQ(NumberedSeriesPath("/a/b.c/Bild.tif", 1), "/a/b.c/Bild_01.tif");
    EXPECT_EQ(NumberedSeriesPath("C:/x/Bild.tiff", 11), "C:/x/Bild_11.tiff");
}

TEST(SyntheticSeries, GammasAndKernelValuesFollowTheRange)
{
    SSeriesRange r2, r4, r1;
    ASSERT_TRUE(SeriesRangeConstants(2, r2));
    ASSERT_TRUE(SeriesRangeConstants(4, r4));
    ASSERT_TRUE(SeriesRangeConstants(1, r1));
    // Range 3 is refused. r1 is passed again and still checked for range 1 below, so a refused
    // call must leave its values as they were.
    EXPECT_FALSE(SeriesRangeConstants(3, r1));

    // Three images at +-2 EV: darkest 3.0, brightest 0.35, the middle one on
    // the square-root scale.
    EXPECT_DOUBLE_EQ(SeriesGamma(r2, 0, 3), 3.0);
    // The step is the square root of the position: sqrt(1/2) = 0.7071, and 3.0 - 2.65 * 0.7071 =
    // 1.1262.
    EXPECT_NEAR(SeriesGamma(r2, 1, 3), 1.1262, 1e-4);
    EXPECT_DOUBLE_EQ(SeriesGamma(r2, 2, 3), 0.35);

    // Five images at +-4 EV: 0.3 .. 0.7, the middle one unchanged (0.5).
    const float expected[] = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(SeriesKernelValue(r4, k, 5), expected[k], 1e-6f) << k;
    // The spread around 0.5 grows with the range: 0.05 to each side here, 0.2 for range 4 above.
    EXPECT_NEAR(SeriesKernelValue(r1, 0, 3), 0.45f, 1e-6f);
    EXPECT_NEAR(SeriesKernelValue(r1, 2, 3), 0.55f, 1e-6f);
}

TEST(SyntheticSeries, GammaTableAndItsBands)
{
    testsupport::EnsureEngineStarted();
    std::vector<int32_t> table(65536);
    FillGammaTable(3.0, table.data());
    EXPECT_EQ(table[0], 0);
    // 65535 * (32768 / 65535)^3 is about 8192.25, stored as 8192. The two ends of the table stay
    // fixed at 0 and 65535.
    EXPECT_EQ(table[32768], 8192);
    EXPECT_EQ(table[65535], 65535);

    // Every channel of every row goes through the table.
    const int width = 5, height = 37;
    // The output starts at 1, so skipped values show up almost everywhere. 37 is prime: several
    // bands of more than one row cannot all be equally high, and a lost remainder would be
    // noticed.
    std::vector<uint16_t> source((size_t)width * height * 3), out(source.size(), 1);
    // From i = 198 on the cast wraps (198 * 331 = 65538 becomes 2), which spreads the 555 values
    // over the whole 16-bit range.
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = uint16_t(i * 331);
    ApplyGammaTable(table.data(), source.data(), out.data(), width, height);
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_EQ(out[i], table[source[i]]) << i;
}

TEST(SyntheticSeries, BoxesStandLeftOfAndAboveTheWindowCentre)
{
    // Centre of (100, 200) 801 x 601: (100 + 400, 200 + 300).
    EXPECT_EQ(SeriesBoxPosition(QRect(100, 200, 801, 601), 360), QPoint(500 - 360, 500 - 50));
}

} // namespace ExternalExport_test
