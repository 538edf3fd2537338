// Families of rendered scenes for the alignment: each member is drawn anew
// from a seed, so that its brightness, its grain, how much of it clips, where
// its horizon and its object lie and how its texture runs all differ from
// one member to the next, and no rule can hold because it fits one scene.
// Three kinds: a smooth gradient (nothing in it pins a move), a smooth
// landscape (a horizon pins the rows, an object both axes) and a textured
// scene (edges and corners everywhere).
#pragma once

#include "tests/engine/hdr/AlignScenes.h"

#include <cstdint>
#include <random>
#include <string>

namespace alignfamilies
{

using alignscenes::SMove;
using testsupport::ImageRGB16;

enum class EKind
{
    eGradient,
    eLandscape,
    eTextured,
};

inline const char *KindName(EKind kind)
{
    switch (kind) {
    case EKind::eGradient: return "gradient";
    case EKind::eLandscape: return "landscape";
    case EKind::eTextured: return "textured";
    }
    return "";
}

// One drawn member. Radiances are linear, about 0..0.6 at the scene's normal
// exposure; `gain` scales the whole scene, so that some members clip at
// +2 EV and others do not.
struct SDrawn
{
    EKind kind = EKind::eGradient;
    uint32_t seed = 0;
    double gain = 1;
    // The gradient: a level plus a slope along x and y, gently curved.
    double level[3] = {}, slopeX = 0, slopeY = 0, curve = 0;
    // The landscape: sky from its top to the horizon, ground below, one
    // object (fractions of the frame: its top left corner and its size).
    double horizon = 0.5;
    double skyTop[3] = {}, skyLow[3] = {}, ground[3] = {}, object[3] = {};
    double objectX = 0, objectY = 0, objectW = 0, objectH = 0;
    // The texture: the cells of its two noises and of its windows.
    double cellCoarse = 45, cellFine = 9, windowW = 50, windowH = 40;
    // Grain of each frame as a share of its value (uniform, drawn anew for
    // every frame); 0 for none.
    double grain = 0;
};

inline std::string Describe(const SDrawn &d)
{
    char text[160];
    std::snprintf(text, sizeof text, "%s #%u gain %.2f grain %.3f", KindName(d.kind), d.seed, d.gain, d.grain);
    std::string out = text;
    if (d.kind == EKind::eLandscape) {
        std::snprintf(text, sizeof text, " horizon %.2f object (%.2f,%.2f %.2fx%.2f)", d.horizon, d.objectX,
                      d.objectY, d.objectW, d.objectH);
        out += text;
    }
    return out;
}

// Draws a member of `kind` from `seed`. `grainy`: the frames carry grain of
// 0.5 to 2 % of their values.
inline SDrawn Draw(EKind kind, uint32_t seed, bool grainy)
{
    std::mt19937 rng(seed * 7919u + uint32_t(kind) * 104729u + (grainy ? 1u : 0u));
    const auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    SDrawn d;
    d.kind = kind;
    d.seed = seed;
    d.gain = uniform(0.6, 1.6);
    d.grain = grainy ? uniform(0.005, 0.02) : 0.0;
    switch (kind) {
    case EKind::eGradient:
        for (double &c : d.level)
            c = uniform(0.04, 0.2);
        d.slopeX = uniform(-0.12, 0.12);
        d.slopeY = uniform(0.05, 0.25) * (uniform(0, 1) < 0.5 ? -1 : 1);
        d.curve = uniform(-0.05, 0.05);
        break;
    case EKind::eLandscape: {
        d.horizon = uniform(0.35, 0.65);
        for (int c = 0; c < 3; ++c) {
            d.skyTop[c] = uniform(0.05, 0.3);
            d.skyLow[c] = d.skyTop[c] + uniform(0.05, 0.3);
            d.ground[c] = uniform(0.015, 0.06);
        }
        // A saturated object, as bright as the ground or brighter.
        const int hue = int(uniform(0, 3));
        for (int c = 0; c < 3; ++c)
            d.object[c] = c == hue ? uniform(0.2, 0.6) : uniform(0.01, 0.04);
        d.objectW = uniform(0.05, 0.15);
        d.objectH = uniform(0.08, 0.2);
        d.objectX = uniform(0.08, 0.92 - d.objectW);
        // Standing on the ground, rising into the sky.
        d.objectY = d.horizon - d.objectH * uniform(0.3, 0.7);
        break;
    }
    case EKind::eTextured:
        d.cellCoarse = uniform(25, 70);
        d.cellFine = uniform(4, 12);
        d.windowW = uniform(35, 70);
        d.windowH = uniform(30, 60);
        break;
    }
    return d;
}

inline void Radiance(const SDrawn &d, double x, double y, int w, int h, double rgb[3])
{
    const uint32_t s = d.seed * 16u;
    switch (d.kind) {
    case EKind::eGradient: {
        const double u = x / w - 0.5, v = y / h - 0.5;
        const double t = d.slopeX * u + d.slopeY * v + d.curve * (u * u + v * v);
        for (int c = 0; c < 3; ++c)
            rgb[c] = std::max(0.002, d.level[c] + t * (0.8 + 0.2 * c));
        break;
    }
    case EKind::eLandscape: {
        const double horizon = h * d.horizon;
        if (y < horizon) {
            const double t = y / horizon;
            for (int c = 0; c < 3; ++c)
                rgb[c] = d.skyTop[c] + (d.skyLow[c] - d.skyTop[c]) * t;
        } else {
            const double t = (y - horizon) / (h - horizon);
            for (int c = 0; c < 3; ++c)
                rgb[c] = d.ground[c] * (1.0 - 0.5 * t);
        }
        if (x > w * d.objectX && x < w * (d.objectX + d.objectW) && y > h * d.objectY &&
            y < h * (d.objectY + d.objectH))
            for (int c = 0; c < 3; ++c)
                rgb[c] = d.object[c];
        break;
    }
    case EKind::eTextured: {
        double v = 0.03 + 0.22 * alignscenes::Noise(x, y, d.cellCoarse, s + 1) +
                   0.08 * alignscenes::Noise(x, y, d.cellFine, s + 2);
        const int cx = int(std::floor(x / d.windowW)), cy = int(std::floor(y / d.windowH));
        const double ox = x - cx * d.windowW, oy = y - cy * d.windowH;
        const double ww = 0.25 * d.windowW + 0.4 * d.windowW * alignscenes::Hash(cx, cy, s + 3);
        const double wh = 0.25 * d.windowH + 0.4 * d.windowH * alignscenes::Hash(cx, cy, s + 4);
        if (alignscenes::Hash(cx, cy, s + 5) < 0.7 && ox > 8 && ox < 8 + ww && oy > 6 && oy < 6 + wh)
            v = 0.1 + 0.5 * alignscenes::Hash(cx, cy, s + 6);
        rgb[0] = v * 1.05;
        rgb[1] = v;
        rgb[2] = v * 0.9;
        break;
    }
    }
    for (int c = 0; c < 3; ++c)
        rgb[c] *= d.gain;
}

// The mean radiance over each pixel of the frame with its content moved by
// `move` (2 x 2 samples a pixel, as alignscenes::RenderRadiance).
inline std::vector<float> RenderRadiance(const SDrawn &d, int w, int h, const SMove &move)
{
    const double theta = move.degrees * M_PI / 180.0, c = std::cos(theta), s = std::sin(theta);
    const double cx = w * 0.5, cy = h * 0.5;
    std::vector<float> radiance(size_t(w) * h * 3);
    alignscenes::ForRows(h, [&](int y) {
        for (int x = 0; x < w; ++x) {
            double sum[3] = {0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const double px = x + 0.25 + 0.5 * (k & 1) - move.dx - cx;
                const double py = y + 0.25 + 0.5 * (k >> 1) - move.dy - cy;
                double rgb[3];
                Radiance(d, cx + c * px + s * py, cy - s * px + c * py, w, h, rgb);
                for (int ch = 0; ch < 3; ++ch)
                    sum[ch] += rgb[ch] * 0.25;
            }
            for (int ch = 0; ch < 3; ++ch)
                radiance[(size_t(y) * w + x) * 3 + ch] = float(sum[ch]);
        }
    });
    return radiance;
}

// A frame at `stops` from the scene's normal exposure, with the member's
// grain drawn from `frameSeed` (0: none), gamma 1/2.2, 8 bits, clipped,
// widened by 257.
inline ImageRGB16 Expose(const SDrawn &d, const std::vector<float> &radiance, int w, int h, double stops,
                         uint32_t frameSeed)
{
    const double gain = std::pow(2.0, stops);
    double borders[255];
    for (int k = 0; k < 255; ++k)
        borders[k] = std::pow((k + 0.5) / 255.0, 2.2) / gain;
    const double grain = frameSeed ? d.grain : 0.0;
    const uint32_t seed = d.seed * 131u + frameSeed;
    ImageRGB16 image(w, h, 3);
    alignscenes::ForRows(h, [&](int y) {
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                double v = radiance[(size_t(y) * w + x) * 3 + ch];
                if (grain > 0)
                    v *= 1.0 + 2.0 * grain * (alignscenes::Hash(x * 3 + ch, y, seed) - 0.5);
                const int code = int(std::upper_bound(borders, borders + 255, v) - borders);
                image.at(x, y, ch) = uint16_t(257 * code);
            }
    });
    return image;
}

