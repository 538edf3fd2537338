// One stencil of the stencil painter and the fixed row of slots that holds
// them. The record is shared by the painter, the post-processing dock (which
// keeps the stencils in projects) and the dock host between them, so it lives
// below all three. Positions are fractions of the image: x of the width, y of
// the height, (0, 0) the top-left corner.
#pragma once

#include "engine/masks/MP_MaskEngineEntries.h"

#include <QPointF>

#include <array>

class QSettings;

struct SStencilSettings
{
    // The source is searched automatically; cleared when the user drags the
    // source or the search fails.
    bool bFindBestMatch = true;
    // Radius as a fraction of the smaller image side.
    float fRadiusRel = 0.025f;
    // Kept in projects, not applied.
    float fOpacity = 1.0f;
    // Where the patch is drawn, and where it is taken from.
    QPointF fPntDstPosRel{0.5, 0.5};
    QPointF fPntSrcPosRel{0.5, 0.5};

    bool operator==(const SStencilSettings &other) const = default;

    // The five keys inside the settings' current group ("bFindBestMatch",
    // "fRadiusRel", "fOpacity", "fPntDstPosRel", "fPntSrcPosRel", in this
    // order). Read keeps the record's own value for a missing key, and
    // ReplaceNonFinite's default for a value that is not a finite number.
    void Write(QSettings &settings) const;
    void Read(QSettings &settings);
    // Every value that is not a finite number (NaN, infinite) back to its
    // default: the best-match search and the copy must never see one.
    void ReplaceNonFinite();
};

// Appends `settings` as the next entry of `list` (positions as floats, a
// non-finite value as its default), when the list has room; the count grows
// by one.
void AppendToStencilList(MP_StencilList &list, const SStencilSettings &settings);

// The stencils as projects and the pipeline see them, wherever they are
// held (the stencil painter, or the slots below while there is none): the
// number in use, slot `index` (the defaults for an unused slot or an index
// past the last), a slot filled and marked used (an index past the last is
// ignored), all emptied, and the used ones packed for the engine (valid
// until the next call).
class IStencilStore
{
public:
    virtual ~IStencilStore();
    virtual unsigned UsedStencilCount() const = 0;
    virtual const SStencilSettings &StencilSettings(unsigned index) = 0;
    virtual void SetStencilSettings(unsigned index, const SStencilSettings &settings) = 0;
    virtual void ResetStencils() = 0;
    virtual const MP_StencilList *GetStencilParamArrays() = 0;
};

// MP_MAX_STENCILS slots. Used slots are the first ones as long as callers
// fill them from slot 0 on, which every caller does (a new stencil goes to
// slot UsedStencilCount()).
class CStencilSlots
{
public:
    // The number of slots in use.
    unsigned UsedStencilCount() const;
    // Slot `index`; a slot not in use, and any index from MP_MAX_STENCILS on,
    // answers a record with the defaults. Valid until the slots change.
    const SStencilSettings &StencilSettings(unsigned index) const;
    // Copies `settings` into slot `index` and marks it used; an index from
    // MP_MAX_STENCILS on is ignored.
    void SetStencilSettings(unsigned index, const SStencilSettings &settings);
    // Every slot unused, with the defaults.
    void ResetStencils();
    // The used slots in slot order, packed for the engine; the rest of the
    // list is zero. Non-finite values go in as their defaults.
    void BuildStencilList(MP_StencilList &list) const;

private:
    struct SSlot
    {
        bool bInUse = false;
        SStencilSettings settings;
    };
    std::array<SSlot, MP_MAX_STENCILS> m_aSlots{};
};
