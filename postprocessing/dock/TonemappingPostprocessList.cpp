// The dock's tone-mapping and filter list sections: their builder, the
// category, importance and search filters, the list titles and the
// operator tooltips of the three lists.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/pipeline/MP_KernelInfo.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/Collapsible.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "postprocessing/dock/DockIcon.h"
#include "postprocessing/dock/OperatorListWidgets.h"
#include "postprocessing/dock/OperatorTypeColors.h"
#include "postprocessing/dock/ScreenTier.h"
#include "postprocessing/dock/StackListWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QScrollBar>

#include <algorithm>

namespace
{
// An importance button: flat, checkable, its icon and tooltip.
struct SImportanceButton
{
    GUI::CPushButton *HDRPostProcessingDockWidget::*member;
    const char *icon;
    const char *tooltip;
    bool checked;
};

// The order is that of the buttons from left to right. There is no entry for class 3, which
// updateFilterTMList shows whatever is checked. The list starts with class 1 chosen, so class 2 is
// hidden by the first filter run.
const SImportanceButton kToneMappingImportance[] = {
    {&HDRPostProcessingDockWidget::m_pTMImportanceAllButton, "FilterListTM_ImportanceAll",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip gewählteTM priority 0 aktivieren"), false},
    {&HDRPostProcessingDockWidget::m_pTMImportance1Button, "FilterListTM_Importance1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip gewählteTM priority 1 aktivieren"), true},
    {&HDRPostProcessingDockWidget::m_pTMImportance2Button, "FilterListTM_Importance2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip gewählteTM priority 2 aktivieren"), false},
};

