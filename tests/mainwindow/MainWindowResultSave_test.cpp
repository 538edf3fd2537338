// The result's save dialog and the grey-image dialogs as a user meets them:
// what is remembered between saves, which image and size reach the writer
// around the preview mode, when crop data goes along, and the project save
// under a given path.
#include "mainwindow/HDRMainWindow.h"

#include "app/options/RuntimeOptions.h"
#include "app/statistic/HDRStatistic.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "gui/toolkit/DialogFolders.h"
#include "gui/toolkit/FileDialogs.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/ProgressService.h"
#include "mainwindow/CropWindowSeam.h"
#include "mainwindow/DialogSettings.h"
#include "mainwindow/ResultImageFormats.h"
#include "mainwindow/ResultSaveDialogs.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"

#include "tests/mainwindow/RecordingImageView.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ProgressRecorder.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

namespace MainWindowResultSave_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

// Full size 8 x 6, preview 4 x 3; the post-processing result 8 x 6.
constexpr int kWidth = 8, kHeight = 6;

// One writer call as it arrived, with the crop data copied.
struct SWrite
{
    SResultImageWrite call;
    std::optional<SCropData> crop;
    std::vector<uint16_t> pixels;
};

class MainWindowResultSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        m_Options.m_Values.insert(QString::fromLatin1(kProgressBarOptionKey), 0);
        m_bPreviewMode = RuntimeOptions::Instance().m_bPreviewMode;
        RuntimeOptions::Instance().m_bPreviewMode = false;
        m_fPreviewScale = MP_UI_GetPreviewScale();
        m_pWindow = std::make_unique<HDRMainWindow>(0, QString(), QString());
        m_pView = new CPreviewButtonView;
        m_pView->setParent(m_pWindow.get());
        m_pWindow->m_pImagePreview = m_pView;

        m_pSeries = std::make_unique<CExposureSeries>();
        CExposureSeries &series = *m_pSeries;
        series.m_iWidth = kWidth;
        series.m_iHeight = kHeight;
        series.m_iPreviewWidth = kWidth / 2;
        series.m_iPreviewHeight = kHeight / 2;
        ASSERT_TRUE(series.Allocate());
        auto *master = new CExposure;
        master->m_strFilePath = QStringLiteral("/p/IMG_1.jpg");
        master->m_strFileName = QStringLiteral("IMG_1.jpg");
        series.m_vExposures.push_back(master);
        series.m_pMaster = master;
        std::vector<uint16_t> result(kWidth * kHeight * 3, 60000);
        ASSERT_TRUE(SetPostProcessingImage(result.data(), QSize(kWidth, kHeight), QSize(), false));

        SetResultImageWriteFunction([this](const SResultImageWrite &call) {
            SWrite write{call, std::nullopt, {}};
            if (call.cropData)
                write.crop = *call.cropData;
            write.pixels.assign(call.image, call.image + (size_t)call.width * call.height * 3);
            m_Writes.push_back(write);
            return true;
        });
    }
    void TearDown() override
    {
        SetResultImageWriteFunction(nullptr);
        SetCropWindowShow(nullptr);
        m_pSeries.reset();
        m_pWindow.reset();
        FreePostProcessingImages();
        MP_UI_SetPreviewScale(m_fPreviewScale);
        RuntimeOptions::Instance().m_bPreviewMode = m_bPreviewMode;
    }

    // Answers a save dialog as a user who picks `filter` (when given) and
    // types `name`; records what the dialog offered.
    CScriptedDialogRunner::Answer Type(const QString &name, const QString &filter = QString())
    {
        return [this, name, filter](QDialog &dialog) {
            auto &files = static_cast<QFileDialog &>(dialog);
            m_strOfferedFilter = files.selectedNameFilter();
            m_strOfferedFolder = files.directory().absolutePath();
            auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            m_strProposed = edit->text();
            if (!filter.isEmpty())
                files.selectNameFilter(filter);
            edit->setText(name);
            dialog.done(QDialog::Accepted);
        };
    }
    QString Path(const QString &name) const { return m_Files.filePath(name); }
    void ShowExposureDock(bool shown) { m_pWindow->m_pExposureSeriesDock->setVisible(shown); }

    testsupport::COptionValues m_Options;
    bool m_bPreviewMode = false;
    float m_fPreviewScale = 1.0f;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    CPreviewButtonView *m_pView = nullptr;
    std::unique_ptr<CExposureSeries> m_pSeries;
    CScriptedDialogRunner m_Dialogs;
    testsupport::ProgressRecorder m_Progress;
    QTemporaryDir m_Files;
    std::vector<SWrite> m_Writes;
    QString m_strOfferedFilter, m_strOfferedFolder, m_strProposed;
};
} // namespace

