// The document model behind the loaded image: the exposures made from the
// loaded file, the master among them, the synthetic exposures derived from
// it, the merged working image (the series' own IExposure images), the merge
// operator's kernel name and parameter slots, and a snapshot of the merge
// inputs, so that an edit that changes nothing does not merge again. Its
// state belongs to the project (IProject).
//
// A series is used by one thread at a time. Constructing it makes it the
// current series of the constructing thread (CurrentExposureSeries.h);
// destroying it on that thread clears that thread's pointer.
#pragma once

#include "app/project/IProject.h"
#include "model/HDRInputState.h"
#include "model/IExposure.h"
#include "model/imagefiles/RAWLoadSettings.h"
#include "model/RawModuleData.h"
#include "model/SExp.h"
#include "model/SeriesScratchBuffer.h"

#include <QString>

#include <cstdint>
#include <thread>
#include <vector>

class CExposure;
class CImageLoader;
class IKernelRunner;

class CExposureSeries : public IExposure, public IProject
{
public:
    enum class ERole
    {
        // The main window's series: registered as a project part.
        eDocument,
        // A series of the batch window or of batch processing: never
        // registered, and never the GUI thread's current series, so saving
        // a project cannot write a batch group over the user's image.
        eBatch
    };

    explicit CExposureSeries(ERole role = ERole::eDocument);
    ~CExposureSeries() override;

    // --- Project (keys and data files of the series) ---------------------
    bool SaveProject(QSettings *settings, const QString &dataPath) override;
    void LoadProject(QSettings *settings, const QString &dataPath) override;

    // --- Loading (ExposureSeriesLoad.cpp) -----------------------------------
    // Loads the entries' files in parallel, scales them, adds the exposure,
    // chooses the master and, when an exposure was added, prepares and
    // merges the series. Entries with an empty path are skipped. Every
    // bitmap is either taken by the series or unloaded: none is left in the
    // entries afterwards.
    void LoadSeries(VecSExp &entries);
    // The files the last LoadSeries left unloaded because the series already
    // held its image (a bracket or a video's frames handed over as a list).
    int LoadLeftOver() const { return m_iLoadLeftOver; }
    // What the user is told about `count` files left over.
    static QString LeftOverNotice(int count);

    // --- The list ---------------------------------------------------------
    // Makes an exposure from the entry's bitmap and appends it (a series
    // holds one loaded image). True when the list now holds exactly one
    // exposure, also when this image was refused because it already did.
    // The entry's bitmap is set to null once the exposure took it (accepted,
    // or released by a failed preparation); a bitmap still set afterwards
    // is the caller's to unload.
    bool AddExposure(SExp &entry);
    // Appends an exposure of the batch window (at most three, then sorted
    // by luminance) and takes it over; with three already it is left to the
    // caller, who sees that the count did not grow.
    void AddBatchExposure(CExposure *exposure);
    // Ascending average luminance; equal values and NaN stay where they are.
    void SortByLuminance();
    // Exchanges two list entries; indices outside the list do nothing.
    void SwapExposures(int first, int second);
    // Chooses the master among the exposures that are not synthetic; a new
    // master re-makes the synthetic exposures and reads its EXIF data.
    void UpdateMaster();
    // Removes `exposure` (destroyed when `destroy` is set). The master is
    // removed only with `force`, which then chooses a new master.
    void RemoveExposure(CExposure *exposure, bool destroy, bool force);
    // As RemoveExposure; after a removal the rest gets a master and is
    // merged again (without force).
    void RemoveExposureAndRecalc(CExposure *exposure, bool destroy, bool force);

    // --- Synthetic exposures ----------------------------------------------
    // With an exposure: a synthetic one becomes a loaded one again, any
    // other becomes a synthetic copy of the master. Without one: a new
    // synthetic exposure of exposure value `value` is added at the end
    // (`append`) or the front. With `recalc` and the real-time mode on, the
    // series is merged again. True when the list holds exactly one exposure.
    bool AddSyntheticExposure(CExposure *exposure, float value, bool append, bool recalc);
    // Re-makes every synthetic exposure from the master at its own exposure
    // value; without a master nothing is done.
    void CreateSyntheticExposures();

    // --- Accessors (index clamped into the list; the preview or the
    // full-size buffer by the run-time preview mode; null or empty for an
    // empty series) ----------------------------------------------------------
    uint16_t *GetExposureImage(int index) const;
    uint16_t *GetExposureLuminance(int index) const;
    int16_t *GetExposureWeightMap(int index) const;
    QString GetExposureFileName(int index) const;
    int ExposureCount() const { return int(m_vExposures.size()); }
    int CountActiveExposures() const;
    QString GetHDRKernelName() const { return m_strHDRKernel; }
    QString GetHDRMethod() const { return GetHDRKernelName(); }

