// The dock's filter stack area: the "gewählte Filter" group with the stack
// list and its hidden buttons, the global intensity with its one-time
// notice, the panorama and radius switches, copy to the source and the
// selective painter's transfers; the wiring of the three operator lists;
// and the empty page stack that the definition reader fills.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/pipeline/postprocessing/CPostProcessing.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/Collapsible.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "postprocessing/dock/DockIcon.h"
#include "postprocessing/dock/OperatorListWidgets.h"
#include "postprocessing/dock/ScreenTier.h"
#include "postprocessing/dock/StackListWidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

bool HDRPostProcessingDockWidget::s_bPresetOpacityNoticeShown = false;

namespace
{
// A stack button, the context signal of the stack list that clicks it.
struct SStackButton
{
    GUI::CPushButton *HDRPostProcessingDockWidget::*member;
    const char *icon;
    const char *tooltip;
    void (_QListWidget::*contextSignal)();
};

const SStackButton kStackButtons[] = {
    {&HDRPostProcessingDockWidget::m_pStacklistAllActiveButton, "StacklistAllActive",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle gewählten Filter aktivieren"),
     &_QListWidget::contextFilterAllActivate},
    {&HDRPostProcessingDockWidget::m_pStacklistUptothisButton, "StacklistUptothis",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle bis zum selektierten Filter einschalten"),
     &_QListWidget::contextFilterAllToggle},
    {&HDRPostProcessingDockWidget::m_pStacklistOnlythisButton, "StacklistOnlythis",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "nur selektierten Filter einschalten"),
     &_QListWidget::contextFilterAllSingle},
    {&HDRPostProcessingDockWidget::m_pStacklistAllInActiveButton, "StacklistAllInActive",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle gewählten Filter deaktivieren"),
     &_QListWidget::contextFilterAllDeactivate},
};

// Height of `rows` stack rows: 17.9 pixels a row on the smallest desktops, 5
// more per larger class, and the frame.
int StackListHeight(int rows)
{
    const int width = MP_UI_GetScreenWidth();
    const double rowHeight = 17.9 + (width >= 2560 ? 5.0 : 0.0) + (width >= 3840 ? 5.0 : 0.0);
    return static_cast<int>(std::trunc(rowHeight * rows)) + 2;
}

// The relative tolerance below one unit of the intensity's 0..200 range: any
// other value than 100 % counts as changed.
constexpr float kIntensityTolerance = 0.001f;

const QString kAlwaysShowInformationKey = QStringLiteral("automatics/m_pAutoInfoBoxCheckBox");
} // namespace

