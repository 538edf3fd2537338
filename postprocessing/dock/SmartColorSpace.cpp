// The dock's smart colour space area ("intelligenter Farbraum (SCA)"): how
// the engine derives luminance from colour. The choice is not part of the
// operator stack: it sets the engine's per-pixel luminance value, which the
// kernels read, and the options window's two luminance check boxes.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/pipeline/postprocessing/PostProcessingSettings.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "postprocessing/dock/DockIcon.h"
#include "postprocessing/dock/ScreenTier.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <iterator>

namespace
{
struct SScaMode
{
    const char *key;
    int perPixel;  // the engine's per-pixel luminance value
    bool automatic; // "luminance/auto"
    bool perPixelOption; // "luminance/perpixel"
};

// Supersampling with contour protection differs only in bit 0x20000.
const SScaMode kScaModes[] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "inaktiv"), 0, false, false},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Bildmittelwert"), 0, true, false},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Supersampling"), 0x2221, true, true},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Supersampling Konturenschutz"), 0x22221, true, true},
};
} // namespace

void HDRPostProcessingDockWidget::InitializeSCAArea()
{
    const int tier = dock::ScreenTier();
    const bool wide = dock::WideScreen();

    m_pSCAGroupBox = new QGroupBox(tr("intelligenter Farbraum (SCA)"), this);
    m_pSCAGroupBox->setToolTip(RichToolTip(tr("tooltip intelligenter Farbraum (SCA) Groupbox")));
    m_pSCAGroupBox->setMinimumWidth(tier + 254);
    m_pSCAGroupBox->setMaximumWidth(tier + 254);
    m_pContentLayout->addWidget(m_pSCAGroupBox);
    auto *column = new QVBoxLayout(m_pSCAGroupBox);
    auto *row = new QHBoxLayout();
    column->addLayout(row);

    // Filled and set to "Bildmittelwert" before the connection, so building
    // runs no slot.
    m_pSCAComboBox = new GUI::CComboBox(this);
    m_pSCAComboBox->setToolTip(RichToolTip(tr("Tooltip SCA ComboBox")));
    for (const SScaMode &mode : kScaModes)
        m_pSCAComboBox->addItem(QIcon(), tr(mode.key));
    m_pSCAComboBox->setMaxVisibleItems(4);
    m_pSCAComboBox->setCurrentIndex(1);
    m_pSCAComboBox->setFixedHeight(wide ? 32 : 24);
    connect(m_pSCAComboBox, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::SCAComboBoxClicked);
    row->addWidget(m_pSCAComboBox);

    applyScaMode();

    m_pSCAActiveButton = new GUI::CPushButton(this);
    m_pSCAActiveButton->setIcon(DockIcon("StencilView"));
    m_pSCAActiveButton->setToolTip(RichToolTip(tr("tooltip SCA anzeigen an/aus")));
    m_pSCAActiveButton->setFixedSize(22, wide ? 28 : 22);
    m_pSCAActiveButton->setCheckable(true);
    m_pSCAActiveButton->setChecked(false);
    connect(m_pSCAActiveButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::SCAActiveButtonClicked);
    row->addWidget(m_pSCAActiveButton);
    m_pSCAActiveButton->hide();
}

void HDRPostProcessingDockWidget::applyScaMode()
{
    const int index = m_pSCAComboBox->currentIndex();
    if (index < 0 || index >= static_cast<int>(std::size(kScaModes)))
        return;
    const SScaMode &mode = kScaModes[index];
    MP_UI_SetLuminancePerPixel(mode.perPixel);
    // The dock is built before the main window installs itself as the
    // host; the window calls this again once it has.
    if (MainWindowServices::IsInstalled())
        IDockHost::Get().setCalculationFlags(mode.automatic, mode.perPixelOption);
}

void HDRPostProcessingDockWidget::SCAComboBoxClicked()
{
    applyScaMode();
    RequestRecalculation();
}

// Only shows where the smart colour space acts; no project stores it.
void HDRPostProcessingDockWidget::SCAActiveButtonClicked()
{
    const CSameDevelopment sameDevelopment;
    RequestRecalculation();
}

void HDRPostProcessingDockWidget::fillSmartColorSpaceSettings(SPostProcessingSettings &settings) const
{
    settings.dock.bShowSCA = m_pSCAActiveButton && m_pSCAActiveButton->isChecked();
}
