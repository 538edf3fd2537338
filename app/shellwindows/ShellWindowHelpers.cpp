/*
 * Holds the screen-size test, the tool tip frame and the text view set-up.
 */
#include "app/shellwindows/ShellWindowHelpers.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/LinkOpener.h"

#include <QTextBrowser>

bool LargeDesktop() { return MP_UI_GetScreenWidth() >= 3840; }

QString WrapTooltip(const QString &text)
{
    // The text goes in unescaped, so markup within it takes effect.
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

void SetupTextView(QTextBrowser *view)
{
    view->setReadOnly(true);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    OpenLinksSafely(view);
}
