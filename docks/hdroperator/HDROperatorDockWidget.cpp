// Construction of the HDR operator dock, in the order its parts depend on
// each other: the definitions are read first, the operator list must exist
// before the preset box (which offers only the presets of existing rows),
// and the pages come after the page stack they are added to. The lower
// groups (de-ghosting, depth map, compression) are in
// HDROperatorDockGroups.cpp.
#include "docks/hdroperator/HDROperatorDockWidget.h"

#include "docks/hdroperator/DockLayout.h"
#include "docks/hdroperator/HDROperatorXmlReader.h"
#include "docks/hdroperator/HDRPresetTable.h"
#include "docks/hdroperator/OperatorListWidgets.h"
#include "gui/toolkit/ClickableLabel.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"

#include <QColor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidgetItem>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

using namespace hdroperatordock;

HDROperatorDockWidget *g_pHDROperatorDock = nullptr;

namespace
{
// Connects `signal` of the dock to the parent's slot of the same name. The
// parent is the main window, which this room may not include: the slots are
// found by name, and a parent without them (a dock made on its own) is left
// unconnected instead of producing a warning at every signal.
void ConnectToParent(QObject *dock, QObject *parent, const char *signal, const char *slot)
{
    if (!parent)
        return;
    const QByteArray normalised = QMetaObject::normalizedSignature(slot + 1);
    if (parent->metaObject()->indexOfSlot(normalised.constData()) < 0)
    {
        std::cout << "HDROperatorDockWidget: parent has no slot " << normalised.constData() << std::endl;
        return;
    }
    QObject::connect(dock, signal, parent, slot);
}
} // namespace

HDROperatorDockWidget::HDROperatorDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags,
                                             const QString &definitionsFile)
    : HDRDockWidget(title, parent, flags)
{
    // 2. The operator definitions; a document that does not parse leaves the
    //    dock without operators, and construction goes on.
    const SHDROperatorDocument definitions = HDROperatorXmlReader::ReadFile(definitionsFile);
    if (!definitions.errorLine.isEmpty())
        std::cout << definitions.errorLine.toStdString() << std::endl;
    for (const QString &line : definitions.refusedLines)
        std::cout << line.toStdString() << std::endl;

    // 3. The content layout and the dock's width.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(5);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    setFixedWidth(DockWidth());

    // 4.-6.
    createPluginExportButtons();
    createFusionGroup();
    createFusionSumGroup();
    // 7.-8. The operator list (first pass), then the preset group, which
    //    offers only the presets whose rows exist.
    createOperatorList(definitions);
    createPresetGroup();
    // 9.-11.
    createSmoothingGroup();
    createParameterGroup();
    createParameterPages(definitions);
    updateBackgroundStyle();
    // 12.
    createDeGhostGroup();
    createDepthMapGroup();
    createSigmoidGroup();

    // 13.
    ConnectToParent(this, parent, SIGNAL(operatorUpdated()), SLOT(operatorUpdated()));
    ConnectToParent(this, parent, SIGNAL(operatorUpdatedForced()), SLOT(operatorUpdatedForced()));

    // 14.-15. Only the preset group stays visible.
    m_pHDRPresetComboBox->setFixedWidth(width() - 40);
    m_pOperatorList->hide();
    m_pSmoothingGroupBox->hide();
    m_pParameterGroupBox->hide();
    setFixedHeight(90);
    // 90 pixels hold the title bar and the preset group; only the group's
    // bottom margin may fall short by a few pixels of title-bar height,
    // which must not bring up a scroll bar beside the one control shown.
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pSigmoidGroupBox->hide();

    // 16. The starting operator and values; the slots run, the parent hears
    //     nothing.
    const bool wasBlocked = blockSignals(true);
    resetParameters();
    blockSignals(wasBlocked);

    // 17.
    g_pHDROperatorDock = this;
    m_pContentWidget->adjustSize();
}

HDROperatorDockWidget::~HDROperatorDockWidget()
{
    // The merge and the batch threads reach the dock through the global:
    // it must not outlive the dock.
    if (g_pHDROperatorDock == this)
        g_pHDROperatorDock = nullptr;
}

void HDROperatorDockWidget::infoText(QString &text) { text = tr("HDROperatorDockWidget vornel"); }

