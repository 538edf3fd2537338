// The colour window at 1920 x 1080 with three layers, the second one open,
// switched on and with its source sliders shown: every control of the open
// editor is on screen inside its area and the areas fit the layer list.
// With VORNEL_SHOT_DIR set, the window's picture is written there as
// "colour_editor.png", and scrolled to the end of the list as
// "colour_editor_scrolled.png" (run it under Xvfb with QT_QPA_PLATFORM=xcb to see
// what a user sees).
#include "app/desktop/DesktopFunctions.h"
#include "colormodule/ColorCircle.h"
#include "colormodule/ColorControls.h"
#include "colormodule/ColorLayer.h"
#include "colormodule/ColorModule.h"
#include "engine/pipeline/MP_EngineStart.h"
#include "gui/toolkit/ColorModuleBlock.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>
#include <vector>

namespace ColorEditorShot_test
{
using namespace ColorModule;

namespace
{
class CFullHdScreen : public IDesktopScreen
{
public:
    QRect Geometry() override { return QRect(0, 0, 1920, 1080); }
    QRect AvailableGeometry() override { return Geometry(); }
};

// A picture with every hue across and darker rows downwards.
std::vector<uint16_t> HueRamp(int width, int height)
{
    std::vector<uint16_t> pixels(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const QColor c = QColor::fromHsvF(float(x) / float(width), 0.8f, 1.0f - 0.7f * float(y) / float(height));
            uint16_t *p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 3];
            p[0] = uint16_t(c.red() * 257);
            p[1] = uint16_t(c.green() * 257);
            p[2] = uint16_t(c.blue() * 257);
        }
    return pixels;
}

// The widget lies wholly inside `area`.
bool Inside(const QWidget *widget, const QWidget *area)
{
    const QRect r(widget->mapTo(area, QPoint(0, 0)), widget->size());
    return area->rect().contains(r);
}
} // namespace

TEST(ColorEditorShot, TheOpenEditorAtFullHd)
{
    testsupport::EnsureGuiApplication();
    MP_RegisterEngineStartHooks();
    testsupport::EnsureEngineStarted();
    testsupport::CScreenWidthScope width(1920);
    CFullHdScreen screen;
    IDesktopScreen::Install(&screen);
    testsupport::CFakeMainWindowServices services;
    const QString previousTheme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("silk"));
    std::vector<uint16_t> pixels = HueRamp(640, 427);
    SetPostProcessingResultSource(
        [&](int &w, int &h) -> uint16_t *
        {
            w = 640;
            h = 427;
            return pixels.data();
        });

    bool checked = false;
    {
        CColorModule window(nullptr);
        testsupport::CScriptedDialogRunner runner;
        runner.Then(
            [&](QDialog &dialog)
            {
                CColorControls *list = window.ColorControls();
                for (int i = 0; i < 3; ++i)
                    list->OnSCNewLayer();
                CColorLayer *layer = list->Layer(1);
                layer->OnOpen(true);
                QMetaObject::invokeMethod(layer, "OnLayerActive", Q_ARG(bool, true));
                QMetaObject::invokeMethod(layer, "OnSrcHeadline");
                // The list grows its inner widget only after the editor's new
                // minimum has travelled up through a few posted layout requests.
                for (int i = 0; i < 5; ++i)
                    QCoreApplication::processEvents();
                const QImage shot = dialog.grab().toImage();
                list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
                QCoreApplication::processEvents();
                const QImage scrolled = dialog.grab().toImage();
                const QList<QWidget *> areas = layer->findChildren<QWidget *>(QStringLiteral("AreaBaseWidget"));
                ASSERT_EQ(areas.size(), 3);
                const QWidget *head = areas[0];
                for (const char *name :
                     {"OpenButton", "NumberLabel", "ActiveCheckBox", "PickSrcButton", "SrcColorField", "DstColorField",
                      "PickDstButton", "RemoveButton", "MoveUpButton", "MoveDownButton"})
                {
                    const QWidget *control = layer->findChild<QWidget *>(QString::fromLatin1(name));
                    ASSERT_NE(control, nullptr) << name;
                    EXPECT_TRUE(control->isVisible()) << name;
                    EXPECT_TRUE(Inside(control, head)) << name;
                }
                for (const char *name :
                     {"InvertButton", "CopyButton", "PasteButton", "ShowMaskButton", "SaveMaskButton"})
                    EXPECT_TRUE(Inside(layer->findChild<QWidget *>(QString::fromLatin1(name)), areas[1])) << name;
                for (const char *name : {"SrcHeadline", "SoftnessSlider", "DstHeadline", "SatContrastSlider",
                                         "ValContrastSlider", "ResetButton"})
                {
                    const QWidget *control = layer->findChild<QWidget *>(QString::fromLatin1(name));
                    EXPECT_TRUE(control->isVisible()) << name;
                    EXPECT_TRUE(Inside(control, areas[2])) << name;
                }
                EXPECT_TRUE(layer->ColorImage()->isVisible());
                // The areas are not cut by the list's scroll bar, and the list
                // scrolls instead of squeezing the open editor.
                EXPECT_GE(layer->height(), layer->minimumSizeHint().height());
                for (const QWidget *area : areas)
                    EXPECT_LE(area->mapTo(list->viewport(), QPoint(area->width(), 0)).x(), list->viewport()->width());
                EXPECT_EQ(list->Layer(0)->findChildren<QWidget *>(QStringLiteral("AreaBaseWidget"))[2]->isVisible(),
                          false)
                    << "closed layers show their head row only";

                const QString folder = qEnvironmentVariable("VORNEL_SHOT_DIR");
                if (!folder.isEmpty())
                {
                    EXPECT_TRUE(shot.save(QDir(folder).filePath(QStringLiteral("colour_editor.png"))));
                    EXPECT_TRUE(scrolled.save(QDir(folder).filePath(QStringLiteral("colour_editor_scrolled.png"))));
                }
                checked = true;
                dialog.reject();
            });
        testing::internal::CaptureStdout();
        window.Show();
        testing::internal::GetCapturedStdout();
    }
    EXPECT_TRUE(checked);
    SetPostProcessingResultSource(nullptr);
    QIcon::setThemeName(previousTheme);
    IDesktopScreen::Install(nullptr);
    MP_SetMaskEngineEntries({});
}

} // namespace ColorEditorShot_test