const SImportanceButton kFilterImportance[] = {
    {&HDRPostProcessingDockWidget::m_pImportanceAllButton, "FilterList_ImportanceAll",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip gewählteFilter priority 0 aktivieren"), true},
    {&HDRPostProcessingDockWidget::m_pImportance1Button, "FilterList_Importance1",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip gewählteFilter priority 1 aktivieren"), false},
    {&HDRPostProcessingDockWidget::m_pImportance2Button, "FilterList_Importance2",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip gewählteFilter priority 2 aktivieren"), false},
    {&HDRPostProcessingDockWidget::m_pImportance3Button, "FilterList_Importance3",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip gewählteFilter priority 3 aktivieren"), false},
};

// The seven filtered categories (EPPOperatorType 1..7) and their buttons.
struct SCategoryButton
{
    QPushButton *HDRPostProcessingDockWidget::*member;
    // Index into g_OperatorTypeColors. It must equal the number the builder gives
    // makeCategoryButton for the same button, or the button would wear one category's colour and
    // filter another's rows.
    int colorIndex;
};

// Panorama has no entry although its button is built with colour 8: it is tested through the
// operator's bPano flag and not by colour, and all-on and all-off, which walk this table,
// therefore leave it alone.
const SCategoryButton kCategoryButtons[] = {
    {&HDRPostProcessingDockWidget::m_pEnhanceButton, 1},  {&HDRPostProcessingDockWidget::m_pGeometryButton, 2},
    {&HDRPostProcessingDockWidget::m_pExposureButton, 3}, {&HDRPostProcessingDockWidget::m_pColorizeButton, 4},
    {&HDRPostProcessingDockWidget::m_pSmoothButton, 5},   {&HDRPostProcessingDockWidget::m_pArtisticButton, 6},
    {&HDRPostProcessingDockWidget::m_pMaskButton, 7},
};

// Row height and minimum height of the tone-mapping list by desktop class.
int ToneMappingRowHeight() { return 18 + 5 * dock::ScreenClass(); }
// The minimum is four rows less the 2 pixels updateFilterTMList takes off: class 0 gives 4 * 18 -
// 2 = 70, class 1 gives 4 * 23 - 2 = 90. Change the two formulas together to keep that.
int ToneMappingMinimumHeight() { return 70 + 20 * dock::ScreenClass(); }

// Importance class of the operator behind `item` (1, 2 or 3).
int ImportanceOf(const HDRPostProcessingDockWidget &dock, const QListWidgetItem *item)
{
    // With no operators there is nothing to index. Class 3 is the answer that keeps the row
    // visible in the tone-mapping list.
    if (dock.m_vecOperators.isEmpty())
        return 3;
    const int index = dock.FindOperatorIndexById(item->data(Qt::UserRole).toUInt());
    const QByteArray kernel = dock.m_vecOperators[index].strKernel.toLatin1();
    return MP_getKernelFilterClass(kernel.constData());
}

int HiddenCount(const QListWidget *list)
{
    int hidden = 0;
    for (int row = 0; row < list->count(); ++row)
        hidden += list->item(row)->isHidden() ? 1 : 0;
    return hidden;
}

QString CountedTitle(const QString &title, int shown, int total)
{
    // The counts are filled in before the title is joined on, so a percent sign in a translated
    // title is not taken for a place marker. Tonemapping with 12 of 30 becomes Tonemapping
    // (12/30).
    return title + QStringLiteral(" (%1/%2)").arg(shown).arg(total);
}
} // namespace

// Builds both sections from top to bottom into m_pContentLayout, which must exist by then. It adds
// no rows, and setChecked emits no clicked signal, so the initial button states run no filter; the
// counts in the titles and the height of the tone-mapping list come with the first update.
void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList()
{
    const int tier = dock::ScreenTier();
    const int buttonHeight = dock::WideScreen() ? 28 : 20;

    // The table comes in as a reference to the array, so the loop knows its length, three or four
    // entries, without a count being passed. The slot is a member without parameters; Qt drops the
    // checked flag that clicked carries.
    const auto makeImportanceButtons = [this, buttonHeight](HDRCollapsible *group, const auto &table, int width,
                                                            void (HDRPostProcessingDockWidget::*slot)()) {
        auto *row = new QHBoxLayout();
        group->addLayout(row, true);
        for (const SImportanceButton &entry : table)
        {
            auto *button = new GUI::CPushButton(this);
            this->*entry.member = button;
            row->addWidget(button);
            group->addCollapsibleWidget(button);
            button->setIcon(DockIcon(entry.icon));
            button->setToolTip(RichToolTip(tr(entry.tooltip)));
            button->setFlat(true);
            button->setCheckable(true);
            button->setChecked(entry.checked);
            // At tier 0 three buttons of 74 take 222 pixels and four of 56 take 224, so without
            // spacing both rows stay within the 230 of the list. Dividing the tier by 3 and 4
            // keeps that so on larger tiers.
            button->setFixedSize(width, buttonHeight);
            connect(button, &QPushButton::clicked, this, slot);
        }
    };
    const auto configureList = [tier](QListWidget *list) {
        list->setFixedWidth(tier + 230);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Keeps the scroll bar's own menu from opening; Qt leaves the right click to the parent
        // widget instead.
        list->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    };

    // 1. The tone-mapping section.
    m_pToneMappingGroup = new HDRCollapsible(this);
    m_pToneMappingGroup->setTitle(tr("Tonemapping"));
    m_pToneMappingGroup->setFixedWidth(tier + 254);
    m_pContentLayout->addWidget(m_pToneMappingGroup);
    m_pToneMappingGroup->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    m_pToneMappingGroup->setToolTip(RichToolTip(tr("tooltip Tonemapping groupBox")));
    m_pToneMappingGroup->moveToolTipToTitle();
    // 2. Its importance buttons.
    makeImportanceButtons(m_pToneMappingGroup, kToneMappingImportance, tier / 3 + 74,
                          &HDRPostProcessingDockWidget::filterTMImportanceButtonClicked);
    // 3. Its list.
    m_pTonemappingList = new HDRTonemappingListWidget(this);
    m_pToneMappingGroup->addWidget(m_pTonemappingList, true, true);
    configureList(m_pTonemappingList);
    // 4. Shown in no editing mode.
    m_pToneMappingGroup->hide();

    // 5. The filter section.
    m_pPostProcessGroup = new HDRCollapsible(this);
    m_pPostProcessGroup->setTitle(tr("Post-Processing Filter"));
    m_pPostProcessGroup->setFixedWidth(tier + 254);
    m_pContentLayout->addWidget(m_pPostProcessGroup);
    m_pPostProcessGroup->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    m_pPostProcessGroup->setToolTip(RichToolTip(tr("tooltip Post-Processing Filter groupBox")));
    m_pPostProcessGroup->moveToolTipToTitle();
    // 6. Its importance buttons.
    makeImportanceButtons(m_pPostProcessGroup, kFilterImportance, tier / 4 + 56,
                          &HDRPostProcessingDockWidget::filterImportanceButtonClicked);

    // 7. and 8. The category buttons: all-on, the seven categories in their
    // colours, Panorama, all-off.
    m_pFilterButtonLayout = new QHBoxLayout();
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
    // Each category button shows the category's picture small on the
    // category's colour, so the colour stays visible around it.
    const auto makeCategoryButton = [this](int colorIndex, const char *icon, const QString &tooltip) {
        auto *button = new QPushButton(this);
        button->setIcon(DockIcon(icon));
        button->setIconSize(QSize(12, 12));
        const QColor &color = g_OperatorTypeColors[colorIndex];
        button->setStyleSheet(QStringLiteral("QPushButton { background: rgba(%1,%2,%3,%4); }")
                                  .arg(color.red())
                                  .arg(color.green())
                                  .arg(color.blue())
                                  .arg(color.alpha()));
        button->setToolTip(RichToolTip(tooltip));
        // Starts unchecked, which for the seven categories means hidden: until all-on is clicked,
        // by hand or through ResetAllFilterButtons, updateFilterList hides their rows. For
        // Panorama unchecked means no restriction.
        button->setCheckable(true);
        return button;
    };
    const auto makeOuterButton = [this](const char *icon, const QString &tooltip) {
        auto *button = new GUI::CPushButton(this);
        button->setIcon(DockIcon(icon));
        button->setToolTip(RichToolTip(tooltip));
        return button;
    };
    m_pFilterAllButton = makeOuterButton("FilterListAllActive", tr("alle aktivieren"));
    m_pMaskButton = makeCategoryButton(7, "FilterCategoryMask", tr("Masken Filter"));
    m_pEnhanceButton = makeCategoryButton(1, "FilterCategoryEdges", tr("Kantenfilter"));
    m_pGeometryButton = makeCategoryButton(2, "FilterCategoryGeometry", tr("Geometriefilter"));
    m_pExposureButton = makeCategoryButton(3, "FilterCategoryExposure", tr("Belichtungsfilter"));
    m_pColorizeButton = makeCategoryButton(4, "FilterCategoryColour", tr("Farbfilter"));
    m_pSmoothButton = makeCategoryButton(5, "FilterCategorySmoothing", tr("Glättungsfilter"));
    m_pArtisticButton = makeCategoryButton(6, "FilterCategoryArtistic", tr("künstlerische Filter"));
    m_pPanoramaButton = makeCategoryButton(8, "FilterCategoryPanorama", tr("Panoramafilter"));
    m_pFilterNoneButton = makeOuterButton("FilterListAllInActive", tr("alle deaktivieren"));
    for (QPushButton *button :
         {static_cast<QPushButton *>(m_pFilterAllButton), m_pMaskButton, m_pEnhanceButton, m_pGeometryButton,
          m_pExposureButton, m_pColorizeButton, m_pSmoothButton, m_pArtisticButton, m_pPanoramaButton,
          static_cast<QPushButton *>(m_pFilterNoneButton)})
    {
        m_pFilterButtonLayout->addWidget(button);
        button->setFixedSize(18, 18);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filterButtonClicked);
        // The host is looked up at the click: the dock is built before the
        // main window installs its services, and the reset of the filter
        // buttons while it is built has no window to bring forward.
        connect(button, &QPushButton::clicked, this, [] {
            if (MainWindowServices::IsInstalled())
                IDockHost::Get().highlightPostProcessingDockWidget();
        });
        // The filter is worked through the filter list's context menu; the
        // row is in no widget, so the buttons would stand over the dock.
        button->hide();
    }

    // 9. The search field.
    m_pSearchLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QStringLiteral("LineeditSearch"), this);
    m_pPostProcessGroup->addWidget(m_pSearchLineEdit, true, true);
    m_pSearchLineEdit->setToolTip(RichToolTip(tr("Tooltip PP Effekt Suchfilter")));
    m_pSearchLineEdit->setMaxLength(100);
    m_pSearchLineEdit->setFixedHeight(dock::WideScreen() ? 32 : 24);
    m_pSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRPostProcessingDockWidget::updateFilterList);

    // 10. The filter list.
    m_pPostProcessList = new HDRPostProcessListWidget(this);
    m_pPostProcessGroup->addWidget(m_pPostProcessList, true, true);
    m_pPostProcessList->setFixedHeight(207 + 55 * dock::ScreenClass());
    configureList(m_pPostProcessList);
}

