// A kernel run started inside another's progress report, on the same thread
// (a timer or a slot run by the event loop the report lets run), must leave
// both results as the two runs give apart: each call keeps its parameters and
// planes to itself, so the inner run neither overwrites the outer's nor hands
// it a plane it has given back. Besides the denoise and sharpen kernels, a
// light kernel that writes a full-size image of the call and copies it out,
// and the Retinex with its full-size accumulator stand for the kernels whose
// buffers once lay in the engine's one shared scratch block. Under the
// address sanitizer a plane given back to the work memory is poisoned, so a
// read of one stops the program. The process-wide tables a run fills once and
// reads through its passes (geometry sets, tone and noise tables, kernel
// weights) are checked with an inner run whose record differs from the outer's.
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/light/LightKernels.h"
#include "engine/kernels/tonemap/TonemapKernels.h"

#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/kernelkit/MP_KernelExtent.h"
#include "tests/engine/kernels/denoise/DenoiseTest.h"
#include "tests/support/NestedRunSink.h"
#include "tests/support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace NestedRuns_test
{
using testsupport::ImageRGB16;

namespace
{
using Kernel = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

const float kFlat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// Rows 0..2 carry the sliders; a flat curve wherever a kernel reads one
// (row 1 or 3) and full opacity. Both runs use the same record, so the
// engine's tables, filled from it, are the same for both.
MP_Params Record(float r0, float r1, float r2)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.p[0][0] = r0;
    p.p[1][0] = r1;
    p.p[2][0] = r2;
    return p;
}

struct SNestedCase
{
    const char *name;
    Kernel run;
    MP_Params record;
};

// Retinex at two scales, fully mixed in, with a flat mask curve (row 5) and
// full opacity (row 6).
MP_Params RetinexRecord()
{
    MP_Params p = Record(0.5f, 1.0f, 0.0f);
    std::copy(kFlat, kFlat + 12, p.p[5]);
    p.p[6][1] = 100.0f;
    return p;
}

// Reflection below a horizon in the middle: the workers write an image of the
// call, copied into the destination at the end.
MP_Params ReflectionRecord()
{
    MP_Params p = Record(0.8f, 0.25f, 0.5f);
    p.previewscalingfactor = 1.0f;
    p.p[3][0] = 0.5f;
    p.p[3][1] = 0.5f;
    p.p[4][1] = 100.0f;
    return p;
}

SNestedCase Case(const char *name, Kernel run, MP_Params record, int curveRow, int comboRow)
{
    if (curveRow >= 0)
        std::copy(kFlat, kFlat + 12, record.p[curveRow]);
    if (comboRow >= 0) {
        record.p[comboRow][0] = 0.0f;
        record.p[comboRow][1] = 100.0f;
    }
    return {name, run, record};
}

ImageRGB16 Apply(const SNestedCase &c, const ImageRGB16 &src)
{
    MP_Params params = c.record;
    ImageRGB16 out(src.width, src.height, 3);
    EXPECT_EQ(c.run(src.width, src.height, const_cast<uint16_t *>(src.data()), out.data(), 6, 6, &params),
              MP_SUCCESS)
        << c.name;
    return out;
}

class NestedRuns : public DenoiseTest
{
};

TEST_F(NestedRuns, ARunInsideAnothersReportLeavesBothResultsAsApart)
{
    // Over 1024 rows at 8 threads: more than one row pass, so the outer run
    // reports with rows still to do. The inner image is wider, so a shared
    // buffer would have to grow under the outer run.
    const ImageRGB16 outerSource = testsupport::MakeNoiseRGB16(48, 1100, 11);
    const ImageRGB16 innerSource = testsupport::MakeNoiseRGB16(64, 700, 12);
    const SNestedCase cases[] = {
        Case("min-max", MP_calcPixelDeNoiseMinMax, Record(0.7f, 0.0f, 0.0f), 1, 2),
        Case("sharpen", MP_calcPixelSharpen, Record(0.6f, 0.0f, 0.0f), 1, 2),
        Case("sub-sharpen", MP_calcPixelSubSharpen, Record(0.5f, 0.5f, 0.0f), -1, -1),
        // Three iterations, a report after each.
        Case("gap-fill", MP_calcPixelDeNoiseGapfill, Record(0.25f, 0.25f, 0.3f), 3, 4),
        Case("retinex", MP_calcPixelRetinex, RetinexRecord(), -1, -1),
        Case("reflection", MP_calcPixelReflection, ReflectionRecord(), -1, -1),
    };
    for (const SNestedCase &c : cases) {
        const ImageRGB16 outerApart = Apply(c, outerSource), innerApart = Apply(c, innerSource);
        ASSERT_NE(outerApart.pixels, outerSource.pixels) << c.name << ": the record changes nothing";
        int reports = 0;
        {
            const testsupport::NestedRunSink counter([] {}, 0);
            Apply(c, outerSource);
            reports = counter.reports();
        }
        ASSERT_GE(reports, 1) << c.name << ": no report while the run had rows to do";
        // The inner run at each report in turn.
        for (int at = 1; at <= reports; ++at) {
            ImageRGB16 inner;
            ImageRGB16 outer;
            {
                const testsupport::NestedRunSink sink([&] { inner = Apply(c, innerSource); }, at);
                outer = Apply(c, outerSource);
                ASSERT_TRUE(sink.ran()) << c.name << " at report " << at;
            }
            EXPECT_EQ(outer.pixels, outerApart.pixels) << c.name << " at report " << at;
            EXPECT_EQ(inner.pixels, innerApart.pixels) << c.name << " at report " << at;
        }
    }
}
// Tone mapping over a geometry set: the set's tables, the kernel weights, the
// tone, gradation and shared tables are all filled from the record before
// the row passes and read in every pass.
MP_Params ToneRecord(float radiusSlider, int runnerRadius, const float (&set)[8], float edgeMul, float edgeExp,
                     float compression, float splineLift)
{
    MP_Params p = Record(radiusSlider, 0.7f, compression);
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 4.0f;
    p.cpu_loopstep_mulitplier = 0.9f * 17.5f;
    p.loopstep = 1;
    p.tmedgeprotectmul = edgeMul;
    p.tmedgeprotectexp = edgeExp;
    for (int i = 0; i < 6; ++i) {
        p.p[5][2 * i] = 0.2f * (float)i;
        p.p[5][2 * i + 1] = std::min(1.0f, 0.2f * (float)i + splineLift * (float)(i % 2));
    }
    p.p[6][1] = 100.0f;
    std::copy(set, set + 8, p.p[7]);
    MP_calcKernelWidths(runnerRadius, &p);
    return p;
}

// Local kernel sharpen: its noise table comes from the record's row 3.
MP_Params LocalSharpenRecord(float noise)
{
    MP_Params p = Record(0.3f, 0.8f, 0.4f);
    p.previewscalingfactor = 1.0f;
    p.p[3][0] = noise;
    p.p[4][1] = 100.0f;
    return p;
}

struct SDifferentRecordsCase
{
    const char *name;
    Kernel run;
    MP_Params outer, inner;
};

TEST_F(NestedRuns, AnInnerRunWithOtherTablesLeavesTheOutersAsTheyWere)
{
    const ImageRGB16 outerSource = testsupport::MakeNoiseRGB16(48, 1100, 21);
    const ImageRGB16 innerSource = testsupport::MakeNoiseRGB16(64, 700, 22);
    // Additive sets, each reaching into the rows after the outer run's first
    // report: a soft-edged one in the lower half, a wide one about the middle.
    const float setA[8] = {1.0f, 0.4f, 0.25f, 0.3f, 0.5f, 1.0f, 0.3f, 0.7f};
    const float setB[8] = {1.0f, 0.8f, 0.3f, 0.9f, 0.9f, 0.6f, 0.7f, 0.4f};
    const SDifferentRecordsCase cases[] = {
        {"tone mapping over a geometry set", MP_calcPixelTMmeandiff,
         ToneRecord(0.0101f, 5, setA, 0.4f, 0.7f, 0.6f, 0.1f), ToneRecord(0.03f, 3, setB, 0.9f, 0.3f, 0.2f, 0.3f)},
        {"local kernel sharpen", MP_calcPixelLocalKernelSharpen, LocalSharpenRecord(0.2f), LocalSharpenRecord(0.9f)},
    };
    for (const SDifferentRecordsCase &c : cases) {
        const SNestedCase outerCase{c.name, c.run, c.outer}, innerCase{c.name, c.run, c.inner};
        const ImageRGB16 outerApart = Apply(outerCase, outerSource), innerApart = Apply(innerCase, innerSource);
        ASSERT_NE(outerApart.pixels, outerSource.pixels) << c.name << ": the record changes nothing";
        ASSERT_NE(Apply(innerCase, outerSource).pixels, outerApart.pixels)
            << c.name << ": the inner record would not show in the outer result";
        int reports = 0;
        {
            const testsupport::NestedRunSink counter([] {}, 0);
            Apply(outerCase, outerSource);
            reports = counter.reports();
        }
        ASSERT_GE(reports, 1) << c.name << ": no report while the run had rows to do";
        for (int at = 1; at <= reports; ++at) {
            ImageRGB16 inner;
            ImageRGB16 outer;
            {
                const testsupport::NestedRunSink sink([&] { inner = Apply(innerCase, innerSource); }, at);
                outer = Apply(outerCase, outerSource);
                ASSERT_TRUE(sink.ran()) << c.name << " at report " << at;
            }
            EXPECT_EQ(outer.pixels, outerApart.pixels) << c.name << " at report " << at;
            EXPECT_EQ(inner.pixels, innerApart.pixels) << c.name << " at report " << at;
            // The outer's tables are in place again for a run after both.
            EXPECT_EQ(Apply(outerCase, outerSource).pixels, outerApart.pixels) << c.name << " after report " << at;
        }
    }
}
} // namespace

} // namespace NestedRuns_test
