// The RAW preview label base and its calculation thread: one development at
// a time in the process, requests that stay pending, the input lock taken
// and released around a calculation, what is developed where, the spinner
// and the progress ring, and waiting for a worker when the dialog or a label
// goes away mid-calculation.
#include "tests/raw/RawModuleLabelFixture.h"

#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/image/MP_Resize.h"
#include "model/LoadRescale.h"
#include "tests/support/RecordingKernelRunner.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>

#include <algorithm>
#include <chrono>
#include <thread>

namespace RawModuleLabel_test
{
using namespace rawlabeltest;

namespace
{
int CalcThreadsUnder(const QObject &object) { return object.findChildren<CRawModuleCalcThread *>().size(); }
} // namespace

TEST_F(RawModuleLabelTest, OneCalculationAtATimeAndNoneWhileAPickHoldsTheLock)
{
    AddExposure(64, 48);
    CTestLabel first(nullptr, false), second(nullptr, false);
    // With the latch closed the worker stops inside FakeDevelop, so the calculation is sure to be
    // still running during the checks below.
    m_Fake.Close();
    first.Ask(0, m_Values);
    CRawModuleCalcThread *running = g_pRawModuleCalcThread;
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(first.m_bCalcRunning);
    EXPECT_TRUE(m_Module->IsInputLocked());

    // Asking again (the same label or another) leaves the running one alone.
    second.Ask(0, m_Values);
    first.Ask(0, m_Values);
    // This skips Ask and goes to the static entry point, which has to refuse by itself while a
    // thread exists.
    CRawModuleLabel::StartCalculation(&second, SRawModuleCalcRequest());
    EXPECT_EQ(g_pRawModuleCalcThread, running);
    EXPECT_EQ(CalcThreadsUnder(first) + CalcThreadsUnder(second), 1);
    EXPECT_FALSE(second.m_bCalcRunning);
    EXPECT_TRUE(second.m_bCalcRequested);
    m_Fake.Open();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(m_Fake.started, 1);

    // A colour pick holds the lock: the request stays pending, nothing runs.
    QObject picker;
    ASSERT_TRUE(m_Module->LockInput(&picker));
    // second still has m_bCalcRequested set from its refused Ask, which is what makes Retry call
    // Develop at all.
    second.Retry(m_Values);
    EXPECT_EQ(g_pRawModuleCalcThread, nullptr);
    EXPECT_FALSE(second.m_bCalcRunning);
    EXPECT_TRUE(second.m_bCalcRequested);
    m_Module->UnlockInput();
    second.Retry(m_Values);
    EXPECT_NE(g_pRawModuleCalcThread, nullptr);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(m_Fake.started, 2);
    EXPECT_FALSE(second.m_bCalcRequested);
}

TEST_F(RawModuleLabelTest, MismatchedViewsDevelopNothingYetFinishAndReleaseTheLock)
{
    // One row differs, 479 against 480. The fills tell the outcomes apart: an untouched
    // destination keeps 9, a copy would leave 7 and a FakeDevelop run 8.
    std::vector<uint16_t> source(size_t(640) * 479 * 3, 7), destination(size_t(640) * 480 * 3, 9);
    CTestLabel label(nullptr, false);
    QSignalSpy updates(&label, &CRawModuleLabel::SigUpdate);
    CRawModuleLabel::StartCalculation(&label, SRawModuleCalcRequest(SImageView(source.data(), QSize(640, 479)),
                                                                     SImageView(destination.data(), QSize(640, 480)),
                                                                     m_Values));
    // The size mismatch does not stop the start: lock and cursor are taken as for any calculation,
    // so the end has to give both back.
    EXPECT_TRUE(m_Module->IsInputLocked());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(m_Fake.started, 0);
    EXPECT_TRUE(std::all_of(destination.begin(), destination.end(), [](uint16_t v) { return v == 9; }));
    EXPECT_FALSE(label.m_bCalcRunning);
    EXPECT_FALSE(m_Module->IsInputLocked());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), RAW_UPDATE_CONTROLS);
}

