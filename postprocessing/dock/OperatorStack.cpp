// The dock's operator stack editing: putting a preset's stack into the
// stack list, adding, copying, removing, resetting, switching and selecting
// operators, and the rows' layer icons.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PositionPickerSeam.h"
#include "gui/toolkit/PushButtons.h"
#include "postprocessing/dock/DockIcon.h"
#include "postprocessing/dock/ParameterLayout.h"
#include "postprocessing/dock/StackListWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QListWidgetItem>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <algorithm>
#include <iterator>

namespace
{
// Points a picker kind keeps in its parameter's values.
int PickerPoints(uint32_t kind)
{
    // Each point is an x and y pair: ePOS fills values 0 and 1, eLINE 0 to 3, eSPLINE 0 to 11, and
    // eGEO as many pairs as the value array holds. eCOLOR falls to the default and gets 0, since
    // its values are no points.
    switch (kind)
    {
    case ePOS:
        return 1;
    case eLINE:
        return 2;
    case eSPLINE:
        return 6;
    case eGEO:
        return PP_PARAMETER_VALUES / 2;
    default:
        return 0;
    }
}

// Unlike a test for PickerPoints() > 0, this also accepts eCOLOR, which is shown by a picker but
// has no points.
bool IsPickerKind(uint32_t kind)
{
    return kind == ePOS || kind == eLINE || kind == eSPLINE || kind == eCOLOR || kind == eGEO;
}

// Null for a null widget and for a control that does not implement the interface, so callers test
// the result before using it.
IPositionPicker *Picker(QWidget *widget) { return dynamic_cast<IPositionPicker *>(widget); }

// The picker shows the parameter's values; no change signal.
void ShowOnPicker(IPositionPicker *picker, const SPPParameter &parameter)
{
    const float *v = parameter.pfValues;
    // The colour sits in values 2 to 4. The point loop below then runs zero times for this kind.
    if (parameter.eType == eCOLOR)
        picker->SetColor(v[2], v[3], v[4]);
    for (int point = 0; point < PickerPoints(parameter.eType); ++point)
        picker->SetPoint(v[2 * point], v[2 * point + 1], static_cast<unsigned>(point));
    // Runs once, after the last point is set; DetectPreset() follows for the same reason, as it
    // needs all six points of the curve in place.
    picker->UpdatePreview();
    if (parameter.eType == eSPLINE)
        picker->DetectPreset();
}

// The combo's entries from the first on, stopping at the stored layer mode;
// an unknown mode leaves the last entry current.
void ShowOnCombo(QComboBox *combo, QDoubleSpinBox *opacity, const SPPParameter &parameter)
{
    // One parameter feeds both controls: value 0 is the layer mode, value 1 the opacity. Either
    // control may be null and is then skipped.
    if (combo)
    {
        const QSignalBlocker blocker(combo);
        const int mode = static_cast<int>(parameter.pfValues[0]);
        // The entry is made current before it is compared, which is what leaves the last one
        // standing. With entry data 0, 1, 2 a stored mode 1 stops at the second entry, while a
        // stored 7 ends on the third. The stored value itself is not changed.
        for (int entry = 0; entry < combo->count(); ++entry)
        {
            combo->setCurrentIndex(entry);
            if (combo->itemData(entry, Qt::UserRole).toInt() == mode)
                break;
        }
        combo->update();
    }
    if (opacity)
    {
        const QSignalBlocker blocker(opacity);
        // The spin box limits the value to its own range; the parameter keeps what was stored.
        opacity->setValue(parameter.pfValues[1]);
        opacity->update();
    }
}

struct SLayerIcon
{
    int code;
    const char *icon;
};

// Codes 0x80 to 0x84 repeat 0x00 to 0x04 with "+selective" added to the icon name.
// SetLayerStateIcon() searches by code, so the order is free, but a code without an entry leaves
// the row's icon as it was.
const SLayerIcon kLayerIcons[] = {
    {0x00, "Layer_00_normal"},
    {0x01, "Layer_01_lighten"},
    {0x02, "Layer_02_lighten"},
    {0x03, "Layer_03_lighten"},
    {0x04, "Layer_04_lighten"},
    {0x80, "Layer_00_normal+selective"},
    {0x81, "Layer_01_lighten+selective"},
    {0x82, "Layer_02_lighten+selective"},
    {0x83, "Layer_03_lighten+selective"},
    {0x84, "Layer_04_lighten+selective"},
    {0xffff, "Layer_xx_impossible"},
};
} // namespace

