// Making a texture set from an image: the questions, the refusals that keep
// the set as it was, the written set file and the brightness pass.
#include "mainwindow/HDRMainWindow.h"

#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_Textures.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/RecordingKernelRunner.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

#include <sys/resource.h>

#include <csignal>

namespace
{
using testsupport::CScriptedDialogRunner;
// Tests the way from an image file to texture set 800: an id check, a file dialog if no path is
// given, the questions, then reading, stretching, an optional brightness pass, writing the set
// file and filling the engine slot. The file holds 1024 x 1024 pixels of three 16-bit channels,
// and the slot holds the high byte of each value. Scripted dialogs give the answers and a
// recording runner notes the kernel calls. Slot and settings folder are shared by the tests, so
// both are cleaned before and after each one.
constexpr int kSetBytes16 = 1024 * 1024 * 6;

class TextureCreate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        Clean();
    }
    void TearDown() override { Clean(); }
    // Clears what a test can leave behind, on disk and in the engine. The slot is global, so a
    // texture still loaded there would carry over into the next test.
    void Clean()
    {
        QDir(m_Window.settingsFolder() + "textures").removeRecursively();
        QDir(m_Window.settingsFolder() + "images").removeRecursively();
        MP_UI_FreeTexture(800);
        MP_UI_SetTextureRequired(800, 0);
    }
    // Set ids start at 800 and file numbers at 0, so set 800 is sp_000.dat.
    QString SetFile() const { return m_Window.settingsFolder() + "textures/sp_000.dat"; }
    // Set 800 with a file and a loaded slot, as an earlier creation leaves it.
    void PutOldSet()
    {
        QDir().mkpath(m_Window.settingsFolder() + "textures");
        QFile file(SetFile());
        file.open(QIODevice::WriteOnly);
        // Every byte is 0x21, a recognisable filling that a newly made set would replace.
        file.write(QByteArray(kSetBytes16, '\x21'));
        // Closing flushes the data, which must be on disk before the next line loads the file.
        file.close();
        m_Window.LoadTextureSetFile(800);
    }
    // Returns a deep copy, so a snapshot taken earlier stays valid after the engine frees or
    // refills the slot. A slot without data gives an empty array.
    static QByteArray Slot(int slot)
    {
        const MP_TextureSlot &s = MP_TextureSlots[slot];
        return s.data ? QByteArray(reinterpret_cast<const char *>(s.data), s.width * s.height * s.bytesPerPixel)
                      : QByteArray();
    }
    // A file that cannot be opened reads as empty, so a comparison with the expected bytes also
    // fails when the file is gone.
    static QByteArray ReadAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A PNG of four coloured quadrants (top-left red, top-right blue,
    // bottom-left green, bottom-right white).
    QString WriteQuadrants(int width, int height)
    {
        const QString path = m_Window.settingsFolder() + QString("images/q%1x%2.png").arg(width).arg(height);
        QDir().mkpath(m_Window.settingsFolder() + "images");
        FIBITMAP *bitmap = FreeImage_Allocate(width, height, 24);
        for (int y = 0; y < height; ++y)
        {
            // FreeImage rows run bottom-up.
            BYTE *row = FreeImage_GetScanLine(bitmap, height - 1 - y);
            for (int x = 0; x < width; ++x)
            {
                const bool top = y < height / 2, left = x < width / 2;
                // The three lines give red (255, 0, 0) at the top left, blue at the top right,
                // green at the bottom left and white at the bottom right. Four different colours
                // reveal a flipped or mirrored image and swapped channels.
                const int r = top ? (left ? 255 : 0) : (left ? 0 : 255);
                const int g = top ? 0 : 255;
                const int b = top ? (left ? 0 : 255) : (left ? 0 : 255);
                // The FI_RGBA constants give each channel's byte position, which depends on the
                // platform's colour order.
                row[x * 3 + FI_RGBA_RED] = BYTE(r);
                row[x * 3 + FI_RGBA_GREEN] = BYTE(g);
                row[x * 3 + FI_RGBA_BLUE] = BYTE(b);
            }
        }
        EXPECT_TRUE(FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData(), 0));
        FreeImage_Unload(bitmap);
        return path;
    }

    // Declared first so that the application exists before the window below is constructed.
    bool m_bApplication = (testsupport::EnsureGuiApplication(), true);
    testsupport::CScreenWidthScope m_Screen{1920};
    testsupport::COptionValues m_Options;
    HDRMainWindow m_Window{0, QString(), QString()};
};

