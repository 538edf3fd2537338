// The geometry painter's drawing surface: the current result fitted into
// the label with the engine's live preview of the geometry mask laid over
// it, and each shape's outline, direction lines, centre marker and handles
// drawn on top. It owns the shape list and maps it onto its pixels on every
// refresh. The mask preview and the overlays only show while the pointer is
// over the painter window, so the user can look at the plain picture by
// moving the pointer away.
#pragma once

#include "gui/toolkit/HelperBuffers.h"
#include "gui/toolkit/LabelBases.h"
#include "tools/geometry/GeometryList.h"

#include <array>

class QPainter;

// What the surface reads of its window.
class IGeometrySurfaceHost
{
public:
    virtual ~IGeometrySurfaceHost();
    // The pointer is over the window: preview and overlays are shown.
    virtual bool IsMouseInside() const = 0;
    // Weight of the mask veil in the preview, 0..1.
    virtual float DisplayStrength() const = 0;
};

class CGeometryLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    // Border between the label's edge and the preview, in pixels: room for
    // the handles of a shape at the picture's edge.
    static constexpr int kPreviewInset = 6;
    // One pulse of the idle centre markers, in milliseconds.
    static constexpr float kPulseMs = 2000.0f;

    // `host` (not owned) must outlive the label.
    CGeometryLabel(const IGeometrySurfaceHost &host, QWidget *parent);
    ~CGeometryLabel() override;

    CGeometryList &List() { return m_List; }
    const CGeometryList &List() const { return m_List; }

    // The size of the result the window captured when it was shown; (0, 0)
    // while it is hidden, which stops every refresh.
    void SetImageSize(int width, int height);
    int ImageWidth() const { return m_iImageWidth; }
    int ImageHeight() const { return m_iImageHeight; }

    // Lays the picture out in the contents, places the handles and renders
    // the preview into the pixmap. False, with pixmap, rectangles and
    // handles unchanged, when there is no result, the result's size changed
    // since the show, the contents are 12 pixels or less either way, or the
    // renderer refused.
    bool Refresh();
    // Moves the idle markers' pulse on by `elapsedMs` (only while a picture
    // is shown).
    void AdvancePulse(float elapsedMs);
    float PulsePhase() const { return m_fPulsePhase; }
    // Inside the frame rectangle (the picture and its margin), edges
    // included; false while it is empty.
    bool IsInFrame(const QPoint &point) const { return m_List.IsInFrame(point); }
    // Pulse, image size, rectangles, shapes and set buffer back to zero.
    void ResetAll();
    // The sets handed to the renderer by the last refresh (zero without).
    const std::array<float, CGeometryList::kShapes * kGeometrySetFloats> &SetBuffer() const { return m_afSetBuffer; }
    // The number of floats the last refresh handed over: 0 or 256.
    int SetBufferCount() const { return m_iSetBufferCount; }
    bool HasPicture() const;
    // The picture and, while the pointer is over the window, the shapes.
    void Paint(QPainter &painter) const;

signals:
    // The shapes changed on screen; the window refreshes.
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    const IGeometrySurfaceHost &m_Host;
    CGeometryList m_List;
    float m_fPulsePhase = 0.0f;
    int m_iImageWidth = 0;
    int m_iImageHeight = 0;
    int m_iSetBufferCount = 0;
    Helper::CGrowingBuffer<uint32_t> m_PreviewBuffer;
    std::array<float, CGeometryList::kShapes * kGeometrySetFloats> m_afSetBuffer{};
};
