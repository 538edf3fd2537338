// One post-processing preset: an ordered operator stack with its display
// name, category and search tag, the whole-image settings the post-processing
// dock pushes into every preset (greyscale, film type, structure detection),
// and the preset file it is bound to (an INI file through QSettings).
//
// The record is used by one thread at a time; the docks set the change flags
// directly.
#pragma once

#include "engine/pipeline/postprocessing/PPOperator.h"
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"

#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>

class CExposureSeries;
class IKernelRunner;

class CPostProcessing
{
public:
    CPostProcessing() = default;
    virtual ~CPostProcessing();
    CPostProcessing(const CPostProcessing &) = default;
    CPostProcessing &operator=(const CPostProcessing &) = default;

    void SetDisplayName(const QString &name);
    void SetCategory(const QString &category);
    void SetFilePath(const QString &path);
    void SetGreyScaleColor(float hue);
    void SetGreyScaleSaturation(float saturation);
    void SetFilmType(int filmType);
    // Also makes the series the GUI's current series (through the hook the
    // exposure model installs), but only when called on the GUI thread: a
    // batch thread's series never becomes the one the windows show.
    void SetExposureSeries(CExposureSeries *series);
    // Remembers a batch series on any thread without making it the GUI's
    // current series: the batch window develops its boxes on the GUI thread.
    void SetBatchExposureSeries(CExposureSeries *series) { m_pExposureSeries = series; }
    // Told of the series that SetExposureSeries hands over on the GUI thread.
    // The pipeline keeps no current series of its own and runs without a hook.
    using CurrentSeriesHook = void (*)(CExposureSeries *series);
    static void SetCurrentSeriesHook(CurrentSeriesHook hook);
    void SetStructureDetection(int type, float smooth, float value1, float value2, float value3, float value4,
                               bool showStructure, uint32_t colour1, uint32_t colour2, uint32_t colour3,
                               uint32_t colour4);

    // Copies of the bound preset file, the displayed search tag and the
    // category ("user" marks a user preset).
    QString GetFilePath() const { return m_strFilePath; }
    QString GetSearchTag() const { return m_strSearchTagTranslated; }
    QString GetCategory() const { return m_strCategory; }

    // The stored name for a user preset, else its translation ("PPPreset").
    QString GetDisplayName() const;
    // "<translated category> <display name>", or the display name alone when
    // there is no category.
    QString GetFullDisplayName() const;
    // "Parameter_0" ... "Parameter_9", "Parameter_a" ... "Parameter_f" for
    // 10 ... 15; empty outside 0 ... 15.
    static QString GetParameterKey(int index);
    // Layer icon class of operator `index`: 0xFFFF without a layer parameter,
    // else 0 (normal), 2, 3, 4 (blend methods 37, 38, 39) or 1 (any other
    // method); bit 0x80 when a geometry parameter has an active set.
    int GetOperatorLayerState(int index) const;

    // The most operators a preset file may hold: a stack holds a few dozen,
    // and a file beyond this is refused whole so that a hostile file cannot
    // tie the program up (200000 operators took half a minute and a
    // gigabyte). Nothing with more is ever written.
    static constexpr int kMaxPresetOperators = 1000;

    // Reads m_strFilePath. A missing file reads as an empty preset. False when
    // the file cannot be read, is not a regular file, is not a preset (no
    // operator and no header key) or holds more operators or bytes than any
    // preset (the record stays as it was in all of these), or when an operator
    // was skipped: its kernel is unknown or it has more parameters than a
    // kernel call holds. The other operators load all the same.
    bool LoadPreset();
    // Appends the operators of the preset at `path`; the header stays.
    // False, with the stack unchanged, when the sum would exceed
    // kMaxPresetOperators (such a stack could be neither saved nor read).
    bool AppendPresetOperators(const QString &path);
    // Rewrites m_strFilePath entirely. With `asUser`, a preset that is not a
    // user preset is written as one (category "user", the current time) while
    // the record keeps its own category and time stamp. The file is written
    // under a temporary name and renamed into place: false (and the previous
    // file kept) when that fails, when an operator cannot be stored or when
    // the stack holds more than kMaxPresetOperators operators.
    bool SavePreset(bool asUser);
    bool SavePresetAs(const QString &path, bool asUser);

    // The post-processing dock's test whether an operator definition with
    // that kernel name exists. Without one every kernel loads. Set it before
    // presets are read; it is read by every LoadPreset.
    using KnownKernelCheck = std::function<bool(const QString &kernel)>;
    static void SetKnownKernelCheck(KnownKernelCheck check);

    // The clock that stamps presets saved as user presets, in whole seconds
    // since 1970 (unsigned 32-bit, as the files store it). The shell installs
    // its clock at start; without one the system clock is read. Tests pin it.
    using ClockFunction = uint32_t (*)();
    static void SetClock(ClockFunction clock);

