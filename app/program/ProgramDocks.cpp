#include "app/program/ProgramDocks.h"
#include "app/program/ProgramBatchDocks.h"
#include "app/program/ProgramPresetsDock.h"

#include "app/program/ProgramCropWindow.h"
#include "app/program/ProgramRawModule.h"

#include "colormodule/ColorModule.h"
#include "engine/masks/MP_MaskEngineEntries.h"
#include "gui/toolkit/ColorModuleBlock.h"
#include "gui/toolkit/SelectivePainterBlock.h"
#include "selectivepainter/SePa_MaskDescription.h"
#include "selectivepainter/SePa_MaskFiles.h"
#include "selectivepainter/SelectivePainter.h"
#include "gui/toolkit/BlendModeList.h"
#include "model/imagefiles/GradientMask.h"
#include "model/imagefiles/ImageFileLoad.h"
#include "gui/toolkit/MainWindowServices.h"
#include "mainwindow/CompareWindowSeam.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/MainWindowDocks.h"
#include "mainwindow/OptionsWindowSeam.h"
#include "mainwindow/SeriesEditHooks.h"
#include "options/HDROptionsWindow.h"
#include "options/HDRBenchmarkWindow.h"
#include "options/HDRShortcutWindow.h"
#include "docks/batch/HDRBatchWindow.h"
#include "docks/choosers/PresetChoosers.h"
#include "docks/compare/CompareDockWidget.h"
#include "docks/exposure/HDRExposureDockWidget.h"
#include "docks/exposure/HDRExposureGroupBox.h"
#include "docks/hdroperator/HDROperatorDockWidget.h"
#include "docks/imageview/HDRImagePreview.h"
#include "docks/infodocks/HDRExifDockwidget.h"
#include "docks/infodocks/HDRHistogramDockWidget.h"
#include "docks/infodocks/HDRInfoDockWidget.h"
#include "docks/timeline/HDRTimelineDockWidget.h"
#include "docks/viewers/PanoramaView.h"
#include "docks/viewers/SequencePlayer.h"
#include "gui/toolkit/RAWDevelopmentWindow.h"
#include "postprocessing/dock/DockAddonLookup.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "tools/compare/CompareWindow.h"
#include "tools/geometry/GeometryPainter.h"
#include "tools/picker/HDRPositionPicker.h"
#include "tools/picker/TextureSelector.h"
#include "tools/stencil/StencilPainter.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QPointer>

