// Engine start and shut-down, lookup tables, work buffers, texture slots and
// system queries.
#include "engine/runtime/start/MP_Engine.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/core/MP_WorkBuffers.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestHome.h"
#include "tests/support/NothrowAllocations.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace MP_Engine_test
{
namespace
{
uint64_t fnv1a(const void *data, size_t bytes)
{
    const uint8_t *p = static_cast<const uint8_t *>(data);
    uint64_t h = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < bytes; ++i) {
        h ^= p[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

class EngineStart : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
};

// Restarts the engine the way the test program started it.
void restartQuietly(int threads)
{
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetDebugLevel(0);
}
} // namespace

TEST_F(EngineStart, IdealThreadCountIsLimitedToOneToSixtyFour)
{
    const int restore = MP_UI_GetThreadCount();
    struct Case { int ideal; int expected; };
    for (const Case &c : {Case{0, 1}, Case{-3, 1}, Case{100, 64}, Case{7, 7}}) {
        restartQuietly(c.ideal);
        EXPECT_EQ(MP_UI_GetThreadCount(), c.expected) << "ideal " << c.ideal;
    }
    restartQuietly(restore);
}

TEST_F(EngineStart, ValueTablesHoldTheirDocumentedEntries)
{
    EXPECT_EQ(MP_ExpLut[0], 1.0f);
    EXPECT_EQ(MP_ExpLut[65535], (float)std::exp(-1.0));
    EXPECT_EQ(MP_Log2Lut[0], 0.001f); // log2(1) = 0 replaced: callers divide by it
    EXPECT_EQ(MP_Log2Lut[65535], 1.0f);
    EXPECT_EQ(MP_SqrtTable[65535], 1.0f);
    EXPECT_FLOAT_EQ(MP_SqrtTable[16384], std::sqrt(16384.0f / 65535.0f));
    EXPECT_FLOAT_EQ(MP_Sqrt4Table[16384], std::sqrt(std::sqrt(16384.0f / 65535.0f)));
    // The other names of the tables are the same memory.
    EXPECT_EQ(&MP_ExpTable[0], &MP_ExpLut[0]);
    EXPECT_EQ(&MP_SqrtLut[0], &MP_SqrtTable[0]);
    EXPECT_EQ(&MP_SharedCurveLut[0], &MP_CurveLut[0]);

    EXPECT_EQ(MP_ZoomTable[0], 0);
    EXPECT_EQ(MP_ZoomTable[128], 8224); // 128 / 255 of 16384, truncated
    EXPECT_EQ(MP_ZoomTable[255], 16384);
}

TEST_F(EngineStart, DirectionTablePacksUnitDirections)
{
    struct Case { int i, j, k; int expected; };
    const Case cases[] = {
        {0, 0, 0, 0x000000},    // black has no direction
        {31, 0, 0, 0xFE0000},   // pure red: 255 * 0.96875 / (0.96875 + 0.001)
        {16, 16, 16, 0x939393}, // grey: 255 / sqrt(3), slightly less through the 0.001
        {31, 31, 31, 0x939393}, // brightness does not change the direction
        {1, 2, 3, 0x4387CA},
        {0, 31, 31, 0x00B4B4},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MP_DirectionTable[c.i * 1024 + c.j * 32 + c.k], c.expected) << c.i << "," << c.j << "," << c.k;
}

// Both pictures were written to PNG once and looked at: the wheel has red at
// the top, yellow-green right, cyan at the bottom, blue-violet left, a white
// centre and a black rim; the fractal is the Mandelbrot set (cardioid right
// of the centre, bulb and antenna left) in black on a teal ground.
TEST_F(EngineStart, PickerPicturesMatchTheirCheckedRendering)
{
    EXPECT_EQ(fnv1a(MP_ColorWheelImage, sizeof(MP_ColorWheelImage)), 0x2fe77887f08877d9ull);
    EXPECT_EQ(fnv1a(MP_PickerBackground, sizeof(MP_PickerBackground)), 0xb7884e194c318083ull);
    // Spot checks that say what went wrong when the checksums differ.
    const uint16_t *centre = MP_ColorWheelImage + (40 * 80 + 40) * 3;
    EXPECT_EQ(centre[0], 65535);
    EXPECT_EQ(centre[2], 65535);
    const uint16_t *top = MP_ColorWheelImage + (20 * 80 + 40) * 3; // half-saturated red of half value
    EXPECT_EQ(top[0], 32767);
    EXPECT_EQ(top[1], 16383);
    const uint16_t *cardioid = MP_PickerBackground + (125 * 250 + 159) * 3; // c = (-0.2, 0)
    EXPECT_EQ(cardioid[0] + cardioid[1] + cardioid[2], 0);
    const uint16_t *corner = MP_PickerBackground; // escapes after one step
    EXPECT_EQ(corner[0], 23174);
    EXPECT_EQ(corner[1], 32426);
}

TEST(OptimizerBuffers, KeptForSmallerRequestsAndRenewedWhiteForLarger)
{
    MP_UI_FreeOptimizerBuffers(1);
    ASSERT_EQ(MP_UI_AllocOptimizerBuffers(8, 6, 1), 0);
    uint16_t *image = MP_UI_GetOptimizerImageBuffer();
    uint16_t *mask = MP_UI_GetOptimizerMaskBuffer();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(MP_UI_GetOptimizerWorkBuffer(), nullptr);
    EXPECT_EQ(mask[0], 65535);
    EXPECT_EQ(mask[8 * 6 - 1], 65535);

    // Smaller: same buffers, larger stored size kept; the mask is refilled
    // only on request.
    mask[3] = 7;
    ASSERT_EQ(MP_UI_AllocOptimizerBuffers(4, 4, 0), 0);
    EXPECT_EQ(MP_UI_GetOptimizerImageBuffer(), image);
    EXPECT_EQ(MP_UI_GetOptimizerBufferWidth(), 8);
    EXPECT_EQ(MP_UI_GetOptimizerBufferHeight(), 6);
    EXPECT_EQ(mask[3], 7);
    ASSERT_EQ(MP_UI_AllocOptimizerBuffers(6, 8, 1), 0); // same pixel count, other shape
    EXPECT_EQ(MP_UI_GetOptimizerBufferWidth(), 8);
    EXPECT_EQ(mask[3], 65535);

    // Larger: new buffers of the new size with a white mask.
    ASSERT_EQ(MP_UI_AllocOptimizerBuffers(20, 10, 0), 0);
    EXPECT_EQ(MP_UI_GetOptimizerBufferWidth(), 20);
    EXPECT_EQ(MP_UI_GetOptimizerBufferHeight(), 10);
    const uint16_t *newMask = MP_UI_GetOptimizerMaskBuffer();
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(newMask[i], 65535) << i;

    MP_UI_FreeOptimizerBuffers(0);
    EXPECT_EQ(MP_UI_GetOptimizerImageBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetOptimizerBufferWidth(), 0);
    EXPECT_EQ(MP_UI_GetOptimizerBufferHeight(), 0);
    // A negative size is refused instead of becoming a huge allocation.
    EXPECT_NE(MP_UI_AllocOptimizerBuffers(-4, 5, 1), 0);
    EXPECT_EQ(MP_UI_GetOptimizerMaskBuffer(), nullptr);
    // When one of the three fails, none is kept and the size is 0 x 0.
    {
        testalloc::FailNothrowArrays failing(2);
        EXPECT_EQ(MP_UI_AllocOptimizerBuffers(4, 4, 1), -1);
    }
    EXPECT_EQ(MP_UI_GetOptimizerImageBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetOptimizerMaskBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetOptimizerBufferWidth(), 0);
}

TEST(ScratchBuffer, GrowsOnlyAndRetriesAfterAFailedAllocation)
{
    MP_UI_FreeScratchBuffer(); // the state of a fresh engine
    EXPECT_EQ(MP_GetScratchBuffer(0), nullptr);

    void *block = MP_GetScratchBuffer(1000);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(MP_GetScratchBuffer(0), block);
    EXPECT_EQ(MP_GetScratchBuffer(1000), block);
    EXPECT_EQ(MP_GetScratchBuffer(10), block);

    // A failed allocation is not remembered: the next request of any size
    // allocates again instead of failing for every size up to the failed one.
    {
        testalloc::FailNothrowArrays failing;
        EXPECT_EQ(MP_GetScratchBuffer(5000), nullptr);
    }
    EXPECT_NE(MP_GetScratchBuffer(10), nullptr);
    MP_UI_FreeScratchBuffer();
}

TEST(TransferBuffer, RecordFilledOnlyForASuccessfulAllocation)
{
    MP_UI_AllocTransferBuffer(4, 3, 48);
    ASSERT_NE(MP_TransferBuffer.data, nullptr);
    EXPECT_EQ(MP_TransferBuffer.width, 4);
    EXPECT_EQ(MP_TransferBuffer.height, 3);
    EXPECT_EQ(MP_TransferBuffer.bitsPerPixel, 48);
    EXPECT_EQ(&MP_TransferImage, &MP_TransferBuffer);

    {
        testalloc::FailNothrowArrays failing;
        MP_UI_AllocTransferBuffer(8, 8, 16);
    }
    EXPECT_EQ(MP_TransferBuffer.data, nullptr);
    EXPECT_EQ(MP_TransferBuffer.width, 0);
    EXPECT_EQ(MP_TransferBuffer.bitsPerPixel, 0);

    MP_UI_AllocTransferBuffer(-2, 3, 16);
    EXPECT_EQ(MP_TransferBuffer.data, nullptr);
    MP_UI_FreeTransferBuffer();
}

TEST(TextureSlots, AllocateFreeAndIgnoreSlotsOutOfRange)
{
    MP_FreeAllTextures();
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);

    ASSERT_EQ(MP_UI_AllocTexture(5, 4, 3, 6, 2), 0);
    EXPECT_NE(MP_GetTextureData(5), nullptr);
    EXPECT_EQ(MP_GetTextureWidth(5), 4);
    EXPECT_EQ(MP_GetTextureHeight(5), 3);
    EXPECT_EQ(MP_TextureSlots[5].kind, 2);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 72.0);

    MP_UI_FreeTexture(5);
    EXPECT_EQ(MP_GetTextureData(5), nullptr);
    EXPECT_EQ(MP_GetTextureWidth(5), -1);
    EXPECT_EQ(MP_TextureSlots[5].kind, -1);
    EXPECT_EQ(MP_TextureSlots[5].bytesPerPixel, 0);

    // Out of range: setters do nothing, getters answer "empty".
    for (int slot : {-1, MP_TEXTURE_SLOTS}) {
        MP_UI_SetTextureRequired(slot, 1);
        EXPECT_EQ(MP_UI_GetTextureRequired(slot), 0);
        EXPECT_NE(MP_UI_AllocTexture(slot, 2, 2, 3, 0), 0);
        EXPECT_EQ(MP_GetTextureData(slot), nullptr);
        EXPECT_EQ(MP_GetTextureWidth(slot), -1);
        EXPECT_EQ(MP_GetTextureHeight(slot), -1);
    }
    MP_UI_SetTextureRequired(1279, 1);
    EXPECT_EQ(MP_UI_GetTextureRequired(1279), 1);
    MP_UI_SetTextureRequired(1279, 0);

    // A handed-over block belongs to the slot from then on.
    auto *block = static_cast<uint8_t *>(std::malloc(2 * 2 * 3));
    MP_UI_SetTexture(7, 2, 2, block, 3);
    EXPECT_EQ(MP_GetTextureData(7), block);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 12.0);
    MP_FreeAllTextures();
    EXPECT_EQ(MP_GetTextureData(7), nullptr);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

