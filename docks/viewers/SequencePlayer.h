// The sequence player: the exposures of the current series played as the
// frames of a short film, forwards, backwards or back and forth, with a
// crossfade and a weight-map overlay, above a film strip of all frames that
// serves as the timeline.
#pragma once

#include "docks/viewers/SequenceSettings.h"
#include "gui/toolkit/Dialog.h"
#include "gui/toolkit/HelperBuffers.h"
#include "gui/toolkit/LabelBases.h"
#include "gui/toolkit/SectionFrames.h"

#include <QRectF>

#include <array>
#include <cstdint>

class CExposureSeries;
class HDRSlider;
class QButtonGroup;
class QPushButton;
class QTimer;

namespace GUI
{
class CPushButton;
class CSlider;
} // namespace GUI

class CSequencePlayer;

class CSePlTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CSePlTopControls(CSequencePlayer *player);

    CSequencePlayer *m_pPlayer = nullptr;
    GUI::CPushButton *m_pBlendButton = nullptr;
    GUI::CSlider *m_pWeightSlider = nullptr;

signals:
    void SigUpdate(bool sync);
    void SigUpdateTimeline();

public slots:
    void OnEnableImageBlend(bool on);
    void OnWeightBlendUpdated();
};

class CSePlBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CSePlBottomControls(CSequencePlayer *player);

    CSequencePlayer *m_pPlayer = nullptr;
    GUI::CPushButton *m_pDefaultButton = nullptr;
    QPushButton *m_pCloseButton = nullptr;
};

class CSequenceImageLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    explicit CSequenceImageLabel(CSequencePlayer *player);
    // The picture at the player's position.
    void UpdateImage();

    CSequencePlayer *m_pPlayer = nullptr;
    bool m_bShowFileName = false;
    QRectF m_rectImage;
    Helper::CGrowingBuffer<uint32_t> m_bufPicture;

public slots:
    void OnShowFileName(bool show);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

class CSequenceTimelineLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    explicit CSequenceTimelineLabel(CSequencePlayer *player);
    // The strip (rebuilt when dirty) and the position marker.
    void UpdateTimeline();

    CSequencePlayer *m_pPlayer = nullptr;
    bool m_bStripDirty = false;
    bool m_bDragging = false;
    QRectF m_rectImage;
    Helper::CGrowingBuffer<uint32_t> m_bufPicture;

signals:
    void SigShowFileName(bool show);
    void SigSequencePosRel(float position);

public slots:
    void OnUpdateTimeline();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    float RelativeX(float x) const;
};

class CSequencePlayer : public GUI::CDialog
{
    Q_OBJECT

public:
    explicit CSequencePlayer(QWidget *parent = nullptr);

    // A new project: settings and position back to their defaults; the
    // controls follow at the next show.
    void Reset();
    // The controls set from the settings.
    void SyncControls();
    // Fits speed range and position record to the series' frames.
    void PrepareSequence();

    // The series played (the GUI's current one; null when there is none),
    // its frame count and its frame size by the preview mode.
    static CExposureSeries *Series();
    static int FrameCount();
    static void FrameSize(int &width, int &height);

    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bPlaying = false;
    double m_dLastTick = 0.0;
    float m_fRefreshMs = 0.0f;
    SSequenceSettings m_Settings;
    SSequencePosition m_Position;
    QTimer *m_pTimer = nullptr;
    CSequenceImageLabel *m_pImageLabel = nullptr;
    CSequenceTimelineLabel *m_pTimelineLabel = nullptr;
    QButtonGroup *m_pModeGroup = nullptr;
    GUI::CPushButton *m_pPlayButton = nullptr;
    std::array<GUI::CPushButton *, 3> m_pModeButtons{};
    HDRSlider *m_pSpeedSlider = nullptr;
    CSePlTopControls *m_pTopControls = nullptr;
    CSePlBottomControls *m_pBottomControls = nullptr;

public slots:
    void OnUpdate(bool sync);
    void OnTimer();
    void OnDefault();
    void OnFinish();
    void OnPlay();
    void OnModeChanged(int id);
    void OnSpeedUpdated();
    void OnSequencePosRel(float position);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Position record, picture, strip and (with `sync`) the controls.
    void Redraw(bool sync);
};
