/*
 * Holds the alignment values as process-wide variables and changes them as a group.
 * MP_UI_SetAlignQuality writes a set of fixed values and then one row of the preset table; the MTB
 * size has its own setter and is not touched by the quality. Save, restore and reset walk two
 * tables of pointers to the variables, so a new variable has to be entered there to take part.
 * Nothing here locks, so these calls must not overlap with a thread that reads or writes the
 * values.
 */
#include "engine/runtime/core/MP_AlignSettings.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_MergeSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_SettingsInit.h"

#include <cstdio>

// Zero until MP_UI_Init selects quality 1 and MTB size 4.
int MP_align_mtb_size = 0;
int MP_align_skip_on_no_change = 0;
int MP_align_rotate_singleskip = 0;
int MP_align_use_self_congruence = 0;
float MP_def_pic_min_equality = 0.0f;
float MP_align_minimum_improvement = 0.0f;
int MP_align_pass_reduce = 0;
int MP_align_zoom_predict_direction = 0;
float MP_def_pic_percentil_for_equal = 0.0f;
float MP_align_rotate_centerspan = 0.0f;
float MP_align_zoom_centerspan = 0.0f;
int MP_align_scroll_abtastrate = 0;
float MP_align_pass_min_gain = 0.0f;
int MP_align_scroll_same_limit_alt = 0;
// The header binds a second name, MP_align_maxpasses, to this variable by reference, as it does
// for six others here. A store through either name changes both, so the pointer tables list each
// variable once.
int MP_align_max_passes = 0;
int MP_align_scroll_same_limit = 0;
int MP_align_detail_same_limit = 0;
float MP_align_scroll_radius = 0.0f;
float MP_align_zoom_percent = 0.0f;
int MP_align_zoom_steps = 0;
int MP_align_zoom_centersteps = 0;
int MP_align_zoom_abtastrate = 0;
float MP_align_rotate_maxangle = 0.0f;
int MP_align_rotate_anglesteps = 0;
int MP_align_rotate_centersteps = 0;
int MP_align_rotate_abtastrate = 0;
int MP_align_abtastrate_a = 0;
int MP_align_abtastrate_b = 0;

