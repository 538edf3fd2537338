// The central image view: the main window's picture scaled, framed and
// scrolled, the tool group of the image tool bar (modes, recompute, display
// quality, clipped pixels, zoom, fit and the extra geometry tools), a status
// row that describes the pixel under the pointer (filled, never shown) and
// the save button below the picture. The main window reaches it through
// ILayoutImageView; the zoom arithmetic lives in CImageZoom.
#pragma once

#include "docks/imageview/ImageZoom.h"
#include "mainwindow/LayoutHooks.h"

#include <QPixmap>
#include <QPoint>
#include <QRgb>
#include <QString>
#include <QWidget>

class HDRMainWindow;
class HDRSlider;
class QAction;
class QLabel;
class QPushButton;
class QToolBar;
class _QPreviewLabel;
class _QScrollArea;
struct SPreviewOverlayState;

namespace GUI
{
class CPushButton;
}

class HDRImagePreview : public QWidget, public ILayoutImageView
{
    Q_OBJECT

public:
    // `parent` is the main window (or null in tests); `toolBar` receives the
    // tool group.
    HDRImagePreview(QWidget *parent, QToolBar *toolBar);
    ~HDRImagePreview() override;

    // --- ILayoutImageView --------------------------------------------------
    bool IsAdditionalFunctionsChecked() override;
    void SetAdditionalFunctionsChecked(bool checked) override;
    bool IsFitToScreenChecked() override;
    void ToggleFitToScreen() override;
    void ClickActualSize() override;
    void SetPreviewModeButtonVisible(bool visible) override;
    void SetRefreshNeeded(bool needed) override;
    void FitToScreenAndCheck() override;
    void SetFitToScreen(bool on) override;
    void SetImage(const QPixmap &pixmap) override;
    QSize DisplayAreaSize() override;
    void SetSliderCaption(const QString &caption) override;
    void StoreViewState() override;
    void RestoreViewState() override;
    bool IsPreviewModeButtonVisible() override;
    void TogglePreviewModeButton() override;
    bool IsRealtimeModeChecked() override;
    void ToggleRealtimeModeButton() override;
    // Qt's under-mouse flag of the picture label: set on entering it,
    // cleared on leaving.
    bool IsMouseInside() override;

    void ClearImage() override;
    void SetRefreshLock(bool locked) override { m_bRefreshLock = locked; }
    bool IsRefreshEnabled() override;
    void ShowLimitsButton() override;
    bool IsHistogramView() override { return m_bHistogramView; }
    void RefreshFrameColor() override { updateFrameColor(m_bAmbientFrame); }

    // --- The other operations ----------------------------------------------
    void ResetTools();
    void HideLimitsButton() override;
    // The text over the picture while a post-processing slider is held or
    // its real-time preview sweeps; an empty text draws nothing.
    void SetSliderInfoText(const QString &text) override;
    QString SliderInfoText() const { return m_strSliderInfoText; }
    QString SliderCaption() const { return m_strSliderCaption; }
    // The view's part of the label's overlay snapshot.
    void FillOverlayState(SPreviewOverlayState &state) const;

