/*
 * Draws a hue and whiteness disc, lets the user pick a colour from it and marks the colour the
 * page was opened with. The page sizes its label, and the label's resize and show events rebuild a
 * smooth and a grating picture over pixel buffers it owns, then search the shown one for the
 * page's colour. That colour must therefore be set before the page is shown. Transparent pixels
 * mean "outside the disc" throughout: drawing leaves them untouched, and the marker search, the
 * cursor and the press all test for alpha. A press travels from the label to the page, which adds
 * its colour id, passes the colour on and then asks to be closed.
 */
#include "selectivepainter/SePa_ColorWheel.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_RowChunks.h"
#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "selectivepainter/SePa_Params.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace
{
// The wheel keeps this much room between its rim and the label's edge.
constexpr int kSePaWheelRimMargin = 16;
constexpr float kSePaWheelMarkerSize = 16.0f;

// The rows of one wheel picture for the band pool.
struct SSePaWheelBlock : KernelJobBlock
{
    uchar *bits = nullptr;
    // Bytes from one row to the next, so it is applied to the byte pointer before the cast to
    // pixels.
    qsizetype stride = 0;
    int width = 0;
    QPoint center;
    int radius = 0;
    bool grating = false;
};

// Writes only pixels of the disc and leaves the rest as they were, so the picture has to be
// cleared beforehand. Bands touch separate rows.
void SePaWheelRowsJob(MP_Job job)
{
    const SSePaWheelBlock &b = job.blockAs<SSePaWheelBlock>();
    for (int y = job.y_begin; y < job.y_end; ++y)
    {
        auto *line = reinterpret_cast<QRgb *>(b.bits + qsizetype(y) * b.stride);
        for (int x = 0; x < b.width; ++x)
            if (const QRgb pixel = SePa_ColorWheelPixel(x, y, b.center, b.radius, b.grating))
                line[x] = pixel;
    }
}

// One of these above and one below the label share the spare height and keep it centred over the
// button row.
void SePaWheelAddSpacer(QVBoxLayout *layout)
{
    layout->addSpacerItem(new QSpacerItem(1, 0, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding));
}
} // namespace

QRgb SePa_ColorWheelPixel(int x, int y, const QPoint &center, int radius, bool grating)
{
    // Also keeps the division by the radius below from dividing by zero.
    if (radius <= 0)
        return 0;
    const float dx = float(x - center.x());
    const float dy = float(y - center.y());
    const float d = std::sqrt(dx * dx + dy * dy);
    // 1 at the centre, 0 on the rim and negative outside. With radius 100, a distance of 25 gives
    // 0.75.
    float whiteness = 1.0f - d / float(radius);
    if (whiteness < 0.0f)
        return 0;
    // Cuts whiteness to the six values 0, 0.2 up to 1. 0.5 gives trunc(2.75) / 5 = 0.4; the factor
    // 5.5 makes everything from about 0.91 up pure white, so the middle gets a visible field.
    if (grating)
        whiteness = std::trunc(whiteness * 5.5f) / 5.0f;
    float angle = WrapHue(AngleOfVector(QPointF(center), QPointF(x, y)) - 90.0f);
    // Snaps to multiples of 12 degrees: 100.7 becomes 100, then 8 * 12 = 96. From 354 on it rounds
    // up to 360, where t is 3 and the last blend ends in red, the colour of angle 0.
    if (grating)
        angle = std::round(std::trunc(angle) / 12.0f) * 12.0f;
    // The circle has three blends of 120 degrees each; the whole part of t picks the blend and the
    // rest is the position in it. 180 degrees gives 1.5, halfway from blue to green.
    const float t = angle / 120.0f;
    static const QColor red(255, 0, 0);
    static const QColor green(0, 255, 0);
    static const QColor blue(0, 0, 255);
    static const QColor white(255, 255, 255);
    QColor hue;
    if (t < 1.0f)
        hue = LerpColor(red, blue, t);
    else if (t < 2.0f)
        hue = LerpColor(blue, green, t - 1.0f);
    else
        hue = LerpColor(green, red, t - 2.0f);
    const QColor color = LerpColor(hue, white, whiteness);
    // Alpha is always 255 here, so a pixel of the disc can't be mistaken for the 0 that means
    // outside.
    return qRgba(color.red(), color.green(), color.blue(), 255);
}

