// The storage transform of an exposure image: steps that make the RGB16 data
// compress far better before it is written, undone after reading. The cosine
// steps quantise by 64 and the difference step drops the lowest bit, so the
// transform is lossy; the save mode chooses the steps and must be the same in
// writing and reading.
#include "model/ExposureDataFiles.h"

#include "model/IExposure.h"
#include "model/RowBands.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace
{
constexpr int kByteModePlanes = 1;
constexpr int kModeDifferences = 2;
constexpr int kModeDct = 4;
constexpr int kModeDctZigzag = 8;
constexpr float kHalfRoot2 = 0.70710677f;

// Cosine tables indexed by j * i (j 0..7, odd i 1..15), in single precision
// exactly as the stored files were made with.
struct SCosineTables
{
    int Ci[106] = {};
    float Cf[106] = {};
    float Df[106] = {};
    SCosineTables()
    {
        for (int j = 0; j < 8; ++j)
            for (int i = 1; i <= 15; i += 2) {
                const int k = j * i;
                const float c = cosf(((float)j * (float)i) * 3.1415927f * 0.0625f);
                Ci[k] = (int)(2048.0f * c);
                Cf[k] = c * 0.25f * 0.015625f * 0.00048828125f;
                Df[k] = c * 0.00048828125f * 0.25f * 64.0f;
            }
    }
};

const SCosineTables &Tables()
{
    static const SCosineTables tables;
    return tables;
}

// (row, column) of the coefficients in JPEG zigzag order.
struct SZigzag
{
    int row[64];
    int column[64];
    SZigzag()
    {
        int r = 0, c = 0;
        for (int z = 0; z < 64; ++z) {
            row[z] = r;
            column[z] = c;
            if ((r + c) % 2 == 0) { // moving up and right
                if (c == 7)
                    ++r;
                else if (r == 0)
                    ++c;
                else {
                    --r;
                    ++c;
                }
            } else { // moving down and left
                if (r == 7)
                    ++c;
                else if (c == 0)
                    ++r;
                else {
                    ++r;
                    --c;
                }
            }
        }
    }
};

const SZigzag &Zigzag()
{
    static const SZigzag zigzag;
    return zigzag;
}

// Every later sample of a row becomes the difference of the halved samples
// around 0x8000, per channel; computed right to left so each difference
// reads untransformed values.
void ForwardDifferences(uint16_t *image, size_t w, size_t h)
{
    RunRowBands(int(h), [=](int begin, int end) {
        for (size_t y = size_t(begin); y < size_t(end); ++y) {
            uint16_t *row = image + y * w * 3;
            for (size_t x = w - 1; x >= 1; --x)
                for (int c = 0; c < 3; ++c)
                    row[x * 3 + c] = uint16_t((row[x * 3 + c] >> 1) - (row[(x - 1) * 3 + c] >> 1) + 0x8000);
        }
    });
}

void InverseDifferences(uint16_t *image, size_t w, size_t h)
{
    RunRowBands(int(h), [=](int begin, int end) {
        for (size_t y = size_t(begin); y < size_t(end); ++y) {
            uint16_t *row = image + y * w * 3;
            for (int c = 0; c < 3; ++c) {
                uint16_t acc = row[c];
                for (size_t x = 1; x < w; ++x) {
                    acc = uint16_t(acc + 2 * row[x * 3 + c]);
                    row[x * 3 + c] = acc;
                }
            }
        }
    });
}

// Copies an RGB16 image of w x h pixels in row bands.
void CopyRows(uint16_t *to, const uint16_t *from, size_t w, size_t h)
{
    const size_t rowValues = w * 3;
    RunRowBands(int(h), [=](int begin, int end) {
        std::memcpy(to + size_t(begin) * rowValues, from + size_t(begin) * rowValues,
                    size_t(end - begin) * rowValues * sizeof(uint16_t));
    });
}

// Six planes of bytes: low bytes of red, green, blue, then the high bytes.
// The planes overwrite other rows' pixels, so the whole image is copied
// before any band scatters.
void ForwardBytePlanes(uint16_t *image, uint16_t *work, size_t w, size_t h)
{
    const size_t pixels = w * h;
    CopyRows(work, image, w, h);
    auto *out = reinterpret_cast<uint8_t *>(image);
    RunRowBands(int(h), [=](int begin, int end) {
        for (size_t i = size_t(begin) * w; i < size_t(end) * w; ++i)
            for (int c = 0; c < 3; ++c) {
                const uint16_t v = work[i * 3 + c];
                out[size_t(c) * pixels + i] = uint8_t(v & 0xFF);
                out[size_t(3 + c) * pixels + i] = uint8_t(v >> 8);
            }
    });
}

void InverseBytePlanes(uint16_t *image, uint16_t *work, size_t w, size_t h)
{
    const size_t pixels = w * h;
    CopyRows(work, image, w, h);
    const auto *in = reinterpret_cast<const uint8_t *>(work);
    RunRowBands(int(h), [=](int begin, int end) {
        for (size_t i = size_t(begin) * w; i < size_t(end) * w; ++i)
            for (int c = 0; c < 3; ++c)
                image[i * 3 + c] =
                    uint16_t(in[size_t(c) * pixels + i] | (uint16_t(in[size_t(3 + c) * pixels + i]) << 8));
    });
}

void Deinterleave(const uint16_t *image, uint16_t *planes, size_t w, size_t h)
{
    const size_t pixels = w * h;
    RunRowBands(int(h), [=](int begin, int end) {
        for (size_t i = size_t(begin) * w; i < size_t(end) * w; ++i)
            for (size_t c = 0; c < 3; ++c)
                planes[c * pixels + i] = image[i * 3 + c];
    });
}

void Interleave(const uint16_t *planes, uint16_t *image, size_t w, size_t h)
{
    const size_t pixels = w * h;
    RunRowBands(int(h), [=](int begin, int end) {
        for (size_t i = size_t(begin) * w; i < size_t(end) * w; ++i)
            for (size_t c = 0; c < 3; ++c)
                image[i * 3 + c] = planes[c * pixels + i];
    });
}

void ForwardPlanarDct(uint16_t *image, uint16_t *work, int w, int h)
{
    const size_t pixels = size_t(w) * size_t(h);
    Deinterleave(image, work, size_t(w), size_t(h));
    CopyRows(image, work, size_t(w), size_t(h));
    for (size_t p = 0; p < 3; ++p)
        ForwardDct8x8(work + p * pixels, image + p * pixels, w, h);
}

// From the planar coefficients in `image` back to interleaved pixels.
void InversePlanarDct(uint16_t *image, uint16_t *work, int w, int h)
{
    const size_t pixels = size_t(w) * size_t(h);
    CopyRows(work, image, size_t(w), size_t(h));
    for (size_t p = 0; p < 3; ++p)
        InverseDct8x8(image + p * pixels, work + p * pixels, w, h);
    Interleave(work, image, size_t(w), size_t(h));
}

// Calls visit(position in the plane, position in the regrouped plane) for
// every value: coefficients grouped by zigzag index over all blocks, then the
// right strip beside the blocks, then the rows below them. The 64 groups run
// in bands, each knowing where its values start; the strips are small.
template <class Visit> void ForEachRegrouped(int w, int h, Visit visit)
{
    const SZigzag &zz = Zigzag();
    const size_t bw = size_t(w / 8), bh = size_t(h / 8);
    RunRowBands(64, [&](int begin, int end) {
        for (int z = begin; z < end; ++z) {
            size_t n = size_t(z) * bh * bw;
            for (size_t by = 0; by < bh; ++by)
                for (size_t bx = 0; bx < bw; ++bx)
                    visit((by * 8 + size_t(zz.row[z])) * size_t(w) + bx * 8 + size_t(zz.column[z]), n++);
        }
    });
    size_t n = 64 * bh * bw;
    for (size_t y = 0; y < bh * 8; ++y)
        for (size_t x = bw * 8; x < size_t(w); ++x)
            visit(y * size_t(w) + x, n++);
    for (size_t y = bh * 8; y < size_t(h); ++y)
        for (size_t x = 0; x < size_t(w); ++x)
            visit(y * size_t(w) + x, n++);
}

void ForwardZigzagDct(uint16_t *image, uint16_t *work, int w, int h)
{
    ForwardPlanarDct(image, work, w, h);
    const size_t pixels = size_t(w) * size_t(h);
    CopyRows(work, image, size_t(w), size_t(h));
    for (size_t p = 0; p < 3; ++p) {
        const uint16_t *from = work + p * pixels;
        uint16_t *to = image + p * pixels;
        ForEachRegrouped(w, h, [&](size_t plane, size_t regrouped) { to[regrouped] = from[plane]; });
    }
}

void InverseZigzagDct(uint16_t *image, uint16_t *work, int w, int h)
{
    const size_t pixels = size_t(w) * size_t(h);
    for (size_t p = 0; p < 3; ++p) {
        const uint16_t *from = image + p * pixels;
        uint16_t *to = work + p * pixels;
        ForEachRegrouped(w, h, [&](size_t plane, size_t regrouped) { to[plane] = from[regrouped]; });
    }
    CopyRows(image, work, size_t(w), size_t(h));
    InversePlanarDct(image, work, w, h);
}

bool Valid(const uint16_t *image, int width, int height)
{
    return image && width > 0 && height > 0;
}
} // namespace

