// The picker's controls, built per kind: the title and the control row
// (pick buttons and spin boxes, or the curve's preset choice), the picture,
// and for curves the row of curve tools under it.
#include "tools/picker/HDRPositionPicker.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_Math.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SpinBoxes.h"
#include "gui/toolkit/TextHelpers.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// Screen classes by the desktop width the engine was started with.
bool PickerControlsLargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// The spin boxes show no arrows: values are typed or wheeled.
const char *const kPickerControlsNoArrows =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

// The preset keys of each category in combo order, "custom" first.
const char *const kPickerControlsPresetKeys[2][kCurvePresetRows + 1] = {
    {
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation custom"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation linear"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation over exposed"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation under exposed"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation expand"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress intense"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation overexpand"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation bright light"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation deep shadow"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation Artwork"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation inverted"),
    },
    {
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect custom"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect flat"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect lights"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect midtones"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect shadows"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect extremes"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect constant low"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect cut extremes"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect shadow"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light&shadow"),
        QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect centered"),
    },
};

// The button belongs to `parent`, which deletes it. The icon is looked up by name in the current
// icon theme, so `icon` has to match a theme entry exactly; the tool tip goes through RichToolTip
// before it is set.
GUI::CPushButton *PickerControlsButton(const char *icon, const QString &toolTip, int width, int height,
                                       QWidget *parent)
{
    auto *button = new GUI::CPushButton(parent);
    button->setFixedSize(width, height);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setToolTip(RichToolTip(toolTip));
    return button;
}
} // namespace

HDRPositionPickerLabel::HDRPositionPickerLabel(QWidget *parent) : QLabel(parent) {}

// Turns a place in the label's own pixels into fractions of its current size, so the picker needs
// to know nothing of the picture's pixel size. In a label 200 wide, x 50 gives 0.25. While a
// button is held Qt keeps sending events from outside the label, and the clamp turns x 250 into 1
// and x -10 into 0, so a drag past the edge stays on the edge.
QPointF HDRPositionPickerLabel::Fraction(const QPoint &position) const
{
    // At least 1, so that a label of no width or height does not divide by zero.
    const float w = static_cast<float>(std::max(1, width()));
    const float h = static_cast<float>(std::max(1, height()));
    return QPointF(MP_ClampF(static_cast<float>(position.x()) / w, 0.0f, 1.0f),
                   MP_ClampF(static_cast<float>(position.y()) / h, 0.0f, 1.0f));
}

// The signal carries only the place, not the button, so a right or middle press is reported just
// like a left one.
void HDRPositionPickerLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    const QPointF at = Fraction(event->position().toPoint());
    emit mousePress(static_cast<float>(at.x()), static_cast<float>(at.y()));
}

// Qt sends the release to the label that got the press, even when the pointer has left it by then;
// the place is then clamped to the border.
void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    const QPointF at = Fraction(event->position().toPoint());
    emit mouseRelease(static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    const QPointF at = Fraction(event->position().toPoint());
    // A move event has no button of its own, so the held buttons are tested. Moves with only the
    // right or middle button held count as plain moves.
    if (event->buttons() & Qt::LeftButton)
        emit mouseDrag(static_cast<float>(at.x()), static_cast<float>(at.y()));
    else
        emit mouseMove(static_cast<float>(at.x()), static_cast<float>(at.y()));
}

