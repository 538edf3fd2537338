// The light-shape operators: where the placed shape lights the image, the
// window's darkening, the geometry sets, the empty slot and tiny images.
#include "engine/kernels/light/LightKernels.h"

#include "engine/runtime/core/MP_Textures.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "tests/engine/kernels/KernelTestRecord.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace LightShapes_test
{
namespace
{
using testsupport::ImageRGB16;
using testsupport::KernelDriver;

struct SLightOperator
{
    const char *name;
    KernelDriver driver;
    int firstSlot;
    int lastSlot;
    int splineRow;
    int comboRow;
    int geometryRow;
};
const SLightOperator kOperators[] = {
    {"StructureGlow", MP_calcPixelStructureGlow, 600, 623, 7, 8, 9},
    {"LightBorder", MP_calcPixelLightBorder, 630, 653, 7, 8, 9},
    {"FaultExposure", MP_calcPixelFaultExposure, 680, 689, 7, 8, 9},
    {"LightWindow", MP_calcPixelLightWindow, 790, 799, 5, 6, 7},
    {"StructureLaser", MP_calcPixelStructureLaser, 930, 941, 7, 8, 9},
};

// An 8-bit RGB texture in `slot`: value `v` everywhere, or a bright disc on
// black when `disc` is set.
void InstallTexture(int slot, int size, uint8_t v, bool disc = false)
{
    ASSERT_EQ(MP_UI_AllocTexture(slot, size, size, 3, 0), MP_SUCCESS);
    uint8_t *t = MP_GetTextureData(slot);
    const int r = size / 3;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int dx = x - size / 2, dy = y - size / 2;
            const bool lit = !disc || dx * dx + dy * dy < r * r;
            for (int c = 0; c < 3; ++c)
                t[(y * size + x) * 3 + c] = lit ? v : 0;
        }
}

class LightShapes : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureEngineStarted(); }
    void TearDown() override
    {
        for (int slot : m_slots)
            MP_UI_FreeTexture(slot);
    }
    void install(int slot, int size, uint8_t v, bool disc = false)
    {
        InstallTexture(slot, size, v, disc);
        m_slots.push_back(slot);
    }

    // The operator's defaults that matter here: Typ 0, Winkel at no turn,
    // Intensität 0.75, hue and saturation in the middle, a flat mask of 1,
    // full opacity.
    static std::unique_ptr<MP_Params> record(const SLightOperator &op)
    {
        auto p = testsupport::KernelTestRecord();
        if (op.driver == MP_calcPixelStructureGlow) {
            p->p[2][0] = 0.5f;
            p->p[4][0] = p->p[5][0] = 0.5f;
            p->p[6][0] = p->p[6][1] = 0.5f;
            p->p[1][0] = 0.25f;
        } else if (op.driver != MP_calcPixelLightWindow) {
            p->p[5][0] = p->p[6][0] = 0.5f;
        }
        p->p[3][0] = 0.75f;
        for (int i = 0; i < 6; ++i) {
            p->p[op.splineRow][2 * i] = 0.2f * (float)i;
            p->p[op.splineRow][2 * i + 1] = 1.0f;
        }
        p->p[op.comboRow][1] = 100.0f;
        return p;
    }

    std::vector<int> m_slots;
};

// At Größe 0 the frame texture spans exactly the image: the row job leaves
// the first column and what maps to the texture's last texel column and row
// black, the column job only those rows. Aura 0: no halo.
TEST_F(LightShapes, FrameShapesSpanTheImageAndLeaveTheirLastTexelsBlack)
{
    struct SCase
    {
        const SLightOperator &op;
        bool columnBlack; // the row job's unlit columns 0, 62, 63
    };
    const SCase cases[] = {{kOperators[1], true}, {kOperators[2], false}};
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.op.name);
        install(c.op.firstSlot, 32, 255);
        auto p = record(c.op);
        p->p[4][0] = 0.0f; // Aura
        const ImageRGB16 black(64, 64, 3, 0);
        const ImageRGB16 out = testsupport::ApplyKernel(c.op.driver, black, *p);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool dark = y >= 62 || (c.columnBlack && (x == 0 || x >= 62));
                for (int ch = 0; ch < 3; ++ch) {
                    if (dark)
                        ASSERT_EQ(out.at(x, y, ch), 0) << x << "," << y;
                    else
                        ASSERT_GT(out.at(x, y, ch), 40000) << x << "," << y; // 0.75 of the white light
                }
            }
    }
}

