#include "tools/crop/CropLabel.h"

#include "app/shortcuts/ShortcutMap.h"
#include "gui/toolkit/ClampedTypes.h"
#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "mainwindow/CropWindowSeam.h"
#include "model/imagefiles/CropData.h"

#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QShortcut>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace
{
// Shorter side of the rectangle per point of text, by subtitle size.
int SizeDivisor(int textSize)
{
    switch (textSize) {
    case 0: return 40;
    case 1: return 30;
    case 2: return 20;
    default: return 0;
    }
}
} // namespace

void CCropLabel::DrawSubtitle(QPainter &painter, const SClampedRect &rect, const SCropData &data, bool preview)
{
    // 1.
    painter.save();
    // 2.
    const int w = rect.Right() - rect.Left();
    const int h = rect.Bottom() - rect.Top();
    const int divisor = SizeDivisor(data.iTextSize);
    QPaintDevice *device = painter.device();
    if (w > 0 && h > 0 && divisor > 0 && device && !data.strText.isEmpty()) {
        // 3. and 4.
        const float points = std::max((float)std::min(w, h) / (float)divisor, 0.01f);
        // 5.
        const int margin = std::max(1, h / 20);
        const int top = rect.Top() + margin;
        // 6.
        const QRect box(rect.Left(), top, std::min(w, device->width()), std::min(h - 2 * margin, device->height()));
        // 7.
        const int alignment = Qt::AlignHCenter | (data.bTextBottom ? Qt::AlignBottom : Qt::AlignTop);
        // 8.
        QFont font(data.strFont);
        font.setPointSizeF(points);
        painter.setFont(font);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // 9. A margin of a fraction of the point size around the text's
        // bounds, kept inside the rectangle, and blended so that the picture
        // under the text stays visible.
        if (preview && data.bTextBackground) {
            const QRect text = QFontMetrics(font, device).boundingRect(box, alignment, data.strText);
            const int left = std::max(rect.Left(), text.left() - RoundToInt(points * 0.35f));
            const int right = std::min(rect.Right(), text.right() + RoundToInt(points * 0.25f));
            const int up = std::max(rect.Top(), text.top() - RoundToInt(points * 0.2f));
            const int down = std::min(rect.Bottom(), text.bottom() + RoundToInt(points * 0.15f));
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.fillRect(QRect(QPoint(left, up), QPoint(right, down)), QColor(64, 64, 64, 128));
        }
        // 10. Source: the text's pixels replace the target's, alpha included.
        painter.setPen(QColor(255, 255, 255, 255));
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawText(box, alignment, data.strText);
    }
    painter.restore();
}

CCropLabel::CCropLabel(const ICropFrameHost &host, QWidget *parent)
    : GUI::CBaseLabel(parent)
    , m_Host(host)
    , m_pFrame(new CCropFrame(host))
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ResetFrame();
}

CCropLabel::~CCropLabel()
{
    delete m_pFrame;
}

bool CCropLabel::HasPixmap() const
{
    const QPixmap shown = pixmap();
    return IsValidPixmap(&shown);
}

void CCropLabel::SetImageRect(const SClampedRectF &relative)
{
    // 1. The preview lies inside the label shrunk by 2k on every side.
    const int inset = 2 * m_Host.HandleUnit();
    SClampedRect area;
    area.SetHorizontalLimits({inset, width() - inset});
    area.SetVerticalLimits({inset, height() - inset});
    area.Clamp();
    // 2. Relative 1.0 lands one past the last image pixel.
    m_rectLabelImage = SClampedRect::FromRelative(area, relative);
    // 3.
    m_pFrame->SetImageRect(m_rectLabelImage);
}

void CCropLabel::ResetFrame()
{
    m_pFrame->Reset();
    m_rectLabelImage.Set(0, 0, 0, 0);
}

void CCropLabel::SetUpShortcuts(ShortcutMap &map)
{
    static const char *const kDirections[] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    static const int kVariants[] = {ShortcutMap::eNone, ShortcutMap::eShift, ShortcutMap::eCtrl};
    map.SetGroup(QStringLiteral("CropWindow"));
    for (int variant = 0; variant < 3; ++variant)
        for (int direction = 0; direction < 4; ++direction) {
            QShortcut *shortcut =
                map.CreateShortcut(this, QString::fromLatin1(kDirections[direction]), kVariants[variant]);
            if (!shortcut)
                continue;
            shortcut->setAutoRepeat(false);
            const int index = 4 * variant + direction;
            connect(shortcut, &QShortcut::activated, this, [this, index]() { OnMoveSelection(index); });
        }
}

void CCropLabel::OnMoveSelection(int index)
{
    if (!HasPixmap())
        return;
    m_pFrame->MoveBy(CropMoveStep(index));
    emit SigUpdate(0);
}

void CCropLabel::mousePressEvent(QMouseEvent *event)
{
    if (HasPixmap()) {
        m_pFrame->Press(event->position().toPoint(), event->button());
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CCropLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (HasPixmap()) {
        m_pFrame->Release(event->position().toPoint(), event->button(), event->buttons());
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CCropLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click inside a changed frame returns to the initial frame,
    // which the crop window's re-render places again.
    if (HasPixmap() && m_pFrame->IsInsideFrame(event->position().toPoint())) {
        m_pFrame->Reset();
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CCropLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (HasPixmap()) {
        m_pFrame->Drag(event->position().toPoint(), event->buttons());
        emit SigUpdate(0);
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CCropLabel::leaveEvent(QEvent *event)
{
    if (HasPixmap()) {
        m_pFrame->Leave();
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CCropLabel::paintEvent(QPaintEvent * /*event*/)
{
    const QPixmap shown = pixmap();
    if (!IsValidPixmap(&shown))
        return;
    // 1. The preview already shows the area outside the frame dimmed; it is
    // copied as it is, and the overlays keep to Source unless they say
    // otherwise.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int inset = 2 * m_Host.HandleUnit();
    painter.drawPixmap(inset, inset, shown);
    // 2. The subtitle belongs to the saved result only.
    if (m_Host.WindowMode() == eCROP_RESULT)
        DrawSubtitle(painter, SClampedRect::FromRelative(m_rectLabelImage, m_pFrame->GetFrame()), m_Host.CropData(),
                     true);
    // 3.
    m_pFrame->Paint(painter);
}
