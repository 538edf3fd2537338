// The panorama viewer's perspective view of a 360-degree equirectangular
// panorama.
#pragma once

#include <cstdint>

// Projects every pixel of a viewWidth x viewHeight view (32-bit, R, G, B in
// bits 16..23, 8..15, 0..7; rows `rowLength` pixels apart) onto the sphere
// seen by a camera with the given yaw and pitch (radians) and zoom, and reads
// the panorama there. Corners of 16-pixel tiles (32 from a view 1600 wide)
// are projected and the inside interpolated; tiles across the seam or near a
// pole are projected per pixel. Rows below the last multiple of 32 are not
// drawn. Nothing is written for null buffers or empty sizes.
void MP_MT_CalcPanoramaView(float yaw, float pitch, float zoom, int viewWidth, int viewHeight, int rowLength,
                            int sourceWidth, int sourceHeight, const uint16_t *source, uint32_t *destination);

// Panorama position (x, y) in source pixels of the ray through view pixel
// (column, row); exposed for tests.
void MP_PanoramaViewPosition(float yaw, float pitch, float zoom, int viewWidth, int viewHeight, float column,
                             float row, int sourceWidth, int sourceHeight, float *x, float *y);
