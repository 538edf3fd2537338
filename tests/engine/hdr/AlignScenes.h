// Rendered scenes for the alignment's accuracy: a scene is a continuous
// radiance over the frame, so a frame moved or turned by any amount is
// rendered exactly, at any exposure, as 8-bit samples widened to 16 bits and
// clipped as a camera clips. The residual of an aligned frame is measured
// against the same frame rendered unmoved, by matching small patches at the
// centre and near the corners.
#pragma once

#include "tests/support/TestImages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

namespace alignscenes
{

using testsupport::ImageRGB16;

enum class EScene
{
    eStreet,   // coarse and medium texture with bright windows: hard edges everywhere
    eGarden,   // fine texture
    eLandscape, // smooth sky and ground, one red object
    eNoisyLandscape, // the same with 1 % noise of its own in every frame
    // Smooth ground under a bright sky, as a sunset over water gives, with
    // one saturated red object standing on the ground:
    eSunset,      // sky 12 times the ground below the horizon, clipped whole at +2 EV
    eLowSun,      // sky 3 times the ground, clipped at +2 EV in its lower part only
    eNoisySunset, // sky 6 times the ground, clipped whole at +2 EV, 1 % noise per frame
};

inline const char *SceneName(EScene scene)
{
    switch (scene) {
    case EScene::eStreet: return "street";
    case EScene::eGarden: return "garden";
    case EScene::eLandscape: return "landscape";
    case EScene::eNoisyLandscape: return "noisy landscape";
    case EScene::eSunset: return "sunset";
    case EScene::eLowSun: return "low sun";
    case EScene::eNoisySunset: return "noisy sunset";
    }
    return "";
}

inline bool Textured(EScene scene) { return scene == EScene::eStreet || scene == EScene::eGarden; }
inline bool Noisy(EScene scene) { return scene == EScene::eNoisyLandscape || scene == EScene::eNoisySunset; }

// A bright-sky scene: where its horizon lies, how bright its sky is (linear
// radiance at the top and just above the horizon), how bright the ground is
// just below the horizon, and where its red object stands (fractions of the
// frame; the object's top left corner and its size).
struct SBrightSky
{
    double horizon;
    double skyTop[3], skyLow[3], ground[3];
    double objectX, objectY, objectW, objectH;
};

inline bool BrightSky(EScene scene)
{
    return scene == EScene::eSunset || scene == EScene::eLowSun || scene == EScene::eNoisySunset;
}

// At +2 EV a channel clips from a radiance of about 0.25.
inline SBrightSky BrightSkyOf(EScene scene)
{
    switch (scene) {
    case EScene::eLowSun:
        return {0.62, {0.34, 0.28, 0.2}, {0.75, 0.6, 0.42}, {0.25, 0.2, 0.15}, 0.68, 0.76, 0.09, 0.12};
    case EScene::eNoisySunset:
        return {0.5, {0.5, 0.42, 0.38}, {0.85, 0.62, 0.4}, {0.14, 0.1, 0.08}, 0.46, 0.68, 0.1, 0.14};
    case EScene::eSunset:
    default:
        return {0.42, {0.45, 0.4, 0.36}, {0.9, 0.7, 0.45}, {0.07, 0.06, 0.045}, 0.2, 0.64, 0.11, 0.15};
    }
}

// How a frame's content was moved: turned by `degrees` (clockwise on the
// screen) about the frame's centre, then shifted by (dx, dy) pixels.
struct SMove
{
    double dx = 0, dy = 0, degrees = 0;
};

inline double Hash(int x, int y, uint32_t seed)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xffffff) / double(0xffffff);
}

// Value noise with smooth steps between lattice points: continuous, 0..1.
inline double Noise(double x, double y, double cell, uint32_t seed)
{
    const double u = x / cell, v = y / cell;
    const int i = int(std::floor(u)), j = int(std::floor(v));
    double fx = u - i, fy = v - j;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    const double top = Hash(i, j, seed) * (1 - fx) + Hash(i + 1, j, seed) * fx;
    const double bottom = Hash(i, j + 1, seed) * (1 - fx) + Hash(i + 1, j + 1, seed) * fx;
    return top * (1 - fy) + bottom * fy;
}

