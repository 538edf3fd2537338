// The HDR operator dock: how an exposure series is merged into one
// high-dynamic-range image. It offers the merge operators of the operator
// definitions (HDROperators.xml) with their parameter sliders and the HDR
// presets, and holds the fusion, smoothing, de-ghosting, depth-map and
// compression controls. In the shipped configuration only the preset box is
// shown; the hidden controls exist and follow the preset.
//
// The dock reaches the main window only through its parent's two slots,
// operatorUpdated() and operatorUpdatedForced(), and MainWindowServices.
// Every merge (interactive and batch) reads it through g_pHDROperatorDock.
#pragma once

#include "app/project/IProject.h"
#include "gui/toolkit/DockWidget.h"
#include "mainwindow/LayoutHooks.h"
#include "model/HDRInputState.h"
#include "model/HDRMergeSettings.h"

#include <QString>

#include <array>
#include <vector>

class HDRSlider;
class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class _QLabel;
class _QListWidgetWithContextMenu;
class gradientQLabel;
struct SDeGhostControls;
struct SHDROperatorDocument;

namespace GUI
{
class CComboBox;
class CPushButton;
} // namespace GUI

class HDROperatorDockWidget : public HDRDockWidget,
                              public IProject,
                              public ILayoutDock,
                              public IHandOverDock,
                              public IHDROperatorSource
{
    Q_OBJECT

public:
    // Builds the whole dock. `parent` (the main window) must have the slots
    // operatorUpdated() and operatorUpdatedForced(); nothing reaches them
    // during construction. `definitionsFile` is the operator definitions'
    // source; tests hand in their own.
    HDROperatorDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags(),
                          const QString &definitionsFile = QString::fromLatin1(":/operators/HDROperators.xml"));
    ~HDROperatorDockWidget() override;

    // The translated "HDROperatorDockWidget vornel".
    void infoText(QString &text) override;

    bool SaveProject(QSettings *settings, const QString &dataPath) override;
    void LoadProject(QSettings *settings, const QString &dataPath) override;

    // --- The merge operator (HDROperatorDockOperator.cpp) ------------------
    // The kernel name of the current operator row; empty without one.
    QString currentKernel() const;
    // Zeroes the whole block, then writes the relative value of each slider
    // of the current row into element 0 of its slot.
    void currentParameters(float (&block)[kHDRParameterSets][kHDRParameterValues]) const;
    // Kernel, parameter block and compression as one plain copy, for work
    // that runs off the GUI thread. Call it on the GUI thread only.
    HDRMergeSettings mergeSettings() const;
    // The sliders of `row` back to their defaults, silently.
    void resetOperatorParameters(int row);
    // Every operator row back to its defaults and the starting row selected.
    // Emits nothing itself; its callers block the dock's signals around it.
    void resetParameters() override;

    // --- Presets, smoothing and fusion (HDROperatorDockPresets.cpp) --------
    // True unless the shown preset belongs to the current row and each of
    // its sliders holds the preset's fraction exactly.
    bool presetDiffers() const;
    // Shows "HDR Preset Entropie weich", which applies it.
    void ResetPreset();
    // The smoothing steps for the current row, the one matching its
    // smoothing slider selected; sends nothing.
    void updateSmoothingBox();
    // The mode buttons and the scenario controls from the fusion box.
    void updateFusionButtons();

    // --- De-ghosting (HDROperatorDockDeGhost.cpp) --------------------------
    // Copies the RAW development window's de-ghosting controls into the
    // dock (the gradient buttons come out unchecked); no run, no re-merge,
    // no signal.
    void SetDeGhostValuesFromRAWDevelopment();
    void syncDeGhostControls() override { SetDeGhostValuesFromRAWDevelopment(); }
    // The current operator's kernel name and parameter block into `series`.
    void GiveHDROperator(CExposureSeries &series) const override;
    // The local method box is enabled exactly when the local check box and
    // the group are both checked.
    void updateDeGhostLocalEnabled();
    // The dock's de-ghosting controls as the RAW development window holds
    // them.
    SDeGhostControls deGhostControls() const;

    // --- Compression, depth map, plug-in mode (HDROperatorDockDynamic.cpp)
    // Redraws the compression curve into m_pSigmoidLabel.
    void drawSigmoidCurve();
    // Searches the compression for which the merged image's mean settles:
    // each pass sets the slider to (1 - mean)^power and re-merges through
    // operatorUpdatedForced(). Returns the passes run (2..10).
    int optimizeDynamic(float power);
    // Rewrites the dynamic-range read-out from the series' range.
    void setDynamicRange() override;
    // Shows the export button of `source` (the host application's name)
    // and, for the plug-in type "FILTER", the cancel button.
    void setPluginMode(const QString &source, const QString &type) override;
    // The export buttons' sheets for the current style.
    void updateStyle();
    // The page stack's transparent background for the current style.
    void updateBackgroundStyle();

    int operatorCount() const { return m_iOperatorCount; }

