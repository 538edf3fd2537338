#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/blur/MP_BoxBlurRGB16Rows.h"
#include "engine/runtime/blur/MP_BoxBlurGrey16Stream.h"
#include "engine/runtime/blur/MP_BoxBlurRGB16Stream.h"
#include "engine/runtime/blur/MP_BoxStreamChunks.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Simd.h"

#include "tests/support/EngineChecks.h"
#include "tests/support/TestImages.h"

#include "tests/support/NothrowAllocations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace MP_BoxBlur_test
{
using testsupport::BytesOf;

namespace
{

// ---------------------------------------------------------------------------
// A plain reference: every output sample sums its whole window with explicit
// clamped or wrapped coordinates (O(r) per sample) and applies the member's
// normalisation formula written out once more here.

enum class Norm { RGB16, Fixed16, Grey16Unsigned, Grey16Signed, FloatPlane, FloatRGB };
enum class Halves { Both, HorizontalOnly, VerticalOnly };

struct Layout
{
    int stride;
    int mask; // blurred channels
};

Layout layoutOf(Norm n)
{
    switch (n) {
    case Norm::RGB16: return {3, 7};
    case Norm::Fixed16: return {3, 5};
    case Norm::FloatRGB: return {3, 7};
    default: return {1, 1};
    }
}

int edgeIndex(int i, int n, bool wrap)
{
    if (wrap)
        return ((i % n) + n) % n;
    return std::clamp(i, 0, n - 1);
}

// 16-bit samples; the sum is taken as int64 so the reference cannot overflow.
int64_t sample16(uint16_t v, Norm n) { return n == Norm::Grey16Signed ? (int64_t)(int16_t)v : (int64_t)v; }

uint16_t normalise16(int64_t s, int r, Norm n)
{
    const int64_t w = 2LL * r + 1;
    switch (n) {
    case Norm::RGB16: {
        const uint64_t v = ((uint64_t)(16777816 / w) * (uint64_t)s) >> 24;
        return (uint16_t)std::min<uint64_t>(v, 65535);
    }
    case Norm::Grey16Signed: return (uint16_t)(int16_t)(((65536 / w) * (s >> 8)) >> 8); // arithmetic shifts
    default: return (uint16_t)(((uint64_t)(65536 / w) * ((uint64_t)s >> 8)) >> 8);
    }
}

std::vector<uint16_t> refPass16(const std::vector<uint16_t> &in, int w, int h, int r, Norm n, bool wrap, Halves halves)
{
    const Layout l = layoutOf(n);
    std::vector<uint16_t> mid = in, out = in;
    auto at = [&](const std::vector<uint16_t> &img, int x, int y, int c) { return img[((size_t)y * w + x) * l.stride + c]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < l.stride; ++c) {
                if (!((l.mask >> c) & 1))
                    continue;
                if (halves != Halves::VerticalOnly) {
                    int64_t s = 0;
                    for (int i = -r; i <= r; ++i)
                        s += sample16(at(in, edgeIndex(x + i, w, wrap), y, c), n);
                    mid[((size_t)y * w + x) * l.stride + c] = normalise16(s, r, n);
                }
            }
    if (halves == Halves::HorizontalOnly)
        return mid;
    const std::vector<uint16_t> &src = halves == Halves::VerticalOnly ? in : mid;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < l.stride; ++c) {
                if (!((l.mask >> c) & 1))
                    continue;
                int64_t s = 0;
                for (int j = -r; j <= r; ++j)
                    s += sample16(at(src, x, edgeIndex(y + j, h, wrap), c), n);
                out[((size_t)y * w + x) * l.stride + c] = normalise16(s, r, n);
            }
    return out;
}

std::vector<float> refPassFloat(const std::vector<float> &in, int w, int h, int r, Norm n)
{
    const int stride = layoutOf(n).stride;
    const double win = 2.0 * r + 1;
    std::vector<float> mid(in.size()), out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < stride; ++c) {
                double s = 0;
                for (int i = -r; i <= r; ++i)
                    s += in[((size_t)y * w + edgeIndex(x + i, w, false)) * stride + c];
                mid[((size_t)y * w + x) * stride + c] = (float)(n == Norm::FloatRGB ? s : s / win);
            }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < stride; ++c) {
                double s = 0;
                for (int j = -r; j <= r; ++j)
                    s += mid[((size_t)edgeIndex(y + j, h, false) * w + x) * stride + c];
                double v = n == Norm::FloatRGB ? s / win / win : s / win;
                if (n == Norm::FloatPlane)
                    v = std::max(v, 0.0);
                out[((size_t)y * w + x) * stride + c] = (float)v;
            }
    return out;
}

// Pass radii of the members' split rules, before the cut to width - 1.
std::vector<int> evenRadii(int radius, int passes) { return std::vector<int>(passes, radius / passes); }
std::vector<int> ceilRadii(int radius, int passes)
{
    std::vector<int> radii;
    const int step = (radius + passes - 1) / passes;
    for (int i = 0, left = radius; i < passes; ++i, left -= step)
        radii.push_back(std::min(left, step));
    return radii;
}
std::vector<int> stepRadii(int radius, int passes) // (radius + 1) / passes per pass
{
    std::vector<int> radii;
    const int step = (radius + 1) / passes;
    for (int i = 0, left = radius; i < passes; ++i, left -= step)
        radii.push_back(std::min(left, step));
    return radii;
}

// Whole reference blur: passes compound, each cut to width - 1; passes of
// radius <= 0 are skipped.
template <class T>
std::vector<T> refBlur(std::vector<T> img, int w, int h, const std::vector<int> &radii, Norm n, bool wrap, Halves halves)
{
    for (int r : radii) {
        if (r <= 0)
            continue;
        r = std::min(r, w - 1);
        if constexpr (std::is_same_v<T, float>)
            img = refPassFloat(img, w, h, r, n);
        else
            img = refPass16(img, w, h, r, n, wrap, halves);
    }
    return img;
}

// ---------------------------------------------------------------------------
// The members in one shape: (radius, passes, w, h, src, dst) -> code.

