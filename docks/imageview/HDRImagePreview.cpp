/*
 * Shows the picture in a draggable scroll area and keeps zoom slider, fit button, label size and
 * scroll bars in step. The slider's value is the one source of the zoom: the zoom slots first set
 * the slider and then call resizeLabel, which sizes the label from it and places the scroll bars.
 * A checked fit button means that the picture is fitted again when the area changes size, so
 * zooming in another way unchecks it. Image edits, cropping and saving are passed to the main
 * window, while mouse positions feed the status labels and the dock's loupe.
 */
#include "docks/imageview/HDRImagePreview.h"

#include "app/options/RuntimeOptions.h"
#include "app/statistic/HDRStatistic.h"
#include "docks/imageview/PreviewLabel.h"
#include "docks/imageview/PreviewOverlays.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "gui/toolkit/Cursors.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PositionPickerSeam.h"
#include "gui/toolkit/PushButtons.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/StoredStyle.h"
#include "model/Exposure.h"
#include "model/ExposurePictures.h"
#include "model/ExposureSeries.h"

#include <QAction>
#include <QLocale>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <cstdio>

HDRImagePreview *g_pHDRImagePreview = nullptr;
_QPreviewLabel *g_pPreviewLabel = nullptr;

// A parent that is not an HDRMainWindow leaves m_pMainWindow null; the view is still built, and
// the steps that need the window are skipped.
HDRImagePreview::HDRImagePreview(QWidget *parent, QToolBar *toolBar)
    : QWidget(parent), m_pMainWindow(qobject_cast<HDRMainWindow *>(parent)),
      m_Metrics(SImageViewMetrics::ForScreenWidth(MP_UI_GetScreenWidth()))
{
    // The tool group comes first because BuildBody connects the scroll area to slots such as
    // fitToScreenResize, which use the fit button and the zoom slider.
    BuildToolGroup(toolBar);
    BuildBody();
    // The main window's series slots answer the view's buttons.
    if (m_pMainWindow)
    {
        connect(this, &HDRImagePreview::geometryClicked, m_pMainWindow, &HDRMainWindow::geometryClicked);
        connect(this, &HDRImagePreview::showLimitsClicked, m_pMainWindow, &HDRMainWindow::showLimitsClicked);
        connect(this, &HDRImagePreview::showHeatmapClicked, m_pMainWindow, &HDRMainWindow::showHeatmapClicked);
    }
    // Announced last, when the image label that the globals refer to exists.
    g_pHDRImagePreview = this;
    g_pPreviewLabel = m_pImageLabel;
    SetPositionPickerViewLabel(m_pImageLabel);
}

HDRImagePreview::~HDRImagePreview()
{
    // Only the view that is still registered clears the globals, so destroying an older view does
    // not take away a newer one's entry.
    if (g_pHDRImagePreview == this)
    {
        g_pHDRImagePreview = nullptr;
        g_pPreviewLabel = nullptr;
    }
    if (PositionPickerViewLabel() == m_pImageLabel)
        SetPositionPickerViewLabel(nullptr);
}

CImageZoom HDRImagePreview::Zoom() const { return CImageZoom(m_Metrics.maximumZoom); }

void HDRImagePreview::BuildBody()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    // 1. The picture in its scroll area; the scroll bars stay hidden because
    //    the view is scrolled by dragging.
    m_pScrollArea = new _QScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(g_cursorOpenHand ? *g_cursorOpenHand : QCursor(Qt::OpenHandCursor));
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &HDRImagePreview::doubleClick);
    connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &HDRImagePreview::OnSwapImage);
    m_pImageLabel = new _QPreviewLabel(m_pScrollArea);
    m_pScrollArea->setWidget(m_pImageLabel);
    // The label's size is the zoom: the pixmap is stretched to whatever resizeLabel sets.
    m_pImageLabel->setScaledContents(true);
    m_pImageLabel->SetOverlayViewState([this](SPreviewOverlayState &state) { FillOverlayState(state); });
    connect(m_pImageLabel, &_QPreviewLabel::wheelZoom, this, &HDRImagePreview::wheelZoom);
    connect(m_pImageLabel, &_QPreviewLabel::moveSignal, this, &HDRImagePreview::updateStatusBar);
    connect(m_pImageLabel, &_QPreviewLabel::leaveSignal, this, &HDRImagePreview::clearStatusBar);
    layout->addWidget(m_pScrollArea, 1);
    // No picture has given a border colour yet, so the frame starts in the theme's background.
    updateFrameColor(false);

    // 2.-3. The status row (filled, never shown) and the save row.
    layout->addWidget(BuildStatusRow());
    layout->addWidget(BuildSaveRow());
}

