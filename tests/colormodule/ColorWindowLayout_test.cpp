// The colour window's two columns on a full-HD and a 4K desktop, shown with
// one layer open: the window takes 90 % of the desktop, the right column has
// the panel width with the three groups folded to their headers, the close
// button and the open layer's circle have their sizes, and the image view
// takes the rest of the width. With VORNEL_SHOT_DIR set, each window's
// picture is written there as "colour_window_<width>.png".
#include "app/desktop/DesktopFunctions.h"
#include "colormodule/ColorCircle.h"
#include "colormodule/ColorControls.h"
#include "colormodule/ColorImage.h"
#include "colormodule/ColorLayer.h"
#include "colormodule/ColorModule.h"
#include "colormodule/ColorSidePanels.h"
#include "engine/pipeline/MP_EngineStart.h"
#include "gui/toolkit/ColorModuleBlock.h"
#include "gui/toolkit/Collapsible.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QDir>

#include <vector>

namespace ColorWindowLayout_test
{
using namespace ColorModule;

namespace
{
class CDesktop : public IDesktopScreen
{
public:
    explicit CDesktop(const QSize &size) : m_Size(size) {}
    QRect Geometry() override { return QRect(QPoint(0, 0), m_Size); }
    QRect AvailableGeometry() override { return Geometry(); }
    QSize m_Size;
};

// The widget's rectangle in the window's coordinates.
QRect InWindow(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}
} // namespace

TEST(ColorWindowLayout, TwoColumnsOnFullHdAndOn4K)
{
    testsupport::EnsureGuiApplication();
    MP_RegisterEngineStartHooks();
    testsupport::EnsureEngineStarted();
    std::vector<uint16_t> pixels(size_t(600) * 400 * 3, 0x7000);
    SetPostProcessingResultSource([&](int &w, int &h) -> uint16_t * {
        w = 600;
        h = 400;
        return pixels.data();
    });
    const struct
    {
        QSize desktop;
        QSize window;
        int column;
        int circle;
        QSize closeButton;
    } cases[] = {
        {{1920, 1080}, {1728, 972}, 440, 382, {414, 34}},
        {{3840, 2160}, {3456, 1944}, 630, 556, {597, 43}},
    };
    for (const auto &c : cases)
    {
        testsupport::CScreenWidthScope width(c.desktop.width());
        CDesktop desktop(c.desktop);
        IDesktopScreen::Install(&desktop);
        testsupport::CFakeMainWindowServices services;
        testsupport::CScriptedDialogRunner runner;
        bool checked = false;
        {
            CColorModule window(nullptr);
            runner.Then([&](QDialog &dialog) {
                window.ColorControls()->OnSCNewLayer();
                for (int i = 0; i < 5; ++i)
                    QCoreApplication::processEvents();
                EXPECT_EQ(dialog.size(), c.window) << c.desktop.width();

                const std::vector<QWidget *> column{window.RadarControls(), window.HistogrammControls(),
                                                    window.DisplayControls(), window.ColorControls(),
                                                    window.PageControls()};
                const int left = InWindow(column[0], &dialog).left();
                for (const QWidget *panel : column)
                {
                    const QRect r = InWindow(panel, &dialog);
                    EXPECT_EQ(r.left(), left) << c.desktop.width();
                    EXPECT_EQ(r.width(), c.column) << c.desktop.width();
                    EXPECT_LE(r.bottom(), dialog.height()) << c.desktop.width();
                }
                // Folded groups: only their headers take height, so the
                // layer list gets the rest of the column.
                for (CCollapsiblePanel *panel : {static_cast<CCollapsiblePanel *>(window.RadarControls()),
                                                 static_cast<CCollapsiblePanel *>(window.HistogrammControls()),
                                                 static_cast<CCollapsiblePanel *>(window.DisplayControls())})
                {
                    EXPECT_FALSE(panel->Collapsible()->isExpanded());
                    EXPECT_LT(panel->height(), 80) << c.desktop.width();
                }
                EXPECT_FALSE(window.RadarControls()->RadarImage()->isVisible());
                EXPECT_GT(window.ColorControls()->height(), dialog.height() / 2);

                EXPECT_EQ(window.PageControls()->CloseButton()->size(), c.closeButton);
                const CColorImage *circle = window.ColorControls()->Layer(0)->ColorImage();
                EXPECT_TRUE(circle->isVisible());
                EXPECT_EQ(circle->size(), QSize(c.circle, c.circle)) << c.desktop.width();

                // The image view's frame fills the width left of the column.
                QWidget *view = window.ImageView();
                const QRect frame = InWindow(view->parentWidget(), &dialog);
                const int margin = frame.left();
                EXPECT_LE(margin, 12);
                EXPECT_GT(frame.right(), left - 3 * margin);
                EXPECT_LT(frame.right(), left);
                EXPECT_EQ(dialog.width() - (left + c.column), margin) << "the same margin on the right";
                EXPECT_GT(frame.height(), dialog.height() - 3 * margin);

                const QString folder = qEnvironmentVariable("VORNEL_SHOT_DIR");
                if (!folder.isEmpty())
                    dialog.grab().save(
                        QDir(folder).filePath(QStringLiteral("colour_window_%1.png").arg(c.desktop.width())));
                checked = true;
                dialog.reject();
            });
            testing::internal::CaptureStdout();
            window.Show();
            testing::internal::GetCapturedStdout();
        }
        IDesktopScreen::Install(nullptr);
        EXPECT_TRUE(checked) << c.desktop.width();
    }
    SetPostProcessingResultSource(nullptr);
    MP_SetMaskEngineEntries({});
}

} // namespace ColorWindowLayout_test
