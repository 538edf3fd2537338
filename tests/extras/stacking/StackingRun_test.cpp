// The stacking run over small generated frames on disk: which frames are
// added and aligned, the sum's average, the memory estimate, the proposed
// name and the save loop. The alignment tasks and the device re-exposures
// are recorded instead of run; the frames are loaded by the real load tasks.
#include "extras/stacking/StackingRun.h"

#include "engine/hdr/MP_MTB.h"
#include "engine/pipeline/IKernelRunner.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/MainWindowServices.h"
#include "mainwindow/DialogSettings.h"
#include "model/AlignmentThread.h"

#include "tests/engine/hdr/AlignScenes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace StackingRun_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

struct SAlignRecord
{
    int slot;
    int width, height;
    float accuracy, radius;
    bool hasReference;
    // The brightest sample of the frame the alignment was handed.
    uint16_t brightest;
};

struct SRecords
{
    std::mutex lock;
    std::vector<SAlignRecord> aligned;
};

// Load tasks run as in the program; alignment tasks are only recorded.
class CRecordingThread : public CAlignmentThread
{
public:
    explicit CRecordingThread(SRecords &records) : m_Records(records) {}

protected:
    void RunTask() override
    {
        if (m_iTask != kTaskAlignCombined)
            return CAlignmentThread::RunTask();
        const std::lock_guard<std::mutex> guard(m_Records.lock);
        const uint16_t *frame = m_pTarget;
        const uint16_t brightest =
            frame ? *std::max_element(frame, frame + size_t(m_iWidth) * size_t(m_iHeight) * 3) : uint16_t(0);
        m_Records.aligned.push_back(
            {m_iSlot, m_iWidth, m_iHeight, m_fParam1, m_fParam2, m_pReferenceMap != nullptr, brightest});
    }

private:
    SRecords &m_Records;
};

class CRecordingPool : public CAlignmentThreadPool
{
public:
    explicit CRecordingPool(SRecords &records) : m_Records(records) {}

protected:
    CAlignmentThread *NewThread() override { return new CRecordingThread(m_Records); }

private:
    SRecords &m_Records;
};

class CNoDeviceRunner : public IKernelRunner
{
public:
    int RunKernel(const char *, int, int, uint16_t *, uint16_t *, int, int, MP_Params *, int, float, float, bool,
                  bool) override
    {
        ++m_iRuns;
        return 0;
    }
    int m_iRuns = 0;
};

class CTestRun : public CStackingRun
{
public:
    explicit CTestRun(SRecords &records) : CStackingRun(nullptr, 0), m_Records(records)
    {
        SetKernelRunner(&m_Runner);
        m_fnMemoryStatus = [](float *total, float *available) {
            *total = 8192.0f;
            *available = 4096.0f;
        };
        m_fnDiskSpace = [](const char *, double *total, double *free) { *total = *free = 0.0; };
        m_bKeepResult = true;
    }
    CNoDeviceRunner m_Runner;

protected:
    std::unique_ptr<CAlignmentThreadPool> NewPool() override { return std::make_unique<CRecordingPool>(m_Records); }

private:
    SRecords &m_Records;
};

class StackingRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        QDir().mkpath(MainWindowServices::Get().settingsFolder());
        MP_UI_GetLuminanceWeights(&m_fWeights[0], &m_fWeights[1], &m_fWeights[2]);
        m_iDebugLevel = MP_UI_GetDebugLevel();
    }
    void TearDown() override { MP_UI_SetDebugLevel(m_iDebugLevel); }

    // A frame of flat grey `level` (0..255), or a left-to-right ramp.
    QString WriteFrame(const QString &name, int width, int height, int level, bool ramp = false)
    {
        QImage image(width, height, QImage::Format_RGB888);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const int grey = ramp ? x * 255 / std::max(1, width - 1) : level;
                image.setPixel(x, y, qRgb(grey, grey, grey));
            }
        const QString path = m_Frames.path() + "/" + name;
        EXPECT_TRUE(image.save(path));
        return path;
    }

    testsupport::CQuietOptions m_Options;
    CScriptedDialogRunner m_Dialogs;
    QTemporaryDir m_Frames;
    SRecords m_Records;
    float m_fWeights[3] = {};
    int m_iDebugLevel = 0;
};
} // namespace

