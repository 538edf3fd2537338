// The RAW development's geometry (lens, perspective, rotation, zoom, shift,
// keystone and stretch) outside the development itself: the test whether it
// changes anything, its run on one buffer, and the pass that makes the
// selective painter's masks follow a developed image.
#pragma once

#include <cstdint>

class CExposureSeries;
struct MP_Params;
struct SRawModuleData;

// True when the geometry changes the picture: lens or vertical perspective
// 0.0001 or more from 0.5, or any other geometry value 0.001 or more from it.
// The auto-fit flag alone changes nothing.
bool IsRAWGeometryActive(const CExposureSeries &series, const SRawModuleData &data);
// The same test on the settings alone.
bool RawGeometryChangesImage(const SRawModuleData &data);

// The geometry kernel's slots (rows 0..9) from the settings; other slots are
// left as they are.
void FillRAWGeometrySlots(MP_Params &params, const SRawModuleData &data);

// Runs the geometry kernel on `buffer` (RGB16, width x height) in place.
// Mode 1: `plane` is a Grey16 plane of the same size, copied into the three
// channels first and read back from channel 0. Other modes leave `plane`
// alone (it only has to be present). Nothing happens without `plane`.
void ApplyRAWGeometry(const CExposureSeries &series, const SRawModuleData &data, int width, int height,
                      uint16_t *plane, uint16_t *buffer, int mode);

// Passes every mask of the selective painter (and each composite mask's
// image) through the geometry when it is active, reporting progress on step
// 22 and one line per mask.
void ApplyRAWGeometryToPainterMasks(const CExposureSeries &series, const SRawModuleData &data);
