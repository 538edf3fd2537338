// The tool group the view puts on the main window's image tool bar.
#include "docks/imageview/HDRImagePreview.h"

#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/ThemeIcon.h"

#include <QAction>
#include <QSizePolicy>
#include <QToolBar>

namespace
{
QString ToolTip(const char *key)
{
    return QStringLiteral("<H4><p>") + HDRImagePreview::tr(key) + QStringLiteral("</p></H4><p></p>");
}

// The tool bar's widgets are made without a parent: the tool bar takes them
// out of their window before it places them, and taking a widget out of the
// main window walks the main window's whole focus chain (thousands of
// widgets while it is built), which a widget without a window skips.
QWidget *TransparentSpacer()
{
    auto *spacer = new QWidget();
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    return spacer;
}
} // namespace

void HDRImagePreview::BuildToolGroup(QToolBar *toolBar)
{
    const int edge = m_Metrics.toolButtonEdge;
    auto button = [&](const char *icon, const char *tip, bool checkable) {
        auto *b = new GUI::CPushButton(nullptr);
        if (icon)
            b->setIcon(ThemeIcon(QString::fromLatin1(icon)));
        b->setToolTip(ToolTip(tip));
        b->setCheckable(checkable);
        b->setFixedSize(edge, edge);
        b->setIconSize(QSize(edge - 8, edge - 8));
        return b;
    };
    // A mode button goes to the main window first (which starts the runs),
    // then to the view (which only updates its buttons).
    auto connectMode = [&](GUI::CPushButton *b, const char *mainSlot, const char *ownSlot) {
        if (m_pMainWindow && m_pMainWindow->metaObject()->indexOfSlot(mainSlot + 1) >= 0)
            connect(b, SIGNAL(toggled(bool)), m_pMainWindow, mainSlot);
        connect(b, SIGNAL(toggled(bool)), this, ownSlot);
    };
    const RuntimeOptions &options = RuntimeOptions::Instance();

    // 1. Left spacer: with the right one it keeps the group centred.
    QWidget *left = TransparentSpacer();
    left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    toolBar->addWidget(left);

    // 2.-4. Modes and recompute.
    m_pPreviewModeButton = button(nullptr, QT_TR_NOOP("Vorschaumodus an/aus"), true);
    m_pPreviewModeButton->setChecked(options.m_bPreviewMode);
    connectMode(m_pPreviewModeButton, SLOT(previewModeToggled(bool)), SLOT(previewModeToggled(bool)));
    m_pPreviewModeAction = toolBar->addWidget(m_pPreviewModeButton);

    m_pRealtimeModeButton = button(nullptr, QT_TR_NOOP("Echtzeitberechnung an/aus"), true);
    m_pRealtimeModeButton->setChecked(options.m_bRealTimeMode);
    connectMode(m_pRealtimeModeButton, SLOT(realTimeModeToggled(bool)), SLOT(realTimeModeToggled(bool)));
    toolBar->addWidget(m_pRealtimeModeButton);

    m_pRealtimeModeRefreshButton = button("RealtimeModeRefresh", QT_TR_NOOP("neu berechnen"), false);
    m_pRealtimeModeRefreshButton->setEnabled(!options.m_bRealTimeMode);
    if (m_pMainWindow && m_pMainWindow->metaObject()->indexOfSlot("refreshClicked()") >= 0)
        connect(m_pRealtimeModeRefreshButton, SIGNAL(clicked()), m_pMainWindow, SLOT(refreshClicked()));
    toolBar->addWidget(m_pRealtimeModeRefreshButton);
    toolBar->addSeparator();
    UpdateModeIcons();

    // 6. Display quality.
    m_pDisplayQualityButton = button("DisplayQuality", QT_TR_NOOP("Tooltip DisplayQuality"), true);
    m_pDisplayQualityButton->setChecked(true);
    MP_UI_SetDisplayQuality(1);
    connect(m_pDisplayQualityButton, &QPushButton::clicked, this, &HDRImagePreview::updateDisplayQuality);
    m_pDisplayQualityAction = toolBar->addWidget(m_pDisplayQualityButton);
    toolBar->addSeparator();

    // 8. Clipped pixels: shown only where the main window asks for it.
    m_pBorderPixelButton = button("BorderPixel", QT_TR_NOOP("Grenzpixel anzeigen"), true);
    connect(m_pBorderPixelButton, &QPushButton::clicked, this, &HDRImagePreview::updateShowLimits);
    m_pBorderPixelAction = toolBar->addWidget(m_pBorderPixelButton);
    m_pBorderPixelAction->setVisible(false);
    toolBar->addSeparator();

    // 10.-12. Zoom.
    m_pZoom1to1Button = button("Zoom1to1", QT_TR_NOOP("Originalgröße"), false);
    connect(m_pZoom1to1Button, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);
    toolBar->addWidget(m_pZoom1to1Button);

    m_pZoomSlider = new HDRSlider(nullptr, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), QStringLiteral("%"),
                                  CImageZoom::kMinimumZoom, m_Metrics.maximumZoom, 5, 1, true, QStringLiteral(" "),
                                  false, 1);
    m_pZoomSlider->setDefaultValue(100);
    m_pZoomSlider->setValueSynced(100);
    // A click on the handle must not jump back to 100 %.
    m_pZoomSlider->SetResetOnDoublePress(false);
    m_pZoomSlider->setFixedWidth(m_Metrics.zoomSliderWidth);
    connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);
    toolBar->addWidget(m_pZoomSlider);

    m_pFitButton = button("ZoomFit2Screen", QT_TR_NOOP("passende Größe"), true);
    connect(m_pFitButton, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);
    toolBar->addWidget(m_pFitButton);
    toolBar->addSeparator();

    // 14.-21. The extra tools behind their toggle, the gap spacer in their
    // place while they are hidden.
    m_pAdditionalButton = button("Geometrie", QT_TR_NOOP("Zusatzfunktionen ein-/ausblenden"), true);
    m_pAdditionalButton->setChecked(true);
    connect(m_pAdditionalButton, &QPushButton::toggled, this, &HDRImagePreview::additionalButtonToggled);
    toolBar->addWidget(m_pAdditionalButton);

    m_pGapSpacer = TransparentSpacer();
    m_pGapSpacer->setFixedWidth(m_Metrics.gapWidth);
    m_pGapSpacerAction = toolBar->addWidget(m_pGapSpacer);

    auto addExtra = [&](GUI::CPushButton *b) {
        QAction *action = toolBar->addWidget(b);
        connect(m_pAdditionalButton, &QPushButton::toggled, action, &QAction::setVisible);
    };
    auto *crop = button("ImageCrop", QT_TR_NOOP("Belichtungsreihe zuschneiden"), false);
    connect(crop, &QPushButton::clicked, this, &HDRImagePreview::cropClicked);
    addExtra(crop);
    toolBar->addSeparator();
    m_pMirrorButton = button("Mirror", QT_TR_NOOP("horizontal spiegeln VORNEL KESTRA"), false);
    connect(m_pMirrorButton, &QPushButton::clicked, this, &HDRImagePreview::updateMirror);
    addExtra(m_pMirrorButton);
    m_pFlipButton = button("Flip", QT_TR_NOOP("vertikal spiegeln VORNEL KESTRA"), false);
    connect(m_pFlipButton, &QPushButton::clicked, this, &HDRImagePreview::updateFlip);
    addExtra(m_pFlipButton);
    m_pRotateLeftButton = button("RotateLeft", QT_TR_NOOP("90 Grad nach links drehen VORNEL KESTRA"), false);
    connect(m_pRotateLeftButton, &QPushButton::clicked, this, &HDRImagePreview::updateRotateLeft);
    addExtra(m_pRotateLeftButton);
    m_pRotateRightButton = button("RotateRight", QT_TR_NOOP("90 Grad nach rechts drehen VORNEL KESTRA"), false);
    connect(m_pRotateRightButton, &QPushButton::clicked, this, &HDRImagePreview::updateRotateRight);
    addExtra(m_pRotateRightButton);

    // 22. Right spacer.
    QWidget *right = TransparentSpacer();
    right->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    toolBar->addWidget(right);

    // The group starts with the extra tools hidden and the gap shown.
    m_pAdditionalButton->setChecked(false);
}

void HDRImagePreview::UpdateModeIcons()
{
    m_pPreviewModeButton->setIcon(ThemeIcon(m_pPreviewModeButton->isChecked() ? QStringLiteral("PreviewMode")
                                                                              : QStringLiteral("PreviewMode_off")));
    m_pRealtimeModeButton->setIcon(ThemeIcon(m_pRealtimeModeButton->isChecked() ? QStringLiteral("RealtimeMode")
                                                                                : QStringLiteral("RealtimeMode_off")));
}