// Called after the stack has been changed. The recalculation flag is set before the host is told,
// so the update it starts already finds the flag.
void HDRPostProcessingDockWidget::StackEdited()
{
    if (!currentPostProcessing)
        return;
    currentPostProcessing->m_bRecalc = true;
    IDockHost::Get().updateCurrentPostProcessing();
}

// Takes a picture of the check states, indexed by row, against which operatorItemChanged() tells a
// real switch from other item changes. It has to be taken again whenever rows are added or
// removed, because the flags do not move along with the rows.
void HDRPostProcessingDockWidget::RebuildStackActiveFlags()
{
    m_vecStackActiveFlags.clear();
    for (int row = 0; row < m_pChoosenFilterList->count(); ++row)
        m_vecStackActiveFlags.append(m_pChoosenFilterList->item(row)->checkState() == Qt::Checked);
}

// Outside expert mode the visibility of the pages is left alone.
void HDRPostProcessingDockWidget::FollowRowsWithPages()
{
    if (isExpertMode())
        m_pEffectsStackedWidget->setVisible(m_pChoosenFilterList->count() > 0);
}

bool HDRPostProcessingDockWidget::ConfirmRemoval(const QString &title, const QString &text)
{
    return GUI::SecurityQuery(this, title, text, tr("Ja"), tr("Nein"), true, true);
}

// Fills only the header of the operator. The parameter list stays empty, and the caller fills it:
// addNewOperator() from the controls' defaults, copyOperator() from the copied operator. The index
// is not checked here.
SPPOperator HDRPostProcessingDockWidget::NewStackOperator(int definition) const
{
    const SPPOperator &source = m_vecOperators[definition];
    SPPOperator made;
    made.strKernel = source.strKernel;
    made.uiID = source.uiID;
    made.strName = source.strName;
    made.eType = source.eType;
    made.iprecalcSmooth = source.iprecalcSmooth;
    made.bReadBWPoint = source.bReadBWPoint;
    made.bCalcBW = source.bCalcBW;
    made.bCalcGradation = source.bCalcGradation;
    made.bActive = true;
    // Only the operator list's filter reads the panorama flag, from the
    // definition.
    made.bPano = false;
    return made;
}

// Goes from row to operator id to definition index. A row outside the list has no item and is
// looked up with id 0.
int HDRPostProcessingDockWidget::OperatorIndexOfRow(int row) const
{
    const QListWidgetItem *item = m_pChoosenFilterList ? m_pChoosenFilterList->item(row) : nullptr;
    return FindOperatorIndexById(item ? item->data(Qt::UserRole).toUInt() : 0u);
}