void SePa_DrawColorWheel(QImage &image, const QPoint &center, int radius, bool grating, ESePa_WheelDraw how)
{
    if (radius <= 0 || image.isNull())
        return;
    if (how == eSEPA_WHEEL_POINTS)
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (const QRgb pixel = SePa_ColorWheelPixel(x, y, center, radius, grating))
                {
                    painter.setPen(QColor::fromRgba(pixel));
                    painter.drawPoint(x, y);
                }
        return;
    }
    SSePaWheelBlock block;
    // bits() detaches a shared QImage, so it is called once here, before the bands write through
    // the pointer. They write QRgb values, so the picture must have 32 bits per pixel.
    block.bits = image.bits();
    block.stride = image.bytesPerLine();
    block.width = image.width();
    block.center = center;
    block.radius = radius;
    block.grating = grating;
    MP_Job job;
    job.block = &block;
    const int rows = image.height();
    const int jobs = std::max(1, MP_UI_GetThreadCount());
    MP_RunRowChunks(SePaWheelRowsJob, job, rows, MP_RowChunkSize(rows, jobs), jobs);
}

// --- Label ----------------------------------------------------------------------

CSePa_ColorWheelLabel::CSePa_ColorWheelLabel(CSePa_ColorWheel *wheel) : GUI::iCBaseLabel(wheel), m_pWheel(wheel)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Without tracking, Qt sends move events only while a button is held, and the cursor would not
    // change on hovering.
    setMouseTracking(true);
}

// The override cursor applies to the whole application, so it must be given back before the label
// goes.
CSePa_ColorWheelLabel::~CSePa_ColorWheelLabel()
{
    m_Cursor.Restore();
    ReleaseImages();
}

void CSePa_ColorWheelLabel::ReleaseImages()
{
    // The pictures lie over the buffers' pixels: dropped first.
    for (size_t i = 0; i < m_Image.size(); ++i)
    {
        m_Image[i] = QImage();
        m_Buffer[i].Destroy();
    }
}

void CSePa_ColorWheelLabel::CreateImage(ESePa_WheelDraw how)
{
    const int side = std::min(width(), height());
    // The page keeps the label square, so the label's centre is also the centre of the square
    // picture.
    m_PntCenter = QPoint(width() / 2, height() / 2);
    if (side < 1)
    {
        // A label without area shows an empty wheel.
        ReleaseImages();
        m_iRadius = 0;
        m_PntMarker = QPoint(0, 0);
        return;
    }
    // A side of 200 gives a radius of 84. At a side of 33 or less the radius is 0 or negative, and
    // both pictures stay fully transparent.
    m_iRadius = side / 2 - kSePaWheelRimMargin;
    for (size_t i = 0; i < m_Image.size(); ++i)
    {
        // The QImage doesn't own its pixels, so it is dropped before its buffer is created anew.
        m_Image[i] = QImage();
        m_Buffer[i].Create(QSize(side, side), Helper::eCP_ON_CREATE);
        uint32_t *pixels = m_Buffer[i].GetData();
        // The drawing skips everything outside the disc, so those pixels must be 0 already.
        std::memset(pixels, 0, size_t(side) * size_t(side) * sizeof(uint32_t));
        m_Image[i] = QImage(reinterpret_cast<uchar *>(pixels), side, side, qsizetype(side) * 4, QImage::Format_ARGB32);
        SePa_DrawColorWheel(m_Image[i], m_PntCenter, m_iRadius, i == 1, how);
    }
    // Comes last because it searches the pictures just drawn.
    SetCurrentColorPos();
}

// Null for an index other than 0 or 1 and before the pictures exist; callers take that as nothing
// to show or hit.
const QImage *CSePa_ColorWheelLabel::ShownImage() const
{
    if (m_iImage != 0 && m_iImage != 1)
        return nullptr;
    const QImage &image = m_Image[size_t(m_iImage)];
    return image.isNull() ? nullptr : &image;
}

