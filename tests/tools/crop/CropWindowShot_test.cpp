// The crop window as it opens for saving the result: four fifths of the
// screen, fixed, its rows from the top panel to the buttons in order, the
// buttons 190 x 34 on an ordinary desktop, a golden spiral and a subtitle in
// the preview. With VORNEL_SHOT_DIR set, the window's picture is written
// there as "crop_window_result.png" and "crop_window_series.png" (run it
// under Xvfb with QT_QPA_PLATFORM=xcb on a 1920 x 1080 screen to see what a
// user sees: a 1536 x 864 window).
#include "tools/crop/CropWindow.h"

#include "app/desktop/DesktopFunctions.h"
#include "model/imagefiles/CropData.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScriptedDialogRunner.h"
#include "tools/crop/CropBottomControls.h"
#include "tools/crop/CropLabel.h"
#include "tools/crop/CropSubtitleControls.h"
#include "tools/crop/CropTopControls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace CropWindowShot_test
{

namespace
{
// A warm gradient with a dark band, so the dimmed outside of the frame and
// the helplines over it can be told apart.
void FillResult(testsupport::CRecordingDockHost &host, int width, int height)
{
    host.m_iResultWidth = width;
    host.m_iResultHeight = height;
    host.m_ResultImage.resize(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint16_t *p = &host.m_ResultImage[(size_t(y) * size_t(width) + size_t(x)) * 3];
            const bool band = y > height / 2 && y < height * 2 / 3;
            p[0] = uint16_t(band ? 8000 : 20000 + 40000 * x / width);
            p[1] = uint16_t(band ? 8000 : 15000 + 30000 * y / height);
            p[2] = uint16_t(band ? 12000 : 12000);
        }
}

void Save(QWidget &window, const char *name)
{
    const QByteArray folder = qgetenv("VORNEL_SHOT_DIR");
    if (!folder.isEmpty())
        window.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(name)));
}

QRect InWindow(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}
} // namespace

TEST(CropWindowShot, OpensForTheResultAndForTheSeries)
{
    testsupport::EnsureGuiApplication();
    testsupport::CRecordingDockHost host;
    testsupport::CScriptedDialogRunner runner;
    FillResult(host, 1500, 1000);
    CCropWindow window(nullptr);
    const QRect screen = AvailableScreenRect();
    window.m_CropData.iHelplineType = 2;
    window.m_CropData.fHelplineRatio = 0.381966f;
    window.m_CropData.strText = QStringLiteral("Abendlicht am See");
    window.m_CropData.bTextBackground = true;

    runner.Then([&](QDialog &) {
        EXPECT_EQ(window.size(), QSize(int(0.8f * float(screen.width())), int(0.8f * float(screen.height()))));
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed";
        // The rows top to bottom, all shown.
        const QWidget *rows[] = {window.TopControls(), window.Label(),         window.StatusLabel(),
                                 window.Separator(),   window.SubtitleControls(), window.BottomControls()};
        int previousBottom = -1;
        for (const QWidget *row : rows) {
            EXPECT_TRUE(row->isVisible()) << row->metaObject()->className();
            const QRect r = InWindow(row, &window);
            EXPECT_GT(r.top(), previousBottom) << row->metaObject()->className();
            EXPECT_LE(r.bottom(), window.height()) << row->metaObject()->className();
            previousBottom = r.bottom();
        }
        for (QPushButton *button : {window.BottomControls()->ResetButton(),
                                    window.BottomControls()->ScaleAndSaveButton(),
                                    window.BottomControls()->AcceptButton(eCROP_RESULT),
                                    window.BottomControls()->CancelButton(eCROP_RESULT)}) {
            EXPECT_TRUE(button->isVisible()) << button->text().toStdString();
            EXPECT_EQ(button->size(), QSize(190, 34)) << button->text().toStdString();
        }
        EXPECT_FALSE(window.Label()->pixmap().isNull()) << "the preview is shown";
        EXPECT_TRUE(window.StatusLabel()->text().startsWith(QStringLiteral("1500 x 1000")));
        Save(window, "crop_window_result.png");
        window.BottomControls()->CancelButton(eCROP_RESULT)->click();
    });
    EXPECT_EQ(window.Show(eCROP_RESULT).iResult, 1);

    runner.Then([&](QDialog &) {
        EXPECT_FALSE(window.SubtitleControls()->isVisible());
        EXPECT_FALSE(window.BottomControls()->ScaleAndSaveButton()->isVisible());
        EXPECT_TRUE(window.BottomControls()->AcceptButton(eCROP_EXPOSURE_SERIES)->isVisible());
        Save(window, "crop_window_series.png");
        window.BottomControls()->CancelButton(eCROP_EXPOSURE_SERIES)->click();
    });
    window.Show(eCROP_EXPOSURE_SERIES);
    ASSERT_EQ(runner.m_Runs.size(), 2);
}

} // namespace CropWindowShot_test
