#include "colormodule/ColorLayerSettings.h"

#include <QColor>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
float ClampSettingUnit(float x)
{
    return std::clamp(x, 0.0f, 1.0f);
}

// HSV of a colour as the layer uses it: an achromatic colour has no hue in
// Qt (-1), which the clamp makes red.
void HsvOf(const QColor &color, float &h, float &s, float &v)
{
    float hue = 0.0f, sat = 0.0f, val = 0.0f;
    color.toHsv().getHsvF(&hue, &sat, &val);
    h = ClampSettingUnit(hue);
    s = ClampSettingUnit(sat);
    v = ClampSettingUnit(val);
}

constexpr float kPickHueOffset = 0.05f;
constexpr float kPickSatOffset = 0.2f;
constexpr float kMinSatWindow = 0.1f; // a saturation window never starts below this

// The record's fields in settings order; exactly one member pointer is set.
struct SFieldKey
{
    const char *key;
    bool SColorLayerSettings::*b = nullptr;
    QPointF SColorLayerSettings::*p = nullptr;
    float SColorLayerSettings::*f = nullptr;
};
using S = SColorLayerSettings;
const SFieldKey kFields[] = {
    {"m_bActive", &S::m_bActive},
    {"m_bSrcFirstSet", &S::m_bSrcFirstSet},
    {"m_bDstFirstSet", &S::m_bDstFirstSet},
    {"m_bShowModifiedMask", &S::m_bShowModifiedMask},
    {"m_bShowSrcBaseCtrls", &S::m_bShowSrcBaseCtrls},
    {"m_pntSrcImagePosRel", nullptr, &S::m_pntSrcImagePosRel},
    {"m_pntDstImagePosRel", nullptr, &S::m_pntDstImagePosRel},
    {"m_bInverted", &S::m_bInverted},
    {"m_fSrcHue", nullptr, nullptr, &S::m_fSrcHue},
    {"m_fSrcHueMin", nullptr, nullptr, &S::m_fSrcHueMin},
    {"m_fSrcHueMax", nullptr, nullptr, &S::m_fSrcHueMax},
    {"m_fSrcHueReset", nullptr, nullptr, &S::m_fSrcHueReset},
    {"m_fSrcSat", nullptr, nullptr, &S::m_fSrcSat},
    {"m_fSrcSatMin", nullptr, nullptr, &S::m_fSrcSatMin},
    {"m_fSrcSatMax", nullptr, nullptr, &S::m_fSrcSatMax},
    {"m_fSrcSatReset", nullptr, nullptr, &S::m_fSrcSatReset},
    {"m_fSrcVal", nullptr, nullptr, &S::m_fSrcVal},
    {"m_fSrcValReset", nullptr, nullptr, &S::m_fSrcValReset},
    {"m_fSrcSoftness", nullptr, nullptr, &S::m_fSrcSoftness},
    {"m_fDstHue", nullptr, nullptr, &S::m_fDstHue},
    {"m_fDstHueReset", nullptr, nullptr, &S::m_fDstHueReset},
    {"m_fDstSat", nullptr, nullptr, &S::m_fDstSat},
    {"m_fDstSatReset", nullptr, nullptr, &S::m_fDstSatReset},
    {"m_fDstVal", nullptr, nullptr, &S::m_fDstVal},
    {"m_fDstValReset", nullptr, nullptr, &S::m_fDstValReset},
    {"m_fDstSatContrast", nullptr, nullptr, &S::m_fDstSatContrast},
    {"m_fDstValContrast", nullptr, nullptr, &S::m_fDstValContrast},
};
static_assert(std::size(kFields) == 27);

// The floats that IsEqualSettings compares: m_fSrcHue to m_fDstValContrast.
constexpr int kFirstSettingsFloat = 8;
} // namespace

float WrapRelativeHue(double x)
{
    // The test for 1 comes after rounding to float: a window centre of
    // 0.99999999 is red and must read 0, not 1.
    float r = static_cast<float>(x - std::floor(x));
    if (r >= 1.0f)
        r = 0.0f;
    return r;
}

void SColorLayerSettings::Reset()
{
    m_bActive = false;
    m_bSrcFirstSet = true;
    m_bDstFirstSet = true;
    m_bShowModifiedMask = false;
    m_bShowSrcBaseCtrls = false;
    m_pntSrcImagePosRel = QPointF(-1.0, -1.0);
    m_pntDstImagePosRel = QPointF(-1.0, -1.0);
    m_bInverted = false;
    for (const SFieldKey &field : kFields)
        if (field.f)
            this->*field.f = 0.0f;
    m_fSrcSoftness = 0.5f;
    m_fDstSatContrast = 0.5f;
    m_fDstValContrast = 0.5f;
    SetSrcFromColor(QColor(255, 0, 0), QPointF(-1.0, -1.0));
    SetSrcResetValues();
    m_fDstHue = m_fSrcHueReset;
    m_fDstSat = m_fSrcSatReset;
    m_fDstVal = m_fSrcValReset;
    SetDstResetValues();
}

void SColorLayerSettings::SetSrcFromColor(const QColor &color, const QPointF &posRel)
{
    float h = 0.0f, s = 0.0f, v = 0.0f;
    HsvOf(color, h, s, v);
    SetSrcWindow(h, s, v, -kPickHueOffset, kPickHueOffset, -kPickSatOffset, kPickSatOffset);
    m_pntSrcImagePosRel = posRel;
}

void SColorLayerSettings::SetDstFromColor(const QColor &color, const QPointF &posRel)
{
    float h = 0.0f, s = 0.0f, v = 0.0f;
    HsvOf(color, h, s, v);
    m_fDstHue = h;
    m_fDstSat = s;
    m_pntDstImagePosRel = posRel;
}

