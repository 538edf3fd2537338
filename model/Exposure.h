// One loaded image of the exposure series: its full-size and preview images,
// the luminance and weight maps the merge uses, the file it came from, its
// flags within the series and its photographic metadata. The series creates
// it, gives it path and bitmap (SetSource) and prepares it (Prepare), which
// runs the load-time pre-processing.
#pragma once

#include "model/IExposure.h"
#include "model/imagefiles/RAWLoadSettings.h"

#include <QMap>
#include <QPixmap>
#include <QString>

#include <cstdint>

struct FIBITMAP;
struct MP_Params;
class IKernelRunner;

class CExposure : public IExposure
{
public:
    CExposure();
    ~CExposure() override;

    // Allocates the luminance maps anew and the weight maps only when they
    // do not exist yet (painted weights survive a reload), then the images.
    bool Allocate() override;
    // Zeroes both weight maps the first time only.
    void ClearMasks() override;
    // Takes path, file name and size from a loaded bitmap (touches no
    // buffer); without a bitmap reports the load failure and returns false.
    virtual bool SetSource(const QString &path, FIBITMAP *bitmap);
    // Allocates, pre-processes the bitmap (released here in every case) and
    // measures the average luminance. `previewLuminance` is the mean
    // luminance of a RAW file's embedded preview, negative when there is none.
    virtual bool Prepare(FIBITMAP *bitmap, float previewLuminance);
    // The load-time pre-processing: conversion, RAW brightness matching, the
    // RAW development settings' corrections and the preview. Releases the
    // bitmap and sets it to null.
    virtual bool PreProcess(FIBITMAP *&bitmap, float previewLuminance);

    // Re-exposes preview and full image from the current exposure value to
    // `value` (0..1, 0.5 as loaded); returns the new average luminance.
    float ReExpose(float value);
    // With a master: a re-exposed copy of it in the current mode (a negative
    // value stands for 0.5). Without one: back to an exposure read from its
    // file. False when that cannot be done.
    bool CreateSynthetic(const CExposure *master, float value);
    // Reads the source file again and repeats the pre-processing; a file of
    // another size is refused and leaves the exposure unchanged.
    bool ReloadFromFile();

    // Matches a RAW image's brightness to its embedded preview, with the
    // normalisation and optimisation steps that follow it.
    void MatchRawLuminance(float previewLuminance);
    // One run of the shadow/light balance on the full-size image.
    void BalanceShadowLight(float strength);

    // --- Metadata --------------------------------------------------------
    // Titles and HTML tables of the metadata groups, keyed by FreeImage's
    // model number; the file is read on the first request.
    void GetExifMap(QMap<unsigned int, QString> &titles, QMap<unsigned int, QString> &tables);
    // Reads the metadata groups and fields from the source file; counts as
    // loaded also when the file cannot be read.
    void LoadExif();
    // Seconds since 1980-01-01 00:00:00 from the bitmap's "DateTime" tag,
    // -1 without a usable one.
    void ParseCaptureTime(FIBITMAP *bitmap);
    // Each non-empty text replaces its field; references are upper-cased.
    void SetGpsTexts(const QString &latitudeRef, const QString &longitudeRef, const QString &latitude,
                     const QString &longitude);
    // The GPS position as decimal degrees ("%.8f"), empty without one. The
    // reference (N/S, E/W) is not applied.
    QString GetGpsLatitudeDecimal() const;
    QString GetGpsLongitudeDecimal() const;

    // --- Pictures --------------------------------------------------------
    // The colour image of the current mode fitted into the box (no box: the
    // whole image, and the border colour is measured from it). Pictures
    // below 500 pixels on a side come from the preview image.
    QPixmap CreateFittedPixmap(int width, int height);
    // The luminance map of the current mode with the weight map over it, in
    // grey, fitted into the box.
    QPixmap CreateWeightMapPixmap(int width, int height);
    // The histogram graphic; (-1, -1) draws it at the current mode's size.
    QPixmap CreateHistogramPixmap(int width, int height, bool showLuminance, bool showRed, bool showGreen,
                                  bool showBlue, bool cumulative);

