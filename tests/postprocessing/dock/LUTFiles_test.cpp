// The LUT look's files as the user reaches them: a new look from the
// identity, a look made from a Hald image, the Hald export and the ".cube"
// export, with what the main window is asked on the way.
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "model/imagefiles/FreeImagePaths.h"
#include "postprocessing/dock/CubeLutFile.h"
#include "postprocessing/dock/HaldImage.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <vector>

namespace LUTFiles_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

// Writes RGB16 pixels (rows from the top) as a 16-bit PNG or TIFF, or their
// high bytes as an 8-bit file.
bool WriteImage(const QString &path, FREE_IMAGE_FORMAT format, const std::vector<uint16_t> &rgb, int width,
                int height, bool sixteenBits)
{
    FIBITMAP *bitmap = sixteenBits ? FreeImage_AllocateT(FIT_RGB16, width, height) : FreeImage_Allocate(width, height, 24);
    if (!bitmap)
        return false;
    for (int y = 0; y < height; ++y)
    {
        BYTE *line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        const uint16_t *in = rgb.data() + size_t(y) * width * 3;
        for (int x = 0; x < width; ++x, in += 3)
        {
            if (sixteenBits)
            {
                auto *pixel = reinterpret_cast<FIRGB16 *>(line) + x;
                pixel->red = in[0];
                pixel->green = in[1];
                pixel->blue = in[2];
            }
            else
            {
                BYTE *pixel = line + 3 * x;
                pixel[FI_RGBA_RED] = BYTE(in[0] >> 8);
                pixel[FI_RGBA_GREEN] = BYTE(in[1] >> 8);
                pixel[FI_RGBA_BLUE] = BYTE(in[2] >> 8);
            }
        }
    }
    const bool saved = FiSaveU(format, bitmap, path, format == FIF_TIFF ? TIFF_NONE : 0);
    FreeImage_Unload(bitmap);
    return saved;
}

std::vector<uint16_t> IdentityHald(int points)
{
    const SHaldLayout layout = SHaldLayout::forPoints(points);
    std::vector<uint16_t> rgb(size_t(3) * layout.side * layout.side);
    FillIdentityHald(layout, rgb.data());
    return rgb;
}

class LutFiles : public DockArea
{
protected:
    void SetUp() override
    {
        DockArea::SetUp();
        m_Options.m_Values["automatics/m_pAutoSafeBoxCheckBox"] = true;
    }

    // A look of `size` whose every entry is (0.25, 0.5, 0.75), as a loaded one.
    void LoadFlatLook(int size, const QString &title)
    {
        m_pDock->m_iLUTSize = size;
        m_pDock->m_sLUTTitle = title;
        for (int k = 0; k < size * size * size; ++k)
        {
            m_pDock->m_afLUT[3 * k] = 0.25f;
            m_pDock->m_afLUT[3 * k + 1] = 0.5f;
            m_pDock->m_afLUT[3 * k + 2] = 0.75f;
        }
        m_pDock->lutTableChanged();
        m_pDock->updateLutArea();
        m_Host.Clear();
    }

    // Answers a file dialog: notes the proposal, then accepts `typed` as the
    // user would type it (or cancels for an empty text).
    CScriptedDialogRunner::Answer SaveAs(const QString &typed)
    {
        return [this, typed](QDialog &dialog) {
            auto &files = static_cast<QFileDialog &>(dialog);
            m_strProposal = files.selectedFiles().value(0);
            if (typed.isEmpty())
            {
                files.reject();
                return;
            }
            files.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
            dialog.done(QDialog::Accepted);
        };
    }

    // The look's entry at grid point (r, g, b) of its size.
    std::vector<float> Entry(int r, int g, int b) const
    {
        const int n = m_pDock->lutSize();
        const float *e = m_pDock->m_afLUT + 3 * (r + n * g + n * n * b);
        return {e[0], e[1], e[2]};
    }

    testsupport::COptionValues m_Options;
    CScriptedDialogRunner m_Runner;
    QTemporaryDir m_Files;
    QString m_strProposal;
};

