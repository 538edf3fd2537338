/*
 * Holds a picker's value as one fixed array of points whose meaning depends on m_iType: places in
 * the image, a curve's control points, a colour or the quads of geometry shapes. Typed, preset and
 * file values are written into that array through SetPoint or StoreColor, while the mirrors change
 * it in place. UpdatePreview then renders the array into the label, and valueUpdated tells
 * listeners to read it again. Storing comes first in the slots, because both the drawing and the
 * listeners read the array. A second array keeps the defaults, which ResetToDefaults feeds back
 * through the same setters.
 */
#include "tools/picker/HDRPositionPicker.h"

#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/view/MP_ColorWheel.h"
#include "engine/view/MP_PositionPicker.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/SpinBoxes.h"
#include "gui/toolkit/SettingsFiles.h"
#include "model/CurrentExposureSeries.h"
#include "model/ExposureSeries.h"
#include "platform/PlainIni.h"

#include <QImage>
#include <QSettings>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <vector>

namespace
{
// Six curve points of a preset: x and y of each.
struct SCurveRow
{
    float x[6];
    float y[6];
};

// A macro because an array member cannot be initialized from another array, only from a braced
// list; it is undefined right after the table.
#define EVEN_X {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}

// The first index is the category, 0 for gradation and 1 for effect. Row order is tied to the
// combo boxes, whose index 0 is "custom": gradation row 2, under exposed, is combo index 3. Moving
// a row therefore changes what a stored preset index selects.
const SCurveRow kCurveRows[2][kCurvePresetRows] = {
    // Gradation curves.
    {
        {EVEN_X, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},    // linear
        {EVEN_X, {0.0f, 0.27f, 0.52f, 0.74f, 0.9f, 1.0f}}, // over exposed
        {EVEN_X, {0.0f, 0.08f, 0.2f, 0.39f, 0.7f, 1.0f}},  // under exposed
        {EVEN_X, {0.0f, 0.26f, 0.45f, 0.55f, 0.75f, 1.0f}}, // compress
        {EVEN_X, {0.0f, 0.1f, 0.35f, 0.65f, 0.9f, 1.0f}},  // expand
        {EVEN_X, {0.0f, 0.4f, 0.49f, 0.51f, 0.6f, 1.0f}},  // compress intense
        {EVEN_X, {0.2f, 0.0f, 0.3f, 0.7f, 1.0f, 0.8f}},    // overexpand
        {EVEN_X, {0.0f, 0.2f, 0.4f, 0.65f, 0.88f, 1.0f}},  // bright light
        {EVEN_X, {0.0f, 0.12f, 0.35f, 0.6f, 0.8f, 1.0f}},  // deep shadow
        {{0.0f, 0.2f, 0.27f, 0.73f, 0.8f, 1.0f}, {0.0f, 0.16f, 0.33f, 0.67f, 0.84f, 1.0f}}, // artwork
        {EVEN_X, {1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f}},    // inverted
    },
    // Effect curves.
    {
        {EVEN_X, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}},     // flat
        {EVEN_X, {0.0f, 0.02f, 0.04f, 0.2f, 0.8f, 1.0f}},   // lights
        {EVEN_X, {0.0f, 0.15f, 0.85f, 0.85f, 0.15f, 0.0f}}, // midtones
        {EVEN_X, {1.0f, 0.8f, 0.2f, 0.04f, 0.02f, 0.0f}},   // shadows
        {{0.0f, 0.15f, 0.3f, 0.7f, 0.85f, 1.0f}, {1.0f, 0.8f, 0.3f, 0.3f, 0.8f, 1.0f}}, // extremes
        {EVEN_X, {0.0f, 0.1f, 0.35f, 0.65f, 0.9f, 1.0f}},   // constant low
        {EVEN_X, {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f}},   // cut extremes
        {EVEN_X, {1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 0.0f}},     // protect light
        {EVEN_X, {0.0f, 0.8f, 1.0f, 1.0f, 1.0f, 1.0f}},     // protect shadow
        {EVEN_X, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f}},     // protect light & shadow
        {EVEN_X, {0.5f, 0.9f, 1.0f, 1.0f, 0.9f, 0.5f}},     // centered
    },
};
#undef EVEN_X