TEST_F(TextureCreate, RefusedCancelledOrFailedCallsKeepTheSetFileAndSlot)
{
    // Starts from an existing set, since an empty start could not show whether a refused call
    // destroys something.
    PutOldSet();
    const QByteArray oldSlot = Slot(800);
    const QString image = WriteQuadrants(64, 64);
    const QString notAnImage = m_Window.settingsFolder() + "images/notes.png";
    QFile text(notAnImage);
    text.open(QIODevice::WriteOnly);
    text.write("no picture here");
    text.close();

    {
        CScriptedDialogRunner runner;
        // 864 and 799 lie just outside the ids 800 to 863. No answer is queued, because these
        // calls must end before a dialog appears.
        EXPECT_EQ(m_Window.CreateTextureFromImage(image, 864), -10);
        EXPECT_EQ(m_Window.CreateTextureFromImage(image, 799), -10);
        EXPECT_TRUE(runner.m_Runs.isEmpty()) << "an id is checked before anything is shown";
        runner.Then(CScriptedDialogRunner::Escape());
        // An empty path opens the file dialog, and leaving it gives -8, unlike the -11 for
        // cancelling one of the questions.
        EXPECT_EQ(m_Window.CreateTextureFromImage(QString(), 800), -8);
        ASSERT_EQ(runner.m_Runs.size(), 1);
        EXPECT_EQ(runner.m_Runs[0].title, "Bild einladen");
    }
    // The answers also describe the route: StencilCopy leads to the structure box before the
    // brightness box, while Symmetrie and Kein Kantenangleich go straight to the brightness box.
    struct
    {
        QString path;
        QStringList answers;
        int result;
        const char *why;
    } const cases[] = {
        {image, {"Abbrechen"}, -11, "cancelled in the method box"},
        {image, {"StencilCopy", "Abbrechen"}, -11, "cancelled in the structure box"},
        {image, {"Symmetrie", "Abbrechen"}, -11, "cancelled in the brightness box"},
        {notAnImage, {"Kein Kantenangleich", "nicht angleichen"}, -1, "the image cannot be read"},
        {image, {"StencilCopy", "feine Strukturen", "nicht angleichen"}, -1, "no stencil engine"},
    };
    for (const auto &c : cases)
    {
        CScriptedDialogRunner runner;
        for (const QString &answer : c.answers)
            runner.Then(CScriptedDialogRunner::PressButton(answer));
        EXPECT_EQ(m_Window.CreateTextureFromImage(c.path, 800), c.result) << c.why;
        // Equal counts mean that every queued answer was used and no further box came. For the
        // unreadable image this shows that the questions come before the reading.
        EXPECT_EQ(runner.m_Runs.size(), c.answers.size()) << c.why;
        EXPECT_EQ(ReadAll(SetFile()), QByteArray(kSetBytes16, '\x21')) << c.why;
        EXPECT_EQ(Slot(800), oldSlot) << c.why;
    }
}

TEST_F(TextureCreate, AFailedWriteKeepsThePreviousSetFileAndSlot)
{
    PutOldSet();
    const QByteArray oldSlot = Slot(800);
    const QString image = WriteQuadrants(64, 64);
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton("Kein Kantenangleich"))
        .Then(CScriptedDialogRunner::PressButton("nicht angleichen"));

    // Files may grow to 1 MB only: the 6 MB set cannot be written.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error that the code can handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, to 1048576 bytes against the 6291456 of a set. The hard limit
    // stays, so the old value can be set again without privileges.
    small.rlim_cur = 1 << 20;
    setrlimit(RLIMIT_FSIZE, &small);
    const int result = m_Window.CreateTextureFromImage(image, 800);
    // The limit applies to the whole process, so it is lifted before the checks and before
    // anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(result, -1);
    EXPECT_EQ(ReadAll(SetFile()), QByteArray(kSetBytes16, '\x21'));
    // The old file is the only one in the folder, so the failed attempt leaves no partial file
    // beside it.
    EXPECT_EQ(QDir(m_Window.settingsFolder() + "textures").entryList(QDir::Files), QStringList{"sp_000.dat"});
    EXPECT_EQ(Slot(800), oldSlot);
}

