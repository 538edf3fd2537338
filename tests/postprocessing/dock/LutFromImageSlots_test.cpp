// The looks made from pictures as the user reaches them: the reference
// picture (chosen, the current result, stepped through its folder, at other
// sizes and methods) and the image pair, with what the main window is asked
// on the way.
#include "app/options/RuntimeOptions.h"
#include "gui/toolkit/ClickableLabel.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <vector>

namespace LutFromImageSlots_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

class LutFromImages : public DockArea
{
protected:
    void SetUp() override
    {
        DockArea::SetUp();
        // The loader hands out a uniform picture of m_iLevel in every
        // channel, as if the file had m_iFileWidth x m_iFileHeight pixels.
        m_Host.m_OnLoadImage = [this](const QString &path, int width, int height, uint16_t *rgb, int &fileWidth,
                                      int &fileHeight) {
            m_Loaded << QFileInfo(path).fileName();
            std::fill(rgb, rgb + size_t(width) * height * 3, m_iLevel);
            fileWidth = m_iFileWidth;
            fileHeight = m_iFileHeight;
            return m_iLoadAnswer;
        };
        HDRPostProcessingDockWidget::s_bImageDifferenceInfoPending = true;
        m_PreviewModeBefore = RuntimeOptions::Instance().m_bPreviewMode;
    }
    void TearDown() override
    {
        RuntimeOptions::Instance().m_bPreviewMode = m_PreviewModeBefore;
        DockArea::TearDown();
    }

