/*
 * Builds the crop window's top row and links it to the window's crop record and frame. Helpline,
 * centre and flip choices are stored in the window's m_CropData and announced with SigUpdate(3),
 * while aspect choices go through the window's SetAspect. In the other direction, UpdateControls
 * refreshes enabled states and ratio values, and SetFromData loads a whole record.
 * SetUpAspectRatios has to fill the aspect list before SetFromData can select an entry in it.
 * Widgets are mostly set with their signals blocked, since their handlers would otherwise write
 * back into the record.
 */
#include "tools/crop/CropTopControls.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SpinBoxes.h"
#include "gui/toolkit/TextHelpers.h"
#include "model/imagefiles/CropData.h"
#include "tools/crop/AspectPresets.h"
#include "tools/crop/CropLabel.h"
#include "tools/crop/CropWindow.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QSignalBlocker>

#include <iostream>

namespace
{
// The free functions below translate under this context, so it has to match the one in the
// QT_TRANSLATE_NOOP calls of the constructor.
const char *const kTopContext = "CCropTopControls";

// The golden section and the thirds as the helpline buttons store them.
constexpr float kGoldenSection = 0.381966f;
constexpr float kThirds = 0.333333f;

QString ToolTip(const char *key)
{
    return RichToolTip(QCoreApplication::translate(kTopContext, key));
}

GUI::CPushButton *TopIconButton(const char *icon, const char *toolTip, int width, int height, bool checkable,
                             QWidget *parent)
{
    auto *button = new GUI::CPushButton(parent);
    button->setFixedSize(width, height);
    button->setCheckable(checkable);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setToolTip(ToolTip(toolTip));
    return button;
}

GUI::CDoubleSpinBox *ValueBox(const char *toolTip, QWidget *parent)
{
    auto *box = new GUI::CDoubleSpinBox(parent);
    box->setFixedHeight(ScaleToScreen(22, 1.0f));
    box->setDecimals(2);
    box->setAlignment(Qt::AlignRight);
    // The minimum of 1.0 does double duty: UpdateControls sets a box to it to show the dashes of
    // an inactive ratio. It also keeps zero out of the ratio arithmetic.
    box->setRange(1.0, 999.99);
    // With tracking on, valueChanged fires while the user is still typing, so OnAspectValueChanged
    // also sees intermediate numbers: typing 16 can pass through 1 first.
    box->setKeyboardTracking(true);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    // The arrows are shrunk to nothing by the style sheet.
    box->setStyleSheet(QStringLiteral("QDoubleSpinBox::up-button { width: 0px; height: 0px; } "
                                      "QDoubleSpinBox::down-button { width: 0px; height: 0px; }"));
    box->setToolTip(ToolTip(toolTip));
    return box;
}

// Changes a button without running its toggled handler, which would store the value in the
// window's record and emit an update.
void SetCheckedSilent(QAbstractButton *button, bool checked)
{
    const QSignalBlocker blocker(button);
    button->setChecked(checked);
}
} // namespace

