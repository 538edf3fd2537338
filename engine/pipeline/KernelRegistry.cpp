// The kernel list: one row per kernel name in the dispatcher's table order.
// Columns: name, driver (nullptr: none registered), owning kernel family,
// where it may run, force-CPU flag, radius rule, spline slot, geometry slot,
// filter class, loop-step factor, neutral parameter test, step kinds.
//
// Registering a driver: put its function in the row's driver column, include
// its family header, and write its spline and geometry slots as the family's
// named row constants. The kernel contract test then runs it. MP_calcPixelGaussAura takes one extra leading int
// before the usual seven arguments; register it through a captureless adapter
// that passes 4 there (the box-blur pass count it hands on), for example
// [](int w, int h, uint16_t *s, uint16_t *d, int sb, int db, MP_Params *p) {
//     return MP_calcPixelGaussAura(4, w, h, s, d, sb, db, p); }.
#include "engine/pipeline/KernelRegistry.h"

#include "engine/kernels/analysis/AnalysisKernels.h"
#include "engine/kernels/artistic/ArtisticKernels.h"
#include "engine/kernels/blur/BlurKernels.h"
#include "engine/kernels/lens/LensKernels.h"
#include "engine/kernels/light/LightKernels.h"
#include "engine/kernels/structure/StructureKernels.h"
#include "engine/kernels/colour/ColourKernels.h"
#include "engine/kernels/contrast/ContrastKernels.h"
#include "engine/kernels/denoise/DenoiseKernels.h"
#include "engine/kernels/enhance/EnhanceKernels.h"
#include "engine/kernels/fluid/FluidKernels.h"
#include "engine/kernels/geometry/GeometryKernels.h"
#include "engine/kernels/hdr/HDRKernels.h"
#include "engine/kernels/lens/LensKernels.h"
#include "engine/kernels/morphology/MorphologyKernels.h"
#include "engine/kernels/paint/PaintKernels.h"
#include "engine/kernels/raw/RawKernels.h"
#include "engine/kernels/smoothing/SmoothingKernels.h"
#include "engine/kernels/styles/StylesKernels.h"
#include "engine/kernels/tonemap/TonemapFrame.h"
#include "engine/kernels/tonemap/TonemapKernels.h"
#include "engine/masks/MaskKernels.h"

#include <cstring>

// One int for each force-CPU flag, all zero at start-up, and no function in this unit writes them.
// The position is the number in a row's flag column, and MP_KernelForceCPUName turns it back into
// a kernel name, so a new order of the flags also means new numbers in the rows. The array stands
// outside the unnamed namespace and is not const, so that code elsewhere can reach and set it.
int MP_KernelForceCPU[MP_KERNEL_FORCECPU_COUNT] = {};

