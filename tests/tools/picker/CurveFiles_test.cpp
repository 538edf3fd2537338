// Curve files, the curve clipboard and the two curve mirrors: what a file
// carries back, what a partial or damaged file changes, and that mirroring
// keeps the points ascending and comes back to the curve.
#include "tools/picker/HDRPositionPicker.h"

#include "tests/support/FifoRelease.h"
#include "tests/support/GuiApplication.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include <sys/stat.h>

namespace CurveFiles_test
{
namespace
{
// Points with ascending x that a picker holds before a read or a write. They share no changed
// value with the case files below, so an overwritten point cannot pass for a kept one.
const SPickerPoint kStart[6] = {{0.0f, 0.05f}, {0.2f, 0.3f}, {0.4f, 0.45f}, {0.6f, 0.55f}, {0.8f, 0.7f}, {1.0f, 0.95f}};

// googletest builds a new fixture object for each test, so the tests do not see one another's
// files. The folder is deleted with the fixture.
class CurveFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt needs the application object before a widget is constructed, and the pickers are
        // widgets.
        testsupport::EnsureGuiApplication();
        // A fatal failure in SetUp skips the test body, so no test writes to a path in a folder
        // that could not be made.
        ASSERT_TRUE(m_Folder.isValid());
    }

    // Reads six entries from the pointer, so a shorter array must not be passed. Points from index
    // 6 on are left alone.
    static void SetCurve(HDRPositionPicker &picker, const SPickerPoint *points)
    {
        for (unsigned k = 0; k < 6; ++k)
            picker.SetPoint(points[k].x, points[k].y, k);
    }
    QString Path(const char *name) const { return m_Folder.filePath(QString::fromLatin1(name)); }
    // Opening for writing truncates, so a loop can reuse one name and the file holds just the
    // latest text. The text ends at its first zero byte. The QFile closes on return, which flushes
    // the content before the caller reads the path.
    QString WriteText(const char *name, const char *text) const
    {
        QFile file(Path(name));
        // EXPECT is used because the ASSERT macros return without a value, which does not compile
        // in a function that returns a QString.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }

    QTemporaryDir m_Folder;
};

// Compares the stored bytes where == would be too lenient: 0.0f and -0.0f are equal by == but
// differ here.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }
} // namespace

TEST_F(CurveFiles, SixPointsComeBackBitForBitInAPickerOfTheOtherCategory)
{
    // Values that a short decimal text would lose: with six significant digits 0.99999994 would
    // come back as 1. The last two y values lie outside 0 to 1, so a clamp on either side of the
    // trip would show as well.
    const SPickerPoint awkward[6] = {{0.0f, 1.0f / 3.0f},       {0.1f, 0.7f},    {0.30000001f, 1e-7f},
                                     {0.6666667f, 0.99999994f}, {0.9f, 1.25f},    {1.0f, -0.125f}};
    HDRPositionPicker gradation(ePickerSpline, QString(), nullptr, 0);
    SetCurve(gradation, awkward);
    gradation.SetPoint(0.5f, 0.5f, 6); // not a curve point: not written
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(gradation.WriteSplineFile(Path("curve.ini")));
    ::testing::internal::GetCapturedStdout();

    HDRPositionPicker effect(ePickerSpline, QString(), nullptr, 1);
    // Gives the reading picker a chosen preset first, so that the 0 expected from shownPresetIndex
    // at the end must come from the read.
    effect.SetPresetSelection(1, 3);
    effect.ReadSplineFile(Path("curve.ini"));
    for (int k = 0; k < 6; ++k)
    {
        EXPECT_TRUE(SameBits(effect.points()[k].x, awkward[k].x)) << k;
        EXPECT_TRUE(SameBits(effect.points()[k].y, awkward[k].y)) << k;
    }
    // The extra point set in the writing picker must not turn up here, so index 6 still holds 0.
    EXPECT_EQ(effect.points()[6].x, 0.0f);
    EXPECT_EQ(effect.shownPresetIndex(), 0);
}