using Run16 = std::function<int(int, int, int, int, const uint16_t *, uint16_t *)>;
using RunF = std::function<int(int, int, int, int, const float *, float *)>;

struct Member16
{
    const char *name;
    Norm norm;
    bool wrap;
    Halves halves;
    std::vector<int> (*radii)(int, int);
    Run16 run;
};

std::vector<uint16_t> g_temp; // caller temporaries of the Temp members

uint16_t *tempFor(int w, int h)
{
    g_temp.assign(w > 0 && h > 0 ? (size_t)w * h * 3 : 0, 0);
    return g_temp.data();
}

MP_Params *recordWith(float radius, float passes)
{
    static MP_Params record;
    std::memset(&record, 0, sizeof(record));
    record.p[0][0] = radius;
    record.p[1][0] = passes;
    return &record;
}

std::vector<int> oneRadius(int radius, int) { return {radius}; }

const std::vector<Member16> &members16()
{
    static const std::vector<Member16> m = {
        {"MP_BlurGrey16Seemless", Norm::Grey16Signed, true, Halves::Both, evenRadii,
         [](int r, int p, int w, int h, const uint16_t *s, uint16_t *d) {
             return MP_BlurGrey16Seemless(w, h, s, d, 2, 2, recordWith((float)r, (float)p));
         }},
        {"MP_MT_BlurGrey16", Norm::Grey16Signed, false, Halves::Both, evenRadii,
         [](int r, int p, int w, int h, const uint16_t *s, uint16_t *d) {
             return MP_MT_BlurGrey16(r, p, w, h, s, d, 2, 2);
         }},
        {"MP_MT_BlurGrey16Temp", Norm::Grey16Signed, false, Halves::Both, evenRadii,
         [](int r, int p, int w, int h, const uint16_t *s, uint16_t *d) {
             return MP_MT_BlurGrey16Temp(r, p, w, h, s, d, 2, 2, tempFor(w, h));
         }},
        {"MP_BlurGrey16SeemlessKernelSize", Norm::Grey16Unsigned, true, Halves::Both, stepRadii,
         [](int r, int p, int w, int h, const uint16_t *s, uint16_t *d) {
             return MP_BlurGrey16SeemlessKernelSize(w, h, s, d, 2, 2, recordWith((float)r, (float)p));
         }},
        {"MP_MT_BlurUnsignedShortBufferKernelSize", Norm::Grey16Unsigned, false, Halves::Both, ceilRadii,
         [](int r, int p, int w, int h, const uint16_t *s, uint16_t *d) {
             return MP_MT_BlurUnsignedShortBufferKernelSize(r, p, w, h, s, d, 2, 2);
         }},
        {"MP_MT_BlurUnsignedShortBufferKernelSizeTemp", Norm::Grey16Unsigned, false, Halves::Both, evenRadii,
         [](int r, int p, int w, int h, const uint16_t *s, uint16_t *d) {
             return MP_MT_BlurUnsignedShortBufferKernelSizeTemp(r, p, w, h, s, d, 2, 2, tempFor(w, h));
         }},
        {"MP_MT_BlurRGB16", Norm::RGB16, false, Halves::Both, evenRadii,
         [](int r, int p, int w, int h, const uint16_t *s, uint16_t *d) {
             return MP_MT_BlurRGB16(r, p, w, h, s, d, 6, 6);
         }},
        {"MP_MT_BlurRGB16Temp", Norm::RGB16, false, Halves::Both, evenRadii,
         [](int r, int p, int w, int h, const uint16_t *s, uint16_t *d) {
             return MP_MT_BlurRGB16Temp(r, p, w, h, s, d, 6, 6, tempFor(w, h));
         }},
        {"MP_MT_HorBlurRGB16", Norm::RGB16, false, Halves::HorizontalOnly, oneRadius,
         [](int r, int, int w, int h, const uint16_t *s, uint16_t *d) { return MP_MT_HorBlurRGB16(r, w, h, s, d); }},
        {"MP_MT_VerBlurRGB16", Norm::RGB16, false, Halves::VerticalOnly, oneRadius,
         [](int r, int, int w, int h, const uint16_t *s, uint16_t *d) { return MP_MT_VerBlurRGB16(r, w, h, s, d); }},
        {"MP_MT_BlurRGB16Fixed16", Norm::Fixed16, false, Halves::Both, evenRadii,
         [](int r, int p, int w, int h, const uint16_t *s, uint16_t *d) {
             return MP_MT_BlurRGB16Fixed16(r, p, w, h, s, d, 6, 6);
         }},
    };
    return m;
}

std::vector<uint16_t> noise16(size_t count, uint32_t seed)
{
    std::vector<uint16_t> v(count);
    uint32_t s = seed;
    for (uint16_t &x : v) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        x = (uint16_t)(s >> 16);
    }
    return v;
}

std::vector<float> noiseFloat(size_t count, uint32_t seed) // -1 .. 1
{
    std::vector<float> v(count);
    const std::vector<uint16_t> n = noise16(count, seed);
    for (size_t i = 0; i < count; ++i)
        v[i] = (float)n[i] / 32767.5f - 1.0f;
    return v;
}

constexpr uint16_t kSentinel = 0xABCD;

struct Shape
{
    int w, h, radius, passes;
};

// Odd sizes; windows narrower and wider than the image; a tall narrow image
// (radius cut to width - 1 also for the vertical half); a one-column image.
const Shape kShapes[] = {
    {13, 9, 1, 1}, {13, 9, 5, 2}, {13, 9, 9, 2}, {13, 9, 10, 3}, {13, 9, 20, 1},
    {13, 9, 12, 2}, {3, 17, 10, 1}, {1, 5, 3, 1}, {13, 9, 7, 7},
};

} // namespace