void ForwardDct8x8(const uint16_t *source, uint16_t *destination, int width, int height)
{
    const SCosineTables &t = Tables();
    const size_t w = size_t(width);
    RunRowBands(height / 8, [&](int firstBlockRow, int endBlockRow) {
        for (int by = firstBlockRow * 8; by < endBlockRow * 8; by += 8)
            for (int bx = 0; bx + 8 <= width; bx += 8) {
                const uint16_t *block = source + size_t(by) * w + size_t(bx);
                // 1. Rows in integers with the 2048-scaled table.
                float Z[8][8];
                for (int u = 0; u < 8; ++u)
                    for (int r = 0; r < 8; ++r) {
                        int32_t sum = 0;
                        for (int c = 0; c < 8; ++c)
                            sum += int32_t(block[size_t(r) * w + size_t(c)]) * t.Ci[(2 * c + 1) * u];
                        Z[u][r] = (float)sum;
                    }
                // 2. and 3.
                uint16_t *out = destination + size_t(by) * w + size_t(bx);
                for (int v = 0; v < 8; ++v)
                    for (int u = 0; u < 8; ++u) {
                        float sum = 0.0f;
                        for (int r = 0; r < 8; ++r)
                            sum += Z[u][r] * t.Cf[(2 * r + 1) * v];
                        float M = sum * (v == 0 ? kHalfRoot2 : 1.0f);
                        if (u == 0)
                            M *= kHalfRoot2;
                        M = std::clamp(M, -32767.0f, 32767.0f) + 32767.5f;
                        out[size_t(v) * w + size_t(u)] = (uint16_t)M;
                    }
            }
    });
}

