/*
 * Keeps the stencils' slots and carries out the edits made through mouse, keys and settings files.
 * An edit finds its slot through the handle flags, changes the settings, then searches a source
 * through the engine for the stencil and for others whose sources it now covers. The engine list
 * is rebuilt from the slots for each search, so used slots must come first or an index names
 * another stencil. Geometry comes from the host: relative values are turned into view pixels to
 * compare distances and into image pixels to limit or move a centre.
 */
#include "tools/stencil/StencilList.h"

#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_StencilPreset.h"

#include <QLineF>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// The radius a stencil may have: below it a patch is too small to place,
// above it the search takes too long and the patch stops looking local.
constexpr float kMinRadius = 0.009f;
constexpr float kMaxRadius = 0.05f;

// Both WriteEntry and ReadEntry take the group name from here, so slot 3 is written to and read
// from "Stencil3".
QString EntryGroup(unsigned index) { return QStringLiteral("Stencil%1").arg(index); }

// Image width and height for the relative limits; a missing image counts as
// one pixel, so nothing divides by zero.
void ImageSides(const CStencilList &list, float &width, float &height)
{
    const QRectF source = list.Host().SourceRect();
    width = static_cast<float>(source.width());
    height = static_cast<float>(source.height());
    // The negated comparison also catches a width that is not a number, which a plain "width <= 1"
    // would let through.
    if (!(width > 1.0f))
        width = 1.0f;
    if (!(height > 1.0f))
        height = 1.0f;
}
} // namespace

IStencilListHost::~IStencilListHost() = default;

// --- One slot ----------------------------------------------------------------

CStencil::CStencil(CStencilList *owner)
    : m_pOwner(owner), m_pDstHandle(std::make_unique<SStencilHandle>()),
      m_pSrcHandle(std::make_unique<SStencilHandle>())
{
    // The handles keep a raw pointer to this slot, so the slot must stay at its address. That is
    // why the list holds slots by pointer and reorders only the pointers.
    m_pDstHandle->m_pOwner = this;
    m_pDstHandle->m_iKind = SStencilHandle::eDESTINATION;
    m_pSrcHandle->m_pOwner = this;
    m_pSrcHandle->m_iKind = SStencilHandle::eSOURCE;
    Reset();
}

// The handles themselves stay, with their owner and kind; only their mouse state is cleared.
void CStencil::Reset()
{
    m_bInUse = false;
    m_sSettings = SStencilSettings();
    for (SStencilHandle *handle : {m_pDstHandle.get(), m_pSrcHandle.get()})
    {
        handle->m_bHovered = false;
        handle->m_bSelected = false;
        handle->m_ptGrabOffset = QPointF(0.0, 0.0);
    }
}

void CStencil::Clamp()
{
    // ClampAll visits unused slots too; they keep their defaults.
    if (!m_bInUse)
        return;
    // 1. The image's sides.
    float w = 1.0f;
    float h = 1.0f;
    ImageSides(*m_pOwner, w, h);
    // std::clamp lets NaN through; a stored NaN would reach the search.
    m_sSettings.ReplaceNonFinite();
    // 2. The radius.
    const float r = std::clamp(m_sSettings.fRadiusRel, kMinRadius, kMaxRadius);
    // The radius is limited before the centres because the source margins below are computed from
    // it.
    m_sSettings.fRadiusRel = r;
    // 3. The destination centre stays on the image; its circle may reach
    // over the edge.
    QPointF &dst = m_sSettings.fPntDstPosRel;
    // The last allowed centre is the last pixel: for a width of 4000 that is 3999 / 4000 =
    // 0.99975.
    dst.setX(std::clamp(static_cast<float>(dst.x()), 0.0f, (w - 1.0f) / w));
    dst.setY(std::clamp(static_cast<float>(dst.y()), 0.0f, (h - 1.0f) / h));
    // 4. The whole source circle lies inside: the radius is a fraction of
    // the smaller side, so along the larger side it is a smaller fraction.
    const float rx = h > w ? r : r * h / w;
    // For a 4000 x 3000 image and r = 0.05, ry stays 0.05 and rx is 0.05 * 3000 / 4000 = 0.0375,
    // both 150 pixels. Neither margin can exceed 0.05, so the lower limit stays below the upper
    // one, as std::clamp requires.
    const float ry = h > w ? r * w / h : r;
    QPointF &src = m_sSettings.fPntSrcPosRel;
    src.setX(std::clamp(static_cast<float>(src.x()), rx, 1.0f - rx));
    src.setY(std::clamp(static_cast<float>(src.y()), ry, 1.0f - ry));
}

