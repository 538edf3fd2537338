/*
 * Renders thumbnail icons on demand and runs the small buttons painted over a texture thumbnail. A
 * setter stores the source and the display wanted; UpdateDisplay compares that with the display
 * last shown and renders only when they differ, so clearing the shown one forces a redraw. The
 * image and texture renderers fill shared scratch memory, wrap it in a QImage and make the icon
 * from it. A texture thumbnail hands its mouse and paint events to its overlay buttons, which move
 * between normal, hovered and pressed. A finished click returns as SigPressed and either switches
 * the button set or leaves as a load, save or delete signal.
 */
#include "selectivepainter/SePa_Thumbnail.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/view/MP_DisplayConversion.h"
#include "engine/view/MP_LetterboxRenderers.h"
#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/HelperBuffers.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PixelConversions.h"

#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cstdio>

namespace
{
// The smallest button less the icon border, 20 - 10, gives an icon side of 10, which just meets
// kMinimumIcon. Lowering this value or raising the border would leave the smallest thumbnails
// without a rendering.
constexpr int kMinimumSide = 20;
// The icon leaves a 5-pixel border on every side of the button.
constexpr int kIconBorder = 10;
// Below this the icon is too small to show anything.
constexpr int kMinimumIcon = 10;
constexpr int kCheckerSquares = 8;
constexpr int kFrameDark = 0x2E2E2E;
constexpr int kLargeScreen = 3840;

// The scratch buffers every thumbnail renders through; each grows to the
// largest rendering asked for.
Helper::CGrowingBuffer<uint16_t> &ScratchRGB16()
{
    // Built on first use and shared without a lock, so rendering has to stay on one thread, as Qt
    // demands of widgets anyway.
    static Helper::CGrowingBuffer<uint16_t> buffer;
    return buffer;
}

Helper::CGrowingBuffer<uint32_t> &ScratchARGB32()
{
    static Helper::CGrowingBuffer<uint32_t> buffer;
    return buffer;
}

QPixmap PixmapOf(const QImage &image)
{
    SThreadSafePixmap pixmap(&image);
    return pixmap.Pixmap();
}

bool LargeIcon(const QSize &size) { return size.width() >= kMinimumIcon && size.height() >= kMinimumIcon; }

// Splits a 0xRRGGBB number into an opaque colour: 0x2E2E2E gives 46, 46, 46. Bits above the low 24
// are dropped.
QColor RGB(int rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QString ToolTipText(const char *key)
{
    // The tags make Qt show the text as rich text. The key is looked up at run time, so the
    // context here has to match the one in the QT_TRANSLATE_NOOP entries of the button table.
    return QStringLiteral("<H4><p>") + QCoreApplication::translate("CSePa_TextureThumbnail", key) +
           QStringLiteral("</p></H4><p></p>");
}
} // namespace

// --- CSePa_Thumbnail -------------------------------------------------------

CSePa_Thumbnail::CSePa_Thumbnail(bool placeholder, QWidget *parent)
    : GUI::COpacityPushButton(parent), m_bPlaceholder(placeholder)
{
    SetThumbnailSize(QSize(kMinimumSide, kMinimumSide));
}

CSePa_Thumbnail::~CSePa_Thumbnail()
{
    ScratchRGB16().Destroy();
    ScratchARGB32().Destroy();
}

void CSePa_Thumbnail::SetThumbnailSize(const QSize &requested)
{
    if (requested.width() <= 0 || requested.height() <= 0)
        return;
    const QSize size = requested.expandedTo(QSize(kMinimumSide, kMinimumSide));
    // The size alone does not decide: a widget can already have this size without being fixed to
    // it, so both limits are compared too.
    if (size == this->size() && minimumSize() == size && maximumSize() == size)
        return;
    setFixedSize(size);
    setIconSize(size - QSize(kIconBorder, kIconBorder));
    // Forgetting what is shown makes UpdateDisplay render at the new icon size. In the constructor
    // nothing is requested yet, both values are eDISPLAY_NONE, and nothing is rendered.
    m_iShownDisplay = eDISPLAY_NONE;
    UpdateDisplay();
}

void CSePa_Thumbnail::UpdateDisplay()
{
    if (m_iRequestedDisplay == m_iShownDisplay)
        return;
    switch (m_iRequestedDisplay)
    {
    case eDISPLAY_EMPTY:
        if (!icon().isNull())
            setIcon(QIcon());
        break;
    case eDISPLAY_CHECKERBOARD:
        RenderCheckerboard();
        break;
    case eDISPLAY_IMAGE:
        RenderImage();
        break;
    case eDISPLAY_TEXTURE:
        RenderTexture();
        break;
    default:
        break;
    }
    // Recorded even when a renderer returned early, so the next attempt comes only with a new
    // size, a forced source or a different display.
    m_iShownDisplay = m_iRequestedDisplay;
}

void CSePa_Thumbnail::Reset()
{
    // Dropping the whole source also clears bValid, so a texture thumbnail no longer enables its
    // delete button.
    m_Source = SThumbnailSource();
    m_iRequestedDisplay = m_bPlaceholder ? eDISPLAY_CHECKERBOARD : eDISPLAY_EMPTY;
    UpdateDisplay();
}

void CSePa_Thumbnail::SetImageSource(const SThumbnailSource &source)
{
    if (!source.View.IsValid())
    {
        Reset();
        return;
    }
    SetSource(source, eDISPLAY_IMAGE, true);
}

void CSePa_Thumbnail::SetTextureSource(const SThumbnailSource &source)
{
    if (source.iIndex < 0)
    {
        Reset();
        return;
    }
    SetSource(source, eDISPLAY_TEXTURE, true);
}

void CSePa_Thumbnail::SetSource(const SThumbnailSource &source, EDisplay requested, bool force)
{
    m_Source = source;
    m_iRequestedDisplay = requested;
    // Going from slot 800 to slot 801 requests eDISPLAY_TEXTURE both times, so without force
    // UpdateDisplay would see no difference and keep the icon of slot 800. The stored source
    // changes either way.
    if (force)
        m_iShownDisplay = eDISPLAY_NONE;
    UpdateDisplay();
}

void CSePa_Thumbnail::RenderCheckerboard()
{
    const QSize size = iconSize();
    if (!LargeIcon(size))
        return;
    QImage image(size, QImage::Format_ARGB32);
    Helper::FillCheckerboard(image, kCheckerSquares, RGB(0x585858), RGB(0xA8A8A8));
    setIcon(QIcon(PixmapOf(image)));
}

void CSePa_Thumbnail::RenderImage()
{
    const QSize size = iconSize();
    const SImageView &view = m_Source.View;
    if (!LargeIcon(size) || !view.IsValid())
        return;
    // The image fitted into the icon with its aspect kept; a very long or
    // very flat image still gets one pixel across.
    const QSize fitted = view.m_Size.scaled(size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // For an 80 x 80 icon, a 4000 x 20 image scales to 80 x 0, since 80 * 20 / 4000 rounds down to
    // 0, and is then raised to 80 x 1.
    const int width = fitted.width();
    const int height = fitted.height();
    // Three 16-bit channels per pixel for the resize, one 32-bit word per pixel for the converted
    // picture: an 80 x 60 fit needs 14400 and 4800 elements. The pointers are fetched afterwards
    // because growing a buffer may move it.
    ScratchRGB16().tCreate(uint32_t(width) * uint32_t(height) * 3u, Helper::eCP_NO_CLEAR);
    ScratchARGB32().tCreate(uint32_t(width) * uint32_t(height), Helper::eCP_NO_CLEAR);
    uint16_t *rgb16 = ScratchRGB16().GetData();
    uint32_t *argb = ScratchARGB32().GetData();
    if (!MP_MT_Resize(width, height, width, view.m_Size.width(), view.m_Size.height(), 0.0f, 0.0f,
                      float(view.m_Size.width()), float(view.m_Size.height()), view.m_pData, rgb16))
        return;
    if (!MP_MT_RGB16toARGB32(width, height, rgb16, argb))
        return;
    // The QImage only borrows the scratch memory, so it must become the icon's pixmap here, before
    // another rendering overwrites the pixels.
    const QImage image(reinterpret_cast<const uchar *>(argb), width, height, width * 4, QImage::Format_ARGB32);
    setIcon(QIcon(PixmapOf(image)));
}

void CSePa_Thumbnail::RenderTexture()
{
    const QSize size = iconSize();
    if (!LargeIcon(size) || m_Source.iIndex < 0)
        return;
    ScratchARGB32().tCreate(uint32_t(size.width()) * uint32_t(size.height()), Helper::eCP_NO_CLEAR);
    uint32_t *argb = ScratchARGB32().GetData();
    // A slot the engine cannot show keeps the icon it had.
    if (MP_MT_RenderTexturePreview(size.width(), size.height(), argb, m_Source.iIndex) != 1)
        return;
    // Built on a writable pointer, so the selection frame is painted straight into the scratch
    // pixels; with a const pointer Qt would copy the picture before drawing.
    QImage image(reinterpret_cast<uchar *>(argb), size.width(), size.height(), size.width() * 4,
                 QImage::Format_ARGB32);
    if (m_Source.bSelected)
        DrawSelectionFrame(image);
    setIcon(QIcon(PixmapOf(image)));
}

void CSePa_Thumbnail::DrawSelectionFrame(QImage &image) const
{
    QColor colour;
    if (!GetStyleColor(QStringLiteral("STYLE_SELECTCOLOR"), colour))
        return;
    const bool large = MP_UI_GetScreenWidth() >= kLargeScreen;
    const int lines = large ? 4 : 2;
    QPainter painter(&image);
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and height,
    // hence the extra -1: on a 90-pixel image, inset 0 gives a width of 89 and touches columns 0
    // to 89.
    const auto outline = [&](int inset, const QColor &c) {
        painter.setPen(c);
        painter.drawRect(image.rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    };
    // Coloured lines run from the edge inwards, followed by half as many dark ones: 2 + 1 pixels
    // normally, 4 + 2 on a large screen.
    for (int inset = 0; inset < lines; ++inset)
        outline(inset, colour);
    for (int inset = lines; inset < lines + lines / 2; ++inset)
        outline(inset, RGB(kFrameDark));
}

// --- CSePa_ThumbnailButton ---------------------------------------------------

CSePa_ThumbnailButton::CSePa_ThumbnailButton(QWidget *widget, bool delayedShow)
    : m_pWidget(widget), m_bDelayedShow(delayedShow)
{
    m_ShowTimer.setSingleShot(true);
    m_ShowTimer.setInterval(kShowDelayMs);
    connect(&m_ShowTimer, &QTimer::timeout, this, &CSePa_ThumbnailButton::OnShowTimer);
}

CSePa_ThumbnailButton::~CSePa_ThumbnailButton() = default;

void CSePa_ThumbnailButton::SetButtonSize(int side)
{
    // Starts again at the origin, so Translate must follow each call and offsets never add up. A
    // side of 30 gives an inset of 5 and a 20-pixel icon; below 20 the inset stays 0 and the icon
    // fills the button.
    m_ButtonRect = QRect(0, 0, side, side);
    m_iIconInset = std::max(0, (side - 20) / 2);
    m_IconRect = m_ButtonRect.adjusted(m_iIconInset, m_iIconInset, -m_iIconInset, -m_iIconInset);
}

void CSePa_ThumbnailButton::Translate(const QPoint &offset)
{
    m_ButtonRect.translate(offset);
    m_IconRect.translate(offset);
}

void CSePa_ThumbnailButton::Show()
{
    if (m_bShown)
        return;
    if (m_bDelayedShow)
    {
        // A running timer is left alone: the delay counts from the first call, and further mouse
        // moves do not start it over.
        if (!m_ShowTimer.isActive())
            m_ShowTimer.start();
        return;
    }
    m_bShown = true;
    Repaint();
}

void CSePa_ThumbnailButton::Hide()
{
    // Stopped before the shown check, because a button still waiting for its delay is not shown
    // yet and would otherwise appear later.
    m_ShowTimer.stop();
    if (!m_bShown)
        return;
    m_bShown = false;
    Repaint();
}

void CSePa_ThumbnailButton::UpdateHover(const QPoint &position)
{
    // The second argument leaves out the edge pixels: a 24-pixel button at the origin is hit from
    // 1 to 22. State changes here are not repainted; that is the caller's part.
    const bool hit = m_ButtonRect.contains(position, true);
    if (m_iState == eSTATE_NORMAL && hit)
    {
        m_iState = eSTATE_HOVERED;
        if (!m_bToolTipShown)
        {
            QToolTip::showText(QCursor::pos(), m_strToolTip, m_pWidget);
            m_bToolTipShown = true;
        }
    }
    else if (m_iState == eSTATE_HOVERED && !hit)
    {
        m_iState = eSTATE_NORMAL;
        if (m_bToolTipShown)
        {
            QToolTip::hideText();
            m_bToolTipShown = false;
        }
    }
}

void CSePa_ThumbnailButton::OnShowTimer()
{
    if (!m_bEnabled)
        return;
    // Set directly, since Show would only start the timer again for a delayed button. Hidden
    // buttons get no hover updates, so the state is then matched to where the pointer is now.
    m_bShown = true;
    UpdateHover(m_pWidget->mapFromGlobal(QCursor::pos()));
    Repaint();
}

void CSePa_ThumbnailButton::Paint(QPainter &painter) const
{
    if (!m_bEnabled || !m_bShown)
        return;
    const int fill = m_iState == eSTATE_NORMAL ? MP_UI_GetButtonColor() : MP_UI_GetButtonHighlightColor();
    painter.fillRect(m_ButtonRect, RGB(fill));
    const QColor light(Qt::darkGray);
    const QColor dark = light.darker(200);
    const bool pressed = m_iState == eSTATE_PRESSED;
    const QRect &r = m_ButtonRect;
    // Light top and left edges with dark right and bottom ones look raised; swapping the two while
    // pressed makes the button look sunken.
    painter.setPen(pressed ? dark : light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(pressed ? light : dark);
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    if (!m_Icon.isNull())
    {
        const QIcon::Mode mode = m_iState == eSTATE_NORMAL    ? QIcon::Normal
                                 : m_iState == eSTATE_HOVERED ? QIcon::Active
                                                              : QIcon::Selected;
        painter.drawPixmap(m_IconRect, m_Icon.pixmap(m_IconRect.size(), mode));
    }
}

bool CSePa_ThumbnailButton::Press(const QPoint &position)
{
    if (!m_bEnabled || !m_bShown || m_iState != eSTATE_HOVERED || !m_ButtonRect.contains(position, true))
        return false;
    m_iState = eSTATE_PRESSED;
    Repaint();
    return true;
}

void CSePa_ThumbnailButton::Release(const QMouseEvent *event)
{
    if (!m_bEnabled || !m_bShown)
        return;
    // Kept because the state changes before the signal goes out. The button returns to normal, or
    // to hovered if the pointer is still on it, and the old state then decides whether this was a
    // click.
    const int before = m_iState;
    const QPoint position = event->position().toPoint();
    if (m_iState == eSTATE_PRESSED)
    {
        m_iState = eSTATE_NORMAL;
        UpdateHover(position);
    }
    // Only a press that began on the button counts, as on a real button.
    if (before == eSTATE_PRESSED && m_ButtonRect.contains(position, true))
        emit SigPressed();
    if (m_iState != before)
        Repaint();
}

bool CSePa_ThumbnailButton::Relax()
{
    if (m_bToolTipShown)
    {
        QToolTip::hideText();
        m_bToolTipShown = false;
    }
    if (m_iState == eSTATE_NORMAL)
        return false;
    m_iState = eSTATE_NORMAL;
    return true;
}

void CSePa_ThumbnailButton::Repaint()
{
    // Schedules a paint of the thumbnail itself, which draws its icon first and then the shown
    // buttons, so a hidden button is erased by the same call.
    if (m_pWidget)
        m_pWidget->update(m_ButtonRect);
}

// --- CSePa_TextureThumbnail --------------------------------------------------

namespace
{
struct SOverlayButton
{
    bool delayed;
    const char *icon;
    const char *toolTipKey;
    void (CSePa_TextureThumbnail::*slot)();
};

// The entries must stay in the order of EButton, because m_Buttons is filled from this table and
// indexed with that enum.
const SOverlayButton kOverlayButtons[CSePa_TextureThumbnail::eBUTTON_COUNT] = {
    {true, "SP_texture_additional", QT_TRANSLATE_NOOP("CSePa_TextureThumbnail",
                                                      "tooltip Selective Painter Window Texture Open Additional"),
     &CSePa_TextureThumbnail::OnOpenPresssed},
    {false, "SP_texture_hide", QT_TRANSLATE_NOOP("CSePa_TextureThumbnail",
                                                 "tooltip Selective Painter Window Texture Close Additional"),
     &CSePa_TextureThumbnail::OnClosePresssed},
    {false, "SP_texture_Load",
     QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Load"),
     &CSePa_TextureThumbnail::OnLoadPresssed},
    {false, "SP_texture_Save",
     QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Save"),
     &CSePa_TextureThumbnail::OnSavePressed},
    {false, "SP_texture_Delete",
     QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Delete"),
     &CSePa_TextureThumbnail::OnDeletePresssed},
};
} // namespace

CSePa_TextureThumbnail::CSePa_TextureThumbnail(bool placeholder, QWidget *parent)
    : CSePa_Thumbnail(placeholder, parent)
{
    // Without tracking, Qt sends moves only while a mouse button is held, and neither hovering nor
    // the delayed button would work.
    setMouseTracking(true);
    for (const SOverlayButton &spec : kOverlayButtons)
    {
        auto *button = new CSePa_ThumbnailButton(this, spec.delayed);
        button->SetIcon(QIcon::fromTheme(QString::fromLatin1(spec.icon)));
        button->SetToolTip(ToolTipText(spec.toolTipKey));
        connect(button, &CSePa_ThumbnailButton::SigPressed, this, spec.slot);
        m_Buttons.push_back(button);
    }
}

CSePa_TextureThumbnail::~CSePa_TextureThumbnail()
{
    for (CSePa_ThumbnailButton *&button : m_Buttons)
    {
        // The buttons were created without a QObject parent, so nothing else deletes them.
        delete button;
        button = nullptr;
    }
}

void CSePa_TextureThumbnail::HideButtons()
{
    for (CSePa_ThumbnailButton *button : m_Buttons)
    {
        button->Hide();
        // Hiding leaves the hover state and tooltip as they were; Relax clears both, so the next
        // showing starts from normal.
        button->Relax();
    }
}

void CSePa_TextureThumbnail::OnOpenPresssed()
{
    std::printf("CSePa_TextureThumbnail::OnOpenPresssed()\r\n");
    m_Buttons[eBUTTON_MORE]->Hide();
    for (int i = eBUTTON_CLOSE; i <= eBUTTON_DELETE; ++i)
        m_Buttons[i]->Show();
}

void CSePa_TextureThumbnail::OnClosePresssed()
{
    std::printf("CSePa_TextureThumbnail::OnClosePresssed()\r\n");
    m_Buttons[eBUTTON_MORE]->Show();
    for (int i = eBUTTON_CLOSE; i <= eBUTTON_DELETE; ++i)
        m_Buttons[i]->Hide();
}

void CSePa_TextureThumbnail::OnLoadPresssed()
{
    std::printf("CSePa_TextureThumbnail::OnLoadPresssed()\r\n");
    emit SigLoad();
}

void CSePa_TextureThumbnail::OnSavePressed()
{
    std::printf("CSePa_TextureThumbnail::OnSavePressed()\r\n");
    emit SigSave();
}

void CSePa_TextureThumbnail::OnDeletePresssed()
{
    std::printf("CSePa_TextureThumbnail::OnDeletePresssed()\r\n");
    emit SigDelete();
}

void CSePa_TextureThumbnail::PlaceButtons()
{
    const int w = iconSize().width();
    const int h = iconSize().height();
    // A third of the shorter icon side, kept within 10 to 24 and rounded down to even: 80 gives
    // 26, then 24; 35 gives 11, then 10.
    int v = std::clamp(std::min(w, h) / 3, 10, 24);
    v = v / 2 * 2;
    const int c = ScaleToScreen(v, 2.0f);
    // More and close share the top right corner, as only one of them is shown at a time. With an
    // icon 10 pixels smaller than the thumbnail, a right edge at w leaves the same 10-pixel margin
    // as on the left.
    const QPoint corners[eBUTTON_COUNT] = {{w - c, 10}, {w - c, 10}, {10, 10}, {10, h - c}, {w - c, h - c}};
    for (int i = 0; i < eBUTTON_COUNT; ++i)
    {
        m_Buttons[i]->SetButtonSize(c);
        m_Buttons[i]->Translate(corners[i]);
    }
}

bool CSePa_TextureThumbnail::IsClosed() const
{
    // Close is shown and hidden together with load, save and delete, so it answers for the whole
    // set.
    const CSePa_ThumbnailButton &close = *m_Buttons[eBUTTON_CLOSE];
    return !close.IsShown() && !close.IsShowPending();
}

void CSePa_TextureThumbnail::EnableButtons()
{
    for (int i = 0; i < eBUTTON_COUNT; ++i)
        m_Buttons[i]->SetEnabled(i != eBUTTON_DELETE || Source().bValid);
}

void CSePa_TextureThumbnail::paintEvent(QPaintEvent *event)
{
    CSePa_Thumbnail::paintEvent(event);
    EnableButtons();
    QPainter painter(this);
    for (CSePa_ThumbnailButton *button : m_Buttons)
        button->Paint(painter);
}

void CSePa_TextureThumbnail::showEvent(QShowEvent *event)
{
    PlaceButtons();
    CSePa_Thumbnail::showEvent(event);
}

void CSePa_TextureThumbnail::resizeEvent(QResizeEvent *event)
{
    PlaceButtons();
    CSePa_Thumbnail::resizeEvent(event);
}

void CSePa_TextureThumbnail::mouseMoveEvent(QMouseEvent *event)
{
    // The delete button follows the source at once, not only at the next
    // paint, so a slot that just lost its user texture offers no delete.
    EnableButtons();
    if (IsClosed())
    {
        m_Buttons[eBUTTON_MORE]->Show();
        m_Buttons[eBUTTON_CLOSE]->Hide();
    }
    const QPoint position = event->position().toPoint();
    for (CSePa_ThumbnailButton *button : m_Buttons)
        if (button->IsEnabled() && button->IsShown())
        {
            const int before = button->State();
            button->UpdateHover(position);
            if (button->State() != before)
                update(button->ButtonRect());
        }
    CSePa_Thumbnail::mouseMoveEvent(event);
}

void CSePa_TextureThumbnail::mousePressEvent(QMouseEvent *event)
{
    EnableButtons();
    event->setAccepted(false);
    const QPoint position = event->position().toPoint();
    // The first button to take the press ends the handling, so the base class does not see it and
    // the thumbnail itself is not pressed. Other presses go on to the base class.
    for (CSePa_ThumbnailButton *button : m_Buttons)
        if (button->Press(position))
        {
            event->accept();
            return;
        }
    CSePa_Thumbnail::mousePressEvent(event);
}

void CSePa_TextureThumbnail::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing on more shows close in the same corner while this loop is still running. Close
    // then gets the same release, but ignores it because it was never pressed.
    for (CSePa_ThumbnailButton *button : m_Buttons)
        button->Release(event);
    CSePa_Thumbnail::mouseReleaseEvent(event);
}

void CSePa_TextureThumbnail::leaveEvent(QEvent *event)
{
    // An opened set stays when the pointer leaves. When closed, hiding also cancels a pending
    // delay, so the more button cannot appear after the pointer has gone.
    if (IsClosed())
        for (CSePa_ThumbnailButton *button : m_Buttons)
        {
            button->Hide();
            if (button->IsEnabled() && button->Relax())
                update(button->ButtonRect());
        }
    CSePa_Thumbnail::leaveEvent(event);
}