    // Empty files of these names in the test's folder.
    void MakeFiles(const QStringList &names)
    {
        for (const QString &name : names)
        {
            QFile file(m_Files.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    const float *Entry(int r, int g, int b) const
    {
        const int n = m_pDock->lutSize();
        return m_pDock->m_afLUT + 3 * (r + n * g + n * n * b);
    }

    CScriptedDialogRunner m_Runner;
    QTemporaryDir m_Files;
    QStringList m_Loaded;
    uint16_t m_iLevel = 32768;
    int m_iFileWidth = 4000;
    int m_iFileHeight = 1000;
    int m_iLoadAnswer = 0;
    bool m_PreviewModeBefore = true;
};

// 32768 in every channel: the curve is 0.2 + position * 0.6 with gamma 1,
// and without any hue the default method (type 2) gives the curve's luma.
constexpr float kGreyRedLuma = 0.299f * 0.8f + 0.587f * 0.2f + 0.114f * 0.2f;
} // namespace

TEST_F(LutFromImages, ReferencePictureBecomesTheLook)
{
    m_pDock->m_pLUTIntensitySlider->setRelativeValue(0.3f);
    m_Host.m_strOpenImageAnswer = "/pictures/<b>trip/holiday.final.jpg";
    m_pDock->m_pLUTLoadFromImageButton->click();

    EXPECT_EQ(m_Host.Names(), QStringList({"WaitForPresetPreviews", "OpenImageFileDialog",
                                           "LoadImageWithProgress(holiday.final.jpg)", "updateCurrentPostProcessing",
                                           "ResetPresetPreviewStates(true)"}));
    EXPECT_EQ(m_pDock->lutSize(), 17);
    EXPECT_EQ(m_pDock->m_sLUTTitle, "holiday.final");
    EXPECT_EQ(m_pDock->m_sLUTImagePath, "/pictures/<b>trip/holiday.final.jpg");
    EXPECT_NEAR(Entry(16, 0, 0)[0], kGreyRedLuma, 1e-4f);
    EXPECT_NEAR(Entry(0, 0, 0)[2], 0.2f, 1e-5f);
    // The area starts afresh, and the picture shows 4:1 at the preview
    // height, its path as text.
    EXPECT_FLOAT_EQ(m_pDock->lutIntensity(), 1.0f);
    EXPECT_EQ(m_pDock->m_pLUTImageLabel->pixmap().size(), QSize(599, 149));
    EXPECT_EQ(m_pDock->m_pLUTImageLabel->toolTip(),
              "<H4><p>/pictures/&lt;b&gt;trip/holiday.final.jpg</p></H4><p></p>");
    EXPECT_FALSE(m_pDock->m_pLUTNextImageButton->isHidden());
    EXPECT_FALSE(m_pDock->m_pLUTResetButton->isHidden());
}

TEST_F(LutFromImages, NoPictureNoLookButTheCommitRuns)
{
    struct Case
    {
        const char *answer;
        int load;
        QStringList calls;
        const char *why;
    } cases[] = {
        {"", 0,
         {"WaitForPresetPreviews", "OpenImageFileDialog", "updateCurrentPostProcessing",
          "ResetPresetPreviewStates(true)"},
         "dialog cancelled"},
        {"/x/broken.jpg", -1,
         {"WaitForPresetPreviews", "OpenImageFileDialog", "LoadImageWithProgress(broken.jpg)",
          "updateCurrentPostProcessing", "ResetPresetPreviewStates(true)"},
         "picture does not load"},
    };
    for (const Case &c : cases)
    {
        m_Host.m_strOpenImageAnswer = "/x/first.jpg";
        m_iLoadAnswer = 0;
        m_pDock->lutLoadFromImageButtonClicked();
        ASSERT_EQ(m_pDock->lutSize(), 17);
        m_Host.Clear();

        m_Host.m_strOpenImageAnswer = QString::fromLatin1(c.answer);
        m_iLoadAnswer = c.load;
        m_pDock->lutLoadFromImageButtonClicked();
        EXPECT_EQ(m_Host.Names(), c.calls) << c.why;
        EXPECT_EQ(m_pDock->lutSize(), 0) << c.why;
        EXPECT_TRUE(m_pDock->m_sLUTImagePath.isEmpty()) << c.why;
        m_Host.Clear();
    }
}

TEST_F(LutFromImages, SteppingThroughThePicturesFolder)
{
    MakeFiles({"a.jpg", "b.PNG", "c.jpg", "d.jpg", "notes.txt"});
    QDir().mkdir(m_Files.filePath("e.jpg")); // a folder, not a picture
    m_pDock->CreateLUTFromImage(m_Files.filePath("b.PNG"), true);
    // Stepping keeps the area's settings.
    m_pDock->m_pLUTIntensitySlider->setRelativeValue(0.3f);
    m_Loaded.clear();

    m_pDock->m_pLUTNextImageButton->click();
    m_pDock->m_pLUTPrevImageButton->click();
    m_pDock->m_pLUTPrevImageButton->click();
    m_pDock->m_pLUTPrevImageButton->click();
    EXPECT_EQ(m_Loaded, QStringList({"c.jpg", "b.PNG", "a.jpg", "d.jpg"}));
    EXPECT_EQ(m_pDock->m_sLUTTitle, "d");
    EXPECT_NEAR(m_pDock->lutIntensity(), 0.3f, 0.01f);

    // The current picture gone: counted from the first entry.
    m_pDock->CreateLUTFromImage(m_Files.filePath("b.PNG"), true);
    ASSERT_TRUE(QFile::remove(m_Files.filePath("b.PNG")));
    m_Loaded.clear();
    m_pDock->lutNextImageButtonClicked();
    EXPECT_EQ(m_Loaded, QStringList({"c.jpg"}));
    m_pDock->CreateLUTFromImage(m_Files.filePath("b.PNG"), true);
    m_Loaded.clear();
    m_pDock->lutPrevImageButtonClicked();
    EXPECT_EQ(m_Loaded, QStringList({"d.jpg"}));
}

TEST_F(LutFromImages, SizeAndTypeButtonsRecomputeFromTheSamePicture)
{
    MakeFiles({"grey.jpg", "other.jpg"});
    m_pDock->CreateLUTFromImage(m_Files.filePath("grey.jpg"), true);
    m_Loaded.clear();

    // A new size: one of four, the same picture again.
    m_pDock->m_pLUTSize32Button->click();
    EXPECT_EQ(m_Loaded, QStringList({"grey.jpg"}));
    EXPECT_EQ(m_pDock->lutSize(), 32);
    for (GUI::CPushButton *b : {m_pDock->m_pLUTSize17Button, m_pDock->m_pLUTSize25Button,
                                m_pDock->m_pLUTSize64Button})
        EXPECT_FALSE(b->isChecked());
    EXPECT_TRUE(m_pDock->m_pLUTSize32Button->isChecked());
    // The checked size again changes nothing.
    m_Host.Clear();
    m_pDock->m_pLUTSize32Button->click();
    EXPECT_TRUE(m_pDock->m_pLUTSize32Button->isChecked());
    EXPECT_TRUE(m_Host.Names().isEmpty());
    EXPECT_EQ(m_Loaded.size(), 1);

    // Type 1 alone: the plain curve.
    m_pDock->m_pLUTType1Button->click();
    EXPECT_TRUE(m_pDock->m_pLUTType1Button->isChecked());
    EXPECT_FALSE(m_pDock->m_pLUTType2Button->isChecked());
    EXPECT_FALSE(m_pDock->m_pLUTType3Button->isChecked());
    EXPECT_EQ(m_Loaded, QStringList({"grey.jpg", "grey.jpg"}));
    EXPECT_NEAR(Entry(31, 0, 0)[0], 0.8f, 1e-5f);
}

TEST_F(LutFromImages, CurrentResultAsTheReference)
{
    // Without a result nothing happens.
    m_pDock->lutLoadFromActualImageButtonClicked();
    EXPECT_TRUE(m_Host.Names().isEmpty());

    m_Host.m_iResultWidth = 6;
    m_Host.m_iResultHeight = 4;
    m_Host.m_ResultImage.assign(6 * 4 * 3, 500);
    QString written;
    m_Host.m_OnWriteResultImage = [&written](const QString &path, const uint16_t *, int, int) {
        written = path;
        return true;
    };
    m_pDock->lutLoadFromActualImageButtonClicked();
    EXPECT_EQ(written, m_Host.settingsFolder() + "tempResultImage.jpg");
    EXPECT_EQ(m_Host.Names().mid(0, 4),
              QStringList({"WriteResultImage(tempResultImage.jpg,6x4,100)", "WaitForPresetPreviews",
                           "LoadImageWithProgress(tempResultImage.jpg)", "updateCurrentPostProcessing"}));
    EXPECT_EQ(m_pDock->m_sLUTTitle, "tempResultImage");
    EXPECT_EQ(m_pDock->m_sLUTImagePath, written);

    // A failed write makes no look from an older file.
    m_pDock->clearLut();
    m_Host.m_OnWriteResultImage = [](const QString &, const uint16_t *, int, int) { return false; };
    m_Host.Clear();
    m_pDock->lutLoadFromActualImageButtonClicked();
    EXPECT_EQ(m_Host.Names(), QStringList({"WriteResultImage(tempResultImage.jpg,6x4,100)"}));
    EXPECT_EQ(m_pDock->lutSize(), 0);
}

TEST_F(LutFromImages, ImagePairLearntAtFullSize)
{
    // An identical pair of a grey ramp, 32 rows so the quarter pixel of
    // black each cell starts with is outweighed; the size buttons say 25.
    const int width = 64;
    const int height = 32;
    std::vector<uint16_t> pair(size_t(3) * width * height);
    for (size_t i = 0; i < pair.size(); ++i)
        pair[i] = uint16_t((i / 3 % width) * 65535 / (width - 1));
    m_Host.m_ResultImage = pair;
    m_Host.m_iResultWidth = width;
    m_Host.m_iResultHeight = height;
    m_Host.m_SeriesImage = pair;
    m_Host.m_iSeriesWidth = width;
    m_Host.m_iSeriesHeight = height;
    m_pDock->m_pLUTSize25Button->click();
    m_Host.m_strOpenImageAnswer = "/x/look.jpg";
    m_pDock->lutLoadFromImageButtonClicked();
    // Preview mode and real-time calculation on; the switches are the test's.
    RuntimeOptions::Instance().m_bPreviewMode = true;
    m_Host.m_OnTogglePreview = [] { RuntimeOptions::Instance().m_bPreviewMode = !RuntimeOptions::Instance().m_bPreviewMode; };
    m_Host.m_bRealtimeChecked = true;
    bool previewModeAtTheMerge = true;
    m_Host.m_OnCalcHDR = [&] { previewModeAtTheMerge = RuntimeOptions::Instance().m_bPreviewMode; };
    // An effect of another area, which the look replaces.
    m_pDock->m_pGrainAnalogButton->setChecked(true);
    m_Host.Clear();

    m_Runner.Then(CScriptedDialogRunner::PressButton("Weiter"));
    ::testing::internal::CaptureStdout();
    m_pDock->m_pLUTCreateFromImageDifferenceButton->click();
    ::testing::internal::GetCapturedStdout();

    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_EQ(m_Runner.m_Runs[0].text, "LUT from Image Difference Infobox Überschrift");
    // Around the reset of the other effects (their own calls in between):
    // the modes switched off first and back last, the merge and the
    // recomputation after the reset.
    const QStringList names = m_Host.Names();
    ASSERT_GE(names.size(), 8);
    EXPECT_EQ(names.mid(0, 3), QStringList({"WaitForPresetPreviews", "togglePreviewModeButton",
                                            "toggleRealtimeModeButton"}));
    EXPECT_EQ(names.mid(names.size() - 5),
              QStringList({"CalcHDRWithProgress", "updateCurrentPostProcessing", "toggleRealtimeModeButton",
                           "togglePreviewModeButton", "ResetPresetPreviewStates(true)"}));
    EXPECT_FALSE(previewModeAtTheMerge);
    EXPECT_FALSE(m_pDock->m_pGrainAnalogButton->isChecked());
    EXPECT_TRUE(RuntimeOptions::Instance().m_bPreviewMode);
    EXPECT_TRUE(m_Host.m_bRealtimeChecked);
    EXPECT_EQ(m_pDock->lutSize(), 64);
    EXPECT_EQ(m_pDock->m_sLUTTitle, "Dateiname LUT from Difference");
    EXPECT_TRUE(m_pDock->m_sLUTImagePath.isEmpty());
    EXPECT_TRUE(m_pDock->m_pLUTNextImageButton->isHidden());
    EXPECT_NEAR(Entry(63, 63, 63)[1], 1.0f, 1.0f / 63);
    EXPECT_NEAR(Entry(40, 40, 40)[0], 40 / 63.0f, 1.0f / 63);

    // The box explains itself once per run; with the modes off nothing is
    // switched, and without a series no look is made.
    RuntimeOptions::Instance().m_bPreviewMode = false;
    m_Host.m_bRealtimeChecked = false;
    m_Host.m_iSeriesWidth = 0;
    m_Host.Clear();
    m_pDock->lutCreateFromImageDifferenceButtonClicked();
    EXPECT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_EQ(m_Host.Names(), QStringList({"WaitForPresetPreviews", "ResetPresetPreviewStates(true)"}));
    EXPECT_EQ(m_pDock->lutSize(), 0);
}

} // namespace LutFromImageSlots_test
