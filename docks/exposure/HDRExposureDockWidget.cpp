/*
 * Shows the first exposure of a series in one group box and holds the HDR weight preset in a
 * hidden combo box. A preset change by signal makes the current series compute its weights; the
 * box then reports the new weight to the main window, and the dock redraws itself. Code that sets
 * the preset from a project or a reset goes through a path with signals blocked, so it computes
 * nothing. The box's signals run straight to the main window's slots, while the dock's own command
 * slots look the main window up on each call and do nothing when it is gone.
 */
#include "docks/exposure/HDRExposureDockWidget.h"

#include "app/statistic/HDRStatistic.h"
#include "docks/exposure/HDRExposureGroupBox.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/ParameterSlider.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/CurrentExposureSeries.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include <QGroupBox>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>

#include <iostream>

namespace
{
// Existing project files are read back by this exact key; with another spelling LoadProject would
// find no value and fall back to preset 0.
const char *const kPresetKey = "ExposureDock/Preset";

// The weight presets in the order of their indices; the index is what
// projects store and what the series' weight rules take.
const char *const kPresetTexts[HDRExposureDockWidget::kPresetCount] = {
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset custom"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset equal"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Luminance"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset Congruence"),
    QT_TRANSLATE_NOOP("HDRExposureDockWidget", "HDR WeightPreset LuminanceCongruence"),
};

// The analysis parameters: sharpness margin, dark and bright limits.
constexpr float kSharpnessMargin = 0.25f;
constexpr float kDarkLimit = 0.02f;
constexpr float kBrightLimit = 0.9f;

// Construction timings, while the engine logs.
void PrintStepTime(double start, const char *label)
{
    // Prints whole milliseconds, since the cast drops the fraction: 12.7 appears as 12. The unit
    // is part of the label, so each caller's text begins with " ms".
    if (MP_UI_GetDebugLevel() > 0)
        std::cout << " " << static_cast<long long>(MP_TimerElapsedMs(start)) << label << std::endl;
}

// qobject_cast gives null both for a null widget and for a widget of another class, so callers
// need just one check.
HDRMainWindow *MainWindowOf(QWidget *widget) { return qobject_cast<HDRMainWindow *>(widget); }
} // namespace

// The parent is kept in a QPointer, which turns null by itself when the main window is destroyed;
// the slots below rely on that. The order inside matters: the combo box is filled before its
// signal is connected, and the group box must exist before its signals are.
HDRExposureDockWidget::HDRExposureDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags), m_pMainWindow(parent)
{
    const double start = MP_TimerTicks();
    // 2.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(5);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    // 3. The weight presets: kept in projects, but not shown.
    m_pPresetGroupBox = new QGroupBox(tr("HDR WeightPresets"), this);
    m_pContentLayout->addWidget(m_pPresetGroupBox);
    m_pPresetGroupBox->setToolTip(QStringLiteral("<H4><p>") + tr("tooltip HDRWeightPreset Groupbox") +
                                  QStringLiteral("</p></H4><p></p>"));
    auto *presetLayout = new QVBoxLayout(m_pPresetGroupBox);
    presetLayout->setContentsMargins(4, MP_UI_GetScreenWidth() >= 3840 ? 7 : 1, 4, 5);
    m_pPresetComboBox = new GUI::CComboBox(this);
    presetLayout->addWidget(m_pPresetComboBox);
    // The first addItem moves the current index from -1 to 0 and emits currentIndexChanged. As the
    // slot is connected only after the loop, filling the list computes no weights.
    for (const char *text : kPresetTexts)
        m_pPresetComboBox->addItem(tr(text));
    m_pPresetComboBox->setMaxVisibleItems(10);
    SetPresetSilently(kDefaultPreset);
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRExposureDockWidget::comboBoxIndexChanged);
    // Only the frame is hidden. The combo box inside stays the one place where the preset is
    // stored, and saving, loading and WeightPresetIndex all use it.
    m_pPresetGroupBox->hide();
    PrintStepTime(start, " ms - HDRWeightPresets");
    // 4. The box of the first image; its edits go to the main window.
    const double boxStart = MP_TimerTicks();
    m_pGroupBox = new HDRExposureGroupBox(m_pContentWidget);
    m_pGroupBox->SetMainWindow(parent);
    m_pContentLayout->addWidget(m_pGroupBox);
    // The parent is known here only as a QWidget, so these connections use the string form, which
    // Qt resolves at run time. A signature that differs on either side still compiles and leaves
    // the signal unconnected with a runtime warning; change both ends together.
    if (parent)
    {
        connect(m_pGroupBox, SIGNAL(activateExposure(CExposure *, bool)), parent,
                SLOT(activateExposure(CExposure *, bool)));
        connect(m_pGroupBox, SIGNAL(syntheticExposure(CExposure *)), parent, SLOT(syntheticExposure(CExposure *)));
        connect(m_pGroupBox, SIGNAL(deleteExposure(CExposure *)), parent, SLOT(deleteExposure(CExposure *)));
        connect(m_pGroupBox, SIGNAL(displayExposureColour(CExposure *)), parent,
                SLOT(displayExposureColour(CExposure *)));
        connect(m_pGroupBox, SIGNAL(displayExposureWeightmap(CExposure *)), parent,
                SLOT(displayExposureWeightmap(CExposure *)));
        connect(m_pGroupBox, SIGNAL(globalWeightChanged(CExposure *, float)), parent,
                SLOT(globalWeightChanged(CExposure *, float)));
        connect(m_pGroupBox, SIGNAL(synExposureValueChanged(CExposure *, float)), parent,
                SLOT(synExposureValueChanged(CExposure *, float)));
    }
    // The dock clears both highlights before the clicked label sets its own.
    connect(m_pGroupBox, &HDRExposureGroupBox::displayExposureColour, this,
            &HDRExposureDockWidget::resetLabelHighlights);
    connect(m_pGroupBox, &HDRExposureGroupBox::displayExposureWeightmap, this,
            &HDRExposureDockWidget::resetLabelHighlights);
    connect(m_pGroupBox, &HDRExposureGroupBox::selectWeightColor, this, &HDRExposureDockWidget::selectWeightColor);
    m_pGroupBox->setToolTip(QStringLiteral("<H4><p>") + tr("tooltip Belichtungsreihenbild an/aus") +
                            QStringLiteral("</p></H4><p></p>"));
    PrintStepTime(boxStart, " ms - HDRGroupBoxes");
    // 5.
    const double spacerStart = MP_TimerTicks();
    auto *spacer = new QWidget(this);
    m_pContentLayout->addWidget(spacer);
    spacer->setFixedHeight(200);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    PrintStepTime(spacerStart, " ms - spacerItem");
}