namespace
{
QDockWidget *CreateHDROperatorDock(QWidget *mainWindow)
{
    auto *dock = new HDROperatorDockWidget(QCoreApplication::translate("HDRMainWindow", "HDR Algorithmen"), mainWindow);
    // Its export buttons and page background keep the sheets of the style
    // they were made in until told otherwise.
    if (auto *window = qobject_cast<HDRMainWindow *>(mainWindow))
        QObject::connect(window, &HDRMainWindow::StyleChanged, dock, [dock] {
            dock->updateStyle();
            dock->updateBackgroundStyle();
        });
    return dock;
}

QWidget *CreateImagePreview(QWidget *mainWindow, QToolBar *toolBar) { return new HDRImagePreview(mainWindow, toolBar); }

// The dock reads the add-on table while it is built, before the main window
// reaches it through its services; a later rebuild must not read a window
// that is gone.
QDockWidget *CreateProgramPostProcessingDock(QWidget *mainWindow)
{
    QPointer<HDRMainWindow> window(qobject_cast<HDRMainWindow *>(mainWindow));
    SetDockAddonLookup([window](int index) {
        SDockAddonEntry addon;
        if (window)
        {
            addon.active = window->IsAddonActive(index);
            addon.xmlFile = window->GetAddonXmlFile(index);
        }
        return addon;
    });
    return CreatePostProcessingDock(mainWindow);
}

QDockWidget *CreateCompareDock(QWidget *mainWindow) { return new CCompareDockWidget(mainWindow); }

QDialog *CreateGeometryPainter(QWidget *mainWindow) { return new CGeometryPainter(mainWindow); }

QString MainWindowText(const char *text) { return QCoreApplication::translate("HDRMainWindow", text); }

QDockWidget *CreateExifDock(QWidget *mainWindow)
{
    return new HDRExifDockwidget(MainWindowText("Exif-Informationen"), mainWindow);
}
QDockWidget *CreateHistogramDock(QWidget *mainWindow)
{
    return new HDRHistogramDockWidget(MainWindowText("HDR-Histogramm"), mainWindow);
}
QDockWidget *CreateInfoDock(QWidget *mainWindow)
{
    return new HDRInfoDockWidget(MainWindowText("Informationen"), mainWindow);
}
// The start pane: no title and no title bar, shown at once.
QDockWidget *CreateInfoDockStart(QWidget *mainWindow)
{
    auto *dock = new HDRInfoDockWidget(QString(), mainWindow);
    dock->setTitleBarWidget(new QWidget(dock));
    dock->show();
    return dock;
}
QDockWidget *CreateExposureDock(QWidget *mainWindow)
{
    return new HDRExposureDockWidget(MainWindowText("Belichtungsreihe"), mainWindow);
}
// The exposure dock's transfer buttons open the painter the way the
// post-processing dock's own transfer does.
void OpenSelectivePainterTransfer(QWidget *mainWindow)
{
    if (!mainWindow)
        return;
    if (auto *dock = mainWindow->findChild<HDRPostProcessingDockWidget *>(QStringLiteral("m_pPostProcessingDockWidget")))
        dock->selectivePainterOpen(true, false);
}
QDockWidget *CreateTimelineDock(QWidget *mainWindow)
{
    return new HDRTimelineDockWidget(MainWindowText("Timeline Window"), mainWindow);
}
QDialog *CreateGradientWindow(QWidget *mainWindow) { return new HDRGradientWindow(mainWindow); }
int ChooseGradient(QDialog *dialog) { return static_cast<HDRGradientWindow *>(dialog)->Choose(); }
QDialog *CreateGrainDefaultWindow(QWidget *mainWindow) { return new HDRGrainDefaultWindow(mainWindow); }
QDialog *CreateSequencePlayer(QWidget *mainWindow) { return new CSequencePlayer(mainWindow); }
QDialog *CreatePanoramaView(QWidget *mainWindow) { return new HDRPanoramaView(mainWindow); }
// The panorama shows the developed result, as the image view does; while
// the exposure dock is open that is the merged series.
const uint16_t *DevelopedResult(int &width, int &height)
{
    return IDockHost::Get().GetCurrentResultImage(width, height);
}

// Made after the docks, so the operator dock's presets are there to copy.
QDialog *CreateBatchWindow(QWidget *mainWindow)
{
    QDockWidget *presetsDock = mainWindow->findChild<QDockWidget *>(QStringLiteral("m_pPresetsDockWidget"));
    auto *window = new HDRBatchWindow(mainWindow, g_pHDROperatorDock, presetsDock);
    window->setObjectName(QStringLiteral("batch_window"));
    return window;
}

QDialog *CreateRAWDevelopmentWindow(QWidget *mainWindow) { return new HDRRAWDevelopmentWindow(mainWindow); }

// The RAW development window asks the dock for its copy through the
// services; the dock lies above the window's room.
void SyncOperatorDockDeGhost()
{
    if (g_pHDROperatorDock)
        g_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
}

// The colour window, made once with the main window. The pipeline takes its
// layers through the block provider, which answers no layer once the window
// is gone; the window takes its picture from the main window's current
// result.
QDialog *CreateColorModule(QWidget *mainWindow)
{
    auto *window = new CColorModule(mainWindow);
    QPointer<CColorModule> guarded(window);
    QPointer<HDRMainWindow> main(qobject_cast<HDRMainWindow *>(mainWindow));
    SetPostProcessingResultSource([main](int &width, int &height) -> uint16_t * {
        return main ? main->GetPostProcessingResult(width, height) : nullptr;
    });
    SetColorModuleBlockProvider([guarded]() -> SColorModuleCalcParams {
        if (!guarded)
            return SColorModuleCalcParams();
        return guarded->GetCalcParams();
    });
    return window;
}

// The painter as the main window's series edits find it: the painter's room
// may not name the main window, so the program joins the two here.
class CProgramDocksSelectivePainter : public CSelectivePainter, public ISeriesEditHooks
{
public:
    using CSelectivePainter::CSelectivePainter;

