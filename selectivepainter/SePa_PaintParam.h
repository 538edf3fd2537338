// The brush of one mask slot: its size over a pixel range that depends on
// the picture, its opacity, edge detection and softness, whether it grows a
// region or casts rays, and how a pick compares pixels (colour, luminance or
// detail) with which tolerance. Values are stored relative to their ranges;
// the engine form (SSePa_EngineBrush) carries them mapped.
#pragma once

#include "selectivepainter/SePa_Params.h"

#include <cstdint>

// The edited values of a brush, also its defaults.
struct SSePa_BrushValues
{
    bool m_bRayCastEnabled = false; // true: rays from the centre; false: region growth
    int32_t m_iPickMode = 1;        // 1 colour, 2 luminance, 3 detail
    float m_fBrushSizeRel = 0.49505049f;
    float m_fOpacityRel = 0.5f;
    float m_fEdgeDetectRel = 0.5f;
    float m_fSoftnessRel = 0.5f;
    float m_fToleranceRel = 0.5f;
};

// The defaults of a family's slot (CSePa_MaskDescription::EType); the
// fallback brush and anything unknown get the common defaults.
SSePa_BrushValues SePa_DefaultBrush(int32_t family, int slot);

// The largest brush in pixels for a picture of width x height: 1414 on 24
// megapixels and above, smaller with the picture's diagonal, at least 2;
// 707 without a picture (a side not positive).
int32_t SePa_BrushSizeMaxFor(int width, int height);

// The brush as the engine takes it.
struct SSePa_EngineBrush
{
    int32_t iPickMode = 1;
    int32_t iBrushType = 2; // 1 ray casting, 2 region growth
    int32_t iBrushSize = 2; // pixels
    float fBrushSizeRel = 0.0f; // iBrushSize / 1414, clamped to 0..1
    float fOpacity = 0.0f;
    float fEdgeDetect = 0.0f;
    float fSoftness = 0.0f;
    float fTolerance = 0.0f;
};

class CSePa_PaintParam : public SSePa_ParamBase, public SSePa_BrushValues
{
public:
    // Group codes 7..12 (PaintParam of each family), 0 for the fallback.
    CSePa_PaintParam(int32_t groupCode, int32_t index, const SSePa_BrushValues &defaults);

    // The ranges unset (pixels 2..2, floats 0..1) and the values back to the
    // defaults.
    void Reset();
    // The pixel range for the current picture; the relative values stay, so
    // a brush keeps its relative size across pictures.
    void InitRange(int32_t brushSizeMax);
    // Clamped to 0..1.
    void SetBrushSizeRel(float rel);
    SSePa_EngineBrush GetEngineBrush() const;
    // The brush size in pixels over the current range.
    int32_t BrushSizePixels() const;
    const SSePa_BrushValues &Defaults() const { return m_Defaults; }

    // The seven values into the settings' current group (a project's brush
    // group, or "PaintParam_User" of a brush file).
    void SaveData(QSettings &settings) const;
    // Each value read with the current one as default. Files of version
    // exactly 2.0 may say "m_bPickLuminanceEnabled" instead of pick mode 2.
    void LoadData(QSettings &settings, int versionMajor, int versionMinor);

    // Set for the current picture; a project saves only brushes with it.
    bool bRangeSet = false;
    int32_t iBrushSizeMin = 2;
    int32_t iBrushSizeMax = 2;
    float fOpacityMin = 0.0f, fOpacityMax = 1.0f;
    float fEdgeDetectMin = 0.0f, fEdgeDetectMax = 1.0f;
    float fSoftnessMin = 0.0f, fSoftnessMax = 1.0f;
    float fToleranceMin = 0.0f, fToleranceMax = 1.0f;

private:
    SSePa_BrushValues m_Defaults;
};

// The distance in picture pixels between two stamps of one stroke: a
// quarter of the brush size, 1..5.
int32_t SePa_StampSpacing(const CSePa_PaintParam &brush);