CCropTopControls::CCropTopControls(CCropWindow *window)
    : GUI::CGlobalSectionFrame(window)
    , m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    const int button = ScaleToScreen(26, 1.0f);

    layout->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    const int resetSide = ScaleToScreen(22, 1.0f);
    m_pResetButton = TopIconButton("CropFormatReset",
                                QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Reset Aspect Ratio"), resetSide,
                                resetSide, false, this);
    layout->addWidget(m_pResetButton);
    connect(m_pResetButton, &QPushButton::clicked, this, &CCropTopControls::OnAspectReset);

    m_pAspectList = new GUI::CComboBox(this);
    m_pAspectList->setToolTip(ToolTip(QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Aspect Ratio")));
    m_pAspectList->m_bWidenOnShow = true;
    m_pAspectList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pAspectList->setMaxVisibleItems(30);
    layout->addWidget(m_pAspectList);
    // This signal also fires when code changes the index, which SetUpAspectRatios uses to apply
    // its initial choice. Code that only wants to change the display has to silence it.
    connect(m_pAspectList, &QComboBox::currentIndexChanged, this, &CCropTopControls::OnAspectSelected);

    m_pValueA = ValueBox(QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Aspect Ratio Value A"), this);
    layout->addWidget(m_pValueA);
    m_pColon = new QLabel(QStringLiteral(":"), this);
    layout->addWidget(m_pColon);
    m_pValueB = ValueBox(QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Aspect Ratio Value B"), this);
    layout->addWidget(m_pValueB);
    // The handler needs to know which box was edited, not the new value, as it reads both boxes
    // itself. 0 stands for value A and 1 for value B.
    connect(m_pValueA, &QDoubleSpinBox::valueChanged, this, [this](double) { OnAspectValueChanged(0); });
    connect(m_pValueB, &QDoubleSpinBox::valueChanged, this, [this](double) { OnAspectValueChanged(1); });

    layout->addSpacing(20);
    m_pCentreCropButton = TopIconButton("CropMode_Center", QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Center Crop"),
                                     button, button, true, this);
    layout->addWidget(m_pCentreCropButton);
    connect(m_pCentreCropButton, &QAbstractButton::toggled, this, &CCropTopControls::OnCenterCrop);

    layout->addSpacing(75);
    struct SHelpline
    {
        const char *icon;
        const char *toolTip;
    };
    // The index in this table becomes the button id, and OnHelperChanged and SetFromData both rely
    // on this order: 0 none, 1 golden section, 2 thirds, 3 spiral.
    static const SHelpline kHelplines[] = {
        {"CropHelplines_None", QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Helplines None")},
        {"CropHelplines_GoldenerSchnitt",
         QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Helplines GoldenerSchnitt")},
        {"CropHelplines_Drittel", QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Helplines Drittel")},
        {"CropHelplines_GoldenSpiral",
         QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Helplines GoldenSpiral")}};
    m_pHelplineGroup = new QButtonGroup(this);
    m_pHelplineGroup->setExclusive(true);
    // Helpline buttons are wider than they are high: a height of 26 gives 35.36 before rounding.
    const int helplineWidth = RoundToInt(1.36f * static_cast<float>(button));
    for (int id = 0; id < 4; ++id) {
        GUI::CPushButton *helpline =
            TopIconButton(kHelplines[id].icon, kHelplines[id].toolTip, helplineWidth, button, true, this);
        m_pHelplineGroup->addButton(helpline, id);
        layout->addWidget(helpline, 0, Qt::AlignCenter);
    }
    // idPressed comes from a press and not from setChecked, so restoring a button from a record
    // does not run OnHelperChanged.
    connect(m_pHelplineGroup, &QButtonGroup::idPressed, this, &CCropTopControls::OnHelperChanged);

    layout->addSpacing(20);
    m_pCentreMarkButton = TopIconButton("CropHelpLines_Center",
                                     QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Center Marking"),
                                     button, button, true, this);
    layout->addWidget(m_pCentreMarkButton);
    connect(m_pCentreMarkButton, &QAbstractButton::toggled, this, &CCropTopControls::OnEnableCenter);
    m_pFlipXButton = TopIconButton("CropHelplines_flipX",
                                QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Helplines GoldenSpiral FlipX"),
                                button, button, true, this);
    layout->addWidget(m_pFlipXButton);
    connect(m_pFlipXButton, &QAbstractButton::toggled, this, &CCropTopControls::OnHelperFlipX);
    m_pFlipYButton = TopIconButton("CropHelplines_flipY",
                                QT_TRANSLATE_NOOP("CCropTopControls", "tooltip Crop Window Helplines GoldenSpiral FlipY"),
                                button, button, true, this);
    layout->addWidget(m_pFlipYButton);
    connect(m_pFlipYButton, &QAbstractButton::toggled, this, &CCropTopControls::OnHelperFlipY);
    layout->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
}

CCropTopControls::~CCropTopControls() = default;

QAbstractButton *CCropTopControls::HelplineButton(int id) const
{
    return m_pHelplineGroup->button(id);
}
QAbstractButton *CCropTopControls::CentreCropButton() const
{
    return m_pCentreCropButton;
}
QAbstractButton *CCropTopControls::CentreMarkButton() const
{
    return m_pCentreMarkButton;
}
QAbstractButton *CCropTopControls::FlipXButton() const
{
    return m_pFlipXButton;
}
QAbstractButton *CCropTopControls::FlipYButton() const
{
    return m_pFlipYButton;
}

void CCropTopControls::SetUpAspectRatios()
{
    // Only a list built for an enabled frame counts as ready; after that, calls do nothing until
    // ResetControls clears the flag.
    if (m_bAspectListReady)
        return;
    // 1. to 3.
    const bool restricted = !m_pWindow->Frame().IsEnabled();
    {
        // Clearing and refilling moves the current index, and each move would otherwise reach
        // OnAspectSelected and change the window's aspect halfway through the build.
        const QSignalBlocker blocker(m_pAspectList);
        m_pAspectList->clear();
        m_vecAspectIds.clear();
        m_vecAspectIndexes.clear();
        for (const SAspectListRow &row : AspectListRows(restricted)) {
            if (row.bSeparator) {
                m_pAspectList->insertSeparator(m_pAspectList->count());
                continue;
            }
            m_vecAspectIds.push_back(row.eId);
            // Separators take up a combo index but have no id, so the two vectors map one to the
            // other. For a row, a separator and another row, the stored indexes are 0 and 2. The
            // count has to be read before addItem, while it still equals the index of the new
            // entry.
            m_vecAspectIndexes.push_back(m_pAspectList->count());
            m_pAspectList->addItem(row.strText, AspectRatioToVariant(row.eId));
        }
    }
    // 4.
    std::cout << "CCropTopControls::SetUpAspectRatios(): " << m_pAspectList->count() << " Item(s) available."
              << std::endl;
    // 5. and 6. A list for a crop keeps to the image's proportions at first;
    // a restricted one is built again at the next call.
    if (restricted)
        return;
    // The blocker's scope has ended, so this change runs OnAspectSelected, which hands the entry's
    // ratio to the window.
    m_pAspectList->setCurrentIndex(1);
    m_bAspectListReady = true;
}

void CCropTopControls::ResetControls()
{
    // Makes the next SetUpAspectRatios build the list again and, for an enabled frame, return to
    // entry 1.
    m_bAspectListReady = false;
    // Checking button 0 is enough, because the exclusive group releases whichever helpline button
    // was on. The record is not touched here, so the caller has to reset it separately.
    SetCheckedSilent(HelplineButton(0), true);
    for (QAbstractButton *button : {CentreCropButton(), CentreMarkButton(), FlipXButton(), FlipYButton()})
        SetCheckedSilent(button, false);
}

void CCropTopControls::OnAspectSelected(int index)
{
    std::cout << "CCropTopControls::OnAspectSelected(): " << index << std::endl;
    // An emptied combo box reports index -1, which has no entry to look up.
    if (!IsValidIndex(index, m_pAspectList->count()))
        return;
    const QVariant data = m_pAspectList->itemData(index);
    // Separators carry no item data and stop here.
    if (!data.isValid())
        return;
    // Held as an int so that values outside the enumeration can be rejected before the cast back.
    const int id = data.value<CAspectRatio::ERatios>();
    if (id >= 0 && id < CAspectRatio::kCount)
        m_pWindow->SetAspect(static_cast<CAspectRatio::ERatios>(id));
}

void CCropTopControls::OnAspectValueChanged(int which)
{
    std::cout << "CCropTopControls::OnAspectValueChanged(): " << which << std::endl;
    // 2.
    const float rmin = m_pWindow->Frame().MinRatio();
    const float rmax = m_pWindow->Frame().MaxRatio();
    // Written as negated comparisons so that NaN is refused along with zero and negative limits;
    // the limits are used as divisors below.
    if (!(rmin > 0.0f) || !(rmax > 0.0f))
        return;
    // 3. and 4. The edited value stays; the other one follows into the
    // range of ratios the frame can take.
    float a = static_cast<float>(m_pValueA->value());
    float b = static_cast<float>(m_pValueB->value());
    // The ratio is A / B, so for a fixed A the limits of B are A / rmax and A / rmin. With limits
    // 0.5 and 2, typing A = 16 beside B = 4 gives a range of 8 to 32 and B becomes 8. In the other
    // branch, B = 4 allows A from 2 to 8. The adjusted partner is only passed to SetAspect; its
    // box is not written here.
    if (which == 0)
        b = RoundToDecimals(ClampToLimits(b, a / rmax, a / rmin), 2);
    else if (which == 1)
        a = RoundToDecimals(ClampToLimits(a, b * rmin, b * rmax), 2);
    else
        return;
    // 5. The list shows the typed entry; the preset id in the data stays.
    if (m_pAspectList->currentIndex() != 2)
        SetCurrentIndexSilent(m_pAspectList, 2, true);
    // 6.
    m_pWindow->SetAspect(a, b);
}

void CCropTopControls::OnAspectReset()
{
    std::cout << "CCropTopControls::OnAspectReset()" << std::endl;
    // The label resets the frame before the signal goes out, so receivers of the update find the
    // new frame. SetFromData ends with this call as well.
    m_pWindow->Label()->ResetFrame();
    emit SigUpdate(3);
}

void CCropTopControls::OnHelperChanged(int id)
{
    SCropData &data = m_pWindow->m_CropData;
    // One button id sets two fields. The golden section and the thirds share type 1 and differ
    // only in the ratio, so SetFromData needs both fields to find the button again.
    switch (id) {
    case 1:
        data.iHelplineType = 1;
        // Section lines sit at the ratio and at 1 minus it: on a frame 1000 pixels wide that is
        // about 382 and 618, against 333 and 667 for the thirds.
        data.fHelplineRatio = kGoldenSection;
        break;
    case 2:
        data.iHelplineType = 1;
        data.fHelplineRatio = kThirds;
        break;
    case 3:
        data.iHelplineType = 2;
        data.fHelplineRatio = kGoldenSection;
        break;
    default:
        data.iHelplineType = 0;
        // Not a usable fraction: the section lines and the spiral are both declared to come out
        // empty for a ratio of 0 or less.
        data.fHelplineRatio = -1.0f;
        break;
    }
    emit SigUpdate(3);
}

void CCropTopControls::OnEnableCenter(bool on)
{
    m_pWindow->m_CropData.bCenterMark = on;
    emit SigUpdate(3);
}

void CCropTopControls::OnCenterCrop(bool on)
{
    m_pWindow->m_CropData.bCenterCrop = on;
    emit SigUpdate(3);
}

void CCropTopControls::OnHelperFlipX(bool on)
{
    m_pWindow->m_CropData.bHelplineFlipX = on;
    emit SigUpdate(3);
}

void CCropTopControls::OnHelperFlipY(bool on)
{
    m_pWindow->m_CropData.bHelplineFlipY = on;
    emit SigUpdate(3);
}

// Brings the row in line with the window's frame and record; it only reads them and emits no
// update. With `moveFocus`, the keyboard focus passes from a ratio box to the aspect list,
// provided the frame is enabled.
void CCropTopControls::UpdateControls(bool moveFocus)
{
    const CCropFrame &frame = m_pWindow->Frame();
    const SCropData &data = m_pWindow->m_CropData;
    // 1.
    const bool enabled = frame.IsEnabled();
    m_pAspectList->setEnabled(enabled);
    // 2. Nothing to reset while the frame is its initial frame.
    const QRect current = frame.Frame().ToQRect(), initial = frame.Initial().ToQRect();
    // A frame that is not placed yet counts as resettable, even if its rectangle equals the
    // initial one.
    m_pResetButton->setEnabled(enabled && (!frame.IsPlaced() || current != initial));
    // 3. and 4. Free and image-ratio frames have no values to type.
    const bool active = data.aspect.eRatio != CAspectRatio::eFREE && data.aspect.eRatio != CAspectRatio::eFREE_AB_FIXED;
    const float values[2] = {data.aspect.fValueA, data.aspect.fValueB};
    GUI::CDoubleSpinBox *boxes[2] = {m_pValueA, m_pValueB};
    for (int i = 0; i < 2; ++i) {
        // Without the blocker, setting the first box would run OnAspectValueChanged with the new A
        // and the old B, and that mixed pair would go to the window.
        const QSignalBlocker blocker(boxes[i]);
        if (active) {
            boxes[i]->setAlignment(Qt::AlignRight);
            // The special text replaces the number whenever a box is at its minimum. Left in
            // place, a 1:1 ratio would read as dashes instead of 1.00.
            boxes[i]->setSpecialValueText(QString());
            boxes[i]->setValue(values[i]);
        } else {
            boxes[i]->setAlignment(Qt::AlignCenter);
            boxes[i]->setSpecialValueText(QStringLiteral("----"));
            // The dashes only appear at the minimum, so the value has to be moved there. It is a
            // display trick; the values in the record stay as they are.
            boxes[i]->setValue(boxes[i]->minimum());
        }
        boxes[i]->setEnabled(active);
    }
    m_pColon->setEnabled(active);
    // 5.
    m_pFlipXButton->setEnabled(data.iHelplineType == 2);
    m_pFlipYButton->setEnabled(data.iHelplineType == 2);
    // 6.
    if (moveFocus && enabled && (m_pValueA->hasFocus() || m_pValueB->hasFocus()))
        m_pAspectList->setFocus();
}

// Loads `data` into the widgets without copying it into the window's record. Unlike the subtitle
// row's method of the same name it is not silent: it ends in OnAspectReset, which resets the frame
// and emits SigUpdate(3).
void CCropTopControls::SetFromData(const SCropData &data)
{
    // 1.
    if (!m_vecAspectIds.isEmpty() && m_vecAspectIds.size() == m_vecAspectIndexes.size()) {
        // A ratio that is missing from the list gives -1 and leaves the selection alone.
        const int at = m_vecAspectIds.indexOf(data.aspect.eRatio);
        if (at >= 0 && IsValidIndex(m_vecAspectIndexes[at], m_pAspectList->count()))
            SetCurrentIndexSilent(m_pAspectList, m_vecAspectIndexes[at], true);
    }
    // 2. A ratio that is neither constant exactly leaves no button checked.
    int helpline = -2;
    if (data.iHelplineType == 0)
        helpline = 0;
    else if (data.iHelplineType == 1)
        helpline = data.fHelplineRatio == kGoldenSection ? 1 : data.fHelplineRatio == kThirds ? 2 : -1;
    else if (data.iHelplineType == 2)
        helpline = 3;
    // The two negative values differ: -1 is a section ratio that no button stands for and clears
    // all four, while -2 is an unknown type and leaves the buttons as they were.
    if (helpline >= 0) {
        SetCheckedSilent(HelplineButton(helpline), true);
    } else if (helpline == -1) {
        // An exclusive group would refuse to release its checked button, so exclusivity is lifted
        // for the loop and restored afterwards.
        m_pHelplineGroup->setExclusive(false);
        for (int id = 0; id < 4; ++id)
            SetCheckedSilent(HelplineButton(id), false);
        m_pHelplineGroup->setExclusive(true);
    }
    // 3.
    SetCheckedSilent(m_pCentreCropButton, data.bCenterCrop);
    SetCheckedSilent(m_pCentreMarkButton, data.bCenterMark);
    SetCheckedSilent(m_pFlipXButton, data.bHelplineFlipX);
    SetCheckedSilent(m_pFlipYButton, data.bHelplineFlipY);
    // 4.
    OnAspectReset();
}