// With both circles under the pointer the source is answered, whereas PressHandles grabs the
// destination.
int CStencil::HoveredHandleKind() const
{
    if (!m_bInUse)
        return 0;
    if (m_pSrcHandle->m_bHovered)
        return SStencilHandle::eSOURCE;
    return m_pDstHandle->m_bHovered ? SStencilHandle::eDESTINATION : 0;
}

// The test has a direction: a's source against b's destination, so swapping the arguments asks a
// different question. It measures in view pixels because a relative step in x and one in y have
// different lengths unless the image is square.
bool CStencil::SourceOverlaps(const CStencil &a, const CStencil &b)
{
    if (!a.m_bInUse || !b.m_bInUse)
        return false;
    const CStencilList &list = *a.m_pOwner;
    const double d =
        QLineF(list.ImageToWidget(a.m_sSettings.fPntSrcPosRel), list.ImageToWidget(b.m_sSettings.fPntDstPosRel))
            .length();
    const float ra = list.RadiusToWidget(a.m_sSettings.fRadiusRel);
    const float rb = list.RadiusToWidget(b.m_sSettings.fRadiusRel);
    // Touching counts as overlapping. On an 800 x 600 target, radii of 0.02 and 0.03 give 12 + 18
    // = 30 pixels: centres 25 apart overlap, centres 35 apart do not.
    return static_cast<double>(ra + rb) >= d;
}

void CStencil::MoveDestination(int dx, int dy)
{
    const QRectF source = m_pOwner->Host().SourceRect();
    if (source.isEmpty())
        return;
    // One pixel right on an image 2000 wide adds 0.0005. The result is not limited here; Clamp
    // does that.
    m_sSettings.fPntDstPosRel += QPointF(dx / source.width(), dy / source.height());
}

bool CStencil::IsSelected() const { return m_bInUse && (m_pDstHandle->m_bSelected || m_pSrcHandle->m_bSelected); }

bool CStencil::IsHovered() const { return m_bInUse && (m_pDstHandle->m_bHovered || m_pSrcHandle->m_bHovered); }

QPointF CStencil::DestinationToWidget() const { return m_pOwner->ImageToWidget(m_sSettings.fPntDstPosRel); }

QPointF CStencil::SourceToWidget() const { return m_pOwner->ImageToWidget(m_sSettings.fPntSrcPosRel); }

// The selection is asked again before each handle, so a destination that grabs the press shuts out
// the source. The caller must clear the old selection first, as the mouse press does, or neither
// handle reacts.
void CStencil::PressHandles(const QPointF &q, bool left)
{
    for (SStencilHandle *handle : {m_pDstHandle.get(), m_pSrcHandle.get()})
        if (!m_pOwner->AnySelected())
            handle->Press(q, left);
}

// --- One handle --------------------------------------------------------------

QPointF SStencilHandle::Center() const
{
    const SStencilSettings &s = m_pOwner->m_sSettings;
    return m_iKind == eSOURCE ? s.fPntSrcPosRel : s.fPntDstPosRel;
}

float SStencilHandle::RadiusPx() const { return m_pOwner->m_pOwner->RadiusToWidget(m_pOwner->m_sSettings.fRadiusRel); }

