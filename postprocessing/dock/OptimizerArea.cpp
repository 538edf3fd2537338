// The dock's optimizer assistant ("Optimierungs-Assistent"): five automatic
// optimizers (DeNoise, Gamma, Contrast, Color, Sharpen) that the pipeline
// measures and corrects, each shifted by the user's trend, plus the opacity,
// protected region and type they share. Every save of a result records the
// trend of each active optimizer in optimizer.ini; the learned trend, a
// time-weighted mean of the newest records, is where an optimizer starts
// whenever it is switched on.
#include "postprocessing/dock/HDRPostProcessingDockWidget.h"

#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "gui/toolkit/ClickableLabel.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "postprocessing/dock/DockIcon.h"
#include "postprocessing/dock/OptimizerTrendStore.h"
#include "postprocessing/dock/ScreenTier.h"
#include "postprocessing/dock/VariantRun.h"

#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace
{
// One row of the area as data: icon, German source texts and the two slots to connect. The texts
// are only marked for translation here, since this table is set up before a translator need be
// installed; InitializeOptimizerArea passes them through tr() when it builds the widgets.
struct SOptimizerRow
{
    const char *icon;
    const char *text;
    const char *tooltip;
    const char *low;
    const char *high;
    const char *sliderTooltip;
    // Pointers to members let a single loop connect all five rows. The slots take no argument, so
    // Qt drops the value that a signal such as clicked(bool) carries.
    void (HDRPostProcessingDockWidget::*buttonSlot)();
    void (HDRPostProcessingDockWidget::*sliderSlot)();
};

using Dock = HDRPostProcessingDockWidget;
// Indexed like m_aOptimizer and EOptimizer: DeNoise, Gamma, Contrast, Color, Sharpen. Moving a row
// alone would put one optimizer's icon and slots on another's control.
const SOptimizerRow kRows[5] = {
    {"OptimizerEntrauschen", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Entrauschung"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Optimal"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwächer"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stärker"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Slider"), &Dock::optimizeDenoiseButtonClicked,
     &Dock::optimizeDenoiseSliderChanged},
    {"OptimizerTonwert", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimaler Tonwert"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Optimal"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "dunkel"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hell"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Slider"), &Dock::optimizeGammaButtonClicked, &Dock::optimizeGammaSliderChanged},
    {"OptimizerKlarheity", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Klarheit"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Optimal"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwach"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stark"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Slider"), &Dock::optimizeContrastButtonClicked, &Dock::optimizeContrastSliderChanged},
    {"OptimizerColor", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Dynamik"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Optimal"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Slider"), &Dock::optimizeColorButtonClicked, &Dock::optimizeColorSliderChanged},
    {"OptimizerScharf", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Schärfe"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Optimal"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Slider"), &Dock::optimizeSharpenButtonClicked, &Dock::optimizeSharpenSliderChanged},
};

// The position in this table is what leaves the dock: fillOptimizerSettings passes the combo box
// index on as iTypeIndex. Reordering or inserting entries therefore changes which type a given
// index selects, while changing a text does not.
const char *const kTypes[12] = {
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich"),      QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich kühl"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich warm"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: weich"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: fein"),           QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: brillant"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: intensiv"),       QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: gedeckte Farben"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Farbenfroh"),     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: High Key"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Low Key"),        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Low Key Farbenfroh"),
};

// Index into m_aOptimizer. The same order is repeated in kRows, in the pointer arrays of
// fillOptimizerSettings and in OptimizerTrendStore::kNames, so all of them have to change
// together. kDeNoise must stay first and kSharpen last, because isAnyOtherOptimizerChecked loops
// from the one after DeNoise to the end.
enum EOptimizer
{
    kDeNoise,
    kGamma,
    kContrast,
    kColor,
    kSharpen
};

float Clamp(float value, float low, float high) { return std::min(std::max(value, low), high); }

QString Stop(float position, const char *colour)
{
    char text[48];
    std::snprintf(text, sizeof text, ", stop:%f %s", static_cast<double>(position), colour);
    return QString::fromLatin1(text);
}
} // namespace

// Builds the whole area once, top to bottom, then sets the starting state. Other methods take
// m_pOptimizeGroupBox or a control's pointers being null as the sign that this has not run yet.
void HDRPostProcessingDockWidget::InitializeOptimizerArea()
{
    const bool wide = dock::WideScreen();
    m_pOptimizeGroupBox = new QGroupBox(tr("Optimierungs-Assistent"), this);
    // Equal minimum and maximum fix the width, so sliders that appear or vanish change only the
    // height of the box.
    m_pOptimizeGroupBox->setMinimumWidth(dock::ScreenTier() + 254);
    m_pOptimizeGroupBox->setMaximumWidth(dock::ScreenTier() + 254);
    m_pContentLayout->addWidget(m_pOptimizeGroupBox);
    m_pOptimizeGroupBox->setToolTip(RichToolTip(tr("tooltip Optimierungs-Assistent")));
    auto *column = new QVBoxLayout(m_pOptimizeGroupBox);

    auto *row1 = new QHBoxLayout();
    m_pOptimizeTypBrowserButton = new GUI::CPushButton(this);
    m_pOptimizeTypBrowserButton->setIcon(DockIcon("HDRBrowser"));
    m_pOptimizeTypBrowserButton->setToolTip(RichToolTip(tr("Tooltip OptimizerVarianten Browser Button")));
    m_pOptimizeTypBrowserButton->setFixedSize(32, wide ? 32 : 26);
    connect(m_pOptimizeTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked);
    row1->addWidget(m_pOptimizeTypBrowserButton);
    m_pOptimizeTypComboBox = new GUI::CComboBox(this);
    m_pOptimizeTypComboBox->setToolTip(RichToolTip(tr("Tooltip OptimizeType Combobox")));
    for (const char *type : kTypes)
        m_pOptimizeTypComboBox->addItem(QIcon(), tr(type));
    m_pOptimizeTypComboBox->setFixedHeight(wide ? 32 : 26);
    m_pOptimizeTypComboBox->setCurrentIndex(0);
    m_pOptimizeTypComboBox->setMaxVisibleItems(20);
    // Connected after the box is filled: the first item added to an empty combo box already
    // changes the current index, which would otherwise request a recalculation while the area is
    // half built. The protect box below follows the same order.
    connect(m_pOptimizeTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::optimizeTypComboBoxChanged);
    row1->addWidget(m_pOptimizeTypComboBox);
    column->addLayout(row1);
    column->addSpacing(10);

    auto *row2 = new QHBoxLayout();
    m_pOptimizeResetButton = new GUI::CPushButton(this);
    m_pOptimizeResetButton->setToolTip(RichToolTip(tr("Tooltip Optimizer Reset")));
    m_pOptimizeResetButton->setIcon(DockIcon("ResetOptimizer"));
    m_pOptimizeResetButton->setFixedSize(18, 18);
    m_pOptimizeResetButton->setEnabled(false);
    m_pOptimizeResetButton->setFlat(true);
    connect(m_pOptimizeResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeResetButtonClicked);
    row2->addWidget(m_pOptimizeResetButton);
    m_pOptimizeAllActiveButton = new QPushButton(tr("Alle aktivieren"), this);
    m_pOptimizeAllActiveButton->setToolTip(RichToolTip(tr("tooltip Optimize Alle aktivieren")));
    m_pOptimizeAllInActiveButton = new QPushButton(tr("Alle abschalten"), this);
    m_pOptimizeAllInActiveButton->setToolTip(RichToolTip(tr("tooltip Optimize Alles abschalten")));
    // Both are checkable, but they serve as a display of the state: a click toggles the button by
    // itself, and updateOptimizerAllButtons then sets both again from the optimizers.
    for (QPushButton *button : {m_pOptimizeAllActiveButton, m_pOptimizeAllInActiveButton})
    {
        button->setFixedHeight(wide ? 24 : 20);
        button->setCheckable(true);
        button->setFlat(true);
        row2->addWidget(button);
    }
    connect(m_pOptimizeAllActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked);
    connect(m_pOptimizeAllInActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked);
    column->addLayout(row2);
    column->addSpacing(5);

    m_pOptimizeOpacitySlider = new HDRSlider(this, tr("Deckkraft"), tr("-"), tr("+"), QStringLiteral("%"), 0, 100, 10,
                                             1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false, 1);
    m_pOptimizeOpacitySlider->setToolTip(RichToolTip(tr("tooltip OptimizerOpacity Slider")));
    m_pOptimizeOpacitySlider->innerSlider()->SetKeyInterval(400);
    m_pOptimizeOpacitySlider->hide();
    // Full opacity is both the start and the default. updateOptimizerResetButton compares against
    // the same 1.0, so a changed default here needs a change there, or the reset button would stay
    // enabled after a reset.
    m_pOptimizeOpacitySlider->setRelativeValue(1.0f);
    m_pOptimizeOpacitySlider->setDefaultRelative(1.0f);
    column->addWidget(m_pOptimizeOpacitySlider);
    connect(m_pOptimizeOpacitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::optimizeOpacitySliderChanged);
    column->addSpacing(5);

    auto *label = new _QLabel(this);
    label->setStyleSheet(wide ? QStringLiteral("font: 16px; font-weight: bold;")
                              : QStringLiteral("font: 14px; font-weight: bold;"));
    label->setAlignment(Qt::AlignCenter);
    label->setText(tr("Optimizer: Bereiche schützen"));
    m_pOptimizeProtectLabel = label;
    column->addWidget(label);
    m_pOptimizeProtectComboBox = new GUI::CComboBox(this);
    m_pOptimizeProtectComboBox->setToolTip(RichToolTip(tr("Tooltip OptimizeProtect Combobox")));
    fillSharpenProtectComboBox(m_pOptimizeProtectComboBox);
    m_pOptimizeProtectComboBox->setCurrentIndex(0);
    m_pOptimizeProtectComboBox->setFixedHeight(wide ? 32 : 26);
    connect(m_pOptimizeProtectComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::optimizerProtectComboBoxChanged);
    column->addWidget(m_pOptimizeProtectComboBox);
    // Kept as a member because it is shown and hidden along with the protect controls; a plain
    // layout spacing would leave a gap while they are hidden.
    auto *spacer = new QLabel(this);
    spacer->setFixedHeight(16);
    m_pOptimizeProtectSpacer = spacer;
    column->addWidget(spacer);

    // The opacity slider and the reset button exist before this loop. HandOver relies on that:
    // once a control has its slider, it may call updateOptimizerResetButton, which uses both
    // without a check.
    for (int i = 0; i < 5; ++i)
    {
        const SOptimizerRow &row = kRows[i];
        SOptimizerControl &control = m_aOptimizer[i];
        control.m_pButton = new GUI::CPushButton(this);
        control.m_pButton->setIcon(DockIcon(row.icon));
        control.m_pButton->setText(tr(row.text));
        control.m_pButton->setToolTip(RichToolTip(tr(row.tooltip)));
        control.m_pButton->setFixedHeight(wide ? 40 : 32);
        control.m_pButton->setCheckable(true);
        // Uses clicked, not toggled: setChecked() emits no clicked signal, so code can switch
        // optimizers without starting a recalculation for each one.
        connect(control.m_pButton, &QPushButton::clicked, this, row.buttonSlot);
        column->addWidget(control.m_pButton);
        control.m_pSlider = new HDRSlider(this, tr(row.low), tr(row.high));
        control.m_pSlider->setGradient(QStringLiteral("stop:0 #5f5f5f, stop:1 #5f5f5f"));
        control.m_pSlider->setToolTip(RichToolTip(tr(row.sliderTooltip)));
        control.m_pSlider->innerSlider()->SetKeyInterval(400);
        control.m_pSlider->hide();
        // The middle is a placeholder until the first measurement: HandOver then replaces the
        // position, the default and the plain grey gradient.
        control.m_pSlider->setRelativeValue(0.5f);
        control.m_pSlider->setDefaultRelative(0.5f);
        column->addWidget(control.m_pSlider);
        connect(control.m_pSlider, &HDRSlider::valueUpdated, this, row.sliderSlot);
    }

    // Either branch only sets the state and requests no recalculation. Activating copies the
    // learned trends as they stand now; this method does not load them, so a SetupOptimizerTrends
    // call that comes later does not change the trends already taken over.
    if (IOptions::Get().Bool(QStringLiteral("automatics/m_pResetPPOptimizerCheckBox")))
        activateAllOptimizers();
    else
        deactivateAllOptimizers();
    updateOptimizerAllButtons();
}

// --- Measurements -----------------------------------------------------------------

namespace
{
// Takes a new measurement for one optimizer and shows it together with the user's trend. With an
// estimate of 0.4 and a trend of 0.2 the slider goes to 0.6, its default to 0.4, and the gradient
// lights up the part between them. Before the area is built there is no slider and the measurement
// is dropped.
void HandOver(HDRPostProcessingDockWidget &dock, SOptimizerControl &control, float estimate)
{
    if (!control.m_pSlider)
        return;
    control.m_fEstimate = estimate;
    // The sum can leave the slider's range: 0.9 plus 0.3 is shown as 1.0. HandOver does not write
    // the cut-off value back, so a later, lower estimate can again be shifted by the full 0.3.
    control.m_pSlider->setRelativeValue(Clamp(estimate + control.m_fTrend, 0.0f, 1.0f));
    // A reset of the slider returns it to the pure estimate.
    control.m_pSlider->setDefaultRelative(estimate);
    // Both ends are kept 0.01 away from the borders so that the stops optimizerGradient places
    // 0.001 outside them still lie between 0 and 1. This affects the drawing only, not the slider
    // or the estimate.
    const float v = Clamp(control.m_pSlider->relativeValue(), 0.01f, 0.99f);
    const float e = Clamp(control.m_fEstimate, 0.01f, 0.99f);
    control.m_pSlider->setGradient(HDRPostProcessingDockWidget::optimizerGradient(e, v));
    dock.updateOptimizerResetButton();
}
} // namespace

void HDRPostProcessingDockWidget::setOptimizerDeNoiseValue(float x) { HandOver(*this, m_aOptimizer[kDeNoise], x); }
void HDRPostProcessingDockWidget::setOptimizerGammaValue(float x) { HandOver(*this, m_aOptimizer[kGamma], x); }
void HDRPostProcessingDockWidget::setOptimizerContrastValue(float x) { HandOver(*this, m_aOptimizer[kContrast], x); }
void HDRPostProcessingDockWidget::setOptimizerColorValue(float x) { HandOver(*this, m_aOptimizer[kColor], x); }
void HDRPostProcessingDockWidget::setOptimizerSharpenValue(float x) { HandOver(*this, m_aOptimizer[kSharpen], x); }

// Passes on the measurements a finished pipeline run brings back. Each one is optional: an
// optimizer without a value keeps its last estimate and slider position instead of falling to
// zero.
void HDRPostProcessingDockWidget::applyPostProcessingResult(const SPostProcessingResult &result)
{
    const SOptimizerMeasurements &m = result.optimizer;
    if (m.deNoise)
        setOptimizerDeNoiseValue(*m.deNoise);
    if (m.gamma)
        setOptimizerGammaValue(*m.gamma);
    if (m.contrast)
        setOptimizerContrastValue(*m.contrast);
    if (m.color)
        setOptimizerColorValue(*m.color);
    if (m.sharpen)
        setOptimizerSharpenValue(*m.sharpen);
    // Drawn from the finished result, overlay included.
    if (result.requests.bUpdateFocusPeakingGraph)
        updateFocusPeakingPreview();
}

// Builds the stops for a slider with estimate e and value v: dark grey with a lighter band between
// the two. Expects both well inside 0 to 1, as HandOver clamps them, so that the positions rise
// from the first stop to the last.
QString HDRPostProcessingDockWidget::optimizerGradient(float e, float v)
{
    // The offsets are single precision, as the stops' positions.
    QString stops = QStringLiteral("stop:0 #5f5f5f");
    // Without a trend the band shrinks to a narrow peak: for 0.5 the stops are 0.499, 0.5 and
    // 0.501.
    if (e == v)
    {
        stops += Stop(e - 0.001f, "#5f5f5f") + Stop(e, "#bfbfbf") + Stop(v + 0.001f, "#5f5f5f");
    }
    else if (e < v)
    {
        // Shifted upwards, the band is the brighter grey. For e 0.4 and v 0.6 it runs from 0.4 to
        // 0.6, and the stops at 0.399 and 0.601 give it hard edges instead of a fade across the
        // slider.
        stops += Stop(e - 0.001f, "#5f5f5f") + Stop(e, "#bfbfbf") + Stop(v, "#bfbfbf") + Stop(v + 0.001f, "#5f5f5f");
    }
    else
    {
        // Shifted downwards, the ends swap so that the positions still rise, and the darker
        // #9f9f9f tells this direction from the other.
        stops += Stop(v - 0.001f, "#5f5f5f") + Stop(v, "#9f9f9f") + Stop(e, "#9f9f9f") + Stop(e + 0.001f, "#5f5f5f");
    }
    return stops + QStringLiteral(", stop:1 #5f5f5f");
}

bool HDRPostProcessingDockWidget::isOptimizerDeNoiseChecked() const
{
    return m_aOptimizer[kDeNoise].m_pButton && m_aOptimizer[kDeNoise].m_pButton->isChecked();
}

// Covers Gamma to Sharpen, leaving out DeNoise, which has its own query above. Both answer false
// as long as the buttons do not exist.
bool HDRPostProcessingDockWidget::isAnyOtherOptimizerChecked() const
{
    for (int i = kGamma; i <= kSharpen; ++i)
    {
        if (m_aOptimizer[i].m_pButton && m_aOptimizer[i].m_pButton->isChecked())
            return true;
    }
    return false;
}

void HDRPostProcessingDockWidget::fillOptimizerSettings(SPostProcessingSettings &settings) const
{
    SOptimizerSettings &o = settings.optimizer;
    // Starts from the defaults, so nothing from an earlier fill survives; if the area is not built
    // yet, these defaults are the result.
    o = SOptimizerSettings();
    if (!m_pOptimizeGroupBox)
        return;
    // Pointers to the separate fields let one loop fill them, in the order of m_aOptimizer. Trends
    // are passed on for switched-off optimizers too; the flag beside each one tells whether it is
    // active.
    bool *checked[5] = {&o.bDeNoise, &o.bGamma, &o.bContrast, &o.bColor, &o.bSharpen};
    float *trends[5] = {&o.fTrendDeNoise, &o.fTrendGamma, &o.fTrendContrast, &o.fTrendColor, &o.fTrendSharpen};
    for (int i = 0; i < 5; ++i)
    {
        *checked[i] = m_aOptimizer[i].m_pButton->isChecked();
        *trends[i] = m_aOptimizer[i].m_fTrend;
    }
    o.fOpacity = m_pOptimizeOpacitySlider->relativeValue();
    // The kind comes from the item's data, not its index, so the entries of this box can be
    // reordered without changing their meaning. The type on the next line does go by index.
    o.iProtectKind = m_pOptimizeProtectComboBox->currentData(Qt::UserRole).toInt();
    o.iTypeIndex = m_pOptimizeTypComboBox->currentIndex();
}

// --- Learning ---------------------------------------------------------------------

OptimizerTrendStore HDRPostProcessingDockWidget::optimizerTrendStore() const
{
    // A path or clock set on the dock takes precedence over the defaults. The file name is
    // appended directly, so settingsFolder() has to end with a separator. A store is made for each
    // call, so a changed path or clock takes effect at the next one.
    QString path = m_strOptimizerFilePath;
    if (path.isEmpty())
        path = MainWindowServices::Get().settingsFolder() + QStringLiteral("optimizer.ini");
    OptimizerTrendStore::Clock clock = m_OptimizerClock;
    if (!clock)
        clock = [] { return static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch()); };
    return OptimizerTrendStore(path, clock);
}

