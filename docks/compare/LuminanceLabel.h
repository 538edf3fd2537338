// The luminance strip under the compare view: a grey ramp with a lower and an
// upper threshold marker the user drags. The compare view marks the pixels
// whose luminance the current mode selects; the strip marks the same levels
// on its ramp.
#pragma once

#include "gui/toolkit/ClampedTypes.h"
#include "gui/toolkit/HelperBuffers.h"
#include "gui/toolkit/LabelBases.h"

#include <array>
#include <cstdint>
#include <memory>

class CLuminanceLabel;

struct SLuminanceMarker
{
    CLuminanceLabel *m_pOwner = nullptr;
    SClampedFloat m_Value;
    bool m_bHover = false;
    bool m_bDragging = false;
    // Marker x minus mouse x when the drag started.
    int m_iDragOffset = 0;
};

class CLuminanceLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    static constexpr float kDefaultLower = 1.0f / 22.0f;
    static constexpr float kDefaultUpper = 21.0f / 22.0f;
    // Neither marker may come closer to the other than this.
    static constexpr float kMinimumGap = 0.05f;

    explicit CLuminanceLabel(QWidget *parent = nullptr);
    ~CLuminanceLabel() override;

    // Both markers back to their defaults, neither hovered nor dragged.
    void ResetMarkers();
    // Index 0 sets the lower threshold, 1 the upper one; the other marker is
    // pushed away to keep the minimum gap, as far as 0..1 allows.
    void SetMarker(int index, float value);
    // Recomputes the ramp for luminance mode 0..3.
    void UpdateView(int mode);
    // The column of `value` on the ramp, never outside 4..width - 5.
    int MarkerPosition(float value) const;
    // Marker 0 (lower) or 1 (upper).
    const SLuminanceMarker &Marker(int index) const { return *m_Markers[index & 1]; }

signals:
    void SigUpdate();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool HasPicture() const;
    void UpdateHover(SLuminanceMarker &marker, int mouseX) const;

    std::array<std::unique_ptr<SLuminanceMarker>, 2> m_Markers;
    Helper::CGrowingBuffer<uint32_t> m_Buffer;
};
