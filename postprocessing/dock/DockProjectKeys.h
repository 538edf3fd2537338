// The post-processing dock's state in a project: every key the dock writes
// below "PostProcessingDock/", in the order it writes them, with its value
// type, where the value comes from and how loading takes it back. Saving
// walks the table; loading reads the keys in an order of its own
// (DockProjectState.cpp) and looks each one up here, so a key's name, type
// and target are stated once.
#pragma once

#include <QVariant>

#include <span>

class HDRPostProcessingDockWidget;
class QObject;
class QSettings;
struct SStencilSettings;

namespace dockproject
{
// How a value is written and converted back. Floats are written as float
// variants (QSettings keeps their bytes, so they read back equal); doubles
// as text, read back in single precision and widened.
enum class EKeyType
{
    eBool,
    eInt,
    eUnsigned,
    eFloat,
    eDouble
};

// What a row stores, and through which setter it comes back.
enum class ESource
{
    eSection,       // a collapsible section: expanded or not
    eButton,        // a checkable button or check box: setChecked, no handler runs
    eCombo,         // a combo box's index, set with its signals blocked
    eSlider,        // a slider's relative value (0..1 of its range, clamped)
    eSliderDefault, // a slider's default as such a fraction; the slider stays
    eValue,         // a member or engine value, through the row's functions
    eStructureRecover, // the family "StructureDetectionRecoverTyp%d/" (d = 0..10)
    eStencils,         // the family "Stencil%d/" (d = 0 .. "StencilAmount" - 1)
    eLutFile           // not a key: "lut.cube" in the data folder
};

enum class ERead
{
    eRead,    // when present, by its source's rule
    eByStep,  // by its loading step, which adds a default, a click or a check
    eNotRead, // written only; loading puts a fixed state in its place
    eReadOnly // read by its source's rule, never written
};

struct SProjectKey
{
    const char *key;
    EKeyType type;
    ESource source;
    ERead read;
    // The control of the widget sources; null for the others.
    QObject *(*control)(HDRPostProcessingDockWidget &dock);
    // eValue: the saved value, and (for rows read by their rule) its setter.
    QVariant (*value)(HDRPostProcessingDockWidget &dock);
    void (*store)(HDRPostProcessingDockWidget &dock, const QVariant &value);
};

// The rows in writing order.
std::span<const SProjectKey> ProjectKeys();
// The row of `key`; null for a name the table does not hold.
const SProjectKey *FindProjectKey(const char *key);

// One stencil's fields inside "Stencil%d/", in writing order.
struct SStencilField
{
    const char *key;
    EKeyType type;
    QVariant (*value)(const SStencilSettings &stencil);
    void (*store)(SStencilSettings &stencil, const QVariant &value);
};
std::span<const SStencilField> StencilFields();

// The row's value as it is written: a variant of the row's type.
QVariant SavedValue(HDRPostProcessingDockWidget &dock, const SProjectKey &row);
// A stored value converted by its type: bool, int (also for unsigned),
// float, or a double read as float and widened.
QVariant Converted(const QVariant &stored, EKeyType type);
// Puts a converted value into the row's target by its source's rule.
void Apply(HDRPostProcessingDockWidget &dock, const SProjectKey &row, const QVariant &value);
} // namespace dockproject
