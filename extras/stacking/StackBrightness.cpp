// The stack's brightness matching: the distributions, the gain and the
// matched addition, each a pass of row bands on the band pool.
#include "extras/stacking/StackBrightness.h"

#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/core/MP_WorkMemory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace
{
constexpr int kMaxBands = 64;
constexpr int kClippedBin = kStackLevelBins - 1;
constexpr int kBinWidth = 65536 / kStackLevelBins;
// The distributions are compared at this many evenly spaced ranks: each
// rank stands for 1/256 of the picture, finer than any tone the check
// weighs.
constexpr int kRanks = 256;
// One step of an 8-bit file in 16-bit units: the coarsest steps a frame
// may come with, and what two ranks of one exposure differ by at most.
constexpr double kEightBitStep = 256.0;

// A third of a stop: the finest exposure step cameras offer, about the
// least difference a photographer sees between two frames side by side. On
// values stored with the exponent `gamma` it is the factor 2^(1 / (3 gamma));
// its natural logarithm.
double LogThirdOfAStop(float gamma) { return std::log(2.0) / (3.0 * std::max(0.1, double(gamma))); }

int BlockSide(int width, int height) { return std::clamp(std::min(width, height), 1, 4); }

int Bands(int rows) { return std::clamp(std::min(MP_UI_GetThreadCount(), rows), 1, kMaxBands); }

inline uint16_t Brightest(const uint16_t *p) { return std::max(p[0], std::max(p[1], p[2])); }

// --- The distribution ---------------------------------------------------------------

struct SLevelsBlock : KernelJobBlock
{
    const uint16_t *frame = nullptr;
    int width = 0, side = 1, blocksPerRow = 0, rowStep = 1;
    uint32_t *bandBins = nullptr;
};

// Grain is a few levels on each pixel; averaged over a block of 16 it is a
// quarter of that, so the ranks of a grainy frame fall where a clean one's do.
void LevelsRows(MP_Job job)
{
    const SLevelsBlock &b = job.blockAs<SLevelsBlock>();
    uint32_t *bins = b.bandBins + size_t(job.band) * kStackLevelBins * 3;
    const size_t stride = size_t(b.width) * 3;
    const uint32_t area = uint32_t(b.side * b.side);
    // The job's rows are the sampled rows of blocks, the same whatever
    // the bands.
    for (int sampled = job.y_begin; sampled < job.y_end; ++sampled)
        for (int bx = 0, by = sampled * b.rowStep; bx < b.blocksPerRow; ++bx)
        {
            uint32_t sum[3] = {};
            uint16_t top[3] = {};
            for (int r = 0; r < b.side; ++r)
            {
                const uint16_t *p = b.frame + (size_t(by) * b.side + r) * stride + size_t(bx) * b.side * 3;
                for (int i = 0; i < b.side * 3; i += 3)
                    for (int c = 0; c < 3; ++c)
                    {
                        sum[c] += p[i + c];
                        top[c] = std::max(top[c], p[i + c]);
                    }
            }
            for (int c = 0; c < 3; ++c)
            {
                const int bin = top[c] >= MP_MTB_CLIPPED_FROM
                                    ? kClippedBin
                                    : std::min(kClippedBin - 1, int(sum[c] / area) / kBinWidth);
                ++bins[c * kStackLevelBins + bin];
            }
        }
}

// --- Scaling ------------------------------------------------------------------------

struct SScaleBlock : KernelJobBlock
{
    const uint16_t *in = nullptr;
    uint16_t *out = nullptr;
    int width = 0;
    float scale = 1.0f;
};

void ScaleRows(MP_Job job)
{
    const SScaleBlock &b = job.blockAs<SScaleBlock>();
    const size_t begin = size_t(job.y_begin) * b.width * 3, end = size_t(job.y_end) * b.width * 3;
    for (size_t i = begin; i < end; ++i)
        b.out[i] = uint16_t(std::min(65535.0f, float(b.in[i]) * b.scale + 0.5f));
}

// --- The matched addition ---------------------------------------------------------

// A frame brighter than the first burns out where the first does not, and
// near white and next to what it burnt out its values hold white mixed in:
// the compression moves a burnt channel of a saturated colour a few levels
// below white, and a warp mixes white into the neighbours of a burnt pixel.
// Brought down by the gain, that white would draw dark seams along the
// stack's burnt-out parts, so such a frame gives nothing where a channel
// lies within a third of a stop of white or beside a burnt-out pixel: there
// the first frame shows those tones, lower down, well exposed. A frame as
// bright as the first or darker burns out only where the first does, and
// leaves out just its burnt pixels.
struct SAddBlock : KernelJobBlock
{
    const uint16_t *frame = nullptr;
    uint32_t *sums = nullptr;
    int width = 0, height = 0;
    float scale = 1.0f;
    float perFrame = 1.0f;                    // 1 / frames in the sums
    uint16_t burntFrom = MP_MTB_CLIPPED_FROM; // a channel at or above it is burnt out
    bool brighter = false;                    // the frame brighter than the first
    float *weights = nullptr;                 // per band two rows of weights (AddRows)
};

inline bool Burnt(const SAddBlock &b, const uint16_t *p) { return Brightest(p) >= b.burntFrom; }

// Whether a pixel beside `p` (in row `x` of `row`, with the rows above and
// below, null at the frame's edge) is burnt out.
inline bool BesideBurnt(const SAddBlock &b, const uint16_t *p, int x, const uint16_t *above, const uint16_t *below)
{
    return (x > 0 && Burnt(b, p - 3)) || (x + 1 < b.width && Burnt(b, p + 3)) ||
           (above && Burnt(b, above + size_t(x) * 3)) || (below && Burnt(b, below + size_t(x) * 3));
}

uint16_t RowHighest(const uint16_t *row, size_t samples)
{
    uint16_t high = 0;
    for (size_t i = 0; i < samples; ++i)
        high = std::max(high, row[i]);
    return high;
}

void AddRows(MP_Job job)
{
    const SAddBlock &b = job.blockAs<SAddBlock>();
    const size_t stride = size_t(b.width) * 3;
    // Per sample, the weights of the frame's own value (brought to the first
    // frame's brightness) and of the mean of the frames stacked: one of
    // them 0. Set a row ahead, they leave the addition a plain loop.
    float *own = b.weights + size_t(job.band) * stride * 2, *stacked = own + stride;
    for (int y = job.y_begin; y < job.y_end; ++y)
    {
        const uint16_t *row = b.frame + size_t(y) * stride;
        const uint16_t *above = y > 0 ? row - stride : nullptr;
        const uint16_t *below = y + 1 < b.height ? row + stride : nullptr;
        uint32_t *sums = b.sums + size_t(y) * stride;
        // Most rows hold no burnt-out or black pixel (nor one beside them):
        // the row's extremes tell, and such a row is only scaled and added.
        uint16_t low = 65535, high = RowHighest(row, stride);
        for (size_t i = 0; i < stride; ++i)
            low = std::min(low, row[i]);
        if (b.brighter)
            high = std::max({high, above ? RowHighest(above, stride) : uint16_t(0),
                             below ? RowHighest(below, stride) : uint16_t(0)});
        if (high < b.burntFrom && low > MP_MTB_BLACK_UP_TO)
        {
            for (size_t i = 0; i < stride; ++i)
                sums[i] += uint32_t(int32_t(std::min(65535.0f, float(int32_t(row[i])) * b.scale + 0.5f)));
            continue;
        }
        for (int x = 0; x < b.width; ++x)
        {
            const uint16_t *p = row + size_t(x) * 3;
            const bool burnt = Burnt(b, p) || (b.brighter && BesideBurnt(b, p, x, above, below));
            const bool black = p[0] <= MP_MTB_BLACK_UP_TO && p[1] <= MP_MTB_BLACK_UP_TO && p[2] <= MP_MTB_BLACK_UP_TO;
            const bool away = burnt || black;
            for (int c = 0; c < 3; ++c)
            {
                own[size_t(x) * 3 + c] = away ? 0.0f : b.scale;
                stacked[size_t(x) * 3 + c] = away ? b.perFrame : 0.0f;
            }
        }
        // A sum of at most 30000 frames stays below 2^31, and a value added
        // below 2^16: signed conversions, which the vector units have.
        for (size_t i = 0; i < stride; ++i)
        {
            const float value = float(int32_t(row[i])) * own[i] + float(int32_t(sums[i])) * stacked[i];
            sums[i] += uint32_t(int32_t(std::min(65535.0f, value + 0.5f)));
        }
    }
}

// The value at each of the kRanks ranks of a distribution.
std::array<double, kRanks> RankValues(const uint32_t *bins, bool clipped[kRanks])
{
    double total = 0.0;
    for (int i = 0; i < kStackLevelBins; ++i)
        total += bins[i];
    std::array<double, kRanks> values{};
    int bin = 0;
    double below = 0.0; // blocks in the bins before `bin`
    for (int i = 0; i < kRanks; ++i)
    {
        const double rank = (i + 0.5) * total / kRanks;
        while (bin < kClippedBin && below + bins[bin] <= rank)
            below += bins[bin++];
        clipped[i] = bin == kClippedBin;
        // The bin's lower edge: the value itself for 8-bit samples (and the
        // means of 16 of them), which are multiples of the bin width.
        values[size_t(i)] = double(bin) * kBinWidth;
    }
    return values;
}
} // namespace

