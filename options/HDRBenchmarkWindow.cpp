/*
 * Drives a timed run from a QTimer: showEvent resets the clock and the counters and starts the
 * timer, calcView computes one frame per call, and done deletes the timer. A frame's pixels go
 * from m_imgSource through FillTile into the 16-bit tile, are worked on in place by RunStage,
 * converted by ShowTile and painted under the dial by benchmarkQLabel. The elapsed time picks the
 * operators and the counter a frame adds to. BuildResultHtml turns the counters into the page.
 * RunStage relies on calcView having filled the tile and forced the engine settings first.
 */
#include "options/HDRBenchmarkWindow.h"

#include "engine/pipeline/IKernelRunner.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_OperationGuard.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/view/MP_DisplayConversion.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/LinkOpener.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/TextHelpers.h"
#include "gui/toolkit/TickSource.h"
#include "options/BenchmarkFigures.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QTextBrowser>
#include <QTime>
#include <QTimer>

#include <cstdlib>
#include <cstring>

namespace
{
constexpr int kBenchTile = kBenchmarkTileSide;

bool IsLargeBenchmarkScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// The combo box and the page are 450 wide, 40 more from 2560 and again on
// a large screen.
int BenchmarkColumnWidth()
{
    const int screen = MP_UI_GetScreenWidth();
    // The two additions stack: 450 below 2560, 490 from 2560 and 530 from 3840.
    return 450 + (screen >= 2560 ? 40 : 0) + (screen >= 3840 ? 40 : 0);
}

// The context is passed in because tr() would look the text up under the window's class name,
// while these texts belong to contexts such as "Program" and "Statistic".
QString BenchmarkTr(const char *context, const char *text) { return QCoreApplication::translate(context, text); }

// The four forced engine settings of a frame and the user's values they
// replace; the destructor puts the user's values back in the order the
// engine expects, with diagnostics on again.
class CForcedFrameSettings
{
public:
    // The initialiser list reads the user's values before the body overwrites them. The debug
    // level is not saved, so the destructor sets it to 1 whatever it was before.
    CForcedFrameSettings()
        : m_fQuality(MP_UI_GetQuality()), m_fSampleRate(MP_UI_GetSampleRate()),
          m_fKernelExponent(MP_UI_GetKernelExponent()), m_iLuminancePerPixel(MP_UI_GetLuminancePerPixel())
    {
        MP_UI_SetQuality(0.25f);
        MP_UI_SetSampleRate(0.45f);
        MP_UI_SetKernelExponent(3.5f);
        MP_UI_SetDebugLevel(0);
        MP_UI_SetLuminancePerPixel(0);
    }
    ~CForcedFrameSettings()
    {
        MP_UI_SetDebugLevel(1);
        MP_UI_SetSampleRate(m_fSampleRate);
        MP_UI_SetKernelExponent(m_fKernelExponent);
        MP_UI_SetQuality(m_fQuality);
        MP_UI_SetLuminancePerPixel(m_iLuminancePerPixel);
    }
    // A copy would put the values back a second time when it is destroyed, possibly in the middle
    // of a frame.
    CForcedFrameSettings(const CForcedFrameSettings &) = delete;
    CForcedFrameSettings &operator=(const CForcedFrameSettings &) = delete;

private:
    float m_fQuality;
    float m_fSampleRate;
    float m_fKernelExponent;
    int m_iLuminancePerPixel;
};
} // namespace

// --- Speedometer -------------------------------------------------------------------

benchmarkQLabel::benchmarkQLabel(QWidget *parent) : QLabel(parent), m_imgDial(QStringLiteral(":/images/Tacho.png")) {}

