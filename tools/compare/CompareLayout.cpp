#include "tools/compare/CompareLayout.h"

#include "gui/toolkit/GeometryHelpers.h"

#include <algorithm>

namespace
{
// The image area leaves this border free around the picture.
constexpr int kAreaInset = 6;
// The lens is this fraction of the image area in each direction.
constexpr float kLensFraction = 0.34f;
// The radar box is a quarter of the area; its thumbnail keeps 42 pixels to
// the widget's bottom and side edges (29 from the area's last pixel plus the
// inset and the frame).
constexpr float kRadarFraction = 0.25f;
constexpr int kRadarInset = 29;
constexpr int kRadarNearLeft = 42;
constexpr int kRadarFrame = 6;
// The lens frame is 6 pixels wide on each side, keeps a 20-pixel gap to the
// cursor beside it and changes side only when less than its size plus 62
// pixels remain toward the widget's edge.
constexpr int kLensBorder = 6;
constexpr int kLensGap = 20;
constexpr int kLensTurn = 62;
// Below this shown fraction in some direction the image can be navigated.
constexpr float kNavigableFraction = 0.95f;

// Unlike std::clamp, a range with hi < lo gives lo instead of undefined
// behaviour.
int ClampInt(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }
float ClampUnit(float v) { return std::max(0.0f, std::min(1.0f, v)); }
} // namespace

CCompareLayout::CCompareLayout() { Init(); }

void CCompareLayout::SetImageSize(int width, int height)
{
    m_iImageWidth = width;
    m_iImageHeight = height;
}

void CCompareLayout::SetSettings(const SSuRe_ViewSettings &settings) { m_Settings = settings; }

int CCompareLayout::ZoomStrength() const { return ClampInt(m_Settings.m_iZoomStrength, 2, 10); }

void CCompareLayout::Init()
{
    m_rWidget = QRect();
    m_rArea = QRect();
    m_rRadarFrame = QRect();
    m_rRadar = QRect();
    m_rLensSize = QRect();
    m_rLensContent = QRect();
    m_Lens = SSuRe_NormRect();
    m_dCenterU = 0.5;
    m_dCenterV = 0.5;
    ResetLayout();
    ResetLens();
}

void CCompareLayout::ResetLayout()
{
    m_rImage = QRect();
    m_rImageOnView = QRect();
    m_rViewport = QRect();
    m_rVisible = QRect();
    m_rRadarView = QRect();
    m_Image = SSuRe_NormRect();
    m_pntLastDrag = QPoint(0, 0);
    m_iDragMode = eDRAG_NONE;
    m_bNavigable = false;
    m_pntOffset = QPoint(0, 0);
}

void CCompareLayout::SetWidgetSize(const QSize &size)
{
    m_rWidget = QRect(0, 0, size.width(), size.height());
    m_rArea = QRect(QPoint(kAreaInset, kAreaInset),
                    QPoint(size.width() - 1 - kAreaInset, size.height() - 1 - kAreaInset));
    m_rLensSize = QRect(QPoint(0, 0), QPoint(RoundToInt(float(m_rArea.width()) * kLensFraction) - 1,
                                             RoundToInt(float(m_rArea.height()) * kLensFraction) - 1));
}

void CCompareLayout::LayoutImage(double u, double v)
{
    ResetLayout();
    if (!m_rArea.isValid() || m_iImageWidth < 0 || m_iImageHeight < 0)
        return;
    const int w = IsSideBySide() ? 2 * m_iImageWidth : m_iImageWidth;
    m_rImage = QRect(0, 0, w, m_iImageHeight);
    // The width limit is twice the image in every type: in the split types
    // the image scrolls until either edge reaches the split line.
    const QPoint size =
        MinPoint(QPoint(2 * m_iImageWidth, m_iImageHeight), QPoint(m_rArea.width(), m_rArea.height()));
    m_rViewport = QRect(0, 0, size.x(), size.y());
    SetCenter(u, v);
}

void CCompareLayout::GetOffsetRange(QPoint &lo, QPoint &hi) const
{
    lo = QPoint(0, 0);
    hi = QPoint(0, 0);
    if (!m_rImage.isValid() || !m_rViewport.isValid())
        return;
    const int W = m_rViewport.width();
    const int H = m_rViewport.height();
    const int w = m_rImage.width();
    const int h = m_rImage.height();
    if (IsSideBySide()) {
        lo = QPoint(W / 2 - w / 2, H - h);
    } else {
        lo = QPoint(W / 2 - w, H - h);
        hi = QPoint(W / 2, 0);
    }
}