TEST_F(RawModuleLabelTest, WhatIsDevelopedWhere)
{
    // The preview image develops the exposure's preview into its work
    // buffer; a tile scales the preview to thumbnail size and develops that
    // copy in place. The exposure's own pixels are never written.
    const CExposure *exposure = AddExposure(400, 300);
    // A copy made before the first development; it serves as the input for the expected tile and,
    // at the end, to show that the preview is unchanged.
    const std::vector<uint16_t> original(exposure->m_pPreviewImage, exposure->m_pPreviewImage + 400 * 300 * 3);
    CTestLabel preview(nullptr, false), tile(nullptr, true);

    preview.Ask(0, m_Values);
    ASSERT_TRUE(Idle());
    ASSERT_EQ(m_Fake.sources.size(), 1u);
    EXPECT_EQ(m_Fake.sources[0], exposure->m_pPreviewImage);
    EXPECT_EQ(m_Fake.destinations[0], RawModulePreviewBuffer().GetData());
    EXPECT_EQ(preview.m_Result.m_Size, QSize(400, 300));
    // Sample 5 of the ramp is 5, so the developed value is 6.
    EXPECT_EQ(preview.m_Result.m_pData[5], uint16_t(original[5] + 1));
    EXPECT_EQ(preview.pixmap().size(), QSize(400, 300));
    EXPECT_EQ(preview.shown, std::vector<QSize>{QSize(400, 300)});

    tile.Ask(0, m_Values);
    ASSERT_TRUE(Idle());
    ASSERT_EQ(m_Fake.sources.size(), 2u);
    EXPECT_EQ(m_Fake.sources[1], m_Fake.destinations[1]);
    EXPECT_EQ(m_Fake.sources[1], RawModuleTileBuffer().GetData());
    int tw = 0, th = 0;
    CalcThumbnailSize(400, 300, &tw, &th);
    EXPECT_EQ(tile.m_Source.m_Size, QSize(tw, th));
    EXPECT_EQ(tile.pixmap().size(), QSize(tw, th));
    std::vector<uint16_t> expected(size_t(tw) * th * 3);
    // The expected tile is made in the same steps as the real one: resize the untouched original
    // to tw x th, then add 1 to each sample as FakeDevelop does. Developing twice would add 2 and
    // fail the comparison.
    ASSERT_TRUE(MP_MT_Resize(tw, th, tw, 400, 300, 0, 0, 400, 300, original.data(), expected.data()));
    for (uint16_t &v : expected)
        ++v;
    EXPECT_EQ(std::vector<uint16_t>(tile.m_Result.m_pData, tile.m_Result.m_pData + expected.size()), expected);
    EXPECT_EQ(std::vector<uint16_t>(exposure->m_pPreviewImage, exposure->m_pPreviewImage + 400 * 300 * 3), original);
}

TEST_F(RawModuleLabelTest, RequestsWithoutAnImageStayPending)
{
    CExposure *exposure = AddExposure(32, 24);
    m_pSeries->m_vExposures.push_back(nullptr);
    CTestLabel label(nullptr, false);
    struct SCase
    {
        int exposure;
        const char *why;
    };
    // The series holds a real exposure at 0 and null at 1, so 2 is the first index past the end. A
    // request that starts nothing must not take the lock, as no calculation would follow to
    // release it.
    for (const SCase &c : {SCase{-1, "no tile selected"}, SCase{2, "past the end"}, SCase{1, "a null entry"}}) {
        label.Ask(c.exposure, m_Values);
        EXPECT_EQ(g_pRawModuleCalcThread, nullptr) << c.why;
        EXPECT_TRUE(label.m_bCalcRequested) << c.why;
        EXPECT_FALSE(m_Module->IsInputLocked()) << c.why;
    }
    delete[] exposure->m_pPreviewImage;
    // The pointer is cleared along with the array, since a dangling one could not be told from a
    // valid preview.
    exposure->m_pPreviewImage = nullptr;
    label.Ask(0, m_Values);
    EXPECT_EQ(g_pRawModuleCalcThread, nullptr) << "the preview was freed";
    g_pCurrentExposureSeries = nullptr;
    label.Ask(0, m_Values);
    EXPECT_EQ(g_pRawModuleCalcThread, nullptr) << "no series";
    EXPECT_EQ(m_Fake.started, 0);
}

TEST_F(RawModuleLabelTest, TwoLabelsAskingAtOnceDevelopOneAfterTheOther)
{
    AddExposure(40, 30);
    std::vector<std::string> log;
    m_Fake.log = &log;
    CTestLabel first(nullptr, false, "first"), second(nullptr, true, "second");
    first.log = second.log = &log;
    // The dialog's update: every label with a pending request tries again.
    for (CTestLabel *label : {&first, &second})
        QObject::connect(label, &CRawModuleLabel::SigUpdate, label, [&] {
            // The end of either calculation gives both labels a chance; Retry does nothing for a
            // label without a pending request. This is how second gets its turn, as nothing else
            // here asks for it again.
            first.Retry(m_Values);
            second.Retry(m_Values);
        });
    m_Fake.Close();
    first.Ask(0, m_Values);
    second.Ask(0, m_Values);
    EXPECT_FALSE(second.m_bCalcRunning);
    EXPECT_TRUE(second.m_bCalcRequested);
    m_Fake.Open();
    // Waiting for Idle alone would not prove that second had its turn, so its picture is awaited
    // first.
    ASSERT_TRUE(ProcessUntil([&] { return second.shown.size() == 1; }));
    ASSERT_TRUE(Idle());
    // log is a local and dies before TearDown runs, so the fake must not keep its address.
    m_Fake.log = nullptr;
    // Worker and GUI write to one vector, so the order shows that second starts developing after
    // first is shown. The tile says 40 too: the thumbnail of a 40 x 30 preview keeps that width.
    EXPECT_EQ(log, (std::vector<std::string>{"develop 40", "shown first", "develop 40", "shown second"}));
}