namespace
{
// One row of kPresets. The rows are filled by position, so the field order here must match the
// order of the numbers there; two swapped fields of the same type would still compile.
struct AlignPreset
{
    int maxPasses;
    int scrollSameLimit;
    int detailSameLimit;
    float scrollRadius;
    float zoomPercent;
    int zoomSteps;
    int zoomCentersteps;
    // A higher rate means smaller steps: by the side / rate rule, a side of 4000 is stepped by 50
    // at rate 80 and by 20 at rate 200.
    int zoomRate;
    float rotateMaxAngle;
    int rotateAnglesteps;
    int rotateCentersteps;
    int rotateRate;
    int rateA;
    int rateB;
};

// Quality 0..4: more passes, wider searches and finer sampling.
const AlignPreset kPresets[5] = {
    {4, 20, 20, 0.06f, 0.08f, 10, 2, 80, 4.0f, 8, 1, 80, 80, 80},
    {5, 30, 30, 0.10f, 0.10f, 20, 3, 100, 5.0f, 10, 2, 100, 100, 100},
    {6, 40, 60, 0.16f, 0.12f, 30, 4, 100, 6.0f, 12, 3, 100, 100, 100},
    {7, 50, 90, 0.24f, 0.15f, 40, 5, 100, 7.0f, 14, 4, 100, 100, 100},
    {7, 70, 120, 0.30f, 0.20f, 360, 7, 200, 8.0f, 325, 7, 200, 200, 200},
};

// Prints the variables as they stand rather than the preset row, so it has to run after they are
// set. The pass and same-limit counts, the minimum gain per pass and the two centre sampling rates
// are not in the output.
void printAlignSettings(int quality)
{
    const char *dashes = "----------------------------------------- \r\n";
    std::printf("%s", dashes);
    std::printf("Align Quality: %d\r\n", quality);
    std::printf("%s", dashes);
    std::printf("MP_align_mtb_size              : %d\r\n", MP_align_mtb_size);
    std::printf("MP_align_skip_on_no_change     : %d\r\n", MP_align_skip_on_no_change);
    std::printf("MP_align_use_self_congruence   : %d\r\n", MP_align_use_self_congruence);
    std::printf("MP_align_pass_reduce           : %d\r\n", MP_align_pass_reduce);
    std::printf("\r\n");
    std::printf("MP_def_pic_min_equality        : %f\r\n", MP_def_pic_min_equality);
    std::printf("MP_align_minimum_improvement   : %f\r\n", MP_align_minimum_improvement);
    std::printf("MP_def_pic_percentil_for_equal : %f\r\n", MP_def_pic_percentil_for_equal);
    std::printf("\r\n");
    std::printf("MP_align_zoom_predict_direction: %d\r\n", MP_align_zoom_predict_direction);
    std::printf("\r\n");
    std::printf("MP_align_scroll_radius         : %f\r\n", MP_align_scroll_radius);
    std::printf("MP_align_scroll_abtastrate     : %d\r\n", MP_align_scroll_abtastrate);
    std::printf("\r\n");
    std::printf("MP_align_zoom_percent          : %f\r\n", MP_align_zoom_percent);
    std::printf("MP_align_zoom_steps            : %d\r\n", MP_align_zoom_steps);
    std::printf("MP_align_zoom_centersteps      : %d\r\n", MP_align_zoom_centersteps);
    std::printf("MP_align_zoom_abtastrate       : %d\r\n", MP_align_zoom_abtastrate);
    std::printf("MP_align_zoom_centerspan       : %f\r\n", MP_align_zoom_centerspan);
    std::printf("\r\n");
    std::printf("MP_align_rotate_maxangle       : %f\r\n", MP_align_rotate_maxangle);
    std::printf("MP_align_rotate_anglesteps     : %d\r\n", MP_align_rotate_anglesteps);
    std::printf("MP_align_rotate_centersteps    : %d\r\n", MP_align_rotate_centersteps);
    std::printf("MP_align_rotate_abtastrate     : %d\r\n", MP_align_rotate_abtastrate);
    std::printf("MP_align_rotate_centerspan     : %f\r\n", MP_align_rotate_centerspan);
    std::printf("MP_align_rotate_singleskip     : %d\r\n", MP_align_rotate_singleskip);
    std::printf("%s", dashes);
}
} // namespace

namespace
{
// Every alignment value, in declaration order, for save and restore.
int *const kIntValues[] = {&MP_align_mtb_size, &MP_align_skip_on_no_change, &MP_align_rotate_singleskip,
                           &MP_align_use_self_congruence, &MP_align_pass_reduce, &MP_align_zoom_predict_direction,
                           &MP_align_scroll_abtastrate, &MP_align_scroll_same_limit_alt, &MP_align_max_passes,
                           &MP_align_scroll_same_limit, &MP_align_detail_same_limit, &MP_align_zoom_steps,
                           &MP_align_zoom_centersteps, &MP_align_zoom_abtastrate, &MP_align_rotate_anglesteps,
                           &MP_align_rotate_centersteps, &MP_align_rotate_abtastrate, &MP_align_abtastrate_a,
                           &MP_align_abtastrate_b};
// The index ties a variable to its slot in g_savedFloats, as in the integer table, so the order is
// free but must not change between a save and its restore.
float *const kFloatValues[] = {&MP_def_pic_min_equality, &MP_align_minimum_improvement,
                               &MP_def_pic_percentil_for_equal, &MP_align_rotate_centerspan,
                               &MP_align_zoom_centerspan, &MP_align_pass_min_gain, &MP_align_scroll_radius,
                               &MP_align_zoom_percent, &MP_align_rotate_maxangle};
// Taken from the tables themselves, so a new entry lengthens the save buffers and the loops
// together.
constexpr int kIntCount = sizeof(kIntValues) / sizeof(kIntValues[0]);
constexpr int kFloatCount = sizeof(kFloatValues) / sizeof(kFloatValues[0]);
// One slot, zero at start: a restore without an earlier save sets every value to zero, like a
// reset.
int g_savedInts[kIntCount] = {};
float g_savedFloats[kFloatCount] = {};
} // namespace

