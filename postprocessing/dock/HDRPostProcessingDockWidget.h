// The post-processing dock: the column of sections beside the image view in
// which the user picks operators, stacks them and develops the result. One
// instance exists, made by the main window and reachable through
// g_pPostProcessingDock. It reaches the main window and the presets dock
// only through IDockHost. Each area of the dock has its own source file
// (named after its builder); this file's class is the frame they share.
#pragma once

#include "app/project/IProject.h"
#include "engine/pipeline/postprocessing/PPOperator.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/view/MP_LutLook.h"
#include "gui/toolkit/DockWidget.h"
#include "mainwindow/LayoutHooks.h"
#include "postprocessing/dock/FilmTypeFile.h"
#include "postprocessing/dock/PPOperatorWidgets.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <cstdint>

class IPositionPicker;
#include <functional>
#include <memory>
#include <vector>

class CPostProcessing;
class OptimizerTrendStore;
class HDRCollapsible;
class HDRPostProcessListWidget;
class HDRSlider;
class HDRTonemappingListWidget;
class QCheckBox;
class QComboBox;
class QDockWidget;
class QDomDocument;
struct SOperatorXmlReading;
class QGroupBox;
class QHBoxLayout;
class QIODevice;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QSize;
class QStackedWidget;
class _QLabel;
class _QListWidget;
class _QRadarLabel;
struct SPostProcessingResult;
class QLabel;
struct SPostProcessingSettings;

namespace GUI
{
class CComboBox;
class CLineEdit;
class CPushButton;
} // namespace GUI

// One automatic optimizer of the optimizer area: its button (active while
// checked) and slider, which shows clamp(estimate + trend, 0, 1).
struct SOptimizerControl
{
    GUI::CPushButton *m_pButton = nullptr;
    HDRSlider *m_pSlider = nullptr;
    float m_fEstimate = 0.5f;     // the pipeline's last measurement
    float m_fTrend = 0.0f;        // the user's offset from it
    float m_fLearnedTrend = 0.0f; // learned from earlier saves
    // Snapshot for batch processing.
    bool m_bSavedChecked = false;
    float m_fSavedTrend = 0.0f;
    float m_fSavedLearnedTrend = 0.0f;
};

