/*
 * Lets the user pick a colour by placing a marker in a drawn field, with a swatch beside it
 * showing the pick. The marker position and the light check box are the inputs; Redraw draws the
 * field from them and takes the current colour from that drawing call. The current values are kept
 * apart from the results: confirmClicked copies them over, while closing in another way leaves the
 * results alone. setCurrentStyle has to come before the window is shown, because showEvent derives
 * the light box and the marker from the result colour.
 */
#include "app/shellwindows/HDRStyleSelectWindow.h"

#include "app/shellwindows/ShellWindowHelpers.h"
#include "engine/view/MP_SettingsGraphics.h"
#include "gui/toolkit/HandlerGuard.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <new>

namespace
{
// Colours whose bytes add up to this or more open with the light field.
constexpr int kLightByteSum = 384;

const char *const kLabelSheet = "QLabel { border-style: solid; border-width: 1px; border-color: black; }";

// `image` (32-bit ARGB of `size`) as the label's pixmap.
void ShowBuffer(QLabel *label, const uint32_t *buffer, const QSize &size)
{
    // The image only wraps the buffer, without a copy, so the buffer must stay alive while the
    // image is in use. A row takes width times 4 bytes, with no padding.
    const QImage image(reinterpret_cast<const uchar *>(buffer), size.width(), size.height(), size.width() * 4,
                       QImage::Format_ARGB32);
    const SThreadSafePixmap pixmap(&image);
    label->setPixmap(pixmap.Pixmap());
}

// Gives null instead of throwing when memory runs out, so the caller has to test it. The pixels
// are uninitialised and must all be written before the picture is shown.
std::unique_ptr<uint32_t[]> AllocatePicture(const QSize &size)
{
    return std::unique_ptr<uint32_t[]>(new (std::nothrow) uint32_t[size_t(size.width()) * size_t(size.height())]);
}
} // namespace

HDRStyleColorLabel::HDRStyleColorLabel(QWidget *parent) : QLabel(parent) {}

void HDRStyleColorLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    Report(event);
}

void HDRStyleColorLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    // For a move event button() is always NoButton; buttons() tells which are held, so mere
    // hovering is not reported.
    if (event->buttons() != Qt::NoButton)
        Report(event);
}

// Turns the position into fractions of the label's size. On a label 350 wide, x = 175 gives 0.5; a
// drag that has left the label at x = 400 gives about 1.14 and is held at 0.999.
void HDRStyleColorLabel::Report(QMouseEvent *event)
{
    // Without this an empty label would mean a division by zero.
    if (width() <= 0 || height() <= 0)
        return;
    // Never quite 0 or 1: the field's edge columns and rows stay reachable
    // and the marker stays inside.
    const float x = std::clamp(float(event->position().x() / width()), 0.001f, 0.999f);
    const float y = std::clamp(float(event->position().y() / height()), 0.001f, 0.999f);
    emit valueSelected(x, y);
}

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    const bool large = LargeDesktop();
    m_FieldSize = large ? QSize(525, 225) : QSize(350, 150);
    m_SwatchSize = large ? QSize(225, 225) : QSize(150, 150);
    // Handed to the marker search in showEvent only; no picture has this size.
    m_SearchGrid = large ? QSize(675, 100) : QSize(400, 100);

    setWindowTitle(tr("Interface Stil anpassen"));
    auto *column = new QVBoxLayout;
    m_pMainLayout->addLayout(column, 0);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *group = new QGroupBox(tr("Stil anpassen"), this);
    group->setFixedWidth(large ? 825 : 550);
    column->addWidget(group);
    auto *groupLayout = new QVBoxLayout(group);

    auto *pictures = new QHBoxLayout;
    groupLayout->addLayout(pictures);
    m_pFieldLabel = new HDRStyleColorLabel(group);
    m_pSwatchLabel = new HDRStyleColorLabel(group);
    pictures->addWidget(m_pFieldLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    pictures->addWidget(m_pSwatchLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pFieldLabel->setFixedSize(m_FieldSize);
    m_pSwatchLabel->setFixedSize(m_SwatchSize);
    for (HDRStyleColorLabel *label : {m_pFieldLabel, m_pSwatchLabel})
    {
        label->setScaledContents(true);
        label->setStyleSheet(QString::fromLatin1(kLabelSheet));
    }
    m_pFieldLabel->setToolTip(WrapTooltip(tr("Tooltip ColorSelectLabel")));
    m_pSwatchLabel->setToolTip(WrapTooltip(tr("Tooltip ColorLabel")));
    // Only the field is connected. The swatch is the same kind of label, but a press in it changes
    // nothing here.
    connect(m_pFieldLabel, &HDRStyleColorLabel::valueSelected, this, &HDRStyleSelectWindow::styleColorSelected);

    auto *boxes = new QHBoxLayout;
    groupLayout->addLayout(boxes);
    m_pBrightCheckBox = new QCheckBox(tr("helles Design"), group);
    m_pBorderCheckBox = new QCheckBox(tr("rundes Design"), group);
    m_pBrightCheckBox->setToolTip(WrapTooltip(tr("Tooltip helles Design")));
    m_pBorderCheckBox->setToolTip(WrapTooltip(tr("Tooltip rundes Design")));
    for (QCheckBox *box : {m_pBrightCheckBox, m_pBorderCheckBox})
    {
        // Just a starting state: showEvent sets the light box from the colour, and setCurrentStyle
        // sets the round one.
        box->setChecked(true);
        boxes->addWidget(box, 0, Qt::AlignLeft | Qt::AlignBottom);
    }
    // Connected to clicked and not toggled, so that setChecked in setCurrentStyle and showEvent
    // does not run these slots. Otherwise showEvent could redraw with the old marker before the
    // new one is found.
    connect(m_pBrightCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::brightCheckBoxClicked);
    connect(m_pBorderCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::borderCheckBoxClicked);

    auto *buttons = new QHBoxLayout;
    column->addLayout(buttons);
    buttons->addStretch(1);
    m_pConfirmButton = new GUI::CPushButton(tr("Übernehmen"), this);
    m_pDiscardButton = new GUI::CPushButton(tr("Verwerfen"), this);
    m_pConfirmButton->setToolTip(WrapTooltip(tr("tooltip Übernehmen")));
    m_pDiscardButton->setToolTip(WrapTooltip(tr("tooltip Verwerfen")));
    MainWindowServices::Get().SetRedGradientButtonStyle(m_pDiscardButton);
    const QSize buttonSize = large ? QSize(126, 42) : QSize(86, 34);
    for (GUI::CPushButton *button : {m_pConfirmButton, m_pDiscardButton})
    {
        button->setFixedSize(buttonSize);
        buttons->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
    }
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
    connect(m_pDiscardButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::discardClicked);
}

// Sets results and current values alike, so that discarding returns what was passed in. Bits above
// the low 24 of the colour are dropped. Nothing is redrawn here; the marker and the light box
// follow at the next show.
void HDRStyleSelectWindow::setCurrentStyle(int colour, bool round)
{
    m_iResultColor = m_iCurrentColor = colour & 0xFFFFFF;
    m_bResultRound = m_bCurrentRound = round;
    m_pBorderCheckBox->setChecked(round);
}

void HDRStyleSelectWindow::showEvent(QShowEvent *event)
{
    RunGuarded("HDRStyleSelectWindow::showEvent", [this] {
        // Starts from the result and not the current colour, so a colour picked but not confirmed
        // is gone at the next show. The round choice is not restored here.
        const int c = m_iResultColor;
        const int byteSum = ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF);
        // 0x808080 adds up to 384 and opens light; 0x7F7F7F gives 381 and opens dark, as does pure
        // red with 255.
        m_pBrightCheckBox->setChecked(byteSum >= kLightByteSum);
        // Needs the light box set first, since the search is told which of the two fields to look
        // in.
        MP_StyleColorFieldPos(m_SearchGrid.width(), m_SearchGrid.height(), c, m_pBrightCheckBox->isChecked() ? 1 : 0,
                              &m_fMarkerX, &m_fMarkerY);
        // From here the current colour is the one the drawing call returns for the marker, no
        // longer the colour passed in.
        Redraw();
    });
    HDRInfoDialog::showEvent(event);
}

