// The one-pixel lines that part the crop windows' areas take the style's
// border colour.
#pragma once

class QWidget;

// Sets "background-color: #STYLE_BORDERCOLOR;" with the current style's
// colour on `separator`, only while it is visible and when its sheet
// differs; a null widget is ignored.
void ApplySeparatorStyle(QWidget *separator);