QWidget *HDRImagePreview::BuildStatusRow()
{
    m_pStatusRow = new QWidget(this);
    auto *row = new QHBoxLayout(m_pStatusRow);
    row->setContentsMargins(0, 0, 0, 0);
    auto *leftGroup = new QHBoxLayout;
    leftGroup->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *rightGroup = new QHBoxLayout;
    rightGroup->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto label = [this](QHBoxLayout *group, int minimumWidth) {
        auto *l = new QLabel(m_pStatusRow);
        l->setMinimumWidth(minimumWidth);
        group->addWidget(l);
        return l;
    };
    label(leftGroup, 0)->setFixedWidth(4);
    m_pNameLabel = label(leftGroup, 20);
    m_pInfoLabel = label(leftGroup, 20);
    m_pPositionCaption = label(rightGroup, 20);
    m_pPositionLabel = label(rightGroup, 70);
    for (QLabel **square : {&m_pRedLabel, &m_pGreenLabel, &m_pBlueLabel, &m_pSwatchLabel})
    {
        *square = label(rightGroup, 0);
        (*square)->setFixedSize(m_Metrics.swatchEdge, m_Metrics.swatchEdge);
    }
    row->addLayout(leftGroup);
    row->addLayout(rightGroup);
    m_pStatusRow->hide();
    return m_pStatusRow;
}

QWidget *HDRImagePreview::BuildSaveRow()
{
    auto *saveRow = new QWidget(this);
    auto *layout = new QHBoxLayout(saveRow);
    layout->setAlignment(Qt::AlignCenter);
    layout->setContentsMargins(0, 4, 0, 4);
    m_pSaveButton = new QPushButton(tr("SPEICHERN"), saveRow);
    m_pSaveButton->setFixedSize(250, 40);
    m_pSaveButton->setCheckable(false);
    SetWidgetFontSize(m_pSaveButton, 15);
    MainWindowServices::Get().SetGreenGradientButtonStyle(m_pSaveButton);
    connect(m_pSaveButton, &QPushButton::clicked, this, &HDRImagePreview::saveResultImage);
    layout->addWidget(m_pSaveButton);
    return saveRow;
}

// --- Showing a picture ---------------------------------------------------------

void HDRImagePreview::SetImage(const QPixmap &pixmap)
{
    // 1. What is needed to keep the scroll position of a same-size picture.
    const QSize before = m_pImageLabel->size();
    // Read before the picture changes, because resizeLabel(false) below moves both bars to the
    // middle.
    const int scrollX = m_pScrollArea->horizontalScrollBar()->value();
    const int scrollY = m_pScrollArea->verticalScrollBar()->value();
    // 2.
    m_iImageWidth = pixmap.width();
    m_iImageHeight = pixmap.height();
    m_pImageLabel->SetPicture(pixmap);
    // 3. The frame takes the picture's mean border colour.
    for (int i = 0; i < 3; ++i)
        m_aFrameColor[i] = g_aBorderColor[i];
    // Passing the current mode keeps it and only applies the new colour.
    updateFrameColor(m_bAmbientFrame);
    // 4.-5.
    resizeLabel(false);
    // Compares the label sizes after zooming, not the picture sizes. With an equal size the old
    // scroll values still mean the same place; otherwise the picture stays centred.
    if (m_pImageLabel->size() == before)
    {
        m_pScrollArea->horizontalScrollBar()->setValue(scrollX);
        m_pScrollArea->verticalScrollBar()->setValue(scrollY);
    }
    // 6.
    m_bHistogramView = false;
}