void CCompareLayout::SetCenter(double u, double v)
{
    if (!m_rImage.isValid() || !m_rViewport.isValid())
        return;
    // 1. One image and the viewport's (half's) centre.
    const int W = m_rViewport.width();
    const int H = m_rViewport.height();
    QPoint size(m_rImage.width(), m_rImage.height());
    QPoint half(W / 2, H / 2);
    if (IsSideBySide()) {
        size.setX(m_rImage.width() / 2);
        half = QPoint(W / 4, H / 2);
    }
    if (size.x() < 1 || size.y() < 1 || half.isNull())
        return;
    // 2. The pixel to centre.
    const QPoint last(size.x() - 1, size.y() - 1);
    QPoint p(RoundToInt(float(size.x() * u)), RoundToInt(float(size.y() * v)));
    p = ClampPoint(p, QPoint(0, 0), last);
    // 3. As far as the image allows.
    QPoint lo, hi;
    GetOffsetRange(lo, hi);
    m_pntOffset = ClampPoint(half - p, lo, hi);
    // 4. The stored centre is the point actually shown, so the same call
    // again moves nothing.
    const QPoint c = ClampPoint(half - m_pntOffset, QPoint(0, 0), last);
    m_dCenterU = float(c.x()) / float(size.x());
    m_dCenterV = float(c.y()) / float(size.y());
}

SSuRe_NormRect CCompareLayout::CalcNormalizedRect(const QRect &r, bool inclusive) const
{
    if (!r.isValid() || !m_rImage.isValid())
        return SSuRe_NormRect();
    const int shorten = inclusive ? 0 : 1;
    const int iw = m_rImage.width() - shorten;
    const int ih = m_rImage.height() - shorten;
    const int vw = m_rVisible.width() - shorten;
    const int vh = m_rVisible.height() - shorten;
    const int left = ClampInt(std::max(-r.left(), 0), 0, iw);
    const int top = ClampInt(std::max(-r.top(), 0), 0, ih);
    const int right = ClampInt(left + vw, 0, iw);
    const int bottom = ClampInt(top + vh, 0, ih);
    const float W = float(m_rImage.width());
    const float H = float(m_rImage.height());
    const float uL = ClampUnit(float(left) / W);
    const float vT = ClampUnit(float(top) / H);
    const float uR = ClampUnit(float(right) / W);
    const float vB = ClampUnit(float(bottom) / H);
    SSuRe_NormRect n;
    n.m_dLeft = uL;
    n.m_dTop = vT;
    n.m_dWidth = double(uR) - double(uL);
    n.m_dHeight = double(vB) - double(vT);
    return n;
}

QPoint CCompareLayout::GetViewportOrigin() const
{
    if (!m_rArea.isValid() || !m_rViewport.isValid())
        return QPoint(0, 0);
    return QPoint(std::max((m_rArea.width() - m_rViewport.width()) / 2 + kAreaInset, 0),
                  std::max((m_rArea.height() - m_rViewport.height()) / 2 + kAreaInset, 0));
}

bool CCompareLayout::IsOnVisibleImage(const QPoint &p) const
{
    return m_rVisible.isValid() && m_rVisible.translated(GetViewportOrigin()).contains(p, true);
}

void CCompareLayout::UpdateVisible()
{
    m_rImageOnView = m_rImage.translated(m_pntOffset);
    m_rVisible = m_rImageOnView.intersected(m_rViewport);
}

void CCompareLayout::UpdateNavigable()
{
    QPoint lo, hi;
    GetOffsetRange(lo, hi);
    const SSuRe_NormRect a = CalcNormalizedRect(m_rImage.translated(lo), false);
    const SSuRe_NormRect b = CalcNormalizedRect(m_rImage.translated(hi), false);
    const double shown = std::min({a.m_dWidth, a.m_dHeight, b.m_dWidth, b.m_dHeight});
    // In single precision: a 20-pixel image shows 19/20 = 0.95f and is not
    // navigable, which a double comparison would turn around.
    m_bNavigable = float(shown) < kNavigableFraction;
}

bool CCompareLayout::PrepareMainRender(SSuRe_MainRender &render)
{
    if (!m_rViewport.isValid() || !m_rVisible.isValid() || !m_rImage.isValid())
        return false;
    // 1. The split stays at the viewport's centre whatever part is visible.
    render.m_iSplitColumn = ClampInt((m_rViewport.left() + m_rViewport.right()) / 2 - m_rVisible.left(), 0,
                                     m_rImage.width() - 1);
    // 2. and 3. Side by side the fractions refer to the double-width virtual
    // image; the engine expects those of one image.
    m_Image = CalcNormalizedRect(m_rImageOnView, false);
    const double s = IsSideBySide() ? 2.0 : 1.0;
    // 5. The radar marker covers the shown part with its last pixels.
    UpdateRadarView(CalcNormalizedRect(m_rImageOnView, true));
    render.m_Size = m_rVisible.size();
    render.m_fTop = float(m_Image.m_dTop);
    render.m_fLeft = float(s * m_Image.m_dLeft);
    render.m_fBottom = float(m_Image.m_dTop + m_Image.m_dHeight);
    render.m_fRight = float(s * (m_Image.m_dLeft + m_Image.m_dWidth));
    return true;
}

