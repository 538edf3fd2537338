// Writing the parameter pages' control values into the selected operator of
// the stack being edited: every slider, picker and layer-mode change lands in
// the operator's parameter that ParameterLayout gives the control, marks the
// stack modified when the stored value really changed, and has a switched-on
// operator recomputed.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PositionPickerSeam.h"
#include "postprocessing/dock/ParameterLayout.h"
#include "postprocessing/dock/StackListWidget.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListWidgetItem>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
// Smallest changes that count as a change of the stored value: below them a
// control only jitters (slider rounding, spin box steps) and the preset tile
// must not turn modified.
constexpr float kSliderTolerance = 0.0002f;
constexpr float kLayerModeTolerance = 0.002f;
constexpr float kOpacityTolerance = 0.001f;

// The leading values of a picker kind that decide whether it changed; the
// rest of its 256 values follow from them or are unused.
int ComparedPickerValues(uint32_t kind)
{
    switch (kind)
    {
    case ePOS:
        return 2;
    case eLINE:
        return 4;
    case eSPLINE:
        return 12;
    case eCOLOR:
        return 5;
    default:
        return PP_PARAMETER_VALUES;
    }
}

struct SSenderPlace
{
    uint32_t kind = 0;
    int place = -1;
};

int IndexIn(const CPPWidgetList &list, const QObject *control)
{
    for (int i = 0; i < list.size(); ++i)
    {
        if (list[i] && list[i] == control)
            return i;
    }
    return -1;
}

// The kind and place of a page control, searched in the order the pages are
// built; a combo and the opacity spin box beside it are one parameter.
SSenderPlace FindSender(const SPPOperatorWidgets &widgets, const QObject *control)
{
    const struct
    {
        const CPPWidgetList *list;
        uint32_t kind;
    } kSearch[] = {
        {&widgets.vecSliders, eSLIDER},
        {&widgets.vecPositionPickers, ePOS},
        {&widgets.vecLinePickers, eLINE},
        {&widgets.vecSplinePickers, eSPLINE},
        {&widgets.vecColorPickers, eCOLOR},
        {&widgets.vecLayerModeComboBoxes, eCOMBO},
        {&widgets.vecOpacitySpinBoxes, eCOMBO},
        {&widgets.vecGeometryPickers, eGEO},
    };
    for (const auto &entry : kSearch)
    {
        const int place = IndexIn(*entry.list, control);
        if (place >= 0)
            return {entry.kind, place};
    }
    return {};
}

// Reads the control's value(s) into `values` (all other values kept) and
// tells whether the stored parameter differs from them enough to count.
bool ReadControl(const SPPOperatorWidgets &widgets, const SSenderPlace &where, const SPPParameter &stored,
                 float *values)
{
    if (where.kind == eSLIDER)
    {
        const auto *slider = qobject_cast<const HDRSlider *>(widgets.vecSliders[where.place]);
        if (!slider)
            return false;
        values[0] = slider->relativeValue();
        return std::fabs(values[0] - stored.pfValues[0]) >= kSliderTolerance;
    }
    if (where.kind == eCOMBO)
    {
        const auto *combo = qobject_cast<const QComboBox *>(widgets.vecLayerModeComboBoxes[where.place]);
        const auto *opacity = where.place < widgets.vecOpacitySpinBoxes.size()
                                  ? qobject_cast<const QDoubleSpinBox *>(widgets.vecOpacitySpinBoxes[where.place])
                                  : nullptr;
        if (combo)
            values[0] = static_cast<float>(combo->currentData(Qt::UserRole).toInt());
        if (opacity)
            values[1] = static_cast<float>(opacity->value());
        if (std::fabs(values[0] - stored.pfValues[0]) >= kLayerModeTolerance)
            return true;
        return std::fabs(values[1] - stored.pfValues[1]) >= kOpacityTolerance;
    }
    const CPPWidgetList *list = ParameterLayout::Controls(widgets, where.kind);
    auto *picker = list ? dynamic_cast<IPositionPicker *>(list->at(where.place)) : nullptr;
    if (!picker)
        return false;
    picker->GetPoints(values);
    const int compared = ComparedPickerValues(where.kind);
    for (int i = 0; i < compared; ++i)
    {
        if (values[i] != stored.pfValues[i])
            return true;
    }
    return false;
}
} // namespace

void HDRPostProcessingDockWidget::parameterValueChanged()
{
    // 1. An empty list, no current row or no stack: nothing to write into.
    if (!m_pChoosenFilterList || m_pChoosenFilterList->count() == 0 || !currentPostProcessing)
        return;
    const int row = m_pChoosenFilterList->currentRow();
    if (row < 0 || row >= currentPostProcessing->m_vecOperators.size())
        return;
    // 2. and 3.
    const int d = OperatorIndexOfRow(row);
    if (d < 0 || d >= m_vecOperatorWidgets.size())
        return;
    const SPPOperatorWidgets &widgets = m_vecOperatorWidgets[d];
    const SSenderPlace where = FindSender(widgets, sender());
    if (where.place < 0)
        return;
    // 4. The operator's parameter of that control; a stored operator with
    // fewer parameters of the kind than the page has controls takes nothing.
    QVector<SPPParameter> &parameters = currentPostProcessing->m_vecOperators[row].vecParameters;
    const int k = ParameterLayout::ParameterIndex(parameters, where.kind, where.place);
    if (k < 0)
        return;
    SPPParameter &parameter = parameters[k];
    // 5. and 6. The values are stored even when they count as unchanged.
    float values[PP_PARAMETER_VALUES];
    std::copy(std::begin(parameter.pfValues), std::end(parameter.pfValues), values);
    const bool changed = ReadControl(widgets, where, parameter, values);
    const bool checked = m_pChoosenFilterList->item(row)->checkState() == Qt::Checked;
    if (changed && checked)
        currentPostProcessing->m_bRecalc = true;
    std::copy(std::begin(values), std::end(values), parameter.pfValues);
    // 7.
    if (where.kind == eCOMBO)
        UpdateLayerStateIcons();
    // 8. A switched-off operator keeps the value until it is switched on.
    if (checked)
        IDockHost::Get().updateCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::opactiySpinBoxValueChanged()
{
    // The engine reads the stack while it merges or computes full size; the
    // change is taken with the next change of the same parameter.
    if (MP_UI_GetProcessing() == 1)
        return;
    parameterValueChanged();
}
