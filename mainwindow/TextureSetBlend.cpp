/*
 * Fills the gaps in a grid of texture cells by mixing the textures that exist, and writes each mix
 * to a file of its own. TextureBlendWeights decides from grid positions alone how much each anchor
 * counts; FillCellBlock then drops anchors without pixels, and BlendRows does the mixing, in bands
 * or on the calling thread. CreateTextureSetFiles drives this cell after cell through one work
 * buffer. Generated cells do not become sources, so their order does not affect the pixels.
 */
#include "mainwindow/TextureSetBlend.h"

#include "engine/runtime/core/MP_Tasks.h"

#include <QDir>
#include <QSaveFile>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kGridSide = 8;
constexpr int kCorners[] = {0, 7, 56, 63};
constexpr int kRowValues = kTextureCellSide * 3;

// Cells 0 and 9 are one row and one column apart, giving sqrt(2) / 7 = 0.202. Cells 0 and 63 would
// give 1.414 and are limited to 1, which keeps 1 - n from going negative under the power.
double NormalisedDistance(int a, int b)
{
    const int dr = a / kGridSide - b / kGridSide;
    const int dc = a % kGridSide - b % kGridSide;
    return std::min(1.0, std::sqrt(double(dr * dr + dc * dc)) / double(kGridSide - 1));
}

struct SCellBlock : KernelJobBlock
{
    // The anchors with data, in ascending cell order, and their weights.
    const STextureSource *sources[kTextureCells] = {};
    float weights[kTextureCells] = {};
    int count = 0;
    float weightSum = 0.0f;
    uint16_t *out = nullptr;
};

// One row of one anchor into the row's colour sums.
void AddAnchorRow(const STextureSource &source, float w, int y, float *sums)
{
    if (source.bytesPerPixel == 3)
    {
        const uint8_t *in = source.data + (size_t)y * kRowValues;
        for (int i = 0; i < kRowValues; ++i)
            sums[i] += float(in[i]) * w / 255.0f;
    }
    else
    {
        // Dropping the low byte gives both formats values of 0..255; the row offset here counts
        // 16-bit values, not bytes.
        const uint16_t *in = reinterpret_cast<const uint16_t *>(source.data) + (size_t)y * kRowValues;
        for (int i = 0; i < kRowValues; ++i)
            sums[i] += float(in[i] >> 8) * w / 255.0f;
    }
}

void BlendRows(const SCellBlock &b, int yBegin, int yEnd)
{
    // One row of colour sums on the stack: a band allocates nothing.
    float sums[kRowValues];
    for (int y = yBegin; y < yEnd; ++y)
    {
        uint16_t *out = b.out + (size_t)y * kRowValues;
        // Happens without usable anchors or when they all lie at distance 1, as for k = 0 when
        // only cell 63 has data; the division below needs a sum above 0.
        if (b.weightSum == 0.0f)
        {
            std::fill(out, out + kRowValues, uint16_t(0));
            continue;
        }
        std::fill(sums, sums + kRowValues, 0.0f);
        for (int j = 0; j < b.count; ++j)
            AddAnchorRow(*b.sources[j], b.weights[j], y, sums);
        for (int i = 0; i < kRowValues; ++i)
        {
            // Rounding may carry a full channel a hair above 1.
            const float v = sums[i] / b.weightSum * 65535.0f;
            out[i] = v >= 65535.0f ? uint16_t(65535) : uint16_t(v);
        }
    }
}

void BlendRowsJob(MP_Job job) { BlendRows(job.blockAs<SCellBlock>(), job.y_begin, job.y_end); }

// The anchors that hold a texture of the set's size; the weight sum in the
// same order the pixels are summed in.
void FillCellBlock(const STextureBlend &blend, const STextureSource sources[kTextureCells], uint16_t *out,
                   SCellBlock &block)
{
    // block must be fresh, since count and weightSum are added to. It keeps pointers into sources,
    // which must stay alive until the rows are done.
    block.out = out;
    for (int j = 0; j < kTextureCells; ++j)
    {
        if (!blend.anchor[j] || !sources[j].data ||
            (sources[j].bytesPerPixel != 3 && sources[j].bytesPerPixel != 6))
            continue;
        block.sources[block.count] = &sources[j];
        block.weights[block.count] = blend.weight[j];
        block.weightSum += blend.weight[j];
        ++block.count;
    }
}