TEST_F(TextureCreate, QuestionsOfferTheirButtonsInOrderStyledForTheScreen)
{
    // Overrides the fixture's width of 1920 for this test, so that the boxes are built for a wide
    // screen.
    testsupport::CScreenWidthScope wide(3840);
    QString informative;
    QString cancelSheet;
    CScriptedDialogRunner runner;
    runner
        .Then([&](QDialog &dialog) {
            // The box can be inspected only while it is open, so its text and the button's sheet
            // are copied out here before the answer closes it.
            auto &box = static_cast<QMessageBox &>(dialog);
            informative = box.informativeText();
            for (QAbstractButton *button : box.buttons())
                if (button->text() == "Abbrechen")
                    cancelSheet = button->styleSheet();
            // PressButton returns a callable, which is applied at once to the open dialog.
            CScriptedDialogRunner::PressButton("StencilCopy")(dialog);
        })
        .Then(CScriptedDialogRunner::PressButton("grobe Strukturen"))
        .Then(CScriptedDialogRunner::PressButton("Abbrechen"));
    // The file does not exist, which does not matter: the last box is cancelled before any image
    // is read.
    EXPECT_EQ(m_Window.CreateTextureFromImage("unread.png", 800), -11);

    ASSERT_EQ(runner.m_Runs.size(), 3);
    EXPECT_EQ(runner.m_Runs[0].text, "Automatischer Kantenangleich");
    EXPECT_EQ(runner.m_Runs[0].buttons,
              QStringList({"StencilCopy", "Radial", "Symmetrie", "Kein Kantenangleich", "Abbrechen"}));
    EXPECT_EQ(informative, "Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?"
                           "Kantenngleich StencilCopyKantenngleich RadialKantenngleich SymmetrieKantenngleich Kein");
    EXPECT_FALSE(cancelSheet.isEmpty()) << "the cancel button is red";
    EXPECT_EQ(runner.m_Runs[1].text, "Strukturgröße");
    EXPECT_EQ(runner.m_Runs[1].buttons,
              QStringList({"sehr feine Strukturen", "feine Strukturen", "grobe Strukturen", "Abbrechen"}));
    EXPECT_EQ(runner.m_Runs[2].text, "Helligkeitsangleich");
    EXPECT_EQ(runner.m_Runs[2].buttons, QStringList({"Helligkeit angleichen", "nicht angleichen", "Abbrechen"}));
    for (const auto &run : runner.m_Runs)
    {
        EXPECT_TRUE(run.styleSheet.contains("min-height: 40px")) << run.styleSheet.toStdString();
        EXPECT_FALSE(run.styleSheet.contains("STYLE_")) << "every token is replaced";
    }

    // The same runner goes on at the smaller width. Its list still holds the three earlier runs,
    // so the check below takes the last one.
    testsupport::CScreenWidthScope narrow(1920);
    runner.Then(CScriptedDialogRunner::PressButton("Abbrechen"));
    m_Window.CreateTextureFromImage("unread.png", 800);
    EXPECT_TRUE(runner.m_Runs.last().styleSheet.contains("min-height: 30px"));
}

