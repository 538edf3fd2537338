// Two small device kernels and their names, appended to the OpenCL program
// by the device tests and the OpenCL benchmark.
#pragma once

// Names of merge kernels, which the built program never compiles (their
// device code stays disabled), so the test kernels cannot meet real ones.
// Point kernel: radius trunc(p0 * 50) = 0, margin 1.
inline constexpr char kPointKernel[] = "MP_calcPixelHDRlumrgb";
// Neighbourhood kernel: a cross of reach p[0][1] rows and columns; its
// radius trunc(p0 * 50) is the stripes' margin, which must cover the reach.
inline constexpr char kCrossKernel[] = "MP_calcPixelHDRlinear";

// Work item (x, y) computes pixel x of buffer row y; the image row is
// y + y_offset. Reads are clamped to the buffer, which equals clamping to the
// image as long as each stripe's window holds the reach.
inline constexpr char kTestKernels[] = R"CL(
__kernel void MP_calcPixelHDRlumrgb(const uint sizex, const uint sizey, __global const ushort *source,
                                    __global ushort *dest, STRUCTTYPE struct Params *params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    const int row = y + params->y_offset;
    const int i = (y * (int)sizex + x) * 3;
    for (int c = 0; c < 3; ++c)
        dest[i + c] = (ushort)((source[i + c] * 3 + row * 7 + x + c) & 0xFFFF);
}

__kernel void MP_calcPixelHDRlinear(const uint sizex, const uint sizey, __global const ushort *source,
                                    __global ushort *dest, STRUCTTYPE struct Params *params)
{
    const int x = get_global_id(0), y = get_global_id(1);
    const int w = (int)sizex, h = (int)sizey;
    const int reach = (int)params->p[0][1];
    uint sum[3] = {0, 0, 0};
    for (int d = -reach; d <= reach; ++d) {
        const int yy = clamp(y + d, 0, h - 1);
        const int xx = clamp(x + d, 0, w - 1);
        for (int c = 0; c < 3; ++c)
            sum[c] += source[(yy * w + x) * 3 + c] + source[(y * w + xx) * 3 + c];
    }
    const int row = y + params->y_offset;
    for (int c = 0; c < 3; ++c)
        dest[(y * w + x) * 3 + c] = (ushort)((sum[c] / (uint)(4 * reach + 2) + row) & 0xFFFF);
}
)CL";
