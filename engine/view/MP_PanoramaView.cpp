// Panorama view: trigonometry at tile corners only, an affine map inside a
// tile, per-pixel projection where the map would smear (the seam, the poles).
#include "engine/view/MP_PanoramaView.h"

#include "engine/runtime/core/MP_RowChunks.h"
#include "engine/runtime/core/MP_Params.h"
#include "engine/runtime/core/MP_Tasks.h"
#include "engine/runtime/image/MP_Sampling.h"

#include <algorithm>
#include <cmath>

namespace
{
// Bands and tile rows align to this many view rows.
constexpr int kBandRows = 32;

struct Camera
{
    float d[3], e1[3], e2[3]; // forward, down the rows, across the columns
    float zoom;
    int viewWidth, viewHeight, sourceWidth, sourceHeight;

    Camera(float yaw, float pitch, float f, int vw, int vh, int sw, int sh)
        : zoom(f), viewWidth(vw), viewHeight(vh), sourceWidth(sw), sourceHeight(sh)
    {
        const float sp = std::sin(pitch), cp = std::cos(pitch), sy = std::sin(yaw), cy = std::cos(yaw);
        d[0] = -sy * cp, d[1] = -sp, d[2] = cy * cp;
        e1[0] = sy * sp, e1[1] = -cp, e1[2] = -cy * sp;
        e2[0] = cy, e2[1] = 0.0f, e2[2] = sy;
    }

    // Panorama position of the ray through view pixel (c, r).
    void position(float c, float r, float &x, float &y) const
    {
        const float u = -0.5f / zoom + r / ((float)viewHeight * zoom);
        const float v = -1.0f / zoom + 2.0f * c / ((float)viewWidth * zoom);
        float D[3];
        for (int k = 0; k < 3; ++k)
            D[k] = 0.7f * d[k] + u * e1[k] + v * e2[k];
        const float lambda = std::atan2(D[2], D[0]);
        const float length = std::sqrt(D[0] * D[0] + D[1] * D[1] + D[2] * D[2]);
        const float phi = std::asin(std::clamp(D[1] / length, -1.0f, 1.0f));
        x = (0.5f - lambda * 0.15915494f) * (float)sourceWidth;
        y = (0.5f - phi * 0.31830987f) * (float)sourceHeight;
    }
};

struct PanoramaBlock : KernelJobBlock
{
    const Camera *camera = nullptr;
    int tile = 16;
    int rowLength = 0;
    const uint16_t *source = nullptr;
    uint32_t *destination = nullptr;
};

inline uint32_t packPanoramaView(int r, int g, int b)
{
    return ((uint32_t)r << 16) | ((uint32_t)g << 8) | (uint32_t)b;
}

void drawTile(const PanoramaBlock &b, int r0, int c0)
{
    const Camera &cam = *b.camera;
    const int n = b.tile;
    const int sw = cam.sourceWidth, sh = cam.sourceHeight;
    // Tiles are clipped to the view: a view width that is not a multiple of
    // the tile size must not write past the row.
    const int rows = std::min(n, cam.viewHeight - r0), columns = std::min(n, cam.viewWidth - c0);
    float x00, y00, x01, y01, x10, y10, x11, y11;
    cam.position((float)c0, (float)r0, x00, y00);
    cam.position((float)(c0 + n), (float)r0, x01, y01);
    cam.position((float)c0, (float)(r0 + n), x10, y10);
    cam.position((float)(c0 + n), (float)(r0 + n), x11, y11);
    const float xMin = std::min({x00, x01, x10, x11}), xMax = std::max({x00, x01, x10, x11});
    const float yMin = std::min({y00, y01, y10, y11}), yMax = std::max({y00, y01, y10, y11});
    const bool exact = xMax - xMin >= 0.5f * (float)sw || yMin <= 0.05f * (float)sh || yMax >= 0.95f * (float)sh;
    for (int i = 0; i < rows; ++i) {
        uint32_t *out = b.destination + (size_t)(r0 + i) * b.rowLength + c0;
        if (exact) {
            for (int j = 0; j < columns; ++j) {
                float x, y, v[3];
                cam.position((float)(c0 + j), (float)(r0 + i), x, y);
                MP_tex2D16intSeemless(x, y, sw, sh, b.source, v);
                out[j] = packPanoramaView((int)(v[0] * 65535.0f) >> 8, (int)(v[1] * 65535.0f) >> 8, (int)(v[2] * 65535.0f) >> 8);
            }
            continue;
        }
        const float fn = (float)n;
        for (int j = 0; j < columns; ++j) {
            const float x = x00 + (float)j * (x01 - x00) / fn + (float)i * (x10 - x00) / fn;
            const float y = y00 + (float)j * (y01 - y00) / fn + (float)i * (y10 - y00) / fn;
            // A corner exactly on the right edge (longitude -pi) maps to the
            // source width; keep every read inside the panorama.
            const int sx = std::clamp((int)x, 0, sw - 1), sy = std::clamp((int)y, 0, sh - 1);
            const uint16_t *p = b.source + ((size_t)sy * sw + sx) * 3;
            out[j] = packPanoramaView(p[0] >> 8, p[1] >> 8, p[2] >> 8);
        }
    }
}

// A band of 32-row units: its tile rows and, in each, its tiles.
void panoramaRows(MP_Job job)
{
    const PanoramaBlock &b = job.blockAs<PanoramaBlock>();
    const int end = job.y_end * kBandRows;
    for (int r0 = job.y_begin * kBandRows; r0 < end; r0 += b.tile)
        for (int c0 = 0; c0 < b.camera->viewWidth; c0 += b.tile)
            drawTile(b, r0, c0);
}
} // namespace

void MP_PanoramaViewPosition(float yaw, float pitch, float zoom, int viewWidth, int viewHeight, float column,
                             float row, int sourceWidth, int sourceHeight, float *x, float *y)
{
    const Camera cam(yaw, pitch, zoom, viewWidth, viewHeight, sourceWidth, sourceHeight);
    float px, py;
    cam.position(column, row, px, py);
    if (x)
        *x = px;
    if (y)
        *y = py;
}

void MP_MT_CalcPanoramaView(float yaw, float pitch, float zoom, int viewWidth, int viewHeight, int rowLength,
                            int sourceWidth, int sourceHeight, const uint16_t *source, uint32_t *destination)
{
    if (!source || !destination || viewWidth <= 0 || viewHeight <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return;
    const Camera cam(yaw, pitch, zoom, viewWidth, viewHeight, sourceWidth, sourceHeight);
    PanoramaBlock b;
    b.camera = &cam;
    b.tile = viewWidth < 1600 ? 16 : 32;
    b.rowLength = rowLength;
    b.source = source;
    b.destination = destination;
    MP_Job job;
    job.block = &b;
    // Chunks of whole 32-row units, so tile rows never straddle two chunks.
    MP_RunRowChunksDefault(panoramaRows, job, viewHeight / kBandRows);
}
