// What a start message names, what a hand-over file says, and the loading
// rules before the model sees a file.
#include "mainwindow/ImageLoadRules.h"
#include "mainwindow/StartMessage.h"
#include "model/imagefiles/RAWLoadSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace StartMessage_test
{
namespace
{
using EKind = SStartMessage::EKind;

// One row of the message table. The expected result is a list for every kind, so a single path and
// a series are compared the same way.
struct SParseCase
{
    const char *why;
    const char *message;
    EKind kind;
    bool raw;
    QStringList paths; // the project, hand-over or image path(s)
};

TEST(StartMessage, ParsesEveryRule)
{
    const SParseCase cases[] = {
        {"the switch is removed and sets RAW development", "-rawdevelopment /r/a.cr2", EKind::eImage, true,
         {"/r/a.cr2"}},
        {"the switch alone names nothing", "-rawdevelopment ", EKind::eNothing, true, {}},
        {"a project path gets forward slashes", "C:\\p\\a.vornelProject", EKind::eProject, false,
         {"C:/p/a.vornelProject"}},
        {"the project ending is case-sensitive", "a.VORNELPROJECT", EKind::eNothing, false, {}},
        {"blanks and an upper-case ending stay as given", "/a b/X.JPG", EKind::eImage, false, {"/a b/X.JPG"}},
        {"two jpeg paths are exactly those two", "/p/a.jpeg /p/b.jpeg", EKind::eImageSeries, false,
         {"/p/a.jpeg", "/p/b.jpeg"}},
        {".tif32 is tried before .tif", "/p/a.tif32 /p/b c.tif32", EKind::eImageSeries, false,
         {"/p/a.tif32", "/p/b c.tif32"}},
        {"photos of several endings are each their own name", "/p/a.jpg /q r/b.PNG /p/c.tif", EKind::eImageSeries,
         false, {"/p/a.jpg", "/q r/b.PNG", "/p/c.tif"}},
        {"a blank inside one name is no border", "/p/a.jpg x/b.png", EKind::eImage, false, {"/p/a.jpg x/b.png"}},
        {"one .srw is one image", "/p/a.srw", EKind::eImage, false, {"/p/a.srw"}},
        {"one .arw is one image", "/p/a.arw", EKind::eImage, false, {"/p/a.arw"}},
        {"a hand-over path keeps its backslashes", "D:\\x\\Data.lif", EKind::eHandOver, false, {"D:\\x\\Data.lif"}},
        {"an unknown ending names nothing", "/p/notes.odt", EKind::eNothing, false, {}},
    };
    // SCOPED_TRACE adds the row's reason to each failure inside the loop, which otherwise would
    // not show which message broke.
    for (const SParseCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        const SStartMessage parsed = ParseStartMessage(QString::fromUtf8(c.message));
        EXPECT_EQ(parsed.kind, c.kind);
        EXPECT_EQ(parsed.rawDevelopment, c.raw);
        // A series fills images and the other naming kinds fill path, so the expected kind picks
        // the field to compare. For eNothing an empty list is compared with an empty list, so that
        // row checks only the kind and the RAW flag.
        const QStringList paths = c.kind == EKind::eImageSeries ? parsed.images
                                  : c.kind == EKind::eNothing   ? QStringList()
                                                                : QStringList{parsed.path};
        EXPECT_EQ(paths, c.paths);
    }
}

// No ending may begin with one that stands earlier in the list. With ".tif" before ".tif32", a
// search in list order would stop at ".tif" and cut the longer name short. The same ending listed
// twice fails here too.
TEST(StartMessage, LongerEndingsStandBeforeTheEndingsTheyBegin)
{
    const auto list = CommandLineImageExtensions();
    // ASSERT rather than EXPECT, because the next lines index the list. The exact size means that
    // adding or removing an ending must be matched here.
    ASSERT_EQ(list.size(), 45u);
    EXPECT_STREQ(list[0], ".ppm");
    EXPECT_STREQ(list[1], ".pfm");
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            EXPECT_FALSE(QString::fromLatin1(list[j]).startsWith(QLatin1String(list[i])))
                << list[j] << " is shadowed by " << list[i];
}

// Wraps the body in the root element. The body goes in as it is, so a caller has to escape any
// markup that should arrive as text.
QString HandOver(const QString &body) { return "<General>" + body + "</General>"; }

TEST(HandOverFile, ReadsTheElementTable)
{
    struct SCase
    {
        const char *why;
        QString xml;
        QStringList images;
    };
    // The import folder has no trailing slash, yet the expected names read "/in/a.ppm": the parser
    // puts the separator in.
    const QString import = "<ImportPath>/in</ImportPath>";
    // Elements take effect in document order and the count starts at 1. In the second row
    // Image0000 passes under that 1, Image0001 is refused, and the count of 2 comes too late to
    // help it. In the third row the unreadable count becomes 0 before the first name, so nothing
    // is read.
    const SCase cases[] = {
        {"ImageCount bounds the names read", HandOver(import + "<ImageCount>2</ImageCount><ImageList>"
                                                               "<Image0000>a.ppm</Image0000><Image0001>b.ppm</Image0001>"
                                                               "<Image0002>c.ppm</Image0002></ImageList>"),
         {"/in/a.ppm", "/in/b.ppm"}},
        {"only names after ImageCount see it", HandOver(import + "<Image0000>a.ppm</Image0000>"
                                                                 "<Image0001>b.ppm</Image0001><ImageCount>2</ImageCount>"),
         {"/in/a.ppm"}},
        {"a count that is no number reads as 0", HandOver(import + "<ImageCount>x</ImageCount><Image0000>a.ppm</Image0000>"),
         {}},
        {"a name that leaves the import folder is skipped",
         HandOver(import + "<ImageCount>2</ImageCount><Image0000>a.ppm</Image0000><Image0001>../x.jpg</Image0001>"),
         {"/in/a.ppm"}},
        {"a huge count sizes nothing", HandOver(import + "<ImageCount>2000000000</ImageCount><Image0000>a.ppm</Image0000>"),
         {"/in/a.ppm"}},
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ParseHandOver(c.xml).images, c.images);
    }
    // Picks the "../x.jpg" row by position, so a row inserted above it needs this index moved. The
    // refused name is reported as it was written, without the import folder.
    EXPECT_EQ(ParseHandOver(cases[3].xml).skippedImages, QStringList{"../x.jpg"});
}

TEST(HandOverFile, TextsArePlainAndFoldersAreChecked)
{
    // The text "NA" stands for no path and reads as empty; a real source path gains a closing
    // slash.
    EXPECT_EQ(ParseHandOver(HandOver("<SourcePath>NA</SourcePath>")).sourcePath, "");
    EXPECT_EQ(ParseHandOver(HandOver("<SourcePath>/t</SourcePath>")).sourcePath, "/t/");
    // The XML reader first turns the entities into <b>Host</b>, then the tags are dropped, so a
    // text cannot bring formatting along.
    EXPECT_EQ(ParseHandOver(HandOver("<SourceApplication>&lt;b&gt;Host&lt;/b&gt;</SourceApplication>"))
                  .sourceApplication,
              "Host");
    const SHandOver defaults = ParseHandOver(HandOver(""));
    EXPECT_EQ(defaults.imageCount, 1);
    EXPECT_TRUE(defaults.pluginType.isEmpty());
    EXPECT_FALSE(defaults.invalidToken);
    // Both elements are still open when the text ends, which is reported through the flag.
    EXPECT_TRUE(ParseHandOver("<General><ImageCount>").invalidToken);

    QTemporaryDir temp;
    const QString own = temp.filePath("own");
    const QString link = temp.filePath("link");
    ASSERT_TRUE(QDir().mkpath(own));
    ASSERT_TRUE(QFile::link(own, link));
    // Runs one folder through the whole parser, so the checks below cover what a hand-over file
    // can really ask for. An empty result means that the folder was refused.
    auto exportPath = [](const QString &folder) {
        return ParseHandOver(HandOver("<ExportPath>" + folder + "</ExportPath>")).exportPath;
    };
    EXPECT_EQ(exportPath(own), own);
    EXPECT_EQ(exportPath(link), "") << "a link may lead anywhere";
    EXPECT_EQ(exportPath(link + "/"), "") << "a trailing slash must not follow the link";
    EXPECT_EQ(exportPath(temp.filePath("missing")), "");
    // The export image has to be a plain file name: one that climbs out of its folder is dropped.
    EXPECT_EQ(ParseHandOver(HandOver("<ExportImage>../out.ppm</ExportImage>")).exportImage, "");
    EXPECT_EQ(ParseHandOver(HandOver("<ExportImage>out.ppm</ExportImage>")).exportImage, "out.ppm");

    // Another user's folder: only a privileged test run can make one.
    const QString foreign = temp.filePath("foreign");
    ASSERT_TRUE(QDir().mkpath(foreign));
    // GTEST_SKIP leaves the test at once, so the checks that need no privilege must stay above
    // this point.
    if (::chown(QFile::encodeName(foreign).constData(), 65534, 65534) != 0)
        GTEST_SKIP() << "cannot give a folder to another user here";
    EXPECT_EQ(exportPath(foreign), "");
}

TEST(HandOverFile, ReadsOnlyRegularFiles)
{
    QTemporaryDir temp;
    const QString path = temp.filePath("Data.lif");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<General><PluginType>FILTER</PluginType></General>");
    // Closing flushes the buffered text to disk; without it the reader could find an empty file.
    file.close();
    EXPECT_EQ(ReadHandOverFile(path).pluginType, "FILTER");
    // A folder (or a FIFO) is no hand-over file and never blocks the reader.
    const SHandOver none = ReadHandOverFile(temp.path());
    EXPECT_TRUE(none.pluginType.isEmpty());
    EXPECT_TRUE(none.images.isEmpty());
}

TEST(ImageLoadRules, DropsNamesThatAreNoImagesWhateverTheirCase)
{
    // Endings are compared without regard to case, and the names that remain keep their order.
    EXPECT_EQ(WithoutNonImageFiles({"/p/a.jpg", "/p/a.xmp", "/p/b.TXT", "/p/c.Html", "/p/d.tif"}),
              (QStringList{"/p/a.jpg", "/p/d.tif"}));
    EXPECT_EQ(NonImageEndings().size(), 16u);
}

TEST(ImageLoadRules, ProgressStepsFollowThePreparationGroups)
{
    struct SCase
    {
        const char *why;
        bool alignment, correction, optimise, deGhost;
        int steps;
    };
    // Three steps are the base. Exposure optimisation alone makes 3 + 1 = 4, and the full row
    // makes 3 + 3 = 6. Alignment counts only when its group and a correction are both on.
    const SCase cases[] = {
        {"no group", false, false, false, false, 3},
        {"alignment with a correction and the two others", true, true, true, true, 6},
        {"alignment without a correction counts nothing", true, false, false, false, 3},
        {"a correction without its group counts nothing", false, true, false, false, 3},
        {"exposure optimisation alone", false, false, true, false, 4},
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.why);
        // Built anew for each row, so no switch carries over from the row before.
        SRAWLoadSettings settings;
        settings.m_pAlignmentGroupBox = c.alignment;
        settings.m_pAlignmentMicroDetailsCheckBox = c.correction;
        settings.m_pOptimizeGroupBox = c.optimise;
        settings.m_pDeGhostGroupBox = c.deGhost;
        EXPECT_EQ(SeriesLoadProgressSteps(settings), c.steps);
    }
}
} // namespace

} // namespace StartMessage_test
