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
#include "tests/extras/stacking/HeaderOnlyPng.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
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
    QStringList loaded; // the file of every load task, by name
};

// Load tasks run as in the program; alignment tasks are only recorded.
class CRecordingThread : public CAlignmentThread
{
public:
    explicit CRecordingThread(SRecords &records) : m_Records(records) {}

protected:
    void RunTask() override
    {
        if (m_iTask == kTaskLoadImage)
        {
            const std::lock_guard<std::mutex> guard(m_Records.lock);
            m_Records.loaded << QFileInfo(m_strFile).fileName();
        }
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

    // A 66-byte PNG whose header announces width x height.
    QString WriteHeaderOnlyPng(const QString &name, int width, int height)
    {
        const QString path = m_Frames.path() + "/" + name;
        EXPECT_TRUE(stackingtest::WriteHeaderOnlyPng(path, width, height));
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
    EXPECT_TRUE(estimate.lines.contains("Needed RAM:  2197.27 MB ")) << estimate.lines.join('\n').toStdString();
    EXPECT_TRUE(estimate.lines.contains("Enough RAM for 3 images "));
    EXPECT_TRUE(estimate.lines.contains("Reduced to 3 threads "));
    EXPECT_TRUE(estimate.lines.contains("Total HD:      2.00 GB "));
    // Without the drive's figures the two disk lines are left out.
    EXPECT_EQ(EstimateStackMemory(60, 40, 2, 5, 4096.0f, 8192.0f, 0.0, 0.0).lines.filter("HD:").size(), 1);
}

// A frame is held twice while it is loaded, and the memory status counts in
// MiB: 4096 x 4096 x 6 bytes are exactly 96 MiB, a 24-megapixel frame
// 137.3 MiB. Counted in millions of bytes, the frames at the borders would
// not fit.
TEST(StackingRunParts, FramesInMemoryCountTwoBuffersOfAFrameInMiB)
{
    EXPECT_DOUBLE_EQ(StackFrameMiB(QSize(4096, 4096)), 96.0);
    const struct
    {
        QSize size;
        float availableMiB;
        int frames;
    } cases[] = {
        {{4096, 4096}, 192.0f, 1},
        {{4096, 4096}, 191.0f, 0},
        {{6000, 4000}, 824.0f, 3},
        {{6000, 4000}, 64.0f, 0},
        {{0, 0}, 4096.0f, 0},
    };
    for (const auto &c : cases)
    {
        EXPECT_EQ(StackFramesInMemory(c.size, c.availableMiB), c.frames)
            << c.size.width() << " x " << c.size.height() << " in " << c.availableMiB << " MiB";
        EXPECT_EQ(StackFrameFitsMemory(c.size, c.availableMiB), c.frames >= 1);
    }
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

// The size most decodable frames share is stacked, whichever frame comes
// first; a frame of another size is never decoded, a header announcing more
// than the memory holds is refused unread, and headers of files that cannot
// be decoded outvote no real frame. Each frame left out is named with its
// reason before the save dialog opens.
TEST_F(StackingRun, TheCommonSizeIsStackedAndTheFramesLeftOutAreNamedBeforeSaving)
{
    const QString empty = m_Frames.path() + "/b0.png";
    {
        QFile file(empty);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QStringList real = {WriteFrame("r1.png", 16, 16, 1), WriteFrame("r2.png", 16, 16, 2),
                              WriteFrame("r3.png", 16, 16, 4)};
    QStringList hollow, huge;
    for (int i = 1; i <= 4; ++i)
    {
        hollow << WriteHeaderOnlyPng(QString::asprintf("h%d.png", i), 2000, 1500);
        huge << WriteHeaderOnlyPng(QString::asprintf("g%d.png", i), 4000, 3000);
    }
    const struct
    {
        const char *why;
        QStringList frames;
        QStringList leftOut;
        float availableMB;
    } cases[] = {
        {"a tiny first frame and an empty file",
         QStringList{WriteFrame("b1.png", 1, 1, 250), empty} + real,
         {"b1.png: 1 × 1 Pixel statt 16 × 16", "b0.png: kann nicht gelesen werden"},
         4096.0f},
        {"the odd ones first",
         QStringList{WriteFrame("c1.png", 20, 10, 250), WriteFrame("c2.png", 20, 10, 250)} + real,
         {"c1.png: 20 × 10 Pixel statt 16 × 16", "c2.png: 20 × 10 Pixel statt 16 × 16"},
         4096.0f},
        {"more headers of files that cannot be decoded than real frames",
         hollow + real,
         {"h1.png: kann nicht gelesen werden", "h2.png: kann nicht gelesen werden",
          "h3.png: kann nicht gelesen werden", "h4.png: kann nicht gelesen werden"},
         4096.0f},
        {"headers announcing more than the memory holds (72 MB twice of 64)",
         huge + real,
         {"g1.png: 4000 × 3000 Pixel brauchen mehr Speicher als frei ist",
          "g2.png: 4000 × 3000 Pixel brauchen mehr Speicher als frei ist",
          "g3.png: 4000 × 3000 Pixel brauchen mehr Speicher als frei ist",
          "g4.png: 4000 × 3000 Pixel brauchen mehr Speicher als frei ist"},
         64.0f},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        CScriptedDialogRunner dialogs;
        dialogs.Then(CScriptedDialogRunner::PressButton("OK"))
            .Then(CScriptedDialogRunner::ChooseFile(QString()))
            .Then(CScriptedDialogRunner::PressButton("Verwerfen"));
        SRecords records;
        CTestRun run(records);
        const float available = c.availableMB;
        run.m_fnMemoryStatus = [available](float *total, float *free) {
            *total = 8192.0f;
            *free = available;
        };
        run.Run(c.frames, 1, SRAWLoadSettings());
        EXPECT_EQ(run.m_iFramesAdded, 3);
        EXPECT_EQ(run.m_iWidth, 16);
        EXPECT_EQ(run.m_iHeight, 16);
        ASSERT_TRUE(run.m_pResult16);
        EXPECT_EQ(run.m_pResult16[0], (256 + 512 + 1024) / 3);
        EXPECT_EQ(run.m_slLeftOut, c.leftOut);
        // Only a frame whose size is stacked or unknown is decoded.
        for (const QString &line : c.leftOut)
        {
            if (line.contains("Pixel"))
            {
                EXPECT_FALSE(records.loaded.contains(line.section(':', 0, 0))) << line.toStdString() << " was decoded";
            }
        }
        ASSERT_EQ(dialogs.m_Runs.size(), 4u) << "the warning, the save dialog, the question and the discard";
        EXPECT_EQ(dialogs.m_Runs[0].title, "Nicht alle Bilder gestapelt");
        EXPECT_TRUE(dialogs.m_Runs[0].text.startsWith(QString("3 von %1 Bildern wurden gestapelt.").arg(c.frames.size())))
            << dialogs.m_Runs[0].text.toStdString();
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

// A cancelled save dialog loses nothing: the question that follows speaks of
// the result not saved and opens the dialog again; only "Verwerfen" drops it,
// and says so. "Another format?" comes only after a file was written.
TEST_F(StackingRun, ACancelledSaveKeepsTheResultUntilTheUserDiscardsIt)
{
    const QStringList frames = {WriteFrame("s1.png", 16, 16, 10), WriteFrame("s2.png", 16, 16, 30)};
    const QString target = m_Frames.path() + "/result.tif32";
    const QString notSaved = "Gestapeltes Bild nicht gespeichert";
    const struct
    {
        const char *why;
        std::vector<CScriptedDialogRunner::Answer> answers;
        QString saved;
        QStringList titles; // of the questions after the save dialogs
    } cases[] = {
        {"cancelled, then saved as .tif32",
         {CScriptedDialogRunner::ChooseFile(QString()), CScriptedDialogRunner::PressButton("Speichern"),
          CScriptedDialogRunner::ChooseFile(target), CScriptedDialogRunner::PressButton("Nein")},
         m_Frames.path() + "/result.tif",
         {notSaved, "Erneut speichern?"}},
        {"cancelled, then discarded",
         {CScriptedDialogRunner::ChooseFile(QString()), CScriptedDialogRunner::PressButton("Verwerfen")},
         QString(),
         {notSaved, notSaved}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        CScriptedDialogRunner dialogs;
        for (const auto &answer : c.answers)
            dialogs.Then(answer);
        CTestRun run(m_Records);
        const QString saved = run.Run(frames, 2, SRAWLoadSettings());
        EXPECT_EQ(saved, c.saved);
        QStringList titles, texts;
        for (const auto &shown : dialogs.m_Runs)
            if (!shown.text.isEmpty())
                titles << shown.title, texts << shown.text;
        EXPECT_EQ(titles, c.titles);
        EXPECT_TRUE(texts.filter("weiteren Format").isEmpty() || !saved.isEmpty()) << "no save spoken of that did not happen";
        if (saved.isEmpty())
        {
            EXPECT_EQ(texts.last(), "Das gestapelte Ergebnis wird verworfen.");
            continue;
        }
        EXPECT_TRUE(QFile::exists(saved)) << "the writer puts the 32-bit TIFF under .tif";
        EXPECT_EQ(LoadLastSavedFormat(kLastSavedStackFormatKey, 99), 5u);
        EXPECT_EQ(StackFormatFilter(int(LoadLastSavedFormat(kLastSavedStackFormatKey, 99))),
                  "TIFF 32-Bit (*.tif32 *.tif)");
    }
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
// brightness only as it is added: by one gain, found where neither frame is
// burnt out or black, while its burnt-out patch (or a dark frame's black
// one) takes the first frame's pixels instead of its own brought to the
// first frame's brightness.
TEST_F(StackingRun, ABracketIsAlignedWithItsClippedPixelsAndMatchedAsItIsAdded)
{
    const struct
    {
        const char *why;
        int patch;     // the first frame's level in the top right patch; elsewhere 40
        double factor; // the second frame's 8-bit samples: the first's times this
        const char *gain;
    } cases[] = {
        // 4.4 stops more light at gamma 2.2: the grey unclipped, the patch burnt out.
        {"four times as bright, the patch burnt out", 150, 4.0, "bright.png - gain x0.25"},
        // 4.4 stops less: the patch black (0), the grey at 10.
        {"a quarter as bright, the patch black", 1, 0.25, "bright.png - gain x4.0"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        const auto frame = [&c](double factor) {
            QImage image(64, 48, QImage::Format_RGB888);
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 64; ++x)
                {
                    const int level = std::min(255, int(std::lround((x >= 40 && y < 16 ? c.patch : 40) * factor)));
                    image.setPixel(x, y, qRgb(level, level, level));
                }
            return image;
        };
        const QString first = m_Frames.path() + "/first.png", bright = m_Frames.path() + "/bright.png";
        ASSERT_TRUE(frame(1).save(first));
        ASSERT_TRUE(frame(c.factor).save(bright));
        SRecords records;
        CTestRun run(records);
        CScriptedDialogRunner dialogs;
        dialogs.Then(CScriptedDialogRunner::ChooseFile(QString())).Then(CScriptedDialogRunner::Close());
        ::testing::internal::CaptureStdout();
        run.Run({first, bright}, 4, SRAWLoadSettings());
        const std::string out = ::testing::internal::GetCapturedStdout();
        ASSERT_EQ(records.aligned.size(), 1u);
        if (c.factor > 1)
        {
            EXPECT_GE(records.aligned[0].brightest, MP_MTB_CLIPPED_FROM) << "the burnt-out patch reaches the alignment";
        }
        EXPECT_TRUE(run.m_slLeftOut.isEmpty()) << run.m_slLeftOut.join('\n').toStdString();
        EXPECT_EQ(run.m_iFramesAdded, 2);
        EXPECT_NE(out.find(c.gain), std::string::npos) << out;
        // The stack is the first frame: the grey brought there by the gain,
        // the patch the first frame's own.
        ASSERT_TRUE(run.m_pResult16);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                ASSERT_EQ(run.m_pResult16[(size_t(y) * 64 + x) * 3] >> 8, x >= 40 && y < 16 ? c.patch : 40)
                    << "at (" << x << ", " << y << ")";
    }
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
    return image.save(path, nullptr, 95);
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
            run.SetKernelRunner(nullptr); // the re-exposures as in the program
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
                else
                {
                    EXPECT_LE(worst, 1.0) << figures;
                }
            }
        }
}
} // namespace StackingRun_test

namespace StackingRun_test
{
namespace
{
// A scene that is nothing like itself turned upside down: a sky brightening
// towards the horizon with the sun in it, textured ground, a house with lit
// windows on the left, a pole on the right and a red block on the horizon.
// 8 bits per sample, gamma 1/2.2, (dx, dy) moves the content.
testsupport::ImageRGB16 RenderScene(int w, int h, int dx = 0, int dy = 0)
{
    testsupport::ImageRGB16 image(w, h, 3);
    const double horizon = h * 0.55;
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px)
        {
            const double x = px + 0.5 - dx, y = py + 0.5 - dy;
            double r, g, b;
            if (y < horizon)
            {
                const double t = y / horizon;
                r = 0.10 + 0.30 * t;
                g = 0.15 + 0.30 * t;
                b = 0.40 + 0.15 * t;
                if (std::hypot(x - w * 0.7, y - h * 0.15) < h * 0.05)
                    r = g = b = 1.0;
            }
            else
            {
                const double v = 0.03 + 0.08 * alignscenes::Noise(x, y, 12, 3) + 0.04 * alignscenes::Noise(x, y, 3, 4);
                r = v;
                g = v * 1.2;
                b = v * 0.7;
            }
            // The house: a wall with four lit windows under a dark roof.
            const double hl = w * 0.12, hr = w * 0.34, ht = horizon - h * 0.22;
            if (x > hl && x < hr && y > ht && y < horizon)
            {
                r = 0.22, g = 0.16, b = 0.12;
                const double wx = std::fmod(x - hl, (hr - hl) / 4), wy = y - ht;
                if (wx > 12 && wx < (hr - hl) / 4 - 12 && wy > h * 0.04 && wy < h * 0.11)
                    r = 0.7, g = 0.6, b = 0.3;
            }
            if (y < ht && y > ht - h * 0.1 && std::fabs(x - (hl + hr) / 2) < (hr - hl) / 2 * (y - (ht - h * 0.1)) / (h * 0.1))
                r = g = b = 0.04;
            // The pole and its lamp.
            if (std::fabs(x - w * 0.86) < 4 && y > h * 0.18 && y < horizon + h * 0.05)
                r = g = b = 0.02;
            // The red block standing on the horizon.
            if (x > w * 0.55 && x < w * 0.55 + w / 8.0 && y > horizon - h / 6.0 && y < horizon + h / 10.0)
                r = 0.5, g = 0.025, b = 0.02;
            const double rgb[3] = {r, g, b};
            for (int c = 0; c < 3; ++c)
                image.at(px, py, c) = uint16_t(257 * int(std::clamp(255.0 * std::pow(rgb[c], 1 / 2.2) + 0.5, 0.0, 255.0)));
        }
    return image;
}

// The scene `stops` brighter or darker, clipped at 255, as a camera's
// bracket is: the light scaled by 2^stops, which is the 8-bit samples
// (gamma 1/2.2) scaled by 2^(stops / 2.2).
testsupport::ImageRGB16 Bracket(testsupport::ImageRGB16 image, double stops)
{
    const double gain = std::pow(2.0, stops / 2.2);
    for (uint16_t &v : image.pixels)
        v = uint16_t(257 * int(std::clamp(std::round(v / 257 * gain), 0.0, 255.0)));
    return image;
}

// The luminance of the result fitted as a·scene + b·(scene turned by 180
// degrees) + c by least squares over every pixel: a frame added upside down
// gives b about half of a, a result of upright frames b near 0.
std::pair<double, double> SceneAndTurnedWeights(const uint16_t *result, const testsupport::ImageRGB16 &scene)
{
    const int w = scene.width, h = scene.height;
    const auto lum = [](const uint16_t *p) { return (double(p[0]) + p[1] + p[2]) / (3.0 * 65535.0); };
    double m[3][3] = {}, v[3] = {};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const double f[3] = {lum(&scene.at(x, y, 0)), lum(&scene.at(w - 1 - x, h - 1 - y, 0)), 1.0};
            const double r = lum(result + (size_t(y) * w + x) * 3);
            for (int i = 0; i < 3; ++i)
            {
                v[i] += f[i] * r;
                for (int j = 0; j < 3; ++j)
                    m[i][j] += f[i] * f[j];
            }
        }
    // Cramer's rule on the 3 x 3 normal equations.
    const auto det = [](const double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const auto solve = [&](int column) {
        double k[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                k[i][j] = j == column ? v[i] : m[i][j];
        return det(k) / det(m);
    };
    return {solve(0), solve(1)};
}

void TurnUpsideDown(testsupport::ImageRGB16 &frame)
{
    // Pixel i goes to pixel n - 1 - i, its channels kept in order.
    const size_t n = size_t(frame.width) * frame.height;
    for (size_t i = 0; i < n / 2; ++i)
        std::swap_ranges(frame.pixels.begin() + i * 3, frame.pixels.begin() + i * 3 + 3,
                         frame.pixels.begin() + (n - 1 - i) * 3);
}

// How many pixels from `from` on along `step` (ten either side) lie between
// a tenth and nine tenths of the way from the value 12 pixels before to the
// value 12 pixels after, in red minus blue: one at most for a single edge,
// about as many as a frame was off for a doubled one; -1 without an edge.
int EdgeSpread(const uint16_t *picture, int width, int x, int y, int stepX, int stepY)
{
    const auto d = [&](int k) {
        const uint16_t *p = picture + (size_t(y + k * stepY) * width + (x + k * stepX)) * 3;
        return int(p[0]) - int(p[2]);
    };
    const int outside = d(-12), inside = d(12);
    if (std::abs(outside - inside) < 2000)
        return -1;
    int spread = 0;
    for (int k = -10; k <= 10; ++k)
    {
        const double t = double(d(k) - outside) / double(inside - outside);
        spread += t > 0.1 && t < 0.9;
    }
    return spread;
}
} // namespace

// Three frames of one scene stacked as light frames, as a user makes
// brackets: each is aligned and brightness-matched (the +2 EV one, burnt out
// over its sky, by its unclipped ground), none is turned upside down (the
// result fits the scene, not the scene turned by 180 degrees), and every
// edge of the red block stays single. A frame really turned by 180 degrees
// at the first frame's exposure is turned back.
struct SBracketCase
{
    const char *why;
    double stops[3];
    alignscenes::SMove moves[3];
    bool turnSecond; // the second frame saved upside down
    int added = 3;   // frames added to the mean
};

class StackingBrackets : public StackingRun
{
protected:
    void Check(const SBracketCase &c);
};

void StackingBrackets::Check(const SBracketCase &c)
{
    constexpr int w = 1600, h = 1000;
    SCOPED_TRACE(c.why);
    QStringList paths;
    for (int i = 0; i < 3; ++i)
    {
        testsupport::ImageRGB16 frame =
            Bracket(RenderScene(w, h, int(c.moves[i].dx), int(c.moves[i].dy)), c.stops[i]);
        if (i == 1 && c.turnSecond)
            TurnUpsideDown(frame);
        paths << m_Frames.path() + QString::asprintf("/b%d.jpg", i + 1);
        ASSERT_TRUE(SaveFrame(frame, paths.last()));
    }
    SAlignedFrames kept;
    CAligningRun run(m_Records, kept);
    run.SetKernelRunner(nullptr); // the re-exposures as in the program
    const int added = c.added;
    CScriptedDialogRunner dialogs;
    if (added < 3)
        dialogs.Then(CScriptedDialogRunner::PressButton("OK"));
    dialogs.Then(CScriptedDialogRunner::ChooseFile(QString())).Then(CScriptedDialogRunner::PressButton("Verwerfen"));
    testing::internal::CaptureStdout();
    SRAWLoadSettings settings;
    settings.m_pAlignmentReduceArtifactsComboBox = 1; // linear
    run.Run(paths, 4, settings);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(run.m_iFramesAdded, added);
    ASSERT_TRUE(run.m_pResult16);
    for (int i = 2; i <= 3; ++i)
    {
        const std::string name = "b" + std::to_string(i) + ".jpg: 180 Congruence: ";
        const size_t at = out.find(name);
        ASSERT_NE(at, std::string::npos) << out;
        const std::string line = out.substr(at, out.find('\n', at) - at);
        const bool flipped = line.find(" - flipped") != std::string::npos;
        EXPECT_EQ(flipped, i == 2 && c.turnSecond) << line;
    }
    const auto [upright, turned] = SceneAndTurnedWeights(run.m_pResult16.get(), RenderScene(w, h));
    EXPECT_GT(upright, 0.3);
    // A clipped bracket added upside down weighs about 0.03 of 0.45.
    EXPECT_LT(std::fabs(turned), 0.03 * upright) << "a turned copy: " << turned << " of " << upright;
    // Each edge of the red block as single as in the frames themselves
    // (whose compression softens it a little, a dark bracket's most): on
    // rows above the horizon, where the sky beside the block is smooth, and
    // on columns through it. A frame added a few pixels off draws a second
    // edge beside the first, wider than any frame's own.
    const QImage first = QImage(paths.first()).convertToFormat(QImage::Format_RGB888);
    std::vector<uint16_t> single(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                single[(size_t(y) * w + x) * 3 + k] = uint16_t(first.constScanLine(y)[x * 3 + k] << 8);
    const uint16_t *result = run.m_pResult16.get();
    const int left = int(w * 0.55), right = int(w * 0.55 + w / 8.0), top = int(h * 0.55 - h / 6.0);
    const auto isSingle = [&](int x, int y, int sx, int sy) {
        const int spread = EdgeSpread(result, w, x, y, sx, sy);
        int own = std::max(1, EdgeSpread(single.data(), w, x, y, sx, sy));
        for (const auto &aligned : kept.frames)
            own = std::max(own, EdgeSpread(aligned.second.pixels.data(), w, x, y, sx, sy));
        return spread >= 0 && spread <= own;
    };
    for (int y = top + 12; y < int(h * 0.55) - 12; y += 20)
    {
        EXPECT_TRUE(isSingle(left, y, 1, 0)) << "left edge, row " << y;
        EXPECT_TRUE(isSingle(right, y, 1, 0)) << "right edge, row " << y;
    }
    for (int x = left + 12; x < right - 12; x += 20)
        EXPECT_TRUE(isSingle(x, top, 0, 1)) << "top edge, column " << x;
}

TEST_F(StackingBrackets, BracketsGiveTheSceneUprightWithSingleEdges)
{
    const SBracketCase cases[] = {
        {"0, -2, +2 EV", {0, -2, 2}, {}, false},
        {"-2 EV moved by 3 pixels", {0, -2, 2}, {{}, {3, 0, 0}, {}}, false},
        // Brackets made as a user may make them from one picture, its 8-bit
        // samples times 0.25 and 4 (4.4 stops of light either way), each
        // moved: one gain brings each to the first frame's brightness (the
        // bright one by its unclipped shade), and no edge of theirs doubles
        // the first frame's.
        {"8-bit samples times 0.25, 1 and 4, the outer two moved", {0, -4.4, 4.4}, {{}, {-3, 2, 0}, {3, 0, 0}}, false},
        {"the same exposure, the second frame upside down", {0, 0, 0}, {}, true},
    };
    for (const SBracketCase &c : cases)
        Check(c);
}

// The bright bracket, burnt out over its sky, moved: matched by its ground
// and added where it is not burnt out, the mean stays upright and
// single-edged. Its own alignment is held
// where the aligned frames are compared with the unmoved scene
// (MovedAndTurnedBracketsAreAlignedWithinAPixel).
TEST_F(StackingBrackets, AShiftedBrightBracketIsAligned)
{
    Check({"+2 EV moved by 3 pixels", {0, -2, 2}, {{}, {}, {3, 0, 0}}, false});
}
} // namespace StackingRun_test

namespace StackingRun_test
{
// Light frames are brought to the first frame's brightness by one gain each
// before they are averaged: brackets of rendered scenes two and three stops
// either way are all kept, their burnt-out parts taken from the frames
// stacked before them, so the stack keeps the first frame's brightness; a
// noise stack's noise falls.
TEST_F(StackingRun, BracketsOfRenderedScenesAreKeptAtTheFirstFramesBrightness)
{
    using alignscenes::EScene;
    constexpr int w = 600, h = 400;
    const struct
    {
        const char *why;
        EScene scene;
        std::vector<double> stops;
        double noise; // 8-bit levels of Gaussian noise, each frame its own
    } cases[] = {
        {"0, -2, +2 EV of a landscape whose sky burns out at +2", EScene::eLandscape, {0, -2, 2}, 0},
        {"0, -2, +2 EV of a street whose windows burn out at +2", EScene::eStreet, {0, -2, 2}, 0},
        {"0, -2, +2 EV of a garden whose leaves burn out at +2", EScene::eGarden, {0, -2, 2}, 0},
        {"0, -1, +1 EV of a garden: nothing burns out", EScene::eGarden, {0, -1, 1}, 0},
        {"a bracket three stops under, which the gain lifts", EScene::eLandscape, {0, -3}, 0},
        {"a bracket three stops over, burnt out but in the shade", EScene::eStreet, {0, 3}, 0},
        {"a noise stack of one exposure", EScene::eStreet, {0, 0, 0, 0}, 4.0},
    };
    const auto eightBit = [](uint16_t v) { return double(v / 257); };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        QStringList paths;
        std::mt19937 random(7);
        std::normal_distribution<double> grain(0.0, c.noise > 0 ? c.noise : 1.0);
        for (size_t i = 0; i < c.stops.size(); ++i)
        {
            testsupport::ImageRGB16 frame = alignscenes::Render(c.scene, w, h, c.stops[i], {});
            if (c.noise > 0)
                for (uint16_t &v : frame.pixels)
                    v = uint16_t(257 * int(std::clamp(std::round(eightBit(v) + grain(random)), 0.0, 255.0)));
            paths << m_Frames.path() + QString::asprintf("/f%zu.jpg", i);
            ASSERT_TRUE(SaveFrame(frame, paths.last()));
        }
        CScriptedDialogRunner dialogs;
        dialogs.Then(CScriptedDialogRunner::ChooseFile(QString())).Then(CScriptedDialogRunner::PressButton("Verwerfen"));
        SRecords records;
        CTestRun run(records);
        run.SetKernelRunner(nullptr); // the re-exposures as in the program
        testing::internal::CaptureStdout();
        run.Run(paths, 4, SRAWLoadSettings());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(run.m_slLeftOut.isEmpty()) << run.m_slLeftOut.join('\n').toStdString();
        EXPECT_EQ(run.m_iFramesAdded, int(c.stops.size()));
        // The stack's mean is the first frame's as its file reads: a kept
        // frame ends a few thousandths from it, and a burnt-out bracket
        // averaged in as it came would move it by 0.05 to 0.1.
        const QImage first = QImage(paths.first()).convertToFormat(QImage::Format_RGB888);
        ASSERT_TRUE(run.m_pResult16);
        const uint16_t *stack = run.m_pResult16.get();
        const testsupport::ImageRGB16 clean = alignscenes::Render(c.scene, w, h, c.stops[0], {});
        double firstMean = 0.0, stackMean = 0.0, firstNoise = 0.0, stackNoise = 0.0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w * 3; ++x)
            {
                const double one = first.constScanLine(y)[x], both = stack[size_t(y) * w * 3 + x] / 256.0;
                const double truth = eightBit(clean.pixels[size_t(y) * w * 3 + x]);
                firstMean += one;
                stackMean += both;
                firstNoise += (one - truth) * (one - truth);
                stackNoise += (both - truth) * (both - truth);
            }
        const double samples = double(w) * h * 3;
        firstMean /= samples * 255.0;
        stackMean /= samples * 255.0;
        std::printf("%-56s first %.4f stack %.4f, noise %.2f -> %.2f levels\n", c.why, firstMean, stackMean,
                    std::sqrt(firstNoise / samples), std::sqrt(stackNoise / samples));
        EXPECT_NEAR(stackMean, firstMean, 0.01) << out;
        // Nowhere does a kept bracket bring in what it burnt out (a burnt
        // sky brought down by the gain greys the stack by many levels over
        // its area): the stack stays as near the scene as the first frame,
        // give or take the steps of a darker bracket lifted by its gain (a
        // quarter to half a level at two to three stops).
        EXPECT_LT(std::sqrt(stackNoise / samples), std::sqrt(firstNoise / samples) + 0.5);
        if (c.noise > 0)
        {
            // Four frames' own noise averages to half; the compression's
            // error, the same in every frame, stays.
            EXPECT_LT(std::sqrt(stackNoise / samples), 0.6 * std::sqrt(firstNoise / samples));
        }
    }
}
} // namespace StackingRun_test

namespace StackingRun_test
{
// What moves between the frames is averaged in, not removed: a star's trail,
// or a person walking through, shows at each place at 1/N of its brightness
// over what stays put. Frames whose maps agree fully either way (a dark sky
// with a star) are left upright.
TEST_F(StackingRun, WhatMovesBetweenTheFramesIsAveragedInAtOneNth)
{
    constexpr int n = 4, sky = 20, star = 250;
    QStringList frames;
    for (int i = 0; i < n; ++i)
    {
        QImage image(64, 48, QImage::Format_RGB888);
        image.fill(qRgb(sky, sky, sky));
        for (int dy = 0; dy < 3; ++dy)
            for (int dx = 0; dx < 3; ++dx)
                image.setPixel(8 + 12 * i + dx, 20 + dy, qRgb(star, star, star));
        frames << m_Frames.path() + QString::asprintf("/star%d.png", i);
        ASSERT_TRUE(image.save(frames.last()));
    }
    CTestRun run(m_Records);
    m_Dialogs.Then(CScriptedDialogRunner::ChooseFile(QString())).Then(CScriptedDialogRunner::PressButton("Verwerfen"));
    run.Run(frames, 4, SRAWLoadSettings());
    EXPECT_EQ(run.m_iFramesAdded, n);
    ASSERT_TRUE(run.m_pResult16);
    for (int i = 0; i < n; ++i)
    {
        const uint16_t at = run.m_pResult16[(size_t(21) * 64 + size_t(9 + 12 * i)) * 3];
        EXPECT_NEAR(at / 256.0, double(star + (n - 1) * sky) / n, 1.0) << "the star's place in frame " << i;
    }
    EXPECT_NEAR(run.m_pResult16[0] / 256.0, sky, 1.0) << "the sky";
}
} // namespace StackingRun_test

namespace StackingRun_test
{
namespace
{
// One frame of a bracket as a user may make it from one picture: its 8-bit
// samples times `factor` (clipped at 255), or bent by `bend` (the samples'
// share of 255 raised to that power, a tone curve no gain undoes), with
// Gaussian grain of `grain` levels of its own.
struct SBracketFrame
{
    double factor = 1.0;
    double grain = 0.0;
    double bend = 1.0;
};

// The places of the scene's objects, as fractions of the frame.
struct SColourPlaces
{
    double arrowLeft, arrowTop, redLeft;
};

// A sky whose blue is 212 over a textured ground of 20 to 130 levels, a
// black arrow (32) in the sky and a saturated red block (200, 30, 30)
// standing on the horizon: the colours a brightness match that lifts blacks
// and greys colours moves first.
void ColourScene(int w, int h, const SColourPlaces &at, int x, int y, double rgb[3])
{
    const double horizon = 0.5 * h;
    if (y < horizon)
    {
        const double t = y / horizon;
        rgb[0] = 70 + 40 * t, rgb[1] = 130 + 30 * t, rgb[2] = 212;
    }
    else
    {
        const double v = 20 + 100 * alignscenes::Noise(x, y, 40, 11) * (0.5 + 0.5 * alignscenes::Noise(x, y, 6, 12));
        rgb[0] = v, rgb[1] = v * 1.1, rgb[2] = v * 0.7;
    }
    const double ax = at.arrowLeft * w, ay = at.arrowTop * h, shaft = 0.2 * w, thick = 0.05 * h;
    const double head = x - (ax + shaft);
    if ((x >= ax && x < ax + shaft && y >= ay && y < ay + thick) ||
        (head >= 0 && head < 0.06 * w && std::fabs(y - (ay + thick / 2)) < 0.06 * h * (1 - head / (0.06 * w))))
        rgb[0] = rgb[1] = rgb[2] = 32;
    if (x >= at.redLeft * w && x < (at.redLeft + 0.15) * w && y >= 0.3 * h && y < 0.65 * h)
        rgb[0] = 200, rgb[1] = 30, rgb[2] = 30;
}

// The mean of each channel over a rectangle of an RGB picture (8-bit levels).
template <class Sample>
std::array<double, 3> RegionMean(const Sample &sample, int x0, int y0, int x1, int y1)
{
    std::array<double, 3> mean{};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c)
                mean[size_t(c)] += sample(x, y, c);
    for (double &m : mean)
        m /= double(x1 - x0) * double(y1 - y0);
    return mean;
}
} // namespace

// Brackets stacked as light frames keep the first frame's colours: each frame
// is brought to the first frame's brightness by one gain in linear light, so
// its blacks stay black and its colours saturated, and where a bright
// bracket burnt out (the sky, the red block's red) the frames already
// stacked stand in for it. A frame no one gain brings there is left out,
// and the user is told which and why.
TEST_F(StackingRun, BracketsMatchedByOneGainKeepTheFirstFramesColours)
{
    const struct
    {
        const char *why;
        int w, h;
        SColourPlaces at;
        std::vector<SBracketFrame> frames; // the first one first
        QStringList leftOut;               // "<file>: <start of the reason>"
    } cases[] = {
        {"a frame a little darker (x0.7)", 3000, 2000, {0.55, 0.15, 0.1}, {{1, 0}, {0.7, 0}}, {}},
        {"a frame a little brighter (x1.4), both grainy", 3000, 2000, {0.3, 0.25, 0.7}, {{1, 2}, {1.4, 2}}, {}},
        {"strong brackets (x0.25 and x4), grainy", 3000, 2000, {0.1, 0.1, 0.45}, {{1, 1.5}, {0.25, 1.5}, {4, 1.5}}, {}},
        {"a clean first frame and a grainy darker one (6.5 levels)", 3000, 2000, {0.6, 0.3, 0.25},
         {{1, 0}, {0.7, 6.5}}, {}},
        {"all four brackets", 1800, 1200, {0.45, 0.05, 0.8}, {{1, 1}, {0.7, 1}, {1.4, 1}, {0.25, 1}, {4, 1}}, {}},
        {"a frame whose tones are bent, not scaled", 1800, 1200, {0.5, 0.2, 0.3}, {{1, 1}, {1, 1, 2.0}, {0.7, 1}},
         {"c1.jpg: Helligkeit nicht mit einem Faktor an das erste Bild angleichbar"}},
        {"a frame sixteen times as bright, burnt out but for its grain", 1800, 1200, {0.2, 0.2, 0.6},
         {{1, 1}, {16, 1}, {1.4, 1}}, {"c1.jpg: zu wenig des Bildes ist in beiden Bildern weder ausgebrannt"}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        const int w = c.w, h = c.h;
        QStringList paths;
        std::mt19937 random(29);
        for (size_t i = 0; i < c.frames.size(); ++i)
        {
            const SBracketFrame &f = c.frames[i];
            std::normal_distribution<double> grain(0.0, std::max(f.grain, 1e-9));
            QImage image(w, h, QImage::Format_RGB888);
            for (int y = 0; y < h; ++y)
            {
                uchar *line = image.scanLine(y);
                for (int x = 0; x < w; ++x)
                {
                    double rgb[3];
                    ColourScene(w, h, c.at, x, y, rgb);
                    for (int k = 0; k < 3; ++k)
                    {
                        const double v = 255.0 * std::pow(rgb[k] / 255.0, f.bend) * f.factor +
                                         (f.grain > 0 ? grain(random) : 0.0);
                        line[x * 3 + k] = uchar(std::clamp(std::round(v), 0.0, 255.0));
                    }
                }
            }
            paths << m_Frames.path() + QString::asprintf("/c%zu.jpg", i);
            ASSERT_TRUE(image.save(paths.last(), nullptr, 95));
        }
        CScriptedDialogRunner dialogs;
        if (!c.leftOut.isEmpty())
            dialogs.Then(CScriptedDialogRunner::PressButton("OK"));
        dialogs.Then(CScriptedDialogRunner::ChooseFile(QString())).Then(CScriptedDialogRunner::PressButton("Verwerfen"));
        SRecords records;
        CTestRun run(records); // the frames are not moved: their alignment is only recorded
        testing::internal::CaptureStdout();
        run.Run(paths, 4, SRAWLoadSettings());
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_EQ(run.m_slLeftOut.size(), c.leftOut.size()) << run.m_slLeftOut.join('\n').toStdString() << out;
        for (int i = 0; i < int(c.leftOut.size()); ++i)
        {
            EXPECT_TRUE(run.m_slLeftOut[i].startsWith(c.leftOut[i])) << run.m_slLeftOut[i].toStdString();
            ASSERT_FALSE(dialogs.m_Runs.empty());
            EXPECT_TRUE(dialogs.m_Runs[0].text.contains(run.m_slLeftOut[i])) << "the user is told which frame and why";
        }
        EXPECT_EQ(run.m_iFramesAdded, int(c.frames.size() - c.leftOut.size()));
        ASSERT_TRUE(run.m_pResult16);
        const QImage first = QImage(paths.first()).convertToFormat(QImage::Format_RGB888);
        const uint16_t *stack = run.m_pResult16.get();
        const auto firstAt = [&](int x, int y, int k) { return double(first.constScanLine(y)[x * 3 + k]); };
        const auto stackAt = [&](int x, int y, int k) { return stack[(size_t(y) * w + x) * 3 + k] / 256.0; };
        // The insides of the objects, clear of their compressed edges.
        constexpr int inset = 12;
        const int ax = int(c.at.arrowLeft * w), ay = int(c.at.arrowTop * h), rx = int(c.at.redLeft * w);
        const struct
        {
            const char *name;
            int x0, y0, x1, y1;
        } regions[] = {
            {"black arrow", ax + inset, ay + inset, ax + int(0.2 * w) - inset, ay + int(0.05 * h) - inset},
            {"red block", rx + inset, int(0.3 * h) + inset, rx + int(0.15 * w) - inset, int(0.65 * h) - inset},
            {"sky", 0, int(0.01 * h), w, std::min(ay, int(0.04 * h))},
            {"ground", 0, int(0.8 * h), w, h},
        };
        for (const auto &r : regions)
        {
            const std::array<double, 3> one = RegionMean(firstAt, r.x0, r.y0, r.x1, r.y1);
            const std::array<double, 3> all = RegionMean(stackAt, r.x0, r.y0, r.x1, r.y1);
            std::printf("%-58s %-11s first (%5.1f %5.1f %5.1f) stack (%5.1f %5.1f %5.1f)\n", c.why, r.name, one[0],
                        one[1], one[2], all[0], all[1], all[2]);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(all[size_t(k)], one[size_t(k)], 3.0) << r.name << ", channel " << k << "\n" << out;
        }
    }
}
} // namespace StackingRun_test
