// The services the main window installs (MainWindowServices.h), for its
// own files only: what it answers to every window and to the docks. Every
// service is forwarded to its owner (the tests call the services through
// the seam and check their owners; a source check finds one left out).
#pragma once

#include "app/browser/HDRAlgorithmBrowser.h"
#include "app/statistic/HDRStatistic.h"
#include "gui/toolkit/Cursors.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/StencilSettings.h"
#include "mainwindow/CompareWindowSeam.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/MainWindowDocks.h"
#include "mainwindow/OptionsWindowSeam.h"
#include "mainwindow/PresetsDockSettingsHooks.h"
#include "mainwindow/ProjectResetHooks.h"
#include "mainwindow/SeriesEditHooks.h"
#include "model/CurrentExposureSeries.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "model/imagefiles/ImageFileLoad.h"

#include <QAction>
#include <QCursor>
#include <QDockWidget>

#include <algorithm>

class HDRMainWindow::CServices : public CStandInDockHost
{
public:
    explicit CServices(HDRMainWindow &window) : m_Window(window) {}

    QString ReplaceStyleTokens(const QString &styleSheet) override { return m_Window.ReplaceStyleTokens(styleSheet); }
    void SetGreenColoredButtonStyle(QWidget *widget) override { m_Window.SetGreenColoredButtonStyle(widget); }
    void SetColoredButtonStyle(QWidget *widget, const SColoredButtonFaces &f) override
    {
        m_Window.SetColoredButtonStyle(widget, f.checked.r, f.checked.g, f.checked.b, f.hover.r, f.hover.g, f.hover.b,
                                       f.hoverChecked.r, f.hoverChecked.g, f.hoverChecked.b, f.normal.r, f.normal.g,
                                       f.normal.b);
    }
    void SetGreenGradientButtonStyle(QWidget *widget) override { m_Window.SetGreenGradientButtonStyle(widget); }
    void SetRedGradientButtonStyle(QWidget *widget) override { m_Window.SetRedGradientButtonStyle(widget); }
    QString homepageUrl() override { return m_Window.homepageUrl(); }
    QString systemName() override { return m_Window.systemName(); }
    QString openCLVersion() override { return m_Window.openCLVersion(); }
    QString settingsFolder() override { return m_Window.settingsFolder(); }
    HDRStatistic *statistic() override { return m_Window.m_pHDRStatistic.get(); }
    QString pluginType() override { return m_Window.m_strPluginType; }
    int saveMode() override { return m_Window.m_iSaveMode; }
    QString GetHostApplication() override { return m_Window.GetHostApplication(); }
    QRect mainWindowGeometry() override { return m_Window.geometry(); }
    bool isInfoActionChecked() override { return m_Window.showInfoAct && m_Window.showInfoAct->isChecked(); }
    void ShowInfoDock(bool checked) override { m_Window.ShowInfoDock(checked); }
    void showInfoClickedExternal(bool show) override { m_Window.showInfoClickedExternal(show); }
    void hideInfoDock() override { m_Window.m_pInfoDockWidget->hide(); }
    // The information dock is the one place that shows a highlighted dock's
    // help text; the text is kept here for the dialogs' help panes.
    QString infoText() override { return m_strInfoText; }
    void setInfoText(const QString &html) override
    {
        m_strInfoText = html;
        ILayoutDock::Of(m_Window.m_pInfoDockWidget).SetInfoText(html);
    }
    void highlightPostProcessingDockWidget() override { m_Window.highlightPostProcessingDockWidget(); }
    bool fillSharpenProtectComboBox(QComboBox *combo) override
    {
        return m_Window.m_pPostProcessingDockWidget && CStandInDockHost::fillSharpenProtectComboBox(combo);
    }
    bool isPostProcessingMode() override
    {
        return m_Window.postProcessingAct && m_Window.postProcessingAct->isChecked();
    }
    QCursor openHandCursor() override
    {
        return g_cursorOpenHand ? *g_cursorOpenHand : CStandInDockHost::openHandCursor();
    }
    QCursor pipetteCursor() override
    {
        return g_cursorPipette ? *g_cursorPipette : CStandInDockHost::pipetteCursor();
    }
    QCursor crossCursor() override { return g_cursorCross ? *g_cursorCross : CStandInDockHost::crossCursor(); }
    QPixmap CreatePixmapThreadSafe(const QImage *image) override { return m_Window.CreatePixmapThreadSafe(image); }
    void FitPreviewOnce() override { m_Window.FitPreviewOnce(); }
    // The title is held as a wide string for the window while it runs.
    void ShowCompareWindow(const QString &title, const uint16_t *original, int originalWidth, int originalHeight,
                           const uint16_t *processed, int processedWidth, int processedHeight) override
    {
        const CompareWindowRunner &run = RegisteredCompareWindowRunner();
        if (!run) {
            CStandInDockHost::ShowCompareWindow(title, original, originalWidth, originalHeight, processed,
                                                processedWidth, processedHeight);
            return;
        }
        run(m_Window.findChild<QWidget *>(QStringLiteral("super_resolution_compare_window"),
                                          Qt::FindDirectChildrenOnly),
            title.toStdWString(), original, originalWidth, originalHeight, processed, processedWidth, processedHeight);
    }
    int ChooseTexture(const HDRSlider &slider) override
    {
        const TextureChooser &choose = RegisteredTextureChooser();
        if (!choose)
            return CStandInDockHost::ChooseTexture(slider);
        return choose(
            m_Window.findChild<QWidget *>(QStringLiteral("texture_selector_window"), Qt::FindDirectChildrenOnly),
            slider);
    }
    // The merge's weight preset is the exposure dock's; none without it.
    int weightPresetIndex() override
    {
        ISeriesEditHooks *dock = ISeriesEditHooks::Of(m_Window.m_pExposureSeriesDock);
        return dock ? dock->WeightPresetIndex() : -1;
    }
    // The HDR operator dock's de-ghosting controls.
    void CalcDeGhosting(bool force) override { m_Window.CalcDeGhosting(force); }
    void ClearWeightMaps(bool force) override { m_Window.ClearWeightMaps(force); }
    void ForceOperatorUpdate() override { m_Window.ForceOperatorUpdate(); }
    // "Abbrechen" of a plug-in hand-over: the program ends, which is the
    // host's answer.
    void exit() override { m_Window.exit(); }
    // Every merge changes the project as an edit does.
    void SeriesResultChanged() override { m_Window.MarkProjectModified(); }
    // The image view, once it is built; before that the stand-in's answers.
    QSize imageViewSize() override { return View().DisplayAreaSize(); }
    void SetSliderCaption(const QString &caption) override { View().SetSliderCaption(caption); }
    void SetSliderInfoText(const QString &text) override { View().SetSliderInfoText(text); }
    bool hasImageView() override { return HasView(); }
    void StoreViewState() override
    {
        if (!HasView())
            return CStandInDockHost::StoreViewState();
        View().StoreViewState();
    }
    void RestoreViewState() override
    {
        if (!HasView())
            return CStandInDockHost::RestoreViewState();
        View().RestoreViewState();
    }
    bool isPreviewModeButtonVisible() override { return View().IsPreviewModeButtonVisible(); }
    void togglePreviewModeButton() override
    {
        if (!HasView())
            return CStandInDockHost::togglePreviewModeButton();
        View().TogglePreviewModeButton();
    }
    bool isPresetsDockVisible() override
    {
        return m_Window.m_pPresetsDockWidget && m_Window.m_pPresetsDockWidget->isVisible();
    }
    // The presets dock's previews and the settings its tiles share with the
    // post-processing dock; an empty dock (a test program's) has neither.
    void WaitForPresetPreviews() override
    {
        if (ISeriesEditHooks *dock = ISeriesEditHooks::Of(m_Window.m_pPresetsDockWidget))
            dock->WaitForPresetPreviews();
    }
    void ResetPresetPreviewStates(bool highlight) override
    {
        ILayoutDock::Of(m_Window.m_pPresetsDockWidget).ResetPresetPreviewStates(highlight);
    }
    void setFilmTypeOnAllPresets(int filmType) override
    {
        if (IPresetsDockSettingsHooks *dock = PresetsSettings())
            dock->setFilmTypeOnAllPresets(filmType);
    }
    void setGreyScaleOnAllPresets(float color, float saturation) override
    {
        if (IPresetsDockSettingsHooks *dock = PresetsSettings())
            dock->setGreyScaleOnAllPresets(color, saturation);
    }
    void setStructureDetectionOnAllPresets(int type, float smooth, float value1, float value2, float value3,
                                           float value4, bool show, int colour1, int colour2, int colour3,
                                           int colour4) override
    {
        if (IPresetsDockSettingsHooks *dock = PresetsSettings())
            dock->setStructureDetectionOnAllPresets(type, smooth, value1, value2, value3, value4, show, colour1,
                                                    colour2, colour3, colour4);
    }
    // One browser for every variant run, made on first use (a child of the
    // window, so it is destroyed with it).
    HDRAlgorithmBrowser *variantBrowser() override
    {
        if (auto *browser = qobject_cast<HDRAlgorithmBrowser *>(m_Window.m_pAlgorithmBrowser))
            return browser;
        if (!m_pBrowser)
        {
            m_pBrowser = new HDRAlgorithmBrowser(&m_Window);
            m_pBrowser->setupShortcuts(m_Window.m_pShortcutMap);
        }
        return m_pBrowser;
    }
    uint16_t *GetPostProcessingResult(int &width, int &height) override
    {
        return m_Window.GetPostProcessingResult(width, height);
    }
    QString OpenImageFileDialog() override { return m_Window.OpenImageFileDialog(); }
    void updateCurrentPostProcessing() override { m_Window.updateCurrentPostProcessing(); }
    void MarkProjectModified() override { m_Window.MarkProjectModified(); }
    void BeginSameDevelopment() override { m_Window.BeginSameDevelopment(); }
    void EndSameDevelopment() override { m_Window.EndSameDevelopment(); }
    const uint16_t *GetCurrentResultImage(int &width, int &height) override
    {
        return m_Window.GetCurrentResultImage(width, height);
    }
    bool WriteResultImage(const QString &path, const uint16_t *image, int width, int height, int quality) override
    {
        return HDRMainWindow::WriteResultImage(path, image, quality, false, nullptr, width, height, QString(),
                                               nullptr);
    }
    // The result's save dialogs and the recovery save of the application.
    bool saveProjectToPath(const QString &path) override { return m_Window.saveProjectToPath(path); }
    void SaveDepthMapDialog() override { m_Window.SaveDepthMapDialog(); }
    void exportToSourceApplication() override { m_Window.exportToSourceApplication(); }
    void UpdateSendToActionTexts() override { m_Window.UpdateSendToActionTexts(); }
    // The post-processing dock's SCA choice sets the options window's two
    // luminance boxes, which the conversions read.
    void setCalculationFlags(bool automatic, bool perPixel) override
    {
        if (m_Window.m_pOptionsWindow)
            m_Window.m_pOptionsWindow->setCalculationFlags(automatic, perPixel);
    }
    void SaveMaskDialog(int width, int height, const uint16_t *mask) override
    {
        m_Window.SaveMaskDialog(width, height, mask);
    }
    void SaveFocusPeakingMask(int width, int height, const uint16_t *mask) override
    {
        m_Window.SaveFocusPeakingMask(width, height, mask);
    }
    // The post-processing dock's colour-module button opens the colour window.
    bool ShowColorModule() override { return ShowColorModuleDialog(&m_Window); }
    // The post-processing dock's painter buttons open the selective painter
    // modally; the pipeline and the RAW geometry read its masks. Without the
    // window (only its hooks answer a block) the stand-ins answer.
    bool ShowSelectivePainter(int mode) override
    {
        if (SelectivePainterDialogParams(&m_Window))
            return ShowSelectivePainterDialog(&m_Window, mode, SSePa_TypeId());
        return CStandInDockHost::ShowSelectivePainter(mode);
    }
    bool ShowSelectivePainterForType(int mode, SSePa_TypeId type) override
    {
        if (SelectivePainterDialogParams(&m_Window))
            return ShowSelectivePainterDialog(&m_Window, mode, type);
        return CStandInDockHost::ShowSelectivePainterForType(mode, type);
    }
    SSePa_TypeId ShowSelectivePainterTransfer(int kind, uint16_t *buffer, int width, int height, int mode,
                                              bool fromPostProcessing) override
    {
        SSePa_TypeId result;
        if (ShowSelectivePainterTransferDialog(&m_Window, kind, buffer, width, height, mode, fromPostProcessing,
                                               result))
            return result;
        return CStandInDockHost::ShowSelectivePainterTransfer(kind, buffer, width, height, mode, fromPostProcessing);
    }
    const SSePa_CalcParams *selectivePainterParams() override
    {
        if (const SSePa_CalcParams *params = SelectivePainterDialogParams(&m_Window))
            return params;
        return CStandInDockHost::selectivePainterParams();
    }
    // A geometry parameter's edit button opens the geometry painter on its
    // picker; the stand-in answers while the window is not the program's.
    bool ShowGeometryPainter(IPositionPicker &picker, const QString &title) override
    {
        QWidget *window =
            m_Window.findChild<QWidget *>(QStringLiteral("geometry_painter_window"), Qt::FindDirectChildrenOnly);
        if (!window)
            return CStandInDockHost::ShowGeometryPainter(picker, title);
        return IToolWindowHooks::Of(window).ShowGeometryPainter(picker, title);
    }
    // The gradient presets of the geometry parameters.
    int ChooseGradientPreset() override { return ChooseWithMainWindowDialog(&m_Window, "gradient_window"); }
    // The undo timeline.
    int changeCount() override { return m_Window.m_iChangeCount; }
    int undoLevel() override { return m_Window.undoLevel(); }
    void UpdateUndoMenu(int level) override { m_Window.UpdateUndoMenu(level); }
    void SyncTimelineAction() override { m_Window.SyncTimelineAction(); }
    void setUndo() override { m_Window.setUndo(); }
    void SaveUndoPoint() override { m_Window.SaveUndoPoint(); }
    void loadUndoLevel(int index) override { m_Window.loadUndoLevel(index); }
    void RefreshCompareDock() override
    {
        // The post-processing dock shows its own before and after.
        const QDockWidget *postProcessing = m_Window.m_pPostProcessingDockWidget;
        if (postProcessing && postProcessing->isVisible())
            return;
        m_Window.RefreshCompareDock();
    }

