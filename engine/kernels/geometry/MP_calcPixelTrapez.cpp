// Keystone correction: the "Trapez" sliders remap the rows (or columns) and
// spread the picture across them towards one edge, so that at full amount
// that edge shows only the middle half of its source line while the opposite
// edge stays; the "Strecken" sliders stretch the picture towards one side.
// Rows: 0 keystone top/bottom, 1 keystone left/right, 2 stretch top/bottom,
// 3 stretch left/right (0.5 none each), 4 layer method and opacity, 5
// geometry sets.
#include "engine/kernels/geometry/GeometryKernels.h"

#include "engine/kernels/geometry/GeometryFrame.h"

namespace
{
constexpr int kTrapezComboRow = 4;

// Keystone with amount a: u runs along an axis of length l, v across it on an
// axis of length m. a = 0 changes nothing.
inline void keystone(float a, float &u, float l, float &v, float m)
{
    float f;
    if (a < 0.0f) {
        u = (2.0f / (2.0f - u / l) - 1.0f) * -a * l + (a + 1.0f) * u;
        f = (1.0f - u / l) * (m * 0.25f * -a);
    } else if (a > 0.0f) {
        u = (1.0f - (2.0f / (u / l + 1.0f) - 1.0f)) * a * l + (1.0f - a) * u;
        f = m * 0.25f * a * (u / l);
    } else {
        return;
    }
    v = f + (m - 2.0f * f) * (v / m);
}

// One-sided stretch with amount a along an axis of length l.
inline void stretch(float a, float &u, float l)
{
    if (a < 0.0f)
        u = l - (1.0f + a * 0.5f) * (l - u);
    else if (a > 0.0f)
        u = u * (1.0f - a * 0.5f);
}

void mapRowTrapez(const MP_GeometryBlock &b, int y, int x0, int count, float *sx, float *sy)
{
    const float w = (float)b.width, h = (float)b.height;
    for (int k = 0; k < count; ++k) {
        float px = (float)(x0 + k), py = (float)y;
        keystone(b.value1, py, h, px, w);
        keystone(b.value0, px, w, py, h);
        stretch(b.value3, py, h);
        stretch(b.value2, px, w);
        sx[k] = px;
        sy[k] = py;
    }
}

void MP_calcPixelTrapez_Rows(MP_Job job) { MP_GeometryMappedRows(job); }
void MP_calcPixelTrapez_RowsBlend(MP_Job job) { MP_GeometryMappedRowsBlend(job); }
} // namespace

int MP_calcPixelTrapez(int width, int height, uint16_t *source, uint16_t *destination, int, int, MP_Params *params)
{
    MP_GeometryBlock b;
    b.value0 = (params->p[1][0] - 0.5f) * 2.0f;
    b.value1 = (params->p[0][0] - 0.5f) * 2.0f;
    b.value2 = (params->p[3][0] - 0.5f) * 2.0f;
    b.value3 = (params->p[2][0] - 0.5f) * 2.0f;
    b.map = mapRowTrapez;
    b.geometryRow = MP_TRAPEZ_GEOMETRY_ROW;
    return MP_GeometryRun(width, height, source, destination, params, b, kTrapezComboRow, MP_calcPixelTrapez_Rows,
                          MP_calcPixelTrapez_RowsBlend, 0);
}