    // --- Fields ---------------------------------------------------------------
    GUI::CPushButton *m_pPreviewModeButton = nullptr;
    QAction *m_pPreviewModeAction = nullptr;
    GUI::CPushButton *m_pRealtimeModeButton = nullptr;
    GUI::CPushButton *m_pRealtimeModeRefreshButton = nullptr;
    bool m_bRefreshLock = false;
    unsigned char m_aFrameColor[3] = {46, 46, 46};
    GUI::CPushButton *m_pDisplayQualityButton = nullptr;
    QAction *m_pDisplayQualityAction = nullptr;
    GUI::CPushButton *m_pBorderPixelButton = nullptr;
    QAction *m_pBorderPixelAction = nullptr;
    HDRSlider *m_pZoomSlider = nullptr;
    GUI::CPushButton *m_pZoom1to1Button = nullptr;
    GUI::CPushButton *m_pFitButton = nullptr;
    GUI::CPushButton *m_pAdditionalButton = nullptr;
    QWidget *m_pGapSpacer = nullptr;
    QAction *m_pGapSpacerAction = nullptr;
    GUI::CPushButton *m_pMirrorButton = nullptr;
    GUI::CPushButton *m_pFlipButton = nullptr;
    GUI::CPushButton *m_pRotateLeftButton = nullptr;
    GUI::CPushButton *m_pRotateRightButton = nullptr;
    _QScrollArea *m_pScrollArea = nullptr;
    _QPreviewLabel *m_pImageLabel = nullptr;
    int m_iImageWidth = -1;
    int m_iImageHeight = -1;
    bool m_bHistogramView = false;
    bool m_bAmbientFrame = false;
    QLabel *m_pNameLabel = nullptr;
    QLabel *m_pInfoLabel = nullptr;
    QLabel *m_pPositionCaption = nullptr;
    QLabel *m_pPositionLabel = nullptr;
    QLabel *m_pRedLabel = nullptr;
    QLabel *m_pGreenLabel = nullptr;
    QLabel *m_pBlueLabel = nullptr;
    QLabel *m_pSwatchLabel = nullptr;
    QWidget *m_pStatusRow = nullptr;
    float m_fStoredZoom = 0.0f;
    float m_fStoredScrollX = 0.0f;
    float m_fStoredScrollY = 0.0f;
    bool m_bStoredFit = false;
    QPushButton *m_pSaveButton = nullptr;
    QString m_strSliderInfoText;
    QString m_strSliderCaption;

signals:
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    void weightSliderUpdated();
    void brushOpacitySliderUpdated();
    void brushSliderUpdated();

public slots:
    void zoomOutClicked();
    void zoomInClicked();
    void actualSizeClicked();
    void fitToScreenClicked();
    void fitToScreenResize();
    void wheelZoom(qint32 delta, QPoint position);
    void cursorDrag(qint32 dx, qint32 dy, quint32 startX, quint32 startY);
    void doubleClick();
    void previewModeToggled(bool on);
    void realTimeModeClicked();
    void realTimeModeToggled(bool on);
    void sliderValueUpdated();
    void resizeLabel(bool keep);
    void resizeLabel();
    void updateFrameColor(bool ambient);
    void updateDisplayQuality();
    void updateShowLimits();
    void updateShowHeatmap() {}
    void updateMirror();
    void updateFlip();
    void updateRotateLeft();
    void updateRotateRight();
    // The ImageCrop button: the crop of the source images.
    void cropClicked();
    void updateAlignScroll() {}
    void updateAlignRotate() {}
    void updateAlignZoom() {}
    void updateAlignDetail() {}
    void updateAlignMikro() {}
    void weightZeroClicked() {}
    void weightFullClicked() {}
    void brushTypeIndexChanged() {}
    void weightSliderValueUpdated() {}
    void brushOpacitySliderValueUpdated() {}
    void brushSliderValueUpdated() {}
    void updateStatusBar(QPoint position, QRgb rgb);
    void clearStatusBar();
    void saveResultImage();
    void additionalButtonToggled(bool on);
    void OnSwapImage(bool source) override;
    const QLabel *PictureLabel() override;

private:
    void BuildToolGroup(QToolBar *toolBar);
    void BuildBody();
    QWidget *BuildStatusRow();
    QWidget *BuildSaveRow();
    void UpdateModeIcons();
    // The series' display size (preview or full, as the run-time preview
    // flag says) for turning picture pixels into fractions; empty without a
    // series.
    QSize DisplayedSeriesSize() const;
    void MoveDockLoupe(const QPoint &position);
    CImageZoom Zoom() const;

    HDRMainWindow *m_pMainWindow = nullptr;
    SImageViewMetrics m_Metrics;
};

// The one view and its label, for the windows that read the picture shown
// (clipboard copy, position picker, the post-processing dock's loupe lock);
// null while there is none.
extern HDRImagePreview *g_pHDRImagePreview;
extern _QPreviewLabel *g_pPreviewLabel;
