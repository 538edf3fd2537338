/*
 * Builds style sheets as text whose colours and radii are mostly style tokens, so the result has
 * to be resolved before a widget can use it. For push buttons a public builder picks fills and
 * borders, ButtonSheet writes the interactive states through ButtonState, and DisabledState is
 * appended last. GreenButtonFaces supplies faces for ColoredButtonSheet. Nothing is kept between
 * calls.
 */
#include "gui/style/StyleSheets.h"

namespace
{
QString Rgb(const SRgb &c) { return QStringLiteral("rgb(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b); }

// A suffix such as +4 or -1 is part of the token's name, not arithmetic for the style sheet
// parser.
QString VerticalGradient(const char *top, const char *bottom)
{
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
        .arg(QLatin1String(top), QLatin1String(bottom));
}

// One state's rule; every state has the same corner radius.
QString ButtonState(const char *selector, const QString &fill, const QString &border, const char *text)
{
    // All four texts go in through one arg call, so a percent sign inside an inserted value is not
    // taken for another place marker.
    return QStringLiteral("QPushButton%1 { background-color: %2; border: 1px solid; border-color: %3; "
                          "border-radius: STYLE_BORDERRADIUS-1; color: %4; }\n")
        .arg(QLatin1String(selector), fill, border, QLatin1String(text));
}

// The order of the rules matters: among equally specific selectors the later
// wins, so "pressed" comes after "hover" and "checked".
QString ButtonSheet(const QString &normal, const QString &normalBorder, const QString &hover,
                    const QString &hoverBorder, const QString &hoverChecked, const QString &checked,
                    const QString &pressedBorder)
{
    const QString mainBorder = QStringLiteral("#STYLE_MAINCOLOR");
    // The parameters name hoverChecked before checked, while the rules are written the other way
    // round. Both hover rules share hoverBorder; for the pressed state a caller chooses only the
    // border.
    return ButtonState("", normal, normalBorder, "#STYLE_TEXTCOLOR+1") +
           ButtonState(":hover", hover, hoverBorder, "#STYLE_TEXTCOLOR+1") +
           ButtonState(":checked", checked, mainBorder, "#STYLE_TEXTCOLOR+1") +
           ButtonState(":hover:checked", hoverChecked, hoverBorder, "#STYLE_TEXTCOLOR+1") +
           ButtonState(":pressed", VerticalGradient("#STYLE_MAINCOLOR-2", "#STYLE_MAINCOLOR-1"), pressedBorder,
                       "#STYLE_TEXTCOLOR+1");
}

// Has to follow the rules of ButtonSheet: a button disabled while checked matches both :checked
// and :disabled, which are equally specific, so the later rule decides.
QString DisabledState(const QString &border)
{
    return ButtonState(":disabled", VerticalGradient("#STYLE_BACKGROUND+4", "#STYLE_BACKGROUND+5"), border,
                       "#STYLE_TEXTCOLOR-4");
}
} // namespace

QString GradientButtonSheet(EGradientButton look)
{
    const QString normal = look == EGradientButton::eRed ? VerticalGradient("#8f6f6f", "#7f5f5f")
                                                         : VerticalGradient("#6f8f6f", "#5f7f5f");
    const QString frame = VerticalGradient("#STYLE_BORDERCOLOR+1", "#STYLE_BORDERCOLOR+3");
    return ButtonSheet(normal, VerticalGradient("#1f1f1f", "#3f3f3f"),
                       VerticalGradient("#STYLE_MAINCOLOR", "#STYLE_MAINCOLOR+1"), QStringLiteral("#STYLE_MAINCOLOR+3"),
                       VerticalGradient("#STYLE_MAINCOLOR+1", "#STYLE_MAINCOLOR+3"),
                       VerticalGradient("#STYLE_MAINCOLOR", "#STYLE_MAINCOLOR+1"), frame) +
           DisabledState(frame);
}

QString ColoredButtonSheet(const SColoredButtonFaces &faces)
{
    const QString frame = VerticalGradient("#STYLE_BACKGROUND+3", "#STYLE_BACKGROUND+3");
    return ButtonSheet(Rgb(faces.normal), frame, Rgb(faces.hover), QStringLiteral("#STYLE_MAINCOLOR+1"),
                       Rgb(faces.hoverChecked), Rgb(faces.checked),
                       VerticalGradient("#STYLE_MAINCOLOR-2", "#STYLE_MAINCOLOR-1")) +
           DisabledState(frame);
}

SColoredButtonFaces GreenButtonFaces(int backgroundColor)
{
    const SRgb green{111, 143, 111};
    // Bits above the lower 24 are masked off, so an alpha byte has no effect.
    const SRgb bg{(backgroundColor >> 16) & 0xFF, (backgroundColor >> 8) & 0xFF, backgroundColor & 0xFF};
    auto mix = [&](int backgroundPercent) {
        const int greenPercent = 100 - backgroundPercent;
        // The weights add up to 100, so each channel stays between the two colours. Dividing last
        // truncates only once: for background 0x5F5F5F (95 per channel) mix(20) gives red (1900 +
        // 8880) / 100 = 107 and green 133, mix(65) gives 100 and 111.
        return SRgb{(backgroundPercent * bg.r + greenPercent * green.r) / 100,
                    (backgroundPercent * bg.g + greenPercent * green.g) / 100,
                    (backgroundPercent * bg.b + greenPercent * green.b) / 100};
    };
    // Filled by position: checked, hover, hoverChecked, normal. Reordering the struct's fields
    // would swap faces without a compile error.
    return SColoredButtonFaces{green, mix(20), SRgb{122, 157, 122}, mix(65)};
}

QString QuestionBoxSheet(int buttonMinWidth, int buttonMinHeight)
{
    return QStringLiteral(
               "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
               "min-width:%1px; min-height: %2px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
               "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: "
               "0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: "
               "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: "
               "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); "
               "border-radius: STYLE_BORDERRADIUS-1; border: 1px solid #STYLE_MAINCOLOR+3; }")
        .arg(buttonMinWidth)
        .arg(buttonMinHeight);
}

QString SendToMenuSheet()
{
    // The font size is a token too, so replacing only the colour tokens leaves this sheet
    // unfinished.
    return QStringLiteral(
        "QMenu { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, "
        "stop:1 #STYLE_BACKGROUND+2); border: 1px solid #STYLE_BORDERCOLOR; color: #STYLE_TEXTCOLOR; "
        "font: bold STYLE_FONTSIZEMENU; }\n"
        "QMenu::item { background-color: transparent; padding: 8px 40px; spacing: 25px; }\n"
        "QMenu::item:selected { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
        "stop:0 #STYLE_MAINCOLOR-1, stop:1 #STYLE_MAINCOLOR); }\n");
}