// Replaces QLabel's own painting. Each paint moves the shown needle one step, so its speed depends
// on how often the label is repainted.
void benchmarkQLabel::paintEvent(QPaintEvent *)
{
    // 1.
    QPainter painter(this);
    // Source mode writes the tile's pixels without blending. The dial needs SourceOver again, or
    // its transparent parts would wipe out the tile beneath.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap tile = pixmap();
    if (!tile.isNull())
        painter.drawPixmap(QRect(0, 0, width(), height()), tile, tile.rect());
    // 2.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawImage(QPoint(4, 4), m_imgDial);
    // 3. A frame without an operator run has no rate: the needle stays.
    if (m_fFrameTimeMs > 0.0f)
        m_fNeedleAngle = NeedleAngle(m_fFrameTimeMs);
    // This stands outside the condition on purpose: after a frame without a time the needle still
    // eases towards the last known angle.
    m_fNeedleAngleShown = EaseNeedleAngle(m_fNeedleAngleShown, m_fNeedleAngle);
    // 4., 5.
    painter.setPen(QPen(QColor(16, 16, 16), 1, Qt::SolidLine));
    painter.setBrush(QBrush(NeedleColour(m_fNeedleAngleShown), Qt::SolidPattern));
    // 6. At 0 degrees the needle points up.
    painter.translate(m_imgDial.width() / 2 + 4, m_imgDial.height() / 2 + 4);
    // The translation has to come first, so that the rotation turns about the dial's centre; its 4
    // matches the offset the dial is drawn at. Positive angles turn clockwise: at 90 the tip (0,
    // -26) lands at (26, 0), pointing right.
    painter.rotate(m_fNeedleAngleShown);
    const QPolygon needle({QPoint(0, -26), QPoint(-5, 10), QPoint(0, 5), QPoint(5, 10)});
    painter.drawPolygon(needle, Qt::OddEvenFill);
}

// --- Window ------------------------------------------------------------------------

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    // 1.
    setObjectName(QStringLiteral("benchmark_window"));
    // Only a first value: showEvent takes the time again, so the time between construction and
    // showing does not count.
    m_dStartTicks = ITickSource::Get().Ticks();
    // 2.
    setWindowTitle(tr("Benchmark Window Title"));
    // 3.
    auto *column = new QVBoxLayout;
    m_pMainLayout->addLayout(column);
    m_pMainLayout->setAlignment(column, Qt::AlignTop | Qt::AlignHCenter);
    const bool large = IsLargeBenchmarkScreen();
    const int columnWidth = BenchmarkColumnWidth();
    // 4. The index is set before the connection, so building the window
    // builds no page.
    auto *top = new QHBoxLayout;
    column->addLayout(top);
    m_pTextSizeComboBox = new GUI::CComboBox(this);
    m_pTextSizeComboBox->setFixedSize(columnWidth, large ? 32 : 24);
    m_pTextSizeComboBox->setToolTip(RichToolTip(tr("tooltip BenchnarkWindow TextSize Combobox")));
    for (const char *item : {QT_TR_NOOP("textgröße: klein"), QT_TR_NOOP("textgröße: normal"),
                             QT_TR_NOOP("textgröße: groß"), QT_TR_NOOP("textgröße: sehr groß")})
        m_pTextSizeComboBox->addItem(tr(item));
    m_pTextSizeComboBox->setCurrentIndex(1);
    connect(m_pTextSizeComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(textSizeComboBoxChanged(int)));
    top->addWidget(m_pTextSizeComboBox, 0, Qt::AlignRight | Qt::AlignVCenter);
    // 5.
    auto *middle = new QHBoxLayout;
    column->addLayout(middle);
    m_pSpeedometer = new benchmarkQLabel(this);
    m_pSpeedometer->setScaledContents(true);
    m_pSpeedometer->setFixedSize(kBenchTile, kBenchTile);
    middle->addWidget(m_pSpeedometer);
    m_pResultBrowser = NewReadOnlyPageView(this, QSize(columnWidth, kBenchTile));
    middle->addWidget(m_pResultBrowser);
    // 6.
    auto *bottom = new QHBoxLayout;
    column->addLayout(bottom);
    m_pExitButton = new QPushButton(tr("Benchmark Exit"), this);
    m_pExitButton->setFixedSize(large ? QSize(120, 42) : QSize(90, 34));
    m_pExitButton->setToolTip(RichToolTip(tr("tooltip BenchnarkWindow verlassen")));
    MainWindowServices::Get().SetGreenGradientButtonStyle(m_pExitButton);
    connect(m_pExitButton, SIGNAL(clicked()), this, SLOT(exitClicked()));
    bottom->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    // 7. Without a tile no operator runs; the page and the counting go on.
    m_pTileRGB16 = static_cast<uint16_t *>(std::malloc(size_t(kBenchTile) * kBenchTile * 3 * sizeof(uint16_t)));
    // The sizes are 768 * 768 * 3 * 2 = 3538944 bytes for the 16-bit tile and 768 * 768 * 4 =
    // 2359296 for the display copy. Either can be null; calcView runs operators only when both
    // exist.
    m_pTileARGB32 = static_cast<uint32_t *>(std::malloc(size_t(kBenchTile) * kBenchTile * sizeof(uint32_t)));
    m_strResultHtml = QString();
}

