// The dock's two editing modes and the information assistant. Finish mode
// (at start) shows the finishing areas; expert mode hides them and shows the
// filter list, the stack with its pages and the assistant, which lists the
// finishing functions that are still active behind the hidden areas, each
// with a way back to finish mode and a clear button that switches it off.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "gui/toolkit/ChildVisibility.h"
#include "gui/toolkit/Collapsible.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "postprocessing/dock/DockIcon.h"
#include "postprocessing/dock/OperatorListWidgets.h"
#include "postprocessing/dock/ScreenTier.h"
#include "postprocessing/dock/StackListWidget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace
{
using Dock = HDRPostProcessingDockWidget;

// A row is shown while its function is active; a row without a test is
// never shown (its function has no area in this dock).
using RowActive = bool (*)(const Dock &);
// The control of the function's own area whose click switches it off, with
// that area's usual edit road.
using RowClear = QAbstractButton *(*)(const Dock &);

struct SInfoRow
{
    GUI::CPushButton *Dock::*button;
    QLabel *Dock::*label;
    GUI::CPushButton *Dock::*clearButton;
    const char *icon;
    const char *tooltip;
    const char *text;
    const char *clearIcon;
    const char *clearTooltip;
    RowActive active;
    RowClear clear;
};

// Top to bottom.
const SInfoRow kInfoRows[] = {
    {&Dock::m_pInfoAreaColorFilterButton, &Dock::m_pInfoAreaColorFilterLabel, &Dock::m_pInfoAreaColorFilterClearButton,
     "InfoArea_Farbfilter", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea ColorFilter Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Farbfilter aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea ColorFilter Clear Button"), nullptr, nullptr},
    // Row 0 is "no film type"; the row's type rather than its index, so an
    // empty combo (no film-type file) is no film type either.
    {&Dock::m_pInfoAreaFilmTypeButton, &Dock::m_pInfoAreaFilmTypeLabel, &Dock::m_pInfoAreaFilmTypeClearButton,
     "InfoArea_Fotofilm", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FilmType Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Fotofilm aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FilmType Clear Button"),
     [](const Dock &d) { return d.filmType() != 0; },
     [](const Dock &d) -> QAbstractButton * { return d.m_pFilmTypResetButton; }},
    {&Dock::m_pInfoAreaOptimizerButton, &Dock::m_pInfoAreaOptimizerLabel, &Dock::m_pInfoAreaOptimizerClearButton,
     "InfoArea_Optimizer", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea Optimizer Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungs-Assistent aktiv"), "InfoArea_Clear",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea Optimizer Clear Button"),
     [](const Dock &d) { return d.m_pOptimizeAllActiveButton->isChecked(); },
     [](const Dock &d) -> QAbstractButton * { return d.m_pOptimizeAllInActiveButton; }},
    // The HSL blend has no area here; its row is kept for the row order.
    {&Dock::m_pInfoAreaHSLBlendButton, &Dock::m_pInfoAreaHSLBlendLabel, &Dock::m_pInfoAreaHSLBlendClearButton,
     "InfoArea_HSLBlend", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea HSLBlend Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "HSLBlend aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea HSLBlend Clear Button"), nullptr, nullptr},
    {&Dock::m_pInfoAreaColorToneButton, &Dock::m_pInfoAreaColorToneLabel, &Dock::m_pInfoAreaColorToneClearButton,
     "InfoArea_Farbtonung", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea ColorTone Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Farbtonung aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea ColorTone Clear Button"), nullptr, nullptr},
    {&Dock::m_pInfoAreaVirtualDetailButton, &Dock::m_pInfoAreaVirtualDetailLabel,
     &Dock::m_pInfoAreaVirtualDetailClearButton, "InfoArea_VirtualDetail",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea VirtualDetail Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Virtual Detail aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea VirtualDetail Clear Button"),
     [](const Dock &d) { return d.isVirtualDetailActive(); },
     [](const Dock &d) -> QAbstractButton * { return d.m_pVirtualDetailResetButton; }},
    {&Dock::m_pInfoAreaGrainAnalogButton, &Dock::m_pInfoAreaGrainAnalogLabel, &Dock::m_pInfoAreaGrainAnalogClearButton,
     "InfoArea_Grain", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainAnalog Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Natürliches Korn aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainAnalog Clear Button"),
     [](const Dock &d) { return d.m_pGrainAnalogResetButton->isEnabled(); },
     [](const Dock &d) -> QAbstractButton * { return d.m_pGrainAnalogResetButton; }},
    {&Dock::m_pInfoAreaGrainFraktalButton, &Dock::m_pInfoAreaGrainFraktalLabel,
     &Dock::m_pInfoAreaGrainFraktalClearButton, "InfoArea_GrainFraktal",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainFraktal Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Fraktales Korn aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainFraktal Clear Button"),
     [](const Dock &d) { return d.m_pGrainFraktalResetButton->isEnabled(); },
     [](const Dock &d) -> QAbstractButton * { return d.m_pGrainFraktalResetButton; }},
    {&Dock::m_pInfoAreaLUTButton, &Dock::m_pInfoAreaLUTLabel, &Dock::m_pInfoAreaLUTClearButton, "InfoArea_LUT",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea LUT Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea LUT Clear Button"),
     [](const Dock &d) { return d.m_pLUTResetButton->isEnabled(); },
     [](const Dock &d) -> QAbstractButton * { return d.m_pLUTResetButton; }},
    {&Dock::m_pInfoAreaFocusPeakingButton, &Dock::m_pInfoAreaFocusPeakingLabel,
     &Dock::m_pInfoAreaFocusPeakingClearButton, "InfoArea_FocusPeaking",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FocusPeaking Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Focus-Peaking aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FocusPeaking Clear Button"),
     [](const Dock &d) { return d.m_pFocusPeakingResetButton->isEnabled(); },
     [](const Dock &d) -> QAbstractButton * { return d.m_pFocusPeakingResetButton; }},
};

// What a mode does with an area.
enum class EShow
{
    eHidden,
    eShown,
    // Shown while the stack list has rows: an empty page stack would show a
    // stray page of the first operator.
    eWithRows
};

struct SModeArea
{
    QWidget *(*area)(const Dock &);
    EShow expert;
    EShow finish;
};

template <auto Member> QWidget *AreaOf(const Dock &dock) { return dock.*Member; }

// Every area either mode touches; the loupe and the colour tones (hidden by
// its builder) are left as they are.
const SModeArea kModeAreas[] = {
    {&AreaOf<&Dock::m_pToneMappingGroup>, EShow::eHidden, EShow::eHidden},
    {&AreaOf<&Dock::m_pPostProcessGroup>, EShow::eShown, EShow::eHidden},
    {&AreaOf<&Dock::m_pGreyScaleGroupBox>, EShow::eHidden, EShow::eHidden},
    {&AreaOf<&Dock::m_pFilmTypGroupBox>, EShow::eHidden, EShow::eShown},
    {&AreaOf<&Dock::m_pTonemappingMultipleGroupBox>, EShow::eHidden, EShow::eHidden},
    {&AreaOf<&Dock::m_pStructureGroupBox>, EShow::eHidden, EShow::eHidden},
    {&AreaOf<&Dock::m_pOptimizeGroupBox>, EShow::eHidden, EShow::eShown},
    {&AreaOf<&Dock::m_pSCAGroupBox>, EShow::eHidden, EShow::eShown},
    {&AreaOf<&Dock::m_pInfoAreaGroupBox>, EShow::eShown, EShow::eHidden},
    {&AreaOf<&Dock::m_pVirtualDetailGroupBox>, EShow::eHidden, EShow::eShown},
    {&AreaOf<&Dock::m_pGrainGroupBox>, EShow::eHidden, EShow::eShown},
    {&AreaOf<&Dock::m_pStencilGroupBox>, EShow::eHidden, EShow::eShown},
    {&AreaOf<&Dock::m_pSelectivePainterGroupBox>, EShow::eHidden, EShow::eShown},
    {&AreaOf<&Dock::m_pColorModuleGroupBox>, EShow::eHidden, EShow::eShown},
    {&AreaOf<&Dock::m_pLUTGroupBox>, EShow::eHidden, EShow::eShown},
    {&AreaOf<&Dock::m_pFocusPeakingGroupBox>, EShow::eHidden, EShow::eShown},
    {&AreaOf<&Dock::m_pWebAnimGroupBox>, EShow::eHidden, EShow::eHidden},
    {&AreaOf<&Dock::m_pChoosenFilterGroupBox>, EShow::eShown, EShow::eHidden},
    {&AreaOf<&Dock::m_pEffectsStackedWidget>, EShow::eWithRows, EShow::eHidden},
};

QPushButton *ModeButton(Dock &dock, const QString &text, const QString &tooltip, bool checked)
{
    auto *button = new QPushButton(text, &dock);
    button->setCheckable(true);
    button->setChecked(checked);
    button->setFixedHeight(dock::WideScreen() ? 32 : 24);
    button->setToolTip(RichToolTip(tooltip));
    QObject::connect(button, &QPushButton::clicked, &dock, &Dock::modeButtonClicked);
    return button;
}

GUI::CPushButton *InfoRowButton(Dock &dock, const char *icon, const QString &tooltip, int size)
{
    auto *button = new GUI::CPushButton(&dock);
    button->setFlat(true);
    button->setIcon(DockIcon(icon));
    button->setToolTip(RichToolTip(tooltip));
    button->setCheckable(false);
    button->setFixedSize(size, size);
    return button;
}
} // namespace

