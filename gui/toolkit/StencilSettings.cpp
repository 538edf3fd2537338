/*
 * Moves stencil records between settings, slots and the engine's packed list, and keeps non-finite
 * numbers out of that list. Read cleans a record once it is loaded; SetStencilSettings stores what
 * it is given, and AppendToStencilList cleans a copy on the way to the engine. BuildStencilList
 * goes through the slots and leaves the packing of each used one to AppendToStencilList.
 */
#include "gui/toolkit/StencilSettings.h"

#include <QSettings>
#include <QVariant>

#include <cmath>

namespace
{
// The stored value when `key` holds a value of the wanted kind, else
// `current`. A text that reads as no number keeps the current value too.
float ReadFloat(QSettings &settings, const char *key, float current)
{
    // `ok` catches unreadable text only: a stored "nan" converts successfully and is left for
    // ReplaceNonFinite.
    bool ok = false;
    const float value = settings.value(QLatin1String(key), current).toFloat(&ok);
    return ok ? value : current;
}

QPointF ReadPoint(QSettings &settings, const char *key, const QPointF &current)
{
    const QVariant value = settings.value(QLatin1String(key), current);
    return value.canConvert<QPointF>() ? value.toPointF() : current;
}

double FiniteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

// Each coordinate is judged alone: (NaN, 0.3) with the fallback (0.5, 0.5) gives (0.5, 0.3).
QPointF FiniteOr(const QPointF &point, const QPointF &fallback)
{
    return QPointF(FiniteOr(point.x(), fallback.x()), FiniteOr(point.y(), fallback.y()));
}
} // namespace

void SStencilSettings::Write(QSettings &settings) const
{
    settings.setValue(QStringLiteral("bFindBestMatch"), bFindBestMatch);
    settings.setValue(QStringLiteral("fRadiusRel"), QVariant::fromValue(fRadiusRel));
    settings.setValue(QStringLiteral("fOpacity"), QVariant::fromValue(fOpacity));
    settings.setValue(QStringLiteral("fPntDstPosRel"), fPntDstPosRel);
    settings.setValue(QStringLiteral("fPntSrcPosRel"), fPntSrcPosRel);
}

void SStencilSettings::Read(QSettings &settings)
{
    bFindBestMatch = settings.value(QStringLiteral("bFindBestMatch"), bFindBestMatch).toBool();
    fRadiusRel = ReadFloat(settings, "fRadiusRel", fRadiusRel);
    fOpacity = ReadFloat(settings, "fOpacity", fOpacity);
    fPntDstPosRel = ReadPoint(settings, "fPntDstPosRel", fPntDstPosRel);
    fPntSrcPosRel = ReadPoint(settings, "fPntSrcPosRel", fPntSrcPosRel);
    // Must come after all the reads; it also covers values the record already held and kept
    // because their key was missing.
    ReplaceNonFinite();
}

// Checks finiteness, not range: a finite position outside the image, such as 1.7, stays as it is.
void SStencilSettings::ReplaceNonFinite()
{
    const SStencilSettings defaults;
    fRadiusRel = static_cast<float>(FiniteOr(fRadiusRel, defaults.fRadiusRel));
    fOpacity = static_cast<float>(FiniteOr(fOpacity, defaults.fOpacity));
    fPntDstPosRel = FiniteOr(fPntDstPosRel, defaults.fPntDstPosRel);
    fPntSrcPosRel = FiniteOr(fPntSrcPosRel, defaults.fPntSrcPosRel);
}

void AppendToStencilList(MP_StencilList &list, const SStencilSettings &settings)
{
    // A full list drops the stencil without notice; the check keeps `k` inside the arrays.
    if (list.count < 0 || list.count >= MP_MAX_STENCILS)
        return;
    SStencilSettings finite = settings;
    finite.ReplaceNonFinite();
    const int k = list.count++;
    // The destination goes to x1/y1 and the source to x2/y2; swapped, the patch would be copied
    // the wrong way. Opacity and the best-match flag are not passed on.
    list.x1[k] = static_cast<float>(finite.fPntDstPosRel.x());
    list.y1[k] = static_cast<float>(finite.fPntDstPosRel.y());
    list.x2[k] = static_cast<float>(finite.fPntSrcPosRel.x());
    list.y2[k] = static_cast<float>(finite.fPntSrcPosRel.y());
    list.radius[k] = finite.fRadiusRel;
}

IStencilStore::~IStencilStore() = default;

unsigned CStencilSlots::UsedStencilCount() const
{
    unsigned used = 0;
    for (const SSlot &slot : m_aSlots)
        used += slot.bInUse ? 1u : 0u;
    return used;
}

const SStencilSettings &CStencilSlots::StencilSettings(unsigned index) const
{
    // Static because a reference is returned: it has to outlive the call.
    static const SStencilSettings defaults;
    if (index < m_aSlots.size() && m_aSlots[index].bInUse)
        return m_aSlots[index].settings;
    return defaults;
}

void CStencilSlots::SetStencilSettings(unsigned index, const SStencilSettings &settings)
{
    if (index >= m_aSlots.size())
        return;
    m_aSlots[index].settings = settings;
    m_aSlots[index].bInUse = true;
}

void CStencilSlots::ResetStencils()
{
    for (SSlot &slot : m_aSlots)
        slot = SSlot();
}

void CStencilSlots::BuildStencilList(MP_StencilList &list) const
{
    // Sets the count back to zero; otherwise a reused list would keep its old entries in front of
    // the new ones.
    list = MP_StencilList();
    for (const SSlot &slot : m_aSlots)
    {
        // Gaps close up: with slots 0 and 2 in use, slot 2 becomes entry 1, so an entry's index is
        // not always its slot index.
        if (slot.bInUse)
            AppendToStencilList(list, slot.settings);
    }
}
