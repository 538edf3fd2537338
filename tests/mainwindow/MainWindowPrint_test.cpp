// Printing the result: the page geometry, the orientation a PDF printer ends
// up with, and the view, preview mode and messages around the print dialog.
#include "mainwindow/HDRMainWindow.h"

#include "app/options/RuntimeOptions.h"
#include "engine/pipeline/postprocessing/PostProcessingImage.h"
#include "gui/toolkit/ProgressService.h"
#include "mainwindow/ResultSaveDialogs.h"
#include "model/ExposureSeries.h"

#include "tests/mainwindow/RecordingImageView.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace MainWindowPrint_test
{
namespace
{
using testsupport::CScriptedDialogRunner;

// The expected values follow from a tenth of each side being margin. Row one: 1000 x 700 leaves
// 900 x 630, the scale is the smaller of 900/3000 and 630/2000, that is 0.3, so the picture
// becomes 900 x 600 and is centred at (50, 50).
TEST(PrintTargetRect, FitsCentresAndKeepsAFivePercentMargin)
{
    const struct
    {
        QRectF viewport;
        QSizeF picture;
        QRectF expected;
    } cases[] = {
        {{0, 0, 1000, 700}, {3000, 2000}, {50, 50, 900, 600}},    // limited by the width
        {{0, 0, 700, 1000}, {2000, 3000}, {50, 50, 600, 900}},    // limited by the height
        {{10, 20, 1000, 1000}, {100, 100}, {60, 70, 900, 900}},   // the viewport's offset is kept
        {{0, 0, 16.5, 23.4}, {3000, 2000}, {0.825, 6.75, 14.85, 9.9}}, // A4 at 2 dpi: no rounding
        {{0, 0, 1000, 700}, {0, 2000}, {}},
    };
    for (const auto &c : cases)
    {
        const QRectF r = PrintTargetRect(c.viewport, c.picture);
        EXPECT_NEAR(r.x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(r.y(), c.expected.y(), 1e-9);
        EXPECT_NEAR(r.width(), c.expected.width(), 1e-9);
        EXPECT_NEAR(r.height(), c.expected.height(), 1e-9);
        // The row with a zero-wide picture expects an empty rectangle, whose aspect would be zero
        // divided by zero, so the ratio is compared just for rows that have an area.
        if (!c.expected.isEmpty())
        {
            EXPECT_NEAR(r.width() / r.height(), c.picture.width() / c.picture.height(), 1e-9) << "aspect kept";
        }
    }
}

class MainWindowPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        m_Options.m_Values.insert(QString::fromLatin1(kProgressBarOptionKey), 0);
        // The preview mode is a process-wide setting, so its value is kept here and put back by
        // TearDown; otherwise it would leak into later tests.
        m_bPreviewMode = RuntimeOptions::Instance().m_bPreviewMode;
        RuntimeOptions::Instance().m_bPreviewMode = false;
        m_pWindow = std::make_unique<HDRMainWindow>(0, QString(), QString());
        // The window becomes the view's Qt parent and deletes it, so m_pView is a borrowed pointer
        // that must not be used after m_pWindow has been reset.
        m_pView = new CPreviewButtonView;
        m_pView->setParent(m_pWindow.get());
        m_pWindow->m_pImagePreview = m_pView;
        m_pWindow->m_pExposureSeriesDock->show();
        // The factory captures this fixture, so TearDown has to remove it before the fixture goes.
        // Each call makes a fresh printer, and they all write to the same PDF path.
        SetPrinterFactory([this] {
            auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(Pdf());
            printer->setPageSize(QPageSize(QPageSize::A4));
            return printer;
        });
    }
    void TearDown() override
    {
        SetPrinterFactory(nullptr);
        m_pSeries.reset();
        m_pWindow.reset();
        RuntimeOptions::Instance().m_bPreviewMode = m_bPreviewMode;
    }

    // The preview gets the full size as well. A failed ASSERT here leaves just this helper, not
    // the test that called it.
    void MakeSeries(int width, int height)
    {
        // The old series first: its end clears the current series.
        m_pSeries.reset();
        m_pSeries = std::make_unique<CExposureSeries>();
        m_pSeries->m_iWidth = m_pSeries->m_iPreviewWidth = width;
        m_pSeries->m_iHeight = m_pSeries->m_iPreviewHeight = height;
        ASSERT_TRUE(m_pSeries->Allocate());
        std::fill(m_pSeries->m_pImage, m_pSeries->m_pImage + (size_t)width * height * 3, uint16_t(40000));
    }
    QString Pdf() const { return m_Files.filePath(QStringLiteral("druck.pdf")); }
    // The page size the PDF declares, in points.
    QSizeF PdfMediaBox() const
    {
        // The PDF is searched as Latin-1 text, where each byte becomes one character, so binary
        // parts do no harm. The first page box found counts; a missing file or a file without a
        // box gives an empty size.
        QFile file(Pdf());
        if (!file.open(QIODevice::ReadOnly))
            return QSizeF();
        const QRegularExpression box(QStringLiteral("/MediaBox \\[\\s*0 0 ([0-9.]+) ([0-9.]+)\\s*\\]"));
        const QRegularExpressionMatch match = box.match(QString::fromLatin1(file.readAll()));
        return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
    }
    static CScriptedDialogRunner::Answer Accept()
    {
        return [](QDialog &dialog) { dialog.done(QDialog::Accepted); };
    }

    testsupport::COptionValues m_Options;
    bool m_bPreviewMode = false;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    CPreviewButtonView *m_pView = nullptr;
    std::unique_ptr<CExposureSeries> m_pSeries;
    CScriptedDialogRunner m_Dialogs;
    QTemporaryDir m_Files;
};
} // namespace

