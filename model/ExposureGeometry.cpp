// Crop, mirror, flip and quarter turns of an exposure: the full-size image and
// weight map and the preview image and weight map change together, so the two
// sizes stay consistent. The luminance maps belong to the merge and are not
// transformed.
#include "model/Exposure.h"

#include "model/RowBands.h"

#include "engine/hdr/MP_WeightMaps.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/image/MP_ImageStats.h"
#include "engine/runtime/image/MP_Resize.h"

#include <cstring>
#include <memory>
#include <utility>

namespace
{
enum class ETurn
{
    eMirror,
    eFlip,
    eLeft,
    eRight
};

// Writes the `C`-sample pixels of `source` (w x h) into `destination`
// transformed, in bands of destination rows. For the turns the destination
// is h wide and w high.
template <int C>
void TransformPixels(ETurn turn, const uint16_t *source, uint16_t *destination, size_t w, size_t h)
{
    switch (turn) {
    case ETurn::eMirror:
        RunRowBands(int(h), [=](int begin, int end) {
            for (size_t y = size_t(begin); y < size_t(end); ++y) {
                const uint16_t *in = source + y * w * C;
                uint16_t *out = destination + y * w * C;
                for (size_t x = 0; x < w; ++x)
                    for (int c = 0; c < C; ++c)
                        out[x * C + c] = in[(w - 1 - x) * C + c];
            }
        });
        break;
    case ETurn::eFlip:
        RunRowBands(int(h), [=](int begin, int end) {
            for (size_t y = size_t(begin); y < size_t(end); ++y)
                std::memcpy(destination + y * w * C, source + (h - 1 - y) * w * C, w * C * sizeof(uint16_t));
        });
        break;
    case ETurn::eLeft:
        // New (x, y) = old (w - 1 - y, x); the new image is h wide.
        RunRowBands(int(w), [=](int begin, int end) {
            for (size_t y = size_t(begin); y < size_t(end); ++y) {
                uint16_t *out = destination + y * h * C;
                for (size_t x = 0; x < h; ++x)
                    for (int c = 0; c < C; ++c)
                        out[x * C + c] = source[(x * w + (w - 1 - y)) * C + c];
            }
        });
        break;
    case ETurn::eRight:
        // New (x, y) = old (y, h - 1 - x).
        RunRowBands(int(w), [=](int begin, int end) {
            for (size_t y = size_t(begin); y < size_t(end); ++y) {
                uint16_t *out = destination + y * h * C;
                for (size_t x = 0; x < h; ++x)
                    for (int c = 0; c < C; ++c)
                        out[x * C + c] = source[((h - 1 - x) * w + y) * C + c];
            }
        });
        break;
    }
}

// Copies a buffer of w x h pixels into `temporary` and writes it back
// transformed; a missing buffer is skipped.
template <int C> void TransformInPlace(ETurn turn, uint16_t *buffer, uint16_t *temporary, unsigned w, unsigned h)
{
    const uint64_t pixels = ExposurePixelCount(w, h);
    if (!buffer || pixels == 0)
        return;
    const size_t rowValues = size_t(w) * C;
    RunRowBands(int(h), [=](int begin, int end) {
        std::memcpy(temporary + size_t(begin) * rowValues, buffer + size_t(begin) * rowValues,
                    size_t(end - begin) * rowValues * sizeof(uint16_t));
    });
    TransformPixels<C>(turn, temporary, buffer, w, h);
}

// Runs one transform over the four buffers with one temporary buffer of the
// full image's size; false, with nothing changed, when it cannot be had.
bool Transform(CExposure &exposure, ETurn turn)
{
    const uint64_t pixels = ExposurePixelCount(exposure.m_iWidth, exposure.m_iHeight);
    const uint64_t previewPixels = ExposurePixelCount(exposure.m_iPreviewWidth, exposure.m_iPreviewHeight);
    // The preview is normally smaller, but a preview budget above the image
    // size must not make the copy overrun the temporary buffer.
    const uint64_t largest = pixels > previewPixels ? pixels : previewPixels;
    std::unique_ptr<uint16_t[]> temporary(AllocateExposureArray<uint16_t>(largest * 3));
    if (!temporary)
        return false;
    auto *weights = reinterpret_cast<uint16_t *>(exposure.m_pWeightMap);
    auto *previewWeights = reinterpret_cast<uint16_t *>(exposure.m_pPreviewWeightMap);
    TransformInPlace<3>(turn, exposure.m_pImage, temporary.get(), exposure.m_iWidth, exposure.m_iHeight);
    TransformInPlace<1>(turn, weights, temporary.get(), exposure.m_iWidth, exposure.m_iHeight);
    TransformInPlace<3>(turn, exposure.m_pPreviewImage, temporary.get(), exposure.m_iPreviewWidth,
                        exposure.m_iPreviewHeight);
    TransformInPlace<1>(turn, previewWeights, temporary.get(), exposure.m_iPreviewWidth, exposure.m_iPreviewHeight);
    if (turn == ETurn::eLeft || turn == ETurn::eRight) {
        std::swap(exposure.m_iWidth, exposure.m_iHeight);
        std::swap(exposure.m_iPreviewWidth, exposure.m_iPreviewHeight);
    }
    return true;
}

// New preview image, luminance and weight map of `pixels` each (image and
// weights zeroed). All three are had before the old ones go, so a failure
// keeps a consistent exposure.
bool ReplacePreviewBuffers(CExposure &e, uint64_t pixels)
{
    std::unique_ptr<uint16_t[]> image(AllocateExposureArray<uint16_t>(pixels * 3, true));
    std::unique_ptr<uint16_t[]> luminance(AllocateExposureArray<uint16_t>(pixels));
    std::unique_ptr<int16_t[]> weights(AllocateExposureArray<int16_t>(pixels, true));
    if (!image || !luminance || !weights)
        return false;
    delete[] e.m_pPreviewImage;
    e.m_pPreviewImage = image.release();
    delete[] e.m_pPreviewLuminance;
    e.m_pPreviewLuminance = luminance.release();
    delete[] e.m_pPreviewWeightMap;
    e.m_pPreviewWeightMap = weights.release();
    return true;
}

// Moves rows y0.. of a w-wide buffer of C samples per pixel so that the
// rectangle starts the buffer, rows packed at the new width. The destination
// never lies after its source, so moving top to bottom is safe in place.
template <typename T, int C> void CropRows(T *buffer, size_t w, int x0, int y0, size_t newW, size_t newH)
{
    if (!buffer)
        return;
    for (size_t r = 0; r < newH; ++r)
        std::memmove(buffer + r * newW * C, buffer + ((size_t(y0) + r) * w + size_t(x0)) * C, newW * C * sizeof(T));
}
} // namespace

