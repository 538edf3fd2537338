/*
 * Runs a modal window that takes one incoming picture and pastes it into the painter's masks or
 * composite images, or answers which mask to open next. Show prepares the painter, Init puts the
 * data into the top element and fills the element grid, and the buttons' signals come back to
 * CTransfer, whose Paste writes into the painter's buffers and then refreshes the grid. Screen
 * positions are turned into slots, and slots into mask keys, at the moment they are needed, so a
 * reordering needs no new elements. m_pData is valid only until Show returns.
 */
#include "selectivepainter/SePa_Transfer.h"

#include "app/desktop/DesktopFunctions.h"
#include "engine/masks/MP_MaskOperations.h"
#include "engine/runtime/image/MP_Copy.h"
#include "gui/toolkit/HelperExceptions.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PixelConversions.h"
#include "gui/toolkit/TextHelpers.h"
#include "selectivepainter/ISePaWindow.h"
#include "selectivepainter/SePa_ImageContainer.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_Params.h"

#include <QElapsedTimer>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cstring>

namespace SelectivePainterTransfer
{
namespace
{
using D = CSePa_MaskDescription;

// The families of mask mode in the order they are listed, with their bit
// in the family set and their number of positions.
struct STransferFamily
{
    D::EType type;
    int bit;
    int count;
};
// The order here is the order on screen and differs from that of the bits: a set of 0x0A lists
// eTEXTURE (0x08) before eCOLORFILTER (0x02). A count above kMaxPositions would be cut off in
// AddFamily.
constexpr STransferFamily kTransferFamilies[] = {
    {D::eSTANDARD, 0x01, 15}, {D::eCOMPOSITE, 0x04, 8}, {D::eTEXTURE, 0x08, 16},
    {D::eCOLORFILTER, 0x02, 8}, {D::eCOLORIZE, 0x10, 8},
};
// Must stay equal to the bit of eCOMPOSITE in the table, because Refresh tests it directly in
// image mode without walking the table.
constexpr int kTransferCompositeBit = 0x04;
constexpr int kTransferGap = 240;
constexpr int kTransferPerRow = 4;

void TransferLog(const QString &line) { SePa_LogLine(line); }

bool TransferSizeValid(const QSize &size) { return size.width() > 0 && size.height() > 0; }

// The title of the incoming picture: a mask's in mask mode, else an image's.
QString CurrentPictureTitle(int mode)
{
    return mode == CElement::eMODE_MASK
               ? QCoreApplication::translate("SelectivePainterTransfer::CTopControls",
                                             "Selective Painter Transfer Window Current Mask")
               : QCoreApplication::translate("SelectivePainterTransfer::CTopControls",
                                             "Selective Painter Transfer Window Current Image");
}
} // namespace

// --- The incoming picture ----------------------------------------------------

CTopControls::CTopControls(CTransfer *transfer) : GUI::CGlobalSectionFrame(transfer), m_pTransfer(transfer)
{
    auto *layout = new QVBoxLayout(this);
    m_pElement = new CElement(-1, -1, CurrentPictureTitle(transfer->Mode()), this);
    layout->addWidget(m_pElement, 0, Qt::AlignHCenter);
}

CTopControls::~CTopControls()
{
    delete m_pElement;
    m_pElement = nullptr;
}

bool CTopControls::SetCurrent(const uint16_t *data, const QSize &size)
{
    const int mode = m_pTransfer->Mode();
    if (mode == CElement::eMODE_IMAGE || mode == CElement::eMODE_MASK)
        m_pElement->SetTitle(CurrentPictureTitle(mode));
    // Thumbnail mode hides the element's whole button column, and the null second picture leaves
    // the hover with nothing to show.
    return m_pElement->SetImage(data, nullptr, size, CElement::eMODE_THUMBNAIL, false);
}

// --- The slots ---------------------------------------------------------------

CMainControls::CMainControls(CTransfer *transfer, ISePaWindow *window)
    : CSePa_ScrollArea(transfer), m_pTransfer(transfer), m_pWindow(window)
{
    setWidgetResizable(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // The column stays centred between two stretching spacers.
    auto *content = new QWidget(this);
    auto *row = new QHBoxLayout(content);
    // The layout passes its own limits on to the widget, so the scrolled content shrinks and grows
    // as families are hidden and shown.
    row->setSizeConstraint(QLayout::SetMinAndMaxSize);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    auto *columnWidget = new QWidget(content);
    auto *column = new QVBoxLayout(columnWidget);
    column->setSizeConstraint(QLayout::SetMinAndMaxSize);
    row->addWidget(columnWidget);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    for (const STransferFamily &family : kTransferFamilies)
        AddFamily(column, family.type, family.count);
    column->addItem(new QSpacerItem(1, 1, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding));
    setWidget(content);
}

CMainControls::~CMainControls() { m_Buffer.Destroy(); }

// Builds one family's block: a gap, then rows of kTransferPerRow elements. With 15 positions the
// rows start at 0, 4, 8 and 12 and the last holds three. Gap and elements are filed under the
// family's type, where Refresh and Element find them later.
void CMainControls::AddFamily(QVBoxLayout *layout, D::EType family, int count)
{
    // 1.
    auto *gap = new QWidget();
    gap->setFixedSize(1, ScaleToScreen(kTransferGap, 1.0f) / 2);
    gap->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pSeparators[size_t(family)] = gap;
    layout->addWidget(gap);
    // 2.
    auto *familyWidget = new QWidget();
    familyWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *rows = new QVBoxLayout(familyWidget);
    rows->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(familyWidget);
    // 3.
    QHBoxLayout *row = nullptr;
    for (int i = 0; i < count && i < kMaxPositions; ++i)
    {
        if (i % kTransferPerRow == 0)
        {
            row = new QHBoxLayout();
            row->setContentsMargins(0, 0, 0, 0);
            rows->addLayout(row);
        }
        // Named as the panel names the position's mask now; a refresh
        // follows a later reordering or renaming.
        auto *element = new CElement(family, i, m_pWindow->SubTypeName(family, m_pWindow->SlotOfItem(family, i)),
                                     familyWidget);
        // The element keeps the position i, not the slot: the slot may change with a reordering,
        // the place on screen does not.
        m_pElements[size_t(family)][size_t(i)] = element;
        row->addWidget(element);
        connect(element, &CElement::SigOpenPainter, m_pTransfer, &CTransfer::OnOpenPainter);
        connect(element, &CElement::SigPaste, m_pTransfer, &CTransfer::OnPaste);
        connect(element, &CElement::SigPasteMax, m_pTransfer, &CTransfer::OnPasteMax);
        connect(element, &CElement::SigPasteMin, m_pTransfer, &CTransfer::OnPasteMin);
        connect(element, &CElement::SigPasteMaxSubMin, m_pTransfer, &CTransfer::OnPasteMaxSubMin);
        if (i % kTransferPerRow == kTransferPerRow - 1 || i == count - 1)
            row->addItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    }
}

CElement *CMainControls::Element(int family, int position) const
{
    if (family < 0 || family >= D::eNUM_TYPES || position < 0 || position >= kMaxPositions)
        return nullptr;
    return m_pElements[size_t(family)][size_t(position)];
}

QWidget *CMainControls::Separator(int family) const
{
    return family >= 0 && family < D::eNUM_TYPES ? m_pSeparators[size_t(family)] : nullptr;
}

bool CMainControls::Init(int mode, int families, bool openPainter)
{
    m_iMode = mode;
    m_iFamilies = families;
    m_bOpenPainter = openPainter;
    // Refresh shows elements and never hides one, so without this step a family offered in the
    // last transfer would still be visible in this one.
    for (auto &family : m_pElements)
        for (CElement *element : family)
            if (element)
                element->hide();
    for (QWidget *separator : m_pSeparators)
        if (separator)
            separator->hide();
    return Refresh();
}

bool CMainControls::Refresh()
{
    if (m_iMode == CElement::eMODE_IMAGE)
        return !(m_iFamilies & kTransferCompositeBit) || ShowCompositeImages();
    if (m_iMode != CElement::eMODE_MASK)
        return true;
    bool ok = true;
    bool shownBefore = false;
    for (const STransferFamily &family : kTransferFamilies)
    {
        if (!(m_iFamilies & family.bit))
            continue;
        // A gap belongs between two shown families, so the first one has none. With the set 0x0A,
        // eTEXTURE appears without a gap and eCOLORFILTER after one.
        if (shownBefore)
            m_pSeparators[size_t(family.type)]->show();
        shownBefore = true;
        if (ok)
            ok = ShowFamilyMasks(family.type, family.count);
    }
    return ok;
}

// Fills a family's elements from its masks. Each position goes through two lookups, position to
// slot and slot to key, and the key finds the mask's buffer. m_Buffer serves the elements in turn;
// this works because SetImage scales the picture into the element's own buffers and keeps no
// pointer to it.
bool CMainControls::ShowFamilyMasks(D::EType family, int count)
{
    CSePa_MaskContainer &masks = m_pWindow->MaskContainer();
    CSePa_ImageContainer &images = m_pWindow->ImageContainer();
    bool ok = true;
    for (int i = 0; i < count; ++i)
    {
        CElement *element = Element(family, i);
        if (!element)
            continue;
        // 1. A position without a slot stays hidden, and so does a slot
        // without a mask: its stand-in buffer is empty and would end the
        // filling of every later element.
        const int slot = m_pWindow->SlotOfItem(family, i);
        if (slot < 0 || slot >= kMaxPositions || !D::sIsSlotEnabled(family, slot))
            continue;
        // 2.
        element->show();
        TSePa_MaskBuffer &mask = masks.GetMaskBuffer(D(family, D::sKeyOfSlot(family, slot)));
        // 3.
        element->SetTitle(m_pWindow->SubTypeName(family, slot));
        if (!ok)
            continue;
        // 5. A Composite mask's element shows, while hovered, the image the
        // mask lays over the picture.
        const QSize size = mask.GetSize();
        const uint16_t *image = nullptr;
        if (family == D::eCOMPOSITE)
        {
            TSePa_ImageBuffer &buffer = images.GetImageBuffer(slot);
            // SetImage takes one size for both pictures, so an image of another size than the
            // mask's cannot be handed over with it.
            if (buffer.m_pParam->bOccupied && buffer.HoldsSamples() && buffer.GetSize() == size)
                image = buffer.GetData();
        }
        // 4. A mask never used is black and is not read: reading it would
        // make its whole memory resident, for every unused slot at once.
        QSize dataSize = size;
        // The black picture is made at thumbnail size: for a 4000 x 3000 mask in a 320 x 240
        // thumbnail that is 460,800 bytes in place of 72,000,000. With a Composite image to show
        // this shortcut is not taken, since the image is read at the mask's full size and the
        // first picture must match it.
        if (!image && mask.HoldsSamples() && mask.GetClearPolicy() == Helper::eCP_ON_FIRST_USE && !mask.IsCleared())
        {
            dataSize = element->FittedThumbnailSize(size);
            m_Buffer.Create(dataSize, Helper::eCP_ON_CREATE);
            std::memset(m_Buffer.GetData(), 0, size_t(dataSize.width()) * size_t(dataSize.height()) * 6);
        }
        else
        {
            // An empty mask throws here.
            m_Buffer.Create(size, Helper::eCP_ON_CREATE);
            MP_MT_Grey16toRGB16(mask.GetData(), m_Buffer.GetData(), size.width(), size.height());
        }
        ok = element->SetImage(m_Buffer.GetData(), image, dataSize, m_iMode, m_bOpenPainter);
    }
    return ok;
}

// Shows the composite images as targets. A slot without an image of its own shows the background
// buffer instead of being left out, unlike ShowFamilyMasks, which skips positions without an
// enabled slot.
bool CMainControls::ShowCompositeImages()
{
    CSePa_ImageContainer &images = m_pWindow->ImageContainer();
    bool ok = true;
    for (int i = 0; i < CSePa_ImageContainer::kNumImages; ++i)
    {
        CElement *element = Element(D::eCOMPOSITE, i);
        if (!element)
            continue;
        element->show();
        const int slot = m_pWindow->SlotOfItem(D::eCOMPOSITE, i);
        element->SetTitle(m_pWindow->SubTypeName(D::eCOMPOSITE, slot));
        // The order of the tests matters: GetImageBuffer is asked for a slot only once the slot is
        // known to be in range.
        const bool own = images.IsImagesAvailable() && slot >= 0 && slot < CSePa_ImageContainer::kNumImages &&
                         images.GetImageBuffer(slot).m_pParam->bOccupied;
        TSePa_ImageBuffer &picture = own ? images.GetImageBuffer(slot) : images.GetBackgroundBuffer();
        if (ok)
            ok = element->SetImage(picture.GetData(), nullptr, picture.GetSize(), m_iMode, m_bOpenPainter);
    }
    return ok;
}

void CMainControls::showEvent(QShowEvent *event)
{
    TransferLog(QStringLiteral("SelectivePainterTransfer::CMainControls::showEvent()"));
    // The window is reused, so the position scrolled to in an earlier transfer is reset at each
    // showing.
    verticalScrollBar()->setValue(0);
    CSePa_ScrollArea::showEvent(event);
}

// --- The close button --------------------------------------------------------

CPageControls::CPageControls(CTransfer *transfer) : GUI::CGlobalSectionFrame(transfer)
{
    auto *layout = new QHBoxLayout(this);
    m_pCloseButton = new QPushButton(QCoreApplication::translate("SelectivePainterTransfer::CPageControls", "Schließen"), this);
    m_pCloseButton->setFixedSize(int(float(ScaleToScreen(76, 1.0f)) * 2.5f), ScaleToScreen(34, 1.0f));
    m_pCloseButton->setToolTip(RichToolTip(QCoreApplication::translate("SelectivePainterTransfer::CPageControls", "Selective Painter Transfer Window Close")));
    layout->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    connect(m_pCloseButton, &QPushButton::clicked, transfer, &CTransfer::OnClose);
}

// --- The window --------------------------------------------------------------

CTransfer::CTransfer(ISePaWindow *window, QWidget *parent) : GUI::CDialog(parent), m_pSelectivePainter(window)
{
    const QRect screen = AvailableScreenRect();
    m_iWidth = int(float(screen.width()) * 0.9f);
    m_iHeight = int(float(screen.height()) * 0.9f);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWidth, m_iHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(QCoreApplication::translate("SelectivePainterTransfer::CTransfer", "Selective Painter Transfer Window"));
    CSePa_MaskDescription::sRegisterMetaType();
    m_pTopControls = new CTopControls(this);
    m_pMainControls = new CMainControls(this, window);
    m_pPageControls = new CPageControls(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pTopControls);
    layout->addWidget(m_pMainControls);
    layout->addWidget(m_pPageControls);
}

CTransfer::~CTransfer()
{
    delete m_pPageControls;
    delete m_pMainControls;
    delete m_pTopControls;
    m_pPageControls = nullptr;
    m_pMainControls = nullptr;
    m_pTopControls = nullptr;
    m_Buffer.Destroy();
}

// The call lasts as long as the window is open, and an image is not copied, so the data has to
// stay valid until it returns. If ShowForType or Init answers false, the window does not appear
// and the result is the invalid mask.
CSePa_MaskDescription CTransfer::Show(int mode, const uint16_t *data, const QSize &size, int families,
                                      bool openPainter)
{
    // A closing in any other way than an open button answers none.
    m_TypeIdResult = D();
    // The invalid mask only prepares a painting run and ends it again: the
    // masks and composite images then exist at the current result's size.
    if (TransferSizeValid(size) && m_pSelectivePainter->ShowForType(families, D()))
    {
        if (Init(mode, families, data, size, openPainter))
            GUI::CDialog::Show();
        // m_pData points either into the caller's image or into m_Buffer, and neither may be used
        // after this showing. The null pointer also makes a later Paste return without doing
        // anything.
        m_Buffer.Destroy();
        m_pData = nullptr;
    }
    TransferLog(QStringLiteral("SelectivePainterTransfer::CTransfer::Show() -> Return value: %1")
                    .arg(m_TypeIdResult.eType));
    return m_TypeIdResult;
}

// Exceptions from the buffers or from Refresh, such as the one for an empty mask, are shown here
// and turned into false, so Show needs no handler around this call.
bool CTransfer::Init(int mode, int families, const uint16_t *data, const QSize &size, bool openPainter)
{
    QElapsedTimer timer;
    timer.start();
    bool result = false;
    try
    {
        if (!data || !TransferSizeValid(size))
            throw Helper::CExceptionInvalidParameter();
        // Has to be stored before SetCurrent, which reads it back through Mode() to choose the
        // title.
        m_iMode = mode;
        const uint16_t *rgb = nullptr;
        if (mode == CElement::eMODE_IMAGE)
            rgb = data;
        else if (mode == CElement::eMODE_MASK)
        {
            m_Buffer.Create(size, Helper::eCP_NO_CLEAR);
            Helper::ExpandMonoToRGB48(&size, data, m_Buffer.GetData());
            rgb = m_Buffer.GetData();
        }
        if (m_pTopControls->SetCurrent(rgb, size))
        {
            // Paste works from these two, so they are set only for data the top element has
            // accepted.
            m_pData = rgb;
            m_SizeData = size;
            result = m_pMainControls->Init(mode, families, openPainter);
        }
    }
    catch (const std::exception &e)
    {
        ShowCriticalError(e);
        result = false;
    }
    TransferLog(QStringLiteral("CSelectivePainterTransfer::Init() -> Time: %1 ms").arg(timer.elapsed()));
    return result;
}

// Three numbers name a target: the position on screen, the slot in the painter and the key of the
// mask. The slot is filled in even when the answer is the invalid mask, so a caller checks the
// answer before using it.
D CTransfer::TargetOf(D::EType family, int position, int &slot)
{
    slot = m_pSelectivePainter->SlotOfItem(family, position);
    const int key = D::sKeyOfSlot(family, slot);
    return key >= 0 && D::sIsEnabled(family, key) ? D(family, key) : D();
}

// Writes m_pData into the buffers of one target, then refreshes the grid and prepares the painter
// again. The window stays open and m_pData is left as it is, so the same data can be pasted into
// several slots in turn. An invalid target or missing data returns quietly.
void CTransfer::Paste(D::EType family, int position, int copyMode)
{
    // 1. and 2.
    int slot = -1;
    const D target = TargetOf(family, position, slot);
    TransferLog(QStringLiteral("SelectivePainterTransfer::CTransfer::Paste()"));
    if (!target.IsValid() || !m_pData || (m_iMode != CElement::eMODE_IMAGE && m_iMode != CElement::eMODE_MASK))
        return;
    CSePa_MaskContainer &masks = m_pSelectivePainter->MaskContainer();
    CSePa_ImageContainer &images = m_pSelectivePainter->ImageContainer();
    TSePa_MaskBuffer &mask = masks.GetMaskBuffer(target);
    // The incoming data must have the slot's size: it is read by the slot's
    // element count. A merged series image or one exposure may differ.
    const QSize slotSize = m_iMode == CElement::eMODE_IMAGE ? images.GetImageBuffer(slot).GetSize() : mask.GetSize();
    if (m_iMode == CElement::eMODE_MASK && !TransferSizeValid(slotSize))
        throw Helper::CExceptionInvalidParameter();
    // Width and height must both agree, not just the pixel count: 6000 x 4000 into 4000 x 6000
    // would fit the memory but not the rows.
    if (slotSize != m_SizeData)
    {
        TransferLog(QStringLiteral("SelectivePainterTransfer::CTransfer::Paste() -> Refused: incoming %1 x %2, "
                                   "target %3 x %4.")
                        .arg(m_SizeData.width())
                        .arg(m_SizeData.height())
                        .arg(slotSize.width())
                        .arg(slotSize.height()));
        return;
    }
    mask.m_pParam->bActive = true;
    mask.m_pParam->bOccupied = true;
    if (m_iMode == CElement::eMODE_IMAGE)
    {
        // 3.
        TSePa_ImageBuffer &image = images.GetImageBuffer(slot);
        SSePa_TypeParam &type = masks.GetTypeParam(target);
        type.strCOM_ImagePath = QStringLiteral("TransferedImage");
        type.iCOM_OriginalWidth = slotSize.width();
        type.iCOM_OriginalHeight = slotSize.height();
        // The size check above is what keeps this copy inside both blocks: 100 x 50 pixels are
        // 30,000 bytes on either side.
        std::memcpy(image.GetData(), m_pData, size_t(slotSize.width()) * size_t(slotSize.height()) * 6);
        // ShowCompositeImages tests this flag, so without it the refresh would go on showing the
        // background.
        image.m_pParam->bOccupied = true;
    }
    else
    {
        // 4.
        Helper::CMono16Buffer incoming;
        // The stored data is RGB48 even for a mask, so it is brought back to one channel. The
        // local buffer leaves m_pData unchanged for the next paste.
        incoming.Create(slotSize, Helper::eCP_NO_CLEAR);
        Helper::MonoFromRGB48(&slotSize, m_pData, incoming.GetData());
        // Combines the incoming mask with the slot's mask in place, by the rule copyMode selects.
        // A code other than 0 ends the paste before the refresh.
        const int code = MP_MT_CalcSPGrey16PasteBoolean(CSePa_MaskContainer::TranslateCopyMode(copyMode),
                                                        slotSize.width(), slotSize.height(), incoming.GetData(),
                                                        mask.GetData());
        if (code != 0)
            return;
    }
    // 6. The elements show the new content; the painter's block follows.
    m_pMainControls->Refresh();
    const bool prepared = m_pSelectivePainter->Init(-1);
    m_pSelectivePainter->ReleaseData();
    TransferLog(QStringLiteral("CSelectivePainter::InitOnly() -> Return value: %1").arg(prepared ? 1 : 0));
}

// The argument slot is the name of the Qt slot for the log, not a painter slot. Exceptions are
// caught here because Qt does not support letting them pass through a signal's emission.
void CTransfer::GuardedPaste(const char *slot, D::EType family, int position, int copyMode)
{
    TransferLog(QStringLiteral("SelectivePainterTransfer::CTransfer::%1() ").arg(QLatin1String(slot)));
    try
    {
        Paste(family, position, copyMode);
    }
    catch (const std::exception &e)
    {
        ShowCriticalError(e);
    }
}

void CTransfer::OnClose()
{
    TransferLog(QStringLiteral("SelectivePainterTransfer::CTransfer:OnClose() "));
    accept();
    m_TypeIdResult = D();
}

void CTransfer::OnOpenPainter(D::EType eType, int iIdx)
{
    TransferLog(QStringLiteral("SelectivePainterTransfer::CTransfer::OnOpenPainter() -> Type: %1   Idx: %2")
                    .arg(int(eType))
                    .arg(iIdx));
    // accept() hides the window and ends its event loop, but Show goes on only after this slot has
    // returned, so the result set below is still the one it answers.
    accept();
    int slot = -1;
    m_TypeIdResult = TargetOf(eType, iIdx, slot);
}

// In image mode only the plain paste button is visible, and Paste does not look at the copy mode
// there.
void CTransfer::OnPaste(D::EType eType, int iIdx) { GuardedPaste("OnPaste", eType, iIdx, eCM_PASTE); }
void CTransfer::OnPasteMax(D::EType eType, int iIdx) { GuardedPaste("OnPasteMax", eType, iIdx, eCM_PASTE_MAX); }
void CTransfer::OnPasteMin(D::EType eType, int iIdx) { GuardedPaste("OnPasteMin", eType, iIdx, eCM_PASTE_MIN); }
void CTransfer::OnPasteMaxSubMin(D::EType eType, int iIdx)
{
    GuardedPaste("OnPasteMaxSubMin", eType, iIdx, eCM_PASTE_MAXSUBMIN);
}
} // namespace SelectivePainterTransfer