HDRBenchmarkWindow::~HDRBenchmarkWindow()
{
    // The buffers come from malloc, so they go back through free, which accepts null after a
    // failed allocation.
    std::free(m_pTileRGB16);
    std::free(m_pTileARGB32);
}

// RunStage reads this pointer in each frame, so the runner has to outlive the run or be replaced
// by null first.
void HDRBenchmarkWindow::SetKernelRunner(IKernelRunner *runner) { m_pKernelRunner = runner; }

// Starts a run from zero. The panorama is loaded and scaled once, before the clock is reset, so
// that work is not charged to the first phase. The clock and counters must be reset before
// calcView, which computes the first frame from them.
void HDRBenchmarkWindow::showEvent(QShowEvent *event)
{
    // 1.
    if (m_imgSource.isNull())
    {
        const QImage panorama(QStringLiteral(":/images/Benchmark1.png"));
        // In 32-bit pixels once, so every frame reads its rows as they are.
        if (!panorama.isNull())
            m_imgSource = panorama.scaledToHeight(kBenchTile, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    }
    // 2.
    m_dStartTicks = ITickSource::Get().Ticks();
    m_dElapsedMs = 0.0;
    m_fPhaseStats = {};
    m_fScrollPos = m_fScrollTarget = 0.0f;
    // 3.
    calcView();
    // calcView returns early while another engine operation runs, so the page is built here too
    // and does not depend on that first frame.
    BuildResultHtml();
    // 4.
    m_fTimerInterval = 1.0f;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, SIGNAL(timeout()), this, SLOT(calcView()));
    // With an interval of 1 ms the timer is due again by the time a longer frame returns to the
    // event loop, so frames follow each other closely.
    m_pTimer->start(int(m_fTimerInterval));
    // 5.
    QDialog::showEvent(event);
}

// Has to run before every RunStage, because the operators overwrite the tile with their own
// result.
void HDRBenchmarkWindow::FillTile()
{
    if (!m_pTileRGB16)
        return;
    // The fraction is cut off for reading only: position 12.7 reads from column 12, while
    // m_fScrollPos keeps the rest for the next step.
    const int x0 = int(m_fScrollPos);
    // A panorama that failed to load (or is too narrow for the column)
    // leaves the tile black rather than reading outside the picture.
    const bool covered = !m_imgSource.isNull() && m_imgSource.format() == QImage::Format_RGB32 && x0 >= 0 &&
                         x0 + kBenchTile <= m_imgSource.width() && m_imgSource.height() >= kBenchTile;
    // A start column of 3071, for example, is covered only by a panorama at least 3071 + 768 =
    // 3839 pixels wide.
    if (!covered)
    {
        std::memset(m_pTileRGB16, 0, size_t(kBenchTile) * kBenchTile * 3 * sizeof(uint16_t));
        return;
    }
    for (int y = 0; y < kBenchTile; ++y)
    {
        // The cast is valid because Format_RGB32 stores one 32-bit QRgb per pixel, which the check
        // above made sure of. constScanLine reads without detaching the image.
        const auto *row = reinterpret_cast<const QRgb *>(m_imgSource.constScanLine(y)) + x0;
        uint16_t *out = m_pTileRGB16 + size_t(y) * kBenchTile * 3;
        for (int x = 0; x < kBenchTile; ++x)
        {
            // Each 8-bit value moves into the high byte: 128 becomes 32768 and 255 becomes 65280,
            // not 65535.
            out[3 * x] = uint16_t(qRed(row[x]) << 8);
            out[3 * x + 1] = uint16_t(qGreen(row[x]) << 8);
            out[3 * x + 2] = uint16_t(qBlue(row[x]) << 8);
        }
    }
}

