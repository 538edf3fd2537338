// The values of the exposure alignment, set as a group by
// MP_UI_SetAlignQuality (presets 0..4) and read by the alignment passes.
// "abtastrate" values are sampling rates: a side of the image is stepped
// through with side / rate (at least 1). Plain process-wide variables.
#pragma once

extern int MP_align_mtb_size; // 2, 4 or 6 levels (MP_UI_SetAlignMTBSize)
extern int MP_align_skip_on_no_change;
extern int MP_align_rotate_singleskip;
extern int MP_align_use_self_congruence;
extern float MP_def_pic_min_equality;
extern float MP_align_minimum_improvement;
extern int MP_align_pass_reduce;
extern int MP_align_zoom_predict_direction;
extern float MP_def_pic_percentil_for_equal;
extern float MP_align_rotate_centerspan;
extern float MP_align_zoom_centerspan;
extern int MP_align_scroll_abtastrate;
extern float MP_align_pass_min_gain;      // summed improvement below which the passes stop
extern int MP_align_scroll_same_limit_alt; // never reached in practice (largest int)

extern int MP_align_max_passes; // passes while MP_UI_GetAlignGenetic is set
extern int MP_align_scroll_same_limit;
extern int MP_align_detail_same_limit;
extern float MP_align_scroll_radius;
extern float MP_align_zoom_percent;
extern int MP_align_zoom_steps;
extern int MP_align_zoom_centersteps;
extern int MP_align_zoom_abtastrate;
extern float MP_align_rotate_maxangle; // degrees
extern int MP_align_rotate_anglesteps;
extern int MP_align_rotate_centersteps;
extern int MP_align_rotate_abtastrate;
extern int MP_align_abtastrate_a; // sampling rate of the zoom search at the image centre
extern int MP_align_abtastrate_b; // sampling rate of the rotation search at the image centre

// Names under which the alignment passes know some of these values.
inline int &MP_align_maxpasses = MP_align_max_passes;
inline int &MP_align_scroll_stopcount = MP_align_scroll_same_limit;
inline int &MP_align_scroll_stopcount_inner = MP_align_scroll_same_limit_alt;
inline int &MP_align_detail_stopcount = MP_align_detail_same_limit;
inline float &MP_align_pass_min_improvement = MP_align_pass_min_gain;
inline int &MP_align_zoom_centerabtastrate = MP_align_abtastrate_a;
inline int &MP_align_rotate_centerabtastrate = MP_align_abtastrate_b;