namespace
{

// The radius column takes a rule and a constant, and these helpers let a row write both as one
// word. The float parameter converts integer literals such as the 80 in Fixed(80) at the call, so
// the braces already see a float and no narrowing error arises. Zero does not mean that a kernel
// reads just its own pixel: MP_calcPixelRotate has Fixed(0) too, together with Whole.
constexpr SKernelRadius Fixed(float c) { return {MP_RadiusRule::Constant, c}; }
// Nothing is multiplied here. The helper stores the rule and its factor, and whoever reads the
// record works out the radius. The table uses the factors 30 (chromatic aberration), 50, 200
// (radial blur) and 500, so a factor copied from a neighbouring row can be wrong by ten times
// without any compiler message.
constexpr SKernelRadius SliderScaled(float c) { return {MP_RadiusRule::SliderScaled, c}; }
// Used by one row, MP_calcPixelDeNoiseColor, with 50. The rows for variance, flatten and recover
// share its parameter slots but take SliderScaled(50), so the two helpers are easy to confuse
// there. Both return the same type, and swapping them would change the radius rule without an
// error.
constexpr SKernelRadius SliderThird(float c) { return {MP_RadiusRule::SliderThirdScaled, c}; }
// For kernels whose radius follows the preview rule instead of a slider rule. The factors in the
// table run from 5 for the two paintbrushes through 25, 50, 80 and 100 up to 500 for the
// directional blurs and several styles.
constexpr SKernelRadius PreviewScaled(float c) { return {MP_RadiusRule::PreviewScaled, c}; }
// This rule needs no factor, so 0.0f just fills the second member. The result differs from
// Fixed(0) although the number is the same, because the rule decides how the number is read.
// MP_calcPixelHDRlinBlurHorVer is the one row that uses it.
constexpr SKernelRadius Slider() { return {MP_RadiusRule::Slider, 0.0f}; }

// The device column, not the flag column, is what keeps a kernel on the processor. Rows with Cpu
// may still carry a flag index, as MP_calcPixelSharpen does with 4. That index has to stay, or
// MP_KernelForceCPUName would find no name for the flag.
constexpr MP_DeviceUse Cpu = MP_DeviceUse::Processor;
// Ten table rows and the fallback record of MP_KernelRecordOrDefault use this value. Their flag
// column is -1 throughout, so no entry of MP_KernelForceCPU belongs to them. They name a processor
// driver all the same, so Dev does not mean that the driver column may be ignored.
constexpr MP_DeviceUse Dev = MP_DeviceUse::Device;
// A row with this value needs a flag index of 0 or more, because the index names the entry of
// MP_KernelForceCPU that goes with it. The ten rows that have it use the indices 1 and 5 to 13.
// Changing a row from Dev to Flag therefore takes two edits, the device column and the index.
constexpr MP_DeviceUse Flag = MP_DeviceUse::ForceFlag;
// Marks a row without a loop-step factor. Real factors stand in the twelve MP_calcPixelTM rows:
// 1.0 for sigmoid and intense, 0.9 for the other ten. The two Retinex rows are of kind ToneMap and
// still have NoLoop, so the kind cannot be used to guess whether a factor exists.
constexpr float NoLoop = MP_NO_LOOPSTEP_ENTRY;
using N = MP_NeutralTest;

// Parameter rows that a family's frame or driver reads, so that the row a
// kernel reads and the row the runner prepares cannot differ.
constexpr int8_t TmS = MP_TM_SPLINE_ROW;
// Fourteen rows pair this with TmS: the twelve MP_calcPixelTM kernels, MP_calcPixelRetinex and
// MP_calcPixelLumRetinex. Changing the family constant moves the geometry row of all of them at
// once. A tone mapper with another parameter layout needs a constant of its own.
constexpr int8_t TmG = MP_TM_GEOMETRY_ROW;
constexpr int8_t MbG = MP_MANDELBROT_GEOMETRY_ROW;
constexpr int8_t UwG = MP_UNDERWATER_GEOMETRY_ROW;
constexpr int8_t C64G = MP_C64_GEOMETRY_ROW;
constexpr int8_t KaG = MP_KALEIDOSKOP_GEOMETRY_ROW;
constexpr int8_t PoG = MP_POINTILIZE_GEOMETRY_ROW;
constexpr int8_t CuG = MP_CUBIFY_GEOMETRY_ROW;
constexpr int8_t OrG = MP_ORNAMENT_GEOMETRY_ROW;
// Serves both MP_calcPixelFotoMosaik and MP_calcPixelThemeMosaik, whose rows differ in name and
// driver alone. A change of the parameter layout in one of the two drivers has to be made in the
// other as well, or they need separate constants.
constexpr int8_t FmG = MP_MOSAIC_GEOMETRY_ROW;
// For MP_calcPixelBubble alone. The air and soap bubbles take TbG, and since both constants are
// int8_t, a mix-up between them compiles.
constexpr int8_t BuG = MP_BUBBLE_GEOMETRY_ROW;
// Shared by MP_calcPixelAirBubbles and MP_calcPixelSoapBubbles, so these two must keep their
// geometry in the same parameter row.
constexpr int8_t TbG = MP_TEXTURED_BUBBLES_GEOMETRY_ROW;
// Shared by MP_calcPixelWaxPaint and MP_calcPixelPlastics. The first runs on the processor and the
// second is marked Dev, so a change of this row touches kernels on both sides of the device
// column.
constexpr int8_t RelG = MP_RELIEF_GEOMETRY_ROW;
// The family calls this a mask row, yet it goes into the spline slot. The same holds for PsyS,
// EhS, PenS and DbS. The last letter of these short names tells the column, S for spline and G for
// geometry, whatever the long constant is called.
constexpr int8_t WarpS = MP_WARP_MASK_ROW;
constexpr int8_t WarpG = MP_WARP_GEOMETRY_ROW;
constexpr int8_t PstG = MP_POSTERIZE_GEOMETRY_ROW;
constexpr int8_t PopG = MP_POPART_GEOMETRY_ROW;
// Belongs in the spline column, before PsyG. Of the posterize, pop art and psycho rows only psycho
// fills that column; the other two have -1 there.
constexpr int8_t PsyS = MP_PSYCHO_MASK_ROW;
constexpr int8_t PsyG = MP_PSYCHO_GEOMETRY_ROW;
constexpr int8_t HtG = MP_HALFTONE_GEOMETRY_ROW;
constexpr int8_t BrdG = MP_BORDER_GEOMETRY_ROW;
// Three constants here look alike: BwG is for MP_calcPixelBlackWhite, WbG for the two weighed
// black-and-white kernels and BwcG for MP_calcPixelBWcorrection. They come from different
// families' rows and are not interchangeable, though the compiler would accept any of them.
constexpr int8_t BwG = MP_BLACKWHITE_GEOMETRY_ROW;
constexpr int8_t SolG = MP_COLORSOLARIZE_GEOMETRY_ROW;
constexpr int8_t AgeG = MP_AGING_GEOMETRY_ROW;
// For MP_calcPixelPolygonize; PeG, one letter away, is for MP_calcPixelPerspective.
constexpr int8_t PgG = MP_POLYGONIZE_GEOMETRY_ROW;
// Paint unit.
constexpr int8_t LtpG = MP_LIGHTPAINT_GEOMETRY_ROW;
// Light unit.
constexpr int8_t FlG = MP_FLASH_GEOMETRY_ROW;
constexpr int8_t StaG = MP_STARS_GEOMETRY_ROW;
constexpr int8_t MoonG = MP_MOON_GEOMETRY_ROW;
// Shared by MP_calcPixelLensFlare and MP_calcPixelLensGlow. The lens correction is a different
// kernel with its own constant, LcG.
constexpr int8_t LensG = MP_LENS_GEOMETRY_ROW;
// MP_calcPixelDaytime fills both slots, this one and DayG. MP_calcPixelYeartime, the next row of
// the table, has a geometry row but -1 in the spline column, so the pair cannot be copied from one
// to the other.
constexpr int8_t DayS = MP_DAYTIME_SPLINE_ROW;
constexpr int8_t DayG = MP_DAYTIME_GEOMETRY_ROW;
constexpr int8_t YearG = MP_YEARTIME_GEOMETRY_ROW;
// Kirlian, fire, smoke, soft Kirlian and fluid Kirlian have rows that agree in every column except
// name, driver and geometry slot. Each keeps its own constant from KiG to FkG, so one layout can
// change without the other four.
constexpr int8_t KiG = MP_KIRLIAN_GEOMETRY_ROW;
constexpr int8_t FiG = MP_FIRE_GEOMETRY_ROW;
constexpr int8_t SmG = MP_SMOKE_GEOMETRY_ROW;
constexpr int8_t SkG = MP_SOFTKIRLIAN_GEOMETRY_ROW;
constexpr int8_t FkG = MP_FLUIDKIRLIAN_GEOMETRY_ROW;
// Paint unit.
constexpr int8_t PtG = MP_PAINTING_GEOMETRY_ROW;
// MP_calcPixelOelbild and MP_calcPixelOilpaint are two kernels, not two names for one. The first
// uses OeG, SliderScaled(50) and the kind Whole, the second OilG, SliderScaled(500) and no kind.
constexpr int8_t OeG = MP_OELBILD_GEOMETRY_ROW;
// Shared by MP_calcPixelPaintbrush and MP_calcPixelAquaPaintbrush, which also have the same small
// preview factor of 5.
constexpr int8_t PbG = MP_PAINTBRUSH_GEOMETRY_ROW;
// MP_calcPixelEnhance is the one row with this spline slot. MP_calcPixelColorEnhance has -1 there
// although it shares the geometry row below, so adding EhS to it would declare a row that its
// present entry does not.
constexpr int8_t EhS = MP_ENHANCE_MASK_ROW;
// Shared by MP_calcPixelEnhance and MP_calcPixelColorEnhance. MP_calcPixelArtworkEnhance stands
// beside them in the table with the same radius, but takes AeG.
constexpr int8_t EhG = MP_ENHANCE_GEOMETRY_ROW;
// The median and min-max denoisers have the same radius, filter class and neutral test but
// separate curve and geometry constants, here and in DnMmS and DnMmG. Their rows are easy to copy
// from each other, and a leftover constant then points at the other kernel's parameters.
constexpr int8_t DnMedS = MP_DENOISE_MEDIAN_CURVE_ROW;
constexpr int8_t DnMedG = MP_DENOISE_MEDIAN_GEOMETRY_ROW;
constexpr int8_t DnMmS = MP_DENOISE_MINMAX_CURVE_ROW;
constexpr int8_t DnMmG = MP_DENOISE_MINMAX_GEOMETRY_ROW;
// Gap filling has the radius of the median kernel, but its neutral test is N::None: the row
// declares no setting at which the kernel would have nothing to do. Copying the median row for it
// would bring in OffP0P2 by mistake.
constexpr int8_t DnGfS = MP_DENOISE_GAPFILL_CURVE_ROW;
constexpr int8_t DnGfG = MP_DENOISE_GAPFILL_GEOMETRY_ROW;
// The iterative denoiser uses SliderScaled(50) like several kernels of the window group, yet it
// has its own curve and geometry rows and does not belong to DnWinS and DnWinG.
constexpr int8_t DnItS = MP_DENOISE_ITERATIVE_CURVE_ROW;
constexpr int8_t DnItG = MP_DENOISE_ITERATIVE_GEOMETRY_ROW;
// Six rows use this curve slot: variance, colour clouds, banding, colour, flatten and recover.
// Moving the constant changes where the curve is expected for all six, some of them marked Cpu and
// some Dev.
constexpr int8_t DnWinS = MP_DENOISE_WINDOW_CURVE_ROW;
// Eight rows use this one, two more than DnWinS: MP_calcPixelColorSmooth and MP_calcPixelSkySmooth
// take the geometry row but have -1 in the spline column. The geometry of the group can therefore
// not be changed by looking at the DnWinS rows alone.
constexpr int8_t DnWinG = MP_DENOISE_WINDOW_GEOMETRY_ROW;
// For MP_calcPixelSharpen. MP_calcPixelSubSharpen has -1 in both slots, just as
// MP_calcPixelSubDeNoiseAverage has beside MP_calcPixelDeNoiseAverage, so a Sub kernel does not
// inherit the rows of the kernel it resembles.
constexpr int8_t ShS = MP_SHARPEN_CURVE_ROW;
constexpr int8_t ShG = MP_SHARPEN_GEOMETRY_ROW;
// Shared by the plain and the RGB kernel sharpening, both with Fixed(25). The local variant has
// its own constant, LksG, and the smaller Fixed(16).
constexpr int8_t KsG = MP_KERNEL_SHARPEN_GEOMETRY_ROW;
constexpr int8_t LksG = MP_LOCAL_KERNEL_SHARPEN_GEOMETRY_ROW;
// For MP_calcPixelGradientSharpen. Two near names mean other kernels: GsG is for the two Gauss
// smoothers, and GhdG is for MP_calcPixelGradientHDSharpen and MP_calcPixelGradientSoften.
constexpr int8_t GsShG = MP_GRADIENT_SHARPEN_GEOMETRY_ROW;
// Shared by the HD, UHD and U2HD luminance denoisers. Their radii are 80, 80 and 100, and the HD
// row alone is of device use Flag, so the shared slots do not make the rows equal in the other
// columns.
constexpr int8_t LhdS = MP_DENOISE_LUMHD_CURVE_ROW;
constexpr int8_t LhdG = MP_DENOISE_LUMHD_GEOMETRY_ROW;
// MP_calcPixelDeNoiseLumIterHD has its own pair, LitS and LitG, although it shares the radius of
// 80 with MP_calcPixelDeNoiseLumHD. The iterative kernel can therefore change its layout without
// touching the LhdS group.
constexpr int8_t LitS = MP_DENOISE_LUMITERHD_CURVE_ROW;
constexpr int8_t LitG = MP_DENOISE_LUMITERHD_GEOMETRY_ROW;
// Shared by the HD, UHD and U2HD luminance sharpeners together with HlsG. The masked sharpener is
// not part of this group and takes MhlS and MhlG.
constexpr int8_t HlsS = MP_HDLUMSHARPEN_CURVE_ROW;
// Binds the three masked luminance kernels: MP_calcPixelMaskDeNoiseLumHD,
// MP_calcPixelMaskDeNoiseArtifactsLumHD and MP_calcPixelMaskHDLumSharpen. Denoising and sharpening
// share one layout here, while the unmasked versions keep separate ones in LhdS and HlsS.
constexpr int8_t MhlS = MP_MASKED_HDLUM_CURVE_ROW;
constexpr int8_t MhlG = MP_MASKED_HDLUM_GEOMETRY_ROW;
constexpr int8_t HlsG = MP_HDLUMSHARPEN_GEOMETRY_ROW;
// Four rows share this curve slot and ChdG: the HD, UHD and U2HD denoisers and also
// MP_calcPixelHDSharpen. A change meant for denoising thus reaches a sharpener, which is easy to
// miss because that row stands much further down the table.
constexpr int8_t ChdS = MP_DENOISE_HD_CURVE_ROW;
constexpr int8_t ChdG = MP_DENOISE_HD_GEOMETRY_ROW;
constexpr int8_t AeG = MP_ARTWORK_ENHANCE_GEOMETRY_ROW;
// Shared by MP_calcPixelGaussSmooth and MP_calcPixelGaussSaturationSmooth. Both have Fixed(0) and
// the kind Whole, so it is not the radius column that tells how far these kernels reach.
constexpr int8_t GsG = MP_GAUSS_SMOOTH_GEOMETRY_ROW;
constexpr int8_t RvG = MP_REDUCE_VIGNETTE_GEOMETRY_ROW;
constexpr int8_t NlG = MP_NEON_LIGHT_GEOMETRY_ROW;
constexpr int8_t AgG = MP_ADD_GRAIN_GEOMETRY_ROW;
// Serves all three fractal grains, the plain, the HSV and the HSL one. MP_calcPixelAddGrain uses
// AgG instead and is the one grain row with a neutral test, OffP0P3.
constexpr int8_t FgG = MP_FRACTAL_GRAIN_GEOMETRY_ROW;
// Serves the three analog grains in the same way as FgG serves the fractal ones. The two groups
// are kept apart although their rows otherwise differ just in the filter class, 2 here and 3
// there.
constexpr int8_t AnG = MP_ANALOG_GRAIN_GEOMETRY_ROW;
// MP_calcPixelImageSmooth fills both slots and has the neutral test OffP1P3.
// MP_calcPixelChannelSmooth shares its radius and device use but has neither a spline slot nor a
// neutral test.
constexpr int8_t IsS = MP_IMAGE_SMOOTH_CURVE_ROW;
constexpr int8_t IsG = MP_IMAGE_SMOOTH_GEOMETRY_ROW;
constexpr int8_t CsG = MP_CHANNEL_SMOOTH_GEOMETRY_ROW;
// CaG, CmG and CzG belong to three kernels with similar names: chromatic aberration, chromatic
// move and chromatic zoom. The first is a Dev kernel with a slider radius; the other two are Cpu
// with Fixed(0) and the kind Whole.
constexpr int8_t CaG = MP_CHROMATIC_ABERRATION_GEOMETRY_ROW;
constexpr int8_t OfG = MP_OFFSET_GEOMETRY_ROW;
// Shared by the horizontal and the vertical mirror. The direction lies in the driver column, not
// in the slots, so exchanging the two drivers would go unnoticed by the compiler.
constexpr int8_t MiG = MP_MIRROR_GEOMETRY_ROW;
constexpr int8_t StG = MP_STRETCH_GEOMETRY_ROW;
constexpr int8_t ScG = MP_SCISSOR_GEOMETRY_ROW;
constexpr int8_t RoG = MP_ROTATE_GEOMETRY_ROW;
constexpr int8_t HoG = MP_HORIZON_GEOMETRY_ROW;
constexpr int8_t TwG = MP_TWIRL_GEOMETRY_ROW;
constexpr int8_t AfG = MP_ADD_FRAME_GEOMETRY_ROW;
// For MP_calcPixelLensCorrection. LcoG means MP_calcPixelLocalContour and LocG means
// MP_calcPixelLocalContrast; the three differ by one letter and have the same type.
constexpr int8_t LcG = MP_LENS_CORRECTION_GEOMETRY_ROW;
constexpr int8_t CmG = MP_CHROMATIC_MOVE_GEOMETRY_ROW;
// Paint unit.
constexpr int8_t OilG = MP_OILPAINT_GEOMETRY_ROW;
// Shared by MP_calcPixelPencilPaint, a Dev kernel, and MP_calcPixelColorPencilPaint, a Cpu kernel.
// Both also use PenG and PreviewScaled(25), so the two drivers have to agree on the parameter
// layout.
constexpr int8_t PenS = MP_PENCIL_MASK_ROW;
constexpr int8_t PenG = MP_PENCIL_GEOMETRY_ROW;
constexpr int8_t ComG = MP_COMIC_GEOMETRY_ROW;
constexpr int8_t TzG = MP_TRAPEZ_GEOMETRY_ROW;
constexpr int8_t PeG = MP_PERSPECTIVE_GEOMETRY_ROW;
constexpr int8_t MgG = MP_MAGNET_GEOMETRY_ROW;
constexpr int8_t AbG = MP_AIRBAG_GEOMETRY_ROW;
constexpr int8_t GlG = MP_GLASSTRUCT_GEOMETRY_ROW;
constexpr int8_t DsG = MP_DISSOLVE_GEOMETRY_ROW;
constexpr int8_t WdG = MP_WAVEDISTORT_GEOMETRY_ROW;
// Declared after its geometry row, but the table wants the spline slot first: WdS, then WdG. The
// order of these declarations has no effect, while a swapped pair in the table compiles, since
// both values are int8_t, and makes each slot name the other's row.
constexpr int8_t WdS = MP_WAVEDISTORT_SPLINE_ROW;
// Shared by MP_calcPixelWeighedBW and MP_calcPixelHalfWeighedBW. The two rows differ in the filter
// class, 1 against 3, so the slots can be copied between them but not the whole row.
constexpr int8_t WbG = MP_WEIGHEDBW_GEOMETRY_ROW;
constexpr int8_t HeG = MP_HISTOGRAM_EQUALIZE_GEOMETRY_ROW;
// Shared by MP_calcPixelDynamicLuminance and MP_calcPixelDoubleDynamicLuminance, again with the
// filter classes 1 and 3.
constexpr int8_t DlG = MP_DYNAMIC_LUMINANCE_GEOMETRY_ROW;
constexpr int8_t BwcG = MP_BWCORRECTION_GEOMETRY_ROW;
constexpr int8_t TcG = MP_TONECALIBRATE_GEOMETRY_ROW;
// MP_calcPixelAutoRGBTransform uses this short name, while MP_calcPixelRGBTransform writes its
// long family constant straight into the row. Both ways give the slot the same kind of value; the
// short names merely keep the rows narrow.
constexpr int8_t ArgbG = MP_AUTORGBTRANSFORM_GEOMETRY_ROW;
constexpr int8_t PolG = MP_POLFILTER_GEOMETRY_ROW;
constexpr int8_t PasG = MP_PASTELL_GEOMETRY_ROW;
constexpr int8_t FogG = MP_REDUCEFOG_GEOMETRY_ROW;
constexpr int8_t FlatG = MP_FLATTENLUMINANCE_GEOMETRY_ROW;
// Soft contrast, soft detail and soft contour share this slot and SfG. The first two have the
// neutral test HalfP1OffP3 and the third N::None, so a common layout does not imply a common
// neutral setting.
constexpr int8_t SfS = MP_SOFTCONTRAST_SPLINE_ROW;
constexpr int8_t SfG = MP_SOFTCONTRAST_GEOMETRY_ROW;
constexpr int8_t SaG = MP_SOFTASTRODETAIL_GEOMETRY_ROW;
// MP_calcPixelSoftRGBContrast has its own pair and the test ZeroP1OffP3 instead of the HalfP1OffP3
// of MP_calcPixelSoftContrast. The neutral position of p[1] is part of each kernel's row and must
// not be carried over from the relative.
constexpr int8_t SrS = MP_SOFTRGBCONTRAST_SPLINE_ROW;
constexpr int8_t SrG = MP_SOFTRGBCONTRAST_GEOMETRY_ROW;
// For MP_calcPixelSoftBorderlight. MP_calcPixelLightBorder has LbS and LbG, and MP_calcPixelBorder
// has BrdG with no spline slot.
constexpr int8_t SbS = MP_SOFTBORDERLIGHT_SPLINE_ROW;
constexpr int8_t SbG = MP_SOFTBORDERLIGHT_GEOMETRY_ROW;
// Local contrast, local contour and colour contrast all fill a curve and a geometry slot and scale
// their radius by 500, but each has its own constants. Their neutral tests differ too:
// QuarterP1OffP3 for local and colour contrast, HalfP1OffP3 for the contour.
constexpr int8_t LocS = MP_LOCALCONTRAST_CURVE_ROW;
constexpr int8_t LocG = MP_LOCALCONTRAST_GEOMETRY_ROW;
// Besides its curve slot, the masked local contrast also differs from the plain one in the neutral
// test, which is N::None here and QuarterP1OffP3 there.
constexpr int8_t MlcS = MP_MASKLOCALCONTRAST_CURVE_ROW;
constexpr int8_t MlcG = MP_MASKLOCALCONTRAST_GEOMETRY_ROW;
constexpr int8_t LcoS = MP_LOCALCONTOUR_CURVE_ROW;
constexpr int8_t LcoG = MP_LOCALCONTOUR_GEOMETRY_ROW;
constexpr int8_t CcoS = MP_COLORCONTRAST_CURVE_ROW;
constexpr int8_t CcoG = MP_COLORCONTRAST_GEOMETRY_ROW;
// MP_calcPixelBalanceChroma has a curve slot like the contrast kernels around it in the table, but
// Fixed(0) instead of their SliderScaled(500).
constexpr int8_t BchS = MP_BALANCECHROMA_CURVE_ROW;
constexpr int8_t BchG = MP_BALANCECHROMA_GEOMETRY_ROW;
constexpr int8_t IbS = MP_IMAGE_BLOOM_CURVE_ROW;
constexpr int8_t IbG = MP_IMAGE_BLOOM_GEOMETRY_ROW;
// Used by the one row whose driver column holds a lambda instead of a function name. The slots of
// that row follow the same rules as those of the others.
constexpr int8_t GaG = MP_GAUSS_AURA_GEOMETRY_ROW;
constexpr int8_t VgS = MP_VEILING_GLARE_CURVE_ROW;
constexpr int8_t VgG = MP_VEILING_GLARE_GEOMETRY_ROW;
// FoG is MP_calcPixelFocus and FogG is MP_calcPixelReduceFog. Both rows have SliderScaled(500) and
// no spline slot, so a wrong constant would not stand out there.
constexpr int8_t FoG = MP_FOCUS_GEOMETRY_ROW;
// Shared by MP_calcPixelGradientHDSharpen and MP_calcPixelGradientSoften: one sharpens, one
// softens, and both expect curve and geometry in the same rows.
constexpr int8_t GhdS = MP_GRADIENTHD_CURVE_ROW;
constexpr int8_t GhdG = MP_GRADIENTHD_GEOMETRY_ROW;
// Shared by MP_calcPixelErode and MP_calcPixelDilate, which differ in name and driver alone.
// MP_calcPixelDoppler has the same Fixed(10) but its own DoS and DoG.
constexpr int8_t MoS = MP_MORPH_SPLINE_ROW;
constexpr int8_t MoG = MP_MORPH_GEOMETRY_ROW;
constexpr int8_t DoS = MP_DOPPLER_SPLINE_ROW;
constexpr int8_t DoG = MP_DOPPLER_GEOMETRY_ROW;
constexpr int8_t RaG = MP_REMOVE_ARTIFACTS_GEOMETRY_ROW;
constexpr int8_t DfG = MP_DITHER_FS_GEOMETRY_ROW;
// Bokeh blur and bokeh light: their layer row is 6, their geometry row 7.
constexpr int8_t BkG = MP_BOKEH_GEOMETRY_ROW;
// Directional, radial and tilt blurs.
constexpr int8_t DbS = MP_DIRBLUR_MASK_ROW;
// Four rows use this with DbS: the directional, horizontal and vertical blur and
// MP_calcPixelDirSharpen. The horizontal and vertical kernels thus keep the layout of the general
// one, and a change to it has to suit all four drivers.
constexpr int8_t DbG = MP_DIRBLUR_GEOMETRY_ROW;
// The radial blur is not part of the DbS and DbG group: it has no spline slot, scales its radius
// by a slider with 200 instead of by the preview with 500, and has a neutral test of its own.
constexpr int8_t RbG = MP_RADIALBLUR_GEOMETRY_ROW;
constexpr int8_t CzG = MP_CHROMATICZOOM_GEOMETRY_ROW;
// Tilt-shift, tilt colour and tilt gamma each have their own geometry constant, and the tilt fog
// names its long one in the row. Of the four, MP_calcPixelTiltShift alone has a slider radius; the
// others have Fixed(0).
constexpr int8_t TsG = MP_TILTSHIFT_GEOMETRY_ROW;
constexpr int8_t TlcG = MP_TILTCOLOR_GEOMETRY_ROW;
constexpr int8_t TgG = MP_TILTGAMMA_GEOMETRY_ROW;
// Photographic styles.
constexpr int8_t BcG = MP_BUTTERCREAM_GEOMETRY_ROW;
constexpr int8_t DrG = MP_DRAGAN_GEOMETRY_ROW;
// Five structure kernels have a spline slot: glow, laser, tone, light and double. The other
// structure rows have -1 in that column, so a new one should be copied from a row of the right
// sort.
constexpr int8_t SglS = MP_STRUCTURE_GLOW_SPLINE_ROW;
constexpr int8_t SglG = MP_STRUCTURE_GLOW_GEOMETRY_ROW;
// The light border, fault exposure and light window each fill both slots, with separate constants
// for each. Apart from names, drivers and slots their three rows are equal, so the slot pair is
// what to check after copying one.
constexpr int8_t LbS = MP_LIGHT_BORDER_SPLINE_ROW;
constexpr int8_t LbG = MP_LIGHT_BORDER_GEOMETRY_ROW;
constexpr int8_t FeS = MP_FAULT_EXPOSURE_SPLINE_ROW;
constexpr int8_t FeG = MP_FAULT_EXPOSURE_GEOMETRY_ROW;
constexpr int8_t LwS = MP_LIGHT_WINDOW_SPLINE_ROW;
constexpr int8_t LwG = MP_LIGHT_WINDOW_GEOMETRY_ROW;
constexpr int8_t SlaS = MP_STRUCTURE_LASER_SPLINE_ROW;
constexpr int8_t SlaG = MP_STRUCTURE_LASER_GEOMETRY_ROW;
// Serves three kernels: MP_calcPixelStructureCloth, MP_calcPixelStructureLinen and
// MP_calcPixelStructureCrack. The last two have no constant of their own, so a search for their
// names in this block finds nothing.
constexpr int8_t SclG = MP_STRUCTURE_CLOTH_GEOMETRY_ROW;
constexpr int8_t SstG = MP_STRUCTURE_STONE_GEOMETRY_ROW;
// SpaG, SpuG, SprG and SspG stand for paper, puzzle, projection and spot. They are used in rows
// that are otherwise alike, so the name and driver at the start of the row are the only check on
// the right choice.
constexpr int8_t SpaG = MP_STRUCTURE_PAPER_GEOMETRY_ROW;
constexpr int8_t SmeG = MP_STRUCTURE_METAL_GEOMETRY_ROW;
constexpr int8_t SwaG = MP_STRUCTURE_WAVE_GEOMETRY_ROW;
constexpr int8_t SpuG = MP_STRUCTURE_PUZZLE_GEOMETRY_ROW;
constexpr int8_t SduG = MP_STRUCTURE_DUST_GEOMETRY_ROW;
constexpr int8_t SffG = MP_STRUCTURE_FILMFRAME_GEOMETRY_ROW;
constexpr int8_t SprG = MP_STRUCTURE_PROJECTION_GEOMETRY_ROW;
// For MP_calcPixelStructureVignette. The other vignettes have different rows: RvG for
// MP_calcPixelReduceVignette and MP_VIGNETTE_GEOMETRY_ROW for MP_calcPixelVignette.
constexpr int8_t SviG = MP_STRUCTURE_VIGNETTE_GEOMETRY_ROW;
constexpr int8_t MsG = MP_MICROSTRUCTURE_GEOMETRY_ROW;
constexpr int8_t HgG = MP_HOLGA_GEOMETRY_ROW;
constexpr int8_t LoG = MP_LOMO_GEOMETRY_ROW;
constexpr int8_t OtG = MP_ORTON_GEOMETRY_ROW;
constexpr int8_t LpG = MP_LITHPRINT_GEOMETRY_ROW;
constexpr int8_t IrG = MP_INFRARED_GEOMETRY_ROW;
constexpr int8_t HkG = MP_HIGHKEY_GEOMETRY_ROW;
constexpr int8_t LkG = MP_LOWKEY_GEOMETRY_ROW;
// The row of MP_calcPixelStyleCross comes after the two mosaic rows, apart from the other styles.
// That gap must stay: MP_KernelRecord looks rows up by position, so moving a row to group it with
// its relatives changes the index of every row in between.
constexpr int8_t CrG = MP_CROSS_GEOMETRY_ROW;
constexpr int8_t InsG = MP_INDIANSUMMER_GEOMETRY_ROW;
constexpr int8_t StoS = MP_STRUCTURE_TONE_SPLINE_ROW;
constexpr int8_t StoG = MP_STRUCTURE_TONE_GEOMETRY_ROW;
constexpr int8_t SliS = MP_STRUCTURE_LIGHT_SPLINE_ROW;
constexpr int8_t SliG = MP_STRUCTURE_LIGHT_GEOMETRY_ROW;
constexpr int8_t SdoS = MP_STRUCTURE_DOUBLE_SPLINE_ROW;
constexpr int8_t SdoG = MP_STRUCTURE_DOUBLE_GEOMETRY_ROW;
constexpr int8_t SspG = MP_STRUCTURE_SPOT_GEOMETRY_ROW;
constexpr int8_t SfwG = MP_STRUCTURE_FIREWORK_GEOMETRY_ROW;

// The step kinds are combined with the | operator, so one row can carry more than one. A 0 in the
// column means that none applies. Whole is independent of the radius: it occurs with Fixed(0), for
// instance in MP_calcPixelTwirl, and with SliderScaled(200) in MP_calcPixelRadialBlur.
constexpr uint8_t Whole = MP_KIND_WHOLE_IMAGE;
// Set on the 22 rows of the mask operators. A name with Mask in it is not enough:
// MP_calcPixelMaskLocalContrast and MP_calcPixelMaskHDLumSharpen have kind 0. Code that wants to
// know whether a step is a mask step has to test this bit and not the name.
constexpr uint8_t Mask = MP_KIND_MASK;
// Occurs once, as Mask | MaskRemove at MP_calcPixelMaskRemove. A test for Mask alone therefore
// also catches the step that frees the mask, and code that must tell the two apart has to test
// this bit as well.
constexpr uint8_t MaskRemove = MP_KIND_MASK_REMOVE;
// Set on the same fourteen rows that use TmS and TmG, including the two Retinex kernels, which
// have no loop-step factor.
constexpr uint8_t ToneMap = MP_KIND_TONE_MAPPING;
// Set on two rows, MP_calcPixelOriginalBlend and MP_calcPixelDeNoiseRecover. They lie in different
// families and far apart in the table, so the bit is the quickest way to find both.
constexpr uint8_t Unprocessed = MP_KIND_UNPROCESSED;

// Force-CPU flags in the order of kernel.ini; the flag index column refers to
// this order: 0 ReExposePicture, 1 SyntheticExposePicture, 2 ColorIntensity,
// 3 DeNoiseMedian, 4 Sharpen, 5 ColorSpaceConversion, 6 DeNoiseLumHD,
// 7 HDLumSharpen, 8 HDRlumentropy, 9 HDRlumrgb, 10 HDRlinear, 11 HDRloglinear,
// 12 HDRquadriclinear, 13 HDRsatlig. Flags 0, 2, 3 and 4 belong to kernels
// that stay on the processor whatever the flag says.
const SKernelRecord kKernels[MP_KERNEL_COUNT] = {
  // name                                     driver                  fam dev   flg radius              spl geo cl loop    neutral              kinds
    {"MP_calcPixelCombinedPrePass",           MP_calcPixelCombinedPrePass, 3,  Cpu,  -1, Fixed(2),           -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelRAWGeometry",               MP_calcPixelRAWGeometry, 3,  Cpu,  -1, Fixed(0),           -1, -1, 3, NoLoop, N::None,             Whole},
    {"MP_calcPixelEnhance",                   MP_calcPixelEnhance,    3,  Cpu,  -1, SliderScaled(500),  EhS,EhG,2, NoLoop, N::None,             0},
    {"MP_calcPixelColorEnhance",              MP_calcPixelColorEnhance, 3,  Cpu,  -1, SliderScaled(500),  -1, EhG,2, NoLoop, N::None,             0},
    {"MP_calcPixelArtworkEnhance",            MP_calcPixelArtworkEnhance, 3,  Cpu,  -1, SliderScaled(500),  -1, AeG,3, NoLoop, N::None,             0},
    {"MP_calcPixelOilpaint",                  MP_calcPixelOilpaint,   19, Cpu,  -1, SliderScaled(500),  -1, OilG,3, NoLoop, N::None,             0},
    {"MP_calcPixelTMmeandiff",                MP_calcPixelTMmeandiff, 3,  Cpu,  -1, SliderScaled(500),  TmS,TmG,2, 0.9f,   N::None,             ToneMap},
    {"MP_calcPixelTMmeanlog",                 MP_calcPixelTMmeanlog,  3,  Cpu,  -1, SliderScaled(500),  TmS,TmG,2, 0.9f,   N::None,             ToneMap},
    {"MP_calcPixelTMmeanlin",                 MP_calcPixelTMmeanlin,  3,  Cpu,  -1, SliderScaled(500),  TmS,TmG,2, 0.9f,   N::None,             ToneMap},
    {"MP_calcPixelTMmeanexp",                 MP_calcPixelTMmeanexp,  3,  Cpu,  -1, SliderScaled(500),  TmS,TmG,2, 0.9f,   N::None,             ToneMap},
    {"MP_calcPixelTMfattal",                  MP_calcPixelTMfattal,   3,  Cpu,  -1, SliderScaled(500),  TmS,TmG,2, 0.9f,   N::None,             ToneMap},
    {"MP_calcPixelTMgradlum",                 MP_calcPixelTMgradlum,  3,  Cpu,  -1, SliderScaled(500),  TmS,TmG,2, 0.9f,   N::None,             ToneMap},
    {"MP_calcPixelTMconstgradlum",            MP_calcPixelTMconstgradlum, 3,  Cpu,  -1, SliderScaled(500),  TmS,TmG,2, 0.9f,   N::None,             ToneMap},
    {"MP_calcPixelTMsigmoid",                 MP_calcPixelTMsigmoid,  3,  Cpu,  -1, SliderScaled(500),  TmS,TmG,2, 1.0f,   N::None,             ToneMap},
    {"MP_calcPixelTMlummeangrad",             MP_calcPixelTMlummeangrad, 3,  Cpu,  -1, SliderScaled(500),  TmS,TmG,2, 0.9f,   N::None,             ToneMap},
    {"MP_calcPixelTMintense",                 MP_calcPixelTMintense,  3,  Cpu,  -1, SliderScaled(500),  TmS,TmG,2, 1.0f,   N::None,             ToneMap},
    {"MP_calcPixelTMitercontrast",            MP_calcPixelTMitercontrast, 3,  Cpu,  -1, SliderScaled(500),  TmS,TmG,1, 0.9f,   N::None,             ToneMap},
    {"MP_calcPixelTMiterbrillance",           MP_calcPixelTMiterbrillance, 3,  Cpu,  -1, SliderScaled(500),  TmS,TmG,1, 0.9f,   N::None,             ToneMap},
    {"MP_calcPixelMaskRemove",                MP_calcPixelMaskRemove, 21, Cpu,  -1, Fixed(1),           -1, 1,  1, NoLoop, N::None,             Mask | MaskRemove},
    {"MP_calcPixelMaskDetail",                MP_calcPixelMaskDetail, 21, Cpu,  -1, Fixed(1),           -1, 6,  1, NoLoop, N::None,             Mask},
    {"MP_calcPixelMaskNonDetail",             MP_calcPixelMaskNonDetail, 21, Cpu,  -1, Fixed(1),           -1, 6,  1, NoLoop, N::None,             Mask},
    {"MP_calcPixelMaskLuminance",             MP_calcPixelMaskLuminance, 21, Cpu,  -1, Fixed(1),           -1, 6,  2, NoLoop, N::None,             Mask},
    {"MP_calcPixelMaskSaturation",            MP_calcPixelMaskSaturation, 21, Cpu,  -1, Fixed(1),           -1, 6,  2, NoLoop, N::None,             Mask},
    {"MP_calcPixelMaskColor",                 MP_calcPixelMaskColor,  21, Cpu,  -1, Fixed(1),           -1, 7,  1, NoLoop, N::None,             Mask},
    {"MP_calcPixelMaskHighlights",            MP_calcPixelMaskHighlights, 21, Cpu,  -1, Fixed(1),           -1, 6,  1, NoLoop, N::None,             Mask},
    {"MP_calcPixelMaskMidtones",              MP_calcPixelMaskMidtones, 21, Cpu,  -1, Fixed(1),           -1, 6,  1, NoLoop, N::None,             Mask},
    {"MP_calcPixelMaskShadows",               MP_calcPixelMaskShadows, 21, Cpu,  -1, Fixed(1),           -1, 6,  1, NoLoop, N::None,             Mask},
    {"MP_calcPixelMaskChannelR",              MP_calcPixelMaskChannelR, 21, Cpu,  -1, Fixed(1),           -1, 6,  2, NoLoop, N::None,             Mask},
    {"MP_calcPixelMaskChannelG",              MP_calcPixelMaskChannelG, 21, Cpu,  -1, Fixed(1),           -1, 6,  2, NoLoop, N::None,             Mask},
    {"MP_calcPixelMaskChannelB",              MP_calcPixelMaskChannelB, 21, Cpu,  -1, Fixed(1),           -1, 6,  2, NoLoop, N::None,             Mask},
    {"MP_calcPixelMaskMinMax",                MP_calcPixelMaskMinMax, 21, Cpu,  -1, Fixed(1),           -1, 7,  1, NoLoop, N::None,             Mask},
    {"MP_calcPixelMaskGradation",             MP_calcPixelMaskGradation, 21, Cpu,  -1, Fixed(1),           -1, 6,  1, NoLoop, N::None,             Mask},
    {"MP_calcPixelMaskGradient",              MP_calcPixelMaskGradient, 21, Cpu,  -1, Fixed(1),           -1, 5,  1, NoLoop, N::None,             Mask},
    {"MP_calcPixelMaskVignette",              MP_calcPixelMaskVignette, 21, Cpu,  -1, Fixed(1),           -1, 5,  1, NoLoop, N::None,             Mask},
    {"MP_calcPixelMaskExpVignette",           MP_calcPixelMaskExpVignette, 21, Cpu,  -1, Fixed(1),           -1, 6,  1, NoLoop, N::None,             Mask},
    {"MP_calcPixelMaskSkin",                  MP_calcPixelMaskSkin,   21, Cpu,  -1, Fixed(1),           -1, 5,  1, NoLoop, N::None,             Mask},
    {"MP_calcPixelMaskProtectSkin",           MP_calcPixelMaskProtectSkin, 21, Cpu,  -1, Fixed(1),           -1, 5,  1, NoLoop, N::None,             Mask},
    {"MP_calcPixelMaskSky",                   MP_calcPixelMaskSky,    21, Cpu,  -1, Fixed(1),           -1, 6,  1, NoLoop, N::None,             Mask},
    {"MP_calcPixelMaskGrass",                 MP_calcPixelMaskGrass,  21, Cpu,  -1, Fixed(1),           -1, 5,  1, NoLoop, N::None,             Mask},
    {"MP_calcPixelMaskArtifacts",             MP_calcPixelMaskArtifacts, 21, Cpu,  -1, Fixed(1),           -1, 6,  2, NoLoop, N::None,             Mask},
    {"MP_calcPixelDeNoiseAverage",            MP_calcPixelDeNoiseAverage, 16, Cpu,  -1, Fixed(2),           1,  3,  2, NoLoop, N::OffP0P2,          0},
    {"MP_calcPixelSubDeNoiseAverage",         MP_calcPixelSubDeNoiseAverage, 16, Cpu,  -1, Fixed(2),           -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelDeNoiseMedian",             MP_calcPixelDeNoiseMedian, 16, Cpu,  3,  Fixed(1),           DnMedS, DnMedG,  1, NoLoop, N::OffP0P2,          0},
    {"MP_calcPixelDeNoiseGapfill",            MP_calcPixelDeNoiseGapfill, 16, Cpu,  -1, Fixed(1),           DnGfS, DnGfG,  2, NoLoop, N::None,             0},
    {"MP_calcPixelDeNoiseVariance",           MP_calcPixelDeNoiseVariance, 16, Cpu,  -1, SliderScaled(50),   DnWinS,DnWinG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelDeNoiseMinMax",             MP_calcPixelDeNoiseMinMax, 16, Cpu,  -1, Fixed(1),           DnMmS, DnMmG,  1, NoLoop, N::OffP0P2,          0},
    {"MP_calcPixelDeNoiseIterative",          MP_calcPixelDeNoiseIterative, 16, Cpu,  -1, SliderScaled(50),   DnItS,DnItG, 2, NoLoop, N::None,             0},
    {"MP_calcPixelDeNoiseHD",                 MP_calcPixelDeNoiseHD,  16, Cpu,  -1, Fixed(80),          ChdS, ChdG,  1, NoLoop, N::None,             0},
    {"MP_calcPixelDeNoiseUHD",                MP_calcPixelDeNoiseUHD, 16, Cpu,  -1, Fixed(80),          ChdS, ChdG,  1, NoLoop, N::None,             0},
    {"MP_calcPixelDeNoiseU2HD",               MP_calcPixelDeNoiseU2HD, 16, Cpu,  -1, Fixed(100),         ChdS, ChdG,  1, NoLoop, N::None,             0},
    {"MP_calcPixelDeNoiseLumHD",              MP_calcPixelDeNoiseLumHD, 16, Flag, 6,  Fixed(80),          LhdS, LhdG,  1, NoLoop, N::None,             0},
    {"MP_calcPixelMaskDeNoiseLumHD",          MP_calcPixelMaskDeNoiseLumHD, 16, Cpu,  -1, Fixed(80),    MhlS, MhlG,  1, NoLoop, N::None,             0},
    {"MP_calcPixelMaskDeNoiseArtifactsLumHD", MP_calcPixelMaskDeNoiseArtifactsLumHD, 16, Cpu, -1, Fixed(80), MhlS, MhlG, 1, NoLoop, N::None,             0},
    {"MP_calcPixelDeNoiseLumIterHD",          MP_calcPixelDeNoiseLumIterHD, 16, Cpu,  -1, Fixed(80),          LitS, LitG,  2, NoLoop, N::None,             0},
    {"MP_calcPixelDeNoiseLumUHD",             MP_calcPixelDeNoiseLumUHD, 16, Cpu,  -1, Fixed(80),          LhdS, LhdG,  3, NoLoop, N::None,             0},
    {"MP_calcPixelDeNoiseLumU2HD",            MP_calcPixelDeNoiseLumU2HD, 16, Cpu,  -1, Fixed(100),         LhdS, LhdG,  3, NoLoop, N::None,             0},
    {"MP_calcPixelOriginalBlend",             MP_calcPixelOriginalBlend, 15, Cpu,  -1, Fixed(0),           MP_ORIGINALBLEND_MASK_ROW, MP_ORIGINALBLEND_GEOMETRY_ROW, 2, NoLoop, N::None,             Unprocessed},
    {"MP_calcPixelSyntheticExposePicture",    MP_calcPixelSyntheticExposePicture, 15, Flag, 1,  Fixed(0),           -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelReExposePicture",           MP_calcPixelReExposePicture, 15, Cpu,  0,  Fixed(0),           -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelLocalWhitebalance",         MP_calcPixelLocalWhitebalance, 15, Cpu,  -1, SliderScaled(500),  -1, MP_LOCALWHITEBALANCE_GEOMETRY_ROW, 2, NoLoop, N::OffP1P2,          0},
    {"MP_calcPixelColorIntensity",            MP_calcPixelColorIntensity, 15, Cpu,  2,  Fixed(0),           MP_SATURATION_MASK_ROW, MP_SATURATION_GEOMETRY_ROW, 1, NoLoop, N::None,             0},
    {"MP_calcPixelColorVibrance",             MP_calcPixelColorVibrance, 15, Cpu,  -1, Fixed(0),           MP_SATURATION_MASK_ROW, MP_SATURATION_GEOMETRY_ROW, 1, NoLoop, N::None,             0},
    {"MP_calcPixelSmartColorVibrance",        MP_calcPixelSmartColorVibrance, 15, Cpu,  -1, Fixed(0),           MP_SATURATION_MASK_ROW, MP_SATURATION_GEOMETRY_ROW, 1, NoLoop, N::None,             0},
    {"MP_calcPixelColorMix",                  MP_calcPixelColorMix,   15, Cpu,  -1, Fixed(0),           -1, MP_COLORMIX_GEOMETRY_ROW, 3, NoLoop, N::ColorMix,         0},
    {"MP_calcPixelColorTemperature",          MP_calcPixelColorTemperature, 15, Cpu,  -1, Fixed(0),           MP_COLORTEMPERATURE_MASK_ROW, MP_COLORTEMPERATURE_GEOMETRY_ROW, 1, NoLoop, N::ColorTemperature, 0},
    {"MP_calcPixelDaytime",                   MP_calcPixelDaytime,    20, Cpu,  -1, Fixed(0),           DayS, DayG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelYeartime",                  MP_calcPixelYeartime,   20, Cpu,  -1, Fixed(0),           -1, YearG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelPolfilter",                 MP_calcPixelPolfilter,  17, Cpu,  -1, SliderScaled(500),  -1, PolG, 2, NoLoop, N::None,             0},
    {"MP_calcPixelPastell",                   MP_calcPixelPastell,    17, Cpu,  -1, Fixed(0),           -1, PasG, 2, NoLoop, N::None,             0},
    {"MP_calcPixelWeighedBW",                 MP_calcPixelWeighedBW,  17, Cpu,  -1, Fixed(0),           -1, WbG, 1, NoLoop, N::None,             0},
    {"MP_calcPixelHalfWeighedBW",             MP_calcPixelHalfWeighedBW, 17, Cpu, -1, Fixed(0),         -1, WbG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelWeighedRGB",                MP_calcPixelWeighedRGB, 15, Cpu,  -1, Fixed(0),           -1, MP_WEIGHEDRGB_GEOMETRY_ROW, 2, NoLoop, N::None,             0},
    {"MP_calcPixelReduceFog",                 MP_calcPixelReduceFog,  17, Cpu,  -1, SliderScaled(500),  -1, FogG, 1, NoLoop, N::None,             0},
    {"MP_calcPixelFlattenLuminance",          MP_calcPixelFlattenLuminance, 17, Cpu, -1, Fixed(0),      -1, FlatG, 2, NoLoop, N::None,             0},
    {"MP_calcPixelColorTint",                 MP_calcPixelColorTint,  15, Cpu,  -1, Fixed(0),           MP_COLORTINT_MASK_ROW, MP_COLORTINT_GEOMETRY_ROW, 3, NoLoop, N::OffP0P2,          0},
    {"MP_calcPixelbwpoint",                   MP_calcPixelbwpoint,    15, Cpu,  -1, Fixed(0),           -1, -1, 2, NoLoop, N::None,             0},
    {"MP_calcPixelmanualbwpoint",             MP_calcPixelmanualbwpoint, 15, Cpu,  -1, Fixed(0),        -1, MP_MANUALBWPOINT_GEOMETRY_ROW, 1, NoLoop, N::ManualBwPoint,    0},
    {"MP_calcPixelautomaticbwpoint",          MP_calcPixelautomaticbwpoint, 15, Cpu, -1, Fixed(0),      -1, MP_AUTOMATICBWPOINT_GEOMETRY_ROW, 2, NoLoop, N::None,             0},
    {"MP_calcPixelManualRGBpoint",            MP_calcPixelManualRGBpoint, 15, Cpu,  -1, Fixed(0),       -1, MP_MANUALRGBPOINT_GEOMETRY_ROW, 2, NoLoop, N::None,             0},
    {"MP_calcPixelLightShadow",               MP_calcPixelLightShadow, 15, Cpu, -1, Fixed(0),           -1, MP_LIGHTSHADOW_GEOMETRY_ROW, 1, NoLoop, N::LightShadow,      0},
    {"MP_calcPixelColorLightShadow",          MP_calcPixelColorLightShadow, 15, Cpu,  -1, Fixed(0),           -1, MP_COLORLIGHTSHADOW_GEOMETRY_ROW, 1, NoLoop, N::ColorLightShadow, 0},
    {"MP_calcPixelExposureValue",             MP_calcPixelExposureValue, 15, Cpu,  -1, Fixed(0),           -1, MP_EXPOSUREVALUE_GEOMETRY_ROW, 2, NoLoop, N::None,             0},
    {"MP_calcPixelBalanceShadowLight",        MP_calcPixelBalanceShadowLight, 15, Cpu,  -1, Fixed(0),           -1, MP_BALANCESHADOWLIGHT_GEOMETRY_ROW, 2, NoLoop, N::None,             0},
    {"MP_calcPixelBalanceRGBShadowLight",     MP_calcPixelBalanceRGBShadowLight, 15, Cpu,  -1, Fixed(0),           -1, MP_BALANCERGBSHADOWLIGHT_GEOMETRY_ROW, 2, NoLoop, N::None,             0},
    {"MP_calcPixelColorHarmonic",             MP_calcPixelColorHarmonic, 15, Cpu,  -1, Fixed(0),           -1, MP_COLORHARMONIC_GEOMETRY_ROW, 1, NoLoop, N::None,             0},
    {"MP_calcPixelChromaticAberration",       MP_calcPixelChromaticAberration, 17, Dev,  -1, SliderScaled(30),   -1, CaG, 1, NoLoop, N::None,             0},
    {"MP_calcPixelLightPaint",                MP_calcPixelLightPaint, 19, Cpu,  -1, Fixed(0),           -1, LtpG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelComicPaint",                MP_calcPixelComicPaint, 19, Dev,  -1, SliderScaled(50),   -1, ComG,2, NoLoop, N::None,             0},
    {"MP_calcPixelPencilPaint",               MP_calcPixelPencilPaint, 19, Dev,  -1, PreviewScaled(25),  PenS,PenG,2, NoLoop, N::None,             0},
    {"MP_calcPixelColorPencilPaint",          MP_calcPixelColorPencilPaint, 19, Cpu,  -1, PreviewScaled(25),  PenS,PenG,2, NoLoop, N::None,             0},
    {"MP_calcPixelChannelSmooth",             MP_calcPixelChannelSmooth, 17, Dev,  -1, SliderScaled(500),  -1, CsG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelImageSmooth",               MP_calcPixelImageSmooth, 17, Dev,  -1, SliderScaled(500),  IsS,IsG,3, NoLoop, N::OffP1P3,          0},
    {"MP_calcPixelGaussSmooth",               MP_calcPixelGaussSmooth, 17, Cpu,  -1, Fixed(0),           -1, GsG,2, NoLoop, N::None,             Whole},
    {"MP_calcPixelGaussSaturationSmooth",     MP_calcPixelGaussSaturationSmooth, 17, Cpu,  -1, Fixed(0),           -1, GsG,2, NoLoop, N::None,             Whole},
    {"MP_calcPixelReduceVignette",            MP_calcPixelReduceVignette, 17, Cpu,  -1, Fixed(0),           -1, RvG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelGaussAura",
     [](int w, int h, uint16_t *s, uint16_t *d, int sb, int db, MP_Params *p) {
         // The lambda gives the row a function with the usual seven arguments. It must stay
         // without a capture, because only a captureless lambda converts to a plain function
         // pointer; the pass count therefore has to be a literal here and cannot come from a
         // variable of a surrounding scope.
         return MP_calcPixelGaussAura(4, w, h, s, d, sb, db, p);
     },
     17, Cpu, -1, Fixed(0), -1, GaG, 1, NoLoop, N::None, Whole},
    {"MP_calcPixelVeilingGlare",              MP_calcPixelVeilingGlare, 17, Cpu, -1, SliderScaled(500), VgS, VgG, 2, NoLoop, N::None,         0},
    {"MP_calcPixelLocalContrast",             MP_calcPixelLocalContrast, 17, Cpu, -1, SliderScaled(500), LocS, LocG, 1, NoLoop, N::QuarterP1OffP3,  0},
    // The masked variant's curve lies in row 7 (row 2 is its "Details"
    // slider), so its spline slot is 7, not local contrast's 2.
    {"MP_calcPixelMaskLocalContrast",         MP_calcPixelMaskLocalContrast, 17, Cpu, -1, SliderScaled(500), MlcS, MlcG, 1, NoLoop, N::None, 0},
    {"MP_calcPixelLocalContour",              MP_calcPixelLocalContour, 17, Cpu, -1, SliderScaled(500), LcoS, LcoG, 3, NoLoop, N::HalfP1OffP3,  0},
    {"MP_calcPixelColorContrast",             MP_calcPixelColorContrast, 17, Cpu, -1, SliderScaled(500), CcoS, CcoG, 2, NoLoop, N::QuarterP1OffP3, 0},
    {"MP_calcPixelColorClouds",               MP_calcPixelColorClouds, 16, Dev,  -1, SliderScaled(500),  DnWinS,DnWinG, 1, NoLoop, N::None,             0},
    {"MP_calcPixelBalanceChroma",             MP_calcPixelBalanceChroma, 17, Cpu, -1, Fixed(0),          BchS, BchG, 3, NoLoop, N::None,        0},
    {"MP_calcPixelDeNoiseBanding",            MP_calcPixelDeNoiseBanding, 16, Dev,  -1, SliderScaled(500),  DnWinS,DnWinG, 1, NoLoop, N::None,             0},
    {"MP_calcPixelDeNoiseColor",              MP_calcPixelDeNoiseColor, 16, Cpu,  -1, SliderThird(50),    DnWinS,DnWinG, 2, NoLoop, N::None,             0},
    {"MP_calcPixelDeNoiseFlatten",            MP_calcPixelDeNoiseFlatten, 16, Cpu,  -1, SliderScaled(50),   DnWinS,DnWinG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelDeNoiseRecover",            MP_calcPixelDeNoiseRecover, 16, Cpu,  -1, SliderScaled(50),   DnWinS,DnWinG, 3, NoLoop, N::None,             Unprocessed},
    {"MP_calcPixelColorSmooth",               MP_calcPixelColorSmooth, 16, Cpu,  -1, SliderScaled(500),  -1, DnWinG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelSkySmooth",                 MP_calcPixelSkySmooth, 16, Dev,  -1, SliderScaled(500),  -1, DnWinG, 1, NoLoop, N::None,             0},
    {"MP_calcPixelImageBloom",                MP_calcPixelImageBloom, 17, Cpu,  -1, SliderScaled(500), IbS, IbG, 1, NoLoop, N::OffP1P4,        0},
    {"MP_calcPixelNeonLight",                 MP_calcPixelNeonLight, 17, Cpu,  -1, Fixed(0),           -1, NlG,3, NoLoop, N::None,             0},
    {"MP_calcPixelSharpen",                   MP_calcPixelSharpen,    16, Cpu,  4,  Fixed(1),           ShS, ShG,  2, NoLoop, N::OffP0P2,          0},
    {"MP_calcPixelHDSharpen",                 MP_calcPixelHDSharpen,  16, Cpu,  -1, Fixed(80),          ChdS, ChdG,  2, NoLoop, N::None,             0},
    {"MP_calcPixelHDLumSharpen",              MP_calcPixelHDLumSharpen, 16, Flag, 7,  Fixed(80),          HlsS, HlsG,  1, NoLoop, N::None,             0},
    {"MP_calcPixelMaskHDLumSharpen",          MP_calcPixelMaskHDLumSharpen, 16, Cpu,  -1, Fixed(80),    MhlS, MhlG,  1, NoLoop, N::None,             0},
    {"MP_calcPixelUHDLumSharpen",             MP_calcPixelUHDLumSharpen, 16, Cpu,  -1, Fixed(80),          HlsS, HlsG,  3, NoLoop, N::None,             0},
    {"MP_calcPixelU2HDLumSharpen",            MP_calcPixelU2HDLumSharpen, 16, Cpu,  -1, Fixed(100),         HlsS, HlsG,  3, NoLoop, N::None,             0},
    {"MP_calcPixelSubSharpen",                MP_calcPixelSubSharpen, 16, Cpu,  -1, Fixed(1),           -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelBasicTools",                MP_calcPixelBasicTools, 15, Cpu,  -1, Fixed(0),           MP_BASICTOOLS_SPLINE_ROW, MP_BASICTOOLS_GEOMETRY_ROW, 1, NoLoop, N::CentredP0P2OffP4, 0},
    {"MP_calcPixelHighlightProtect",          MP_calcPixelHighlightProtect, 15, Cpu,  -1, Fixed(0),           -1, MP_HIGHLIGHTPROTECT_GEOMETRY_ROW, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHighlightRecover",          MP_calcPixelHighlightRecover, 15, Cpu,  -1, Fixed(0),           -1, MP_HIGHLIGHTRECOVER_GEOMETRY_ROW, 1, NoLoop, N::None,             0},
    {"MP_calcPixelAddGrain",                  MP_calcPixelAddGrain,   17, Cpu,  -1, Fixed(0),           -1, AgG,  1, NoLoop, N::OffP0P3,          0},
    {"MP_calcPixelFractalGrain",              MP_calcPixelFractalGrain, 17, Cpu,  -1, Fixed(0),           -1, FgG,  3, NoLoop, N::None,             0},
    {"MP_calcPixelFractalHSVGrain",           MP_calcPixelFractalHSVGrain, 17, Cpu,  -1, Fixed(0),           -1, FgG,  3, NoLoop, N::None,             0},
    {"MP_calcPixelFractalHSLGrain",           MP_calcPixelFractalHSLGrain, 17, Cpu,  -1, Fixed(0),           -1, FgG,  3, NoLoop, N::None,             0},
    {"MP_calcPixelAnalogGrain",               MP_calcPixelAnalogGrain, 17, Cpu,  -1, Fixed(0),           -1, AnG,  2, NoLoop, N::None,             0},
    {"MP_calcPixelAnalogHSVGrain",            MP_calcPixelAnalogHSVGrain, 17, Cpu,  -1, Fixed(0),           -1, AnG,  2, NoLoop, N::None,             0},
    {"MP_calcPixelAnalogHSLGrain",            MP_calcPixelAnalogHSLGrain, 17, Cpu,  -1, Fixed(0),           -1, AnG,  2, NoLoop, N::None,             0},
    {"MP_calcPixelHSL",                       MP_calcPixelHSL, 15, Cpu,  -1, Fixed(0),           MP_HSL_SPLINE_ROW, MP_HSL_GEOMETRY_ROW,  1, NoLoop, N::CentredP0P2OffP4, 0},
    {"MP_calcPixelAdjustHSL",                 MP_calcPixelAdjustHSL, 15, Cpu,  -1, Fixed(0),           -1, MP_ADJUSTHSL_GEOMETRY_ROW,  2, NoLoop, N::None,             0},
    {"MP_calcPixelHueShift",                  MP_calcPixelHueShift, 15, Cpu,  -1, Fixed(0),           -1, MP_HUESHIFT_GEOMETRY_ROW,  2, NoLoop, N::CentredP0P5OffP6, 0},
    {"MP_calcPixelHueExpose",                 MP_calcPixelHueExpose, 15, Cpu,  -1, Fixed(0),           -1, MP_HUEEXPOSE_GEOMETRY_ROW,  2, NoLoop, N::CentredP0P5OffP6, 0},
    {"MP_calcPixelVignette",                  MP_calcPixelVignette, 15, Cpu,  -1, Fixed(0),           -1, MP_VIGNETTE_GEOMETRY_ROW,  1, NoLoop, N::None,             Whole},
    {"MP_calcPixelCenterLight",               MP_calcPixelCenterLight, 15, Cpu,  -1, Fixed(0),           -1, MP_CENTERLIGHT_GEOMETRY_ROW,  3, NoLoop, N::None,             Whole},
    {"MP_calcPixelLensCorrection",          MP_calcPixelLensCorrection, 18, Cpu,  -1, Fixed(0),           -1, LcG,2, NoLoop, N::None,             Whole},
    {"MP_calcPixelChromaticMove",           MP_calcPixelChromaticMove, 18, Cpu,  -1, Fixed(0),           -1, CmG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelFocus",                     MP_calcPixelFocus,      18, Cpu,  -1, SliderScaled(500),  -1, FoG, 2, NoLoop, N::None,          Whole},
    {"MP_calcPixelBokehBlur",                 MP_calcPixelBokehBlur,  18, Cpu,  -1, Fixed(256),         -1, BkG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelBokehLight",                MP_calcPixelBokehLight, 18, Cpu,  -1, Fixed(256),         -1, BkG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelTiltShift",                 MP_calcPixelTiltShift,  18, Cpu,  -1, SliderScaled(500),  -1, TsG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelTiltFog", MP_calcPixelTiltFog, 20, Cpu,  -1, Fixed(0),           -1, MP_TILT_FOG_GEOMETRY_ROW, 3, NoLoop, N::None,             Whole},
    {"MP_calcPixelFlash",                     MP_calcPixelFlash,      20, Cpu,  -1, Fixed(0),           -1, FlG, 3, NoLoop, N::None,             Whole},
    {"MP_calcPixelTiltColor",                 MP_calcPixelTiltColor,  18, Cpu,  -1, Fixed(0),           -1, TlcG,2, NoLoop, N::None,             Whole},
    {"MP_calcPixelTiltGamma",                 MP_calcPixelTiltGamma,  18, Cpu,  -1, Fixed(0),           -1, TgG,2, NoLoop, N::None,             Whole},
    {"MP_calcPixelBWcorrection",              MP_calcPixelBWcorrection, 17, Cpu, -1, Fixed(0),          -1, BwcG, 1, NoLoop, N::BwCorrection,     0},
    {"MP_calcPixelToneCalibrate",             MP_calcPixelToneCalibrate, 17, Cpu, -1, Fixed(0),         -1, TcG, 1, NoLoop, N::None,             0},
    {"MP_calcPixelRGBTransform",              MP_calcPixelRGBTransform, 15, Cpu,  -1, Fixed(0),           -1, MP_RGBTRANSFORM_GEOMETRY_ROW, 1, NoLoop, N::None,             0},
    {"MP_calcPixelAutoRGBTransform",          MP_calcPixelAutoRGBTransform, 17, Cpu, -1, Fixed(0),      -1, ArgbG, 1, NoLoop, N::None,             0},
    {"MP_calcPixelRetinex",                   MP_calcPixelRetinex,    3,  Cpu,  -1, Fixed(0),           TmS,TmG,1, NoLoop, N::None,             ToneMap},
    {"MP_calcPixelLumRetinex",                MP_calcPixelLumRetinex, 3,  Cpu,  -1, Fixed(0),           TmS,TmG,1, NoLoop, N::None,             ToneMap},
    {"MP_calcPixelHistogramEqualize",         MP_calcPixelHistogramEqualize, 17, Cpu, -1, Fixed(0),     -1, HeG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelWhitebalance",              MP_calcPixelWhitebalance, 15, Cpu,  -1, Fixed(0),           -1, MP_WHITEBALANCE_GEOMETRY_ROW, 2, NoLoop, N::Whitebalance,     0},
    {"MP_calcPixelGradationLagrange",         MP_calcPixelGradationLagrange, 15, Cpu,  -1, Fixed(0),           MP_GRADATIONLAGRANGE_SPLINE_ROW, MP_GRADATIONLAGRANGE_GEOMETRY_ROW,  1, NoLoop, N::IdentityCurve,    0},
    {"MP_calcPixelLogGradationLagrange",      MP_calcPixelLogGradationLagrange, 15, Cpu,  -1, Fixed(0),           MP_GRADATIONLAGRANGE_SPLINE_ROW, MP_GRADATIONLAGRANGE_GEOMETRY_ROW,  2, NoLoop, N::IdentityCurve,    0},
    {"MP_calcPixelAdjustLuminance",           MP_calcPixelAdjustLuminance, 15, Cpu,  -1, Fixed(0),           -1, MP_ADJUSTLUMINANCE_GEOMETRY_ROW,  3, NoLoop, N::None,             0},
    {"MP_calcPixelColorGradation",            MP_calcPixelColorGradation, 15, Cpu,  -1, Fixed(0),           MP_COLORGRADATION_SPLINE_ROW, MP_COLORGRADATION_GEOMETRY_ROW,  1, NoLoop, N::None,             0},
    {"MP_calcPixelLogColorGradation",         MP_calcPixelLogColorGradation, 15, Cpu,  -1, Fixed(0),           MP_COLORGRADATION_SPLINE_ROW, MP_COLORGRADATION_GEOMETRY_ROW,  2, NoLoop, N::None,             0},
    {"MP_calcPixelDynamicLuminance",          MP_calcPixelDynamicLuminance, 17, Cpu, -1, Fixed(0),      -1, DlG, 1, NoLoop, N::None,             0},
    {"MP_calcPixelDoubleDynamicLuminance",    MP_calcPixelDoubleDynamicLuminance, 17, Cpu, -1, Fixed(0), -1, DlG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelBleachBypass",              MP_calcPixelBleachBypass, 15, Cpu,  -1, Fixed(0),           MP_BLEACHBYPASS_SPLINE_ROW, MP_BLEACHBYPASS_GEOMETRY_ROW,  3, NoLoop, N::None,             0},
    {"MP_calcPixelPosterize",                MP_calcPixelPosterize,   19, Cpu,  -1, Fixed(0),           -1, PstG,3, NoLoop, N::None,             0},
    {"MP_calcPixelLightTuner",                MP_calcPixelLightTuner, 15, Cpu,  -1, SliderScaled(50),   -1, MP_LIGHTTUNER_GEOMETRY_ROW, 2, NoLoop, N::None,             0},
    {"MP_calcPixelWaxPaint",                  MP_calcPixelWaxPaint,   19, Cpu,  -1, SliderScaled(50),   -1, RelG,3, NoLoop, N::None,             0},
    {"MP_calcPixelGradientHDSharpen", MP_calcPixelGradientHDSharpen, 16, Cpu, -1, SliderScaled(50), GhdS, GhdG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelGradientSoften", MP_calcPixelGradientSoften, 16, Cpu, -1, SliderScaled(50), GhdS, GhdG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelKirlian",                   MP_calcPixelKirlian,    20, Cpu,  -1, PreviewScaled(25),  -1, KiG, 3, NoLoop, N::None,             Whole},
    {"MP_calcPixelFire",                      MP_calcPixelFire,       20, Cpu,  -1, PreviewScaled(25),  -1, FiG, 3, NoLoop, N::None,             Whole},
    {"MP_calcPixelSmoke",                     MP_calcPixelSmoke,      20, Cpu,  -1, PreviewScaled(25),  -1, SmG, 3, NoLoop, N::None,             Whole},
    {"MP_calcPixelSoftKirlian",               MP_calcPixelSoftKirlian, 20, Cpu, -1, PreviewScaled(25),  -1, SkG, 3, NoLoop, N::None,             Whole},
    {"MP_calcPixelFluidKirlian",              MP_calcPixelFluidKirlian, 20, Cpu, -1, PreviewScaled(25),  -1, FkG, 3, NoLoop, N::None,             Whole},
    {"MP_calcPixelSoftRelief",                MP_calcPixelSoftRelief, 15, Cpu,  -1, SliderScaled(50),   -1, MP_SOFTRELIEF_GEOMETRY_ROW, 3, NoLoop, N::None,             0},
    {"MP_calcPixelOelbild",                   MP_calcPixelOelbild,    19, Cpu,  -1, SliderScaled(50),   -1, OeG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelPaintbrush",                MP_calcPixelPaintbrush, 19, Cpu,  -1, PreviewScaled(5),   -1, PbG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelAquaPaintbrush",            MP_calcPixelAquaPaintbrush, 19, Cpu,  -1, PreviewScaled(5),   -1, PbG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelChalkPaint",                MP_calcPixelChalkPaint, 19, Cpu,  -1, Fixed(0),           -1, MP_CHALKPAINT_GEOMETRY_ROW, 3, NoLoop, N::None,             Whole},
    {"MP_calcPixelPlastics",                  MP_calcPixelPlastics,   19, Dev,  -1, SliderScaled(50),   -1, RelG,3, NoLoop, N::None,             0},
    {"MP_calcPixelAddReflector",              MP_calcPixelAddReflector, 15, Cpu,  -1, PreviewScaled(25),  -1, MP_ADDREFLECTOR_GEOMETRY_ROW, 2, NoLoop, N::None,             0},
    {"MP_calcPixelUnderWater",                MP_calcPixelUnderWater, 19, Cpu,  -1, Fixed(0),           -1, UwG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelColorSolarize",            MP_calcPixelColorSolarize, 19, Cpu,  -1, Fixed(0),           -1, SolG,3, NoLoop, N::None,             0},
    {"MP_calcPixelGreyscale",                 MP_calcPixelGreyscale,  15, Cpu,  -1, Fixed(0),           -1, MP_GREYSCALE_GEOMETRY_ROW, 2, NoLoop, N::None,             0},
    {"MP_calcPixelColorFilter",               MP_calcPixelColorFilter, 15, Cpu,  -1, Fixed(0),           -1, MP_COLORFILTER_GEOMETRY_ROW, 2, NoLoop, N::None,             0},
    {"MP_calcPixelNegative",                  MP_calcPixelNegative,   15, Cpu,  -1, Fixed(0),           -1, MP_NEGATIVE_GEOMETRY_ROW, 2, NoLoop, N::None,             0},
    {"MP_calcPixelGammaColor",                MP_calcPixelGammaColor, 15, Cpu,  -1, Fixed(0),           -1, MP_GAMMACOLOR_GEOMETRY_ROW, 3, NoLoop, N::None,             0},
    {"MP_calcPixelSigmoidColor",              MP_calcPixelSigmoidColor, 15, Cpu,  -1, Fixed(0),           -1, MP_SIGMOIDCOLOR_GEOMETRY_ROW, 3, NoLoop, N::None,             0},
    {"MP_calcPixelSepia",                     MP_calcPixelSepia,      15, Cpu,  -1, Fixed(0),           MP_SEPIA_MASK_ROW, MP_SEPIA_GEOMETRY_ROW, 1, NoLoop, N::None,             0},
    {"MP_calcPixelColorBalance",              MP_calcPixelColorBalance, 15, Cpu,  -1, Fixed(0),           -1, MP_COLORBALANCE_GEOMETRY_ROW, 1, NoLoop, N::ColorBalance,     0},
    {"MP_calcPixelColorExchange",             MP_calcPixelColorExchange, 15, Cpu,  -1, Fixed(0),           -1, MP_COLOREXCHANGE_GEOMETRY_ROW, 2, NoLoop, N::None,             0},
    {"MP_calcPixelColorPalette",              MP_calcPixelColorPalette, 15, Cpu,  -1, Fixed(0),           -1, MP_COLORPALETTE_GEOMETRY_ROW, 2, NoLoop, N::CentredP0P7OffP8, 0},
    {"MP_calcPixelColorSpectrum",             MP_calcPixelColorSpectrum,                15, Cpu,  -1, Fixed(0),           -1, MP_COLORSPECTRUM_GEOMETRY_ROW,  3, NoLoop, N::CentredP0P7OffP8, 0},
    {"MP_calcPixelExtendedColorSpectrum",     MP_calcPixelExtendedColorSpectrum,                15, Cpu,  -1, Fixed(0),           -1, MP_EXTENDEDCOLORSPECTRUM_GEOMETRY_ROW,  3, NoLoop, N::CentredP0P7OffP8, 0},
    {"MP_calcPixelMandelbrot",                MP_calcPixelMandelbrot, 19, Cpu,  -1, Fixed(1),           -1, MbG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelC64",                       MP_calcPixelC64,        19, Cpu,  -1, Fixed(0),           -1, C64G,3, NoLoop, N::None,             0},
    {"MP_calcPixelHalftone",                 MP_calcPixelHalftone,    19, Cpu,  -1, Fixed(0),           -1, HtG,3, NoLoop, N::None,             0},
    {"MP_calcPixelPainting",                  MP_calcPixelPainting,   19, Cpu,  -1, Fixed(0),           -1, PtG,3, NoLoop, N::None,             0},
    {"MP_calcPixelBubble",                    MP_calcPixelBubble,     19, Cpu,  -1, Fixed(0),           -1, BuG,3, NoLoop, N::None,             0},
    {"MP_calcPixelAirbag",                  MP_calcPixelAirbag, 18, Cpu,  -1, Fixed(0),           -1, AbG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelRotate",                    MP_calcPixelRotate, 18, Cpu,  -1, Fixed(0),           -1, RoG,2, NoLoop, N::None,             Whole},
    {"MP_calcPixelChromaticZoom",             MP_calcPixelChromaticZoom, 18, Cpu, -1, Fixed(0),          -1, CzG,2, NoLoop, N::None,             Whole},
    {"MP_calcPixelKaleidoskop",               MP_calcPixelKaleidoskop, 19, Cpu,  -1, Fixed(0),           -1, KaG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelAddFrame",                  MP_calcPixelAddFrame, 18, Cpu,  -1, Fixed(0),           -1, AfG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelTrapez",                  MP_calcPixelTrapez, 18, Cpu,  -1, Fixed(0),           -1, TzG,2, NoLoop, N::None,             Whole},
    {"MP_calcPixelOffset",                    MP_calcPixelOffset, 18, Cpu,  -1, Fixed(0),           -1, OfG,2, NoLoop, N::None,             Whole},
    {"MP_calcPixelPerspective",             MP_calcPixelPerspective, 18, Cpu,  -1, Fixed(0),           -1, PeG,2, NoLoop, N::None,             Whole},
    {"MP_calcPixelScissor",                   MP_calcPixelScissor, 18, Cpu,  -1, Fixed(0),           -1, ScG,2, NoLoop, N::None,             Whole},
    {"MP_calcPixelStretch",                   MP_calcPixelStretch, 18, Cpu,  -1, Fixed(0),           -1, StG,2, NoLoop, N::None,             Whole},
    {"MP_calcPixelHorizon",                   MP_calcPixelHorizon, 18, Cpu,  -1, Fixed(0),           -1, HoG,2, NoLoop, N::None,             Whole},
    {"MP_calcPixelPointilize",                MP_calcPixelPointilize, 19, Cpu,  -1, Fixed(0),           -1, PoG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelDissolve",                MP_calcPixelDissolve, 18, Cpu,  -1, Fixed(0),           -1, DsG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelHorMirror",                 MP_calcPixelHorMirror, 18, Cpu,  -1, Fixed(0),           -1, MiG,2, NoLoop, N::None,             Whole},
    {"MP_calcPixelVerMirror",                 MP_calcPixelVerMirror, 18, Cpu,  -1, Fixed(0),           -1, MiG,2, NoLoop, N::None,             Whole},
    {"MP_calcPixelTwirl",                     MP_calcPixelTwirl, 18, Cpu,  -1, Fixed(0),           -1, TwG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelMagnet",                  MP_calcPixelMagnet, 18, Cpu,  -1, Fixed(0),           -1, MgG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelWarp",                      MP_calcPixelWarp,       19, Dev,  -1, SliderScaled(500),  WarpS,WarpG,3, NoLoop, N::None,          Whole},
    {"MP_calcPixelDirBlur",                   MP_calcPixelDirBlur,    18, Cpu,  -1, PreviewScaled(500), DbS,DbG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelHorBlur",                   MP_calcPixelHorBlur,    18, Cpu,  -1, PreviewScaled(500), DbS,DbG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelVerBlur",                   MP_calcPixelVerBlur,    18, Cpu,  -1, PreviewScaled(500), DbS,DbG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelDirSharpen",                MP_calcPixelDirSharpen, 18, Cpu,  -1, PreviewScaled(500), DbS,DbG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelGradientSharpen",           MP_calcPixelGradientSharpen, 16, Cpu,  -1, Fixed(25),          -1, GsShG, 2, NoLoop, N::None,             Whole},
    {"MP_calcPixelKernelSharpen",             MP_calcPixelKernelSharpen, 16, Cpu,  -1, Fixed(25),          -1, KsG, 2, NoLoop, N::None,             Whole},
    {"MP_calcPixelKernelRGBSharpen",          MP_calcPixelKernelRGBSharpen, 16, Cpu,  -1, Fixed(25),          -1, KsG, 2, NoLoop, N::None,             Whole},
    {"MP_calcPixelLocalKernelSharpen",        MP_calcPixelLocalKernelSharpen, 16, Cpu,  -1, Fixed(16),          -1, LksG, 2, NoLoop, N::None,             Whole},
    {"MP_calcPixelRadialBlur",                MP_calcPixelRadialBlur, 18, Cpu,  -1, SliderScaled(200),  -1, RbG,3, NoLoop, N::RadialBlur,       Whole},
    {"MP_calcPixelWaveDistort",             MP_calcPixelWaveDistort, 18, Cpu,  -1, Fixed(0),           WdS, WdG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelBorder",                   MP_calcPixelBorder,      19, Cpu,  -1, Fixed(0),           -1, BrdG,1, NoLoop, N::None,             Whole},
    {"MP_calcPixelColorSpaceConversion",      MP_calcPixelColorSpaceConversion, 18, Flag, 5,  Fixed(0),           -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelSinCity",                   MP_calcPixelSinCity, 15, Cpu,  -1, Fixed(0),           -1, MP_SINCITY_GEOMETRY_ROW,  3, NoLoop, N::None,             0},
    {"MP_calcPixelInvSinCity",                MP_calcPixelInvSinCity, 15, Cpu,  -1, Fixed(0),           -1, MP_SINCITY_GEOMETRY_ROW,  3, NoLoop, N::None,             0},
    {"MP_calcPixelStars",                     MP_calcPixelStars,      20, Cpu,  -1, Fixed(0),           -1, StaG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelOrnament",                  MP_calcPixelOrnament,   19, Cpu,  -1, Fixed(0),           -1, OrG,3, NoLoop, N::None,             0},
    {"MP_calcPixelReflection", MP_calcPixelReflection, 20, Cpu,  -1, Fixed(0),           -1, MP_REFLECTION_GEOMETRY_ROW, 3, NoLoop, N::None,             0},
    {"MP_calcPixelMoon",                      MP_calcPixelMoon,       20, Cpu,  -1, Fixed(0),           -1, MoonG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelGlasStruct",              MP_calcPixelGlasStruct, 18, Cpu,  -1, Fixed(0),           -1, GlG,3, NoLoop, N::None,             0},
    {"MP_calcPixelCubify",                    MP_calcPixelCubify,     19, Cpu,  -1, Fixed(0),           -1, CuG,3, NoLoop, N::None,             0},
    {"MP_calcPixelLightBorder",             MP_calcPixelLightBorder, 20, Cpu,  -1, Fixed(0),           LbS,LbG,3, NoLoop, N::None,             0},
    {"MP_calcPixelLightWindow",             MP_calcPixelLightWindow, 20, Cpu,  -1, Fixed(0),           LwS,LwG,3, NoLoop, N::None,             0},
    {"MP_calcPixelFaultExposure",           MP_calcPixelFaultExposure, 20, Cpu,  -1, Fixed(0),           FeS,FeG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStructureTone",           MP_calcPixelStructureTone, 20, Cpu,  -1, Fixed(0),           StoS,StoG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStructureDust", MP_calcPixelStructureDust, 20, Cpu,  -1, Fixed(0),           -1, SduG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelStructureLight",          MP_calcPixelStructureLight, 20, Cpu,  -1, Fixed(0),           SliS,SliG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStructureGlow",           MP_calcPixelStructureGlow, 20, Cpu,  -1, Fixed(0),           SglS,SglG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStructureLaser",          MP_calcPixelStructureLaser, 20, Cpu,  -1, Fixed(0),           SlaS,SlaG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStructureSpot",           MP_calcPixelStructureSpot, 20, Cpu,  -1, Fixed(0),           -1, SspG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStructureFirework",       MP_calcPixelStructureFirework, 20, Cpu,  -1, Fixed(0),       -1, SfwG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStructureDouble",         MP_calcPixelStructureDouble, 20, Cpu,  -1, Fixed(0),         SdoS,SdoG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStructureFilmframe", MP_calcPixelStructureFilmframe, 20, Cpu,  -1, Fixed(0),           -1, SffG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelStructureProjection", MP_calcPixelStructureProjection, 20, Cpu,  -1, Fixed(0),           -1, SprG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelStructureVignette", MP_calcPixelStructureVignette, 20, Cpu,  -1, Fixed(0),           -1, SviG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelStructureCloth",            MP_calcPixelStructureCloth, 20, Cpu,  -1, Fixed(0),           -1, SclG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStructureLinen",            MP_calcPixelStructureLinen, 20, Cpu,  -1, Fixed(0),           -1, SclG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStructureCrack",            MP_calcPixelStructureCrack, 20, Cpu,  -1, Fixed(0),           -1, SclG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStructureStone",            MP_calcPixelStructureStone, 20, Cpu,  -1, Fixed(0),           -1, SstG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStructurePaper",            MP_calcPixelStructurePaper, 20, Cpu,  -1, Fixed(0),           -1, SpaG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStructureMetal",            MP_calcPixelStructureMetal, 20, Cpu,  -1, Fixed(0),           -1, SmeG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStructureWave",             MP_calcPixelStructureWave, 20, Cpu,  -1, Fixed(0),           -1, SwaG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStructurePuzzle",           MP_calcPixelStructurePuzzle, 20, Cpu,  -1, Fixed(0),           -1, SpuG,3, NoLoop, N::None,             0},
    {"MP_calcPixelAging",                    MP_calcPixelAging,       19, Cpu,  -1, Fixed(0),           -1, AgeG,2, NoLoop, N::None,             0},
    {"MP_calcPixelAddMicroStructure", MP_calcPixelAddMicroStructure, 20, Cpu,  -1, Fixed(0),           -1, MsG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelFlags",                     MP_calcPixelFlags,      19, Cpu,  -1, Fixed(0),           -1, MP_FLAGS_GEOMETRY_ROW, 3, NoLoop, N::None,             0},
    {"MP_calcPixelMotiv",                     MP_calcPixelMotiv,      19, Cpu,  -1, Fixed(0),           -1, MP_MOTIV_GEOMETRY_ROW, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHWMotiv",                   MP_calcPixelHWMotiv,    19, Cpu,  -1, Fixed(0),           -1, MP_MOTIV_GEOMETRY_ROW, 3, NoLoop, N::None,             0},
    {"MP_calcPixelBlackWhite",               MP_calcPixelBlackWhite,  19, Cpu,  -1, SliderScaled(500),  -1, BwG,3, NoLoop, N::None,             0},
    {"MP_calcPixelLensFlare",                 MP_calcPixelLensFlare,  20, Cpu,  -1, Fixed(0),           -1, LensG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelLensGlow",                  MP_calcPixelLensGlow,   20, Cpu,  -1, Fixed(0),           -1, LensG, 3, NoLoop, N::None,             0},
    {"MP_calcPixelRain", MP_calcPixelRain, 20, Cpu,  -1, Fixed(0),           -1, MP_RAIN_GEOMETRY_ROW, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHatching",                  MP_calcPixelHatching,   19, Cpu,  -1, Fixed(0),           -1, MP_HATCHING_GEOMETRY_ROW, 3, NoLoop, N::None,             0},
    {"MP_calcPixelSnow", MP_calcPixelSnow, 20, Cpu,  -1, Fixed(0),           -1, MP_SNOW_GEOMETRY_ROW, 3, NoLoop, N::None,             0},
    {"MP_calcPixelAirBubbles",                MP_calcPixelAirBubbles, 19, Cpu,  -1, Fixed(0),           -1, TbG,3, NoLoop, N::None,             0},
    {"MP_calcPixelSoapBubbles",               MP_calcPixelSoapBubbles,19, Cpu,  -1, Fixed(0),           -1, TbG,3, NoLoop, N::None,             0},
    {"MP_calcPixelRegenbogen", MP_calcPixelRegenbogen, 20, Cpu,  -1, Fixed(0),           -1, MP_REGENBOGEN_GEOMETRY_ROW, 3, NoLoop, N::None,             0},
    {"MP_calcPixelPolarLight", MP_calcPixelPolarLight, 20, Cpu,  -1, Fixed(0),           -1, MP_POLAR_LIGHT_GEOMETRY_ROW, 3, NoLoop, N::None,             0},
    {"MP_calcPixelPopart",                   MP_calcPixelPopart,      19, Cpu,  -1, Fixed(0),           -1, PopG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelPsycho",                   MP_calcPixelPsycho,      19, Cpu,  -1, Fixed(0),           PsyS, PsyG,3, NoLoop, N::None,             0},
    {"MP_calcPixelSoftAstroDetail",           MP_calcPixelSoftAstroDetail, 17, Cpu,  -1, Fixed(0),           -1, SaG,2,  NoLoop, N::None,             0},
    {"MP_calcPixelSoftContrast",              MP_calcPixelSoftContrast, 17, Cpu,  -1, Fixed(0),           SfS,SfG,1,  NoLoop, N::HalfP1OffP3,      0},
    {"MP_calcPixelLuminanceContrast",         MP_calcPixelLuminanceContrast, 15, Cpu,  -1, Fixed(0),           MP_LUMINANCECONTRAST_SPLINE_ROW, MP_LUMINANCECONTRAST_GEOMETRY_ROW,  2, NoLoop, N::None,             0},
    {"MP_calcPixelSoftDetail",                MP_calcPixelSoftDetail, 17, Cpu,  -1, Fixed(0),           SfS,SfG,1,  NoLoop, N::HalfP1OffP3,      0},
    {"MP_calcPixelSoftContour",               MP_calcPixelSoftContour, 17, Cpu,  -1, Fixed(0),           SfS,SfG,3,  NoLoop, N::None,             0},
    {"MP_calcPixelSoftRGBContrast",           MP_calcPixelSoftRGBContrast, 17, Cpu,  -1, Fixed(0),           SrS,SrG,3,  NoLoop, N::ZeroP1OffP3,      0},
    {"MP_calcPixelSoftBorderlight",           MP_calcPixelSoftBorderlight, 17, Cpu,  -1, Fixed(0),           SbS,SbG,2,  NoLoop, N::None,             0},
    {"MP_calcPixelRemoveArtifacts",           MP_calcPixelRemoveArtifacts, 17, Cpu,  -1, Fixed(0),           -1, RaG,3, NoLoop, N::None,             0},
    {"MP_calcPixelDitherFS",                  MP_calcPixelDitherFS,   17, Cpu,  -1, Fixed(0),           -1, DfG,3, NoLoop, N::None,             0},
    {"MP_calcPixelPolygonize",                MP_calcPixelPolygonize, 19, Cpu,  -1, SliderScaled(50),   -1, PgG,3, NoLoop, N::None,             0},
    {"MP_calcPixelpercentbwpoint",            MP_calcPixelpercentbwpoint, 15, Cpu,  -1, Fixed(0),           -1, MP_PERCENTBWPOINT_GEOMETRY_ROW, 3, NoLoop, N::None,             0},
    {"MP_calcPixelErode",                     MP_calcPixelErode,      17, Cpu,  -1, Fixed(10),          MoS,MoG,3, NoLoop, N::None,             0},
    {"MP_calcPixelDilate",                    MP_calcPixelDilate,     17, Cpu,  -1, Fixed(10),          MoS,MoG,3, NoLoop, N::None,             0},
    {"MP_calcPixelDoppler",                   MP_calcPixelDoppler,    17, Cpu,  -1, Fixed(10),          DoS,DoG,3, NoLoop, N::None,             0},
    {"MP_calcPixelRedEyes",                   MP_calcPixelRedEyes,    15, Cpu,  -1, Fixed(0),           -1, MP_REDEYES_GEOMETRY_ROW, 2, NoLoop, N::OffP0P1,          0},
    {"MP_calcPixelStyleIndianSummer",         MP_calcPixelStyleIndianSummer, 19, Cpu,  -1, PreviewScaled(500), -1, InsG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStyleButtercream",          MP_calcPixelStyleButtercream, 19, Cpu,  -1, PreviewScaled(50),  -1, BcG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStyleHolga",                MP_calcPixelStyleHolga, 19, Cpu,  -1, PreviewScaled(80),  -1, HgG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStyleOrton",                MP_calcPixelStyleOrton, 19, Cpu,  -1, PreviewScaled(100), -1, OtG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStyleLomo",                 MP_calcPixelStyleLomo,  19, Cpu,  -1, PreviewScaled(100), -1, LoG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStyleDragan",               MP_calcPixelStyleDragan, 19, Cpu,  -1, PreviewScaled(500), -1, DrG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStyleLithPrint",            MP_calcPixelStyleLithPrint, 19, Cpu,  -1, PreviewScaled(500), -1, LpG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStyleInfrared",             MP_calcPixelStyleInfrared, 19, Cpu,  -1, PreviewScaled(500), -1, IrG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStyleHighKey",              MP_calcPixelStyleHighKey, 19, Cpu,  -1, PreviewScaled(500), -1, HkG,3, NoLoop, N::None,             0},
    {"MP_calcPixelStyleLowKey",               MP_calcPixelStyleLowKey, 19, Cpu,  -1, PreviewScaled(500), -1, LkG,3, NoLoop, N::None,             0},
    {"MP_calcPixelFotoMosaik",                MP_calcPixelFotoMosaik, 19, Cpu,  -1, Fixed(0),           -1, FmG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelThemeMosaik",               MP_calcPixelThemeMosaik,19, Cpu,  -1, Fixed(0),           -1, FmG,3, NoLoop, N::None,             Whole},
    {"MP_calcPixelStyleCross",                MP_calcPixelStyleCross, 19, Cpu,  -1, PreviewScaled(500), -1, CrG,3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRaverage",                MP_calcPixelHDRaverage,                4,  Cpu,  -1, Fixed(0),           -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelFastHDRentropy",            MP_calcPixelFastHDRentropy,                4,  Cpu,  -1, Fixed(0),           -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelFastHDRdistance",           MP_calcPixelFastHDRdistance,                4,  Cpu,  -1, Fixed(0),           -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelFastHDRrgrbgb",             MP_calcPixelFastHDRrgrbgb,                4,  Cpu,  -1, Fixed(0),           -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRlumentropy",             MP_calcPixelHDRlumentropy,                4,  Flag, 8,  SliderScaled(50),   -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRlumrgb",                 MP_calcPixelHDRlumrgb,                4,  Flag, 9,  SliderScaled(50),   -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRlinear",                 MP_calcPixelHDRlinear,                4,  Flag, 10, SliderScaled(50),   -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRloglinear",              MP_calcPixelHDRloglinear,                4,  Flag, 11, SliderScaled(50),   -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRquadriclinear",          MP_calcPixelHDRquadriclinear,                4,  Flag, 12, SliderScaled(50),   -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRsatlig",                 MP_calcPixelHDRsatlig,                4,  Flag, 13, SliderScaled(50),   -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelFastHDRabsdist",            MP_calcPixelFastHDRabsdist,                4,  Cpu,  -1, Fixed(0),           -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRdetail",                 MP_calcPixelHDRdetail,                4,  Cpu,  -1, SliderScaled(50),   -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRrgbdetail",              MP_calcPixelHDRrgbdetail,                4,  Cpu,  -1, SliderScaled(50),   -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelFastHDRrgbabsdist",         MP_calcPixelFastHDRrgbabsdist,                4,  Cpu,  -1, Fixed(0),           -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelFastHDRmaxentropy",         MP_calcPixelFastHDRmaxentropy,                4,  Cpu,  -1, Fixed(0),           -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRfocusstackpsflum",       MP_calcPixelHDRfocusstackpsflum,                4,  Cpu,  -1, SliderScaled(50),   -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRfocusstackpsfrgb",       MP_calcPixelHDRfocusstackpsfrgb,                4,  Cpu,  -1, SliderScaled(50),   -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRfocusstacklin",          MP_calcPixelHDRfocusstacklin,                4,  Cpu,  -1, SliderScaled(50),   -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRfocusstacklum",          MP_calcPixelHDRfocusstacklum,                4,  Cpu,  -1, SliderScaled(50),   -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRfocusstackrgb",          MP_calcPixelHDRfocusstackrgb, 4,  Cpu,  -1, SliderScaled(50),   -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRfocusstackvar",          MP_calcPixelHDRfocusstackvar, 4,  Cpu,  -1, SliderScaled(50),   -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRfocusstackmse",          MP_calcPixelHDRfocusstackmse, 4,  Cpu,  -1, SliderScaled(50),   -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRfocusstackmce",          MP_calcPixelHDRfocusstackmce, 4,  Cpu,  -1, SliderScaled(50),   -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRfocusstackpyramidmse",   MP_calcPixelHDRfocusstackpyramidmse,                4,  Cpu,  -1, SliderScaled(50),   -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRfocusstackpyramidmce",   MP_calcPixelHDRfocusstackpyramidmce,                4,  Cpu,  -1, SliderScaled(50),   -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRfocusstackpyramidrgb",   MP_calcPixelHDRfocusstackpyramidrgb,                4,  Cpu,  -1, SliderScaled(50),   -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRfocusstackpyramidvar",   MP_calcPixelHDRfocusstackpyramidvar,                4,  Cpu,  -1, SliderScaled(50),   -1, -1, 3, NoLoop, N::None,             0},
    {"MP_calcPixelHDRlinBlurHorVer",          MP_calcPixelHDRlinBlurHorVer, 4,  Cpu,  -1, Slider(),           -1, -1, 3, NoLoop, N::None,             0},
};

} // namespace

// Direct access by table position, without a search. The index must lie in 0 to MP_KERNEL_COUNT -
// 1 and is not checked, so a caller with a name should use MP_FindKernel instead. The reference
// points into the constant table, stays valid for the whole run and must not be freed.
const SKernelRecord &MP_KernelRecord(int index)
{
    // Positions follow the row order of the table: index 0 is MP_calcPixelCombinedPrePass and
    // index 1 is MP_calcPixelRAWGeometry. Inserting a row in the middle shifts every index after
    // it.
    return kKernels[index];
}

// Searches the table from the top for an exact, case-sensitive name and returns a pointer into it,
// or nullptr when there is none. The cost grows with the position of the row, so a caller that
// needs the record often should keep the pointer, which stays valid.
const SKernelRecord *MP_FindKernel(const char *name)
{
    // strcmp must not be given a null pointer, so a null name is answered here in the same way as
    // an unknown one. MP_KernelRecordOrDefault relies on this and passes its argument on without a
    // test of its own.
    if (name == nullptr)
        return nullptr;
    // The walk covers all MP_KERNEL_COUNT elements, so the table needs exactly that many rows.
    // With one too many it does not compile; with one too few the last element is zero-filled and
    // has no name for strcmp to read. Adding or removing a kernel means changing the count with
    // it.
    for (const SKernelRecord &record : kKernels) {
        // strcmp returns 0 for equal strings, and the whole name has to match:
        // MP_calcPixelDeNoiseHD does not find MP_calcPixelDeNoiseHDx or the other way round. With
        // two rows of one name the upper one would win and the lower could be reached by index
        // alone.
        if (std::strcmp(record.m_pszName, name) == 0)
            return &record;
    }
    // Reached when no row has the name. The caller has to test for nullptr before using the
    // record, or call MP_KernelRecordOrDefault, which does not return null.
    return nullptr;
}

// For callers that need settings for whatever name they get. An unknown or null name yields the
// fallback record instead of a failure, so a misspelt kernel name does not show up here; code that
// has to notice it must look at the driver or use MP_FindKernel.
const SKernelRecord &MP_KernelRecordOrDefault(const char *name)
{
    // Static, because the function hands out a reference that must outlive the call; it is set up
    // once and shared by all callers. The null driver means there is nothing to run on the
    // processor. Family 0 occurs in no table row, and the constant radius of 500 is larger than
    // that of any Fixed row, the largest being 256.
    static const SKernelRecord unknown = {"", nullptr, 0, Dev, -1, Fixed(500), -1, -1, 3, NoLoop, N::None, 0};
    // MP_FindKernel already covers a null name, so both cases that lead to the fallback arrive
    // here as one null pointer.
    const SKernelRecord *record = MP_FindKernel(name);
    // Both branches are objects of the same type with static lifetime, so the expression yields a
    // reference to one of them and copies nothing. Returning a record built on the spot would
    // leave the caller with a dangling reference.
    return record != nullptr ? *record : unknown;
}

// Counts the rows that have a driver, going through the table on each call. The result equals
// MP_KERNEL_COUNT when no row has nullptr in its driver column, and falls by one for each row that
// does.
int MP_BuiltKernelCount()
{
    int count = 0;
    // The comparison binds tighter than the conditional and the assignment comes last, so each row
    // adds 1 or 0. The lambda of MP_calcPixelGaussAura counts like any other driver, since it is
    // stored as a function pointer.
    for (const SKernelRecord &record : kKernels)
        count += record.m_pfnDriver != nullptr ? 1 : 0;
    return count;
}

// The inverse of the flag column: from a position in MP_KernelForceCPU to the name of the kernel
// it belongs to. Flag 5 gives MP_calcPixelColorSpaceConversion and flag 3 gives
// MP_calcPixelDeNoiseMedian, although that row is Cpu, because the device column is not looked at.
// The string belongs to the table.
const char *MP_KernelForceCPUName(int flag)
{
    // The flags do not appear in rising order in the table: 3 comes first, then 6, 1 and 0. The
    // search therefore cannot stop early at a higher number and goes on until it finds a match or
    // the end. Each flag number should stand in one row only, as the first match is returned.
    for (const SKernelRecord &record : kKernels) {
        // The test for 0 or more keeps out the -1 of rows without a flag. Without it, a call with
        // -1 would match the first row and return MP_calcPixelCombinedPrePass instead of nullptr.
        if (record.m_iForceFlag >= 0 && record.m_iForceFlag == flag)
            return record.m_pszName;
    }
    // Reached for a negative flag and for a number that no row carries, such as 14, since the
    // table uses 0 to 13. A caller that loops over the flags has to expect null before it uses the
    // name as a string.
    return nullptr;
}