float HDRPostProcessingDockWidget::readOptimizerTrend(const QString &name) const
{
    return optimizerTrendStore().Read(name);
}

// Refreshes only the learned trends. The trends in use stay as they are until an optimizer is
// switched on again or all are activated.
void HDRPostProcessingDockWidget::SetupOptimizerTrends()
{
    const OptimizerTrendStore store = optimizerTrendStore();
    for (int i = 0; i < 5; ++i)
        m_aOptimizer[i].m_fLearnedTrend = store.Read(QString::fromLatin1(OptimizerTrendStore::kNames[i]));
}

// Records the trends of the optimizers that are on, then reads the store again so that the learned
// trends include the new records. Switched-off optimizers are passed along but marked inactive,
// and the store skips them.
void HDRPostProcessingDockWidget::updateOptimizerTrends()
{
    bool active[5] = {};
    float trends[5] = {};
    for (int i = 0; i < 5; ++i)
    {
        active[i] = m_aOptimizer[i].m_pButton && m_aOptimizer[i].m_pButton->isChecked();
        trends[i] = m_aOptimizer[i].m_fTrend;
    }
    optimizerTrendStore().Record(active, trends);
    SetupOptimizerTrends();
}

// Forgets everything learned: the file, the trends in use and the learned ones, and puts the
// opacity back to its default. Which optimizers are on does not change.
void HDRPostProcessingDockWidget::resetOptimizerTrends()
{
    optimizerTrendStore().Remove();
    for (SOptimizerControl &control : m_aOptimizer)
    {
        // Cleared before HandOver, which adds the trend to the estimate; in this order the slider
        // lands on the pure estimate.
        control.m_fTrend = 0.0f;
        control.m_fLearnedTrend = 0.0f;
        HandOver(*this, control, control.m_fEstimate);
    }
    if (m_pOptimizeOpacitySlider)
        m_pOptimizeOpacitySlider->resetToDefault();
    // Needed again after the loop: HandOver has updated the button while later controls still held
    // their trends and before the opacity was reset.
    if (m_pOptimizeResetButton)
        updateOptimizerResetButton();
    IDockHost &host = IDockHost::Get();
    if (host.isPostProcessingMode())
    {
        host.WaitForPresetPreviews();
        RequestRecalculation();
        host.ResetPresetPreviewStates(true);
    }
}