// Overwrites the previous save, so pairs of save and restore cannot be nested: an inner save
// replaces the values the outer restore would need.
void MP_SaveAlignSettings()
{
    for (int i = 0; i < kIntCount; ++i)
        g_savedInts[i] = *kIntValues[i];
    for (int i = 0; i < kFloatCount; ++i)
        g_savedFloats[i] = *kFloatValues[i];
}

// Leaves the saved copy in place, so the same state can be restored more than once.
void MP_RestoreAlignSettings()
{
    for (int i = 0; i < kIntCount; ++i)
        *kIntValues[i] = g_savedInts[i];
    for (int i = 0; i < kFloatCount; ++i)
        *kFloatValues[i] = g_savedFloats[i];
}

// Brings back the state before MP_UI_Init, the MTB size included. The saved copy is not cleared,
// so a later restore still brings back the old values.
void MP_ResetAlignSettings()
{
    for (int *v : kIntValues)
        *v = 0;
    for (float *v : kFloatValues)
        *v = 0.0f;
}

void MP_UI_SetAlignMTBSize(int size)
{
    // Anything but 2 or 6 becomes 4, so 0, 3 and 8 all give 4. The debug line below prints the
    // stored size, not the requested one.
    MP_align_mtb_size = (size == 2 || size == 6) ? size : 4;
    if (MP_UI_GetDebugLevel() != 0)
        std::printf("MP_UI_SetAlignMTBSize: %d\r\n", MP_align_mtb_size);
}

int MP_UI_GetAlignMTBSize()
{
    return MP_align_mtb_size;
}

void MP_UI_SetAlignQuality(int quality)
{
    // Must come before the table lookup, since kPresets has only rows 0..4. Quality 7 becomes 1,
    // which gives 5 passes and a scroll radius of 0.10.
    if (quality < 0 || quality > 4)
        quality = 1;
    // These values are the same for every quality; they are written each time so that a call also
    // undoes changes made to them since the last one.
    MP_align_skip_on_no_change = 1;
    MP_align_rotate_singleskip = 1;
    MP_align_use_self_congruence = 0;
    MP_def_pic_min_equality = 0.5f;
    MP_align_minimum_improvement = 0.001f;
    MP_align_pass_reduce = 0;
    MP_align_zoom_predict_direction = 0;
    MP_def_pic_percentil_for_equal = 0.99f;
    MP_align_rotate_centerspan = 1.0f;
    MP_align_zoom_centerspan = 1.0f;
    MP_align_scroll_abtastrate = 37;
    MP_align_pass_min_gain = 0.002f;
    MP_align_scroll_same_limit_alt = 2147483647;

    const AlignPreset &p = kPresets[quality];
    MP_align_max_passes = p.maxPasses;
    MP_align_scroll_same_limit = p.scrollSameLimit;
    MP_align_detail_same_limit = p.detailSameLimit;
    MP_align_scroll_radius = p.scrollRadius;
    MP_align_zoom_percent = p.zoomPercent;
    MP_align_zoom_steps = p.zoomSteps;
    MP_align_zoom_centersteps = p.zoomCentersteps;
    MP_align_zoom_abtastrate = p.zoomRate;
    MP_align_rotate_maxangle = p.rotateMaxAngle;
    MP_align_rotate_anglesteps = p.rotateAnglesteps;
    MP_align_rotate_centersteps = p.rotateCentersteps;
    MP_align_rotate_abtastrate = p.rotateRate;
    MP_align_abtastrate_a = p.rateA;
    MP_align_abtastrate_b = p.rateB;

    // Comes last so that the printout shows the new values, with the quality after its correction.
    if (MP_UI_GetDebugLevel() != 0)
        printAlignSettings(quality);
}
