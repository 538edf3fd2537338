// The texts of the window's identity: its title and the start page the
// information docks show while nothing is loaded. Pure functions of their
// inputs, so the window only gathers the parts.
#pragma once

#include <QString>

struct STitleParts
{
    QString productName;
    QString edition;
    // The translated word for 64-bit, without the brackets.
    QString bits;
    QString version;
    // " - " and the installation's caption text, or empty.
    QString caption;
    // The document part (TitleDocumentPart).
    QString document;
};

// Product, edition, "(bits)", " - ", version, caption and document; runs of
// blanks that empty translations leave behind are folded.
QString ComposeWindowTitle(const STitleParts &parts);

// What the title shows of the current document, by priority.
struct STitleDocument
{
    // In filter plug-in mode the host owns the document: no part at all.
    bool filterPlugin = false;
    bool videoLoaded = false;
    QString videoPath;
    QString projectPath;
    // There are unsaved changes (the save action is enabled).
    bool projectUnsaved = false;
    bool hasSeries = false;
    bool hasMaster = false;
    QString masterPath;
    int exposureCount = 0;
};

// " - ", a "*" while there are unsaved changes, and the video, the project
// or the series' master with " (+N)" further exposures; empty without a
// document.
QString TitleDocumentPart(const STitleDocument &document);

// The start page for the style's background colour 0xRRGGBB.
QString StartPageHtml(int backgroundColor);
