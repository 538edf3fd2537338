// The widgets on one operator's parameter page, by kind: the operator-stack
// slots find the control of parameter k of an operator here, from k and the
// kind order of the operator's parameters. The record only points at the
// widgets (the page owns them); copying it copies the pointer lists and
// destroying it frees only storage that outgrew the inline room.
#pragma once

#include <QVarLengthArray>

class QWidget;

// One list of a record: room for 256 widgets inline, so reading the
// definitions allocates nothing for an ordinary page; beyond that it moves
// to the heap, doubling its capacity.
using CPPWidgetList = QVarLengthArray<QWidget *, 256>;

// The element kinds of an operator definition that give page widgets.
enum class EPPWidgetElement
{
    eCOMBO,    // layer mode and opacity
    eSLIDER,   // slider and its side button
    ePOSITION, // picker of type 0
    eLINE,     // picker of type 1
    eCOLOR,    // picker of type 4
    eSPLINE,   // picker of type 3
    eGEOMETRY, // always hidden picker of type 5, and five buttons
};

// The widgets that one element put on its page. Which fields an element uses
// follows its kind: `main` always (combo, slider or picker), `companion` for
// combos (opacity spin box) and sliders (side button), `geometryButtons`
// (edit, copy, paste, delete, preset) for geometries.
struct SPPElementWidgets
{
    QWidget *main = nullptr;
    QWidget *companion = nullptr;
    QWidget *geometryButtons[5] = {};
};

struct SPPOperatorWidgets
{
    // In the order of the pages' element kinds; entry k of a list belongs to
    // the k-th element of its kind in the definition.
    CPPWidgetList vecLayerModeComboBoxes;
    CPPWidgetList vecOpacitySpinBoxes;
    CPPWidgetList vecSliders;
    CPPWidgetList vecSliderButtons;
    CPPWidgetList vecPositionPickers;
    CPPWidgetList vecLinePickers;
    CPPWidgetList vecColorPickers;
    CPPWidgetList vecSplinePickers;
    CPPWidgetList vecGeometryPickers;
    CPPWidgetList vecGeometryEditButtons;
    CPPWidgetList vecGeometryCopyButtons;
    CPPWidgetList vecGeometryPasteButtons;
    CPPWidgetList vecGeometryDeleteButtons;
    CPPWidgetList vecGeometryPresetButtons;

    // Files the widgets of one element under its kind and keeps the lists'
    // pairings: combo and spin box, slider and button, and the geometry
    // picker with its five buttons always gain an entry together (a missing
    // companion counts as null). A hidden element (`shown` false) keeps its
    // widgets, made invisible, a picker also disabled; a hidden geometry
    // element files its picker and five nulls, since it has no buttons
    // (buttons handed in for it are not the record's and stay untouched).
    // Geometry pickers are never visible: the edit button opens their sets.
    void appendElement(EPPWidgetElement kind, bool shown, const SPPElementWidgets &widgets);
};

// The dock's records, one per operator definition at the definition's index:
// 256 inline, then doubling, each record copied list by list.
using CPPOperatorWidgetArray = QVarLengthArray<SPPOperatorWidgets, 256>;
