// The five buttons of a geometry parameter (edit, copy, paste, gradient
// preset, delete) and the layer-mode browser of the stack's operators. Every
// change of the sets goes through the hidden picker's valueUpdated(), so the
// parameter writer stores it in the selected stack operator and recomputes
// as for any other control.
#include "postprocessing/dock/GeometrySets.h"

#include "app/options/RuntimeOptions.h"
#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/PositionPickerSeam.h"
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"
#include "postprocessing/dock/StackListWidget.h"
#include "postprocessing/dock/VariantRun.h"

#include <QComboBox>
#include <QListWidget>
#include <QMetaObject>
#include <QWidget>

#include <algorithm>
#include <iostream>

namespace
{
using Dock = HDRPostProcessingDockWidget;
constexpr int kSetValues = Dock::kGeometrySetValues;
// Number of floats in a full block of sets. Buffers handed to GetPoints() and WriteSets() must be
// this long; set n starts at n * kSetValues.
constexpr int kAllValues = MP_MAX_GEOMETRYSETS * kSetValues;

// Mode, half width, half height, hardness, shape, opacity, centre x, centre y.
constexpr float kGradientPresets[kGradientPresetCount][kSetValues] = {
    {1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 0},        {1, 1, 0.75f, 0.1f, 0.8f, 1, 0.5f, 0},
    {1, 1, 0.5f, 0.1f, 0.7f, 1, 0.5f, 0},     {1, 1, 0.25f, 0.1f, 0.6f, 1, 0.5f, 0},
    {1, 1, 0.25f, 0.1f, 0.6f, 1, 0.5f, 1},    {1, 1, 0.5f, 0.1f, 0.7f, 1, 0.5f, 1},
    {1, 1, 0.75f, 0.1f, 0.8f, 1, 0.5f, 1},    {1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 1},
    {1, 1, 1, 0.1f, 0.9f, 1, 0, 0.5f},        {1, 0.75f, 1, 0.1f, 0.8f, 1, 0, 0.5f},
    {1, 0.5f, 1, 0.1f, 0.7f, 1, 0, 0.5f},     {1, 0.25f, 1, 0.1f, 0.6f, 1, 0, 0.5f},
    {1, 0.25f, 1, 0.1f, 0.6f, 1, 1, 0.5f},    {1, 0.5f, 1, 0.1f, 0.7f, 1, 1, 0.5f},
    {1, 0.75f, 1, 0.1f, 0.8f, 1, 1, 0.5f},    {1, 1, 1, 0.1f, 0.9f, 1, 1, 0.5f},
    {1, 1, 1, 0.3f, 0.5f, 1, 0, 0},           {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 0, 0},
    {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 0, 0},     {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 0, 0},
    {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 1, 0},     {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 1, 0},
    {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 1, 0},   {1, 1, 1, 0.3f, 0.5f, 1, 1, 0},
    {1, 1, 1, 0.3f, 0.5f, 1, 0, 1},           {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 0, 1},
    {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 0, 1},     {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 0, 1},
    {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 1, 1},     {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 1, 1},
    {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 1, 1},   {1, 1, 1, 0.3f, 0.5f, 1, 1, 1},
    {1, 1, 0.5f, 0.1f, 0.8f, 1, 0.5f, 0.5f},  {1, 1, 0.4f, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {1, 1, 0.3f, 0.1f, 0.8f, 1, 0.5f, 0.5f},  {1, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {2, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f},  {2, 1, 0.3f, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {2, 1, 0.4f, 0.1f, 0.8f, 1, 0.5f, 0.5f},  {2, 1, 0.5f, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {1, 0.5f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},  {1, 0.4f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {1, 0.3f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},  {1, 0.2f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {2, 0.2f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},  {2, 0.3f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {2, 0.4f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},  {2, 0.5f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {1, 0.8f, 0.8f, 0.1f, 0.5f, 1, 0.5f, 0.5f}, {1, 0.65f, 0.65f, 0.1f, 0.5f, 1, 0.5f, 0.5f},
    {1, 0.5f, 0.5f, 0.1f, 0.5f, 1, 0.5f, 0.5f}, {1, 0.35f, 0.35f, 0.1f, 0.5f, 1, 0.5f, 0.5f},
    {2, 0.35f, 0.35f, 0.1f, 0.5f, 1, 0.5f, 0.5f}, {2, 0.5f, 0.5f, 0.1f, 0.5f, 1, 0.5f, 0.5f},
    {2, 0.65f, 0.65f, 0.1f, 0.5f, 1, 0.5f, 0.5f}, {2, 0.8f, 0.8f, 0.1f, 0.5f, 1, 0.5f, 0.5f},
};

// One action for each of the five button lists of an operator page; geometryButtonPressed() pairs
// them in its table.
enum class EGeometryAction
{
    eEdit,
    eGradient,
    eCopy,
    ePaste,
    eDelete,
};

// The picker keeps a set as four points, x then y each: the eight values in
// the order of a set.
void WriteSets(IPositionPicker &picker, const float *values)
{
    // Point 5, for example, takes values[10] and values[11], the half height and the hardness of
    // the second set. All sets are written, including those that are off, so nothing of the
    // earlier geometry remains.
    for (int point = 0; point < kAllValues / 2; ++point)
        picker.SetPoint(values[2 * point], values[2 * point + 1], static_cast<unsigned>(point));
}

// The signal is looked up by name at run time, since only a plain QWidget is at hand here.
// Renaming valueUpdated() in a picker would still compile but break this call. The direct
// connection emits it before the function returns.
void EmitValueUpdated(QWidget *picker) { QMetaObject::invokeMethod(picker, "valueUpdated", Qt::DirectConnection); }
} // namespace

// Points into the static table, kSetValues floats long, so the caller must not free it. An index
// outside the table gives null, which the gradient action takes as no choice.
const float *GradientPreset(int index)
{
    return (index >= 0 && index < kGradientPresetCount) ? kGradientPresets[index] : nullptr;
}

// Finds the parameter page of the selected stack row. Pages belong to operator definitions, not to
// rows, so the row is translated first. Null means no current row, no stack, or a row without a
// known definition, and callers have to check for it. The page stays owned by the dock.
const SPPOperatorWidgets *HDRPostProcessingDockWidget::SelectedOperatorWidgets() const
{
    const int row = m_pChoosenFilterList ? m_pChoosenFilterList->currentRow() : -1;
    if (row < 0 || !currentPostProcessing)
        return nullptr;
    const int definition = OperatorIndexOfRow(row);
    if (definition < 0 || definition >= m_vecOperatorWidgets.size())
        return nullptr;
    return &m_vecOperatorWidgets[definition];
}

// One slot serves all five kinds of button. The sender's place in the page's lists tells both what
// to do and to which picker: the third copy button, at j = 2, means eCopy on
// vecGeometryPickers[2]. Paste, delete and gradient then share the emission at the end, while copy
// and edit return earlier.
void HDRPostProcessingDockWidget::geometryButtonPressed()
{
    // 1. Without a current row or stack there is no operator to act on.
    const SPPOperatorWidgets *selected = SelectedOperatorWidgets();
    if (!selected)
        return;
    const SPPOperatorWidgets &widgets = *selected;
    const int row = m_pChoosenFilterList->currentRow();
    // sender() is null when the method is called directly rather than by a signal; there is then
    // no button to look up.
    const QObject *button = sender();
    if (!button)
        return;
    // Ties each button list to its action. The lists run in parallel, with the same index standing
    // for the same geometry parameter.
    const struct
    {
        const CPPWidgetList *list;
        EGeometryAction action;
    } kLists[] = {
        {&widgets.vecGeometryEditButtons, EGeometryAction::eEdit},
        {&widgets.vecGeometryPresetButtons, EGeometryAction::eGradient},
        {&widgets.vecGeometryCopyButtons, EGeometryAction::eCopy},
        {&widgets.vecGeometryPasteButtons, EGeometryAction::ePaste},
        {&widgets.vecGeometryDeleteButtons, EGeometryAction::eDelete},
    };
    QWidget *pickerWidget = nullptr;
    EGeometryAction action = EGeometryAction::eEdit;
    // The edit buttons set the number of parameters searched. The other lists may be shorter or
    // hold null entries, which is why each access below checks the index and the pointer.
    for (int j = 0; j < widgets.vecGeometryEditButtons.size() && !pickerWidget; ++j)
    {
        for (const auto &entry : kLists)
        {
            if (j < entry.list->size() && (*entry.list)[j] && (*entry.list)[j] == button)
            {
                action = entry.action;
                pickerWidget = j < widgets.vecGeometryPickers.size() ? widgets.vecGeometryPickers[j] : nullptr;
                break;
            }
        }
    }
    // Covers two cases at once, as the cast of a null pointer is null too: no button or picker was
    // found, or the widget does not offer the picker interface. The widget pointer is still needed
    // afterwards to emit the signal.
    auto *picker = dynamic_cast<IPositionPicker *>(pickerWidget);
    if (!picker)
        return;
    std::cout << "corresponding GeometryPicker found" << std::endl;

    IDockHost &host = IDockHost::Get();
    switch (action)
    {
    case EGeometryAction::eEdit:
    {
        // 2. The painter follows the picture at preview size.
        const bool previewBefore = RuntimeOptions::Instance().m_bPreviewMode;
        if (!previewBefore)
            host.togglePreviewModeButton();
        // A row can lie past the operators of the stack; the painter then gets an empty title
        // instead of an access out of range.
        const QString title = row < int(currentPostProcessing->m_vecOperators.size())
                                  ? currentPostProcessing->m_vecOperators[size_t(row)].strName
                                  : QString();
        if (!host.ShowGeometryPainter(*picker, title))
            return;
        // The host only offers a toggle, so the mode is compared first; an unconditional call
        // would flip a mode that is already right.
        if (RuntimeOptions::Instance().m_bPreviewMode != previewBefore)
            host.togglePreviewModeButton();
        UpdateLayerStateIcons();
        return;
    }
    case EGeometryAction::eCopy:
        // Copying changes no set of this picker, so it returns before the emission and causes no
        // recompute.
        CopyGeometrySets(*picker);
        return;
    case EGeometryAction::ePaste:
    {
        // Asked before the picker is touched, so declining leaves the sets as they are.
        if (!GUI::SecurityQuery(this, tr("Geometrien einfügen"),
                                tr("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?"), tr("Ja"),
                                tr("Nein"), true, true))
            return;
        // Replaces the whole block rather than merging: a set that is off in the clipboard
        // switches off the picker's set at the same place.
        WriteSets(*picker, m_afGeometryClipboard);
        break;
    }
    case EGeometryAction::eDelete:
        if (!GUI::SecurityQuery(this, tr("Alle Geometrien löschen"),
                                tr("Sollen alle Geometrien für diesen Effekt entfernt werden?"), tr("Ja"), tr("Nein"),
                                true, true))
        {
            UpdateLayerStateIcons();
            return;
        }
    {
        // All sets off, whatever defaults the picker was given.
        const float off[kAllValues] = {};
        // The reset has to come before the zeros; the other way round the picker's defaults would
        // overwrite them. A mode of 0 in the first value of a set means the set is off.
        picker->ResetToDefaults(true);
        WriteSets(*picker, off);
        break;
    }
    case EGeometryAction::eGradient:
    {
        // 6.1 Active sets are saved first, so the earlier geometry can be
        // pasted back.
        float values[kAllValues];
        picker->GetPoints(values);
        // Looks at the first value of each set, at 0, 8, 16 and so on: the mode. One set that is
        // not 0 is enough for the copy, while an all-off geometry leaves the clipboard alone.
        bool active = false;
        for (int set = 0; set < MP_MAX_GEOMETRYSETS; ++set)
            active = active || values[set * kSetValues] != 0.0f;
        if (active)
            CopyGeometrySets(*picker);
        // The copy above is already taken when the chooser opens, so it is kept even if no preset
        // is chosen. In that case the picker's sets stay unchanged.
        const float *preset = GradientPreset(host.ChooseGradientPreset());
        if (preset)
        {
            // The preset goes into the first set and the rest are cleared to off. The first preset
            // gives 1, 1, 1, 0.1, 0.9, 1, 0.5, 0 in values[0] to values[7], and zeros from
            // values[8] on.
            std::fill(std::begin(values), std::end(values), 0.0f);
            std::copy(preset, preset + kSetValues, values);
            picker->ResetToDefaults(true);
            WriteSets(*picker, values);
        }
        break;
    }
    }
    // Emitted once after all points are written, so the parameter writer sees the finished block
    // and not a half-written one. The icons are refreshed afterwards, when the new sets have been
    // handed on.
    EmitValueUpdated(pickerWidget);
    UpdateLayerStateIcons();
}

// Fills the dock's single geometry clipboard, replacing what it held. All operators share it, so
// sets copied from one can be pasted into another; this is why the paste buttons of all built
// pages are enabled. Pages not yet built are not reached by the loop, but the flag records that a
// copy exists.
void HDRPostProcessingDockWidget::CopyGeometrySets(const IPositionPicker &picker)
{
    m_bGeometrySetsCopied = true;
    m_vecOperatorWidgets.forEachBuilt([](const SPPOperatorWidgets &page) {
        for (QWidget *paste : page.vecGeometryPasteButtons)
        {
            if (paste)
                paste->setEnabled(true);
        }
    });
    picker.GetPoints(m_afGeometryClipboard);
}

// Runs through the entries of the selected operator's layer-mode list as variants. Only the first
// layer-mode combo of the page is used; without a selected operator or such a combo nothing
// happens.
void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked()
{
    const SPPOperatorWidgets *selected = SelectedOperatorWidgets();
    if (!selected)
        return;
    const CPPWidgetList &combos = selected->vecLayerModeComboBoxes;
    auto *combo = combos.isEmpty() ? nullptr : qobject_cast<QComboBox *>(combos[0]);
    if (!combo)
        return;
    // The run works on the page's own combo, and both callbacks keep a plain pointer to it, so the
    // page must outlive the run. The callbacks and switches have to be set before Run().
    VariantRun run(*this, *combo);
    // The blend list's separator rows have no text and no variant.
    run.skipEntry = [combo](int entry) { return combo->itemText(entry).isEmpty(); };
    // With its signals open the combo hands the mode to the parameter
    // writer, which stores it and recomputes while the row is switched on;
    // a switched-off operator therefore shows the same picture for every mode.
    run.makeCurrent = [combo](int entry) { combo->setCurrentIndex(entry); };
    // Changing the combo already recomputes through the parameter writer, so a further recompute
    // for each entry would only repeat the work.
    run.recomputeEachVariant = false;
    run.resetPresetsAtEnd = false;
    run.Run();
}