TEST_F(RawModuleLabelTest, TheSpinnerWaitsHalfASecondAndStopsWithTheResult)
{
    // The timers are driven by hand: the delay timer stopped stands for
    // 500 ms passed.
    AddExposure(16, 12);
    CTestLabel label(nullptr, false);
    m_Fake.Close();
    label.Ask(0, m_Values);
    EXPECT_TRUE(label.m_pDelayTimer->isActive());
    EXPECT_TRUE(label.m_pBusyTimer->isActive());
    label.OnProgressTimeout();
    EXPECT_FALSE(label.m_bShowBusy) << "a tick within the delay shows nothing";
    EXPECT_EQ(label.m_iBusyStep, 0);

    label.m_pDelayTimer->stop();
    label.OnProgressTimeout();
    EXPECT_TRUE(label.m_bShowBusy);
    // The step counts down modulo 16: from 0 it wraps to 15, then goes to 14.
    EXPECT_EQ(label.m_iBusyStep, 15) << "the highlighted dot walks backwards";
    label.OnProgressTimeout();
    EXPECT_EQ(label.m_iBusyStep, 14);

    m_Fake.Open();
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(label.m_bShowBusy);
    // Stopped by hand to test that the tick does not start it again: a timer still inactive
    // afterwards means that no request was left.
    label.m_pBusyTimer->stop();
    label.OnProgressTimeout();
    EXPECT_FALSE(label.m_bShowBusy);
    EXPECT_FALSE(label.m_pBusyTimer->isActive()) << "no request: the spinner stops";

    // A result that comes while the delay still runs never shows it.
    label.Ask(0, m_Values);
    label.OnProgressTimeout();
    ASSERT_TRUE(Idle());
    label.m_pBusyTimer->stop();
    label.OnProgressTimeout();
    EXPECT_FALSE(label.m_bShowBusy);
    EXPECT_FALSE(label.m_pBusyTimer->isActive());
}

