// What the post-processing stages read and what they hand back. The pipeline
// runs on a batch thread as well as on the GUI thread, so it never reads a
// widget: the GUI thread fills SPostProcessingSettings from the dock, the
// options and the engine settings when it starts the work, and carries
// SPostProcessingResult back into the dock on its own thread afterwards.
#pragma once

#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/view/MP_LutLook.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

// Engine settings a stage reads (standard parameter header, run state).
struct SPostProcessingEngineValues
{
    int iDetailMode = 1; // loopstep of every parameter record
    float fLumRed = 0.299f;
    float fLumGreen = 0.587f;
    float fLumBlue = 0.114f;
    float fKernelExponent = 1.0f;
    int iRealtimePreview = 0;
    int iGalleryMode = 0;
    int iDebugLevel = 0;
    int iBatchMode = 0;
    // Read by Process only.
    int iFilmTypePrePost = 0;         // 0: film type before the operators
    int iTonemappingMultipleMode = 0; // 0..2 repeats of a tone-mapping operator
    int iTM3d = 0;                    // 0..20 sharpen/denoise pairs after it
    int iStencilActive = 0;
    int iSelectivePainterActive = 0;
    int iColorModuleActive = 0;
    int iDialogOpen = 0;
    int iModuleWindowOpen = 0;

    // The current engine values (MP_UI_Get...).
    static SPostProcessingEngineValues FromEngine();
};

// The optimizer area of the post-processing dock.
struct SOptimizerSettings
{
    bool bDeNoise = false;  // "optimale Entrauschung"
    bool bGamma = false;    // "optimaler Tonwert"
    bool bContrast = false; // "optimale Klarheit"
    bool bColor = false;    // "optimale Dynamik"
    bool bSharpen = false;  // "optimale Schärfe"
    float fOpacity = 1.0f;  // relative value of the "Deckkraft" slider (0..1)
    int iProtectKind = 0;   // item data of the protection combo; <= 0 none
    int iTypeIndex = 0;     // item index of the optimizer type combo
    // Learned per-user offsets added to each measurement.
    float fTrendDeNoise = 0.0f;
    float fTrendGamma = 0.0f;
    float fTrendContrast = 0.0f;
    float fTrendColor = 0.0f;
    float fTrendSharpen = 0.0f;
};

// One film type: the 25 values of its film-type file entry, in the order of
// the file's attributes (gradation, brightness, contrast, denoisesharp,
// saturation, temperature, grainstrength, grainsize, pal_red ... pal_mag,
// infrared, colorize_i, colorize_r, colorize_g, colorize_b, aura, vignette,
// blackpoint, whitepoint).
constexpr int kFilmTypeValueCount = 25;
using SFilmTypeRow = std::array<float, kFilmTypeValueCount>;

// The virtual-detail area of the dock.
struct SVirtualDetailSettings
{
    int iCategoryMask = 0; // bit i-1 = category i checked
    // strength, grey, red, yellow, green, cyan, blue, purple (relative values)
    std::array<float, 8> fValues{};
    int iProtectKind = 0;
};

// The grain area of the dock.
struct SGrainSettings
{
    int iQualityIndex = 0; // "GrainQuality1".."GrainQuality3" -> 0..2
    int iSpace = 0;        // 0 RGB, 1 HSV, 2 HSL
    bool bAnalog = false;
    int iAnalogProtectKind = 0;
    int iForm = 0;         // 0, 3, 6, 9, 12 or 15 from the six form buttons
    float fIso = 0.0f;     // relative values of the analog sliders
    float fSize = 0.0f;
    float fAnalogRandom = 0.5f;
    int iShape = 0;        // 0 all, 1 "lichter", 2 "schatten", 3 "lichter+schatten"
    bool bFractal = false;
    int iFractalProtectKind = 0;
    float fFractalIso = 0.0f;
    float fIterations = 0.0f;
    float fFractalRandom = 0.5f;
};

// The LUT area of the dock: the loaded table (N^3 entries of three floats,
// shared, never written by the pipeline) and the look's adjustments.
struct SLutSettings
{
    bool bActive = false;
    int iSize = 0; // N; 0 = no table loaded
    std::shared_ptr<const std::vector<float>> data;
    int iLayerMode = 0;
    MP_LutLookArgs look;
};

// Values of the post-processing dock that Process reads besides its areas.
struct SDockSettings
{
    float fIntensity = 0.5f; // global intensity slider (0..1), 0.5 neutral
    bool bSelectivePainterOptimize = false;
    bool bShowSCA = false; // "tooltip SCA anzeigen an/aus"
    // The film-type combo's item data and its "Intensität" and "Körnung" sliders.
    int iFilmType = 0;
    float fFilmIntensity = 0.0f;
    float fFilmGraining = 0.0f;
    bool bFocusPeaking = false;
    float fFocusPeakingValue = 0.0f; // relative threshold 0..1
    // The selective painter's ambient light.
    int iAmbientLightOn = 0;
    int iAmbientLightMode = 0;
    float fAmbientLightIntensity = 0.0f;
    float fAmbientLightSoftness = 0.0f;
};

// The options window's luminance settings.
struct SLuminanceOptions
{
    bool bAdaptive = false; // the weights are measured from the image
    float fRed = 0.299f;    // the fixed weights otherwise
    float fGreen = 0.587f;
    float fBlue = 0.114f;
};

// Records of the main window's tools, copied when the work starts.
struct SMainWindowSettings
{
    SSePa_CalcParams selectivePainter;
    SColorModuleCalcParams colorModule;
    std::shared_ptr<const MP_StencilList> stencils; // null: no stencil painter
    const uint16_t *pSeriesImage = nullptr;         // the exposure series' merged image
};

struct SPostProcessingSettings
{
    SPostProcessingEngineValues engine;
    SDockSettings dock;
    SLuminanceOptions luminance;
    SMainWindowSettings mainWindow;
    SLutSettings lut;
    SOptimizerSettings optimizer;
    std::vector<SFilmTypeRow> filmTypes; // the dock's film-type table, by film type index
    SVirtualDetailSettings virtualDetail;
    SGrainSettings grain;
};

// Values the optimizer measured; each one present is shown in the dock
// (setOptimizer...Value) by the GUI thread.
struct SOptimizerMeasurements
{
    std::optional<float> deNoise;
    std::optional<float> gamma;
    std::optional<float> contrast;
    std::optional<float> color;
    std::optional<float> sharpen;
};

// What a full-size run asks of the GUI thread afterwards.
struct SPostProcessingRequests
{
    // Mark the project as changed: fit the preview once, enable saving,
    // count the change (clearing the timeline highlights above 2) and
    // update the window title.
    bool bMarkProjectChanged = false;
    // Redraw the dock's focus-peaking graph from the result.
    bool bUpdateFocusPeakingGraph = false;
    // Elapsed milliseconds of the run for the statistic counter
    // "m_iHighestPPCalcTime" (HDRStatistic::Add keeps the larger value).
    std::optional<int> calcTimeMs;
    // The engine's abort flag (Escape) stopped the run: the image holds the
    // last finished step, the stack stays marked as changed, and the view's
    // recompute button must stay enabled through the next change.
    bool bAborted = false;
};

struct SPostProcessingResult
{
    SOptimizerMeasurements optimizer;
    SPostProcessingRequests requests;
};