// --- Area state ---------------------------------------------------------------------

void HDRPostProcessingDockWidget::updateOptimizerResetButton()
{
    // The button is enabled when a reset would change something: an opacity more than 0.001 below
    // full, or a trend, in use or learned, of at least 0.01. Switched-off optimizers count as
    // well, since a reset clears theirs too.
    bool enable = std::abs(1.0f - m_pOptimizeOpacitySlider->relativeValue()) > 0.001f;
    for (const SOptimizerControl &control : m_aOptimizer)
        enable = enable || std::abs(control.m_fTrend) >= 0.01f || std::abs(control.m_fLearnedTrend) >= 0.01f;
    m_pOptimizeResetButton->setEnabled(enable);
}

// Brings visibility in line with the buttons: each slider follows its own button, the shared
// opacity and protect controls show while at least one optimizer is on. Call it after every change
// of a button's state, as setChecked() alone does not do this.
void HDRPostProcessingDockWidget::updateOptimizerArea()
{
    bool any = false;
    for (SOptimizerControl &control : m_aOptimizer)
    {
        control.m_pSlider->setVisible(control.m_pButton->isChecked());
        any = any || control.m_pButton->isChecked();
    }
    for (QWidget *widget : {static_cast<QWidget *>(m_pOptimizeOpacitySlider), m_pOptimizeProtectSpacer,
                            m_pOptimizeProtectLabel, static_cast<QWidget *>(m_pOptimizeProtectComboBox)})
        widget->setVisible(any);
    updateOptimizerResetButton();
}

