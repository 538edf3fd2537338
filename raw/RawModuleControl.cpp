/*
 * Builds the rows of the controls panel and the pixel sizes they depend on. Each constructor hands
 * the toolkit widget its arguments, then the common part takes the next number from one shared
 * counter and starts inactive. From then on a request to show passes through the activity check.
 * Separators and headlines also lay out their own contents here, while sliders, spin boxes and
 * check boxes get only their basic setup.
 */
#include "raw/RawModuleControl.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/OpacityWidgets.h"
#include "raw/RawModuleControls.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdio>

namespace
{
// Numbers are not given back when a control is destroyed, so a second panel continues where the
// first one stopped.
int g_iNextControlNumber = 0;

// Gap between a separator's line and the next row.
constexpr int kLineGapBelow = 4;
// What a separator with a line adds to its height: the line and the gap.
constexpr int kLineExtraHeight = 7;
constexpr int kHeadlineGapBelow = 8;
constexpr int kMinimumRowWidth = 10;
} // namespace

// Tested from the widest class down, so the first threshold reached decides: 2559 gives small,
// 2560 large, 3840 veryLarge.
int RawModuleByScreen(int small, int large, int veryLarge)
{
    const int width = MP_UI_GetScreenWidth();
    return width >= 3840 ? veryLarge : width >= 2560 ? large : small;
}

// Gives 430 on a 1920 pixel wide screen, 510 at 2560 and 620 at 3840.
int RawModuleStripWidth()
{
    constexpr int kStripWidth = 370;
    return kStripWidth + RawModuleByScreen(60, 140, 250);
}

// Existing controls keep their numbers, so calling this while a panel lives would let new controls
// repeat them.
void ResetRawModuleControlNumbersForTest() { g_iNextControlNumber = 0; }

CRawModuleControlBase::CRawModuleControlBase(int group) : m_iControlNumber(g_iNextControlNumber++), m_iGroup(group) {}

CRawModuleControlBase::~CRawModuleControlBase() = default;

// Called by the setVisible override of every control. Hiding is never refused; only showing an
// inactive control is, and only that case prints.
bool CRawModuleControlBase::RefusesToShow(bool visible) const
{
    if (!visible || m_bActive)
        return false;
    std::printf("CRawModuleControl::setVisible() -> Hide control %d since it's not active.\n", m_iControlNumber);
    return true;
}

// The descriptor is used twice: the control keeps a const copy in m_Desc, and its single fields go
// to the toolkit slider behind the parent.
CRawModuleSlider::CRawModuleSlider(QWidget *parent, int group, const SRawModuleSliderDesc &desc)
    : CRawModuleControl(group, desc, parent, desc.strTitle, desc.strLeft, desc.strRight, desc.strUnit, desc.iMin,
                        desc.iMax, 40)
{
}

CRawModuleSlider::~CRawModuleSlider() = default;

CRawModuleSpinBox::CRawModuleSpinBox(QWidget *parent, int group, const SRawModuleSpinBoxDesc &desc)
    : CRawModuleControl(group, desc, parent, desc.iMin, desc.iMax)
{
}

CRawModuleSpinBox::~CRawModuleSpinBox() = default;

CRawModuleCheckBox::CRawModuleCheckBox(QWidget *parent, int group, const SRawModuleCheckBoxDesc &desc)
    : CRawModuleControl(group, desc, parent)
{
    // The check box base receives only its parent, so the title is set afterwards.
    setText(desc.strTitle);
}

CRawModuleCheckBox::~CRawModuleCheckBox() = default;

// Kept out of the header because turning the panel pointer into a QWidget parent needs the full
// panel class, which the header only forward declares.
template <class Widget, class Desc>
CRawModuleLayoutControlBase<Widget, Desc>::CRawModuleLayoutControlBase(CRawModuleControls *controls, int group,
                                                                        const Desc &desc)
    : CRawModuleControl<Widget, Desc>(group, desc, controls), m_pControls(controls)
{
}

// The template body is visible only here, so a layout control with another widget or descriptor
// type needs its own instantiation line.
template class CRawModuleLayoutControlBase<QWidget, SRawModuleSeperatorDesc>;
template class CRawModuleLayoutControlBase<QWidget, SRawModuleHeadlineDesc>;

CRawModuleLayoutControlSeperator::CRawModuleLayoutControlSeperator(CRawModuleControls *controls, int group,
                                                                   const SRawModuleSeperatorDesc &desc)
    : CRawModuleLayoutControlBase(controls, group, desc)
{
    m_strType = QStringLiteral("Seperator");
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setMinimumWidth(kMinimumRowWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (desc.bLine) {
        // The stretch gives the line's cell all the height above the gap, and the alignment puts
        // the line at its bottom. With iHeight 10 the row is 17 high: 13 for the cell, then 4 of
        // gap.
        layout->addWidget(new GUI::CLine(this), 1, Qt::AlignBottom);
        layout->addSpacing(kLineGapBelow);
        setFixedHeight(desc.iHeight + kLineExtraHeight);
    } else {
        setFixedHeight(desc.iHeight);
    }
}

CRawModuleLayoutControlSeperator::~CRawModuleLayoutControlSeperator() = default;

CRawModuleLayoutControlHeadline::CRawModuleLayoutControlHeadline(CRawModuleControls *controls, int group,
                                                                 const SRawModuleHeadlineDesc &desc)
    : CRawModuleLayoutControlBase(controls, group, desc)
{
    m_strType = QStringLiteral("Headline");
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setMinimumWidth(kMinimumRowWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *label = new QLabel(this);
    // Starts from the label's own font, so only size and weight change and the family stays.
    QFont font = label->font();
    font.setPixelSize(RawModuleByScreen(12, 14, 16));
    font.setBold(true);
    label->setFont(font);
    label->setText(desc.strTitle);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, 1, Qt::AlignVCenter);
    // No height is set for a headline: the Fixed policy holds it at the layout's hint, the label
    // plus this gap.
    layout->addSpacing(kHeadlineGapBelow);
}

CRawModuleLayoutControlHeadline::~CRawModuleLayoutControlHeadline() = default;