TEST(BoxBlur, EveryMemberMatchesThePlainReference)
{
    for (const Member16 &m : members16()) {
        const int stride = layoutOf(m.norm).stride;
        for (const Shape &s : kShapes) {
            SCOPED_TRACE(testing::Message() << m.name << " " << s.w << "x" << s.h << " radius " << s.radius
                                            << " passes " << s.passes);
            const std::vector<uint16_t> src = noise16((size_t)s.w * s.h * stride, 7 + s.radius);
            std::vector<uint16_t> dst(src.size(), kSentinel);
            ASSERT_EQ(m.run(s.radius, s.passes, s.w, s.h, src.data(), dst.data()), MP_SUCCESS);

            std::vector<uint16_t> expected =
                refBlur(src, s.w, s.h, m.radii(s.radius, s.passes), m.norm, m.wrap, m.halves);
            if (m.norm == Norm::Fixed16) // the second channel of the destination is never written
                for (size_t i = 1; i < expected.size(); i += 3)
                    expected[i] = kSentinel;
            ASSERT_TRUE(testsupport::SamplesNear(expected.data(), dst.data(), s.w, s.h, stride, 0));
        }
    }
}

TEST(BoxBlur, FloatMembersMatchThePlainReference)
{
    struct MemberF { const char *name; Norm norm; RunF run; };
    const MemberF members[] = {
        {"MP_BlurFloatBuffer", Norm::FloatPlane,
         [](int r, int p, int w, int h, const float *s, float *d) { return MP_BlurFloatBuffer(r, p, w, h, s, d, 4, 4); }},
        {"MP_MT_BlurFloatRGB", Norm::FloatRGB,
         [](int r, int p, int w, int h, const float *s, float *d) { return MP_MT_BlurFloatRGB(r, p, w, h, s, d, 12, 12); }},
    };
    for (const MemberF &m : members) {
        const int stride = layoutOf(m.norm).stride;
        for (const Shape &s : kShapes) {
            SCOPED_TRACE(testing::Message() << m.name << " " << s.w << "x" << s.h << " radius " << s.radius
                                            << " passes " << s.passes);
            const std::vector<float> src = noiseFloat((size_t)s.w * s.h * stride, 11 + s.radius);
            std::vector<float> dst(src.size(), -7.0f);
            ASSERT_EQ(m.run(s.radius, s.passes, s.w, s.h, src.data(), dst.data()), MP_SUCCESS);
            const std::vector<float> expected =
                refBlur(src, s.w, s.h, evenRadii(s.radius, s.passes), m.norm, false, Halves::Both);
            // Running float sums against double sums of whole windows.
            ASSERT_TRUE(testsupport::SamplesNear(expected.data(), dst.data(), s.w, s.h, stride, 2e-5f));
        }
    }
    // Only the plane member keeps results non-negative.
    const std::vector<float> dark(9 * 7 * 3, -0.5f);
    std::vector<float> out(dark.size());
    ASSERT_EQ(MP_BlurFloatBuffer(2, 1, 9, 7, dark.data(), out.data(), 4, 4), MP_SUCCESS);
    EXPECT_EQ(*std::min_element(out.begin(), out.begin() + 9 * 7), 0.0f);
    ASSERT_EQ(MP_MT_BlurFloatRGB(2, 1, 9, 7, dark.data(), out.data(), 12, 12), MP_SUCCESS);
    EXPECT_NEAR(out[0], -0.5f, 1e-6f);
}

// The fixed-point constants: 16777816 / (2r + 1) overshoots white by a step,
// which the cap hides at radius 1 but not at radius 1000; the 16-bit scale
// loses a little in each half.
TEST(BoxBlur, ConstantWhiteThroughTheFixedPointScales)
{
    {
        std::vector<uint16_t> img((size_t)1201 * 5 * 3, 65535);
        std::vector<uint16_t> out(img.size());
        ASSERT_EQ(MP_MT_BlurRGB16(1, 1, 1201, 5, img.data(), out.data(), 6, 6), MP_SUCCESS);
        EXPECT_EQ(*std::min_element(out.begin(), out.end()), 65535);
        ASSERT_EQ(MP_MT_BlurRGB16(1000, 1, 1201, 5, img.data(), out.data(), 6, 6), MP_SUCCESS);
        EXPECT_EQ(*std::min_element(out.begin(), out.end()), 65527);
        EXPECT_EQ(*std::max_element(out.begin(), out.end()), 65527);
    }
    {
        const int w = 11, h = 7;
        std::vector<uint16_t> plane((size_t)w * h, 65535), out(plane.size()), temp(plane.size());
        ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeTemp(1, 1, w, h, plane.data(), out.data(), 2, 2, temp.data()),
                  MP_SUCCESS);
        EXPECT_EQ(temp[w * 3 + 5], 65449); // horizontal half, left in the caller's temporary
        EXPECT_EQ(out[w * 3 + 5], 65364);  // after the vertical half
        ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(1, 1, w, h, plane.data(), out.data(), 2, 2), MP_SUCCESS);
        EXPECT_EQ(*std::min_element(out.begin(), out.end()), 65364);
        EXPECT_EQ(*std::max_element(out.begin(), out.end()), 65364);
    }
}

// Rows wider than 32768 pixels: a window sum of 16-bit samples no longer fits
// 32 bits and must not wrap around.
TEST(BoxBlur, VeryWideRowsDoNotOverflowTheSums)
{
    const int w = 70001, h = 2, r = 35000;
    const int64_t win = 2LL * r + 1;
    auto scale24 = [&](int64_t v) { return std::min<int64_t>(65535, ((16777816 / win) * v * win) >> 24); };
    // The 16-bit planes blur at most radius 32767: wider, their scale
    // 65536 / (2r + 1) would be 0 and the plane black.
    const int64_t win16 = 2LL * 32767 + 1;
    auto scale16 = [&](int64_t v) { return ((65536 / win16) * ((v * win16) >> 8)) >> 8; };
    {
        std::vector<uint16_t> img((size_t)w * h * 3, 65535), out(img.size());
        ASSERT_EQ(MP_MT_BlurRGB16(r, 1, w, h, img.data(), out.data(), 6, 6), MP_SUCCESS);
        EXPECT_EQ(out[0], scale24(scale24(65535)));
        EXPECT_EQ(out[out.size() / 2 + 1], scale24(scale24(65535)));
    }
    {
        std::vector<uint16_t> plane((size_t)w * h, 65535), out(plane.size());
        ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(r, 1, w, h, plane.data(), out.data(), 2, 2), MP_SUCCESS);
        EXPECT_EQ(out[w + 17], scale16(scale16(65535)));
    }
    {
        std::vector<uint16_t> plane((size_t)w * h, (uint16_t)(int16_t)-32768), out(plane.size());
        ASSERT_EQ(MP_MT_BlurGrey16(r, 1, w, h, plane.data(), out.data(), 2, 2), MP_SUCCESS);
        EXPECT_EQ((int16_t)out[w + 17], (int16_t)scale16(scale16(-32768)));
    }
}