// Besides running the operators this sets m_fScrollTarget, which calcView uses right afterwards to
// move the tile.
float HDRBenchmarkWindow::RunStage(double t)
{
    const int phase = BenchmarkPhase(t);
    // On a bound the scroll target stays that of the phase before, so the tile keeps moving.
    if (phase == 0)
        return 0.0f;
    ITickSource &clock = ITickSource::Get();
    // 4.1.
    const double frameStart = clock.Ticks();
    // 4.2.
    MP_Params record;
    // FillStageParams writes only the slots its kernel uses; without the clearing the others would
    // hold leftovers from the stack.
    std::memset(&record, 0, sizeof record);
    MP_Params *params = &record;
    // The detail mode and the luminance weights are not among the forced settings and come from
    // the engine as they are; the kernel exponent below is one that calcView has forced.
    params->loopstep = MP_UI_GetDetailMode();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->lummin = 0.1f;
    params->lummax = 0.9f;
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = MP_UI_GetKernelExponent();
    // 4.3.
    const char *kernels[2] = {BenchmarkPhaseKernel(phase), nullptr};
    if (phase == kBenchmarkFinalStage)
    {
        // Position and target are set together, so ScrollTowards has no way left to go and the
        // column follows the time directly. The tile was filled before this, so the new column
        // shows in the next frame.
        m_fScrollTarget = m_fScrollPos = BenchmarkFinalColumn(t);
        kernels[0] = kBenchmarkFinalKernels[0];
        kernels[1] = kBenchmarkFinalKernels[1];
    }
    else
        m_fScrollTarget = BenchmarkPhaseTarget(phase);
    // 4.4. The operator works in place on the tile; its result is not looked at.
    COpenCLKernelRunner manager;
    // The local manager lives until the function returns, so the reference stays valid through the
    // loop.
    IKernelRunner &runner = m_pKernelRunner ? *m_pKernelRunner : manager;
    for (const char *kernel : kernels)
    {
        // Outside the final stage the second entry is null. In the final stage the second kernel
        // works on the first one's output, as both use the same tile.
        if (!kernel)
            continue;
        FillStageParams(kernel, t, *params);
        runner.RunKernel(kernel, kBenchTile, kBenchTile, m_pTileRGB16, m_pTileRGB16, 6, 6, params, -1, 0.0f, 0.0f, true,
                         true);
    }
    // 4.5. Only the operator runs are timed.
    return float(clock.ElapsedMs(frameStart));
}

void HDRBenchmarkWindow::ShowTile()
{
    MP_MT_RGB16toARGB32(kBenchTile, kBenchTile, m_pTileRGB16, m_pTileARGB32);
    // This QImage does not copy: it refers to m_pTileARGB32, with rows of 768 * 4 = 3072 bytes, so
    // the buffer must stay allocated while it is in use.
    const QImage display(reinterpret_cast<const uchar *>(m_pTileARGB32), kBenchTile, kBenchTile, kBenchTile * 4,
                         QImage::Format_RGB32);
    const SThreadSafePixmap pixmap(&display);
    m_pSpeedometer->setPixmap(pixmap.Pixmap());
}

