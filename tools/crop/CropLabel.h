// The crop window's picture label: it shows the preview the crop window
// renders for it and lets the user edit the crop frame over it with the
// mouse and the keys. The frame's rules live in CCropFrame; the label turns
// events into its calls and reports each change through SigUpdate, which
// the crop window connects directly, so its re-render and UpdateHandles run
// inside the event. Without a valid pixmap nothing is handled and nothing
// reported; the base class always receives the event.
#pragma once

#include "gui/toolkit/ClampedTypes.h"
#include "gui/toolkit/LabelBases.h"
#include "tools/crop/CropFrame.h"

class QPainter;
class ShortcutMap;
struct SCropData;

class CCropLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    // `host` (the crop window; not owned) gives the frame its unit, ratio,
    // centre mode and aspect id.
    CCropLabel(const ICropFrameHost &host, QWidget *parent);
    ~CCropLabel() override;

    // Places the image from the fractions the preview renderer reports for
    // its buffer of the label's size less 2k on every side; on an unplaced
    // frame this also places the initial frame.
    void SetImageRect(const SClampedRectF &relative);
    // Unplaces the frame; the next SetImageRect places it again.
    void ResetFrame();
    CCropFrame &Frame() { return *m_pFrame; }
    const SClampedRect &LabelImageRect() const { return m_rectLabelImage; }
    // The move keys of group "CropWindow": plain, Shift and Ctrl variants of
    // moveLeft, moveRight, moveUp and moveDown, without auto-repeat.
    void SetUpShortcuts(ShortcutMap &map);

    // Lays the subtitle of `data` out inside `rect` (pixels of the painter's
    // device; right and bottom one past the last pixel) and draws it in opaque
    // white, replacing what lies beneath: the size (40th, 30th or 20th of
    // the rectangle's shorter side in points) by `iTextSize`, centred,
    // a 20th of the height from the bottom or the top edge. Nothing for an
    // empty rectangle, an unknown size or an empty text. With `preview` and
    // `bTextBackground` a translucent dark box is blended in behind the text
    // first, as a stand-in for the background the result writer makes.
    static void DrawSubtitle(QPainter &painter, const SClampedRect &rect, const SCropData &data, bool preview);

signals:
    // 3 after a press, release, leave or double-click reset (refresh the
    // panels too), 0 after a drag step or a keyboard move.
    void SigUpdate(quint32 flags);

public slots:
    // Moves the frame by the step of `index` (4 x variant + direction); any
    // other index moves nothing and still reports.
    void OnMoveSelection(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // The pixmap at (2k, 2k), the subtitle inside the frame when the window
    // edits the saved result, then the frame; nothing without a pixmap.
    void paintEvent(QPaintEvent *event) override;

private:
    bool HasPixmap() const;

    const ICropFrameHost &m_Host;
    CCropFrame *m_pFrame;
    SClampedRect m_rectLabelImage;
};