TEST(BoxBlur, RadiusSplitOverPasses)
{
    struct Case { const char *member; int radius, passes; std::vector<int> radii; };
    const Case cases[] = {
        {"MP_MT_BlurUnsignedShortBufferKernelSize", 9, 2, {5, 4}},     // ceil(9 / 2), then the rest
        {"MP_MT_BlurUnsignedShortBufferKernelSizeTemp", 9, 2, {4, 4}}, // 9 / 2 every pass
        {"MP_BlurGrey16SeemlessKernelSize", 10, 3, {3, 3, 3}},         // (10 + 1) / 3 every pass
        {"MP_MT_BlurUnsignedShortBufferKernelSize", 2, 3, {1, 1}},     // third pass has nothing left
        {"MP_MT_BlurRGB16", 9, 4, {2, 2, 2, 2}},
    };
    const int w = 23, h = 19;
    for (const Case &c : cases) {
        const Member16 &m = *std::find_if(members16().begin(), members16().end(),
                                          [&](const Member16 &x) { return std::strcmp(x.name, c.member) == 0; });
        const int stride = layoutOf(m.norm).stride;
        const std::vector<uint16_t> src = noise16((size_t)w * h * stride, 5);
        std::vector<uint16_t> out = src;
        ASSERT_EQ(m.run(c.radius, c.passes, w, h, out.data(), out.data()), MP_SUCCESS);
        const std::vector<uint16_t> expected = refBlur(src, w, h, c.radii, m.norm, m.wrap, Halves::Both);
        EXPECT_TRUE(testsupport::SamplesNear(expected.data(), out.data(), w, h, stride, 0))
            << c.member << " " << c.radius << " over " << c.passes;
    }
}

// Later passes blur the result again whether or not source and destination
// are one buffer (out of place, each pass would otherwise just redo the first).
TEST(BoxBlur, PassesCompoundInPlaceAndOutOfPlace)
{
    const int w = 31, h = 17;
    for (const Member16 &m : members16()) {
        if (m.halves != Halves::Both || m.norm == Norm::Fixed16)
            continue; // single halves need two buffers; Fixed16 leaves channel 2 of the destination as it was
        const int stride = layoutOf(m.norm).stride;
        const std::vector<uint16_t> src = noise16((size_t)w * h * stride, 3);
        EXPECT_TRUE(testsupport::InPlaceEqualsOutOfPlace(BytesOf(src), [&](const void *s, void *d) {
            return m.run(9, 3, w, h, static_cast<const uint16_t *>(s), static_cast<uint16_t *>(d));
        })) << m.name;
    }
    const std::vector<float> fsrc = noiseFloat((size_t)w * h * 3, 3);
    EXPECT_TRUE(testsupport::InPlaceEqualsOutOfPlace(BytesOf(fsrc), [&](const void *s, void *d) {
        return MP_MT_BlurFloatRGB(9, 3, w, h, static_cast<const float *>(s), static_cast<float *>(d), 12, 12);
    }));
    EXPECT_TRUE(testsupport::InPlaceEqualsOutOfPlace(BytesOf(fsrc), [&](const void *s, void *d) {
        return MP_BlurFloatBuffer(9, 3, w * 3, h, static_cast<const float *>(s), static_cast<float *>(d), 4, 4);
    }));
}

TEST(BoxBlur, SameResultAtEveryThreadCount)
{
    const int w = 101, h = 67;
    for (const Member16 &m : members16()) {
        const int stride = layoutOf(m.norm).stride;
        const std::vector<uint16_t> src = noise16((size_t)w * h * stride, 9);
        EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
            std::vector<uint16_t> dst(src.size(), 0);
            m.run(14, 2, w, h, src.data(), dst.data());
            return BytesOf(dst);
        })) << m.name;
    }
    const std::vector<float> fsrc = noiseFloat((size_t)w * h * 3, 9);
    EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
        std::vector<float> dst(fsrc.size(), 0.0f);
        MP_MT_BlurFloatRGB(14, 2, w, h, fsrc.data(), dst.data(), 12, 12);
        return BytesOf(dst);
    }));
}

// The instruction sets the RGB16 rows may run on; each must write the same bytes.
struct LaneWidth
{
    const char *name;
    bool avx2, avx512;
};
const LaneWidth kLaneWidths[] = {{"AVX-512", true, true}, {"AVX2", true, false}, {"baseline", false, false}};

void allowLanes(const LaneWidth &l)
{
    MP_SetAvx2Allowed(l.avx2);
    MP_SetAvx512Allowed(l.avx512);
}

