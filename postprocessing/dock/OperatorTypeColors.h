// The colour of each operator category. Every list item carries its
// category's colour as background, and the category filter recognises an
// item's category by that colour alone, so no two categories it filters may
// share one. Entries 0..7 are the categories (EPPOperatorType), entry 8 the
// Panorama button's. All have alpha 28, so the list text stays readable.
#pragma once

#include <QColor>

constexpr int kOperatorTypeColorCount = 9;
extern const QColor g_OperatorTypeColors[kOperatorTypeColorCount];
