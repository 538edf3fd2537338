// Per-channel workers of the HD non-local-means filter: the same diamond
// patch, diamond search window and border cuts as the luminance workers, but
// every channel compares its own patches and so weighs each candidate by
// itself. The luminance in the plane's fourth slot only picks the mask value.
#include "engine/kernels/denoise/HDLumFilter.h"

#include "engine/runtime/core/MP_Lanes.h"
#include "engine/runtime/core/MP_Tables.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace
{
constexpr int kPatchCentre = 5; // SHDFilterBlock::patch is indexed [v + 5][u + 5]
constexpr int kMaxPatch = 2 * kPatchCentre + 1;

inline MP_Float4 load4HDChromaFilter(const float *p)
{
    MP_Float4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The per-channel estimate of one pixel: the patch clipped at the image, the
// window cut so that every candidate's patch lies inside, each candidate
// weighted per channel by the table at its scaled patch distance.
void estimate(const SHDFilterBlock &b, int x, int y, float est[3])
{
    const int W = b.width, H = b.height, K = std::min(b.K, kPatchCentre), L = b.L;
    const float *plane = b.rgbl;
    const int kx0 = std::max(-K, -x), kx1 = std::min(K, W - 1 - x);
    const int ky0 = std::max(-K, -y), ky1 = std::min(K, H - 1 - y);
    ptrdiff_t offset[kMaxPatch * kMaxPatch];
    float weight[kMaxPatch * kMaxPatch];
    int n = 0;
    float patchWeight = 0.0f;
    for (int s = ky0; s <= ky1; ++s) {
        const int line = K - (s < 0 ? -s : s);
        for (int r = std::max(kx0, -line); r <= std::min(kx1, line); ++r) {
            offset[n] = 4 * ((ptrdiff_t)s * W + r);
            weight[n] = b.patch[s + kPatchCentre][r + kPatchCentre];
            patchWeight += weight[n];
            ++n;
        }
    }
    const float scale = 65535.0f / patchWeight;
    const float *centre = plane + 4 * ((size_t)y * W + x);
    float sw[3] = {0.0f, 0.0f, 0.0f}, st[3] = {0.0f, 0.0f, 0.0f};
    const int dy0 = std::max(-L, -(y + ky0)), dy1 = std::min(L, H - 1 - (y + ky1));
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int line = L - (dy < 0 ? -dy : dy);
        const int dx0 = std::max(-line, -(x + kx0)), dx1 = std::min(line, W - 1 - (x + kx1));
        for (int dx = dx0; dx <= dx1; ++dx) {
            const float *cand = plane + 4 * ((size_t)(y + dy) * W + (x + dx));
            // R, G, B and L of a patch pixel are one lane group: the three
            // channel distances come from one vector step (L rides along).
            MP_Float4 q = {0.0f, 0.0f, 0.0f, 0.0f};
            for (int i = 0; i < n; ++i) {
                const MP_Float4 d = load4HDChromaFilter(cand + offset[i]) - load4HDChromaFilter(centre + offset[i]);
                q += weight[i] * d * d;
            }
            for (int ch = 0; ch < 3; ++ch) {
                const float w = MP_SharedLut[MP_OpLutIndexScaled(scale * q[ch])];
                sw[ch] += w;
                st[ch] += w * cand[ch];
            }
        }
    }
    for (int ch = 0; ch < 3; ++ch)
        est[ch] = st[ch] / sw[ch];
}

// Interior path: the whole window and every candidate's full patch lie
// inside the image, so nothing is cut and the patch coefficients come
// normalised from the block (they sum to 65535), giving the table index
// directly. R, G, B and L of a candidate pixel are one lane group.
template <int K> void interiorEstimate(const SHDFilterBlock &b, int x, int y, float est[3])
{
    static constexpr SHDDiamond<K> diamond;
    constexpr int n = SHDDiamond<K>::count;
    const int W = b.width, L = b.L;
    const float *centre = b.rgbl + 4 * ((size_t)y * W + x);
    ptrdiff_t offset[n];
    MP_Float4 centre4[n];
    float coefficient[n];
    for (int i = 0; i < n; ++i) {
        offset[i] = 4 * ((ptrdiff_t)diamond.v[i] * W + diamond.u[i]);
        centre4[i] = load4HDChromaFilter(centre + offset[i]);
        coefficient[i] = b.fastPatch[i];
    }
    MP_Float4 sw = {0.0f, 0.0f, 0.0f, 0.0f}, st = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int dy = -L; dy <= L; ++dy) {
        const int line = L - (dy < 0 ? -dy : dy);
        const float *row = centre + 4 * (ptrdiff_t)dy * W;
        for (int dx = -line; dx <= line; ++dx) {
            const float *cand = row + 4 * dx;
            MP_Float4 q = {0.0f, 0.0f, 0.0f, 0.0f};
            for (int i = 0; i < n; ++i) {
                const MP_Float4 d = load4HDChromaFilter(cand + offset[i]) - centre4[i];
                q += coefficient[i] * d * d;
            }
            const MP_Float4 w = {MP_SharedLut[MP_OpLutIndexScaled(q[0])], MP_SharedLut[MP_OpLutIndexScaled(q[1])],
                                 MP_SharedLut[MP_OpLutIndexScaled(q[2])], 0.0f};
            sw += w;
            st += w * load4HDChromaFilter(cand);
        }
    }
    for (int ch = 0; ch < 3; ++ch)
        est[ch] = st[ch] / sw[ch];
}