// The RGB16 passes run row by row through all passes at once, in chunks of
// rows that each recompute the rows their edges need: every chunk split, lane
// width and in-place call must give the pass-by-pass picture.
TEST(BoxBlur, RGB16PassesAcrossChunksThreadsAndLaneWidths)
{
    struct Case
    {
        int w, h, radius, passes;
        const char *why;
    };
    const Case cases[] = {
        {70, 160, 20, 4, "four passes of 5: a chunk starts each pass 5 rows further up"},
        {37, 200, 3, 1, "one pass of 3 in many chunks; 111 values a row leave a tail after the vectors"},
        {53, 90, 27, 1, "radius 27: a running sum along the row instead of taps"},
        {40, 130, 32, 2, "two passes of 16 over the running sum"},
        {9, 400, 36, 4, "pass radius 9 cut to 8, the widest window taken tap by tap"},
        {61, 7, 8, 2, "fewer rows than the window: the ring holds the whole image"},
        {2, 50, 3, 1, "two pixels a row: the radius cut to 1"},
        {1700, 40, 20, 4, "rows of a few thousand values: four passes of 5 across many vectors"},
        {1300, 50, 32, 2, "two passes of 16 on wide rows"},
    };
    const int savedThreads = MP_UI_GetThreadCount();
    for (const Case &c : cases) {
        const std::vector<uint16_t> src = noise16((size_t)c.w * c.h * 3, 31 + c.radius);
        const std::vector<uint16_t> expected =
            refBlur(src, c.w, c.h, evenRadii(c.radius, c.passes), Norm::RGB16, false, Halves::Both);
        for (const LaneWidth &lanes : kLaneWidths)
            for (int threads : {1, 3, 8})
                for (bool inPlace : {false, true})
                    for (bool callerTemp : {false, true}) {
                        SCOPED_TRACE(testing::Message() << c.why << "; " << lanes.name << ", " << threads
                                                        << " threads" << (inPlace ? ", in place" : "")
                                                        << (callerTemp ? ", caller's temporary" : ""));
                        allowLanes(lanes);
                        MP_UI_SetThreadCount(threads);
                        std::vector<uint16_t> dst = inPlace ? src : std::vector<uint16_t>(src.size(), kSentinel);
                        const uint16_t *in = inPlace ? dst.data() : src.data();
                        const int code =
                            callerTemp ? MP_MT_BlurRGB16Temp(c.radius, c.passes, c.w, c.h, in, dst.data(), 6, 6,
                                                             tempFor(c.w, c.h))
                                       : MP_MT_BlurRGB16(c.radius, c.passes, c.w, c.h, in, dst.data(), 6, 6);
                        allowLanes(kLaneWidths[0]);
                        MP_UI_SetThreadCount(savedThreads);
                        ASSERT_EQ(code, MP_SUCCESS);
                        ASSERT_TRUE(testsupport::SamplesNear(expected.data(), dst.data(), c.w, c.h, 3, 0));
                    }
    }
}

// A few rows of the streamed blur on the calling thread, from only the
// source rows they read, lying apart in a wider buffer (as a window's rows
// lie in a photo): the bytes of those rows in the whole image's blur, at the
// image's edges too, where the rows beyond it repeat the edge row.
TEST(BoxBlur, RGB16StreamRowsFromThePartOfTheImageTheyRead)
{
    struct Case
    {
        int w, h, radius, passes, y0, y1;
        const char *why;
    };
    const Case cases[] = {
        {90, 60, 4, 1, 20, 28, "the brush's pre-blur: eight rows in the middle"},
        {90, 60, 4, 1, 0, 3, "the top rows: the window reaches above the image"},
        {90, 60, 4, 1, 55, 60, "the bottom rows"},
        {90, 6, 4, 1, 0, 6, "an image lower than the window"},
        {70, 80, 5, 3, 30, 41, "three passes: each reaches five rows further"},
    };
    const int margin = 7; // samples of the wider buffer left of each row and after it
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const size_t rowLen = (size_t)c.w * 3, stride = rowLen + 2 * margin;
        const std::vector<uint16_t> image = noise16(rowLen * c.h, 17 + c.y0);
        const std::vector<uint16_t> expected =
            refBlur(image, c.w, c.h, std::vector<int>(c.passes, c.radius), Norm::RGB16, false, Halves::Both);
        const int reach = c.radius * c.passes;
        const int first = std::max(0, c.y0 - reach), end = std::min(c.h, c.y1 + reach);
        std::vector<uint16_t> part((size_t)(end - first) * stride, kSentinel);
        for (int y = first; y < end; ++y)
            std::copy_n(image.begin() + (ptrdiff_t)(y * rowLen), rowLen,
                        part.begin() + (ptrdiff_t)((y - first) * stride + margin));
        std::vector<unsigned char> scratch(MP_BoxStreamRGB16RowsBytes(c.radius, c.passes, c.w, c.h));
        std::vector<uint16_t> rows((size_t)(c.y1 - c.y0) * rowLen, kSentinel);
        MP_BoxStreamRGB16Rows(c.radius, c.passes, c.w, c.h, part.data() + margin, first, stride, rows.data(), c.y0,
                              c.y1, scratch.data());
        EXPECT_TRUE(std::equal(rows.begin(), rows.end(), expected.begin() + (ptrdiff_t)(c.y0 * rowLen)));
    }
}

// The unsigned plane's blur of rows made on demand: the bytes of the blur of
// the whole plane, where that blur streams, at several thread counts (the
// rows near a chunk's edges are asked for more than once); where it would
// not stream (one pass of radius 0), nothing is written.
TEST(BoxBlur, Grey16StreamFromRowsMadeOnDemand)
{
    class CPlaneRows final : public IBoxStreamSource
    {
    public:
        CPlaneRows(const std::vector<uint16_t> &plane, int width) : m_Plane(plane), m_iWidth(width) {}
        void SourceRow(int y, uint16_t *row) const override
        {
            std::copy_n(m_Plane.begin() + (ptrdiff_t)y * m_iWidth, m_iWidth, row);
        }

    private:
        const std::vector<uint16_t> &m_Plane;
        int m_iWidth;
    };
    const int w = 200, h = 1000; // tall enough for a chunk per thread at 8
    const std::vector<uint16_t> plane = noise16((size_t)w * h, 5);
    const CPlaneRows rows(plane, w);
    const int savedThreads = MP_UI_GetThreadCount();
    for (int threads : {1, 3, 8})
        for (auto [radius, passes] : {std::pair{24, 2}, {1, 1}, {0, 1}}) {
            SCOPED_TRACE(testing::Message() << "radius " << radius << ", " << passes << " passes, " << threads
                                            << " threads");
            MP_UI_SetThreadCount(threads);
            std::vector<uint16_t> expected(plane.size()), temp(plane.size()), dst(plane.size(), kSentinel);
            ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeTemp(radius, passes, w, h, plane.data(), expected.data(),
                                                                  2, 2, temp.data()),
                      MP_SUCCESS);
            const bool streamed = MP_BlurUnsignedShortSourceStreamed(radius, passes, w, h, rows, dst.data());
            MP_UI_SetThreadCount(savedThreads);
            if (radius == 0) {
                EXPECT_FALSE(streamed);
                EXPECT_EQ(std::count(dst.begin(), dst.end(), kSentinel), (ptrdiff_t)dst.size());
            } else {
                ASSERT_TRUE(streamed);
                EXPECT_EQ(dst, expected);
            }
        }
}

