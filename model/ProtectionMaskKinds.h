// The protection masks by kind: which mask kernels a kind runs (one pass, or
// two on the same mask) and how each pass fills the parameter record. The
// sharpening, denoising, film-type and RAW development steps name the region
// they keep out of their effect by such a kind.
#pragma once

#include <cstdint>

struct MP_Params;

enum class EMaskKernel : uint8_t
{
    ProtectSkin,
    Sky,
    Grass,
    Detail,
    DetailExt,
    Gradation,
    Saturation,
    Vignette,
    ExpVignette,
    ExpVignetteExt,
    Gradient,
};
constexpr int kMaskKernelCount = 11;

// The slot layouts of the mask kernels' parameter records.
enum class EMaskPattern : uint8_t
{
    Skin,
    SkinAllow,
    Sky,
    SkyAllow,
    Organic,
    OrganicAllow,
    Smooth,
    Detail,
    SmoothExt,
    Tonal,
    Colour,
    Grey,
    Centre,
    Border,
    ExpCentre,
    ExpBorder,
    EdgeTop,
    EdgeBottom,
    EdgeLeft,
    EdgeRight,
};

struct SMaskPass
{
    EMaskKernel kernel;
    EMaskPattern pattern;
    float strength;     // p[0][0]; the tonal pattern puts the softening there instead
    const float *curve; // the tonal pattern's six y values, else null
    float level;        // the amount of the smooth-ext and exp-centre patterns
};

// "MP_calcPixelMask..." of a mask kernel.
const char *MaskKernelName(EMaskKernel kernel);

// The passes of `kind` in the order they run (first pass first): 0 for a
// kind without an entry, 1 for a single kind, 2 for a combined one.
int MaskKindPasses(int kind, SMaskPass passes[2]);

// Sets the slots of `pass` in `params`; slots the pattern does not name keep
// what an earlier pass left. `softening` is B, `show` the show flag S (0 or 1).
void FillMaskPass(MP_Params &params, const SMaskPass &pass, float softening, float show);