HDRPositionPicker::HDRPositionPicker(int type, const QString &title, QWidget *parent, int curveCategory)
    : QWidget(parent)
{
    // 1. The value starts at zero (the members' initial values).
    if (type == ePickerSpline)
        m_iPresetCategory = curveCategory == 1 ? 1 : 0;
    // 2.
    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The layout holds the picker at its size hint, so the picker follows by itself when the
    // picture's fixed size changes or a control is hidden; resizing it from outside has no lasting
    // effect.
    mainLayout->setSizeConstraint(QLayout::SetFixedSize);
    // 3. and 4.
    BuildTopRow(mainLayout, title, type);
    // The row exists only after BuildTopRow. The builders add to it from left to right, so the
    // pick buttons have to come before the spin boxes.
    auto *row = m_pRowWidget->layout();
    // 5.
    if (type != ePickerSpline && type != ePickerGeometry)
        BuildPickButtons(row);
    // 6.
    if (type == ePickerPosition || type == ePickerColor)
        BuildSpinBoxes(row);
    // 7.
    if (type == ePickerSpline)
        BuildPresetCombo(m_iPresetCategory);
    // 8.
    if (type != ePickerGeometry)
        BuildPicture(mainLayout);
    // 9.
    if (type == ePickerSpline)
        BuildCurveTools(mainLayout);
    // 10.
    ApplyType(type);
    m_bShownOnce = false;
}

// Makes the title and the control stack with its first page, the row widget. `mainLayout` has to
// be a QVBoxLayout, because the cast below is not checked. The stack and the row are made for
// geometry pickers too, since ApplyType hides the one and showEvent styles the other without a
// null test; only the title stays null there.
void HDRPositionPicker::BuildTopRow(QLayout *mainLayout, const QString &title, int type)
{
    const bool large = PickerControlsLargeScreen();
    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    static_cast<QVBoxLayout *>(mainLayout)->addLayout(top);
    if (type != ePickerGeometry)
    {
        m_pTitleLabel = new QLabel(this);
        // Titles come from definition files, add-ons included: never rich
        // text.
        m_pTitleLabel->setTextFormat(Qt::PlainText);
        m_pTitleLabel->setText(title);
        m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_pTitleLabel->setStyleSheet(large ? QStringLiteral("font-size: 18px;") : QStringLiteral("font-size: 14px;"));
        // Title and stack share the width 1 to 2, until the stack reaches its maximum and the
        // title takes the rest.
        top->addWidget(m_pTitleLabel, 1);
    }
    m_pStack = new QStackedWidget(this);
    m_pStack->setMaximumWidth(large ? 220 : 120);
    top->addWidget(m_pStack, 2);
    m_pRowWidget = new QWidget(m_pStack);
    auto *row = new QHBoxLayout(m_pRowWidget);
    row->setSpacing(0);
    row->setContentsMargins(2, 2, 2, 2);
    row->setAlignment(Qt::AlignRight);
    // The first widget added becomes page 0, the number ApplyType uses for positions and colours.
    m_pStack->addWidget(m_pRowWidget);
}

// Makes both buttons for every kind that gets here, hidden at first; ApplyType shows the one its
// kind uses. Lines and triangles get them as well, but their whole stack is hidden.
void HDRPositionPicker::BuildPickButtons(QLayout *row)
{
    const int side = PickerControlsLargeScreen() ? 30 : 22;
    m_pPipetteButton = PickerControlsButton("Pipette", tr("Pipette"), side, side, m_pRowWidget);
    m_pPositionButton = PickerControlsButton("PositionPicker", tr("tooltip Position Picker Position Pick Button"),
                                             side, side, m_pRowWidget);
    for (GUI::CPushButton *button : {m_pPipetteButton, m_pPositionButton})
    {
        // A checkable button changes its state before it emits clicked(), so the slots already see
        // the new state.
        button->setCheckable(true);
        // A child hidden explicitly stays hidden when its parent is shown, so only a later show()
        // on the button itself brings it up.
        button->hide();
        row->addWidget(button);
    }
    connect(m_pPipetteButton, &QPushButton::clicked, this, &HDRPositionPicker::pipetteButtonClicked);
    connect(m_pPositionButton, &QPushButton::clicked, this, &HDRPositionPicker::OnPositionButtonClicked);
}