    void MirrorImages() override { CSelectivePainter::MirrorImages(); }
    void FlipImages() override { CSelectivePainter::FlipImages(); }
    void RotateImagesLeft() override { CSelectivePainter::RotateImagesLeft(); }
    void RotateImagesRight() override { CSelectivePainter::RotateImagesRight(); }
    void CropImages(int left, int top, int right, int bottom) override
    {
        CSelectivePainter::CropImages(SSePa_CropRect{left, top, right, bottom});
    }
};

// The selective painter, made once with the main window. The pipeline takes
// its masks through the block provider, which answers no mask once the
// window is gone.
QDialog *CreateSelectivePainter(QWidget *mainWindow)
{
    auto *window = new CProgramDocksSelectivePainter(mainWindow);
    QPointer<CSelectivePainter> guarded(window);
    SetSelectivePainterBlockProvider([guarded]() -> SSePa_CalcParams {
        if (!guarded)
            return SSePa_CalcParams();
        return *guarded->GetCalcParams();
    });
    return window;
}

bool ShowSelectivePainter(QDialog *dialog, int families, SSePa_TypeId type)
{
    auto *window = static_cast<CSelectivePainter *>(dialog);
    if (type.IsSet())
        return window->ShowForType(families, CSePa_MaskDescription(type.iType, type.iSubType));
    return window->Show(families);
}

// The dock's kind names the data as the transfer window's mode does; its
// mode is the family set.
SSePa_TypeId ShowSelectivePainterTransfer(QDialog *dialog, int kind, uint16_t *data, int width, int height,
                                          int families, bool openPainter)
{
    auto *window = static_cast<CSelectivePainter *>(dialog);
    return window->ShowTransfer(kind, data, QSize(width, height), families, openPainter).ToTypeId();
}

const SSePa_CalcParams *SelectivePainterParams(QDialog *dialog)
{
    return static_cast<CSelectivePainter *>(dialog)->GetCalcParams();
}

void ClearSelectivePainter(QDialog *dialog) { static_cast<CSelectivePainter *>(dialog)->Clear(); }

QDialog *CreateCompareWindow(QWidget *mainWindow) { return new CSRCompareWindow(mainWindow); }
QDialog *CreateTextureSelector(QWidget *mainWindow) { return new CTextureSelector(mainWindow); }
QDialog *CreateStencilPainter(QWidget *mainWindow) { return new CStencilPainter(mainWindow); }

void RunCompareWindow(QWidget *window, const std::wstring &title, const uint16_t *original, int originalWidth,
                      int originalHeight, const uint16_t *processed, int processedWidth, int processedHeight)
{
    // The dock ignores how the window ended.
    if (auto *compare = qobject_cast<CSRCompareWindow *>(window))
        compare->ShowCompare(title.c_str(), original, originalWidth, originalHeight, processed, processedWidth,
                             processedHeight);
}

int ChooseTexture(QWidget *selector, const QAbstractSlider &slider)
{
    if (auto *chooser = qobject_cast<CTextureSelector *>(selector))
        return chooser->InitFromSlider(&slider);
    return slider.value();
}

bool ShowColorModule(QDialog *dialog) { return static_cast<CColorModule *>(dialog)->Show(); }

void SetBatchModes(QDialog *dialog, bool browser, bool hdr32)
{
    auto *window = static_cast<HDRBatchWindow *>(dialog);
    window->SetBrowserMode(browser);
    window->SetHDR32Mode(hdr32);
}
void SetBatchSourceFolder(QDialog *dialog, const QString &folder)
{
    static_cast<HDRBatchWindow *>(dialog)->SetSourceFolder(folder);
}

// The browser offers a series to open; the window forgets it once taken.
void TakeBrowserChoice(QDialog *dialog, VecSExp &exposures, QStringList &files)
{
    auto *window = static_cast<HDRBatchWindow *>(dialog);
    exposures = std::move(window->m_SeriesToOpen);
    window->m_SeriesToOpen.clear();
    files.clear();
}
IOptionsWindow *CreateOptionsWindow(QWidget *mainWindow) { return new HDROptionsWindow(mainWindow); }
} // namespace

