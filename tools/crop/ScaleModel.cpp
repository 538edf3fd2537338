/*
 * Turns a chosen preset or a typed percentage, width or height into a target size and a scale
 * factor, and writes both into the shared crop record. A new source size has to be stored first,
 * because the limits, the list rows and the factors are all computed from it. Filling the list
 * tests each table entry against that source and keeps the rows; selecting a row later looks its
 * preset up by id and passes it to one of the apply methods. Manual edits take a similar path but
 * also store their result as the user's size, which the "user" preset can bring back.
 */
#include "tools/crop/ScaleModel.h"

#include "gui/toolkit/GeometryHelpers.h"
#include "model/imagefiles/CropData.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{
using P = CScaleModel;

// List order; the keys are translated in "CScaleAndSaveWindow" when the list
// is filled. Area presets store 1/sqrt(n), so "Area_n" leaves 1/n of the
// pixels. "Twitter_600" is 1500 pixels wide despite its key.
const std::vector<P::SPreset> kPresets = {
    {0, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetNone"), P::eNONE, 0.0},
    {1, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetUser"), P::eUSER, 0.0},
    {37, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_2"), P::eAREA, 2.0},
    {38, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_4"), P::eAREA, 4.0},
    {39, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_9"), P::eAREA, 9.0},
    {40, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_16"), P::eAREA, 16.0},
    {41, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_25"), P::eAREA, 25.0},
    {42, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_100"), P::eAREA, 100.0},
    {2, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Facebook_1200"), P::eWIDTH, 1200},
    {3, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Facebook_820"), P::eWIDTH, 820},
    {4, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Flicker_2048"), P::eWIDTH, 2048},
    {5, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Flicker_1600"), P::eWIDTH, 1600},
    {6, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Instagram_1080"), P::eWIDTH, 1080},
    {7, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Instagram_600"), P::eWIDTH, 600},
    {8, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_LinkedIn1_1536"), P::eWIDTH, 1536},
    {9, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_LinkedIn_974"), P::eWIDTH, 974},
    {10, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_LinkedIn_646"), P::eWIDTH, 646},
    {11, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_LinkedIn_550"), P::eWIDTH, 550},
    {12, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Pinterest_1000"), P::eWIDTH, 1000},
    {13, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Pinterest_600"), P::eWIDTH, 600},
    {14, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Twitter_600"), P::eWIDTH, 1500},
    {15, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Twitter_1024"), P::eWIDTH, 1024},
    {16, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Twitter_400"), P::eWIDTH, 400},
    {17, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Xing_1280"), P::eWIDTH, 1280},
    {18, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Xing_984"), P::eWIDTH, 984},
    {19, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Youtube_2560"), P::eWIDTH, 2560},
    {20, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Youtube_800"), P::eWIDTH, 800},
    {21, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_3840"), P::eWIDTH, 3840},
    {22, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_2560"), P::eWIDTH, 2560},
    {23, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Monitor_1920"), P::eWIDTH, 1920},
    {24, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_1600"), P::eWIDTH, 1600},
    {25, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_1280"), P::eWIDTH, 1280},
    {26, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_1024"), P::eWIDTH, 1024},
    {27, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_800"), P::eWIDTH, 800},
    {28, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Monitor_640"), P::eWIDTH, 640},
    {29, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_2160"), P::eHEIGHT, 2160},
    {30, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_1440"), P::eHEIGHT, 1440},
    {31, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_1200"), P::eHEIGHT, 1200},
    {32, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_1080"), P::eHEIGHT, 1080},
    {33, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_1024"), P::eHEIGHT, 1024},
    {34, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_768"), P::eHEIGHT, 768},
    {35, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_600"), P::eHEIGHT, 600},
    {36, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_480"), P::eHEIGHT, 480},
    {43, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_50"), P::ePIXEL_COUNT, 50000000},
    {44, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_20"), P::ePIXEL_COUNT, 20000000},
    {45, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_10"), P::ePIXEL_COUNT, 10000000},
    {46, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_5"), P::ePIXEL_COUNT, 5000000},
    {47, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_2"), P::ePIXEL_COUNT, 2000000},
    {48, QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_1"), P::ePIXEL_COUNT, 1000000},
};

// The ids that open a group: the area fractions, each service, the screen
// widths, the screen heights and the pixel counts.
constexpr int32_t kScaleGroupStarts[] = {2, 4, 6, 8, 12, 14, 17, 19, 21, 29, 37, 43};

// Matches the id, not the table position: id 37 opens the first group although its number is
// higher than those of the width groups after it.
bool StartsScaleGroup(int32_t id)
{
    return std::find(std::begin(kScaleGroupStarts), std::end(kScaleGroupStarts), id) != std::end(kScaleGroupStarts);
}

// The smallest side a user may type: 1 % of the source, at least 32 pixels.
int MinSide(int source)
{
    // The percentage takes over above 3200 pixels: a source side of 6000 gives 60, one of 2000
    // gives 20 and is raised to 32. A missing source (-1) gives 32 as well, so no size can be both
    // at least the minimum and below the source.
    return std::max(32, RoundToInt(static_cast<float>(source) * 0.01f));
}

// `side` scaled by `factor`; at least one pixel, since a preset's other side
// follows the unclamped factor and a very elongated source would round it to
// nothing. Without a source the side stays as it is computed (no size).
int ScaledSide(int side, float factor)
{
    // With a side of 2 and a factor of 0.1 the product 0.2 rounds to 0 and is raised to 1. A side
    // of -1 bypasses that limit, so "no size" does not turn into a real pixel.
    const int scaled = RoundToInt(static_cast<float>(side) * factor);
    return side < 1 ? scaled : std::max(1, scaled);
}

// The table holds the divisor n of the area. Both sides are multiplied by the result, hence the
// root: n = 4 gives 0.5 per side and a quarter of the pixels.
float AreaFactor(double n)
{
    return static_cast<float>(1.0 / std::sqrt(n));
}
} // namespace

const std::vector<CScaleModel::SPreset> &CScaleModel::Presets()
{
    return kPresets;
}

const CScaleModel::SPreset *CScaleModel::FindPreset(int32_t id)
{
    for (const SPreset &preset : kPresets)
        if (preset.iId == id)
            return &preset;
    return nullptr;
}

CScaleModel::CScaleModel(SCropData &data)
    : m_Data(data)
{
}

// The value -1 marks a size as absent, which the tests for "< 1" and "> 0" elsewhere rely on.
// Clearing the user's size keeps a size typed for an earlier source from being applied to the next
// one. The list rows are left alone; they change only in FillPresets.
void CScaleModel::Reset()
{
    std::cout << "CScaleAndSaveWindow::Reset()" << std::endl;
    m_Data.iSourceWidth = m_Data.iSourceHeight = -1;
    m_Data.iTargetWidth = m_Data.iTargetHeight = -1;
    m_Data.iUserWidth = m_Data.iUserHeight = -1;
    m_Data.iScalePreset = -1;
    m_Data.bScale = false;
    m_Data.fScale = 1.0f;
}

// The order matters: Reset would wipe the new sizes if it ran later, and FillPresets needs them to
// decide which presets fit. It also replaces the preset -1 left by Reset with 0.
void CScaleModel::SetSource(int width, int height)
{
    Reset();
    m_Data.iSourceWidth = m_Data.iTargetWidth = width;
    m_Data.iSourceHeight = m_Data.iTargetHeight = height;
    FillPresets();
}

int CScaleModel::MinWidth() const
{
    return MinSide(m_Data.iSourceWidth);
}

int CScaleModel::MinHeight() const
{
    return MinSide(m_Data.iSourceHeight);
}

bool CScaleModel::IsUsableWidth(int width) const
{
    return width >= MinWidth() && width < m_Data.iSourceWidth;
}

bool CScaleModel::IsUsableHeight(int height) const
{
    return height >= MinHeight() && height < m_Data.iSourceHeight;
}

// Both resulting sides must pass, unlike with a width or height preset, which is tested on its own
// side only. For a 4000 x 300 source the factor 0.1 gives 400 x 30 and is refused because 30 is
// below 32; 0.2 gives 800 x 60 and passes.
bool CScaleModel::IsUsableFactor(float factor) const
{
    return factor >= 0.01f && factor < 1.0f &&
           IsUsableWidth(RoundToInt(static_cast<float>(m_Data.iSourceWidth) * factor)) &&
           IsUsableHeight(RoundToInt(static_cast<float>(m_Data.iSourceHeight) * factor));
}

float CScaleModel::ClampScale(float factor) const
{
    const int ws = m_Data.iSourceWidth, hs = m_Data.iSourceHeight;
    if (ws < 1 || hs < 1)
        return std::max(factor, 1.0f);
    return std::max({factor, static_cast<float>(MinWidth()) / static_cast<float>(ws),
                     static_cast<float>(MinHeight()) / static_cast<float>(hs)});
}

// The root spreads the reduction over both sides: 8000 x 5000 is 40 million pixels, so 10 million
// gives sqrt(0.25) = 0.5. The product is formed in double because it can exceed the range of int.
// A count above the source's gives a factor over 1, and the 0 for a missing source is under 0.01;
// IsUsableFactor refuses both.
float CScaleModel::ScaleForPixelCount(double count) const
{
    const double pixels = static_cast<double>(m_Data.iSourceWidth) * static_cast<double>(m_Data.iSourceHeight);
    if (m_Data.iSourceWidth < 1 || m_Data.iSourceHeight < 1 || pixels <= 0.0)
        return 0.0f;
    return static_cast<float>(std::sqrt(count / pixels));
}

// Compares the sizes, not the factor: a factor just under 1 whose sides round back to the source
// size counts as no scaling. Call it after both target sides are set.
void CScaleModel::UpdateFlag()
{
    m_Data.bScale =
        m_Data.iTargetWidth != m_Data.iSourceWidth || m_Data.iTargetHeight != m_Data.iSourceHeight;
}

void CScaleModel::SetTargetToSource()
{
    m_Data.iTargetWidth = m_Data.iSourceWidth;
    m_Data.iTargetHeight = m_Data.iSourceHeight;
}

// Needs a source width of at least 1, since it divides by it. The given width is stored as it is,
// so rounding cannot shift it by a pixel. The height uses the raw ratio while fScale gets the
// clamped one, so the two can differ: width 800 on a 4000 x 100 source gives 800 x 20, but fScale
// 0.32. The exact result is in the target sides.
void CScaleModel::ApplyWidth(int width)
{
    const float x = static_cast<float>(width) / static_cast<float>(m_Data.iSourceWidth);
    m_Data.fScale = ClampScale(x);
    m_Data.iTargetWidth = width;
    m_Data.iTargetHeight = ScaledSide(m_Data.iSourceHeight, x);
    UpdateFlag();
}

// Mirrors ApplyWidth with the height as the fixed side, and needs a source height of at least 1.
void CScaleModel::ApplyHeight(int height)
{
    const float x = static_cast<float>(height) / static_cast<float>(m_Data.iSourceHeight);
    m_Data.fScale = ClampScale(x);
    m_Data.iTargetWidth = ScaledSide(m_Data.iSourceWidth, x);
    m_Data.iTargetHeight = height;
    UpdateFlag();
}

// Here both sides follow the clamped factor, so the target and fScale agree up to rounding.
void CScaleModel::ApplyFactor(float factor)
{
    m_Data.fScale = ClampScale(factor);
    m_Data.iTargetWidth = ScaledSide(m_Data.iSourceWidth, m_Data.fScale);
    m_Data.iTargetHeight = ScaledSide(m_Data.iSourceHeight, m_Data.fScale);
    UpdateFlag();
}

// The rows point into the constant table and stay valid, but the returned list is rewritten by the
// next call. Row positions therefore depend on the source, except for "none" at 0 and "user" at 1.
const std::vector<CScaleModel::SRow> &CScaleModel::FillPresets()
{
    m_vecRows.clear();
    bool separatorPending = false;
    for (const SPreset &preset : kPresets) {
        // The request stays pending across unusable presets and whole groups. With a 1000 x 800
        // source, 1200 is too wide, so the separator goes before 820; the next two widths, 2048
        // and 1600, fail too, and a single separator precedes 600.
        if (StartsScaleGroup(preset.iId))
            separatorPending = true;
        bool usable = false;
        switch (preset.eKind) {
        case eNONE:
            // The "continue" here and in the next case skips the usability test, so these two rows
            // exist even without a source.
            m_Data.iScalePreset = 0;
            m_vecRows.push_back({false, &preset});
            continue;
        case eUSER:
            m_vecRows.push_back({false, &preset});
            continue;
        case eAREA:
            usable = IsUsableFactor(AreaFactor(preset.dValue));
            break;
        case eWIDTH:
            usable = IsUsableWidth(static_cast<int>(preset.dValue));
            break;
        case eHEIGHT:
            usable = IsUsableHeight(static_cast<int>(preset.dValue));
            break;
        case ePIXEL_COUNT:
            usable = IsUsableFactor(ScaleForPixelCount(preset.dValue));
            break;
        }
        if (!usable)
            continue;
        // A group leaves its separator only when one of its presets shows.
        if (separatorPending) {
            m_vecRows.push_back({true, nullptr});
            separatorPending = false;
        }
        m_vecRows.push_back({false, &preset});
    }
    return m_vecRows;
}

int32_t CScaleModel::RowId(int index) const
{
    // The bounds are tested before the row is read. The 0 returned is also the id of "none", so a
    // caller cannot tell the two apart.
    if (index < 0 || index >= static_cast<int>(m_vecRows.size()) || m_vecRows[index].bSeparator)
        return 0;
    return m_vecRows[index].pPreset->iId;
}

void CScaleModel::SelectPreset(int index)
{
    std::cout << "CScaleAndSaveWindow::OnPresetSelected(): " << index << std::endl;
    // Without this test RowId would turn an outside index into 0, and "none" would be applied.
    if (index < 0 || index >= static_cast<int>(m_vecRows.size()))
        return;
    // The record keeps the row position, not the preset id; the two agree for rows 0 and 1. The
    // "none" case below overwrites it with -1.
    m_Data.iScalePreset = index;
    // A separator reads as id 0 and so ends up in the "none" case, which removes the scaling.
    const SPreset *preset = FindPreset(RowId(index));
    if (!preset)
        return;
    switch (preset->eKind) {
    case eNONE:
        m_Data.bScale = false;
        m_Data.fScale = 1.0f;
        m_Data.iScalePreset = -1;
        SetTargetToSource();
        break;
    case eUSER:
        // Both sides are -1 until a manual edit has stored a size; the target then stays as it
        // was. Otherwise the longer side is applied exactly and the shorter one recomputed, which
        // keeps the relative rounding error small: 1500 x 1000 is restored through its width.
        if (m_Data.iUserWidth > 0 && m_Data.iUserHeight > 0) {
            if (m_Data.iUserWidth >= m_Data.iUserHeight)
                ApplyWidth(m_Data.iUserWidth);
            else
                ApplyHeight(m_Data.iUserHeight);
        }
        break;
    case eAREA:
        ApplyFactor(AreaFactor(preset->dValue));
        break;
    case eWIDTH:
        ApplyWidth(static_cast<int>(preset->dValue));
        break;
    case eHEIGHT:
        ApplyHeight(static_cast<int>(preset->dValue));
        break;
    case ePIXEL_COUNT:
        ApplyFactor(ScaleForPixelCount(preset->dValue));
        break;
    }
}

// Has to run after the target is set. Only the manual edits call it, so trying out presets leaves
// the user's size intact.
void CScaleModel::RememberUserSize()
{
    m_Data.iUserWidth = m_Data.iTargetWidth;
    m_Data.iUserHeight = m_Data.iTargetHeight;
}

// Values below 1 count as 1, and 100 or more means the full size. For 6000 x 4000, 25 gives 1500 x
// 1000.
bool CScaleModel::EditScale(int percent)
{
    const int v = std::max(1, percent);
    std::cout << "CScaleAndSaveWindow::OnScaleFinished(): " << v << std::endl;
    // Position 1 is the "user" row, which FillPresets puts there for every source.
    m_Data.iScalePreset = 1;
    if (v >= 100) {
        m_Data.fScale = ClampScale(1.0f);
        SetTargetToSource();
    } else {
        ApplyFactor(static_cast<float>(v) / 100.0f);
    }
    // Needed for the full-size branch, since SetTargetToSource does not touch the flag;
    // ApplyFactor has already set it.
    UpdateFlag();
    RememberUserSize();
    return true;
}

bool CScaleModel::EditWidth(int width)
{
    return EditSide(width, true);
}

bool CScaleModel::EditHeight(int height)
{
    return EditSide(height, false);
}

// Shared by both directions: "source" is the edited side, "other" the one that follows. The upper
// limit is applied last, so a source side of 20 pixels, whose minimum is 32, yields 20 and takes
// the full-size branch.
bool CScaleModel::EditSide(int value, bool horizontal)
{
    const int source = horizontal ? m_Data.iSourceWidth : m_Data.iSourceHeight;
    const int other = horizontal ? m_Data.iSourceHeight : m_Data.iSourceWidth;
    // Raised to the minimum, then never beyond the source.
    const int v = std::min(std::max(value, horizontal ? MinWidth() : MinHeight()), source);
    std::cout << (horizontal ? "CScaleAndSaveWindow::OnWidthFinished(): " : "CScaleAndSaveWindow::OnHeightFinished(): ")
              << v << std::endl;
    // Without a source the upper limit pulls v down to -1. Leaving here keeps the preset, the
    // target and the user's size unchanged.
    if (v < 1 || source < 1)
        return false;
    m_Data.iScalePreset = 1;
    if (v < source) {
        const float x = static_cast<float>(v) / static_cast<float>(source);
        // ClampScale hands x back unchanged when it is large enough, so the exact comparison below
        // detects a raised scale. Typing width 50 for 4000 x 1000 gives x = 0.0125, raised to
        // 0.032 by the height's minimum; the target becomes 128 x 32 instead of 50 x 13.
        m_Data.fScale = ClampScale(x);
        // A scale raised by the other side's minimum takes this side along.
        const int edited = m_Data.fScale != x ? ScaledSide(source, m_Data.fScale) : v;
        const int follows = ScaledSide(other, m_Data.fScale);
        m_Data.iTargetWidth = horizontal ? edited : follows;
        m_Data.iTargetHeight = horizontal ? follows : edited;
    } else {
        m_Data.fScale = ClampScale(1.0f);
        SetTargetToSource();
    }
    UpdateFlag();
    RememberUserSize();
    return true;
}
