// The master choice and the synthetic exposures derived from the master.
#include "model/ExposureSeries.h"

#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_RunState.h"
#include "model/Exposure.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{
// The luminance window of a usable exposure: darker ones are mostly noise,
// brighter ones mostly clipped.
constexpr float kUsableLow = 0.07f;
constexpr float kUsableHigh = 0.9f;
// The base when no exposure lies in the window.
constexpr float kFallbackBase = 0.25f;

bool MasterDiagnostics()
{
    return MP_UI_GetDebugLevel() != 0;
}
} // namespace

void CExposureSeries::UpdateMaster()
{
    // 1. Synthetic exposures are copies of the master and never become it.
    std::vector<CExposure *> loaded;
    for (CExposure *exposure : m_vExposures) {
        if (exposure->m_bSynthetic)
            continue;
        exposure->m_bMaster = false;
        loaded.push_back(exposure);
    }
    if (loaded.empty())
        return;
    // 2.
    SortExposuresByLuminance(loaded);
    const int n = int(loaded.size());
    if (MasterDiagnostics())
        std::cout << "UpdateMaster()" << std::endl;
    // 3.
    int candidate = n / 2;
    // 4.
    float smallest = 1.0f, largest = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float luminance = loaded[size_t(i)]->m_fAvgLuminance;
        const bool usable = luminance >= kUsableLow && luminance <= kUsableHigh;
        if (usable) {
            smallest = std::min(smallest, luminance);
            largest = std::max(largest, luminance);
        }
        if (MasterDiagnostics())
            std::cout << (usable ? "->Exposure: " : "  Exposure: ") << i << " - Lum: " << luminance << std::endl;
    }
    // 5. The base leans to the darkest usable exposure: highlights clipped in
    // the master cannot be recovered, shadows can.
    const float base = largest >= smallest ? 0.7f * smallest + 0.3f * largest : kFallbackBase;
    if (MasterDiagnostics())
        std::cout << "MinLum: " << smallest << " - MaxLum: " << largest << " -> BaseLum: " << base << std::endl;
    // 6. Strictly smaller: of two at equal distance the darker one stays.
    float best = 1.0f;
    for (int i = 0; i < n; ++i) {
        const float distance = std::fabs(loaded[size_t(i)]->m_fAvgLuminance - base);
        if (distance < best) {
            best = distance;
            candidate = i;
        }
    }
    CExposure *master = loaded[size_t(candidate)];
    // 7.
    if (MasterDiagnostics())
        std::cout << "Masterindex: " << candidate << " (" << n << ")" << " - Lum: " << master->m_fAvgLuminance
                  << std::endl;
    // 8.
    CExposure *previous = m_pMaster;
    if (previous)
        previous->m_bMaster = false;
    m_pMaster = master;
    master->m_bMaster = true;
    if (master != previous) {
        CreateSyntheticExposures();
        master->LoadExif();
    }
}

void CExposureSeries::CreateSyntheticExposures()
{
    // Without a master, CreateSynthetic would read a synthetic exposure's
    // file back instead of re-making it; the copies wait for the next master.
    if (!m_pMaster)
        return;
    for (CExposure *exposure : m_vExposures)
        if (exposure->m_bSynthetic)
            exposure->CreateSynthetic(m_pMaster, exposure->m_fExposureValue);
}

bool CExposureSeries::AddSyntheticExposure(CExposure *exposure, float value, bool append, bool recalc)
{
    if (exposure) {
        const bool listed = std::find(m_vExposures.begin(), m_vExposures.end(), exposure) != m_vExposures.end();
        if (exposure == m_pMaster || !listed)
            return HoldsOneExposure();
        if (exposure->m_bSynthetic) {
            // Back to the loaded image, read from its file.
            if (!exposure->CreateSynthetic(nullptr, -1.0f)) {
                RemoveExposureAndRecalc(exposure, true, false);
                return HoldsOneExposure();
            }
            UpdateMaster();
            SortByLuminance();
        } else {
            // Without a master, CreateSynthetic would reload the file and a
            // failure would delete a loaded image: nothing to copy from.
            if (!m_pMaster)
                return HoldsOneExposure();
            if (!exposure->CreateSynthetic(m_pMaster, -1.0f)) {
                RemoveExposureAndRecalc(exposure, true, false);
                return HoldsOneExposure();
            }
        }
    } else {
        if (HoldsOneExposure())
            return true;
        if (!AcquireMemoryReserve()) {
            ReportNoMemory();
            ReleaseMemoryReserve();
            return HoldsOneExposure();
        }
        auto *synthetic = new CExposure();
        Equip(*synthetic);
        const bool made = synthetic->CreateSynthetic(m_pMaster, value);
        ReleaseMemoryReserve();
        if (!made)
            delete synthetic;
        else if (append)
            m_vExposures.push_back(synthetic);
        else
            m_vExposures.insert(m_vExposures.begin(), synthetic);
    }
    if (RuntimeOptions::Instance().m_bRealTimeMode && recalc)
        CalcHDR(false);
    return HoldsOneExposure();
}
