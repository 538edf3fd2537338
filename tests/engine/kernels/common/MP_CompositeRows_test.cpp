// The composite row workers against a reference written from their five
// steps (geometry opacity, layer method, opacity, clamp and geometry blend,
// truncation), in their fast form (no layer method, no geometry) and their
// general form, in place and apart; and the fixed-point opacity mix.
#include "engine/kernels/common/MP_CompositeRows.h"

#include "engine/kernels/common/MP_OpFrame.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_LayerBlend.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace MP_CompositeRows_test
{
using testsupport::ImageRGB16;

namespace
{
// Holds the parameter record and frame block for composite runs. The images are bound only in
// run(), so one object can be used for several runs with the same method, opacity and geometry, as
// the in-place test does.
struct SComposite
{
    std::unique_ptr<MP_Params> params = std::make_unique<MP_Params>();
    MP_FrameBlock block;

    SComposite(int layerMethod, float opacity)
    {
        std::memset(params.get(), 0, sizeof(MP_Params));
        block.layerMethod = layerMethod;
        block.opacity = opacity;
    }
    // One additive, soft-edged set over the left part of the image in `row`.
    void addGeometry(int width, int height, int row)
    {
        const float set[8] = {1.0f, 0.3f, 0.35f, 0.5f, 0.5f, 1.0f, 0.3f, 0.45f};
        std::copy(set, set + 8, params->p[row]);
        // The preparation reads the set just copied into the row and is given the image size, so
        // it comes after the copy and needs the size of the image that is composited later. A
        // failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_EQ(MP_prepareGeometrySets(width, height, row, params.get()), MP_SUCCESS);
        ASSERT_NE(params->geometry_needed, 0);
    }
    // The worker over the whole image in thread-count bands.
    void run(MP_JobWorker worker, const ImageRGB16 &source, const ImageRGB16 &effect, uint16_t *target)
    {
        block.width = source.width;
        block.height = source.height;
        block.source = source.data();
        // The cast is there for the type of the field. The effect image is const and serves
        // several cases, so a worker that wrote through this pointer would change the input of the
        // cases after it.
        block.effect = const_cast<uint16_t *>(effect.data());
        block.target = target;
        MP_Job job;
        job.params = params.get();
        job.block = &block;
        MP_OpRunOnePass(worker, job, source.height);
    }
};

// The five steps for one pixel, from the description.
void Reference(const uint16_t *s, const uint16_t *e, float g, int method, float opacity, uint16_t *out)
{
    // Mirrors the workers step by step in single precision. The tests compare for exact equality,
    // so the order of the operations and the factor 1/65535 matter here as much as the formulas.
    float base[3], effect[3];
    for (int c = 0; c < 3; ++c) {
        base[c] = s[c] * (1.0f / 65535.0f);
        effect[c] = e[c] * (1.0f / 65535.0f);
    }
    // Outside the geometry the base still takes the way through float and back, so some values
    // come out one lower than in the source. A plain copy would not match.
    if (g <= 0.0f) {
        for (int c = 0; c < 3; ++c)
            out[c] = (uint16_t)(base[c] * 65535.0f);
        return;
    }
    if (method > 0) {
        // The layer method writes to a separate buffer, so that base and effect stay unchanged
        // while it computes its three channels.
        float layered[3];
        MP_calcLayerMethod(layered, base, effect, method);
        std::copy(layered, layered + 3, effect);
    }
    for (int c = 0; c < 3; ++c) {
        // From opacity 1 on the effect is taken as it is. Mixing with 1.5 would instead give -0.5
        // * base + 1.5 * effect.
        float x = opacity < 1.0f ? base[c] * (1.0f - opacity) + effect[c] * opacity : effect[c];
        // The limit comes before the geometry blend: a layered value of 1.4 at g = 0.5 enters the
        // blend as 1.0.
        x = x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x);
        if (g < 1.0f)
            x = base[c] * (1.0f - g) + x * g;
        // The cast truncates and does not round: 0.5 becomes 32767.
        out[c] = (uint16_t)(x * 65535.0f);
    }
}
} // namespace

TEST(CompositeRows, NoLayerMethodFullOpacityWritesTheWorkImageThroughFloats)
{
    testsupport::EnsureEngineStarted();
    // Every 16-bit value once in the work image (65536 values = 21846 pixels).
    ImageRGB16 effect(21846, 1, 3);
    // The image has 21846 * 3 = 65538 samples, two more than there are 16-bit values; those two
    // are filled with 65535 and left out of the check.
    for (size_t i = 0; i < effect.pixels.size(); ++i)
        effect.pixels[i] = (uint16_t)(i < 65536 ? i : 65535);
    // The source is one constant value, so a worker that let it into the result would miss the
    // expected ramp almost everywhere.
    const ImageRGB16 source(effect.width, 1, 3, 12345);
    ImageRGB16 out(effect.width, 1, 3);
    SComposite composite(0, 1.0f);
    composite.run(MP_JobCompositeRow4, source, effect, out.data());
    int lower = 0;
    for (size_t i = 0; i < 65536; ++i) {
        // The subtraction is done in int, so a result above its input shows up as negative and is
        // caught by the next check.
        ASSERT_LE(effect.pixels[i] - out.pixels[i], 1) << "value " << i;
        ASSERT_GE(effect.pixels[i] - out.pixels[i], 0) << "value " << i;
        lower += effect.pixels[i] - out.pixels[i];
    }
    // The exact count ties the worker to this single-precision way of converting. An integer copy
    // would give 0, and different rounding could give another number.
    EXPECT_EQ(lower, 512) << "trunc(v * (1/65535) * 65535) is one lower at 512 values";
}

