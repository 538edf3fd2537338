// One loaded image of the exposure series: its full-size and preview images,
// the luminance and weight maps the merge uses, the file it came from, its
// flags within the series and its photographic metadata. The series creates
// it, gives it path and bitmap (SetSource) and prepares it (Prepare), which
// runs the load-time pre-processing.
#pragma once

#include "model/IExposure.h"
#include "model/RAWLoadSettings.h"

#include <QMap>
#include <QString>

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

    QString GetFilePath() const { return m_strFilePath; }
    QString GetFileName() const { return m_strFileName; }
    QString GetCameraMake() const { return m_strMake; }
    QString GetCameraModel() const { return m_strModel; }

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
    int m_iCaptureTime = -1; // seconds since 1980-01-01 00:00:00, -1 unknown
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

private:
    void ReleaseLuminanceMaps();
    // Runs a kernel in place on an RGB16 image with the model's fixed
    // transfer settings (no progress, upload and read-back).
    void RunKernel(const char *kernel, uint16_t *image, unsigned width, unsigned height, MP_Params &params);
    void LuminanceDeNoise(int quality);
    // Reports `text` translated in the context "IExposure", after
    // `fileName` and ": ", at step `step`.
    static void Report(const QString &fileName, int step, const char *text, int severity);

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
