// The rules of the scale-and-save window over the scale part of the crop
// record it edits: size limits, the preset list for a source size, presets
// and manual edits. The window only wires its controls to these; the record
// stays the one place the state lives.
//
// Width and height keep the source's proportions, the image is never
// enlarged, and a typed side is never smaller than 1 % of the source or 32
// pixels, whichever is larger. A preset may leave the other side below that
// minimum (it follows the preset's unclamped factor), but never below one
// pixel: a zero side is a size no image writer makes.
#pragma once

#include <cstdint>
#include <vector>

struct SCropData;

class CScaleModel
{
public:
    enum EKind
    {
        eNONE,
        eUSER,
        eAREA,
        eWIDTH,
        eHEIGHT,
        ePIXEL_COUNT
    };

    // One preset: its id (the combo-box item data), translation key, kind
    // and value (a width or height in pixels, a linear factor, a pixel count).
    struct SPreset
    {
        int32_t iId;
        const char *pKey;
        EKind eKind;
        double dValue;
    };
    // The presets in list order.
    static const std::vector<SPreset> &Presets();
    // The preset with `id`; null for an unknown id.
    static const SPreset *FindPreset(int32_t id);

    // One row of the preset list: a separator or a preset.
    struct SRow
    {
        bool bSeparator;
        const SPreset *pPreset;
    };

    explicit CScaleModel(SCropData &data);

    // The six sizes and the preset to -1, no scaling, factor 1.
    void Reset();
    // Reset, then source and target = `width` x `height` and a new list.
    void SetSource(int width, int height);

    // --- Limits ---------------------------------------------------------
    int MinWidth() const;
    int MinHeight() const;
    // Usable presets never enlarge and never reach the full size.
    bool IsUsableWidth(int width) const;
    bool IsUsableHeight(int height) const;
    bool IsUsableFactor(float factor) const;
    // `factor` raised to the smallest allowed scale (1.0 without a source);
    // no upper limit.
    float ClampScale(float factor) const;
    // The factor that leaves `count` pixels; 0 without a source.
    float ScaleForPixelCount(double count) const;

    // --- Applying a size (the flag follows) -------------------------------
    void ApplyWidth(int width);
    void ApplyHeight(int height);
    void ApplyFactor(float factor);

    // --- The preset list --------------------------------------------------
    // Rebuilds the rows for the current source: "none" and "user" always,
    // the other presets when usable, a separator before a group only when
    // one of its presets follows. Selects "none" (preset 0).
    const std::vector<SRow> &FillPresets();
    const std::vector<SRow> &Rows() const { return m_vecRows; }
    // The id a row carries; a separator, like any item without data, reads
    // as 0.
    int32_t RowId(int index) const;
    // The user chose row `index` of the list; an index outside it is logged
    // and ignored.
    void SelectPreset(int index);

    // --- Manual edits -----------------------------------------------------
    // The percentage, the width and the height as typed. Each returns true
    // when it got past its checks and then remembers the result as the
    // user's size; the width and height stop without a source.
    bool EditScale(int percent);
    bool EditWidth(int width);
    bool EditHeight(int height);

private:
    void UpdateFlag();
    void SetTargetToSource();
    void RememberUserSize();
    // The typed width (`horizontal`) or height.
    bool EditSide(int value, bool horizontal);

    SCropData &m_Data;
    std::vector<SRow> m_vecRows;
};
