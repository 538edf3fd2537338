// The program's title as the main window and generated pages show it: the
// translated product name with its edition, bits and version, and the
// installation's caption.
#pragma once

#include "mainwindow/TitleComposer.h"

#include <QString>

// " - " and the "captiontext" of the installation's link file
// (settings/link_vornel.ini below the working folder); empty without one.
QString LinkIniCaptionSuffix();

// The parts of the window title apart from the document, with `caption`
// as the caption part.
STitleParts ProgramTitleParts(const QString &caption);

// The window title without a document part, with the installation's
// caption: what the camera list page shows as its second heading.
QString ProgramTitleText();