// Linear radiance (about 0..0.6) of the scene at (x, y) of a w x h frame.
inline void Radiance(EScene scene, double x, double y, int w, int h, double rgb[3])
{
    switch (scene) {
    case EScene::eStreet: {
        double v = 0.03 + 0.22 * Noise(x, y, 45, 1) + 0.08 * Noise(x, y, 9, 2);
        // A window in most cells of 50 x 40: bright, with hard edges.
        const int cx = int(std::floor(x / 50)), cy = int(std::floor(y / 40));
        const double ox = x - cx * 50, oy = y - cy * 40;
        const double ww = 12 + 20 * Hash(cx, cy, 3), wh = 10 + 16 * Hash(cx, cy, 4);
        if (Hash(cx, cy, 5) < 0.7 && ox > 8 && ox < 8 + ww && oy > 6 && oy < 6 + wh)
            v = 0.1 + 0.5 * Hash(cx, cy, 6);
        rgb[0] = v * 1.05;
        rgb[1] = v;
        rgb[2] = v * 0.9;
        return;
    }
    case EScene::eGarden: {
        const double leaves = Noise(x, y, 3.5, 7) * (0.4 + 0.6 * Noise(x, y, 20, 8));
        const double v = 0.02 + 0.3 * leaves + 0.1 * Noise(x, y, 60, 9);
        rgb[0] = v * 0.8;
        rgb[1] = v * 1.1;
        rgb[2] = v * 0.6;
        return;
    }
    case EScene::eLandscape:
    case EScene::eNoisyLandscape: {
        const double horizon = h * 0.5;
        if (y < horizon) {
            const double t = y / horizon;
            rgb[0] = 0.05 + 0.25 * t;
            rgb[1] = 0.08 + 0.27 * t;
            rgb[2] = 0.25 + 0.2 * t;
        } else {
            const double t = (y - horizon) / (h - horizon);
            rgb[0] = rgb[2] = 0.03 - 0.015 * t;
            rgb[1] = 0.035 - 0.015 * t;
        }
        if (x > w * 0.6 && x < w * 0.6 + w / 8.0 && y > horizon - h / 6.0 && y < horizon + h / 10.0) {
            rgb[0] = 0.5;
            rgb[1] = 0.025;
            rgb[2] = 0.02;
        }
        return;
    }
    case EScene::eSunset:
    case EScene::eLowSun:
    case EScene::eNoisySunset: {
        const SBrightSky sky = BrightSkyOf(scene);
        const double horizon = h * sky.horizon;
        if (y < horizon) {
            // Brightest just above the horizon.
            const double t = y / horizon;
            for (int c = 0; c < 3; ++c)
                rgb[c] = sky.skyTop[c] + (sky.skyLow[c] - sky.skyTop[c]) * t * t;
        } else {
            // Water darkening towards the bottom.
            const double t = (y - horizon) / (h - horizon);
            for (int c = 0; c < 3; ++c)
                rgb[c] = sky.ground[c] * (1.0 - 0.55 * t);
        }
        if (x > w * sky.objectX && x < w * (sky.objectX + sky.objectW) && y > h * sky.objectY &&
            y < h * (sky.objectY + sky.objectH)) {
            rgb[0] = 0.6;
            rgb[1] = 0.03;
            rgb[2] = 0.02;
        }
        return;
    }
    }
}

// The mean radiance over pixel (x, y) of a w x h frame whose content was
// moved by `move`: the pixel samples the scene at the point the move brought
// there (2 x 2 samples).
inline void PixelRadiance(EScene scene, int x, int y, int w, int h, const SMove &move, double sum[3])
{
    const double theta = move.degrees * M_PI / 180.0, c = std::cos(theta), s = std::sin(theta);
    const double cx = w * 0.5, cy = h * 0.5;
    sum[0] = sum[1] = sum[2] = 0;
    for (int k = 0; k < 4; ++k) {
        // The point (px, py) of the frame shows the scene at the inverse of
        // the move: unshifted, then turned back.
        const double px = x + 0.25 + 0.5 * (k & 1) - move.dx - cx;
        const double py = y + 0.25 + 0.5 * (k >> 1) - move.dy - cy;
        const double sx = cx + c * px + s * py, sy = cy - s * px + c * py;
        double rgb[3];
        Radiance(scene, sx, sy, w, h, rgb);
        for (int ch = 0; ch < 3; ++ch)
            sum[ch] += rgb[ch] * 0.25;
    }
}