TEST_F(MainWindowResultSave, FormatAndFolderAreRememberedOnlyForTheDialogsOwnSaves)
{
    HDRMainWindow &w = *m_pWindow;
    // ".png" from the dialog: format 7, its folder, and PNG offered next time.
    m_Dialogs.Then(Type(Path("bild.png")));
    EXPECT_TRUE(w.saveResultImage());
    EXPECT_EQ(m_strProposed, QStringLiteral("IMG_1"));
    EXPECT_EQ(m_strOfferedFilter, QStringLiteral("Jpeg 8-Bit (*.jpg)")) << "the default before any save";
    EXPECT_EQ(m_strOfferedFolder, QDir::homePath()) << "no folder known yet and the photo's folder is gone";
    EXPECT_EQ(LoadLastSavedFormat(kLastSavedFormatKey, 99), 7u);
    EXPECT_EQ(LoadLastDialogSetting(kLastDialogPathKey), m_Files.path());

    // ".pn8" keeps the format; the dialog starts in the remembered folder.
    m_Dialogs.Then(Type(Path("klein.pn8")));
    EXPECT_TRUE(w.saveResultImage());
    EXPECT_EQ(m_strOfferedFilter, QStringLiteral("PNG 16-Bit (*.png)"));
    EXPECT_EQ(m_strOfferedFolder, m_Files.path());
    EXPECT_EQ(LoadLastSavedFormat(kLastSavedFormatKey, 99), 7u);

    // Send-to names its own file: neither format nor folder is remembered.
    QTemporaryDir elsewhere;
    EXPECT_TRUE(w.saveResultImage(elsewhere.filePath(QStringLiteral("x.tiff")), true));
    EXPECT_EQ(LoadLastSavedFormat(kLastSavedFormatKey, 99), 7u);
    EXPECT_EQ(LoadLastDialogSetting(kLastDialogPathKey), m_Files.path());

    // A results folder: the dialog starts there and the last folder stays.
    m_Options.m_Values.insert(QStringLiteral("paths/results"), elsewhere.path());
    m_Dialogs.Then(Type(Path("drei.jpg")));
    EXPECT_TRUE(w.saveResultImage());
    EXPECT_EQ(m_strOfferedFolder, elsewhere.path());
    EXPECT_EQ(LoadLastDialogSetting(kLastDialogPathKey), m_Files.path());
    EXPECT_EQ(LoadLastSavedFormat(kLastSavedFormatKey, 99), 1u);

    ASSERT_EQ(m_Writes.size(), 4u);
    EXPECT_EQ(m_Writes[1].call.path, Path("klein.pn8"));
    EXPECT_EQ(m_Writes[0].call.quality, 100);
    EXPECT_EQ(m_Writes[0].call.sourceImagePath, QStringLiteral("/p/IMG_1.jpg"));
}