void SColorLayerSettings::SetSrcWindow(float hue, float sat, float val, float dh0, float dh1, float ds0, float ds1)
{
    // 1. The centre values, clamped.
    m_fSrcHue = ClampSettingUnit(hue);
    m_fSrcSat = ClampSettingUnit(sat);
    m_fSrcVal = ClampSettingUnit(val);
    // 2. The hue window, wrapped (in double, so that the offsets do not lose
    // the hue's last bits before the wrap).
    m_fSrcHueMin = ClampSettingUnit(WrapRelativeHue(double(m_fSrcHue) + dh0));
    m_fSrcHueMax = ClampSettingUnit(WrapRelativeHue(double(m_fSrcHue) + dh1));
    // 3. The saturation window.
    m_fSrcSatMin = std::clamp(m_fSrcSat + ds0, kMinSatWindow, 1.0f);
    m_fSrcSatMax = std::clamp(m_fSrcSat + ds1, kMinSatWindow, 1.0f);
    // 4.
    RecentreSrcWindow();
}

void SColorLayerSettings::RecentreSrcWindow()
{
    // A window through red has its centre half a turn away from the plain
    // mean of its ends.
    if (m_fSrcHueMin <= m_fSrcHueMax)
        m_fSrcHue = static_cast<float>((double(m_fSrcHueMin) + m_fSrcHueMax) / 2.0);
    else
        m_fSrcHue = ClampSettingUnit(WrapRelativeHue((double(m_fSrcHueMax) + 1.0 + m_fSrcHueMin) / 2.0));
    m_fSrcSat = static_cast<float>((double(m_fSrcSatMin) + m_fSrcSatMax) / 2.0);
}

float SColorLayerSettings::GetHueWidthBelow() const
{
    double width = double(m_fSrcHue) - m_fSrcHueMin;
    if (m_fSrcHueMin > m_fSrcHue)
        width += 1.0;
    return WrapRelativeHue(width);
}

float SColorLayerSettings::GetHueWidthAbove() const
{
    double width = double(m_fSrcHueMax) - m_fSrcHue;
    if (m_fSrcHueMax < m_fSrcHue)
        width += 1.0;
    return WrapRelativeHue(width);
}

void SColorLayerSettings::SetSrcResetValues()
{
    m_fSrcHueReset = ClampSettingUnit(m_fSrcHue);
    m_fSrcSatReset = ClampSettingUnit(m_fSrcSat);
    m_fSrcValReset = ClampSettingUnit(m_fSrcVal);
}

void SColorLayerSettings::SetDstResetValues()
{
    m_fDstHueReset = ClampSettingUnit(m_fDstHue);
    m_fDstSatReset = ClampSettingUnit(m_fDstSat);
    m_fDstValReset = ClampSettingUnit(m_fDstVal);
}

void SColorLayerSettings::PickSrcColor(const QColor &color, const QPointF &posRel)
{
    if (!m_bSrcFirstSet) {
        // The reset values keep the window as it was before this pick.
        SetSrcResetValues();
        SetSrcFromColor(color, posRel);
        return;
    }
    SetSrcFromColor(color, posRel);
    SetSrcResetValues();
    m_bActive = true;
    if (m_bDstFirstSet) {
        // A fresh layer starts by leaving the picked colour where it is.
        m_fDstHue = ClampSettingUnit(m_fSrcHue);
        m_fDstSat = ClampSettingUnit(m_fSrcSat);
        m_fDstVal = ClampSettingUnit(m_fSrcVal);
        SetDstResetValues();
        m_bDstFirstSet = false;
    }
    m_bSrcFirstSet = false;
}

void SColorLayerSettings::PickDstColor(const QColor &color, const QPointF &posRel)
{
    if (!m_bDstFirstSet) {
        SetDstResetValues();
        SetDstFromColor(color, posRel);
        return;
    }
    SetDstFromColor(color, posRel);
    SetDstResetValues();
    m_bDstFirstSet = false;
}

bool SColorLayerSettings::IsEqualSettings(const SColorLayerSettings &other) const
{
    if (m_bInverted != other.m_bInverted)
        return false;
    for (size_t i = kFirstSettingsFloat; i < std::size(kFields); ++i)
        if (!(this->*kFields[i].f == other.*kFields[i].f))
            return false;
    return true;
}

void SColorLayerSettings::tSave(QSettings &settings) const
{
    for (const SFieldKey &field : kFields) {
        const QString key = QLatin1String(field.key);
        if (field.b)
            settings.setValue(key, this->*field.b);
        else if (field.p)
            settings.setValue(key, this->*field.p);
        else
            settings.setValue(key, this->*field.f);
    }
}

void SColorLayerSettings::tLoad(QSettings &settings)
{
    // A file may hold anything: every float is held to 0..1 (a huge value
    // overflows the sliders' integer positions once shown), a value that is
    // no finite number keeps the field as it was, and a pick position lies
    // on the picture or is none.
    const auto finite = [](double x) { return std::isfinite(x); };
    for (const SFieldKey &field : kFields) {
        const QString key = QLatin1String(field.key);
        if (field.b) {
            this->*field.b = settings.value(key, this->*field.b).toBool();
        } else if (field.p) {
            const QPointF point = settings.value(key, this->*field.p).toPointF();
            this->*field.p = finite(point.x()) && finite(point.y())
                                 ? QPointF(std::clamp(point.x(), -1.0, 1.0), std::clamp(point.y(), -1.0, 1.0))
                                 : QPointF(-1.0, -1.0);
        } else {
            bool ok = false;
            const float value = settings.value(key, this->*field.f).toFloat(&ok);
            if (ok && finite(value))
                this->*field.f = ClampSettingUnit(value);
        }
    }
}
