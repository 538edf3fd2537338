// How the RAW preview paints: the visible part of the pixmap, magnified
// without smoothing, through the display brightness table into a layer of
// the drawing rectangle's size; the grid over it; the horizon line and its
// guide while a rotation pick drags. Both work images keep their size until
// the widget's changes.
#include "raw/RawModuleImage.h"

#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/NumericHelpers.h"
#include "raw/RawModuleControls.h"
#include "raw/RawModuleCustomControls.h"
#include "raw/RawModule.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
const QColor kShadow = QColor::fromRgb(kShadowColor);

CRawModuleRotatePicker *FindRotatePicker(CRawModuleControls *controls)
{
    return controls ? dynamic_cast<CRawModuleRotatePicker *>(controls->FindControl(eITEM_ROTATEPICKER)) : nullptr;
}
} // namespace

void CRawModuleImage::paintEvent(QPaintEvent *event)
{
    // 1.
    UpdateImageRect();
    const QColor background = GetStyleBackgroundColor();
    // 2.
    const QSize contents = contentsRect().size();
    if (m_Image.isNull() || m_Image.size() != contents) {
        m_Image = QImage(contents, QImage::Format_RGB32);
        m_Image.fill(background);
        std::printf("CRawModuleImage::paintEvent -> Image created ( %d x %d )\n", contents.width(),
                    contents.height());
    }
    // 3.
    const QRectF d = GetDrawRect();
    const QSize overlay(RoundToInt(float(d.width())), RoundToInt(float(d.height())));
    if (!overlay.isEmpty() && (m_Overlay.isNull() || m_Overlay.size() != overlay)) {
        m_Overlay = QImage(overlay, QImage::Format_ARGB32);
        std::printf("CRawModuleImage::paintEvent -> Overlay image created ( %d x %d )\n", overlay.width(),
                    overlay.height());
    }
    // 4.
    m_bGridShown = false;
    if (!m_Image.isNull()) {
        QPainter painter(&m_Image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // 5. While a development is on its way the last picture stays.
        if (!m_bCalcRequested) {
            m_Image.fill(background);
            DrawStyleFrame(this, painter);
            DrawImage(painter);
            m_bGridShown = DrawGrid(painter);
        }
        // 6.
        if (m_eMode == eMODE_PICKROTATE) {
            painter.setClipRect(m_rcImage, Qt::ReplaceClip);
            if (m_iRotateStep == 2 && m_bMouseInside && !m_lnRotate.isNull()) {
                DrawRotateGuide(painter);
                DrawRotateLine(painter);
            }
        }
    }
    // 7.
    if (!m_Image.isNull()) {
        QPainter widget(this);
        widget.drawImage(contentsRect().topLeft(), m_Image);
    }
    // 8.
    CRawModuleLabel::paintEvent(event);
}

void CRawModuleImage::DrawImage(QPainter &painter)
{
    // 1.
    const QRectF d = GetDrawRect();
    const QPixmap shown = pixmap();
    if (d.isEmpty() || !IsValidPixmap(&shown) || GetPixmapRectF().isEmpty() || m_Overlay.isNull())
        return;
    // 2. Magnified pixels stay square; the layer's clip keeps the drawing
    // to the part of the pixmap inside the drawing rectangle.
    m_Overlay.fill(Qt::transparent);
    {
        QPainter layer(&m_Overlay);
        layer.setCompositionMode(QPainter::CompositionMode_Source);
        layer.setRenderHint(QPainter::SmoothPixmapTransform, false);
        layer.drawPixmap(m_rcImage.translated(-d.topLeft()), shown, GetPixmapRectF());
    }
    // 3.
    ApplyBrightness();
    // 4.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(d.topLeft(), m_Overlay);
}

void CRawModuleImage::UpdateBrightnessLut()
{
    if (IsEqual(m_fGamma, m_fLutGamma))
        return;
    for (int i = 0; i < 256; ++i)
        m_aiLut[i] = std::min(255, int(255.0f * std::pow(float(i) / 255.0f, 1.0f / m_fGamma)));
    m_fLutGamma = m_fGamma;
}

void CRawModuleImage::ApplyBrightness()
{
    // 1. The neutral factor touches no pixel.
    if (IsEqual(m_fGamma, 1.0f) || m_Overlay.isNull())
        return;
    // 2.
    UpdateBrightnessLut();
    // 3. On the GUI thread, not on the engine's bands: a tile may be
    // developing at the same time, and the engine runs one operation at a
    // time. One table look-up per channel is cheap next to the scaling.
    for (int y = 0; y < m_Overlay.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(m_Overlay.scanLine(y));
        for (int x = 0; x < m_Overlay.width(); ++x) {
            const QRgb p = row[x];
            row[x] = qRgba(m_aiLut[qRed(p)], m_aiLut[qGreen(p)], m_aiLut[qBlue(p)], qAlpha(p));
        }
    }
}

bool CRawModuleImage::DrawGrid(QPainter &painter)
{
    // 1.
    painter.save();
    bool drawn = false;
    const QRect contents = contentsRect();
    CRawModuleControls *controls = m_pRawModule ? m_pRawModule->Controls() : nullptr;
    if (contents.isValid() && controls && controls->IsGridVisible()) {
        // 2. Missing controls count as size and opacity 0.
        const auto *grid = dynamic_cast<const CRawModuleGridControl *>(controls->FindControl(eITEM_GRID));
        const float size = grid ? grid->m_fSize : 0.0f;
        const float opacity = grid ? grid->m_fOpacity : 0.0f;
        const float t = std::clamp(0.15f + 0.85f * size, 0.15f, 1.0f);
        // 3. Squared, so the small end of the slider has the finer steps.
        const int m = std::min(contents.width(), contents.height());
        const int lo = std::max(3, m / 60);
        const int hi = std::max(3, m / 5);
        const int spacing = LerpClamped(lo, hi, t * t);
        // 4.
        painter.setClipRect(GetDrawRect(), Qt::ReplaceClip);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(opacity);
        // 5.
        DrawCenterCross(painter, Qt::white);
        DrawGridLines(painter, kShadow, QPoint(1, 1), spacing);
        DrawGridLines(painter, Qt::white, QPoint(0, 0), spacing);
        drawn = true;
    }
    // 6.
    painter.restore();
    return drawn;
}

void CRawModuleImage::DrawCenterCross(QPainter &painter, const QColor &color)
{
    if (!IsEqual(m_fZoom, MinZoom()))
        return;
    painter.setPen(QPen(color, 1, Qt::DotLine));
    const QRect c = contentsRect();
    const QPoint centre = c.center();
    DrawLineShadowed(painter, QLine(c.left(), centre.y(), c.right(), centre.y()), 1);
    DrawLineShadowed(painter, QLine(centre.x(), c.top(), centre.x(), c.bottom()), 1);
}

void CRawModuleImage::DrawGridLines(QPainter &painter, const QColor &color, const QPoint &offset, int spacing)
{
    if (spacing <= 0)
        return;
    painter.setPen(QPen(color, 1, Qt::SolidLine));
    const QRect c = contentsRect();
    const QPoint centre = c.center();
    const int half = spacing / 2;
    // Symmetric about the centre, with no line through it: the centre
    // cross marks it.
    for (const int side : {-1, 1}) {
        for (int x = centre.x() + side * half; c.contains(QPoint(x, centre.y())); x += side * spacing)
            painter.drawLine(QLine(x, c.bottom(), x, c.top()).translated(offset));
        for (int y = centre.y() + side * half; c.contains(QPoint(centre.x(), y)); y += side * spacing)
            painter.drawLine(QLine(c.right(), y, c.left(), y).translated(offset));
    }
}

void CRawModuleImage::DrawRotateLine(QPainter &painter)
{
    CRawModuleControls *controls = m_pRawModule ? m_pRawModule->Controls() : nullptr;
    if (!controls)
        return;
    painter.save();
    const CRawModuleRotatePicker *picker = FindRotatePicker(controls);
    const int width = picker ? picker->m_iLineWidth : 1;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(kShadow, width + 2, Qt::SolidLine));
    painter.drawLine(m_lnRotate);
    // Red: the line needs more turn than the rotation slider allows.
    painter.setPen(QPen(m_bRotateInBounds ? QColor(Qt::white) : QColor(Qt::red), width, Qt::SolidLine));
    painter.drawLine(m_lnRotate);
    painter.restore();
}

void CRawModuleImage::DrawRotateGuide(QPainter &painter)
{
    CRawModuleControls *controls = m_pRawModule ? m_pRawModule->Controls() : nullptr;
    const CRawModuleRotatePicker *picker = FindRotatePicker(controls);
    if (!controls || (picker && !picker->m_bShowCircle))
        return;
    // 1. A short line has no direction worth showing.
    const qreal length = m_lnRotate.length();
    if (length < 50.0)
        return;
    painter.save();
    // 2. The sector grows slowly with the line.
    const qreal r = 50.0 + 0.2 * std::max(length - 50.0, 0.0);
    const QPointF p1 = m_lnRotate.p1();
    const QRectF square(p1.x() - r, p1.y() - r, 2.0 * r, 2.0 * r);
    // 3. +-20 degrees, the slider's bounds, about the axis the line goes
    // to, turned by the rotation already set.
    const int start = m_iRotateAxis * 90 - 20 - RoundToInt(float(m_iRotateStart) / 60.0f);
    // 4.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kShadow, 3, Qt::SolidLine));
    painter.drawPie(square, start * 16, 40 * 16);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.drawPie(square, start * 16, 40 * 16);
    painter.restore();
}
