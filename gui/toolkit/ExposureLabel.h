// The clickable picture label with a highlight frame: the exposure dock's
// colour and weight-map pictures, the undo timeline's thumbnails, the batch
// window's series pictures and the preset tiles. A press toggles the
// highlight (or keeps it, when sticky) and reports clicked(); entering and
// leaving report entered() and left(), which the hover previews use.
#pragma once

#include <QLabel>

class HDRExposureLabel : public QLabel
{
    Q_OBJECT

public:
    // Fixed at the exposure dock's picture size for the desktop class: 134 x
    // 82, 174 x 112 or 229 x 153 pixels; boxed, contents centred, no style
    // sheet until the first highlight change.
    explicit HDRExposureLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Applies the frame and stores the state, unless highlighting is off.
    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const { return m_bHighlighted; }
    // Sets the frame sheet of either state (tokens resolved through the
    // main window's style) without storing the state.
    void UpdateHighlightStyle(bool highlighted);

    // Off: neither presses nor SetHighlighted change the highlight.
    void SetHighlightingEnabled(bool enabled) { m_bHighlightingEnabled = enabled; }
    bool IsHighlightingEnabled() const { return m_bHighlightingEnabled; }
    // On: a press on a highlighted label keeps it highlighted.
    void SetSticky(bool sticky) { m_bSticky = sticky; }
    // On: a press emits nothing and changes nothing.
    void SetClicksDisabled(bool disabled) { m_bClicksDisabled = disabled; }
    // The plain frame's width; the highlighted frame is 2 pixels wider.
    void SetBorderWidth(int width) { m_iBorderWidth = width; }

    // The frame sheet of either state before its tokens are resolved.
    static QString HighlightStyle(bool highlighted, int borderWidth);

signals:
    void clicked();
    void doubleClicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_bHighlighted = false;
    bool m_bHighlightingEnabled = true;
    bool m_bSticky = false;
    bool m_bClicksDisabled = false;
    int m_iBorderWidth = 2;
};
