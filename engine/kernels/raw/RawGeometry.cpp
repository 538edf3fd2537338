/*
 * Derives the geometry values from the parameter rows once, then maps destination pixels back to
 * source positions through a fixed chain of steps, each fed by the one before. The steps do not
 * commute, so their order is part of the result. The mapping keeps no state, so several bands can
 * share one settings record.
 */
#include "engine/kernels/raw/RawGeometry.h"

#include <algorithm>
#include <cmath>

SRawGeometry MP_rawGeometryFromParams(const MP_Params &params, int width, int height)
{
    const auto &p = params.p;
    SRawGeometry g;
    g.width = width;
    g.height = height;
    g.w = (float)width;
    g.h = (float)height;
    g.m = std::min(g.w, g.h);
    g.cx = g.w * p[7][0];
    g.cy = g.h * p[7][1];
    const float lens = p[0][0];
    // Neutral must skip the step: with k = 0 the factor would be n / 10, above 1 away from the
    // centre.
    g.lens = lens != 0.5f;
    g.lensOut = lens > 0.5f;
    const float k = 2.0f * std::fabs(lens - 0.5f);
    // k = 0 gives 10 and k = 1 gives 0.5; a smaller u bends more.
    g.u = 10.0f - 9.5f * std::pow(k, 0.125f);
    g.v = 1.0f / (1.0f + 0.4f * k * k * k * k);
    if (g.lensOut)
        g.v = 1.0f / g.v;
    g.av = p[1][0] - 0.5f;
    g.ah = p[2][0] - 0.5f;
    // The setting's range 0..1 turns the image by 20 degrees either way: 0.5 / 9 of a full turn.
    g.angle = (0.75f - (p[3][0] - 0.5f) / 9.0f) * 2.0f * 3.14159265358979f;
    g.aspect = (p[5][0] - 0.5f) * 0.4f;
    g.shiftX = (p[6][0] - 0.5f) * 0.4f;
    g.shiftY = (p[6][1] - 0.5f) * 0.4f;
    g.keyH = (1.0f - p[9][0] - 0.5f) * 2.0f;
    g.keyV = (1.0f - p[9][1] - 0.5f) * 2.0f;
    g.stretchV = (1.0f - p[9][2] - 0.5f) * 2.0f;
    g.stretchH = (1.0f - p[9][3] - 0.5f) * 2.0f;
    return g;
}

bool MP_rawGeometryPosition(const SRawGeometry &g, float x, float y, float z, float &xs, float &ys)
{
    const float W = g.w, H = g.h, cx = g.cx, cy = g.cy;
    // 1. Lens: radius from the centre setting, scaling about the image centre.
    float x1 = x, y1 = y;
    if (g.lens) {
        const float rx = (x - cx) / g.m, ry = (y - cy) / g.m;
        const float n = std::sqrt(rx * rx + ry * ry + g.u * g.u);
        const float q = g.lensOut ? g.u / n * g.v : n / g.u * g.v;
        x1 = (x - W * 0.5f) * q + W * 0.5f;
        y1 = (y - H * 0.5f) * q + H * 0.5f;
    }
    // 2.-3. Perspective.
    const float mu = std::log(1.0f + g.av * (y1 - cy) / H);
    const float x2 = x1 - (x1 - cx) * mu;
    const float y2 = y1 - (y1 - cy) * mu;
    const float nu = std::log(1.0f + g.ah * (x2 - cx) / W);
    const float x3 = x2 - (x2 - cx) * nu;
    const float y3 = y2 - (y2 - cy) * nu;
    // 4. Rotation and zoom.
    const float dx = x3 - cx, dy = y3 - cy;
    // A larger z pulls the source position towards the centre, which magnifies. Without the 0.9995
    // a neutral mapping would put the last column on W - 1, which the final test rejects.
    const float rho = std::sqrt(dx * dx + dy * dy) * 0.9995f / z;
    // At the neutral angle of 3 pi / 2, -sin and cos below reduce to cos and sin of the plain
    // angle, so nothing turns.
    const float theta = std::atan2(dy, dx) + g.angle;
    const float x4 = cx - rho * std::sin(theta);
    const float y4 = cy + rho * std::cos(theta);
    // 5. Horizontal keystone: first y, then x.
    float x5 = x4, y5 = y4;
    if (g.keyH != 0.0f) {
        const float t = g.keyH;
        float s;
        if (t < 0.0f) {
            // The remap keeps 0 and H fixed and bends what lies between: at t = -1, y4 = H / 2
            // becomes H / 3, and the inset s is then W / 6.
            y5 = (2.0f / (2.0f - y4 / H) - 1.0f) * (-t) * H + (1.0f + t) * y4;
            s = (1.0f - y5 / H) * W * 0.25f * (-t);
        } else {
            y5 = (1.0f - (2.0f / (1.0f + y4 / H) - 1.0f)) * t * H + (1.0f - t) * y4;
            s = W * 0.25f * t * y5 / H;
        }
        x5 = s + (W - 2.0f * s) * x4 / W;
    }
    // 6. Vertical keystone: first x, then y.
    float x6 = x5, y6 = y5;
    // The same scheme with the axes swapped, working on the output of the horizontal keystone.
    if (g.keyV != 0.0f) {
        const float t = g.keyV;
        float s;
        if (t < 0.0f) {
            x6 = (2.0f / (2.0f - x5 / W) - 1.0f) * (-t) * W + (1.0f + t) * x5;
            s = (1.0f - x6 / W) * H * 0.25f * (-t);
        } else {
            x6 = (1.0f - (2.0f / (1.0f + x5 / W) - 1.0f)) * t * W + (1.0f - t) * x5;
            s = H * 0.25f * t * x6 / W;
        }
        y6 = s + (H - 2.0f * s) * y5 / H;
    }
    // 7. Stretch.
    float y7 = y6, x7 = x6;
    // A negative value keeps the far edge fixed, a positive one the near edge; at either extreme
    // half the source height fills the image.
    if (g.stretchV < 0.0f)
        y7 = H - (1.0f + g.stretchV * 0.5f) * (H - y6);
    else if (g.stretchV > 0.0f)
        y7 = y6 * (1.0f - g.stretchV * 0.5f);
    if (g.stretchH < 0.0f)
        x7 = W - (1.0f + g.stretchH * 0.5f) * (W - x6);
    else if (g.stretchH > 0.0f)
        x7 = x6 * (1.0f - g.stretchH * 0.5f);
    // 8. Aspect and shift.
    xs = (x7 - cx) / (1.0f + g.aspect) + cx - W * g.shiftX;
    ys = (y7 - cy) * (1.0f + g.aspect) + cy - H * g.shiftY;
    // 9. Strict at the far edges; NaN fails every comparison.
    return xs >= 0.0f && ys >= 0.0f && xs < W - 1.0f && ys < H - 1.0f;
}
