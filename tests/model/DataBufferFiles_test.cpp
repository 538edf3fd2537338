// Data-buffer files: one worker per file, odd sizes round-trip with and
// without compression, and every failure is reported, on saving and loading.
#include "model/DataBufferFiles.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/DataBufferBatch.h"
#include "gui/toolkit/HelperExceptions.h"
#include "gui/toolkit/MainWindowServices.h"
#include "tests/support/EngineFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace DataBufferFiles_test
{
namespace
{

// The compression setting and the transfer functions outlive a single test, so the fixture puts
// the setting back and takes the functions out again after each one.
class DataBufferFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        // Read before the ASSERT, because TearDown runs even when SetUp fails and would otherwise
        // write back the initial 1 instead of the user's setting.
        m_iCompress = MP_UI_GetCompressData();
        ASSERT_TRUE(m_folder.isValid());
    }
    void TearDown() override
    {
        MP_UI_SetCompressData(m_iCompress);
        SetDataBufferTransfers(nullptr, nullptr);
    }
    QString Path(const QString &name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
    int m_iCompress = 1;
};

// Since 7 * 256 is a multiple of 256, the first term alone repeats every 256 bytes. The i / 509
// term shifts the later stretches: with seed 0, byte 0 is 0 and byte 512 is 1. Data moved to a
// wrong place is thus more likely to show.
std::vector<uint8_t> Pattern(size_t bytes, int seed)
{
    std::vector<uint8_t> data(bytes);
    for (size_t i = 0; i < bytes; ++i)
        data[i] = static_cast<uint8_t>(i * 7 + seed * 13 + i / 509);
    return data;
}

TEST_F(DataBufferFilesTest, OddSizesRoundTripWithAndWithoutCompression)
{
    // (width, height, bytes per pixel): an RGB16 image and two Grey16 masks.
    const int widths[3] = {37, 1001, 3};
    // The buffers come to 37 * 11 * 6 = 2442, 1001 * 7 * 2 = 14014 and 3 * 1 * 2 = 6 bytes.
    const int heights[3] = {11, 7, 1};
    const int bytes[3] = {6, 2, 2};
    for (const int compress : {0, 1}) {
        MP_UI_SetCompressData(compress);
        std::vector<std::vector<uint8_t>> original, loaded;
        void *saveBuffers[3];
        void *loadBuffers[3];
        const QString paths[3] = {Path("image"), Path("mask1"), Path("mask2")};
        for (int i = 0; i < 3; ++i) {
            // Both rounds write to the same paths. The seed differs between them, so a file left
            // from the first round would not pass in the second.
            original.push_back(Pattern(size_t(widths[i]) * heights[i] * bytes[i], i + compress));
            loaded.emplace_back(original.back().size(), 0xEE);
            // The pointer stays valid while the outer vector grows: its elements are moved, and a
            // moved vector keeps its storage.
            saveBuffers[i] = original.back().data();
            loadBuffers[i] = loaded.back().data();
        }
        ASSERT_EQ(MT_SaveDataBuffer(3, paths, saveBuffers, widths, heights, bytes), 0) << compress;
        ASSERT_EQ(MT_LoadDataBuffer(3, paths, loadBuffers, widths, heights, bytes), 0) << compress;
        EXPECT_EQ(loaded, original) << compress;
    }
}

TEST_F(DataBufferFilesTest, FailuresAreReportedOnSavingAndLoading)
{
    // 64 bytes are exactly 8 * 4 pixels of 2 bytes, the size the arrays below describe.
    std::vector<uint8_t> a = Pattern(64, 1), b = Pattern(64, 2);
    const int widths[2] = {8, 8}, heights[2] = {4, 4}, bytes[2] = {2, 2};
    const QString paths[2] = {Path("no such folder/a"), Path("b")};
    void *buffers[2] = {a.data(), b.data()};
    EXPECT_EQ(MT_SaveDataBuffer(2, paths, buffers, widths, heights, bytes), 1) << "the first file cannot be written";
    // A missing array is answered with -2, apart from the 1 for a file that failed.
    EXPECT_EQ(MT_SaveDataBuffer(2, paths, nullptr, widths, heights, bytes), -2);
    EXPECT_EQ(MT_LoadDataBuffer(2, paths, buffers, nullptr, heights, bytes), -2);
    // Here the array exists and only its entries are null. Such entries are skipped, so even the
    // path that cannot be written causes no failure.
    void *none[2] = {nullptr, nullptr};
    EXPECT_EQ(MT_SaveDataBuffer(2, paths, none, widths, heights, bytes), 0) << "no buffer, no worker";
    EXPECT_EQ(MT_LoadDataBuffer(2, paths, buffers, widths, heights, bytes), 1) << "a missing file";

    // Through the toolkit's batch, with the model's transfers handed in.
    SetDataBufferTransfers(&MT_SaveDataBuffer, &MT_LoadDataBuffer);
    // The batch works on b's memory, so b has to outlive it. The first Load comes before "c"
    // exists and must throw; after Save the same batch loads without change.
    SDataBufferBatch batch;
    batch.m_Names.append(Path("c"));
    batch.m_Buffers.append(b.data());
    batch.m_Widths.append(8);
    batch.m_Heights.append(4);
    batch.m_BytesPerPixel.append(2);
    EXPECT_THROW(batch.Load(), Helper::CExceptionIOFailure);
    EXPECT_NO_THROW(batch.Save());
    EXPECT_NO_THROW(batch.Load());
}

} // namespace

} // namespace DataBufferFiles_test
