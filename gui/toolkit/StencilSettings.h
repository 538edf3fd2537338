// One stencil of the stencil painter and the fixed row of slots that holds
// them. The record is shared by the painter, the post-processing dock (which
// keeps the stencils in projects) and the dock host between them, so it lives
// below all three. Positions are fractions of the image: x of the width, y of
// the height, (0, 0) the top-left corner.
#pragma once

#include "engine/masks/MP_MaskEngineEntries.h"

#include <QPointF>

#include <array>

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

private:
    struct SSlot
    {
        bool bInUse = false;
        SStencilSettings settings;
    };
    std::array<SSlot, MP_MAX_STENCILS> m_aSlots{};
};
