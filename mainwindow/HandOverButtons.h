// Which of a dock's hand-over buttons show, for the application that handed
// the image over and the plug-in type of the hand-over. Both docks with these
// buttons (HDR operators, post-processing) follow this one rule.
#pragma once

class QString;

struct SHandOverButtons
{
    bool lightroom = false;
    bool photoshop = false;
    bool photoshopElements = false;
    bool cancel = false;
};

// The host names as their hand-over files spell them, compared exactly
// (letter case included); the cancel button for the type "FILTER" only.
SHandOverButtons HandOverButtonsFor(const QString &application, const QString &pluginType);