// The unsigned 16-bit plane's passes (the brush stamp's softening) also run
// row by row through all passes in chunks of rows, each row's window taken
// from prefix sums: every chunk split, lane width and in-place call must give
// the bytes of the pass-by-pass blur, which the plain reference states.
TEST(BoxBlur, Grey16PassesAcrossChunksThreadsAndLaneWidths)
{
    struct Case
    {
        int w, h, radius, passes;
        const char *why;
    };
    const Case cases[] = {
        {333, 900, 24, 2, "two passes of 12 on odd rows: a chunk per thread at 8 threads"},
        {61, 250, 6, 3, "three passes of 2 in many chunks; rows not a multiple of four samples"},
        {37, 200, 1, 1, "one pass of 1, chunks of a few rows"},
        {13, 9, 20, 1, "the window wider and taller than the plane: cut to the row, clamped down the columns"},
        {1, 40, 6, 2, "one-sample rows: the radius cut to 0, which still drops the low byte"},
        {57, 1, 6, 2, "a single row: every column window is the row itself"},
        {7, 3, 4, 1, "rows shorter than one vector of four"},
        {1415, 130, 4, 2, "rows of a few thousand bytes"},
    };
    const int savedThreads = MP_UI_GetThreadCount();
    for (const Case &c : cases) {
        const std::vector<uint16_t> src = noise16((size_t)c.w * c.h, 41 + c.radius);
        const std::vector<uint16_t> expected =
            refBlur(src, c.w, c.h, evenRadii(c.radius, c.passes), Norm::Grey16Unsigned, false, Halves::Both);
        for (const LaneWidth &lanes : kLaneWidths)
            for (int threads : {1, 3, 8})
                for (bool inPlace : {false, true}) {
                    SCOPED_TRACE(testing::Message() << c.why << "; " << lanes.name << ", " << threads << " threads"
                                                    << (inPlace ? ", in place" : ""));
                    allowLanes(lanes);
                    MP_UI_SetThreadCount(threads);
                    std::vector<uint16_t> dst = inPlace ? src : std::vector<uint16_t>(src.size(), kSentinel);
                    const uint16_t *in = inPlace ? dst.data() : src.data();
                    const int code = MP_MT_BlurUnsignedShortBufferKernelSizeTemp(c.radius, c.passes, c.w, c.h, in,
                                                                                 dst.data(), 2, 2, tempFor(c.w, c.h));
                    allowLanes(kLaneWidths[0]);
                    MP_UI_SetThreadCount(savedThreads);
                    ASSERT_EQ(code, MP_SUCCESS);
                    ASSERT_EQ(dst, expected);
                }
    }
}

// The row kernels' scale, min(65535, (k x S) >> 24), against the formula for
// every window sum a radius can reach (sampled beyond a few million), on every
// lane width, through each kernel that scales: the vector forms take the
// 64-bit products of even and odd lanes apart and cap by a saturating pack.
TEST(BoxBlur, RGB16RowScaleOfEveryReachableSum)
{
    for (int r : {0, 1, 5, 8, 200, 32768}) {
        const uint64_t top = (2ULL * r + 1) * 65535;
        const uint64_t step = top < (1u << 22) ? 1 : top / (1u << 20) + 1;
        std::vector<uint32_t> sums;
        for (uint64_t s = 0; s <= top; s += step)
            sums.push_back((uint32_t)s);
        for (uint64_t s = top - std::min<uint64_t>(top, 100); s <= top; ++s)
            sums.push_back((uint32_t)s); // the brightest sums, where the cap acts
        const uint64_t k = 16777816 / (2ULL * r + 1);
        std::vector<uint16_t> expected(sums.size());
        for (size_t i = 0; i < sums.size(); ++i)
            expected[i] = (uint16_t)std::min<uint64_t>(65535, (k * sums[i]) >> 24);

        for (const LaneWidth &lanes : kLaneWidths) {
            SCOPED_TRACE(testing::Message() << "radius " << r << ", " << lanes.name);
            allowLanes(lanes);
            const MP_BoxRGB16RowKernels &rows = MP_BoxRGB16Rows();
            allowLanes(kLaneWidths[0]);
            std::vector<uint16_t> out16(sums.size());
            std::vector<uint32_t> out32(sums.size());
            rows.scale16(sums.data(), out16.data(), sums.size(), (uint32_t)k);
            rows.scale32(sums.data(), out32.data(), sums.size(), (uint32_t)k);
            ASSERT_EQ(out16, expected);
            ASSERT_TRUE(std::equal(out32.begin(), out32.end(), expected.begin()));
            // The column step lands on the same sums: acc + enter - leave = S.
            std::vector<uint16_t> enter(sums.size()), leave(sums.size()), outV(sums.size());
            std::vector<uint32_t> acc(sums.size()), outV32(sums.size());
            for (size_t i = 0; i < sums.size(); ++i) {
                enter[i] = (uint16_t)(sums[i] * 40503u);
                leave[i] = (uint16_t)(i * 7919u);
                acc[i] = sums[i] - enter[i] + leave[i];
            }
            std::vector<uint32_t> acc32 = acc;
            rows.vertical16(acc.data(), enter.data(), leave.data(), outV.data(), sums.size(), (uint32_t)k);
            rows.vertical32(acc32.data(), enter.data(), leave.data(), outV32.data(), sums.size(), (uint32_t)k);
            ASSERT_EQ(acc, sums);
            ASSERT_EQ(acc32, sums);
            ASSERT_EQ(outV, expected);
            ASSERT_TRUE(std::equal(outV32.begin(), outV32.end(), expected.begin()));
        }
    }
}