void SStencilHandle::Press(const QPointF &q, bool left)
{
    if (m_bHovered)
    {
        if (left)
        {
            m_bSelected = true;
            // The drag subtracts this offset, so the circle does not jump to the pointer. A centre
            // at 0.40 hit at 0.42 stores 0.02; with the pointer at 0.50 the centre goes to 0.48.
            m_ptGrabOffset = q - Center();
        }
        // Another button on a hovered handle changes neither the selection nor the offset.
        return;
    }
    m_bSelected = false;
    m_ptGrabOffset = QPointF(0.0, 0.0);
}

void CStencil::WriteEntry(unsigned index, QSettings &settings) const
{
    if (!m_bInUse)
        return;
    settings.beginGroup(EntryGroup(index));
    settings.setValue(QStringLiteral("m_bInUse"), true);
    m_sSettings.Write(settings);
    settings.endGroup();
}

void CStencil::ReadEntry(unsigned index, QSettings &settings)
{
    settings.beginGroup(EntryGroup(index));
    // A missing key keeps the slot's present state. Slots that stay unused between used ones leave
    // gaps, which PackUsed has to close before a search.
    m_bInUse = settings.value(QStringLiteral("m_bInUse"), m_bInUse).toBool();
    if (m_bInUse)
        m_sSettings.Read(settings);
    settings.endGroup();
}

// --- The list ----------------------------------------------------------------

CStencilList::CStencilList(IStencilListHost &host) : m_Host(host)
{
    // Each slot keeps a pointer to this list, which is why the list cannot be copied. The host is
    // only stored here and not called yet, but it must outlive the list.
    for (auto &slot : m_aSlots)
        slot = std::make_unique<CStencil>(this);
}

// This counts used slots wherever they are; the result is also the first free index only while the
// used slots are packed.
unsigned CStencilList::UsedStencilCount() const
{
    return static_cast<unsigned>(
        std::count_if(m_aSlots.begin(), m_aSlots.end(), [](const auto &slot) { return slot->m_bInUse; }));
}

unsigned CStencilList::SelectedStencil() const
{
    for (unsigned i = 0; i < eMAX_STENCILS; ++i)
        if (m_aSlots[i]->IsSelected())
            return i;
    return kNone;
}

unsigned CStencilList::HoveredStencil() const
{
    for (unsigned i = 0; i < eMAX_STENCILS; ++i)
        if (m_aSlots[i]->IsHovered())
            return i;
    return kNone;
}

const SStencilSettings &CStencilList::SettingsOrDefault(unsigned index)
{
    if (index < eMAX_STENCILS && m_aSlots[index]->m_bInUse)
        return m_aSlots[index]->m_sSettings;
    m_DefaultRecord = SStencilSettings();
    return m_DefaultRecord;
}

void CStencilList::SetStencilSettings(unsigned index, const SStencilSettings &settings)
{
    if (index >= eMAX_STENCILS)
        return;
    m_aSlots[index]->m_sSettings = settings;
    // Nothing checks that the slots before are used: filling slot 5 with only 0 to 2 in use leaves
    // a gap for PackUsed.
    m_aSlots[index]->m_bInUse = true;
}

void CStencilList::ResetAllStencils()
{
    for (auto &slot : m_aSlots)
        slot->Reset();
}

void CStencilList::ClampAll()
{
    for (auto &slot : m_aSlots)
        slot->Clamp();
}

void CStencilList::PackUsed()
{
    // A stable partition by pointer: the slots keep their handles.
    std::stable_partition(m_aSlots.begin(), m_aSlots.end(), [](const auto &slot) { return slot->m_bInUse; });
}

