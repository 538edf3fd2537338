/*
 * Works out what the mask list's context menu offers, shows it and carries out the choice.
 * MaskMenuModel() combines a fixed text table with the family, the clicked position and the
 * panel's two activation answers, without touching a widget. OnSubTypeContextMenu() turns that
 * model into a QMenu, runs it and hands the chosen action number to the panel's methods for
 * moving, renaming or activating. After a choice it selects the family anew, so that the list
 * matches the changed state.
 */
#include "selectivepainter/SePa_MaskMenu.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/MenuRunner.h"
#include "selectivepainter/SePa_MaskControls.h"
#include "selectivepainter/SePa_MaskDescription.h"
#include "selectivepainter/SePa_Params.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

namespace
{
using D = CSePa_MaskDescription;

struct SSePaMaskMenuText
{
    // Identifies the entry independently of its row: the first row carries 5, not 0.
    ESePa_MaskMenuAction eAction;
    // Marked for translation but stored untranslated. The context in the macro must be the class
    // whose tr() looks it up, or the German text would be shown.
    const char *pText;
    const char *pIcon;
};

// The entries in the order the menu shows them: switching first, as it is
// what every family offers.
constexpr SSePaMaskMenuText kSePaMaskMenuTexts[kSePa_MaskMenuEntryCount] = {
    {eSEPA_MENU_ACTIVATE_THIS_ONLY, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Nur diese Maske aktivieren"),
     "SP_KontextMenuActivateThis"},
    {eSEPA_MENU_ACTIVATE_OCCUPIED, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Alle belegte Maske aktivieren"),
     "SP_KontextMenuActivateAll"},
    {eSEPA_MENU_FIRST, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Position Anfang"), "SP_KontextMenu_First"},
    {eSEPA_MENU_UP, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Position Hoch"), "SP_KontextMenu_Up"},
    {eSEPA_MENU_DOWN, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Position Runter"), "SP_KontextMenu_Down"},
    {eSEPA_MENU_LAST, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Position Ende"), "SP_KontextMenu_Last"},
    {eSEPA_MENU_RENAME, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Umbenennen"), "SP_KontextMenu_Rename"},
};

void SePaMaskMenuLog(const QString &line) { SePa_LogLine(line); }
} // namespace

bool SePa_MaskMenuOffered(int family)
{
    return family >= 0 && family < D::eNUM_TYPES && family != D::e3D;
}

std::array<SSePa_MaskMenuEntry, kSePa_MaskMenuEntryCount> MaskMenuModel(int family, int position, int count,
                                                                         bool canActivateThisOnly, bool canActivateAll)
{
    // A position outside the list, such as 0 in an empty one, hides the whole menu.
    const bool offered = SePa_MaskMenuOffered(family) && position >= 0 && position < count;
    const bool reorderable = offered && CSePa_MaskControls::IsReorderable(family);
    std::array<SSePa_MaskMenuEntry, kSePa_MaskMenuEntryCount> entries{};
    for (int i = 0; i < kSePa_MaskMenuEntryCount; ++i)
    {
        const SSePaMaskMenuText &text = kSePaMaskMenuTexts[i];
        // Moving and renaming keep this default; the two activation cases replace it, since they
        // do not depend on the list being reorderable.
        bool visible = reorderable;
        bool enabled = false;
        switch (text.eAction)
        {
        case eSEPA_MENU_ACTIVATE_THIS_ONLY:
            visible = offered;
            enabled = canActivateThisOnly;
            break;
        case eSEPA_MENU_ACTIVATE_OCCUPIED:
            visible = offered;
            enabled = canActivateAll;
            break;
        case eSEPA_MENU_FIRST:
        case eSEPA_MENU_UP:
            // In a reorderable list of 8, position 0 shows the four moves with the first two
            // greyed out and the last two enabled. Position 7 is the reverse, and a list of one
            // entry enables none of them.
            enabled = position > 0;
            break;
        case eSEPA_MENU_DOWN:
        case eSEPA_MENU_LAST:
            enabled = position < count - 1;
            break;
        case eSEPA_MENU_RENAME:
            enabled = true;
            break;
        }
        // The last field ties enabled to visible, so a hidden entry cannot stay enabled when its
        // case set enabled to true.
        entries[size_t(i)] = {text.eAction, text.pText, text.pIcon, visible, visible && enabled};
    }
    return entries;
}

void CSePa_MaskControls::OnSubTypeContextMenu(int iCBIdx, const QPoint &globalPos)
{
    SePaMaskMenuLog(QStringLiteral("CSePa_MaskControls::OnSubTypeContextMenu() -> iCBIdx: %1").arg(iCBIdx));
    const int family = CurrentFamily();
    if (!SePa_MaskMenuOffered(family))
        return;
    SePaMaskMenuLog(QStringLiteral("CSePa_MaskControls::OnSubTypeContextMenu() -> TypeIdx: %1").arg(family));
    const int count = m_pSubTypeSelector->count();
    if (iCBIdx < 0 || iCBIdx >= count)
        return;

    QMenu menu(this);
    for (const SSePa_MaskMenuEntry &entry : MaskMenuModel(family, iCBIdx, count, CanActivateThisOnly(family, iCBIdx),
                                                          CanActivateAll(family, iCBIdx)))
    {
        QAction *action = menu.addAction(QIcon::fromTheme(QString::fromLatin1(entry.pIcon), QIcon()), tr(entry.pText));
        // The number travels with the action, so the switch below does not depend on the order or
        // the translated text.
        action->setData(int(entry.eAction));
        // Hidden entries are added to the menu as well and merely made invisible.
        action->setVisible(entry.bVisible);
        action->setEnabled(entry.bEnabled);
    }
    // The menu has not been shown yet. Its size must be settled first, because the position below
    // subtracts its height.
    menu.adjustSize();
    // Upwards from the click, so the menu does not cover the list below it.
    QAction *chosen = RunMenu(menu, QPoint(globalPos.x(), globalPos.y() - menu.height()));
    // The menu was closed without a choice, so the mask list stays open and unchanged.
    if (!chosen)
        return;
    menu.hide();
    // The list's popup is closed before the actions below change the order it displays.
    m_pSubTypeSelector->hidePopup();
    switch (chosen->data().toInt())
    {
    case eSEPA_MENU_FIRST:
        SetSubTypeItemPos(family, iCBIdx, 0);
        break;
    case eSEPA_MENU_UP:
        // One place towards the start; the entry for moving down passes +1.
        ShiftSubTypeItem(family, iCBIdx, -1);
        break;
    case eSEPA_MENU_DOWN:
        ShiftSubTypeItem(family, iCBIdx, +1);
        break;
    case eSEPA_MENU_LAST:
        // The last position comes from the family's stored order: 8 entries give 7.
        SetSubTypeItemPos(family, iCBIdx, int(SubTypeOrder(family).size()) - 1);
        break;
    case eSEPA_MENU_RENAME:
        RenameSubItem(family, iCBIdx);
        break;
    case eSEPA_MENU_ACTIVATE_THIS_ONLY:
        ActivateThisOnly(family, iCBIdx);
        break;
    case eSEPA_MENU_ACTIVATE_OCCUPIED:
        ActivateAll(family, iCBIdx);
        break;
    default:
        // An unknown number changed nothing, so the reselection below is skipped.
        return;
    }
    // The list is rebuilt from the changed order, names and flags; its first
    // entry is selected again, which recomputes the result.
    OnTypeSelected(family, true);
}
