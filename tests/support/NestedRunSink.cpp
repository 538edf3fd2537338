#include "tests/support/NestedRunSink.h"

#include "engine/runtime/core/MP_ReportEvents.h"

namespace testsupport
{

NestedRunSink::NestedRunSink(std::function<void()> inner, int atReport)
    : m_inner(std::move(inner)), m_iAtReport(atReport), m_thread(std::this_thread::get_id()), m_pBefore(MP_GetProgressSink()),
      m_iStep(MP_ProgressStep), m_fOffset(MP_ProgressOffset), m_fScale(MP_ProgressScale)
{
    MP_SetProgressMapping(0, 0.0f, 1.0f);
    MP_SetProgressSink(this);
}

NestedRunSink::~NestedRunSink()
{
    MP_SetProgressSink(m_pBefore);
    MP_SetProgressMapping(m_iStep, m_fOffset, m_fScale);
}

void NestedRunSink::sendMessage(int, const QString &, int, float)
{
    // Band jobs never report; a report from elsewhere is not the event loop.
    if (std::this_thread::get_id() != m_thread || ++m_iReports != m_iAtReport)
        return;
    m_bRan = true;
    // As the program's sink does around the events it lets run.
    const MP_ReportEventsScope events;
    m_inner();
}

} // namespace testsupport