// Runs row(y) for every y in [0, h), the rows shared among the machine's
// threads: a frame of 6 megapixels samples the scene 24 million times.
template <class Row> void ForRows(int h, Row row)
{
    const int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (int y = t; y < h; y += threads)
                row(y);
        });
    for (std::thread &thread : pool)
        thread.join();
}

// The mean radiance over each pixel of the frame with its content moved by
// `move`: each pixel samples the scene at the point the move brought there
// (2 x 2 samples per pixel). Three values per pixel.
inline std::vector<float> RenderRadiance(EScene scene, int w, int h, const SMove &move)
{
    std::vector<float> radiance(size_t(w) * h * 3);
    ForRows(h, [&](int y) {
        for (int x = 0; x < w; ++x) {
            double sum[3];
            PixelRadiance(scene, x, y, w, h, move, sum);
            for (int ch = 0; ch < 3; ++ch)
                radiance[(size_t(y) * w + x) * 3 + ch] = float(sum[ch]);
        }
    });
    return radiance;
}

// A radiance of RenderRadiance at `stops` from the scene's normal exposure:
// gamma 1/2.2, 8 bits, clipped, widened by 257. `noiseSeed` > 0 adds 1 %
// noise of the frame's own.
inline ImageRGB16 Expose(const std::vector<float> &radiance, int w, int h, double stops, uint32_t noiseSeed = 0)
{
    const double gain = std::pow(2.0, stops);
    // The 8-bit code of v is the number of code borders below it.
    double borders[255];
    for (int k = 0; k < 255; ++k)
        borders[k] = std::pow((k + 0.5) / 255.0, 2.2) / gain;
    ImageRGB16 image(w, h, 3);
    ForRows(h, [&](int y) {
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                double v = radiance[(size_t(y) * w + x) * 3 + ch];
                if (noiseSeed)
                    v *= 1.0 + 0.02 * (Hash(x * 3 + ch, y, noiseSeed) - 0.5);
                const int code = int(std::upper_bound(borders, borders + 255, v) - borders);
                image.at(x, y, ch) = uint16_t(257 * code);
            }
    });
    return image;
}

// The frame at `stops` from the scene's normal exposure with its content
// moved by `move`: each pixel samples the scene at the point the move brought
// there (2 x 2 samples per pixel), gamma 1/2.2, 8 bits, clipped, widened by
// 257. `noiseSeed` > 0 adds 1 % noise of the frame's own.
inline ImageRGB16 Render(EScene scene, int w, int h, double stops, const SMove &move, uint32_t noiseSeed = 0)
{
    const double gain = std::pow(2.0, stops);
    ImageRGB16 image(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double sum[3];
            PixelRadiance(scene, x, y, w, h, move, sum);
            for (int ch = 0; ch < 3; ++ch) {
                double v = sum[ch];
                if (noiseSeed)
                    v *= 1.0 + 0.02 * (Hash(x * 3 + ch, y, noiseSeed) - 0.5);
                const double encoded = 255.0 * std::pow(std::max(0.0, v * gain), 1.0 / 2.2);
                image.at(x, y, ch) = uint16_t(257 * int(std::clamp(encoded + 0.5, 0.0, 255.0)));
            }
        }
    return image;
}

// Where (0..1 of the frame) the residual is measured: the centre and the four
// corners, 50 pixels in.
struct SProbe
{
    const char *name;
    double fx, fy;
};

inline std::vector<SProbe> CornerProbes()
{
    return {{"centre", 0.5, 0.5}, {"top left", 0, 0}, {"top right", 1, 0}, {"bottom left", 0, 1}, {"bottom right", 1, 1}};
}