TEST_F(MainWindowPrint, AWideImageTurnsThePageASquareOneDoesNot)
{
    const struct
    {
        int width, height;
        bool landscape;
    } cases[] = {{300, 200, true}, {200, 200, false}, {200, 300, false}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.width);
        // Without this, a round that printed nothing would be judged by the page of the round
        // before.
        QFile::remove(Pdf());
        MakeSeries(c.width, c.height);
        m_Dialogs.Then(Accept());
        m_pWindow->printResultImage();
        EXPECT_EQ(m_Dialogs.m_Runs.back().result, int(QDialog::Accepted));
        const QSizeF page = PdfMediaBox();
        ASSERT_FALSE(page.isEmpty()) << "a page was printed";
        // A4 is higher than wide, so 300 x 200 must turn the page, while 200 x 200 and 200 x 300
        // must leave it upright.
        EXPECT_EQ(page.width() > page.height(), c.landscape);
    }
    // The fixture's view counts over all three rounds: one store and one restore for each print.
    EXPECT_EQ(m_pView->m_iStored, 3);
    EXPECT_EQ(m_pView->m_iRestored, 3);
}

TEST_F(MainWindowPrint, ACancelledDialogPrintsNothingAndRestoresTheView)
{
    MakeSeries(300, 200);
    // Set after the window was made and before printing, so the print has a preview mode to leave
    // and to enter again.
    RuntimeOptions::Instance().m_bPreviewMode = true;
    m_Dialogs.Then(CScriptedDialogRunner::Escape());
    m_pWindow->printResultImage();

    // The temporary folder belongs to this test's own fixture, so no PDF from another test can be
    // lying here.
    EXPECT_FALSE(QFile::exists(Pdf()));
    EXPECT_EQ(m_pView->m_iToggles, 2) << "left for the print, entered again";
    EXPECT_TRUE(RuntimeOptions::Instance().m_bPreviewMode);
    EXPECT_EQ(m_pView->m_iStored, 1);
    EXPECT_EQ(m_pView->m_iRestored, 1);
    ASSERT_EQ(m_Dialogs.m_Runs.size(), 1);
}

TEST_F(MainWindowPrint, WithoutAnImageTheAcceptedDialogEndsInAWarning)
{
    // No series was made, so there is no picture to print. The first answer accepts the print
    // dialog, the second closes the warning that follows it.
    m_Dialogs.Then(Accept()).Then(CScriptedDialogRunner::PressButton(QStringLiteral("Ok")));
    m_pWindow->printResultImage();

    ASSERT_EQ(m_Dialogs.m_Runs.size(), 2);
    EXPECT_EQ(m_Dialogs.m_Runs[1].title, QStringLiteral("Warnung"));
    EXPECT_EQ(m_Dialogs.m_Runs[1].text, QStringLiteral("Nicht genug Arbeitsspeicher vorhanden."));
    // The size is empty both when no file exists and when a file holds no page, so either outcome
    // counts as nothing printed.
    EXPECT_TRUE(PdfMediaBox().isEmpty()) << "nothing printed";
    EXPECT_EQ(m_pView->m_iRestored, 1);
}

} // namespace MainWindowPrint_test