void RegisterProgramDocks()
{
    // The post-processing dock's parameter pages make their pickers through
    // the toolkit's seam.
    SetPositionPickerMaker(&MakeHDRPositionPicker);
    RegisterMainWindowDock({"m_pExposureSeriesDock", Qt::LeftDockWidgetArea, &CreateExposureDock});
    SetSelectivePainterTransferOpener(&OpenSelectivePainterTransfer);
    RegisterMainWindowDock({"m_pHDROperatorDock", Qt::RightDockWidgetArea, &CreateHDROperatorDock});
    RegisterMainWindowDock({"m_pPostProcessingDockWidget", Qt::RightDockWidgetArea, &CreateProgramPostProcessingDock});
    RegisterProgramPresetsDock();
    RegisterProgramBatchDocks();
    // The RAW dialog's area protection offers the dock's protection masks.
    SetProtectMaskListFiller(&HDRPostProcessingDockWidget::fillSharpenProtectComboBox);
    // The painter's mask layers blend with the dock's modes.
    SetBlendModeListFiller(&HDRPostProcessingDockWidget::fillBlendModeComboBox);
    // Its gradient and image-file masks come from the main window's pictures
    // and image loader.
    SePa_SetMaskFileServices(&::CreateGradientMask, &::LoadImageToMask);
    RegisterMainWindowDock({"compare_window", Qt::LeftDockWidgetArea, &CreateCompareDock});
    RegisterMainWindowDock({"m_pExifDock", Qt::LeftDockWidgetArea, &CreateExifDock});
    RegisterMainWindowDock({"m_pHistogramDock", Qt::LeftDockWidgetArea, &CreateHistogramDock});
    RegisterMainWindowDock({"m_pInfoDockWidget", Qt::BottomDockWidgetArea, &CreateInfoDock});
    RegisterMainWindowDock({"m_pInfoDockWidgetStart", Qt::TopDockWidgetArea, &CreateInfoDockStart});
    RegisterMainWindowDock({"timeline_window", Qt::BottomDockWidgetArea, &CreateTimelineDock});
    SMainWindowDialog gradient{"gradient_window", &CreateGradientWindow};
    gradient.choose = &ChooseGradient;
    RegisterMainWindowDialog(gradient);
    RegisterMainWindowDialog({"graindefault_window", &CreateGrainDefaultWindow});
    RegisterMainWindowDialog({"sequencePlayer", &CreateSequencePlayer});
    RegisterMainWindowDialog({"panoramaView", &CreatePanoramaView});
    SetPanoramaImageSource(&DevelopedResult);
    RegisterMainWindowDialog(
        {"batchProcessing", &CreateBatchWindow, &SetBatchModes, nullptr, &SetBatchSourceFolder, &TakeBrowserChoice});
    RegisterMainWindowDialog({"rawDevelopment", &CreateRAWDevelopmentWindow});
    SetOperatorDockDeGhostSync(&SyncOperatorDockDeGhost);
    RegisterMainWindowDialog({"colorModule", &CreateColorModule, nullptr, &ShowColorModule});
    SMainWindowDialog painter{kSelectivePainterObjectName, &CreateSelectivePainter};
    painter.showPainter = &ShowSelectivePainter;
    painter.painterParams = &SelectivePainterParams;
    painter.clear = &ClearSelectivePainter;
    painter.showTransfer = &ShowSelectivePainterTransfer;
    RegisterMainWindowDialog(painter);
    RegisterMainWindowDialog({"super_resolution_compare_window", &CreateCompareWindow});
    RegisterMainWindowDialog({"texture_selector_window", &CreateTextureSelector});
    // Found by the main window's row of the same object name; run through
    // its tool-window hook.
    RegisterMainWindowDialog({"stencil_painter_window", &CreateStencilPainter});
    RegisterMainWindowDialog({"geometry_painter_window", &CreateGeometryPainter});
    SetCompareWindowRunner(&RunCompareWindow);
    SetTextureChooser(&ChooseTexture);
    RegisterProgramRawModule();
    RegisterProgramCropWindow();
    RegisterMainWindowImageView(&CreateImagePreview);
    SetOptionsWindowMaker(&CreateOptionsWindow);
    // Found by the main window's row of the same object name.
    RegisterMainWindowDialog({"shortcut_window", [](QWidget *mainWindow) -> QDialog * {
                                  return new HDRShortcutWindow(mainWindow);
                              }});
    RegisterMainWindowDialog({"benchmark_window", [](QWidget *mainWindow) -> QDialog * {
                                  return new HDRBenchmarkWindow(mainWindow);
                              }});
}