unsigned CStencilList::CreateStencilAt(const QPointF &point)
{
    // 1. No free slot: nothing happens.
    const unsigned n = UsedStencilCount();
    // The answer equals eMAX_STENCILS here, which the mouse code tests to see that nothing was
    // created.
    if (n >= eMAX_STENCILS)
        return n;
    // 2. and 3. The template, placed.
    SStencilSettings s = m_Host.NewStencilTemplate();
    s.fPntDstPosRel = point;
    CStencil *created = m_aSlots[n].get();
    created->m_sSettings = s;
    // Must be set before the search, which skips unused slots.
    created->m_bInUse = true;
    // 4. Its source, the sources it now covers, the order.
    FindBestMatch(n);
    RematchOverlapping(n);
    // Sorting comes after both searches because n names the new stencil only until slots are
    // swapped. The pointer in "created" stays good, since the slot itself does not move.
    SortByRadius();
    // 5. Where the sort put it: the caller grabs the handles at this index.
    for (unsigned i = 0; i < eMAX_STENCILS; ++i)
        if (m_aSlots[i].get() == created)
            return i;
    return n;
}

void CStencilList::DeleteSelected()
{
    // 1.
    unsigned a = SelectedStencil();
    if (a == kNone)
        return;
    // 2. The later slots move down by one; the last slot ends empty.
    for (unsigned b = a; b < eMAX_STENCILS; ++b)
    {
        // Also drops the hover and selection flags, so the stencil moving into this slot does not
        // inherit them; only settings and use are copied.
        m_aSlots[b]->Reset();
        if (b + 1 < eMAX_STENCILS)
        {
            m_aSlots[b]->m_sSettings = m_aSlots[b + 1]->m_sSettings;
            m_aSlots[b]->m_bInUse = m_aSlots[b + 1]->m_bInUse;
        }
    }
    // 3. The stencil before it, wrapping to the last used one.
    for (unsigned tries = 0; tries < eMAX_STENCILS; ++tries)
    {
        // Unused slots are stepped over. Deleting slot 0 of three leaves 0 and 1 in use: the walk
        // starts at the last slot and goes down to 1. If no stencil is left, every try fails and
        // nothing is selected.
        a = (a >= 1 && a <= eMAX_STENCILS) ? a - 1 : eMAX_STENCILS - 1;
        if (SelectOnly(a))
            break;
    }
    // 4.
    m_Host.CreatePixmap();
}

void CStencilList::SelectOther(bool forward)
{
    unsigned a = SelectedStencil();
    for (unsigned tries = 0; tries < eMAX_STENCILS; ++tries)
    {
        // Unsigned wrap-around: from "none" forward is slot 0.
        a = forward ? a + 1 : a - 1;
        // Catches both ends: stepping back from slot 0 or from "none" wraps to a huge number and
        // becomes the last slot. With a single stencil the walk comes round and selects it again.
        if (a >= eMAX_STENCILS)
            a = forward ? 0 : eMAX_STENCILS - 1;
        if (SelectOnly(a))
            return;
    }
}

void CStencilList::MoveSelected(int dx, int dy)
{
    const unsigned a = SelectedStencil();
    if (a == kNone)
        return;
    m_aSlots[a]->MoveDestination(dx, dy);
    if (m_aSlots[a]->m_bInUse)
    {
        FindBestMatch(a);
        RematchOverlapping(a);
    }
}

void CStencilList::FindBestMatch(unsigned index)
{
    // 1.
    const SImageView image = m_Host.StencilImage();
    if (index >= eMAX_STENCILS || !m_aSlots[index]->m_bInUse || !image.IsValid())
        return;
    // 2.
    SStencilSettings s = SettingsOrDefault(index);
    // A source placed by hand is left alone, so callers may ask for any slot without checking.
    // This and the other early returns request no preview.
    if (!s.bFindBestMatch)
        return;
    // 3. The slot is its list index as long as the used slots come first.
    const MP_StencilList &list = BuildStencilList();
    // Only an index past the end is caught: with slots 0 and 2 used, the count is 2 and slot 2 is
    // not searched. With 0, 2 and 3 used, index 2 passes but names slot 3's entry, so gaps must be
    // packed beforehand.
    if (index >= static_cast<unsigned>(list.count))
        return;
    // 4. and 5.
    MP_UI_SetStencilPreset(m_Host.Quality());
    float x = 0.0f;
    float y = 0.0f;
    const int result =
        MP_StencilFindBestMatch(1.0f, list.count, static_cast<int>(index), list.x1, list.y1, list.radius,
                                image.m_Size.width(), image.m_Size.height(), image.m_pData, &x, &y);
    // 6. A failed search leaves the source where it was, to be placed by hand.
    if (result == 0)
        s.fPntSrcPosRel = QPointF(x, y);
    else
        s.bFindBestMatch = false;
    // 7.
    m_aSlots[index]->m_sSettings = s;
    m_aSlots[index]->m_bInUse = true;
    // Requested after a failed search too, and once per searched stencil, so one edit can lead to
    // several requests.
    m_Host.CreatePixmap();
}

