// The RAW module's preview development off the GUI thread: one request (the
// picture to develop, the buffer that takes the result and a copy of the
// values) runs on one CRawModuleCalcThread at a time in the whole process;
// g_pRawModuleCalcThread is the guard and is only touched on the GUI thread.
#pragma once

#include "gui/toolkit/ImageView.h"
#include "model/JoinableThread.h"
#include "model/RawModuleData.h"

#include <cstdint>

class CExposureSeries;

struct SRawModuleCalcRequest
{
    // Empty views and reset values: a request that develops nothing.
    SRawModuleCalcRequest();
    SRawModuleCalcRequest(const SImageView &source, const SImageView &destination, const SRawModuleData &values);

    // Not owned: the pixels belong to the asking label (or the exposure) and
    // must outlive the thread.
    SImageView m_Source;
    SImageView m_Destination; // same size as the source; may be the same buffer
    SRawModuleData m_Values;
};

// The development a thread runs: by default the series' own RAW development
// (the one the accepted dialog later applies to the whole series), which lets
// one development run at a time in the process, so a preview waits behind a
// series development.
using RawModuleDevelopment = void (*)(CExposureSeries &series, const SRawModuleData &values, int width, int height,
                                      const uint16_t *source, uint16_t *destination);
// Installs `development` for every later thread; null brings back the
// default. Tests install a fake they control.
void SetRawModuleDevelopment(RawModuleDevelopment development);

// Whoever collects the result joins the thread (Join, not QThread::wait),
// so a thread checker sees the developed pixels written first.
class CRawModuleCalcThread : public CJoinableThread
{
    Q_OBJECT

public:
    // `series` is the GUI thread's current series, taken when the
    // calculation starts: the current-series pointer is per thread, so run
    // would find none. It must outlive the thread.
    CRawModuleCalcThread(QObject *parent, const SRawModuleCalcRequest &request, CExposureSeries *series);
    ~CRawModuleCalcThread() override;

protected:
    void RunTask() override;

private:
    SRawModuleCalcRequest m_Request;
    CExposureSeries *m_pSeries;
};

// The running (or finished, not yet collected) calculation; null when none.
extern CRawModuleCalcThread *g_pRawModuleCalcThread;