TEST(StackingRunParts, ProposedNameKeepsTheFirstFramesBaseAndAddsTheKindsMaster)
{
    EXPECT_EQ(ProposedStackName("C:\\shots\\IMG_0001.CR2", 20, 4), "IMG_0001_plus_19_Masterlight");
    EXPECT_EQ(ProposedStackName("/home/a.b/IMG_0001.jpg", 20, 5), "IMG_0001_plus_19") << "kind 5 has no suffix";
    EXPECT_EQ(ProposedStackName("/x/bias.tif", 3, 1), "bias_plus_2_Masterbias");
}

TEST(StackingRunParts, MemoryEstimateReducesTheThreadsToWhatFits)
{
    const SStackMemoryEstimate estimate = EstimateStackMemory(6000, 4000, 8, 20, 1024.0f, 16384.0f, 2048.0, 1024.0);
    EXPECT_EQ(estimate.threads, 3);
    EXPECT_TRUE(estimate.lines.contains("Needed RAM:  2304.00 MB ")) << estimate.lines.join('\n').toStdString();
    EXPECT_TRUE(estimate.lines.contains("Enough RAM for 3 images "));
    EXPECT_TRUE(estimate.lines.contains("Reduced to 3 threads "));
    EXPECT_TRUE(estimate.lines.contains("Total HD:      2.00 GB "));
    // Without the drive's figures the two disk lines are left out.
    EXPECT_EQ(EstimateStackMemory(60, 40, 2, 5, 4096.0f, 8192.0f, 0.0, 0.0).lines.filter("HD:").size(), 1);
}

TEST(StackingRunParts, OnlyTableIndexesPreselectAFilter)
{
    EXPECT_EQ(StackFormatFilter(5), "TIFF 32-Bit (*.tif32 *.tif)");
    EXPECT_TRUE(StackFormatFilter(10).isEmpty());
}

TEST_F(StackingRun, TwentyLightFramesAlignNineteenWithCyclingSlots)
{
    QStringList frames;
    for (int i = 1; i <= 20; ++i)
        frames << WriteFrame(QString::asprintf("IMG_%04d.png", i), 40, 30, 0, true);
    CTestRun run(m_Records);
    m_Dialogs.Then(CScriptedDialogRunner::ChooseFile(QString())).Then(CScriptedDialogRunner::Close());
    EXPECT_EQ(run.Run(frames, 4, SRAWLoadSettings()), QString()) << "nothing saved";
    EXPECT_EQ(run.m_iFramesAdded, 20);
    ASSERT_EQ(m_Records.aligned.size(), 19u);
    const int threads = run.m_iThreads;
    ASSERT_GE(threads, 1);
    std::vector<int> seen;
    for (const SAlignRecord &record : m_Records.aligned)
    {
        EXPECT_EQ(record.width, 40);
        EXPECT_TRUE(record.hasReference);
        // Accuracy and radius at the middle stay as they are.
        EXPECT_FLOAT_EQ(record.radius, 0.5f);
        seen.push_back(record.slot);
    }
    std::sort(seen.begin(), seen.end());
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_LT(seen[i], threads);
    EXPECT_EQ(seen.front(), 0);
    // The run puts the engine's settings back.
    float weights[3];
    MP_UI_GetLuminanceWeights(&weights[0], &weights[1], &weights[2]);
    EXPECT_FLOAT_EQ(weights[0], m_fWeights[0]);
    EXPECT_EQ(MP_UI_GetDebugLevel(), m_iDebugLevel);
}

TEST_F(StackingRun, AFrameOfAnotherSizeIsLeftOutAndTheAverageIsOverTheRest)
{
    const QStringList frames = {WriteFrame("a1.png", 16, 16, 1), WriteFrame("a2.png", 16, 16, 2),
                                WriteFrame("a3.png", 20, 16, 200), WriteFrame("a4.png", 16, 16, 4)};
    CTestRun run(m_Records);
    m_Dialogs.Then(CScriptedDialogRunner::PressButton("OK"))
        .Then(CScriptedDialogRunner::ChooseFile(QString()))
        .Then(CScriptedDialogRunner::Close());
    run.Run(frames, 1, SRAWLoadSettings());
    EXPECT_EQ(run.m_iFramesAdded, 3);
    EXPECT_EQ(run.m_slLeftOut, QStringList{"a3.png: 20 × 16 Pixel statt 16 × 16"});
    EXPECT_TRUE(m_Records.aligned.empty()) << "bias frames are not aligned";
    ASSERT_TRUE(run.m_pResult16);
    // 8-bit levels 1, 2 and 4 become 256, 512 and 1024: the mean 597 truncated.
    EXPECT_EQ(run.m_pResult16[0], (256 + 512 + 1024) / 3);
    EXPECT_FLOAT_EQ(run.m_pResult32[0], float(256 + 512 + 1024) / 65535.0f / 3.0f);
}

