// The stage the two Sin City looks share: the grey curve (row 0) in
// MP_SharedLut, the channel curve T(x) = ln(1 + x)^3 / ln(2)^3 in
// MP_SharedLut2, and per pixel the distance d of its colour direction from
// the key colour's (row 1, sets 2..4), its coloured part (the channel curve
// rescaled to keep the channel sum) and its grey part (the grey curve at its
// luminance). Sin City shows the coloured part where d is small, the inverse
// look the grey part.
#pragma once

#include "engine/kernels/colour/ColourFrame.h"

constexpr int MP_SINCITY_COMBO_ROW = 2;

// Table job over the entries y_begin .. y_end - 1 of both tables.
void MP_SinCityTables(MP_Job job);

// Row workers over values 0..1; `inverse` picks the inverse look.
void MP_SinCityRows(const MP_Job &job, bool inverse);
void MP_SinCityRowsBlend(const MP_Job &job, bool inverse);
