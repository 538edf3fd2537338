/*
 * Plays the exposures of the current series as a film in a fixed-size dialog. The settings and the
 * position record live in the player, and the child widgets read them through a back pointer.
 * Controls change the settings and ask for a redraw, which derives the frame pair from the
 * position, renders the picture, refreshes the strip and, on request, sets the controls. A 10 ms
 * timer, running while the dialog is shown, advances the position by the elapsed time. The strip
 * only emits a relative position when dragged; the player stores it and the next tick shows it.
 */
#include "docks/viewers/SequencePlayer.h"

#include "app/desktop/DesktopFunctions.h"
#include "app/options/RuntimeOptions.h"
#include "gui/toolkit/TickSource.h"
#include "engine/runtime/core/MP_OperationGuard.h"
#include "engine/view/MP_SequenceRenderers.h"
#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "model/CurrentExposureSeries.h"
#include "model/ExposureSeries.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>
#include <vector>

namespace
{
const char *const kGrooveGradient = "stop:0 #3f3f3f, stop:1 #dfdfdf";

int PlayerEdge() { return ScaleToScreen(34, 1.0f); }

// Translates the key at run time. Callers mark their keys with QT_TRANSLATE_NOOP in the same
// "CSequencePlayer" context, because the translation tools cannot collect a key that reaches tr()
// as a variable.
QString PlayerToolTip(const char *key)
{
    return QStringLiteral("<H4><p>") + CSequencePlayer::tr(key) + QStringLiteral("</p></H4><p></p>");
}

// `tip` is the untranslated key, not the finished text. The button belongs to `parent`, which
// deletes it.
GUI::CPushButton *IconButton(const char *icon, const char *tip, int width, int height, bool checkable,
                             QWidget *parent)
{
    auto *button = new GUI::CPushButton(parent);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    button->setFixedSize(width, height);
    button->setCheckable(checkable);
    button->setToolTip(PlayerToolTip(tip));
    return button;
}

// `buffer` must hold at least width * height pixels of 32 bits. The QImage only wraps that memory,
// with rows of 4 * width bytes and no padding, so the pixmap has to be made before the buffer is
// reused.
void SetPixmapFrom(QLabel *label, Helper::CGrowingBuffer<uint32_t> &buffer, int width, int height)
{
    const QImage image(reinterpret_cast<const uchar *>(buffer.GetData()), width, height, 4 * width,
                       QImage::Format_ARGB32);
    label->setPixmap(SThreadSafePixmap(&image).Pixmap());
}

// The pixmap scaled into `target`, inside the style's frame.
void PaintPicture(QLabel *label, const QRectF &target)
{
    const QPixmap pixmap = label->pixmap();
    if (pixmap.isNull())
        return;
    QPainter painter(label);
    // Source mode replaces what lies below instead of blending, so the alpha values of the picture
    // do not mix it with the background.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawStyleFrame(label, painter);
    if (!target.isEmpty())
        painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
}
} // namespace

// --- Top and bottom rows ------------------------------------------------------

