// The crop and caption record the crop window fills for the saved result or
// for cropping the source images: the relative frame, the aspect preset, the
// composition helplines, the subtitle and the scale part. A plain record,
// copied by value.
#pragma once

#include "gui/toolkit/ClampedTypes.h"

#include <QString>

#include <cstdint>

// The aspect preset the frame follows; the preset table itself belongs to the
// crop window's aspect list.
struct CAspectRatio
{
    // Preset identifiers 0..71 in the order of the aspect list; 0 is a free
    // frame.
    enum ERatios : int32_t
    {
        eFREE = 0
    };

    ERatios eRatio = eFREE;
    // The image's proportions, shorter side 1; only the constructor of the
    // crop record and the crop window's reset set them.
    float fImageA = 1.0f;
    float fImageB = 1.0f;
    // The active preset's A : B (A the width part).
    float fValueA = 1.0f;
    float fValueB = 1.0f;
};

struct SCropData
{
    SCropData();
    // Every field to its default except the image ratio of `aspect`.
    void SetDefaults();

    bool bCrop;
    // Fractions of the image's width and height, limits 0..1.
    SClampedRectF rectCrop;
    // Width over height of the active aspect; -1 for a free frame (0 or less
    // reads as free).
    float fAspectRatio;
    // 0.381966 golden section or spiral, 0.333333 thirds, -1 none.
    float fHelplineRatio;
    bool bCenterMark;
    bool bCenterCrop;
    bool bHelplineFlipX;
    bool bHelplineFlipY;
    // 0 none, 1 lines, 2 golden spiral.
    int32_t iHelplineType;
    CAspectRatio aspect;
    bool bTextBottom;
    // The saved result darkens a box behind the subtitle.
    bool bTextBackground;
    // The scale part, written by the scale-and-save window.
    bool bScale;
    float fScale;
    int32_t iScalePreset;
    int32_t iSourceWidth;
    int32_t iSourceHeight;
    // Size after scaling; below 1 means no scaling.
    int32_t iTargetWidth;
    int32_t iTargetHeight;
    int32_t iUserWidth;
    int32_t iUserHeight;
    // 0 small, 1 medium, 2 large.
    int32_t iTextSize;
    QString strText;
    QString strFont;
};