// The linear radiance (0..1) of a frame's sample: the 8-bit code it was
// widened from, decoded with the gamma the frames were encoded with.
inline double LinearLight(uint16_t sample)
{
    static const std::vector<double> table = [] {
        std::vector<double> t(256);
        for (int code = 0; code < 256; ++code)
            t[size_t(code)] = std::pow(code / 255.0, 2.2);
        return t;
    }();
    return table[sample / 257];
}

// The displacement (pixels) of `aligned` against `truth` around (px, py):
// the offset d at which the patch of `aligned` best matches `truth` moved by
// d, over the channels neither image has clipped. The whole offsets within
// `reach` are searched first, then quarters and twentieths of a pixel around
// the best, `truth` interpolated bilinearly between its pixels.
// Both are compared in linear light: a pixel an edge crosses holds the mean
// of the radiances on its two sides, so interpolating linear samples moves
// an edge by a fraction of a pixel as a camera sees it moved, where the
// gamma-encoded codes or a parabola through the costs of whole offsets read
// a half-pixel move as anything from a quarter to a whole pixel. Infinity
// when the patch has nothing to match by.
// With `verticalOnly` (a patch of a horizon, which shows no sideways move)
// only the vertical displacement is searched and measured.
inline double PatchResidual(const ImageRGB16 &aligned, const ImageRGB16 &truth, int px, int py, int radius = 24,
                            int reach = 20, bool verticalOnly = false)
{
    constexpr uint16_t kClipped = 65280;
    // The part of `truth` any offset reaches, in linear light; a clipped
    // sample is negative.
    const int span = radius + reach + 2, side = 2 * span + 1;
    std::vector<double> window(size_t(side) * side * 3, std::numeric_limits<double>::quiet_NaN());
    for (int y = py - span; y <= py + span; ++y)
        for (int x = px - span; x <= px + span; ++x)
            if (x >= 0 && y >= 0 && x < truth.width && y < truth.height)
                for (int c = 0; c < 3; ++c) {
                    const uint16_t t = truth.at(x, y, c);
                    window[(size_t(y - py + span) * side + (x - px + span)) * 3 + c] =
                        t >= kClipped ? -LinearLight(t) : LinearLight(t);
                }
    // The mean squared difference at offset (dx, dy), or infinity when too
    // few samples are left to judge by.
    const auto cost = [&](double dx, double dy) {
        const int ix = int(std::floor(dx)), iy = int(std::floor(dy));
        const double fx = dx - ix, fy = dy - iy;
        const double w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
        const size_t corner[4] = {0, 3, size_t(side) * 3, size_t(side) * 3 + 3};
        double sum = 0;
        int count = 0;
        for (int y = py - radius; y <= py + radius; ++y)
            for (int x = px - radius; x <= px + radius; ++x) {
                if (x < 0 || y < 0 || x >= aligned.width || y >= aligned.height)
                    continue;
                const double *t = &window[(size_t(y - py + span + iy) * side + (x - px + span + ix)) * 3];
                for (int c = 0; c < 3; ++c) {
                    const uint16_t a = aligned.at(x, y, c);
                    // A channel clipped in either image says nothing, but
                    // along a horizon whose sky is burnt out the clipped
                    // sky is the edge. Outside the frame is NaN.
                    bool clipped = a >= kClipped, outside = false;
                    double value = 0;
                    for (int k = 0; k < 4; ++k) {
                        if (w[k] == 0)
                            continue;
                        const double v = t[corner[k] + size_t(c)];
                        outside |= std::isnan(v);
                        clipped |= v < 0;
                        value += w[k] * std::fabs(v);
                    }
                    if (outside || (clipped && !verticalOnly))
                        continue;
                    const double d = LinearLight(a) - value;
                    sum += d * d;
                    ++count;
                }
            }
        return count > radius * radius * 3 / 2 ? sum / count : std::numeric_limits<double>::infinity();
    };
    double best = std::numeric_limits<double>::infinity();
    double sx = 0, sy = 0;
    // Whole offsets, then quarters and twentieths of a pixel around the best
    // so far.
    const auto search = [&](double cx, double cy, int steps, double step) {
        const double x0 = cx, y0 = cy;
        for (int k = -steps; k <= steps; ++k)
            for (int j = verticalOnly ? 0 : -steps; j <= (verticalOnly ? 0 : steps); ++j) {
                const double c = cost(x0 + j * step, y0 + k * step);
                if (c < best) {
                    best = c;
                    sx = x0 + j * step;
                    sy = y0 + k * step;
                }
            }
    };
    search(0, 0, reach, 1.0);
    if (!std::isfinite(best))
        return std::numeric_limits<double>::infinity();
    search(sx, sy, 4, 0.25);
    search(sx, sy, 5, 0.05);
    return verticalOnly ? std::fabs(sy) : std::hypot(sx, sy);
}