void HDROperatorDockWidget::createPluginExportButtons()
{
    struct SExportButton
    {
        GUI::CPushButton *HDROperatorDockWidget::*member;
        const char *icon;
        QString text;
        QString tooltip;
        int height;
        bool green;
        void (HDROperatorDockWidget::*slot)();
    };
    const SExportButton buttons[] = {
        {&HDROperatorDockWidget::m_pExportLRButton, "PluginSendTo", tr("Export -> Lightroom"),
         tr("tooltip Abschließen and Export to LR"), 46, true, &HDROperatorDockWidget::exportLRButtonClicked},
        {&HDROperatorDockWidget::m_pExportPSButton, "PluginSendTo", tr("Export -> Photoshop"),
         tr("tooltip Abschließen and Export to Photoshop"), 46, true, &HDROperatorDockWidget::exportPSButtonClicked},
        {&HDROperatorDockWidget::m_pExportPSEButton, "PluginSendTo", tr("Export -> Photoshop Elements"),
         tr("tooltip Abschließen and Export to Photoshop Elements"), 46, true,
         &HDROperatorDockWidget::exportPSEButtonClicked},
        {&HDROperatorDockWidget::m_pExportCancelButton, "PluginCancel", tr("Abbrechen"),
         tr("tooltip Export Abbrechen"), 36, false, &HDROperatorDockWidget::exportCancelButtonClicked},
    };
    for (const SExportButton &entry : buttons)
    {
        auto *button = new GUI::CPushButton(QStringLiteral("  ") + entry.text, this, false);
        this->*entry.member = button;
        button->setFlat(true);
        button->setIcon(Icon(entry.icon));
        button->setToolTip(ToolTip(entry.tooltip));
        button->setFixedHeight(entry.height);
        m_pContentLayout->addWidget(button);
        connect(button, &QPushButton::clicked, this, entry.slot);
    }
    updateStyle();
    // setPluginMode shows them when the program serves a plug-in.
    for (const SExportButton &entry : buttons)
        (this->*entry.member)->hide();
}

void HDROperatorDockWidget::createFusionGroup()
{
    const int s = ScreenClass();
    m_pFusionGroupBox = new QGroupBox(tr("HDR Methode"), this);
    auto *layout = AppendGroup(m_pContentLayout, m_pFusionGroupBox, Qt::AlignLeft | Qt::AlignVCenter);
    m_pFusionGroupBox->setToolTip(ToolTip(tr("tooltip HDRFusion Groupbox")));

    // 5.1 The two HDR modes; the 64-bit mode is the start.
    auto *modes = new QHBoxLayout();
    layout->addLayout(modes);
    m_pHDRMode1Button = new GUI::CPushButton(this, false);
    m_pHDRMode2Button = new GUI::CPushButton(this, false);
    const struct
    {
        GUI::CPushButton *button;
        const char *icon;
        QString tooltip;
        bool checked;
    } modeButtons[] = {{m_pHDRMode1Button, "HDRMode1", tr("tooltip 32-Bit HDR"), false},
                       {m_pHDRMode2Button, "HDRMode2", tr("tooltip 64-Bit ultra HDR"), true}};
    for (const auto &mode : modeButtons)
    {
        mode.button->setIcon(Icon(mode.icon));
        mode.button->setToolTip(ToolTip(mode.tooltip));
        mode.button->setFixedSize(s / 2 + 115, BySize(32, 40));
        mode.button->setCheckable(true);
        mode.button->setChecked(mode.checked);
        modes->addWidget(mode.button);
        connect(mode.button, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
    }

    // 5.2 The scenario.
    auto *scenario = new QHBoxLayout();
    layout->addLayout(scenario);
    m_pFusionMetricLabel = new _QLabel(this);
    m_pFusionMetricLabel->setText(tr("Szenario"));
    m_pFusionMetricLabel->setFixedWidth(80);
    scenario->addWidget(m_pFusionMetricLabel);
    m_pFusionMetricComboBox = new GUI::CComboBox(this, false);
    m_pFusionMetricComboBox->addItems({tr("Metrik: Tageslicht"), tr("Metrik: Landschaft"), tr("Metrik: blaue Stunde"),
                                       tr("Metrik: Architektur"), tr("Metrik: Innenraum"),
                                       tr("Metrik: Nachtaufnahme"), tr("Metrik: Innen & Außen")});
    m_pFusionMetricComboBox->setCurrentIndex(0);
    m_pFusionMetricComboBox->setToolTip(ToolTip(tr("tooltip HDRFusion Metric Combobox")));
    m_pFusionMetricComboBox->setMaxVisibleItems(20);
    m_pFusionMetricComboBox->setFixedHeight(BySize(24, 32));
    scenario->addWidget(m_pFusionMetricComboBox);
    connect(m_pFusionMetricComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionMetricComboBoxIndexChanged);

    // 5.3 The fusion kind.
    m_pFusionComboBox = new GUI::CComboBox(this, false);
    m_pFusionComboBox->addItems({tr("Diskrete Fusion (standard)"), tr("Integrale Fusion (Ultra HDR)")});
    m_pFusionComboBox->setFixedWidth(s + 245);
    m_pFusionComboBox->setCurrentIndex(0);
    m_pFusionComboBox->setToolTip(ToolTip(tr("tooltip HDRFusion Combobox")));
    m_pFusionComboBox->setMaxVisibleItems(10);
    m_pFusionComboBox->setFixedHeight(BySize(24, 32));
    layout->addWidget(m_pFusionComboBox);
    connect(m_pFusionComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionComboBoxIndexChanged);

    m_pFusionComboBox->hide();
    m_pFusionMetricLabel->hide();
    m_pFusionMetricComboBox->hide();
    m_pFusionGroupBox->hide();
}

void HDROperatorDockWidget::createFusionSumGroup()
{
    const int s = ScreenClass();
    const int height = BySize(36, 42);
    m_pFusionSumGroupBox = new QGroupBox(tr("Fusion HDR-Sums Groupbox"), this);
    auto *layout = AppendGroup(m_pContentLayout, m_pFusionSumGroupBox, Qt::AlignLeft | Qt::AlignVCenter);
    m_pFusionSumGroupBox->setToolTip(ToolTip(tr("tooltip Fusion HDR-Sums Groupbox")));

    auto *row = new QHBoxLayout();
    layout->addLayout(row);
    struct SSumButton
    {
        GUI::CPushButton *HDROperatorDockWidget::*member;
        const char *icon;
        QString tooltip;
        int width;
    };
    const SSumButton buttons[] = {
        {&HDROperatorDockWidget::m_pFusionSum1Button, "HDRFusionSum1", tr("tooltip Fusion HDR-Sums x3"), s / 4 + 50},
        {&HDROperatorDockWidget::m_pFusionSum2Button, "HDRFusionSum2", tr("tooltip Fusion HDR-Sums x5"), s / 4 + 50},
        {&HDROperatorDockWidget::m_pFusionSum3Button, "HDRFusionSum3", tr("tooltip Fusion HDR-Sums x7"), s / 4 + 50},
        {&HDROperatorDockWidget::m_pFusionSharpButton, "HDRFusionSharp", tr("tooltip HDR-Fusion Razor Sharp"),
         s / 4 + 32},
    };
    for (const SSumButton &entry : buttons)
    {
        // The razor-sharp button stands apart from the three sums.
        if (entry.member == &HDROperatorDockWidget::m_pFusionSharpButton)
            row->addSpacing(36);
        auto *button = new GUI::CPushButton(this, false);
        this->*entry.member = button;
        button->setIcon(Icon(entry.icon));
        button->setToolTip(ToolTip(entry.tooltip));
        button->setFixedSize(entry.width, height);
        button->setCheckable(true);
        button->setChecked(false);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionSumButtonClicked);
    }
    m_pFusionSumGroupBox->hide();
}