TEST(CompositeRows, FollowsItsStepsInPlaceAndApart)
{
    testsupport::EnsureEngineStarted();
    const int width = 37, height = 23;
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(width, height, 3u);
    const ImageRGB16 effect = testsupport::MakeNoiseRGB16(width, height, 4u);
    struct Case
    {
        const char *why;
        int method;
        float opacity;
        bool geometry;
        MP_JobWorker worker;
        int row;
    };
    // The row must match the worker's number, because MP_JobCompositeRow8 reads its geometry from
    // row 8 of the record. The same number goes to addGeometry and to the reference opacity.
    const Case cases[] = {
        {"fast path: opacity mix only", 0, 0.5f, false, MP_JobCompositeRow2, 2},
        {"fast path: opacity above 1 keeps the effect", 0, 1.5f, false, MP_JobCompositeRow3, 3},
        {"layer method without geometry", 5, 0.7f, false, MP_JobCompositeRow5, 5},
        {"geometry: base outside, soft edge blended", 0, 1.0f, true, MP_JobCompositeRow8, 8},
        {"layer method, opacity and geometry", 12, 0.4f, true, MP_JobCompositeRow9, 9},
        {"the row number is only the geometry row", 1, 0.9f, true, MP_JobCompositeRow10, 10},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.why);
        SComposite composite(k.method, k.opacity);
        if (k.geometry)
            composite.addGeometry(width, height, k.row);
        ImageRGB16 apart(width, height, 3);
        composite.run(k.worker, source, effect, apart.data());
        // Here source and target are the same buffer. This works only if a worker has read what it
        // needs of a pixel's source before it overwrites that pixel.
        ImageRGB16 inPlace = source;
        composite.run(k.worker, inPlace, effect, inPlace.data());
        EXPECT_TRUE(inPlace.pixels == apart.pixels) << "destination = source must give the same result";
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Takes the opacity from the sets prepared in this composite's record, with the
                // same width and height as in addGeometry. Without geometry 1.0 makes the
                // reference skip both geometry branches.
                const float g = k.geometry
                                    ? MP_calcGeometryMethodOpacity(x, y, width, height, k.row, composite.params.get())
                                    : 1.0f;
                uint16_t expected[3];
                Reference(&source.at(x, y), &effect.at(x, y), g, k.method, k.opacity, expected);
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(apart.at(x, y, c), expected[c]) << x << "," << y << " channel " << c;
            }
    }
}

TEST(CompositeRows, OpacityMixInFixedPoint)
{
    testsupport::EnsureEngineStarted();
    const ImageRGB16 noise = testsupport::MakeNoiseRGB16(19, 7, 9u);
    const ImageRGB16 black(19, 7, 3, 0);
    const ImageRGB16 white(19, 7, 3, 65535);
    struct Case
    {
        const char *why;
        float opacity;
        const ImageRGB16 &source;
        const ImageRGB16 &effect;
        int expected; // -1: the effect image exactly
    };
    // Opacity 0.5 gives f = 8192, and 8192 * 65535 >> 14 is 32767.5 cut to 32767. With f = 16384
    // the shift undoes the product exactly, which is why opacity 1 can be compared bit for bit,
    // unlike the path through float.
    const Case cases[] = {
        {"opacity 1 copies the work image exactly (f = 16384)", 1.0f, black, noise, -1},
        {"half of white over black", 0.5f, black, white, 32767},
        {"opacity 0 keeps the source", 0.0f, white, black, 65535},
        {"an opacity above 1 is limited to 1", 3.0f, black, noise, -1},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.why);
        SComposite composite(0, k.opacity);
        ImageRGB16 out(19, 7, 3);
        composite.run(MP_JobOpacityMixRow, k.source, k.effect, out.data());
        if (k.expected < 0)
            EXPECT_TRUE(out.pixels == k.effect.pixels);
        else
            EXPECT_TRUE(out.pixels == ImageRGB16(19, 7, 3, (uint16_t)k.expected).pixels);
    }
    // A mix in between: (f w + (16384 - f) s) >> 14 with f = trunc(0.3 * 16384).
    SComposite composite(0, 0.3f);
    ImageRGB16 out(19, 7, 3);
    composite.run(MP_JobOpacityMixRow, white, noise, out.data());
    // 0.3 * 16384 = 4915.2 is cut to 4915, which leaves 11469 for the source. A noise value of 0
    // over white therefore gives 11469 * 65535 >> 14 = 45875.
    const uint32_t f = (uint32_t)(0.3f * 16384.0f);
    for (size_t i = 0; i < out.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], (uint16_t)((f * noise.pixels[i] + (16384 - f) * 65535u) >> 14)) << i;
}

} // namespace MP_CompositeRows_test
