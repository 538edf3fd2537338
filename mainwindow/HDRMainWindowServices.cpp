// Small shared services of the main window: the cursor set, pixmaps made on
// the GUI thread for any thread, the progress delay, the one-time fit of the
// first result and the size of the timeline's enlarged preview.
#include "mainwindow/HDRMainWindow.h"

#include "app/desktop/DesktopFunctions.h"
#include "app/options/RuntimeOptions.h"
#include "engine/pipeline/OpenCLManager.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "generators/cursors/CursorImages.h"
#include "gui/toolkit/Cursors.h"
#include "mainwindow/LayoutHooks.h"
#include "model/CurrentExposureSeries.h"
#include "model/ExposureSeries.h"

#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>

// The window's one request slot. Requesters hold it by shared pointer, so a
// requester still waiting when the window goes finds it alive, sees the
// shutdown and returns.
struct HDRMainWindow::SPixmapRequestSlot
{
    // Lets one requester at a time place its request.
    std::mutex queue;
    // Guards the fields below; `served` wakes the requester. (Standard
    // types, which the thread checker sees through while waiting.)
    std::mutex state;
    std::condition_variable served;
    // The request being served: its image and, once done, its pixmap.
    const QImage *source = nullptr;
    QPixmap result;
    bool done = false;
    bool shutdown = false;
};

void HDRMainWindow::CreateCursors()
{
    if (g_cursorPipette)
        return;
    QCursor **const cursors[kCursorImageCount] = {&g_cursorPipette, &g_cursorClosedHand, &g_cursorOpenHand,
                                                  &g_cursorCross,   &g_cursorDragDirection, &g_cursorFill};
    for (int i = 0; i < kCursorImageCount; ++i)
    {
        const SCursorHotSpot spot = CursorHotSpot(i);
        *cursors[i] = new QCursor(QPixmap::fromImage(MakeCursorImage(i)), spot.x, spot.y);
    }
    // Cursors belong to the GUI application and go just before it.
    qAddPostRoutine(DestroyCursors);
}

void HDRMainWindow::ReadOpenCLVersion()
{
    // A copy: the manager may go before the window.
    m_strOpenCLVersion = OpenCLManager::instance()->GetOpenCLVersion();
}

QPixmap HDRMainWindow::CreatePixmapThreadSafe(const QImage *image)
{
    if (!image || image->isNull())
        return QPixmap();
    if (QThread::currentThread() == thread())
    {
        // On the GUI thread the request is served at once, without the slot
        // of the window (a worker's request may be pending there).
        return QPixmap::fromImage(*image);
    }

    const std::shared_ptr<SPixmapRequestSlot> slot = m_pPixmapSlot;
    const std::lock_guard queue(slot->queue);
    std::unique_lock state(slot->state);
    if (slot->shutdown)
        return QPixmap();
    slot->source = image;
    slot->result = QPixmap();
    slot->done = false;
    // Emitted while the window certainly lives: its destructor sets the
    // shutdown under the same lock.
    emit CreatePixmapThreadSafeSignal();
    while (!slot->done && !slot->shutdown)
        slot->served.wait_for(state, std::chrono::milliseconds(5));
    slot->source = nullptr;
    QPixmap pixmap = slot->done ? std::move(slot->result) : QPixmap();
    slot->result = QPixmap();
    return pixmap;
}

void HDRMainWindow::CreatePixmapThreadSafeSlot()
{
    SPixmapRequestSlot &slot = *m_pPixmapSlot;
    const std::lock_guard state(slot.state);
    if (!slot.source || slot.done)
        return;
    slot.result = QPixmap::fromImage(*slot.source);
    slot.done = true;
    slot.served.notify_all();
}

void HDRMainWindow::InitPixmapRequests()
{
    m_pPixmapSlot = std::make_shared<SPixmapRequestSlot>();
    connect(this, &HDRMainWindow::CreatePixmapThreadSafeSignal, this, &HDRMainWindow::CreatePixmapThreadSafeSlot);
}

void HDRMainWindow::EndPixmapRequests()
{
    // A requester still waiting gets a null pixmap instead of waiting for
    // ever for a window that no longer serves it.
    const std::lock_guard state(m_pPixmapSlot->state);
    m_pPixmapSlot->shutdown = true;
    m_pPixmapSlot->served.notify_all();
}

int HDRMainWindow::GetProgressDelay() const
{
    const CExposureSeries *series = g_pCurrentExposureSeries;
    if (!series)
        return 0;
    const bool preview = RuntimeOptions::Instance().m_bPreviewMode;
    const uint64_t pixels = preview ? ExposurePixelCount(series->m_iPreviewWidth, series->m_iPreviewHeight)
                                    : ExposurePixelCount(series->m_iWidth, series->m_iHeight);
    // Large images show the progress window at once: their work is long.
    return (float)pixels / 1000000.0f > MP_UI_GetPreviewMegapixels() ? 0 : 500;
}

void HDRMainWindow::FitPreviewOnce()
{
    // Without an image view (a test program) there is nothing to fit.
    if (MP_UI_GetBatchMode() || !m_bFitPending || !dynamic_cast<ILayoutImageView *>(m_pImagePreview))
        return;
    ILayoutImageView::Of(m_pImagePreview).FitToScreenAndCheck();
    m_bFitPending = false;
}

void HDRMainWindow::GetScreenThirdSize(int &width, int &height)
{
    width = IDesktopScreen::Get().Geometry().width() / 3;
    height = width * 3 / 4;
}
