// The exposure dock: the first image of the exposure series in one group
// box (HDRExposureGroupBox) and the HDR weight preset, which it keeps in
// project files ("ExposureDock/Preset") and which every merge reads through
// the main window's services. The box's signals go straight to the main
// window's series-editing slots; the dock's own slots forward the series
// commands (order, selection, analysis, removal of unused images) to the
// main window. The main window reaches the dock through ILayoutDock and
// ISeriesEditHooks.
#pragma once

#include "app/project/IProject.h"
#include "gui/toolkit/DockWidget.h"
#include "mainwindow/LayoutHooks.h"
#include "mainwindow/SeriesEditHooks.h"

#include <QPointer>

class HDRExposureGroupBox;
class QGroupBox;

namespace GUI
{
class CComboBox;
}

class HDRExposureDockWidget : public HDRDockWidget, public IProject, public ILayoutDock, public ISeriesEditHooks
{
    Q_OBJECT

public:
    // `parent` is the main window: the box's signals reach its slots of the
    // same names.
    HDRExposureDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRExposureDockWidget() override;

    // The number of weight presets and the one a new project starts with.
    static constexpr int kPresetCount = 5;
    static constexpr int kDefaultPreset = 1;

    void infoText(QString &text) override;

    // "ExposureDock/Preset": the preset index; read back with its signals
    // blocked, so loading computes no weights. An index outside 0..4 reads
    // as 0 (the weights the project carries).
    bool SaveProject(QSettings *settings, const QString &dataPath) override;
    void LoadProject(QSettings *settings, const QString &dataPath) override;

    // ILayoutDock: the series shown (its first image), the scroll position
    // and the pictures' highlights.
    void SetExposureSeries(CExposureSeries *series, bool refreshOnly) override;
    void ScrollToTop() override;
    void ClearDisplaySelection() override;
    // ISeriesEditHooks: the weight preset and the analysis parameters.
    int WeightPresetIndex() override;
    void GetAnalyseExposureValues(float *margin, float *dark, float *bright) override;

    // 2: the series chooses its master by luminance.
    int MasterMode() const { return 2; }

    HDRExposureGroupBox *groupBox() const { return m_pGroupBox; }
    GUI::CComboBox *presetComboBox() const { return m_pPresetComboBox; }
    // 1 while the box shows an exposure after a full update, else 0.
    int m_iShownCount = 0;

public slots:
    // The preset without computing weights: 0 after a weight changed by
    // hand, 1 for a new project.
    void ResetPresetToIndex(int index) override;
    void resetLabelHighlights() override;
    void comboBoxIndexChanged(int index);
    void invertOrder();
    void removeUnused();
    void skipImagesNone();
    void skipImagesSecond();
    void skipImagesThird();
    void resetAnalyseExposureSeries();
    void analyseExposureSeries();
    void removeUnusedClear() {}
    void selectWeightColor() {}
    void weightPresetButtonClicked() {}
    void masterModeButtonClicked() {}
    void SetWeightPresetButtonByComboBoxIndex() {}

private:
    void SetPresetSilently(int index);

    HDRExposureGroupBox *m_pGroupBox = nullptr;
    QGroupBox *m_pPresetGroupBox = nullptr;
    GUI::CComboBox *m_pPresetComboBox = nullptr;
    QPointer<QWidget> m_pMainWindow;
};
