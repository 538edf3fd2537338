// Rotate, Horizon, Twirl and AddFrame against an in-test polar mapping with
// the same sine table and sampler, and the frame's shared rules: the angle
// index, positions that are not numbers, a one-pixel image and the progress
// rhythm of the row passes.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_FastAngle.h"
#include "engine/runtime/core/MP_SineTable.h"
#include "engine/runtime/core/MP_Tables.h"
#include "engine/runtime/image/MP_Sampling.h"
#include "tests/engine/kernels/geometry/GeometryTestSupport.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProgressRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace RotationZoom_test
{
using namespace geometrytest;

namespace
{
constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class RotationZoom : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        m_iThreads = MP_UI_GetThreadCount();
    }
    void TearDown() override
    {
        MP_UI_SetThreadCount(m_iThreads);
        MP_SetProgressMapping(-1, 0.0f, 1.0f);
    }
    int m_iThreads = 1;
};

// The rotation written out for one pixel from the documented steps, reading
// the sine table the driver has just filled.
void ExpectedRotation(const ImageRGB16 &source, float angle, float zoom, int x, int y, uint16_t out[3])
{
    const float cx = 0.5f * (float)source.width, cy = 0.5f * (float)source.height;
    const float dx = (float)x - cx, dy = (float)y - cy;
    const float r = std::sqrt(dx * dx + dy * dy) * ((1.0f / zoom) * 0.9995f);
    const int i = MP_SineIndex(std::atan2(dy, dx) + angle);
    const float sx = cx - r * MP_SharedLut[i];
    const float sy = r * MP_SharedLut[(i + 16384) % 65536] + cy;
    if (sx >= 0.0f && sx < (float)source.width && sy >= 0.0f && sy < (float)source.height)
        MP_tex2D16intBilinearShort(sx, sy, source.width, source.height, source.data(), out);
    else
        out[0] = out[1] = out[2] = 0;
}

std::unique_ptr<MP_Params> RotateRecord(float angle, float twist = 0.5f, float zoom = 0.0f)
{
    auto p = Record(4);
    p->p[0][0] = angle;
    p->p[1][0] = twist;
    p->p[2][0] = zoom;
    p->p[3][0] = p->p[3][1] = 0.5f;
    return p;
}
} // namespace

TEST_F(RotationZoom, RotateWithoutTwistIsTheWrittenOutMappingToTheBit)
{
    // Many directions and both signs of the angle, a centre off the middle
    // and one outside the image: every pixel exactly as the written-out
    // float mapping takes it, including those whose angle lies next to a
    // step of the sine table.
    const ImageRGB16 source = testsupport::MakeNoiseRGB16(301, 203, 5);
    struct Case
    {
        float slider, zoom, centreX, centreY;
    };
    const Case cases[] = {{0.5f + 10.0f / 360.0f, 0.0f, 0.5f, 0.5f},
                          {0.2f, 0.3f, 0.31f, 0.77f},
                          {0.97f, 0.0f, -0.4f, 1.3f},
                          {0.0f, 0.0f, 0.5f, 0.5f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.slider);
        auto record = RotateRecord(c.slider, 0.5f, c.zoom);
        record->p[3][0] = c.centreX;
        record->p[3][1] = c.centreY;
        const ImageRGB16 out = Apply(MP_calcPixelRotate, source, *record);
        const float angle = ((1.0f - c.slider) - 0.75f) * kTwoPi;
        const float cx = c.centreX * 301.0f, cy = c.centreY * 203.0f;
        const float scale = (1.0f / (c.zoom + 1.0f)) * 0.9995f;
        int differ = 0;
        for (int y = 0; y < 203; ++y)
            for (int x = 0; x < 301; ++x) {
                const float dx = (float)x - cx, dy = (float)y - cy;
                const float r = std::sqrt(dx * dx + dy * dy) * scale;
                const int i = MP_SineIndex(std::atan2(dy, dx) + angle);
                const float sx = cx - r * MP_SharedLut[i], sy = r * MP_SharedLut[(i + 16384) % 65536] + cy;
                uint16_t e[3] = {0, 0, 0};
                if (sx >= 0.0f && sx < 301.0f && sy >= 0.0f && sy < 203.0f)
                    MP_tex2D16intBilinearShort(sx, sy, 301, 203, source.data(), e);
                for (int ch = 0; ch < 3; ++ch)
                    differ += out.at(x, y, ch) != e[ch];
            }
        EXPECT_EQ(differ, 0);
    }
}