TEST(Grey16, MeanOfTheThreeChannelsTruncated)
{
    const std::vector<uint16_t> rgb = {0, 0, 2, 65535, 65535, 65535, 1, 2, 4, 100, 200, 301};
    std::vector<uint16_t> grey(4, 9);
    MP_RGB16toGrey16(rgb.data(), grey.data(), 2, 2);
    EXPECT_EQ(grey, (std::vector<uint16_t>{0, 65535, 2, 200}));
    MP_RGB16toGrey16(rgb.data(), grey.data(), 0, 2); // empty size: nothing written
    MP_RGB16toGrey16(nullptr, grey.data(), 2, 2);
    EXPECT_EQ(grey[0], 0);
}

namespace
{
std::vector<std::string> g_released;
void releaseAutoAdapt() { g_released.push_back("auto-adapt " + std::to_string(MP_GetTextureWidth(3))); }
void releasePreviewLabel() { g_released.push_back("preview label"); }
void releaseCreateMask() { g_released.push_back("create mask " + std::to_string(MP_UI_GetOptimizerBufferWidth())); }
} // namespace

TEST_F(EngineStart, ExitReleasesInItsOrderThroughTheRegisteredHooks)
{
    g_released.clear();
    MP_RegisterExitHook(MP_ExitHook::CreateMaskBuffer, releaseCreateMask);
    MP_RegisterExitHook(MP_ExitHook::AutoAdaptBuffers, releaseAutoAdapt);
    MP_RegisterExitHook(MP_ExitHook::PreviewLabel, releasePreviewLabel);
    ASSERT_EQ(MP_UI_AllocTexture(3, 2, 2, 6, 0), 0);
    ASSERT_EQ(MP_UI_AllocOptimizerBuffers(5, 5, 1), 0);
    ASSERT_NE(MP_GetScratchBuffer(64), nullptr);

    const int level = MP_UI_GetDebugLevel();
    MP_UI_SetDebugLevel(1);
    ::testing::internal::CaptureStdout();
    MP_UI_Exit();
    const std::string out = ::testing::internal::GetCapturedStdout();
    MP_UI_SetDebugLevel(level);

    // Auto-adapt buffers go before the textures, the create-mask buffer
    // before the optimizer set.
    EXPECT_EQ(g_released, (std::vector<std::string>{"auto-adapt 2", "preview label", "create mask 5"}));
    EXPECT_EQ(out, "MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
    EXPECT_EQ(MP_GetTextureData(3), nullptr);
    EXPECT_EQ(MP_UI_GetOptimizerMaskBuffer(), nullptr);
    EXPECT_EQ(MP_GetScratchBuffer(0), nullptr);

    for (MP_ExitHook hook : {MP_ExitHook::AutoAdaptBuffers, MP_ExitHook::PreviewLabel, MP_ExitHook::CreateMaskBuffer})
        MP_RegisterExitHook(hook, nullptr);
    // The shut-down line belongs to debug level 1 only.
    MP_UI_SetDebugLevel(2);
    ::testing::internal::CaptureStdout();
    MP_UI_Exit();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    MP_UI_SetDebugLevel(level);
}

TEST(SystemQueries, MemoryAndDiskSpaceInMegabytes)
{
    float total = 0.0f, available = 0.0f;
    MP_GetMemoryStatus(&total, &available);
    EXPECT_GT(total, 0.0f);
    EXPECT_GE(available, 1024.0f);
    MP_GetMemoryStatus(nullptr, nullptr); // null outputs are skipped

    double diskTotal = 0.0, diskFree = 0.0;
    const double returned = MP_GetDiskSpace(testsupport::TestHomeFolder().c_str(), &diskTotal, &diskFree);
    EXPECT_GT(diskTotal, 0.0);
    EXPECT_GE(diskFree, 0.0);
    EXPECT_LE(diskFree, diskTotal);
    EXPECT_EQ(returned, diskFree);

    EXPECT_EQ(MP_GetDiskSpace("/no/such/folder/anywhere", &diskTotal, &diskFree), 0.0);
    EXPECT_EQ(diskTotal, -1.0);
    EXPECT_EQ(diskFree, -1.0);
    EXPECT_EQ(MP_GetDiskSpace(nullptr, &diskTotal, nullptr), 0.0);
}

} // namespace MP_Engine_test