    // --- Camera and output names (ExposureSeriesNames.cpp) -----------------
    // Maker and model of the master's camera (" - ISO n" with `withISO` and a
    // known ISO), the maker's spelling taken from the known makers' table;
    // empty when unknown.
    QString GetCameraText(bool withISO) const;
    // The camera text with ISO, "Unknown" when empty; `fileNameSafe`
    // replaces every character a file name should not hold by "_".
    QString GetCameraData(bool fileNameSafe) const;
    // A base name for an output file from the loaded (not synthetic) files'
    // names: the first name, then what differs of each further one after a
    // "_"; shortened to first, second and last when longer than
    // `maximumLength`. Sorted descending for a hand-over from "Lightroom".
    QString GetDefaultFileName(int maximumLength) const;

    // --- Merge --------------------------------------------------------------
    // Computes the series image; without `force` only when the merge inputs
    // differ from the snapshot (which it clears). True when an image was
    // computed: false also when no exposure is active (nothing is copied).
    bool CalcHDR(bool force);
    // Merges started (the snapshot check passed), for the callers' checks.
    int m_iCalcHDRRuns = 0;

    // --- Preparation, previews and weights (ExposureSeriesPreparation.cpp,
    // ExposureSeriesPreviews.cpp, ExposureSeriesMerge.cpp) --------------------
    // The enabled preparation steps of the RAW development settings:
    // alignment, exposure optimisation, synthetic exposures, de-ghosting.
    // `only` (a newly added exposure) restricts the alignment to it and
    // skips de-ghosting; null after loading a series.
    void RunImagePreparation(CExposure *only);
    // Spreads the brightness of the loaded exposures over a power curve
    // between the darkest and the brightest (three exposures or more).
    void OptimizeLatitude();
    // The engine's luminance weights: from the master's image with the
    // option "luminance/auto", else the user's fixed weights.
    void CreateLuminanceRGBFromMaster();
    // Fits the preview budget to the image view (preview size modes 1 and 2)
    // and rebuilds every preview when the preview size changes.
    void RebuildPreviews();
    // New preview buffers of the series and its exposures for the budget.
    void ReallocatePreviews();
    // Zeroes every weight map, full size and preview.
    void ClearWeightMaps();
    // Sets each exposure's global weight by the exposure dock's preset 0..4.
    void CalcGlobalHDRWeights(int index);
    // Alignment of the loaded exposures (or of `only`) to the master, in
    // place, with the steps switched on, in one pass or (with
    // `severalPasses`) up to the quality preset's maximum; `autoCrop` crops
    // the series to what every aligned image still covers; detail steps run
    // from pass `firstDetailPass` on. And the de-ghosting, which marks moved
    // regions in the exposures' weight maps (added to what the maps hold)
    // and smooths the marks; arguments 0..1 as the RAW window's sliders.
    // Virtual so that tests record the requests.
    virtual void CalcAlignment(int firstDetailPass, bool displacement, bool rotation, bool zoom, bool detail,
                               bool microDetail, float radius, float quality, bool autoCrop, int interpolation,
                               bool severalPasses, CExposure *only);
    virtual void CalcDeGhosting(float strength, float gradient, float gradientMinimum, int curveFlags);

    // --- Memory reserve -----------------------------------------------------
    // Held while a loading or synthetic-exposure operation runs, so that the
    // memory it needs stays free. False when the reserve could not be had;
    // the caller still releases (the user is counted either way).
    bool AcquireMemoryReserve() { return m_MemoryReserve.Acquire(); }
    // One user less; the reserve is freed with the last. Returns the users
    // left (0 also when there was none).
    unsigned ReleaseMemoryReserve() { return m_MemoryReserve.Release(); }
    unsigned ReleaseScratchBuffer() { return ReleaseMemoryReserve(); }

    // What the exposures the series makes use: the RAW development settings
    // (a copy handed over by the thread that owns the RAW window) and the
    // kernel runner (null: the program's). Given to the exposures already in
    // the list as well.
    void SetRAWLoadSettings(const SRAWLoadSettings &settings);
    const SRAWLoadSettings &GetRAWLoadSettings() const { return m_RAWSettings; }
    void SetKernelRunner(IKernelRunner *runner);

