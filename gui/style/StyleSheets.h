// The style sheets the main window sets on single widgets, as token
// templates: the red and green gradient buttons, the coloured checkable
// buttons, question boxes and the send-to menu. Resolve them (StyleResolver) before use.
#pragma once

#include <QString>

struct SRgb
{
    int r, g, b;
};

// The four plain faces of a coloured button.
struct SColoredButtonFaces
{
    SRgb checked;
    SRgb hover;
    SRgb hoverChecked;
    SRgb normal;
};

enum class EGradientButton
{
    eRed,   // cancelling buttons
    eGreen, // confirming and proceeding buttons
};

// One push-button sheet for all states; the two looks differ only in the
// face of the normal state.
QString GradientButtonSheet(EGradientButton look);
// The push-button sheet with the four faces written as "rgb(r, g, b)".
QString ColoredButtonSheet(const SColoredButtonFaces &faces);
// The green faces mixed with the interface background 0xRRGGBB (the engine's
// background colour): the normal face keeps 65 % of the background, the hover
// face 20 %; the checked faces are fixed.
SColoredButtonFaces GreenButtonFaces(int backgroundColor);
// The sheet of a question box with several choice buttons: labels in the text
// colour, gradient buttons at least `buttonMinWidth` pixels wide and
// `buttonMinHeight` high.
QString QuestionBoxSheet(int buttonMinWidth, int buttonMinHeight = 30);
// The main sheet's menu rules for the send-to menu, which has no parent and
// so inherits nothing: without the accent border and the disabled items.
QString SendToMenuSheet();
