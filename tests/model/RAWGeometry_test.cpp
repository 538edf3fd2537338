// The RAW geometry outside the development: when it counts as active, its
// run on a Grey16 plane, and the pass over the selective painter's masks.
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/runtime/core/MP_RunState.h"
#include "model/ExposureSeries.h"
#include "model/RAWGeometry.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/RecordingKernelRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RAWGeometry_test
{
namespace
{
// Checks the geometry correction as it is used apart from the development steps. One test covers
// the decision whether a record's geometry is active, another sends a grey plane through the
// three-channel kernel buffer and back, and the PainterMasksTest group covers the pass over the
// selective painter's masks. That pass depends on the same decision: with inactive geometry or no
// painter it neither reports nor transforms anything. Kernel calls go to a recording runner that
// the series receives in SetUp, so the checks concern parameters, buffers, order and progress.
class RAWGeometryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        series = std::make_unique<CExposureSeries>(CExposureSeries::ERole::eBatch);
        series->SetKernelRunner(&runner);
    }

    testsupport::RecordingKernelRunner runner;
    std::unique_ptr<CExposureSeries> series;
};

TEST_F(RAWGeometryTest, LensAndRotationCountFromATenthOfTheOtherThreshold)
{
    struct SCase
    {
        int index;
        float value;
        bool active;
    };
    // The neutral value is 0.5 and deviations count in both directions. Indices 0 and 1 become
    // active between 0.00005 and 0.00015 away from it, the other indices tested between 0.0009 and
    // 0.0012. The same deviation of 0.0005 would therefore activate index 0 but leaves index 5
    // inactive.
    const SCase cases[] = {
        {0, 0.50005f, false}, {0, 0.5002f, true},  {1, 0.49985f, true}, {5, 0.5005f, false},
        {5, 0.5012f, true},   {4, 0.4985f, true},  {11, 0.5009f, false}, {7, 0.498f, true},
    };
    for (const SCase &c : cases) {
        // A fresh record per case keeps the other geometry values neutral, so the answer depends
        // on one index.
        SRawModuleData data;
        data.fGeometry[c.index] = c.value;
        EXPECT_EQ(IsRAWGeometryActive(*series, data), c.active) << c.index << " " << c.value;
    }
    SRawModuleData autofit;
    // The autofit flag by itself does not make the geometry active.
    autofit.iDistortionAutofit = 1;
    EXPECT_FALSE(IsRAWGeometryActive(*series, autofit));
}

