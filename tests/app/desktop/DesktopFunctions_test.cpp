/*
 * Checks the screen rectangles and the media folders that the desktop functions report. A fixed
 * screen installs itself for the length of a scope, which makes the rectangles predictable; after
 * that the platform's own screen answers. The folders are compared with the test home, so the GUI
 * application has to be set up before each check.
 */
#include <gtest/gtest.h>

#include "app/desktop/DesktopFunctions.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/TestHome.h"

#include <QDir>

namespace DesktopFunctions_test
{
namespace
{
class CFixedScreen : public IDesktopScreen
{
public:
    CFixedScreen() { Install(this); }
    // Uninstalls the screen, so no pointer to the dead object stays behind when the scope ends.
    ~CFixedScreen() override { Install(nullptr); }
    QRect Geometry() override { return QRect(0, 0, 1920, 1080); }
    QRect AvailableGeometry() override { return QRect(0, 0, 1920, 1040); } // a panel of 40 pixels
};
} // namespace

TEST(DesktopFunctionsTest, ScreenRectanglesComeFromTheInstalledScreen)
{
    testsupport::EnsureGuiApplication();
    {
        CFixedScreen screen;
        EXPECT_EQ(AvailableScreenRect(), QRect(0, 0, 1920, 1080)) << "the panel is part of the full geometry";
        EXPECT_EQ(PrimaryScreenAvailableRect(), QRect(0, 0, 1920, 1040));
    }
    // Without one, the primary screen answers (the offscreen platform's).
    EXPECT_FALSE(AvailableScreenRect().isEmpty());
    EXPECT_TRUE(AvailableScreenRect().contains(PrimaryScreenAvailableRect()));
}

TEST(DesktopFunctionsTest, PictureAndVideoFoldersLieInTheUsersHome)
{
    testsupport::EnsureGuiApplication();
    // Resolves symbolic links in the home path before the prefixes are compared.
    const QString home = QDir(QString::fromStdString(testsupport::TestHomeFolder())).canonicalPath();
    EXPECT_TRUE(GetPicturesLocation().startsWith(home)) << GetPicturesLocation().toStdString();
    EXPECT_TRUE(GetMoviesLocation().startsWith(home)) << GetMoviesLocation().toStdString();
    EXPECT_NE(GetPicturesLocation(), GetMoviesLocation());
}

} // namespace DesktopFunctions_test