signals:
    void operatorUpdated();
    void operatorUpdatedForced();

public slots:
    void deGhostGroupBoxClicked();
    void deGhostLocalCheckBoxClicked();
    void deGhostLocalComboBoxIndexChanged(int index);
    void deGhostPanoramaCheckBoxClicked();
    void deGhostSliderValueChanged();
    void deGhostBlendSliderValueChanged();
    void deghostOptimizeButtonClicked();
    void deGhostGradientSliderValueChanged();
    void deGhostGradientMinimumSliderValueChanged();
    void deGhostGradientResetButtonClicked();
    void deGhostGradientButtonClicked();
    void deGhostGradientLabelUpdate();
    void hdrFusionButtonClicked();
    void fusionMetricComboBoxIndexChanged(int index);
    void fusionComboBoxIndexChanged(int index);
    void comboBoxIndexChanged(int index);
    void hdrFusionSumButtonClicked();

private slots:
    void operatorSelected(int row);
    void parameterSliderValueChanged();
    void depthmapSmoothSliderValueChanged();
    void depthmapErodeSliderValueChanged();
    void depthmapInvertButtonClicked();
    void depthmapSaveButtonClicked();
    void sigmoidSliderValueChanged();
    void sigmoidDarkButtonClicked();
    void sigmoidOptimalButtonClicked();
    void sigmoidBrightButtonClicked();
    void bwCheckBoxChanged();
    void itemDoubleClicked(QListWidgetItem *item);
    void listItemEntered(QListWidgetItem *item);
    void smoothingSelected(int index);
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();

public:
    // Widgets; all are owned by their Qt parents (see the .cpp files for
    // which are hidden after construction).
    QGroupBox *m_pHDRPresetGroupBox = nullptr;
    GUI::CComboBox *m_pHDRPresetComboBox = nullptr;
    _QListWidgetWithContextMenu *m_pOperatorList = nullptr;
    QGroupBox *m_pSmoothingGroupBox = nullptr;
    GUI::CComboBox *m_pSmoothingComboBox = nullptr;
    QGroupBox *m_pParameterGroupBox = nullptr;
    QStackedWidget *m_pParameterStack = nullptr;
    // Per operator row the slider of each kernel parameter slot, null where
    // the slot has no slider. The sliders belong to their row's page.
    std::vector<std::array<HDRSlider *, kHDRParameterSets>> m_pParameterSliders;
    GUI::CPushButton *m_pExportLRButton = nullptr;
    GUI::CPushButton *m_pExportPSButton = nullptr;
    GUI::CPushButton *m_pExportPSEButton = nullptr;
    GUI::CPushButton *m_pExportCancelButton = nullptr;
    QGroupBox *m_pFusionGroupBox = nullptr;
    GUI::CComboBox *m_pFusionComboBox = nullptr;
    GUI::CPushButton *m_pHDRMode1Button = nullptr;
    GUI::CPushButton *m_pHDRMode2Button = nullptr;
    _QLabel *m_pFusionMetricLabel = nullptr;
    GUI::CComboBox *m_pFusionMetricComboBox = nullptr;
    QGroupBox *m_pFusionSumGroupBox = nullptr;
    GUI::CPushButton *m_pFusionSum1Button = nullptr;
    GUI::CPushButton *m_pFusionSum2Button = nullptr;
    GUI::CPushButton *m_pFusionSum3Button = nullptr;
    GUI::CPushButton *m_pFusionSharpButton = nullptr;
    QGroupBox *m_pSigmoidGroupBox = nullptr;
    // "Kompression": the exposure series' merge reads its relative value.
    HDRSlider *m_pSigmoidSlider = nullptr;
    _QLabel *m_pSigmoidLabel = nullptr;
    QPushButton *m_pSigmoidDarkButton = nullptr;
    QPushButton *m_pSigmoidOptimalButton = nullptr;
    QPushButton *m_pSigmoidBrightButton = nullptr;
    QLabel *m_pDynamicRangeLabel = nullptr;
    QGroupBox *m_pDeGhostGroupBox = nullptr;
    QCheckBox *m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox *m_pDeGhostLocalComboBox = nullptr;
    HDRSlider *m_pDeGhostBlendSlider = nullptr;
    HDRSlider *m_pDeGhostSlider = nullptr;
    QCheckBox *m_pDeGhostPanoramaCheckBox = nullptr;
    GUI::CPushButton *m_pDeGhostGradientResetButton = nullptr;
    QLabel *m_pDeGhostGradientTitleLabel = nullptr;
    GUI::CPushButton *m_pDeGhostGradientButton1 = nullptr;
    GUI::CPushButton *m_pDeGhostGradientButton2 = nullptr;
    GUI::CPushButton *m_pDeGhostGradientButton3 = nullptr;
    GUI::CPushButton *m_pDeGhostGradientButton4 = nullptr;
    GUI::CPushButton *m_pDeGhostGradientButton5 = nullptr;
    GUI::CPushButton *m_pDeGhostGradientButton6 = nullptr;
    GUI::CPushButton *m_pDeGhostGradientButton7 = nullptr;
    GUI::CPushButton *m_pDeGhostGradientButton8 = nullptr;
    gradientQLabel *m_pDeGhostGradientLabel = nullptr;
    HDRSlider *m_pDeGhostGradientSlider = nullptr;
    HDRSlider *m_pDeGhostGradientMinimumSlider = nullptr;
    QGroupBox *m_pDepthMapGroupBox = nullptr;
    HDRSlider *m_pDepthMapSmoothSlider = nullptr;
    HDRSlider *m_pDepthMapErodeSlider = nullptr;
    GUI::CPushButton *m_pDepthMapInvertCheckBox = nullptr;
    GUI::CPushButton *m_pDepthMapSaveButton = nullptr;
    int m_iOperatorCount = 0;

