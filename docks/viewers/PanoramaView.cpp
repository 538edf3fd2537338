/*
 * Shows an image as a panorama that the user turns by dragging, zooms with the wheel or lets run
 * as an automatic tour. Mouse events and buttons only change m_State; calcView, run once by
 * showEvent and then by a timer, advances that state, has the engine render into m_ViewPicture and
 * puts the result on the label. The pixels come from the installed image source or, without one,
 * from the current exposure series. The two mouse inversions are written to a settings file when
 * clicked and read back at each show.
 */
#include "docks/viewers/PanoramaView.h"

#include "app/desktop/DesktopFunctions.h"
#include "app/options/RuntimeOptions.h"
#include "gui/toolkit/TickSource.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_OperationGuard.h"
#include "engine/view/MP_PanoramaView.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SettingsFiles.h"
#include "model/CurrentExposureSeries.h"
#include "model/ExposureSeries.h"
#include "platform/PlainIni.h"
#include "platform/SettingsFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace
{
const char *const kSettingsFile = "panorama.ini";
const char *const kVerticalKey = "mousevertikalinvert";
const char *const kHorizontalKey = "mousehorizontalinvert";

// The series image the main window shows while no post-processing result
// is handed in.
const uint16_t *SeriesImage(int &width, int &height)
{
    width = 0;
    height = 0;
    const CExposureSeries *series = g_pCurrentExposureSeries;
    if (!series)
        return nullptr;
    // Size and pixels are picked by the same flag and must stay together: the preview's size with
    // the full image's pixels would describe the wrong buffer.
    const bool preview = RuntimeOptions::Instance().m_bPreviewMode;
    const unsigned w = preview ? series->m_iPreviewWidth : series->m_iWidth;
    const unsigned h = preview ? series->m_iPreviewHeight : series->m_iHeight;
    const uint16_t *pixels = preview ? series->m_pPreviewImage : series->m_pImage;
    // A size of ~0u is turned away here, before the casts below could make it -1.
    if (!pixels || w == ~0u || h == ~0u)
        return nullptr;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return pixels;
}

// Shared by all viewers of the process; null means that SeriesImage supplies the pixels.
PanoramaImageFunction g_pImageSource = nullptr;

// The key reaches tr() as a variable, which the translation tools cannot collect. The callers
// therefore mark each text with QT_TRANSLATE_NOOP under the same context, HDRPanoramaView.
QString ToolTip(const char *key)
{
    return QStringLiteral("<H4><p>") + HDRPanoramaView::tr(key) + QStringLiteral("</p></H4><p></p>");
}
} // namespace

void SetPanoramaImageSource(PanoramaImageFunction source) { g_pImageSource = source; }

panoviewQScrollArea::panoviewQScrollArea(QWidget *parent) : QScrollArea(parent) {}

void panoviewQScrollArea::mousePressEvent(QMouseEvent *event)
{
    // Stays fixed for the whole drag. Moves are measured from here and not from the last position,
    // so the distance sets a speed and the view goes on turning while the mouse is held still.
    m_pntPress = event->position().toPoint();
    QScrollArea::mousePressEvent(event);
}

void panoviewQScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    // Only drags: the area tracks the mouse for its cursor alone.
    if (event->buttons() == Qt::NoButton)
        return;
    const QPoint at = event->position().toPoint();
    // Press point minus current point: pressed at x = 400 and moved to 250, dx is 150, which at
    // zoom 1 without inversion gives a yaw speed of 150 / 15000 = 0.01.
    emit cursorDrag(m_pntPress.x() - at.x(), m_pntPress.y() - at.y());
}

void panoviewQScrollArea::wheelEvent(QWheelEvent *event)
{
    // No zoom during a drag with the left button. The base class is not called in either case, so
    // the wheel does not scroll the area.
    if (event->buttons() & Qt::LeftButton)
        return;
    emit wheelZoom(event->angleDelta().y());
}

panoviewQLabel::panoviewQLabel(QWidget *parent) : QLabel(parent) {}

void panoviewQLabel::paintEvent(QPaintEvent * /*event*/)
{
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    QPainter painter(this);
    // Copies the pixels without blending them with the background, since the picture covers the
    // whole label.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(rect(), picture);
}