// Deletes the box by hand so that its teardown falls within the measured time. A QObject removes
// itself from its parent when destroyed, so the content widget does not delete it a second time.
HDRExposureDockWidget::~HDRExposureDockWidget()
{
    const double start = MP_TimerTicks();
    delete m_pGroupBox;
    m_pGroupBox = nullptr;
    if (MP_UI_GetDebugLevel() > 0)
        std::cout << "~HDRExposureDockWidget: " << static_cast<long long>(MP_TimerElapsedMs(start)) << " ms"
                  << std::endl;
}

void HDRExposureDockWidget::infoText(QString &text) { text = tr("HDRExposureDockWidget vornel"); }

// QSettings::setValue returns nothing, so the result is true in every case.
bool HDRExposureDockWidget::SaveProject(QSettings *settings, const QString & /*dataPath*/)
{
    settings->setValue(QString::fromLatin1(kPresetKey), m_pPresetComboBox->currentIndex());
    return true;
}

// A missing key yields the default 0, text that is no number clears ok, and a number outside the
// list is caught by the range check. A stored 7, for example, becomes 0, while 3 is taken as it
// is.
void HDRExposureDockWidget::LoadProject(QSettings *settings, const QString & /*dataPath*/)
{
    bool ok = false;
    int index = settings->value(QString::fromLatin1(kPresetKey), 0).toInt(&ok);
    // A file edited by hand or damaged: the weights it carries stay.
    if (!ok || index < 0 || index >= kPresetCount)
        index = 0;
    SetPresetSilently(index);
}

// Restores the earlier blocking state instead of plainly unblocking, so a caller that had already
// blocked the combo box finds it still blocked afterwards.
void HDRExposureDockWidget::SetPresetSilently(int index)
{
    const bool blocked = m_pPresetComboBox->blockSignals(true);
    m_pPresetComboBox->setCurrentIndex(index);
    m_pPresetComboBox->blockSignals(blocked);
}