TEST_F(RotationZoom, AngleIndexWrapsAndReadsEntryZeroForNonNumbers)
{
    struct Case
    {
        float angle;
        int index;
    };
    const Case cases[] = {
        {0.0f, 0},
        {1.0f, 10430},
        {-1.0f, 65536 - 10430},                        // negative angles wrap
        {1000.0f, (int)(10430378LL & 65535)},           // many turns: the low 16 bits
        {kNaN, 0}, {kInf, 0}, {-kInf, 0}, {1e30f, 0},  // no undefined conversion
    };
    for (const Case &c : cases)
        EXPECT_EQ(MP_SineIndex(c.angle), c.index) << c.angle;
}

TEST_F(RotationZoom, DirectionIndexWithoutAtan2IsTheAtan2IndexToTheBit)
{
    // Every direction of a 1201 x 1201 grid about whole, half and quarter
    // centres, with angles of both signs and many turns and a twist term up
    // to tens of radians: about one in fifty lands next to a table step, where
    // the interval test must hand over to atan2. The axes, the centre itself
    // and values that are not numbers take atan2's own path.
    const float angles[] = {0.0f, -1.5707964f, 0.3f, -4.71f, 37.0f};
    const float twists[] = {0.0f, 0.0049f, -0.0031f};
    const float offsets[] = {0.0f, 0.5f, 0.25f};
    long differ = 0;
    for (const float angle : angles)
        for (const float twist : twists)
            for (const float off : offsets)
                for (int y = -600; y <= 600; ++y)
                    for (int x = -600; x <= 600; ++x) {
                        const float dy = (float)y - off, dx = (float)x - off * 0.5f;
                        const float extra = std::sqrt(dx * dx + dy * dy) * twist;
                        differ += MP_SineIndexOfDirection(dy, dx, angle, extra) !=
                                  MP_SineIndex(std::atan2(dy, dx) + angle + extra);
                    }
    EXPECT_EQ(differ, 0);
    const float odd[][2] = {{0.0f, 0.0f}, {0.0f, -3.0f}, {-0.0f, -3.0f}, {5.0f, 0.0f}, {kNaN, 1.0f},
                            {1.0f, kInf}, {-kInf, 2.0f}, {1e-40f, -1.0f}, {3e30f, 1.0f}};
    for (const auto &d : odd)
        EXPECT_EQ(MP_SineIndexOfDirection(d[0], d[1], 0.25f, 0.0f), MP_SineIndex(std::atan2(d[0], d[1]) + 0.25f + 0.0f))
            << d[0] << ' ' << d[1];
}

TEST_F(RotationZoom, RotateMatchesThePolarMappingAndBlackensOutsideCorners)
{
    const ImageRGB16 source = Planes(37, 23);
    struct Case
    {
        const char *what;
        float slider;
        float zoom;
    };
    // Neutral: 0.9995 enlargement about the centre; 0.75: a quarter turn.
    for (const Case &c : {Case{"neutral", 0.5f, 0.0f}, Case{"90 degrees", 0.75f, 0.0f}, Case{"zoom", 0.6f, 0.7f}}) {
        SCOPED_TRACE(c.what);
        const ImageRGB16 out = Apply(MP_calcPixelRotate, source, *RotateRecord(c.slider, 0.5f, c.zoom));
        const float angle = ((1.0f - c.slider) - 0.75f) * kTwoPi;
        int differ = 0;
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 37; ++x) {
                uint16_t e[3];
                ExpectedRotation(source, angle, c.zoom + 1.0f, x, y, e);
                for (int ch = 0; ch < 3; ++ch)
                    differ += std::abs((int)out.at(x, y, ch) - (int)e[ch]) > 1;
            }
        EXPECT_EQ(differ, 0);
    }
    // The quarter turn of a wide image: the corners come from above and
    // below the source.
    const ImageRGB16 turned = Apply(MP_calcPixelRotate, source, *RotateRecord(0.75f));
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_TRUE(IsBlack(turned, corner % 2 ? 36 : 0, corner / 2 ? 22 : 0)) << corner;
    EXPECT_FALSE(IsBlack(turned, 18, 11));
}

