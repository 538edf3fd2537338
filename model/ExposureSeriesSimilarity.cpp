// How much a newly loaded image looks like the series: same size and file
// kind, taken close in time, and with median threshold bitmaps that agree
// with a sample of the series' previews. Batch processing groups images by it.
#include "model/ExposureSeries.h"

#include "engine/hdr/MP_MTB.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "model/Exposure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
// Seconds after which an image counts as taken apart from the series.
constexpr double kTimeWindow = 1200.0;
// The bitmap levels of the comparison, whatever the alignment uses.
constexpr int kMTBSize = 4;
// Smoothing radius of the candidate's bitmap (as the similarity smooths the
// other one).
constexpr int kSimilarityReduceRadius = 2;
// Bitmap operations on the calling thread.
constexpr int kCallingThread = -1;

QString Extension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.mid(dot + 1);
}

bool HasPreview(const CExposure &exposure, unsigned pw, unsigned ph)
{
    return exposure.m_pPreviewImage && exposure.m_iPreviewWidth == pw && exposure.m_iPreviewHeight == ph;
}

// 1 inside the series' time range, falling to 0 at kTimeWindow seconds
// outside it; 1 when the candidate has no time or the series is too short
// to have a range.
double TimeFactor(const std::vector<CExposure *> &exposures, int64_t time)
{
    if (time == -1 || exposures.size() <= 2)
        return 1.0;
    int64_t smallest = std::numeric_limits<int64_t>::max(), largest = 0;
    for (const CExposure *exposure : exposures) {
        if (exposure->m_iCaptureTime == -1)
            continue;
        smallest = std::min(smallest, exposure->m_iCaptureTime);
        largest = std::max(largest, exposure->m_iCaptureTime);
    }
    // A series without any time keeps the start values: every candidate with
    // a time then lies far outside the range.
    double t = 1.0;
    if (time < smallest)
        t = 1.0 - double(smallest - time) / kTimeWindow;
    if (time > largest)
        t = 1.0 - double(time - largest) / kTimeWindow;
    return std::max(t, 0.0);
}
} // namespace

float CExposureSeries::CalcSimilarity(const CExposure *candidate)
{
    if (!candidate || m_vExposures.empty())
        return 0.0f;
    // 1.
    if (candidate->m_iWidth != m_iWidth || candidate->m_iHeight != m_iHeight)
        return 0.0f;
    // 2. Case matters: a camera writes one spelling, so "JPG" and "jpg" come
    // from different sources.
    if (Extension(candidate->GetFileName()) != Extension(m_vExposures.front()->GetFileName()))
        return 0.0f;
    // 3.
    const double t = TimeFactor(m_vExposures, candidate->m_iCaptureTime);
    // 4. The bitmaps are read at the series' preview size: a preview of any
    // other size would be read past its end.
    const unsigned pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    const uint64_t pixels = ExposurePixelCount(pw, ph);
    if (pixels == 0 || !HasPreview(*candidate, pw, ph))
        return 0.0f;
    MP_WorkBlock map, work, work2;
    if (!map.acquire(size_t(pixels)) || !work.acquire(size_t(pixels)) || !work2.acquire(size_t(pixels)))
        return 0.0f;
    // 5.
    const int mtbSize = MP_UI_GetAlignMTBSize();
    MP_UI_SetAlignMTBSize(kMTBSize);
    MP_CreateMTB(kCallingThread, candidate->m_pPreviewImage, map.as<uint8_t>(), (int)pw, (int)ph, nullptr, nullptr,
                 nullptr);
    MP_ReduceMTB(kCallingThread, kSimilarityReduceRadius, (int)pw, (int)ph, map.as<uint8_t>(), work.as<uint8_t>());
    // 6. A sample spread over the series is enough and keeps long series fast.
    const size_t count = m_vExposures.size();
    const size_t step = std::max<size_t>(1, (size_t)std::sqrt((double)count));
    double sum = 0.0;
    int compared = 0;
    for (size_t i = 0; i < count; i += step) {
        const CExposure &exposure = *m_vExposures[i];
        if (!HasPreview(exposure, pw, ph))
            continue;
        sum += MP_CalcMTBSimilarity(kCallingThread, map.as<uint8_t>(), work.as<uint8_t>(), work2.as<uint8_t>(),
                                    exposure.m_pPreviewImage, (int)pw, (int)ph);
        ++compared;
    }
    // 7.
    MP_UI_SetAlignMTBSize(mtbSize);
    return float(sum / std::max(1, compared) * std::sqrt(t));
}
