// A recording host for the docks: installs itself for its lifetime in
// place of the main window, answers the window services like the program's
// stand-in, and logs every dock service call in order together with the
// engine's module flags at the moment of the call, so a test sees both the
// order of a dock's calls and what the dock had switched around them.
#pragma once

#include "gui/toolkit/DockHost.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>
#include <vector>

namespace testsupport
{
// The process-wide engine flags the docks switch while they prepare windows.
struct SDockEngineFlags
{
    int iStencilActive = 0;
    int iSelectivePainterActive = 0;
    int iColorModuleActive = 0;
    int iModuleWindowOpen = 0;
    int iDialogOpen = 0;

    static SDockEngineFlags Now();
    bool operator==(const SDockEngineFlags &other) const = default;
};

class CRecordingDockHost : public CStandInDockHost
{
public:
    CRecordingDockHost();
    ~CRecordingDockHost() override;

    // Recorded, then m_OnUpdate runs (a test's stand-in for the
    // recomputation, which may change m_ResultImage).
    void updateCurrentPostProcessing() override;
    std::function<void()> m_OnUpdate;
    // The result m_ResultImage of m_iResultWidth x m_iResultHeight RGB16
    // pixels (null while either is 0); the browser a test hands in.
    const uint16_t *GetCurrentResultImage(int &width, int &height) override;
    HDRAlgorithmBrowser *variantBrowser() override { return m_pVariantBrowser; }
    std::vector<uint16_t> m_ResultImage;
    int m_iResultWidth = 0;
    int m_iResultHeight = 0;
    HDRAlgorithmBrowser *m_pVariantBrowser = nullptr;
    // The image dialog is recorded and answers m_strOpenImageAnswer.
    QString OpenImageFileDialog() override;
    QString m_strOpenImageAnswer;
    // Recorded as "WriteResultImage(<file name>,<width>x<height>,<quality>)";
    // m_OnWriteResultImage (a test's writer) does the writing, false without.
    bool WriteResultImage(const QString &path, const uint16_t *image, int width, int height, int quality) override;
    std::function<bool(const QString &path, const uint16_t *image, int width, int height)> m_OnWriteResultImage;
    bool isPresetsDockVisible() override { return m_bPresetsDockVisible; }
    bool m_bPresetsDockVisible = true;
    // The image view: present unless a test says otherwise; its view state
    // calls are recorded, and the preview-mode toggle is recorded before
    // m_OnTogglePreview runs (a test's stand-in for the switch).
    bool hasImageView() override { return m_bHasImageView; }
    bool m_bHasImageView = true;
    void StoreViewState() override;
    void RestoreViewState() override;
    void togglePreviewModeButton() override;
    std::function<void()> m_OnTogglePreview;
    void WaitForPresetPreviews() override;
    void ResetPresetPreviewStates(bool highlight) override;
    // Recorded with their values: "setFilmTypeOnAllPresets(3)",
    // "setGreyScaleOnAllPresets(0,0.3333)" (four decimals, zeros dropped).
    void setFilmTypeOnAllPresets(int filmType) override;
    void setGreyScaleOnAllPresets(float color, float saturation) override;
    // "setStructureDetectionOnAllPresets(3,0.25,1,1,1,1,0,dfbf1f,1f1fdf,dfdfdf,df1fdf)".
    void setStructureDetectionOnAllPresets(int type, float smooth, float value1, float value2, float value3,
                                           float value4, bool show, int colour1, int colour2, int colour3,
                                           int colour4) override;
    // "setCalculationFlags(1,0)".
    void setCalculationFlags(bool automatic, bool perPixel) override;
    void highlightPostProcessingDockWidget() override;
    // Answers m_bPostProcessingMode; not recorded.
    bool isPostProcessingMode() override { return m_bPostProcessingMode; }
    bool m_bPostProcessingMode = true;