    // Develops the post-processing image slot that `preview` selects
    // (PostProcessingImage.h) in place: optimizer, film type, every active
    // operator, intensity blend, selective painter, virtual detail, grain,
    // stencils, colour module, LUT, focus peaking and the SCA display, in that
    // order. fullWidth x fullHeight is the full-resolution size. Reads only
    // `settings` and engine values; what the GUI thread has to do afterwards
    // (and the optimizer's measurements) comes back in `result`. Nothing
    // happens while the slot is empty. One run at a time.
    void Process(const SPostProcessingSettings &settings, IKernelRunner &runner, int fullWidth, int fullHeight,
                 bool preview, SPostProcessingResult &result);

    // The dock's film type, intensity and graining into the record.
    void ReadFilmTypeSettings(const SDockSettings &dock);
    // Whether the operator's kernel changes the image with its parameters
    // (false for neutral parameters such as a zero strength).
    static bool OperatorHasEffect(const SPPOperator &op);
    // An operator the pipeline runs: active, and with no more parameters than
    // a kernel record holds (longer ones come only from hand-made preset
    // files, which the reader refuses; the pipeline never runs them either).
    static bool OperatorRuns(const SPPOperator &op);
    // Transfer decisions around operator i: whether the image is in host
    // memory before it (the last deciding step before it ran on the
    // processor) and whether the next deciding step after it needs it there.
    // True when no step decides.
    bool PreviousStepOnProcessor(int i) const;
    bool NextStepOnProcessor(int i) const;

    // The selective painter's effects, the colour module's layers and the
    // LUT look on the RGB16 `buffer` in place.
    void SelectivePainter(const SPostProcessingSettings &settings, uint16_t *buffer, int width, int height) const;
    void ColorModule(const SPostProcessingSettings &settings, uint16_t *buffer, int width, int height) const;
    void ApplyLUT(const SPostProcessingSettings &settings, bool preview, uint16_t *buffer, int width,
                  int height) const;

    // Stages that run fixed kernels on the RGB16 `buffer` (width x height) in
    // place, with values from `settings` and the record. fullWidth x
    // fullHeight is the full-resolution size; `preview` marks a preview run.
    // Automatic denoise before the film type and the operators; its
    // measurement goes into `result`.
    void OptimizerDeNoise(const SPostProcessingSettings &settings, IKernelRunner &runner, int fullWidth,
                          int fullHeight, bool preview, uint16_t *buffer, int width, int height,
                          SPostProcessingResult &result) const;
    // Automatic tone, clarity, colour and sharpness after the operators.
    void OptimizerGammaContrastColorSharpen(const SPostProcessingSettings &settings, IKernelRunner &runner,
                                            int fullWidth, int fullHeight, bool preview, uint16_t *buffer,
                                            int width, int height, SPostProcessingResult &result) const;
    // The film look of the record's film type, mixed by its intensity.
    void ProcessFilmtype(const SPostProcessingSettings &settings, IKernelRunner &runner, int fullWidth,
                         int fullHeight, bool preview, uint16_t *buffer, int width, int height) const;
    // Virtual detail of the checked colour categories (nothing in previews).
    void ProcessMicroStructure(const SPostProcessingSettings &settings, IKernelRunner &runner, int fullWidth,
                               int fullHeight, bool preview, uint16_t *buffer, int width, int height) const;
    // Analog and fractal film grain of full-size runs.
    void ProcessGrain(const SPostProcessingSettings &settings, IKernelRunner &runner, int fullWidth,
                      int fullHeight, bool preview, uint16_t *buffer, int width, int height) const;

    // The exposure model's protection mask: builds the mask of `kind` for the
    // image in the optimizer buffers (with a snapshot of the image) and
    // returns true when it did. Without a function installed no mask is built.
    using MaskByKindFunction = std::function<bool(CExposureSeries &series, uint16_t *image, int width, int height,
                                                  int fullWidth, int fullHeight, int kind)>;
    static void SetMaskByKindFunction(MaskByKindFunction function);
    static bool CalcSeriesMaskByKind(CExposureSeries &series, uint16_t *image, int width, int height,
                                     int fullWidth, int fullHeight, int kind);

    QVector<SPPOperator> m_vecOperators;
    QString m_strDisplayName;
    QString m_strCategory; // "user" marks a user preset
    QString m_strFilePath;
    bool m_bAppend = false; // while set, LoadPreset keeps the stack and the header
    bool m_bModified = false;
    bool m_bRecalc = false;
    bool m_bRecalcCurrent = false;
    uint32_t m_uiTimeStamp = 0; // seconds since 1970 UTC
    float m_fGreyScaleColor = 0.0f;
    float m_fGreyScaleSaturation = 0.0f;
    int32_t m_iStructureType = 0;
    float m_fStructureSmooth = 0.0f;
    float m_fStructureValue[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    uint32_t m_uiStructureColor[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}; // 0xRRGGBB
    bool m_bShowStructure = false;
    int32_t m_iFilmType = 0;
    float m_fFilmIntensity = 0.0f;
    float m_fFilmGraining = 0.0f;
    CExposureSeries *m_pExposureSeries = nullptr; // not owned
    QString m_strSearchTagTranslated;
    QString m_strSearchTag;
};
