// The timeline docked at the bottom of a window with eight entries, in the
// program's style sheet, at 1920
// and 3840 pixels: its height, the thumbnails' and buttons' sizes, and that
// the newest entry is scrolled into view. With VORNEL_SHOT_DIR set, the
// window's picture is written there as "timeline_<width>.png" (run it under
// Xvfb with QT_QPA_PLATFORM=xcb to see what a user sees).
#include "docks/timeline/HDRTimelineDockWidget.h"
#include "docks/timeline/UndoSpaceRule.h"
#include "gui/toolkit/ExposureLabel.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>
#include <vector>

namespace TimelineShot_test
{
namespace
{
// A 160 x 120 picture: hue across, darker downwards, different per entry.
std::vector<uint16_t> Thumbnail(int entry)
{
    // Three 16-bit values per pixel and no padding between rows: 160 * 120 * 3 = 57600 values.
    std::vector<uint16_t> pixels(160 * 120 * 3);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
        {
            // Within a picture the hue moves by up to 0.3, and each entry starts 0.12 further on.
            // fmod keeps the result below 1, the upper end of what fromHsvF accepts: entry 7 at x
            // = 159 gives 0.298 + 0.84 = 1.138, which becomes 0.138.
            const float hue = std::fmod(float(x) / 160.0f * 0.3f + float(entry) * 0.12f, 1.0f);
            const QColor c = QColor::fromHsvF(hue, 0.7f, 1.0f - 0.6f * float(y) / 120.0f);
            uint16_t *p = &pixels[(size_t(y) * 160 + size_t(x)) * 3];
            // Multiplying by 257 stretches 8 bits to the full 16-bit range: 0 stays 0 and 255
            // becomes 65535.
            p[0] = uint16_t(c.red() * 257);
            p[1] = uint16_t(c.green() * 257);
            p[2] = uint16_t(c.blue() * 257);
        }
    return pixels;
}
} // namespace

TEST(TimelineShot, EightEntriesDockedAtTheBottom)
{
    testsupport::EnsureGuiApplication();
    testsupport::EnsureEngineStarted();
    // The icon theme belongs to the whole process, so the old name is kept to be put back at the
    // end.
    const QString previousTheme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("silk"));
    // A fixed amount of free space makes the dock's title, and with it the saved picture,
    // independent of the machine's drive.
    SetUndoFreeSpaceQuery([](const QString &) { return 48.25; });
    const struct
    {
        int screenWidth;
        int height;
        int button;
    } cases[] = {{1920, 193, 26}, {3840, 203, 32}};
    for (const auto &c : cases)
    {
        // Set before the style sheet is prepared and the dock is built, so that both see this
        // desktop width.
        testsupport::CScreenWidthScope width(c.screenWidth);
        // Declared before the window and therefore destroyed after it, so the host outlives the
        // dock that the window owns.
        testsupport::CRecordingDockHost host;
        QMainWindow window;
        // The program's sheet, which the main window gives every child.
        QFile sheet(QStringLiteral(":/styles/style_flat_zq.css"));
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
        window.setStyleSheet(host.ReplaceStyleTokens(QString::fromUtf8(sheet.readAll())));
        window.setCentralWidget(new QWidget(&window));
        window.resize(1280, 720);
        auto *dock = new HDRTimelineDockWidget(QStringLiteral("Timeline Window"), &window);
        window.addDockWidget(Qt::BottomDockWidgetArea, dock);
        window.show();
        for (int i = 0; i < 8; ++i)
        {
            const std::vector<uint16_t> thumbnail = Thumbnail(i);
            // The minutes are padded to two digits, so the notes run from 10:00:00 and 10:07:00 to
            // 10:49:00. The last argument is true for the final entry, the one expected to be
            // highlighted below.
            dock->AddEntry(thumbnail.data(), i, QStringLiteral("Mon Dec 14 2026 - 10:%1:00").arg(i * 7, 2, 10, QChar('0')),
                           i == 7);
        }
        // Qt lays out widgets through posted events. Without this call the sizes and the scroll
        // position would be read before the new entries are placed.
        QApplication::processEvents();

        EXPECT_EQ(dock->height(), c.height) << c.screenWidth;
        for (HDRExposureLabel *label : dock->m_vecLabels)
            EXPECT_EQ(label->size(), QSize(160, 120));
        for (const auto *buttons : {&dock->m_vecLoadButtons, &dock->m_vecNoteButtons, &dock->m_vecDeleteButtons})
            for (GUI::CPushButton *button : *buttons)
                EXPECT_EQ(button->size(), QSize(c.button, c.button));
        QScrollBar *bar = dock->scrollArea()->horizontalScrollBar();
        // Eight thumbnails of 160 already fill the window's 1280 pixels, and the frames and gaps
        // come on top, so there must be something to scroll.
        EXPECT_GT(bar->maximum(), 0) << "eight entries do not fit";
        EXPECT_EQ(bar->value(), bar->maximum());
        const QWidget *viewport = dock->scrollArea()->viewport();
        const QGroupBox *newest = dock->m_vecGroupBoxes.back();
        // The box's rectangle in viewport coordinates, which includes the scrolling done so far. A
        // scroll bar at its end does not by itself prove that the whole box can be seen.
        const QRect shown(newest->mapTo(viewport, QPoint(0, 0)), newest->size());
        EXPECT_TRUE(viewport->rect().contains(shown))
            << "the newest entry is in view: " << shown.x() << "," << shown.y() << " " << shown.width() << "x"
            << shown.height() << " in " << viewport->width() << "x" << viewport->height();
        EXPECT_TRUE(dock->m_vecLabels.back()->IsHighlighted());

        // An unset variable reads as empty, and then no picture is written. The width in the file
        // name keeps the two cases apart.
        const QByteArray shotDir = qgetenv("VORNEL_SHOT_DIR");
        if (!shotDir.isEmpty())
            window.grab().save(QDir(QString::fromLocal8Bit(shotDir))
                                   .filePath(QStringLiteral("timeline_%1.png").arg(c.screenWidth)));
    }
    SetUndoFreeSpaceQuery(nullptr);
    QIcon::setThemeName(previousTheme);
}

} // namespace TimelineShot_test
