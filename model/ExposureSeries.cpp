// The series object: life cycle, the list of exposures, the accessors and
// the merge-input snapshot.
#include "model/ExposureSeries.h"

#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_Progress.h"
#include "model/CurrentExposureSeries.h"
#include "model/Exposure.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <span>
#include <utility>

namespace
{
// Without an application object (a tool, a test without one) the calling
// thread counts as the GUI thread, as it does for the project registry.
bool OnGuiThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}
} // namespace

// Works in place by adjacent exchange. Luminances 0.6, 0.2, 0.4 become 0.2, 0.4, 0.6 in the first
// pass. Every comparison with NaN is false, so nothing crosses a NaN: 0.9, NaN, 0.1 stays as it
// is. With this comparison std::sort would be undefined once a NaN is in the list.
void SortExposuresByLuminance(std::vector<CExposure *> &list)
{
    // n passes over the adjacent pairs, exchanging only when the first is
    // strictly brighter: equal luminances and NaN keep their order.
    const size_t n = list.size();
    if (n < 2)
        return;
    for (size_t pass = 0; pass < n; ++pass)
        for (size_t i = 0; i + 1 < n; ++i)
            if (list[i]->m_fAvgLuminance > list[i + 1]->m_fAvgLuminance)
                std::swap(list[i], list[i + 1]);
}

// The registry is only ever walked on the GUI thread, so IProject leaves a
// series made on another thread out of it even in the document role.
CExposureSeries::CExposureSeries(ERole role)
    : IProject(role == ERole::eDocument ? ERegistration::eRegistered : ERegistration::eUnregistered)
{
    // The list holds pointers, so growing past this reserve moves no exposure, and pointers such
    // as m_pMaster stay valid.
    m_vExposures.reserve(1);
    // A batch series made by the batch window lives on the GUI thread, but
    // the windows must go on showing the main window's series.
    if (role == ERole::eDocument || !OnGuiThread()) {
        g_pCurrentExposureSeries = this;
        m_CurrentOn = std::this_thread::get_id();
        m_bMadeCurrent = true;
    }
}

CExposureSeries::~CExposureSeries()
{
    for (CExposure *exposure : m_vExposures)
        delete exposure;
    m_vExposures.clear();
    // The master is one of the exposures just deleted, so its pointer is only cleared; deleting it
    // as well would free it twice.
    m_pMaster = nullptr;
    delete[] m_pDepthMap;
    m_pDepthMap = nullptr;
    // Only the constructing thread's pointer can be reached here; a batch
    // group destroyed by the window that shows it leaves the GUI thread's
    // current series alone.
    if (m_bMadeCurrent && m_CurrentOn == std::this_thread::get_id())
        g_pCurrentExposureSeries = nullptr;
}

