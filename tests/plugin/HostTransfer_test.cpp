// The host's image to the export file and the processed file back, through
// the in-memory test host: chunking, plane counts, kinds, hostile processed
// files, cancels and short output rows.
#include "platform/filterhost/TestHost.h"
#include "plugin/FilterPlugin.h"
#include "plugin/TempFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace HostTransfer_test
{
using namespace filterhost;

namespace
{

// Each test has one image file in a folder of its own, and it is the only link between the two
// directions: Import reads whatever Export or WriteFile left there last.
class HostTransfer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/vornel-plugin-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        m_path = m_folder + "/image.ppm";
    }
    void TearDown() override
    {
        // The file goes first, because a folder that still holds something is not removed.
        std::remove(m_path.c_str());
        std::remove(m_folder.c_str());
    }

    // Runs only the writing step, on a new plug-in whose record belongs to the host, and hands
    // back its code unchecked so that tests can expect failures. The file is closed before
    // returning, so ReadFile sees all of it.
    int16_t Export(CTestHost &host)
    {
        CFilterPlugin plugin;
        plugin.m_pFilterRecord = &host.Record();
        host.BigDocument().pluginUsing32BitCoordinates = 1;
        plugin.m_iExportFile = CreateTempFileForWrite(m_path.c_str());
        EXPECT_GE(plugin.m_iExportFile, 0);
        const int16_t code = plugin.WriteExportImage();
        EXPECT_TRUE(CloseTempFile(plugin.m_iExportFile));
        return code;
    }

    // The counterpart of Export: a new plug-in reads the file into the given host. The file must
    // exist already, and the host's samples may be checked only after the commit.
    int16_t Import(CTestHost &host)
    {
        CFilterPlugin plugin;
        plugin.m_pFilterRecord = &host.Record();
        host.BigDocument().pluginUsing32BitCoordinates = 1;
        plugin.m_iImportFile = OpenTempFileForRead(m_path.c_str());
        EXPECT_GE(plugin.m_iImportFile, 0);
        const int16_t code = plugin.ReadImportImage();
        host.Commit(); // the host takes the last rows when the call returns
        EXPECT_TRUE(CloseTempFile(plugin.m_iImportFile));
        return code;
    }

    std::string ReadFile() const
    {
        std::ifstream in(m_path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    // Replaces the earlier contents, and the stream closes with the statement, so an Import right
    // after it reads the new bytes.
    void WriteFile(const std::string &bytes) const
    {
        std::ofstream(m_path, std::ios::binary) << bytes;
    }

    std::string m_folder;
    std::string m_path;
};

TEST_F(HostTransfer, RowsGoInChunksOfAThousandPixelsBothWays)
{
    // At 2500 pixels a row splits into chunks of 1000, 1000 and 500, so two rows make six
    // requests. The one bright column, 1700, lies in the second chunk, where a wrong chunk offset
    // would move it.
    CTestHost host(kModeRGB48, 2500, 2, 3, 16);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2500; ++x)
            host.SetSample(x, y, 1, x == 1700 ? 32768 : 0);
    ASSERT_EQ(Export(host), kNoError);
    const std::vector<std::pair<int, int>> expected = {{0, 1000}, {1000, 2000}, {2000, 2500},
                                                       {0, 1000}, {1000, 2000}, {2000, 2500}};
    // This has to stop the test on failure, since the loop below indexes six requests.
    ASSERT_EQ(host.Requests().size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(host.Requests()[i].rect.left, expected[i].first) << i;
        EXPECT_EQ(host.Requests()[i].rect.right, expected[i].second) << i;
        EXPECT_EQ(host.Requests()[i].rect.bottom - host.Requests()[i].rect.top, 1) << i;
        // Planes count from 0, so 2 is the last of the three colours.
        EXPECT_EQ(host.Requests()[i].hiPlane, 2) << i;
    }
    const std::string file = ReadFile();
    const std::string header = "P6\n2500\n2\n65535\n";
    // A pixel takes 6 bytes, three channels of two bytes each, which makes 30000 bytes after the
    // header.
    ASSERT_EQ(file.size(), header.size() + 2500u * 2 * 6);
    EXPECT_EQ(file.substr(0, header.size()), header);
    // Pixel 1700 of the first row, green: the host's white, big-endian.
    EXPECT_EQ(static_cast<uint8_t>(file[header.size() + 1700 * 6 + 2]), 0xFF);
    // The low byte of the same green sample. Red fills bytes 0 and 1 of the pixel, so green is at
    // 2 and 3.
    EXPECT_EQ(static_cast<uint8_t>(file[header.size() + 1700 * 6 + 3]), 0xFF);

    // A second host receives the file, so a sample found there can only have come through it.
    CTestHost back(kModeRGB48, 2500, 2, 3, 16);
    ASSERT_EQ(Import(back), kNoError);
    EXPECT_EQ(back.Requests().size(), 12u - 6u);
    // The file's 65535 becomes the host's 32768 again, with no rounding loss at white. The
    // neighbour at 1699 must stay black, which catches a shift by one pixel.
    EXPECT_EQ(back.Sample(1700, 1, 1), 32768.0);
    EXPECT_EQ(back.Sample(1699, 1, 1), 0.0);
}

TEST_F(HostTransfer, EightBitImagesComeBackUnchanged)
{
    CTestHost host(kModeRGBColor, 37, 5, 3, 8);
    // The pattern differs between columns, rows and channels: pixel (1, 0) holds 7, 92 and 177.
    // Swapped channels or shifted rows would therefore show in the comparison.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 37; ++x)
            for (int c = 0; c < 3; ++c)
                host.SetSample(x, y, c, (x * 7 + y * 31 + c * 85) % 256);
    const std::vector<uint8_t> original = host.Pixels();
    ASSERT_EQ(Export(host), kNoError);
    CTestHost back(kModeRGBColor, 37, 5, 3, 8);
    // The file holds 16-bit samples even for an 8-bit image, so widening and narrowing again must
    // give back the exact values.
    ASSERT_EQ(Import(back), kNoError);
    EXPECT_EQ(back.Pixels(), original);
}

TEST_F(HostTransfer, OnlyTheGreyPlaneOfALayerWithTransparencyIsTransferred)
{
    CTestHost host(kModeGrayScale, 4, 1, 2, 8);
    // The image has two planes but the layer counts say one, and the transfer must go by the layer
    // counts.
    host.Record().outLayerPlanes = 1;
    host.Record().inLayerPlanes = 1;
    for (int x = 0; x < 4; ++x) {
        host.SetSample(x, 0, 0, 10 * x);
        host.SetSample(x, 0, 1, 255); // transparency
    }
    ASSERT_EQ(Export(host), kNoError);
    ASSERT_EQ(host.Requests().size(), 1u);
    EXPECT_EQ(host.Requests()[0].hiPlane, 0);
    const std::string file = ReadFile();
    EXPECT_EQ(static_cast<uint8_t>(file[file.size() - 6]), 30) << "grey written to all three channels";
    // The last pixel's 6 bytes run from the high byte of red to the low byte of blue. Both are 30
    // because 8-bit grey is widened to fill the 16-bit range: 30 * 257 is 7710, or 0x1E1E.
    EXPECT_EQ(static_cast<uint8_t>(file[file.size() - 1]), 30);

    CTestHost back(kModeGrayScale, 4, 1, 2, 8);
    back.Record().inLayerPlanes = 1;
    back.Record().outLayerPlanes = 1;
    // 77 differs from the 255 in the source's transparency, so a copied plane could not pass for
    // an untouched one.
    for (int x = 0; x < 4; ++x)
        back.SetSample(x, 0, 1, 77);
    ASSERT_EQ(Import(back), kNoError);
    EXPECT_EQ(back.Sample(3, 0, 0), 30.0);
    EXPECT_EQ(back.Sample(3, 0, 1), 77.0) << "the transparency plane is not touched";
}

TEST_F(HostTransfer, ImageKindsAreClassified)
{
    // Mode, plane count and depth decide together. Extra planes are accepted, as with four in
    // RGB48 or two in Gray16, while too few planes or a depth that does not fit the mode make the
    // image unsupported.
    const struct
    {
        int16_t mode, planes;
        int32_t depth;
        EPixelKind kind;
    } cases[] = {
        {kModeRGBColor, 3, 8, ePixelRGB8},   {kModeRGB48, 4, 16, ePixelRGB16},  {kModeRGB96, 3, 32, ePixelRGB32},
        {kModeRGBColor, 2, 8, ePixelUnsupported}, {kModeRGBColor, 3, 1, ePixelUnsupported},
        {kModeGrayScale, 1, 8, ePixelGrey8}, {kModeGray16, 2, 16, ePixelGrey16}, {kModeGray32, 1, 32, ePixelGrey32},
        {kModeGrayScale, 0, 8, ePixelUnsupported}, {kModeCMYKColor, 4, 8, ePixelUnsupported},
        {kModeLabColor, 3, 8, ePixelUnsupported}, {kModeIndexedColor, 1, 8, ePixelUnsupported},
        {kModeBitmap, 1, 1, ePixelUnsupported},
    };
    for (const auto &c : cases) {
        SFilterRecord record;
        record.imageMode = c.mode;
        record.planes = c.planes;
        record.depth = c.depth;
        EXPECT_EQ(ClassifyImage(&record), c.kind) << c.mode << " " << c.planes << " " << c.depth;
    }
    CTestHost cmyk(kModeCMYKColor, 4, 4, 4, 8);
    EXPECT_EQ(Export(cmyk), kParameterError);
    // An unsupported image is turned down before the host is asked for any pixels.
    EXPECT_TRUE(cmyk.Requests().empty());
}

TEST_F(HostTransfer, ProcessedFilesAreCheckedBeforeAndWhileReading)
{
    // 36 bytes, 12 to a row. Each sample is 0x4040 and not zero, so rows that reached the host can
    // be told from those that did not.
    const std::string rows16(2 * 3 * 6, '\x40'); // 2 x 3 pixels
    const std::string floats(2 * 3 * 12, '\0');
    // Two codes are told apart: kParameterError when the header cannot be split into its tokens,
    // because one is too long or the file ends first, and kReadError when the tokens are there but
    // do not match the host's image, or when pixel data is missing.
    const struct
    {
        int16_t mode;
        int32_t depth;
        std::string file;
        int16_t code;
        const char *why;
    } cases[] = {
        {kModeRGB48, 16, "P6\n2 3\n65535\n" + rows16, kNoError, "blanks and line feeds both separate tokens"},
        {kModeRGB48, 16, "P6\r\n2\r\n3\r\n65535\r\n" + rows16, kReadError, "a carriage return is part of the token"},
        {kModeRGB48, 16, "P6\n# made elsewhere\n2\n3\n65535\n" + rows16, kReadError, "no comments"},
        {kModeRGB48, 16, "P6\n#" + std::string(40, 'x') + "\n2\n3\n65535\n" + rows16, kParameterError,
         "a token longer than 32 characters"},
        {kModeRGB48, 16, "P6\n2\n3\n", kParameterError, "the file ends inside the header"},
        {kModeRGB48, 16, "P6\n2\n4\n65535\n" + rows16, kReadError, "another size"},
        {kModeRGB48, 16, "P6\n2\n3\n255\n" + rows16, kReadError, "another maxval"},
        {kModeRGB48, 16, "P6\n2\n3\n65535\n" + rows16.substr(12), kReadError, "one row short"},
        {kModeRGB96, 32, "PF\n2\n3\n-1.000\n" + floats, kNoError, "a decimal scale reads as -1"},
        {kModeRGB96, 32, "PF\n2\n3\n1.0\n" + floats, kReadError, "big-endian samples are not ours"},
    };
    for (const auto &c : cases) {
        WriteFile(c.file);
        CTestHost host(c.mode, 2, 3, 3, c.depth);
        EXPECT_EQ(Import(host), c.code) << c.why;
    }

    // The rows before a short one have reached the host.
    WriteFile("P6\n2\n3\n65535\n" + rows16.substr(12));
    CTestHost host(kModeRGB48, 2, 3, 3, 16);
    ASSERT_EQ(Import(host), kReadError);
    // Dropping 12 bytes leaves two of the three rows. The third fails while being read from the
    // file, before the host is asked for its place, so that row keeps its zeros.
    EXPECT_EQ(host.Requests().size(), 2u);
    EXPECT_GT(host.Sample(1, 1, 2), 0.0);
    EXPECT_EQ(host.Sample(1, 2, 2), 0.0);
}

TEST_F(HostTransfer, CancelsRefusalsAndShortRowsEndTheTransfer)
{
    // 1500 pixels make two chunks to a row, so a stop after one request proves that cancelling is
    // noticed within a row and not just between rows.
    CTestHost cancelled(kModeRGBColor, 1500, 2, 3, 8);
    cancelled.AbortAfter(1);
    EXPECT_EQ(Export(cancelled), kUserCanceled);
    EXPECT_EQ(cancelled.Requests().size(), 1u);

    CTestHost refusing(kModeRGBColor, 1500, 2, 3, 8);
    // Requests count from 0 here, so the third one is refused, the first chunk of the second row.
    // It is still recorded, and the host's own code comes back unchanged.
    refusing.RefuseRequest(2, -42);
    EXPECT_EQ(Export(refusing), -42);
    EXPECT_EQ(refusing.Requests().size(), 3u);

    // A whole file, then a host whose output rows are too short: the chunk
    // would be dropped silently, so the transfer fails.
    CTestHost source(kModeRGBColor, 10, 2, 3, 8);
    ASSERT_EQ(Export(source), kNoError);
    CTestHost shortRows(kModeRGBColor, 10, 2, 3, 8);
    shortRows.ShortenOutputRows(1);
    EXPECT_EQ(Import(shortRows), kParameterError);
    CTestHost importCancelled(kModeRGBColor, 10, 2, 3, 8);
    importCancelled.AbortAfter(1);
    EXPECT_EQ(Import(importCancelled), kUserCanceled);

    // Static storage lets the lambda write to it without a capture.
    static std::string warning;
    SetWarningBoxFunction([](const char *text) { warning = text; });
    CTestHost noAdvance(kModeRGBColor, 10, 2, 3, 8);
    // Without the advance callback no chunk can be requested, so the export fails and tells the
    // user through the warning box.
    noAdvance.RemoveAdvanceState();
    EXPECT_EQ(Export(noAdvance), kParameterError);
    // The replacement is global and would outlive this test. The check before it is an EXPECT, so
    // a failure there still reaches this reset.
    SetWarningBoxFunction(nullptr);
    EXPECT_NE(warning.find("3.0"), std::string::npos) << warning;
}

TEST_F(HostTransfer, SixteenBitCoordinatesServeSmallImages)
{
    // The helper Export would switch on 32-bit coordinates, so this test sets up the plug-in by
    // hand.
    CTestHost host(kModeRGBColor, 12, 3, 3, 8, false);
    CFilterPlugin plugin;
    plugin.m_pFilterRecord = &host.Record();
    plugin.m_iExportFile = CreateTempFileForWrite(m_path.c_str());
    ASSERT_EQ(plugin.WriteExportImage(), kNoError);
    CloseTempFile(plugin.m_iExportFile);
    EXPECT_EQ(host.Requests().size(), 3u);
    // The rectangle of the last request is still in the record. Twelve pixels fit in one chunk, so
    // it spans the full width, and three rows make three requests.
    EXPECT_EQ(host.Record().inRect.right, 12);
    EXPECT_EQ(ReadFile().substr(0, 14), "P6\n12\n3\n65535\n");
}

} // namespace

} // namespace HostTransfer_test
