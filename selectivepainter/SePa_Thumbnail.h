// Clickable thumbnails of the painter: a push button whose icon is rendered
// from a source (nothing, the transparency checkerboard, an RGB16 image or a
// texture slot of the engine), and the texture thumbnail of the texture
// selector with five small overlay buttons (more, close, load, save, delete)
// that appear when the pointer rests on it.
//
// Every thumbnail renders through two scratch buffers shared by all of them;
// destroying any thumbnail gives both back, the next rendering grows them
// again.
#pragma once

#include "gui/toolkit/ImageView.h"
#include "gui/toolkit/PushButtons.h"

#include <QIcon>
#include <QObject>
#include <QRect>
#include <QTimer>

#include <vector>

class QMouseEvent;
class QPainter;

// What a thumbnail shows.
struct SThumbnailSource
{
    bool bSelected = false; // the current choice: a selection frame in texture mode
    bool bValid = false;    // holds the user's own data (a user texture)
    int iIndex = -1;        // engine texture slot, -1 none
    SImageView View;        // RGB16 pixels, not owned; empty none
};

class CSePa_Thumbnail : public GUI::COpacityPushButton
{
    Q_OBJECT

public:
    // What is or is to be rendered.
    enum EDisplay
    {
        eDISPLAY_NONE = 0,
        eDISPLAY_EMPTY = 1,
        eDISPLAY_CHECKERBOARD = 2,
        eDISPLAY_IMAGE = 3,
        eDISPLAY_TEXTURE = 4,
    };

    // `placeholder`: an empty thumbnail shows the checkerboard rather than
    // no icon. Starts at 20 x 20.
    explicit CSePa_Thumbnail(bool placeholder, QWidget *parent = nullptr);
    ~CSePa_Thumbnail() override;

    // The fixed size, at least 20 x 20 (a side not positive is ignored); a
    // new size renders the icon again at the icon size, size - (10, 10).
    void SetThumbnailSize(const QSize &size);
    // Renders the requested display when it is not the shown one.
    void UpdateDisplay();
    // No source: the checkerboard with the placeholder flag, else no icon.
    void Reset();
    // The image of `source` (rendered again even when unchanged); a source
    // without image data resets.
    void SetImageSource(const SThumbnailSource &source);
    // The texture slot of `source` (rendered again); an index below 0
    // resets.
    void SetTextureSource(const SThumbnailSource &source);
    // For the texture selector, which sets the source and the display it
    // wants before UpdateDisplay; `force` renders again even when shown.
    void SetSource(const SThumbnailSource &source, EDisplay requested, bool force);

    const SThumbnailSource &Source() const { return m_Source; }
    int ShownDisplay() const { return m_iShownDisplay; }
    int RequestedDisplay() const { return m_iRequestedDisplay; }
    bool HasPlaceholder() const { return m_bPlaceholder; }

private:
    void RenderCheckerboard();
    void RenderImage();
    void RenderTexture();
    void DrawSelectionFrame(QImage &image) const;

    SThumbnailSource m_Source;
    bool m_bPlaceholder;
    int m_iShownDisplay = eDISPLAY_NONE;
    int m_iRequestedDisplay = eDISPLAY_NONE;
};

// One overlay button: painted by its thumbnail onto the thumbnail and fed
// the thumbnail's mouse events; no widget of its own.
class CSePa_ThumbnailButton : public QObject
{
    Q_OBJECT

public:
    enum EState
    {
        eSTATE_NORMAL = 0,
        eSTATE_HOVERED = 1,
        eSTATE_PRESSED = 2,
    };
    // How long the pointer rests before a delayed button shows.
    static constexpr int kShowDelayMs = 500;

    // `widget` is the thumbnail painted on (not owned). A `delayedShow`
    // button shows after the pointer rested kShowDelayMs on the thumbnail.
    CSePa_ThumbnailButton(QWidget *widget, bool delayedShow);
    ~CSePa_ThumbnailButton() override;

    void SetIcon(const QIcon &icon) { m_Icon = icon; }
    void SetToolTip(const QString &text) { m_strToolTip = text; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    // A square of `side` at the origin, the icon inset by (side - 20) / 2.
    void SetButtonSize(int side);
    void Translate(const QPoint &offset);
    void Show();
    void Hide();
    // Hover follows the point (thumbnail coordinates); a pressed button
    // keeps its state.
    void UpdateHover(const QPoint &position);
    void Paint(QPainter &painter) const;
    // Press: a hovered, enabled, shown button containing the point becomes
    // pressed; true when it took the press.
    bool Press(const QPoint &position);
    // Release: a pressed button goes back to normal; inside the rectangle
    // SigPressed is emitted.
    void Release(const QMouseEvent *event);
    // Back to normal without a tooltip (the pointer left); true when the
    // state changed.
    bool Relax();

    bool IsEnabled() const { return m_bEnabled; }
    bool IsShown() const { return m_bShown; }
    bool IsShowPending() const { return m_ShowTimer.isActive(); }
    int State() const { return m_iState; }
    const QRect &ButtonRect() const { return m_ButtonRect; }
    const QRect &IconRect() const { return m_IconRect; }
    int IconInset() const { return m_iIconInset; }
    QTimer &ShowTimer() { return m_ShowTimer; }

signals:
    void SigPressed();

public slots:
    void OnShowTimer();

private:
    void Repaint();

    QWidget *m_pWidget;
    bool m_bDelayedShow;
    bool m_bEnabled = false;
    bool m_bShown = false;
    bool m_bToolTipShown = false;
    int m_iIconInset = 0;
    QIcon m_Icon;
    QString m_strToolTip;
    QRect m_ButtonRect;
    QRect m_IconRect;
    int m_iState = eSTATE_NORMAL;
    QTimer m_ShowTimer;
};

class CSePa_TextureThumbnail : public CSePa_Thumbnail
{
    Q_OBJECT

public:
    enum EButton
    {
        eBUTTON_MORE = 0,
        eBUTTON_CLOSE = 1,
        eBUTTON_LOAD = 2,
        eBUTTON_SAVE = 3,
        eBUTTON_DELETE = 4,
        eBUTTON_COUNT = 5,
    };

    explicit CSePa_TextureThumbnail(bool placeholder, QWidget *parent = nullptr);
    ~CSePa_TextureThumbnail() override;

    CSePa_ThumbnailButton &Button(int index) { return *m_Buttons[index]; }
    // Hides every overlay button and stops their timers.
    void HideButtons();

signals:
    void SigLoad();
    void SigSave();
    void SigDelete();

public slots:
    void OnOpenPresssed();
    void OnClosePresssed();
    void OnLoadPresssed();
    void OnSavePressed();
    void OnDeletePresssed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void PlaceButtons();
    // Buttons 0 to 3 always, delete only for a user texture.
    void EnableButtons();
    bool IsClosed() const;

    std::vector<CSePa_ThumbnailButton *> m_Buttons; // owned
};