// Decides each row anew from the importance buttons. The order matters: the height needs the
// number of visible rows, and the title is counted from the hidden flags, so both come after the
// loop.
void HDRPostProcessingDockWidget::updateFilterTMList()
{
    if (!m_pTonemappingList)
        return;
    // Only the importance filters the tone mappers; class 3 is never hidden.
    const bool all = m_pTMImportanceAllButton->isChecked();
    int visible = 0;
    for (int row = 0; row < m_pTonemappingList->count(); ++row)
    {
        QListWidgetItem *item = m_pTonemappingList->item(row);
        // Brings back rows an earlier run hid; with the all button checked this is already the
        // final state.
        item->setHidden(false);
        if (!all)
        {
            const int importance = ImportanceOf(*this, item);
            item->setHidden((importance == 1 && !m_pTMImportance1Button->isChecked()) ||
                            (importance == 2 && !m_pTMImportance2Button->isChecked()));
        }
        visible += item->isHidden() ? 0 : 1;
    }
    // As high as its visible rows, but never below the class's minimum.
    m_pTonemappingList->setFixedHeight(std::max(ToneMappingMinimumHeight(), ToneMappingRowHeight() * visible - 2));
    updateListHeader();
}

// Runs each row through name, category, Panorama and importance in that order. After a name match
// the category sets the flag either way; the later tests can only hide more. The search field and
// both kinds of filter button end here.
void HDRPostProcessingDockWidget::updateFilterList()
{
    if (!m_pPostProcessList || m_vecOperators.isEmpty())
    {
        updateListHeader();
        return;
    }
    const QString search = m_pSearchLineEdit->text();
    for (int row = 0; row < m_pPostProcessList->count(); ++row)
    {
        QListWidgetItem *item = m_pPostProcessList->item(row);
        // 1. The operator's definition, found through its id.
        const SPPOperator &definition =
            m_vecOperators[FindOperatorIndexById(item->data(Qt::UserRole).toUInt())];
        // An empty search text is contained in every name, so it filters nothing. Otherwise a part
        // of the name is enough: blur finds Gaussian Blur.
        if (definition.strName.contains(search, Qt::CaseInsensitive))
        {
            // The category is known by the item's colour alone.
            const QColor color = item->background().color();
            for (const SCategoryButton &category : kCategoryButtons)
            {
                // Sets the flag both ways, so a row hidden before returns when its category is
                // checked again. The seven colours have to differ: with two alike, the later entry
                // would decide for both.
                if (color == g_OperatorTypeColors[category.colorIndex])
                    item->setHidden(!(this->*category.member)->isChecked());
            }
            // Panorama narrows instead of adding: checked, it drops operators without bPano even
            // from checked categories; unchecked, it changes nothing.
            if (m_pPanoramaButton->isChecked() && !definition.bPano)
                item->setHidden(true);
        }
        else
        {
            // 2.
            item->setHidden(true);
        }
        // 3. The importance, for what is still shown.
        if (!item->isHidden() && !m_pImportanceAllButton->isChecked())
        {
            const QByteArray kernel = definition.strKernel.toLatin1();
            const int importance = MP_getKernelFilterClass(kernel.constData());
            // Can only hide, since the row is visible at this point. With button 2 alone checked,
            // classes 1 and 3 go; a class outside 1 to 3 would stay.
            item->setHidden((importance == 1 && !m_pImportance1Button->isChecked()) ||
                            (importance == 2 && !m_pImportance2Button->isChecked()) ||
                            (importance == 3 && !m_pImportance3Button->isChecked()));
        }
    }
    updateListHeader();
}

