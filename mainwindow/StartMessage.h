// What a start message asks for, and what a plug-in hand-over file says.
// A start message is the program's arguments joined with one blank (the
// first start's, or a later start's handed over by the single-instance
// channel). Both readers are pure: the main window acts on their results.
#pragma once

#include <QString>
#include <QStringList>

#include <span>

// The endings a start message is searched for, in the order they are
// tried. An ending that begins another one stands after it (".jpeg" before
// ".jpe", ".tif32" before ".tif", ".pict" before ".pic"), so the longer one
// wins.
std::span<const char *const> CommandLineImageExtensions();

struct SStartMessage
{
    enum class EKind
    {
        eNothing,   // no rule matched: nothing is loaded
        eProject,   // `path` is a project file
        eHandOver,  // `path` is a plug-in hand-over file (kept as given)
        eImage,     // `path` is one image
        eImageSeries // `images` are several images of one ending
    };
    EKind kind = EKind::eNothing;
    // The message held the switch "-rawdevelopment ".
    bool rawDevelopment = false;
    // The message without the switch, as the log prints it.
    QString message;
    QString path;
    QStringList images;
    // The image ending that matched (lower case).
    QString extension;
};

// Removes every "-rawdevelopment " and decides what the rest names:
// a project (ending ".vornelProject" or ".lumbraProject", case-sensitive),
// a hand-over file (".lif"), one image (the lower-case text ends with an
// ending of the list and holds it once) or several images of one ending
// (held twice or more; each path ends with it and one blank separates it
// from the next, so paths may hold blanks). Backslashes become '/' in
// project and image paths.
SStartMessage ParseStartMessage(QString message);

// The plug-in's hand-over file: its elements, wherever they start.
struct SHandOver
{
    QString sourceApplication;
    QString pluginType;
    // Decimal; text that is no integer reads as 0; 1 when absent. Only
    // the image elements after it see its value.
    int imageCount = 1;
    QString importPath;
    // Empty for "NA", else the folder with '/' appended.
    QString sourcePath;
    // The import folder + '/' + each image element's name, in document
    // order.
    QStringList images;
    // Image names that were not plain file names, skipped: a name from a
    // file never leads out of the import folder.
    QStringList skippedImages;
    // Only an existing folder owned by the user (no link): results are
    // written there. Empty otherwise.
    QString exportPath;
    // Only a plain file name, else empty.
    QString exportImage;
    // The reader met a token it could not read (it stops there).
    bool invalidToken = false;
};

// Reads the hand-over XML text. Every element's text is taken as HTML and
// turned into plain text first.
SHandOver ParseHandOver(const QString &xml);
// Reads the file whole (only a regular file; anything else reads as an
// empty text) and parses it.
SHandOver ReadHandOverFile(const QString &path);