// RGB16 rows run through prefix sums and the vertical half in blocks of 16
// values, on 256-bit lanes with AVX2 and on the baseline without: row lengths
// below, at and between whole blocks, windows up to the whole row (and one
// cut to it), noise and full white (where the scale's overshoot meets the
// cap), each path against the plain reference at every thread count.
TEST(BoxBlur, RGB16LanePathsMatchThePlainReference)
{
    struct Case { int w, h, radius; bool white; };
    const Case cases[] = {
        {5, 3, 2, false},  // 15 values: no whole block
        {16, 4, 1, false}, // 48 values: three whole blocks
        {17, 6, 8, false}, // blocks and a tail, the window as wide as the row
        {43, 7, 5, false},
        {7, 5, 20, false}, // the window cut to the row
        {29, 4, 3, true},
    };
    for (const Case &c : cases) {
        const size_t values = (size_t)c.w * c.h * 3;
        const std::vector<uint16_t> src = c.white ? std::vector<uint16_t>(values, 65535) : noise16(values, 17 + c.w);
        const std::vector<uint16_t> both = refBlur(src, c.w, c.h, {c.radius}, Norm::RGB16, false, Halves::Both);
        const std::vector<uint16_t> across =
            refBlur(src, c.w, c.h, {c.radius}, Norm::RGB16, false, Halves::HorizontalOnly);
        for (const bool avx2 : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " radius " << c.radius
                                            << (avx2 ? " with AVX2" : " without AVX2"));
            MP_SetAvx2Allowed(avx2);
            EXPECT_TRUE(testsupport::SameAtThreadCounts([&] {
                std::vector<uint16_t> out(values), row(values);
                EXPECT_EQ(MP_MT_BlurRGB16(c.radius, 1, c.w, c.h, src.data(), out.data(), 6, 6), MP_SUCCESS);
                EXPECT_EQ(MP_MT_HorBlurRGB16(c.radius, c.w, c.h, src.data(), row.data()), MP_SUCCESS);
                EXPECT_EQ(out, both);
                EXPECT_EQ(row, across);
                out.insert(out.end(), row.begin(), row.end());
                return BytesOf(out);
            }));
        }
        MP_SetAvx2Allowed(true);
    }
}

// The row step of a fused pass: the horizontal half reads the row the step
// hands back, here the spare row, filled from a picture the image does not
// hold. Rows under 32768 pixels take the prefix sums, which may read the
// spare row they then write; a window too wide for 32-bit sums takes the
// running window, which must not.
TEST(BoxBlur, FusedPassReadsTheRowTheStepHandsBack)
{
    struct Fused
    {
        const std::vector<uint16_t> *rows;
        size_t rowValues;
    };
    MP_BoxRowStep step;
    step.beforeRow = [](const void *context, int y, uint16_t *spare) -> const uint16_t * {
        const Fused &f = *static_cast<const Fused *>(context);
        std::copy_n(f.rows->data() + (size_t)y * f.rowValues, f.rowValues, spare);
        return spare;
    };
    // Constant rows on the wide image: every window sums 2r + 1 equal values.
    const auto constant = [](int r, int64_t v) { return ((16777816 / (2LL * r + 1)) * v * (2LL * r + 1)) >> 24; };
    struct Case { const char *why; int w, h, radius; };
    const Case cases[] = {
        {"prefix sums", 45, 7, 6},
        {"running window of 64-bit sums", 70001, 2, 35000},
    };
    for (const Case &c : cases) {
        const bool wide = c.w > 32768;
        const size_t values = (size_t)c.w * c.h * 3;
        const std::vector<uint16_t> rows = wide ? std::vector<uint16_t>(values, 40000) : noise16(values, 23);
        const std::vector<uint16_t> expected =
            wide ? std::vector<uint16_t>(values, (uint16_t)constant(c.radius, constant(c.radius, 40000)))
                 : refBlur(rows, c.w, c.h, {c.radius}, Norm::RGB16, false, Halves::Both);
        std::vector<uint16_t> image(values, kSentinel), temp(values);
        Fused fused{&rows, (size_t)c.w * 3};
        step.context = &fused;
        ASSERT_EQ(MP_MT_BlurRGB16PassWithRowStep(c.radius, c.w, c.h, image.data(), temp.data(), step), MP_SUCCESS)
            << c.why;
        EXPECT_EQ(image, expected) << c.why;
    }
}

// Panorama mode: a bright left column bleeds into the right edge, and a
// bright top row into the bottom rows.
TEST(BoxBlur, WrapAroundReachesTheOppositeEdges)
{
    const int w = 12, h = 10;
    std::vector<uint16_t> plane((size_t)w * h, 0);
    for (int y = 0; y < h; ++y)
        plane[(size_t)y * w] = 30000;
    std::vector<uint16_t> out(plane.size());
    ASSERT_EQ(MP_BlurGrey16SeemlessKernelSize(w, h, plane.data(), out.data(), 2, 2, recordWith(2, 1)), MP_SUCCESS);
    EXPECT_GT(out[5 * w + w - 1], 0);
    EXPECT_GT(out[5 * w + w - 2], 0);
    EXPECT_EQ(out[5 * w + w - 3], 0);

    std::vector<uint16_t> row((size_t)w * h, 0);
    std::fill(row.begin(), row.begin() + w, (uint16_t)20000);
    ASSERT_EQ(MP_BlurGrey16Seemless(w, h, row.data(), out.data(), 2, 2, recordWith(1, 1)), MP_SUCCESS);
    EXPECT_GT((int16_t)out[(size_t)(h - 1) * w + 4], 0);
    EXPECT_EQ((int16_t)out[(size_t)(h - 2) * w + 4], 0);
}

