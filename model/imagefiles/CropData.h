// The crop and caption record the crop window fills for the saved result or
// for cropping the source images: the relative frame, the aspect preset, the
// composition helplines, the subtitle and the scale part. A plain record,
// copied by value.
#pragma once

#include "gui/toolkit/ClampedTypes.h"

#include <QMetaType>
#include <QString>

#include <cstdint>

// The aspect preset the frame follows and its value pair A : B (A the
// width part). The presets' display texts belong to the crop window's aspect
// list.
struct CAspectRatio
{
    // Preset identifiers in the order of the aspect list; 0 is a free frame,
    // 1 the image's own proportions, 2 values the user types.
    enum ERatios : int32_t
    {
        eFREE = 0,
        eFREE_AB_FIXED,
        eFREE_AB,
        eFOTO_10x7,
        eFOTO_7x10,
        eFOTO_13x9,
        eFOTO_9x13,
        eFOTO_13x10,
        eFOTO_10x13,
        eFOTO_15x10,
        eFOTO_10x15,
        eFOTO_18x13,
        eFOTO_13x18,
        eFOTO_19x13,
        eFOTO_13x19,
        eFOTO_24x18,
        eFOTO_18x24,
        eFOTO_30x20,
        eFOTO_20x30,
        eMITTELFORMAT_KLEINST,
        eMITTELFORMAT_KLEINST_HOCH,
        eMITTELFORMAT_KLASSISCH,
        eMITTELFORMAT_RECHTECKIG,
        eMITTELFORMAT_RECHTECKIG_HOCH,
        eMITTELFORMAT_GROSS,
        eMITTELFORMAT_GROSS_HOCH,
        ePOCKET_FILM,
        ePOCKET_FILM_HOCH,
        eINSTAMATIC_FILM,
        eKLEINBILD_HALBFORMAT,
        eMINOX_FILM,
        eMINOX_FILM_HOCH,
        ePORTRAET_2x1,
        ePORTRAET_1x2,
        ePORTRAET_3x2,
        ePORTRAET_2x3,
        ePORTRAET_4x3,
        ePORTRAET_3x4,
        eDIN_A4,
        eDIN_A4_HOCH,
        eDIN_B4,
        eDIN_B4_HOCH,
        eDIN_C4,
        eDIN_C4_HOCH,
        eDIN_D4,
        eDIN_D4_HOCH,
        eGOLDENER_SCHNITT,
        eGOLDENER_SCHNITT_HOCH,
        ePOSTKARTE,
        ePOSTKARTE_HOCH,
        ePOSTKARTE_GROSS,
        ePOSTKARTE_GROSS_HOCH,
        ePOSTKARTE_US,
        ePOSTKARTE_US_HOCH,
        ePOSTKARTE_US_GROSS,
        ePOSTKARTE_US_GROSS_HOCH,
        eMONITOR_3x2,
        eMONITOR_2x3,
        eMONITOR_4x3,
        eMONITOR_3x4,
        eMONITOR_5x3,
        eMONITOR_3x5,
        eMONITOR_5x4,
        eMONITOR_4x5,
        eMONITOR_16x9,
        eMONITOR_9x16,
        eMONITOR_16x10,
        eMONITOR_10x16,
        eMONITOR_17x10,
        eMONITOR_10x17,
        eMONITOR_25x16,
        eMONITOR_16x25
    };
    static constexpr int32_t kCount = 72;

    // Stores `id` and both values, each clamped to 1.0..999.99.
    void SetValues(float a, float b, ERatios id);
    // The preset's values (free: 1 : 1; the image's proportions for
    // eFREE_AB_FIXED; 1 : 1 for eFREE_AB until the user types). An id
    // outside the presets keeps the current id and leaves both values at -1.
    void SetRatio(int32_t id);

    ERatios eRatio = eFREE;
    // The image's proportions, shorter side 1; only the constructor of the
    // crop record and the crop window's reset set them.
    float fImageA = 1.0f;
    float fImageB = 1.0f;
    // The active preset's A : B (A the width part).
    float fValueA = 1.0f;
    float fValueB = 1.0f;
};

// Combo-box item data carry preset ids under this name.
Q_DECLARE_METATYPE(CAspectRatio::ERatios)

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
