// The geometry of the compare view, without pixels: where the image lies in
// the widget, which part of it is shown, where the radar thumbnail and its
// marker sit and where the zoom lens is placed and what it shows.
//
// The view works in the pixel grid of the processed image (one processed
// pixel is one screen pixel). In the split types the virtual image is one
// image; side by side it is two images next to each other, and the offset is
// that of each viewport half. Rectangles are Qt's inclusive ones: width =
// right - left + 1, a reset rectangle is (0, 0)-(-1, -1). Every step checks
// the rectangles it uses and does nothing while one is invalid, so a widget
// that has not been laid out yet shows only its background.
#pragma once

#include "tools/compare/CompareParams.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// A rectangle in fractions of the virtual image (or of one image).
struct SSuRe_NormRect
{
    double m_dLeft = 0.0;
    double m_dTop = 0.0;
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
};

// What the main render needs besides the images: the output size (that of
// the visible rectangle), the split column and the region of one image.
struct SSuRe_MainRender
{
    QSize m_Size;
    int m_iSplitColumn = 0;
    float m_fTop = 0.0f;
    float m_fLeft = 0.0f;
    float m_fBottom = 0.0f;
    float m_fRight = 0.0f;
};

class CCompareLayout
{
public:
    // Drag modes.
    enum EDrag : int
    {
        eDRAG_NONE = 0,
        eDRAG_IMAGE = 1,
        eDRAG_RADAR = 2,
    };

    CCompareLayout();

    // Inputs, refreshed by the view before each use: the processed image's
    // size and the tool bar's settings.
    void SetImageSize(int width, int height);
    void SetSettings(const SSuRe_ViewSettings &settings);
    const SSuRe_ViewSettings &Settings() const { return m_Settings; }
    // Whether a radar thumbnail exists; without one the radar is neither
    // drawn nor clickable.
    void SetRadarAvailable(bool available) { m_bRadarAvailable = available; }

    // Everything back to the state of a new view (centre 0.5, 0.5).
    void Init();
    void ResetLayout();

    // The widget, its image area (inset by 6) and the lens size (34 % of the
    // area), on every update.
    void SetWidgetSize(const QSize &size);
    // Virtual image and viewport for the current type, then SetCenter.
    void LayoutImage(double u, double v);
    void GetOffsetRange(QPoint &lo, QPoint &hi) const;
    // Scrolls the normalized point (u, v) of one image to the centre of the
    // viewport (of each half side by side) as far as the image allows; the
    // stored centre becomes the point actually shown.
    void SetCenter(double u, double v);
    // Fractions of the virtual image shown when it lies at r; the visible
    // rectangle's and image's last column and row are left out unless
    // `inclusive`.
    SSuRe_NormRect CalcNormalizedRect(const QRect &r, bool inclusive) const;
    // Screen position of the viewport's top-left corner (centred in the area).
    QPoint GetViewportOrigin() const;
    // p strictly inside the visible picture on screen.
    bool IsOnVisibleImage(const QPoint &p) const;
    // The image moved by the offset and its part inside the viewport.
    void UpdateVisible();
    // Navigable: at one end of the offset range less than 95 % of the image
    // is shown in a direction.
    void UpdateNavigable();
    // The main render's region; stores it for the lens and moves the radar
    // marker. False while nothing is visible.
    bool PrepareMainRender(SSuRe_MainRender &render);
    // Drags the picture so that it follows the mouse from the last drag point.
    void PanTo(const QPoint &p);
    void BeginDrag(int mode, const QPoint &p);
    void EndDrag() { m_iDragMode = eDRAG_NONE; }

    // Radar: the thumbnail in the lower corner over the original's half.
    void PlaceRadar();
    void UpdateRadarView(const SSuRe_NormRect &n);
    void JumpToRadarPoint(const QPoint &p);
    bool IsRadarShown() const;

    // Lens.
    void ResetLens();
    // Places the lens for the mouse at p; true when the lens was or now is
    // shown (its picture has to be rendered again).
    bool PlaceLens(const QPoint &p);
    void HideLens() { m_bLensShown = false; }

    const QRect &Widget() const { return m_rWidget; }
    const QRect &Area() const { return m_rArea; }
    const QRect &Image() const { return m_rImage; }
    const QRect &ImageOnView() const { return m_rImageOnView; }
    const QRect &Viewport() const { return m_rViewport; }
    const QRect &Visible() const { return m_rVisible; }
    const QRect &RadarFrame() const { return m_rRadarFrame; }
    const QRect &Radar() const { return m_rRadar; }
    const QRect &RadarView() const { return m_rRadarView; }
    const QRect &LensFrame() const { return m_rLensFrame; }
    const QRect &LensSize() const { return m_rLensSize; }
    const QRect &LensContent() const { return m_rLensContent; }
    const SSuRe_NormRect &ImageRect() const { return m_Image; }
    const SSuRe_NormRect &LensRect() const { return m_Lens; }
    const QPoint &Offset() const { return m_pntOffset; }
    const QPoint &LastDrag() const { return m_pntLastDrag; }
    double CenterU() const { return m_dCenterU; }
    double CenterV() const { return m_dCenterV; }
    int DragMode() const { return m_iDragMode; }
    bool IsNavigable() const { return m_bNavigable; }
    bool IsLensShown() const { return m_bLensShown; }
    int LensSplit() const { return m_iLensSplit; }
    int LensDirX() const { return m_iLensDirX; }
    int LensDirY() const { return m_iLensDirY; }
    int ZoomStrength() const;

private:
    bool IsSideBySide() const { return IsSideBySideType(m_Settings.m_iDisplayType); }

    SSuRe_ViewSettings m_Settings;
    int m_iImageWidth = 0; // zw
    int m_iImageHeight = 0; // zh
    bool m_bRadarAvailable = false;

    QRect m_rWidget;
    QRect m_rArea;
    QRect m_rImage;
    QRect m_rImageOnView;
    QRect m_rViewport;
    QRect m_rVisible;
    QRect m_rRadarFrame;
    QRect m_rRadar;
    QRect m_rRadarView;
    QRect m_rLensFrame;
    QRect m_rLensSize;
    QRect m_rLensContent;
    SSuRe_NormRect m_Image;
    SSuRe_NormRect m_Lens;
    QPoint m_pntLastDrag;
    QPoint m_pntOffset;
    int m_iLensDirX = 1;
    int m_iLensDirY = 1;
    double m_dCenterU = 0.5;
    double m_dCenterV = 0.5;
    int m_iDragMode = eDRAG_NONE;
    bool m_bNavigable = false;
    bool m_bLensShown = false;
    int m_iLensSplit = 0;
};