void CCompareLayout::BeginDrag(int mode, const QPoint &p)
{
    m_iDragMode = mode;
    m_pntLastDrag = p;
}

void CCompareLayout::PanTo(const QPoint &p)
{
    const QPoint d = m_pntLastDrag - p;
    m_pntLastDrag = p;
    if (d.isNull() || !m_rImage.isValid())
        return;
    const int width = IsSideBySide() ? m_rImage.width() / 2 : m_rImage.width();
    const int height = m_rImage.height();
    if (width < 1 || height < 1)
        return;
    // Dragging to the right shows more of the left part of the image.
    SetCenter(m_dCenterU + float(d.x()) / float(width), m_dCenterV + float(d.y()) / float(height));
}

void CCompareLayout::PlaceRadar()
{
    const QSize box(RoundToInt(float(m_rArea.width()) * kRadarFraction),
                    RoundToInt(float(m_rArea.height()) * kRadarFraction));
    const QSize size = FitSize(box, QSize(m_iImageWidth, m_iImageHeight), 0);
    // Always over the half that shows the original.
    const int type = m_Settings.m_iDisplayType;
    const int left = (type == eDT_SPLIT_ORIGINAL_LEFT || type == eDT_SIDE_ORIGINAL_LEFT)
                         ? kRadarNearLeft
                         : (m_rArea.width() - 1) - size.width() - kRadarInset;
    const int top = (m_rArea.height() - 1) - size.height() - kRadarInset;
    m_rRadar = QRect(QPoint(left, top), size);
    m_rRadarFrame = m_rRadar.adjusted(-kRadarFrame, -kRadarFrame, kRadarFrame, kRadarFrame);
}

void CCompareLayout::UpdateRadarView(const SSuRe_NormRect &n)
{
    if (!m_rRadar.isValid()) {
        m_rRadarView = QRect();
        return;
    }
    const int rw = m_rRadar.width();
    const int rh = m_rRadar.height();
    QRect marker = m_rRadar;
    marker.setRight(marker.left() + RoundToInt(float(rw * n.m_dWidth)) - 1);
    marker.setBottom(marker.top() + RoundToInt(float(rh * n.m_dHeight)) - 1);
    // Side by side n refers to the double-width virtual image.
    const double s = IsSideBySide() ? 2.0 : 1.0;
    const int dx = ClampInt(RoundToInt(float(rw * n.m_dLeft * s)), 0, rw - marker.width());
    const int dy = ClampInt(RoundToInt(float(rh * n.m_dTop)), 0, rh - marker.height());
    m_rRadarView = marker.translated(dx, dy);
}

void CCompareLayout::JumpToRadarPoint(const QPoint &p)
{
    if (!m_rRadar.isValid())
        return;
    // Beyond the thumbnail while dragging the values leave 0..1; SetCenter
    // clamps them.
    SetCenter(float(p.x() - m_rRadar.left()) / float(m_rRadar.width()),
              float(p.y() - m_rRadar.top()) / float(m_rRadar.height()));
}

bool CCompareLayout::IsRadarShown() const
{
    return m_bNavigable && m_Settings.m_bRadarEnabled && m_rRadarFrame.isValid() && m_bRadarAvailable;
}

void CCompareLayout::ResetLens()
{
    m_bLensShown = false;
    m_rLensFrame = QRect();
    m_iLensSplit = 0;
    m_iLensDirX = 1;
    m_iLensDirY = 1;
}