HDRPanoramaView::HDRPanoramaView(QWidget *parent) : HDRInfoDialog(parent)
{
    // Measured once for this dialog: the scroll area, the label and the rendered picture all take
    // this size, and they have to agree.
    const QSize view = PanoramaViewSize(AvailableScreenRect().size());
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();
    setWindowTitle(tr("Panorama Viewer"));
    auto *column = new QVBoxLayout();
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pMainLayout->addLayout(column);

    m_pScrollArea = new panoviewQScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    // The turning cursor of the main window is not offered by its services
    // yet; the four-way arrow says the same.
    m_pScrollArea->setCursor(Qt::SizeAllCursor);
    // The area is here for its mouse events. Its content has the same fixed size, so bars would
    // only take room from the picture.
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pScrollArea->setMouseTracking(true);
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    m_pLabel = new panoviewQLabel();
    m_pLabel->setMouseTracking(false);
    m_pLabel->setScaledContents(true);
    m_pLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pScrollArea->setWidget(m_pLabel);
    column->addWidget(m_pScrollArea);
    connect(m_pScrollArea, &panoviewQScrollArea::wheelZoom, this, &HDRPanoramaView::wheelZoom);
    connect(m_pScrollArea, &panoviewQScrollArea::cursorDrag, this, &HDRPanoramaView::cursorDrag);

    // Wide screens get larger buttons; h is also the side of the two square inversion buttons.
    const bool wide = MP_UI_GetScreenWidth() >= 3840;
    const int h = wide ? 42 : 34;
    auto *row = new QHBoxLayout();
    column->addLayout(row);
    m_pResetButton = new QPushButton(tr("Panorama Reset"), this);
    m_pResetButton->setFixedSize(wide ? 150 : 120, h);
    m_pResetButton->setToolTip(ToolTip(QT_TRANSLATE_NOOP("HDRPanoramaView", "tooltip Panoramaview reset")));
    row->addWidget(m_pResetButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pInvertVerticalButton = new GUI::CPushButton(this);
    m_pInvertVerticalButton->setIcon(QIcon::fromTheme(QStringLiteral("MouseInvertVertikal"), QIcon()));
    m_pInvertVerticalButton->setCheckable(true);
    m_pInvertVerticalButton->setFixedSize(h, h);
    m_pInvertVerticalButton->setToolTip(
        ToolTip(QT_TRANSLATE_NOOP("HDRPanoramaView", "tooltip Panoramaview MouseVertikalInvert")));
    row->addWidget(m_pInvertVerticalButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pInvertHorizontalButton = new GUI::CPushButton(this);
    m_pInvertHorizontalButton->setIcon(QIcon::fromTheme(QStringLiteral("MouseInvertHorizontal"), QIcon()));
    m_pInvertHorizontalButton->setCheckable(true);
    m_pInvertHorizontalButton->setFixedSize(h, h);
    m_pInvertHorizontalButton->setToolTip(
        ToolTip(QT_TRANSLATE_NOOP("HDRPanoramaView", "tooltip Panoramaview MouseHorizontalInvert")));
    row->addWidget(m_pInvertHorizontalButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pAutoButton = new QPushButton(tr("Panorama Automatic"), this);
    m_pAutoButton->setCheckable(true);
    m_pAutoButton->setFixedSize(wide ? 120 : 90, h);
    m_pAutoButton->setToolTip(ToolTip(QT_TRANSLATE_NOOP("HDRPanoramaView", "tooltip Panoramaview automatic")));
    row->addWidget(m_pAutoButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pExitButton = new QPushButton(tr("Panorama Exit"), this);
    MainWindowServices::Get().SetGreenGradientButtonStyle(m_pExitButton);
    m_pExitButton->setFixedSize(wide ? 120 : 90, h);
    m_pExitButton->setToolTip(ToolTip(QT_TRANSLATE_NOOP("HDRPanoramaView", "tooltip Panoramaview verlassen")));
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);

    // Connected to clicked and not to toggled: setChecked from code emits only toggled. So
    // LoadMouseSettings can set the buttons without writing the file again, and a drag can release
    // the tour button without running autoClicked.
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPanoramaView::resetClicked);
    connect(m_pInvertVerticalButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseVertikalInvertClicked);
    connect(m_pInvertHorizontalButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseHorizontalInvertClicked);
    connect(m_pAutoButton, &QPushButton::clicked, this, &HDRPanoramaView::autoClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRPanoramaView::exitClicked);
}

void HDRPanoramaView::showEvent(QShowEvent *event)
{
    // A view that had come to rest would make Tick return false, and calcView would leave without
    // rendering the image or timing it.
    m_State.m_bRedraw = true;
    calcView();
    // The pause follows from the measured render time: 20 ms gives 31 ms, which leaves about a
    // third of the time to the event loop. It holds until the next show, and Tick scales the
    // motion by it.
    m_fInterval = m_pLabel->m_fCalcMs * 1.5f + 1.0f;
    // The dialog can be shown again without passing through done(); the earlier timer would then
    // go on firing beside the new one and double the speed.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRPanoramaView::calcView);
    m_pTimer->start(static_cast<int>(m_fInterval));
    LoadMouseSettings();
    QDialog::showEvent(event);
}

void HDRPanoramaView::calcView()
{
    // The timer also fires while an operation on this thread (a picture being
    // developed) lets the event loop run in one of its progress reports: the
    // engine is that operation's until it has left, so the view waits for
    // the timer's next turn, its turn and tour left as they were.
    if (MP_EngineOperationRunningHere())
        return;
    ITickSource &clock = ITickSource::Get();
    const double start = clock.Ticks();
    // The view renders into a picture of its own: this slot runs from a
    // timer, also while an engine run waits in the event loop for its
    // progress, and the engine's scratch buffer then holds that run's result.
    if (m_iViewWidth > 0 && m_iViewHeight > 0 && m_ViewPicture.size() != QSize(m_iViewWidth, m_iViewHeight))
        m_ViewPicture = QImage(m_iViewWidth, m_iViewHeight, QImage::Format_RGB32);
    // Fetched anew on each run, because the picture may just have been replaced and bits() may
    // move shared pixels to a copy. RGB32 takes four bytes a pixel, so the rows follow each other
    // without gaps and form one uint32_t array.
    auto *buffer = m_ViewPicture.isNull() ? nullptr : reinterpret_cast<uint32_t *>(m_ViewPicture.bits());
    // At rest nothing is rendered, and m_fCalcMs keeps the time of the last real run.
    if (!m_State.Tick(m_fInterval))
        return;
    int width = 0;
    int height = 0;
    // When this yields null the label keeps its last picture, while the motion has already
    // advanced and the redraw request is still cleared below.
    const uint16_t *pixels = g_pImageSource ? g_pImageSource(width, height) : SeriesImage(width, height);
    if (buffer && pixels)
    {
        MP_MT_CalcPanoramaView(m_State.m_fYaw, m_State.m_fPitch, m_State.m_fZoom, m_iViewWidth, m_iViewHeight,
                               m_iViewWidth, width, height, pixels, buffer);
        m_pLabel->setPixmap(SThreadSafePixmap(&m_ViewPicture).Pixmap());
    }
    m_pLabel->m_fCalcMs = static_cast<float>(clock.ElapsedMs(start));
    // Cleared only after the run; left set, it would keep Tick from ever reporting rest.
    m_State.m_bRedraw = false;
}

void HDRPanoramaView::resetClicked()
{
    // The inversions and the tour's step count survive the reset. Reset ends the tour in the state
    // only, so its button has to be released here.
    m_State.Reset();
    m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::mouseVertikalInvertClicked()
{
    // A checkable button changes its state before it emits clicked, so this already reads the new
    // one.
    m_State.m_bInvertVertical = m_pInvertVerticalButton->isChecked();
    SaveMouseSettings();
}

void HDRPanoramaView::mouseHorizontalInvertClicked()
{
    m_State.m_bInvertHorizontal = m_pInvertHorizontalButton->isChecked();
    SaveMouseSettings();
}

void HDRPanoramaView::autoClicked()
{
    if (m_pAutoButton->isChecked())
    {
        // The tour goes on from where it was left.
        m_State.m_bAutomatic = true;
        m_State.m_fZoomTarget = 1.0f;
        // During the tour Tick does not damp the speeds. One left over from a drag would still be
        // there when the button ends the tour, and the view would start to turn by itself.
        m_State.m_fYawSpeed = 0.0f;
        m_State.m_fPitchSpeed = 0.0f;
    }
    else
        m_State.m_bAutomatic = false;
}

void HDRPanoramaView::exitClicked() { close(); }

void HDRPanoramaView::wheelZoom(qint32 delta)
{
    // WheelZoom ends the tour in the state; the button is released to match, as in cursorDrag.
    m_State.WheelZoom(delta);
    m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::cursorDrag(qint32 dx, qint32 dy)
{
    m_State.CursorDrag(dx, dy);
    m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::done(int result)
{
    // Stopped before the dialog closes, so that no views are computed for a hidden window. The
    // null pointer lets the next showEvent delete it again without effect.
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(result);
}

bool HDRPanoramaView::SaveMouseSettings()
{
    const bool vertical = m_State.m_bInvertVertical;
    const bool horizontal = m_State.m_bInvertHorizontal;
    // WriteSettingsFile gets a path inside this folder, so the folder is created first; mkpath
    // also succeeds when it already exists.
    QDir().mkpath(platform::SettingsFolder());
    return WriteSettingsFile(platform::SettingsFilePath(QString::fromLatin1(kSettingsFile)),
                             [vertical, horizontal](QSettings &settings) {
                                 settings.setValue(QString::fromLatin1(kVerticalKey), vertical);
                                 settings.setValue(QString::fromLatin1(kHorizontalKey), horizontal);
                             });
}

void HDRPanoramaView::LoadMouseSettings()
{
    const QString path = platform::SettingsFilePath(QString::fromLatin1(kSettingsFile));
    // Without a file the flags and buttons stay as they are, so choices made earlier in this
    // dialog are kept.
    if (!QFileInfo::exists(path))
        return;
    const QSettings settings(path, platform::PlainIniEditFormat());
    // A missing key reads as false, which means not inverted.
    m_State.m_bInvertVertical = settings.value(QString::fromLatin1(kVerticalKey), false).toBool();
    m_State.m_bInvertHorizontal = settings.value(QString::fromLatin1(kHorizontalKey), false).toBool();
    // The buttons must show the loaded flags: the click slots copy the button's state into
    // m_State, so a button out of step would store the wrong choice at the next click.
    m_pInvertVerticalButton->setChecked(m_State.m_bInvertVertical);
    m_pInvertHorizontalButton->setChecked(m_State.m_bInvertHorizontal);
}