TEST_F(RotationZoom, HorizonEndsTurnTenDegrees)
{
    const ImageRGB16 source = Planes(61, 41);
    for (float end : {0.0f, 1.0f}) {
        SCOPED_TRACE(end);
        auto h = Record(3);
        h->p[0][0] = end;
        h->p[2][0] = h->p[2][1] = 0.5f;
        // The same turn on the rotation slider: 10 degrees are 1/36 of its
        // travel of 360 degrees.
        const float rotateSlider = 0.5f + (end - 0.5f) / 18.0f;
        const ImageRGB16 horizon = Apply(MP_calcPixelHorizon, source, *h);
        const ImageRGB16 rotate = Apply(MP_calcPixelRotate, source, *RotateRecord(rotateSlider));
        // The angles differ by a whole turn in float arithmetic: a table step
        // at most, a fraction of one unit of the planes per pixel.
        EXPECT_TRUE(testsupport::ImagesNear(rotate, horizon, 8));
        EXPECT_FALSE(testsupport::ImagesNear(source, horizon, 500));
    }
}

TEST_F(RotationZoom, TwirlOutsideItsCircleOnlyZooms)
{
    const ImageRGB16 source = Planes(45, 31);
    // Size 0: the circle's radius is below one pixel, so every pixel lies at
    // or beyond it whatever the twist; the result is the neutral rotation.
    auto t = Record(4);
    t->p[0][0] = 0.0f;
    t->p[1][0] = 0.95f;
    t->p[2][0] = 0.4f;
    t->p[3][0] = t->p[3][1] = 0.5f;
    const ImageRGB16 twirl = Apply(MP_calcPixelTwirl, source, *t);
    const ImageRGB16 zoomed = Apply(MP_calcPixelRotate, source, *RotateRecord(0.5f, 0.5f, 0.4f));
    EXPECT_TRUE(testsupport::ImagesNear(zoomed, twirl, 2));
    // A full-size circle with the same twist swirls the inside and leaves the
    // corners (beyond the radius) zoomed only. A preview at 1/20 scale turns
    // 20 times as much per pixel of radius, so the swirl shows on this small
    // image.
    t->p[0][0] = 1.0f;
    t->previewscalingfactor = 0.05f;
    const ImageRGB16 swirled = Apply(MP_calcPixelTwirl, source, *t);
    EXPECT_FALSE(testsupport::ImagesNear(zoomed, swirled, 200));
    EXPECT_TRUE(SamePixel(zoomed, 0, 0, swirled, 0, 0));
    EXPECT_TRUE(SamePixel(zoomed, 44, 30, swirled, 44, 30));
}

TEST_F(RotationZoom, AddFrameAtHalfShowsThePictureSmallerInABlackFrame)
{
    const ImageRGB16 source = Planes(80, 60);
    auto p = Record(2);
    p->p[0][0] = 0.0f; // 50 %
    p->p[1][0] = p->p[1][1] = 0.5f;
    const ImageRGB16 out = Apply(MP_calcPixelAddFrame, source, *p);
    const float q = 0.9995f / 0.5f;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            const float sx = ((float)x - 40.0f) * q + 40.0f, sy = ((float)y - 30.0f) * q + 30.0f;
            if (sx < 0.0f || sx >= 80.0f || sy < 0.0f || sy >= 60.0f) {
                EXPECT_TRUE(IsBlack(out, x, y)) << x << "," << y;
                continue;
            }
            uint16_t e[3];
            MP_tex2D16intBilinearShort(sx, sy, 80, 60, source.data(), e);
            EXPECT_TRUE(out.at(x, y, 0) == e[0] && out.at(x, y, 1) == e[1] && out.at(x, y, 2) == e[2])
                << x << "," << y;
        }
    // The frame: about a quarter of the size on every side.
    EXPECT_TRUE(IsBlack(out, 19, 30));
    EXPECT_TRUE(IsBlack(out, 40, 14));
    EXPECT_FALSE(IsBlack(out, 21, 16));
}

