// The engine's plain per-pixel, window, warp and resize operations side by
// side with OpenCV's same operations, on one 24-megapixel photo-like RGB16
// frame in one process. Each row is the median of seven runs (one untimed run
// first, so work memory and OpenCV's buffers are in place); a plain copy of
// the frame is the unit. Prints engine ms, OpenCV ms, their ratio and both in
// copies.
//
// Beside the wall time each row shows the processor time the process spent
// in the run (all threads, median of the same runs): on a machine busy with
// other work, waiting for a time slice inflates the wall time of the
// operation that waits more often, the processor time hardly.
//
//   bench_vs_opencv [threads [name]]  every pair at `threads` (default 6), or
//                               those whose name contains `name`
//   bench_vs_opencv --scaling   one point, one window and one tone-mapping
//                               kernel of the engine at 1, 2, 4 and 8 threads
//
// Engine kernels run in place on a fresh copy of the frame (the copy is not
// timed), as the pipeline calls them; OpenCV writes a destination of its own.
#include "bench/BenchSupport.h"
#include "engine/kernels/blur/BlurKernels.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/geometry/GeometryKernels.h"
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/image/MP_Resize.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace
{
constexpr int kRuns = 7;

// Processor time of the process so far (user and system, all threads), ms.
double processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-3;
}

// The median processor ms of the last medianMs.
double g_lastCpuMs = 0.0;

double medianMs(const std::function<void()> &prepare, const std::function<void()> &run)
{
    prepare();
    run();
    std::vector<double> ms, cpu;
    for (int i = 0; i < kRuns; ++i) {
        prepare();
        const double c0 = processCpuMs();
        const auto t0 = std::chrono::steady_clock::now();
        run();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        cpu.push_back(processCpuMs() - c0);
    }
    std::nth_element(ms.begin(), ms.begin() + kRuns / 2, ms.end());
    std::nth_element(cpu.begin(), cpu.begin() + kRuns / 2, cpu.end());
    g_lastCpuMs = cpu[kRuns / 2];
    return ms[kRuns / 2];
}

std::vector<uint16_t> &work()
{
    static std::vector<uint16_t> image(kBenchValues);
    return image;
}

void freshWork()
{
    std::copy(BenchPhotoRGB16().begin(), BenchPhotoRGB16().end(), work().begin());
}

// The median ms of `driver` in place on a fresh copy of the photo frame.
double engineDriverMs(BenchDriver driver, const MP_Params &base)
{
    MP_Params params;
    return medianMs(
        [&] {
            freshWork();
            params = base;
        },
        [&] {
            if (driver(kBenchWidth, kBenchHeight, work().data(), work().data(), 6, 6, &params) != MP_SUCCESS) {
                std::fprintf(stderr, "engine run failed\n");
                std::exit(1);
            }
        });
}

cv::Mat photo()
{
    return cv::Mat(kBenchHeight, kBenchWidth, CV_16UC3, const_cast<uint16_t *>(BenchPhotoRGB16().data()));
}

double cvMs(const std::function<void()> &run)
{
    return medianMs([] {}, run);
}

// Records --------------------------------------------------------------------

const float kWideToXYZ[9] = {0.7977f, 0.1352f, 0.0313f, 0.2880f, 0.7119f, 0.0001f, 0.0f, 0.0f, 0.8249f};
const float kXYZToNarrow[9] = {3.1339f, -1.6169f, -0.4906f, -0.9788f, 1.9161f, 0.0335f, 0.0719f, -0.2290f, 1.4052f};
const float kFlatCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
constexpr float kDegrees = 10.0f;
constexpr float kLensStrength = 0.75f;
constexpr float kPerspectiveTilt = 0.3f;
constexpr float kKeystone = 0.7f;
constexpr float kHueTurnDegrees = 36.0f; // every sector turned alike

MP_Params conversionRecord()
{
    MP_Params p = BenchPlainRecord();
    std::copy(kWideToXYZ, kWideToXYZ + 9, p.p[3]);
    std::copy(kXYZToNarrow, kXYZToNarrow + 9, p.p[4]);
    return p;
}

MP_Params medianRecord()
{
    MP_Params p = BenchPlainRecord();
    p.p[0][0] = 1.0f;
    std::copy(kFlatCurve, kFlatCurve + 12, p.p[MP_DENOISE_MEDIAN_CURVE_ROW]);
    p.p[MP_DENOISE_MEDIAN_CURVE_ROW + 1][1] = 100.0f;
    return p;
}

MP_Params hueRecord()
{
    MP_Params p = BenchPlainRecord();
    for (int k = 0; k < 6; ++k)
        p.p[k][0] = 0.5f + kHueTurnDegrees / 360.0f;
    p.p[6][1] = 100.0f;
    return p;
}

