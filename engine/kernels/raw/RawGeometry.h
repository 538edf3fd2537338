// The source position of a destination pixel under the RAW geometry
// settings, in single precision, as the geometry correction and its auto-fit
// evaluate it.
#pragma once

#include "engine/runtime/core/MP_Params.h"

struct SRawGeometry
{
    int width = 0;
    int height = 0;
    float w = 0.0f, h = 0.0f; // the size as floats
    float m = 0.0f;           // min(w, h)
    float cx = 0.0f, cy = 0.0f;
    bool lens = false;     // the lens setting is not exactly neutral
    bool lensOut = false;  // the lens setting is above neutral
    float u = 10.0f;       // lens curvature
    float v = 1.0f;        // lens gain
    float av = 0.0f, ah = 0.0f; // vertical and horizontal perspective
    float angle = 0.0f;         // rotation c, 3 pi / 2 at neutral
    float aspect = 0.0f;
    float shiftX = 0.0f, shiftY = 0.0f;
    float keyH = 0.0f, keyV = 0.0f;         // keystone
    float stretchV = 0.0f, stretchH = 0.0f;
};

// The derived values of rows 0-3, 5-7 and 9 for a width x height image.
SRawGeometry MP_rawGeometryFromParams(const MP_Params &params, int width, int height);

// Maps destination pixel (x, y) at zoom z to the source position (xs, ys).
// Returns whether it is inside the source: 0 <= xs < W - 1 and
// 0 <= ys < H - 1. Non-finite positions fail the test, so a caller converts
// only inside positions to integers.
bool MP_rawGeometryPosition(const SRawGeometry &g, float x, float y, float z, float &xs, float &ys);

// The auto-fit: the smallest zoom (to the bisection's resolution, 20 steps
// from 5.01 with step 5) at which every border pixel stays inside. Runs the
// border bands; uses the geometry kernel's parameter block.
float MP_rawFitZoom(const SRawGeometry &geometry);