void HDRPostProcessingDockWidget::InitializeFilterStack()
{
    const int tier = dock::ScreenTier();
    const bool wide = dock::WideScreen();
    // The host is looked up at each click: the dock is built before the main
    // window installs itself as the host.
    const auto highlight = [] {
        if (MainWindowServices::IsInstalled())
            IDockHost::Get().highlightPostProcessingDockWidget();
    };

    // 1. The group.
    m_pChoosenFilterGroupBox = new QGroupBox(tr("gewählte Filter"), this);
    m_pChoosenFilterGroupBox->setFixedWidth(tier + 254);
    m_pContentLayout->addWidget(m_pChoosenFilterGroupBox);
    auto *groupLayout = new QVBoxLayout(m_pChoosenFilterGroupBox);
    groupLayout->setContentsMargins(11, wide ? 11 : 5, 11, 11);
    m_pChoosenFilterGroupBox->setToolTip(RichToolTip(tr("tooltip gewählte Filter groupBox")));

    // 2. and 3. The stack buttons' row.
    auto *buttonRow = new QHBoxLayout();
    groupLayout->insertLayout(0, buttonRow);
    groupLayout->setSpacing(3);
    for (const SStackButton &entry : kStackButtons)
    {
        auto *button = new GUI::CPushButton(m_pChoosenFilterGroupBox);
        this->*entry.member = button;
        buttonRow->addWidget(button);
        button->setIcon(DockIcon(entry.icon));
        button->setToolTip(RichToolTip(tr(entry.tooltip)));
        button->setCheckable(false);
        button->setFixedSize(18, 18);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::choosenFilterButtonClicked);
        connect(button, &QPushButton::clicked, this, highlight);
    }

    // 4. The stack list, 30 rows high until the header sizes it to its rows.
    m_pChoosenFilterList = new _QListWidget(this);
    groupLayout->addWidget(m_pChoosenFilterList);
    m_pChoosenFilterList->setDragEnabled(true);
    m_pChoosenFilterList->setDragDropMode(QAbstractItemView::InternalMove);
    m_iMaxStackRows = 30;
    m_pChoosenFilterList->setFixedHeight(StackListHeight(m_iMaxStackRows));
    m_pChoosenFilterList->setFixedWidth(tier + 230);
    m_pChoosenFilterList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pChoosenFilterList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    // 5. The two choice lists add on a double click or their menu; the filter
    // list's menu works the category buttons, which are never shown.
    for (HDRTonemappingListWidget *list :
         {m_pTonemappingList, static_cast<HDRTonemappingListWidget *>(m_pPostProcessList)})
    {
        connect(list, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::addNewOperator);
        connect(list, &HDRTonemappingListWidget::contextItemAdd, this, &HDRPostProcessingDockWidget::addNewOperator);
    }
    connect(m_pPostProcessGroup, &HDRCollapsible::collapse, this,
            &HDRPostProcessingDockWidget::removeFilterButtonMargins);
    using FilterList = HDRPostProcessListWidget;
    const std::pair<void (FilterList::*)(), QPushButton *> categoryContexts[] = {
        {&FilterList::contextFilterAll, m_pFilterAllButton},
        {&FilterList::contextFilterEnhance, m_pEnhanceButton},
        {&FilterList::contextFilterGeometry, m_pGeometryButton},
        {&FilterList::contextFilterExposure, m_pExposureButton},
        {&FilterList::contextFilterColorize, m_pColorizeButton},
        {&FilterList::contextFilterSmooth, m_pSmoothButton},
        {&FilterList::contextFilterArtistic, m_pArtisticButton},
        {&FilterList::contextFilterMask, m_pMaskButton},
        {&FilterList::contextFilterPanorama, m_pPanoramaButton},
        {&FilterList::contextFilterNone, m_pFilterNoneButton},
    };
    for (const auto &[contextSignal, button] : categoryContexts)
    {
        connect(m_pPostProcessList, contextSignal, button, &QPushButton::click);
        button->hide();
    }

    // 6. The stack list's requests, run inside its signal.
    _QListWidget *stack = m_pChoosenFilterList;
    connect(stack, &_QListWidget::itemContextRemoveAllClicked, this, &HDRPostProcessingDockWidget::removeAllOperators,
            Qt::DirectConnection);
    connect(stack, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::removeOperator,
            Qt::DirectConnection);
    connect(stack, &_QListWidget::itemContextRemoveClicked, this, &HDRPostProcessingDockWidget::removeOperator,
            Qt::DirectConnection);
    connect(stack, &_QListWidget::itemContextCopyClicked, this, &HDRPostProcessingDockWidget::copyOperator,
            Qt::DirectConnection);
    connect(stack, &_QListWidget::itemContextResetClicked, this, &HDRPostProcessingDockWidget::resetOperator,
            Qt::DirectConnection);
    connect(stack, &QListWidget::itemChanged, this, &HDRPostProcessingDockWidget::operatorItemChanged,
            Qt::DirectConnection);
    connect(stack, &QListWidget::currentRowChanged, this, &HDRPostProcessingDockWidget::selectOperator,
            Qt::DirectConnection);
    connect(stack, &_QListWidget::orderChanged, this, &HDRPostProcessingDockWidget::operatorOrderChanged,
            Qt::DirectConnection);
    for (const SStackButton &entry : kStackButtons)
    {
        connect(stack, entry.contextSignal, this->*entry.member, &QPushButton::click);
        (this->*entry.member)->hide();
    }

    // 7. A click in any list brings the dock forward; hovering shows the
    // operator's tooltip.
    QListWidget *const lists[] = {m_pTonemappingList, m_pPostProcessList, m_pChoosenFilterList};
    for (QListWidget *list : lists)
        connect(list, &QListWidget::itemClicked, this, highlight);
    for (QListWidget *list : lists)
    {
        list->setMouseTracking(true);
        connect(list, &QListWidget::itemEntered, this, &HDRPostProcessingDockWidget::listItemEntered);
    }

    // 8. The global intensity, neutral at 100 %.
    m_pPPIntensitySlider = new HDRSlider(m_pChoosenFilterGroupBox, tr("globale Intensität"), QStringLiteral("-"),
                                         QStringLiteral("+"), QStringLiteral("%"), 0, 200, 10, 1, false,
                                         QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false, 1);
    groupLayout->addWidget(m_pPPIntensitySlider);
    m_pPPIntensitySlider->innerSlider()->SetKeyInterval(400);
    m_pPPIntensitySlider->setToolTip(RichToolTip(tr("tooltip PP Intensität Slider")));
    m_pPPIntensitySlider->setDefaultRelative(0.5f);
    m_pPPIntensitySlider->resetToDefault();
    connect(m_pPPIntensitySlider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::PPIntensityChanged);

    // 9. Panorama processing and the effect-radius circle.
    auto *switchRow = new QHBoxLayout();
    groupLayout->addLayout(switchRow);
    m_pPanoramaModeCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), m_pChoosenFilterGroupBox);
    switchRow->addWidget(m_pPanoramaModeCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pPanoramaModeCheckBox->setToolTip(RichToolTip(tr("tooltip 360 Grad Panorama mode")));
    connect(m_pPanoramaModeCheckBox, &QCheckBox::clicked, this, &HDRPostProcessingDockWidget::panoramaModeClicked);
    m_pRadiusDisplayButton = new GUI::CPushButton(m_pChoosenFilterGroupBox);
    switchRow->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pRadiusDisplayButton->setIcon(DockIcon("RadiusDisplay"));
    m_pRadiusDisplayButton->setToolTip(RichToolTip(tr("Tooltip Radiusanzeige ein/aus")));
    m_pRadiusDisplayButton->setCheckable(true);
    m_pRadiusDisplayButton->setChecked(false);
    m_pRadiusDisplayButton->setFixedSize(18, 18);
    m_pRadiusDisplayButton->setEnabled(true);
    connect(m_pRadiusDisplayButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::radiusDisplayClicked);

    // 10. Copy the result into the source image.
    groupLayout->addSpacing(4);
    m_pCopyToOriginalButton = new GUI::CPushButton(m_pChoosenFilterGroupBox);
    groupLayout->addWidget(m_pCopyToOriginalButton);
    m_pCopyToOriginalButton->setIcon(DockIcon("Copy2Original"));
    m_pCopyToOriginalButton->setText(QStringLiteral("  ") + tr("copy2original"));
    m_pCopyToOriginalButton->setToolTip(RichToolTip(tr("Tooltip CopyToOriginalButton")));
    m_pCopyToOriginalButton->setFlat(true);
    m_pCopyToOriginalButton->setCheckable(false);
    m_pCopyToOriginalButton->setFixedHeight(wide ? 32 : 26);
    connect(m_pCopyToOriginalButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::copyToOriginalClicked);

    // 11. The selective painter's transfers.
    groupLayout->addSpacing(4);
    auto *transferRow = new QHBoxLayout();
    groupLayout->addLayout(transferRow);
    const auto makeTransferButton = [this, transferRow, wide](const char *icon, const QString &tooltip,
                                                              void (HDRPostProcessingDockWidget::*slot)()) {
        auto *button = new GUI::CPushButton(m_pChoosenFilterGroupBox);
        transferRow->addWidget(button);
        button->setIcon(DockIcon(icon));
        button->setToolTip(RichToolTip(tooltip));
        button->setFixedHeight(wide ? 40 : 32);
        button->setCheckable(false);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    m_pSelectivePainterTransferImageButton =
        makeTransferButton("SP_Transfer_Image", tr("tooltip SelectivePainter TransferImage Button"),
                           &HDRPostProcessingDockWidget::selectivePainterOpenTransferImage);
    m_pSelectivePainterTransferMaskButton =
        makeTransferButton("SP_Transfer_Mask", tr("tooltip SelectivePainter TransferMask Button"),
                           &HDRPostProcessingDockWidget::selectivePainterOpenTransferMask);

    // 12. The parameter pages, below the group.
    m_pEffectsStackedWidget = new QStackedWidget(this);
    m_pContentLayout->addWidget(m_pEffectsStackedWidget);
    // Pages are built when first needed; one that comes up by any other way
    // than the stack's selection is built as it shows.
    connect(m_pEffectsStackedWidget, &QStackedWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && index < m_vecOperatorWidgets.size())
            (void)m_vecOperatorWidgets[index];
    });
}

