// Printing the result on one page: the image a save would write, at full
// size when the preview mode can be left, centred on the printable area at
// 90 % of the size that fills it. The preview mode, the view's zoom and
// scroll position and the preset tiles are back as they were on every way
// out.
#include "mainwindow/HDRMainWindow.h"

#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_WorkMemory.h"
#include "engine/view/MP_DisplayConversion.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/ProgressThread.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/ResultSaveDialogs.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>

namespace
{
constexpr int kPrintStep = 31;
// The unit the page geometry is computed in (dots per inch); the picture is
// placed in floating point, so the coarse unit costs no accuracy.
constexpr int kPrintResolution = 2;

PrinterFactory g_printerFactory;

bool IsPrintSourceShown(const QDockWidget *dock) { return dock && !dock->isHidden(); }

// Runs `restore` when the scope ends, on every way out.
class CScopeExit
{
public:
    explicit CScopeExit(std::function<void()> restore) : m_Restore(std::move(restore)) {}
    ~CScopeExit() { m_Restore(); }
    CScopeExit(const CScopeExit &) = delete;
    CScopeExit &operator=(const CScopeExit &) = delete;

private:
    std::function<void()> m_Restore;
};

void ShowNotEnoughMemory(QWidget *parent)
{
    HDRMessageBox box(parent, QMessageBox::Warning, HDRMainWindow::tr("Warnung"),
                      HDRMainWindow::tr("Nicht genug Arbeitsspeicher vorhanden."), QString(), HDRMainWindow::tr("Ok"));
    box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                                     : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    RunDialog(box);
}
} // namespace

void SetPrinterFactory(PrinterFactory factory) { g_printerFactory = std::move(factory); }

std::unique_ptr<QPrinter> CreateResultPrinter()
{
    if (g_printerFactory)
        return g_printerFactory();
    return std::make_unique<QPrinter>(QPrinter::ScreenResolution);
}

void HDRMainWindow::printResultImage()
{
    RunSlotGuarded([this] {
        // 1.
        ILayoutImageView &view = ILayoutImageView::Of(m_pImagePreview);
        RuntimeOptions &runtime = RuntimeOptions::Instance();
        const bool previewWasOn = runtime.m_bPreviewMode;
        view.StoreViewState();
        if (previewWasOn)
            view.TogglePreviewModeButton();
        // 2. and 9.: declared in this order, the view is restored before the
        // tiles resume.
        const CPresetPreviewPause pause(postProcessingAct, m_pPresetsDockWidget);
        const CScopeExit restoreView([&view, &runtime, previewWasOn] {
            if (previewWasOn && !runtime.m_bPreviewMode)
                view.TogglePreviewModeButton();
            view.RestoreViewState();
        });

        // 3., 4.
        std::unique_ptr<QPrinter> printer = CreateResultPrinter();
        int width = 0, height = 0;
        bool allowFloatData = false;
        const uint16_t *pixels = ResultImageToWrite(*this, IsPrintSourceShown(m_pExposureSeriesDock), width, height,
                                                    allowFloatData);
        if (pixels && height < width)
            printer->setPageOrientation(QPageLayout::Landscape);
        // 5., 6.
        printer->setResolution(kPrintResolution);
        MP_WorkBlock argb;
        const bool haveBuffer = pixels && argb.acquire((size_t)width * (size_t)height * 4);

        // 7.
        QPrintDialog dialog(printer.get());
        if (RunDialog(dialog) != QDialog::Accepted)
            return;

        // 8.
        if (!pixels || !haveBuffer)
        {
            ShowNotEnoughMemory(this);
            return;
        }
        HDRProgressThread progress(1, 0);
        ProgressRegisterStep(kPrintStep, false);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Druck wird vorbereitet"));
        ProgressMessage(kPrintStep, 0.0f);
        MP_MT_RGB16toARGB32(width, height, pixels, argb.as<uint32_t>());
        ProgressMessage(kPrintStep, 0.05f);
        const QImage image(argb.as<uchar>(), width, height, width * 4, QImage::Format_ARGB32);
        const QPixmap pixmap = CreatePixmapThreadSafe(&image);
        ProgressMessage(kPrintStep, 0.1f);
        QPainter painter;
        if (painter.begin(printer.get()))
        {
            // Qt 6 has no high-quality antialiasing hint: these two give the
            // smooth scaling of the picture onto the page.
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const QRectF target = PrintTargetRect(QRectF(painter.viewport()), QSizeF(width, height));
            ProgressMessage(kPrintStep, 0.15f);
            painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
            ProgressMessage(kPrintStep, 0.95f);
            painter.end();
        }
        ProgressMessage(kPrintStep, 1.0f);
    });
}