void InverseDct8x8(const uint16_t *source, uint16_t *destination, int width, int height)
{
    const SCosineTables &t = Tables();
    const size_t w = size_t(width);
    const float dc = t.Df[0] * kHalfRoot2;
    RunRowBands(height / 8, [&](int firstBlockRow, int endBlockRow) {
        for (int by = firstBlockRow * 8; by < endBlockRow * 8; by += 8)
            for (int bx = 0; bx + 8 <= width; bx += 8) {
                const uint16_t *block = source + size_t(by) * w + size_t(bx);
                // 1.
                float Y[8][8];
                for (int v = 0; v < 8; ++v) {
                    const uint16_t *row = block + size_t(v) * w;
                    for (int c = 0; c < 8; ++c) {
                        int32_t sum = 0;
                        for (int u = 1; u < 8; ++u)
                            sum += (int32_t(row[u]) - 32767) * t.Ci[(2 * c + 1) * u];
                        Y[c][v] = (float)sum + (float)((int32_t(row[0]) - 32767) * 2048) * kHalfRoot2;
                    }
                }
                // 2. and 3.
                uint16_t *out = destination + size_t(by) * w + size_t(bx);
                for (int r = 0; r < 8; ++r)
                    for (int c = 0; c < 8; ++c) {
                        float V = 0.0f;
                        for (int v = 1; v < 8; ++v)
                            V += t.Df[(2 * r + 1) * v] * Y[c][v];
                        V += Y[c][0] * dc;
                        out[size_t(r) * w + size_t(c)] = (uint16_t)std::clamp(V, 0.0f, 65535.0f);
                    }
            }
    });
}

