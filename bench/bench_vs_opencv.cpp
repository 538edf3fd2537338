// The engine's plain per-pixel, window, warp and resize operations side by
// side with OpenCV's same operations, on one 24-megapixel photo-like RGB16
// frame in one process. Each row is the median of seven runs (one untimed run
// first, so work memory and OpenCV's buffers are in place); a plain copy of
// the frame is the unit. Prints engine ms, OpenCV ms, their ratio and both in
// copies.
//
// Beside the wall time each row shows the processor time the process spent
// in the run (all threads, median of the same runs) and the cores each side
// kept busy (processor time over wall time): on a machine busy with other
// work, waiting for a time slice inflates the wall time of the operation that
// waits more often, the processor time hardly.
//
// Each pair computes the same picture (the warps through the same source
// positions, the rotation the same way round); rows marked "*" compare a
// different operation of similar cost and say which.
//
//   bench_vs_opencv [--busy] [threads [name]]
//                               every pair at `threads` (default 6), or those
//                               whose name contains `name`; with --busy one
//                               extra process spins on the first core of the
//                               benchmark's core set for the whole run, the
//                               load that shows whether an operation shares
//                               its rows out or waits for its slowest band
//   bench_vs_opencv --scaling   one point, one window and one tone-mapping
//                               kernel of the engine at 1, 2, 4 and 8 threads
//   bench_vs_opencv --check     runs the rotation and keystone pairs on a
//                               small frame and fails unless each engine
//                               picture lies within 1 % of the range of
//                               OpenCV's (mean absolute difference)
//
// Engine kernels run in place on a fresh copy of the frame (the copy is not
// timed), as the pipeline calls them; OpenCV writes a destination of its own.
#include "bench/BenchSupport.h"
#include "engine/kernels/blur/BlurKernels.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/geometry/GeometryKernels.h"
#include "engine/kernels/morphology/MorphologyKernels.h"
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/runtime/blur/MP_BoxBlur.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/image/MP_Resize.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The median processor ms of the last medianMs.
double g_lastCpuMs = 0.0;