void HDRPostProcessingDockWidget::PPIntensityChanged()
{
    // Switches a processing value without an operator: no preset waits.
    showPresetOpacityNotice();
    RequestRecalculation();
}

void HDRPostProcessingDockWidget::showPresetOpacityNotice()
{
    // 1. to 3. Once per run, only for a real change, only when wanted; a
    // change while information boxes are off leaves the notice for later.
    if (s_bPresetOpacityNoticeShown || !m_pPPIntensitySlider)
        return;
    if (std::fabs(m_pPPIntensitySlider->relativeValue() - m_pPPIntensitySlider->defaultRelative()) <=
        kIntensityTolerance)
        return;
    if (!IOptions::Get().Bool(kAlwaysShowInformationKey))
        return;
    // 4.
    s_bPresetOpacityNoticeShown = true;
    GUI::Information(this, tr("Preset Deckkraft verändert"),
                     tr("Sie haben die Preset Deckkraft verändert. Diese wird nicht automatisch zurückgesetzt."),
                     tr("Ok"), true, false);
}

void HDRPostProcessingDockWidget::choosenFilterButtonClicked()
{
    if (!m_pChoosenFilterList)
        return;
    const QObject *clicked = sender();
    const int rows = m_pChoosenFilterList->count();
    {
        // The per-row change slot must not run for each mark.
        const QSignalBlocker blocker(m_pChoosenFilterList);
        int lastSelected = 0;
        for (int row = 0; row < rows; ++row)
        {
            if (m_pChoosenFilterList->item(row)->isSelected())
                lastSelected = row;
        }
        for (int row = 0; row < rows; ++row)
        {
            QListWidgetItem *item = m_pChoosenFilterList->item(row);
            bool checked = item->checkState() == Qt::Checked;
            if (clicked == m_pStacklistAllActiveButton)
                checked = true;
            else if (clicked == m_pStacklistUptothisButton)
                checked = row <= lastSelected;
            else if (clicked == m_pStacklistOnlythisButton)
                checked = item->isSelected();
            else if (clicked == m_pStacklistAllInActiveButton)
                checked = false;
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
    }
    m_vecStackActiveFlags.clear();
    for (int row = 0; row < rows; ++row)
        m_vecStackActiveFlags.append(m_pChoosenFilterList->item(row)->checkState() == Qt::Checked);
    if (currentPostProcessing)
    {
        // Rows and operators correspond one to one; a row past the stack has
        // no operator to follow it.
        QVector<SPPOperator> &operators = currentPostProcessing->m_vecOperators;
        const int count = std::min(static_cast<int>(operators.size()), rows);
        for (int i = 0; i < count; ++i)
            operators[i].bActive = m_vecStackActiveFlags[i];
        currentPostProcessing->m_bRecalc = true;
        IDockHost::Get().updateCurrentPostProcessing();
    }
    updateListHeader();
}
