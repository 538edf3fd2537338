// The mask panel's model: the per-family order and name lists, activation,
// the family buttons' availability, the composite image, the small slots and
// the "SubTypes" section. The controls are built in SePa_MaskControlsBuild.cpp.
#include "selectivepainter/SePa_MaskControls.h"

#include "app/shortcuts/ShortcutMap.h"
#include "gui/toolkit/CheckBox.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/PushButtons.h"
#include "selectivepainter/ISePaWindow.h"
#include "selectivepainter/SePa_ImageContainer.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_Params.h"
#include "selectivepainter/SePa_TypeControlStack.h"
#include "selectivepainter/SePa_TypeParam.h"

#include <QMetaType>
#include <QSettings>
#include <QShortcut>
#include <QStringList>

#include <algorithm>

namespace
{
using D = CSePa_MaskDescription;

// The Standard family's list: 12 of its 15 slots (5, 7 and 14 have no
// enabled key), in the order the effects are applied.
constexpr unsigned kSePaMaskStandardOrder[] = {0, 12, 13, 1, 2, 3, 4, 8, 9, 10, 11, 6};
// The Standard slots whose page offers Smart Mode.
constexpr int kSePaMaskSmartModeSlots[] = {1, 2, 3, 4, 10, 11, 6, 8, 9, 13};

// Display names by slot; the keys are the source texts of tr(). Each name
// says what the engine does with the slot: slot 1 darkens, slot 2 brightens.
constexpr const char *kSePaMaskStandardNames[] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_originalblend"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_hueshift"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_sharpen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_blur"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_redeyes"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_beauty"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_effectblend"),
};
// The array index is the slot: InitSubTypeLists numbers the order from the position here, red as 0
// up to purple as 7, so an entry inserted in the middle renumbers the slots after it.
constexpr const char *kSePaMaskColorfilterNames[] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_red"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_orange"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_yellow"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_yellow_green"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_green"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_cyan"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_blue"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_purple"),
};

