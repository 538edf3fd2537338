// The dock's light-effect area ("Lichtwirkung"): two engine-wide settings of
// every tone-mapping operator, the number of additional runs (daylight,
// dusk, night) and the edge protection. Both live in the engine, not in a
// stack. The area is built hidden and the editing modes never show it.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/runtime/core/MP_MergeSettings.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "postprocessing/dock/ScreenTier.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

void HDRPostProcessingDockWidget::InitializeMultipleTonemapping()
{
    const int tier = dock::ScreenTier();
    const int buttonHeight = dock::WideScreen() ? 32 : 24;

    m_pTonemappingMultipleGroupBox = new QGroupBox(tr("Lichtwirkung"), this);
    m_pTonemappingMultipleGroupBox->setMinimumWidth(tier + 254);
    m_pTonemappingMultipleGroupBox->setMaximumWidth(tier + 254);
    m_pTonemappingMultipleGroupBox->setToolTip(RichToolTip(tr("tooltip Lichtwirkung im Tonemapping")));
    m_pContentLayout->addWidget(m_pTonemappingMultipleGroupBox);
    auto *column = new QVBoxLayout(m_pTonemappingMultipleGroupBox);
    auto *row = new QHBoxLayout();
    column->addLayout(row);

    const struct
    {
        GUI::CPushButton *HDRPostProcessingDockWidget::*member;
        QString text;
        QString tooltip;
    } buttons[] = {
        {&HDRPostProcessingDockWidget::m_pTonemappingMultipleDaylightButton, tr("Tageslicht"),
         tr("tooltip Lichtwirkung Tageslicht")},
        {&HDRPostProcessingDockWidget::m_pTonemappingMultipleDuskButton, tr("Dämmerung"),
         tr("tooltip Lichtwirkung Dämmerung")},
        {&HDRPostProcessingDockWidget::m_pTonemappingMultipleNightButton, tr("Nacht"),
         tr("tooltip Lichtwirkung Nacht")},
    };
    for (const auto &entry : buttons)
    {
        auto *button = new GUI::CPushButton(entry.text, m_pTonemappingMultipleGroupBox);
        this->*entry.member = button;
        button->setCheckable(true);
        button->setFixedHeight(buttonHeight);
        button->setToolTip(RichToolTip(entry.tooltip));
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked);
    }
    m_pTonemappingMultipleDaylightButton->setChecked(true);

    m_pTonemappingEdgeProtectSlider =
        new HDRSlider(m_pTonemappingMultipleGroupBox, tr("Detailschutz"), QStringLiteral("-"), QStringLiteral("+"),
                      QStringLiteral("%"), 0, 100, 10, 1, false, QStringLiteral("stop:0 #7f7f7f, stop:1 #2f2f2f"),
                      false, 1);
    m_pTonemappingEdgeProtectSlider->setToolTip(RichToolTip(tr("tooltip TM Detailschutz Slider")));
    m_pTonemappingEdgeProtectSlider->innerSlider()->SetKeyInterval(400);
    m_pTonemappingEdgeProtectSlider->setDefaultRelative(0.0f);
    m_pTonemappingEdgeProtectSlider->resetToDefault();
    column->addWidget(m_pTonemappingEdgeProtectSlider);
    connect(m_pTonemappingEdgeProtectSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked);

    // The engine starts from what the controls show: daylight, no protection.
    MP_UI_SetTonemappingMultipleMode(0);
    MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->relativeValue());
    m_pTonemappingEdgeProtectSlider->hide();
    m_pTonemappingMultipleGroupBox->hide();
}

void HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked()
{
    const int previous = MP_UI_GetTonemappingMultipleMode();
    // Exclusive buttons; a click on the checked one leaves it checked.
    QObject *source = sender();
    const std::initializer_list<GUI::CPushButton *> buttons = {
        m_pTonemappingMultipleDaylightButton, m_pTonemappingMultipleDuskButton, m_pTonemappingMultipleNightButton};
    if (std::find(buttons.begin(), buttons.end(), source) != buttons.end())
    {
        for (GUI::CPushButton *button : buttons)
            button->setChecked(button == source);
    }
    int mode = previous;
    if (m_pTonemappingMultipleDaylightButton->isChecked())
        mode = 0;
    else if (m_pTonemappingMultipleDuskButton->isChecked())
        mode = 1;
    else if (m_pTonemappingMultipleNightButton->isChecked())
        mode = 2;
    MP_UI_SetTonemappingMultipleMode(mode);
    if (mode == previous)
        return;
    RunEdit([] {});
}

void HDRPostProcessingDockWidget::updateMultipleTonemappingButtons()
{
    // clicked() drives the slot, so changing the check states here starts
    // nothing.
    const int mode = MP_UI_GetTonemappingMultipleMode();
    m_pTonemappingMultipleDaylightButton->setChecked(mode != 1 && mode != 2);
    m_pTonemappingMultipleDuskButton->setChecked(mode == 1);
    m_pTonemappingMultipleNightButton->setChecked(mode == 2);
}

void HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked()
{
    // A processing switch of the engine, not of an operator: the preset tiles
    // are neither waited for nor reset.
    MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->relativeValue());
    RequestRecalculation();
}
