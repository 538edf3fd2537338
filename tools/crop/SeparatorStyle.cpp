#include "tools/crop/SeparatorStyle.h"

#include "gui/toolkit/DrawingHelpers.h"

#include <QWidget>

void ApplySeparatorStyle(QWidget *separator)
{
    // A hidden separator would be restyled for nothing; the style is taken
    // again when it shows, since the style may change in between.
    if (!separator || !separator->isVisible())
        return;
    SetThemedStyleSheet(separator, QStringLiteral("background-color: #STYLE_BORDERCOLOR;"), "ApplySeparatorStyle()");
}
