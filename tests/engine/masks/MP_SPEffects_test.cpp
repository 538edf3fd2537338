// The selective painter's effect frame with recording effect operations in
// place of the real ones: the region, the copy, the order of the steps, which
// masks count, the failures, the ambient light around the effects, and the
// bands.
#include "engine/masks/MP_AmbientLight.h"
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_SPEffects.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "tests/support/EngineChecks.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace MP_SPEffects_test
{
namespace
{
using Pixels = std::vector<uint16_t>;
using Strings = std::vector<std::string>;

// The log is global because the hooks are plain functions that receive nothing but the call. The
// fixture empties it before each test; a test that looks names up case by case has to clear it
// between the cases.
Strings g_calls;
// This is a shallow copy, and the memory behind its pointers need not outlive the frame, so the
// tests read only the region numbers from it after the call returns.
SSPEffectCall g_lastCall;

// The value of an ESPHook is the index here, so the entries have to stay in the order of the enum.
// The first fifteen are the standard slots, named by their number.
const char *const kNames[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
                              "CF", "CZ", "ComTable", "Com", "Lum", "Grad", "Phong", "UV", "Tex"};

// The hook's identity is a template argument, since the call itself does not say which hook it
// went to. Each hook therefore gets its own function that knows its name.
template <int Hook> void record(const SSPEffectCall &call)
{
    std::string name = kNames[Hook];
    // The two map steps also log their margin, so that the order test can check how far each map
    // is widened, as in "Lum/3".
    if (Hook == (int)ESPHook::LuminanceMap || Hook == (int)ESPHook::GradientMap)
        name += "/" + std::to_string(call.margin);
    g_calls.push_back(name);
    g_lastCall = call;
}

// The UV map hook returns a pointer and so needs a function and a setter of its own. With the null
// result the texture step is still called, as the order test expects "Tex" after "UV".
const uint8_t *recordUVMap(const SSPEffectCall &call)
{
    record<(int)ESPHook::UVMap>(call);
    return nullptr;
}

// Expose stand-in: adds the mask value / 16 to every channel of the region,
// in the frame's bands.
struct BrightenBlock : KernelJobBlock
{
    SSPEffectCall call;
};
void brightenRows(MP_Job job)
{
    // The rows of the job are image rows, because the band runner is given y0 and y1 of the call.
    // Bands share no destination row, so they can write without locking.
    const SSPEffectCall &c = job.blockAs<BrightenBlock>().call;
    const SSePa_CalcParams &p = *c.params;
    for (int y = job.y_begin; y < job.y_end; ++y)
        for (int x = c.x0; x < c.x1; ++x) {
            // The maps turn an image position into a mask position, which lets the mask differ in
            // size from the image. The row map holds row numbers, not offsets, hence the
            // multiplication by the mask width.
            const int m = p.pSTD_Mask[c.slot][c.rowMap[y] * p.iMaskWidth + c.columnMap[x]];
            uint16_t *px = p.pDestination + ((size_t)y * p.iWidth + x) * 3;
            for (int k = 0; k < 3; ++k)
                px[k] = (uint16_t)std::min(65535, px[k] + m / 16);
        }
}
// Neither the intensity nor the active flag is looked at here. Whether the image gets brighter
// thus depends only on the frame deciding to call the hook.
void brighten(const SSPEffectCall &call)
{
    g_calls.push_back("brighten");
    // The block lives on this stack and the job only points to it, so the bands must be done
    // before this function returns.
    BrightenBlock block;
    block.call = call;
    MP_Job job;
    job.block = &block;
    MP_RunSPEffectBands(brightenRows, job, call.y0, call.y1, call.x1 - call.x0);
}

template <int... Hooks> void installRecorders(std::integer_sequence<int, Hooks...>)
{
    (MP_SetSPEffectHook(static_cast<ESPHook>(Hooks), record<Hooks>), ...);
}

// Values lie between 1000 and 60999. None is 0, so a copied pixel can be told from the zeroed
// destination, and a full mask adds 65535 / 16 = 4095, which gives at most 65094 and never reaches
// the clamp.
Pixels gradient(int width, int height)
{
    Pixels image((size_t)width * height * 3);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = (uint16_t)((i * 257) % 60000 + 1000);
    return image;
}

// Hooks, ambient light and the memory gate are global engine state. The constructor sets up a
// known state and the destructor puts it back, which also happens when an ASSERT leaves the test
// early.
class SPEffects : public ::testing::Test
{
protected:
    SPEffects()
    {
        testsupport::EnsureEngineStarted();
        installRecorders(std::make_integer_sequence<int, (int)ESPHook::Count>());
        MP_SetSPUVMapHook(recordUVMap);
        g_calls.clear();
        MP_UI_SetSPAmbientLight(0, 0, 0.0f, 0.0f);
        Resize(40, 30, 40, 30);
    }
    ~SPEffects() override
    {
        for (int i = 0; i < (int)ESPHook::Count; ++i)
            MP_SetSPEffectHook(static_cast<ESPHook>(i), nullptr);
        MP_SetSPUVMapHook(nullptr);
        MP_UI_SetSPAmbientLight(0, 0, 0.0f, 0.0f);
        MP_SetWorkMemoryGate(nullptr);
    }

    // Starts a case afresh: the record is reset, so masks, position and brush set earlier are gone
    // and Standard has to be called after this, not before. The pointers are taken last because
    // refilling the vectors can move their storage.
    void Resize(int width, int height, int maskWidth, int maskHeight)
    {
        source = gradient(width, height);
        destination.assign(source.size(), 0);
        mask.assign((size_t)maskWidth * maskHeight, 65535);
        p = SSePa_CalcParams();
        p.iWidth = width;
        p.iHeight = height;
        p.iMaskWidth = maskWidth;
        p.iMaskHeight = maskHeight;
        p.pSeriesImage = source.data();
        p.pSource = source.data();
        p.pDestination = destination.data();
    }
    // With the default arguments the slot counts as active. The mask pointer is shared by all
    // slots set this way.
    void Standard(int slot, int active = 1, float intensity = 0.5f)
    {
        p.pSTD_Mask[slot] = mask.data();
        p.iSTD_Active[slot] = active;
        p.fSTD_Intensity[slot] = intensity;
    }
    // Whether exactly the pixels of [x0, x1) x [y0, y1) were copied.
    ::testing::AssertionResult CopiedRegion(int x0, int y0, int x1, int y1) const
    {
        for (int y = 0; y < p.iHeight; ++y)
            for (int x = 0; x < p.iWidth; ++x) {
                const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
                const size_t i = ((size_t)y * p.iWidth + x) * 3;
                // Only the first channel of a pixel is compared. Outside the region the
                // destination must still hold the 0 from Resize.
                if (destination[i] != (inside ? source[i] : 0))
                    return ::testing::AssertionFailure() << "pixel " << x << "," << y;
            }
        return ::testing::AssertionSuccess();
    }

    Pixels source, destination, mask;
    SSePa_CalcParams p;
};
} // namespace

TEST_F(SPEffects, RegionFollowsTheBrushAndIsCopied)
{
    struct Case { const char *why; int w, h, mw, mh, x, y; float size; int x0, y0, x1, y1; };
    // A brush size of 0.01 reaches 7 mask pixels to each side. In the last case the image is 4
    // times the mask, so x runs from (50 - 7) x 4 = 172 to (50 + 7) x 4 = 228 and y from (25 - 7)
    // x 4 = 72 to (25 + 7) x 4 = 128.
    const Case cases[] = {
        {"no position: the whole image", 40, 30, 40, 30, -1, 5, 0.01f, 0, 0, 40, 30},
        {"brush at the mask corner: clamped", 40, 30, 40, 30, 0, 0, 0.01f, 0, 0, 7, 7},
        {"mask 100 x 50 on image 400 x 200: scaled square", 400, 200, 100, 50, 50, 25, 0.01f, 172, 72, 228, 128},
    };
    for (const Case &c : cases) {
        Resize(c.w, c.h, c.mw, c.mh);
        // One active slot is needed so that a hook is called and g_lastCall describes this case.
        // The recorder leaves the pixels alone, so the copy can be checked afterwards.
        Standard(2);
        p.iPositionX = c.x;
        p.iPositionY = c.y;
        p.fBrushSize = c.size;
        ASSERT_EQ(MP_CalcSPEffectsFrame(&p, 31), MP_SUCCESS) << c.why;
        EXPECT_EQ(g_lastCall.x0, c.x0) << c.why;
        EXPECT_EQ(g_lastCall.y0, c.y0) << c.why;
        EXPECT_EQ(g_lastCall.x1, c.x1) << c.why;
        EXPECT_EQ(g_lastCall.y1, c.y1) << c.why;
        EXPECT_TRUE(CopiedRegion(c.x0, c.y0, c.x1, c.y1)) << c.why;
    }
}

TEST_F(SPEffects, FamilyMaskZeroOnlyCopies)
{
    Standard(2);
    // The copy follows the brush even when no family is selected: 10 - 3 = 7 up to, but not
    // including, 10 + 3 = 13.
    p.iPositionX = 10;
    p.iPositionY = 10;
    p.fBrushSize = 0.005f; // 3 mask pixels
    ASSERT_EQ(MP_CalcSPEffectsFrame(&p, 0), MP_SUCCESS);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(CopiedRegion(7, 7, 13, 13));
}

TEST_F(SPEffects, StepsRunInTheirOrder)
{
    for (int slot = 0; slot < MP_SP_STD_SLOTS; ++slot)
        Standard(slot);
    p.pCF_Mask[0] = p.pCZ_Mask[0] = p.pCOM_Mask[0] = p.pTXT_Mask[0] = mask.data();
    p.pCOM_Image[0] = source.data(); // any RGB16 image of mask size
    p.iCF_Active[0] = p.iCZ_Active[0] = p.iCOM_Active[0] = p.iTXT_Active[0] = 1;
    p.fCF_Intensity[0] = p.fCZ_Intensity[0] = p.fCOM_Intensity[0] = p.fTXT_Intensity[0] = 1.0f;
    p.iTXT_TextureIdx[0] = 0;
    // The value 31 lets all the families set up above run. A luminance map comes directly before
    // each of 13, 8, 9 and 6, because the steps in between change the image that the map is made
    // from.
    ASSERT_EQ(MP_CalcSPEffectsFrame(&p, 31), MP_SUCCESS);
    // Margins of the luminance maps on 40 x 30: textures trunc(40 x 0.02) = 0,
    // Details and Beauty at least 3, Sharpen 1.
    EXPECT_EQ(g_calls, (Strings{"7", "14", "ComTable", "Com", "Lum/0", "Grad/1", "Phong", "UV", "Tex", "CF", "CZ",
                                "0", "12", "Lum/3", "13", "1", "2", "Lum/3", "8", "Lum/3", "9", "5", "3", "4", "10",
                                "11", "Lum/1", "6"}));
}

TEST_F(SPEffects, OnlyMasksThatCountRun)
{
    struct Case { const char *why; bool hasMask; int active; float intensity; int textureIndex; bool runs; };
    // Each row is applied to standard slot 3 and to texture mask 2 alike. The last rows probe both
    // ends of the accepted texture indices, 0 to 1279.
    const Case cases[] = {
        {"active", true, 1, 0.5f, 0, true},
        {"active flag 2", true, 2, 0.5f, 0, false},
        {"null mask", false, 1, 0.5f, 0, false},
        {"intensity 0", true, 1, 0.0f, 0, false},
        {"texture index -1", true, 1, 0.5f, -1, false},
        {"texture index 1280", true, 1, 0.5f, 1280, false},
        {"texture index 1279", true, 1, 0.5f, 1279, true},
    };
    for (const Case &c : cases) {
        Resize(40, 30, 40, 30);
        g_calls.clear();
        Standard(3, c.active, c.intensity);
        // Standard has just stored a valid pointer, so the null case has to overwrite it
        // afterwards.
        p.pSTD_Mask[3] = c.hasMask ? mask.data() : nullptr;
        p.pTXT_Mask[2] = c.hasMask ? mask.data() : nullptr;
        p.iTXT_Active[2] = c.active;
        p.fTXT_Intensity[2] = c.intensity;
        p.iTXT_TextureIdx[2] = c.textureIndex;
        ASSERT_EQ(MP_CalcSPEffectsFrame(&p, 31), MP_SUCCESS);
        // Whole strings are compared, so a logged "Lum/3" is not mistaken for slot 3.
        const bool standardRan = std::find(g_calls.begin(), g_calls.end(), "3") != g_calls.end();
        const bool textureRan = std::find(g_calls.begin(), g_calls.end(), "Tex") != g_calls.end();
        // A standard slot has no texture index and would run in the rows that vary it, so those
        // rows judge the texture alone.
        if (c.textureIndex == 0) {
            EXPECT_EQ(standardRan, c.runs) << c.why;
        }
        EXPECT_EQ(textureRan, c.runs) << c.why;
    }
}

TEST_F(SPEffects, RefusedRecordsAndAFailedAllocationWriteNothing)
{
    Standard(2);
    // The copy still points to the same destination, so the check at the end covers this refused
    // call too.
    SSePa_CalcParams noOriginal = p;
    noOriginal.pSeriesImage = nullptr;
    EXPECT_EQ(MP_CalcSPEffectsFrame(&noOriginal, 31), MP_ZEROPOINTER);
    EXPECT_EQ(MP_CalcSPEffectsFrame(nullptr, 31), MP_ZEROPOINTER);
    // With the gate answering false, work memory cannot be had. The destination must stay zero
    // even so, which means the frame allocates before it copies.
    MP_SetWorkMemoryGate([] { return false; });
    EXPECT_EQ(MP_CalcSPEffectsFrame(&p, 31), MP_OUTOFMEMORY);
    MP_SetWorkMemoryGate(nullptr);
    EXPECT_EQ(destination, Pixels(source.size(), 0));
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(SPEffects, AmbientLightSpreadsTheChangeOnlyWhenAMaskIsActive)
{
    MP_SetSPEffectHook(MP_SPStandardHook(2), brighten);
    // Softness 0 blurs nothing, so an unchanged image stays exact (a box
    // blur may lift a flat difference plane by a step at small kernels).
    struct Case { const char *why; int type; int active; float intensity; float softness; bool wholeImage; };
    const Case cases[] = {
        {"type 0: only the brush square", 0, 1, 0.5f, 0.25f, false},
        {"no active mask: only the brush square", 2, 2, 0.5f, 0.25f, false},
        {"intensity 0 counts as active but changes nothing", 2, 1, 0.0f, 0.0f, true},
        {"on, a mask active: the whole image", 2, 1, 0.5f, 0.25f, true},
    };
    for (const Case &c : cases) {
        Resize(40, 30, 40, 30);
        Standard(2, c.active, c.intensity);
        p.iPositionX = 20;
        p.iPositionY = 15;
        p.fBrushSize = 0.005f;
        MP_UI_SetSPAmbientLight(1, c.type, 1.0f, c.softness);
        ASSERT_EQ(MP_CalcSPEffectsFrame(&p, 31), MP_SUCCESS);
        // An active flag of 2 and an intensity of 0 both keep the hook from running, yet only the
        // flag of 2 also keeps the ambient light from widening the region.
        const bool changed = c.active == 1 && c.intensity > 0.0f;
        if (!changed) {
            // Nothing ran: exactly the region was copied, and the ambient
            // light adds nothing to an unchanged image.
            EXPECT_TRUE(c.wholeImage ? CopiedRegion(0, 0, 40, 30) : CopiedRegion(17, 12, 23, 18)) << c.why;
        } else if (c.wholeImage) {
            // Copied and brightened everywhere, then the change spread.
            for (size_t i = 0; i < destination.size(); ++i)
                ASSERT_GT(destination[i], source[i]) << c.why << ": value " << i;
        } else {
            for (int y = 0; y < 30; ++y) {
                for (int x = 0; x < 40; ++x) {
                    const bool inside = x >= 17 && x < 23 && y >= 12 && y < 18;
                    const size_t i = ((size_t)y * 40 + x) * 3;
                    // Outside the square 20 - 3 to 20 + 3 by 15 - 3 to 15 + 3 the destination is
                    // still 0, below every source value, so "greater" holds exactly where the
                    // pixel was copied and brightened.
                    ASSERT_EQ(destination[i] > source[i], inside) << c.why << ": " << x << "," << y;
                }
            }
        }
    }
    EXPECT_EQ(MP_GetAutoAdaptCapacity(), 0); // released at the end of the call
}

TEST_F(SPEffects, SameBytesAtEveryThreadCount)
{
    MP_SetSPEffectHook(MP_SPStandardHook(2), brighten);
    // Image and mask sizes are in no whole ratio and the 67 rows do not divide evenly into bands,
    // so a mistake at a band border would show.
    Resize(101, 67, 50, 40);
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = (uint16_t)(i * 997 % 65536);
    Standard(2);
    MP_UI_SetSPAmbientLight(1, 6, 0.7f, 0.3f);
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
        // Cleared for each run, or a pixel that one run fails to write would keep the right value
        // from the run before.
        std::fill(destination.begin(), destination.end(), 0);
        EXPECT_EQ(MP_CalcSPEffectsFrame(&p, 31), MP_SUCCESS);
        return testsupport::BytesOf(destination);
    }));
}

} // namespace MP_SPEffects_test