void HDRImagePreview::ClearImage()
{
    m_pImageLabel->ClearPicture();
    m_pImageLabel->adjustSize();
    m_pZoomSlider->resetToDefault();
    m_pFitButton->setChecked(false);
    clearStatusBar();
}

// Sizes the label from the picture size and the slider value, then sets the bars to the same
// relative place. The fractions must be taken before the resize, as it changes the bars' maximum:
// a bar at 300 of 400 gives 0.75, and with a new maximum of 1000 ScrollValue gets 1000 and 0.75.
// Without a picture size the label is left alone and only the bars are set.
void HDRImagePreview::resizeLabel(bool keep)
{
    QScrollBar *bars[2] = {m_pScrollArea->horizontalScrollBar(), m_pScrollArea->verticalScrollBar()};
    // 1. Where each bar stands, as a fraction (the middle unless kept).
    double fractions[2] = {0.5, 0.5};
    if (keep)
    {
        for (int i = 0; i < 2; ++i)
        {
            // A bar with nothing to scroll has maximum 0; it keeps 0.5, which avoids dividing by
            // zero and centres the picture once it outgrows the view.
            if (bars[i]->maximum() > 0)
                fractions[i] = static_cast<double>(bars[i]->value()) / bars[i]->maximum();
        }
    }
    // 2. The label at the zoom; the scroll area's ranges follow at once.
    if (m_iImageWidth > 0 && m_iImageHeight > 0)
        m_pImageLabel->resize(
            CImageZoom::LabelSize(QSize(m_iImageWidth, m_iImageHeight), m_pZoomSlider->value()));
    // 3.
    for (int i = 0; i < 2; ++i)
        bars[i]->setValue(CImageZoom::ScrollValue(bars[i]->maximum(), fractions[i]));
}

void HDRImagePreview::resizeLabel() { resizeLabel(true); }

// --- Zoom slots --------------------------------------------------------------------

