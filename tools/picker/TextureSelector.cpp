/*
 * Lets the user pick a number from a range by pressing its thumbnail. InitFromRange measures the
 * screen, fills the shape table, picks a row and stores the range, then runs the dialog. Showing
 * the dialog calls BuildThumbnails, which reads that stored state, so the range and row must be
 * set before the window is shown. Each rendered button gets its texture number as its group id; a
 * press hands that id to OnTextureSelected, which stores it in m_iValue and closes the dialog, and
 * InitFromRange returns m_iValue.
 */
#include "tools/picker/TextureSelector.h"

#include "app/desktop/DesktopFunctions.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/view/MP_LetterboxRenderers.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"

#include <QAbstractSlider>
#include <QButtonGroup>
#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// The shapes in order of growing capacity.
constexpr int kShapeCols[kTextureGridShapes] = {3, 4, 6, 4, 5, 4, 5, 6, 7, 6, 7, 6, 8, 9, 8, 9, 10};
// Paired with kShapeCols by index: entry 3 is 4 x 2 = 8 cells, entry 11 is 6 x 5 = 30.
// ChooseGridRow takes the first match, so capacities must keep rising.
constexpr int kShapeRows[kTextureGridShapes] = {1, 1, 1, 2, 2, 3, 3, 3, 3, 4, 4, 5, 4, 4, 5, 5, 5};
// Stride of the button array whatever shape is shown, so no shape may have more columns than this.
constexpr int kButtonColumns = 10;
// Room around each thumbnail and spacing inside its button.
constexpr int kCellMargin = 10;
// Twice this equals kCellMargin, so a button (thumbnail plus spacing on both sides) is as wide as
// the cell's shorter side.
constexpr int kSpacing = 5;
// The selector takes this fraction of the screen in each direction.
constexpr float kScreenFraction = 0.7f;
} // namespace

void ComputeGridTable(int width, int height, STextureGridRow (&table)[kTextureGridShapes])
{
    for (int i = 0; i < kTextureGridShapes; ++i) {
        // The shorter side decides, as thumbnails are square: 1344 x 756 with 4 x 2 cells gives
        // 326 and 368, so the edge is 326.
        const int a = width / kShapeCols[i] - kCellMargin;
        const int b = height / kShapeRows[i] - kCellMargin;
        table[i] = a > 0 && b > 0 ? STextureGridRow{kShapeCols[i], kShapeRows[i], std::min(a, b), kSpacing}
                                  : STextureGridRow{};
    }
}

// For a count of 7 on a screen where every shape fits, capacities 3, 4 and 6 are passed over and
// index 3 (4 x 2) is returned.
int ChooseGridRow(const STextureGridRow (&table)[kTextureGridShapes], int count)
{
    // A shape that does not fit the screen holds nothing, so a larger one
    // of sufficient capacity is taken instead.
    for (int i = 0; i < kTextureGridShapes; ++i)
        if (table[i].iCols * table[i].iRows >= count)
            return i;
    // This row may itself be all zero on a tiny screen; BuildThumbnails then has no cells to fill.
    return kTextureGridShapes - 1;
}

CTextureSelector::CTextureSelector(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Texture Selector"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    auto *grid = new QGridLayout();
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addLayout(grid);
    m_pButtonGroup = new QButtonGroup(this);
    // The group only turns a press into a number; it keeps no button checked.
    m_pButtonGroup->setExclusive(false);
    connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CTextureSelector::OnTextureSelected);
    for (int i = 0; i < kTextureButtons; ++i) {
        m_apButtons[i] = new GUI::CPushButton(this);
        grid->addWidget(m_apButtons[i], i / kButtonColumns, i % kButtonColumns);
        // With -1 the group assigns a negative id itself, which OnTextureSelected ignores until
        // BuildThumbnails sets a real one.
        m_pButtonGroup->addButton(m_apButtons[i], -1);
        m_apButtons[i]->hide();
    }
}

CTextureSelector::~CTextureSelector() = default;

int CTextureSelector::InitFromSlider(const QAbstractSlider *slider)
{
    if (!slider)
        return -1;
    return InitFromRange(slider->minimum(), slider->maximum(), slider->value());
}

// Negative numbers are refused because negative button ids mean "no texture". A current value
// outside the range is accepted; no thumbnail is framed then.
bool CTextureSelector::IsUsable() const
{
    return m_iMinimum >= 0 && m_iMaximum >= 0 && m_iCount > 0 && m_iValue >= 0;
}