TEST_F(LutFiles, CreateNewAsksOnlyWhenALookWouldBeLost)
{
    // No look: no question, the 32-point identity, and no wait for the
    // preset previews before the change.
    m_pDock->lutCreateNewButtonClicked();
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty());
    EXPECT_EQ(m_pDock->lutSize(), 32);
    EXPECT_EQ(m_pDock->m_sLUTTitle, "LUT Name create new");
    EXPECT_EQ(Entry(31, 0, 31), (std::vector<float>{1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(Entry(1, 2, 3), (std::vector<float>{1 / 31.0f, 2 / 31.0f, 3 / 31.0f}));
    EXPECT_EQ(m_Host.Names(), QStringList({"updateCurrentPostProcessing", "ResetPresetPreviewStates(true)"}));
    EXPECT_FALSE(m_pDock->m_pLUTSaveHaldButton->isHidden());

    // "Nein" keeps the look.
    LoadFlatLook(17, "Warm");
    m_Runner.Then(CScriptedDialogRunner::PressButton("Nein"));
    m_pDock->lutCreateNewButtonClicked();
    ASSERT_EQ(m_Runner.m_Runs.size(), 1);
    EXPECT_EQ(m_Runner.m_Runs[0].title, "LUT neu erstellen");
    EXPECT_EQ(m_pDock->lutSize(), 17);
    EXPECT_EQ(m_pDock->m_sLUTTitle, "Warm");
    EXPECT_TRUE(m_Host.Names().isEmpty());

    // "Ja" replaces it, sliders back at their defaults.
    m_pDock->m_pLUTIntensitySlider->setRelativeValue(0.3f);
    m_Runner.Then(CScriptedDialogRunner::PressButton("Ja"));
    m_pDock->lutCreateNewButtonClicked();
    EXPECT_EQ(m_pDock->lutSize(), 32);
    EXPECT_FLOAT_EQ(m_pDock->lutIntensity(), 1.0f);
    EXPECT_EQ(Entry(31, 0, 31), (std::vector<float>{1.0f, 0.0f, 1.0f}));

    // With the safety questions off nothing is asked.
    m_Options.m_Values["automatics/m_pAutoSafeBoxCheckBox"] = false;
    LoadFlatLook(17, "Warm");
    m_pDock->lutCreateNewButtonClicked();
    EXPECT_EQ(m_Runner.m_Runs.size(), 2);
    EXPECT_EQ(m_pDock->lutSize(), 32);
}

TEST_F(LutFiles, HaldImagesBecomeLooks)
{
    m_pDock->m_pLUTDatabaseComboBox->addItem("Cool");
    SetCurrentIndexSilent(m_pDock->m_pLUTDatabaseComboBox, 2, true);

    // A 16-bit PNG of the 64-point identity gives the grid back.
    const QString png = m_Files.filePath("identity64.png");
    ASSERT_TRUE(WriteImage(png, FIF_PNG, IdentityHald(64), 512, 512, true));
    m_Host.m_strOpenImageAnswer = png;
    m_pDock->lutLoadFromHaldImageButtonClicked();
    EXPECT_EQ(m_Host.Names(), QStringList({"OpenImageFileDialog", "WaitForPresetPreviews",
                                           "updateCurrentPostProcessing", "ResetPresetPreviewStates(true)"}));
    EXPECT_EQ(m_pDock->lutSize(), 64);
    EXPECT_EQ(m_pDock->m_sLUTTitle, "LUT from Hald-64");
    EXPECT_EQ(m_pDock->m_pLUTDatabaseComboBox->currentIndex(), 0);
    for (int b = 0; b < 64; b += 9)
        for (int g = 0; g < 64; g += 7)
            for (int r = 0; r < 64; r += 5)
            {
                const std::vector<float> e = Entry(r, g, b);
                ASSERT_NEAR(e[0], r / 63.0f, 1.0 / 65535 + 1e-6) << r << "," << g << "," << b;
                ASSERT_NEAR(e[1], g / 63.0f, 1.0 / 65535 + 1e-6);
                ASSERT_NEAR(e[2], b / 63.0f, 1.0 / 65535 + 1e-6);
            }

    // An 8-bit TIFF: 255 reads as 65280 / 65535.
    const QString tif = m_Files.filePath("identity25.tif");
    ASSERT_TRUE(WriteImage(tif, FIF_TIFF, IdentityHald(25), 125, 125, false));
    m_Host.m_strOpenImageAnswer = tif;
    m_pDock->lutLoadFromHaldImageButtonClicked();
    EXPECT_EQ(m_pDock->lutSize(), 25);
    EXPECT_EQ(m_pDock->m_sLUTTitle, "LUT from Hald-25");
    EXPECT_FLOAT_EQ(Entry(24, 0, 0)[0], 65280 / 65535.0f);
    EXPECT_FLOAT_EQ(Entry(24, 24, 24)[2], 65280 / 65535.0f);

    // The 256-point picture is sampled to 64 points: index 1 is level 4.
    const QString large = m_Files.filePath("identity256.tif");
    ASSERT_TRUE(WriteImage(large, FIF_TIFF, IdentityHald(256), 4096, 4096, false));
    m_Host.m_strOpenImageAnswer = large;
    m_pDock->lutLoadFromHaldImageButtonClicked();
    EXPECT_EQ(m_pDock->lutSize(), 64);
    EXPECT_EQ(m_pDock->m_sLUTTitle, "LUT from Hald-256");
    EXPECT_NEAR(Entry(1, 0, 0)[0], 4 / 255.0f, 0.5 / 255);
    EXPECT_FLOAT_EQ(Entry(1, 0, 0)[1], 0.0f);
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty());
}

TEST_F(LutFiles, OtherPicturesAreRefusedWithANotice)
{
    LoadFlatLook(17, "Warm");
    struct Case
    {
        const char *name;
        int width;
        int height;
    };
    const Case cases[] = {{"tall.png", 512, 511}, {"small.png", 256, 256}};
    for (const Case &c : cases)
    {
        const QString path = m_Files.filePath(c.name);
        ASSERT_TRUE(WriteImage(path, FIF_PNG, std::vector<uint16_t>(size_t(3) * c.width * c.height, 1000), c.width,
                               c.height, false));
        m_Host.m_strOpenImageAnswer = path;
        m_Runner.Then(CScriptedDialogRunner::PressButton("Ok"));
        m_pDock->lutLoadFromHaldImageButtonClicked();
        ASSERT_EQ(m_Runner.m_Runs.size(), 1) << c.name;
        EXPECT_EQ(m_Runner.m_Runs[0].title, "Hald Bild zu LUT kovertieren");
        EXPECT_EQ(m_Runner.m_Runs[0].text, "Es wurde kein gueltiges Hald Bild gefunden.");
        m_Runner.m_Runs.clear();
        EXPECT_EQ(m_pDock->lutSize(), 17);
        EXPECT_EQ(m_pDock->m_sLUTTitle, "Warm");
        EXPECT_EQ(m_Host.Names(), QStringList({"OpenImageFileDialog"}));
        m_Host.Clear();
    }
    // A cancelled dialog and an unreadable file end quietly.
    for (const QString &answer : {QString(), m_Files.filePath("missing.png")})
    {
        m_Host.m_strOpenImageAnswer = answer;
        m_pDock->lutLoadFromHaldImageButtonClicked();
        EXPECT_TRUE(m_Runner.m_Runs.isEmpty());
        EXPECT_EQ(m_pDock->lutSize(), 17);
    }
}

TEST_F(LutFiles, HaldExportWritesTheAdjustedLookAtTheChosenSize)
{
    // Without a look nothing is asked.
    m_pDock->lutSaveHaldButtonClicked();
    EXPECT_TRUE(m_Runner.m_Runs.isEmpty());

    LoadFlatLook(17, "Warm");
    m_Options.m_Values["paths/results"] = m_Files.path();
    std::vector<uint16_t> written;
    m_Host.m_OnWriteResultImage = [&](const QString &, const uint16_t *image, int width, int height) {
        written.assign(image, image + size_t(3) * width * height);
        return true;
    };
    m_Runner.Then(CScriptedDialogRunner::PressButton("64 Stuetzpunkte")).Then(SaveAs(m_Files.filePath("Warm_Hald-64")));
    m_pDock->lutSaveHaldButtonClicked();
    ASSERT_EQ(m_Runner.m_Runs.size(), 2);
    EXPECT_EQ(m_Runner.m_Runs[0].text, "Hald-Bild Groesse");
    EXPECT_EQ(m_Runner.m_Runs[0].buttons,
              QStringList({"25 Stuetzpunkte", "64 Stuetzpunkte", "256 Stuetzpunkte", "Abbrechen"}));
    EXPECT_EQ(m_Runner.m_Runs[1].title, "LUT als Hald-Bild speichern");
    EXPECT_EQ(m_strProposal, m_Files.filePath("Warm_Hald-64"));
    // Typed without an ending, the chosen filter's ending is added.
    EXPECT_EQ(m_Host.Names(), QStringList({"WriteResultImage(Warm_Hald-64.tif,512x512,100)"}));
    ASSERT_EQ(written.size(), size_t(3) * 512 * 512);
    // Every pixel went through the flat look.
    EXPECT_EQ(written[0], uint16_t(0.25f * 65535));
    EXPECT_EQ(written[written.size() - 1], uint16_t(0.75f * 65535));

    // "Abbrechen" ends before the file dialog; a cancelled file dialog
    // writes nothing.
    m_Host.Clear();
    m_Runner.Then(CScriptedDialogRunner::PressButton("Abbrechen"));
    m_pDock->lutSaveHaldButtonClicked();
    m_Runner.Then(CScriptedDialogRunner::PressButton("25 Stuetzpunkte")).Then(SaveAs(QString()));
    m_pDock->lutSaveHaldButtonClicked();
    EXPECT_EQ(m_Runner.m_Runs.size(), 5);
    EXPECT_TRUE(m_Host.Names().isEmpty());

    // A failed write is reported.
    m_Host.m_OnWriteResultImage = nullptr;
    m_Runner.Then(CScriptedDialogRunner::PressButton("25 Stuetzpunkte"))
        .Then(SaveAs(m_Files.filePath("x.png")))
        .Then(CScriptedDialogRunner::PressButton("Ok"));
    m_pDock->lutSaveHaldButtonClicked();
    EXPECT_EQ(m_Host.Names(), QStringList({"WriteResultImage(x.png,125x125,100)"}));
    ASSERT_EQ(m_Runner.m_Runs.size(), 8);
    EXPECT_TRUE(m_Runner.m_Runs[7].text.contains("x.png"));
}

TEST_F(LutFiles, CubeExportWritesTheAdjustedLookAndReportsFailures)
{
    LoadFlatLook(2, "Warm");
    m_Runner.Then(SaveAs(m_Files.filePath("out")));
    m_pDock->lutSaveButtonClicked();
    EXPECT_TRUE(m_strProposal.endsWith("/Warm"));
    // Typed without an ending, ".cube" is added.
    QFile file(m_Files.filePath("out.cube"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const SCubeLut lut = ReadCubeLut(file);
    EXPECT_EQ(lut.size, 2);
    EXPECT_EQ(lut.title, "Warm");
    ASSERT_EQ(lut.dataLines, 8);
    EXPECT_FLOAT_EQ(lut.table[3 * 7], 0.25f);
    EXPECT_FLOAT_EQ(lut.table[3 * 7 + 2], 0.75f);

    // A folder that does not exist: reported, nothing else written.
    m_Runner.Then(SaveAs(m_Files.filePath("missing/out.cube"))).Then(CScriptedDialogRunner::PressButton("Ok"));
    m_pDock->lutSaveButtonClicked();
    ASSERT_EQ(m_Runner.m_Runs.size(), 3);
    EXPECT_EQ(m_Runner.m_Runs[2].title, "LUT speichern");
    EXPECT_TRUE(m_Runner.m_Runs[2].text.contains("missing/out.cube"));

    // Without a look: the header alone, size 0.
    m_pDock->clearLut();
    m_Runner.Then(SaveAs(m_Files.filePath("empty.cube")));
    m_pDock->lutSaveButtonClicked();
    EXPECT_TRUE(m_strProposal.endsWith("/My LUT style"));
    QFile empty(m_Files.filePath("empty.cube"));
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    EXPECT_EQ(empty.readAll().count('\n'), 11);
}
} // namespace

} // namespace LUTFiles_test
