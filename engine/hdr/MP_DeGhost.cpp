// Ghost detection by blocks: the exposure's own de-ghost map against the
// master's, from 16-pixel blocks down to 4, with a dab per ghost block into
// both weight maps.
#include "engine/hdr/MP_DeGhost.h"

#include "engine/hdr/MP_WeightMaps.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_ReturnCodes.h"
#include "engine/runtime/core/MP_RunState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>

namespace
{

constexpr int kBlockSizes[] = {16, 14, 12, 10, 8, 6, 4};
constexpr uint8_t kUndecided = 2;
// A block at least this undecided says nothing, however large its mismatch.
constexpr float kMostlyUndecided = 0.65f;

struct BlockCount
{
    int pixels = 0;
    int mismatched = 0; // both decided and different
    int undecided = 0;  // either undecided
};

BlockCount countBlock(const uint8_t *own, const uint8_t *master, int width, int x0, int y0, int x1, int y1)
{
    BlockCount c;
    for (int y = y0; y < y1; ++y) {
        const uint8_t *a = own + (size_t)y * width;
        const uint8_t *b = master + (size_t)y * width;
        for (int x = x0; x < x1; ++x) {
            const bool open = a[x] == kUndecided || b[x] == kUndecided;
            c.undecided += open ? 1 : 0;
            c.mismatched += (!open && a[x] != b[x]) ? 1 : 0;
        }
    }
    c.pixels = (x1 - x0) * (y1 - y0);
    return c;
}

void markBlock(uint8_t *own, int width, int x0, int y0, int x1, int y1)
{
    for (int y = y0; y < y1; ++y)
        std::fill(own + (size_t)y * width + x0, own + (size_t)y * width + x1, kUndecided);
}

} // namespace

float MP_DeGhostGradientWeight(int gradientFlags, float power, float floor, float x, float y, int width, int height)
{
    (void)gradientFlags;
    (void)power;
    (void)floor;
    (void)x;
    (void)y;
    (void)width;
    (void)height;
    return 1.0f;
}

float MP_DeGhostFalloffCurve(float x)
{
    return powf(((1.0f - x) * 0.75f + 0.25f - 0.5f) * 1.5f + 1.0f, 2.5f);
}

float MP_DeGhostGammaCurve(float x)
{
    return powf(x, 1.9f);
}

int MP_DeGhost(int previewWidth, int previewHeight, int fullWidth, int fullHeight, const uint16_t *previewImage,
               const uint8_t *masterMap, int16_t *previewWeights, int16_t *fullWeights, float sensitivity,
               float falloff, float floor, int gradientFlags)
{
    if (!previewImage || !masterMap)
        return MP_ZEROPOINTER;
    if (previewWidth <= 0 || previewHeight <= 0)
        return 0;
    const int pw = previewWidth, ph = previewHeight;
    const float s = sensitivity;

    // 1. Curves of the position factor.
    const float power = MP_DeGhostFalloffCurve(falloff);
    const float floorCurve = MP_DeGhostGammaCurve(floor);

    // 2. The exposure's own map.
    const std::unique_ptr<uint8_t[]> own(new (std::nothrow) uint8_t[(size_t)pw * (size_t)ph]);
    if (!own)
        return MP_OUTOFMEMORY;

    // 3. Built like the master's; the local map decides fewer pixels and
    // needs a higher mismatch share.
    float lower = 0.0f, upper = 0.0f, minError = 0.0f;
    if (MP_UI_GetDeGhostLocal() != 0) {
        MP_CalcMTBThresholdsAlt(previewImage, own.get(), pw, ph, &lower, &upper);
        minError = 0.18f - 0.06f * s;
    } else {
        MP_CalcMTBThresholds(previewImage, own.get(), pw, ph, &lower, &upper);
        minError = 0.14f - 0.06f * s;
    }

    // 4. The log line.
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n", minError, lower, upper);

    // 5. Too little information to compare.
    if (lower <= 0.02f || lower >= 0.98f || upper <= 0.02f || upper >= 0.98f)
        return 0;

    const float ps = MP_UI_GetPreviewScale();
    const bool panorama = MP_UI_GetDeGhostPanorama() == 1;
    int result = 0;
    // 6. Blocks from large to small; each test sees the marks made before it.
    for (const int S : kBlockSizes) {
        const float R = 66.0f * powf((float)S * 0.0625f, 0.8f);
        for (int y0 = 0; y0 < ph; y0 += S) {
            const int y1 = std::min(y0 + S, ph);
            for (int x0 = 0; x0 < pw; x0 += S) {
                const int x1 = std::min(x0 + S, pw);
                const BlockCount c = countBlock(own.get(), masterMap, pw, x0, y0, x1, y1);
                const float n = (float)c.pixels;
                if (c.pixels <= 0 || (float)c.mismatched / n <= minError || (float)c.undecided / n >= kMostlyUndecided)
                    continue;
                // 6.3.1-2 A ghost: smaller blocks inside it are now undecided.
                result = 1;
                markBlock(own.get(), pw, x0, y0, x1, y1);
                // 6.3.3-5 Centres, position factor and strength.
                const float cx = (float)(x0 + S / 2);
                const float cy = (float)(y0 + S / 2);
                const float fx = cx / ps, fy = cy / ps;
                const float P = MP_DeGhostGradientWeight(gradientFlags, power, floorCurve, fx, fy, fullWidth,
                                                         fullHeight);
                const float k = -std::sqrt(std::sqrt((float)c.mismatched / n)) * s;
                // 6.3.6-8 Preview and full-size dabs; in panorama mode also
                // one turn to the right and one to the left, which the brush
                // clips to what falls inside.
                MP_ApplyWeightBrush(pw, ph, cx, cy, previewWeights, R * P, k);
                float Pplus = 0.0f, Pminus = 0.0f;
                if (panorama) {
                    Pplus = MP_DeGhostGradientWeight(gradientFlags, power, floorCurve, fx + (float)fullWidth, fy,
                                                     fullWidth, fullHeight);
                    Pminus = MP_DeGhostGradientWeight(gradientFlags, power, floorCurve, fx - (float)fullWidth, fy,
                                                      fullWidth, fullHeight);
                    MP_ApplyWeightBrush(pw, ph, cx + (float)pw, cy, previewWeights, R * Pplus, k);
                    MP_ApplyWeightBrush(pw, ph, cx - (float)pw, cy, previewWeights, R * Pminus, k);
                }
                MP_ApplyWeightBrush(fullWidth, fullHeight, fx, fy, fullWeights, R * P / ps, k);
                if (panorama) {
                    MP_ApplyWeightBrush(fullWidth, fullHeight, fx + (float)fullWidth, fy, fullWeights,
                                        R * Pplus / ps, k);
                    MP_ApplyWeightBrush(fullWidth, fullHeight, fx - (float)fullWidth, fy, fullWeights,
                                        R * Pminus / ps, k);
                }
            }
        }
    }
    // 7.
    return result;
}