bool CCompareLayout::PlaceLens(const QPoint &p)
{
    // 1. and 2. Hidden unless the cursor is on the picture and off the radar.
    const bool changed = m_bLensShown;
    m_bLensShown = false;
    if (!m_rWidget.isValid() || !m_rLensSize.isValid() || !IsOnVisibleImage(p) ||
        (IsRadarShown() && m_rRadar.contains(p, true)))
        return changed;
    const int zw = m_iImageWidth;
    const int zh = m_iImageHeight;
    if (zw < 1 || zh < 1)
        return changed;
    const int S = ZoomStrength();
    const int LW = m_rLensSize.width();
    const int LH = m_rLensSize.height();
    // 3. The shown picture on screen.
    const QRect vis = m_rVisible.translated(GetViewportOrigin());
    // 4. Side by side the right half maps to the second image from the widget
    // centre on, and q centres the half-width region each lens half shows on
    // the cursor; there the source is moved back inside at the edges instead
    // of being cut.
    const bool sideBySide = IsSideBySide();
    int sx = 1;
    int q = 0;
    int originX = 0;
    int xLimit = zw;
    if (sideBySide) {
        sx = 2;
        const int m = std::min(LW, m_rLensContent.width());
        q = m / (4 * S);
        const int cx = (m_rWidget.left() + m_rWidget.right()) / 2;
        originX = (p.x() >= cx ? cx - vis.left() : 0) - q;
        xLimit = zw + 2 * q;
    }
    // 5. and 6. The image pixel under the cursor.
    const int ix0 = RoundToInt(float(sx * zw * m_Image.m_dLeft));
    const int iy0 = RoundToInt(float(zh * m_Image.m_dTop));
    const int mx = p.x() - vis.left() + ix0 - originX;
    const int my = p.y() - vis.top() + iy0;
    // 7. and 8. The source rectangle around it.
    const int sw = RoundToInt(float(LW) / float(S));
    const int sh = RoundToInt(float(LH) / float(S));
    int x0 = mx - RoundToInt(float(sw) * 0.5f);
    int y0 = my - RoundToInt(float(sh) * 0.5f);
    int w = std::min(sw, xLimit);
    int h = std::min(sh, zh);
    int x1 = x0 + sw - 1;
    int y1 = y0 + sh - 1;
    QPoint shift(0, 0);
    // 9. Left and right edge: cut in the split types (the cursor's pixel stays
    // at the lens centre), moved inside side by side.
    if (x0 < 0) {
        if (!sideBySide) {
            w = std::min(sw + x0, xLimit);
            shift.setX(S * -x0);
        }
        x0 = 0;
        x1 = w - 1;
    }
    if (x1 > xLimit) {
        if (!sideBySide)
            w = std::min(xLimit - x1 + sw, xLimit);
        x0 = xLimit - w;
        x1 = xLimit - 1;
    }
    // 10. Top and bottom edge, always cut.
    if (y0 < 0) {
        h = std::min(sh + y0, zh);
        shift.setY(S * -y0);
        y0 = 0;
        y1 = h - 1;
    }
    if (y1 > zh) {
        h = std::min(zh - y1 + sh, zh);
        y0 = zh - h;
        y1 = zh - 1;
    }
    // 11. and 12. The lens picture; its split falls at the frame's centre.
    m_rLensContent = QRect(QPoint(0, 0), QPoint(RoundToInt(float(w * S)) - 1, RoundToInt(float(h * S)) - 1));
    if (sideBySide) {
        if (m_rLensContent.width() < LW)
            shift.setX((LW - m_rLensContent.width()) / 2);
        m_iLensSplit = m_rLensContent.width() / 2;
    } else {
        m_iLensSplit = (LW - 1) / 2 - shift.x();
    }
    // 13. Fractions of one image.
    m_Lens.m_dLeft = float(x0) / float(zw);
    m_Lens.m_dTop = float(y0) / float(zh);
    m_Lens.m_dWidth = float(x1) / float(zw) - float(x0) / float(zw);
    m_Lens.m_dHeight = float(y1) / float(zh) - float(y0) / float(zh);
    // 14. The frame centred on the cursor, or beside it with hysteresis.
    QPoint d(0, 0);
    const int frameW = LW + 2 * kLensBorder;
    const int frameH = LH + 2 * kLensBorder;
    if (m_Settings.m_iZoomMode == 0) {
        d = QPoint(-(frameW / 2), -(frameH / 2));
    } else if (m_Settings.m_iZoomMode == 1) {
        if (m_iLensDirX > 0 && m_rWidget.right() - p.x() < LW + kLensTurn)
            m_iLensDirX = -1;
        else if (m_iLensDirX <= 0 && p.x() - m_rWidget.left() < LW + kLensTurn)
            m_iLensDirX = 1;
        if (m_iLensDirY > 0 && m_rWidget.bottom() - p.y() < LH + kLensTurn)
            m_iLensDirY = -1;
        else if (m_iLensDirY <= 0 && p.y() - m_rWidget.top() < LH + kLensTurn)
            m_iLensDirY = 1;
        d = QPoint((m_iLensDirX > 0 ? 0 : -frameW) + kLensGap * m_iLensDirX,
                   (m_iLensDirY > 0 ? 0 : -frameH) + kLensGap * m_iLensDirY);
    }
    // 15. On screen.
    m_rLensFrame = QRect(p + d, QSize(frameW, frameH));
    m_rLensContent.translate(p + d + shift);
    m_bLensShown = true;
    return true;
}