// Computes one frame. The tile is cut at the current position and the position moves only after
// the operators ran, since the step depends on their time.
void HDRBenchmarkWindow::calcView()
{
    // The timer also fires while another operation on this thread (a picture
    // being developed) lets the event loop run in one of its progress
    // reports. The engine's tables and buffers are that operation's until it
    // has left, so the frame waits for the timer's next turn.
    if (MP_EngineOperationRunningHere())
        return;
    // 1. and 9.
    const CForcedFrameSettings forced;
    // 2.
    FillTile();
    // 3.
    m_dElapsedMs = ITickSource::Get().ElapsedMs(m_dStartTicks);
    // The moment is taken once, so operator choice, counting and page agree. A frame that starts
    // at 4990 and ends at 5030 counts fully for phase 1.
    const double t = m_dElapsedMs;
    // 4. A missing tile runs nothing and counts as a frame of no time.
    float frameTime = 0.0f;
    const bool tiles = m_pTileRGB16 && m_pTileARGB32;
    if (tiles)
    {
        frameTime = RunStage(t);
        ShowTile();
    }
    // 5.
    m_fScrollPos = ScrollTowards(m_fScrollPos, m_fScrollTarget, frameTime);
    // 6.
    const int phase = BenchmarkPhase(t);
    // Phases 0 and 6 have no counter: without this test they would index the array at -1 and 5.
    if (tiles && phase >= 1 && phase <= kBenchmarkPhases)
    {
        // Two frames of 20 and 30 ms, for example, leave 2 and 50 here.
        m_fPhaseStats[phase - 1][0] += 1.0f;
        m_fPhaseStats[phase - 1][1] += frameTime;
    }
    // 7.
    if (t < kBenchmarkPageRebuildEndMs)
        BuildResultHtml();
    // 8.
    m_pSpeedometer->m_fFrameTimeMs = frameTime;
    // update() only queues the painting; it happens once control is back in the event loop and
    // moves the needle one step.
    m_pSpeedometer->update();
}