TEST_F(MainWindowResultSave, ATypedNameTakesTheEndingOfTheChosenFilter)
{
    const struct
    {
        const char *typed;
        const char *filter;
        const char *written;
    } cases[] = {
        {"bild", "TIFF 16-Bit (*.tiff)", "bild.tiff"},
        {"bild", nullptr, "bild.jpg"},                      // the preselected default
        {"bild.png", "TIFF 16-Bit (*.tiff)", "bild.png"},   // another format's ending
        // The 32-bit formats the writer takes are offered too.
        {"bild", "Radiance RGBE (*.hdr)", "bild.hdr"},
        {"bild", "Open EXR (*.exr)", "bild.exr"},
        {"bild", "TIFF 32-Bit (*.tif32 *.tif)", "bild.tif"},
        {"bild", "Portable Floatmap 32-Bit (*.pfm)", "bild.pfm"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.typed);
        m_Dialogs.Then(Type(Path(QString::fromLatin1(c.typed)), c.filter ? QString::fromLatin1(c.filter) : QString()));
        m_Writes.clear();
        m_pWindow->saveResultImage();
        ASSERT_EQ(m_Writes.size(), 1u);
        EXPECT_EQ(m_Writes[0].call.path, Path(QString::fromLatin1(c.written)));
        // The preselection of the next case is the ".jpg" default again.
        StoreLastSavedFormat(kLastSavedFormatKey, QStringLiteral("x.jpg"));
    }
    EXPECT_EQ(GUI::FilterDefaultSuffix(QStringLiteral("TIFF 32-Bit (*.tif32 *.tif)")), QStringLiteral("tif32"));
    EXPECT_EQ(GUI::FilterDefaultSuffix(QStringLiteral("Alle Dateien (*.*)")), QString());
    EXPECT_EQ(GUI::FilterDefaultSuffix(QStringLiteral("ohne Muster")), QString());
    EXPECT_EQ(GUI::FilterDefaultSuffix(QStringLiteral("*.sec")), QStringLiteral("sec")) << "a bare pattern list";
}

// The type chosen decides the depth; a typed ending of another format
// switches to that format, at the chosen depth where the list has it.
TEST(ResultSaveTarget, TheChosenTypeDecidesTheDepthAndAnotherFormatsEndingSwitches)
{
    testsupport::EnsureGuiApplication();
    const struct
    {
        const char *typed;
        const char *chosen;
        const char *written;
        FREE_IMAGE_FORMAT format;
        EResultPixels depth;
        unsigned savedFormat; // the row remembered for the next dialog
    } cases[] = {
        // One format, the chosen depth: the name stays as typed.
        {"/f/x.tif", "TIFF 16-Bit (*.tiff)", "/f/x.tif", FIF_TIFF, EResultPixels::e16Bit, 2},
        {"/f/x.TIF", "TIFF 16-Bit (*.tiff)", "/f/x.TIF", FIF_TIFF, EResultPixels::e16Bit, 2},
        {"/f/x.tiff", "TIF 8-Bit (*.tif)", "/f/x.tiff", FIF_TIFF, EResultPixels::e8Bit, 0},
        {"/f/x.tiff", "TIFF 32-Bit (*.tif32 *.tif)", "/f/x.tiff", FIF_TIFF, EResultPixels::e32Bit, 5},
        {"/f/x.tif32", "TIFF 16-Bit (*.tiff)", "/f/x.tif", FIF_TIFF, EResultPixels::e16Bit, 2},
        {"/f/x.jpeg", "Jpeg 8-Bit (*.jpg)", "/f/x.jpeg", FIF_JPEG, EResultPixels::e8Bit, 1},
        // Another format's ending: that format at the chosen depth...
        {"/f/x.tif", "PNG 16-Bit (*.png)", "/f/x.tif", FIF_TIFF, EResultPixels::e16Bit, 2},
        {"/f/x.tif", "Jpeg 8-Bit (*.jpg)", "/f/x.tif", FIF_TIFF, EResultPixels::e8Bit, 0},
        {"/f/x.tiff", "Open EXR (*.exr)", "/f/x.tiff", FIF_TIFF, EResultPixels::e32Bit, 5},
        // ...or, without it at that depth, the type that lists the ending.
        {"/f/x.png", "TIF 8-Bit (*.tif)", "/f/x.png", FIF_PNG, EResultPixels::e16Bit, 7},
        {"/f/x.jpg", "TIFF 16-Bit (*.tiff)", "/f/x.jpg", FIF_JPEG, EResultPixels::e8Bit, 1},
        {"/f/x.exr", "TIF 8-Bit (*.tif)", "/f/x.exr", FIF_EXR, EResultPixels::e32Bit, 4},
        {"/f/x.ppm", "Jpeg 8-Bit (*.jpg)", "/f/x.ppm", FIF_PPMRAW, EResultPixels::e16Bit, 9},
        // No ending, or none of the list: the chosen type's is added.
        {"/f/x", "TIFF 16-Bit (*.tiff)", "/f/x.tiff", FIF_TIFF, EResultPixels::e16Bit, 2},
        {"/f/x", "TIFF 32-Bit (*.tif32 *.tif)", "/f/x.tif", FIF_TIFF, EResultPixels::e32Bit, 5},
        {"/f/urlaub.2024", "Jpeg 8-Bit (*.jpg)", "/f/urlaub.2024.jpg", FIF_JPEG, EResultPixels::e8Bit, 1},
        {"/f/x.bmp", "PNG 16-Bit (*.png)", "/f/x.bmp.png", FIF_PNG, EResultPixels::e16Bit, 7},
        {"/f.d/x", "Radiance RGBE (*.hdr)", "/f.d/x.hdr", FIF_HDR, EResultPixels::e32Bit, 3},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(std::string(c.typed) + " / " + c.chosen);
        const SResultSaveTarget target = ResolveResultSaveTarget(QString::fromLatin1(c.typed),
                                                                 QString::fromLatin1(c.chosen), ResultSaveTypeCount());
        ASSERT_NE(target.format, nullptr);
        EXPECT_EQ(target.path, QString::fromLatin1(c.written));
        EXPECT_EQ(target.format->format, c.format);
        EXPECT_EQ(target.format->pixels, c.depth);
        EXPECT_EQ(target.savedFormat, int(c.savedFormat));
    }
    // The grey-image dialogs offer 8- and 16-bit types only: a 32-bit
    // ending is none of theirs.
    const SResultSaveTarget grey =
        ResolveResultSaveTarget("/f/m.exr", "TIFF 16-Bit (*.tiff)", GreyImageTypeCount());
    EXPECT_EQ(grey.path, "/f/m.exr.tiff");
    EXPECT_EQ(grey.format->pixels, EResultPixels::e16Bit);
    EXPECT_TRUE(ResolveResultSaveTarget(QString(), "TIFF 16-Bit (*.tiff)", ResultSaveTypeCount()).path.isEmpty())
        << "a cancelled dialog writes nothing";
    // The gallery's 8-bit PNG marker is the writer's to read.
    const SResultSaveTarget marker = ResolveResultSaveTarget("/f/k.pn8", "TIFF 16-Bit (*.tiff)", ResultSaveTypeCount());
    EXPECT_EQ(marker.path, "/f/k.pn8");
    EXPECT_EQ(marker.format, nullptr);
}

