// One colour layer of the colour window: the colour range it selects (a hue
// and a saturation window above a value threshold, with a soft edge) and
// where that range goes (hue, saturation, value and two contrasts), the
// sliders' double-click reset values, the image positions of the last picks
// and a few flags. Every float lies in 0..1; hue 0 and 1 are both red. The
// field names are also the settings keys, written in this order.
#pragma once

#include <QPointF>

class QColor;
class QSettings;

// A relative hue (turns) with whole turns added or taken away so that it
// lies in [0, 1); exactly 1 becomes 0. NaN stays NaN.
float WrapRelativeHue(double x);

struct SColorLayerSettings
{
    // State part (kept by the editor's reset).
    bool m_bActive = false;
    bool m_bSrcFirstSet = true; // no source colour picked yet
    bool m_bDstFirstSet = true; // no destination colour set by a pick yet
    bool m_bShowModifiedMask = false;
    bool m_bShowSrcBaseCtrls = false;
    QPointF m_pntSrcImagePosRel = QPointF(-1.0, -1.0); // picture-relative; (-1, -1) = none
    QPointF m_pntDstImagePosRel = QPointF(-1.0, -1.0);
    // Settings part.
    bool m_bInverted = false;
    float m_fSrcHue = 0.0f; // centre of the hue window
    float m_fSrcHueMin = 0.95f;
    float m_fSrcHueMax = 0.05f; // min > max: the window wraps through red
    float m_fSrcHueReset = 0.0f;
    float m_fSrcSat = 0.9f; // centre of the saturation window
    float m_fSrcSatMin = 0.8f;
    float m_fSrcSatMax = 1.0f;
    float m_fSrcSatReset = 0.9f;
    float m_fSrcVal = 1.0f; // darker pixels fade out of the selection
    float m_fSrcValReset = 1.0f;
    float m_fSrcSoftness = 0.5f;
    float m_fDstHue = 0.0f; // the centre of the source hue window moves here
    float m_fDstHueReset = 0.0f;
    float m_fDstSat = 0.9f;
    float m_fDstSatReset = 0.9f;
    float m_fDstVal = 1.0f;
    float m_fDstValReset = 1.0f;
    float m_fDstSatContrast = 0.5f; // 0.5 neutral
    float m_fDstValContrast = 0.5f;

    // Every field to its default, built the documented way: state fields,
    // floats zeroed, softness and contrasts 0.5, a source pick of pure red,
    // and the clamped source colour copied into the reset values and into
    // the destination.
    void Reset();
    // The source window around the colour's HSV hue and saturation
    // (hue -0.05..+0.05, saturation -0.2..+0.2), the value threshold at its
    // value; the position is remembered as the source pick's.
    void SetSrcFromColor(const QColor &color, const QPointF &posRel);
    // Destination hue and saturation from the colour; the destination value
    // stays. The position is remembered as the destination pick's.
    void SetDstFromColor(const QColor &color, const QPointF &posRel);
    // The source window: hue, saturation and value clamped to 0..1, the hue
    // window hue + dh0 .. hue + dh1 (wrapped), the saturation window
    // s + ds0 .. s + ds1 (within 0.1..1), and both centres recentred.
    void SetSrcWindow(float hue, float sat, float val, float dh0, float dh1, float ds0, float ds1);
    // m_fSrcHue and m_fSrcSat become the centres of their windows; a hue
    // window through red is centred going clockwise from its minimum.
    void RecentreSrcWindow();
    // The hue window's extent below and above its centre, one turn added
    // where the window wraps, wrapped into 0..1 like a hue.
    float GetHueWidthBelow() const;
    float GetHueWidthAbove() const;
    // The clamped source (destination) hue, saturation and value into the
    // reset values.
    void SetSrcResetValues();
    void SetDstResetValues();
    // What a pick on the image does to the layer. The first source pick
    // activates it, sets the reset values to the picked colour and, while no
    // destination was set, takes the colour as destination too; a later pick
    // first keeps the current window in the reset values. Destination picks
    // work the same way on the destination.
    void PickSrcColor(const QColor &color, const QPointF &posRel);
    void PickDstColor(const QColor &color, const QPointF &posRel);

    // The settings part (invert flag and the 19 floats) equal, floats by
    // value: a NaN never equals.
    bool IsEqualSettings(const SColorLayerSettings &other) const;

    // The 27 keys in field order into (from) the group `settings` is open
    // at. Loading takes each field's current value as the default, so a
    // missing key leaves it unchanged; so does a float that is no finite
    // number. Floats are clamped to 0..1, pick positions to -1..1.
    void tSave(QSettings &settings) const;
    void tLoad(QSettings &settings);
};
