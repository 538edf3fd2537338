/*
 * Sets at most one host flag, since the name can equal only one of the three texts, while cancel
 * depends on the plug-in type alone.
 */
#include "mainwindow/HandOverButtons.h"

#include <QString>

SHandOverButtons HandOverButtonsFor(const QString &application, const QString &pluginType)
{
    SHandOverButtons buttons;
    buttons.lightroom = application == QLatin1String("Lightroom");
    buttons.photoshop = application == QLatin1String("Photoshop");
    buttons.photoshopElements = application == QLatin1String("Photoshop Elements");
    buttons.cancel = pluginType == QLatin1String("FILTER");
    return buttons;
}