MP_Params geometryRecord(int comboRow)
{
    MP_Params p = BenchPlainRecord();
    p.loopstep = 1;
    p.p[comboRow][1] = 100.0f;
    return p;
}

MP_Params rotateRecord()
{
    MP_Params p = geometryRecord(4);
    p.p[0][0] = 0.5f + kDegrees / 360.0f;
    p.p[1][0] = 0.5f;
    p.p[3][0] = p.p[3][1] = 0.5f;
    return p;
}

MP_Params lensRecord()
{
    MP_Params p = geometryRecord(2);
    p.p[0][0] = kLensStrength;
    p.p[1][0] = p.p[1][1] = 0.5f;
    return p;
}

MP_Params perspectiveRecord()
{
    MP_Params p = geometryRecord(4);
    p.p[0][0] = kPerspectiveTilt;
    p.p[1][0] = 0.5f;
    p.p[3][0] = p.p[3][1] = 0.5f;
    return p;
}

MP_Params keystoneRecord()
{
    MP_Params p = geometryRecord(4);
    p.p[0][0] = kKeystone;
    p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.5f;
    return p;
}

// The kernels' source positions in double precision (BenchSupport).
void lensPosition(int x, int y, float &sx, float &sy)
{
    BenchLensPosition(kLensStrength, x, y, sx, sy);
}

void perspectivePosition(int x, int y, float &sx, float &sy)
{
    BenchPerspectivePosition(kPerspectiveTilt, x, y, sx, sy);
}

double cvRemapMs(void (*position)(int, int, float &, float &))
{
    cv::Mat src = photo(), dst;
    cv::Mat mapX(kBenchHeight, kBenchWidth, CV_32FC1), mapY(kBenchHeight, kBenchWidth, CV_32FC1);
    for (int y = 0; y < kBenchHeight; ++y)
        for (int x = 0; x < kBenchWidth; ++x)
            position(x, y, mapX.at<float>(y, x), mapY.at<float>(y, x));
    return cvMs([&] { cv::remap(src, dst, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0)); });
}

double engineResizeMs(int w, int h)
{
    static std::vector<uint16_t> small;
    small.assign((size_t)w * h * 3, 0);
    return medianMs([] {}, [&] {
        MP_MT_Resize(w, h, w, kBenchWidth, kBenchHeight, 0.0f, 0.0f, (float)kBenchWidth, (float)kBenchHeight,
                     BenchPhotoRGB16().data(), small.data());
    });
}

double cvResizeMs(int w, int h, int method)
{
    cv::Mat src = photo(), dst;
    return cvMs([&] { cv::resize(src, dst, cv::Size(w, h), 0.0, 0.0, method); });
}

struct SRow
{
    const char *name;
    std::function<double()> engine;
    std::function<double()> opencv;
};