namespace
{
// Paints the label off screen with the two flags forced. DrawChildren leaves out the window
// background, so pixels that the label does not paint keep the green fill and can be told from
// black and white.
QImage Render(CTestLabel &label, bool busy, bool running)
{
    label.m_bShowBusy = busy;
    label.m_bCalcRunning = running;
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(QColor(0x20, 0x80, 0x20));
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
} // namespace

TEST_F(RawModuleLabelTest, TheSpinnerNeedsRoomForItsDotsAndRadius)
{
    struct SCase
    {
        bool thumbnail;
        QSize size;
        bool drawn;
        const char *why;
    };
    const SCase cases[] = {
        {false, QSize(90, 90), true, "preview: 40 + 5 fit half of 90"},
        {false, QSize(89, 200), false, "preview: 44.5 is too narrow"},
        {false, QSize(200, 89), false, "preview: the shorter side counts"},
        {true, QSize(54, 54), true, "tile: 24 + 3 fit half of 54"},
        {true, QSize(53, 54), false, "tile: one pixel short"},
    };
    for (const SCase &c : cases) {
        CTestLabel label(nullptr, c.thumbnail);
        label.setFixedSize(c.size);
        const QImage idle = Render(label, false, false);
        const QImage busy = Render(label, true, false);
        EXPECT_EQ(busy != idle, c.drawn) << c.why;
        if (c.drawn) {
            // Step 0 lights the dot at 3 o'clock, the others stay black.
            const int R = c.thumbnail ? 24 : 40;
            const int cx = c.size.width() / 2, cy = c.size.height() / 2;
            EXPECT_EQ(busy.pixel(cx + R, cy), qRgb(255, 255, 255)) << c.why;
            EXPECT_EQ(busy.pixel(cx - R, cy), qRgb(0, 0, 0)) << c.why;
        }
    }
}

TEST_F(RawModuleLabelTest, TheProgressRingFillsClockwiseFromTwelve)
{
    // A point in the middle of the ring, 45 degrees clockwise from 12.
    CTestLabel preview(nullptr, false), tile(nullptr, true);
    preview.setFixedSize(200, 200);
    tile.setFixedSize(200, 200);
    // 20 right and 19 up is about 27.6 from the centre and 46.5 degrees clockwise from 12. That is
    // clear of the spinner's dots, which reach from 35 to 45 on a preview and from 21 to 27 on a
    // tile.
    const QPoint ringPoint(100 + 20, 100 - 19);
    struct SCase
    {
        float progress;
        QRgb expected;
        const char *why;
    };
    // Progress maps to degrees: 1.9 / 360 is an arc of 1.9 degrees, too short to draw, while 0.25
    // is 90 degrees and so covers the point at 46.5.
    const SCase cases[] = {
        {0.0f, qRgb(0, 0, 0), "nothing done: a black ring"},
        {1.9f / 360.0f, qRgb(0, 0, 0), "below two degrees: still only the black ring"},
        {0.25f, qRgb(255, 255, 255), "a quarter done reaches 3 o'clock"},
    };
    for (const SCase &c : cases) {
        MP_UI_ResetProgress();
        MP_SetProgress(c.progress);
        EXPECT_EQ(Render(preview, true, true).pixel(ringPoint), c.expected) << c.why;
        EXPECT_EQ(Render(preview, true, false).pixel(ringPoint), qRgb(0x20, 0x80, 0x20)) << "no calculation: no ring";
        EXPECT_EQ(Render(tile, true, true).pixel(ringPoint), qRgb(0x20, 0x80, 0x20)) << "tiles draw no ring";
    }
    MP_UI_ResetProgress();
}

TEST_F(RawModuleLabelTest, GoingAwayMidCalculationWaitsForTheWorker)
{
    // The worker is held until the owner is on its way out, then let go from
    // another thread: the owner's destruction must wait for it (a QThread
    // destroyed while running ends the process; ASan and TSan watch the
    // worker's writes).
    AddExposure(64, 48);
    enum class EGone
    {
        eLabel,
        eDialog
    };
    for (EGone gone : {EGone::eLabel, EGone::eDialog}) {
        if (!m_Module)
            m_Module = std::make_unique<CRawModule>(nullptr, CRawModule::EBuild::eCoreOnly);
        // The module is the parent: in the dialog case its destruction takes the label along, in
        // the label case the test deletes the label first.
        auto *label = new CTestLabel(m_Module.get(), false);
        m_Fake.Close();
        // The fake's counts run on over both cases, so they are taken as a base: the second round
        // has to wait for start 2, not 1.
        const int before = m_Fake.finished, started = m_Fake.started;
        label->Ask(0, m_Values);
        ASSERT_NE(g_pRawModuleCalcThread, nullptr);
        // The opening must come from another thread, since this one blocks in the destructor.
        // Waiting for the start and 50 ms more gives the destruction time to begin while the
        // worker is still held.
        std::thread opener([&] {
            m_Fake.WaitStarted(started + 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            m_Fake.Open();
        });
        if (gone == EGone::eLabel) {
            delete label;
            EXPECT_FALSE(m_Module->IsInputLocked()) << "the label's calculation held the lock";
        } else {
            m_Module.reset();
        }
        // Joined before the captured locals go out of scope; a std::thread destroyed while
        // joinable ends the program.
        opener.join();
        EXPECT_EQ(m_Fake.finished, before + 1);
        EXPECT_EQ(g_pRawModuleCalcThread, nullptr);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // No stale finished() reaches anyone.
        QCoreApplication::processEvents();
    }
}

TEST_F(RawModuleLabelTest, TheSeriesDevelopmentRunsWithTheWholeProgressRange)
{
    // The default development: the series' own, taken on the GUI thread.
    SetRawModuleDevelopment(nullptr);
    testsupport::RecordingKernelRunner runner, maskRunner;
    m_pSeries->SetKernelRunner(&runner);
    m_pSeries->SetMaskKernelRunner(&maskRunner);
    m_pSeries->m_iWidth = 64;
    m_pSeries->m_iHeight = 48;
    AddExposure(64, 48);
    SRawModuleData values;
    values.fDenoiseColor = 0.4f;
    CTestLabel label(nullptr, false);
    label.Ask(0, values);
    ASSERT_TRUE(Idle());
    ASSERT_FALSE(runner.calls.empty());
    // The kernels write straight into the preview work buffer, and offset 0 starts the progress at
    // the beginning of its range.
    EXPECT_EQ(runner.calls[0].destination, RawModulePreviewBuffer().GetData());
    EXPECT_EQ(runner.calls[0].progressStep, -1);
    EXPECT_FLOAT_EQ(runner.calls[0].progressOffset, 0.0f);
    EXPECT_EQ(label.shown.size(), 1u);
}

} // namespace RawModuleLabel_test
