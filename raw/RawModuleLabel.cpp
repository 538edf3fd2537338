#include "raw/RawModuleLabel.h"

#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/view/MP_DisplayConversion.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/NumericHelpers.h"
#include "model/CurrentExposureSeries.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "model/LoadRescale.h"
#include "raw/RawModule.h"
#include "raw/RawModuleCalcThread.h"

#include <QImage>
#include <QTimer>

#include <climits>
#include <cstdio>
#include <new>

namespace
{
// Whether the running calculation holds the dialog's input lock: only then
// does its end release the lock (a pick's lock is not ours to end).
bool s_bCalcHoldsLock = false;

void ReleaseCalculationLock()
{
    if (!s_bCalcHoldsLock)
        return;
    s_bCalcHoldsLock = false;
    if (g_pRawModule)
        g_pRawModule->UnlockInput();
}

// An exposure image's size as ints: false for unset sizes, an empty image or
// missing pixels.
bool ImageSize(const uint16_t *data, unsigned width, unsigned height, int &w, int &h)
{
    if (!data || width == 0 || height == 0 || width > (unsigned)INT_MAX || height > (unsigned)INT_MAX)
        return false;
    w = (int)width;
    h = (int)height;
    return true;
}

// Grows `buffer` to w x h x `channels` elements (zeroed when reallocated) and
// returns its data; null when the count does not fit the buffer's 32-bit
// capacity or memory runs out. The count is taken in 64 bits: a full-size
// image's w x h x 3 passes 2^31.
template <typename T>
T *GrowBuffer(Helper::CGrowingBuffer<T> &buffer, int w, int h, int channels)
{
    const uint64_t count = (uint64_t)w * (uint64_t)h * (uint64_t)channels;
    if (count == 0 || count > UINT32_MAX) {
        std::printf("CRawModuleLabel -> Image too large: %dx%d\n", w, h);
        return nullptr;
    }
    try {
        buffer.tCreate((uint32_t)count, Helper::eCP_ON_CREATE);
    } catch (const std::bad_alloc &) {
        std::printf("CRawModuleLabel -> Out of memory: %dx%d\n", w, h);
        return nullptr;
    }
    buffer.HandleClearPolicy();
    return buffer.GetData();
}
} // namespace

Helper::CGrowingBuffer<uint16_t> &RawModulePreviewBuffer()
{
    static Helper::CGrowingBuffer<uint16_t> buffer;
    return buffer;
}

Helper::CGrowingBuffer<uint16_t> &RawModuleTileBuffer()
{
    static Helper::CGrowingBuffer<uint16_t> buffer;
    return buffer;
}

Helper::CGrowingBuffer<uint32_t> &RawModuleDisplayBuffer()
{
    static Helper::CGrowingBuffer<uint32_t> buffer;
    return buffer;
}

CRawModuleLabel::CRawModuleLabel(QWidget *parent, bool thumbnail)
    : GUI::CBaseLabel(parent), m_bThumbnail(thumbnail), m_pDelayTimer(new QTimer(this)),
      m_pBusyTimer(new QTimer(this))
{
    m_pDelayTimer->setSingleShot(true);
    m_pDelayTimer->setInterval(500);
    m_pBusyTimer->setSingleShot(true);
    m_pBusyTimer->setInterval(100);
    connect(m_pBusyTimer, &QTimer::timeout, this, &CRawModuleLabel::OnProgressTimeout);
}

// The thread is this label's child and reads the buffers the label points
// to: destroying it while it runs (the dialog closed on quit or logout)
// would end the process or let the worker write into freed memory.
CRawModuleLabel::~CRawModuleLabel()
{
    if (g_pRawModuleCalcThread && g_pRawModuleCalcThread->parent() == this)
        FinishCalculation();
}

void CRawModuleLabel::RequestCalculation()
{
    m_bCalcRequested = true;
    m_bShowBusy = false;
    m_iBusyStep = 0;
    m_pDelayTimer->start();
    m_pBusyTimer->start();
}

void CRawModuleLabel::ResetCalculation()
{
    setPixmap(QPixmap());
    m_bCalcRequested = false;
    m_bCalcRunning = false;
    m_bShowBusy = false;
    m_iBusyStep = 0;
    m_Source.Clear();
    m_Result.Clear();
}

