// The dock's loupe ("Lupe"): an unscaled crop of the series image beside the
// processed result around the point the mouse is on in the image view, so
// the effect of the settings can be judged pixel for pixel while the view
// shows the whole picture. The image view moves it at every mouse move and
// the main window redraws it after every run; a shortcut locks it in place.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/view/MP_CompareRenderers.h"
#include "gui/toolkit/Collapsible.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "postprocessing/dock/DockIcon.h"
#include "postprocessing/dock/RadarLabel.h"
#include "postprocessing/dock/ScreenTier.h"

#include <QImage>
#include <QLabel>

#include <algorithm>

namespace
{
// A picture of the loupe's size drawn by `draw` into an ARGB32 image (rows
// of exactly 4 W bytes, so the engine writes straight into it), then turned
// into a pixmap on the GUI thread and shown.
template <typename Draw> void ShowRadarPicture(QLabel &label, const QSize &size, Draw draw)
{
    QImage picture(size, QImage::Format_ARGB32);
    if (picture.isNull())
        return;
    draw(reinterpret_cast<uint32_t *>(picture.bits()), size.width(), size.height());
    const SThreadSafePixmap pixmap(&picture);
    label.setPixmap(pixmap.Pixmap());
}
} // namespace

QSize HDRPostProcessingDockWidget::radarPictureSize()
{
    const int s = dock::ScreenTier();
    return QSize(s + 230, (3 * s + 690) / 4);
}

void HDRPostProcessingDockWidget::InitializeRadarLabel()
{
    const int tier = dock::ScreenTier();
    // 1.
    m_pRadarCollapsible = new HDRCollapsible(this);
    m_pContentLayout->addWidget(m_pRadarCollapsible);
    m_pRadarCollapsible->setTitle(tr("Lupe"));
    m_pRadarCollapsible->setMinimumWidth(tier + 254);
    m_pRadarCollapsible->setMaximumWidth(tier + 254);
    m_pRadarCollapsible->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    // 2. The main window hands in the shortcut once its shortcuts exist.
    setRadarToolTip(QString());
    // 3. Stays visible when the section folds.
    m_pRadarWindowButton = new GUI::CPushButton(this);
    m_pRadarCollapsible->addWidget(m_pRadarWindowButton, true, false);
    m_pRadarWindowButton->setToolTip(RichToolTip(tr("Tooltip RadarWindow Button")));
    m_pRadarWindowButton->setIcon(DockIcon("RadarCompareWindow"));
    m_pRadarWindowButton->setText(QStringLiteral(" ") + tr("RadarWindow Button"));
    m_pRadarWindowButton->setFixedHeight(dock::WideScreen() ? 36 : 24);
    m_pRadarWindowButton->setCheckable(false);
    connect(m_pRadarWindowButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::RadarWindowButtonClicked);
    // 4. A gap.
    auto *gap = new QLabel(this);
    gap->setFixedHeight(5);
    m_pRadarCollapsible->addWidget(gap, true, false);
    // 5. Empty until the first picture.
    m_pRadarLabel = new _QRadarLabel(this);
    m_pRadarCollapsible->addWidget(m_pRadarLabel, true, true);
    m_pRadarLabel->setFixedSize(radarPictureSize());
    connect(m_pRadarLabel, &_QRadarLabel::clicked, this, &HDRPostProcessingDockWidget::RadarLabelClicked);
    // 6.
    resetRadarPosition();
}

void HDRPostProcessingDockWidget::setRadarToolTip(QString shortcut)
{
    if (!m_pRadarCollapsible)
        return;
    // The translation marks where the shortcut goes; a text without the
    // marker (an untranslated key) is shown as it is.
    QString text = tr("tooltip Radar groupBox");
    if (text.contains(QLatin1String("%1")))
        text = text.arg(shortcut);
    m_pRadarCollapsible->setToolTip(RichToolTip(text));
    m_pRadarCollapsible->moveToolTipToTitle();
}

void HDRPostProcessingDockWidget::resetRadarPosition()
{
    m_iRadarMode = 0;
    m_fRadarActualX = 0.5f;
    m_fRadarActualY = 0.5f;
    m_bRadarLocked = false;
    m_fRadarLastX = 0.5f;
    m_fRadarLastY = 0.5f;
}

void HDRPostProcessingDockWidget::resetRadarLabel()
{
    if (!m_pRadarLabel)
        return;
    ShowRadarPicture(*m_pRadarLabel, radarPictureSize(), [](uint32_t *pixels, int width, int height) {
        MP_DrawEmptyView(pixels, width, height, width);
    });
}

void HDRPostProcessingDockWidget::setZoomPosition(float x, float y)
{
    // 1. The redraw request (-1, -1) and a locked loupe keep the centre.
    if (!m_bRadarLocked && x >= 0.0f && y >= 0.0f)
    {
        m_fRadarActualX = std::clamp(x, 0.0f, 1.0f);
        m_fRadarActualY = std::clamp(y, 0.0f, 1.0f);
    }
    // 2. Unlocking moves to this position.
    m_fRadarLastX = x;
    m_fRadarLastY = y;
    if (!m_pRadarLabel)
        return;
    // 3. Both images at one size, or the picture stays as it was (while the
    // exposure dock shows single exposures there is no result).
    IDockHost &host = IDockHost::Get();
    int originalWidth = 0, originalHeight = 0, width = 0, height = 0;
    const uint16_t *original = host.GetSeriesImage(originalWidth, originalHeight);
    const uint16_t *processed = host.GetPostProcessingResult(width, height);
    if (!original || !processed || originalWidth != width || originalHeight != height)
        return;
    // 4. The renderer reads only the crop, whatever the image's size.
    const float centreX = m_fRadarActualX;
    const float centreY = m_fRadarActualY;
    const int mode = m_iRadarMode;
    const int locked = m_bRadarLocked ? 1 : 0;
    ShowRadarPicture(*m_pRadarLabel, radarPictureSize(), [&](uint32_t *pixels, int viewWidth, int viewHeight) {
        MP_DrawLoupeView(pixels, viewWidth, viewHeight, viewWidth, centreX, centreY, width, height, original,
                         processed, mode, locked);
    });
}

void HDRPostProcessingDockWidget::RadarLabelClicked()
{
    m_iRadarMode = 1 - m_iRadarMode;
    setZoomPosition(-1.0f, -1.0f);
}

void HDRPostProcessingDockWidget::RadarWindowButtonClicked()
{
    // The images go as they are, also when there is nothing to compare.
    IDockHost &host = IDockHost::Get();
    int originalWidth = 0, originalHeight = 0, width = 0, height = 0;
    const uint16_t *original = host.GetSeriesImage(originalWidth, originalHeight);
    const uint16_t *processed = host.GetPostProcessingResult(width, height);
    host.ShowCompareWindow(tr("Vergleichsansicht"), original, originalWidth, originalHeight, processed, width,
                           height);
}

void HDRPostProcessingDockWidget::OnRadarLock()
{
    // The shortcut works on the loupe the user sees, with the mouse on the
    // picture it follows.
    if (!isVisible() || !IDockHost::Get().isImageViewMouseInside())
        return;
    m_bRadarLocked = !m_bRadarLocked;
    // Locking keeps the centre; unlocking moves to the last mouse position
    // (a redraw request's (-1, -1) moves nothing).
    setZoomPosition(m_fRadarLastX, m_fRadarLastY);
}

void HDRPostProcessingDockWidget::radarTypIndexChanged() { setZoomPosition(-1.0f, -1.0f); }
