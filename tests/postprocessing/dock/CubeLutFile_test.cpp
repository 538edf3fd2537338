// The ".cube" writer and reader: the exact lines written, what the reader
// takes as data, size and title, and that a failed save keeps the old file.
#include "postprocessing/dock/CubeLutFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace CubeLutFile_test
{
namespace
{

std::vector<float> Ramp(int size)
{
    std::vector<float> table(3 * size * size * size);
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = float(i % 1000) / 999.0f;
    return table;
}

QByteArray Written(int size, const QString &title, const float *table)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    EXPECT_TRUE(WriteCubeLut(buffer, size, title, table));
    return bytes;
}

SCubeLut Read(const QByteArray &text)
{
    QByteArray bytes = text;
    QBuffer buffer(&bytes);
    return ReadCubeLut(buffer);
}

} // namespace

TEST(CubeLutFile, WritesHeaderAndOneLinePerEntry)
{
    const std::vector<float> table = Ramp(17);
    const QByteArray bytes = Written(17, "Warm", table.data());
    EXPECT_FALSE(bytes.contains('\r'));
    ASSERT_TRUE(bytes.endsWith('\n'));
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    ASSERT_EQ(lines.size(), 11 + 4913);
    const QList<QByteArray> header = {"#Created by VERSION_NAME_NEUTRAL VORNEL VORNEL VERSION_PRO",
                                      "TITLE \"Warm\"",
                                      "",
                                      "#LUT size",
                                      "LUT_3D_SIZE 17",
                                      "",
                                      "#LUT data domain",
                                      "DOMAIN_MIN 0.0 0.0 0.0",
                                      "DOMAIN_MAX 1.0 1.0 1.0",
                                      "",
                                      "#LUT data points"};
    EXPECT_EQ(lines.mid(0, 11), header);
    EXPECT_EQ(lines[11], "0.000000 0.001001 0.002002");
}

TEST(CubeLutFile, FormatsNumbersWithSixDecimalsUnclamped)
{
    const float table[3 * 8] = {-0.001953f, 2.0f, 0.25f};
    const QList<QByteArray> lines = Written(2, "", table).split('\n');
    EXPECT_EQ(lines[11], "-0.001953 2.000000 0.250000");
}

TEST(CubeLutFile, WithoutLutWritesOnlyTheHeader)
{
    const QByteArray bytes = Written(0, "", nullptr);
    EXPECT_EQ(bytes.count('\n'), 11);
    EXPECT_TRUE(bytes.contains("LUT_3D_SIZE 0\n"));
}

TEST(CubeLutFile, WriteFailureIsReported)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const float table[3 * 8] = {};
    EXPECT_FALSE(WriteCubeLut(buffer, 2, "x", table));
}

TEST(CubeLutFile, RoundTripKeepsSizeTitleAndTable)
{
    for (int size : {2, 17, 64})
    {
        const std::vector<float> table = Ramp(size);
        const SCubeLut lut = Read(Written(size, "Blue \"hour\" LUT_3D_SIZE", table.data()));
        EXPECT_EQ(lut.size, size);
        EXPECT_EQ(lut.title, "Blue \"hour\" LUT_3D_SIZE");
        ASSERT_EQ(lut.dataLines, size * size * size);
        ASSERT_EQ(lut.table.size(), table.size());
        for (size_t i = 0; i < table.size(); ++i)
            ASSERT_NEAR(lut.table[i], table[i], 1e-6) << "size " << size << " value " << i;
    }
}