TEST_F(CurveFiles, OnlyCompleteFiniteKeyPairsChangeTheirPoint)
{
    // Keys count from 1 and points from 0: x3 and y3 change index 2. A pair counts as a whole, so
    // one missing, non-finite or non-numeric half leaves both coordinates alone. 1e999 is beyond
    // the range of a double and is treated like the infinities.
    const struct
    {
        const char *text;
        int changed; // the point that changes, -1 none
        SPickerPoint value;
    } cases[] = {
        {"x3=0.5\ny3=0.25\n", 2, {0.5f, 0.25f}},
        {"[General]\nx3=0.5\ny3=0.25\nother=1\n", 2, {0.5f, 0.25f}},
        // Left of point 2 and above 1: taken as it is.
        {"x4=0.1\ny4=1.5\n", 3, {0.1f, 1.5f}},
        {"x2=0.5\n", -1, {}},
        {"y6=0.5\n", -1, {}},
        {"x1=nan\ny1=0.5\n", -1, {}},
        {"x1=0.5\ny1=inf\n", -1, {}},
        {"x1=-inf\ny1=0.5\n", -1, {}},
        {"x1=1e999\ny1=0.5\n", -1, {}},
        {"x1=abc\ny1=0.5\n", -1, {}},
        {"\x01\xff\xfe garbage", -1, {}},
    };
    for (const auto &c : cases)
    {
        // A new picker for each case, so that a point changed by one file cannot hide a fault in
        // the next.
        HDRPositionPicker curve(ePickerSpline, QString(), nullptr, 0);
        SetCurve(curve, kStart);
        curve.ReadSplineFile(WriteText("case.ini", c.text));
        for (int k = 0; k < 6; ++k)
        {
            // With changed at -1 no k matches, and all six points must equal the start curve.
            const SPickerPoint expected = k == c.changed ? c.value : kStart[k];
            EXPECT_EQ(curve.points()[k].x, expected.x) << c.text << " point " << k;
            EXPECT_EQ(curve.points()[k].y, expected.y) << c.text << " point " << k;
        }
    }

    HDRPositionPicker curve(ePickerSpline, QString(), nullptr, 0);
    SetCurve(curve, kStart);
    curve.ReadSplineFile(Path("missing.ini"));
    EXPECT_EQ(std::memcmp(curve.points(), kStart, sizeof(kStart)), 0);
    EXPECT_FALSE(QFile::exists(Path("missing.ini"))) << "reading makes no file";
}

// Curve files that are no regular file: read at once as files without
// points, written not at all, and the GUI thread never waits on them.
TEST_F(CurveFiles, PathsThatAreNoRegularFileNeitherBlockNorChangeTheCurve)
{
    const QString fifo = Path("pipe.ini");
    // Opening a pipe blocks while nobody holds the other end, which makes it a direct test for
    // waiting.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, Path("linked-pipe.ini")));
    // /dev/zero has no end of file, so a reader that runs to the end would not return.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Path("zero.ini")));
    ASSERT_TRUE(QDir(m_Folder.path()).mkdir(QStringLiteral("folder.ini")));
    for (const char *name : {"pipe.ini", "linked-pipe.ini", "zero.ini", "folder.ini"})
    {
        SCOPED_TRACE(name);
        HDRPositionPicker curve(ePickerSpline, QString(), nullptr, 0);
        SetCurve(curve, kStart);
        // Built before the read and the write so that it spans both; Fired is asked after them.
        testsupport::CFifoRelease release({QFile::encodeName(fifo).toStdString()});
        curve.ReadSplineFile(Path(name));
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(curve.WriteSplineFile(Path(name)));
        ::testing::internal::GetCapturedStdout();
        EXPECT_FALSE(release.Fired()) << "blocked";
        EXPECT_EQ(std::memcmp(curve.points(), kStart, sizeof(kStart)), 0);
    }
    // A write that puts a new file in place of the path would have replaced the link, even without
    // touching its target.
    EXPECT_TRUE(QFileInfo(Path("zero.ini")).isSymLink());
}

TEST_F(CurveFiles, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    HDRPositionPicker curve(ePickerSpline, QString(), nullptr, 0);
    SetCurve(curve, kStart);
    ::testing::internal::CaptureStdout();
    // The parent folder does not exist, so there is nowhere to create the file.
    EXPECT_FALSE(curve.WriteSplineFile(Path("no-such-folder/curve.ini")));
    // A folder where the file should be cannot be replaced by it.
    ASSERT_TRUE(QDir(m_Folder.path()).mkdir(QStringLiteral("taken.ini")));
    EXPECT_FALSE(curve.WriteSplineFile(Path("taken.ini")));
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(QFileInfo(Path("taken.ini")).isDir());
}