    // The module windows and documents: each call recorded by its name
    // ("ShowStencilPainter", "setUndo", ...), then answered by the test's
    // values. The transfer window and the mask file keep what they were
    // handed; the painter's record is the test's (null: no painter).
    uint16_t *GetPostProcessingResult(int &width, int &height) override;
    void setUndo() override;
    void SaveFocusPeakingMask(int width, int height, const uint16_t *mask) override;
    bool ShowStencilPainter(uint16_t *rgb16, int width, int height) override;
    bool ShowColorModule() override;
    bool ShowSelectivePainter(int mode) override;
    bool ShowSelectivePainterForType(int mode, SSePa_TypeId type) override;
    SSePa_TypeId ShowSelectivePainterTransfer(int kind, uint16_t *buffer, int width, int height, int mode,
                                              bool fromPostProcessing) override;
    const SSePa_CalcParams *selectivePainterParams() override { return m_pSelectivePainterParams; }
    HDRStatistic *statistic() override { return m_pStatistic; }
    bool m_bWindowResult = true;
    SSePa_TypeId m_TransferAnswer;
    const SSePa_CalcParams *m_pSelectivePainterParams = nullptr;
    HDRStatistic *m_pStatistic = nullptr;
    // What the last window or file call was given.
    struct SHandedOver
    {
        int kind = 0;
        int mode = 0;
        int width = 0;
        int height = 0;
        bool fromPostProcessing = false;
        std::vector<uint16_t> pixels; // a copy, samples per pixel by kind
    };
    SHandedOver m_HandedOver;

    // The parameter pages' services. The texture choice is recorded as
    // "ChooseTexture", runs m_OnChooseTexture (what happens while the
    // selector is open) and answers m_iTextureAnswer, or the slider's value
    // when none is set; "MarkProjectModified" is recorded; the slider text
    // is kept, and the last one that was not empty (not recorded: the
    // preview sets it at every rendered step).
    int ChooseTexture(const HDRSlider &slider) override;
    void MarkProjectModified() override;
    void SetSliderInfoText(const QString &text) override
    {
        m_strSliderInfoText = text;
        if (!text.isEmpty())
            m_strLastShownSliderInfoText = text;
    }
    std::optional<int> m_iTextureAnswer;
    std::function<void()> m_OnChooseTexture;
    QString m_strSliderInfoText;
    QString m_strLastShownSliderInfoText;
    // The geometry painter and the gradient chooser, recorded by name: the
    // painter runs m_OnGeometryPainter (a script that paints into the
    // picker) and answers its result, m_bWindowResult without one; the
    // chooser answers m_iGradientAnswer.
    bool ShowGeometryPainter(IPositionPicker &picker, const QString &title) override;
    int ChooseGradientPreset() override;
    std::function<bool(IPositionPicker &picker, const QString &title)> m_OnGeometryPainter;
    int m_iGradientAnswer = -1;

    // The undo timeline: the counts answer m_iChangeCount and m_iUndoLevel;
    // "UpdateUndoMenu(<level>)" (storing the level), "SyncTimelineAction",
    // "SaveUndoPoint" and "loadUndoLevel(<index>)" are recorded, the last two
    // then run the test's stand-in for the main window's work.
    int changeCount() override { return m_iChangeCount; }
    int undoLevel() override { return m_iUndoLevel; }
    void UpdateUndoMenu(int level) override;
    void SyncTimelineAction() override;
    void SaveUndoPoint() override;
    void loadUndoLevel(int index) override;
    int m_iChangeCount = 0;
    int m_iUndoLevel = -1;
    std::function<void()> m_OnSaveUndoPoint;
    std::function<void(int index)> m_OnLoadUndoLevel;