void HDROperatorDockWidget::createOperatorList(const SHDROperatorDocument &definitions)
{
    m_pOperatorList = new _QListWidgetWithContextMenu(this);
    // First pass: one entry per listed operator, in document order.
    for (const SHDROperatorDefinition &definition : definitions.operators)
    {
        if (!IsHDROperatorListed(definition))
            continue;
        ++m_iOperatorCount;
        auto *item = new QListWidgetItem(DefinitionText(definition.name));
        m_pOperatorList->addItem(item);
        item->setData(Qt::UserRole, definition.kernel);
        // The entry's white background; its alpha is a colour channel, so
        // a value outside 0..255 is brought into it.
        item->setBackground(QColor(255, 255, 255, std::clamp(definition.whiteOpacity, 0, 255)));
        if (m_iOperatorCount == 1)
            m_pOperatorList->setCurrentItem(item);
    }
    m_pOperatorList->setFixedHeight((m_iOperatorCount + 1) * std::max(8, m_pOperatorList->sizeHintForRow(0)));
    std::array<HDRSlider *, kHDRParameterSets> noSliders{};
    m_pParameterSliders.assign(static_cast<size_t>(m_iOperatorCount), noSliders);
}

void HDROperatorDockWidget::createPresetGroup()
{
    m_pHDRPresetGroupBox = new QGroupBox(tr("HDR Presets"), this);
    m_pContentLayout->addWidget(m_pHDRPresetGroupBox);
    m_pContentLayout->addWidget(m_pOperatorList);
    m_pHDRPresetGroupBox->setFixedHeight(PresetGroupHeight());
    m_pHDRPresetGroupBox->setToolTip(ToolTip(tr("tooltip HDRPreset Groupbox")));
    auto *layout = new QVBoxLayout(m_pHDRPresetGroupBox);
    layout->setContentsMargins(4, 4 + 4 * WidthSteps(), 4, 5);

    m_pHDRPresetComboBox = new GUI::CComboBox(m_pHDRPresetGroupBox, false);
    m_pHDRPresetComboBox->addItems(HDROfferedPresetTexts(m_pOperatorList->count()));
    m_pHDRPresetComboBox->setMaxVisibleItems(41);
    m_pHDRPresetComboBox->setMinimumWidth(245);
    m_pHDRPresetComboBox->setFixedHeight(BySize(24, 32));
    layout->addWidget(m_pHDRPresetComboBox);
    // The start index is set before the connection, so it applies nothing.
    m_pHDRPresetComboBox->setCurrentIndex(3);
    connect(m_pHDRPresetComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::comboBoxIndexChanged);
}