// The size most frames share is stacked, whichever frame comes first; each
// frame left out is named with its reason before the save dialog opens.
TEST_F(StackingRun, TheCommonSizeIsStackedAndTheFramesLeftOutAreNamedBeforeSaving)
{
    const QString empty = m_Frames.path() + "/b0.png";
    {
        QFile file(empty);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct
    {
        const char *why;
        QStringList frames;
        QStringList leftOut;
    } cases[] = {
        {"a tiny first frame and an empty file",
         {WriteFrame("b1.png", 1, 1, 250), empty, WriteFrame("b2.png", 16, 16, 1), WriteFrame("b3.png", 16, 16, 2),
          WriteFrame("b4.png", 16, 16, 4)},
         {"b1.png: 1 × 1 Pixel statt 16 × 16", "b0.png: kann nicht gelesen werden"}},
        {"the odd ones first",
         {WriteFrame("c1.png", 20, 10, 250), WriteFrame("c2.png", 20, 10, 250), WriteFrame("c3.png", 16, 16, 1),
          WriteFrame("c4.png", 16, 16, 2), WriteFrame("c5.png", 16, 16, 4)},
         {"c1.png: 20 × 10 Pixel statt 16 × 16", "c2.png: 20 × 10 Pixel statt 16 × 16"}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        CScriptedDialogRunner dialogs;
        dialogs.Then(CScriptedDialogRunner::PressButton("OK"))
            .Then(CScriptedDialogRunner::ChooseFile(QString()))
            .Then(CScriptedDialogRunner::Close());
        CTestRun run(m_Records);
        run.Run(c.frames, 1, SRAWLoadSettings());
        EXPECT_EQ(run.m_iFramesAdded, 3);
        EXPECT_EQ(run.m_iWidth, 16);
        EXPECT_EQ(run.m_iHeight, 16);
        ASSERT_TRUE(run.m_pResult16);
        EXPECT_EQ(run.m_pResult16[0], (256 + 512 + 1024) / 3);
        EXPECT_EQ(run.m_slLeftOut, c.leftOut);
        ASSERT_EQ(dialogs.m_Runs.size(), 3u);
        EXPECT_EQ(dialogs.m_Runs[0].title, "Nicht alle Bilder gestapelt");
        EXPECT_TRUE(dialogs.m_Runs[0].text.startsWith("3 von 5 Bildern wurden gestapelt.")) << dialogs.m_Runs[0].text.toStdString();
        for (const QString &line : c.leftOut)
            EXPECT_TRUE(dialogs.m_Runs[0].text.contains(line)) << line.toStdString();
    }
}

TEST_F(StackingRun, ARunWithoutAReadableFrameSaysSoAndOffersNoSave)
{
    QStringList frames;
    for (const char *name : {"e1.png", "e2.png"})
    {
        QFile file(m_Frames.path() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        frames << file.fileName();
    }
    m_Dialogs.Then(CScriptedDialogRunner::PressButton("OK"));
    CTestRun run(m_Records);
    EXPECT_EQ(run.Run(frames, 1, SRAWLoadSettings()), QString());
    EXPECT_EQ(run.m_iFramesAdded, 0);
    ASSERT_EQ(m_Dialogs.m_Runs.size(), 1u) << "the warning, no save dialog";
    EXPECT_TRUE(m_Dialogs.m_Runs[0].text.startsWith("0 von 2 Bildern wurden gestapelt."));
}

TEST_F(StackingRun, ASavedTif32IsReportedAsTifAndYesAfterACancelOpensTheDialogAgain)
{
    const QStringList frames = {WriteFrame("s1.png", 16, 16, 10), WriteFrame("s2.png", 16, 16, 30)};
    const QString target = m_Frames.path() + "/result.tif32";
    CTestRun run(m_Records);
    m_Dialogs.Then(CScriptedDialogRunner::ChooseFile(QString()))
        .Then(CScriptedDialogRunner::PressButton("Ja"))
        .Then(CScriptedDialogRunner::ChooseFile(target))
        .Then(CScriptedDialogRunner::PressButton("Nein"));
    const QString saved = run.Run(frames, 2, SRAWLoadSettings());
    EXPECT_EQ(saved, m_Frames.path() + "/result.tif");
    EXPECT_TRUE(QFile::exists(saved)) << "the writer puts the 32-bit TIFF under .tif";
    ASSERT_EQ(m_Dialogs.m_Runs.size(), 4u);
    EXPECT_EQ(LoadLastSavedFormat(kLastSavedStackFormatKey, 99), 5u);
    EXPECT_EQ(StackFormatFilter(int(LoadLastSavedFormat(kLastSavedStackFormatKey, 99))),
              "TIFF 32-Bit (*.tif32 *.tif)");
}

// The writer goes by the ending: the proposal carries the preselected
// format's ending (16-bit TIFF before any save), and a name typed without an
// ending takes it, as in the result save.
TEST_F(StackingRun, TheProposalAndANameWithoutEndingTakeTheFormatsEnding)
{
    QFile::remove(MainWindowServices::Get().settingsFolder() + "lastsaveformat.ini");
    const QStringList frames = {WriteFrame("e1.png", 16, 16, 10), WriteFrame("e2.png", 16, 16, 30)};
    CTestRun run(m_Records);
    QString proposal;
    const QString typed = m_Frames.path() + "/stacked";
    m_Dialogs
        .Then([&proposal, typed](QDialog &dialog) {
            if (auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                proposal = edit->text();
            CScriptedDialogRunner::ChooseFile(typed)(dialog);
        })
        .Then(CScriptedDialogRunner::PressButton("Nein"));
    const QString saved = run.Run(frames, 5, SRAWLoadSettings());
    EXPECT_EQ(proposal, "e1_plus_1.tiff");
    EXPECT_EQ(saved, typed + ".tiff");
    EXPECT_TRUE(QFile::exists(typed + ".tiff"));
    EXPECT_FALSE(QFile::exists(typed));
}

TEST_F(StackingRun, WithoutMemoryForTheSumNothingIsAddedOrSavedAndTheEngineIsRestored)
{
    const QStringList frames = {WriteFrame("m1.png", 16, 16, 10), WriteFrame("m2.png", 16, 16, 30)};
    CTestRun run(m_Records);
    run.m_bFailSumAllocation = true;
    EXPECT_EQ(run.Run(frames, 4, SRAWLoadSettings()), QString());
    EXPECT_EQ(run.m_iFramesAdded, 0);
    EXPECT_TRUE(m_Dialogs.m_Runs.empty()) << "no save dialog";
    EXPECT_EQ(MP_UI_GetDebugLevel(), m_iDebugLevel);
}
} // namespace StackingRun_test

namespace StackingRun_test
{
// A frame that matches the first only when turned is turned both ways
// before its alignment; an unturned copy is left as it is.
TEST_F(StackingRun, AFrameThatFitsTurnedIsFlippedBothWays)
{
    // Bright on the left, dark on the right: turned, the halves swap.
    QImage first(64, 48, QImage::Format_RGB888);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            first.setPixel(x, y, x < 32 ? qRgb(230, 230, 230) : qRgb(20, 20, 20));
    const QString a = m_Frames.path() + "/f1.png", b = m_Frames.path() + "/f2.png", c = m_Frames.path() + "/f3.png";
    ASSERT_TRUE(first.save(a));
    ASSERT_TRUE(first.mirrored(true, true).save(b));
    ASSERT_TRUE(first.save(c));
    CTestRun run(m_Records);
    m_Dialogs.Then(CScriptedDialogRunner::ChooseFile(QString())).Then(CScriptedDialogRunner::Close());
    ::testing::internal::CaptureStdout();
    run.Run({a, b, c}, 4, SRAWLoadSettings());
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("f2.png: 180 Congruence: "), std::string::npos);
    const size_t second = out.find("f2.png: 180 Congruence: ");
    const size_t third = out.find("f3.png: 180 Congruence: ");
    ASSERT_NE(second, std::string::npos);
    ASSERT_NE(third, std::string::npos);
    EXPECT_NE(out.substr(second, out.find('\n', second) - second).find(" - flipped"), std::string::npos);
    EXPECT_NE(out.substr(third, out.find('\n', third) - third).find(" - not flipped"), std::string::npos);
    EXPECT_EQ(m_Records.aligned.size(), 2u);
}
} // namespace StackingRun_test

namespace StackingRun_test
{
// A bright frame is aligned as it was loaded, its burnt-out pixels still at
// the level the alignment knows as clipped, and matched to the first frame's
// brightness only afterwards, before it is added.
TEST_F(StackingRun, ABrightFrameIsAlignedWithItsClippedPixelsAndMatchedAfterwards)
{
    // The second frame two stops brighter: the grey at four times, the
    // bright patch burnt out.
    const auto frame = [](int gain) {
        QImage image(64, 48, QImage::Format_RGB888);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
            {
                const int level = std::min(255, (x >= 40 && y < 16 ? 150 : 40) * gain);
                image.setPixel(x, y, qRgb(level, level, level));
            }
        return image;
    };
    const QString dark = m_Frames.path() + "/dark.png", bright = m_Frames.path() + "/bright.png";
    ASSERT_TRUE(frame(1).save(dark));
    ASSERT_TRUE(frame(4).save(bright));
    CTestRun run(m_Records);
    m_Dialogs.Then(CScriptedDialogRunner::ChooseFile(QString())).Then(CScriptedDialogRunner::Close());
    run.Run({dark, bright}, 4, SRAWLoadSettings());
    ASSERT_EQ(m_Records.aligned.size(), 1u);
    EXPECT_GE(m_Records.aligned[0].brightest, MP_MTB_CLIPPED_FROM) << "the burnt-out patch reaches the alignment";
    ASSERT_TRUE(run.m_pResult16);
    // Matched before adding: the bright frame was darkened towards the first
    // (the curve brings it only part of the way), so the average lies well
    // below the plain average of the two frames as loaded.
    double mean = 0.0;
    for (int i = 0; i < 64 * 48 * 3; ++i)
        mean += run.m_pResult16[size_t(i)];
    mean /= 64.0 * 48.0 * 3.0;
    const auto loadedMean = [](int gain) {
        return (40.0 * gain * (64 * 48 - 24 * 16) + std::min(255, 150 * gain) * 24.0 * 16) / (64.0 * 48.0) * 256.0;
    };
    EXPECT_LT(mean, 0.9 * (loadedMean(1) + loadedMean(4)) / 2.0);
    EXPECT_GT(mean, loadedMean(1));
}
namespace
{
// Alignment tasks run as in the program; each frame is kept as its task left
// it, by its slot (the frames' order within the one batch).
struct SAlignedFrames
{
    std::mutex lock;
    std::vector<std::pair<int, testsupport::ImageRGB16>> frames;
};

class CKeepingThread : public CAlignmentThread
{
public:
    explicit CKeepingThread(SAlignedFrames &kept) : m_Kept(kept) {}

protected:
    void RunTask() override
    {
        CAlignmentThread::RunTask();
        if (m_iTask != kTaskAlignCombined)
            return;
        testsupport::ImageRGB16 image(m_iWidth, m_iHeight, 3);
        std::copy(m_pTarget, m_pTarget + image.pixels.size(), image.pixels.begin());
        const std::lock_guard<std::mutex> guard(m_Kept.lock);
        m_Kept.frames.emplace_back(m_iSlot, std::move(image));
    }

private:
    SAlignedFrames &m_Kept;
};

class CKeepingPool : public CAlignmentThreadPool
{
public:
    explicit CKeepingPool(SAlignedFrames &kept) : m_Kept(kept) {}

protected:
    CAlignmentThread *NewThread() override { return new CKeepingThread(m_Kept); }

private:
    SAlignedFrames &m_Kept;
};

class CAligningRun : public CTestRun
{
public:
    CAligningRun(SRecords &records, SAlignedFrames &kept) : CTestRun(records), m_Kept(kept) {}

protected:
    std::unique_ptr<CAlignmentThreadPool> NewPool() override { return std::make_unique<CKeepingPool>(m_Kept); }

private:
    SAlignedFrames &m_Kept;
};

bool SaveFrame(const testsupport::ImageRGB16 &frame, const QString &path)
{
    QImage image(frame.width, frame.height, QImage::Format_RGB888);
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            image.setPixel(x, y, qRgb(frame.at(x, y, 0) / 257, frame.at(x, y, 1) / 257, frame.at(x, y, 2) / 257));
    return image.save(path);
}
} // namespace

// Brackets of rendered scenes at 0, -2 and +2 EV (the +2 one clipped), the
// outer two moved or turned, stacked as light frames: each aligned frame is
// compared with the same bracket rendered unmoved, at the centre and near the
// corners of a textured scene and at the red object of the smooth one.
TEST_F(StackingRun, MovedAndTurnedBracketsAreAlignedWithinAPixel)
{
    using alignscenes::EScene;
    using alignscenes::SMove;
    constexpr int w = 600, h = 400;
    const SMove moves[] = {{3, 0, 0}, {-7, 0, 0}, {12, -5, 0}, {-16, 9, 0}, {0, 0, 0.5}, {4, -3, 0.7}, {0, 0, 0}};
    const double stops[] = {-2, 2};
    for (const EScene scene : {EScene::eStreet, EScene::eGarden, EScene::eLandscape})
        for (const SMove &move : moves)
        {
            const bool still = move.dx == 0 && move.dy == 0 && move.degrees == 0;
            QStringList paths;
            // The run widens 8-bit samples by a shift of 8 bits.
            const auto loaded = [](testsupport::ImageRGB16 image) {
                for (uint16_t &v : image.pixels)
                    v = uint16_t((v / 257) << 8);
                return image;
            };
            std::vector<testsupport::ImageRGB16> frames{alignscenes::Render(scene, w, h, 0, {})};
            for (const double s : stops)
                frames.push_back(alignscenes::Render(scene, w, h, s, move));
            for (size_t i = 0; i < frames.size(); ++i)
            {
                paths << m_Frames.path() + QString::asprintf("/frame%zu.png", i);
                ASSERT_TRUE(SaveFrame(frames[i], paths.last()));
            }
            SAlignedFrames kept;
            CAligningRun run(m_Records, kept);
            m_Dialogs.Then(CScriptedDialogRunner::ChooseFile(QString())).Then(CScriptedDialogRunner::Close());
            testing::internal::CaptureStdout();
            SRAWLoadSettings settings;
            settings.m_pAlignmentReduceArtifactsComboBox = 1; // linear
            run.Run(paths, 4, settings);
            testing::internal::GetCapturedStdout();
            ASSERT_EQ(kept.frames.size(), 2u);
            std::sort(kept.frames.begin(), kept.frames.end(),
                      [](const auto &a, const auto &b) { return a.first < b.first; });
            for (int i = 0; i < 2; ++i)
            {
                char what[96];
                std::snprintf(what, sizeof what, "%s (%+.0f,%+.0f) %+.2f deg at %+.0f EV", alignscenes::SceneName(scene),
                              move.dx, move.dy, move.degrees, stops[i]);
                SCOPED_TRACE(what);
                const testsupport::ImageRGB16 &aligned = kept.frames[size_t(i)].second;
                const bool unchanged = aligned.pixels == loaded(frames[size_t(i) + 1]).pixels;
                const testsupport::ImageRGB16 truth = loaded(alignscenes::Render(scene, w, h, stops[i], {}));
                const std::vector<double> residuals = alignscenes::Textured(scene)
                                                          ? alignscenes::Residuals(aligned, truth)
                                                          : alignscenes::ObjectResiduals(aligned, truth);
                std::string figures;
                double worst = 0;
                for (const double r : residuals)
                {
                    figures += " " + std::to_string(r).substr(0, 4);
                    worst = std::max(worst, r);
                }
                std::printf("stacked %-40s %s%s\n", what, figures.c_str(), unchanged ? " (left alone)" : "");
                if (still)
                {
                    EXPECT_TRUE(unchanged) << "an unmoved frame is never moved:" << figures;
                }
                else if (alignscenes::Textured(scene))
                {
                    EXPECT_LE(worst, 1.0) << figures;
                }
                else if (std::hypot(move.dx, move.dy) < 16)
                {
                    EXPECT_TRUE(unchanged || worst <= 1.0) << "aligned or left alone:" << figures;
                }
            }
        }
}
} // namespace StackingRun_test