// Despite its text, the activate button appears checked as soon as one optimizer is on, and the
// other only when none is. Exactly one of the two is therefore checked.
void HDRPostProcessingDockWidget::updateOptimizerAllButtons()
{
    bool any = false;
    for (const SOptimizerControl &control : m_aOptimizer)
        any = any || control.m_pButton->isChecked();
    m_pOptimizeAllActiveButton->setChecked(any);
    m_pOptimizeAllInActiveButton->setChecked(!any);
}

// Switches all five on and starts them from their learned trends, including those already on: a
// Gamma trend of 0.2 with a learned 0.05 becomes 0.05. The sliders do not move here but with the
// next measurement, so callers that want the effect request a recalculation.
void HDRPostProcessingDockWidget::activateAllOptimizers()
{
    for (SOptimizerControl &control : m_aOptimizer)
    {
        control.m_pButton->setChecked(true);
        control.m_fTrend = control.m_fLearnedTrend;
    }
    updateOptimizerArea();
    updateOptimizerAllButtons();
}

// The trends stay in place but have no lasting use, since switching an optimizer on again replaces
// them with the learned ones.
void HDRPostProcessingDockWidget::deactivateAllOptimizers()
{
    for (SOptimizerControl &control : m_aOptimizer)
        control.m_pButton->setChecked(false);
    updateOptimizerArea();
    updateOptimizerAllButtons();
}