TEST(BoxBlur, NothingToBlurAndRefusedCalls)
{
    const int w = 7, h = 5;
    const std::vector<uint16_t> src = noise16((size_t)w * h * 3, 21);
    std::vector<uint16_t> dst(src.size(), kSentinel);
    const std::vector<uint16_t> untouched = dst;

    // Radius per pass 0 (3 over 4 passes, or none at all): only the full RGB16
    // blurs copy; everything else leaves the destination.
    EXPECT_EQ(MP_MT_BlurRGB16(3, 4, w, h, src.data(), dst.data(), 6, 6), MP_SUCCESS);
    EXPECT_EQ(dst, src);
    dst = untouched;
    EXPECT_EQ(MP_MT_BlurRGB16Temp(0, 1, w, h, src.data(), dst.data(), 6, 6, nullptr), MP_SUCCESS);
    EXPECT_EQ(dst, src);
    for (const Member16 &m : members16()) {
        if (m.norm == Norm::RGB16 && m.halves == Halves::Both)
            continue;
        dst = untouched;
        EXPECT_EQ(m.run(0, 1, w, h, src.data(), dst.data()), MP_SUCCESS) << m.name;
        EXPECT_EQ(m.run(-3, 1, w, h, src.data(), dst.data()), MP_SUCCESS) << m.name;
        if (m.halves == Halves::Both) { // the single halves take no pass count
            EXPECT_EQ(m.run(5, 0, w, h, src.data(), dst.data()), MP_SUCCESS) << m.name;
        }
        EXPECT_EQ(dst, untouched) << m.name;
    }

    // Empty sizes: -99 from the RGB16 members only.
    for (const Member16 &m : members16()) {
        const int expected = m.norm == Norm::RGB16 ? MP_EMPTYSIZE : MP_SUCCESS;
        EXPECT_EQ(m.run(3, 1, 0, h, src.data(), dst.data()), expected) << m.name;
        EXPECT_EQ(m.run(3, 1, w, -1, src.data(), dst.data()), expected) << m.name;
    }

    // A missing caller temporary: MP_OUTOFMEMORY, destination untouched.
    dst = untouched;
    EXPECT_EQ(MP_MT_BlurRGB16Temp(6, 2, w, h, src.data(), dst.data(), 6, 6, nullptr), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurGrey16Temp(6, 2, w, h, src.data(), dst.data(), 2, 2, nullptr), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeTemp(6, 2, w, h, src.data(), dst.data(), 2, 2, nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(dst, untouched);

    // Null images.
    EXPECT_EQ(MP_MT_BlurRGB16(4, 1, w, h, nullptr, dst.data(), 6, 6), MP_ZEROPOINTER);
    EXPECT_EQ(MP_BlurGrey16Seemless(w, h, src.data(), dst.data(), 2, 2, nullptr), MP_ZEROPOINTER);
}

// Single halves may be called in place too: the result must equal the
// out-of-place one, not a window that reads its own output.
TEST(BoxBlur, SingleHalvesInPlace)
{
    const int w = 19, h = 13;
    const std::vector<uint16_t> src = noise16((size_t)w * h * 3, 4);
    EXPECT_TRUE(testsupport::InPlaceEqualsOutOfPlace(BytesOf(src), [&](const void *s, void *d) {
        return MP_MT_HorBlurRGB16(4, w, h, static_cast<const uint16_t *>(s), static_cast<uint16_t *>(d));
    }));
    EXPECT_TRUE(testsupport::InPlaceEqualsOutOfPlace(BytesOf(src), [&](const void *s, void *d) {
        return MP_MT_VerBlurRGB16(4, w, h, static_cast<const uint16_t *>(s), static_cast<uint16_t *>(d));
    }));
}

// The work buffers are had before any band starts: when they cannot be, the
// call fails and the destination is as it was.
TEST(BoxBlur, FailedAllocationLeavesTheDestination)
{
    // Every work-buffer allocation fails: nothing may read or write the
    // buffers handed in before that is known.
    const int w = 4, h = 4;
    std::vector<uint16_t> src(w * h * 3, 1), dst(w * h * 3, kSentinel);
    std::vector<float> fsrc(w * h * 3, 1.0f), fdst(w * h * 3, 3.0f);
    testalloc::FailNothrowArrays fail(0);
    EXPECT_EQ(MP_MT_BlurRGB16(4, 1, w, h, src.data(), dst.data(), 6, 6), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurGrey16(4, 1, w, h, src.data(), dst.data(), 2, 2), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(4, 1, w, h, src.data(), dst.data(), 2, 2), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurRGB16Fixed16(4, 1, w, h, src.data(), dst.data(), 6, 6), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_BlurGrey16SeemlessKernelSize(w, h, src.data(), dst.data(), 2, 2, recordWith(4, 1)), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurFloatRGB(4, 1, w, h, fsrc.data(), fdst.data(), 12, 12), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_BlurFloatBuffer(4, 1, w, h, fsrc.data(), fdst.data(), 4, 4), MP_OUTOFMEMORY);
    // Members that need no temporary of their own (a caller's temporary, or a
    // single half out of place) still need the column accumulators.
    std::vector<uint16_t> temp(w * h * 3, 0);
    EXPECT_EQ(MP_MT_BlurRGB16Temp(4, 1, w, h, src.data(), dst.data(), 6, 6, temp.data()), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurGrey16Temp(4, 1, w, h, src.data(), dst.data(), 2, 2, temp.data()), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeTemp(4, 1, w, h, src.data(), dst.data(), 2, 2, temp.data()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_HorBlurRGB16(2, w, h, src.data(), dst.data()), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_VerBlurRGB16(2, w, h, src.data(), dst.data()), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_BlurGrey16Seemless(w, h, src.data(), dst.data(), 2, 2, recordWith(4, 1)), MP_OUTOFMEMORY);
    EXPECT_EQ(dst, std::vector<uint16_t>(w * h * 3, kSentinel));
    EXPECT_EQ(fdst, std::vector<float>(w * h * 3, 3.0f));
}

} // namespace MP_BoxBlur_test