TEST_F(LightShapes, LightWindowWithoutLightDarkensTwice)
{
    // No light and Aura 0: both passes darken the masked image to c^1.2
    // (1 + 0.8 x 0.25).
    const SLightOperator &op = kOperators[3];
    install(op.firstSlot, 16, 0);
    auto p = record(op);
    p->p[3][0] = 0.25f;
    p->p[4][0] = 0.0f;
    const ImageRGB16 out = testsupport::ApplyKernel(op.driver, testsupport::MakeFlatRGB16(20, 10, 32768, 32768, 32768), *p);
    for (uint16_t v : out.pixels)
        ASSERT_NEAR(v, 24154, 2);
}

TEST_F(LightShapes, GlowOutsideTheImageLeavesItUnchanged)
{
    const SLightOperator &op = kOperators[0];
    install(op.firstSlot, 16, 255);
    auto p = record(op);
    p->p[6][0] = 4.0f; // far to the right of the image
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(40, 30, 3);
    EXPECT_EQ(testsupport::ApplyKernel(op.driver, source, *p).pixels, source.pixels);
}

// One additive geometry set over the left half: the operators change the
// left half and keep the right half (within two 16-bit steps).
TEST_F(LightShapes, AnAdditiveSetOverTheLeftHalfKeepsTheRightHalf)
{
    constexpr int kWidth = 48, kHeight = 32;
    for (const int k : {0, 3, 4}) {
        const SLightOperator &op = kOperators[k];
        SCOPED_TRACE(op.name);
        install(op.firstSlot, 16, 230, true);
        auto p = record(op);
        p->p[1][0] = 0.5f;
        p->p[4][0] = k == 3 ? 1.0f : p->p[4][0]; // a visible window halo
        const float set[8] = {1.0f, 0.25f, 1.0f, 1.0f, 1.0f, 1.0f, 0.25f, 0.5f};
        std::copy(set, set + 8, p->p[op.geometryRow]);

        auto prepared = std::make_unique<MP_Params>(*p);
        ASSERT_EQ(MP_prepareGeometrySets(kWidth, kHeight, op.geometryRow, prepared.get()), MP_SUCCESS);
        const ImageRGB16 source = testsupport::MakeRampRGB16(kWidth, kHeight);
        const ImageRGB16 out = testsupport::ApplyKernel(op.driver, source, *p);
        int changedInside = 0, outside = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const float g = MP_calcGeometryMethodOpacity(x, y, kWidth, kHeight, op.geometryRow, prepared.get());
                int diff = 0;
                for (int c = 0; c < 3; ++c)
                    diff = std::max(diff, std::abs(out.at(x, y, c) - source.at(x, y, c)));
                if (g <= 0.0f) {
                    ++outside;
                    ASSERT_LE(diff, 2) << x << "," << y;
                } else if (g >= 0.99f && diff > 100) {
                    ++changedInside;
                }
            }
        EXPECT_GE(outside, kWidth * kHeight / 3) << "the right half lies outside the set";
        EXPECT_GT(changedInside, kWidth * kHeight / 8) << "the left half is lit";
    }
}

TEST_F(LightShapes, EmptySlotFailsWithTheDestinationUntouched)
{
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(24, 16, 5);
    for (const SLightOperator &op : kOperators) {
        SCOPED_TRACE(op.name);
        ASSERT_EQ(MP_GetTextureData(op.lastSlot), nullptr);
        auto p = record(op);
        p->p[0][0] = 1.0f; // the last slot, left empty
        ImageRGB16 destination(24, 16, 3, 0x5A5A);
        EXPECT_EQ(op.driver(24, 16, const_cast<uint16_t *>(source.data()), destination.data(), 6, 6, p.get()),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(destination.pixels, ImageRGB16(24, 16, 3, 0x5A5A).pixels);
        ImageRGB16 inPlace = source;
        EXPECT_EQ(op.driver(24, 16, inPlace.data(), inPlace.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
        EXPECT_EQ(inPlace.pixels, source.pixels);
    }
}

TEST_F(LightShapes, OnePixelAndTwoPixelImagesRun)
{
    for (const SLightOperator &op : kOperators) {
        SCOPED_TRACE(op.name);
        install(op.firstSlot, 16, 200, true);
        for (const int width : {1, 2}) {
            SCOPED_TRACE(std::to_string(width) + " x 1");
            ImageRGB16 image = testsupport::MakeNoiseRGB16(width, 1, 9);
            auto p = record(op);
            EXPECT_EQ(op.driver(width, 1, image.data(), image.data(), 6, 6, p.get()), MP_SUCCESS);
        }
    }
}
} // namespace

} // namespace LightShapes_test