// A refresh redraws only the two pictures and leaves title, height and controls alone; without an
// exposure it does nothing. A full update also hands the box the exposure that its later signals
// will carry.
void HDRExposureDockWidget::SetExposureSeries(CExposureSeries *series, bool refreshOnly)
{
    const bool hasExposure = series && series->ExposureCount() > 0;
    if (refreshOnly)
    {
        if (hasExposure)
            m_pGroupBox->SetExposure(series->m_vExposures.front(), true);
        return;
    }
    if (hasExposure)
    {
        // Read before SetExposure shows and hides parts of the box, so the content height follows
        // the box as it stood before this update. A box of 400 pixels gives (400 + 20) * 1 = 420.
        const int height = m_pGroupBox->height();
        m_iShownCount = 0;
        m_pGroupBox->SetExposure(series->m_vExposures.front(), false);
        m_iShownCount = 1;
        // The count passed to tr replaces %n and picks the plural form. It covers the whole
        // series, although the box shows only its first image.
        m_strTitle = tr("Belichtungsreihe mit %n Bild(ern)", nullptr, series->ExposureCount());
        m_pContentWidget->setFixedHeight((height + 20) * m_iShownCount);
        return;
    }
    m_pGroupBox->SetExposure(nullptr, false);
    m_strTitle = tr("Belichtungsreihe");
}

void HDRExposureDockWidget::ScrollToTop() { m_pScrollArea->verticalScrollBar()->setValue(0); }

void HDRExposureDockWidget::ClearDisplaySelection() { resetLabelHighlights(); }

int HDRExposureDockWidget::WeightPresetIndex() { return m_pPresetComboBox->currentIndex(); }

// Each output is optional: a null pointer is skipped, so a caller may ask for a single value.
void HDRExposureDockWidget::GetAnalyseExposureValues(float *margin, float *dark, float *bright)
{
    if (margin)
        *margin = kSharpnessMargin;
    if (dark)
        *dark = kDarkLimit;
    if (bright)
        *bright = kBrightLimit;
}

void HDRExposureDockWidget::ResetPresetToIndex(int index) { SetPresetSilently(index); }

void HDRExposureDockWidget::resetLabelHighlights() { m_pGroupBox->SetLabelHighlights(false, false); }

// Runs when the combo box changes with its signals on; SetPresetSilently never leads here. The
// series computes its weights first, because the steps after it pass on the first exposure's
// result.
void HDRExposureDockWidget::comboBoxIndexChanged(int index)
{
    // 1.
    CExposureSeries *series = g_pCurrentExposureSeries;
    if (!series)
        return;
    // 2.
    series->CalcGlobalHDRWeights(index);
    // 3. -1 tells the main window that the preset set this weight, so the
    // preset stays chosen.
    if (series->ExposureCount() > 0)
    {
        CExposure *first = series->m_vExposures.front();
        // The slider has to take the computed weight before the next line overwrites it with -1.
        // sliderWeightValueChanged then reads the weight back from the slider and sends that to
        // the main window.
        m_pGroupBox->m_pWeightSlider->setRelativeValue(first->m_fGlobalWeight);
        first->m_fGlobalWeight = -1.0f;
    }
    // 4., 5.
    m_pGroupBox->sliderWeightValueChanged();
    // A full update, not a refresh, because the sliders and the check mark must be read again from
    // the exposure as well as the pictures.
    SetExposureSeries(series, false);
}

// As in the command slots below, the main window is looked up anew on each call, and the command
// is dropped when the lookup gives null.
void HDRExposureDockWidget::invertOrder()
{
    if (HDRMainWindow *window = MainWindowOf(m_pMainWindow))
        window->InvertExposureOrder();
}

void HDRExposureDockWidget::removeUnused()
{
    if (HDRMainWindow *window = MainWindowOf(m_pMainWindow))
        window->removeUnusedImages();
}

// This slot and the next two share one main window call and differ only in its argument, 1, 2 or
// 3.
void HDRExposureDockWidget::skipImagesNone()
{
    if (HDRMainWindow *window = MainWindowOf(m_pMainWindow))
        window->SkipImages(1);
}

void HDRExposureDockWidget::skipImagesSecond()
{
    if (HDRMainWindow *window = MainWindowOf(m_pMainWindow))
        window->SkipImages(2);
}

void HDRExposureDockWidget::skipImagesThird()
{
    if (HDRMainWindow *window = MainWindowOf(m_pMainWindow))
        window->SkipImages(3);
}

void HDRExposureDockWidget::resetAnalyseExposureSeries()
{
    if (HDRMainWindow *window = MainWindowOf(m_pMainWindow))
        window->ActivateAllExposures();
}

// The use is counted before the main window is looked up, so it counts even if no analysis can
// start. The statistic object may be absent, in which case only the counting is left out.
void HDRExposureDockWidget::analyseExposureSeries()
{
    if (HDRStatistic *statistic = MainWindowServices::Get().statistic())
        statistic->Add(QStringLiteral("m_iAnalyseExposureSeries"), 1);
    if (HDRMainWindow *window = MainWindowOf(m_pMainWindow))
        window->AnalyseExposureSeries();
}