// Holds one state only: a second save overwrites the first. Opacity, protected region and type are
// not part of it.
void HDRPostProcessingDockWidget::saveOptimizerState()
{
    for (SOptimizerControl &control : m_aOptimizer)
    {
        control.m_bSavedChecked = control.m_pButton->isChecked();
        control.m_fSavedTrend = control.m_fTrend;
        control.m_fSavedLearnedTrend = control.m_fLearnedTrend;
    }
}

// Puts back buttons and trends from the last save. The learned trends are set in memory only, the
// file is not touched, and since no clicked signal is emitted the caller has to request the
// recalculation.
void HDRPostProcessingDockWidget::restoreOptimizerState()
{
    for (SOptimizerControl &control : m_aOptimizer)
    {
        control.m_pButton->setChecked(control.m_bSavedChecked);
        control.m_fTrend = control.m_fSavedTrend;
        control.m_fLearnedTrend = control.m_fSavedLearnedTrend;
    }
    updateOptimizerArea();
    updateOptimizerAllButtons();
}

// --- Slots ---------------------------------------------------------------------------

namespace
{
// Shared by the five button slots. Qt toggles a checkable button before it emits clicked, so
// isChecked() is already the new state; code that calls a slot directly has to call setChecked()
// first.
void ButtonClicked(HDRPostProcessingDockWidget &dock, SOptimizerControl &control)
{
    // Switched on, an optimizer starts from its learned trend; switched off
    // it keeps its trend.
    if (control.m_pButton->isChecked())
        control.m_fTrend = control.m_fLearnedTrend;
    dock.updateOptimizerArea();
    dock.updateOptimizerAllButtons();
    dock.RequestRecalculation();
}

void SliderChanged(HDRPostProcessingDockWidget &dock, SOptimizerControl &control)
{
    control.m_fTrend = control.m_pSlider->relativeValue() - control.m_fEstimate;
    dock.RequestRecalculation();
}
} // namespace