// Where a landscape member shows its move: the horizon (rows only) near the
// left edge, at the centre and near the right edge, and its object's two
// lower corners, which stand on the ground (both axes). The names go to
// `names`.
inline std::vector<double> LandscapeResiduals(const SDrawn &d, const ImageRGB16 &aligned, const ImageRGB16 &truth,
                                              std::vector<std::string> &names)
{
    const int w = aligned.width, h = aligned.height;
    const int horizon = int(h * d.horizon);
    // Horizon probes clear of the object.
    const int objectLeft = int(w * d.objectX), objectRight = int(w * (d.objectX + d.objectW));
    std::vector<double> out;
    names.clear();
    for (const int x : {60, w / 2, w - 60}) {
        if (x > objectLeft - 80 && x < objectRight + 80)
            continue;
        out.push_back(alignscenes::PatchResidual(aligned, truth, x, horizon, 24, 20, true));
        names.push_back("horizon at " + std::to_string(x));
    }
    const int bottom = int(h * (d.objectY + d.objectH));
    for (const int x : {objectLeft, objectRight}) {
        out.push_back(alignscenes::PatchResidual(aligned, truth, x, bottom));
        names.push_back("object corner at " + std::to_string(x));
    }
    return out;
}

// A textured member measured at the centre and near the four corners.
inline std::vector<double> TexturedResiduals(const ImageRGB16 &aligned, const ImageRGB16 &truth,
                                             std::vector<std::string> &names)
{
    names.clear();
    for (const alignscenes::SProbe &p : alignscenes::CornerProbes())
        names.push_back(p.name);
    return alignscenes::Residuals(aligned, truth);
}

} // namespace alignfamilies