void HDRImagePreview::zoomOutClicked()
{
    // The slider goes first because resizeLabel reads its value. The fit button is unchecked so
    // that the next resize of the area does not undo the zoom.
    m_pZoomSlider->setValueSynced(Zoom().ZoomOut(m_pZoomSlider->value()));
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::zoomInClicked()
{
    m_pZoomSlider->setValueSynced(Zoom().ZoomIn(m_pZoomSlider->value()));
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::actualSizeClicked()
{
    m_pZoomSlider->setValueSynced(m_pZoomSlider->defaultValue());
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::fitToScreenClicked()
{
    // Does not look at or change the fit button; a caller that wants the fit to hold when the area
    // is resized checks it, as FitToScreenAndCheck does.
    const int value =
        Zoom().Fit(m_pScrollArea->size(), QSize(m_iImageWidth, m_iImageHeight), m_pZoomSlider->value());
    m_pZoomSlider->setValueSynced(value);
    // A fitted picture is centred instead of keeping its old place.
    resizeLabel(false);
}

void HDRImagePreview::fitToScreenResize()
{
    if (m_pFitButton->isChecked())
        fitToScreenClicked();
}

void HDRImagePreview::wheelZoom(qint32 delta, QPoint position)
{
    m_pZoomSlider->setValueSynced(Zoom().Wheel(m_pZoomSlider->value(), delta));
    m_pFitButton->setChecked(false);
    resizeLabel(true);
    MoveDockLoupe(position);
}

void HDRImagePreview::cursorDrag(qint32 dx, qint32 dy, quint32 startX, quint32 startY)
{
    QScrollBar *horizontal = m_pScrollArea->horizontalScrollBar();
    QScrollBar *vertical = m_pScrollArea->verticalScrollBar();
    // DragValue works from the start position handed in with the signal, not from the bar's
    // current value.
    horizontal->setValue(CImageZoom::DragValue(dx, horizontal->maximum(), static_cast<int>(startX)));
    vertical->setValue(CImageZoom::DragValue(dy, vertical->maximum(), static_cast<int>(startY)));
}

void HDRImagePreview::doubleClick()
{
    // Alternates between fitted and actual size. click() is used instead of a direct call, so the
    // buttons change state and send their signals as for a user's click.
    if (!m_pFitButton->isChecked())
        m_pFitButton->click();
    else
        m_pZoom1to1Button->click();
}

void HDRImagePreview::sliderValueUpdated()
{
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

// --- Modes and refresh -------------------------------------------------------------

void HDRImagePreview::previewModeToggled(bool on)
{
    // Preview mode brings real-time mode with it; switching preview off leaves real-time mode as
    // it is.
    if (on)
        m_pRealtimeModeButton->setChecked(true);
    UpdateModeIcons();
}

void HDRImagePreview::realTimeModeClicked() { m_pRealtimeModeButton->click(); }

void HDRImagePreview::realTimeModeToggled(bool)
{
    // Switching real-time off shows no pending change yet; the next edit
    // enables the recompute button.
    m_pRealtimeModeRefreshButton->setEnabled(false);
    UpdateModeIcons();
}

void HDRImagePreview::SetRefreshNeeded(bool needed)
{
    // The project is marked even while the lock is set; the lock only concerns the button.
    if (needed && m_pMainWindow)
        m_pMainWindow->MarkProjectModified();
    if (!m_bRefreshLock)
        m_pRealtimeModeRefreshButton->setEnabled(needed);
    // The lock holds for one call: with it set, the first SetRefreshNeeded(true) leaves the button
    // as it is and releases the lock, and the second enables the button.
    m_bRefreshLock = false;
}

bool HDRImagePreview::IsRefreshEnabled() { return m_pRealtimeModeRefreshButton->isEnabled(); }

void HDRImagePreview::ResetTools()
{
    const RuntimeOptions &options = RuntimeOptions::Instance();
    SetPreviewModeButtonVisible(true);
    m_pPreviewModeButton->setChecked(options.m_bPreviewMode);
    m_pRealtimeModeButton->setChecked(options.m_bRealTimeMode);
    // Set after the real-time button, because realTimeModeToggled disables the recompute button.
    m_pRealtimeModeRefreshButton->setEnabled(!options.m_bRealTimeMode);
    m_pFitButton->setChecked(false);
    m_pDisplayQualityButton->setChecked(true);
    m_pDisplayQualityButton->show();
    m_pDisplayQualityAction->setVisible(true);
    // Set here as well, because setChecked sends no signal when the button is already checked.
    MP_UI_SetDisplayQuality(1);
    HideLimitsButton();
    UpdateModeIcons();
}

// --- Display switches --------------------------------------------------------------

void HDRImagePreview::updateFrameColor(bool ambient)
{
    // The colours are filled in first and the #STYLE_ tokens replaced afterwards. Border colours
    // 12, 34, 56 give rgb(12, 34, 56) in ambient mode; otherwise the stored colours are ignored.
    const QString sheet =
        ambient ? QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: rgb(%1, %2, "
                                 "%3); }")
                      .arg(m_aFrameColor[0])
                      .arg(m_aFrameColor[1])
                      .arg(m_aFrameColor[2])
                : QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: "
                                 "#STYLE_BACKGROUND; }");
    m_pScrollArea->setStyleSheet(MainWindowServices::Get().ReplaceStyleTokens(sheet));
    // Remembered so that SetImage can repeat the call in the same mode.
    m_bAmbientFrame = ambient;
}

void HDRImagePreview::updateDisplayQuality()
{
    MP_UI_SetDisplayQuality(m_pDisplayQualityButton->isChecked() ? 1 : 0);
    // repaint() draws at once, while update() would wait for the event loop.
    m_pImageLabel->repaint();
}

void HDRImagePreview::updateShowLimits()
{
    const bool on = m_pBorderPixelButton->isChecked();
    MP_UI_SetShowLimits(on ? 1 : 0);
    // Only switching on is counted, and only when there is a statistic object.
    if (on)
    {
        if (HDRStatistic *statistic = MainWindowServices::Get().statistic())
            statistic->Add(QStringLiteral("m_iBorderPixelViewed"), 1);
    }
    // Sent after the setting is stored, so that a receiver already finds the new state.
    emit showLimitsClicked();
}

void HDRImagePreview::ShowLimitsButton()
{
    m_pBorderPixelButton->show();
    m_pBorderPixelAction->setVisible(true);
}

void HDRImagePreview::HideLimitsButton()
{
    // Switched off before hiding, or the limits would stay on with no visible button to turn them
    // off.
    m_pBorderPixelButton->setChecked(false);
    MP_UI_SetShowLimits(0);
    m_pBorderPixelButton->hide();
    m_pBorderPixelAction->setVisible(false);
}

void HDRImagePreview::additionalButtonToggled(bool on) { m_pGapSpacerAction->setVisible(!on); }

// --- Main-window actions -----------------------------------------------------------

void HDRImagePreview::updateMirror()
{
    // The main window carries out the edit; without one this and the following edit slots do
    // nothing.
    if (m_pMainWindow)
        m_pMainWindow->Mirror();
}

void HDRImagePreview::updateFlip()
{
    if (m_pMainWindow)
        m_pMainWindow->Flip();
}

void HDRImagePreview::updateRotateLeft()
{
    if (m_pMainWindow)
        m_pMainWindow->RotateLeft();
}

void HDRImagePreview::updateRotateRight()
{
    if (m_pMainWindow)
        m_pMainWindow->RotateRight();
}

void HDRImagePreview::cropClicked()
{
    if (m_pMainWindow)
        m_pMainWindow->OnImageCrop();
}

void HDRImagePreview::saveResultImage()
{
    if (m_pMainWindow)
        m_pMainWindow->saveResultImage();
}

void HDRImagePreview::OnSwapImage(bool source)
{
    if (!m_pMainWindow || m_iImageWidth <= 0)
        return;
    const QPixmap picture = source ? m_pMainWindow->CreateSourceImagePixmap() : m_pMainWindow->CreateExposureViewPixmap();
    // A null pixmap keeps the current picture. Going through SetImage keeps the scroll position
    // when both pictures have the same size.
    if (!picture.isNull())
        SetImage(picture);
}

const QLabel *HDRImagePreview::PictureLabel() { return m_pImageLabel; }

// --- ILayoutImageView --------------------------------------------------------------

bool HDRImagePreview::IsAdditionalFunctionsChecked() { return m_pAdditionalButton->isChecked(); }

void HDRImagePreview::SetAdditionalFunctionsChecked(bool checked) { m_pAdditionalButton->setChecked(checked); }

bool HDRImagePreview::IsFitToScreenChecked() { return m_pFitButton->isChecked(); }

void HDRImagePreview::ToggleFitToScreen() { m_pFitButton->click(); }

void HDRImagePreview::ClickActualSize() { m_pZoom1to1Button->click(); }

void HDRImagePreview::SetPreviewModeButtonVisible(bool visible)
{
    m_pPreviewModeButton->setVisible(visible);
    // A widget in a QToolBar is shown and hidden through its action, so setting the button alone
    // is not enough.
    m_pPreviewModeAction->setVisible(visible);
}

// Asks the action, because a widget's isVisible is also false while a parent is hidden.
bool HDRImagePreview::IsPreviewModeButtonVisible() { return m_pPreviewModeAction->isVisible(); }

// toggle() changes the state and sends toggled but, unlike click(), no clicked signal.
void HDRImagePreview::TogglePreviewModeButton() { m_pPreviewModeButton->toggle(); }

bool HDRImagePreview::IsRealtimeModeChecked() { return m_pRealtimeModeButton->isChecked(); }

void HDRImagePreview::ToggleRealtimeModeButton() { m_pRealtimeModeButton->toggle(); }

bool HDRImagePreview::IsMouseInside() { return m_pImageLabel && m_pImageLabel->underMouse(); }

void HDRImagePreview::FitToScreenAndCheck()
{
    fitToScreenClicked();
    m_pFitButton->setChecked(true);
}

void HDRImagePreview::SetFitToScreen(bool on)
{
    // Fits only when the state changes, in either direction: a second call with true does nothing.
    // SetImage resets the state to false, so true fits again after a new picture.
    if (on != m_bHistogramView)
        fitToScreenClicked();
    m_bHistogramView = on;
}

QSize HDRImagePreview::DisplayAreaSize() { return m_pScrollArea->size(); }

void HDRImagePreview::SetSliderCaption(const QString &caption) { m_strSliderCaption = caption; }

void HDRImagePreview::SetSliderInfoText(const QString &text)
{
    if (text == m_strSliderInfoText)
        return;
    m_strSliderInfoText = text;
    // A held slider changes nothing else in the view: the label repaints
    // for the text alone.
    if (m_pImageLabel)
        m_pImageLabel->update();
}

void HDRImagePreview::FillOverlayState(SPreviewOverlayState &state) const
{
    state.sliderInfoText = m_strSliderInfoText;
    state.sliderCaption = m_strSliderCaption;
    state.previewModeChecked = m_pPreviewModeButton && m_pPreviewModeButton->isChecked();
    // Without a main window or dock the overlay is told that the dock is not visible.
    const QWidget *dock = m_pMainWindow ? m_pMainWindow->m_pPostProcessingDockWidget : nullptr;
    state.postProcessingDockVisible = dock && dock->isVisible();
}

void HDRImagePreview::StoreViewState()
{
    // The zoom is stored relative to the slider, the scroll positions as plain bar values.
    m_fStoredZoom = m_pZoomSlider->relativeValue();
    m_fStoredScrollX = m_pScrollArea->horizontalScrollBar()->value();
    m_fStoredScrollY = m_pScrollArea->verticalScrollBar()->value();
    m_bStoredFit = m_pFitButton->isChecked();
}

void HDRImagePreview::RestoreViewState()
{
    // A fitted picture is fitted again: the picture may have come back at
    // another size (a window worked on the full-size image).
    if (m_bStoredFit)
    {
        FitToScreenAndCheck();
        return;
    }
    m_pZoomSlider->setRelativeValue(m_fStoredZoom);
    m_pFitButton->setChecked(false);
    resizeLabel(true);
    // Only now do the bars have the range of the restored zoom; QScrollBar cuts values to its
    // range, so setting them before resizeLabel could lose the position.
    m_pScrollArea->horizontalScrollBar()->setValue(static_cast<int>(m_fStoredScrollX));
    m_pScrollArea->verticalScrollBar()->setValue(static_cast<int>(m_fStoredScrollY));
}

// --- Status row and the dock's loupe -----------------------------------------------

QSize HDRImagePreview::DisplayedSeriesSize() const
{
    const CExposureSeries *series = m_pMainWindow ? m_pMainWindow->m_pExposureSeries : nullptr;
    // A default QSize is -1 by -1, so callers test for a width or height of 0 or less.
    if (!series)
        return QSize();
    return RuntimeOptions::Instance().m_bPreviewMode
               ? QSize(static_cast<int>(series->m_iPreviewWidth), static_cast<int>(series->m_iPreviewHeight))
               : QSize(static_cast<int>(series->m_iWidth), static_cast<int>(series->m_iHeight));
}

void HDRImagePreview::MoveDockLoupe(const QPoint &position)
{
    const QSize display = DisplayedSeriesSize();
    if (!m_pMainWindow || display.width() <= 0 || display.height() <= 0)
        return;
    // The dock takes fractions of the picture, measured at the pixel's centre: x = 99 in a width
    // of 200 gives 99.5 / 200 = 0.4975. The largest x, 199, gives 0.9975, so positions inside the
    // picture stay below 1.
    ILayoutDock::Of(m_pMainWindow->m_pPostProcessingDockWidget)
        .setZoomPosition(static_cast<float>((position.x() + 0.5) / display.width()),
                         static_cast<float>((position.y() + 0.5) / display.height()));
}

void HDRImagePreview::updateStatusBar(QPoint position, QRgb rgb)
{
    const CExposureSeries *series = m_pMainWindow ? m_pMainWindow->m_pExposureSeries : nullptr;
    const QSize display = DisplayedSeriesSize();
    if (!series || display.width() <= 0 || display.height() <= 0)
        return;
    // May be null; the name then stays empty unless a video path replaces it, and the info text is
    // empty.
    const CExposure *master = series->m_pMaster;
    const int fullWidth = static_cast<int>(series->m_iWidth);
    const int fullHeight = static_cast<int>(series->m_iHeight);

    // 1.-3. Name and size.
    QString name = master ? master->GetFilePath() : QString();
    if (!m_pMainWindow->m_strVideoFilePath.isEmpty())
        name = m_pMainWindow->m_strVideoFilePath;
    // The cast to double comes before the multiplication, which in int would overflow at 50000 x
    // 50000. 6000 x 4000 gives 24.00, with the decimal sign of the default locale.
    const QString megapixels = QStringLiteral(" (") +
                               QLocale().toString(static_cast<double>(fullWidth) * fullHeight / 1000000.0, 'f', 2) +
                               QStringLiteral(" ") +
                               tr("Abkürzung Megapixel") + QStringLiteral(")");
    // arg() applies only to the literal, so a "%1" in the file name is left as it is.
    m_pNameLabel->setText(name + QStringLiteral(" - %1x%2 ").arg(fullWidth).arg(fullHeight) + tr("Pixel") +
                          megapixels);
    // 4. ISO and date, each only when known.
    QString info;
    if (master)
    {
        // A negative ISO counts as unknown, while 0 is shown.
        if (master->GetISO() >= 0)
            info += QStringLiteral(" - ") + tr("ISO") + QStringLiteral(" ") + QString::number(master->GetISO());
        if (!master->GetDateTime().isEmpty())
            info += QStringLiteral(" - ") + master->GetDateTime();
    }
    m_pInfoLabel->setText(info);
    // 5. The position as a pixel of the loaded file.
    const int divisor = MP_UI_GetImageSizeDivisor();
    m_pPositionCaption->setText(tr("Position"));
    m_pPositionLabel->setText(
        QStringLiteral("(%1,%2) -")
            .arg(FilePixelPosition(position.x(), divisor, fullWidth, display.width()))
            .arg(FilePixelPosition(position.y(), divisor, fullHeight, display.height())));
    // 6. The channels and the swatch.
    m_pRedLabel->setText(QString::number(qRed(rgb)));
    m_pRedLabel->setStyleSheet(QStringLiteral("QLabel { color: #ff3f3f; }"));
    m_pGreenLabel->setText(QString::number(qGreen(rgb)));
    m_pGreenLabel->setStyleSheet(QStringLiteral("QLabel { color: #3fff3f; }"));
    m_pBlueLabel->setText(QString::number(qBlue(rgb)));
    m_pBlueLabel->setStyleSheet(QStringLiteral("QLabel { color: #4f4fff; }"));
    m_pSwatchLabel->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(%1, %2, %3); border: 1px solid; border-color: #6f6f7f; }")
            .arg(qRed(rgb))
            .arg(qGreen(rgb))
            .arg(qBlue(rgb)));
    // 7.
    MoveDockLoupe(position);
}

void HDRImagePreview::clearStatusBar()
{
    for (QLabel *label : {m_pNameLabel, m_pInfoLabel, m_pPositionCaption, m_pPositionLabel, m_pRedLabel,
                          m_pGreenLabel, m_pBlueLabel, m_pSwatchLabel})
        label->setText(QString());
    // The swatch's colour lives in its style sheet, so clearing the text does not remove it.
    m_pSwatchLabel->setStyleSheet(QString());
}