bool StackLevels(const uint16_t *frame, int width, int height, uint32_t *bins)
{
    std::fill(bins, bins + kStackLevelBins * 3, 0u);
    if (!frame || width <= 0 || height <= 0)
        return false;
    SLevelsBlock block;
    block.frame = frame;
    block.width = width;
    block.side = BlockSide(width, height);
    block.blocksPerRow = width / block.side;
    const int blockRows = height / block.side;
    // Every second row of blocks, once there are enough: a photograph gives
    // hundreds of thousands of blocks even so, far more than ranks of 1/256
    // of the picture ask, and reading half the rows halves the pass.
    block.rowStep = blockRows >= 64 ? 2 : 1;
    const int sampledRows = (blockRows + block.rowStep - 1) / block.rowStep;
    const int bands = Bands(sampledRows);
    MP_WorkBlock bandBins;
    if (!bandBins.acquire(size_t(bands) * kStackLevelBins * 3 * sizeof(uint32_t)))
        return false;
    block.bandBins = bandBins.as<uint32_t>();
    std::fill(block.bandBins, block.bandBins + size_t(bands) * kStackLevelBins * 3, 0u);
    MP_Job job;
    job.block = &block;
    MP_RunBands(LevelsRows, job, sampledRows, bands);
    for (int band = 0; band < bands; ++band)
        for (int i = 0; i < kStackLevelBins * 3; ++i)
            bins[i] += block.bandBins[size_t(band) * kStackLevelBins * 3 + i];
    return true;
}