// Makes three label and field pairs for both kinds, in the order X, Y, unused or red, green, blue.
// ApplyType then sets the texts and hides what the kind does not need.
void HDRPositionPicker::BuildSpinBoxes(QLayout *row)
{
    const int width = PickerControlsLargeScreen() ? 50 : 40;
    for (int k = 0; k < 3; ++k)
    {
        m_apValueLabels[k] = new QLabel(tr("#:"), m_pRowWidget);
        m_apValueLabels[k]->setFixedWidth(20);
        m_apValueLabels[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(m_apValueLabels[k]);
        m_apSpinBoxes[k] = new GUI::CSpinBox(m_pRowWidget, 0, 255);
        m_apSpinBoxes[k]->setFixedWidth(width);
        m_apSpinBoxes[k]->setContextMenuPolicy(Qt::NoContextMenu);
        // Without keyboard tracking a typed number is reported once, on Enter or when the field
        // loses focus. With it, typing 128 would report 1, 12 and 128 and store each of them.
        m_apSpinBoxes[k]->setKeyboardTracking(false);
        row->addWidget(m_apSpinBoxes[k]);
        // valueChanged also fires when code sets the value, so whoever only wants to show a value
        // has to block the box's signals, or the slot would store and report it as if it were
        // typed.
        connect(m_apSpinBoxes[k], &QSpinBox::valueChanged, this, &HDRPositionPicker::spinboxEditingFinished);
    }
}

// `curveCategory` indexes the key table unchecked and has to be 0 or 1; the constructor turns
// every value but 1 into 0.
void HDRPositionPicker::BuildPresetCombo(int curveCategory)
{
    // The combo is filled before it is connected. The first item added moves the current index
    // from -1 to 0, and with the connection in place that would call comboBoxIndexChanged while
    // the picker is still being built.
    auto *combo = new GUI::CComboBox(m_pStack);
    for (const char *key : kPickerControlsPresetKeys[curveCategory])
        combo->addItem(tr(key));
    // All 12 entries, "custom" and the 11 table rows, fit in the open list without scrolling.
    combo->setMaxVisibleItems(kCurvePresetRows + 1);
    if (PickerControlsLargeScreen())
        combo->setFixedHeight(32);
    // Becomes page 1, behind the row widget; ApplyType selects it by that number.
    m_pStack->addWidget(combo);
    (curveCategory == 0 ? m_pGradationCombo : m_pEffectCombo) = combo;
    connect(combo, &QComboBox::currentIndexChanged, this, &HDRPositionPicker::comboBoxIndexChanged);
}

void HDRPositionPicker::BuildPicture(QLayout *mainLayout)
{
    m_pPickerLabel = new HDRPositionPickerLabel(this);
    // Without tracking Qt sends moves only while a button is held, and mouseMove would not be
    // emitted for a pointer that just passes over the picture.
    m_pPickerLabel->setMouseTracking(true);
    // A pixmap is shown at its own size and not stretched to the label, so it has to be drawn to
    // fit the label for the mouse fractions to match what is seen.
    m_pPickerLabel->setScaledContents(false);
    m_pPickerLabel->setFixedSize(PictureSide(), PictureSide());
    mainLayout->addWidget(m_pPickerLabel);
    connect(m_pPickerLabel, &HDRPositionPickerLabel::mouseMove, this, &HDRPositionPicker::mouseMove);
    connect(m_pPickerLabel, &HDRPositionPickerLabel::mouseDrag, this, &HDRPositionPicker::mouseDrag);
    connect(m_pPickerLabel, &HDRPositionPickerLabel::mousePress, this, &HDRPositionPicker::mousePress);
    connect(m_pPickerLabel, &HDRPositionPickerLabel::mouseRelease, this, &HDRPositionPicker::mouseRelease);
}

// Makes the six tool buttons and lays them out as three pairs. The buttons are children of the
// picker from the start, while the row gets its place in the main layout only at the end. As in
// BuildTopRow, `mainLayout` has to be a QVBoxLayout.
void HDRPositionPicker::BuildCurveTools(QLayout *mainLayout)
{
    const bool large = PickerControlsLargeScreen();
    const int width = large ? 40 : 30;
    const int height = large ? 34 : 24;
    const int fileHeight = large ? 32 : 24;
    m_pToClipboardButton =
        PickerControlsButton("Spline_toClipboard", tr("tooltip SplineToClipboard"), width, height, this);
    m_pFromClipboardButton =
        PickerControlsButton("Spline_fromClipboard", tr("tooltip SplineFromClipboard"), width, height, this);
    m_pHorMirrorButton = PickerControlsButton("Spline_MirrorHir", tr("tooltip HorMirror Button"), width, height, this);
    m_pVerMirrorButton = PickerControlsButton("Spline_MirrorVer", tr("tooltip VerMirror Button"), width, height, this);
    m_pSaveButton = PickerControlsButton("Spline_save", tr("tooltip SaveSpline"), width, fileHeight, this);
    m_pLoadButton = PickerControlsButton("Spline_load", tr("tooltip LoadSpline"), width, fileHeight, this);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    // Each pair gets an equal third of the row and keeps to the left, the middle or the right of
    // it.
    const struct
    {
        GUI::CPushButton *first;
        GUI::CPushButton *second;
        Qt::Alignment alignment;
    } groups[] = {
        {m_pToClipboardButton, m_pFromClipboardButton, Qt::AlignLeft | Qt::AlignVCenter},
        {m_pHorMirrorButton, m_pVerMirrorButton, Qt::AlignHCenter | Qt::AlignVCenter},
        {m_pSaveButton, m_pLoadButton, Qt::AlignRight | Qt::AlignVCenter},
    };
    for (const auto &group : groups)
    {
        auto *pair = new QHBoxLayout;
        pair->setSpacing(2);
        pair->setContentsMargins(0, 0, 0, 0);
        pair->setAlignment(group.alignment);
        pair->addWidget(group.first);
        pair->addWidget(group.second);
        row->addLayout(pair, 1);
    }
    static_cast<QVBoxLayout *>(mainLayout)->addLayout(row);

    // clicked() ignores the slot's bool, so a copy that could not be written goes unnoticed on
    // this path; only a direct caller sees the answer.
    connect(m_pToClipboardButton, &QPushButton::clicked, this, &HDRPositionPicker::toClipboardButtonClicked);
    connect(m_pFromClipboardButton, &QPushButton::clicked, this, &HDRPositionPicker::fromClipboardButtonClicked);
    connect(m_pHorMirrorButton, &QPushButton::clicked, this, &HDRPositionPicker::horMirrorButtonClicked);
    connect(m_pVerMirrorButton, &QPushButton::clicked, this, &HDRPositionPicker::verMirrorButtonClicked);
    connect(m_pSaveButton, &QPushButton::clicked, this, &HDRPositionPicker::saveButtonClicked);
    connect(m_pLoadButton, &QPushButton::clicked, this, &HDRPositionPicker::loadButtonClicked);
}

// Sets up the finished controls for the kind. It has to run after the builders, because it uses
// the kind's buttons, labels, boxes and stack pages without null tests.
void HDRPositionPicker::ApplyType(int type)
{
    m_iType = type;
    const QString noArrows = QString::fromLatin1(kPickerControlsNoArrows);
    switch (type)
    {
    case ePickerPosition:
    {
        const QString labelSheet =
            PickerControlsLargeScreen() ? QStringLiteral("font-size: 14px;") : QStringLiteral("font-size: 11px;");
        for (int k = 0; k < 3; ++k)
        {
            m_apSpinBoxes[k]->setStyleSheet(noArrows);
            m_apValueLabels[k]->setStyleSheet(labelSheet);
        }
        m_pStack->setCurrentIndex(0);
        m_apValueLabels[0]->setText(tr(" X:"));
        m_apValueLabels[1]->setText(tr(" Y:"));
        // Hidden widgets take no room in a layout, so the third pair is hidden and the button
        // shown before the row is measured. On a small screen that gives 22 for the button, 2 x 20
        // for the labels, 2 x 40 for the fields and 4 for the margins, 146 in all against a
        // maximum of 120.
        m_apValueLabels[2]->hide();
        m_apSpinBoxes[2]->hide();
        m_pPositionButton->show();
        // The button, two labels and two fields need more than the stack's
        // width of a small screen; capped, the Y field would be cut off.
        m_pStack->setMinimumWidth(m_pRowWidget->minimumSizeHint().width());
        break;
    }
    case ePickerLine:
    case ePickerTriangle:
    // Only the stack is hidden; the row widget inside it still exists for showEvent.
    case ePickerGeometry:
        m_pStack->hide();
        break;
    case ePickerSpline:
        m_pStack->setCurrentIndex(1);
        break;
    case ePickerColor:
    {
        m_pStack->setCurrentIndex(0);
        // On a small screen the row needs 22 for the button, 20 for the blank label, 3 x 40 for
        // the fields and 4 for the margins. These 166 pixels fit into 180, but not into the
        // stack's maximum of 120.
        m_pStack->setMinimumWidth(180);
        m_pPipetteButton->show();
        // The first label holds no text here and serves as a gap, 20 pixels wide, between the
        // pipette and the red field; the other two would only take room.
        m_apValueLabels[0]->setText(QStringLiteral(" "));
        m_apValueLabels[0]->setStyleSheet(QStringLiteral("font-size: 11px;"));
        m_apValueLabels[1]->hide();
        m_apValueLabels[2]->hide();
        const char *const borders[3] = {"red", "green", "blue"};
        // The coloured borders tell the channels apart in place of labels. setStyleSheet replaces
        // the whole sheet, so the rule that removes the arrows has to be part of the same string.
        for (int k = 0; k < 3; ++k)
        {
            m_apSpinBoxes[k]->setStyleSheet(
                QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ")
                    .arg(QString::fromLatin1(borders[k])) +
                noArrows);
        }
        break;
    }
    default:
        // An unknown kind keeps its number in m_iType and its stack on the first page, with both
        // pick buttons still hidden.
        break;
    }
}

void HDRPositionPicker::showEvent(QShowEvent *event)
{
    // The colour token is resolved at every show, so a picker shown again takes the style of that
    // moment. The leading dot limits the rule to plain QWidget objects: the row gets the
    // background, while its labels, buttons and boxes, being subclasses, do not.
    m_pRowWidget->setStyleSheet(MainWindowServices::Get().ReplaceStyleTokens(
        QStringLiteral(".QWidget { background-color: #STYLE_BOXCOLOR+1; }")));
    // The size is adjusted only on the first show, when the controls of the kind are all in place.
    if (!m_bShownOnce)
    {
        m_bShownOnce = true;
        adjustSize();
    }
    QWidget::showEvent(event);
}

GUI::CSpinBox *HDRPositionPicker::spinBox(int index) const
{
    return index >= 0 && index < 3 ? m_apSpinBoxes[index] : nullptr;
}

QLabel *HDRPositionPicker::valueLabel(int index) const
{
    return index >= 0 && index < 3 ? m_apValueLabels[index] : nullptr;
}

GUI::CComboBox *HDRPositionPicker::presetCombo() const
{
    // At most one of the two exists, since the constructor builds a combo for a single category
    // and only for curves; for the other kinds the result is null.
    return m_pGradationCombo ? m_pGradationCombo : m_pEffectCombo;
}

int HDRPositionPicker::shownPresetIndex() const
{
    const GUI::CComboBox *combo = presetCombo();
    // A 0 can thus mean either that "custom" is shown or that the kind has no preset choice;
    // presetCombo() tells the two apart.
    return combo ? combo->currentIndex() : 0;
}
