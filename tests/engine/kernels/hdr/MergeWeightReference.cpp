/*
 * Computes the expected merge weight maps directly from the formulas, pixel by pixel, where speed
 * does not matter. Weights picks a formula by the kernel name and hands it a Setup, which turns
 * the parameter record into exponents, radius and step and offers pixel access, the four-neighbour
 * cross and the window. A radius of 1 selects the cross in the neighbourhood methods, a larger one
 * the window, for which the caller must have filled the row widths lx. The formula returns a real
 * number for each pixel, and perPixel passes it through store to get a 16-bit weight. Truncation
 * to integers is part of several formulas, so tidying the arithmetic would change the results.
 */
#include "tests/engine/kernels/hdr/MergeWeightReference.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace mergeref
{
namespace
{
using testsupport::ImageRGB16;

// Holds references to the image and the record, so both must outlive it. In this file it is built
// as a temporary inside the call that uses it.
struct Setup
{
    const ImageRGB16 &img;
    const MP_Params &p;
    int w, h;
    float W, D, E, bp;
    int r, s;

    Setup(const ImageRGB16 &image, const MP_Params &params, float bpRange = 1.99f)
        : img(image), p(params), w(image.width), h(image.height)
    {
        // The cube makes 0.5 neutral: it gives 1, while 0.6 gives 1.728 and 0 switches the weight
        // off.
        W = std::pow(2.0f * p.p[2][0], 3.0f);
        D = p.p[3][0];
        E = p.p[5][0];
        // Smoothing 0 gives the hardest power, 1.991 with the default range, and smoothing 1
        // leaves 0.001. For smoothing up to 1 the power stays positive, so a zero difference still
        // gives 0.
        bp = (1.0f - p.p[1][0]) * bpRange + 0.001f;
        const int k = (int)(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
        const int divisor = std::max(1, (int)p.cpu_loopstep_mulitplier);
        // The step grows with the radius through the divisor, which is kept at 1 or more to avoid
        // a division by zero.
        s = std::max(1, p.loopstep + k / divisor);
        // The radius is rounded down to a multiple of the step: k = 7 with step 2 gives 6. A k of
        // 0 or 1, or one below the step, ends as 1, which means the cross.
        r = std::max(1, k - k % s);
    }
    int R(int x, int y) const { return img.at(x, y, 0); }
    int G(int x, int y) const { return img.at(x, y, 1); }
    int B(int x, int y) const { return img.at(x, y, 2); }
    int lum(int x, int y, float scale) const
    {
        // Each coefficient is truncated before the sum, so white falls short of 65535: with 0.299,
        // 0.587 and 0.114 it gives 65523 at scale 16383 and 65527 at 16384. The two scales must
        // not be swapped between methods. The mask wraps an overlarge sum and does not clamp it.
        const long long a = (long long)(p.lumr * scale) * R(x, y) + (long long)(p.lumg * scale) * G(x, y) +
                            (long long)(p.lumb * scale) * B(x, y);
        return (int)((a >> 14) & 0xFFFF);
    }
    int lum14(int x, int y) const { return lum(x, y, 16383.0f); }
    int lumFull(int x, int y) const { return lum(x, y, 16384.0f); }
    int maxc(int x, int y) const { return std::max({R(x, y), G(x, y), B(x, y)}); }
    // The four clamped neighbours: left, right, up, down.
    std::vector<std::pair<int, int>> cross(int x, int y) const
    {
        // At a border the pixel stands in for its missing neighbour. It then adds a zero
        // difference, but it still counts in the sum of the weights.
        return {{std::max(x - 1, 0), y}, {std::min(x + 1, w - 1), y}, {x, std::max(y - 1, 0)}, {x, std::min(y + 1, h - 1)}};
    }
    // The window of (x, y) with the step: visit(qx, qy, kx, ky).
    void window(int x, int y, int step, const std::function<void(int, int, int, int)> &visit) const
    {
        // The steps count from the clipped start and not from the centre. With r = 6, step 2 and y
        // = 1 the rows are -1, 1, 3 and 5, so the centre row is left out. Callers therefore divide
        // by what they visited. Offset 0 lies between start and end, so with widths of 0 or more
        // there is at least one visit.
        for (int ky = std::max(-r, -y); ky <= std::min(r, h - 1 - y); ky += step) {
            const int lx = p.lx[MP_MAX_KERNEL_HEIGHT + ky];
            for (int kx = std::max(-lx, -x); kx <= std::min(lx, w - 1 - x); kx += step)
                visit(x + kx, y + ky, kx, ky);
        }
    }
    // Spatial weight exp(-min(65535, trunc((kx^2 + ky^2) / r^2)) / 65535).
    float spatial(int kx, int ky) const
    {
        // The truncation makes the weight exactly 1 inside the radius: (3, 0) with r = 5 gives 9 /
        // 25, hence 0. In the cross, where r is 1, an offset of one pixel gives exp(-1 / 65535),
        // about 0.99998.
        const int e = std::min(65535, (int)((float)(kx * kx + ky * ky) * (1.0f / ((float)r * (float)r))));
        return (float)std::exp(-(double)e / 65535.0);
    }
};

float range(int d)
{
    // Equal values get 1 / 0.001 = 1000 and a full difference about 0.999. The 0.001 keeps the
    // weight finite, and every weight is positive, so sums of them can be divided by.
    return 1.0f / ((float)std::abs(d) / 65535.0f + 0.001f);
}

uint16_t store(double v)
{
    // Written as a negated comparison so that NaN, which compares false, also becomes 0. The
    // result runs from 1 to 65535: 0 is stored as 1, 0.5 as 32768, and 0 itself does not occur.
    if (!(v > 0.0))
        v = 0.0;
    return (uint16_t)(std::min(v, 1.0) * 65534.0 + 1.0);
}

Map perPixel(const Setup &s, const std::function<double(int, int)> &v)
{
    Map out((size_t)s.w * s.h);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            out[(size_t)y * s.w + x] = store(v(x, y));
    return out;
}

Map point(const Setup &s, const std::string &kernel)
{
    // Shared by absdist and rgbabsdist, which differ only in the index: weighted luminance or
    // brightest channel. For a daynight of 0 or more the divisor k is at least 1.
    auto absdist = [&](int i) {
        const float c = (float)i / 65535.0f, k = 0.5f * s.D + 1.0f;
        return (1.0f - std::fabs(s.D - c)) * s.W * std::fabs(k - c) * s.E / k;
    };
    return perPixel(s, [&](int x, int y) -> double {
        if (kernel == "entropy") {
            // The exponent acts twice, as the power and as a factor. At 0 the power turns c into 1
            // and both factors vanish.
            const float c = std::pow((float)s.lum14(x, y) / 65535.0f, s.E);
            return (1.0f - std::fabs(s.D - c)) * std::fabs(1.0f - c) * s.E * s.W;
        }
        if (kernel == "maxentropy") {
            // The offset keeps the argument above 0, so log2 stays finite for black. At the bright
            // end 0.999 keeps it below 1, so the entropy term is not negative.
            const float c = std::pow((0.999f * (float)s.maxc(x, y) + 0.001f) / 65535.0f, s.E);
            const float hh = -c * std::log2(c);
            return (1.0f - std::fabs(s.D - hh)) * hh * s.W;
        }
        if (kernel == "absdist")
            return absdist(s.lum14(x, y));
        if (kernel == "rgbabsdist")
            return absdist(s.maxc(x, y));
        if (kernel == "distance") {
            const float l = std::pow((float)s.lum14(x, y) / 65535.0f, s.E);
            // The argument of log2 is 2 at l = 0.5 and 1 at both ends, so mid-tones score 1 and
            // black and white score 0.
            const float c = std::pow(std::log2(2.0f - std::fabs(0.5f - l) * 2.0f), s.bp);
            return (1.0f - std::fabs(s.D - c)) * c * s.W;
        }
        // rgrbgb
        const int ar = (int)(s.p.lumr * 16384.0f), ag = (int)(s.p.lumg * 16384.0f), ab = (int)(s.p.lumb * 16384.0f);
        // Each channel pair takes the coefficient of the third channel: red against green uses the
        // blue one. Pure red of 40000 gives 40000 x (1867 + 9617) >> 14 = 28037, and any grey
        // gives 0.
        const int colour =
            (int)(((long long)ab * std::abs(s.R(x, y) - s.G(x, y)) + (long long)ag * std::abs(s.R(x, y) - s.B(x, y)) +
                   (long long)ar * std::abs(s.G(x, y) - s.B(x, y))) >> 14);
        const float l = std::pow((float)s.lumFull(x, y) / 65535.0f, s.E);
        return std::pow((float)colour / 65535.0f, s.bp) * (1.0f - std::fabs(s.D - l)) * s.W;
    });
}

Map detail(const Setup &s, bool rgb)
{
    std::vector<double> g((size_t)s.w * s.h);
    // The two variants shape the exponent differently: 0.25 becomes 0.125 for the channels and 0.5
    // for the luminance.
    const float e = rgb ? std::pow(s.E, 1.5f) : std::sqrt(s.E);
    auto toned = [&](int v) { return std::pow((float)v / 65535.0f, e) * 65535.0f; };
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            double sum = 0.0;
            for (auto [nx, ny] : s.cross(x, y)) {
                // The channel variant adds the largest channel difference of each neighbour, taken
                // between truncated values. The other adds squared luminance differences without
                // truncation. These sums reach about 1.7e10, which is one reason for keeping them
                // in double.
                if (rgb) {
                    int m = 0;
                    for (int c = 0; c < 3; ++c)
                        m = std::max(m, std::abs((int)toned(s.img.at(nx, ny, c)) - (int)toned(s.img.at(x, y, c))));
                    sum += m;
                } else {
                    const double d = toned(s.lum14(nx, ny)) - toned(s.lum14(x, y));
                    sum += d * d;
                }
            }
            g[(size_t)y * s.w + x] = sum;
        }
    return perPixel(s, [&](int x, int y) {
        double sum = 0.0;
        // The window runs with step 1 whatever loop step is set. The cross adds the four
        // neighbours to the centre, so a border pixel counts its own gradient again.
        if (s.r > 1) {
            s.window(x, y, 1, [&](int qx, int qy, int, int) { sum += g[(size_t)qy * s.w + qx]; });
        } else {
            sum = g[(size_t)y * s.w + x];
            for (auto [nx, ny] : s.cross(x, y))
                sum += g[(size_t)ny * s.w + nx];
        }
        // 5461 / 16384 stands for a third. White gives 196605 x 5461 >> 14 = 65531, and the
        // product still fits a 32-bit int.
        const double mean = (double)((s.R(x, y) + s.G(x, y) + s.B(x, y)) * 5461 >> 14) / 65535.0;
        return std::sqrt(sum) / 65535.0 * (1.0 - std::fabs(s.D - mean)) * 0.2 * s.W;
    });
}

// The toning (i/65535)^E in 16-bit steps, with i/65535 taken as i times the
// single-precision 1/65535 as the engine defines it: a truncated step decides
// which power of a small difference is read.
int toned16(const Setup &s, int index)
{
    return (int)(std::pow((float)index * (1.0f / 65535.0f), s.E) * 65535.0f);
}

Map linear(const Setup &s)
{
    auto L = [&](int x, int y) { return toned16(s, s.lum14(x, y)); };
    // Each power is truncated to a 16-bit step before it is added, so very small differences drop
    // to 0 here and not in the sum.
    auto delta = [&](int d) { return (long long)(std::pow((float)std::abs(d) / 65535.0f, s.bp) * 65535.0f); };
    return perPixel(s, [&](int x, int y) -> double {
        const int l0 = L(x, y);
        const double night = 1.0 - std::fabs(s.D - l0 / 65535.0);
        if (s.r > 1) {
            long long t = 0;
            int n = 0;
            s.window(x, y, s.s, [&](int qx, int qy, int, int) {
                t += delta(L(qx, qy) - l0);
                ++n;
            });
            // The window is a plain mean without range or spatial weights. The count n is taken
            // during the visit because clipping and the step change it.
            return night * (t / 65535.0) / n * s.W;
        }
        long long t = 0;
        for (auto [nx, ny] : s.cross(x, y))
            t += delta(L(nx, ny) - l0);
        // The cross is not averaged. Dividing by 16383 and not by 65535 makes one full difference
        // count about 4, so a single hard edge can reach the upper clamp.
        return t / 16383.0 * night * s.W;
    });
}

Map loglinear(const Setup &s)
{
    // Black gives 0 for a positive exponent, and its logarithm is then minus infinity; P and the
    // NaN test below absorb what follows from that.
    auto Lv = [&](int x, int y) { return std::pow((float)s.lum14(x, y) * (1.0f / 65535.0f), s.E); };
    // ln L / ln 2 with both logarithms rounded to float first, as the engine
    // defines its base-2 logarithm.
    auto Q = [&](int x, int y) { return (float)std::log((double)Lv(x, y)) / (float)std::log(2.0); };
    // The difference is scaled in single precision, as the plane holds it: a
    // step of the 19-bit index decides the power of nearly equal neighbours,
    // which the range weight makes the heaviest.
    auto P = [&](float diff) {
        const double scaled = diff * 524287.0f;
        // Infinity and NaN both fail this comparison and give 0. It also has to precede the cast,
        // which is undefined for such values.
        if (!(std::fabs(scaled) < 2147483648.0))
            return 0.0;
        // The mask makes the index wrap: a difference of 1 reads 524287, the full scale, while 1.5
        // gives 786430, wraps to 262142 and reads as about 0.5.
        const long long j = std::llabs((long long)scaled) & 524287;
        // Smoothing 0.5 reaches the special case below: with the range 1.999 the power is 1.0005,
        // so the square is used as it is.
        const double x = j / 524287.0;
        // A power within 0.001 of 1 is the plain square.
        return std::fabs(1.0f - s.bp) <= 0.001f ? x * x : std::pow(x * x, (double)s.bp);
    };
    Map out = perPixel(s, [&](int x, int y) -> double {
        const float l0 = Lv(x, y), q0 = Q(x, y);
        double v;
        if (s.r > 1) {
            double total = 0.0, sum = 0.0;
            s.window(x, y, s.s, [&](int qx, int qy, int kx, int ky) {
                const float qq = Q(qx, qy);
                // The centre itself gets a weight of 1000 and a zero difference, so it pulls the
                // mean down. A black neighbour of a lit centre has an infinite distance and weight
                // 0.
                const double w = s.spatial(kx, ky) / (std::fabs(q0 - qq) + 0.001);
                total += w;
                sum += w * P(qq - q0);
            });
            v = (1.0 - std::fabs(s.D - l0)) * sum / total * s.W * 150.0;
        } else {
            double terms = 0.0, weights = 0.0;
            for (auto [nx, ny] : s.cross(x, y)) {
                const float d = std::fabs(Q(nx, ny) - q0);
                terms += P(d) / (d + 0.001);
                weights += 1.0 / (d + 0.001);
            }
            // Here only a centre darker than the target is reduced, unlike in the window above.
            // With D = 0.2 and l0 = 0.8 the cross keeps the factor 1, where the window uses 0.4.
            v = terms * (1.0 - std::max(0.0, (double)(s.D - l0))) * s.W * 150.0 / weights;
        }
        // NaN is replaced first, since std::clamp would let it through. The fourth root then lifts
        // weak responses: 0.0001 becomes 0.1.
        return std::pow(std::clamp(std::isnan(v) ? 0.0 : v, 0.0, 1.0), 0.25);
    });
    return out;
}

Map quadric(const Setup &s)
{
    auto T = [&](int x, int y) { return toned16(s, s.lumFull(x, y)); };
    // The range weight is part of C, so the sum divided by the total is a weighted mean of the
    // bare powers.
    auto C = [&](int d) { return std::pow(std::abs(d) / 65535.0, 4.0 * s.bp) * range(d); };
    return perPixel(s, [&](int x, int y) {
        const int t0 = T(x, y);
        const double night = (1.0 - std::fabs(s.D - t0 / 65535.0)) * s.W * 150.0;
        double total = 0.0, sum = 0.0;
        if (s.r > 1) {
            s.window(x, y, s.s, [&](int qx, int qy, int kx, int ky) {
                const int d = t0 - T(qx, qy);
                total += s.spatial(kx, ky) * range(d);
                sum += s.spatial(kx, ky) * C(d);
            });
        } else {
            for (auto [nx, ny] : s.cross(x, y)) {
                total += range(t0 - T(nx, ny));
                sum += C(t0 - T(nx, ny));
            }
        }
        // The eighth root widens the low end: 1e-8 is stored as 0.1. The clamp comes before it,
        // and the total is positive because each visited pixel adds a positive range weight.
        return std::pow(std::min(1.0, sum * night / total), 0.125);
    });
}

Map lumrgb(const Setup &s)
{
    auto Y = [&](int x, int y) { return s.lumFull(x, y); };
    auto dev = [&](int x, int y) {
        const int yy = Y(x, y);
        // The shift divides the sum of three deviations by 4, and power multiplies by 4 again.
        // Pure red of 40000 has luminance 11958 and deviation 51958 >> 2 = 12989.
        return (double)((std::abs(s.R(x, y) - yy) + std::abs(s.G(x, y) - yy) + std::abs(s.B(x, y) - yy)) >> 2);
    };
    auto power = [&](double ratio65535) {
        // The ratio is capped before the power, so the base is at most 4. In the window the red
        // pixel above gives about 12989 / 0.1835 = 70785 and is cut to 65535.
        const int k = std::min(65535, (int)ratio65535);
        return std::pow(4.0 * k / 65535.0, (double)s.bp);
    };
    return perPixel(s, [&](int x, int y) {
        if (s.r > 1) {
            // The centre luminance is summed in single precision from unscaled channels, while the
            // neighbours use the integer form. The order of the terms affects the rounding.
            const float lum0 = s.G(x, y) / 65535.0f * s.p.lumg + s.R(x, y) / 65535.0f * s.p.lumr +
                               s.B(x, y) / 65535.0f * s.p.lumb;
            const int c0 = (int)(lum0 * 65535.0f);
            double total = 0.0, sum = 0.0;
            s.window(x, y, s.s, [&](int qx, int qy, int kx, int ky) {
                const double g = range(c0 - Y(qx, qy)) * s.spatial(kx, ky);
                total += g;
                sum += g * power(dev(qx, qy) / (lum0 + 0.001));
            });
            return (1.0 - std::fabs(s.D - lum0)) * sum / total * s.W;
        }
        const int c = Y(x, y);
        double weights = 0.0, sum = 0.0;
        for (auto [nx, ny] : s.cross(x, y)) {
            const double rw = range(c - Y(nx, ny));
            weights += rw;
            // range(c) is 1 / (c / 65535 + 0.001), the same division by the centre luminance that
            // the window writes out.
            sum += rw * power(range(c) * dev(nx, ny));
        }
        return (1.0 - std::fabs(s.D - c / 65535.0)) * s.W / weights * sum;
    });
}

Map satlig(const Setup &s)
{
    auto V = [&](int x, int y) { return s.maxc(x, y); };
    auto S = [&](int x, int y) {
        const int v = V(x, y);
        // Grey gives 65535 and a pure colour 0. Black is set to 0 to avoid dividing by zero.
        return v == 0 ? 0 : (int)((float)std::min({s.R(x, y), s.G(x, y), s.B(x, y)}) / (float)v * 65535.0f);
    };
    auto C = [&](int d) { return std::pow(std::abs(d) / 65535.0, (double)s.bp); };
    return perPixel(s, [&](int x, int y) {
        const int y0 = s.lumFull(x, y);
        const double night = (1.0 - std::fabs(s.D - y0 / 65535.0)) * s.W * 10.0;
        double total = 0.0, sum = 0.0;
        auto add = [&](int qx, int qy, double w) {
            total += w;
            sum += w * (C(S(qx, qy) - S(x, y)) + C(V(qx, qy) - V(x, y)));
        };
        if (s.r > 1) {
            s.window(x, y, s.s, [&](int qx, int qy, int kx, int ky) {
                add(qx, qy, range(y0 - s.lumFull(qx, qy)) * s.spatial(kx, ky));
            });
        } else {
            for (auto [nx, ny] : s.cross(x, y))
                add(nx, ny, range(y0 - s.lumFull(nx, ny)) * s.spatial(1, 0));
            // The cross leaves out the centre, so its weight of 1000 is added to the total by
            // hand. Without it the mean would come out far too high where the neighbours differ
            // much.
            total += range(0) * s.spatial(0, 0); // the centre, without differences
        }
        return std::sqrt(std::min(1.0, sum * night / total));
    });
}

Map lumentropy(const Setup &s)
{
    auto T = [&](int x, int y) { return toned16(s, s.lumFull(x, y)); };
    auto P = [&](int t0, int tq) {
        const double xq = tq / 65535.0;
        // The tenth root makes tiny differences count: one step of 65535 already gives about 0.33.
        // The 0.001 in the logarithm keeps it finite for black, so the entropy term there is 0.
        double i = -xq * std::log2(0.999 * xq + 0.001) + std::pow(std::abs(t0 - tq) / 65535.0, 0.1);
        i = std::clamp(i, 0.0, 2.0);
        // The range 0..2 is spread over the 16-bit index and undone by the factor 2 below, so i =
        // 2 reads 65535.
        const int j = (int)(i * 32767.5) & 0xFFFF;
        return std::pow(2.0 * j / 65535.0, (double)s.bp);
    };
    return perPixel(s, [&](int x, int y) {
        const int t0 = T(x, y);
        double total = 0.0, sum = 0.0;
        if (s.r > 1) {
            s.window(x, y, s.s, [&](int qx, int qy, int kx, int ky) {
                const double w = s.spatial(kx, ky) * range(t0 - T(qx, qy));
                total += w;
                sum += w * P(t0, T(qx, qy));
            });
            // The target is truncated to an integer step here, while the cross below compares in
            // floating point.
            return (1.0 - std::abs((int)(s.D * 65535.0f) - t0) / 65535.0) * sum / total * s.W;
        }
        for (auto [nx, ny] : s.cross(x, y)) {
            const double w = s.spatial(1, 0) * range(t0 - T(nx, ny));
            total += w;
            sum += w * P(t0, T(nx, ny));
        }
        total += s.spatial(0, 0) * range(0);
        // Unlike in satlig, the centre also adds to the sum: its difference is 0, but its entropy
        // term remains.
        sum += s.spatial(0, 0) * range(0) * P(t0, t0);
        return sum * (1.0 - std::fabs(s.D - t0 / 65535.0)) * s.W / total;
    });
}
} // namespace

Map Weights(const std::string &kernel, const ImageRGB16 &image, const MP_Params &params)
{
    // Drops the prefix, with or without "Fast": MP_calcPixelFastHDRrgbabsdist becomes rgbabsdist.
    const std::string name = kernel.substr(kernel.find("HDR") + 3);
    // Takes the raw weight, clamped to 0..1, without the cube in Setup.
    if (name == "average")
        return Map((size_t)image.width * image.height, store(std::clamp(params.p[2][0], 0.0f, 1.0f)));
    if (name == "entropy" || name == "maxentropy" || name == "absdist" || name == "rgbabsdist" ||
        name == "distance" || name == "rgrbgb")
        return point(Setup(image, params), name);
    if (name == "detail" || name == "rgbdetail")
        return detail(Setup(image, params), name == "rgbdetail");
    if (name == "linear")
        return linear(Setup(image, params));
    // The wider range, 1.999 against 1.99, belongs to this method alone and shifts its power at
    // the same smoothing.
    if (name == "loglinear")
        return loglinear(Setup(image, params, 1.999f));
    if (name == "quadriclinear")
        return quadric(Setup(image, params));
    if (name == "lumrgb")
        return lumrgb(Setup(image, params));
    if (name == "satlig")
        return satlig(Setup(image, params));
    if (name == "lumentropy")
        return lumentropy(Setup(image, params));
    // An unknown name stops the test with an exception, so a missing formula cannot pass as an
    // empty map.
    throw std::invalid_argument(kernel);
}
} // namespace mergeref