    // --- Protection masks and RAW development --------------------------------
    // Builds the protection mask of `kind` for `image` in the engine's
    // optimizer buffers (mask filled with 65535 first, the unprocessed image
    // copied beside it); `show` 1 paints the mask over the image. A kind < 1
    // does nothing; a kind without an entry leaves the full mask.
    void CalcMaskByKind(uint16_t *image, int width, int height, int seriesWidth, int seriesHeight, int show,
                        int kind, float softening);
    // Develops `source` into `destination` with the RAW module's settings;
    // each kernel reports progress at step `progressStep`, placed from
    // `progressStart` over `progressSpan` (offsets divided by `progressDivisor`).
    // One development runs at a time in the process.
    void CalcRAWDevelopment(const SRawModuleData &data, int width, int height, const uint16_t *source,
                            uint16_t *destination, int progressStep, float progressStart, float progressSpan,
                            float progressDivisor);
    // --- Geometry of the whole series, RAW development, similarity --------
    // Crops the series and every exposure to columns left..right-1 and rows
    // top..bottom-1; `rebuildPreviews` makes the exposures' previews again
    // from the cropped images (else the caller rebuilds them). The series'
    // own buffers are renewed only where they existed. -1 for a box outside
    // the images or empty, or when memory runs out (see
    // ExposureSeriesGeometry.h for what is kept then); 0 on success.
    int Resize(int left, int top, int right, int bottom, bool rebuildPreviews);
    // Mirror, flip and quarter turns of every exposure; the turns swap the
    // series' sizes. -1 when an exposure could not be changed: the others
    // are changed back and the sizes kept.
    int Mirror();
    int Flip();
    int RotateLeft();
    int RotateRight();
    // Develops every loaded exposure (not synthetic, dark or flat) in place
    // with a copy of `settings`, then the selective masks and the synthetic
    // exposures follow. A null pointer does nothing.
    void DevelopRAWSeries(const SRawModuleData *settings);
    // How much `candidate` (not in the series) looks like the series: 0 for
    // another size or file extension or missing memory, else the mean bitmap
    // agreement with a sample of the exposures, lowered by its time distance.
    float CalcSimilarity(const CExposure *candidate);

    // The runner of the kernels run through the OpenCL manager (the
    // program's unless one was set) and of the mask kernels called directly
    // by their kernel-list entries (null brings back the entries).
    IKernelRunner &KernelRunner() const;
    void SetMaskKernelRunner(IKernelRunner *runner) { m_pMaskKernelRunner = runner; }
    IKernelRunner &MaskKernelRunner() const;

    // Members in the order the series' project and merge code expects them.
    std::vector<CExposure *> m_vExposures; // owned
    CExposure *m_pMaster = nullptr;        // the exposure flagged Master, in the list
    QString m_strHDRKernel;                // the merge operator's kernel name
    float m_fParameters[kHDRParameterSets][kHDRParameterValues] = {};
    CSeriesScratchBuffer m_MemoryReserve; // the 168,000,000-byte reserve with its users
    float m_fDynamicRange = 1.0f;         // shown by the operator dock; the series never changes it
    int m_iDepthMapWidth = 0;
    int m_iDepthMapHeight = 0;
    uint16_t *m_pDepthMap = nullptr; // never filled by the series; freed with it
    SHDRInputState m_InputState;

protected:
    // The loader LoadSeries runs (with the series' settings copy) and the
    // reserve it takes; tests script both.
    virtual CImageLoader *NewImageLoader() const;
    virtual bool AcquireLoadReserve() { return AcquireMemoryReserve(); }

private:
    // The exposure at `index` clamped into the list; null for an empty list.
    CExposure *ExposureAt(int index) const;
    // Gives a new exposure the series' settings and runner.
    void Equip(CExposure &exposure) const;
    // The series' out-of-memory message (step 2, error).
    static void ReportNoMemory();
    bool HoldsOneExposure() const { return m_vExposures.size() == 1; }
    // Removes `exposure` as RemoveExposure does, without choosing a master;
    // false when nothing was removed.
    bool TakeOut(CExposure *exposure, bool destroy, bool force);

    // The thread whose current-series pointer this series set (none for a
    // batch series made on the GUI thread).
    std::thread::id m_CurrentOn;
    bool m_bMadeCurrent = false;
    SRAWLoadSettings m_RAWSettings;
    int m_iLoadLeftOver = 0;
    IKernelRunner *m_pKernelRunner = nullptr;
    IKernelRunner *m_pMaskKernelRunner = nullptr;
};

// Ascending average luminance in the series' pass scheme (the list and the
// master choice sort alike); equal values and NaN keep their order.
void SortExposuresByLuminance(std::vector<CExposure *> &list);

// Captures the merge inputs of `series` into its snapshot (null: nothing).
void StoreHDRInputState(CExposureSeries *series);
// True when the merge inputs of `series` differ from its snapshot (a null
// series always counts as changed); `reset` clears the snapshot afterwards.
bool HasHDRInputChanged(CExposureSeries *series, bool reset);