SStackGain EstimateStackGain(const uint32_t *reference, const uint32_t *frame, float gamma)
{
    // A gain keeps the order of a channel's tones and burns out its
    // brightest first (and loses its darkest first): where the first frame
    // has a tone at a rank of a channel's distribution, the frame has the
    // same pixels at the same rank, brighter or darker by the gain, until it
    // burns them out. So the ranks that are clipped or black in neither
    // distribution are the pixels clipped or black in neither frame,
    // wherever the frame lies and whichever way up it came, and their ratio
    // is the gain. Each channel is ranked on its own: one gain moves all
    // three alike, and a curve that keeps the brightest channel but darkens
    // the others (colour that greys) shows in theirs.
    constexpr int kAllRanks = 3 * kRanks;
    bool clippedR[kAllRanks], clippedF[kAllRanks];
    std::array<double, kAllRanks> r{}, f{};
    for (int c = 0; c < 3; ++c)
    {
        const std::array<double, kRanks> rc = RankValues(reference + c * kStackLevelBins, clippedR + c * kRanks);
        const std::array<double, kRanks> fc = RankValues(frame + c * kStackLevelBins, clippedF + c * kRanks);
        std::copy(rc.begin(), rc.end(), r.begin() + c * kRanks);
        std::copy(fc.begin(), fc.end(), f.begin() + c * kRanks);
    }
    const double third = LogThirdOfAStop(gamma);
    // A rank measures the ratio where an 8-bit step of both values is within
    // that: above about 9 of 255 levels at gamma 2.2. Below, the frames'
    // steps alone move the ratio more than the check allows.
    const double measurable = kEightBitStep / (std::exp(third) - 1.0);
    const auto measures = [&](int i) {
        return !clippedR[i] && !clippedF[i] && r[size_t(i)] >= measurable && f[size_t(i)] >= measurable;
    };
    std::array<double, kAllRanks> ratios{};
    int measured = 0, equal = 0;
    for (int i = 0; i < kAllRanks; ++i)
    {
        if (clippedR[i] || clippedF[i])
            continue;
        equal += std::fabs(r[size_t(i)] - f[size_t(i)]) <= kEightBitStep;
        if (measures(i))
            ratios[size_t(measured++)] = r[size_t(i)] / f[size_t(i)];
    }
    SStackGain gain;
    gain.measured = float(measured) / kAllRanks;
    // The ratio is told from tones over a thirty-second of the picture at
    // least: the blocks along burnt-out borders and what moved between the
    // frames shift the ranks by a few hundredths, and a narrower overlap of
    // tones cannot be told from such a shift.
    if (measured * 32 < kAllRanks)
    {
        // A dark scene of one exposure (a night sky) whose tones all lie
        // below what a rank measures: its distributions are the first
        // frame's within a step at most ranks, and it needs no gain.
        if (equal * 2 > kAllRanks)
        {
            gain.verdict = EStackGain::eMatched;
            gain.agreeing = float(equal) / kAllRanks;
        }
        return gain;
    }
    // The median: a minority of ranks moved by clipped borders or by moving
    // content does not shift it.
    std::nth_element(ratios.begin(), ratios.begin() + measured / 2, ratios.begin() + measured);
    const double scale = ratios[size_t(measured / 2)];
    // Each measured rank agrees when the gain brings it within a third of a
    // stop, widened by the 8-bit steps of its two values.
    int agreeing = 0;
    for (int i = 0; i < kAllRanks; ++i)
    {
        if (!measures(i))
            continue;
        const double slack = third + kEightBitStep / r[size_t(i)] + kEightBitStep / f[size_t(i)];
        agreeing += std::fabs(std::log(r[size_t(i)] / (f[size_t(i)] * scale))) <= slack;
    }
    gain.scale = float(scale);
    gain.stops = float(double(gamma) * std::log2(scale));
    gain.agreeing = float(agreeing) / float(measured);
    // "Most of the picture": more than half of what both frames show.
    gain.verdict = agreeing * 2 > measured ? EStackGain::eMatched : EStackGain::eNotOneGain;
    return gain;
}