// Rebuilds the rows from the stack, with row i standing for operator i, which the other methods
// here rely on. The final selection reuses the kept row only if it still exists: kept row 2 is
// selected again among four rows, but with two rows, or for another stack, the choice falls to row
// 0.
void HDRPostProcessingDockWidget::SetPostProcessing(CPostProcessing *stack)
{
    if (!stack || !m_pChoosenFilterList)
        return;
    // The stack shown again (a result saved, the tiles recomputed) keeps the
    // row the user was editing; another stack starts at its first operator.
    const int keptRow = stack == currentPostProcessing ? m_pChoosenFilterList->currentRow() : -1;
    // 1. and 2.
    m_strTitle = tr("Expertenmodus") + QStringLiteral(": ") + stack->GetDisplayName();
    setTitleHighlighted(false);
    // Must come after the kept row was worked out, which compares against the previous stack, and
    // before the rows are added, because addOperator() reads the icons and page values from the
    // current stack.
    currentPostProcessing = stack;
    // 3. The dock-wide settings belong to every stack shown.
    if (m_pGreyScaleColorSlider)
        stack->SetGreyScaleColor(m_pGreyScaleColorSlider->relativeValue());
    if (m_pGreyScaleIntensitySlider)
        stack->SetGreyScaleSaturation(m_pGreyScaleIntensitySlider->relativeValue());
    stack->SetFilmType(filmType());

    // 4. to 6. The rows, without their changes coming back as switches.
    {
        const QSignalBlocker blocker(m_pChoosenFilterList);
        m_pChoosenFilterList->clear();
    }
    // A reference, so the names written below go into the stack itself.
    QVector<SPPOperator> &operators = stack->m_vecOperators;
    const int count = static_cast<int>(operators.size());
    if (!m_vecOperatorItems.isEmpty())
    {
        // Rows are appended in stack order, and only the last one asks to be selected. With three
        // operators the flags are false, false, true, so the pages are switched once here and not
        // for each row.
        for (int j = 0; j < count; ++j)
            addOperator(m_vecOperatorItems[FindOperatorIndexById(operators[j].uiID)], j == count - 1);
    }
    // The smaller count guards the case that no rows were made, as when the operator items do not
    // exist yet.
    for (int i = 0; i < std::min(count, m_pChoosenFilterList->count()); ++i)
    {
        QListWidgetItem *row = m_pChoosenFilterList->item(i);
        operators[i].strName = row->text();
        if (!operators[i].bActive)
        {
            // addOperator() checks every new row, so switched-off operators are unchecked
            // afterwards. The active flags taken while adding still say "on" for them; the
            // selectOperator() call at the end takes them again.
            const QSignalBlocker blocker(m_pChoosenFilterList);
            row->setCheckState(Qt::Unchecked);
        }
    }

    // 7. The pickers that draw over the image fit their pictures to it and
    // know the stack; colour pickers show the wheel, which stays square.
    // Pages built later learn the stack as they are built.
    m_vecOperatorWidgets.forEachBuilt([this](const SPPOperatorWidgets &widgets) {
        for (const CPPWidgetList *list : {&widgets.vecPositionPickers, &widgets.vecLinePickers,
                                          &widgets.vecSplinePickers, &widgets.vecGeometryPickers})
        {
            for (QWidget *widget : *list)
            {
                if (IPositionPicker *picker = Picker(widget))
                {
                    picker->AdaptToImageSize();
                    picker->SetOperator(currentPostProcessing);
                }
            }
        }
    });

    // 8.
    selectOperator(keptRow > 0 && keptRow < m_pChoosenFilterList->count() ? keptRow : 0);
    updateListHeader();
}

// Adds only the row, not the operator. When `select` is set, the operator must already be in the
// stack, since selectOperator() shows the values stored at the new row's index. Returns the new
// row, owned by the list, or null.
QListWidgetItem *HDRPostProcessingDockWidget::addOperator(QListWidgetItem *item, bool select)
{
    if (!item || !m_pChoosenFilterList)
        return nullptr;
    // The copy takes over the data, among it the operator id and the background, but belongs to no
    // list yet; the source item stays where it is.
    auto *row = new QListWidgetItem(*item);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    {
        // A new row is no switch of an operator.
        const QSignalBlocker blocker(m_pChoosenFilterList);
        // Also needed when the source is itself a row of the stack, whose copied state may be
        // unchecked.
        row->setCheckState(Qt::Checked);
        m_pChoosenFilterList->addItem(row);
    }
    if (select)
    {
        selectOperator(m_pChoosenFilterList->count() - 1);
        FollowRowsWithPages();
    }
    UpdateLayerStateIcons();
    return row;
}

// Builds an operator whose parameters hold the defaults of its page's controls, one parameter per
// control, grouped by kind in kKindOrder. Returns null without changing anything if there is no
// stack, no item or no definition.
QListWidgetItem *HDRPostProcessingDockWidget::addNewOperator(QListWidgetItem *item)
{
    if (!item || !currentPostProcessing || m_vecOperators.isEmpty())
        return nullptr;
    const int d = FindOperatorIndexById(item->data(Qt::UserRole).toUInt());
    SPPOperator made = NewStackOperator(d);

    const SPPOperatorWidgets &widgets = m_vecOperatorWidgets[d];
    // The returned pointer leads into the last element of the vector. The next append may move the
    // elements, so it is used only until then.
    const auto append = [&made](uint32_t kind) -> float * {
        SPPParameter parameter;
        parameter.eType = kind;
        made.vecParameters.append(parameter);
        return made.vecParameters.last().pfValues;
    };
    for (const uint32_t kind : ParameterLayout::kKindOrder)
    {
        for (QWidget *control : *ParameterLayout::Controls(widgets, kind))
        {
            // Appended before the control's type is looked at, so a control that fails its cast
            // still has its parameter and the following ones keep their places.
            float *values = append(kind);
            if (kind == eSLIDER)
            {
                if (auto *slider = qobject_cast<HDRSlider *>(control))
                    values[0] = slider->defaultRelative();
            }
            else if (kind == eCOMBO)
            {
                // Mode 0 at opacity 100, in the order ShowOnCombo() reads them.
                values[0] = 0.0f;
                values[1] = 100.0f;
            }
            else if (IPositionPicker *picker = Picker(control))
            {
                picker->GetDefaultPoints(values);
            }
        }
    }

    // The operator goes in before its row: addOperator() selects the row at once and fills the
    // page from this entry.
    currentPostProcessing->m_vecOperators.append(made);
    QListWidgetItem *row = addOperator(item, true);
    StackEdited();
    updateListHeader();
    return row;
}

