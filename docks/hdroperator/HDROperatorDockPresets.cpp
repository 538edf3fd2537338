// The shortcuts of the HDR operator dock: the preset box (an operator row with
// the fractions of its slots 0..4), the smoothing box (four levels of slot 4
// of the current row) and the fusion controls, which the merge does not read
// and which therefore only ask for a forced re-merge.
//
// Entry 0 of the preset box doubles as "no preset in force": choosing a
// smoothing level moves the box there without applying preset 0, while a
// change that breaks the shown preset moves it there with preset 0 applied.
#include "docks/hdroperator/HDROperatorDockWidget.h"
#include "docks/hdroperator/HDRPresetTable.h"
#include "docks/hdroperator/OperatorListWidgets.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/ClickableLabel.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"

#include <QGroupBox>
#include <QListWidgetItem>
#include <QSignalBlocker>

#include <cmath>
#include <iostream>

namespace
{
// The preset box's entry that the program's project reset shows.
constexpr int kResetPresetIndex = 3;
// The slot whose level the smoothing box shows and sets.
constexpr int kSmoothingSlot = 4;

struct SSmoothingStep
{
    const char *text;
    float level;
};
// Entry 0, "individuell", stands for any other level and sets nothing.
constexpr SSmoothingStep kSmoothingSteps[] = {
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "individuell"), -1.0f},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "scharf"), 0.0f},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "normal"), 0.25f},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "weich"), 0.5f},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "sehr weich"), 0.75f},
};
// A level within this distance of a step shows as that step.
constexpr float kSmoothingMatch = 0.01f;
} // namespace

// --- Presets ----------------------------------------------------------------------

void HDROperatorDockWidget::comboBoxIndexChanged(int index)
{
    // 1. Entry k of the box is table row k + 1; an empty box gives row 0,
    //    which names no operator.
    const int entry = index + 1;
    const int op = HDRPresetRow(entry);
    if (op < 0 || op >= m_iOperatorCount)
        return;
    // 2. Only the slots that hold a slider take the preset's fraction.
    for (int s = 0; s < kHDRPresetSlots; ++s)
    {
        if (HDRSlider *slider = parameterSlider(op, s))
            slider->setRelativeValue(HDRPresetTable[entry][1 + s]);
    }
    // 3. A row change switches the page and runs operatorSelected now.
    m_pOperatorList->setCurrentRow(op);
    // 4.-5.
    updateSmoothingBox();
    emit operatorUpdated();
}

bool HDROperatorDockWidget::presetDiffers() const
{
    // 1.
    const int entry = m_pHDRPresetComboBox->currentIndex() + 1;
    const int op = HDRPresetRow(entry);
    // 2. Exact float comparison: the preset holds only while every slider
    //    reads back the very fraction the preset wrote. `!(a == b)` so that
    //    an unordered pair (a NaN) counts as different.
    bool differs = false;
    for (int s = 0; op >= 0 && s < kHDRPresetSlots; ++s)
    {
        if (const HDRSlider *slider = parameterSlider(op, s))
        {
            if (!(slider->relativeValue() == HDRPresetTable[entry][1 + s]))
                differs = true;
        }
    }
    // 3. A preset of another operator never holds.
    return op == m_pOperatorList->currentRow() ? differs : true;
}

void HDROperatorDockWidget::ResetPreset() { m_pHDRPresetComboBox->setCurrentIndex(kResetPresetIndex); }

// --- Smoothing --------------------------------------------------------------------

void HDROperatorDockWidget::updateSmoothingBox()
{
    const int row = m_pOperatorList->currentRow();
    const QListWidgetItem *item = m_pOperatorList->currentItem();
    // 1.
    m_pSmoothingGroupBox->setTitle((item ? item->text() : QString()) + QStringLiteral(" ") + tr("Glättung"));
    // 2.
    const QSignalBlocker silent(m_pSmoothingComboBox);
    m_pSmoothingComboBox->clear();
    m_pSmoothingComboBox->addItem(tr(kSmoothingSteps[0].text), kSmoothingSteps[0].level);
    // 3. Row 0 has no smoothing. A row without a smoothing slider (possible
    //    only with other definitions than the shipped ones) is treated the
    //    same rather than read.
    const HDRSlider *smoothing = row > 0 ? parameterSlider(row, kSmoothingSlot) : nullptr;
    if (!smoothing)
    {
        m_pSmoothingComboBox->setEnabled(false);
        return;
    }
    m_pSmoothingComboBox->setEnabled(true);
    for (size_t i = 1; i < std::size(kSmoothingSteps); ++i)
        m_pSmoothingComboBox->addItem(tr(kSmoothingSteps[i].text), kSmoothingSteps[i].level);
    const float level = smoothing->relativeValue();
    for (int i = 1; i < static_cast<int>(std::size(kSmoothingSteps)); ++i)
    {
        if (std::fabs(level - kSmoothingSteps[i].level) < kSmoothingMatch)
        {
            m_pSmoothingComboBox->setCurrentIndex(i);
            break;
        }
    }
    // 4. The blocker lets go here.
}

void HDROperatorDockWidget::smoothingSelected(int index)
{
    // 1.
    if (index <= 0)
        return;
    // 2.
    HDRSlider *smoothing = parameterSlider(m_pOperatorList->currentRow(), kSmoothingSlot);
    if (!smoothing)
        return;
    smoothing->setRelativeValue(m_pSmoothingComboBox->itemData(index).toFloat());
    // 3. The box shows "no preset" without applying preset 0.
    {
        const QSignalBlocker silent(m_pHDRPresetComboBox);
        m_pHDRPresetComboBox->setCurrentIndex(0);
    }
    // 4.
    emit operatorUpdated();
}

// --- Fusion -------------------------------------------------------------------------

void HDROperatorDockWidget::hdrFusionButtonClicked()
{
    // 1. Notifications stay on: a changed index asks for the re-merge.
    const QObject *button = sender();
    if (button == m_pHDRMode1Button)
        m_pFusionComboBox->setCurrentIndex(0);
    else if (button == m_pHDRMode2Button)
        m_pFusionComboBox->setCurrentIndex(1);
    // 2. Also puts back the check that clicking the current mode removed.
    updateFusionButtons();
}

void HDROperatorDockWidget::updateFusionButtons()
{
    const bool integral = m_pFusionComboBox->currentIndex() != 0;
    m_pHDRMode1Button->setChecked(!integral);
    m_pHDRMode2Button->setChecked(integral);
    m_pFusionMetricLabel->setVisible(integral);
    m_pFusionMetricComboBox->setVisible(integral);
}

void HDROperatorDockWidget::fusionComboBoxIndexChanged(int index)
{
    if (MP_UI_GetDebugLevel() != 0)
        std::cout << "fusionComboBoxIndexChanged: " << index << std::endl;
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::fusionMetricComboBoxIndexChanged(int index)
{
    if (MP_UI_GetDebugLevel() != 0)
        std::cout << "fusionMetricComboBoxIndexChanged: " << index << std::endl;
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::hdrFusionSumButtonClicked()
{
    // 1. The three sums act as a group with at most one checked; the
    //    sharpening button stands on its own.
    GUI::CPushButton *const sums[] = {m_pFusionSum1Button, m_pFusionSum2Button, m_pFusionSum3Button};
    const QObject *button = sender();
    for (GUI::CPushButton *sum : sums)
    {
        if (sum != button || !sum->isChecked())
            continue;
        for (GUI::CPushButton *other : sums)
        {
            if (other != sum)
                other->setChecked(false);
        }
    }
    // 2. For every sender, checked or not.
    emit operatorUpdatedForced();
}
