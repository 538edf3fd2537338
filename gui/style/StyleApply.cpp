/*
 * Connects the style resolver to the engine and to Qt widgets. The functions that set a sheet all
 * go through ReplaceStyleTokens, which first publishes the engine colours and then resolves the
 * text. Resolving a sheet therefore changes global interface colours, even when the text holds no
 * token.
 */
#include "gui/style/StyleApply.h"

#include "gui/style/StyleSheets.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_GuiSettings.h"

#include <QFile>
#include <QWidget>

QString ReplaceStyleTokens(const SStyleState &state, const QString &text)
{
    const StyleResolver resolver(state, MP_UI_GetScreenWidth());
    PublishStyleEngineColors(resolver.EngineColors());
    return resolver.Resolve(text);
}

QString ReplaceStyleColorTokens(const QString &text, int r, int g, int b, bool roundCorners, int groups)
{
    const SStyleBase base{r, g, b, roundCorners};
    // Without this bit the text can be resolved for a trial colour while the engine keeps its own.
    if (groups & eSTG_ENGINECOLORS)
        PublishStyleEngineColors(StyleResolver::EngineColorsOf(base));
    return StyleResolver::ReplaceColorTokens(text, base, groups);
}

void PublishStyleEngineColors(const SStyleEngineColors &colors)
{
    MP_UI_SetButtonColor(colors.button);
    MP_UI_SetButtonHighlightColor(colors.buttonHighlight);
    MP_UI_SetBackgroundColor(colors.background);
    MP_UI_SetTextColor(colors.text);
    MP_UI_SetStyleShade(colors.shade);
    MP_UI_SetGraphColor(colors.graph);
    MP_UI_SetMidGreyColor(colors.midGrey);
    MP_UI_SetDarkGreyColor(colors.darkGrey);
}

void SetResolvedStyleSheet(const SStyleState &state, QWidget *widget, const QString &sheetTemplate)
{
    if (widget)
        widget->setStyleSheet(ReplaceStyleTokens(state, sheetTemplate));
}

void SetGreenColoredButtonSheet(const SStyleState &state, QWidget *widget)
{
    // The background is read before the nested call publishes new colours, so the faces follow the
    // previous resolution.
    if (widget)
        SetResolvedStyleSheet(state, widget, ColoredButtonSheet(GreenButtonFaces(MP_UI_GetBackgroundColor())));
}

bool LoadResolvedStyleSheet(const SStyleState &state, QWidget *widget, const QString &path)
{
    QFile file(path);
    // A null widget also gives false, and is tested before the file is opened. On failure the
    // engine colours stay as they were.
    if (!widget || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QString sheet = QString::fromUtf8(file.readAll());
    file.close();
    widget->setStyleSheet(ReplaceStyleTokens(state, sheet));
    return true;
}