QListWidgetItem *HDRPostProcessingDockWidget::copyOperator(QListWidgetItem *item)
{
    if (!item || !currentPostProcessing || !m_pChoosenFilterList || m_vecOperators.isEmpty())
        return nullptr;
    const int r = m_pChoosenFilterList->row(item);
    QVector<SPPOperator> &operators = currentPostProcessing->m_vecOperators;
    // The row is -1 if the item is not in the stack list, for instance when it comes from one of
    // the choice lists.
    if (r < 0 || r >= operators.size())
        return nullptr;
    // The header from the definition: a copy of a switched-off operator is on.
    SPPOperator made = NewStackOperator(FindOperatorIndexById(item->data(Qt::UserRole).toUInt()));
    // The values come from the stack and not from the controls, so the source need not be the
    // selected row. The copy is appended at the end, not next to its source.
    made.vecParameters = operators[r].vecParameters;
    operators.append(made);
    QListWidgetItem *row = addOperator(item, true);
    StackEdited();
    updateListHeader();
    return row;
}

void HDRPostProcessingDockWidget::removeOperator(QListWidgetItem *item)
{
    if (!item || !currentPostProcessing || !m_pChoosenFilterList)
        return;
    if (!ConfirmRemoval(tr("Operator entfernen"),
                        tr("Soll der Operator \"%1\" aus der Liste entfernt werden?").arg(item->text())))
    {
        updateListHeader();
        return;
    }
    const int r = m_pChoosenFilterList->row(item);
    if (r < 0)
        return;
    // Read now, because the item is deleted below.
    const bool wasOn = item->checkState() == Qt::Checked;
    // The operator goes first: taking the current row makes the list select
    // a neighbour, whose page must then show that neighbour's values.
    QVector<SPPOperator> &operators = currentPostProcessing->m_vecOperators;
    if (r < operators.size())
        operators.remove(r);
    // takeItem() hands the item over to the caller, so it must be deleted here; `item` is invalid
    // from this point on.
    delete m_pChoosenFilterList->takeItem(r);
    FollowRowsWithPages();
    // A switched-off operator never reached the result.
    if (wasOn)
        StackEdited();
    // The rows below have moved up. With flags on, off, on and row 0 removed, the old flag 0 would
    // still say "on" for a row that is off, and a mere text change there would count as a switch.
    RebuildStackActiveFlags();
    updateListHeader();
}

// Only asks; the removal itself is in ClearOperatorStack(), which runs without a question.
void HDRPostProcessingDockWidget::removeAllOperators()
{
    if (!currentPostProcessing || !m_pChoosenFilterList)
        return;
    if (!ConfirmRemoval(tr("Alle Operatoren entfernen"), tr("Sollen alle Operatoren aus der Liste entfernt werden?")))
        return;
    ClearOperatorStack();
}

void HDRPostProcessingDockWidget::ClearOperatorStack()
{
    if (!currentPostProcessing || !m_pChoosenFilterList)
        return;
    QVector<SPPOperator> &operators = currentPostProcessing->m_vecOperators;
    // From the bottom up, so the remaining rows keep their indexes. Each operator goes before its
    // row, so that a neighbour selected by the list meanwhile still matches its entry.
    for (int row = m_pChoosenFilterList->count() - 1; row >= 0; --row)
    {
        if (row < operators.size())
            operators.remove(row);
        delete m_pChoosenFilterList->takeItem(row);
        FollowRowsWithPages();
    }
    // Operators without rows would stay in the stack unseen.
    operators.clear();
    // Reported whatever the check states were, unlike in removeOperator().
    StackEdited();
    RebuildStackActiveFlags();
    updateListHeader();
}