void HDRPostProcessingDockWidget::optimizeDenoiseButtonClicked() { ButtonClicked(*this, m_aOptimizer[kDeNoise]); }
void HDRPostProcessingDockWidget::optimizeGammaButtonClicked() { ButtonClicked(*this, m_aOptimizer[kGamma]); }
void HDRPostProcessingDockWidget::optimizeContrastButtonClicked() { ButtonClicked(*this, m_aOptimizer[kContrast]); }
void HDRPostProcessingDockWidget::optimizeColorButtonClicked() { ButtonClicked(*this, m_aOptimizer[kColor]); }
void HDRPostProcessingDockWidget::optimizeSharpenButtonClicked() { ButtonClicked(*this, m_aOptimizer[kSharpen]); }
void HDRPostProcessingDockWidget::optimizeDenoiseSliderChanged() { SliderChanged(*this, m_aOptimizer[kDeNoise]); }
void HDRPostProcessingDockWidget::optimizeGammaSliderChanged() { SliderChanged(*this, m_aOptimizer[kGamma]); }
void HDRPostProcessingDockWidget::optimizeContrastSliderChanged() { SliderChanged(*this, m_aOptimizer[kContrast]); }
void HDRPostProcessingDockWidget::optimizeColorSliderChanged() { SliderChanged(*this, m_aOptimizer[kColor]); }
void HDRPostProcessingDockWidget::optimizeSharpenSliderChanged() { SliderChanged(*this, m_aOptimizer[kSharpen]); }