// "x.tif" typed with "TIFF 16-Bit" chosen: the dialog says before the save
// which file is written and as what, the writer gets the 16-bit row under
// the typed name, and the next dialog offers the type chosen.
TEST_F(MainWindowResultSave, TheDialogShowsTheFileWrittenAndTheChosenDepthReachesTheWriter)
{
    QString shown;
    m_Dialogs.Then([this, &shown](QDialog &dialog) {
        auto &files = static_cast<QFileDialog &>(dialog);
        files.selectNameFilter(QStringLiteral("TIFF 16-Bit (*.tiff)"));
        emit files.filterSelected(QStringLiteral("TIFF 16-Bit (*.tiff)"));
        dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(Path("x.tif"));
        if (auto *line = dialog.findChild<QLabel *>(QStringLiteral("saveTargetLine")))
            shown = line->text();
        dialog.done(QDialog::Accepted);
    });
    ASSERT_TRUE(m_pWindow->saveResultImage());
    ASSERT_EQ(m_Writes.size(), 1u);
    EXPECT_EQ(m_Writes[0].call.path, Path("x.tif"));
    ASSERT_NE(m_Writes[0].call.format, nullptr);
    EXPECT_EQ(m_Writes[0].call.format->pixels, EResultPixels::e16Bit);
    EXPECT_EQ(shown, "Gespeichert wird: x.tif als TIFF 16-Bit");

    m_Dialogs.Then(Type(Path("y")));
    m_pWindow->saveResultImage();
    EXPECT_EQ(m_strOfferedFilter, "TIFF 16-Bit (*.tiff)") << "the type chosen, not the ending's";
}