bool CExposure::Mirror()
{
    return Transform(*this, ETurn::eMirror);
}

bool CExposure::Flip()
{
    return Transform(*this, ETurn::eFlip);
}

bool CExposure::RotateLeft()
{
    return Transform(*this, ETurn::eLeft);
}

bool CExposure::RotateRight()
{
    return Transform(*this, ETurn::eRight);
}

bool CExposure::Crop(int x0, int y0, int x1, int y1, bool rebuildPreviews)
{
    // Reading outside the buffers is never an option; the caller gets a
    // refusal and can keep the series as it was.
    if (ExposurePixelCount(m_iWidth, m_iHeight) == 0 || x0 < 0 || y0 < 0 || x1 <= x0 || y1 <= y0 ||
        unsigned(x1) > m_iWidth || unsigned(y1) > m_iHeight)
        return false;
    // 1.
    const unsigned newW = unsigned(x1 - x0);
    const unsigned newH = unsigned(y1 - y0);
    // 4. (first) The grown preview buffers are had before anything moves, so
    // a failure leaves the exposure as it was.
    float previewWidth = 0.0f, previewHeight = 0.0f;
    MP_FitToMegapixels((float)newW, (float)newH, MP_UI_GetPreviewMegapixels(), &previewWidth, &previewHeight);
    const unsigned newPW = (unsigned)previewWidth;
    const unsigned newPH = (unsigned)previewHeight;
    const uint64_t newPreviewPixels = ExposurePixelCount(newPW, newPH);
    if (newPreviewPixels > ExposurePixelCount(m_iPreviewWidth, m_iPreviewHeight)) {
        if (!ReplacePreviewBuffers(*this, newPreviewPixels))
            return false;
    }
    // 2.
    CropRows<uint16_t, 3>(m_pImage, m_iWidth, x0, y0, newW, newH);
    CropRows<int16_t, 1>(m_pWeightMap, m_iWidth, x0, y0, newW, newH);
    // 3.
    m_iWidth = newW;
    m_iHeight = newH;
    m_iPreviewWidth = newPW;
    m_iPreviewHeight = newPH;
    // 5.
    if (m_pPreviewWeightMap)
        std::memset(m_pPreviewWeightMap, 0, (size_t)newPreviewPixels * sizeof(int16_t));
    // 6. Without the rebuild the preview picture stays stale until the
    // series rebuilds it.
    if (rebuildPreviews) {
        if (m_pImage && m_pPreviewImage)
            MP_Resize((int)newPW, (int)newPH, (int)newPW, (int)newW, (int)newH, 0.0f, 0.0f, (float)newW, (float)newH,
                      m_pImage, m_pPreviewImage);
        if (m_pWeightMap && m_pPreviewWeightMap)
            MP_ScalePreviewRegion((float)newPW, (float)newPH, (float)newPW, (float)newW, (float)newH, 0.0f, 0.0f,
                                  (float)newW, (float)newH, m_pWeightMap, m_pPreviewWeightMap);
    }
    return true;
}

bool CExposure::ResizePreviewBuffers()
{
    // 1.
    float previewWidth = 0.0f, previewHeight = 0.0f;
    MP_FitToMegapixels((float)m_iWidth, (float)m_iHeight, MP_UI_GetPreviewMegapixels(), &previewWidth,
                       &previewHeight);
    const unsigned newPW = (unsigned)previewWidth;
    const unsigned newPH = (unsigned)previewHeight;
    // 2. and 3.
    if (!ReplacePreviewBuffers(*this, ExposurePixelCount(newPW, newPH)))
        return false;
    m_iPreviewWidth = newPW;
    m_iPreviewHeight = newPH;
    return true;
}