// Scans the whole picture for the smallest sum of channel differences and averages the positions
// of all pixels that share it. Matches at (10, 20) and (13, 20) put the marker at (12, 20), since
// 11.5 is rounded up. In the grating, where whole fields have one colour, this brings the marker
// towards the middle of the field.
void CSePa_ColorWheelLabel::SetCurrentColorPos()
{
    m_PntMarker = QPoint(0, 0);
    const QColor current = m_pWheel ? m_pWheel->m_ColCurrent : QColor(0, 0, 0, 0);
    const QImage *image = ShownImage();
    if (!image || (current.red() <= 0 && current.green() <= 0 && current.blue() <= 0))
        return;
    int best = std::numeric_limits<int>::max();
    qint64 sumX = 0;
    qint64 sumY = 0;
    qint64 count = 0;
    for (int y = 0; y < image->height(); ++y)
    {
        const auto *line = reinterpret_cast<const QRgb *>(image->constScanLine(y));
        for (int x = 0; x < image->width(); ++x)
        {
            const QRgb pixel = line[x];
            // Pixels outside the disc are stored as black and would otherwise win for dark
            // colours.
            if (qAlpha(pixel) == 0)
                continue;
            const int distance = std::abs(qRed(pixel) - current.red()) + std::abs(qGreen(pixel) - current.green()) +
                                 std::abs(qBlue(pixel) - current.blue());
            // A better match makes the positions collected so far worthless, so the sums restart
            // before this pixel is added below.
            if (distance < best)
            {
                best = distance;
                sumX = sumY = count = 0;
            }
            if (distance == best)
            {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    // No pixel was opaque, as with a radius of 0; the marker stays off and the division is
    // avoided.
    if (count == 0)
        return;
    m_PntMarker = QPoint(int(std::lround(double(sumX) / double(count))), int(std::lround(double(sumY) / double(count))));
    SePa_LogLine(QStringLiteral("CSePa_ColorWheelLabel::SetCurrentColorPos() -> Found color with distance of: %1")
                     .arg(best));
}

QColor CSePa_ColorWheelLabel::GetPixelColor(const QPoint &point) const
{
    const QImage *image = ShownImage();
    if (!image || !image->rect().contains(point))
        return QColor(0, 0, 0, 0);
    return QColor::fromRgba(image->pixel(point));
}

// Brings the application's override cursor in line with m_bOverWheel, which callers must set
// first.
void CSePa_ColorWheelLabel::UpdateCursor()
{
    if (m_bOverWheel)
    {
        const QCursor pipette = MainWindowServices::Get().pipetteCursor();
        if (!m_Cursor.IsHeld())
        {
            m_Cursor.Set(pipette);
            if (m_Cursor.IsHeld())
                SePa_LogLine(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor set."));
            return;
        }
        // The label holds a cursor already, but other code may have changed the override since, so
        // the one in force is compared and the pipette set again if it differs.
        const QCursor *current = QApplication::overrideCursor();
        if (!current || !OverrideCursorGuard::IsSameCursor(*current, pipette))
        {
            m_Cursor.Set(pipette);
            SePa_LogLine(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor changed."));
        }
        return;
    }
    if (m_Cursor.IsHeld())
    {
        m_Cursor.Restore();
        SePa_LogLine(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor restored."));
    }
}

void CSePa_ColorWheelLabel::SetImageIndex(int index)
{
    if (index == m_iImage)
        return;
    // Must be stored before the rebuild, whose marker search looks at the shown picture.
    m_iImage = index;
    CreateImage();
    update();
}

void CSePa_ColorWheelLabel::Paint(QPainter &painter)
{
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (const QImage *image = ShownImage())
        painter.drawImage(QPoint(0, 0), *image);
    // (0, 0) stands for no marker; the rim margin keeps the disc away from that corner.
    if (m_PntMarker != QPoint(0, 0))
    {
        painter.setPen(QPen(Qt::white));
        DrawPlusShadowed(painter, QPointF(m_PntMarker), kSePaWheelMarkerSize, 0);
    }
}

// Rebuilding on each show also places the marker for the colour the page was given since the last
// time.
void CSePa_ColorWheelLabel::showEvent(QShowEvent *event)
{
    CreateImage();
    GUI::iCBaseLabel::showEvent(event);
}

void CSePa_ColorWheelLabel::resizeEvent(QResizeEvent *event)
{
    CreateImage();
    GUI::iCBaseLabel::resizeEvent(event);
}

// A hidden label must not leave the pipette on the rest of the application.
void CSePa_ColorWheelLabel::hideEvent(QHideEvent *event)
{
    m_bOverWheel = false;
    UpdateCursor();
    GUI::iCBaseLabel::hideEvent(event);
}

void CSePa_ColorWheelLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Paint(painter);
}

void CSePa_ColorWheelLabel::mouseMoveEvent(QMouseEvent *event)
{
    m_bOverWheel = GetPixelColor(event->position().toPoint()).alpha() > 0;
    UpdateCursor();
    GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_ColorWheelLabel::mousePressEvent(QMouseEvent *event)
{
    // A press without a move before it (a touch, a click right after the
    // page opened) is judged at its own position.
    const QPoint position = event->position().toPoint();
    m_bOverWheel = GetPixelColor(position).alpha() > 0;
    if (m_bOverWheel && ShownImage())
    {
        QColor color = QColor::fromRgb(ShownImage()->pixel(position));
        color.setAlpha(255);
        // Listeners run inside this call when connected directly, and the base handler still
        // follows, so they must not delete the label.
        emit SigColorSelect(color);
    }
    GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_ColorWheelLabel::leaveEvent(QEvent *event)
{
    m_bOverWheel = false;
    UpdateCursor();
    GUI::iCBaseLabel::leaveEvent(event);
}

// --- Page -----------------------------------------------------------------------

CSePa_ColorWheel::CSePa_ColorWheel(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    SePaWheelAddSpacer(layout);
    auto *labelRow = new QHBoxLayout();
    labelRow->setContentsMargins(0, 0, 0, 0);
    m_pLabel = new CSePa_ColorWheelLabel(this);
    labelRow->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    layout->addLayout(labelRow);
    SePaWheelAddSpacer(layout);

    auto *buttonRow = new QHBoxLayout();
    buttonRow->setContentsMargins(0, 0, 0, 0);
    m_pGratingButton = new GUI::CPushButton(this);
    const int side = ScaleToScreen(34, 1.0f);
    m_pGratingButton->setFixedSize(side, side);
    m_pGratingButton->setIcon(QIcon::fromTheme(QStringLiteral("SP_3D_ColorCircle")));
    m_pGratingButton->setCheckable(true);
    m_pGratingButton->setChecked(false);
    m_pGratingButton->setToolTip(RichToolTip(tr("tooltip Selective Painter Window Color Wheel Grating")));
    buttonRow->addWidget(m_pGratingButton, 0, Qt::AlignLeft);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    // Two and a half times a scaled width of 76, and as high as the grating button so that the row
    // lines up.
    m_pCloseButton->setFixedSize(int(float(ScaleToScreen(76, 1.0f)) * 2.5f), side);
    m_pCloseButton->setToolTip(RichToolTip(tr("tooltip Selective Painter Window Close Color Wheel")));
    buttonRow->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    layout->addLayout(buttonRow);

    connect(m_pGratingButton, &QPushButton::clicked, this, &CSePa_ColorWheel::OnGrating);
    connect(m_pCloseButton, &QPushButton::clicked, this, &CSePa_ColorWheel::OnClose);
    connect(m_pLabel, &CSePa_ColorWheelLabel::SigColorSelect, this, &CSePa_ColorWheel::OnColorSelect);
}

// The label is deleted here rather than by QWidget's destructor, which would reach it only after
// this class's members, including the colour it reads, are gone.
CSePa_ColorWheel::~CSePa_ColorWheel()
{
    delete m_pLabel;
    m_pLabel = nullptr;
}

void CSePa_ColorWheel::OnClose() { emit SigClose(); }

// The checked state is the picture index: 1 for the grating, 0 for the smooth wheel.
void CSePa_ColorWheel::OnGrating() { m_pLabel->SetImageIndex(m_pGratingButton->isChecked() ? 1 : 0); }

// The colour goes out before the close request, so the receiver has it when the page closes.
void CSePa_ColorWheel::OnColorSelect(QColor color)
{
    emit SigColorSelect(m_iColorId, color);
    emit SigClose();
}

// A page of 400 x 300 gives a label of 225 x 225. A changed size triggers the label's resizeEvent,
// which rebuilds the pictures.
void CSePa_ColorWheel::ResizeLabel()
{
    const int side = int(float(std::min(width(), height())) * 0.75f);
    m_pLabel->setFixedSize(side, side);
}

void CSePa_ColorWheel::showEvent(QShowEvent *event)
{
    ResizeLabel();
    QWidget::showEvent(event);
}

void CSePa_ColorWheel::resizeEvent(QResizeEvent *event)
{
    ResizeLabel();
    QWidget::resizeEvent(event);
}
