#include "raw/RawModuleCalcThread.h"

#include "model/ExposureSeries.h"

#include <atomic>

CRawModuleCalcThread *g_pRawModuleCalcThread = nullptr;

namespace
{
void SeriesDevelopment(CExposureSeries &series, const SRawModuleData &values, int width, int height,
                       const uint16_t *source, uint16_t *destination)
{
    // Progress step -1 placed over the whole range: the preview's progress
    // ring reads the engine's progress as it stands.
    series.CalcRAWDevelopment(values, width, height, source, destination, -1, 0.0f, 1.0f, 1.0f);
}

// Read by the worker when it starts, written by tests on the GUI thread
// while no calculation runs.
std::atomic<RawModuleDevelopment> g_development{&SeriesDevelopment};
} // namespace

void SetRawModuleDevelopment(RawModuleDevelopment development)
{
    g_development.store(development ? development : &SeriesDevelopment);
}

SRawModuleCalcRequest::SRawModuleCalcRequest() { m_Values.Reset(); }

SRawModuleCalcRequest::SRawModuleCalcRequest(const SImageView &source, const SImageView &destination,
                                             const SRawModuleData &values)
    : m_Source(source), m_Destination(destination), m_Values(values)
{
}

CRawModuleCalcThread::CRawModuleCalcThread(QObject *parent, const SRawModuleCalcRequest &request,
                                           CExposureSeries *series)
    : m_Request(request), m_pSeries(series)
{
    setParent(parent);
}

// A QThread destroyed while it runs ends the process: whoever deletes the
// calculation waits for it first (the label's OnCalcFinished and
// destructor do). Waiting here as well keeps a forgotten case safe.
CRawModuleCalcThread::~CRawModuleCalcThread() { Join(); }

void CRawModuleCalcThread::RunTask()
{
    // 1.
    if (!m_pSeries)
        return;
    // 2.
    const SImageView &source = m_Request.m_Source;
    const SImageView &destination = m_Request.m_Destination;
    if (!source.IsValid() || !destination.IsValid() || source.m_Size != destination.m_Size)
        return;
    // 3. Only the value block: the profile's names stay with the dialog.
    SRawModuleData values;
    static_cast<SRawModuleValueBlock &>(values) = m_Request.m_Values;
    // 4.
    g_development.load()(*m_pSeries, values, source.m_Size.width(), source.m_Size.height(), source.m_pData,
                         destination.m_pData);
}
