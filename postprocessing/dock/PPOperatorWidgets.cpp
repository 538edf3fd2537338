/*
 * Sorts the widgets of one page element into the record's parallel lists and sets their first
 * visibility. Both halves of a pair are appended in the same call, null or not, so one index
 * reaches both. Finding a control by position relies on no entry being skipped.
 */
#include "postprocessing/dock/PPOperatorWidgets.h"

#include <QWidget>

namespace
{
void Conceal(QWidget *widget, bool disable)
{
    // A picker that could not be made arrives as null; its list entry is kept all the same.
    if (!widget)
        return;
    widget->setVisible(false);
    if (disable)
        widget->setEnabled(false);
}
} // namespace

void SPPOperatorWidgets::appendElement(EPPWidgetElement kind, bool shown, const SPPElementWidgets &widgets)
{
    switch (kind)
    {
    case EPPWidgetElement::eCOMBO:
    case EPPWidgetElement::eSLIDER:
    {
        const bool combo = kind == EPPWidgetElement::eCOMBO;
        (combo ? vecLayerModeComboBoxes : vecSliders).append(widgets.main);
        (combo ? vecOpacitySpinBoxes : vecSliderButtons).append(widgets.companion);
        if (!shown)
        {
            // Combos and sliders stay enabled while hidden, unlike the pickers below.
            Conceal(widgets.main, false);
            Conceal(widgets.companion, false);
        }
        return;
    }
    case EPPWidgetElement::ePOSITION:
    case EPPWidgetElement::eLINE:
    case EPPWidgetElement::eCOLOR:
    case EPPWidgetElement::eSPLINE:
    {
        // The last branch stands for eSPLINE, so a kind added to these cases without its own test
        // would land among the curves.
        CPPWidgetList &list = kind == EPPWidgetElement::ePOSITION ? vecPositionPickers
                              : kind == EPPWidgetElement::eLINE   ? vecLinePickers
                              : kind == EPPWidgetElement::eCOLOR  ? vecColorPickers
                                                                  : vecSplinePickers;
        list.append(widgets.main);
        if (!shown)
            Conceal(widgets.main, true);
        return;
    }
    case EPPWidgetElement::eGEOMETRY:
    {
        vecGeometryPickers.append(widgets.main);
        // Holds the sets only; hidden also when shown, disabled when not.
        Conceal(widgets.main, !shown);
        CPPWidgetList *const buttonLists[5] = {&vecGeometryEditButtons, &vecGeometryCopyButtons,
                                               &vecGeometryPasteButtons, &vecGeometryDeleteButtons,
                                               &vecGeometryPresetButtons};
        // With a hidden geometry first and a shown one second, the nulls put the second's edit
        // button at index 1, beside its picker.
        for (int i = 0; i < 5; ++i)
            buttonLists[i]->append(shown ? widgets.geometryButtons[i] : nullptr);
        return;
    }
    }
}
