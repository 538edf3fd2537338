// The geometry painter as a user opens it: four fifths of the screen and
// fixed, the title, the sliders, the surface with the picture and the
// button row from top to bottom, sliders 300 pixels wide, square icon
// buttons of 34 pixels and the two text buttons 190 x 34 on an ordinary
// desktop. With the pointer over the window and every shape shown, the mask
// veil lies over the picture. With VORNEL_SHOT_DIR set, the window's picture
// is written there as "geometry_painter.png" (run it under Xvfb with
// QT_QPA_PLATFORM=xcb on a 1920 x 1080 screen to see a 1536 x 864 window).
#include "tools/geometry/GeometryPainter.h"

#include "app/desktop/DesktopFunctions.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScriptedDialogRunner.h"
#include "tools/geometry/GeometryPanels.h"
#include "tools/picker/HDRPositionPicker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace GeometryPainterShot_test
{

namespace
{
// The screen of an ordinary desktop, whatever the platform plugin reports.
class CFullHdScreen : public IDesktopScreen
{
public:
    CFullHdScreen() { IDesktopScreen::Install(this); }
    ~CFullHdScreen() override { IDesktopScreen::Install(nullptr); }
    QRect Geometry() override { return QRect(0, 0, 1920, 1080); }
    QRect AvailableGeometry() override { return QRect(0, 0, 1920, 1040); }
};

// A cool gradient with a light band, so the veil over the shapes and the
// plain picture beside them can be told apart.
void FillResult(testsupport::CRecordingDockHost &host, int width, int height)
{
    host.m_iResultWidth = width;
    host.m_iResultHeight = height;
    host.m_ResultImage.resize(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            uint16_t *p = &host.m_ResultImage[(size_t(y) * size_t(width) + size_t(x)) * 3];
            const bool band = y > height / 3 && y < height / 2;
            p[0] = uint16_t(band ? 50000 : 10000 + 30000 * x / width);
            p[1] = uint16_t(band ? 50000 : 20000 + 20000 * y / height);
            p[2] = uint16_t(band ? 45000 : 40000);
        }
}

QRect InWindow(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}
} // namespace

TEST(GeometryPainterShot, OpensOnAGeometryParameter)
{
    testsupport::EnsureGuiApplication();
    CFullHdScreen screenSource;
    // The program's icon theme, whose names the buttons use.
    const QString previousTheme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("silk"));
    testsupport::CRecordingDockHost host;
    testsupport::CScriptedDialogRunner runner;
    FillResult(host, 1500, 1000);
    HDRPositionPicker picker(ePickerGeometry, QString(), nullptr);
    CGeometryPainter window(nullptr);
    const QRect screen = AvailableScreenRect();

    runner.Then([&](QDialog &) {
        EXPECT_EQ(window.size(), QSize(1536, 864));
        EXPECT_EQ(window.size(), QSize(int(0.8f * float(screen.width())), int(0.8f * float(screen.height()))));
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed";
        const QWidget *rows[] = {window.TitleLabel(), window.TopControls(), window.Surface(), window.BottomControls()};
        int previousBottom = -1;
        for (const QWidget *row : rows)
        {
            EXPECT_TRUE(row->isVisible()) << row->metaObject()->className();
            const QRect r = InWindow(row, &window);
            EXPECT_GT(r.top(), previousBottom) << row->metaObject()->className();
            EXPECT_LE(r.bottom(), window.height()) << row->metaObject()->className();
            previousBottom = r.bottom();
        }
        for (GUI::CSlider *slider : {window.TopControls()->RoundingSlider(), window.TopControls()->SharpnessSlider(),
                                     window.TopControls()->StrengthSlider()})
            EXPECT_EQ(slider->width(), 300);
        CGePaBottomControls &b = *window.BottomControls();
        for (QPushButton *button :
             std::initializer_list<QPushButton *>{b.AddPositiveButton(), b.AddNegativeButton(), b.InvertSelectedButton(),
                                                  b.DuplicateButton(), b.DeleteButton(), b.InvertAllButton(),
                                                  b.DisplayButton(0), b.DisplayButton(1), b.DisplayButton(2),
                                                  b.SelectNextButton(), b.SelectPreviousButton()})
        {
            EXPECT_TRUE(button->isVisible());
            EXPECT_EQ(button->size(), QSize(34, 34));
            EXPECT_FALSE(button->icon().isNull()) << button->toolTip().toStdString();
        }
        for (QPushButton *button : {b.ResetButton(), b.FinishButton()})
        {
            EXPECT_TRUE(button->isVisible()) << button->text().toStdString();
            EXPECT_EQ(button->size(), QSize(190, 34)) << button->text().toStdString();
        }
        EXPECT_EQ(b.ResetButton()->text(), QStringLiteral("Reset"));
        EXPECT_EQ(b.FinishButton()->text(), QStringLiteral("Beenden"));
        EXPECT_FALSE(window.Surface()->pixmap().isNull()) << "the picture is shown";

        // Two shapes, every shape's veil, the pointer over the window.
        b.AddPositiveButton()->click();
        b.AddNegativeButton()->click();
        CGeometryList &list = window.Surface()->List();
        list.Shape(0).Set().m_CenterX.Set(0.3f);
        list.Shape(1).Set().m_CenterX.Set(0.7f);
        list.Shape(1).Set().m_HalfWidth.Set(0.12f);
        b.DisplayButton(2)->click();
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&window, &enter);
        EXPECT_EQ(window.Surface()->SetBufferCount(), 256);
        const QByteArray folder = qgetenv("VORNEL_SHOT_DIR");
        if (!folder.isEmpty())
            window.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("geometry_painter.png")));
        b.FinishButton()->click();
    });
    EXPECT_TRUE(window.Show(&picker, QStringLiteral("Iter Tonemapping Kontrast")));
    ASSERT_EQ(runner.m_Runs.size(), 1);
    QIcon::setThemeName(previousTheme);
}

} // namespace GeometryPainterShot_test