// The tables as full 128-point values, made once.
struct SCurvePresets
{
    // The constructor fills points 0 to 5 only. DetectPreset compares and comboBoxIndexChanged
    // copies all kPickerPoints, so the remaining points count too, with the value they were
    // initialized to.
    SPickerPoint rows[2][kCurvePresetRows][kPickerPoints];

    SCurvePresets()
    {
        for (int category = 0; category < 2; ++category)
        {
            for (int row = 0; row < kCurvePresetRows; ++row)
            {
                for (int k = 0; k < 6; ++k)
                    rows[category][row][k] = {kCurveRows[category][row].x[k], kCurveRows[category][row].y[k]};
            }
        }
    }
};

const SCurvePresets &Presets()
{
    // Built on the first call and kept until the program ends, so the pointers CurvePreset hands
    // out stay valid.
    static const SCurvePresets presets;
    return presets;
}

// Largest difference allowed in each coordinate, not a distance. It is small enough to tell linear
// from bright light, whose fifth points differ by 0.08 in y.
constexpr float kPresetTolerance = 0.05f;

// Rounds down to a level: 0.5 gives 127.5 and so 127, while 1.0 gives 255. Nothing is clamped, so
// the channel has to be within 0..1 already.
int Level(float channel) { return static_cast<int>(std::floor(channel * 255.0f)); }

// The picture's background level in each channel.
constexpr int kPictureBackground = 0x2E00;
// Control points of a curve, the ones curve files and mirrors carry.
constexpr int kCurvePoints = 6;

// The current series when it holds an image of a known, non-empty size.
const CExposureSeries *SeriesWithImage()
{
    const CExposureSeries *series = g_pCurrentExposureSeries;
    // ~0u marks a size that is not known yet. Ruling out zero matters as well, since
    // AdaptToImageSize divides by the width.
    if (!series || series->m_iWidth == 0 || series->m_iHeight == 0 || series->m_iWidth == ~0u ||
        series->m_iHeight == ~0u)
        return nullptr;
    return series;
}

// A stored value as a float, when it is a finite number.
bool FiniteFloat(const QVariant &value, float &out)
{
    bool ok = false;
    const float f = value.toFloat(&ok);
    // The conversion flag is not enough, because Qt parses "nan" and "inf" successfully. On
    // failure `out` keeps its old value.
    if (!ok || !std::isfinite(f))
        return false;
    out = f;
    return true;
}

QString CurveKey(char axis, int k) { return QString(QLatin1Char(axis)) + QString::number(k); }
} // namespace

// Reflects the curve left to right. Taking the points in reverse keeps x ascending: in under
// exposed, point 1 at (0.2, 0.08) becomes point 4 at (0.8, 0.08). The copy is needed because the
// loop overwrites points it still has to read.
void MirrorCurveHorizontal(SPickerPoint *points)
{
    SPickerPoint old[kCurvePoints];
    std::memcpy(old, points, sizeof(old));
    for (int k = 0; k < kCurvePoints; ++k)
        points[k] = {1.0f - old[kCurvePoints - 1 - k].x, old[kCurvePoints - 1 - k].y};
}

// Flips y alone, so the points keep their order and x; a y of 0.27 becomes 0.73.
void MirrorCurveVertical(SPickerPoint *points)
{
    for (int k = 0; k < kCurvePoints; ++k)
        points[k].y = 1.0f - points[k].y;
}

// Returns null for anything outside the table. comboBoxIndexChanged relies on this: "custom"
// arrives as row -1 and no selection as row -2.
const SPickerPoint *CurvePreset(int category, int row)
{
    if (category < 0 || category > 1 || row < 0 || row >= kCurvePresetRows)
        return nullptr;
    return Presets().rows[category][row];
}

// In a colour picker x and y are a position on the wheel and `index` is ignored; one call rewrites
// the whole colour. For the other types an index past the array stores nothing.
void HDRPositionPicker::SetPoint(float x, float y, unsigned index)
{
    if (m_iType == ePickerColor)
    {
        float red = 0.0f;
        float green = 0.0f;
        float blue = 0.0f;
        MP_ColorWheelPosToRGB(x, y, &red, &green, &blue);
        m_aPoints[0] = {x, y};
        // Colour layout: point 0 is the wheel position, point 1 holds red and green, and the x of
        // point 2 holds blue. The channels are stored as whole levels, so they agree with the
        // numbers in the spin boxes.
        m_aPoints[1] = {Level(red) / 255.0f, Level(green) / 255.0f};
        m_aPoints[2].x = Level(blue) / 255.0f;
        ShowColorInSpinBoxes(Level(red), Level(green), Level(blue));
        return;
    }
    if (index < kPickerPoints)
        m_aPoints[index] = {x, y};
    if (index == 0)
        ShowPositionInSpinBoxes();
}