void StackScale(const uint16_t *in, uint16_t *out, int width, int height, float scale)
{
    if (!in || !out || width <= 0 || height <= 0)
        return;
    SScaleBlock block;
    block.in = in;
    block.out = out;
    block.width = width;
    block.scale = scale;
    MP_Job job;
    job.block = &block;
    MP_RunBands(ScaleRows, job, height, Bands(height));
}

bool StackAddMatched(const uint16_t *frame, uint32_t *sums, int width, int height, float scale, float gamma,
                     int framesInSum)
{
    if (!frame || !sums || width <= 0 || height <= 0)
        return false;
    SAddBlock block;
    block.frame = frame;
    block.sums = sums;
    block.width = width;
    block.height = height;
    block.scale = scale;
    block.perFrame = 1.0f / float(std::max(1, framesInSum));
    // Brighter by more than the check's third of a stop: frames closer are
    // of one exposure.
    const double third = LogThirdOfAStop(gamma);
    block.brighter = std::log(double(scale)) < -third;
    if (block.brighter)
        block.burntFrom = uint16_t(std::min(double(MP_MTB_CLIPPED_FROM), 65535.0 * std::exp(-third)));
    const int bands = Bands(height);
    MP_WorkBlock weights;
    if (!weights.acquire(size_t(bands) * size_t(width) * 6 * sizeof(float)))
        return false;
    block.weights = weights.as<float>();
    MP_Job job;
    job.block = &block;
    MP_RunBands(AddRows, job, height, bands);
    return true;
}
