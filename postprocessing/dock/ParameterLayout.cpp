/*
 * Translates between an index into an operator's parameter list and a position in one of the
 * page's widget lists, by counting entries of equal kind. The control lookups chain that count,
 * the choice of list and a bounds check, so a stored operator that outgrows its page gives null,
 * not a read past the end.
 */
#include "postprocessing/dock/ParameterLayout.h"

namespace ParameterLayout
{
const CPPWidgetList *Controls(const SPPOperatorWidgets &widgets, uint32_t kind)
{
    switch (kind)
    {
    case eSLIDER:
        return &widgets.vecSliders;
    case ePOS:
        return &widgets.vecPositionPickers;
    case eSPLINE:
        return &widgets.vecSplinePickers;
    case eCOLOR:
        return &widgets.vecColorPickers;
    case eLINE:
        return &widgets.vecLinePickers;
    case eCOMBO:
        return &widgets.vecLayerModeComboBoxes;
    case eGEO:
        return &widgets.vecGeometryPickers;
    default:
        return nullptr;
    }
}

int PlaceInKind(const QVector<SPPParameter> &parameters, int k)
{
    if (k < 0 || k >= parameters.size())
        return -1;
    const uint32_t kind = parameters[k].eType;
    int place = 0;
    // For the kinds slider, position, slider, k = 2 gives place 1: the position is not counted.
    for (int i = 0; i < k; ++i)
    {
        if (parameters[i].eType == kind)
            ++place;
    }
    return place;
}

int ParameterIndex(const QVector<SPPParameter> &parameters, uint32_t kind, int place)
{
    if (place < 0)
        return -1;
    for (int k = 0; k < parameters.size(); ++k)
    {
        // The place drops only on a matching kind; from place 1, the first match lowers it to 0
        // and the second returns its k.
        if (parameters[k].eType == kind && place-- == 0)
            return k;
    }
    return -1;
}

namespace
{
QWidget *At(const CPPWidgetList *list, int place)
{
    return list && place >= 0 && place < list->size() ? list->at(place) : nullptr;
}
} // namespace

QWidget *Control(const SPPOperatorWidgets &widgets, const QVector<SPPParameter> &parameters, int k)
{
    const int place = PlaceInKind(parameters, k);
    // Tested first, since a k outside the list gives -1 and must not index the parameters.
    return place < 0 ? nullptr : At(Controls(widgets, parameters[k].eType), place);
}

QWidget *OpacityControl(const SPPOperatorWidgets &widgets, const QVector<SPPParameter> &parameters, int k)
{
    // Without the kind test, a slider's place would pick an unrelated spin box.
    if (k < 0 || k >= parameters.size() || parameters[k].eType != eCOMBO)
        return nullptr;
    return At(&widgets.vecOpacitySpinBoxes, PlaceInKind(parameters, k));
}
} // namespace ParameterLayout
