// The banded image helpers inside a progress report of the engine operation
// running on this thread (what a timer or slot meets when a report lets the
// event loop run): each is refused, answers failure and leaves its
// destination as it was; the same call outside the report works. A caller
// refused on every turn is named in the log once.
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_ReportEvents.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/image/MP_BlendRGB16.h"
#include "engine/runtime/image/MP_Copy.h"
#include "engine/runtime/image/MP_Flip.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/runtime/image/MP_Stacking.h"
#include "engine/runtime/kernelkit/MP_GeometrySets.h"
#include "engine/runtime/kernelkit/MP_Grey16Planes.h"
#include "engine/runtime/kernelkit/MP_ToneTables.h"
#include "engine/view/MP_AdaptiveLuminance.h"
#include "engine/view/MP_CaptionCrop.h"
#include "engine/view/MP_DisplayConversion.h"
#include "engine/view/MP_Estimators.h"
#include "engine/view/MP_LetterboxRenderers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace RefusedInsideAReport_test
{
namespace
{
constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr size_t kValues = size_t(kWidth) * kHeight * 3;

// What each call reads: a gradient, so that every helper writes something
// other than the marker its destination starts with.
std::vector<uint16_t> Source()
{
    std::vector<uint16_t> image(kValues);
    for (size_t i = 0; i < kValues; ++i)
        image[i] = uint16_t(1000 + 37 * i);
    return image;
}

struct SCall
{
    const char *name;
    // Runs the helper over `source` into `destination` (raw bytes, so that
    // one buffer serves every pixel type); true when it answered success.
    std::function<bool(const uint16_t *source, std::vector<uint8_t> &destination)> run;
    // The call fills part of the destination itself before the helper runs.
    bool prepares = false;
};

uint16_t *Rgb16(std::vector<uint8_t> &bytes) { return reinterpret_cast<uint16_t *>(bytes.data()); }

// An estimator's row writes the number it answered; a refusal answers none
// (a 0 would read as a flat or black picture).
bool Estimated(std::optional<float> estimate, std::vector<uint8_t> &d)
{
    if (estimate)
        std::memcpy(d.data(), &*estimate, sizeof(float));
    return estimate.has_value();
}

constexpr size_t kPlane = size_t(kWidth) * kHeight;

// The record the grey planes read their luminance weights from.
const MP_Params *PlaneRecord()
{
    static const MP_Params record = [] {
        MP_Params r{};
        r.lumr = 0.3f;
        r.lumg = 0.5f;
        r.lumb = 0.2f;
        r.loopstep = 1;
        return r;
    }();
    return &record;
}

// An in-place plane row starts from the source's first plane of values.
uint16_t *PlaneFrom(const uint16_t *s, std::vector<uint8_t> &d)
{
    std::copy(s, s + kPlane, Rgb16(d));
    return Rgb16(d);
}

// The source as three floats a pixel, for the float blur.
const float *FloatSource(const uint16_t *s)
{
    static std::vector<float> image;
    image.assign(s, s + kValues);
    return image.data();
}

// The row step of a fused blur pass hands the blur the image's own rows.
const uint16_t *ImageRow(const void *image, int y, uint16_t *)
{
    return static_cast<const uint16_t *>(image) + size_t(y) * kWidth * 3;
}

// One geometry set of the record's first row: a centred ellipse that adds.
void OneGeometrySet(float *row)
{
    row[0] = 1.0f;
    row[1] = 0.5f;
    row[2] = 0.5f;
    row[3] = 0.3f;
    row[4] = 0.4f;
    row[5] = 1.0f;
    row[6] = 0.5f;
    row[7] = 0.5f;
}

// The adaptive weights are written into the engine's settings, not into a
// buffer: the row starts from weights of its own and writes the engine's
// weights out when they changed. The weights found before are put back.
bool AdaptiveWeights(const uint16_t *s, std::vector<uint8_t> &d, int parallel)
{
    float before[3], preset[3], after[3];
    MP_UI_GetLuminanceWeights(&before[0], &before[1], &before[2]);
    MP_UI_SetLuminanceWeights(0.5f, 0.3f, 0.2f);
    MP_UI_GetLuminanceWeights(&preset[0], &preset[1], &preset[2]);
    const bool answered = MP_CalcAdaptiveLuminanceWeights(s, kWidth, kHeight, parallel).has_value();
    MP_UI_GetLuminanceWeights(&after[0], &after[1], &after[2]);
    if (std::memcmp(after, preset, sizeof after) != 0)
        std::memcpy(d.data(), after, sizeof after);
    MP_UI_SetLuminanceWeights(before[0], before[1], before[2]);
    return answered;
}

const std::vector<SCall> &Calls()
{
    static const std::vector<SCall> calls = {
        {"MP_MT_Resize (area)",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_Resize(kWidth / 4, kHeight / 4, kWidth / 4, kWidth, kHeight, 0, 0, kWidth, kHeight, s,
                                 Rgb16(d));
         }},
        {"MP_MT_Resize (bilinear)",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_Resize(kWidth - 5, kHeight - 3, kWidth - 5, kWidth, kHeight, 0, 0, kWidth, kHeight, s,
                                 Rgb16(d));
         }},
        {"MP_MT_Resize (copy)",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_Resize(kWidth / 2, kHeight / 2, kWidth / 2, kWidth, kHeight, 3, 2, 3 + kWidth / 2,
                                 2 + kHeight / 2, s, Rgb16(d));
         }},
        {"MP_MT_ResizeBilinear",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_ResizeBilinear(kWidth / 2, kHeight / 2, kWidth / 2, kWidth, kHeight, 0, 0, kWidth, kHeight,
                                         s, Rgb16(d));
         }},
        {"MP_MT_ResizeArea",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_ResizeArea(kWidth / 3, kHeight / 3, kWidth / 3, kWidth, kHeight, 0, 0, kWidth, kHeight, s,
                                     Rgb16(d));
         }},
        {"MP_MT_CropScale",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_CropScale(kWidth / 2, kHeight / 2, kWidth / 2, kWidth, kHeight, 0, 0, kWidth, kHeight, s,
                                    Rgb16(d));
         }},
        {"MP_MT_CopyRGB16",
         [](const uint16_t *s, std::vector<uint8_t> &d) { return MP_MT_CopyRGB16(s, Rgb16(d), kWidth, kHeight); }},
        {"MP_MT_Grey16toRGB16",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_Grey16toRGB16(s, Rgb16(d), kWidth, kHeight);
         }},
        {"MP_RGB16toGrey16",
         [](const uint16_t *s, std::vector<uint8_t> &d) { return MP_RGB16toGrey16(s, Rgb16(d), kWidth, kHeight); }},
        {"MP_MT_CopyRGB16Region",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_CopyRGB16Region(s, kWidth, 5, 7, Rgb16(d), kWidth / 2, kHeight / 2);
         }},
        {"MP_MT_RGB16toARGB32",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_RGB16toARGB32(kWidth, kHeight, s, reinterpret_cast<uint32_t *>(d.data()));
         }},
        {"MP_MT_RGB16toRGB8",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_RGB16toRGB8(kWidth, kHeight, kWidth, s, d.data());
         }},
        {"MP_MT_FlipHorizontal (in place)",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             std::copy(s, s + kValues, Rgb16(d));
             return MP_MT_FlipHorizontal(Rgb16(d), kWidth, kHeight);
         },
         true},
        {"MP_MT_FlipVertical (in place)",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             std::copy(s, s + kValues, Rgb16(d));
             return MP_MT_FlipVertical(Rgb16(d), kWidth, kHeight);
         },
         true},
        {"MP_MT_BlendRGB16",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             std::fill(Rgb16(d), Rgb16(d) + kValues, uint16_t(60000));
             return MP_MT_BlendRGB16(s, Rgb16(d), kWidth, kHeight, 0.25f);
         },
         true},
        {"MP_MT_AddToStack",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_AddToStack(kWidth, kHeight, s, reinterpret_cast<uint32_t *>(d.data())) == MP_SUCCESS;
         }},
        {"MP_MT_AverageStack",
         [](const uint16_t *, std::vector<uint8_t> &d) {
             // Sums and both outputs in the one buffer: sums first.
             auto *sums = reinterpret_cast<uint32_t *>(d.data());
             const size_t samples = 300;
             std::fill(sums, sums + samples, 4000u);
             return MP_MT_AverageStack(sums, samples, 2, Rgb16(d) + 2 * samples,
                                       reinterpret_cast<float *>(d.data()) + 2 * samples);
         },
         true},
        {"MP_MT_GetMinMaxLuminance",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             auto *out = reinterpret_cast<float *>(d.data());
             return MP_MT_GetMinMaxLuminance(kWidth, kHeight, s, out, out + 1);
         }},
        {"MP_MT_GetMinMaxChannel",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             auto *out = reinterpret_cast<float *>(d.data());
             return MP_MT_GetMinMaxChannel(kWidth, kHeight, s, out, out + 1);
         }},
        {"MP_MT_GetAverageLuminance",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             const float mean = MP_MT_GetAverageLuminance(kWidth, kHeight, s);
             *reinterpret_cast<float *>(d.data()) = mean >= 0.0f ? mean : *reinterpret_cast<float *>(d.data());
             return mean >= 0.0f;
         }},
        {"MP_MT_CompareExposures",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             const double detail = MP_MT_CompareExposures(s, s, kWidth, kHeight);
             if (detail >= 0.0)
                 *reinterpret_cast<double *>(d.data()) = detail + 1.0;
             return detail >= 0.0;
         }},
        {"MP_EstimateDeNoise",
         [](const uint16_t *s, std::vector<uint8_t> &d) { return Estimated(MP_EstimateDeNoise(kWidth, kHeight, s, 2), d); }},
        {"MP_EstimateColor",
         [](const uint16_t *s, std::vector<uint8_t> &d) { return Estimated(MP_EstimateColor(kWidth, kHeight, s), d); }},
        {"MP_EstimateGamma",
         [](const uint16_t *s, std::vector<uint8_t> &d) { return Estimated(MP_EstimateGamma(kWidth, kHeight, s), d); }},
        {"MP_EstimateSharpen",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return Estimated(MP_EstimateSharpen(kWidth, kHeight, 3, s), d);
         }},
        {"MP_EstimateSharpenImageCompare",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return Estimated(MP_EstimateSharpenImageCompare(kWidth, kHeight, 1, s, 7), d);
         }},
        {"MP_EstimateContrast (reduced copy)",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return Estimated(MP_EstimateContrast(kWidth, kHeight, s, 0.001f), d);
         }},
        {"MP_MT_CalcGrey16Luminance",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_CalcGrey16Luminance(s, nullptr, Rgb16(d), kWidth, kHeight, PlaneRecord());
         }},
        {"MP_MT_CalcGrey16Normalize (in place)",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_CalcGrey16Normalize(PlaneFrom(s, d), kWidth, kHeight, PlaneRecord());
         },
         true},
        {"MP_MT_CalcGrey16Refine",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_CalcGrey16Refine(0.25f, 0.0f, 1.0f, 1, 4, kWidth, kHeight, s, Rgb16(d), PlaneRecord());
         }},
        {"MP_MT_CalcGrey16Artifacts",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_CalcGrey16Artifacts(0.5f, 0.2f, 1.0f, 4, kWidth, kHeight, s, Rgb16(d), PlaneRecord());
         }},
        {"MP_MT_CalcGrey16Invert (in place)",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_CalcGrey16Invert(PlaneFrom(s, d), kWidth, kHeight, 1, PlaneRecord());
         },
         true},
        {"MP_MT_CalcGrey16Amount (in place)",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_CalcGrey16Amount(PlaneFrom(s, d), kWidth, kHeight, 0.5f, PlaneRecord());
         },
         true},
        {"MP_MT_CalcGrey16Min",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             std::fill(Rgb16(d), Rgb16(d) + kPlane, uint16_t(60000));
             return MP_MT_CalcGrey16Min(Rgb16(d), s, kWidth, kHeight, PlaneRecord());
         },
         true},
        {"MP_MT_BlendGrey16IntoRGB16",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             std::fill(Rgb16(d), Rgb16(d) + kValues, uint16_t(60000));
             return MP_MT_BlendGrey16IntoRGB16(Rgb16(d), s, kWidth, kHeight, 8192, PlaneRecord());
         },
         true},
        {"MP_MT_BlendByMask16",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             std::fill(Rgb16(d), Rgb16(d) + kValues, uint16_t(60000));
             return MP_MT_BlendByMask16(kWidth, kHeight, s, Rgb16(d), s + kPlane);
         },
         true},
        {"MP_MT_BlurRGB16 (streamed)",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_BlurRGB16(4, 2, kWidth, kHeight, s, Rgb16(d), 6, 6) == MP_SUCCESS;
         }},
        {"MP_MT_BlurRGB16 (wide window)",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_BlurRGB16(120, 2, kWidth, kHeight, s, Rgb16(d), 6, 6) == MP_SUCCESS;
         }},
        {"MP_MT_BlurRGB16 (no radius: a copy)",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_BlurRGB16(0, 1, kWidth, kHeight, s, Rgb16(d), 6, 6) == MP_SUCCESS;
         }},
        {"MP_MT_HorBlurRGB16",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_HorBlurRGB16(3, kWidth, kHeight, s, Rgb16(d)) == MP_SUCCESS;
         }},
        {"MP_MT_BlurRGB16PassWithRowStep (in place)",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             std::copy(s, s + kValues, Rgb16(d));
             std::vector<uint16_t> temp(kValues);
             MP_BoxRowStep step;
             step.context = Rgb16(d);
             step.beforeRow = ImageRow;
             return MP_MT_BlurRGB16PassWithRowStep(3, kWidth, kHeight, Rgb16(d), temp.data(), step) == MP_SUCCESS;
         },
         true},
        {"MP_MT_BlurGrey16",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_BlurGrey16(4, 2, kWidth, kHeight, s, Rgb16(d), 2, 2) == MP_SUCCESS;
         }},
        {"MP_MT_BlurUnsignedShortBufferKernelSize",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_BlurUnsignedShortBufferKernelSize(5, 2, kWidth, kHeight, s, Rgb16(d), 2, 2) == MP_SUCCESS;
         }},
        {"MP_MT_BlurUnsignedShortBufferKernelSizeTemp (streamed)",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             std::vector<uint16_t> temp(kPlane);
             return MP_MT_BlurUnsignedShortBufferKernelSizeTemp(4, 2, kWidth, kHeight, s, Rgb16(d), 2, 2,
                                                                temp.data()) == MP_SUCCESS;
         }},
        {"MP_MT_BlurFloatRGB",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             return MP_MT_BlurFloatRGB(4, 2, kWidth, kHeight, FloatSource(s), reinterpret_cast<float *>(d.data()), 12,
                                       12) == MP_SUCCESS;
         }},
        {"MP_prepareGeometrySets",
         [](const uint16_t *, std::vector<uint8_t> &d) {
             auto record = std::make_unique<MP_Params>();
             std::memset(record.get(), 0, sizeof(MP_Params));
             OneGeometrySet(record->p[0]);
             if (MP_prepareGeometrySets(kWidth, kHeight, 0, record.get()) != MP_SUCCESS)
                 return false;
             std::memcpy(d.data(), &record->geometry_needed, sizeof record->geometry_needed);
             return true;
         }},
        {"MP_MT_RenderGeometryPreview",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             float sets[8];
             OneGeometrySet(sets);
             return MP_MT_RenderGeometryPreview(kWidth, kHeight, reinterpret_cast<uint32_t *>(d.data()), kWidth,
                                                kHeight, s, sets, 8, 0.5f) == 1;
         }},
        {"MP_MT_RenderCropPreview (drawn)",
         [](const uint16_t *s, std::vector<uint8_t> &d) {
             float left = 0.0f;
             return MP_MT_RenderCropPreview(kWidth, kHeight, reinterpret_cast<uint32_t *>(d.data()), kWidth, kHeight,
                                            s, 0.1f, 0.1f, 0.9f, 0.9f, &left, nullptr, nullptr, nullptr) == 1;
         }},
        {"MP_calcContrastTable",
         [](const uint16_t *, std::vector<uint8_t> &d) {
             // The table is the engine's own: the row starts it from a mark
             // and writes it out when it changed.
             std::fill(MP_ContrastLut, MP_ContrastLut + 65536, int16_t(12345));
             const bool answered = MP_calcContrastTable(0.3f);
             if (MP_ContrastLut[0] != 12345)
                 std::memcpy(d.data(), MP_ContrastLut, std::min(d.size(), sizeof MP_ContrastLut));
             return answered;
         }},
        {"MP_CalcAdaptiveLuminanceWeights (bands)",
         [](const uint16_t *s, std::vector<uint8_t> &d) { return AdaptiveWeights(s, d, 1); }},
        {"MP_CalcAdaptiveLuminanceWeights (calling thread)",
         [](const uint16_t *s, std::vector<uint8_t> &d) { return AdaptiveWeights(s, d, 0); }},
    };
    return calls;
}