// A LUT made from an image takes the image's file name as its title, and a
// file name may hold a line break: such a title saved with success and
// then read back refused, since its second line counted as data.
TEST(CubeLutFile, EveryTitleReadsBackAsItWasWritten)
{
    const float table[3 * 8] = {0.25f};
    const QString titles[] = {
        "two\nlines 0.5 0.5 0.5",
        "carriage\rreturn",
        "\"quoted\" and \"more\"",
        "back\\slash\\n not a break \\",
        "ends with a backslash\\",
        "  blanks kept  ",
        "",
        QString::fromUtf8("Gr\u00fcn \u2013 \u5149"),
    };
    for (const QString &title : titles)
    {
        const QByteArray bytes = Written(2, title, table);
        const SCubeLut lut = Read(bytes);
        EXPECT_EQ(bytes.count('\n'), 11 + 8) << "the title stays on its line: " << title.toStdString();
        EXPECT_TRUE(lut.titleFound);
        EXPECT_EQ(lut.title, title);
        EXPECT_EQ(lut.dataLines, 8) << title.toStdString();
    }
    // Titles as other programs write them.
    struct Case
    {
        const char *line;
        const char *title;
    };
    const Case cases[] = {
        {"TITLE \"Warm\"", "Warm"},
        {"TITLE Warm evening", "Warm evening"},
        {"TITLE \"C:\\Looks\\x\"", "C:\\Looks\\x"},
        {"TITLE \"open", "\"open"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Read(QByteArray(c.line) + "\n").title, QString::fromUtf8(c.title)) << c.line;
}

TEST(CubeLutFile, EveryLineStartingWithANumberIsData)
{
    const SCubeLut lut = Read("LUT_3D_SIZE 2\r\n"
                              "DOMAIN_MIN 0.0 0.0 0.0\n"
                              "2.000000 0.5 0\n"
                              "+0.5 .5 0\n"
                              "1.2\t\t-0.1   0.5\n"
                              "nan 1 1\n"
                              "0.5 abc\n");
    EXPECT_EQ(lut.size, 2);
    ASSERT_EQ(lut.dataLines, 4);
    const std::vector<float> expected = {2.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0.0f, 1.2f, -0.1f, 0.5f, 0.5f, 0.0f, 0.0f};
    ASSERT_EQ(lut.table.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_FLOAT_EQ(lut.table[i], expected[i]) << i;
}

TEST(CubeLutFile, RowValuesAreSeparatedByRunsOfBlanks)
{
    struct Case
    {
        const char *row;
        float r, g, b;
        const char *why;
    };
    const Case cases[] = {
        {"0.5", 0.5f, 0.5f, 0.5f, "one value is a grey"},
        {"0.1 0.2", 0.1f, 0.2f, 0.2f, "the second value repeats for blue"},
        {"0.1  0.2\t\t 0.3", 0.1f, 0.2f, 0.3f, "aligned columns: a run of blanks and tabs is one separator"},
        {" 0.5 0 0", 0.5f, 0.0f, 0.0f, "a leading blank is trimmed"},
        {"0.1 0.2 0.3 0.4", 0.1f, 0.2f, 0.3f, "a fourth value is ignored"},
        {"1.2 -0.1 0.5", 1.2f, -0.1f, 0.5f, "values are not clamped"},
    };
    for (const Case &c : cases)
    {
        const SCubeLut lut = Read(QByteArray("LUT_3D_SIZE 2\n") + c.row + "\n");
        ASSERT_EQ(lut.dataLines, 1) << c.why;
        EXPECT_FLOAT_EQ(lut.table[0], c.r) << c.why;
        EXPECT_FLOAT_EQ(lut.table[1], c.g) << c.why;
        EXPECT_FLOAT_EQ(lut.table[2], c.b) << c.why;
    }
}

TEST(CubeLutFile, SizeLinesAndCounts)
{
    struct Case
    {
        const char *text;
        int size;
        int dataLines;
    };
    const Case cases[] = {
        {"LUT_3D_SIZE 17\nLUT_3D_SIZE 2\n0 0 0\n", 2, 1},         // the last size line wins
        {"LUT_3D_SIZE \"33\"\n", 33, 0},                           // a quoted size reads
        {"LUT_3D_SIZE many\n", -1, 0},                             // unreadable
        {"# only a comment\n", 0, 0},                              // none
        {"lut_3d_size 17\n", 0, 0},                                // lower case is no size line
        {"LUT_3D_SIZE 2\n0 0 0\n1 1 1\n0.5 0.5 0.5\n", 2, 3},      // short file: its count
    };
    for (const Case &c : cases)
    {
        const SCubeLut lut = Read(c.text);
        EXPECT_EQ(lut.size, c.size) << c.text;
        EXPECT_EQ(lut.dataLines, c.dataLines) << c.text;
    }
}

// Reading ends one row beyond the grid: the count alone refuses the file,
// however many rows follow.
TEST(CubeLutFile, ReadingStopsOneRowBeyondTheGrid)
{
    struct Case
    {
        const char *header;
        int rows;
        int dataLines;
        const char *why;
    };
    const Case cases[] = {
        {"", kCubeLutMaxEntries + 5, kCubeLutMaxEntries + 1, "no size: the largest grid"},
        {"LUT_3D_SIZE 2\n", 100, 9, "a size gives its grid"},
        {"LUT_3D_SIZE 2\n", 8, 8, "an exact grid reads whole"},
        {"LUT_3D_SIZE 2000000\n", kCubeLutMaxEntries + 5, kCubeLutMaxEntries + 1,
         "a size beyond every grid is never cubed"},
        {"LUT_3D_SIZE -1290\n", 20, 20, "a negative size"},
    };
    for (const Case &c : cases)
    {
        QByteArray text = c.header;
        text.reserve(c.rows * 6 + 32);
        for (int i = 0; i < c.rows; ++i)
            text += "1 0 0\n";
        const SCubeLut lut = Read(text);
        EXPECT_EQ(lut.dataLines, c.dataLines) << c.why;
        EXPECT_EQ(lut.table.size(), size_t(3 * std::min(c.dataLines, kCubeLutMaxEntries))) << c.why;
    }
}

// A file larger than the largest valid LUT is not read at all: one line of
// 200 MB took 20 s and 700 MB on the GUI thread.
TEST(CubeLutFile, AFileLargerThanAnyLutIsNotRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("huge.cube");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("LUT_3D_SIZE 2\n0 0 0\n");
        ASSERT_TRUE(file.resize(kCubeLutMaxFileBytes + 1)) << "a sparse file: no disk space taken";
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const SCubeLut lut = ReadCubeLut(file);
    EXPECT_TRUE(lut.tooLarge);
    EXPECT_EQ(lut.size, 0);
    EXPECT_EQ(lut.dataLines, 0);
    EXPECT_EQ(file.pos(), 0) << "not a byte read";

    // The largest grid written by us, with room to spare.
    const std::vector<float> table = Ramp(kCubeLutMaxSize);
    const QByteArray largest = Written(kCubeLutMaxSize, QString(200, 'x'), table.data());
    EXPECT_LT(largest.size() * 4, kCubeLutMaxFileBytes);
    EXPECT_FALSE(Read(largest).tooLarge);
}

TEST(CubeLutFile, FailedSaveKeepsThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lut.cube");
    const float table[3 * 8] = {0.5f};
    ASSERT_TRUE(SaveCubeLutFile(path, 2, "first", table));
    EXPECT_EQ(Read([&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }()).title, "first");

    EXPECT_FALSE(SaveCubeLutFile(dir.filePath("missing/lut.cube"), 2, "x", table));

    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFile probe(dir.filePath("probe")); probe.open(QIODevice::WriteOnly))
    {
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "folder rights do not bind this user";
    }
    EXPECT_FALSE(SaveCubeLutFile(path, 2, "second", table));
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(Read(file.readAll()).title, "first");
}

} // namespace CubeLutFile_test