// No optimizer state depends on the opacity, but the reset button does, so it is updated here at
// once.
void HDRPostProcessingDockWidget::optimizeOpacitySliderChanged()
{
    updateOptimizerResetButton();
    RequestRecalculation();
}

void HDRPostProcessingDockWidget::optimizerProtectComboBoxChanged(int) { RequestRecalculation(); }

void HDRPostProcessingDockWidget::optimizeResetButtonClicked()
{
    if (!GUI::SecurityQuery(this, tr("Alle Trends löschen?"), tr("Sollen alle Trends gelöscht werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    resetOptimizerTrends();
}

void HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked()
{
    activateAllOptimizers();
    // Switching all optimizers shows or hides several rows at once, so the visible box is fitted
    // to its new content.
    if (m_pOptimizeGroupBox->isVisible())
        m_pOptimizeGroupBox->adjustSize();
    RequestRecalculation();
}

void HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked()
{
    deactivateAllOptimizers();
    if (m_pOptimizeGroupBox->isVisible())
        m_pOptimizeGroupBox->adjustSize();
    RequestRecalculation();
}

void HDRPostProcessingDockWidget::optimizeTypComboBoxChanged(int)
{
    std::cout << "HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()" << std::endl;
    RequestRecalculation();
}

void HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked()
{
    // The types differ mostly in how they set tone and clarity: without
    // those two the pictures would hardly differ, so the run offers to
    // switch them on first and does nothing unless the user agrees.
    SOptimizerControl &gamma = m_aOptimizer[kGamma];
    SOptimizerControl &contrast = m_aOptimizer[kContrast];
    // True if at least one of the two is off, so the question also comes up when only one is
    // missing.
    const bool switchOn = !gamma.m_pButton->isChecked() || !contrast.m_pButton->isChecked();
    if (switchOn &&
        !GUI::SecurityQuery(this, tr("Optimierungen einschalten?"),
                            tr("Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten "
                               "die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese "
                               "Optimierungen aktivieren?"),
                            tr("Ja"), tr("Nein"), true, false))
        return;

    VariantRun run(*this, *m_pOptimizeTypComboBox);
    // The callback refers to members of the dock, which outlive the local run object. It is set
    // before Run() and left empty when both optimizers are already on.
    if (switchOn)
        run.afterPreviewSwitch = [this, &gamma, &contrast] {
            // Each is checked again because the slot replaces the trend with the learned one: an
            // optimizer that was already on would lose the shift the user gave it.
            if (!gamma.m_pButton->isChecked())
            {
                // setChecked() emits no clicked signal, so the slot is called by hand to take over
                // the trend and update the area.
                gamma.m_pButton->setChecked(true);
                optimizeGammaButtonClicked();
            }
            if (!contrast.m_pButton->isChecked())
            {
                contrast.m_pButton->setChecked(true);
                optimizeContrastButtonClicked();
            }
            IDockHost::Get().WaitForPresetPreviews();
        };
    run.Run();
}
