// One operator of a post-processing stack and its parameters: the same
// records serve the operator definitions, the operators of a stack and the
// values the pipeline hands to a kernel. Parameter k of an operator becomes
// the kernel's parameter row k, so the order of `vecParameters` is what a
// kernel reads in each row (sliders, positions, lines, splines, colours,
// combos, geometries).
#pragma once

#include <QString>
#include <QVector>

#include <cstdint>

// Category of an operator, chosen by the definition's type word (in quotes).
enum EPPOperatorType : int32_t
{
    eTYPE_TONEMAPPING = 0, // "tonemapping"
    eTYPE_ENHANCE = 1,     // "enhance"
    eTYPE_GEOMETRY = 2,    // "geometry"
    eTYPE_EXPOSURE = 3,    // "exposure"
    eTYPE_COLOR = 4,       // "color"
    eTYPE_SMOOTH = 5,      // "smooth"
    eTYPE_ARTWORK = 6,     // "artwork"
    eTYPE_MASK = 7,        // "mask"
};

// Kind of a parameter; the comment names the values that carry meaning.
enum EPPParameterType : uint32_t
{
    eSLIDER = 0, // [0] slider position 0..1
    ePOS = 1,    // [0] x, [1] y
    eSPLINE = 2, // curve points as x, y pairs
    eCOLOR = 3,  // [0] x, [1] y on the wheel, [2..4] red, green, blue
    eLINE = 4,   // [0] x1, [1] y1, [2] x2, [3] y2
    eCOMBO = 5,  // [0] layer blend method, [1] opacity in percent
    eGEO = 6,    // 32 geometry sets of 8 values
};

constexpr int PP_PARAMETER_VALUES = 256;
constexpr int PP_GEOMETRY_SETS = 32;
constexpr int PP_GEOMETRY_SET_VALUES = 8;

struct SPPParameter
{
    uint32_t eType = eSLIDER;
    float pfValues[PP_PARAMETER_VALUES] = {};
};

struct SPPOperator
{
    QString strKernel;
    uint32_t uiID = 0; // qHash(strKernel); computed on reading, never written
    QString strName;   // translated display name; empty when read from a preset
    int32_t eType = eTYPE_TONEMAPPING;
    bool bActive = true;
    int32_t iprecalcSmooth = 0;
    bool bReadBWPoint = false;
    bool bCalcBW = false;
    bool bCalcGradation = false;
    bool bPano = false; // set by the definition reader only
    // A stack holds up to MP_MAX_PARAMETER rows; a growing array keeps a copied
    // stack small instead of carrying room for 256 parameters per operator.
    QVector<SPPParameter> vecParameters;
};

// The operator id: Qt's string hash of the kernel name.
uint32_t PP_OperatorId(const QString &kernel);
