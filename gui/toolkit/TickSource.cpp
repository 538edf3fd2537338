/*
 * Hands out the installed clock, or the counter-backed one, looked up anew on every Get().
 */
#include "gui/toolkit/TickSource.h"

#include "engine/runtime/core/MP_Timer.h"

namespace
{
class CCounterTicks : public ITickSource
{
public:
    double Ticks() override { return MP_TimerTicks(); }
    double ElapsedMs(double ticks) override { return MP_TimerElapsedMs(ticks); }
};

ITickSource *g_pInstalled = nullptr;
} // namespace

ITickSource::~ITickSource() = default;

ITickSource &ITickSource::Get()
{
    // Built on the first call; a reference from an earlier Get() does not follow a later
    // Install().
    static CCounterTicks counter;
    return g_pInstalled ? *g_pInstalled : counter;
}

void ITickSource::Install(ITickSource *source) { g_pInstalled = source; }
