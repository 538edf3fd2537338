/*
 * Draws one element of the transfer window: a title, a thumbnail and a column of buttons. SetImage
 * scales the incoming RGB48 picture, converts it for the screen and hands the pixmap to a
 * CElementImage, which paints it centred on black; an optional second picture goes to a second
 * page that is shown while the mouse is over the thumbnail. The buttons do no pasting themselves
 * but send a signal with the element's type and position. The mode given to SetImage decides which
 * of them can be seen.
 */
#include "selectivepainter/SePa_TransferElement.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/image/MP_Resize.h"
#include "engine/view/MP_DisplayConversion.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "selectivepainter/SePa_Params.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace SelectivePainterTransfer
{
namespace
{
// The thumbnails' nominal size, grown by four steps on larger desktops:
// 427 x 320 from 2560 pixels, 640 x 480 from 3840.
constexpr int kTransferElementThumbWidth = 320;
constexpr int kTransferElementThumbHeight = 240;
constexpr int kTransferElementButton = 32;

QIcon TransferElementIcon(const char *name) { return QIcon::fromTheme(QString::fromLatin1(name), QIcon()); }

int TransferElementTitlePixels()
{
    const int width = MP_UI_GetScreenWidth();
    if (width >= 3840)
        return 18;
    if (width >= 2560)
        return 16;
    return 14;
}

// The largest size of the data's proportions inside the thumbnail, each side
// at least one pixel: a 4000 x 2 mask would otherwise fit to a height of 0,
// which no buffer can be made for.
QSize TransferElementFit(const QSize &thumb, const QSize &data)
{
    const QSize fitted = FitSize(thumb, data, 0);
    return QSize(std::max(fitted.width(), 1), std::max(fitted.height(), 1));
}

void TransferElementLog(const QString &line) { SePa_LogLine(QStringLiteral("SelectivePainterTransfer::CElement::") + line); }

// The paste button's tool tip: an image is pasted whole, a mask by the four
// rules (the first of them is this button's).
QString PasteToolTip(int mode)
{
    return RichToolTip(mode == CElement::eMODE_IMAGE
                           ? QCoreApplication::translate("SelectivePainterTransfer::CElement",
                                                         "Selective Painter Transfer Window Paste Image")
                           : QCoreApplication::translate("SelectivePainterTransfer::CElement",
                                                         "Selective Painter Transfer Window Paste Mask"));
}
} // namespace

CElementImage::CElementImage(QWidget *parent) : QLabel(parent) {}

// The size may be smaller than the label; paintEvent uses it to centre the picture. ShowImage goes
// by m_bHasImage, so a page can be switched to only after this call.
void CElementImage::SetThumbnail(const QPixmap &pixmap, const QSize &size)
{
    setPixmap(pixmap);
    m_iThumbWidth = size.width();
    m_iThumbHeight = size.height();
    m_bHasImage = true;
    update();
}

// The size of -1 stops paintEvent from drawing, and the cleared flag stops ShowImage from
// switching here.
void CElementImage::ClearThumbnail()
{
    setPixmap(QPixmap());
    m_iThumbWidth = -1;
    m_iThumbHeight = -1;
    m_bHasImage = false;
    update();
}

void CElementImage::paintEvent(QPaintEvent *)
{
    if (m_iThumbWidth <= 0 || m_iThumbHeight <= 0)
        return;
    QPainter painter(this);
    // Pixels replace what is below them, alpha included, instead of being blended.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect contents = contentsRect();
    painter.fillRect(contents, Qt::black);
    // Centres the picture: 320 x 160 in a 320 x 240 label starts at (0, 40). The lower limit of 0
    // puts a picture larger than the label at the corner instead of outside it.
    const QPoint topLeft(std::max(contents.width() - m_iThumbWidth, 0) / 2,
                         std::max(contents.height() - m_iThumbHeight, 0) / 2);
    painter.drawPixmap(QRect(topLeft, QSize(m_iThumbWidth, m_iThumbHeight)), pixmap());
}

CNestedStackedWidget::CNestedStackedWidget(CElement *element) : QStackedWidget(element), m_pElement(element) {}

void CNestedStackedWidget::enterEvent(QEnterEvent *event)
{
    m_pElement->ShowImage(1);
    QStackedWidget::enterEvent(event);
}

void CNestedStackedWidget::leaveEvent(QEvent *event)
{
    m_pElement->ShowImage(0);
    QStackedWidget::leaveEvent(event);
}

CElement::CElement(int type, int idx, const QString &title, QWidget *parent)
    : QWidget(parent), m_iType(type), m_iIdx(idx)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
    auto *layout = new QVBoxLayout(this);
    m_pTitle = new QLabel(title, this);
    QFont font = m_pTitle->font();
    font.setWeight(QFont::Bold);
    font.setPixelSize(TransferElementTitlePixels());
    m_pTitle->setFont(font);
    m_pTitle->setAlignment(Qt::AlignCenter);
    m_pTitle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(m_pTitle, 0, Qt::AlignHCenter);
    auto *row = new QHBoxLayout();
    layout->addLayout(row);
    auto *stackBox = new QVBoxLayout();
    stackBox->setContentsMargins(0, 0, 0, 0);
    row->addLayout(stackBox);
    m_pStack = new CNestedStackedWidget(this);
    const QSize thumb(ScaleToScreen(kTransferElementThumbWidth, 4.0f), ScaleToScreen(kTransferElementThumbHeight, 4.0f));
    for (size_t i = 0; i < m_pImages.size(); ++i)
    {
        m_pImages[i] = new CElementImage(m_pStack);
        // A fixed size takes effect at once, so SetImage and FittedThumbnailSize can read it while
        // the element is still hidden.
        m_pImages[i]->setFixedSize(thumb);
        m_pImages[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pImages[i]->setToolTip(RichToolTip(QCoreApplication::translate("SelectivePainterTransfer::CElement", "Selective Painter Transfer Window Image")));
        m_pStack->addWidget(m_pImages[i]);
    }
    m_pStack->setCurrentIndex(0);
    stackBox->addWidget(m_pStack);
    m_pButtonColumn = new QWidget(this);
    row->addWidget(m_pButtonColumn);
    // BuildButtons has to come first, because UpdateButtons reaches the buttons through the
    // pointers it fills in.
    BuildButtons();
    UpdateButtons();
}

CElement::~CElement()
{
    m_Buffer.Destroy();
    m_DisplayBuffer.Destroy();
}

void CElement::BuildButtons()
{
    auto *column = new QVBoxLayout(m_pButtonColumn);
    column->setContentsMargins(0, 0, 0, 0);
    const int side = ScaleToScreen(kTransferElementButton, 1.0f);
    // The paste button's tool tip follows the mode once an image is set; until
    // then it is the mask's, the mode the family elements are shown in.
    struct SButton
    {
        GUI::CPushButton **button;
        const char *icon;
        // Null for the button whose tool tip depends on the mode.
        const char *tooltip;
        void (CElement::*slot)();
    };
    const SButton buttons[] = {
        {&m_pPasteButton, "SP_Transfer_MaskPaste", nullptr, &CElement::OnPaste},
        {&m_pPasteMaxButton, "SP_Transfer_MaskPaste_Max", QT_TRANSLATE_NOOP("SelectivePainterTransfer::CElement", "Selective Painter Transfer Window Paste Mask Max"),
         &CElement::OnPasteMax},
        {&m_pPasteMinButton, "SP_Transfer_MaskPaste_Min", QT_TRANSLATE_NOOP("SelectivePainterTransfer::CElement", "Selective Painter Transfer Window Paste Mask Min"),
         &CElement::OnPasteMin},
        {&m_pPasteMaxSubMinButton, "SP_Transfer_MaskPaste_MaxSubMin",
         QT_TRANSLATE_NOOP("SelectivePainterTransfer::CElement", "Selective Painter Transfer Window Paste Mask MaxSubMin"), &CElement::OnPasteMaxSubMin},
        {&m_pOpenPainterButton, "SP_Transfer_open", QT_TRANSLATE_NOOP("SelectivePainterTransfer::CElement", "Selective Painter Transfer Window Open Painter"),
         &CElement::OnOpenPainter},
    };
    for (const SButton &entry : buttons)
    {
        auto *button = new GUI::CPushButton(m_pButtonColumn);
        button->setFixedSize(side, side);
        button->SetIcons(TransferElementIcon(entry.icon), QIcon());
        // The table's texts are only marked for translation; tr() looks them up here, when the
        // button is made.
        button->setToolTip(entry.tooltip ? RichToolTip(tr(entry.tooltip)) : PasteToolTip(eMODE_MASK));
        // Reacts when the button goes down, without waiting for the release.
        connect(button, &QPushButton::pressed, this, entry.slot);
        *entry.button = button;
    }
    column->addWidget(m_pPasteButton, 0, Qt::AlignTop);
    // Half a button's height sets the plain paste apart from its three variants for masks.
    column->addSpacing(side / 2);
    column->addWidget(m_pPasteMaxButton);
    column->addWidget(m_pPasteMinButton);
    column->addWidget(m_pPasteMaxSubMinButton);
    column->addItem(new QSpacerItem(1, 0, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding));
    column->addWidget(m_pOpenPainterButton);
}

// Both pictures must be RGB48 and have the given size, since one size is used to read them. The
// data is scaled at once and not kept, so the caller may reuse its buffer afterwards.
bool CElement::SetImage(const uint16_t *primary, const uint16_t *secondary, const QSize &size, int mode,
                        bool openPainter)
{
    // 1.
    CElementImage *first = m_pImages[0];
    // A refusal comes before anything is changed: the old picture, mode and buttons stay as they
    // were.
    if (!first || first->width() <= 0 || first->height() <= 0 || !primary || size.width() <= 0 ||
        size.height() <= 0)
        return false;
    // 2.
    m_iMode = mode;
    m_bOpenPainter = openPainter;
    UpdateButtons();
    m_pPasteButton->setToolTip(PasteToolTip(mode));
    // 3. and 4.
    m_SizeThumb = FittedThumbnailSize(size);
    // m_SizeThumb must be set by now, as SetThumbnail takes its target size from there and not
    // from an argument.
    SetThumbnail(first, primary, size);
    // 5. Without a second picture the hover has nothing to show: a picture
    // kept from an earlier refresh would belong to an image since removed.
    if (secondary)
        SetThumbnail(m_pImages[1], secondary, size);
    else
        m_pImages[1]->ClearThumbnail();
    return true;
}

// Open to callers so that they can prepare a picture at its final size, as ShowFamilyMasks does
// for an unused mask.
QSize CElement::FittedThumbnailSize(const QSize &size) const { return TransferElementFit(m_pImages[0]->size(), size); }

// Scales the whole source to m_SizeThumb, converts it to ARGB32 and stores it as a pixmap. The two
// buffers are shared by both pictures of the element, so each call overwrites what the last one
// left.
void CElement::SetThumbnail(CElementImage *image, const uint16_t *data, const QSize &size)
{
    m_Buffer.Create(m_SizeThumb, Helper::eCP_ON_CREATE);
    m_DisplayBuffer.Create(m_SizeThumb, Helper::eCP_ON_CREATE);
    const int width = m_SizeThumb.width();
    const int height = m_SizeThumb.height();
    MP_MT_Resize(width, height, width, size.width(), size.height(), 0.0f, 0.0f, float(size.width()),
                 float(size.height()), data, m_Buffer.GetData());
    MP_MT_RGB16toARGB32(width, height, m_Buffer.GetData(), m_DisplayBuffer.GetData());
    // This QImage only wraps m_DisplayBuffer without copying, so the pixmap has to be made before
    // the buffer is refilled. A row is four bytes per pixel, 1280 for a width of 320.
    const QImage picture(reinterpret_cast<const uchar *>(m_DisplayBuffer.GetData()), width, height, width * 4,
                         QImage::Format_ARGB32);
    const SThreadSafePixmap pixmap(&picture);
    image->SetThumbnail(pixmap.Pixmap(), m_SizeThumb);
}

void CElement::SetTitle(const QString &title)
{
    // Refresh sets the titles again after a paste; an unchanged one is skipped, which spares a new
    // layout.
    if (m_pTitle && m_pTitle->text() != title)
        m_pTitle->setText(title);
}

QString CElement::Title() const { return m_pTitle ? m_pTitle->text() : QString(); }

// Mask mode shows the four paste buttons, image mode just the plain one, and the open button joins
// them in either mode if it was asked for. Thumbnail mode hides the column as a whole.
void CElement::UpdateButtons()
{
    if (m_iMode == eMODE_THUMBNAIL)
    {
        m_pButtonColumn->hide();
        return;
    }
    m_pButtonColumn->show();
    const bool mask = m_iMode == eMODE_MASK;
    m_pPasteButton->setVisible(m_iMode == eMODE_IMAGE || mask);
    m_pPasteMaxButton->setVisible(mask);
    m_pPasteMinButton->setVisible(mask);
    m_pPasteMaxSubMinButton->setVisible(mask);
    m_pOpenPainterButton->setVisible((m_iMode == eMODE_IMAGE || mask) && m_bOpenPainter);
}

void CElement::ShowImage(int index)
{
    // Leaving the picture and leaving the element both ask for page 0; the second request ends
    // here.
    if (index == m_pStack->currentIndex())
        return;
    // A page without a picture is refused and the current one stays, so a hover over an element
    // without a second picture changes nothing.
    if (index >= 0 && index < 2 && m_pImages[size_t(index)]->HasImage())
    {
        TransferElementLog(QStringLiteral("ShowImage() -> %1").arg(index));
        m_pStack->setCurrentIndex(index);
        return;
    }
    TransferElementLog(QStringLiteral("ShowImage() -> Image %1 not available.").arg(index));
}

int CElement::ShownImage() const { return m_pStack->currentIndex(); }

// The handlers send the position; the window turns it into a slot.
void CElement::OnPaste() { emit SigPaste(Type(), m_iIdx); }
void CElement::OnPasteMax() { emit SigPasteMax(Type(), m_iIdx); }
void CElement::OnPasteMin() { emit SigPasteMin(Type(), m_iIdx); }
void CElement::OnPasteMaxSubMin() { emit SigPasteMaxSubMin(Type(), m_iIdx); }
void CElement::OnOpenPainter() { emit SigOpenPainter(Type(), m_iIdx); }

void CElement::showEvent(QShowEvent *event)
{
    // An element hidden while its second picture was up starts with the first one again.
    ShowImage(0);
    QWidget::showEvent(event);
}

void CElement::leaveEvent(QEvent *event)
{
    ShowImage(0);
    QWidget::leaveEvent(event);
}
} // namespace SelectivePainterTransfer
