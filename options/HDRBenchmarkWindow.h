// The benchmark window: while shown it cuts a 768 x 768 tile out of a
// panorama, runs fixed operators over it as fast as the event loop allows
// and shows the result under a speedometer. Five phases of five seconds
// each measure one operator; their mean frame times become megapixels per
// second, a score and a star rating on the page beside the tile. Nothing
// is stored. For the length of each frame the engine's quality settings are
// forced to fixed values, so the figure does not depend on the user's
// options.
#pragma once

#include "gui/toolkit/InfoDialog.h"
#include "mainwindow/LayoutHooks.h"

#include <QImage>
#include <QLabel>
#include <QString>

#include <array>
#include <cstdint>

class IKernelRunner;
class QPushButton;
class QTextBrowser;
class QTimer;
struct MP_Params;

namespace GUI
{
class CComboBox;
}

// The tile's label with the speedometer drawn over it.
class benchmarkQLabel : public QLabel
{
    Q_OBJECT

public:
    explicit benchmarkQLabel(QWidget *parent = nullptr);

    // The last frame time; 0 when no operator ran (the needle then stays).
    float m_fFrameTimeMs = 1000.0f;
    QImage m_imgDial;
    float m_fNeedleAngle = -120.0f;
    float m_fNeedleAngleShown = -120.0f;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class HDRBenchmarkWindow : public HDRInfoDialog, public IToolWindowHooks
{
    Q_OBJECT

public:
    explicit HDRBenchmarkWindow(QWidget *parent);
    ~HDRBenchmarkWindow() override;

    // The runner the frames use (not owned); null brings back the OpenCL
    // manager's. Tests record the runs through it.
    void SetKernelRunner(IKernelRunner *runner);
    // Rebuilds the result page from the phase counts and the last frame's
    // time, at the chosen text size.
    void BuildResultHtml();

    benchmarkQLabel *m_pSpeedometer = nullptr;
    GUI::CComboBox *m_pTextSizeComboBox = nullptr;
    QTextBrowser *m_pResultBrowser = nullptr;
    QPushButton *m_pExitButton = nullptr;
    uint16_t *m_pTileRGB16 = nullptr;
    uint32_t *m_pTileARGB32 = nullptr;
    double m_dStartTicks = 0.0;
    double m_dElapsedMs = 0.0;
    QTimer *m_pTimer = nullptr;
    float m_fTimerInterval = 1.0f;
    float m_fScrollPos = 0.0f;
    float m_fScrollTarget = 0.0f;
    QImage m_imgSource;
    QString m_strResultHtml;
    // Per phase: frames counted and the sum of their times in milliseconds.
    std::array<std::array<float, 2>, 5> m_fPhaseStats{};

public slots:
    void textSizeComboBoxChanged(int index);
    void exitClicked() override;
    void done(int result) override;
    // Writes eight values into p[k][0..7]; kept for callers that place a
    // geometry into a record, the run does not use it.
    void SetGeometryToParams(MP_Params *params, qint32 k, float a, float b, float c, float d, float e, float f,
                             float g, float h);
    void calcView();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FillTile();
    // Runs the operators of the moment t; the operator time in
    // milliseconds, 0 when nothing ran.
    float RunStage(double t);
    void ShowTile();

    IKernelRunner *m_pKernelRunner = nullptr;
};