    // The loupe, sections and exports. The series image is m_SeriesImage of
    // m_iSeriesWidth x m_iSeriesHeight (null while either is 0), not
    // recorded (asked at every move); the mouse is over the view's picture
    // while m_bMouseInside. Recorded: "ShowCompareWindow(<title>,<w1>x<h1>,
    // <w2>x<h2>)" (what it was handed kept in m_CompareImages),
    // "CalcSeriesHDR(true)" (answering m_bHasSeries), "rawModule",
    // "SaveWebAnimation(<quality>,<author>,<title>)", "ExportVideo(...)"
    // alike, "exportToSourceApplication", "exit".
    const uint16_t *GetSeriesImage(int &width, int &height) override;
    std::vector<uint16_t> m_SeriesImage;
    int m_iSeriesWidth = 0;
    int m_iSeriesHeight = 0;
    // The gallery's unprocessed master is the series image above; its
    // camera answers m_strCameraModel and m_iIso. Not recorded.
    const uint16_t *GetMasterExposureImage(int &width, int &height) override { return GetSeriesImage(width, height); }
    void MasterCameraInfo(QString &model, int &iso) override
    {
        model = m_strCameraModel;
        iso = m_iIso;
    }
    QString m_strCameraModel;
    int m_iIso = 0;
    bool isImageViewMouseInside() override { return m_bMouseInside; }
    bool m_bMouseInside = true;
    void ShowCompareWindow(const QString &title, const uint16_t *original, int originalWidth, int originalHeight,
                           const uint16_t *processed, int processedWidth, int processedHeight) override;
    struct SCompareImages
    {
        const uint16_t *original = nullptr;
        const uint16_t *processed = nullptr;
    };
    SCompareImages m_CompareImages;
    bool CalcSeriesHDR(bool force) override;
    bool m_bHasSeries = false;
    void rawModule() override;
    void SaveWebAnimation(int quality, const QString &author, const QString &title) override;
    void ExportVideo(int quality, const QString &author, const QString &title) override;
    void exportToSourceApplication() override;
    // Recorded, then m_OnExit runs (a look at the state the program closes
    // in).
    void exit() override;
    std::function<void()> m_OnExit;

    // The add-on table: entry i of m_Addons answers GetAddonXmlFile(i) and
    // IsAddonActive(i) as it stands (names are not checked here, so a test
    // can hand the dock any name); indices beyond it have no add-on. Not
    // recorded: the dock asks every entry at construction.
    struct SAddon
    {
        QString xmlFile;
        bool active = false;
    };
    QVector<SAddon> m_Addons;
    QString GetAddonXmlFile(int index) override;
    bool IsAddonActive(int index) override;
    // Resetting every effect and copying the result to the source, recorded
    // by name: "ClearSelectivePainter", "ClearColorModule" and
    // "ClearStencilPainter" (answering m_bHasModuleWindows), "CalcHDRWithProgress"
    // (then m_OnCalcHDR runs) and "toggleRealtimeModeButton", which flips
    // m_bRealtimeChecked as the button would. The undo point ("setUndo")
    // runs m_OnSetUndo after it was recorded (a look at the state it keeps).
    bool ClearSelectivePainter() override;
    bool ClearColorModule() override;
    bool ClearStencilPainter() override;
    bool isRealtimeModeButtonChecked() override { return m_bRealtimeChecked; }
    void toggleRealtimeModeButton() override;
    void CalcHDRWithProgress() override;
    bool m_bHasModuleWindows = true;
    bool m_bRealtimeChecked = false;
    std::function<void()> m_OnCalcHDR;
    std::function<void()> m_OnSetUndo;

    // The looks made from images. "LoadImageWithProgress(<file name>)" is
    // recorded, then m_OnLoadImage (a test's loader) answers; -1 without
    // one.
    int LoadImageWithProgress(const QString &path, int width, int height, uint16_t *rgb16, int &fileWidth,
                              int &fileHeight) override;
    std::function<int(const QString &path, int width, int height, uint16_t *rgb16, int &fileWidth,
                      int &fileHeight)>
        m_OnLoadImage;

    struct SCall
    {
        // The service's name; ResetPresetPreviewStates adds "(true)" or
        // "(false)".
        QString name;
        SDockEngineFlags flags;
    };
    QVector<SCall> m_Calls;

    // The names of the calls so far, in order.
    QStringList Names() const;
    void Clear() { m_Calls.clear(); }

private:
    void Record(const QString &name);
};
} // namespace testsupport