void HDRStyleSelectWindow::Redraw()
{
    // A picture that cannot be allocated is left as it was, and so is the
    // current colour.
    if (std::unique_ptr<uint32_t[]> field = AllocatePicture(m_FieldSize))
    {
        m_iCurrentColor = MP_DrawStyleColorField(field.get(), m_FieldSize.width(), m_FieldSize.height(),
                                                 m_FieldSize.width(), m_fMarkerX, m_fMarkerY,
                                                 m_pBrightCheckBox->isChecked() ? 1 : 0);
        ShowBuffer(m_pFieldLabel, field.get(), m_FieldSize);
    }
    // Comes after the field, whose drawing has just set the colour. If the field could not be
    // allocated, the swatch shows the previous colour.
    if (std::unique_ptr<uint32_t[]> swatch = AllocatePicture(m_SwatchSize))
    {
        // The top byte makes the pixels opaque: 0x336699 is stored as 0xFF336699.
        std::fill_n(swatch.get(), size_t(m_SwatchSize.width()) * m_SwatchSize.height(),
                    0xFF000000u | uint32_t(m_iCurrentColor & 0xFFFFFF));
        ShowBuffer(m_pSwatchLabel, swatch.get(), m_SwatchSize);
    }
}

void HDRStyleSelectWindow::styleColorSelected(float x, float y)
{
    m_fMarkerX = x;
    m_fMarkerY = y;
    RunGuarded("HDRStyleSelectWindow::styleColorSelected", [this] { Redraw(); });
}

// The marker keeps its place and Redraw reads the box again, so the current colour becomes what
// the other field has there.
void HDRStyleSelectWindow::brightCheckBoxClicked()
{
    RunGuarded("HDRStyleSelectWindow::brightCheckBoxClicked", [this] { Redraw(); });
}

// Needs no redraw, as neither picture depends on the round design.
void HDRStyleSelectWindow::borderCheckBoxClicked() { m_bCurrentRound = m_pBorderCheckBox->isChecked(); }

void HDRStyleSelectWindow::discardClicked() { close(); }

// The results are written before the window closes, so they are in place when the caller's run of
// the dialog returns.
void HDRStyleSelectWindow::confirmClicked()
{
    m_iResultColor = m_iCurrentColor;
    m_bResultRound = m_bCurrentRound;
    close();
}

void HDRStyleSelectWindow::done(int result) { HDRInfoDialog::done(result); }