void CRawModuleLabel::Develop(int exposure, const SRawModuleData &data)
{
    // 1. The request stays pending until the running calculation ends.
    if (g_pRawModuleCalcThread)
        return;
    // 2.
    const CExposureSeries *series = g_pCurrentExposureSeries;
    if (!series || (unsigned)exposure >= series->m_vExposures.size())
        return;
    const CExposure *entry = series->m_vExposures[(size_t)exposure];
    if (!entry)
        return;
    int w = 0, h = 0;
    if (m_bThumbnail) {
        // 3. A copy of the preview scaled to cover about 160 x 120,
        // developed in place.
        if (!ImageSize(entry->m_pPreviewImage, entry->m_iPreviewWidth, entry->m_iPreviewHeight, w, h))
            return;
        int tw = w, th = h;
        CalcThumbnailSize(w, h, &tw, &th);
        uint16_t *buffer = GrowBuffer(GetCalcBuffer(), tw, th, 3);
        if (!buffer || !MP_MT_Resize(tw, th, tw, w, h, 0.0f, 0.0f, (float)w, (float)h, entry->m_pPreviewImage, buffer))
            return;
        m_Source.Assign(buffer, QSize(tw, th));
        m_Result = m_Source;
    } else {
        // 4.
        const bool preview = !g_pRawModule || g_pRawModule->IsPreviewMode();
        uint16_t *image = preview ? entry->m_pPreviewImage : entry->m_pImage;
        if (!ImageSize(image, preview ? entry->m_iPreviewWidth : entry->m_iWidth,
                       preview ? entry->m_iPreviewHeight : entry->m_iHeight, w, h))
            return;
        uint16_t *buffer = GrowBuffer(GetCalcBuffer(), w, h, 3);
        if (!buffer)
            return;
        m_Source.Assign(image, QSize(w, h));
        m_Result.Assign(buffer, QSize(w, h));
    }
    // 5.
    StartCalculation(this, SRawModuleCalcRequest(m_Source, m_Result, data));
}

void CRawModuleLabel::StartCalculation(CRawModuleLabel *label, const SRawModuleCalcRequest &request)
{
    // 1. Dropped, not queued: the label keeps its own request pending.
    if (!label || g_pRawModuleCalcThread)
        return;
    // 2. A pick holds the lock: nothing starts.
    if (g_pRawModule) {
        if (!g_pRawModule->LockInput(nullptr))
            return;
        s_bCalcHoldsLock = true;
    }
    // 3.
    label->m_bCalcRunning = true;
    // 4.
    MP_UI_ResetProgress();
    // 5. The series is read here, on the GUI thread: the worker has no
    // current series of its own.
    auto *thread = new CRawModuleCalcThread(label, request, g_pCurrentExposureSeries);
    g_pRawModuleCalcThread = thread;
    // 6. Queued to the GUI thread, where the label lives.
    connect(thread, &QThread::finished, label, &CRawModuleLabel::OnCalcFinished);
    // 7.
    thread->start(QThread::InheritPriority);
}

void CRawModuleLabel::FinishCalculation()
{
    CRawModuleCalcThread *thread = g_pRawModuleCalcThread;
    if (!thread)
        return;
    thread->Join();
    g_pRawModuleCalcThread = nullptr;
    // The request stays pending: its result was never shown.
    if (auto *owner = qobject_cast<CRawModuleLabel *>(thread->parent()))
        owner->m_bCalcRunning = false;
    delete thread;
    ReleaseCalculationLock();
}

void CRawModuleLabel::OnCalcFinished()
{
    // A finished() queued before FinishCalculation dropped its thread may
    // still arrive; only the present calculation of this label, once it has
    // really finished, is collected (a later one's own signal then finds
    // nothing to do).
    CRawModuleCalcThread *thread = g_pRawModuleCalcThread;
    if (!thread || thread->parent() != this || !thread->isFinished())
        return;
    // 1. The destructor waits while the thread is still leaving run.
    thread->Join();
    delete thread;
    g_pRawModuleCalcThread = nullptr;
    // 2.
    m_bCalcRequested = false;
    m_bShowBusy = false;
    m_bCalcRunning = false;
    // 3.
    ShowImage(m_Result);
    // 4.
    ReleaseCalculationLock();
    // 5. The dialog's update starts a request still pending elsewhere.
    emit SigUpdate(RAW_UPDATE_CONTROLS);
}

void CRawModuleLabel::ShowImage(const SImageView &image)
{
    // 1.
    if (!image.IsValid())
        return;
    const int w = image.m_Size.width(), h = image.m_Size.height();
    // 2.
    uint32_t *display = GrowBuffer(RawModuleDisplayBuffer(), w, h, 1);
    if (!display)
        return;
    // 3. A conversion the engine refused (asked inside a progress report
    // of the operation running here) leaves the picture shown as it was.
    if (!MP_MT_RGB16toARGB32(w, h, image.m_pData, display))
        return;
    // 4. The pixmap copies the pixels, so the shared buffer is free again.
    const QImage picture(reinterpret_cast<const uchar *>(display), w, h, (qsizetype)w * 4, QImage::Format_ARGB32);
    const SThreadSafePixmap pixmap(&picture);
    setPixmap(pixmap.Pixmap());
    // 5.
    ImageShown(image);
}

void CRawModuleLabel::OnProgressTimeout()
{
    // 1. No request: the spinner stops.
    if (!m_bCalcRequested)
        return;
    // 2.
    if (!m_pDelayTimer->isActive()) {
        m_bShowBusy = true;
        m_iBusyStep = WrapInRange(m_iBusyStep - 1, 0, 15);
    }
    // 3.
    m_pBusyTimer->start();
    repaint();
}
