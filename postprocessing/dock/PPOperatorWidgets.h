// The widgets on one operator's parameter page, by kind: the operator-stack
// slots find the control of parameter k of an operator here, from k and the
// kind order of the operator's parameters. The record only points at the
// widgets (the page owns them); copying it copies the pointer lists and
// destroying it frees only storage that outgrew the inline room.
#pragma once

#include <QVarLengthArray>

#include <functional>
#include <iterator>
#include <utility>
#include <vector>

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

// The dock's records behind their pages, each page built the first time its
// record is read. Building every page of every operator took most of the
// dock's construction, while a session shows only a few of them; so filing a
// definition leaves the page's build here, and whoever reads the record (the
// stack showing the page, a slot looking for a control, a test) gets the page
// built then, the same as it would have been at start.
class CPPOperatorPages
{
public:
    // Fills the record of a page that is being built.
    using CBuild = std::function<void(SPPOperatorWidgets &)>;

    qsizetype size() const { return m_Records.size(); }
    bool isEmpty() const { return m_Records.isEmpty(); }
    // A record of a page that needs no building.
    void emplace_back()
    {
        m_Records.emplace_back();
        m_Builds.emplace_back();
    }
    void removeLast()
    {
        m_Records.removeLast();
        m_Builds.pop_back();
    }
    void squeeze()
    {
        m_Records.squeeze();
        m_Builds.shrink_to_fit();
    }
    void clear()
    {
        m_Records.clear();
        m_Builds.clear();
    }
    // Page `index` is built by `build` when its record is first read.
    void setBuild(qsizetype index, CBuild build) { m_Builds[(size_t)index] = std::move(build); }
    bool isBuilt(qsizetype index) const { return !m_Builds[(size_t)index]; }

    SPPOperatorWidgets &operator[](qsizetype index)
    {
        build(index);
        return m_Records[index];
    }
    const SPPOperatorWidgets &operator[](qsizetype index) const
    {
        build(index);
        return m_Records[index];
    }

    // Going through all records builds every page.
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = SPPOperatorWidgets;
        using difference_type = std::ptrdiff_t;
        using pointer = const SPPOperatorWidgets *;
        using reference = const SPPOperatorWidgets &;
        const_iterator(const CPPOperatorPages *pages, qsizetype index) : m_pPages(pages), m_iIndex(index) {}
        reference operator*() const { return (*m_pPages)[m_iIndex]; }
        const_iterator &operator++()
        {
            ++m_iIndex;
            return *this;
        }
        bool operator==(const const_iterator &other) const { return m_iIndex == other.m_iIndex; }
        bool operator!=(const const_iterator &other) const { return m_iIndex != other.m_iIndex; }

    private:
        const CPPOperatorPages *m_pPages;
        qsizetype m_iIndex;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }

    // The records of the pages built so far; a page built later takes the
    // state such a walk would have given it from its builder.
    template <class F> void forEachBuilt(F f) const
    {
        for (qsizetype i = 0; i < m_Records.size(); ++i)
            if (isBuilt(i))
                f(m_Records[i]);
    }

private:
    void build(qsizetype index) const
    {
        if (index < 0 || index >= m_Records.size() || !m_Builds[(size_t)index])
            return;
        // Taken out first, so a read of the record from whatever the build
        // sets off never builds the page a second time.
        CBuild pending = std::move(m_Builds[(size_t)index]);
        m_Builds[(size_t)index] = nullptr;
        pending(m_Records[index]);
    }

    mutable CPPOperatorWidgetArray m_Records;
    mutable std::vector<CBuild> m_Builds;
};
