/*
 * Answers screen and folder queries through Qt. The two screen functions go through
 * IDesktopScreen::Get, so an installed source replaces the primary screen for both; the folder
 * functions do not depend on it.
 */
#include "app/desktop/DesktopFunctions.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

namespace
{
class CPrimaryScreen : public IDesktopScreen
{
public:
    QRect Geometry() override
    {
        // Asked anew on each call, so a changed primary screen is picked up.
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry() : QRect();
    }
    QRect AvailableGeometry() override
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect();
    }
};

IDesktopScreen *g_pInstalled = nullptr;
} // namespace

IDesktopScreen::~IDesktopScreen() = default;

IDesktopScreen &IDesktopScreen::Get()
{
    static CPrimaryScreen primary;
    return g_pInstalled ? *g_pInstalled : primary;
}

// The source must outlive its installation: pass null before destroying it.
void IDesktopScreen::Install(IDesktopScreen *screen)
{
    g_pInstalled = screen;
}

QRect AvailableScreenRect()
{
    return IDesktopScreen::Get().Geometry();
}

QRect PrimaryScreenAvailableRect()
{
    return IDesktopScreen::Get().AvailableGeometry();
}

// Qt returns an empty string when it cannot determine the folder.
QString GetPicturesLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString GetMoviesLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
}