void HDROperatorDockWidget::createSmoothingGroup()
{
    m_pSmoothingGroupBox = new QGroupBox(this);
    m_pContentLayout->addWidget(m_pSmoothingGroupBox);
    m_pSmoothingGroupBox->setFixedHeight(PresetGroupHeight());
    m_pSmoothingGroupBox->setToolTip(ToolTip(tr("tooltip HDRSmoothing Groupbox")));
    auto *layout = new QVBoxLayout(m_pSmoothingGroupBox);
    layout->setContentsMargins(4, 4 + 4 * WidthSteps(), 4, 5);

    // Filled with the current operator's smoothing steps when one is chosen.
    m_pSmoothingComboBox = new GUI::CComboBox(m_pSmoothingGroupBox, false);
    m_pSmoothingComboBox->setMinimumWidth(245);
    m_pSmoothingComboBox->setFixedHeight(BySize(24, 32));
    layout->addWidget(m_pSmoothingComboBox);
    connect(m_pSmoothingComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::smoothingSelected);
}

void HDROperatorDockWidget::createParameterGroup()
{
    m_pParameterGroupBox = new QGroupBox(this);
    m_pContentLayout->addWidget(m_pParameterGroupBox);
    auto *layout = new QVBoxLayout(m_pParameterGroupBox);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pParameterStack = new QStackedWidget(m_pParameterGroupBox);
    layout->addWidget(m_pParameterStack);

    // The page follows the row before the dock hears of the change.
    connect(m_pOperatorList, &QListWidget::currentRowChanged, m_pParameterStack, &QStackedWidget::setCurrentIndex);
    connect(m_pOperatorList, &QListWidget::currentRowChanged, this, &HDROperatorDockWidget::operatorSelected);
    connect(m_pOperatorList, &QListWidget::itemDoubleClicked, this, &HDROperatorDockWidget::itemDoubleClicked);
    connect(m_pOperatorList, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    m_pOperatorList->setMouseTracking(true);
    connect(m_pOperatorList, &QListWidget::itemEntered, this, &HDROperatorDockWidget::listItemEntered);
}

void HDROperatorDockWidget::createParameterPages(const SHDROperatorDocument &definitions)
{
    // Second pass: the r-th listed operator is row r, with page r.
    int row = 0;
    for (const SHDROperatorDefinition &definition : definitions.operators)
    {
        if (!IsHDROperatorListed(definition))
            continue;
        auto *page = new QWidget(this);
        m_pParameterStack->addWidget(page);
        auto *layout = new QVBoxLayout(page);
        layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

        // The page shows the sliders by "order"; each still feeds the slot
        // of its place in the document.
        for (const int slot : HDRParameterSlotsInPageOrder(definition))
        {
            const SHDRParameterDefinition &parameter = definition.parameters[static_cast<size_t>(slot)];
            if (parameter.type != QLatin1String("slider"))
                continue;
            auto *slider = new HDRSlider(page, DefinitionText(parameter.name), DefinitionText(parameter.low),
                                         DefinitionText(parameter.high), parameter.unit, parameter.minimum,
                                         parameter.maximum, 5, parameter.grating, false,
                                         DefinitionText(parameter.style), false, 1);
            m_pParameterSliders[static_cast<size_t>(row)][static_cast<size_t>(slot)] = slider;
            layout->addWidget(slider);
            slider->setToolTip(ToolTip(DefinitionText(parameter.tooltip)));
            slider->setRelativeValue(parameter.defaultFraction);
            slider->setDefaultRelative(parameter.defaultFraction);
            connect(slider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::parameterSliderValueChanged);
        }
        ++row;
    }
}

void HDROperatorDockWidget::updateStyle()
{
    MainWindowServices &services = MainWindowServices::Get();
    services.SetGreenGradientButtonStyle(m_pExportLRButton);
    services.SetGreenGradientButtonStyle(m_pExportPSButton);
    services.SetGreenGradientButtonStyle(m_pExportPSEButton);
    services.SetRedGradientButtonStyle(m_pExportCancelButton);
}

void HDROperatorDockWidget::updateBackgroundStyle()
{
    if (!m_pParameterStack)
        return;
    m_pParameterStack->setStyleSheet(
        MainWindowServices::Get().ReplaceStyleTokens(QStringLiteral("QWidget { background-color: transparent; }")));
}