TEST_F(RAWGeometryTest, AGrey16PlaneGoesThroughTheKernelInTheRGB16BufferAndKeepsItsSize)
{
    constexpr int w = 6, h = 4;
    // The plane has one value per pixel and the buffer three. Its initial 7s must be replaced by
    // the expanded grey values before the kernel sees it.
    std::vector<uint16_t> plane(w * h), buffer(w * h * 3, 7);
    for (int i = 0; i < w * h; ++i)
        plane[i] = uint16_t(1000 + i);
    const std::vector<uint16_t> original = plane;
    SRawModuleData data;
    // Twelve different values, 0.30 to 0.41, so a value sent to the wrong slot shows up in the
    // parameter table below.
    for (int i = 0; i < 12; ++i)
        data.fGeometry[i] = 0.3f + 0.01f * float(i);
    data.iDistortionAutofit = 1;
    series->m_iWidth = 12;
    series->m_iHeight = 8;

    // The fake kernel mirrors channel 0 of each row and writes a marker into
    // the other channels, so the read-back shows which channel came back.
    struct CMirror : testsupport::RecordingKernelRunner
    {
        int RunKernel(const char *name, int width, int height, uint16_t *source, uint16_t *destination, int sb,
                      int db, MP_Params *params, int step, float offset, float scale, bool up, bool back) override
        {
            // Source and destination are the same buffer. Without this copy, the right half of a
            // row would be mirrored from pixels already overwritten; the copy also keeps the
            // kernel's input for the checks after the run.
            spread = std::vector<uint16_t>(source, source + width * height * 3);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    uint16_t *px = destination + 3 * (y * width + x);
                    // In the first row of six pixels, pixel 0 receives the 1005 of pixel 5 and
                    // pixel 5 the 1000 of pixel 0.
                    px[0] = spread[3 * (y * width + (width - 1 - x))];
                    px[1] = px[2] = 1;
                }
            return RecordingKernelRunner::RunKernel(name, width, height, source, destination, sb, db, params, step,
                                                    offset, scale, up, back);
        }
        std::vector<uint16_t> spread;
    } mirror;
    series->SetKernelRunner(&mirror);
    ApplyRAWGeometry(*series, data, w, h, plane.data(), buffer.data(), 1);

    ASSERT_EQ(mirror.Kernels(), std::vector<std::string>{"MP_calcPixelRAWGeometry"});
    // The grey value must have been spread to the colour channels; the first and the last are
    // compared.
    for (int i = 0; i < w * h; ++i)
        ASSERT_TRUE(mirror.spread[3 * i] == original[i] && mirror.spread[3 * i + 2] == original[i]) << i;
    // The plane must hold the mirrored values, which exist only in channel 0. Reading back another
    // channel would give the marker 1.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(plane[y * w + x], original[y * w + (w - 1 - x)]);
    const testsupport::SKernelCall &call = mirror.calls[0];
    EXPECT_EQ(call.source, buffer.data());
    EXPECT_EQ(call.destination, buffer.data());
    EXPECT_EQ(call.progressStep, -1);
    EXPECT_TRUE(call.upload && call.readBack);
    const MP_Params &p = call.params;
    EXPECT_FLOAT_EQ(p.previewscalingfactor, 0.5f);
    const float *g = data.fGeometry;
    // Pairs of kernel slot and expected value. Most settings pass unchanged, but not in index
    // order: index 1 goes to row 3. Index 4 is centred on zero, 0.34 - 0.5 = -0.16, and indices 5
    // to 8 are inverted, so 0.35 becomes 0.65.
    const float expected[][2] = {{p.p[0][0], g[0]},        {p.p[1][0], g[2]},        {p.p[2][0], g[3]},
                                 {p.p[3][0], g[1]},        {p.p[4][0], g[4] - 0.5f}, {p.p[5][0], g[9]},
                                 {p.p[6][0], g[10]},       {p.p[6][1], g[11]},       {p.p[7][0], 0.5f},
                                 {p.p[7][1], 0.5f},        {p.p[8][0], 1.0f},        {p.p[9][0], 1 - g[5]},
                                 {p.p[9][1], 1 - g[6]},    {p.p[9][2], 1 - g[7]},    {p.p[9][3], 1 - g[8]}};
    for (const auto &e : expected)
        EXPECT_FLOAT_EQ(e[0], e[1]);

    // Without a plane nothing runs.
    mirror.calls.clear();
    ApplyRAWGeometry(*series, data, w, h, nullptr, buffer.data(), 1);
    EXPECT_TRUE(mirror.calls.empty());
}

// Adds a painter with 5 x 3 masks and a record whose geometry is active. The painter is not
// registered here: a test has to put it into the services itself, so the case without a painter
// can be tested too.
class PainterMasksTest : public RAWGeometryTest
{
protected:
    void SetUp() override
    {
        RAWGeometryTest::SetUp();
        data.fGeometry[3] = 0.6f;
        painter.iMaskWidth = 5;
        painter.iMaskHeight = 3;
    }

