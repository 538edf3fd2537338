/*
 * Fetches a theme icon by Latin-1 name, tolerating a null pointer.
 */
#include "postprocessing/dock/DockIcon.h"

#include <QString>

QIcon DockIcon(const char *name)
{
    return name ? QIcon::fromTheme(QString::fromLatin1(name), QIcon()) : QIcon();
}
