/*
 * Counts through an event filter that lets each event pass; the watched object must outlive the
 * counter, whose destructor uses it.
 */
#include "tests/support/EventCounter.h"

namespace testsupport
{
CEventCounter::CEventCounter(QObject *watched, QEvent::Type type) : m_pWatched(watched), m_Type(type)
{
    m_pWatched->installEventFilter(this);
}

CEventCounter::~CEventCounter() { m_pWatched->removeEventFilter(this); }

bool CEventCounter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == m_Type)
        ++m_iCount;
    return false;
}
} // namespace testsupport
