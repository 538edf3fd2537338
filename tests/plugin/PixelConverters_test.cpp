// The pixel converters of the hand-over: the sample mappings both ways, the
// grey reduction, the size checks and the kinds they refuse.
#include "plugin/EError.h"
#include "plugin/PixelConverters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace PixelConverters_test
{
namespace
{

// Passes one chunk through a converter in the order it needs: source, conversion, target. The
// bytes are copied out by the reported length, so the same converter can take the next chunk while
// the caller keeps this result. The checks are EXPECT because ASSERT needs a function that returns
// void.
std::vector<uint8_t> ConvertChunk(IConvertBuffer &converter, const void *source, uint32_t bytes, uint32_t pixels)
{
    EXPECT_TRUE(converter.SetSource(source, bytes, pixels));
    EXPECT_TRUE(converter.Convert(pixels));
    const void *target = nullptr;
    uint32_t length = 0;
    EXPECT_TRUE(converter.GetTarget(target, length, pixels));
    const auto *begin = static_cast<const uint8_t *>(target);
    return std::vector<uint8_t>(begin, begin + length);
}

// Reads one sample in the machine's own byte order. The index counts samples of T, not bytes:
// index 2 of a float chunk starts at byte 8. The range is not checked, so the chunk must be long
// enough.
template <typename T>
T As(const std::vector<uint8_t> &bytes, size_t index)
{
    T value;
    // A byte vector holds no T objects, so the value is copied out rather than read through a cast
    // pointer.
    std::memcpy(&value, bytes.data() + index * sizeof(T), sizeof(T));
    return value;
}

TEST(PixelConverters, SamplesCrossTheHandOverBothWays)
{
    // 8-bit host to file: both bytes equal the host value (already big-endian).
    auto to8 = CreateExportConverter(ePixelRGB8);
    ASSERT_TRUE(to8->Init());
    const uint8_t rgb8[3] = {200, 0, 255};
    const auto file8 = ConvertChunk(*to8, rgb8, 3, 1);
    EXPECT_EQ(file8, (std::vector<uint8_t>{200, 200, 0, 0, 255, 255}));
    // Back: the first stored byte, whatever the second.
    auto from8 = CreateImportConverter(ePixelRGB8);
    ASSERT_TRUE(from8->Init());
    // The second bytes 17, 255 and 0 all differ from the first ones, so an import that took the
    // wrong byte of a pair would fail here.
    const uint8_t stored8[6] = {200, 17, 0, 255, 255, 0};
    EXPECT_EQ(ConvertChunk(*from8, stored8, 6, 1), (std::vector<uint8_t>{200, 0, 255}));

    // 16-bit: the host's 0..32768 onto the file's 0..65535, big-endian.
    const struct
    {
        uint16_t host;
        uint8_t fileHigh, fileLow;
        // Can be lower than the host value, because each direction drops its fraction: 16384 comes
        // back as 16383 and 1 as 0.
        uint16_t back;
        const char *why;
    } cases[] = {
        {32768, 0xFF, 0xFF, 32768, "the host's white is the file's white and back"},
        {16384, 0x7F, 0xFF, 16383, "32767.5 truncates on the way out, 16383.75 on the way back"},
        {1, 0x00, 0x01, 0, "1 x 1.99997 is 1, 1 x 0.50001 is 0"},
        {0, 0x00, 0x00, 0, ""},
    };
    auto to16 = CreateExportConverter(ePixelRGB16);
    auto from16 = CreateImportConverter(ePixelRGB16);
    ASSERT_TRUE(to16->Init());
    ASSERT_TRUE(from16->Init());
    for (const auto &c : cases) {
        // All three channels carry the same value, so checking the first sample of the chunk is
        // enough.
        const uint16_t host[3] = {c.host, c.host, c.host};
        const auto file = ConvertChunk(*to16, host, 6, 1);
        EXPECT_EQ(file[0], c.fileHigh) << c.why;
        EXPECT_EQ(file[1], c.fileLow) << c.why;
        // The exported bytes go straight into the import, so the two directions must also agree on
        // the byte order.
        EXPECT_EQ(As<uint16_t>(ConvertChunk(*from16, file.data(), 6, 1), 0), c.back) << c.why;
    }
    // 0xFFFE is 65534, and 65534 x 32768 / 65535 is just under 32767.5, which gives 32767. The
    // host's white, 32768, needs the full 0xFFFF.
    const uint8_t almostWhite[6] = {0xFF, 0xFE, 0xFF, 0xFE, 0xFF, 0xFE};
    EXPECT_EQ(As<uint16_t>(ConvertChunk(*from16, almostWhite, 6, 1), 0), 32767);

    // Float passes unchanged, also above 1.0.
    auto from32 = CreateImportConverter(ePixelRGB32);
    ASSERT_TRUE(from32->Init());
    // The negative sample must survive as well: a colour float import clamps at neither end,
    // unlike the grey one tested below.
    const float bright[3] = {2.0f, 0.5f, -1.0f};
    const auto back32 = ConvertChunk(*from32, bright, 12, 1);
    EXPECT_EQ(As<float>(back32, 0), 2.0f);
    EXPECT_EQ(As<float>(back32, 2), -1.0f);
}

TEST(PixelConverters, GreyHostsGetTheMeanAndSendOneSampleThrice)
{
    auto grey8 = CreateImportConverter(ePixelGrey8);
    ASSERT_TRUE(grey8->Init());
    const uint8_t stored[6] = {10, 99, 11, 0, 11, 255}; // high bytes 10, 11, 11
    // The sum 32 over 3 would truncate to 10, so this case tells rounding from truncation.
    EXPECT_EQ(ConvertChunk(*grey8, stored, 6, 1), std::vector<uint8_t>{11}) << "mean 10.67, rounded";

    auto greyFloat = CreateImportConverter(ePixelGrey32);
    ASSERT_TRUE(greyFloat->Init());
    const float two[3] = {2.0f, 2.0f, 2.0f};
    EXPECT_EQ(As<float>(ConvertChunk(*greyFloat, two, 12, 1), 0), 1.0f) << "a grey float host is clamped to 1";

    auto grey16 = CreateImportConverter(ePixelGrey16);
    ASSERT_TRUE(grey16->Init());
    const uint8_t white[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(As<uint16_t>(ConvertChunk(*grey16, white, 6, 1), 0), 32768);

    auto out = CreateExportConverter(ePixelGrey8);
    ASSERT_TRUE(out->Init());
    const uint8_t one = 7;
    // One host byte becomes six file bytes: the sample is repeated for three channels, and each
    // channel stores it in two equal bytes.
    EXPECT_EQ(ConvertChunk(*out, &one, 1, 1), (std::vector<uint8_t>{7, 7, 7, 7, 7, 7}));
}

TEST(PixelConverters, SizesAndKindsAreChecked)
{
    auto converter = CreateExportConverter(ePixelRGB16);
    EXPECT_THROW(converter->GetMaxPixels(), EError) << "not initialised";
    ASSERT_TRUE(converter->Init());
    EXPECT_EQ(converter->GetMaxPixels(), 1000u);
    // A pixel count outside 1 to 1000 or a null source throws, whereas a source that is merely too
    // short makes SetSource return false.
    EXPECT_THROW(converter->Convert(1001), EError);
    EXPECT_THROW(converter->Convert(0), EError);
    EXPECT_THROW(converter->SetSource(nullptr, 6, 1), EError);
    std::vector<uint16_t> row(3000);
    // One RGB pixel of 16-bit samples takes 3 x 2 = 6 bytes, so 5 cannot hold it.
    EXPECT_FALSE(converter->SetSource(row.data(), 5, 1)) << "shorter than one pixel";
    EXPECT_TRUE(converter->SetSource(row.data(), 6000, 1000));

    auto fromFile = CreateImportConverter(ePixelRGB16);
    ASSERT_TRUE(fromFile->Init());
    const void *data = nullptr;
    uint32_t length = 0;
    // The length follows from the pixel count alone, 1000 x 3 x 2 bytes, and needs no earlier
    // SetSource or Convert.
    ASSERT_TRUE(fromFile->GetTarget(data, length, 1000));
    EXPECT_EQ(length, 6000u);

    // Built directly, because the factory returns null for the unsupported kind and Init would not
    // be reached. Init throws for that kind but returns false for the unknown number 7.
    CConvertBuffer<uint16_t, uint8_t, false> unsupported(ePixelRGB16, ePixelUnsupported);
    EXPECT_THROW(unsupported.Init(), EError);
    CConvertBuffer<uint16_t, uint8_t, false> unknown(ePixelRGB16, 7);
    EXPECT_FALSE(unknown.Init());
    EXPECT_EQ(CreateExportConverter(ePixelUnsupported), nullptr);

    // A grey side leaves room for 1000 pixels as well (3000 / 3).
    auto grey = CreateExportConverter(ePixelGrey16);
    ASSERT_TRUE(grey->Init());
    EXPECT_EQ(grey->GetMaxPixels(), 1000u);
    // The host side holds 1000 x 2 bytes and the file side 1000 x 3 x 2, since a grey host still
    // writes three channels.
    EXPECT_EQ(grey->GetSourceBufferSize(), 2000u);
    EXPECT_EQ(grey->GetTargetBufferSize(), 6000u);

    SPnmHeader header;
    // The call also fills the header passed in, which the next check reads.
    EXPECT_EQ(std::string(grey->GetTargetHeader(header, 4, 3).magic), "P6");
    EXPECT_EQ(header.maxval, 65535);
    // A negative scale in a PFM header marks little-endian floats.
    EXPECT_EQ(PnmHeaderForKind(ePixelRGB32, 4, 3).maxval, -1);
}

} // namespace

} // namespace PixelConverters_test