    // --- Geometry (all four buffers together) ---------------------------
    // Keeps columns x0..x1-1 and rows y0..y1-1 in place; the preview weight
    // map is zeroed and, with `rebuildPreviews`, preview image and weights
    // are made again from the full size. A rectangle that does not lie
    // inside the image is refused (false, nothing changed).
    bool Crop(int x0, int y0, int x1, int y1, bool rebuildPreviews);
    // Left-right mirror, top-bottom flip and quarter turns of the full-size
    // and preview images and weight maps; false, with nothing changed, when
    // the temporary buffer cannot be had.
    bool Mirror();
    bool Flip();
    bool RotateLeft();
    bool RotateRight();
    // New preview image and maps for the current preview budget (the weight
    // map zeroed); false when memory runs out.
    bool ResizePreviewBuffers();

    QString GetFilePath() const { return m_strFilePath; }
    QString GetFileName() const { return m_strFileName; }
    QString GetCameraMake() const { return m_strMake; }
    QString GetCameraModel() const { return m_strModel; }
    QString GetDateTime() const { return m_strDateTime; }
    QString GetDateTimeOriginal() const { return m_strDateTimeOriginal; }
    QString GetFNumber() const { return m_strFNumber; }
    QString GetExposureTimeText() const { return m_strExposureTime; }
    QString GetFocalLength() const { return m_strFocalLength; }
    int GetISO() const { return m_iISO; }

    // The RAW development settings the pre-processing reads: a copy handed
    // over by the thread that owns the RAW window, so loads on other threads
    // never touch it. The window's defaults until set.
    void SetRAWLoadSettings(const SRAWLoadSettings &settings) { m_RAWSettings = settings; }
    const SRAWLoadSettings &GetRAWLoadSettings() const { return m_RAWSettings; }
    // Where kernels run; null brings back the program's runner (OpenCL or
    // processor). The runner must outlive its use.
    void SetKernelRunner(IKernelRunner *runner);

    QString m_strFilePath;
    QString m_strFileName;
    QMap<unsigned int, QString> m_mapExifTitles;
    QMap<unsigned int, QString> m_mapExifTables;
    bool m_bExifLoaded = false;
    float m_fAvgLuminance = 0.0f;
    float m_fGlobalWeight = 0.5f;
    // Seconds since 1980-01-01 00:00:00, -1 unknown; 64 bits, because the
    // accepted years reach past 2038.
    int64_t m_iCaptureTime = -1;
    int m_iISO = -1;
    int m_iResolutionX = 0;
    int m_iResolutionY = 0;
    QString m_strMake;
    QString m_strModel;
    QString m_strFNumber;
    float m_fExposureTime = 0.0f;
    QString m_strExposureTime;
    QString m_strGpsLatitudeRef;
    QString m_strGpsLongitudeRef;
    QString m_strGpsLatitude;
    QString m_strGpsLongitude;
    QString m_strDateTime;
    QString m_strDateTimeOriginal;
    QString m_strFocalLength;
    uint16_t *m_pLuminance = nullptr;
    int16_t *m_pWeightMap = nullptr;
    uint16_t *m_pPreviewLuminance = nullptr;
    int16_t *m_pPreviewWeightMap = nullptr;
    bool m_bMasksCleared = false;
    bool m_bMaster = false;
    bool m_bDark = false;
    bool m_bFlat = false;
    bool m_bActive = true;
    bool m_bSynthetic = false;
    float m_fExposureValue = 0.5f;
    bool m_bSyntheticPreviewMode = false;

protected:
    // Path, file name and size from the bitmap; the preview size within
    // `previewMegapixels`.
    void TakeSource(const QString &path, FIBITMAP *bitmap, float previewMegapixels);
    void ReleaseLuminanceMaps();
    // Reports `text` translated in the context "IExposure", after
    // `fileName` and ": ", at step `step`.
    static void Report(const QString &fileName, int step, const char *text, int severity);

private:
    // Fills the tables and fields from one bitmap's metadata.
    void ReadExifGroups(FIBITMAP *bitmap);
    // The current mode's size (preview or full).
    void CurrentModeSize(int &width, int &height) const;
    // Runs a kernel in place on an RGB16 image with the model's fixed
    // transfer settings (no progress, upload and read-back).
    void RunKernel(const char *kernel, uint16_t *image, unsigned width, unsigned height, MP_Params &params);
    void LuminanceDeNoise(int quality);

    SRAWLoadSettings m_RAWSettings;
    IKernelRunner *m_pKernelRunner;
};

// The window's colour temperature as the white-value factors read it:
// 1000..16500 K mirrored (1000 K becomes 16500 K, about 6484.7 K stays);
// other values unchanged.
float MirrorColourTemperature(float kelvin);

// The file name of a path: the part after the last backslash and the part
// after the last slash, whichever is shorter.
QString ExposureFileName(const QString &path);