void HDRPostProcessingDockWidget::InitializeEditingMode()
{
    auto *row = new QHBoxLayout();
    if (m_pTitleBarLayout)
        m_pTitleBarLayout->addLayout(row);
    m_pFinishModeButton = ModeButton(*this, tr("Finalisieren"), tr("tooltip Finalisieren Button"), true);
    row->addWidget(m_pFinishModeButton);
    m_pExpertModeButton = ModeButton(*this, tr("Experte"), tr("tooltip Expertenmodus Button"), false);
    row->addWidget(m_pExpertModeButton);
}

void HDRPostProcessingDockWidget::InitializeExpertInfoArea()
{
    const bool wide = dock::WideScreen();
    // 1.
    m_pInfoAreaGroupBox = new QGroupBox(tr("Informations-Assistent"), this);
    m_pInfoAreaGroupBox->setMinimumWidth(dock::ScreenTier() + 254);
    m_pInfoAreaGroupBox->setMaximumWidth(dock::ScreenTier() + 254);
    m_pContentLayout->addWidget(m_pInfoAreaGroupBox);
    m_pInfoAreaGroupBox->setToolTip(RichToolTip(tr("tooltip Informations-Assistent")));
    auto *column = new QVBoxLayout(m_pInfoAreaGroupBox);
    column->setContentsMargins(6, wide ? 12 : 6, 6, 6);
    column->setSpacing(4);
    // 2.
    const int size = wide ? 28 : 20;
    // 3.
    for (const SInfoRow &entry : kInfoRows)
    {
        auto *row = new QHBoxLayout();
        column->addLayout(row);
        GUI::CPushButton *button = InfoRowButton(*this, entry.icon, tr(entry.tooltip), size);
        connect(button, &QPushButton::clicked, this, &Dock::finishModeButtonClicked);
        row->addWidget(button);
        auto *label = new QLabel(tr(entry.text), this);
        row->addWidget(label);
        GUI::CPushButton *clear = InfoRowButton(*this, entry.clearIcon, tr(entry.clearTooltip), size);
        connect(clear, &QPushButton::clicked, this, &Dock::infoAreaClearButtonClicked);
        row->addWidget(clear);
        this->*entry.button = button;
        this->*entry.label = label;
        this->*entry.clearButton = clear;
    }
    // 4.
    auto *row = new QHBoxLayout();
    column->addLayout(row);
    m_pInfoAreaNoneLabel = new QLabel(tr("keine Sonderfunktionen aktiv"), this);
    row->addWidget(m_pInfoAreaNoneLabel);
}