// Must run as the slot of an importance button, because sender() names the one to keep. A click on
// the checked button has already switched it off when the slot runs; the loop switches it on
// again.
void HDRPostProcessingDockWidget::filterTMImportanceButtonClicked()
{
    // Exactly the clicked button stays checked, also when it was already.
    const QObject *clicked = sender();
    for (const SImportanceButton &entry : kToneMappingImportance)
        (this->*entry.member)->setChecked(this->*entry.member == clicked);
    updateFilterTMList();
}

// The same exclusive choice over the four filter buttons. The all button is one of them, so
// choosing a class unchecks it and the importance test starts to apply.
void HDRPostProcessingDockWidget::filterImportanceButtonClicked()
{
    const QObject *clicked = sender();
    for (const SImportanceButton &entry : kFilterImportance)
        (this->*entry.member)->setChecked(this->*entry.member == clicked);
    updateFilterList();
}

void HDRPostProcessingDockWidget::filterButtonClicked()
{
    // A category button has toggled itself already; all-on and all-off set
    // the seven categories, never Panorama.
    const QObject *clicked = sender();
    if (clicked == m_pFilterAllButton || clicked == m_pFilterNoneButton)
    {
        // setChecked emits no clicked, so this slot is not entered again for each category and the
        // list is filtered once, below.
        for (const SCategoryButton &category : kCategoryButtons)
            (this->*category.member)->setChecked(clicked == m_pFilterAllButton);
    }
    updateFilterList();
}