bool WriteCellFile(const QString &path, const uint16_t *cell)
{
    // QSaveFile collects the data in a temporary file and commit() puts it in place; after
    // cancelWriting() an existing file at path stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The file is little-endian whatever the processor.
    if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian)
    {
        for (int y = 0; y < kTextureCellSide; ++y)
        {
            uint16_t row[kRowValues];
            qToLittleEndian<uint16_t>(cell + (size_t)y * kRowValues, kRowValues, row);
            if (file.write(reinterpret_cast<const char *>(row), sizeof row) != qint64(sizeof row))
            {
                file.cancelWriting();
                return false;
            }
        }
    }
    else if (file.write(reinterpret_cast<const char *>(cell), kTextureCellBytes) != kTextureCellBytes)
    {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
} // namespace

// With only the four corners as anchors, e and p are both 1. For k = 9, cell 0 lies at 0.202 and
// weighs 0.798, cells 7 and 56 lie at 0.869 and weigh 0.131, and cell 63 weighs 0. Closer anchors
// raise p, up to 7 when e and l are both 1/7.
STextureBlend TextureBlendWeights(const bool present[kTextureCells], int k)
{
    STextureBlend blend;
    // 4. Anchors: the present cells and the four corners.
    for (int j = 0; j < kTextureCells; ++j)
        blend.anchor[j] = present[j];
    // Corners count even without a file, so the searches below always find a pair, and e and l end
    // up between 1/7 and 1.
    for (int corner : kCorners)
        blend.anchor[corner] = true;
    // 5.
    for (int a = 0; a < kTextureCells; ++a)
        for (int b = a + 1; b < kTextureCells; ++b)
            if (blend.anchor[a] && blend.anchor[b])
                blend.e = std::min(blend.e, NormalisedDistance(a, b));
    // 6.1.
    for (int j = 0; j < kTextureCells; ++j)
        if (blend.anchor[j] && j != k)
            blend.l = std::min(blend.l, NormalisedDistance(k, j));
    // 6.2.
    blend.p = 1.0 + 7.0 * (1.0 - ((1.0 - blend.e) * blend.l + blend.e * blend.e));
    // 6.3.
    for (int j = 0; j < kTextureCells; ++j)
        if (blend.anchor[j])
            blend.weight[j] = float(std::pow(1.0 - NormalisedDistance(k, j), blend.p));
    return blend;
}

void BlendTextureCell(const STextureBlend &blend, const STextureSource sources[kTextureCells], uint16_t *out)
{
    SCellBlock block;
    FillCellBlock(blend, sources, out, block);
    MP_Job job;
    job.block = &block;
    MP_RunBandsDefault(BlendRowsJob, job, kTextureCellSide);
}

void BlendTextureCellSingleThread(const STextureBlend &blend, const STextureSource sources[kTextureCells],
                                  uint16_t *out)
{
    SCellBlock block;
    FillCellBlock(blend, sources, out, block);
    BlendRows(block, 0, kTextureCellSide);
}

QStringList CreateTextureSetFiles(const QString &texturesFolder, const bool present[kTextureCells],
                                  const STextureSource sources[kTextureCells], uint16_t *work,
                                  TextureCellBlender blender, TextureCellProgress progress)
{
    QStringList failed;
    bool folderMade = false;
    for (int k = 0; k < kTextureCells; ++k)
    {
        if (!present[k])
        {
            blender(TextureBlendWeights(present, k), sources, work);
            // 6.5.
            const QString path = texturesFolder + QString::asprintf("sp_%03d.dat", k);
            // Made only once a cell is missing; after a failed attempt the next missing cell tries
            // again. The path is joined without a separator, so texturesFolder has to end with
            // one.
            if (!folderMade)
                folderMade = QDir().mkpath(texturesFolder);
            if (!folderMade || !WriteCellFile(path, work))
                failed << path;
        }
        if (progress)
            progress(k);
    }
    return failed;
}
