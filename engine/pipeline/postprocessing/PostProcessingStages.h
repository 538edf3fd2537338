// Pieces shared by the stages that run kernels with parameters of their own
// (optimizer, film type, virtual detail, grain): the parameter record with
// the pipeline's standard header, curve and layer rows, and the protection
// mask around a stage.
#pragma once

#include "engine/pipeline/postprocessing/PostProcessingSettings.h"

#include <cstdint>

struct MP_Params;
class CPostProcessing;

// Clears the whole record and writes the standard header: loopstep, the
// luminance weights, the preview scale and the kernel exponent.
void MP_InitStageParams(MP_Params &params, const SPostProcessingEngineValues &engine, float previewScaling);
// Clears parameter rows 0..10 and keeps the header.
void MP_ClearParameterRows(MP_Params &params);
// A luminance curve row: x = 0, 0.2, ..., 1 in values 0, 2, ..., 10 and the
// six y in values 1, 3, ..., 11.
void MP_SetCurveRow(float *row, float y0, float y1, float y2, float y3, float y4, float y5);
inline void MP_SetFlatCurveRow(float *row, float y) { MP_SetCurveRow(row, y, y, y, y, y, y); }
// A layer row: blend method in value 0, opacity in percent in value 1.
void MP_SetLayerRow(float *row, float method, float opacityPercent);
// Writes a stage's diagnostic line to standard output ("\r\n" ends it).
void MP_LogStageLine(const char *text);
// A timing line: "%11.4f ms <what>".
void MP_LogStageTime(const char *what, double ms);

// The SCA display: with per-pixel luminance on, the image becomes twice its
// smoothed luminance weights (wrapping above 65535, as the display always
// showed them); otherwise every pixel shows the luminance weights as a
// colour. Without work memory for the weights nothing changes.
void MP_ShowSCA(uint16_t *buffer, int width, int height);

// Protection of one stage: Begin builds the mask of `kind` in the optimizer
// buffers from the record's exposure series (nothing without a series or for
// a kind below 1); Finish restores the protected pixels from the snapshot and
// releases the optimizer buffers. A mask that was not made this time is never
// used: buffers left by someone else may hold another picture or size.
class CStageProtection
{
public:
    CStageProtection(const CPostProcessing &record, uint16_t *buffer, int width, int height, int fullWidth,
                     int fullHeight, int kind);
    void Finish();

private:
    uint16_t *m_pBuffer;
    int m_iWidth;
    int m_iHeight;
    int m_iKind;
    bool m_bMaskBuilt = false;
};
