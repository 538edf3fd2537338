// The exposure dock docked at the left of a window in the program's style
// sheet at 1920 pixels, showing a loaded image: the box's width, the
// pictures' sizes and which controls a user sees. With VORNEL_SHOT_DIR set,
// the window's picture is written there as "exposuredock_1920.png" (run it
// under Xvfb with QT_QPA_PLATFORM=xcb to see what a user sees).
#include "docks/exposure/HDRExposureDockWidget.h"
#include "docks/exposure/HDRExposureGroupBox.h"
#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/PushButtons.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMainWindow>

#include <algorithm>

namespace ExposureDockShot_test
{
TEST(ExposureDockShot, OneImageDockedAtTheLeft)
{
    testsupport::EnsureGuiApplication();
    testsupport::EnsureEngineStarted();
    const QString previousTheme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("silk"));
    {
        testsupport::CScreenWidthScope width(1920);
        testsupport::CRecordingDockHost host;
        QMainWindow window;
        QFile sheet(QStringLiteral(":/styles/style_flat_zq.css"));
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
        window.setStyleSheet(host.ReplaceStyleTokens(QString::fromUtf8(sheet.readAll())));
        window.setCentralWidget(new QWidget(&window));
        window.resize(1280, 900);
        auto *dock = new HDRExposureDockWidget(QStringLiteral("Belichtungsreihe"), &window);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);

        CExposureSeries series;
        auto *exposure = new CExposure;
        exposure->m_iWidth = exposure->m_iPreviewWidth = 120;
        exposure->m_iHeight = exposure->m_iPreviewHeight = 80;
        ASSERT_TRUE(exposure->Allocate());
        for (int i = 0; i < 120 * 80; ++i)
        {
            const uint16_t ramp = uint16_t((i % 120) * 500);
            uint16_t *p = exposure->m_pImage + size_t(i) * 3;
            p[0] = ramp;
            p[1] = uint16_t(65535 - ramp);
            p[2] = 30000;
        }
        std::copy_n(exposure->m_pImage, 120 * 80 * 3, exposure->m_pPreviewImage);
        exposure->m_strFileName = QStringLiteral("gradient.jpg");
        exposure->m_bMaster = true;
        series.m_vExposures.push_back(exposure);
        dock->SetExposureSeries(&series, false);
        window.show();
        QApplication::processEvents();

        HDRExposureGroupBox &box = *dock->groupBox();
        EXPECT_TRUE(box.isVisible());
        EXPECT_LE(box.width(), 320);
        EXPECT_EQ(box.m_pColourLabel->size(), QSize(134, 82));
        EXPECT_EQ(box.m_pWeightMapLabel->size(), QSize(134, 82));
        EXPECT_TRUE(box.m_pTransferImageButton->isVisible());
        EXPECT_TRUE(box.m_pTransferMaskButton->isVisible());
        EXPECT_FALSE(box.m_pSyntheticCheckBox->isVisible());
        // The whole box lies inside the dock's visible area.
        const QRect shown(box.mapTo(dock, QPoint(0, 0)), box.size());
        EXPECT_TRUE(dock->rect().contains(shown));

        const QByteArray shotDir = qgetenv("VORNEL_SHOT_DIR");
        if (!shotDir.isEmpty())
            window.grab().save(QDir(QString::fromLocal8Bit(shotDir)).filePath(QStringLiteral("exposuredock_1920.png")));
    }
    QIcon::setThemeName(previousTheme);
}

} // namespace ExposureDockShot_test