TEST_F(TextureCreate, WithoutBlendingTheSetHoldsTheStretchedImageAndTheSlotItsEightBitForm)
{
    // Twice as wide as high, so that stretching to a square can be told from cropping or adding
    // borders.
    const QString image = WriteQuadrants(2000, 1000);
    testsupport::RecordingKernelRunner kernels;
    m_Window.SetKernelRunner(&kernels);
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton("Kein Kantenangleich"))
        .Then(CScriptedDialogRunner::PressButton("nicht angleichen"));
    ASSERT_EQ(m_Window.CreateTextureFromImage(image, 800), 0);
    // The runner is a local object and the window a fixture member that outlives it, so the window
    // has to let go of the pointer.
    m_Window.SetKernelRunner(nullptr);
    // Without blending and brightness equalisation no kernel may run at all.
    EXPECT_TRUE(kernels.calls.empty());

    const QByteArray file = ReadAll(SetFile());
    ASSERT_EQ(file.size(), kSetBytes16);
    const auto *pixels = reinterpret_cast<const uint16_t *>(file.constData());
    // Quadrant centres of the square (high bytes): the aspect is not kept.
    struct
    {
        int x, y, r, g, b;
    } const samples[] = {{256, 256, 255, 0, 0}, {768, 256, 0, 0, 255}, {256, 768, 0, 255, 0}, {768, 768, 255, 255, 255}};
    for (const auto &s : samples)
    {
        // Pixels lie row by row with three values each: for x 768 and y 256 the index is (256 x
        // 1024 + 768) x 3 = 788736.
        const uint16_t *p = pixels + ((size_t)s.y * 1024 + s.x) * 3;
        EXPECT_EQ(p[0] >> 8, s.r) << s.x << "," << s.y;
        EXPECT_EQ(p[1] >> 8, s.g) << s.x << "," << s.y;
        EXPECT_EQ(p[2] >> 8, s.b) << s.x << "," << s.y;
    }

    const MP_TextureSlot &slot = MP_TextureSlots[800];
    ASSERT_NE(slot.data, nullptr);
    EXPECT_EQ(slot.width, 1024);
    EXPECT_EQ(slot.height, 1024);
    EXPECT_EQ(slot.bytesPerPixel, 3);
    // The step of 4099 leaves a remainder of 1 when divided by 3, so successive samples move
    // through red, green and blue. About 770 values are compared instead of three million.
    for (size_t i = 0; i < size_t(1024) * 1024 * 3; i += 4099)
        ASSERT_EQ(slot.data[i], pixels[i] >> 8) << i;
}

// Keeps the engine's wrap-around mode as it was at each run.
class CPanoramaRecordingRunner : public testsupport::RecordingKernelRunner
{
public:
    int RunKernel(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int progressStep,
                  float progressOffset, float progressScale, bool upload, bool readBack) override
    {
        // The mode is noted before the call is passed on, so entry i here belongs to entry i of
        // the recorded calls.
        panorama.push_back(MP_UI_GetPanoramaMode());
        return RecordingKernelRunner::RunKernel(kernelName, width, height, source, destination, sourceBytesPerPixel,
                                                destinationBytesPerPixel, params, progressStep, progressOffset,
                                                progressScale, upload, readBack);
    }
    std::vector<int> panorama;
};

TEST_F(TextureCreate, BrightnessEqualisationRunsSoftContrastFiveTimesWithWrapAround)
{
    const QString image = WriteQuadrants(64, 64);
    // Starting with the mode off makes both halves visible: it must be 1 during the runs and 0
    // again afterwards.
    MP_UI_SetPanoramaMode(0);
    CPanoramaRecordingRunner kernels;
    m_Window.SetKernelRunner(&kernels);
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton("Kein Kantenangleich"))
        .Then(CScriptedDialogRunner::PressButton("Helligkeit angleichen"));
    ASSERT_EQ(m_Window.CreateTextureFromImage(image, 800), 0);
    m_Window.SetKernelRunner(nullptr);

    ASSERT_EQ(kernels.calls.size(), 5u);
    // The strength falls by 0.2 with each pass, so the order of the calls matters as well as their
    // number.
    const float strengths[] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f};
    for (int i = 0; i < 5; ++i)
    {
        const testsupport::SKernelCall &call = kernels.calls[i];
        EXPECT_EQ(call.kernel, "MP_calcPixelSoftContrast");
        EXPECT_EQ(call.width, 1024);
        EXPECT_EQ(call.height, 1024);
        // Each pass works on the result of the one before, in a single buffer with 6 bytes per
        // pixel, that is three 16-bit channels.
        EXPECT_EQ(call.source, call.destination) << "in place";
        EXPECT_EQ(call.sourceBytesPerPixel, 6);
        EXPECT_EQ(call.destinationBytesPerPixel, 6);
        EXPECT_EQ(call.progressStep, -1);
        EXPECT_TRUE(call.upload && call.readBack);
        EXPECT_FLOAT_EQ(call.params.p[0][0], strengths[i]);
        EXPECT_FLOAT_EQ(call.params.p[1][0], 0.46f);
        EXPECT_FLOAT_EQ(call.params.p[2][6], 0.6f);
        EXPECT_EQ(call.params.p[2][7], 1.0f);
        EXPECT_EQ(call.params.p[3][0], 0.0f);
        EXPECT_EQ(call.params.p[3][1], 100.0f);
        EXPECT_EQ(call.params.previewscalingfactor, 1.0f);
        EXPECT_EQ(kernels.panorama[i], 1);
    }
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0) << "the mode is restored";
}
} // namespace