    // The post-processing dock's loupe, sections and exports.
    const uint16_t *GetSeriesImage(int &width, int &height) override { return m_Window.GetSeriesImage(width, height); }
    bool isImageViewMouseInside() override { return View().IsMouseInside(); }
    bool CalcSeriesHDR(bool force) override
    {
        if (!g_pCurrentExposureSeries)
            return false;
        g_pCurrentExposureSeries->CalcHDR(force);
        return true;
    }
    void StoreCollapsibleState(const QString &key, bool expanded) override
    {
        HDRMainWindow::StoreCollapsibleState(key, expanded);
    }
    bool HasCollapsibleState(const QString &key) override { return HDRMainWindow::HasCollapsibleState(key); }
    bool LoadCollapsibleState(const QString &key) override { return HDRMainWindow::LoadCollapsibleState(key); }
    void rawModule() override { m_Window.rawModule(); }
    // The presets' gallery: the unprocessed master and its camera.
    const uint16_t *GetMasterExposureImage(int &width, int &height) override
    {
        return m_Window.GetMasterExposureImage(width, height);
    }
    void MasterCameraInfo(QString &model, int &iso) override
    {
        const CExposure *master = g_pCurrentExposureSeries ? g_pCurrentExposureSeries->m_pMaster : nullptr;
        model = master ? master->GetCameraModel() : QString();
        iso = master ? std::max(0, master->GetISO()) : 0;
    }
    // The looks made from images.
    int LoadImageWithProgress(const QString &path, int width, int height, uint16_t *rgb16, int &fileWidth,
                              int &fileHeight) override
    {
        return ::LoadImageWithProgress(path, width, height, rgb16, &fileWidth, &fileHeight, true);
    }
    void EnsureSystemTexturesLoaded() override { m_Window.EnsureSystemTexturesLoaded(); }
    // The texture selector's calls.
    bool TextureSetFileExists(int id) override { return m_Window.TextureSetFileExists(id); }
    int RemoveTextureSetFile(int id) override { return m_Window.RemoveTextureSetFile(id); }
    int RemoveAllTextureSetFiles() override { return m_Window.RemoveAllTextureSetFiles(); }
    void ReloadTextureSets() override { m_Window.ReloadTextureSets(); }
    int CreateTextureFromImage(const QString &path, int id) override
    {
        return m_Window.CreateTextureFromImage(path, id);
    }
    int SaveTextureImage(const QString &path, int id) override { return m_Window.SaveTextureImage(path, id); }
    bool CreateTextureSet() override { return m_Window.CreateTextureSet(); }
    QString LoadCurveFile() override { return m_Window.LoadCurveFile(); }
    QString SaveCurveFile() override { return m_Window.SaveCurveFile(); }
    QString AskTextureDatabaseLoadPath() override { return m_Window.AskTextureDatabaseLoadPath(); }
    QString AskTextureDatabaseSavePath() override { return m_Window.AskTextureDatabaseSavePath(); }
    int ImportTextureDatabase(const QString &path) override { return m_Window.ImportTextureDatabase(path); }
    int ReadTextureDatabase(const QString &path) override { return m_Window.ReadTextureDatabase(path); }
    int SaveTextureDatabase(const QString &path) override { return m_Window.SaveTextureDatabase(path); }
    void SaveWebAnimation(int quality, const QString &author, const QString &title) override
    {
        m_Window.SaveWebAnimation(quality, author, title);
    }
    void ExportVideo(int quality, const QString &author, const QString &title) override
    {
        m_Window.ExportVideo(quality, author, title);
    }
    // The add-on table read at start; its accessors refuse names that are
    // not plain file names.
    QString GetAddonXmlFile(int index) override { return m_Window.GetAddonXmlFile(index); }
    bool IsAddonActive(int index) override { return m_Window.IsAddonActive(index); }
    // Resetting every effect and copying the result to the source: the
    // module windows are found by their object names, as the project reset
    // finds them; a window not made is skipped.
    bool ClearSelectivePainter() override
    {
        if (ClearSelectivePainterDialog(&m_Window))
            return true;
        QWidget *window = Child(kSelectivePainterObjectName);
        if (!window)
            return false;
        IToolWindowHooks::Of(window).Clear();
        return true;
    }
    bool ClearColorModule() override
    {
        QWidget *window = Child(kColorModuleObjectName);
        if (!window)
            return false;
        if (void (*clear)(QWidget *) = ProjectResetHooks().clearColorModule)
            clear(window);
        return true;
    }
    bool ClearStencilPainter() override
    {
        QWidget *window = Child("stencil_painter_window");
        if (!window)
            return false;
        IToolWindowHooks::Of(window).ResetStencils();
        // Without the painter the slots are held here.
        CStandInDockHost::ResetStencils();
        return true;
    }
    // The stencil painter runs through its hook; its stencils are the ones
    // projects store and the pipeline applies. Without a painter (a
    // test program made none) the stand-in's slots serve.
    bool ShowStencilPainter(uint16_t *rgb16, int width, int height) override
    {
        QWidget *window = Child("stencil_painter_window");
        return window && IToolWindowHooks::Of(window).ShowStencilPainter(rgb16, width, height);
    }
    unsigned UsedStencilCount() override
    {
        IStencilStore *store = Stencils();
        return store ? store->UsedStencilCount() : CStandInDockHost::UsedStencilCount();
    }
    const SStencilSettings &StencilSettings(unsigned index) override
    {
        IStencilStore *store = Stencils();
        return store ? store->StencilSettings(index) : CStandInDockHost::StencilSettings(index);
    }
    void SetStencilSettings(unsigned index, const SStencilSettings &settings) override
    {
        if (IStencilStore *store = Stencils())
            store->SetStencilSettings(index, settings);
        else
            CStandInDockHost::SetStencilSettings(index, settings);
    }
    void ResetStencils() override
    {
        if (IStencilStore *store = Stencils())
            store->ResetStencils();
        else
            CStandInDockHost::ResetStencils();
    }
    const MP_StencilList *GetStencilParamArrays() override
    {
        IStencilStore *store = Stencils();
        return store ? store->GetStencilParamArrays() : CStandInDockHost::GetStencilParamArrays();
    }
    bool isRealtimeModeButtonChecked() override { return HasView() && View().IsRealtimeModeChecked(); }
    void toggleRealtimeModeButton() override
    {
        if (HasView())
            View().ToggleRealtimeModeButton();
    }
    void CalcHDRWithProgress() override { m_Window.CalcHDRWithProgress(false); }

private:
    IPresetsDockSettingsHooks *PresetsSettings() const
    {
        return IPresetsDockSettingsHooks::Of(m_Window.m_pPresetsDockWidget);
    }
    bool HasView() const { return dynamic_cast<ILayoutImageView *>(m_Window.m_pImagePreview) != nullptr; }
    QWidget *Child(const char *objectName) const
    {
        return m_Window.findChild<QWidget *>(QString::fromLatin1(objectName), Qt::FindDirectChildrenOnly);
    }
    ILayoutImageView &View() { return ILayoutImageView::Of(m_Window.m_pImagePreview); }
    IStencilStore *Stencils() const
    {
        QWidget *window = Child("stencil_painter_window");
        return window ? IToolWindowHooks::Of(window).StencilStore() : nullptr;
    }

    HDRMainWindow &m_Window;
    HDRAlgorithmBrowser *m_pBrowser = nullptr;
    QString m_strInfoText;
};