void HDRPostProcessingDockWidget::RecalcExpertInfoArea()
{
    if (!m_pInfoAreaGroupBox)
        return;
    bool any = false;
    for (const SInfoRow &entry : kInfoRows)
    {
        const bool shown = entry.active && entry.active(*this);
        (this->*entry.button)->setVisible(shown);
        (this->*entry.label)->setVisible(shown);
        (this->*entry.clearButton)->setVisible(shown);
        any = any || shown;
    }
    m_pInfoAreaNoneLabel->setVisible(!any);
}

void HDRPostProcessingDockWidget::infoAreaClearButtonClicked()
{
    const QObject *source = sender();
    for (const SInfoRow &entry : kInfoRows)
    {
        if (source == this->*entry.clearButton && entry.clear)
        {
            entry.clear(*this)->click();
            break;
        }
    }
    RecalcExpertInfoArea();
}

void HDRPostProcessingDockWidget::modeButtonClicked()
{
    // Qt has already toggled the clicked button; setting both here makes
    // the pair behave like radio buttons, also for a click on the checked
    // one.
    if (sender() == m_pExpertModeButton)
    {
        // 1. The finishing areas are about to hide: show what they hold.
        m_pExpertModeButton->setChecked(true);
        m_pFinishModeButton->setChecked(false);
        RecalcExpertInfoArea();
    }
    else if (sender() == m_pFinishModeButton)
    {
        // 2.
        m_pExpertModeButton->setChecked(false);
        m_pFinishModeButton->setChecked(true);
    }
    // 3.
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::finishModeButtonClicked()
{
    m_pExpertModeButton->setChecked(false);
    m_pFinishModeButton->setChecked(true);
    SetupDockWidgetByMode();
}

bool HDRPostProcessingDockWidget::isExpertMode() const
{
    return m_pExpertModeButton && m_pExpertModeButton->isChecked();
}

void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    const bool rows = m_pChoosenFilterList && m_pChoosenFilterList->count() > 0;
    const auto apply = [this, rows](EShow SModeArea::*column)
    {
        for (const SModeArea &entry : kModeAreas)
        {
            if (QWidget *area = entry.area(*this))
            {
                const EShow show = entry.*column;
                GUI::SetChildVisible(area, show == EShow::eShown || (show == EShow::eWithRows && rows));
            }
        }
    };
    // Both are applied in the order expert, finish; only one is checked.
    if (isExpertMode())
        apply(&SModeArea::expert);
    if (m_pFinishModeButton && m_pFinishModeButton->isChecked())
        apply(&SModeArea::finish);
}