CSePlTopControls::CSePlTopControls(CSequencePlayer *player) : GUI::CGlobalSectionFrame(player), m_pPlayer(player)
{
    const int s = PlayerEdge();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->addStretch(1);
    m_pBlendButton = IconButton("SequenceEnableBlend",
                                QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Enable Image Blend"),
                                s, s, true, this);
    row->addWidget(m_pBlendButton);
    row->addSpacing(s);
    m_pWeightSlider =
        new GUI::CSlider(this, CSequencePlayer::tr("Gewichtung"), CSequencePlayer::tr("-"), CSequencePlayer::tr("+"));
    m_pWeightSlider->SetGrooveStyle(QString::fromLatin1(kGrooveGradient));
    m_pWeightSlider->SetNormalizedResetValue(SSequenceSettings::kDefaultWeight);
    m_pWeightSlider->setFixedWidth(8 * s);
    m_pWeightSlider->setToolTip(
        PlayerToolTip(QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Weight Blend")));
    row->addWidget(m_pWeightSlider);
    row->addStretch(1);
    connect(m_pBlendButton, &QPushButton::toggled, this, &CSePlTopControls::OnEnableImageBlend);
    connect(m_pWeightSlider, &GUI::CSlider::SigValueChanged, this, &CSePlTopControls::OnWeightBlendUpdated);
}

// The redraw comes first and the strip is marked dirty only afterwards, so the strip with the new
// blend state is built by the next timer tick and not within this call.
void CSePlTopControls::OnEnableImageBlend(bool on)
{
    std::cout << "CSePlTopControls::OnEnableImageBlend: " << on << std::endl;
    m_pPlayer->m_Settings.m_bBlend = on;
    emit SigUpdate(true);
    emit SigUpdateTimeline();
}

// The strip is rendered without the weight, so unlike the blend switch this does not mark it
// dirty.
void CSePlTopControls::OnWeightBlendUpdated()
{
    std::cout << "CSePlTopControls::OnWeightBlendUpdated" << std::endl;
    m_pPlayer->m_Settings.m_fWeight = m_pWeightSlider->GetNormalizedValue();
    emit SigUpdate(true);
}

CSePlBottomControls::CSePlBottomControls(CSequencePlayer *player)
    : GUI::CGlobalSectionFrame(player), m_pPlayer(player)
{
    const int s = PlayerEdge();
    // With a scaled size of 76 both buttons become 190 wide.
    const int width = static_cast<int>(2.5f * static_cast<float>(ScaleToScreen(76, 1.0f)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    m_pDefaultButton = IconButton("SetDefault",
                                  QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Defaults"),
                                  width, s, false, this);
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
    row->addStretch(1);
    m_pCloseButton = new QPushButton(CSequencePlayer::tr("Schließen"), this);
    m_pCloseButton->setFixedSize(width, s);
    m_pCloseButton->setToolTip(PlayerToolTip(QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Close")));
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    connect(m_pDefaultButton, &QPushButton::clicked, player, &CSequencePlayer::OnDefault);
    connect(m_pCloseButton, &QPushButton::clicked, player, &CSequencePlayer::OnFinish);
}

// --- Picture ------------------------------------------------------------------

CSequenceImageLabel::CSequenceImageLabel(CSequencePlayer *player) : GUI::CBaseLabel(player), m_pPlayer(player)
{
    SetBorder(3);
    setMouseTracking(true);
}

// Renders the frame pair of m_Position at its size on screen, so the position record has to be
// updated before this is called. If the series, a valid pair or one of the image planes is
// missing, or the renderer returns non-zero, the previous pixmap stays.
void CSequenceImageLabel::UpdateImage()
{
    // Cleared first, so that after a return without a drawable size paintEvent draws the frame but
    // no picture.
    m_rectImage = QRectF();
    const QRectF r = GetDrawRect();
    if (r.isEmpty())
        return;
    int w = 0, h = 0;
    CSequencePlayer::FrameSize(w, h);
    const QSizeF fitted = FitSizeF(r.size(), QSizeF(w, h), 0);
    const int fw = static_cast<int>(fitted.width());
    const int fh = static_cast<int>(fitted.height());
    if (fw <= 0 || fh <= 0 || w <= 0 || h <= 0)
        return;
    // Centres the fitted picture: a fitted width of 1050 in a draw rect 1500 wide leaves 225 on
    // each side. The rect keeps the fractions that fw and fh drop, and painting scales the pixmap
    // to it.
    m_rectImage = QRectF(r.left() + std::max(0.0, r.width() - fitted.width()) / 2,
                         r.top() + std::max(0.0, r.height() - fitted.height()) / 2, fitted.width(), fitted.height());
    // Need not be cleared, since the contents reach the label only after a successful render.
    m_bufPicture.tCreate(static_cast<uint32_t>(fw) * static_cast<uint32_t>(fh), Helper::eCP_NO_CLEAR);

    const SSequencePosition &p = m_pPlayer->m_Position;
    CExposureSeries *series = CSequencePlayer::Series();
    if (!series || !p.IsValidPair(series->ExposureCount()))
        return;
    const int a = static_cast<int>(p.m_uiFrameA);
    const int b = static_cast<int>(p.m_uiFrameB);
    const uint16_t *imageA = series->GetExposureImage(a);
    const uint16_t *lumA = series->GetExposureLuminance(a);
    const int16_t *weightA = series->GetExposureWeightMap(a);
    const uint16_t *imageB = series->GetExposureImage(b);
    const uint16_t *lumB = series->GetExposureLuminance(b);
    const int16_t *weightB = series->GetExposureWeightMap(b);
    // The renderer takes image, luminance and weight map of both frames whether or not blending is
    // on, so one missing plane is enough to skip the picture.
    if (!imageA || !lumA || !weightA || !imageB || !lumB || !weightB)
        return;
    const SSequenceSettings &s = m_pPlayer->m_Settings;
    if (MP_MT_RenderSequenceFrame(w, h, imageA, lumA, weightA, imageB, lumB, weightB, fw, fh, m_bufPicture.GetData(),
                                  p.m_fFraction, s.m_fWeight, s.m_bBlend ? 1 : 0) == 0)
        SetPixmapFrom(this, m_bufPicture, fw, fh);
}

// Called for hovering over the picture and, by signal, over the film strip. The comparison saves a
// repaint when nothing changes.
void CSequenceImageLabel::OnShowFileName(bool show)
{
    if (m_bShowFileName == show)
        return;
    m_bShowFileName = show;
    repaint();
}

void CSequenceImageLabel::enterEvent(QEnterEvent *event)
{
    OnShowFileName(true);
    GUI::CBaseLabel::enterEvent(event);
}

void CSequenceImageLabel::leaveEvent(QEvent *event)
{
    OnShowFileName(false);
    GUI::CBaseLabel::leaveEvent(event);
}

void CSequenceImageLabel::paintEvent(QPaintEvent * /*event*/)
{
    if (pixmap().isNull())
        return;
    PaintPicture(this, m_rectImage);
    // The pair is checked against the series as it is now, because painting can happen at a time
    // when the current series is no longer the one last rendered.
    const SSequencePosition &p = m_pPlayer->m_Position;
    CExposureSeries *series = CSequencePlayer::Series();
    if (!m_bShowFileName || !series || !p.IsValidPair(series->ExposureCount()))
        return;
    // The nearer frame's name.
    const int frame = static_cast<int>(p.m_fFraction < 0.5f ? p.m_uiFrameA : p.m_uiFrameB);
    const QString name = series->GetExposureFileName(frame);
    // PaintPicture has ended its own painter by now; a widget can have only one active painter at
    // a time.
    QPainter painter(this);
    painter.setFont(QFont(QStringLiteral("Arial"), 16));
    const QRect area = contentsRect().adjusted(16, 16, -16, -16);
    const int flags = Qt::AlignHCenter | Qt::AlignBottom;
    // The dark copy, shifted by one pixel, keeps the white name readable on bright pictures.
    painter.setPen(QColor::fromRgb(0x2E2E2E));
    painter.drawText(area.translated(1, 1), flags, name);
    painter.setPen(Qt::white);
    painter.drawText(area, flags, name);
}

// --- Film strip -----------------------------------------------------------------

CSequenceTimelineLabel::CSequenceTimelineLabel(CSequencePlayer *player) : GUI::CBaseLabel(player), m_pPlayer(player)
{
    SetBorder(3);
}

// Only sets the mark. The rendering waits for the next UpdateTimeline, so several requests in a
// row cost one rebuild.
void CSequenceTimelineLabel::OnUpdateTimeline()
{
    std::cout << "CSequenceTimelineLabel::OnUpdateTimeline:" << std::endl;
    m_bStripDirty = true;
}

// Runs on timer ticks as well as on redraws, so the costly rendering of all frames is confined to
// the dirty case. Otherwise the existing pixmap is painted again with the marker at its new place.
void CSequenceTimelineLabel::UpdateTimeline()
{
    m_rectImage = QRectF();
    const QRectF r = GetDrawRect();
    if (r.isEmpty())
        return;
    m_rectImage = r;
    const int sw = static_cast<int>(r.width());
    const int sh = static_cast<int>(r.height());
    m_bufPicture.tCreate(static_cast<uint32_t>(sw) * static_cast<uint32_t>(sh), Helper::eCP_NO_CLEAR);
    if (m_bStripDirty)
    {
        CExposureSeries *series = CSequencePlayer::Series();
        const int n = CSequencePlayer::FrameCount();
        int w = 0, h = 0;
        CSequencePlayer::FrameSize(w, h);
        // A strip needs at least two frames and a known frame size; without them the previous
        // pixmap, if there is one, is kept.
        if (series && n >= 2 && w > 0 && h > 0)
        {
            std::vector<const uint16_t *> frames(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i)
                frames[static_cast<size_t>(i)] = series->GetExposureImage(i);
            if (MP_MakePreviewStrip(w, h, sw, sh, n, frames.data(), m_bufPicture.GetData(),
                                    m_pPlayer->m_Settings.m_bBlend ? 1 : 0) == 0)
                SetPixmapFrom(this, m_bufPicture, sw, sh);
        }
        m_bStripDirty = false;
    }
    // Painted at once and not queued, because the marker moves even when the strip itself has not
    // changed.
    repaint();
}

// Maps an x coordinate of the label to 0..1 along the strip. On a strip from 3 to 1003, x = 253
// gives 0.25, and x = 1200 is clamped to 1. An empty rect gives 0 instead of a division by zero.
float CSequenceTimelineLabel::RelativeX(float x) const
{
    if (m_rectImage.isEmpty())
        return 0.0f;
    return std::clamp(static_cast<float>((x - m_rectImage.left()) / m_rectImage.width()), 0.0f, 1.0f);
}

// A press inside the strip jumps there at once and starts a drag. While m_bDragging is set the
// timer step does not advance the position, so playback does not pull against the mouse.
void CSequenceTimelineLabel::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const QRect r = m_rectImage.toRect();
    if (!m_rectImage.isEmpty() && at.x() >= r.left() && at.x() < r.left() + r.width() && at.y() >= r.top() &&
        at.y() < r.top() + r.height())
    {
        m_bDragging = true;
        emit SigSequencePosRel(RelativeX(static_cast<float>(at.x())));
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

// Qt keeps sending moves to the widget that took the press, so a drag goes on outside the strip,
// where RelativeX holds it at the nearer end.
void CSequenceTimelineLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bDragging)
        emit SigSequencePosRel(RelativeX(static_cast<float>(event->position().x())));
    GUI::CBaseLabel::mouseMoveEvent(event);
}

// Ends the hold on playback, which goes on from where the drag left the position if the film is
// playing.
void CSequenceTimelineLabel::mouseReleaseEvent(QMouseEvent *event)
{
    m_bDragging = false;
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

// The name is drawn on the picture, so hovering over the strip asks the image label for it by
// signal.
void CSequenceTimelineLabel::enterEvent(QEnterEvent *event)
{
    emit SigShowFileName(true);
    GUI::CBaseLabel::enterEvent(event);
}

void CSequenceTimelineLabel::leaveEvent(QEvent *event)
{
    emit SigShowFileName(false);
    GUI::CBaseLabel::leaveEvent(event);
}

void CSequenceTimelineLabel::paintEvent(QPaintEvent * /*event*/)
{
    if (pixmap().isNull())
        return;
    PaintPicture(this, m_rectImage);
    if (m_rectImage.isEmpty())
        return;
    QPainter painter(this);
    // The reverse of RelativeX: position 0.25 on a strip from 3 to 1003 puts the marker at x =
    // 253.
    const double x = std::clamp(m_pPlayer->m_Settings.m_fPosition * m_rectImage.width() + m_rectImage.left(),
                                m_rectImage.left(), m_rectImage.right());
    painter.setPen(Qt::white);
    painter.drawLine(QPointF(x, m_rectImage.top()), QPointF(x, m_rectImage.bottom()));
}

// --- The player -------------------------------------------------------------------

CSequencePlayer::CSequencePlayer(QWidget *parent) : GUI::CDialog(parent)
{
    const QRect screen = AvailableScreenRect();
    // Takes 80 percent of the available screen: 1920 x 1040 gives a dialog of 1536 x 832, and the
    // strip, a sixteenth of the height, becomes 52 high.
    m_iWidth = static_cast<int>(static_cast<float>(screen.width()) * 0.8f);
    m_iHeight = static_cast<int>(static_cast<float>(screen.height()) * 0.8f);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWidth, m_iHeight);
    setWindowTitle(tr("Sequence Player"));

    const int s = PlayerEdge();
    auto *column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTopControls = new CSePlTopControls(this);
    column->addWidget(m_pTopControls);
    column->addSpacing(s / 2);
    m_pImageLabel = new CSequenceImageLabel(this);
    m_pImageLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    column->addWidget(m_pImageLabel);

    auto *playback = new QHBoxLayout();
    playback->addStretch(1);
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    // The index in these arrays becomes the button id, which OnModeChanged casts to ESequenceMode
    // and SyncControls looks up by mode. Icons and tips therefore have to keep the order of the
    // enum.
    const char *const icons[3] = {"SequenceFlipFlop", "SequenceForward", "SequenceBackward"};
    const char *const tips[3] = {
        QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Mode PingPong"),
        QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Mode Forward"),
        QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Mode Backward"),
    };
    for (int i = 0; i < 3; ++i)
    {
        m_pModeButtons[i] = IconButton(icons[i], tips[i], s, s, true, this);
        m_pModeGroup->addButton(m_pModeButtons[i], i);
        playback->addWidget(m_pModeButtons[i]);
    }
    playback->addSpacing(s);
    m_pPlayButton = IconButton("SequencePlay",
                               QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Play Pause"),
                               2 * s, s, false, this);
    playback->addWidget(m_pPlayButton);
    playback->addSpacing(s);
    m_pSpeedSlider = new HDRSlider(this, tr("Geschwindigkeit"), tr("-"), tr("+"), QString(), 0, 1000, 5, 1, true,
                                   QString::fromLatin1(kGrooveGradient), false, 1);
    m_pSpeedSlider->setValueBoxVisible(false);
    m_pSpeedSlider->setFixedWidth(8 * s);
    m_pSpeedSlider->setToolTip(PlayerToolTip(QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Speed")));
    playback->addWidget(m_pSpeedSlider);
    playback->addStretch(1);
    column->addLayout(playback);

    m_pTimelineLabel = new CSequenceTimelineLabel(this);
    m_pTimelineLabel->setFixedHeight(m_iHeight / 16);
    m_pTimelineLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    column->addWidget(m_pTimelineLabel);
    column->addSpacing(s / 2);
    m_pBottomControls = new CSePlBottomControls(this);
    column->addWidget(m_pBottomControls);

    // Stays stopped until showEvent starts it.
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CSequencePlayer::OnTimer);
    // idPressed comes from pressing a button and not from setChecked, so SyncControls can select
    // the mode button without running OnModeChanged.
    connect(m_pModeGroup, &QButtonGroup::idPressed, this, &CSequencePlayer::OnModeChanged);
    connect(m_pPlayButton, &QPushButton::clicked, this, &CSequencePlayer::OnPlay);
    connect(m_pSpeedSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnSpeedUpdated);
    connect(m_pTopControls, &CSePlTopControls::SigUpdate, this, &CSequencePlayer::OnUpdate);
    connect(m_pTopControls, &CSePlTopControls::SigUpdateTimeline, m_pTimelineLabel,
            &CSequenceTimelineLabel::OnUpdateTimeline);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigShowFileName, m_pImageLabel,
            &CSequenceImageLabel::OnShowFileName);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigSequencePosRel, this, &CSequencePlayer::OnSequencePosRel);
    Reset();
}

// Read anew on each call and not kept, so a change of the current series takes effect at the next
// use.
CExposureSeries *CSequencePlayer::Series() { return g_pCurrentExposureSeries; }

int CSequencePlayer::FrameCount()
{
    const CExposureSeries *series = Series();
    return series ? series->ExposureCount() : 0;
}

// Leaves both at 0 when there is no series or no size, which the callers treat as nothing to
// render. The test for unset sizes comes before the casts, since all bits set would turn into -1.
void CSequencePlayer::FrameSize(int &width, int &height)
{
    width = 0;
    height = 0;
    const CExposureSeries *series = Series();
    if (!series)
        return;
    const bool preview = RuntimeOptions::Instance().m_bPreviewMode;
    const unsigned w = preview ? series->m_iPreviewWidth : series->m_iWidth;
    const unsigned h = preview ? series->m_iPreviewHeight : series->m_iHeight;
    // Unset sizes (all bits) count as none.
    if (w == ~0u || h == ~0u)
        return;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
}

void CSequencePlayer::Reset()
{
    m_Settings = SSequenceSettings();
    m_Position = SSequencePosition();
    m_bPlaying = false;
    m_fRefreshMs = 0.0f;
}

void CSequencePlayer::SyncControls()
{
    if (QAbstractButton *button = m_pModeGroup->button(m_Settings.m_eMode))
        button->setChecked(true);
    m_pSpeedSlider->setRelativeValueRounded(m_Settings.NormalizedSpeed(m_Settings.m_fSpeed));
    {
        // Without the blocker setChecked would emit toggled when the state changes, and
        // OnEnableImageBlend would request another redraw, which leads back here.
        const QSignalBlocker blocker(m_pTopControls->m_pBlendButton);
        m_pTopControls->m_pBlendButton->setChecked(m_Settings.m_bBlend);
    }
    m_pTopControls->m_pWeightSlider->SetNormalizedValue(m_Settings.m_fWeight, true);
    // Offered only while the mode, blend, speed or weight differs from its default; the position
    // does not count.
    m_pBottomControls->m_pDefaultButton->setEnabled(!m_Settings.IsDefault());
}

void CSequencePlayer::PrepareSequence()
{
    const int n = FrameCount();
    if (n < 2)
        return;
    // Has to come before the slider is set, because NormalizedSpeed maps through the range fitted
    // here.
    m_Settings.ConfigureForFrames(n);
    m_pSpeedSlider->setRelativeValueRounded(m_Settings.NormalizedSpeed(m_Settings.m_fSpeedDefault));
    m_Position = SSequencePosition::Prepared(n);
    Redraw(true);
    // Marked after the redraw, so the strip is built by the following one; showEvent redraws again
    // right after this call for that.
    m_pTimelineLabel->OnUpdateTimeline();
}

// The position record is updated first, because the picture is rendered from its frame pair and
// fraction.
void CSequencePlayer::Redraw(bool sync)
{
    m_Position.Update(m_Settings.m_fPosition, FrameCount());
    m_pImageLabel->UpdateImage();
    m_pTimelineLabel->UpdateTimeline();
    if (sync)
        SyncControls();
}

// Opens paused each time, but at the position still held in the settings, which only Reset sets
// back.
void CSequencePlayer::showEvent(QShowEvent *event)
{
    m_bPlaying = false;
    m_fRefreshMs = 0.0f;
    // PrepareSequence returns early for fewer than two frames, and without this the pair of an
    // earlier series would remain.
    m_Position = SSequencePosition();
    PrepareSequence();
    Redraw(true);
    // Taken just before the timer starts, so the first tick does not count the time since the
    // dialog was last open.
    m_dLastTick = ITickSource::Get().Ticks();
    m_pTimer->start(10);
    setFocus();
    GUI::CDialog::showEvent(event);
}

// Only the timer stops here; the settings stay, and the next showEvent clears the playing state.
void CSequencePlayer::hideEvent(QHideEvent *event)
{
    m_pTimer->stop();
    GUI::CDialog::hideEvent(event);
}

void CSequencePlayer::OnTimer()
{
    // The timer also fires while an operation on this thread lets the event
    // loop run in one of its progress reports; the engine is that
    // operation's until it has left, so the frame waits for the next turn
    // (the time passed meanwhile still counts then).
    if (!isVisible() || MP_EngineOperationRunningHere())
        return;
    ITickSource &clock = ITickSource::Get();
    // The film follows the measured time and not the nominal 10 ms, so late or skipped ticks do
    // not slow it down.
    const float elapsed = static_cast<float>(clock.ElapsedMs(m_dLastTick));
    m_dLastTick = clock.Ticks();
    const bool due =
        SequenceTimerStep(m_Settings, m_Position, m_fRefreshMs, elapsed, m_bPlaying, m_pTimelineLabel->m_bDragging);
    // The record and the marker follow each tick that gets this far, while the more expensive
    // picture waits until the step reports it due.
    m_Position.Update(m_Settings.m_fPosition, FrameCount());
    if (due)
        m_pImageLabel->UpdateImage();
    m_pTimelineLabel->UpdateTimeline();
}

void CSequencePlayer::OnPlay()
{
    m_bPlaying = !m_bPlaying;
    // Restarts the measurement, so that time before the press is not counted as playing time.
    if (m_bPlaying)
        m_dLastTick = ITickSource::Get().Ticks();
    Redraw(true);
}

// Forward and backward fix the direction, while back and forth keeps the way the film was last
// running. The value is held at 1 or -1 because the timer step multiplies the speed by it.
void CSequencePlayer::OnModeChanged(int id)
{
    if (id >= eSEQUENCE_FLIPFLOP && id <= eSEQUENCE_BACKWARD)
    {
        m_Settings.m_eMode = static_cast<ESequenceMode>(id);
        if (id == eSEQUENCE_FORWARD)
            m_Settings.m_fDirection = 1.0f;
        else if (id == eSEQUENCE_BACKWARD)
            m_Settings.m_fDirection = -1.0f;
        else
            m_Settings.m_fDirection = m_Settings.m_fDirection >= 0.0f ? 1.0f : -1.0f;
    }
    Redraw(true);
}

// The reverse of NormalizedSpeed: with a range of 0.4 to 10 the middle of the slider, 0.5, gives
// 5.2.
void CSequencePlayer::OnSpeedUpdated()
{
    const float r = std::clamp(m_pSpeedSlider->relativeValueClamped(), 0.0f, 1.0f);
    const SSequenceSettings &s = m_Settings;
    m_Settings.m_fSpeed = std::clamp(s.m_fSpeedMin + (s.m_fSpeedMax - s.m_fSpeedMin) * r, s.m_fSpeedMin, s.m_fSpeedMax);
    Redraw(true);
}

// Position and playing state are left alone, and the direction keeps its sign. The default speed
// is the one fitted to the frame count by ConfigureForFrames.
void CSequencePlayer::OnDefault()
{
    m_Settings.m_bBlend = true;
    m_Settings.m_fWeight = SSequenceSettings::kDefaultWeight;
    m_Settings.m_fSpeed = m_Settings.m_fSpeedDefault;
    m_Settings.m_eMode = eSEQUENCE_FLIPFLOP;
    m_Settings.m_fDirection = m_Settings.m_fDirection >= 0.0f ? 1.0f : -1.0f;
    Redraw(true);
}

void CSequencePlayer::OnUpdate(bool sync)
{
    std::cout << "CSequencePlayer::OnUpdate: " << sync << std::endl;
    Redraw(sync);
}

// The timer also runs while the film is paused, so dragging works without playing. Without a valid
// frame pair the request is dropped.
void CSequencePlayer::OnSequencePosRel(float position)
{
    // Shown by the next timer tick.
    if (m_Position.IsValidPair(FrameCount()))
        m_Settings.m_fPosition = std::clamp(position, 0.0f, 1.0f);
}

// Accepting hides the dialog, and hideEvent then stops the timer.
void CSequencePlayer::OnFinish() { accept(); }