void CStencilList::RematchOverlapping(unsigned index)
{
    if (index >= eMAX_STENCILS || !m_aSlots[index]->m_bInUse)
        return;
    // One pass is enough: a search changes only sources, while the test looks at the destination
    // of slot "index", which stays put.
    for (unsigned i = 0; i < eMAX_STENCILS; ++i)
        if (i != index && CStencil::SourceOverlaps(*m_aSlots[i], *m_aSlots[index]))
            FindBestMatch(i);
}

void CStencilList::SortByRadius()
{
    for (unsigned i = 0; i + 1 < eMAX_STENCILS; ++i)
    {
        if (!m_aSlots[i]->m_bInUse)
            continue;
        for (unsigned j = i + 1; j < eMAX_STENCILS; ++j)
        {
            // Strictly larger only: a new stencil of the same size stays last.
            if (m_aSlots[j]->m_bInUse &&
                m_aSlots[j]->m_sSettings.fRadiusRel > m_aSlots[i]->m_sSettings.fRadiusRel)
                std::swap(m_aSlots[i], m_aSlots[j]);
        }
    }
}

const MP_StencilList &CStencilList::BuildStencilList()
{
    // Without this the entries of the previous build would stay in front. The returned reference
    // is to this same member, so the next build overwrites what a caller still holds.
    ClearStencilList();
    for (const auto &slot : m_aSlots)
        if (slot->m_bInUse)
            AppendToStencilList(m_StencilList, slot->m_sSettings);
    return m_StencilList;
}

QPointF CStencilList::ImageToWidget(const QPointF &relative) const
{
    const QRectF target = m_Host.TargetRect();
    if (target.isEmpty())
        return QPointF(0.0, 0.0);
    // The target already includes zoom and pan: with a left edge at 100 and a width of 800, x =
    // 0.25 lands at 300.
    return QPointF(static_cast<float>(target.width() * relative.x() + target.x()),
                   static_cast<float>(target.height() * relative.y() + target.y()));
}

float CStencilList::RadiusToWidget(float radius) const
{
    const QRectF target = m_Host.TargetRect();
    if (target.isEmpty())
        return 0.0f;
    // Uses the smaller side, as Clamp does, so the circle stays round: 0.05 on an 800 x 600 target
    // is 30 pixels.
    return static_cast<float>(radius * std::min(target.width(), target.height()));
}

bool CStencilList::SelectOnly(unsigned index)
{
    // Cleared before the slot is looked at, so a failed try leaves nothing selected. The index is
    // not checked; both callers wrap it below eMAX_STENCILS first.
    ClearSelections();
    CStencil &slot = *m_aSlots[index];
    if (!slot.m_bInUse)
        return false;
    slot.m_pDstHandle->m_bSelected = true;
    return true;
}

void CStencilList::ClearSelections()
{
    for (auto &slot : m_aSlots)
    {
        // Unused slots can be skipped because IsSelected ignores their flags.
        if (slot->m_bInUse)
        {
            slot->m_pDstHandle->m_bSelected = false;
            slot->m_pSrcHandle->m_bSelected = false;
        }
    }
}