// The residual at each probe, the probes `inset` pixels from the edges.
inline std::vector<double> Residuals(const ImageRGB16 &aligned, const ImageRGB16 &truth, int inset = 50)
{
    std::vector<double> out;
    for (const SProbe &p : CornerProbes()) {
        const int x = int(inset + p.fx * (aligned.width - 2 * inset));
        const int y = int(inset + p.fy * (aligned.height - 2 * inset));
        out.push_back(PatchResidual(aligned, truth, x, y));
    }
    return out;
}

// The landscape's only structure that pins a move in both directions: the
// red object's lower corners on the ground (its upper ones stand in a sky
// that the bright bracket has burnt out).
inline std::vector<double> ObjectResiduals(const ImageRGB16 &aligned, const ImageRGB16 &truth)
{
    const int w = aligned.width, h = aligned.height;
    const int left = int(w * 0.6), right = int(w * 0.6 + w / 8.0);
    const int bottom = int(h * 0.5 + h / 10.0);
    return {PatchResidual(aligned, truth, left, bottom), PatchResidual(aligned, truth, right, bottom)};
}

// The landscape measured where it shows a move: its horizon (vertically)
// near the left edge, at the centre and near the right edge, and the red
// object's lower corners (both ways). The named probes go to `names` when
// it is given.
inline std::vector<double> LandscapeResiduals(const ImageRGB16 &aligned, const ImageRGB16 &truth,
                                              std::vector<const char *> *names = nullptr)
{
    const int w = aligned.width, h = aligned.height;
    const int horizon = h / 2;
    std::vector<double> out;
    for (const int x : {50, w / 2, w - 50})
        out.push_back(PatchResidual(aligned, truth, x, horizon, 24, 20, true));
    for (double r : ObjectResiduals(aligned, truth))
        out.push_back(r);
    if (names)
        *names = {"horizon left", "horizon centre", "horizon right", "object left", "object right"};
    return out;
}

// A bright-sky scene measured where it shows a move: its horizon
// (vertically) near the left edge, at the centre and near the right edge, and
// the four corners of its red object (both ways).
inline std::vector<double> BrightSkyResiduals(EScene scene, const ImageRGB16 &aligned, const ImageRGB16 &truth,
                                              std::vector<const char *> *names = nullptr)
{
    const int w = aligned.width, h = aligned.height;
    const SBrightSky sky = BrightSkyOf(scene);
    const int horizon = int(h * sky.horizon);
    std::vector<double> out;
    for (const int x : {50, w / 2, w - 50})
        out.push_back(PatchResidual(aligned, truth, x, horizon, 24, 20, true));
    const int left = int(w * sky.objectX), right = int(w * (sky.objectX + sky.objectW));
    const int top = int(h * sky.objectY), bottom = int(h * (sky.objectY + sky.objectH));
    for (const int y : {top, bottom})
        for (const int x : {left, right})
            out.push_back(PatchResidual(aligned, truth, x, y));
    if (names)
        *names = {"horizon left", "horizon centre", "horizon right", "object top left", "object top right",
                  "object bottom left", "object bottom right"};
    return out;
}

} // namespace alignscenes