TEST_F(MainWindowResultSave, PreviewModeIsLeftForTheSaveAndEnteredAgain)
{
    // The exposure dock shows the series' image, whose two sizes tell which
    // one was written.
    ShowExposureDock(true);
    const struct
    {
        const char *why;
        float scale;
        bool autoLeave;
        bool cropScale;
        const char *answer; // the question's button, null: no question
        int toggles;
        int writtenWidth;
    } cases[] = {
        {"the preview is the full image", 1.0f, false, false, nullptr, 0, kWidth / 2},
        {"the option leaves it unasked", 0.5f, true, false, nullptr, 2, kWidth},
        {"a scaled crop needs the full image", 0.5f, false, true, nullptr, 2, kWidth},
        {"Ja recomputes", 0.5f, false, false, "Ja", 2, kWidth},
        {"Nein saves the preview", 0.5f, false, false, "Nein", 0, kWidth / 2},
    };
    m_pWindow->m_pPostProcessingDockWidget->show();
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        RuntimeOptions::Instance().m_bPreviewMode = true;
        MP_UI_SetPreviewScale(c.scale);
        m_Options.m_Values.insert(QStringLiteral("automatics/m_pAutoSaveImagePreviewModeCheckBox"), c.autoLeave);
        SetCropWindowShow([&c](QWidget *, int) {
            SCropWindowResult accepted;
            accepted.iResult = 0;
            accepted.data.bScale = c.cropScale;
            return accepted;
        });
        m_pView->m_iToggles = 0;
        m_Writes.clear();
        const int runs = m_Dialogs.m_Runs.size();
        m_Dialogs.Then(Type(Path("bild.tiff")));
        if (c.answer)
            m_Dialogs.Then(CScriptedDialogRunner::PressButton(QString::fromLatin1(c.answer)));
        m_pWindow->saveResultImage();

        ASSERT_EQ(m_Dialogs.m_Runs.size(), runs + (c.answer ? 2 : 1));
        if (c.answer)
        {
            EXPECT_EQ(m_Dialogs.m_Runs.back().text, QStringLiteral("Preview-Modus! Neu berechnen?"));
        }
        EXPECT_EQ(m_pView->m_iToggles, c.toggles);
        EXPECT_TRUE(RuntimeOptions::Instance().m_bPreviewMode) << "back in preview mode";
        ASSERT_EQ(m_Writes.size(), 1u);
        EXPECT_EQ(m_Writes[0].call.width, c.writtenWidth);
        EXPECT_TRUE(m_Writes[0].call.allowFloatData);
    }

    // Send-to asks its own question.
    m_Options.m_Values.insert(QStringLiteral("automatics/m_pAutoSaveImagePreviewModeCheckBox"), false);
    m_Dialogs.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Nein")));
    m_pWindow->saveResultImage(Path("send.tif"), true);
    EXPECT_EQ(m_Dialogs.m_Runs.back().text, QStringLiteral("Preview-Modus! Neu berechnen für SendTo?"));
}

TEST_F(MainWindowResultSave, WithTheExposureDockHiddenThePostProcessingResultIsWrittenIn16Bit)
{
    ShowExposureDock(false);
    m_pWindow->saveResultImage(Path("r.exr"));
    ASSERT_EQ(m_Writes.size(), 1u);
    EXPECT_EQ(m_Writes[0].call.image, GetPostProcessingImage());
    EXPECT_FALSE(m_Writes[0].call.allowFloatData);
    EXPECT_EQ(m_Writes[0].pixels.front(), 60000);

    ShowExposureDock(true);
    m_pWindow->saveResultImage(Path("r.exr"));
    ASSERT_EQ(m_Writes.size(), 2u);
    EXPECT_EQ(m_Writes[1].call.image, m_pSeries->m_pImage);
    EXPECT_TRUE(m_Writes[1].call.allowFloatData);
}