// The reorderable families: their numbered default names and slot counts.
struct SSePaMaskNumbered
{
    // Index into the per-family arrays of orders and names; ResetTypes uses it without a range
    // check.
    int family;
    // Source text whose %1 ResetTypes replaces with the slot number plus one.
    const char *key;
    // Length that ResetTypes gives both lists. It also decides which stored lists tLoad accepts,
    // because their entry count is compared with the current lists.
    int count;
};
// These are the same three families that IsReorderable names. A family added to one has to be
// added to the other, or its names are reset but not saved, or saved without ever getting default
// names.
constexpr SSePaMaskNumbered kSePaMaskNumbered[] = {
    {D::eCOMPOSITE, QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_composite_%1"), 8},
    {D::eTEXTURE, QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_texture_%1"), 16},
    {D::eCOLORIZE, QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorize_%1"), 8},
};

// Stands in for a family without a name. TypeKeyName can also return it, so it may end up inside a
// settings key.
constexpr char kSePaMaskUnknown[] = "___UNKNOWN___";
// tSave and tLoad both open this group; another text here would leave the lists of existing
// projects unread, and the current ones would stay.
const QString kSePaMaskSubTypesGroup = QStringLiteral("SubTypes");

using SePaMaskOrder = QVector<unsigned>;
using SePaMaskNames = QVector<QString>;

// A stored order: the numbers as written now, or the serialised list type of
// earlier versions; empty when the value is neither.
SePaMaskOrder SePaReadMaskOrder(const QVariant &value)
{
    // The exact type is tested before any text conversion, so a list that was deserialised under
    // the registered type is taken over as it is.
    if (value.metaType() == QMetaType::fromType<SePaMaskOrder>())
        return value.value<SePaMaskOrder>();
    // A missing key gives an invalid variant and ends here too. The empty result then fails the
    // size test in SePaIsReordering, so the panel keeps its current order. A plain string is
    // accepted because QSettings can hand back a text list of one entry in that form.
    if (value.typeId() != QMetaType::QStringList && value.typeId() != QMetaType::QString)
        return {};
    // Text entries are converted one by one; "0", "12", "13" become the slots 0, 12, 13.
    SePaMaskOrder order;
    for (const QString &text : value.toStringList())
    {
        // One entry that is no unsigned number, such as "x" or "-1", discards the whole list
        // instead of being skipped, so a damaged order is not taken for a shorter one.
        bool ok = false;
        const unsigned slot = text.trimmed().toUInt(&ok);
        if (!ok)
            return {};
        order.push_back(slot);
    }
    return order;
}

// True when `stored` holds exactly the slots of `current` in some order: a
// list with a slot twice or a slot this version does not have is not ours.
bool SePaIsReordering(SePaMaskOrder stored, SePaMaskOrder current)
{
    // Different lengths cannot be a reordering; this also turns down the empty list that
    // SePaReadMaskOrder returns for an unreadable value.
    if (stored.size() != current.size())
        return false;
    // Both lists are passed by value, so sorting them leaves the caller's order alone. With the
    // current slots 0, 1, 2, a stored 2, 0, 1 sorts to the same list and is accepted, while 0, 0,
    // 2 is refused.
    std::sort(stored.begin(), stored.end());
    std::sort(current.begin(), current.end());
    return stored == current;
}

// The two list types under the names the project files carry, and the
// spellings older files normalised them to. QList's stream operators write
// the element count as 32 bits, then the elements.
} // namespace

void CSePa_MaskControls::sRegisterListTypes()
{
    // The static initialiser runs the registration once per process, so tLoad can call this
    // function again at no cost.
    static const bool registered = [] {
        // Under their own names first ("QList<uint>" is what a project of an
        // earlier version carries): QSettings turns a serialised value into
        // a variant when it parses the file, and a type not registered by
        // then reads as nothing, whatever is registered later. The panel is
        // made with the painter window at start, before any project opens.
        qRegisterMetaType<SePaMaskOrder>();
        qRegisterMetaType<SePaMaskNames>();
        // The aliases lead to the same two metatypes, so a value stored under one of these
        // spellings gets the type that SePaReadMaskOrder and tLoad test for.
        QMetaType::registerNormalizedTypedef("QVector< unsigned int >", QMetaType::fromType<SePaMaskOrder>());
        QMetaType::registerNormalizedTypedef("qvector<unsignedint>", QMetaType::fromType<SePaMaskOrder>());
        QMetaType::registerNormalizedTypedef("QVector< QString >", QMetaType::fromType<SePaMaskNames>());
        QMetaType::registerNormalizedTypedef("qvector<qstring>", QMetaType::fromType<SePaMaskNames>());
        return true;
    }();
    (void)registered;
}

namespace
{
void SePaMaskLog(const QString &line) { SePa_LogLine(line); }
} // namespace

CSePa_MaskControls::CNestedControlWidget::CNestedControlWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // An explicit hide() keeps a child widget hidden when its parent is shown, so this one appears
    // only once it is made visible itself.
    hide();
}

// --- Lists --------------------------------------------------------------------------

void CSePa_MaskControls::InitSubTypeLists()
{
    // An order list holds slots in display order, while a name list is indexed by slot. Position 1
    // of the Standard order holds slot 12, so its label is name 12, the red-eyes entry. The
    // Standard and colour filter names are appended, so those lists must be empty when this method
    // runs.
    m_avecSubTypeOrder[D::eSTANDARD] = SePaMaskOrder(std::begin(kSePaMaskStandardOrder), std::end(kSePaMaskStandardOrder));
    for (const char *name : kSePaMaskStandardNames)
        m_avecSubTypeNames[D::eSTANDARD].append(tr(name));
    // The family has one slot, so there is nothing to reorder; tSave and tLoad skip it.
    m_avecSubTypeOrder[D::e3D] = {0};
    m_avecSubTypeNames[D::e3D] = {tr("mask_3d_depth_map")};
    for (const char *name : kSePaMaskColorfilterNames)
    {
        // The slot number is the count of names so far, so it has to be taken before the name is
        // appended. Red gets 0 while the list is empty; with the two lines swapped it would get 1.
        m_avecSubTypeOrder[D::eCOLORFILTER].append(unsigned(m_avecSubTypeNames[D::eCOLORFILTER].size()));
        m_avecSubTypeNames[D::eCOLORFILTER].append(tr(name));
    }
    ResetTypes();
    // UpdateStandardControls looks up the current slot here to decide whether the Standard page's
    // content is visible.
    m_vecSmartModeSlots = QVector<int>(std::begin(kSePaMaskSmartModeSlots), std::end(kSePaMaskSmartModeSlots));
}

// Puts the numbered families back to slot order and default names, which drops the user's renames.
// The Standard, 3D and colour filter lists keep their contents.
void CSePa_MaskControls::ResetTypes()
{
    SePaMaskLog(QStringLiteral("CSePa_MaskControls::ResetTypes()"));
    for (const SSePaMaskNumbered &family : kSePaMaskNumbered)
    {
        SePaMaskOrder &order = m_avecSubTypeOrder[size_t(family.family)];
        SePaMaskNames &names = m_avecSubTypeNames[size_t(family.family)];
        // Emptied first because the loop appends; a second call would otherwise double the lists
        // and make tLoad refuse stored ones for their length.
        order.clear();
        names.clear();
        for (int n = 0; n < family.count; ++n)
        {
            order.append(unsigned(n));
            // Slots count from 0 and the labels from 1: slot 0 of the composite family takes
            // number 1, slot 7 takes number 8.
            names.append(tr(family.key).arg(n + 1));
        }
    }
}

// Translates a position in the displayed list into a slot. An unknown family or position gives
// ~0u, which exceeds every real slot and shows as -1 when the log lines cast it to int.
unsigned CSePa_MaskControls::SlotOfItem(int iTypeIdx, int iPos) const
{
    if (!IsValidFamily(iTypeIdx))
        return ~0u;
    const SePaMaskOrder &order = m_avecSubTypeOrder[size_t(iTypeIdx)];
    return iPos >= 0 && iPos < order.size() ? order[iPos] : ~0u;
}

// Takes a slot, not a list position. In a valid family a slot outside the list gives an empty
// string, since value() checks the range; an invalid family gives the placeholder text.
QString CSePa_MaskControls::SubTypeName(int iTypeIdx, int iSlot) const
{
    if (!IsValidFamily(iTypeIdx))
        return QString::fromLatin1(kSePaMaskUnknown);
    return m_avecSubTypeNames[size_t(iTypeIdx)].value(iSlot);
}

// Decides in tSave and tLoad whether a family's names are stored along with its order. The names
// of the other families come from the translation at start and are left out of the project.
bool CSePa_MaskControls::IsReorderable(int iTypeIdx)
{
    return iTypeIdx == D::eCOMPOSITE || iTypeIdx == D::eTEXTURE || iTypeIdx == D::eCOLORIZE;
}

// The result is part of the settings keys, as in "Order_" plus this text, so a changed family name
// loses the lists stored under the old one.
QString CSePa_MaskControls::TypeKeyName(int iTypeIdx)
{
    const char *name = D::sFamilyName(iTypeIdx);
    return QString::fromLatin1(name && *name ? name : kSePaMaskUnknown);
}

const QVector<unsigned> &CSePa_MaskControls::SubTypeOrder(int iTypeIdx) const
{
    // The method returns a reference, so an invalid family needs an empty list that outlives the
    // call.
    static const SePaMaskOrder empty;
    return IsValidFamily(iTypeIdx) ? m_avecSubTypeOrder[size_t(iTypeIdx)] : empty;
}

const QVector<QString> &CSePa_MaskControls::SubTypeNames(int iTypeIdx) const
{
    static const SePaMaskNames empty;
    return IsValidFamily(iTypeIdx) ? m_avecSubTypeNames[size_t(iTypeIdx)] : empty;
}

// Moves an entry one place towards the end for a positive iDir and towards the start for a
// negative one; the size of iDir does not matter. At either end of the list, or for iDir 0,
// nothing changes. Names are kept by slot, so they follow the entry without being moved.
void CSePa_MaskControls::ShiftSubTypeItem(int iTypeIdx, int iPos, int iDir)
{
    SePaMaskLog(QStringLiteral("CSePa_MaskControls::ShiftSubTypeItem() - Type idx: %1   SubType idx: %2   Dir: %3")
                    .arg(iTypeIdx)
                    .arg(iPos)
                    .arg(iDir));
    if (!IsValidFamily(iTypeIdx))
        return;
    SePaMaskOrder &order = m_avecSubTypeOrder[size_t(iTypeIdx)];
    if (iPos < 0 || iPos >= order.size())
        return;
    if (iDir > 0 && iPos < order.size() - 1)
        order.swapItemsAt(iPos, iPos + 1);
    else if (iDir < 0 && iPos > 0)
        order.swapItemsAt(iPos, iPos - 1);
}

// Takes the entry out and inserts it at iDst, so the entries between shift by one instead of two
// entries trading places: moving position 0 to 2 in 0, 1, 2, 3 gives 1, 2, 0, 3.
void CSePa_MaskControls::SetSubTypeItemPos(int iTypeIdx, int iSrc, int iDst)
{
    SePaMaskLog(
        QStringLiteral("CSePa_MaskControls::SetSubTypeItemPos() - Type idx: %1   Source SubType idx: %2   Dest SubType idx: %3")
            .arg(iTypeIdx)
            .arg(iSrc)
            .arg(iDst));
    if (!IsValidFamily(iTypeIdx))
        return;
    SePaMaskOrder &order = m_avecSubTypeOrder[size_t(iTypeIdx)];
    if (iSrc < 0 || iSrc >= order.size() || iDst < 0 || iDst >= order.size() || iSrc == iDst)
        return;
    order.move(iSrc, iDst);
}

// Resolves a list position to a slot that also has a name, or -1. Renaming and the activation
// methods use it as their common check of family and position.
int CSePa_MaskControls::NamedSlot(int iTypeIdx, int iPos) const
{
    const unsigned slot = SlotOfItem(iTypeIdx, iPos);
    // The family test has to come first, because it guards the array access behind it. The ~0u of
    // a bad position fails the size comparison.
    if (!IsValidFamily(iTypeIdx) || slot >= unsigned(m_avecSubTypeNames[size_t(iTypeIdx)].size()))
        return -1;
    return int(slot);
}

void CSePa_MaskControls::RenameSubItem(int iTypeIdx, int iPos)
{
    SePaMaskLog(QStringLiteral("CSePa_MaskControls::RenameSubItem() - Type idx: %1   SubType: %2")
                    .arg(iTypeIdx)
                    .arg(int(SlotOfItem(iTypeIdx, iPos))));
    const int slot = NamedSlot(iTypeIdx, iPos);
    if (slot < 0)
        return;
    // A reference into the name list: it supplies the dialog's initial text and later takes the
    // answer.
    QString &name = m_avecSubTypeNames[size_t(iTypeIdx)][slot];
    const QString answer = GUI::CInputDialog::GetText(this, tr("Maske umbenennen"), tr("Vergeben sie einen neuen Namen:"),
                                                      name, tr("OK"), tr("Abbrechen"));
    // An empty answer keeps the old name, so an entry cannot lose its label through this dialog.
    if (!answer.isEmpty())
        name = answer;
}

// --- Activation ---------------------------------------------------------------------

bool CSePa_MaskControls::FamilyHasMasks(int iTypeIdx)
{
    // Having slots is not enough: a family none of whose slots is enabled counts as having no
    // masks, and UpdateTypeButtons does not offer it.
    for (int slot = 0; slot < D::sNumSlots(iTypeIdx); ++slot)
        if (D::sIsSlotEnabled(iTypeIdx, slot))
            return true;
    return false;
}

// Lists the family's enabled masks in slot order, not in the displayed order. A description
// carries the sub-type key rather than the slot, hence the conversion.
QVector<CSePa_MaskDescription> CSePa_MaskControls::EnabledMasks(int iTypeIdx) const
{
    QVector<CSePa_MaskDescription> masks;
    for (int slot = 0; slot < D::sNumSlots(iTypeIdx); ++slot)
        if (D::sIsSlotEnabled(iTypeIdx, slot))
            masks.append(D(iTypeIdx, D::sKeyOfSlot(iTypeIdx, slot)));
    return masks;
}

// Answers whether ActivateThisOnly would change something for an occupied mask, so that the action
// can be offered only then.
bool CSePa_MaskControls::CanActivateThisOnly(int iTypeIdx, int iPos)
{
    const int slot = NamedSlot(iTypeIdx, iPos);
    if (slot < 0 || !m_pOwner)
        return false;
    CSePa_MaskContainer &masks = m_pOwner->MaskContainer();
    const D self(iTypeIdx, D::sKeyOfSlot(iTypeIdx, slot));
    const SSePa_MaskBufferParam &param = masks.GetMaskParam(self);
    // A mask that is not occupied is refused here and nowhere else, since ActivateThisOnly does
    // not look at this flag.
    if (!param.bOccupied)
        return false;
    if (!param.bActive)
        return true;
    // The mask is already active, so the action is useful only if another one has to be switched
    // off. With masks 1 and 2 active the answer is true for either; with mask 1 alone active it is
    // false for mask 1.
    for (const D &other : EnabledMasks(iTypeIdx))
        if (!(other == self) && masks.GetMaskParam(other).bActive)
            return true;
    return false;
}

// Makes the mask the family's single active one. It neither checks that the mask is occupied,
// which CanActivateThisOnly does, nor emits an update, so the caller has to refresh what depends
// on the flags.
void CSePa_MaskControls::ActivateThisOnly(int iTypeIdx, int iPos)
{
    const int slot = NamedSlot(iTypeIdx, iPos);
    SePaMaskLog(QStringLiteral("CSePa_MaskControls::ActivateThisOnly() - Type idx: %1   SubType: %2")
                    .arg(iTypeIdx)
                    .arg(int(SlotOfItem(iTypeIdx, iPos))));
    if (slot < 0 || !m_pOwner)
        return;
    SePaMaskLog(QStringLiteral("CSePa_MaskControls::ActivateThisOnly() - Size: %1")
                    .arg(m_avecSubTypeOrder[size_t(iTypeIdx)].size()));
    CSePa_MaskContainer &masks = m_pOwner->MaskContainer();
    const D self(iTypeIdx, D::sKeyOfSlot(iTypeIdx, slot));
    // One pass over the enabled masks sets the flag for the chosen one and clears it for the
    // others; other families are untouched.
    for (const D &mask : EnabledMasks(iTypeIdx))
        masks.GetMaskParam(mask).bActive = mask == self;
}

// True while some enabled mask of the family has differing occupied and active flags, which is
// exactly what ActivateAll evens out. The position only has to be valid; it does not affect the
// answer.
bool CSePa_MaskControls::CanActivateAll(int iTypeIdx, int iPos)
{
    if (NamedSlot(iTypeIdx, iPos) < 0 || !m_pOwner)
        return false;
    CSePa_MaskContainer &masks = m_pOwner->MaskContainer();
    for (const D &mask : EnabledMasks(iTypeIdx))
    {
        const SSePa_MaskBufferParam &param = masks.GetMaskParam(mask);
        if (param.bOccupied != param.bActive)
            return true;
    }
    return false;
}

// Despite its reach over the whole family it takes a position, which serves the validity check and
// the log.
void CSePa_MaskControls::ActivateAll(int iTypeIdx, int iPos)
{
    const int slot = NamedSlot(iTypeIdx, iPos);
    SePaMaskLog(QStringLiteral("CSePa_MaskControls::ActivateAll() - Type idx: %1   SubType: %2")
                    .arg(iTypeIdx)
                    .arg(int(SlotOfItem(iTypeIdx, iPos))));
    if (slot < 0 || !m_pOwner)
        return;
    SePaMaskLog(
        QStringLiteral("CSePa_MaskControls::ActivateAll() - Size: %1").arg(m_avecSubTypeOrder[size_t(iTypeIdx)].size()));
    CSePa_MaskContainer &masks = m_pOwner->MaskContainer();
    for (const D &mask : EnabledMasks(iTypeIdx))
    {
        // The active flag follows the occupied flag in both directions, so an active mask that is
        // not occupied is switched off. Afterwards CanActivateAll answers false.
        SSePa_MaskBufferParam &param = masks.GetMaskParam(mask);
        param.bActive = param.bOccupied;
    }
}

// --- Families -------------------------------------------------------------------------

void CSePa_MaskControls::UpdateTypeButtons(quint32 uiAllowedFamilies)
{
    // Families are collected first and their buttons shown afterwards, because whether any button
    // is needed is known only once the offered families are counted.
    QVector<int> offered;
    for (int family = 0; family < kNumFamilies; ++family)
    {
        if (m_apTypeButtons[size_t(family)])
            m_apTypeButtons[size_t(family)]->hide();
        // All of the family's bits must be allowed, not just one of them: with family bits 6,
        // allowed bits 2 leave the family out and allowed bits 7 let it in.
        const quint32 bits = kFamilyBits[size_t(family)];
        if (!FamilyHasMasks(family) || (uiAllowedFamilies & bits) != bits)
            continue;
        ++m_iNumEnabledTypes;
        // Only an invalid index is replaced, so within the loop the lowest offered family wins and
        // later ones leave it alone.
        if (!IsValidFamily(m_iFirstEnabledTypeIdx))
            m_iFirstEnabledTypeIdx = family;
        offered.append(family);
    }
    // A single family needs no choice.
    if (offered.size() > 1)
        for (const int family : offered)
            if (m_apTypeButtons[size_t(family)])
                m_apTypeButtons[size_t(family)]->show();
}

// Null for an invalid family and for one without a button, so callers have to test the result.
GUI::CPushButton *CSePa_MaskControls::TypeButton(int iTypeIdx) const
{
    return IsValidFamily(iTypeIdx) ? m_apTypeButtons[size_t(iTypeIdx)] : nullptr;
}

// -1 until the control stack exists; OnSubTypeSelected checks the family before it uses it as an
// index.
int CSePa_MaskControls::CurrentFamily() const
{
    return m_pTypeControlStack ? m_pTypeControlStack->CurrentFamily() : -1;
}

// --- Refresh helpers ---------------------------------------------------------------------

void CSePa_MaskControls::InitTypeControls()
{
    // Only the thumbnail of the family now shown is reset; ResetThumbnailSources covers both.
    const int family = CurrentFamily();
    if (family == D::eCOMPOSITE && m_pCOM_Thumbnail)
        m_pCOM_Thumbnail->Reset();
    if (family == D::eTEXTURE && m_pTXT_Thumbnail)
        m_pTXT_Thumbnail->Reset();
    SePaMaskLog(QStringLiteral("CSePa_MaskControls::InitTypeControls() -> Num available layer FX: %1")
                    .arg(m_pLayerFXSelector ? m_pLayerFXSelector->CountSelectableItems() : 0));
}

void CSePa_MaskControls::UpdateSubTypeSelectability()
{
    // Entries stay selectable whatever the state of their masks. A slot that is not enabled is
    // dealt with on selection, where OnSubTypeSelected sends an empty id for it.
    for (int i = 0; i < m_pSubTypeSelector->count(); ++i)
        m_pSubTypeSelector->SetItemSelectable(i, true);
}

void CSePa_MaskControls::UpdateStandardControls(const SSePa_TypeParam &record)
{
    // The slot comes from the item's data, because the list is in display order and the index
    // would name another slot. The test for no current item is needed since an empty variant
    // converts to 0, which is a real slot.
    const int slot = m_pSubTypeSelector->currentIndex() < 0 ? -1 : int(m_pSubTypeSelector->currentData().toUInt());
    const bool enabled = D::sIsSlotEnabled(D::eSTANDARD, slot);
    m_pSTD_Content->setVisible(enabled && m_vecSmartModeSlots.contains(slot));
    m_pSTD_SmartMode->SetChecked(record.bSTD_SmartMode, true);
    // A new record with the same group code and index serves as the reference, so these two cannot
    // count as a difference and the defaults button is enabled only for changed settings.
    const SSePa_TypeParam fresh(record.eGroupCode, record.iIndex);
    m_pSTD_Defaults->setEnabled(record.IsDifferent(fresh));
}

void CSePa_MaskControls::UpdateImageParam()
{
    // Cleared before the checks, so each early return leaves an empty source rather than the
    // picture of the mask selected before.
    m_COM_ThumbnailSource = SThumbnailSource();
    if (!m_pOwner)
        return;
    CSePa_MaskContainer &masks = m_pOwner->MaskContainer();
    if (!masks.IsSelectionValid())
        return;
    const SSePa_TypeParam &record = masks.GetTypeParam(masks.GetSelectedId());
    // A record's group code is the Standard code plus the family number. The test makes sure that
    // iIndex below is a composite slot, since the image container is addressed with it.
    if (record.eGroupCode != int32_t(eGC_TYPE_STANDARD) + int32_t(D::eCOMPOSITE))
        return;
    SePaMaskLog(QStringLiteral("CSePa_MaskControls::UpdateImageParam()"));
    if (record.strCOM_ImagePath.isEmpty())
        return;
    TSePa_ImageBuffer &image = m_pOwner->ImageContainer().GetImageBuffer(record.iIndex);
    // A buffer without samples leaves the source empty even though the record names a file.
    if (image.HoldsSamples())
        m_COM_ThumbnailSource.View = SImageView(image.GetData(), image.GetSize());
    m_bCOM_ThumbnailShown = false;
}

void CSePa_MaskControls::UpdateTextureParam()
{
    // As for the composite image, the source is emptied first and filled again only for a selected
    // texture mask.
    m_TXT_ThumbnailSource = SThumbnailSource();
    if (!m_pOwner)
        return;
    CSePa_MaskContainer &masks = m_pOwner->MaskContainer();
    if (!masks.IsSelectionValid())
        return;
    const SSePa_TypeParam &record = masks.GetTypeParam(masks.GetSelectedId());
    if (record.eGroupCode != int32_t(eGC_TYPE_STANDARD) + int32_t(D::eTEXTURE))
        return;
    SePaMaskLog(QStringLiteral("CSePa_MaskControls::UpdateTextureParam()"));
    // A negative index means that no texture is chosen; 0 is already a valid one.
    if (record.iTXT_TextureIdx < 0)
        return;
    m_TXT_ThumbnailSource.iIndex = record.iTXT_TextureIdx;
    m_bTXT_ThumbnailShown = false;
}

// Brings both thumbnails and the two perspective helpers back to their starting state. The null
// checks let it run before the thumbnail controls are built.
void CSePa_MaskControls::ResetThumbnailSources()
{
    m_bCOM_ThumbnailShown = false;
    m_bTXT_ThumbnailShown = false;
    m_COM_ThumbnailSource = SThumbnailSource();
    m_TXT_ThumbnailSource = SThumbnailSource();
    m_bTXT_PerspectiveHelperH = true;
    m_bTXT_PerspectiveHelperV = true;
    if (m_pCOM_Thumbnail)
        m_pCOM_Thumbnail->Reset();
    if (m_pTXT_Thumbnail)
        m_pTXT_Thumbnail->Reset();
}

bool CSePa_MaskControls::LoadImage()
{
    if (!m_pOwner)
        return false;
    CSePa_MaskContainer &masks = m_pOwner->MaskContainer();
    // Held as a copy, so that the path and the samples go to the same mask even if the container's
    // selection changes while the file dialog is open.
    const D id = masks.GetSelectedId();
    if (id.eType != D::eCOMPOSITE)
        return false;
    // The key is turned into a slot and checked before the dialog opens, because the image
    // container is addressed by slot.
    const int slot = D::sSlotOfKey(id.eType, id.iSubType);
    if (slot < 0 || slot >= D::sNumSlots(id.eType))
        return false;
    IDockHost &host = IDockHost::Get();
    const QString path = host.OpenImageFileDialog();
    if (path.isEmpty())
        return false;
    SSePa_TypeParam &record = masks.GetTypeParam(id);
    // Kept also when the load fails: the user sees which file was meant.
    record.strCOM_ImagePath = path;
    // The image is loaded into the slot's existing buffer, whose size is passed along. Without
    // samples there is no memory to load into, so the method answers false although the path is
    // already stored.
    TSePa_ImageBuffer &image = m_pOwner->ImageContainer().GetImageBuffer(slot);
    if (!image.HoldsSamples())
        return false;
    const QSize size = image.GetSize();
    int fileWidth = 0;
    int fileHeight = 0;
    const int result = host.LoadImageWithProgress(path, size.width(), size.height(), image.GetData(), fileWidth,
                                                  fileHeight);
    QString detail;
    // The result 0 is success. Only then are the file's own dimensions recorded and the buffer
    // marked occupied; any other result changes neither and is only put into the log.
    if (result == 0)
    {
        record.iCOM_OriginalWidth = fileWidth;
        record.iCOM_OriginalHeight = fileHeight;
        image.m_pParam->bOccupied = true;
        detail = QStringLiteral("Size: %1 / %2   File: %3").arg(fileWidth).arg(fileHeight).arg(path);
    }
    else
    {
        detail = SePa_LoadResultName(result);
    }
    SePaMaskLog(QStringLiteral("CSePa_MaskControls::LoadImage() -> ") + detail);
    return result == 0;
}

void CSePa_MaskControls::RemoveImage()
{
    if (!m_pOwner)
        return;
    CSePa_MaskContainer &masks = m_pOwner->MaskContainer();
    const D id = masks.GetSelectedId();
    if (!masks.IsSelectionValid() || id.eType != D::eCOMPOSITE)
        return;
    // The slot is looked up only after the selection proved valid and of the composite family, so
    // the key belongs to that family's numbering.
    TSePa_ImageBuffer &image = m_pOwner->ImageContainer().GetImageBuffer(D::sSlotOfKey(id.eType, id.iSubType));
    if (!image.HoldsSamples())
        return;
    SePaMaskLog(QStringLiteral("CSePa_MaskControls::RemoveImage()"));
    image.SetCheckerboard();
}

// --- The window's calls -------------------------------------------------------------------

void CSePa_MaskControls::SetUpShortcuts(ShortcutMap *map)
{
    if (!map)
        return;
    // The buttons are read here, so this has to run after the controls are built.
    const std::pair<const char *, GUI::CPushButton *> keys[] = {{"undo", m_pUndoButton}, {"redo", m_pRedoButton}};
    // Each shortcut clicks its button instead of calling undo or redo itself.
    // QAbstractButton::click() does nothing on a disabled button, so the keys follow the buttons'
    // enabled state.
    for (const auto &[name, button] : keys)
        if (QShortcut *shortcut = map->CreateShortcut(this, QString::fromLatin1(name), 0))
            connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
}

void CSePa_MaskControls::tSave(QSettings &settings) const
{
    SePaMaskLog(QStringLiteral("CSePa_MaskControls::tSave()"));
    // Has to be paired with the endGroup() at the end, or whatever the caller writes next would
    // land inside this group.
    settings.beginGroup(kSePaMaskSubTypesGroup);
    for (int family = 0; family < kNumFamilies; ++family)
    {
        if (family == D::e3D)
            continue;
        const QString name = TypeKeyName(family);
        // Plain numbers: a serialised list type reads back only in a process
        // that registered it before the project's section was parsed.
        QStringList order;
        // Written in display order, so the list itself is the arrangement: a Standard order starts
        // as "0", "12", "13".
        for (const unsigned slot : m_avecSubTypeOrder[size_t(family)])
            order << QString::number(slot);
        settings.setValue(QStringLiteral("Order_") + name, order);
        // Names are stored by slot, independent of the order above, and only for the families
        // whose names the user's project has to carry.
        if (IsReorderable(family))
            settings.setValue(QStringLiteral("Name_") + name, QVariant::fromValue(m_avecSubTypeNames[size_t(family)]));
    }
    settings.endGroup();
}

// The two version numbers are not used; each stored list is judged by its own contents. A missing
// or refused list leaves the panel's current one in place, which need not be the default that
// ResetTypes would give.
void CSePa_MaskControls::tLoad(QSettings &settings, int, int)
{
    SePaMaskLog(QStringLiteral("CSePa_MaskControls::tLoad()"));
    // Projects of earlier versions hold the order as a serialised list type;
    // the panel's construction registered it before any project was parsed.
    sRegisterListTypes();
    settings.beginGroup(kSePaMaskSubTypesGroup);
    // A list replaces the current one only with exactly as many entries: a
    // list of another length belongs to another program version.
    const auto readNames = [&settings](const QString &key, SePaMaskNames &current) {
        const QVariant value = settings.value(key);
        // A missing key gives an invalid variant, which cannot be converted, so the current names
        // stay.
        if (!value.canConvert<SePaMaskNames>())
            return;
        const SePaMaskNames list = value.value<SePaMaskNames>();
        if (list.size() == current.size())
            current = list;
    };
    for (int family = 0; family < kNumFamilies; ++family)
    {
        if (family == D::e3D)
            continue;
        const QString name = TypeKeyName(family);
        SePaMaskOrder &order = m_avecSubTypeOrder[size_t(family)];
        const SePaMaskOrder stored = SePaReadMaskOrder(settings.value(QStringLiteral("Order_") + name));
        // Stricter than the length test for names: a slot listed twice would show one mask two
        // times and hide another.
        if (SePaIsReordering(stored, order))
            order = stored;
        // Order and names may be accepted separately, since names are indexed by slot: a refused
        // order still leaves each name with its own mask.
        if (IsReorderable(family))
            readNames(QStringLiteral("Name_") + name, m_avecSubTypeNames[size_t(family)]);
    }
    settings.endGroup();
}

// --- Slots of this panel -------------------------------------------------------------------

void CSePa_MaskControls::OnSubTypeSelected(int iCBIdx)
{
    // A combo box reports index -1 when it has no current item, for example while it is cleared;
    // that is dropped here without a signal.
    const int family = CurrentFamily();
    if (!IsValidFamily(family) || iCBIdx < 0 || iCBIdx >= m_pSubTypeSelector->count())
        return;
    const unsigned slot = m_pSubTypeSelector->itemData(iCBIdx).toUInt();
    const int key = D::sKeyOfSlot(family, int(slot));
    // A slot that is not enabled is sent as the id -1, -1, so receivers get an empty selection
    // instead of a mask that does not exist.
    const D id = D::sIsSlotEnabled(family, int(slot)) ? D(family, key) : D(-1, -1);
    SePaMaskLog(QStringLiteral("OCSePa_MaskControls::OnSubTypeSelected() -> Type: %1   Index: %2").arg(family).arg(slot));
    emit SigSelected(id);
    emit SigStopPainting();
}

void CSePa_MaskControls::OnCopy()
{
    // The container reports whether it copied, but the result is not needed: the update goes out
    // in either case.
    if (m_pOwner)
        m_pOwner->MaskContainer().CopySelectedMask();
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnSave()
{
    if (m_pOwner)
        m_pOwner->MaskContainer().SaveSelectedMask();
    emit SigUpdate(0);
}

void CSePa_MaskControls::TXT_OnTextureClicked()
{
    if (!m_pOwner)
        return;
    // Without a valid selection the container returns its reset fallback record, so the signal
    // still carries a defined index.
    CSePa_MaskContainer &masks = m_pOwner->MaskContainer();
    emit SigSelectTexture(masks.GetTypeParam(masks.GetSelectedId()).iTXT_TextureIdx);
}

void CSePa_MaskControls::COLORIZE_OnPickDstColor()
{
    SePaMaskLog(QStringLiteral("CSePa_MaskControls::COLORIZE_OnPickDstColor()"));
    if (!m_pOwner)
        return;
    // The record only supplies the colour the signal starts from; nothing is written back in this
    // slot.
    CSePa_MaskContainer &masks = m_pOwner->MaskContainer();
    emit SigOpenColorWheel(3, masks.GetTypeParam(masks.GetSelectedId()).ColCOLORIZE_DstColor);
}

void CSePa_MaskControls::TXT_OnPickPerspectiveHelperH(bool bState)
{
    SePaMaskLog(QStringLiteral("CSePa_MaskControls::TXT_OnPickPerspectiveHelperH(): %1").arg(bState ? 1 : 0));
    // The horizontal and vertical helper flags are independent of each other, and both return to
    // true in ResetThumbnailSources.
    m_bTXT_PerspectiveHelperH = bState;
    emit SigUpdate(0);
}

void CSePa_MaskControls::TXT_OnPickPerspectiveHelperV(bool bState)
{
    SePaMaskLog(QStringLiteral("CSePa_MaskControls::TXT_OnPickPerspectiveHelperV(): %1").arg(bState ? 1 : 0));
    m_bTXT_PerspectiveHelperV = bState;
    emit SigUpdate(0);
}

void CSePa_MaskControls::TXT_OnPickPerspectiveH(bool bState)
{
    SePaMaskLog(QStringLiteral("CSePa_MaskControls::TXT_OnPiclPerspectiveH(): %1").arg(bState ? 1 : 0));
    // Both directions share one signal: 1 stands for horizontal, 2 for vertical and 0 for no
    // picking, so switching off either button sends the same value.
    emit SigPickPerspective(bState ? 1 : 0);
    emit SigUpdate(0);
}

void CSePa_MaskControls::TXT_OnPickPerspectiveV(bool bState)
{
    SePaMaskLog(QStringLiteral("CSePa_MaskControls::TXT_OnPickPerspectiveV(): %1").arg(bState ? 1 : 0));
    emit SigPickPerspective(bState ? 2 : 0);
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnImageEntered() {}

