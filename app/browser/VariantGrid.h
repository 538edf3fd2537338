// The grid the variant browser lays its visible variants out in: a fixed
// table per tile orientation, chosen so that the cells of a picture twice as
// wide as high suit landscape or portrait tiles.
#pragma once

struct SVariantGrid
{
    int columns = 1;
    int rows = 1;
};

// Columns x rows for `visible` tiles (0 counts as 1): each table row covers
// counts up to its own cell count; the last row covers every larger count.
SVariantGrid VariantGridFor(int visible, bool portrait);