TEST_F(MainWindowResultSave, CropDataGoesAlongOnlyWhenItChangesThePicture)
{
    m_pWindow->m_pPostProcessingDockWidget->show();
    const struct
    {
        const char *why;
        bool crop, scale;
        const char *text;
        bool passed;
    } cases[] = {
        {"the whole picture, no caption", false, false, "", false},
        {"a crop", true, false, "", true},
        {"a scale", false, true, "", true},
        {"a caption", false, false, "Urlaub", true},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        SetCropWindowShow([&c](QWidget *, int mode) {
            EXPECT_EQ(mode, 0);
            SCropWindowResult accepted;
            accepted.iResult = 0;
            accepted.data.bCrop = c.crop;
            accepted.data.bScale = c.scale;
            accepted.data.strText = QString::fromLatin1(c.text);
            return accepted;
        });
        m_Writes.clear();
        m_Dialogs.Then(Type(Path("bild.jpg")));
        m_pWindow->saveResultImage();
        ASSERT_EQ(m_Writes.size(), 1u);
        EXPECT_EQ(m_Writes[0].crop.has_value(), c.passed);
        if (c.passed)
        {
            EXPECT_EQ(m_Writes[0].crop->strText, QString::fromLatin1(c.text));
        }
    }

    // A cancelled crop window ends the save before the dialog.
    SetCropWindowShow([](QWidget *, int) { return SCropWindowResult(); });
    m_Writes.clear();
    const int runs = m_Dialogs.m_Runs.size();
    EXPECT_FALSE(m_pWindow->saveResultImage());
    EXPECT_EQ(m_Dialogs.m_Runs.size(), runs);
    EXPECT_TRUE(m_Writes.empty());

    // While the crop window is only the construction's stand-in box, the
    // save goes straight to the file dialog with the whole picture.
    SetCropWindowShow(nullptr);
    m_Dialogs.Then(Type(Path("bild.jpg")));
    EXPECT_TRUE(m_pWindow->saveResultImage());
    ASSERT_EQ(m_Writes.size(), 1u);
    EXPECT_FALSE(m_Writes[0].crop.has_value());
    EXPECT_EQ(m_Dialogs.m_Runs.size(), runs + 1) << "only the file dialog was run";

    // Without the option the crop window is not asked.
    SetCropWindowShow([](QWidget *, int) { return SCropWindowResult(); });
    m_Writes.clear();
    m_Options.m_Values.insert(QStringLiteral("automatics/m_pAutoSaveImageCropWindowCheckBox"), false);
    m_Dialogs.Then(Type(Path("bild.jpg")));
    EXPECT_TRUE(m_pWindow->saveResultImage());
    ASSERT_EQ(m_Writes.size(), 1u);
    EXPECT_FALSE(m_Writes[0].crop.has_value());
}

TEST_F(MainWindowResultSave, NothingIsAskedOrWrittenWithoutAnImage)
{
    m_Dialogs.Then(CScriptedDialogRunner::Escape());
    EXPECT_FALSE(m_pWindow->saveResultImage()) << "a cancelled dialog";
    EXPECT_EQ(m_Dialogs.m_Runs.size(), 1);

    const uint16_t mask[3] = {1, 2, 3};
    m_pWindow->SaveFocusPeakingMask(1, 1, nullptr);
    m_pWindow->SaveFocusPeakingMask(0, 1, mask);
    m_pWindow->SaveMaskDialog(1, 0, mask);
    m_pWindow->SaveDepthMapDialog(); // the series has no depth map
    m_pSeries.reset();
    EXPECT_FALSE(m_pWindow->saveResultImage());
    EXPECT_FALSE(m_pWindow->saveResultImage(Path("x.jpg"), true));
    m_pWindow->SaveDepthMapDialog();
    EXPECT_EQ(m_Dialogs.m_Runs.size(), 1);
    EXPECT_TRUE(m_Writes.empty());
}

