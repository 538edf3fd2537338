/*
 * Builds the subtitle row and carries values both ways between its widgets and the crop record.
 * User input runs through the slots, which store into m_Data and then emit SigUpdate(3); Reset and
 * SetFromData run the other way, from a record into the widgets. The text field and the background
 * button are wired to change signals, which setText and setChecked set off too, so loading has to
 * mind them. The size and position groups are wired to idPressed, which setChecked does not send.
 * m_Data is a reference, so the record must outlive the widget.
 */
#include "tools/crop/CropSubtitleControls.h"

#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "model/imagefiles/CropData.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>

namespace
{
// IconButton is a free function without the class's tr(), so it looks its keys up under this
// context. It has to equal the context in the QT_TRANSLATE_NOOP calls below, or the lookup fails
// and the raw key is shown.
const char *const kSubtitleContext = "CCropSubtitleControls";

// A square, checkable, unchecked icon button.
GUI::CPushButton *IconButton(const char *icon, const char *toolTip, QWidget *parent)
{
    auto *button = new GUI::CPushButton(parent);
    const int side = ScaleToScreen(26, 1.0f);
    button->setFixedSize(side, side);
    button->setCheckable(true);
    button->setChecked(false);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setToolTip(RichToolTip(QCoreApplication::translate(kSubtitleContext, toolTip)));
    return button;
}

QSpacerItem *GroupSpacer()
{
    // The Maximum policy lets the gap shrink in a narrow window but never grow past 50 pixels.
    return new QSpacerItem(50, 1, QSizePolicy::Maximum, QSizePolicy::Fixed);
}
} // namespace

CCropSubtitleControls::CCropSubtitleControls(SCropData &data, int windowWidth, QWidget *parent)
    : QWidget(parent)
    , m_Data(data)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);

    auto *label = new QLabel(tr("Texteingabe"), this);
    label->setFixedWidth(90);
    layout->addWidget(label, 0, Qt::AlignLeft);

    m_pTextEdit = new GUI::CLineEdit(0, QString(), this);
    m_pTextEdit->setToolTip(RichToolTip(
        QCoreApplication::translate(kSubtitleContext, QT_TRANSLATE_NOOP("CCropSubtitleControls", "tooltip Crop Window SubTitle"))));
    m_pTextEdit->setFixedWidth(windowWidth / 2);
    m_pTextEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pTextEdit->setMaxLength(1000);
    layout->addWidget(m_pTextEdit);
    connect(m_pTextEdit, &QLineEdit::textChanged, this, &CCropSubtitleControls::OnSubTitleChanged);

    layout->addStretch();

    m_pBackgroundButton = IconButton(
        "CropTextBackground", QT_TRANSLATE_NOOP("CCropSubtitleControls", "tooltip Crop Window Background"), this);
    layout->addWidget(m_pBackgroundButton, 0, Qt::AlignRight);
    connect(m_pBackgroundButton, &QAbstractButton::toggled, this, &CCropSubtitleControls::OnBackgroundChanged);

    layout->addSpacerItem(GroupSpacer());

    struct SButton
    {
        const char *icon;
        const char *toolTip;
    };
    // The index in this table is the button id and also the value OnSizeChanged stores in
    // iTextSize, so reordering the rows would change what a stored size means.
    static const SButton kSizes[] = {
        {"CropTextSmall", QT_TRANSLATE_NOOP("CCropSubtitleControls", "tooltip Crop Window Font Small")},
        {"CropTextMedium", QT_TRANSLATE_NOOP("CCropSubtitleControls", "tooltip Crop Window Font Normal")},
        {"CropTextLarge", QT_TRANSLATE_NOOP("CCropSubtitleControls", "tooltip Crop Window Font Large")}};
    m_pSizeGroup = new QButtonGroup(this);
    m_pSizeGroup->setExclusive(true);
    for (int id = 0; id < 3; ++id) {
        GUI::CPushButton *button = IconButton(kSizes[id].icon, kSizes[id].toolTip, this);
        m_pSizeGroup->addButton(button, id);
        layout->addWidget(button, 0, Qt::AlignRight);
    }
    connect(m_pSizeGroup, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnSizeChanged);

    layout->addSpacerItem(GroupSpacer());

    // Row 0 has to stay the bottom and row 1 the top, because OnPositionChanged, Reset and
    // SetFromData convert between these ids and bTextBottom.
    static const SButton kPositions[] = {
        {"CropTextBottom", QT_TRANSLATE_NOOP("CCropSubtitleControls", "tooltip Crop Window Position Bottom")},
        {"CropTextTop", QT_TRANSLATE_NOOP("CCropSubtitleControls", "tooltip Crop Window Position Top")}};
    m_pPositionGroup = new QButtonGroup(this);
    m_pPositionGroup->setExclusive(true);
    for (int id = 0; id < 2; ++id) {
        GUI::CPushButton *button = IconButton(kPositions[id].icon, kPositions[id].toolTip, this);
        m_pPositionGroup->addButton(button, id);
        layout->addWidget(button, 0, Qt::AlignRight);
    }
    connect(m_pPositionGroup, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnPositionChanged);
}