// Writes each default twice, into the stored parameter and into the control on the operator's
// page, so that both agree afterwards. The check state is left as it is.
void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem *item)
{
    if (!item || !currentPostProcessing || !m_pChoosenFilterList || m_vecOperators.isEmpty())
        return;
    const int r = m_pChoosenFilterList->row(item);
    QVector<SPPOperator> &operators = currentPostProcessing->m_vecOperators;
    if (r < 0 || r >= operators.size())
        return;
    const SPPOperatorWidgets &widgets = m_vecOperatorWidgets[FindOperatorIndexById(item->data(Qt::UserRole).toUInt())];
    QVector<SPPParameter> &parameters = operators[r].vecParameters;
    for (int k = 0; k < parameters.size(); ++k)
    {
        // A parameter without a control on the page keeps its stored values.
        QWidget *control = ParameterLayout::Control(widgets, parameters, k);
        if (!control)
            continue;
        SPPParameter &parameter = parameters[k];
        float *values = parameter.pfValues;
        if (parameter.eType == eSLIDER)
        {
            if (auto *slider = qobject_cast<HDRSlider *>(control))
            {
                values[0] = slider->defaultRelative();
                slider->setRelativeValueInclusive(values[0]);
            }
        }
        else if (parameter.eType == eCOMBO)
        {
            auto *combo = qobject_cast<QComboBox *>(control);
            auto *opacity = qobject_cast<QDoubleSpinBox *>(ParameterLayout::OpacityControl(widgets, parameters, k));
            if (combo)
            {
                const QSignalBlocker blocker(combo);
                combo->setCurrentIndex(0);
                // Stores the data of the first entry, not its index: if that entry carries 3, the
                // mode becomes 3. An empty combo gives 0.
                values[0] = combo->count() > 0 ? static_cast<float>(combo->itemData(0, Qt::UserRole).toInt()) : 0.0f;
            }
            if (opacity)
            {
                const QSignalBlocker blocker(opacity);
                opacity->setValue(100.0);
            }
            // Read back from the spin box, which limits 100 to its own range: with a maximum of
            // 80, both the display and the stored value are 80.
            values[1] = opacity ? static_cast<float>(opacity->value()) : 100.0f;
        }
        else if (IsPickerKind(parameter.eType))
        {
            if (IPositionPicker *picker = Picker(control))
            {
                // `values` points into `parameter`, so the picker below is shown the defaults just
                // written.
                picker->GetDefaultPoints(values);
                ShowOnPicker(picker, parameter);
            }
        }
    }
    // A switched-off operator does not affect the result, so its reset needs no recalculation.
    if (item->checkState() == Qt::Checked)
        StackEdited();
    UpdateLayerStateIcons();
    updateListHeader();
}

void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem *item)
{
    if (!item || !currentPostProcessing || !m_pChoosenFilterList)
        return;
    const int r = m_pChoosenFilterList->row(item);
    QVector<SPPOperator> &operators = currentPostProcessing->m_vecOperators;
    if (r < 0 || r >= operators.size())
        return;
    const bool on = item->checkState() == Qt::Checked;
    // Set on every report, even if it turns out to be no switch; this only repeats the state the
    // operator already has.
    operators[r].bActive = on;
    // The list reports text, icon and tooltip changes the same way: only a
    // changed check state is a switch.
    while (m_vecStackActiveFlags.size() <= r)
        m_vecStackActiveFlags.append(!on);
    // A flag just filled in holds the opposite of `on`, so a row without a known state counts as
    // switched: for a checked row the flag is false, the two differ, and the stack is reported as
    // edited.
    if (m_vecStackActiveFlags[r] != on)
        StackEdited();
    m_vecStackActiveFlags[r] = on;
    updateListHeader();
}

