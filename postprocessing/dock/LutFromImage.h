// A LUT look made from a reference picture: per-channel tone curves from the
// picture's quantiles, bent by an exponent from its median, and mixed towards
// their luma where the picture holds little of a hue. Also the small rules
// around it: the preview size, the look's title and the stepping through the
// picture's folder.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The side the reference picture is scaled to before it is analysed, so the
// cost of a look does not depend on the picture's size.
constexpr int kLutReferenceSide = 1000;

// The method bits of the three type buttons.
enum ELutFromImageType
{
    eLutTypeCurves = 1,    // the tone curves alone
    eLutTypeHueWeight = 2, // curves towards luma where the hue is rare
    eLutTypeContrast = 4,  // as 2, with the stronger of the hue and its opposite
};

// The quantile table of one channel: the level of each of the `gridSize`
// grid points (written to `quantiles`). `cumulative` holds 65,536 cumulative
// counts of `pixelCount` samples. The lower half of the levels takes the
// first value whose count exceeds the threshold, the upper half (from the
// median on) the first that reaches it.
void LutQuantiles(const uint32_t *cumulative, int64_t pixelCount, int gridSize, uint16_t *quantiles);

// Fills the look (gridSize^3 RGB float triplets, red fastest, 0..1) from the
// RGB16 picture of width x height pixels (the dock passes its 1000 x 1000
// copy). `typeBits` combines ELutFromImageType; without any bit every entry
// is black. False, leaving the table untouched, when the work memory or the
// picture is missing or the grid size lies outside 2..64.
bool LutFromImage(const uint16_t *rgb, int width, int height, int gridSize, int typeBits, float *table);

// The size of the preview of a width x height picture at the height the
// desktop width chooses (150, 190 or 245 pixels): the picture's proportions
// shrunk or grown in steps of 0.01 % until the height just passes below the
// target; each side at least 1.
struct SLutPreviewSize
{
    int width = 1;
    int height = 1;
};
SLutPreviewSize LutPreviewSize(int width, int height, int screenWidth);

// The look's title from the picture's path ("\" read as "/"): the file name
// without its last extension; empty when nothing is left (the caller then
// uses its default title).
QString LutTitleFromPath(const QString &path);

// The index `step` entries away from the entry named `currentName` in the
// sorted list `names` (counting from 0 when it is not there, the last such
// entry when it is there twice), wrapped around the list's ends: below 0 is
// the last entry, past the end the first. -1 for an empty list.
int LutSteppedIndex(const QStringList &names, const QString &currentName, int step);

// The picture types the folder stepping offers, as name patterns.
QStringList LutImageFilePatterns();