TEST_F(CurveFiles, TheClipboardCarriesACurveBetweenPickersAndPastingNothingStillReports)
{
    // The clipboard is a file at a fixed path outside the temporary folder. It is removed before
    // the test, since a leftover curve would be pasted in the empty case, and again afterwards.
    const QString clipboard = HDRPositionPicker::CurveClipboardPath();
    ASSERT_TRUE(clipboard.endsWith(QStringLiteral("/spline.ini")));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(clipboard).path()));
    QFile::remove(clipboard);

    HDRPositionPicker target(ePickerSpline, QString(), nullptr, 1);
    SetCurve(target, kStart);
    target.SetPresetSelection(1, 0);
    QSignalSpy updates(&target, &HDRPositionPicker::valueUpdated);
    target.fromClipboardButtonClicked();
    // Pasting without a clipboard file leaves the curve as it was but still emits the signal once.
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(std::memcmp(target.points(), kStart, sizeof(kStart)), 0);

    HDRPositionPicker source(ePickerSpline, QString(), nullptr, 0);
    // Preset index 0 means custom, so index 2 is table row 1, the row the target is compared with
    // after pasting.
    source.SetPresetSelection(0, 2);
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(source.toClipboardButtonClicked());
    ::testing::internal::GetCapturedStdout();
    target.fromClipboardButtonClicked();
    EXPECT_EQ(updates.count(), 2);
    EXPECT_EQ(std::memcmp(target.points(), CurvePreset(0, 1), 6 * sizeof(SPickerPoint)), 0);
    EXPECT_EQ(target.shownPresetIndex(), 0);
    QFile::remove(clipboard);
}

TEST_F(CurveFiles, MirrorsReverseLeftToRightOrFlipUpsideDown)
{
    SPickerPoint curve[6] = {{0.0f, 0.0f}, {0.25f, 0.1f}, {0.5f, 0.5f}, {0.625f, 0.7f}, {0.75f, 0.9f}, {1.0f, 1.0f}};
    const SPickerPoint original[6] = {curve[0], curve[1], curve[2], curve[3], curve[4], curve[5]};
    // Point k becomes (1 - x, y) of point 5 - k, which keeps x ascending. For k = 2 the source is
    // point 3, (0.625, 0.7), and the result is (0.375, 0.7).
    const SPickerPoint horizontal[6] = {{0.0f, 1.0f}, {0.25f, 0.9f}, {0.375f, 0.7f},
                                        {0.5f, 0.5f}, {0.75f, 0.1f}, {1.0f, 0.0f}};
    MirrorCurveHorizontal(curve);
    for (int k = 0; k < 6; ++k)
    {
        EXPECT_EQ(curve[k].x, horizontal[k].x) << k;
        EXPECT_EQ(curve[k].y, horizontal[k].y) << k;
    }
    MirrorCurveHorizontal(curve);
    // Exact comparison works because these x values are multiples of 1/8, for which 1 - x has no
    // rounding.
    EXPECT_EQ(std::memcmp(curve, original, sizeof(curve)), 0);

    // 1 - x is not exact for every float: 0.2 comes back one step off.
    SPickerPoint linear[6];
    std::memcpy(linear, CurvePreset(0, 0), sizeof(linear));
    MirrorCurveHorizontal(linear);
    MirrorCurveHorizontal(linear);
    for (int k = 0; k < 6; ++k)
    {
        const float x = CurvePreset(0, 0)[k].x;
        // The allowed error is the distance from x to the next larger float.
        EXPECT_LE(std::fabs(linear[k].x - x), std::nextafter(x, 2.0f) - x) << k;
        EXPECT_EQ(linear[k].y, CurvePreset(0, 0)[k].y) << k;
    }

    // Mirrored twice, the curve equals the original again, so the flip is checked against it.
    MirrorCurveVertical(curve);
    for (int k = 0; k < 6; ++k)
    {
        EXPECT_EQ(curve[k].x, original[k].x) << k;
        EXPECT_EQ(curve[k].y, 1.0f - original[k].y) << k;
    }
}

TEST_F(CurveFiles, MirroringAPickerShowsCustomEvenOnAPresetAndReports)
{
    HDRPositionPicker curve(ePickerSpline, QString(), nullptr, 0);
    curve.SetPresetSelection(0, 1);
    QSignalSpy updates(&curve, &HDRPositionPicker::valueUpdated);
    // Linear turned upside down is "inverted"; still shown as custom.
    curve.verMirrorButtonClicked();
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(curve.shownPresetIndex(), 0);
    EXPECT_FLOAT_EQ(curve.points()[0].y, 1.0f);
    EXPECT_EQ(curve.DetectPreset(), 11);
    // The inverted curve falls from 1 to 0; reversed left to right it rises from 0 to 1 again.
    curve.horMirrorButtonClicked();
    EXPECT_EQ(updates.count(), 2);
    EXPECT_FLOAT_EQ(curve.points()[0].y, 0.0f);
    EXPECT_FLOAT_EQ(curve.points()[5].y, 1.0f);
}

} // namespace CurveFiles_test