    // The pass with standard output captured: its lines.
    std::vector<std::string> Pass()
    {
        ::testing::internal::CaptureStdout();
        ApplyRAWGeometryToPainterMasks(*series, data);
        const std::string out = ::testing::internal::GetCapturedStdout();
        std::vector<std::string> lines;
        size_t start = 0;
        // Only text ended by a carriage return and line feed becomes a line; a remainder without
        // that ending is dropped.
        for (size_t end; (end = out.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(out.substr(start, end - start));
        return lines;
    }

    testsupport::CFakeMainWindowServices services;
    SSePa_CalcParams painter;
    SRawModuleData data;
    testsupport::RecordingProgressSink progress;
};

TEST_F(PainterMasksTest, APainterWithoutMasksStillReportsEveryMaskAndEndsAtNinetyPercent)
{
    services.m_pSelectivePainter = &painter;
    // A level other than 0 shows that the pass restores the caller's value. It is read before the
    // next line sets the engine back to 0.
    MP_UI_SetDebugLevel(3);
    const std::vector<std::string> lines = Pass();
    EXPECT_EQ(MP_UI_GetDebugLevel(), 3);
    MP_UI_SetDebugLevel(0);
    EXPECT_TRUE(runner.calls.empty());
    // One line per mask slot, present or not: 15 effect, 8 composite, 16 texture, 8 colour filter
    // and 8 colorize masks make 55.
    ASSERT_EQ(lines.size(), 55u);
    EXPECT_EQ(lines[0], "RAWAdjust EffectMask: 0");
    EXPECT_EQ(lines[14], "RAWAdjust EffectMask: 14");
    EXPECT_EQ(lines[15], "RAWAdjust CompositeMask: 0");
    EXPECT_EQ(lines[23], "RAWAdjust TextureMask: 0");
    EXPECT_EQ(lines[39], "RAWAdjust ColorFilterMask: 0");
    EXPECT_EQ(lines[47], "RAWAdjust ColorizeMask: 0");
    EXPECT_EQ(lines[54], "RAWAdjust ColorizeMask: 7");
    // One message per mask slot and a closing one at 0.9.
    ASSERT_EQ(progress.messages.size(), 56u);
    for (const testsupport::SProgressRecord &m : progress.messages)
        EXPECT_EQ(m.step, 22);
    // The pass covers 0.7 to 0.9 in 79 units. A composite counts four units and the other kinds
    // one, so 15 + 8 * 4 + 16 + 8 + 8 = 79. After the first composite 19 units are done, and 0.2 *
    // 19 / 79 gives the 3.8 / 79 checked next.
    EXPECT_NEAR(progress.messages[0].progress, 0.7f + 0.2f / 79, 1e-6);
    EXPECT_NEAR(progress.messages[15].progress, 0.7f + 3.8f / 79, 1e-6); // 15 masks, then one composite
    EXPECT_NEAR(progress.messages[54].progress, 0.9f, 1e-5);
    EXPECT_FLOAT_EQ(progress.messages[55].progress, 0.9f);
}

TEST_F(PainterMasksTest, PresentMasksAndCompositeImagesAreTransformedInOrder)
{
    // Masks hold one value per pixel, 5 * 3 = 15, and the composite image three, which makes 45.
    std::vector<uint16_t> effect(15), texture(15), image(45);
    painter.pSTD_Mask[2] = effect.data();
    painter.pCOM_Mask[1] = effect.data();
    painter.pCOM_Image[1] = image.data();
    painter.pTXT_Mask[0] = texture.data();
    services.m_pSelectivePainter = &painter;
    Pass();
    // The calls come in the order effect mask, composite mask, composite image, texture mask.
    // Empty slots cause no call.
    ASSERT_EQ(runner.calls.size(), 4u);
    EXPECT_NE(runner.calls[0].source, effect.data()); // through the work buffer
    EXPECT_EQ(runner.calls[2].source, image.data());  // the composite image in place
    for (const testsupport::SKernelCall &call : runner.calls) {
        EXPECT_EQ(call.width, 5);
        EXPECT_EQ(call.height, 3);
    }
}

TEST_F(PainterMasksTest, InactiveGeometryOrNoPainterDoNothing)
{
    services.m_pSelectivePainter = &painter;
    SRawModuleData neutral;
    // Replaces the active geometry from SetUp, so here the painter is present and only the neutral
    // record stops the pass.
    data = neutral;
    EXPECT_TRUE(Pass().empty());
    data.fGeometry[3] = 0.6f;
    services.m_pSelectivePainter = nullptr;
    EXPECT_TRUE(Pass().empty());
    // Covers both passes above: neither may report progress.
    EXPECT_TRUE(progress.messages.empty());
}

} // namespace

} // namespace RAWGeometry_test