CCropSubtitleControls::~CCropSubtitleControls() = default;

QAbstractButton *CCropSubtitleControls::SizeButton(int id) const
{
    return m_pSizeGroup->button(id);
}

QAbstractButton *CCropSubtitleControls::PositionButton(int id) const
{
    return m_pPositionGroup->button(id);
}

void CCropSubtitleControls::OnSubTitleChanged(const QString &text)
{
    m_Data.strText = text;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnBackgroundChanged(bool on)
{
    m_Data.bTextBackground = on;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnSizeChanged(int id)
{
    // A rejected id leaves the stored size as it was, but the update signal still goes out.
    if (id >= 0 && id <= 2)
        m_Data.iTextSize = id;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnPositionChanged(int id)
{
    if (id == 0 || id == 1)
        m_Data.bTextBottom = id == 0;
    emit SigUpdate(3);
}

void CCropSubtitleControls::CheckSize(int id)
{
    // An exclusive group keeps one button checked; a size outside the three
    // leaves them all unchecked.
    m_pSizeGroup->setExclusive(false);
    // While the group is exclusive, Qt ignores setChecked(false) on its checked button, hence the
    // switch around this loop. With id 1, buttons 0 and 2 end up off and 1 on; with id 7 all three
    // go off.
    for (int i = 0; i < 3; ++i)
        m_pSizeGroup->button(i)->setChecked(i == id);
    m_pSizeGroup->setExclusive(true);
}

void CCropSubtitleControls::Reset()
{
    {
        // Unblocked, clear() would send textChanged, and OnSubTitleChanged would write the empty
        // text into the record and emit an update.
        const QSignalBlocker blocker(m_pTextEdit);
        m_pTextEdit->clear();
    }
    // If this flips the button, toggled runs OnBackgroundChanged, which writes the same value back
    // and emits SigUpdate(3). A button that already matches sends nothing.
    m_pBackgroundButton->setChecked(m_Data.bTextBackground);
    PositionButton(m_Data.bTextBottom ? 0 : 1)->setChecked(true);
    CheckSize(m_Data.iTextSize);
}

void CCropSubtitleControls::SetFromData(const SCropData &data)
{
    // The blockers last until the end of the method, so m_Data is not written and no SigUpdate
    // goes out, even when `data` is a different record.
    const QSignalBlocker text(m_pTextEdit);
    const QSignalBlocker background(m_pBackgroundButton);
    const QSignalBlocker bottom(PositionButton(0)), top(PositionButton(1));
    const QSignalBlocker smallSize(SizeButton(0)), mediumSize(SizeButton(1)), largeSize(SizeButton(2));
    m_pTextEdit->setText(data.strText);
    m_pBackgroundButton->setChecked(data.bTextBackground);
    // When the top is wanted while the bottom button is checked, the exclusive group ignores the
    // first call; the second then checks the top button, which releases the bottom one.
    PositionButton(0)->setChecked(data.bTextBottom);
    PositionButton(1)->setChecked(!data.bTextBottom);
    CheckSize(data.iTextSize);
}