template <bool Blend, bool Sharpen> void filterColumns(MP_Job job)
{
    const SHDFilterBlock &b = job.blockAs<SHDFilterBlock>();
    const MP_Params &p = *job.params;
    const int W = b.width, H = b.height;
    const int reach = b.L + b.K;
    const int step = job.band_count > 0 ? job.band_count : 1;
    for (int y = job.y_begin; y < job.y_end; ++y) {
        const bool rowInside = y - reach >= 0 && y + reach < H;
        for (int x = job.x_begin; x < job.x_end; x += step) {
            const size_t at = (size_t)y * W + x;
            const float *c = b.rgbl + 4 * at;
            uint16_t *out = b.target + 3 * at;
            float g = 1.0f;
            if (Blend) {
                g = MP_OpGeometryOpacity(x, y, b.geometryRow, b, p);
                if (g <= 0.0f) {
                    MP_OpWriteBase(c, out);
                    continue;
                }
            }
            float est[3];
            const bool inside = rowInside && x - reach >= 0 && x + reach < W;
            if (inside && b.K == 1)
                interiorEstimate<1>(b, x, y, est);
            else if (inside && b.K == 2)
                interiorEstimate<2>(b, x, y, est);
            else
                estimate(b, x, y, est);
            const float m = MP_CurveLut[MP_OpLutIndexOf(c[3])];
            float f[3];
            for (int ch = 0; ch < 3; ++ch) {
                const float target = Sharpen ? 2.0f * c[ch] - est[ch] : est[ch];
                f[ch] = m * target + (1.0f - m) * c[ch];
                if (Sharpen)
                    f[ch] = std::clamp(f[ch], 0.0f, 1.0f);
            }
            if (Blend) {
                MP_OpBlendEffect(c, f, g, b, out);
            } else {
                for (int ch = 0; ch < 3; ++ch)
                    out[ch] = MP_OpToSample(f[ch]);
            }
        }
    }
}
} // namespace

void MP_JobChromaDeNoiseRows(MP_Job job)
{
    filterColumns<false, false>(job);
}
void MP_JobChromaDeNoiseRowsBlend(MP_Job job)
{
    filterColumns<true, false>(job);
}
void MP_calcPixelHDSharpen_Rows(MP_Job job)
{
    filterColumns<false, true>(job);
}
void MP_calcPixelHDSharpen_RowsBlend(MP_Job job)
{
    filterColumns<true, true>(job);
}
