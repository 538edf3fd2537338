// Where an operator's parameters sit on its page. An operator's parameters
// stand in kind order (sliders, positions, lines, curves, colours, combos,
// geometries), each kind in the order of its controls on the page, and the
// n-th parameter of a kind belongs to the n-th control of that kind. Every
// slot that moves values between a stack operator and a page (adding,
// resetting, selecting, editing) finds its control here, so the mapping is
// written once.
#pragma once

#include "engine/pipeline/postprocessing/PPOperator.h"
#include "postprocessing/dock/PPOperatorWidgets.h"

class QWidget;

namespace ParameterLayout
{
// The kinds in the order an operator's parameters are built.
constexpr uint32_t kKindOrder[] = {eSLIDER, ePOS, eLINE, eSPLINE, eCOLOR, eCOMBO, eGEO};

// The page's controls of `kind` (the layer-mode combos for eCOMBO); null for
// a kind without controls.
const CPPWidgetList *Controls(const SPPOperatorWidgets &widgets, uint32_t kind);

// The place of parameter `k` among the parameters of its own kind: how many
// parameters of that kind stand before it. -1 for a k outside the list.
int PlaceInKind(const QVector<SPPParameter> &parameters, int k);

// The index k of the parameter of `kind` at `place`; -1 when the operator
// has fewer parameters of that kind.
int ParameterIndex(const QVector<SPPParameter> &parameters, uint32_t kind, int place);

// The control of parameter `k`, or null when the page has no control for it
// (a stored preset may hold more parameters of a kind than the page shows;
// those keep their stored values).
QWidget *Control(const SPPOperatorWidgets &widgets, const QVector<SPPParameter> &parameters, int k);
// The opacity spin box beside the layer-mode combo of parameter `k`; null
// when `k` is no combo parameter or has no control.
QWidget *OpacityControl(const SPPOperatorWidgets &widgets, const QVector<SPPParameter> &parameters, int k);
} // namespace ParameterLayout
