// The gallery of the presets dock as files: the names of its images and the
// HTML page that shows them in a grid. Pure text work, so the page can be
// checked without a dock; the dock's gallery run (PresetExportGallery.cpp)
// makes the images and hands everything over.
#pragma once

#include <QString>
#include <QStringList>

// Image n of a gallery: "%03d_" with n, `name` made a plain file name (path
// separators and control characters become "_", and a leading dot does too,
// so "../x" or "a/b" stays inside the image folder) and ".jpg".
QString GalleryImageFileName(int n, const QString &name);

// The category text as a folder and file name, made plain the same way.
QString GalleryPlainName(const QString &text);

struct SGalleryPage
{
    QString title;       // the program's name and edition
    QString galleryText; // "Gallery" translated
    QString category;    // the checked category's text, "gallery" when short
    QString imageFolder; // relative to the page: "images/<category>/"
    QStringList images;  // file names in the image folder, in page order
    QString cameraText;  // "Kamera" translated
    QString isoText;     // "ISO" translated
    QString cameraModel; // shown when longer than one character
    int iso = 0;         // shown when above 0
    QString createdWithText; // "created with" translated
    QString homepage;    // the footer's link; no link unless an http or https address
    QString version;     // the program's version, "V7.21.03822"
    QString date;        // the day the page was made, as text
};

// The page, every line ended by "\n". Texts are HTML-escaped and the image
// addresses percent-encoded, since names come from preset files and EXIF
// data and the page is opened in a browser.
QString GalleryPageText(const SGalleryPage &page);
