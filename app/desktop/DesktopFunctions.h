// Where windows place themselves and where file dialogs start. GUI thread
// only. The screen is read through a replaceable source, so tests can give
// the functions a desktop of known size.
#pragma once

#include <QRect>
#include <QString>

class IDesktopScreen
{
public:
    virtual ~IDesktopScreen();

    // The installed source, or the one that reads the primary QScreen.
    static IDesktopScreen &Get();
    // Installs `screen` (not owned); null brings back the primary screen.
    static void Install(IDesktopScreen *screen);

    // In logical pixels; empty when there is no screen.
    virtual QRect Geometry() = 0;          // the whole screen, panels included
    virtual QRect AvailableGeometry() = 0; // without the desktop's panels
};

// The full geometry of the default screen (start-up sizes the engine by it).
QRect AvailableScreenRect();
// The default screen without the desktop's panels.
QRect PrimaryScreenAvailableRect();
// The user's pictures and videos folders: where the open dialogs start.
QString GetPicturesLocation();
QString GetMoviesLocation();