private:
    // Construction steps, in the constructor's order.
    void createPluginExportButtons();
    void createFusionGroup();
    void createFusionSumGroup();
    void createOperatorList(const SHDROperatorDocument &definitions);
    void createPresetGroup();
    void createSmoothingGroup();
    void createParameterGroup();
    void createParameterPages(const SHDROperatorDocument &definitions);
    // The lower half: de-ghosting, depth map and compression.
    void createDeGhostGroup();
    void createDepthMapGroup();
    void createSigmoidGroup();

    // The slider of `slot` in `row`; null where there is none or the row
    // does not exist.
    HDRSlider *parameterSlider(int row, int slot) const;
    // After any change of operator or value: a preset that no longer holds
    // gives way to entry 0, which applies preset 0.
    void checkPresetInForce();

    // The eight gradient buttons in numeric order.
    std::array<GUI::CPushButton *, 8> deGhostGradientButtons() const;
    // The de-ghosting widgets whose notifications a copy or a load blocks.
    std::vector<QObject *> deGhostSignalSources() const;
    void blockDeGhostSignals(bool block);
    // The dock's de-ghosting state into the RAW development window.
    void copyDeGhostControlsToRAWDevelopment();
    // The window takes the state, then the series is de-ghosted again.
    void deGhostChangedRecalculate();
    // The stored de-ghosting widgets in the project's key order; exactly
    // one pointer is set in each.
    struct SDeGhostEntry
    {
        QString name;
        QGroupBox *group;
        QAbstractButton *check;
        GUI::CComboBox *combo;
        HDRSlider *slider;
    };
    std::vector<SDeGhostEntry> deGhostEntries() const;

    // What the gradient preview was last drawn from.
    struct SGradientPreviewKey
    {
        int width = 0;
        int height = 0;
        float falloff = -1.0f;
        float minimum = -1.0f;
        bool operator==(const SGradientPreviewKey &other) const
        {
            return width == other.width && height == other.height && falloff == other.falloff &&
                   minimum == other.minimum;
        }
    };
    SGradientPreviewKey m_GradientPreviewKey;
};

// The one HDR operator dock; null until its constructor has finished and
// again once it is destroyed.
extern HDROperatorDockWidget *g_pHDROperatorDock;