void HDRPositionPicker::SetDefaultPoint(float x, float y, unsigned index)
{
    if (index < kPickerPoints)
        m_aDefaultPoints[index] = {x, y};
}

// Copies the points as plain floats, x before y, so `values` needs room for 2 * kPickerPoints of
// them. This depends on SPickerPoint being exactly two floats.
void HDRPositionPicker::GetPoints(float *values) const { std::memcpy(values, m_aPoints, sizeof(m_aPoints)); }

void HDRPositionPicker::GetDefaultPoints(float *values) const
{
    std::memcpy(values, m_aDefaultPoints, sizeof(m_aDefaultPoints));
}

void HDRPositionPicker::GetPointQuad(float *x0, float *y0, float *x1, float *y1, float *x2, float *y2, float *x3,
                                     float *y3, int quad) const
{
    if (quad < 0 || quad >= kPickerPoints / 4)
        return;
    float *const outputs[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    for (int k = 0; k < 4; ++k)
    {
        // Quad q covers points 4q to 4q + 3, so quad 2 reads points 8 to 11.
        const SPickerPoint &point = m_aPoints[4 * quad + k];
        // Callers may pass null for a value they do not need.
        if (outputs[2 * k])
            *outputs[2 * k] = point.x;
        if (outputs[2 * k + 1])
            *outputs[2 * k + 1] = point.y;
    }
}

void HDRPositionPicker::SetPointQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                                     int quad)
{
    if (quad < 0 || quad >= kPickerPoints / 4)
        return;
    const float values[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    // Going through SetPoint means that writing quad 0 also refreshes the position spin boxes.
    for (int k = 0; k < 4; ++k)
        SetPoint(values[2 * k], values[2 * k + 1], static_cast<unsigned>(4 * quad + k));
}

void HDRPositionPicker::SetColor(float red, float green, float blue)
{
    if (m_iType == ePickerColor)
        SetColorRGB(Level(red), Level(green), Level(blue));
}

void HDRPositionPicker::SetColorRGB(int red, int green, int blue)
{
    if (m_iType != ePickerColor)
        return;
    // Not done through SetPoint, which would compute the levels back from the wheel position and
    // could change them.
    StoreColor(m_aPoints, red, green, blue);
    ShowColorInSpinBoxes(red, green, blue);
}

void HDRPositionPicker::SetDefaultColor(float red, float green, float blue)
{
    if (m_iType == ePickerColor)
        SetDefaultColorRGB(Level(red), Level(green), Level(blue));
}

void HDRPositionPicker::SetDefaultColorRGB(int red, int green, int blue)
{
    if (m_iType == ePickerColor)
        StoreColor(m_aDefaultPoints, red, green, blue);
}

void HDRPositionPicker::StoreColor(SPickerPoint *points, int red, int green, int blue)
{
    // The levels exactly, and the wheel position the search finds nearest.
    float x = 0.0f;
    float y = 0.0f;
    MP_ColorWheelRGBToPos(red / 255.0f, green / 255.0f, blue / 255.0f, &x, &y);
    points[0] = {x, y};
    points[1] = {red / 255.0f, green / 255.0f};
    points[2].x = blue / 255.0f;
}

void HDRPositionPicker::SetPresetSelection(int category, int index)
{
    // 1. The combo of the category applies a different row through its
    //    slot; the other category's combo, where one exists, is put away.
    if (m_iType == ePickerSpline)
    {
        GUI::CComboBox *shown = category == 1 ? m_pEffectCombo : m_pGradationCombo;
        GUI::CComboBox *other = category == 1 ? m_pGradationCombo : m_pEffectCombo;
        // setCurrentIndex signals only on a change of row, and the slot has loaded the new points
        // by the time step 2 copies them. An index outside the combo leaves both the row and the
        // curve alone.
        if (shown && index >= 0 && index < shown->count())
            shown->setCurrentIndex(index);
        if (other)
        {
            other->hide();
            other->setEnabled(false);
        }
    }
    // 2. A preset chosen here is the curve's default.
    m_iPresetCategory = category;
    m_iPresetIndex = index;
    std::memcpy(m_aDefaultPoints, m_aPoints, sizeof(m_aPoints));
}

// Finds the first preset of the current category that the curve matches and returns its combo
// index, or 0 for "custom". For example, a curve equal to over exposed except for a second y of
// 0.30 fails linear (0.10 away) but passes row 1 (0.03 away), so the result is 2. Other picker
// types just return the index already shown.
int HDRPositionPicker::DetectPreset()
{
    if (m_iType != ePickerSpline)
        return shownPresetIndex();
    int detected = 0;
    for (int row = 0; row < kCurvePresetRows && detected == 0; ++row)
    {
        const SPickerPoint *preset = CurvePreset(m_iPresetCategory, row);
        if (!preset)
            break;
        bool matches = true;
        for (int k = 0; k < kPickerPoints && matches; ++k)
        {
            matches = std::fabs(m_aPoints[k].x - preset[k].x) <= kPresetTolerance &&
                      std::fabs(m_aPoints[k].y - preset[k].y) <= kPresetTolerance;
        }
        if (matches)
            detected = row + 1;
    }
    // Shown without applying: the curve stays as it is.
    if (GUI::CComboBox *combo = m_iPresetCategory == 1 ? m_pEffectCombo : m_pGradationCombo)
    {
        // Unblocked, the slot would replace a curve that is merely close to a preset with the
        // exact preset and emit valueUpdated.
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(detected);
    }
    return detected;
}

// Apart from splines, the defaults are stored without emitting valueUpdated here, and `repaint`
// decides whether the preview follows.
void HDRPositionPicker::ResetToDefaults(bool repaint)
{
    switch (m_iType)
    {
    case ePickerPosition:
        SetPoint(m_aDefaultPoints[0].x, m_aDefaultPoints[0].y, 0);
        break;
    case ePickerLine:
    case ePickerTriangle:
        for (unsigned k = 0; k < (m_iType == ePickerLine ? 2u : 3u); ++k)
            SetPoint(m_aDefaultPoints[k].x, m_aDefaultPoints[k].y, k);
        break;
    case ePickerSpline:
        // A change of combo row makes its slot load the points, repaint and emit, so the repaint
        // below is skipped and `repaint` has no say.
        SetPresetSelection(m_iPresetCategory, m_iPresetIndex);
        return;
    case ePickerColor:
        // Reads the channels from points 1 and 2; the wheel position is then searched again from
        // them.
        SetColorRGB(static_cast<int>(m_aDefaultPoints[1].x * 255.0f), static_cast<int>(m_aDefaultPoints[1].y * 255.0f),
                    static_cast<int>(m_aDefaultPoints[2].x * 255.0f));
        break;
    case ePickerGeometry:
        // Every quad can hold a shape, so all points go back, not just the first few.
        for (unsigned k = 0; k < kPickerPoints; ++k)
            SetPoint(m_aDefaultPoints[k].x, m_aDefaultPoints[k].y, k);
        break;
    default:
        break;
    }
    if (repaint)
        UpdatePreview();
}

int HDRPositionPicker::PictureSide()
{
    const int screenWidth = MP_UI_GetScreenWidth();
    // The side grows in steps with the screen: 293 pixels below a width of 2560, 373 from there
    // and 483 from 3840.
    const int border = screenWidth >= 3840 ? 250 : screenWidth >= 2560 ? 140 : 60;
    return border + 233;
}

void HDRPositionPicker::UpdatePreview()
{
    // 1.
    if (!m_pPickerLabel)
        return;
    // 2. Only the kinds that point into the image are drawn over it.
    const int width = m_pPickerLabel->width();
    const int height = m_pPickerLabel->height();
    if (width <= 0 || height <= 0)
        return;
    int imageWidth = 0;
    int imageHeight = 0;
    const uint16_t *image = nullptr;
    const CExposureSeries *series = g_pCurrentExposureSeries;
    // The range test depends on the enum keeping position, line, triangle and spline together,
    // with position first and spline last.
    if (m_iType >= ePickerPosition && m_iType <= ePickerSpline && series && series->m_pPreviewImage &&
        series->m_iPreviewWidth != ~0u && series->m_iPreviewHeight != ~0u)
    {
        imageWidth = static_cast<int>(series->m_iPreviewWidth);
        imageHeight = static_cast<int>(series->m_iPreviewHeight);
        image = series->m_pPreviewImage;
    }
    const bool hasImage = image && imageWidth > 0 && imageHeight > 0;
    if (!hasImage)
    {
        // The drawing call gets either a complete image or none at all, never a pointer with an
        // empty size or the reverse.
        image = nullptr;
        imageWidth = imageHeight = 0;
    }
    // 3.
    std::vector<uint32_t> buffer(static_cast<size_t>(width) * static_cast<size_t>(height));
    float points[2 * kPickerPoints];
    GetPoints(points);
    // A result other than 0 means there is nothing to show, and the label keeps its previous
    // picture.
    if (MP_DrawPositionPicker(imageWidth, imageHeight, image, width, height, buffer.data(), points,
                              kPictureBackground, kPictureBackground, kPictureBackground, hasImage ? 0 : 1,
                              hasImage ? 1 : 0, m_iType, m_iPositionType, m_iColorIndex,
                              m_iPresetCategory == 0 ? 1 : 0) != 0)
        return;
    // 4.
    const QImage picture(reinterpret_cast<const uchar *>(buffer.data()), width, height, width * 4,
                         QImage::Format_ARGB32);
    // The QImage only borrows the pixels of `buffer`, so both must stay alive while the pixmap is
    // made.
    const SThreadSafePixmap pixmap(&picture);
    m_pPickerLabel->setPixmap(pixmap.Pixmap());
}

void HDRPositionPicker::AdaptToImageSize()
{
    const CExposureSeries *series = SeriesWithImage();
    if (!series)
        return;
    // 1. A position is typed in the series' pixels.
    if (m_iType == ePickerPosition && m_apSpinBoxes[0] && m_apSpinBoxes[1])
    {
        // The sizes are unsigned but spin boxes take int; without the cap a huge size would turn
        // into a negative maximum.
        const auto limit = [](unsigned size) { return static_cast<int>(std::min<unsigned>(size, 0x7FFFFFFFu)); };
        // setMaximum lowers a number above the new limit, so the boxes are refilled from the
        // stored point only after both limits are set.
        m_apSpinBoxes[0]->setMaximum(limit(series->m_iWidth));
        m_apSpinBoxes[1]->setMaximum(limit(series->m_iHeight));
        // The position stays; its pixels are counted anew.
        ShowPositionInSpinBoxes();
    }
    // 2.
    if (!m_pPickerLabel)
        return;
    const int side = PictureSide();
    // Multiplied in 64 bits before dividing, which avoids overflow and keeps the fraction until
    // the end. With a side of 293, a 6000 x 4000 series gives 195, which is raised to three
    // quarters of the side and cut to 219; a 4000 x 6000 one gives 439 and is held at 293.
    const auto proportional = static_cast<int>(static_cast<int64_t>(side) * series->m_iHeight / series->m_iWidth);
    const float clamped =
        std::min(std::max(static_cast<float>(proportional), 0.75f * static_cast<float>(side)), static_cast<float>(side));
    m_pPickerLabel->setFixedHeight(static_cast<int>(clamped));
}

QString HDRPositionPicker::CurveClipboardPath()
{
    // The "clipboard" is a file in the settings folder, shared by all pickers that use this path.
    // The name is appended without a separator, so the folder string has to end with one.
    return MainWindowServices::Get().settingsFolder() + QStringLiteral("spline.ini");
}

// Writes the six control points under the keys x1, y1 to x6, y6, the same keys ReadCurveFile looks
// up. Points after the sixth are not saved.
bool HDRPositionPicker::WriteSplineFile(const QString &path) const
{
    return WriteSettingsFile(path, [this](QSettings &settings) {
        for (int k = 1; k <= kCurvePoints; ++k)
        {
            const SPickerPoint &point = m_aPoints[k - 1];
            settings.setValue(CurveKey('x', k), QVariant::fromValue(point.x));
            settings.setValue(CurveKey('y', k), QVariant::fromValue(point.y));
            std::cout << "x" << k << ": " << point.x << " - y" << k << ": " << point.y << std::endl;
        }
    });
}

// A point counts as present only when both of its keys exist and hold finite numbers, so an
// incomplete file still yields its good points.
SCurveFilePoints ReadCurveFile(const QString &path)
{
    SCurveFilePoints read;
    const QSettings settings(ReadableSettingsPath(path), platform::PlainIniFormat());
    for (int k = 1; k <= kCurvePoints; ++k)
    {
        const QString xKey = CurveKey('x', k);
        const QString yKey = CurveKey('y', k);
        if (!settings.contains(xKey) || !settings.contains(yKey))
            continue;
        // A value that is no finite number (a damaged or crafted file)
        // would poison the curve and every kernel reading it.
        SPickerPoint &point = read.points[k - 1];
        // If x is good and y is not, x has already been written to the result, so callers must
        // check `present` before using a point.
        read.present[k - 1] = FiniteFloat(settings.value(xKey), point.x) && FiniteFloat(settings.value(yKey), point.y);
    }
    return read;
}

void HDRPositionPicker::ReadSplineFile(const QString &path)
{
    // Points the file lacks keep their current values, so the outcome can mix the old curve with
    // the new one.
    const SCurveFilePoints read = ReadCurveFile(path);
    for (int k = 0; k < kCurvePoints; ++k)
        if (read.present[k])
            SetPoint(read.points[k].x, read.points[k].y, static_cast<unsigned>(k));
    ShowCustomPreset();
}

void HDRPositionPicker::ShowCustomPreset()
{
    // With signals: the combo's slot sees "custom" and keeps the curve.
    for (GUI::CComboBox *combo : {m_pGradationCombo, m_pEffectCombo})
    {
        if (combo)
            combo->setCurrentIndex(0);
    }
}

void HDRPositionPicker::CurveEdited()
{
    // Switching to "custom" makes the slot return early, without a repaint or a signal, so both
    // have to follow here.
    ShowCustomPreset();
    UpdatePreview();
    emit valueUpdated();
}

void HDRPositionPicker::comboBoxIndexChanged(int index)
{
    if (m_iType != ePickerSpline)
        return;
    // The sender tells which category the index belongs to. With a sender that is neither combo,
    // or none, no points are loaded but the repaint and the signal still happen.
    const QObject *source = sender();
    if (source && (source == m_pGradationCombo || source == m_pEffectCombo))
    {
        // "custom" (or no row at all) keeps the curve.
        const SPickerPoint *preset = CurvePreset(source == m_pGradationCombo ? 0 : 1, index - 1);
        // Combo index 2 of the gradation combo asks for row 1, over exposed.
        if (!preset)
            return;
        for (int k = 0; k < kPickerPoints; ++k)
            SetPoint(preset[k].x, preset[k].y, static_cast<unsigned>(k));
    }
    UpdatePreview();
    emit valueUpdated();
}

void HDRPositionPicker::horMirrorButtonClicked()
{
    MirrorCurveHorizontal(m_aPoints);
    CurveEdited();
}

void HDRPositionPicker::verMirrorButtonClicked()
{
    MirrorCurveVertical(m_aPoints);
    CurveEdited();
}

bool HDRPositionPicker::toClipboardButtonClicked() { return WriteSplineFile(CurveClipboardPath()); }

void HDRPositionPicker::fromClipboardButtonClicked()
{
    // Even if the file yields no point, the combos go to "custom" and valueUpdated is emitted.
    ReadSplineFile(CurveClipboardPath());
    UpdatePreview();
    emit valueUpdated();
}

void HDRPositionPicker::saveButtonClicked()
{
    const QString path = MainWindowServices::Get().SaveCurveFile();
    if (!path.isEmpty())
        WriteSplineFile(path);
}

void HDRPositionPicker::loadButtonClicked()
{
    const QString path = MainWindowServices::Get().LoadCurveFile();
    // Without a path the curve, the combos and the listeners are left untouched.
    if (path.isEmpty())
        return;
    ReadSplineFile(path);
    UpdatePreview();
    emit valueUpdated();
}

IPositionPicker *MakeHDRPositionPicker(int type, const QString &title, QWidget *parent, int curveCategory)
{
    // Callers receive the interface only and need not know the concrete class.
    return new HDRPositionPicker(type, title, parent, curveCategory);
}