std::vector<uint8_t> Marked()
{
    // Room for the largest output (RGB16 at full size, sums as 32 bits).
    return std::vector<uint8_t>(kValues * sizeof(uint32_t), uint8_t(0xA5));
}

TEST(RefusedInsideAReport, EveryBandedHelperAnswersFailureAndWritesNothing)
{
    const std::vector<uint16_t> source = Source();
    for (const SCall &call : Calls())
    {
        SCOPED_TRACE(call.name);
        const MP_EngineOperationScope running(0, "the running operation");
        std::vector<uint8_t> refused = Marked();
        bool answered = true;
        ::testing::internal::CaptureStderr();
        {
            const MP_ReportEventsScope report;
            answered = call.run(source.data(), refused);
        }
        const std::string line = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(answered);
        EXPECT_NE(line.find("engine: nested operation refused"), std::string::npos) << line;
        // The same call by the running operation itself works and writes
        // something the refused one did not.
        std::vector<uint8_t> ran = Marked();
        EXPECT_TRUE(call.run(source.data(), ran));
        EXPECT_NE(ran, refused) << "the refused call wrote its result";
        // Beyond what the caller itself put there first (the image an
        // in-place helper works on, the sums), nothing was written.
        if (!call.prepares)
        {
            EXPECT_EQ(refused, Marked());
        }
    }
}