class HDRPostProcessingDockWidget : public HDRDockWidget, public IProject, public ILayoutDock, public IHandOverDock
{
    Q_OBJECT

public:
    HDRPostProcessingDockWidget(const QString &title, QWidget *parent = nullptr,
                                Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPostProcessingDockWidget() override;

    // The dock keeps its look-up tables and page records inside the object,
    // some 20 MB written at construction: its memory is offered to the
    // system's huge pages (see the definition).
    static void *operator new(size_t bytes);
    static void operator delete(void *data);

    // The dock's information text for the information dock: the edition's,
    // the real-time animation's and the panorama mode's texts, the same in
    // every state.
    void infoText(QString &text) override;

    // --- Recalculation --------------------------------------------------------
    // The request every change of the result ends in: raise both change flags
    // of the current stack and have the main window recompute it. Without a
    // current stack nothing is recomputed.
    void RequestRecalculation();
    // The edit road of the slots that change the stack's result: wait for the
    // preset previews, make the change, the request, then have the preset
    // tiles recomputed.
    void RunEdit(const std::function<void()> &change);
    // Every effect of the dock back to neutral, each area through its own
    // control or reset so that each commits its own change: the stack's
    // operators switched off (they stay in the stack), the optimizers, the
    // virtual detail, the contents of the selective painter, colour module
    // and stencil painter (their on buttons stay), both grains, the film
    // type and, with `resetLut`, the LUT. The optimizer's type, opacity,
    // protection and trends stay as they are.
    void resetAllEffects(bool resetLut);
    // Fills the dock's parts of the pipeline's snapshot, area by area, on the
    // GUI thread before a run starts.
    void fillPostProcessingSettings(SPostProcessingSettings &settings) const;

    // --- What the main window's runs ask of the dock (ILayoutDock) -----------
    void FillPostProcessingSettings(SPostProcessingSettings &settings) override;
    void TakePostProcessingResult(const SPostProcessingResult &result) override;
    void PostProcessingProgressParts(bool &deNoise, bool &otherOptimizer, bool &virtualDetail) override;

    // --- Operator definitions -------------------------------------------------
    // Files one definition into the tables, as the definition reader does for
    // every shown definition: its kernel name, a list item (translated name,
    // id, category colour) and the record at the same index, and the item
    // under its group: `typeWord` as written in the definition, or the
    // category's own word when empty. Returns the new index, or -1 when a
    // definition with that kernel name (in any letter case) is already filed
    // or the category is unknown.
    int FileOperatorDefinition(const SPPOperator &definition, const QString &typeWord = QString());
    // Files the shown definitions of one definition document (built-in or an
    // add-on's) and builds a parameter page for each, then writes the
    // reading's statistics to standard output.
    void AddEffectsToStackedWidget(const QDomDocument &document);
    // The same for a document read already; `readingMs` is what reading it
    // took, for the statistics.
    void AddEffectsToStackedWidget(const SOperatorXmlReading &reading, double readingMs);
    // Appends the filed items to the two choice lists: categories in the order
    // of first sight, each sorted by name (caseInsensitiveLessThan).
    void AddEffectsToListWidgets();
    // Index of the definition whose item carries `id`; 0 (the first) when
    // none does.
    int FindOperatorIndexById(uint32_t id) const;
    // Whether a definition provides `kernel`, letter case ignored. The preset
    // reader refuses presets naming any other kernel.
    bool isKnownKernel(const QString &kernel) const;

    // --- Tone-mapping and filter lists ----------------------------------------
    void InitializeTonemappingPostprocessList();
    // The visible/total counts in the two list titles, the active/total count
    // in the stack's title and the stack list's height.
    void updateListHeader();
    // All seven categories on (Panorama unchanged), as a click on all-on.
    void ResetAllFilterButtons();

    // --- Filter stack ---------------------------------------------------------
    // The "gewählte Filter" group (stack list, its hidden buttons, intensity,
    // panorama, radius display, copy to the source, the selective painter's
    // transfers), the wiring of the three operator lists, and the empty page
    // stack below the group.
    void InitializeFilterStack();
    // Once per program run, the first time the intensity leaves 100 % while
    // the user wants information boxes: the intensity stays as set for every
    // later preset.
    void showPresetOpacityNotice();
    static bool s_bPresetOpacityNoticeShown;

    // --- Shared combo lists ---------------------------------------------------
    // Append the 99 rows of the blend modes (item data: the engine's layer
    // method) or the 146 rows of the protection masks (item data: the mask
    // kind; the list then shows 80 rows at once) to any window's combo, texts
    // translated in this dock's context. Positions, separators counted, are
    // stored in projects: the order is fixed. A null combo is ignored.
    static void fillBlendModeComboBox(QComboBox *combo);
    static void fillSharpenProtectComboBox(QComboBox *combo);

    // The operator stack being edited (the selected preset tile's; not owned);
    // null until one is set.
    CPostProcessing *currentPostProcessing = nullptr;

    // Operator definitions, one entry per filed definition at the same index in
    // every table.
    QVarLengthArray<QListWidgetItem *, 256> m_vecOperatorItems;
    QVector<SPPOperator> m_vecOperators;
    QStringList m_listKnownKernels;
    // Type words ("mask", "enhance", ...) in the order of first sight, and
    // the items of each in filing order.
    QStringList m_listCategoryNames;
    QMap<QString, QList<QListWidgetItem *>> m_mapCategoryItems;

    // The tone-mapping and filter list sections.
    HDRCollapsible *m_pToneMappingGroup = nullptr;
    HDRCollapsible *m_pPostProcessGroup = nullptr;
    HDRTonemappingListWidget *m_pTonemappingList = nullptr;
    HDRPostProcessListWidget *m_pPostProcessList = nullptr;
    // The ten category buttons' row; no widget holds it (the filter is worked
    // through the filter list's context menu).
    QHBoxLayout *m_pFilterButtonLayout = nullptr;
    GUI::CPushButton *m_pFilterAllButton = nullptr;
    QPushButton *m_pMaskButton = nullptr;
    QPushButton *m_pEnhanceButton = nullptr;
    QPushButton *m_pGeometryButton = nullptr;
    QPushButton *m_pExposureButton = nullptr;
    QPushButton *m_pColorizeButton = nullptr;
    QPushButton *m_pSmoothButton = nullptr;
    QPushButton *m_pArtisticButton = nullptr;
    QPushButton *m_pPanoramaButton = nullptr;
    GUI::CPushButton *m_pFilterNoneButton = nullptr;
    GUI::CLineEdit *m_pSearchLineEdit = nullptr;
    GUI::CPushButton *m_pTMImportanceAllButton = nullptr;
    GUI::CPushButton *m_pTMImportance1Button = nullptr;
    GUI::CPushButton *m_pTMImportance2Button = nullptr;
    GUI::CPushButton *m_pImportanceAllButton = nullptr;
    GUI::CPushButton *m_pImportance1Button = nullptr;
    GUI::CPushButton *m_pImportance2Button = nullptr;
    GUI::CPushButton *m_pImportance3Button = nullptr;

    // The stack section (null until its builder has run). The four stack
    // buttons are hidden: the stack list's context menu clicks them.
    QGroupBox *m_pChoosenFilterGroupBox = nullptr;
    GUI::CPushButton *m_pStacklistAllActiveButton = nullptr;
    GUI::CPushButton *m_pStacklistUptothisButton = nullptr;
    GUI::CPushButton *m_pStacklistOnlythisButton = nullptr;
    GUI::CPushButton *m_pStacklistAllInActiveButton = nullptr;
    _QListWidget *m_pChoosenFilterList = nullptr;
    int m_iMaxStackRows = 30;
    // Global intensity of the whole stack, 0..200 %, 100 neutral.
    HDRSlider *m_pPPIntensitySlider = nullptr;
    QCheckBox *m_pPanoramaModeCheckBox = nullptr;
    GUI::CPushButton *m_pRadiusDisplayButton = nullptr;
    GUI::CPushButton *m_pCopyToOriginalButton = nullptr;
    GUI::CPushButton *m_pSelectivePainterTransferImageButton = nullptr;
    GUI::CPushButton *m_pSelectivePainterTransferMaskButton = nullptr;
    // The parameter pages, page i for definition i.
    QStackedWidget *m_pEffectsStackedWidget = nullptr;
    // The widgets of page i, record i (one per filed definition); a page is
    // built when its record is first read.
    CPPOperatorPages m_vecOperatorWidgets;
    // One entry per stack row, true while the row is checked.
    QVarLengthArray<bool, 256> m_vecStackActiveFlags;

    // --- Grey conversion ------------------------------------------------------
    // The hidden "Grauwandlung" group: eight colour filters and a reset that
    // set the hue and strength sliders, whose relative values are the stacks'
    // grey-scale colour and saturation.
    void InitializeGreyConversion();
    // The reset is enabled unless the filter is neutral (hue 180, strength 0).
    void updateGreyScaleResetButton();
    QGroupBox *m_pGreyScaleGroupBox = nullptr;
    GUI::CPushButton *m_pFarbfilterResetButton = nullptr;
    GUI::CPushButton *m_pFarbfilterWeissButton = nullptr;
    GUI::CPushButton *m_pFarbfilterRotButton = nullptr;
    GUI::CPushButton *m_pFarbfilterOrangeButton = nullptr;
    GUI::CPushButton *m_pFarbfilterGelbButton = nullptr;
    GUI::CPushButton *m_pFarbfilterGrunButton = nullptr;
    GUI::CPushButton *m_pFarbfilterCyanButton = nullptr;
    GUI::CPushButton *m_pFarbfilterBlauButton = nullptr;
    GUI::CPushButton *m_pFarbfilterViolettButton = nullptr;
    HDRSlider *m_pGreyScaleColorSlider = nullptr;
    HDRSlider *m_pGreyScaleIntensitySlider = nullptr;

    // --- Film type -------------------------------------------------------------
    // The "Filmtyp" group, and the film-type table read from the film-type
    // file beside the program.
    void InitializeFilmtypes();
    // Reads the film types of `device` into the combo and the table; returns
    // the number of film types (separators take no row).
    int ReadFilmTypes(QIODevice &device);
    // The item data of the combo's current row: the film-type index, 0 for
    // none (and for a separator).
    int filmType() const;
    // Applies the chosen film type to the controls, the preset tiles and the
    // current stack, without recomputing.
    void handleFilmTypIndexChanged();
    // The graining slider's default becomes the chosen film type's grain
    // strength, and the slider goes to it (signals blocked).
    void resetFilmTypGrainingToType();
    // The order flag from the pre button; recomputes only with a film type.
    void SetFilmTypPrePost();
    // The film type, its two sliders and the table, into the snapshot.
    void fillFilmTypeSettings(SPostProcessingSettings &settings) const;
    QGroupBox *m_pFilmTypGroupBox = nullptr;
    GUI::CPushButton *m_pFilmTypResetButton = nullptr;
    GUI::CPushButton *m_pFilmTypBrowserButton = nullptr;
    GUI::CComboBox *m_pFilmTypComboBox = nullptr;
    GUI::CPushButton *m_pFilmTypPreButton = nullptr;
    GUI::CPushButton *m_pFilmTypPostButton = nullptr;
    HDRSlider *m_pFilmTypIntensitySlider = nullptr;
    HDRSlider *m_pFilmTypGrainingSlider = nullptr;
    SFilmType m_FilmTypes[kMaxFilmTypes] = {};
    int m_iFilmTypeCount = 0;

    // --- Light effect ------------------------------------------------------------
    // The hidden "Lichtwirkung" group: the engine's light-effect mode
    // (additional tone-mapping runs) and its tone-mapping edge protection.
    void InitializeMultipleTonemapping();
    // The engine's mode on the three buttons (any other value: daylight).
    void updateMultipleTonemappingButtons();
    QGroupBox *m_pTonemappingMultipleGroupBox = nullptr;
    GUI::CPushButton *m_pTonemappingMultipleDaylightButton = nullptr;
    GUI::CPushButton *m_pTonemappingMultipleDuskButton = nullptr;
    GUI::CPushButton *m_pTonemappingMultipleNightButton = nullptr;
    HDRSlider *m_pTonemappingEdgeProtectSlider = nullptr;

    // --- Colour tones --------------------------------------------------------------
    // The hidden "Farbtonungen" group: eight tone presets, a reset and the
    // tone's hue, saturation and opacity.
    void InitializeColorTones();
    // The tone colour at the hue slider's position, each channel 0.1..1; a
    // null pointer is skipped.
    void colorTonesColor(float *red, float *green, float *blue) const;
    // The saturation groove from a near-grey to the tone colour.
    void updateColorTonesGradient();
    // Sliders shown and reset enabled exactly while a tone is checked.
    void updateColorTonesControls();
    QGroupBox *m_pColorTonesGroupBox = nullptr;
    GUI::CPushButton *m_pColorTonesResetButton = nullptr;
    GUI::CPushButton *m_pColorTonesButton1 = nullptr;
    GUI::CPushButton *m_pColorTonesButton2 = nullptr;
    GUI::CPushButton *m_pColorTonesButton3 = nullptr;
    GUI::CPushButton *m_pColorTonesButton4 = nullptr;
    GUI::CPushButton *m_pColorTonesButton5 = nullptr;
    GUI::CPushButton *m_pColorTonesButton6 = nullptr;
    GUI::CPushButton *m_pColorTonesButton7 = nullptr;
    GUI::CPushButton *m_pColorTonesButton8 = nullptr;
    HDRSlider *m_pColorTonesHueSlider = nullptr;
    HDRSlider *m_pColorTonesSaturationSlider = nullptr;
    HDRSlider *m_pColorTonesOpacitySlider = nullptr;

    // --- Structure assistant ----------------------------------------------------
    // The hidden "Struktur-Assistent" group: eleven image types, each with up
    // to four classes of structure whose strengths go to every preset tile.
    void InitializeStructureDetection();
    // Shows type `type` (0..10) without pushing or recomputing; any other
    // value only unchecks every type button.
    void setStructureDetectionType(int type);
    // Index of the last checked type button, 0 when none is checked.
    int structureDetectionType() const;
    // Sets the smoothing and the four strengths (relative) without slots.
    void setStructureDetectionValues(float smooth, float value1, float value2, float value3, float value4);
    // Hands the complete structure settings to every preset tile.
    void pushStructureDetection();
    QGroupBox *m_pStructureGroupBox = nullptr;
    GUI::CPushButton *m_apStructureTypButton[11] = {};
    GUI::CPushButton *m_pStructureShowButton = nullptr;
    GUI::CPushButton *m_pStructureToZeroButton = nullptr;
    GUI::CPushButton *m_pStructureToFullButton = nullptr;
    QWidget *m_pStructureSeparatorTop = nullptr;
    QWidget *m_pStructureSeparatorBottom = nullptr;
    HDRSlider *m_pStructureSmoothSlider = nullptr;
    HDRSlider *m_apStructureValueSlider[4] = {};
    int m_aiStructureClassRgb[4] = {0xffffff, 0xffffff, 0xffffff, 0xffffff};
    // The last four strengths of every type, brought back when it is chosen.
    float m_afStructureRecoverValues[11][4] = {};

    // --- Optimizer assistant ------------------------------------------------------
    // The "Optimierungs-Assistent" group; the five optimizers start on or
    // off by the option "automatics/m_pResetPPOptimizerCheckBox".
    void InitializeOptimizerArea();
    // The pipeline's measurements, one per optimizer (DeNoise, Gamma,
    // Contrast, Color, Sharpen); nothing before the area is built.
    void setOptimizerDeNoiseValue(float estimate);
    void setOptimizerGammaValue(float estimate);
    void setOptimizerContrastValue(float estimate);
    void setOptimizerColorValue(float estimate);
    void setOptimizerSharpenValue(float estimate);
    // The measurements a run brought back and the focus-peaking graph it
    // asked for, on the GUI thread.
    void applyPostProcessingResult(const SPostProcessingResult &result);
    bool isOptimizerDeNoiseChecked() const;
    bool isAnyOtherOptimizerChecked() const;
    // Learning: the trend learned for one optimizer name; all five learned
    // again; a record per active optimizer at a save; everything forgotten.
    float readOptimizerTrend(const QString &name) const;
    void SetupOptimizerTrends();
    void updateOptimizerTrends() override;
    void resetOptimizerTrends() override;
    void updateOptimizerArea();
    void updateOptimizerAllButtons();
    void updateOptimizerResetButton();
    // Groove stops: dark, with a light band from the estimate `e` to the
    // value `v` (lighter when the value lies above).
    static QString optimizerGradient(float e, float v);
    void activateAllOptimizers();
    void deactivateAllOptimizers();
    void saveOptimizerState();
    void restoreOptimizerState();
    // The optimizer area's part of the pipeline's snapshot.
    void fillOptimizerSettings(SPostProcessingSettings &settings) const;
    // The optimizer file's place and clock; the settings folder's
    // optimizer.ini and the wall clock unless a test replaces them.
    OptimizerTrendStore optimizerTrendStore() const;
    QString m_strOptimizerFilePath;
    std::function<uint32_t()> m_OptimizerClock;
    QGroupBox *m_pOptimizeGroupBox = nullptr;
    GUI::CPushButton *m_pOptimizeResetButton = nullptr;
    QPushButton *m_pOptimizeAllActiveButton = nullptr;
    QPushButton *m_pOptimizeAllInActiveButton = nullptr;
    GUI::CPushButton *m_pOptimizeTypBrowserButton = nullptr;
    GUI::CComboBox *m_pOptimizeTypComboBox = nullptr;
    HDRSlider *m_pOptimizeOpacitySlider = nullptr;
    QWidget *m_pOptimizeProtectLabel = nullptr;
    GUI::CComboBox *m_pOptimizeProtectComboBox = nullptr;
    QWidget *m_pOptimizeProtectSpacer = nullptr;
    SOptimizerControl m_aOptimizer[5];

    // --- Smart colour space ----------------------------------------------------
    // The "intelligenter Farbraum (SCA)" group: how the engine derives
    // luminance from colour. Not part of the stack; projects store the index.
    void InitializeSCAArea();
    // The combo's mode (0..3) into the engine's per-pixel luminance value and
    // the options window's two luminance check boxes; any other index changes
    // nothing. Without an installed host only the engine's value is set.
    void applyScaMode() override;
    // The show button's state into the snapshot.
    void fillSmartColorSpaceSettings(SPostProcessingSettings &settings) const;
    QGroupBox *m_pSCAGroupBox = nullptr;
    GUI::CComboBox *m_pSCAComboBox = nullptr;
    // Never shown; the snapshot reads its (unchecked) state.
    GUI::CPushButton *m_pSCAActiveButton = nullptr;

    // --- Virtual detail ------------------------------------------------------------
    // The "Virtual Detail" group: eight material categories, a strength, seven
    // colour weights, a protection mask and a preset combo.
    void InitializeVirtualDetailArea();
    // Bit i-1 set for each checked category button i (0..255).
    int virtualDetailCategoryMask() const;
    // The eight sliders' relative values; a null pointer is skipped.
    void virtualDetailValues(float *strength, float *grey, float *red, float *yellow, float *green, float *cyan,
                             float *blue, float *purple) const;
    bool isVirtualDetailActive() const;
    void updateVirtualDetailArea();
    // Back to the state after construction without a request.
    void resetVirtualDetail();
    // Categories, the eight values and the protection kind into the snapshot.
    void fillVirtualDetailSettings(SPostProcessingSettings &settings) const;
    QGroupBox *m_pVirtualDetailGroupBox = nullptr;
    GUI::CPushButton *m_pVirtualDetailResetButton = nullptr;
    GUI::CComboBox *m_pVirtualDetailComboBox = nullptr;
    GUI::CPushButton *m_pVirtualDetailCat1Button = nullptr;
    GUI::CPushButton *m_pVirtualDetailCat2Button = nullptr;
    GUI::CPushButton *m_pVirtualDetailCat3Button = nullptr;
    GUI::CPushButton *m_pVirtualDetailCat4Button = nullptr;
    GUI::CPushButton *m_pVirtualDetailCat5Button = nullptr;
    GUI::CPushButton *m_pVirtualDetailCat6Button = nullptr;
    GUI::CPushButton *m_pVirtualDetailCat7Button = nullptr;
    GUI::CPushButton *m_pVirtualDetailCat8Button = nullptr;
    HDRSlider *m_pVirtualDetailStrengthSlider = nullptr;
    HDRSlider *m_pVirtualDetailGreySlider = nullptr;
    QLabel *m_pVirtualDetailToneSpacer = nullptr;
    _QLabel *m_pVirtualDetailToneLabel = nullptr;
    QLabel *m_pVirtualDetailProtectSpacer = nullptr;
    _QLabel *m_pVirtualDetailProtectLabel = nullptr;
    GUI::CComboBox *m_pVirtualDetailProtectComboBox = nullptr;
    HDRSlider *m_pVirtualDetailRedSlider = nullptr;
    HDRSlider *m_pVirtualDetailYellowSlider = nullptr;
    HDRSlider *m_pVirtualDetailGreenSlider = nullptr;
    HDRSlider *m_pVirtualDetailCyanSlider = nullptr;
    HDRSlider *m_pVirtualDetailBlueSlider = nullptr;
    HDRSlider *m_pVirtualDetailPurpleSlider = nullptr;

    // --- Film grain ------------------------------------------------------------------
    // The "Filmkorn" group: natural and fractal grain, their shared quality
    // and colour space. The snapshot reads the widgets.
    void InitializeGrainEngine();
    void resetGrainAnalog();
    void resetGrainFraktal();
    void resetGrainSpace();
    void resetGrainQuality();
    void updateGrainArea();
    // 0 RGB, 1 HSV, 2 HSL: the last checked space button.
    int grainSpace() const;
    // 0, 3, .. 15 for the last checked form button, 0 for none.
    int grainShape() const;
    // 0..3 for the last checked tonal-range button, 0 for none.
    int grainTonalRange() const;
    // Everything the grain stage reads, into the snapshot.
    void fillGrainSettings(SPostProcessingSettings &settings) const;
    QGroupBox *m_pGrainGroupBox = nullptr;
    GUI::CComboBox *m_pGrainQualityComboBox = nullptr;
    GUI::CPushButton *m_pGrainSpaceButton1 = nullptr;
    GUI::CPushButton *m_pGrainSpaceButton2 = nullptr;
    GUI::CPushButton *m_pGrainSpaceButton3 = nullptr;
    GUI::CPushButton *m_pGrainAnalogResetButton = nullptr;
    GUI::CPushButton *m_pGrainAnalogButton = nullptr;
    GUI::CPushButton *m_pGrainAnalogRandomButton = nullptr;
    float m_fGrainAnalogRandomValue = 0.5f;
    GUI::CComboBox *m_pGrainAnalogProtectComboBox = nullptr;
    GUI::CPushButton *m_pGrainAnalogFormButton1 = nullptr;
    GUI::CPushButton *m_pGrainAnalogFormButton2 = nullptr;
    GUI::CPushButton *m_pGrainAnalogFormButton3 = nullptr;
    GUI::CPushButton *m_pGrainAnalogFormButton4 = nullptr;
    GUI::CPushButton *m_pGrainAnalogFormButton5 = nullptr;
    GUI::CPushButton *m_pGrainAnalogFormButton6 = nullptr;
    HDRSlider *m_pGrainAnalogISOSlider = nullptr;
    HDRSlider *m_pGrainAnalogSizeSlider = nullptr;
    GUI::CPushButton *m_pGrainAnalogMaskButton1 = nullptr;
    GUI::CPushButton *m_pGrainAnalogMaskButton2 = nullptr;
    GUI::CPushButton *m_pGrainAnalogMaskButton3 = nullptr;
    GUI::CPushButton *m_pGrainAnalogMaskButton4 = nullptr;
    GUI::CPushButton *m_pGrainFraktalResetButton = nullptr;
    GUI::CPushButton *m_pGrainFraktalButton = nullptr;
    GUI::CPushButton *m_pGrainFraktalRandomButton = nullptr;
    float m_fGrainFraktalRandomValue = 0.5f;
    GUI::CComboBox *m_pGrainFraktalProtectComboBox = nullptr;
    HDRSlider *m_pGrainFraktalISOSlider = nullptr;
    HDRSlider *m_pGrainFraktalIterationSlider = nullptr;
    // --- Selective painter, colour module and stencil ---------------------------
    // The three module areas: each opens its window and switches its
    // pipeline stage through an engine flag. Opening a window computes its
    // input with the module's own stage (and the stages after it) off; the
    // windows themselves are reached through IDockHost.
    void InitializeSelectivePainter();
    void InitializeColorModule();
    void InitializeStencilPainter();
    // The ambient light as the painter's effects take it, single precision:
    // on (1/0), mode (0 inactive, 2 homogeneous, 6 contoured), intensity
    // (2i)^1.75 x 1.1 x (1 + 0.05 mode) and softness s^1.5 x 0.92 + 0.08 of
    // the sliders' relative values i and s. A null pointer is skipped.
    void selectivePainterAmbientLight(int *active, int *mode, float *intensity, float *softness) const;
    // New project: only the check states (no signals, no engine flags).
    void resetSelectivePainterButtons();
    void resetColorModuleButton();
    // The painter's position and its ambient light into the snapshot.
    void fillSelectivePainterSettings(SPostProcessingSettings &settings) const;
    QGroupBox *m_pSelectivePainterGroupBox = nullptr;
    GUI::CPushButton *m_pSelectivePainterOptimizeButton = nullptr;
    GUI::CPushButton *m_pSelectivePainterOpenButton = nullptr;
    GUI::CPushButton *m_pSelectivePainterActiveButton = nullptr;
    GUI::CPushButton *m_pSPTransferImageButton = nullptr;
    GUI::CPushButton *m_pSPTransferMaskButton = nullptr;
    GUI::CPushButton *m_pSelectivePainterAmbientLightResetButton = nullptr;
    GUI::CComboBox *m_pSelectivePainterAmbientLightComboBox = nullptr;
    GUI::CPushButton *m_pSelectivePainterAmbientLightActiveButton = nullptr;
    HDRSlider *m_pSelectivePainterAmbientLightIntensitySlider = nullptr;
    HDRSlider *m_pSelectivePainterAmbientLightSoftnessSlider = nullptr;
    QGroupBox *m_pColorModuleGroupBox = nullptr;
    GUI::CPushButton *m_pColorModuleOpenButton = nullptr;
    GUI::CPushButton *m_pColorModuleActiveButton = nullptr;
    QGroupBox *m_pStencilGroupBox = nullptr;
    QPushButton *m_pStencilOpenButton = nullptr;
    GUI::CPushButton *m_pStencilActiveButton = nullptr;

    // --- Focus peaking ----------------------------------------------------------
    // The "Focus-Peaking" group: the overlay of the sharp parts, its
    // threshold, the sharpness graph and the full-size mask (saved or handed
    // to the selective painter).
    void InitializeFocusPeakingArea();
    bool isFocusPeakingOn() const;
    // The threshold slider's relative value, 0..1; the engine takes
    // trunc(value x 65535).
    float focusPeakingValue() const;
    void updateFocusPeakingArea();
    // Off and the threshold at its default, without a recomputation.
    void resetFocusPeaking();
    // Draws the graph of the current result into the label; without a
    // result the label is emptied and hidden. The pipeline asks for it after
    // a run of the main result.
    void updateFocusPeakingPreview();
    // The graph's size for the desktop class: 290 x 145, 370 x 185, 480 x 240.
    static QSize focusPeakingGraphSize();
    void fillFocusPeakingSettings(SPostProcessingSettings &settings) const;
    QGroupBox *m_pFocusPeakingGroupBox = nullptr;
    GUI::CPushButton *m_pFocusPeakingResetButton = nullptr;
    GUI::CPushButton *m_pFocusPeakingButton = nullptr;
    GUI::CPushButton *m_pFocusPeakingTransferMaskButton = nullptr;
    GUI::CPushButton *m_pFocusPeakingSaveMaskButton = nullptr;
    HDRSlider *m_pFocusPeakingValueSlider = nullptr;
    QLabel *m_pFocusPeakingPreviewLabel = nullptr;

    // --- LUT look ------------------------------------------------------------------
    // The LUT group: loading and making a look, the database, the layer
    // method and the 55 adjustment sliders of its four sections. The pipeline
    // applies the adjusted table after the operator stack.
    void InitializeLUTArea();
    // Shows, hides and enables the area's controls from the LUT state.
    void updateLutArea();
    // No LUT, both tables zero, every control of the look at its default;
    // starts no recomputation.
    void clearLut();
    // The type, section and from-image buttons and the image label in the
    // current style, mixed with the engine's background colour.
    void setLutAreaStyleSheets();
    // The LUT's own part of the pipeline's snapshot.
    void fillLutSettings(SPostProcessingSettings &settings) const;
    // The 56 adjustment values of the sliders and the colour-space choice.
    MP_LutLookArgs lutLookArgs() const;
    // Callers that change the current table say so, so the snapshot copies
    // it anew.
    void lutTableChanged() { ++m_iLUTTableVersion; }
    // --- Looks made from images -------------------------------------------------
    // Makes the look from the picture at `path` (asking for one when empty)
    // at the size and with the method of the size and type buttons; `clear`
    // first drops the look and the area's settings. The change is committed
    // whether or not a look was made.
    void CreateLUTFromImage(const QString &path, bool clear);
    // The image-difference look explains itself once per program run.
    static bool s_bImageDifferenceInfoPending;

    int lutSize() const { return m_iLUTSize; }
    float *lutData() { return m_afLUT; }
    float *lutCalcData() { return m_afLUTCalc; }
    bool isLutActive() const;
    int selectedLutSize() const;
    int lutLayerMode() const;
    int lutColortoneColorspace() const;
    float lutIntensity() const;
    float lutBrightness() const;
    float lutContrast() const;
    float lutSaturation() const;
    float lutCompression() const;
    float lutWhitepoint() const;
    float lutBlackpoint() const;
    float lutBalanceLights() const;
    float lutBalanceShadows() const;
    float lutBalanceRed() const;
    float lutBalanceGreen() const;
    float lutBalanceBlue() const;
    float lutBalanceColortemp() const;
    float lutBalanceHue() const;
    float lutBalanceLightRed() const;
    float lutBalanceLightGreen() const;
    float lutBalanceLightBlue() const;
    float lutBalanceLightColortemp() const;
    float lutBalanceLightHue() const;
    float lutBalanceShadowRed() const;
    float lutBalanceShadowGreen() const;
    float lutBalanceShadowBlue() const;
    float lutBalanceShadowColortemp() const;
    float lutBalanceShadowHue() const;
    float lutColortoneRed() const;
    float lutColortoneRedS() const;
    float lutColortoneRedV() const;
    float lutColortoneRedC() const;
    float lutColortoneYellow() const;
    float lutColortoneYellowS() const;
    float lutColortoneYellowV() const;
    float lutColortoneYellowC() const;
    float lutColortoneGreen() const;
    float lutColortoneGreenS() const;
    float lutColortoneGreenV() const;
    float lutColortoneGreenC() const;
    float lutColortoneCyan() const;
    float lutColortoneCyanS() const;
    float lutColortoneCyanV() const;
    float lutColortoneCyanC() const;
    float lutColortoneBlue() const;
    float lutColortoneBlueS() const;
    float lutColortoneBlueV() const;
    float lutColortoneBlueC() const;
    float lutColortonePurple() const;
    float lutColortonePurpleS() const;
    float lutColortonePurpleV() const;
    float lutColortonePurpleC() const;
    float lutProtectLights() const;
    float lutProtectMidtones() const;
    float lutProtectShadows() const;
    float lutProtectSaturation() const;
    float lutProtectSkin() const;
    float lutProtectSky() const;
    float lutProtectOrganic() const;

    // The database folder, stored in lutdatabasepath.ini in the settings
    // folder and read anew on every call.
    static QString defaultLutDatabasePath();
    static QString lutDatabasePath();
    static void setLutDatabasePath(const QString &folder);
    // The file of entry `index`: folder, entry text and ".cube"; empty when
    // the text is no plain file name.
    QString lutDatabaseFilePath(int index) const;
    // Makes the last item named `name` current without loading it.
    void selectLutDatabaseEntry(const QString &name);
    // Refills the database combo box: "nothing chosen", a separator, then
    // the folder's ".cube" files by name (every ".cube" removed).
    void fillLutDatabaseComboBox();

    // --- LUT files --------------------------------------------------------------
    // Writes the look's size and title with `table` (the look's size cubed
    // entries) as a ".cube" file through a temporary name. False when it
    // could not be written; an earlier file at `path` is then kept.
    bool saveLutToCubeFile(const QString &path, const float *table);
    // Reads the ".cube" file at `path` into the look's size and title and
    // `table`. A file that cannot be opened, has no size from 2 to 64 or not
    // exactly size^3 data rows changes nothing and returns false, reported
    // in a box when `showMessage` is set.
    bool LoadLUTFromFile(const QString &path, float *table, bool showMessage);
    // The adjusted table (m_afLUTCalc) computed from the current one with
    // the sliders' values; nothing without a look.
    void calcAdjustedLut();

    static constexpr int kMaxLutSize = 64;
    static constexpr int kLutFloats = kMaxLutSize * kMaxLutSize * kMaxLutSize * 3;
    int m_iLUTSize = 0;
    QString m_sLUTTitle;
    QString m_sLUTImagePath;
    // Current and adjusted table, packed for the grid size in use.
    float m_afLUT[kLutFloats] = {};
    float m_afLUTCalc[kLutFloats] = {};

    QGroupBox *m_pLUTGroupBox = nullptr;
    GUI::CPushButton *m_pLUTResetButton = nullptr;
    GUI::CPushButton *m_pLUTCreateNewButton = nullptr;
    GUI::CPushButton *m_pLUTLoadFromImageButton = nullptr;
    GUI::CPushButton *m_pLUTLoadFromFileButton = nullptr;
    GUI::CPushButton *m_pLUTLoadFromHaldImageButton = nullptr;
    GUI::CPushButton *m_pLUTCreateFromImageDifferenceButton = nullptr;
    GUI::CPushButton *m_pLUTActiveButton = nullptr;
    GUI::CPushButton *m_pLUTPrevImageButton = nullptr;
    _QLabel *m_pLUTImageLabel = nullptr;
    GUI::CPushButton *m_pLUTNextImageButton = nullptr;
    GUI::CPushButton *m_pLUTSize17Button = nullptr;
    GUI::CPushButton *m_pLUTSize25Button = nullptr;
    GUI::CPushButton *m_pLUTSize32Button = nullptr;
    GUI::CPushButton *m_pLUTSize64Button = nullptr;
    QLabel *m_pLUTTypeSpacerLabel = nullptr;
    GUI::CPushButton *m_pLUTType1Button = nullptr;
    GUI::CPushButton *m_pLUTType2Button = nullptr;
    GUI::CPushButton *m_pLUTType3Button = nullptr;
    QLabel *m_pLUTLayerSpacerLabel = nullptr;
    QLabel *m_pLUTLayerLabel = nullptr;
    GUI::CPushButton *m_pLUTLayerBrowserButton = nullptr;
    GUI::CComboBox *m_pLUTLayerComboBox = nullptr;
    QLabel *m_pLUTDatabaseSpacerLabel = nullptr;
    QLabel *m_pLUTDatabaseLabel = nullptr;
    GUI::CPushButton *m_pLUTBrowserButton = nullptr;
    GUI::CComboBox *m_pLUTDatabaseComboBox = nullptr;
    GUI::CPushButton *m_pLUTAddDatabaseButton = nullptr;
    GUI::CPushButton *m_pLUTDelDatabaseButton = nullptr;
    GUI::CPushButton *m_pLUTSetDatabaseFolderButton = nullptr;
    // The four slider sections: spacer, reset, toggle, then their rows.
    QLabel *m_pLUTParameterSpacerLabel = nullptr;
    GUI::CPushButton *m_pLUTResetParameterButton = nullptr;
    GUI::CPushButton *m_pLUTParameterButton = nullptr;
    QLabel *m_pLUTParameterGapLabel = nullptr;
    QLabel *m_pLUTBalanceSpacerLabel = nullptr;
    GUI::CPushButton *m_pLUTResetBalanceButton = nullptr;
    GUI::CPushButton *m_pLUTBalanceButton = nullptr;
    QLabel *m_pLUTBalanceGap1Label = nullptr;
    QLabel *m_pLUTBalanceGap2Label = nullptr;
    QLabel *m_pLUTBalanceShadowSpacerLabel = nullptr;
    QLabel *m_pLUTBalanceShadowHeadingLabel = nullptr;
    QLabel *m_pLUTBalanceShadowGapLabel = nullptr;
    QLabel *m_pLUTBalanceLightSpacerLabel = nullptr;
    QLabel *m_pLUTBalanceLightHeadingLabel = nullptr;
    QLabel *m_pLUTBalanceLightGapLabel = nullptr;
    QLabel *m_pLUTColortoneSpacerLabel = nullptr;
    GUI::CPushButton *m_pLUTResetColortoneButton = nullptr;
    GUI::CPushButton *m_pLUTColortoneButton = nullptr;
    GUI::CPushButton *m_pLUTColortoneSaturationButton = nullptr;
    GUI::CPushButton *m_pLUTColortoneBrightnessButton = nullptr;
    GUI::CPushButton *m_pLUTColortoneContrastButton = nullptr;
    GUI::CComboBox *m_pLUTColortoneColorspaceComboBox = nullptr;
    QLabel *m_pLUTColortoneGapLabels[6] = {};
    QLabel *m_pLUTProtectSpacerLabel = nullptr;
    GUI::CPushButton *m_pLUTResetProtectButton = nullptr;
    GUI::CPushButton *m_pLUTProtectButton = nullptr;
    QLabel *m_pLUTProtectGapLabel = nullptr;
    HDRSlider *m_pLUTIntensitySlider = nullptr;
    HDRSlider *m_pLUTBrightnessSlider = nullptr;
    HDRSlider *m_pLUTContrastSlider = nullptr;
    HDRSlider *m_pLUTSaturationSlider = nullptr;
    HDRSlider *m_pLUTCompressionSlider = nullptr;
    HDRSlider *m_pLUTWhitepointSlider = nullptr;
    HDRSlider *m_pLUTBlackpointSlider = nullptr;
    HDRSlider *m_pLUTBalanceLightsSlider = nullptr;
    HDRSlider *m_pLUTBalanceShadowsSlider = nullptr;
    HDRSlider *m_pLUTBalanceRedSlider = nullptr;
    HDRSlider *m_pLUTBalanceGreenSlider = nullptr;
    HDRSlider *m_pLUTBalanceBlueSlider = nullptr;
    HDRSlider *m_pLUTBalanceColortempSlider = nullptr;
    HDRSlider *m_pLUTBalanceHueSlider = nullptr;
    HDRSlider *m_pLUTBalanceLightRedSlider = nullptr;
    HDRSlider *m_pLUTBalanceLightGreenSlider = nullptr;
    HDRSlider *m_pLUTBalanceLightBlueSlider = nullptr;
    HDRSlider *m_pLUTBalanceLightColortempSlider = nullptr;
    HDRSlider *m_pLUTBalanceLightHueSlider = nullptr;
    HDRSlider *m_pLUTBalanceShadowRedSlider = nullptr;
    HDRSlider *m_pLUTBalanceShadowGreenSlider = nullptr;
    HDRSlider *m_pLUTBalanceShadowBlueSlider = nullptr;
    HDRSlider *m_pLUTBalanceShadowColortempSlider = nullptr;
    HDRSlider *m_pLUTBalanceShadowHueSlider = nullptr;
    HDRSlider *m_pLUTColortoneRedSlider = nullptr;
    HDRSlider *m_pLUTColortoneRedSSlider = nullptr;
    HDRSlider *m_pLUTColortoneRedVSlider = nullptr;
    HDRSlider *m_pLUTColortoneRedCSlider = nullptr;
    HDRSlider *m_pLUTColortoneYellowSlider = nullptr;
    HDRSlider *m_pLUTColortoneYellowSSlider = nullptr;
    HDRSlider *m_pLUTColortoneYellowVSlider = nullptr;
    HDRSlider *m_pLUTColortoneYellowCSlider = nullptr;
    HDRSlider *m_pLUTColortoneGreenSlider = nullptr;
    HDRSlider *m_pLUTColortoneGreenSSlider = nullptr;
    HDRSlider *m_pLUTColortoneGreenVSlider = nullptr;
    HDRSlider *m_pLUTColortoneGreenCSlider = nullptr;
    HDRSlider *m_pLUTColortoneCyanSlider = nullptr;
    HDRSlider *m_pLUTColortoneCyanSSlider = nullptr;
    HDRSlider *m_pLUTColortoneCyanVSlider = nullptr;
    HDRSlider *m_pLUTColortoneCyanCSlider = nullptr;
    HDRSlider *m_pLUTColortoneBlueSlider = nullptr;
    HDRSlider *m_pLUTColortoneBlueSSlider = nullptr;
    HDRSlider *m_pLUTColortoneBlueVSlider = nullptr;
    HDRSlider *m_pLUTColortoneBlueCSlider = nullptr;
    HDRSlider *m_pLUTColortonePurpleSlider = nullptr;
    HDRSlider *m_pLUTColortonePurpleSSlider = nullptr;
    HDRSlider *m_pLUTColortonePurpleVSlider = nullptr;
    HDRSlider *m_pLUTColortonePurpleCSlider = nullptr;
    HDRSlider *m_pLUTProtectLightsSlider = nullptr;
    HDRSlider *m_pLUTProtectMidtonesSlider = nullptr;
    HDRSlider *m_pLUTProtectShadowsSlider = nullptr;
    HDRSlider *m_pLUTProtectSaturationSlider = nullptr;
    HDRSlider *m_pLUTProtectSkinSlider = nullptr;
    HDRSlider *m_pLUTProtectSkySlider = nullptr;
    HDRSlider *m_pLUTProtectOrganicSlider = nullptr;
    GUI::CPushButton *m_pLUTSaveButton = nullptr;
    GUI::CPushButton *m_pLUTSaveHaldButton = nullptr;
    // Puts a preset's operator stack into the dock (not owned): title, the
    // dock-wide settings into the stack, one row per operator, row 0
    // selected. Recomputes nothing; the caller does.
    void SetPostProcessing(CPostProcessing *stack) override;
    // Every row's layer icon and tooltip from the current stack.
    void UpdateLayerStateIcons();
    // A row's icon and tooltip for a layer state of
    // CPostProcessing::GetOperatorLayerState; a null row is ignored.
    void SetLayerStateIcon(QListWidgetItem *item, int code);
    // The definition index of a row's operator (0 when its id is unknown).
    int OperatorIndexOfRow(int row) const;
    // The widgets of the selected row's operator page; null without a
    // selected row or stack.
    const SPPOperatorWidgets *SelectedOperatorWidgets() const;
    // The geometry clipboard of the dock, shared by every operator and
    // geometry parameter: 32 sets of 8 values, all off until the first copy.
    // Never saved.
    static constexpr int kGeometrySetValues = 8;
    float m_afGeometryClipboard[MP_MAX_GEOMETRYSETS * kGeometrySetValues] = {};
    // Set by the first copy: pages built after it offer pasting at once.
    bool m_bGeometrySetsCopied = false;
    // Copies the picker's sets into the clipboard and enables the paste
    // button of every geometry parameter of every page.
    void CopyGeometrySets(const IPositionPicker &picker);
    // Takes every row and its operator out, then recomputes.
    void ClearOperatorStack();

    // --- Editing modes and information assistant --------------------------------
    // The finish and expert buttons of the title bar. Exactly one is checked;
    // finish at start. The mode is not stored in projects.
    void InitializeEditingMode();
    // The "Informations-Assistent" group: one row per finishing function
    // (button back to finish mode, label, clear button) and the label for
    // none. Only expert mode, which hides the finishing areas, shows it.
    void InitializeExpertInfoArea();
    // Shows the rows of the functions active now. The rows do not follow the
    // areas by themselves: whoever changes an area's state in a way the user
    // cannot see calls this.
    void RecalcExpertInfoArea();
    // Shows and hides the areas for the checked mode.
    void SetupDockWidgetByMode();
    // True while the expert button is checked (false before it is built).
    bool isExpertMode() const;
    // Null until the title bar's mode buttons are built; the parameter pages
    // follow the stack's rows only while the expert button is checked.
    QPushButton *m_pFinishModeButton = nullptr;
    QPushButton *m_pExpertModeButton = nullptr;
    QGroupBox *m_pInfoAreaGroupBox = nullptr;
    GUI::CPushButton *m_pInfoAreaColorFilterButton = nullptr;
    QLabel *m_pInfoAreaColorFilterLabel = nullptr;
    GUI::CPushButton *m_pInfoAreaColorFilterClearButton = nullptr;
    GUI::CPushButton *m_pInfoAreaFilmTypeButton = nullptr;
    QLabel *m_pInfoAreaFilmTypeLabel = nullptr;
    GUI::CPushButton *m_pInfoAreaFilmTypeClearButton = nullptr;
    GUI::CPushButton *m_pInfoAreaOptimizerButton = nullptr;
    QLabel *m_pInfoAreaOptimizerLabel = nullptr;
    GUI::CPushButton *m_pInfoAreaOptimizerClearButton = nullptr;
    GUI::CPushButton *m_pInfoAreaHSLBlendButton = nullptr;
    QLabel *m_pInfoAreaHSLBlendLabel = nullptr;
    GUI::CPushButton *m_pInfoAreaHSLBlendClearButton = nullptr;
    GUI::CPushButton *m_pInfoAreaColorToneButton = nullptr;
    QLabel *m_pInfoAreaColorToneLabel = nullptr;
    GUI::CPushButton *m_pInfoAreaColorToneClearButton = nullptr;
    GUI::CPushButton *m_pInfoAreaVirtualDetailButton = nullptr;
    QLabel *m_pInfoAreaVirtualDetailLabel = nullptr;
    GUI::CPushButton *m_pInfoAreaVirtualDetailClearButton = nullptr;
    GUI::CPushButton *m_pInfoAreaGrainAnalogButton = nullptr;
    QLabel *m_pInfoAreaGrainAnalogLabel = nullptr;
    GUI::CPushButton *m_pInfoAreaGrainAnalogClearButton = nullptr;
    GUI::CPushButton *m_pInfoAreaGrainFraktalButton = nullptr;
    QLabel *m_pInfoAreaGrainFraktalLabel = nullptr;
    GUI::CPushButton *m_pInfoAreaGrainFraktalClearButton = nullptr;
    GUI::CPushButton *m_pInfoAreaLUTButton = nullptr;
    QLabel *m_pInfoAreaLUTLabel = nullptr;
    GUI::CPushButton *m_pInfoAreaLUTClearButton = nullptr;
    GUI::CPushButton *m_pInfoAreaFocusPeakingButton = nullptr;
    QLabel *m_pInfoAreaFocusPeakingLabel = nullptr;
    GUI::CPushButton *m_pInfoAreaFocusPeakingClearButton = nullptr;
    QLabel *m_pInfoAreaNoneLabel = nullptr;

    // --- Loupe -----------------------------------------------------------------
    // The "Lupe" section: a 1:1 crop of the series image beside the result
    // around the point the mouse is on in the image view.
    void InitializeRadarLabel();
    // The loupe picture's size by desktop class: 290 x 217, 370 x 277 or
    // 480 x 360.
    static QSize radarPictureSize();
    // Moves the loupe to (x, y) (fractions of the image, clamped) unless it
    // is locked, remembers (x, y) as the last position and redraws; a
    // negative coordinate (the redraw request (-1, -1)) never moves it.
    // Without both images at one size the picture stays as it was.
    void setZoomPosition(float x, float y) override;
    // The empty picture (background and divider).
    void resetRadarLabel();
    // Unlocked, split view, centred; no redraw.
    void resetRadarPosition();
    HDRCollapsible *m_pRadarCollapsible = nullptr;
    GUI::CPushButton *m_pRadarWindowButton = nullptr;
    _QRadarLabel *m_pRadarLabel = nullptr;
    int m_iRadarMode = 0; // 0 split view, 1 side by side
    float m_fRadarActualX = 0.5f;
    float m_fRadarActualY = 0.5f;
    bool m_bRadarLocked = false;
    float m_fRadarLastX = 0.5f;
    float m_fRadarLastY = 0.5f;

    // --- Plug-in export ----------------------------------------------------------
    // The four hand-over buttons of the title bar, hidden until a hand-over
    // shows those of its application and plug-in type.
    void InitializeExportArea();
    void setPluginMode(const QString &application, const QString &pluginType) override;
    GUI::CPushButton *m_pExportLRButton = nullptr;
    GUI::CPushButton *m_pExportPSButton = nullptr;
    GUI::CPushButton *m_pExportPSEButton = nullptr;
    GUI::CPushButton *m_pExportCancelButton = nullptr;

    // --- Web animation -------------------------------------------------------------
    // The hidden "Web-Animationen" group: the page's title and author and
    // the frames' JPEG quality.
    void InitializeWebAnimArea();
    // The JPEG quality 10..100: the slider's value.
    int webAnimQuality() const;
    QGroupBox *m_pWebAnimGroupBox = nullptr;
    GUI::CLineEdit *m_pWebAnimTitleLineEdit = nullptr;
    GUI::CLineEdit *m_pWebAnimAuthorLineEdit = nullptr;
    HDRSlider *m_pWebAnimQualitySlider = nullptr;
    GUI::CPushButton *m_pWebAnimSaveButton = nullptr;

    // --- Project state -----------------------------------------------------------
    // The dock's keys below "PostProcessingDock/" (DockProjectKeys.h lists
    // them) and the look as "lut.cube" in the data folder. Saving changes
    // nothing and fails only when the look could not be written; loading
    // restores controls, engine flags and stencils but computes nothing.
    bool SaveProject(QSettings *settings, const QString &dataPath) override;
    void LoadProject(QSettings *settings, const QString &dataPath) override;

    // --- Sections and styles -----------------------------------------------------
    // The settings folder handed over by the main window (empty until then).
    void setSettingsFolder(const QString &folder) override;
    // The open state of the filter and loupe sections in "collapsibles.ini",
    // written at closing and read once the main window is built; a key the
    // file lacks leaves its section as built. Nothing without a main window.
    void saveSectionStates() override;
    void restoreSectionStates() override;
    // The style-dependent sheets again after a change of the program's style
    // (nothing without a main window).
    void SetDynamicStyleSheets() override;
    QString m_strSettingsFolder;

public slots:
    // The loupe: the shortcut's text into the section's tooltip; a click on
    // the picture switches split and side-by-side view; the comparison
    // window; the lock of the "magnifierLock" shortcut (only while the dock
    // is shown and the mouse is over the image view's picture); a redraw.
    void setRadarToolTip(QString shortcut);
    void RadarLabelClicked();
    void RadarWindowButtonClicked();
    void OnRadarLock();
    void radarTypIndexChanged();
    // The hand-over buttons: the result back to the host that handed it
    // over; the cancel leaves without a question and without a result.
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();
    // The two exports with the area's quality, author and title.
    void webAnimSaveButtonClicked();
    void webAnimVideoSaveButtonClicked();
    // The RAW development of the current image.
    void rawOpenButtonClicked();
    void updateFilterList();
    void updateFilterTMList();
    void filterTMImportanceButtonClicked();
    void filterImportanceButtonClicked();
    void filterButtonClicked();
    // The hovered item's translated tooltip on the list that reports it.
    void listItemEntered(QListWidgetItem *item);

    // The filter stack's controls.
    void PPIntensityChanged();
    // The four stack buttons: all rows on, rows up to the last selected one,
    // only the selected rows, all rows off; the operators follow.
    void choosenFilterButtonClicked();

    // --- Operator stack editing ----------------------------------------------
    // Row i of the stack list and operator i of the current stack always
    // describe the same operator; every slot changes both together. Without
    // a current stack the edits do nothing. An edit that changes the result
    // marks the stack modified and has the main window recompute it.
    //
    // Appends a checked copy of `item` (a definition's item or a stack row)
    // as the last row; the stack itself is not touched. With `select` the
    // new row becomes current. Returns the new row.
    QListWidgetItem *addOperator(QListWidgetItem *item, bool select = true);
    // A new operator with the defaults of the definition behind an operator
    // list's item, appended to the stack and selected.
    QListWidgetItem *addNewOperator(QListWidgetItem *item);
    // A switched-on copy of a stack row's operator with the same values,
    // appended at the end and selected.
    QListWidgetItem *copyOperator(QListWidgetItem *item);
    // Both ask first while the user wants security queries.
    void removeAllOperators();
    void removeOperator(QListWidgetItem *item);
    // The operator of a row back to its page's defaults, shown on the page.
    void resetOperator(QListWidgetItem *item);
    // A row was changed: a change of its check state switches its operator.
    void operatorItemChanged(QListWidgetItem *item);
    // Shows the page of a row's definition with the row's values; changes
    // nothing in the stack.
    void selectOperator(int row);
    void operatorOrderChanged();
    void copyToOriginalClicked();
    void panoramaModeClicked();
    void radiusDisplayClicked();
    void removeFilterButtonMargins();
    void selectivePainterOpenTransferImage();
    void selectivePainterOpenTransferMask();
    // The controls of the parameter pages.
    void parameterValueChanged();
    void opactiySpinBoxValueChanged();
    void layermodeTypBrowserButtonClicked();
    void geometryButtonPressed();
    void textureButtonPressed();
    void sliderButtonPressed();

    // Grey conversion.
    void farbfilterButtonClicked();
    void greyScaleColorSliderChanged();
    void greyScaleIntensitySliderChanged();
    void GreyScaleChanged();

    // Film type.
    void filmTypIndexChanged();
    void filmTypResetButtonClicked();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    void filmTypIntensitySliderChanged();
    void filmTypGrainingSliderChanged();
    // The film-type browser; built with the variant browser.
    void filmTypeTypBrowserButtonClicked();

    // Light effect.
    void tonemappingMultipleButtonClicked();
    void tonemappingEdgeProtectSliderClicked();

    // Colour tones.
    void colortonesButtonClicked();
    void ColorTonesChanged();

    // Structure assistant.
    void structureTypButtonClicked();
    void structureTypToZeroButtonClicked();
    void structureTypToFullButtonClicked();
    void structureSliderChanged();

    // Optimizer assistant.
    void optimizeDenoiseButtonClicked();
    void optimizeGammaButtonClicked();
    void optimizeContrastButtonClicked();
    void optimizeColorButtonClicked();
    void optimizeSharpenButtonClicked();
    void optimizeDenoiseSliderChanged();
    void optimizeGammaSliderChanged();
    void optimizeContrastSliderChanged();
    void optimizeColorSliderChanged();
    void optimizeSharpenSliderChanged();
    void optimizeOpacitySliderChanged();
    void optimizerProtectComboBoxChanged(int index);
    void optimizeResetButtonClicked();
    void optimizeAllActiveButtonClicked();
    void optimizeAllInActiveButtonClicked();
    void optimizeTypComboBoxChanged(int index);
    // The optimize-type browser; built with the variant browser.
    void optimizeTypBrowserButtonClicked();

    // Smart colour space.
    void SCAComboBoxClicked();
    void SCAActiveButtonClicked();

    // Virtual detail.
    void virtualDetailResetButtonClicked();
    void virtualDetailComboBoxChanged(int index);
    void virtualDetailProtectComboBoxChanged(int index);
    void virtualDetailCatButtonClicked();
    void virtualDetailSliderChanged();

    // Film grain.
    void GrainQualityComboBoxClicked();
    void GrainAnalogProtectComboBoxChanged(int index);
    void GrainFraktalProtectComboBoxChanged(int index);
    void GrainSpaceButtonClicked();
    void GrainAnalogResetButtonClicked();
    void GrainAnalogButtonClicked();
    void GrainAnalogRandomButtonClicked();
    void GrainAnalogFormButtonClicked();
    void GrainAnalogMaskButtonClicked();
    void GrainAnalogISOSliderChanged();
    void GrainAnalogSizeSliderChanged();
    void GrainFraktalResetButtonClicked();
    void GrainFraktalButtonClicked();
    void GrainFraktalRandomButtonClicked();
    void GrainFraktalISOSliderChanged();
    void GrainFraktalIterationSliderChanged();
    // Selective painter, colour module and stencil.
    void stencilActiveButtonClicked();
    void selectivePainterActiveButtonClicked();
    void colorModuleActiveButtonClicked();
    void selectivePainterOptimizerButtonClicked();
    void stencilOpenButtonClicked();
    void selectivePainterOpenButtonClicked();
    // Opens the painter on full-size buffers; with `showTransfer` through its
    // transfer window with the engine's transfer image.
    void selectivePainterOpen(bool showTransfer, bool fromPostProcessing);
    void colorModuleOpenButtonClicked();
    void UpdateSelectivePainterAmbientLightArea();
    void selectivePainterAmbientLightResetButtonClicked();
    void selectivePainterAmbientLightComboBoxChanged(int index);
    void selectivePainterAmbientLightActiveButtonClicked();
    void selectivePainterAmbientLightIntensitySliderChanged();
    void selectivePainterAmbientLightSoftnessSliderChanged();

    // Focus peaking.
    void focusPeakingButtonClicked();
    void focusPeakingValueSliderChanged();
    void focusPeakingResetButtonClicked();
    void focusPeakingSaveMaskButtonClicked();
    void focusPeakingTransferMaskButtonClicked();

    // LUT look: value slots (one behaviour), section toggles, resets.
    void lutActiveButtonClicked();
    void lutIntensitySliderChanged();
    void lutBrightnessSliderChanged();
    void lutContrastSliderChanged();
    void lutSaturationSliderChanged();
    void lutCompressionSliderChanged();
    void lutWhitepointSliderChanged();
    void lutBlackpointSliderChanged();
    void lutBalanceSliderChanged();
    void lutColortoneSliderChanged();
    void lutProtectLightsSliderChanged();
    void lutProtectShadowsSliderChanged();
    void lutProtectSaturationSliderChanged();
    void lutProtectSkinSliderChanged();
    void lutProtectSkySliderChanged();
    void lutProtectOrganicSliderChanged();
    void lutLayerComboBoxChanged(int index);
    void lutColortoneColorspaceComboBoxChanged(int index);
    void lutParameterButtonClicked();
    void lutBalanceButtonClicked();
    void lutColortoneButtonClicked();
    void lutColortoneShowButtonClicked();
    void lutProtectButtonClicked();
    void lutResetButtonClicked();
    void lutResetParameterButtonClicked();
    void lutResetBalanceButtonClicked();
    void lutResetColortoneButtonClicked();
    void lutResetProtectButtonClicked();
    // Loading, making, browsing and exporting looks; built with the LUT
    // files, the looks from images and the database's slots.
    void lutLoadFromImageButtonClicked();
    void lutCreateFromImageDifferenceButtonClicked();
    void lutLoadFromFileButtonClicked();
    void lutLoadFromHaldImageButtonClicked();
    void lutCreateNewButtonClicked();
    void lutPrevImageButtonClicked();
    void lutNextImageButtonClicked();
    void lutSizeButtonClicked();
    void lutTypeButtonClicked();
    // The current result as the reference picture, and stepping
    // `addtoindex` pictures through the reference picture's folder.
    void lutLoadFromActualImageButtonClicked();
    void lutLoadIndexAddImage(qint32 addtoindex);
    void lutBrowserButtonClicked();
    void lutComboBoxChanged(int index);
    void lutAddDatabaseButtonClicked();
    void lutDelDatabaseButtonClicked();
    void lutSetDatabaseFolderButtonClicked();
    void lutSaveButtonClicked();
    void lutSaveHaldButtonClicked();
    void lutLayerBrowserButtonClicked();

    // Editing modes: either mode button (the clicked one ends up checked);
    // a row button of the assistant (back to finish mode, rows untouched);
    // a clear button of the assistant (the function off, rows recomputed).
    void modeButtonClicked();
    void finishModeButtonClicked();
    void infoAreaClearButtonClicked();

private:
    // Which result the full-size focus-peaking mask goes to.
    enum class EFocusPeakingMaskUse
    {
        eSave,
        eTransfer
    };
    void makeFocusPeakingMask(EFocusPeakingMaskUse use);
    // The two transfer slots' work: 48 (image) or 16 (grey mask) bits per
    // pixel into the engine's transfer image, then the painter.
    void selectivePainterTransfer(int bitsPerPixel);
    // The shared body of the ambient-light controls' slots.
    void selectivePainterAmbientLightChanged();
    // The value slots' common work: the rules, then the edit road.
    void lutValueChanged();
    // The section resets: the change, then the rules and the edit road.
    void lutSectionReset(const std::function<void()> &change);
    int m_iLUTTableVersion = 0;
    mutable int m_iLUTSharedVersion = -1;
    mutable std::shared_ptr<const std::vector<float>> m_pLUTShared;
    // The step every edit of the stack's result ends in: the stack is marked
    // modified and the main window recomputes it.
    void StackEdited();
    // One entry per row: whether it is checked now.
    void RebuildStackActiveFlags();
    // While in expert mode, the parameter pages are shown exactly while the
    // stack has rows.
    void FollowRowsWithPages();
    // Asks before removing; false when the user declined.
    bool ConfirmRemoval(const QString &title, const QString &text);
    SPPOperator NewStackOperator(int definition) const;

    // The construction steps after Clear Data, in their fixed order.
    void ClearData();
    void ReadBuiltInDefinitions();
    // Every active add-on's definition file, in table order, after the
    // built-in ones.
    void ReadAddonDefinitions();
    // The release order of the definition tables (the items, pages and
    // widgets stay with their Qt owners).
    void ReleaseDefinitionTables();
    // The learned trends, and every optimizer's trend starts at its own.
    void SetupStartTrends();
    // The export buttons' green and red sheets in the current style.
    void styleExportButtons();

    QWidget *m_pTitleBarWidget = nullptr;
    QString m_strInfoText;
    bool m_bKnownKernelCheckInstalled = false;
};

// The one dock; null before it is made and after it is destroyed.
extern HDRPostProcessingDockWidget *g_pPostProcessingDock;

// The grain area's next random value after `value`: a fixed function of it in
// single precision through the engine's shared generator, which it reseeds
// (so the pattern sequence from 0.5 is the same in every run).
float grainRandomDraw(float value);
// The banded grey groove of the grain ISO sliders: 20 flat bands, 40 stops.
QString grainBandedGreyGradient();

// The main window's factory for the dock (title "Expertenmodus").
QDockWidget *CreatePostProcessingDock(QWidget *mainWindow);
// Parses the built-in operator definitions on a thread of their own while the
// program starts its engine; the dock's construction then takes the parsed
// document instead of reading the file on the GUI thread. Without this call
// the dock reads the file itself.
void StartReadingBuiltInDefinitions();