// Makes a row current and shows its operator's page with the values stored in the stack. An empty
// list hides the pages in expert mode and still runs the steps at the end.
void HDRPostProcessingDockWidget::selectOperator(int row)
{
    if (!m_pChoosenFilterList || !m_pEffectsStackedWidget)
        return;
    // 1. The list reports -1 when it was emptied.
    if (row < 0 && sender() == m_pChoosenFilterList)
        return;
    bool radius = false;
    if (m_pChoosenFilterList->count() == 0)
    {
        // 2.
        if (isExpertMode())
            m_pEffectsStackedWidget->setVisible(false);
    }
    else if (!m_vecOperators.isEmpty())
    {
        // 3.
        const int d = OperatorIndexOfRow(row);
        // The page is complete before it shows.
        if (d >= 0 && d < m_vecOperatorWidgets.size())
            (void)m_vecOperatorWidgets[d];
        // The same index addresses the definitions, their control sets and the pages, so the pages
        // must be in the order of the definitions.
        m_pEffectsStackedWidget->setCurrentIndex(d);
        if (isExpertMode())
            m_pEffectsStackedWidget->setVisible(true);
        {
            // Setting the row would otherwise report a new current row while this selection is
            // still under way.
            const QSignalBlocker blocker(m_pChoosenFilterList);
            m_pChoosenFilterList->setCurrentRow(row);
        }
        // 4. The page shows the row's values; no control reports a change,
        // so selecting never edits the stack.
        if (currentPostProcessing && row >= 0 && row < currentPostProcessing->m_vecOperators.size())
        {
            const SPPOperatorWidgets &widgets = m_vecOperatorWidgets[d];
            const QVector<SPPParameter> &parameters = currentPostProcessing->m_vecOperators[row].vecParameters;
            for (int k = 0; k < parameters.size(); ++k)
            {
                QWidget *control = ParameterLayout::Control(widgets, parameters, k);
                if (!control)
                    continue;
                const SPPParameter &parameter = parameters[k];
                if (parameter.eType == eSLIDER)
                {
                    if (auto *slider = qobject_cast<HDRSlider *>(control))
                    {
                        const QSignalBlocker blocker(slider);
                        slider->setRelativeValueInclusive(parameter.pfValues[0]);
                        // One radius slider on the page is enough to enable the radius button.
                        radius = radius || slider->m_bDisplayRadiusMode;
                    }
                }
                else if (parameter.eType == eCOMBO)
                {
                    ShowOnCombo(qobject_cast<QComboBox *>(control),
                                qobject_cast<QDoubleSpinBox *>(ParameterLayout::OpacityControl(widgets, parameters, k)),
                                parameter);
                }
                else if (IsPickerKind(parameter.eType))
                {
                    if (IPositionPicker *picker = Picker(control))
                    {
                        const QSignalBlocker blocker(control);
                        ShowOnPicker(picker, parameter);
                    }
                }
            }
        }
    }
    // 5. to 8.
    RebuildStackActiveFlags();
    if (m_pContentWidget)
        m_pContentWidget->adjustSize();
    if (m_pRadiusDisplayButton)
        m_pRadiusDisplayButton->setEnabled(radius);
    // The page shown has no radius slider, or there is no page, so no radius stays on display from
    // an earlier selection.
    if (!radius)
        MP_UI_SetDisplayRadius(0.0f);
    // Pending events are handled inside this call and may run other slots. It therefore comes
    // last, when row, page, flags and button already agree.
    QCoreApplication::processEvents();
}

void HDRPostProcessingDockWidget::UpdateLayerStateIcons()
{
    if (!m_pChoosenFilterList || !currentPostProcessing)
        return;
    // A new icon or tooltip is reported as an item change too.
    const QSignalBlocker blocker(m_pChoosenFilterList);
    for (int row = 0; row < m_pChoosenFilterList->count(); ++row)
        SetLayerStateIcon(m_pChoosenFilterList->item(row), currentPostProcessing->GetOperatorLayerState(row));
}

void HDRPostProcessingDockWidget::SetLayerStateIcon(QListWidgetItem *item, int code)
{
    if (!item)
        return;
    const auto known =
        std::find_if(std::begin(kLayerIcons), std::end(kLayerIcons), [code](const SLayerIcon &e) { return e.code == code; });
    QString state;
    // Tested before the mask is applied: 0xffff & 0x7f is 0x7f and would read as active. Otherwise
    // the bit 0x80 is ignored, so 0x80 gives "normal" and 0x81 "aktiv".
    if (code == 0xffff)
        state = tr("nicht verfügbar");
    else
        state = (code & 0x7f) != 0 ? tr("aktiv") : tr("normal");
    if (known != std::end(kLayerIcons))
        item->setIcon(DockIcon(known->icon));

    QString description;
    if (!m_vecOperators.isEmpty())
    {
        const SPPOperator &definition = m_vecOperators[FindOperatorIndexById(item->data(Qt::UserRole).toUInt())];
        // The text is looked up under "tooltip " and the kernel name. Without a translation,
        // translate() returns the key, which then appears in the tooltip.
        const QByteArray key = (QStringLiteral("tooltip ") + definition.strKernel).toUtf8();
        description = QCoreApplication::translate("PPOperators.xml", key.constData());
    }
    item->setToolTip(QStringLiteral("<H4><p>") + tr("Layer Effekt: ") + state + QStringLiteral("<br/><br/>") +
                     description + QStringLiteral("</p></H4><p></p>"));
}
