// A series box of the batch window: a group box holding one found image as
// its own exposure series, a row of thumbnails, the preview of the
// developed result and a context menu. Ticked boxes are processed by a run;
// from the menu, or by a double-click on the preview, the user opens the
// series as a project, deactivates the box or removes it. The box's series
// is a batch series: never registered as a project part and never the GUI's
// current series.
#pragma once

#include "model/SExp.h"

#include <QGroupBox>
#include <QSize>
#include <QVarLengthArray>

#include <cstdint>
#include <memory>

struct BatchRunPlan;
struct HDRMergeSettings;
struct SPostProcessingSettings;
struct FIBITMAP;
struct SBatchRunBox;
class CExposure;
class CExposureSeries;
class CPostProcessing;
class HDRPreviewLabel;
class QAction;
class QLabel;
class _HDRExposureLabel;

// The label whose picture the window's hover label shows, or null; true
// while a box's context menu is open (the hover preview then stays hidden).
extern QLabel *g_pBatchHoverSource;
extern bool g_bBatchMenuOpen;
// Clears and hides the window's hover label and forgets its source.
void HideBatchHoverLabel();

class HDRBatchExposureWidget : public QGroupBox
{
    Q_OBJECT

public:
    // `browserMode`: made for the image browser (not checkable, menu only
    // opens the series) rather than for batch processing.
    explicit HDRBatchExposureWidget(bool browserMode, QWidget *parent = nullptr);
    ~HDRBatchExposureWidget() override;

    // Hands `exposure` to the series; true when the series took it (then it
    // owns it and the labels and title follow), false when the caller keeps
    // and deletes it.
    bool AddExposure(CExposure *exposure);
    // Thumbnails, preview picture and title from the series. The box holds
    // one image, so every call refreshes whatever `force` says.
    void RefreshExposureLabels(bool force);
    // The first image's file name without its extension, or with "_" and
    // the extension when the options say so; the run names its files after it.
    void UpdateTitle();
    // m_Files from the series' images, in list order; nothing without a
    // series.
    void RebuildFileList();
    VecSExp GetFileList() const { return m_Files; }
    void DeleteSeries();
    // The preview (HDRBatchExposureWidgetPreview.cpp): with `withHDR` the
    // series merged again, then developed with the chosen preset tile at
    // preview size and shown in the preview label. Nothing without a
    // series, without an image or while the box is not visible.
    void UpdatePreview(bool withHDR);
    // The operator dock's operator and parameters into the series, then its
    // merge; false when no image was computed.
    bool CalcSeriesHDR();
    // The chosen tile's operator stack over the series' image, at preview
    // size while the run-time preview mode is on, else at full size; the
    // result stays in the post-processing slot. False when the series has
    // no image or the slot could not take it.
    bool ApplyPostProcessing();

    // A run's development of one box (HDRBatchExposureWidgetRun.cpp), on
    // the run's thread: they read only the run's snapshot, never a widget.
    // Each loads the box's files at full size into a new batch series
    // (`series`, the caller's afterwards) and merges it with the snapshot's
    // operator. CreateResult then develops it with the snapshot's stack:
    // the full-size post-processing pixels, valid until the next
    // development, or null. CreateHDR32Result merges it to a float RGB
    // bitmap instead, which the caller unloads; null without one.
    static const uint16_t *CreateResult(const BatchRunPlan &plan, const SBatchRunBox &box,
                                        std::unique_ptr<CExposureSeries> &series);
    static FIBITMAP *CreateHDR32Result(const BatchRunPlan &plan, const SBatchRunBox &box,
                                       std::unique_ptr<CExposureSeries> &series);
    // The snapshot's stack over the series' full-size image; false when the
    // image could not be placed in the post-processing slot.
    static bool ApplyPostProcessing(CExposureSeries &series, const BatchRunPlan &plan);
    // What the preview and the run share: the merge operator and its
    // parameters set on a series; and `stack` bound to `series` for the call
    // and run over the series' `image` of `size` (preview or full size),
    // false when the image could not be placed in the post-processing slot.
    static void SetMergeSettings(CExposureSeries &series, const HDRMergeSettings &merge);
    static bool Develop(CPostProcessing &stack, CExposureSeries &series, const uint16_t *image, QSize size,
                        bool preview, const SPostProcessingSettings &settings);

    // `sender` when it is one of the thumbnails that show an image of the
    // series, or the preview label; null otherwise.
    QLabel *FindLabel(QObject *sender) const;

    QVarLengthArray<_HDRExposureLabel *, 256> m_Labels;
    HDRPreviewLabel *m_pPreviewLabel = nullptr;
    CExposureSeries *m_pSeries = nullptr; // owned; null once the box is disabled
    VecSExp m_Files;
    QAction *m_pOpenAction = nullptr;
    QAction *m_pDeactivateAction = nullptr;
    QAction *m_pRemoveAction = nullptr;
    // Set by the window when loading has ended: hover, full menu, double-click.
    bool m_bEditable = false;
    // Where the window keeps the box in its list (see AddSeriesBox).
    quint64 m_iListOrder = 0;
    const bool m_bBrowserMode;

signals:
    void openSeriesAsProject();
    void removeSeries();

public slots:
    void contextMenuClicked();
    void labelEntered();
    void labelLeft();
    void OnPreviewDoubleClicked();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void CreateLabels();
    void CreateActions();
};
