// What the main window does with its style, shared with the services that
// answer before it exists: resolving sheets for the current style (which also
// hands the engine its interface colours) and setting them on widgets.
// GUI thread only: the engine colours are written here.
#pragma once

#include "gui/style/StyleResolver.h"

#include <QString>

class QWidget;

// Every token of `text` resolved for `state` on the desktop width the engine
// stored at start; the engine's interface colours follow the style.
QString ReplaceStyleTokens(const SStyleState &state, const QString &text);
// The colour and radius pass of the chosen groups for the base colour
// (r, g, b); the bit eSTG_ENGINECOLORS also sets the engine's colours.
QString ReplaceStyleColorTokens(const QString &text, int r, int g, int b, bool roundCorners, int groups);
void PublishStyleEngineColors(const SStyleEngineColors &colors);

// Sets `sheetTemplate`, resolved for `state`, on `widget`; a null widget is
// left alone.
void SetResolvedStyleSheet(const SStyleState &state, QWidget *widget, const QString &sheetTemplate);
// The green coloured button sheet, its faces mixed with the engine's current
// background colour (the most recent resolution's), on `widget`.
void SetGreenColoredButtonSheet(const SStyleState &state, QWidget *widget);
// Reads the sheet at `path` anew (nothing is cached, so a changed style
// resolves from the template again), resolves it and sets it on `widget`.
// When the file cannot be opened the widget keeps its sheet and the result
// is false.
bool LoadResolvedStyleSheet(const SStyleState &state, QWidget *widget, const QString &path);