int CTextureSelector::InitFromRange(int minimum, int maximum, int value)
{
    // 1.
    const QRect screen = AvailableScreenRect();
    m_iAvailWidth = int(float(screen.width()) * kScreenFraction);
    m_iAvailHeight = int(float(screen.height()) * kScreenFraction);
    ComputeGridTable(m_iAvailWidth, m_iAvailHeight, m_aGridTable);
    // 2. and 3.
    m_iMinimum = minimum;
    m_iMaximum = maximum;
    m_iValue = value;
    // Both ends count: 20 to 31 is 12 textures, which a 4 x 3 grid holds.
    m_iCount = maximum - minimum + 1;
    m_iGridRow = ChooseGridRow(m_aGridTable, m_iCount);
    // 4. Closing the window keeps the slider's value.
    if (!IsUsable())
        return value;
    RunDialog(*this);
    return m_iValue;
}

void CTextureSelector::OnTextureSelected(int id)
{
    if (id < 0)
        return;
    // Stored before the dialog closes, because InitFromRange returns this member as soon as
    // RunDialog is back.
    m_iValue = id;
    accept();
}

void CTextureSelector::showEvent(QShowEvent *event)
{
    // Runs at each showing, before the window appears, so its size and place already suit the
    // chosen grid.
    BuildThumbnails();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void CTextureSelector::ResetButtons()
{
    // A group cannot hold the id -1 (it stands for "assign one"): a negative
    // id of the button's own marks a button without a texture.
    for (int i = 0; i < kTextureButtons; ++i) {
        GUI::CPushButton *button = m_apButtons[i];
        button->hide();
        button->setIcon(QIcon());
        button->setEnabled(false);
        // Unique per button: the first gets -2, the last -51.
        m_pButtonGroup->setId(button, -2 - i);
    }
    adjustSize();
}

void CTextureSelector::PaintSelectionFrame(QImage &image, int size)
{
    QColor color;
    if (!GetStyleColor(QStringLiteral("STYLE_SELECTCOLOR"), color))
        color = Qt::red;
    // Wide screens get four coloured rings and two dark ones, others two and one.
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    QPainter painter(&image);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(color);
    // The outline reaches one pixel past the rectangle's right and bottom: with size 100 and k = 0
    // it covers pixels 0 to 99.
    for (int k = 0; k <= (large ? 3 : 1); ++k)
        painter.drawRect(QRect(QPoint(k, k), QPoint(size - 2 - k, size - 2 - k)));
    // A dark line inside keeps the frame visible on light textures.
    painter.setPen(QColor::fromRgb(0x2E2E2E));
    if (large) {
        painter.drawRect(QRect(QPoint(4, 4), QPoint(size - 6, size - 6)));
        painter.drawRect(QRect(QPoint(5, 5), QPoint(size - 7, size - 7)));
    } else {
        painter.drawRect(QRect(QPoint(2, 2), QPoint(size - 4, size - 4)));
    }
}

void CTextureSelector::BuildThumbnails()
{
    if (!IsUsable() || m_iGridRow < 0 || m_iGridRow >= kTextureGridShapes)
        return;
    // 1.
    ResetButtons();
    // 2. One scratch picture for every thumbnail; it only grows.
    const STextureGridRow &row = m_aGridTable[m_iGridRow];
    const int s = row.iSize;
    if (s > 0)
        m_ThumbBuffer.tCreate(uint32_t(s) * uint32_t(s), Helper::eCP_ON_CREATE);
    // 3. The number advances for every cell, shown or not.
    int i = m_iMinimum;
    for (int j = 0; j < row.iRows; ++j) {
        for (int k = 0; k < row.iCols; ++k, ++i) {
            // In a 4-column shape, row 1, column 2 is button 12; buttons 4 to 9 stay hidden.
            GUI::CPushButton *button = m_apButtons[j * kButtonColumns + k];
            button->setFixedSize(s + 2 * row.iSpacing, s + 2 * row.iSpacing);
            button->setIconSize(QSize(s, s));
            button->show();
            uint32_t *pixels = m_ThumbBuffer.GetData();
            // A skipped cell stays visible but disabled and keeps its negative id, so the grid has
            // no gaps.
            if (i > m_iMaximum || !pixels || MP_MT_RenderTexturePreview(s, s, pixels, i) != 1)
                continue;
            // The image wraps the scratch buffer without copying, so the frame is painted into it
            // and the icon must be made before the next cell renders.
            QImage image(reinterpret_cast<uchar *>(pixels), s, s, s * 4, QImage::Format_ARGB32);
            if (i == m_iValue)
                PaintSelectionFrame(image, s);
            const SThreadSafePixmap pixmap(&image);
            button->setIcon(QIcon(pixmap.Pixmap()));
            button->setEnabled(true);
            m_pButtonGroup->setId(button, i);
        }
    }
    // 4. Centred on the screen.
    adjustSize();
    const QRect screen = AvailableScreenRect();
    const QPoint centre((screen.left() + screen.right()) / 2, (screen.top() + screen.bottom()) / 2);
    // Needs the final width and height, hence after adjustSize.
    move(centre - QPoint(width() / 2, height() / 2));
}
