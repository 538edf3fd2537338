// The base of the RAW dialog's preview image and of its exposure tiles: a
// label that asks for one exposure of the current series to be developed
// with the current values on the calculation thread, turns a busy spinner
// while it waits (and a progress ring while its own preview develops), and
// shows the developed picture as its pixmap. A request that cannot start
// (another calculation runs, the dialog's input is locked, no image) stays
// pending and is tried again at the dialog's next update.
#pragma once

#include "gui/toolkit/HelperBuffers.h"
#include "gui/toolkit/ImageView.h"
#include "gui/toolkit/LabelBases.h"

#include <QtGlobal>

#include <cstdint>

class QPainter;
class QTimer;
struct SRawModuleCalcRequest;
struct SRawModuleData;

class CRawModuleLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    // `thumbnail`: an exposure tile (small spinner, no progress ring,
    // developed from the exposure's preview scaled to about 160 x 120).
    CRawModuleLabel(QWidget *parent, bool thumbnail);
    // Waits for this label's calculation, if one still runs.
    ~CRawModuleLabel() override;

    // The RGB16 work buffer of the class: one for the preview image, one
    // shared by every exposure tile (RawModulePreviewBuffer,
    // RawModuleTileBuffer).
    virtual Helper::CGrowingBuffer<uint16_t> &GetCalcBuffer() = 0;
    // Called by ShowImage after the pixmap was set.
    virtual void ImageShown(const SImageView &image) = 0;

    // Prepares source and result of exposure `exposure` of the current
    // series and starts the calculation; nothing while a calculation exists
    // or without the image (the request stays pending).
    void Develop(int exposure, const SRawModuleData &data);
    // The RGB16 image as the label's pixmap; an empty image changes nothing.
    void ShowImage(const SImageView &image);
    // A development was asked for and has not yet started.
    bool IsCalcRequested() const { return m_bCalcRequested; }

    // Starts `request` for `label` unless a calculation exists or the
    // dialog's input is already locked (a pick runs).
    static void StartCalculation(CRawModuleLabel *label, const SRawModuleCalcRequest &request);
    // Waits for a running calculation and drops it without showing its
    // result (the dialog or the label goes away); the input lock stays as
    // it is. Nothing when none exists.
    static void FinishCalculation();

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnProgressTimeout();
    void OnCalcFinished();

protected:
    // A development is wanted: the spinner starts counting (shown after
    // 500 ms, one step every 100 ms) until a result is shown. The derived
    // update operations call it when asked to develop.
    void RequestCalculation();
    // The owner's reset: no pending request, nothing shown, empty views.
    void ResetCalculation();

    // Spinner and progress ring over what the derived class painted;
    // derived classes call it last.
    void paintEvent(QPaintEvent *event) override;
    // The progress ring of radius `a` around the contents' centre.
    void DrawProgress(QPainter &painter, int a);

    bool m_bThumbnail;
    bool m_bCalcRequested = false;
    bool m_bCalcRunning = false;
    bool m_bShowBusy = false;
    int m_iBusyStep = 0; // 0..15, the highlighted spinner dot
    SImageView m_Source;
    SImageView m_Result;
    QTimer *m_pDelayTimer;
    QTimer *m_pBusyTimer;
};

// The two RGB16 work buffers and the ARGB32 display buffer that every label
// shares. Grown only on the GUI thread while no calculation runs.
Helper::CGrowingBuffer<uint16_t> &RawModulePreviewBuffer();
Helper::CGrowingBuffer<uint16_t> &RawModuleTileBuffer();
Helper::CGrowingBuffer<uint32_t> &RawModuleDisplayBuffer();