TEST_F(MainWindowResultSave, GreyImagesAreWrittenAsRGBWithoutMetadata)
{
    // 2 x 1 pixels: the depth map's green channel, the mask's grey values.
    const uint16_t depth[6] = {1, 100, 2, 3, 200, 4};
    m_pSeries->m_iDepthMapWidth = 2;
    m_pSeries->m_iDepthMapHeight = 1;
    m_pSeries->m_pDepthMap = new uint16_t[6];
    std::copy(depth, depth + 6, m_pSeries->m_pDepthMap);
    const uint16_t mask[2] = {7, 9000};
    const uint16_t peaking[6] = {5, 6, 7, 8, 9, 10};

    m_Dialogs.Then(Type(Path("tiefe"))).Then(Type(Path("maske"))).Then(Type(Path("peak")));
    MainWindowServices::Get().SaveDepthMapDialog(); // as the result dialog's button calls it
    const QString depthProposal = m_strProposed, depthFilter = m_strOfferedFilter;
    m_pWindow->SaveMaskDialog(2, 1, mask);
    const QString maskProposal = m_strProposed;
    m_pWindow->SaveFocusPeakingMask(2, 1, peaking);

    EXPECT_EQ(depthProposal, QStringLiteral("IMG_1_depthmap"));
    EXPECT_EQ(depthFilter, QStringLiteral("TIFF 16-Bit (*.tiff)"));
    EXPECT_EQ(maskProposal, QStringLiteral("IMG_1_mask"));
    EXPECT_EQ(m_strProposed, QStringLiteral("Focus Peaking Maske"));
    EXPECT_EQ(m_strOfferedFilter, QStringLiteral("TIF 8-Bit (*.tif)"));
    ASSERT_EQ(m_Writes.size(), 3u);
    EXPECT_EQ(m_Writes[0].call.path, Path("tiefe.tiff"));
    EXPECT_EQ(m_Writes[0].pixels, std::vector<uint16_t>({100, 100, 100, 200, 200, 200}));
    EXPECT_EQ(m_Writes[1].pixels, std::vector<uint16_t>({7, 7, 7, 9000, 9000, 9000}));
    EXPECT_EQ(m_Writes[2].call.path, Path("peak.tif"));
    EXPECT_EQ(m_Writes[2].call.image, peaking) << "the mask's own buffer";
    for (const SWrite &write : m_Writes)
    {
        EXPECT_TRUE(write.call.sourceImagePath.isEmpty());
        EXPECT_FALSE(write.call.allowFloatData);
        EXPECT_FALSE(write.crop.has_value());
    }

    // A hand-over's source folder is where a mask goes.
    QTemporaryDir host;
    m_pWindow->m_strLifSourcePath = host.path();
    m_Dialogs.Then(Type(Path("m2")));
    m_pWindow->SaveMaskDialog(2, 1, mask);
    EXPECT_EQ(m_strOfferedFolder, host.path());
}

TEST_F(MainWindowResultSave, TheSaveReportsWhatTheWriterDid)
{
    // The program's own writer: a file that is written, and one that cannot be.
    SetResultImageWriteFunction(nullptr);
    const int saved = m_pWindow->hdrStatistic()->m_iImagesSaved;
    EXPECT_TRUE(m_pWindow->saveResultImage(Path("echt.png")));
    EXPECT_TRUE(QFileInfo(Path("echt.png")).isFile());
    EXPECT_FALSE(m_pWindow->saveResultImage(Path("fehlt/echt.png")));
    EXPECT_EQ(m_pWindow->hdrStatistic()->m_iImagesSaved, saved + 2);
}

TEST_F(MainWindowResultSave, ProjectSavedUnderAPathOnlyWhenSavingIsPossibleAndSucceeds)
{
    HDRMainWindow &w = *m_pWindow;
    w.m_strProjectPath = QStringLiteral("/alt.vornelProject");
    w.saveProjectAsAct->setEnabled(false);
    EXPECT_FALSE(w.saveProjectToPath(Path("neu.vornelProject")));
    EXPECT_EQ(w.m_strProjectPath, QStringLiteral("/alt.vornelProject"));

    // Enabled, a save that fails (its folder is missing) leaves the window
    // without a claim on the new path.
    w.saveProjectAsAct->setEnabled(true);
    EXPECT_FALSE(w.saveProjectToPath(Path("fehlt/neu.vornelProject")));
    EXPECT_EQ(w.m_strProjectPath, QStringLiteral("/alt.vornelProject"));
    EXPECT_FALSE(MainWindowServices::Get().saveProjectToPath(Path("fehlt/neu.vornelProject")));
    EXPECT_FALSE(QFileInfo::exists(Path("fehlt")));
}

} // namespace MainWindowResultSave_test