namespace
{
// The steps with a caller's work buffer of width x height x 3 values (or
// none when no step needs one).
void Encode(uint16_t *image, uint16_t *work, int w, int h, int mode)
{
    if (mode & kModeDifferences)
        ForwardDifferences(image, size_t(w), size_t(h));
    if (mode & kByteModePlanes)
        ForwardBytePlanes(image, work, size_t(w), size_t(h));
    if (mode & kModeDct)
        ForwardPlanarDct(image, work, w, h);
    if (mode & kModeDctZigzag)
        ForwardZigzagDct(image, work, w, h);
}

void Decode(uint16_t *image, uint16_t *work, int w, int h, int mode)
{
    if (mode & kModeDctZigzag)
        InverseZigzagDct(image, work, w, h);
    if (mode & kModeDct)
        InversePlanarDct(image, work, w, h);
    if (mode & kByteModePlanes)
        InverseBytePlanes(image, work, size_t(w), size_t(h));
    if (mode & kModeDifferences)
        InverseDifferences(image, size_t(w), size_t(h));
}

// The work buffer of width x height x 3 values that the steps of `mode`
// need (none when they need none); false when it cannot be had.
bool TakeWork(std::unique_ptr<uint16_t[]> &work, int width, int height, int mode)
{
    if ((mode & (kByteModePlanes | kModeDct | kModeDctZigzag)) == 0)
        return true;
    work.reset(AllocateExposureArray<uint16_t>(uint64_t(width) * uint64_t(height) * 3));
    return work != nullptr;
}
} // namespace

// A step skipped for want of memory would write a file that no longer
// decodes under the stored save mode, so the transform fails as a whole.
bool EncodeExposureImage(uint16_t *image, int width, int height, int saveMode)
{
    std::unique_ptr<uint16_t[]> work;
    if (!Valid(image, width, height) || !TakeWork(work, width, height, saveMode))
        return false;
    Encode(image, work.get(), width, height, saveMode);
    return true;
}

bool DecodeExposureImage(uint16_t *image, int width, int height, int saveMode)
{
    std::unique_ptr<uint16_t[]> work;
    if (!Valid(image, width, height) || !TakeWork(work, width, height, saveMode))
        return false;
    Decode(image, work.get(), width, height, saveMode);
    return true;
}

int WriteEncodedImage(uint16_t *image, int width, int height, int saveMode, const QString &path)
{
    // One work buffer for both directions: once the image is encoded, the
    // decode that gives memory back its picture must not fail for memory.
    std::unique_ptr<uint16_t[]> work;
    if (!Valid(image, width, height) || !TakeWork(work, width, height, saveMode))
        return 1;
    Encode(image, work.get(), width, height, saveMode);
    const int result = WriteDataBlock(reinterpret_cast<const uint8_t *>(image), int64_t(width) * height * 6, path);
    Decode(image, work.get(), width, height, saveMode);
    return result;
}