TEST_F(RotationZoom, PositionsThatAreNotNumbersAreBlack)
{
    const ImageRGB16 source = Planes(19, 13);
    struct Case
    {
        const char *name;
        Driver driver;
        int comboRow;
        int centreRow;
    };
    const Case cases[] = {{"Rotate", MP_calcPixelRotate, 4, 3},   {"Horizon", MP_calcPixelHorizon, 3, 2},
                          {"Twirl", MP_calcPixelTwirl, 4, 3},     {"AddFrame", MP_calcPixelAddFrame, 2, 1},
                          {"Stretch", MP_calcPixelStretch, 4, 3}, {"Scissor", MP_calcPixelScissor, 4, 3}};
    for (const Case &c : cases)
        for (float centre : {kNaN, kInf, -kInf}) {
            for (float opacity : {100.0f, 60.0f}) { // the plain and the blended worker
                SCOPED_TRACE(testing::Message() << c.name << " " << centre << " " << opacity);
                auto p = Record(c.comboRow);
                p->p[c.centreRow][0] = p->p[c.centreRow][1] = centre;
                p->p[c.comboRow][1] = opacity;
                const ImageRGB16 out = Apply(c.driver, source, *p);
                // Blended: the source times (1 - opacity) over black.
                const float keep = 1.0f - opacity / 100.0f;
                EXPECT_NEAR(out.at(5, 5, 0), source.at(5, 5, 0) * keep, 1.0);
                EXPECT_NEAR(out.at(18, 12, 2), source.at(18, 12, 2) * keep, 1.0);
            }
        }
    // Offset wraps around, but a shift that is not a number has no place.
    auto p = Record(2);
    p->p[0][0] = kNaN;
    p->p[1][0] = 0.5f;
    EXPECT_TRUE(IsBlack(Apply(MP_calcPixelOffset, source, *p), 3, 3));
}

TEST_F(RotationZoom, OnePixelImageGivesThePixelOrBlack)
{
    const ImageRGB16 source = testsupport::MakeFlatRGB16(1, 1, 1000, 2000, 3000);
    struct Case
    {
        Driver driver;
        int comboRow;
    };
    for (const Case &c : {Case{MP_calcPixelOffset, 2}, Case{MP_calcPixelHorMirror, 2}, Case{MP_calcPixelVerMirror, 2},
                          Case{MP_calcPixelStretch, 4}, Case{MP_calcPixelScissor, 4}, Case{MP_calcPixelRotate, 4},
                          Case{MP_calcPixelHorizon, 3}, Case{MP_calcPixelTwirl, 4}, Case{MP_calcPixelAddFrame, 2}}) {
        auto p = Record(c.comboRow);
        for (int row = 0; row < c.comboRow; ++row)
            p->p[row][0] = p->p[row][1] = 0.5f;
        const ImageRGB16 out = Apply(c.driver, source, *p);
        EXPECT_TRUE(out.pixels == source.pixels || IsBlack(out, 0, 0));
    }
}

TEST_F(RotationZoom, RowPassesReportAfterEveryEighthPass)
{
    const ImageRGB16 tall = Planes(4, 2000);
    MP_SetProgressMapping(0, 0.0f, 1.0f);
    MP_UI_SetThreadCount(1);
    {
        // 2000 rows at one thread: 31 passes, reports after passes 0, 8, 16, 24.
        testsupport::ProgressRecorder sink;
        Apply(MP_calcPixelAddFrame, tall, *Record(2));
        EXPECT_EQ(sink.progressValues().size(), 4u);
    }
    MP_UI_SetThreadCount(4);
    {
        // Fewer than threads x 64 rows: one pass, one report.
        testsupport::ProgressRecorder sink;
        Apply(MP_calcPixelRotate, Planes(30, 100), *RotateRecord(0.6f));
        EXPECT_EQ(sink.progressValues().size(), 1u);
    }
}

} // namespace RotationZoom_test
