// The merge operator of the HDR operator dock: what the merge receives (the
// current row's kernel name and a block of eleven parameter slots), and how
// choosing a row, moving a slider or restoring a row's defaults keeps the
// preset box truthful before the main window hears of the change.
//
// The operator list is hidden; its row changes come from the preset box,
// project loading and the resets. The sliders report only user changes, and
// every setter used here is silent, so the slots below never run twice for
// one change.
#include "docks/hdroperator/DockLayout.h"
#include "docks/hdroperator/HDROperatorDockWidget.h"
#include "docks/hdroperator/OperatorListWidgets.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "model/ExposureSeries.h"

#include <QGroupBox>
#include <QListWidgetItem>
#include <QSignalBlocker>

#include <algorithm>

using namespace hdroperatordock;

HDRSlider *HDROperatorDockWidget::parameterSlider(int row, int slot) const
{
    if (row < 0 || row >= m_iOperatorCount || static_cast<size_t>(row) >= m_pParameterSliders.size() || slot < 0 ||
        slot >= kHDRParameterSets)
        return nullptr;
    return m_pParameterSliders[static_cast<size_t>(row)][static_cast<size_t>(slot)];
}

// A dock whose definitions did not load has no current row: the merge then
// gets no kernel and a zero block instead of reading a missing entry.
QString HDROperatorDockWidget::currentKernel() const
{
    const QListWidgetItem *item = m_pOperatorList ? m_pOperatorList->currentItem() : nullptr;
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void HDROperatorDockWidget::currentParameters(float (&block)[kHDRParameterSets][kHDRParameterValues]) const
{
    // 1. The whole block, 2,816 floats: the kernel reads slots without a
    //    slider as 0.
    std::fill(&block[0][0], &block[0][0] + kHDRParameterSets * kHDRParameterValues, 0.0f);
    // 2. Element 0 of each slot that has a slider on the current row.
    const int row = m_pOperatorList ? m_pOperatorList->currentRow() : -1;
    for (int k = 0; k < kHDRParameterSets; ++k)
    {
        if (const HDRSlider *slider = parameterSlider(row, k))
            block[k][0] = slider->relativeValue();
    }
}

HDRMergeSettings HDROperatorDockWidget::mergeSettings() const
{
    HDRMergeSettings settings;
    settings.strKernel = currentKernel();
    currentParameters(settings.fParameters);
    settings.fCompression = m_pSigmoidSlider ? m_pSigmoidSlider->relativeValue() : 0.0f;
    return settings;
}

void HDROperatorDockWidget::GiveHDROperator(CExposureSeries &series) const
{
    series.m_strHDRKernel = currentKernel();
    currentParameters(series.m_fParameters);
}

void HDROperatorDockWidget::resetOperatorParameters(int row)
{
    for (int k = 0; k < kHDRParameterSets; ++k)
    {
        if (HDRSlider *slider = parameterSlider(row, k))
        {
            const QSignalBlocker silent(slider);
            slider->resetToDefault();
        }
    }
}

void HDROperatorDockWidget::resetParameters()
{
    // 1.
    for (int row = 0; row < m_iOperatorCount; ++row)
        resetOperatorParameters(row);
    // 2. A row change runs operatorSelected, whose preset check settles the
    //    preset box: at construction the shown preset does not match the
    //    second row's defaults, so preset 0 and the first row win.
    m_pOperatorList->setCurrentRow(m_iOperatorCount > 1 ? 1 : 0);
    // 3.
    if (m_pSigmoidSlider)
    {
        const QSignalBlocker silent(m_pSigmoidSlider);
        m_pSigmoidSlider->resetToDefault();
    }
    drawSigmoidCurve();
}

void HDROperatorDockWidget::checkPresetInForce()
{
    // With notifications on: when the index changes, comboBoxIndexChanged
    // applies preset 0 and makes row 0 current right now. When the box
    // already shows entry 0 the row and its values stay as they are.
    if (presetDiffers())
        m_pHDRPresetComboBox->setCurrentIndex(0);
}

void HDROperatorDockWidget::operatorSelected(int /*row*/)
{
    // The argument may be stale by the time a nested preset change has run:
    // everything below works on the list's current row.
    checkPresetInForce();
    updateSmoothingBox();
    const QListWidgetItem *item = m_pOperatorList->currentItem();
    m_pParameterGroupBox->setTitle(item ? item->text() : QString());
    emit operatorUpdated();
}

void HDROperatorDockWidget::parameterSliderValueChanged()
{
    checkPresetInForce();
    updateSmoothingBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem *item)
{
    resetOperatorParameters(item ? m_pOperatorList->row(item) : -1);
    checkPresetInForce();
    updateSmoothingBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::listItemEntered(QListWidgetItem *item)
{
    if (!item)
        return;
    // One tooltip for the whole list, describing the operator under the
    // mouse; its text is keyed by the kernel name.
    const QString key = QStringLiteral("tooltip ") + item->data(Qt::UserRole).toString();
    m_pOperatorList->setToolTip(ToolTip(DefinitionText(key)));
}