double medianMs(const std::function<void()> &prepare, const std::function<void()> &run)
{
    prepare();
    run();
    std::vector<double> ms, cpu;
    for (int i = 0; i < kRuns; ++i) {
        prepare();
        const double c0 = BenchProcessCpuMs();
        const auto t0 = std::chrono::steady_clock::now();
        run();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        cpu.push_back(BenchProcessCpuMs() - c0);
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

// One full pass of erosion or dilation (radius 0.1: a pass of strength 1 and
// one of 0), the flat mask curve, sharpness 0.75.
MP_Params morphRecord()
{
    MP_Params p = BenchPlainRecord();
    p.p[0][0] = 0.1f;
    p.p[1][0] = 0.75f;
    std::copy(kFlatCurve, kFlatCurve + 12, p.p[MP_MORPH_SPLINE_ROW]);
    p.p[3][1] = 100.0f;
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

// The keystone's source position in double precision on a frame of w x h,
// the formula of MP_calcPixelTrapez with only the top/bottom slider off
// neutral (amount a): the rows move to (2a / (t + 1) + 1 - a) t h at t = y / h,
// and each row's columns close in by a quarter of a times that row's share
// of the height on either side. That map is not a projective one: OpenCV's
// warpPerspective through the same four corners lands up to about 1 % of the
// height away in the middle rows, so the pair runs OpenCV's remap through
// these positions, like the lens and perspective pairs.
void keystoneSource(double w, double h, int x, int y, float &sx, float &sy)
{
    const double a = (kKeystone - 0.5) * 2.0, t = y / h;
    const double u = (1.0 - (2.0 / (t + 1.0) - 1.0)) * a * h + (1.0 - a) * y;
    const double f = w * 0.25 * a * (u / h);
    sx = (float)(f + (w - 2.0 * f) * (x / w));
    sy = (float)u;
}

void keystonePosition(int x, int y, float &sx, float &sy)
{
    keystoneSource(kBenchWidth, kBenchHeight, x, y, sx, sy);
}

// The rotation of rotateRecord() as OpenCV's forward matrix. The kernel
// samples the source at the destination's direction minus the angle (image
// axes, y down), so the picture turns clockwise on screen for a slider above
// the middle; getRotationMatrix2D's positive angles turn it counter-clockwise,
// hence the minus. The kernel enlarges by 1 / 0.9995 at neutral zoom.
cv::Mat rotationMatrix(int w, int h)
{
    return cv::getRotationMatrix2D(cv::Point2f(0.5f * (float)w, 0.5f * (float)h), -kDegrees, 1.0 / 0.9995);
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

void runPairs(int threads, const char *only, bool busy)
{
    const CBenchThreads engineThreads(threads);
    cv::setNumThreads(threads);
    const double copy = medianMs([] {}, [] {
        std::memcpy(work().data(), BenchPhotoRGB16().data(), kBenchValues * sizeof(uint16_t));
    });
    const double copyCpu = g_lastCpuMs;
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
    rows.push_back({"HSV hue turn *", [] { return engineDriverMs(MP_calcPixelHueShift, hueRecord()); }, [] {
                        // A different operation of like cost: the kernel turns
                        // six hue sectors on squared channels, weighted by
                        // closeness and saturation; OpenCV's whole float chain
                        // to HSV, one turn and back stands beside it.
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
                        const cv::Mat turn = rotationMatrix(kBenchWidth, kBenchHeight);
                        return cvMs([&] {
                            cv::warpAffine(src, dst, turn, src.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                                           cv::Scalar::all(0));
                        });
                    }});
    rows.push_back({"lens correction", [] { return engineDriverMs(MP_calcPixelLensCorrection, lensRecord()); },
                    [] { return cvRemapMs(lensPosition); }});
    rows.push_back({"perspective", [] { return engineDriverMs(MP_calcPixelPerspective, perspectiveRecord()); },
                    [] { return cvRemapMs(perspectivePosition); }});
    rows.push_back({"keystone", [] { return engineDriverMs(MP_calcPixelTrapez, keystoneRecord()); },
                    [] { return cvRemapMs(keystonePosition); }});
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
    rows.push_back({"Gauss 4 x box r5",
                    [] {
                        // The Gauss smoothing's form: four passes of radius 5.
                        static std::vector<uint16_t> dst(kBenchValues);
                        return medianMs([] {}, [] {
                            MP_MT_BlurRGB16(4 * 5, 4, kBenchWidth, kBenchHeight, BenchPhotoRGB16().data(),
                                            dst.data(), 6, 6);
                        });
                    },
                    [] {
                        cv::Mat src = photo(), a, b;
                        return cvMs([&] {
                            cv::blur(src, a, cv::Size(11, 11));
                            cv::blur(a, b, cv::Size(11, 11));
                            cv::blur(b, a, cv::Size(11, 11));
                            cv::blur(a, b, cv::Size(11, 11));
                        });
                    }});
    rows.push_back({"erosion 3x3 *", [] { return engineDriverMs(MP_calcPixelErode, morphRecord()); }, [] {
                        // A different operation: the kernel's weighted mean of
                        // the darker neighbours against OpenCV's plain minimum
                        // over the same window; the copy column is the yardstick.
                        cv::Mat src = photo(), dst;
                        return cvMs([&] { cv::erode(src, dst, cv::Mat()); });
                    }});
    rows.push_back({"dilation 3x3 *", [] { return engineDriverMs(MP_calcPixelDilate, morphRecord()); }, [] {
                        cv::Mat src = photo(), dst;
                        return cvMs([&] { cv::dilate(src, dst, cv::Mat()); });
                    }});

    std::printf("%d threads%s, %d x %d RGB16, median of %d runs; plain copy %.1f ms (processor %.1f ms)\n",
                threads, busy ? ", one core kept busy" : "", kBenchWidth, kBenchHeight, kRuns, copy, copyCpu);
    std::printf("%-22s %10s %10s %7s %9s %9s %9s %9s %7s %6s %6s\n", "operation", "engine ms", "OpenCV ms",
                "ratio", "eng copy", "cv copy", "eng cpu", "cv cpu", "ratio", "eng c", "cv c");
    for (const SRow &r : rows) {
        if (only && !std::strstr(r.name, only))
            continue;
        const double engine = r.engine(), engineCpu = g_lastCpuMs;
        const double opencv = r.opencv(), opencvCpu = g_lastCpuMs;
        std::printf("%-22s %10.1f %10.1f %6.2fx %9.1f %9.1f %9.1f %9.1f %6.2fx %6.2f %6.2f\n", r.name, engine,
                    opencv, engine / opencv, engine / copy, opencv / copy, engineCpu, opencvCpu,
                    engineCpu / opencvCpu, engineCpu / engine, opencvCpu / opencv);
        std::fflush(stdout);
    }
    std::printf("* a different operation of like cost (see the source); \"eng c\", \"cv c\": cores used, "
                "processor time over wall time\n");
}

// --check -----------------------------------------------------------------

constexpr int kCheckWidth = 600;
constexpr int kCheckHeight = 400;
constexpr double kCheckLimitPercent = 1.0;

// A small frame with structure of a few dozen pixels in every channel, so
// that a picture turned the wrong way or drawn through other positions
// differs from the right one by far more than the limit.
std::vector<uint16_t> checkFrame()
{
    std::vector<uint16_t> frame((size_t)kCheckWidth * kCheckHeight * 3);
    for (int y = 0; y < kCheckHeight; ++y)
        for (int x = 0; x < kCheckWidth; ++x)
            for (int c = 0; c < 3; ++c) {
                const double v = 0.5 + 0.3 * std::sin(x / 17.0 + c) * std::cos(y / 23.0 - c) +
                                 0.15 * (x + y) / (double)(kCheckWidth + kCheckHeight);
                frame[((size_t)y * kCheckWidth + x) * 3 + c] = (uint16_t)std::lround(std::clamp(v, 0.0, 1.0) * 65535.0);
            }
    return frame;
}

// Mean absolute difference of two RGB16 frames of the check size, in percent
// of the 16-bit range.
double differencePercent(const uint16_t *a, const uint16_t *b)
{
    const size_t n = (size_t)kCheckWidth * kCheckHeight * 3;
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i)
        sum += std::abs((int)a[i] - (int)b[i]);
    return sum / (double)n / 65535.0 * 100.0;
}

// The engine's picture of `driver` on the check frame, in place as the
// pipeline runs it.
std::vector<uint16_t> enginePicture(BenchDriver driver, const MP_Params &record)
{
    std::vector<uint16_t> image = checkFrame();
    MP_Params params = record;
    if (driver(kCheckWidth, kCheckHeight, image.data(), image.data(), 6, 6, &params) != MP_SUCCESS) {
        std::fprintf(stderr, "engine run failed\n");
        std::exit(1);
    }
    return image;
}

std::vector<uint16_t> openCvPicture(const std::function<void(const cv::Mat &, cv::Mat &)> &run)
{
    std::vector<uint16_t> frame = checkFrame(), out(frame.size());
    const cv::Mat src(kCheckHeight, kCheckWidth, CV_16UC3, frame.data());
    cv::Mat dst(kCheckHeight, kCheckWidth, CV_16UC3, out.data());
    run(src, dst);
    if (dst.data != reinterpret_cast<uchar *>(out.data()))
        dst.copyTo(cv::Mat(kCheckHeight, kCheckWidth, CV_16UC3, out.data()));
    return out;
}

void rotateCheckFrame(const cv::Mat &src, cv::Mat &dst, bool otherWay)
{
    cv::Mat turn = rotationMatrix(kCheckWidth, kCheckHeight);
    if (otherWay)
        turn = cv::getRotationMatrix2D(cv::Point2f(0.5f * kCheckWidth, 0.5f * kCheckHeight), kDegrees, 1.0 / 0.9995);
    cv::warpAffine(src, dst, turn, src.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
}

void keystoneCheckFrame(const cv::Mat &src, cv::Mat &dst)
{
    cv::Mat mapX(kCheckHeight, kCheckWidth, CV_32FC1), mapY(kCheckHeight, kCheckWidth, CV_32FC1);
    for (int y = 0; y < kCheckHeight; ++y)
        for (int x = 0; x < kCheckWidth; ++x)
            keystoneSource(kCheckWidth, kCheckHeight, x, y, mapX.at<float>(y, x), mapY.at<float>(y, x));
    cv::remap(src, dst, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
}

// Each warp pair must draw the same picture; the rotation turned the other
// way (the old pairing) must not pass, or the frame could not tell them apart.
int runCheck()
{
    // The check compares pictures, not times: OpenCV draws on the calling
    // thread. Its thread library is not built with the thread checker, which
    // then sees that library free what its own workers read unordered.
    cv::setNumThreads(0);
    const std::vector<uint16_t> rotation = enginePicture(MP_calcPixelRotate, rotateRecord());
    const std::vector<uint16_t> keystone = enginePicture(MP_calcPixelTrapez, keystoneRecord());
    const struct
    {
        const char *name;
        double percent;
        bool mustPass;
    } cases[] = {
        {"rotation", differencePercent(rotation.data(), openCvPicture([](const cv::Mat &s, cv::Mat &d) {
                                            rotateCheckFrame(s, d, false);
                                        }).data()),
         true},
        {"rotation turned the other way",
         differencePercent(rotation.data(), openCvPicture([](const cv::Mat &s, cv::Mat &d) {
                                                rotateCheckFrame(s, d, true);
                                            }).data()),
         false},
        {"keystone", differencePercent(keystone.data(), openCvPicture(keystoneCheckFrame).data()), true},
    };
    int failures = 0;
    for (const auto &c : cases) {
        const bool within = c.percent <= kCheckLimitPercent;
        const bool ok = within == c.mustPass;
        std::printf("%-30s mean difference %6.3f %% of the range: %s\n", c.name, c.percent, ok ? "ok" : "WRONG");
        failures += ok ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}

// --busy ------------------------------------------------------------------

// A child process spinning on the first core this process may run on, for
// the length of the run. A process rather than a thread: its processor time
// stays out of the figures of the rows.
pid_t startBusyCore()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    int core = 0;
    while (core < CPU_SETSIZE && !CPU_ISSET(core, &allowed))
        ++core;
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        sched_setaffinity(0, sizeof one, &one);
        for (;;)
            asm volatile("" ::: "memory"); // a loop the compiler keeps
    }
    return child;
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
    int first = 1;
    const bool busy = argc > 1 && std::strcmp(argv[1], "--busy") == 0;
    // Before any thread starts: a fork copies only the calling thread.
    const pid_t spinner = busy ? startBusyCore() : -1;
    if (busy)
        ++first;
    BenchEnsureEngine();
    int result = 0;
    if (argc > first && std::strcmp(argv[first], "--check") == 0) {
        result = runCheck();
    } else if (argc > first && std::strcmp(argv[first], "--scaling") == 0) {
        BenchPhotoRGB16();
        runScaling();
    } else {
        BenchPhotoRGB16();
        runPairs(argc > first ? std::max(1, std::atoi(argv[first])) : 6, argc > first + 1 ? argv[first + 1] : nullptr,
                 busy);
    }
    if (spinner > 0) {
        kill(spinner, SIGKILL);
        waitpid(spinner, nullptr, 0);
    }
    return result;
}