void CExposureSeries::ReportNoMemory()
{
    ProgressMessageText(
        2, QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
}

void CExposureSeries::SetRAWLoadSettings(const SRAWLoadSettings &settings)
{
    // The copy is kept because Equip hands it to exposures made later; the loop reaches only those
    // already in the list.
    m_RAWSettings = settings;
    for (CExposure *exposure : m_vExposures)
        exposure->SetRAWLoadSettings(settings);
}

void CExposureSeries::SetKernelRunner(IKernelRunner *runner)
{
    m_pKernelRunner = runner;
    for (CExposure *exposure : m_vExposures)
        exposure->SetKernelRunner(runner);
}

void CExposureSeries::Equip(CExposure &exposure) const
{
    exposure.SetRAWLoadSettings(m_RAWSettings);
    exposure.SetKernelRunner(m_pKernelRunner);
}

bool CExposureSeries::AddExposure(SExp &entry)
{
    // 1.
    if (HoldsOneExposure()) {
        ProgressMessageText(0,
                            QCoreApplication::translate("CExposureSeries",
                                                        "Die maximale Anzahl ladbarer Bilddateien ist erreicht."),
                            1);
        return true;
    }
    // 2.
    auto *exposure = new CExposure();
    // Done before SetSource and Prepare, so both work on an exposure that already has the series'
    // settings and runner.
    Equip(*exposure);
    if (!exposure->SetSource(entry.strFilePath, entry.pBitmap)) {
        // Failure counts as lack of memory only when the entry brought a bitmap. The bitmap stays
        // in the entry, so unloading it remains the caller's job.
        if (entry.pBitmap)
            ReportNoMemory();
        delete exposure;
        return HoldsOneExposure();
    }
    // 3.
    if (m_vExposures.empty()) {
        // One short side is enough to refuse the image: 4000 x 499 is rejected, 500 x 500
        // accepted.
        if (exposure->m_iWidth < 500 || exposure->m_iHeight < 500) {
            ProgressMessageText(1,
                                exposure->GetFileName() + QStringLiteral(": ") +
                                    QCoreApplication::translate(
                                        "CExposureSeries", "Die geladene Bilddatei hat eine zu geringe Auflösung."),
                                2);
            delete exposure;
            return HoldsOneExposure();
        }
        // The first exposure sets the series' sizes. Should Prepare fail below, the list stays
        // empty and the next image to get this far overwrites them.
        m_iWidth = exposure->m_iWidth;
        m_iHeight = exposure->m_iHeight;
        m_iPreviewWidth = exposure->m_iPreviewWidth;
        m_iPreviewHeight = exposure->m_iPreviewHeight;
    }
    // 4. Prepare releases the bitmap whether it succeeds or not.
    FIBITMAP *bitmap = std::exchange(entry.pBitmap, nullptr);
    // The entry was emptied beforehand, so the caller cannot unload a bitmap that Prepare has
    // already released.
    if (!exposure->Prepare(bitmap, entry.fPreviewLuminance)) {
        ReportNoMemory();
        delete exposure;
        return HoldsOneExposure();
    }
    // 5.
    m_vExposures.push_back(exposure);
    return HoldsOneExposure();
}

void CExposureSeries::AddBatchExposure(CExposure *exposure)
{
    if (!exposure)
        return;
    // Returning here takes no ownership: the exposure still belongs to the caller, who must delete
    // it.
    if (m_vExposures.size() >= 3)
        return;
    // The sizes come from the exposure added first, even if a darker one is later sorted in front
    // of it.
    if (m_vExposures.empty()) {
        m_iWidth = exposure->m_iWidth;
        m_iHeight = exposure->m_iHeight;
        m_iPreviewWidth = exposure->m_iPreviewWidth;
        m_iPreviewHeight = exposure->m_iPreviewHeight;
    }
    m_vExposures.push_back(exposure);
    SortByLuminance();
}

void CExposureSeries::SortByLuminance()
{
    SortExposuresByLuminance(m_vExposures);
}

void CExposureSeries::SwapExposures(int first, int second)
{
    const int count = ExposureCount();
    // Checked while the indices are still signed: cast to size_t, -1 would become a huge index.
    if (first < 0 || second < 0 || first >= count || second >= count)
        return;
    std::swap(m_vExposures[size_t(first)], m_vExposures[size_t(second)]);
}

bool CExposureSeries::TakeOut(CExposure *exposure, bool destroy, bool force)
{
    // A null exposure also ends here while there is no master; with force it is simply not found
    // below.
    if (!force && exposure == m_pMaster)
        return false;
    const auto found = std::find(m_vExposures.begin(), m_vExposures.end(), exposure);
    // An exposure outside this list is never deleted, even with destroy set.
    if (found == m_vExposures.end())
        return false;
    m_vExposures.erase(found);
    // Cleared before the deletion, so that m_pMaster never points to a freed exposure. Without
    // destroy, the caller owns the exposure from here on.
    if (exposure == m_pMaster)
        m_pMaster = nullptr;
    if (destroy)
        delete exposure;
    return true;
}

void CExposureSeries::RemoveExposure(CExposure *exposure, bool destroy, bool force)
{
    // TakeOut has to come first, as the emptiness test refers to the list after the removal.
    // Without force the master cannot have been removed, so no new choice is made.
    if (TakeOut(exposure, destroy, force) && force && !m_vExposures.empty())
        UpdateMaster();
}

void CExposureSeries::RemoveExposureAndRecalc(CExposure *exposure, bool destroy, bool force)
{
    if (!TakeOut(exposure, destroy, force) || m_vExposures.empty())
        return;
    // Comes before the merge because a new master re-makes the synthetic exposures, which are
    // merge inputs.
    UpdateMaster();
    CalcHDR(false);
}

CExposure *CExposureSeries::ExposureAt(int index) const
{
    // std::clamp needs its lower bound not above the upper one, and an empty list would give 0 and
    // -1. With three exposures, index 7 gives the last and -1 the first.
    if (m_vExposures.empty())
        return nullptr;
    return m_vExposures[size_t(std::clamp(index, 0, ExposureCount() - 1))];
}

uint16_t *CExposureSeries::GetExposureImage(int index) const
{
    const CExposure *exposure = ExposureAt(index);
    if (!exposure)
        return nullptr;
    // This is the exposure's own buffer, not a copy. The mode is read on each call, so after a
    // mode change the same index yields a different buffer.
    return RuntimeOptions::Instance().m_bPreviewMode ? exposure->m_pPreviewImage : exposure->m_pImage;
}

uint16_t *CExposureSeries::GetExposureLuminance(int index) const
{
    const CExposure *exposure = ExposureAt(index);
    if (!exposure)
        return nullptr;
    return RuntimeOptions::Instance().m_bPreviewMode ? exposure->m_pPreviewLuminance : exposure->m_pLuminance;
}

int16_t *CExposureSeries::GetExposureWeightMap(int index) const
{
    const CExposure *exposure = ExposureAt(index);
    if (!exposure)
        return nullptr;
    return RuntimeOptions::Instance().m_bPreviewMode ? exposure->m_pPreviewWeightMap : exposure->m_pWeightMap;
}

QString CExposureSeries::GetExposureFileName(int index) const
{
    const CExposure *exposure = ExposureAt(index);
    return exposure ? exposure->GetFileName() : QString();
}

int CExposureSeries::CountActiveExposures() const
{
    // Synthetic exposures count too, since only m_bActive is looked at.
    return int(std::count_if(m_vExposures.begin(), m_vExposures.end(),
                             [](const CExposure *exposure) { return exposure->m_bActive; }));
}

void StoreHDRInputState(CExposureSeries *series)
{
    if (!series)
        return;
    series->m_InputState.Store(std::span<CExposure *const>(series->m_vExposures), series->m_strHDRKernel,
                               series->m_fParameters);
}

bool HasHDRInputChanged(CExposureSeries *series, bool reset)
{
    if (!series)
        return true;
    // Compared before the reset, so the answer refers to the old snapshot. With reset set, the
    // snapshot is cleared even when nothing has changed.
    const bool changed = !series->m_InputState.Matches(std::span<CExposure *const>(series->m_vExposures),
                                                        series->m_strHDRKernel, series->m_fParameters);
    if (reset)
        series->m_InputState.Reset();
    return changed;
}