// A real click, so filterButtonClicked refilters the list and the highlight handler runs too;
// click() also works on a hidden button. Panorama, the importance choice and the search text stay
// as they are. Before the button is built this does nothing.
void HDRPostProcessingDockWidget::ResetAllFilterButtons()
{
    if (m_pFilterAllButton)
        m_pFilterAllButton->click();
}

// Each list is checked for itself, so this can run while only some are built. It only reads hidden
// flags and check states, so callers run it after their changes.
void HDRPostProcessingDockWidget::updateListHeader()
{
    // 1. and 2. Visible of all operators in each choice list.
    if (m_pTonemappingList)
    {
        const int total = m_pTonemappingList->count();
        m_pToneMappingGroup->setTitle(
            CountedTitle(tr("Tonemapping"), total - HiddenCount(m_pTonemappingList), total));
    }
    if (m_pPostProcessList)
    {
        const int total = m_pPostProcessList->count();
        m_pPostProcessGroup->setTitle(
            CountedTitle(tr("Post-Processing Filter"), total - HiddenCount(m_pPostProcessList), total));
    }
    if (!m_pChoosenFilterList)
        return;
    // 3. Active of all rows in the stack.
    const int rows = m_pChoosenFilterList->count();
    int active = 0;
    for (int row = 0; row < rows; ++row)
        active += m_pChoosenFilterList->item(row)->checkState() == Qt::Checked ? 1 : 0;
    if (m_pChoosenFilterGroupBox)
        m_pChoosenFilterGroupBox->setTitle(CountedTitle(tr("gewählte Filter"), active, rows));
    // 4. One row more than the stack holds, up to the maximum, at least one.
    const int shownRows = std::max(1, std::min(rows + 1, m_iMaxStackRows));
    const int width = MP_UI_GetScreenWidth();
    // The steps add up: 17.9 below 2560, 22.9 from there and 27.9 from 3840.
    const float rowHeight = 17.9f + (width >= 2560 ? 5.0f : 0.0f) + (width >= 3840 ? 5.0f : 0.0f);
    // Three stack rows with a maximum above three show four: 17.9 * 4 = 71.6, cut to 71, plus 2 is
    // 73 pixels. The spare row leaves an empty place at the end until the maximum is reached.
    m_pChoosenFilterList->setFixedHeight(static_cast<int>(rowHeight * static_cast<float>(shownRows)) + 2);
}

// The tooltip of the entered operator is put on the list itself, replacing that of the item
// before; sender() tells which list it is, so one slot can serve several.
void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem *item)
{
    if (!item || m_vecOperators.isEmpty())
        return;
    auto *list = qobject_cast<QWidget *>(sender());
    if (!list)
        return;
    const SPPOperator &definition = m_vecOperators[FindOperatorIndexById(item->data(Qt::UserRole).toUInt())];
    // Kernel name Foo gives the key tooltip Foo. Where the context holds no translation, translate
    // returns the key itself. The array is named because translate takes a bare pointer into it.
    const QByteArray key = (QStringLiteral("tooltip ") + definition.strKernel).toUtf8();
    list->setToolTip(RichToolTip(QCoreApplication::translate("PPOperators.xml", key.constData())));
}