// A caller refused on every turn (a timer that does not ask first) is named
// once per operation and call path; another caller is named too.
TEST(RefusedInsideAReport, TheRefusalIsLoggedOncePerCallerAndOperation)
{
    const std::vector<uint16_t> source = Source();
    std::vector<uint8_t> destination = Marked();
    const MP_EngineOperationScope running(0, "the running operation");
    const MP_ReportEventsScope report;
    const auto count = [](const std::string &text) {
        size_t n = 0;
        for (size_t at = text.find("nested operation refused"); at != std::string::npos;
             at = text.find("nested operation refused", at + 1))
            ++n;
        return n;
    };
    ::testing::internal::CaptureStderr();
    for (int turn = 0; turn < 50; ++turn)
        EXPECT_FALSE(MP_MT_CopyRGB16(source.data(), Rgb16(destination), kWidth, kHeight));
    EXPECT_EQ(count(::testing::internal::GetCapturedStderr()), 1u);
    ::testing::internal::CaptureStderr();
    for (int turn = 0; turn < 50; ++turn)
        EXPECT_FALSE(MP_MT_RGB16toARGB32(kWidth, kHeight, source.data(), reinterpret_cast<uint32_t *>(destination.data())));
    EXPECT_EQ(count(::testing::internal::GetCapturedStderr()), 1u) << "another operation from another place";
}

} // namespace
} // namespace RefusedInsideAReport_test
