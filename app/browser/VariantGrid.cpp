/*
 * Picks the grid for a number of visible tiles by searching one of two constant tables, one for
 * landscape and one for portrait tiles. Three tiles, for example, get 2 x 2 cells in landscape but
 * 3 x 1 in portrait.
 */
#include "app/browser/VariantGrid.h"

namespace
{
struct SGridRow
{
    // Highest tile count the row serves. Rows must ascend by it, because the first match wins.
    int upTo;
    int columns;
    int rows;
};

// The last row of each table is the fallback for every larger count.
const SGridRow kLandscape[] = {
    {1, 1, 1},     {2, 2, 1},     {4, 2, 2},     {6, 3, 2},     {8, 4, 2},     {12, 4, 3},    {15, 5, 3},
    {18, 6, 3},    {20, 5, 4},    {24, 6, 4},    {30, 6, 5},    {35, 7, 5},    {40, 8, 5},    {45, 9, 5},
    {48, 8, 6},    {54, 9, 6},    {60, 10, 6},   {66, 11, 6},   {72, 12, 6},   {84, 12, 7},   {98, 14, 7},
    {105, 15, 7},  {120, 15, 8},  {128, 16, 8},  {136, 17, 8},  {144, 18, 8},  {162, 18, 9},  {171, 19, 9},
    {180, 20, 9},  {210, 21, 10}, {220, 22, 10}, {242, 22, 11}, {253, 23, 11}, {300, 25, 12}, {312, 26, 12},
    {338, 26, 13}, {351, 27, 13}, {378, 27, 14}, {392, 28, 14}, {450, 30, 15}, {0, 32, 16},
};

const SGridRow kPortrait[] = {
    {1, 1, 1},    {2, 2, 1},    {3, 3, 1},    {4, 4, 1},    {8, 4, 2},     {10, 5, 2},    {12, 6, 2},
    {14, 7, 2},   {21, 7, 3},   {24, 8, 3},   {27, 9, 3},   {30, 10, 3},   {40, 10, 4},   {48, 12, 4},
    {56, 14, 4},  {60, 15, 4},  {75, 15, 5},  {80, 16, 5},  {90, 18, 5},   {120, 20, 6},  {175, 25, 7},
    {200, 25, 8}, {270, 30, 9}, {315, 35, 9}, {350, 35, 10}, {400, 40, 10}, {440, 40, 11}, {480, 40, 12},
    {0, 42, 13},
};

template <int N>
SVariantGrid Lookup(const SGridRow (&table)[N], int visible)
{
    // Stops before the last row, whose upTo of 0 is never compared. Seven landscape tiles pass 6
    // and match 8, giving 4 x 2; 451 or more fall through to 32 x 16, enough for 512.
    for (int i = 0; i + 1 < N; ++i)
        if (visible <= table[i].upTo)
            return {table[i].columns, table[i].rows};
    return {table[N - 1].columns, table[N - 1].rows};
}
} // namespace

SVariantGrid VariantGridFor(int visible, bool portrait)
{
    return portrait ? Lookup(kPortrait, visible) : Lookup(kLandscape, visible);
}