void HDRBenchmarkWindow::BuildResultHtml()
{
    // The index is added to the HTML font sizes: at index 1 the title gets 4, the heading 6 and
    // the result 5.
    const int size = m_pTextSizeComboBox ? m_pTextSizeComboBox->currentIndex() : 0;
    const auto font = [](int n) { return QStringLiteral("<font size=\"%1\">").arg(n); };
    // This is the last frame's moment, not the present one, so a rebuild after a change of text
    // size describes the same state of the run.
    const double t = m_dElapsedMs;
    // 1., 2.
    QString html = QStringLiteral("<center>");
    const QString title = QStringLiteral("%1 %2 - %3%4")
                              .arg(BenchmarkTr("Program", "VERSION_NAME_NEUTRAL VORNEL"), BenchmarkTr("Program", "VORNEL VERSION_PRO"),
                                   QStringLiteral("V7.21.03822"), QString());
    html += font(size + 3) + QStringLiteral("<u>") + title + QStringLiteral("</u><br/><br/></font>");
    // 3.
    html += font(size + 5) + BenchmarkTr("Benchmark", "Benchmark") + QStringLiteral("<br/></font>");
    // 4.
    MainWindowServices &services = MainWindowServices::Get();
    // Without an OpenCL version text the line gives the thread count, which translate puts in
    // place of %n.
    const QString openCL = services.openCLVersion();
    html += font(size + 3) + services.systemName();
    html += QStringLiteral(" - ") +
            (openCL.isEmpty() ? QCoreApplication::translate("Benchmark", "%n logische Kerne", nullptr, MP_UI_GetThreadCount())
                              : openCL);
    html += QStringLiteral("<br/>") + QLocale().toString(QDate::currentDate(), QLocale::LongFormat) +
            QStringLiteral(" - ") + QTime::currentTime().toString(Qt::TextDate) +
            QStringLiteral("<br/><br/></font>");
    // 5.
    std::array<float, kBenchmarkPhases> figures{};
    for (int phase = 1; phase <= kBenchmarkPhases; ++phase)
    {
        const auto &stats = m_fPhaseStats[phase - 1];
        // Stored before the skip below, so a phase without counted frames still enters the score,
        // as 0, though the page leaves it out.
        figures[phase - 1] = BenchmarkFigure(stats[0], stats[1]);
        if (!(stats[0] > 0.0f))
            continue;
        html += font(size + 3) + QStringLiteral("<b>") + BenchmarkTr("Benchmark", BenchmarkPhaseLabel(phase)) +
                QStringLiteral("</b><br/>");
        // The lower bound is included here: at 5000 phase 2 is marked as running, although
        // BenchmarkPhase gives 0 there. The colour marks the figure that can still change.
        const bool running = t >= kBenchmarkPhaseMs * (phase - 1) && t < kBenchmarkPhaseMs * phase;
        if (running)
            html += QStringLiteral("<font color=\"#4f0f0f\">");
        html += QLocale().toString(double(figures[phase - 1]), 'f', 2) + QStringLiteral(" ") +
                BenchmarkTr("Statistic", "Megapixel/Sekunde") +
                QStringLiteral("<br/>");
        if (running)
            html += QStringLiteral("</font>");
        html += QStringLiteral("</font>") + font(size + 2) + QStringLiteral("<br/></font>");
    }
    // 6.
    if (t > kBenchmarkFinalStartMs)
    {
        // Past 25000 no frame is counted any more, so the score is final. The frames that start
        // before 25250 bring it onto the page.
        const float score = BenchmarkScore(figures);
        html += QStringLiteral("<br/>") + font(size + 4) + QStringLiteral("<b>") + BenchmarkTr("Benchmark", "Ihr Ergebnis") +
                QStringLiteral("</b><br/>");
        // Rounds to a whole number padded to six places: 1234.6 becomes two blanks and 1235.
        html += QString::asprintf("%6.0f ", double(score)) + QStringLiteral(" ") +
                BenchmarkTr("Program", "VERSION_NAME_NEUTRAL VORNEL") + QStringLiteral("-") + BenchmarkTr("Benchmark", "Marks");
        html += QStringLiteral("<br/>") + StarRowHtml(StarRating(score)) + QStringLiteral("<br/>");
    }
    // 7.
    html += QStringLiteral("</font></center>");
    m_strResultHtml = html;
    if (m_pResultBrowser)
        m_pResultBrowser->setHtml(m_strResultHtml);
}

// The index is ignored because BuildResultHtml reads the combo box itself.
void HDRBenchmarkWindow::textSizeComboBoxChanged(int) { BuildResultHtml(); }

void HDRBenchmarkWindow::exitClicked()
{
    // Target and shown angle are both set back; with only one of them changed the needle would
    // ease between the two in the next run.
    m_pSpeedometer->m_fNeedleAngle = m_pSpeedometer->m_fNeedleAngleShown = -120.0f;
    close();
}

void HDRBenchmarkWindow::done(int result)
{
    // The timer goes before the dialog closes, so no further frame starts. Deleting null is
    // harmless, and clearing the pointer keeps a second call from deleting the timer twice.
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(result);
}

void HDRBenchmarkWindow::SetGeometryToParams(MP_Params *params, qint32 k, float a, float b, float c, float d,
                                             float e, float f, float g, float h)
{
    // A null record or an index outside 0 to MP_MAX_PARAMETER - 1 writes nothing.
    if (!params || k < 0 || k >= MP_MAX_PARAMETER)
        return;
    const float values[8] = {a, b, c, d, e, f, g, h};
    std::copy(std::begin(values), std::end(values), params->p[k]);
}
