// One image file on its way into an exposure series, and the list of them
// the loading code hands to the series. Copying an entry copies the bitmap
// pointer only: the bitmap is neither duplicated nor unloaded.
#pragma once

#include <QString>

#include <vector>

struct FIBITMAP;

struct SExp
{
    QString strFilePath;          // empty: the entry is skipped
    FIBITMAP *pBitmap = nullptr;  // the loaded (and scaled) image, or none
    float fPreviewLuminance = -1; // mean luminance of a RAW file's embedded preview, -1 unknown
};

using VecSExp = std::vector<SExp>;