void runPairs(int threads, const char *only)
{
    const CBenchThreads engineThreads(threads);
    cv::setNumThreads(threads);
    const double copy = medianMs([] {}, [] {
        std::memcpy(work().data(), BenchPhotoRGB16().data(), kBenchValues * sizeof(uint16_t));
    });
    std::vector<SRow> rows;

    rows.push_back({"colour matrix (two)", [] { return engineDriverMs(MP_calcPixelColorSpaceConversion, conversionRecord()); }, [] {
                        cv::Mat src = photo(), dst;
                        const cv::Mat first(3, 3, CV_32F, const_cast<float *>(kWideToXYZ));
                        const cv::Mat second(3, 3, CV_32F, const_cast<float *>(kXYZToNarrow));
                        const cv::Mat combined = second * first;
                        return cvMs([&] { cv::transform(src, dst, combined); });
                    }});
    rows.push_back({"median 3x3", [] { return engineDriverMs(MP_calcPixelDeNoiseMedian, medianRecord()); }, [] {
                        cv::Mat src = photo(), dst;
                        return cvMs([&] { cv::medianBlur(src, dst, 3); });
                    }});
    rows.push_back({"HSV hue turn", [] { return engineDriverMs(MP_calcPixelHueShift, hueRecord()); }, [] {
                        // OpenCV's whole float chain: to float, to HSV, turn the
                        // hue, back to RGB and to 16 bits.
                        cv::Mat src = photo(), f, hsv, back, dst;
                        return cvMs([&] {
                            src.convertTo(f, CV_32F, 1.0 / 65535.0);
                            cv::cvtColor(f, hsv, cv::COLOR_RGB2HSV);
                            cv::add(hsv, cv::Scalar(kHueTurnDegrees, 0.0, 0.0), hsv);
                            cv::cvtColor(hsv, back, cv::COLOR_HSV2RGB);
                            back.convertTo(dst, CV_16U, 65535.0);
                        });
                    }});
    rows.push_back({"rotation 10 deg", [] { return engineDriverMs(MP_calcPixelRotate, rotateRecord()); }, [] {
                        cv::Mat src = photo(), dst;
                        const cv::Mat turn = cv::getRotationMatrix2D(
                            cv::Point2f(0.5f * kBenchWidth, 0.5f * kBenchHeight), kDegrees, 1.0 / 0.9995);
                        return cvMs([&] {
                            cv::warpAffine(src, dst, turn, src.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                                           cv::Scalar::all(0));
                        });
                    }});
    rows.push_back({"lens correction", [] { return engineDriverMs(MP_calcPixelLensCorrection, lensRecord()); },
                    [] { return cvRemapMs(lensPosition); }});
    rows.push_back({"perspective", [] { return engineDriverMs(MP_calcPixelPerspective, perspectiveRecord()); },
                    [] { return cvRemapMs(perspectivePosition); }});
    rows.push_back({"keystone", [] { return engineDriverMs(MP_calcPixelTrapez, keystoneRecord()); }, [] {
                        // The top edge narrowed to its middle 0.85 as the slider does.
                        cv::Mat src = photo(), dst;
                        const float w = kBenchWidth, h = kBenchHeight, in = 0.075f * w;
                        const cv::Point2f from[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
                        const cv::Point2f to[4] = {{in, 0}, {w - in, 0}, {w, h}, {0, h}};
                        const cv::Mat m = cv::getPerspectiveTransform(to, from);
                        return cvMs([&] {
                            cv::warpPerspective(src, dst, m, src.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                                                cv::BORDER_CONSTANT, cv::Scalar::all(0));
                        });
                    }});
    rows.push_back({"resize bilinear 2/3", [] { return engineResizeMs(4000, 2667); },
                    [] { return cvResizeMs(4000, 2667, cv::INTER_LINEAR); }});
    rows.push_back({"resize area 1/4", [] { return engineResizeMs(1500, 1000); },
                    [] { return cvResizeMs(1500, 1000, cv::INTER_AREA); }});
    rows.push_back({"box blur r5",
                    [] {
                        static std::vector<uint16_t> dst(kBenchValues);
                        return medianMs([] {}, [] {
                            MP_MT_BlurRGB16(5, 1, kBenchWidth, kBenchHeight, BenchPhotoRGB16().data(), dst.data(),
                                            6, 6);
                        });
                    },
                    [] {
                        cv::Mat src = photo(), dst;
                        return cvMs([&] { cv::blur(src, dst, cv::Size(11, 11)); });
                    }});

    std::printf("%d threads, %d x %d RGB16, median of %d runs; plain copy %.1f ms\n", threads, kBenchWidth,
                kBenchHeight, kRuns, copy);
    std::printf("%-22s %10s %10s %7s %9s %9s %9s %9s %7s\n", "operation", "engine ms", "OpenCV ms", "ratio",
                "eng copy", "cv copy", "eng cpu", "cv cpu", "ratio");
    for (const SRow &r : rows) {
        if (only && !std::strstr(r.name, only))
            continue;
        const double engine = r.engine(), engineCpu = g_lastCpuMs;
        const double opencv = r.opencv(), opencvCpu = g_lastCpuMs;
        std::printf("%-22s %10.1f %10.1f %6.2fx %9.1f %9.1f %9.1f %9.1f %6.2fx\n", r.name, engine, opencv,
                    engine / opencv, engine / copy, opencv / copy, engineCpu, opencvCpu, engineCpu / opencvCpu);
        std::fflush(stdout);
    }
}

void runScaling()
{
    const struct
    {
        const char *name;
        BenchDriver driver;
        MP_Params record;
    } kernels[] = {
        {"colour matrix (point)", MP_calcPixelColorSpaceConversion, conversionRecord()},
        {"median 3x3 (window)", MP_calcPixelDeNoiseMedian, medianRecord()},
        {"TMmeandiff (tone map)", MP_calcPixelTMmeandiff, BenchTonemapRecord()},
    };
    std::printf("%-22s %9s %9s %9s %9s   (ms, median of %d runs)\n", "kernel", "1", "2", "4", "8", kRuns);
    for (const auto &k : kernels) {
        std::printf("%-22s", k.name);
        for (int t : {1, 2, 4, 8}) {
            const CBenchThreads threads(t);
            std::printf(" %9.1f", engineDriverMs(k.driver, k.record));
            std::fflush(stdout);
        }
        std::printf("\n");
    }
}
} // namespace

int main(int argc, char **argv)
{
    BenchEnsureEngine();
    BenchPhotoRGB16();
    if (argc > 1 && std::strcmp(argv[1], "--scaling") == 0) {
        runScaling();
        return 0;
    }
    runPairs(argc > 1 ? std::max(1, std::atoi(argv[1])) : 6, argc > 2 ? argv[2] : nullptr);
    return 0;
}
