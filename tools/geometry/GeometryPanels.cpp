/*
 * Builds the two control strips of the painter window and turns their input into changes of the
 * surface's shape list. Both panels reach that list through the window and keep no copy of the
 * shapes. After a change a handler emits SigUpdate where a redraw is enough, or SigUpdateGeometry
 * where the shapes are to be stored in the picker; the window's refresh then calls UpdateEnabled
 * on both panels. The top panel is constructed before the surface exists, so its constructor must
 * not touch the list.
 */
#include "tools/geometry/GeometryPanels.h"

#include "app/shortcuts/ShortcutMap.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/MenuRunner.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "gui/toolkit/TextHelpers.h"
#include "tools/geometry/GeometryLabel.h"
#include "tools/geometry/GeometryPainter.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{
// These have to equal the contexts in the QT_TRANSLATE_NOOP marks below; otherwise the lookup
// finds no translation and the source text is shown.
const char *const kGePaTopContext = "CGePaTopControls";
const char *const kGePaBottomContext = "CGePaBottomControls";

QString GePaTopText(const char *text) { return QCoreApplication::translate(kGePaTopContext, text); }
QString GePaBottomText(const char *text) { return QCoreApplication::translate(kGePaBottomContext, text); }

// The veil strengths the display menu offers, strongest first.
struct SGePaStrength
{
    const char *text;
    float strength;
};
// The strengths lie 0.2 apart, and the tolerance of 0.1 in ShowDisplayMenu relies on that to tick
// one entry at most. The menu's loop and its index check both assume three entries.
const SGePaStrength kGePaStrengths[] = {
    {QT_TRANSLATE_NOOP("CGePaBottomControls", "Darstellung stark"), 0.7f},
    {QT_TRANSLATE_NOOP("CGePaBottomControls", "Darstellung normal"), 0.5f},
    {QT_TRANSLATE_NOOP("CGePaBottomControls", "Darstellung schwach"), 0.3f},
};
} // namespace

// --- Top panel -------------------------------------------------------------

CGePaTopControls::CGePaTopControls(CGeometryPainter *window, int width)
    : GUI::CGlobalSectionFrame(window)
    , m_pWindow(window)
{
    // Given a parent widget, the layout installs itself on it, and BuildControls fetches it from
    // there with an unchecked cast. It therefore has to be a QHBoxLayout; the bottom panel works
    // the same way.
    new QHBoxLayout(this);
    BuildControls(width);
}

CGePaTopControls::~CGePaTopControls() = default;

void CGePaTopControls::BuildControls(int width)
{
    auto *layout = static_cast<QHBoxLayout *>(this->layout());
    // 1.
    const int spacing = std::max(20, RoundToInt(static_cast<float>(width) * 0.026f));
    // 2. Spacers on both sides keep the sliders centred.
    layout->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    // One row describes one slider. The last field is a pointer to the member that receives it,
    // which lets a single loop fill all three. The texts stay untranslated in the table and are
    // looked up when the slider is built.
    struct SSliderRow
    {
        const char *title;
        const char *minimum;
        const char *maximum;
        const char *toolTip;
        GUI::CSlider *CGePaTopControls::*slider;
    };
    const SSliderRow rows[] = {
        {QT_TRANSLATE_NOOP("CGePaTopControls", "Rundung"), QT_TRANSLATE_NOOP("CGePaTopControls", "Raute"),
         QT_TRANSLATE_NOOP("CGePaTopControls", "Rechteck"),
         QT_TRANSLATE_NOOP("CGePaTopControls", "tooltip Geometry Window Exponent"), &CGePaTopControls::m_pRounding},
        {QT_TRANSLATE_NOOP("CGePaTopControls", "Schärfe"), QT_TRANSLATE_NOOP("CGePaTopControls", "Weich"),
         QT_TRANSLATE_NOOP("CGePaTopControls", "Scharf"),
         QT_TRANSLATE_NOOP("CGePaTopControls", "tooltip Geometry Window Sharpness"), &CGePaTopControls::m_pSharpness},
        {QT_TRANSLATE_NOOP("CGePaTopControls", "Stärke"), QT_TRANSLATE_NOOP("CGePaTopControls", "Gering"),
         QT_TRANSLATE_NOOP("CGePaTopControls", "Hoch"),
         QT_TRANSLATE_NOOP("CGePaTopControls", "tooltip Geometry Window Intensity"), &CGePaTopControls::m_pStrength},
    };
    bool first = true;
    for (const SSliderRow &row : rows)
    {
        // The gap goes between sliders only. It is 2.6 percent of the window's width but at least
        // 20 pixels: a width of 1536 gives 39.9, so 40, while 600 would give 16 and gets 20.
        if (!first)
            layout->addSpacing(spacing);
        first = false;
        // 3.
        auto *slider = new GUI::CSlider(this, GePaTopText(row.title), GePaTopText(row.minimum),
                                        GePaTopText(row.maximum), QStringLiteral("%"), 0, 100, 0);
        slider->SetGrooveStyle(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
        slider->setFixedWidth(ScaleToScreen(300, 1.0f));
        // The same middle position that the window's InitControls gives the sliders at the start.
        slider->SetNormalizedResetValue(0.5f);
        // The preview follows the drag, not only the release.
        slider->EnableLiveUpdate(true);
        slider->setToolTip(RichToolTip(GePaTopText(row.toolTip)));
        layout->addWidget(slider, 0, Qt::AlignHCenter);
        // A value change during the drag leads to a redraw only; the store in the picker, with the
        // recompute it causes, waits for the finished signal.
        connect(slider, &GUI::CSlider::SigValueChanged, this, &CGePaTopControls::OnSliderControlUpdated);
        connect(slider, &GUI::CSlider::SigControlFinished, this, &CGePaTopControls::OnSliderControlFinished);
        // For the first row this assigns m_pRounding.
        this->*row.slider = slider;
    }
    layout->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

void CGePaTopControls::UpdateEnabled()
{
    // The sliders edit the selected shape, so without a selection they have nothing to act on.
    const bool selected = m_pWindow->Surface()->List().SelectedIndex() >= 0;
    for (GUI::CSlider *slider : {m_pRounding, m_pSharpness, m_pStrength})
        slider->SetEnabled(selected);
}

// Copies between the sliders and the selected shape. `load` gives the direction: true takes the
// shape's values into the sliders, false writes the sliders into the shape. Without a selection
// neither side changes, and the sliders keep their last positions.
void CGePaTopControls::SyncSelection(bool load)
{
    // 1.
    CGeometryList &list = m_pWindow->Surface()->List();
    const int selected = list.SelectedIndex();
    if (selected < 0)
        return;
    // 2.
    SGeometrySet set = list.SelectedSet();
    // 3.
    if (load)
    {
        m_pRounding->SetNormalizedValue(set.m_Rounding.m_fValue, true);
        m_pSharpness->SetNormalizedValue(set.m_Sharpness.m_fValue, true);
        m_pStrength->SetNormalizedValue(set.m_Strength.m_fValue, true);
        return;
    }
    // 4.
    set.m_Rounding.Set(m_pRounding->GetNormalizedValue());
    set.m_Sharpness.Set(m_pSharpness->GetNormalizedValue());
    set.m_Strength.Set(m_pStrength->GetNormalizedValue());
    // `set` began as a copy of the shape's own set and had just its three slider values replaced,
    // so assigning it whole keeps the centre and the kind.
    list.Shape(selected).Set().Assign(set);
}

void CGePaTopControls::OnSliderControlUpdated()
{
    std::cout << "CGePaTopControls::OnSliderControlUpdated()" << std::endl;
    // The shape has to take the new value before the signal, or the redraw would still show the
    // old one.
    SyncSelection(false);
    emit SigUpdate();
}

void CGePaTopControls::OnSliderControlFinished()
{
    std::cout << "CGePaTopControls::OnSliderControlFinished()" << std::endl;
    // Read once more, so the store holds the final slider positions even if no value change came
    // just before.
    SyncSelection(false);
    emit SigUpdateGeometry();
}

// --- Bottom panel ----------------------------------------------------------

CGePaBottomControls::CGePaBottomControls(CGeometryPainter *window)
    : GUI::CGlobalSectionFrame(window)
    , m_pWindow(window)
{
    new QHBoxLayout(this);
    BuildControls();
}

CGePaBottomControls::~CGePaBottomControls() = default;

GUI::CPushButton *CGePaBottomControls::IconButton(const char *icon, const char *toolTip)
{
    auto *button = new GUI::CPushButton(this);
    const int side = ScaleToScreen(34, 1.0f);
    button->setFixedSize(side, side);
    // A name that the icon theme lacks gives an empty icon: the button still works, but only its
    // tooltip tells what it does.
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setToolTip(RichToolTip(GePaBottomText(toolTip)));
    return button;
}

void CGePaBottomControls::BuildControls()
{
    auto *layout = static_cast<QHBoxLayout *>(this->layout());
    // Where ScaleToScreen leaves 76 and 34 as they are, this makes 190 by 34 pixels. The height
    // matches the side of the icon buttons, so the whole strip lines up.
    const QSize textButton(static_cast<int>(2.5f * static_cast<float>(ScaleToScreen(76, 1.0f))),
                           ScaleToScreen(34, 1.0f));
    // 1. and 2.
    layout->addSpacing(4);
    m_pReset = new QPushButton(GePaBottomText(QT_TRANSLATE_NOOP("CGePaBottomControls", "Reset")), this);
    m_pReset->setFixedSize(textButton);
    m_pReset->setToolTip(
        RichToolTip(GePaBottomText(QT_TRANSLATE_NOOP("CGePaBottomControls", "tooltip Geometry Window Reset"))));
    // A QPushButton inside a dialog is auto-default unless told otherwise, and the Enter key could
    // then press it. The finish button below is treated the same way.
    m_pReset->setAutoDefault(false);
    // Reset and finish have the same size and the same stretch and are aligned outwards, which
    // keeps the icon row between them centred.
    layout->addWidget(m_pReset, 1, Qt::AlignLeft);
    // Reset and finish go straight to the window, which holds the picker and the dialog; the icon
    // buttons are handled in this panel.
    connect(m_pReset, &QPushButton::clicked, m_pWindow, &CGeometryPainter::OnReset);

    // 3. The icon row: edit the selection, edit all, what the preview
    // shows, step the selection.
    auto *row = new QHBoxLayout();
    layout->addLayout(row);
    auto add = [row](QWidget *button) { row->addWidget(button, 0, Qt::AlignHCenter); };
    m_pAddPositive = IconButton("GeometryAddPositive",
                                QT_TRANSLATE_NOOP("CGePaBottomControls", "tooltip Geometry Window Add Positive"));
    m_pAddNegative = IconButton("GeometryAddNegative",
                                QT_TRANSLATE_NOOP("CGePaBottomControls", "tooltip Geometry Window Add Negative"));
    add(m_pAddPositive);
    add(m_pAddNegative);
    row->addSpacing(10);
    m_pInvertSelected = IconButton(
        "GeometryInvert", QT_TRANSLATE_NOOP("CGePaBottomControls", "tooltip Geometry Window Invert Selected"));
    m_pDuplicate = IconButton("GeometryDuplicate",
                              QT_TRANSLATE_NOOP("CGePaBottomControls", "tooltip Geometry Window Duplicate Selected"));
    m_pDelete = IconButton("GeometrySingleDelete",
                           QT_TRANSLATE_NOOP("CGePaBottomControls", "tooltip Geometry Window Delete Selected"));
    add(m_pInvertSelected);
    add(m_pDuplicate);
    add(m_pDelete);
    row->addSpacing(10);
    m_pInvertAll =
        IconButton("GeometryInvertAll", QT_TRANSLATE_NOOP("CGePaBottomControls", "tooltip Geometry Window Invert All"));
    add(m_pInvertAll);
    row->addSpacing(50);
    connect(m_pAddPositive, &QPushButton::clicked, this, &CGePaBottomControls::OnAddPos);
    connect(m_pAddNegative, &QPushButton::clicked, this, &CGePaBottomControls::OnAddNeg);
    connect(m_pInvertSelected, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertSelected);
    connect(m_pDuplicate, &QPushButton::clicked, this, &CGePaBottomControls::OnDuplicateSelected);
    connect(m_pDelete, &QPushButton::clicked, this, &CGePaBottomControls::OnDeleteSelected);
    connect(m_pInvertAll, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertAll);

    // The display buttons; the strength menu belongs to the two that show
    // a veil, and opens only from the checked one.
    struct SDisplayButton
    {
        const char *icon;
        const char *toolTip;
        int menuId;
    };
    // The position in this table is at once the button's id, its slot in m_apDisplay and the
    // display mode, so the order has to follow EGeometryDisplayMode.
    const SDisplayButton displays[] = {
        {"GeometryShowNone", QT_TRANSLATE_NOOP("CGePaBottomControls", "tooltip Geometry Window Display Geometries None"),
         -1},
        {"GeometryShowSingle",
         QT_TRANSLATE_NOOP("CGePaBottomControls", "tooltip Geometry Window Display Geometries Single"), 0},
        {"GeometryShowAll", QT_TRANSLATE_NOOP("CGePaBottomControls", "tooltip Geometry Window Display Geometries All"),
         0},
    };
    m_pDisplayGroup = new QButtonGroup(this);
    m_pDisplayGroup->setExclusive(true);
    const int side = ScaleToScreen(34, 1.0f);
    for (int id = 0; id < 3; ++id)
    {
        auto *button = new GUI::CContextMenuPushButton(this);
        button->setFixedSize(side, side);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(displays[id].icon)));
        button->setToolTip(RichToolTip(GePaBottomText(displays[id].toolTip)));
        button->setCheckable(true);
        // OnContextmenu opens the strength menu for id 0 and passes over -1.
        button->SetMenuId(displays[id].menuId);
        button->SetMenuOnlyWhenChecked(true);
        m_pDisplayGroup->addButton(button, id);
        connect(button, &GUI::CContextMenuPushButton::SigContextMenu, this, &CGePaBottomControls::OnContextmenu);
        m_apDisplay[static_cast<size_t>(id)] = button;
        add(button);
    }
    // A press raises this, and so does click(), which the shortcuts use. Checking a button from
    // code, as SetDisplayMode does, does not, so the two cannot call each other in a circle.
    connect(m_pDisplayGroup, &QButtonGroup::idPressed, this, &CGePaBottomControls::OnDisplayGeometriesChanged);
    row->addSpacing(50);

    m_pSelectNext = IconButton("GeometrySelectNext",
                               QT_TRANSLATE_NOOP("CGePaBottomControls", "tooltip Geometry Window Select Next Geometry"));
    m_pSelectPrevious = IconButton(
        "GeometrySelectPrevious", QT_TRANSLATE_NOOP("CGePaBottomControls", "tooltip Geometry Window Select Previous Geometry"));
    add(m_pSelectNext);
    add(m_pSelectPrevious);
    // OnSelectOther reads a nonzero mode as next and 0 as previous.
    connect(m_pSelectNext, &QPushButton::clicked, this, [this] { OnSelectOther(1); });
    connect(m_pSelectPrevious, &QPushButton::clicked, this, [this] { OnSelectOther(0); });

    // 4. and 5.
    m_pFinish = new QPushButton(GePaBottomText(QT_TRANSLATE_NOOP("CGePaBottomControls", "Beenden")), this);
    m_pFinish->setFixedSize(textButton);
    m_pFinish->setToolTip(
        RichToolTip(GePaBottomText(QT_TRANSLATE_NOOP("CGePaBottomControls", "tooltip Geometry Window Beenden"))));
    m_pFinish->setAutoDefault(false);
    layout->addWidget(m_pFinish, 1, Qt::AlignRight);
    connect(m_pFinish, &QPushButton::clicked, m_pWindow, &CGeometryPainter::OnFinish);
    layout->addSpacing(4);
}

GUI::CContextMenuPushButton *CGePaBottomControls::DisplayButton(int mode) const
{
    // Null for a mode without a button, which SetDisplayMode tests before it checks one.
    return mode >= 0 && mode < 3 ? m_apDisplay[static_cast<size_t>(mode)] : nullptr;
}

int CGePaBottomControls::DisplayMode() const
{
    return m_pWindow->Surface()->List().DisplayMode();
}

void CGePaBottomControls::SetDisplayMode(int mode)
{
    // No signal follows from here, so a caller that changes the mode while the window is visible
    // has to refresh it.
    m_pWindow->Surface()->List().SetDisplayMode(mode);
    if (GUI::CContextMenuPushButton *button = DisplayButton(mode))
        SetCheckedSilent(button, true, true);
}

void CGePaBottomControls::UpdateEnabled()
{
    const CGeometryList &list = m_pWindow->Surface()->List();
    const int used = list.CountUsed();
    const bool anyUsed = used > 0;
    const bool anyEmpty = used < CGeometryList::kShapes;
    const bool selected = list.SelectedIndex() >= 0;
    m_pReset->setEnabled(anyUsed);
    m_pAddPositive->setEnabled(anyEmpty);
    m_pAddNegative->setEnabled(anyEmpty);
    m_pInvertSelected->setEnabled(selected);
    // A copy needs a shape to copy and a free slot to go to. With all 32 slots used, this button
    // and the two add buttons are off.
    m_pDuplicate->setEnabled(selected && anyEmpty);
    m_pDelete->setEnabled(selected);
    m_pInvertAll->setEnabled(anyUsed);
    // With a single shape there is no other one to step to.
    m_pSelectNext->setEnabled(used > 1);
    m_pSelectPrevious->setEnabled(used > 1);
    update();
}

void CGePaBottomControls::OnAddPos()
{
    // Adding also selects the new shape, and its selection signal loads the sliders before the
    // store below. With all slots used the list stays as it was, and the store repeats what the
    // picker already has.
    m_pWindow->Surface()->List().AddGeometry(true);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnAddNeg()
{
    m_pWindow->Surface()->List().AddGeometry(false);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnSelectOther(int mode)
{
    m_pWindow->Surface()->List().SelectOther(mode != 0);
    // Stepping changes no shape, so a redraw is enough and nothing is stored.
    emit SigUpdate();
}

void CGePaBottomControls::OnInvertSelected()
{
    CGeometryList &list = m_pWindow->Surface()->List();
    const int selected = list.SelectedIndex();
    if (selected >= 0)
        list.InvertGeometry(static_cast<unsigned>(selected));
    // Stored in every case; the store of unchanged shapes is harmless.
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDuplicateSelected()
{
    m_pWindow->Surface()->List().DuplicateSelected();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDeleteSelected()
{
    // Afterwards the last remaining shape is selected. If the deleted one was the only one, there
    // is no selection, and the next refresh disables the sliders.
    m_pWindow->Surface()->List().DeleteSelected();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnInvertAll()
{
    CGeometryList &list = m_pWindow->Surface()->List();
    // The signal is sent once after the loop, so inverting five shapes causes one store and one
    // recompute instead of five.
    for (int i = 0; i < CGeometryList::kShapes; ++i)
    {
        if (list.Shape(i).IsUsed())
            list.InvertGeometry(static_cast<unsigned>(i));
    }
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDisplayGeometriesChanged(int id)
{
    // Ids 1 and 2 pass through unchanged; 0 and any id outside the modes end up as none.
    const int mode = id == eGEOMETRY_DISPLAY_SINGLE || id == eGEOMETRY_DISPLAY_ALL ? id : eGEOMETRY_DISPLAY_NONE;
    m_pWindow->Surface()->List().SetDisplayMode(mode);
    emit SigUpdate();
}

void CGePaBottomControls::OnContextmenu(int id, const QPoint &pos)
{
    if (id == 0)
        ShowDisplayMenu(pos);
}

void CGePaBottomControls::ShowDisplayMenu(const QPoint &pos)
{
    // 1. and 2.
    QMenu menu(this);
    for (int i = 0; i < 3; ++i)
    {
        QAction *action = menu.addAction(GePaBottomText(kGePaStrengths[i].text));
        action->setCheckable(true);
        action->setData(i);
        // Floats are compared with a tolerance. At a strength of 0.5 the differences are 0.2, 0
        // and 0.2, so the middle entry is ticked.
        action->setChecked(std::fabs(m_fDisplayStrength - kGePaStrengths[i].strength) < 0.1f);
    }
    // 3. Upwards, its bottom edge at the click: the buttons sit at the
    // window's bottom.
    menu.adjustSize();
    // The adjustSize above gives the menu its height before it is shown, and the position depends
    // on that height: a click at y = 900 with a menu 80 pixels high puts its top at 820.
    QAction *chosen = RunMenu(menu, QPoint(pos.x(), pos.y() - menu.height()));
    // 4.
    if (!chosen)
        return;
    bool ok = false;
    // The table index travels in the action's data, so the choice does not depend on the
    // translated text.
    const int index = chosen->data().toInt(&ok);
    if (!ok || index < 0 || index >= 3)
        return;
    // The strength belongs to the view and not to the shapes: the surface reads it through the
    // window's DisplayStrength, so a redraw is enough.
    m_fDisplayStrength = kGePaStrengths[index].strength;
    emit SigUpdate();
}

void CGePaBottomControls::SetUpShortcuts(ShortcutMap &map)
{
    // 1.
    map.SetGroup(QStringLiteral("GeometryPainter"));
    // Creates one shortcut in its blocked state and files it under a fixed slot: 0 to 2 are
    // delete, previous and next, 3 to 5 the display modes. A shortcut that was not created stays
    // in its slot as null, which BlockShortcuts skips.
    auto make = [this, &map](size_t slot, const char *action) {
        QShortcut *shortcut = map.CreateShortcut(this, QString::fromLatin1(action), ShortcutMap::eNone);
        if (shortcut)
            shortcut->blockSignals(true);
        m_apShortcuts[slot] = shortcut;
        return shortcut;
    };
    // 2. to 4.
    if (QShortcut *s = make(0, "deleteSelected"))
        connect(s, &QShortcut::activated, m_pDelete, &QPushButton::click);
    // This key and the next call the handler directly, while delete clicks its button and so does
    // nothing when that button is disabled. With one used shape and no selection, the stepping
    // keys select that shape although their buttons are off.
    if (QShortcut *s = make(1, "selectPrevious"))
        connect(s, &QShortcut::activated, this, [this] { OnSelectOther(0); });
    if (QShortcut *s = make(2, "selectNext"))
        connect(s, &QShortcut::activated, this, [this] { OnSelectOther(1); });
    const char *const displays[] = {"displayNone", "displaySelected", "displayAll"};
    // Clicking the button keeps its checked state in step with the mode, and the group's signal
    // then takes the same path as a mouse press.
    for (int mode = 0; mode < 3; ++mode)
    {
        if (QShortcut *s = make(static_cast<size_t>(3 + mode), displays[mode]))
            connect(s, &QShortcut::activated, m_apDisplay[static_cast<size_t>(mode)], &QPushButton::click);
    }
    // 5.
    m_bShortcutsCreated = true;
}

void CGePaBottomControls::BlockShortcuts(bool block)
{
    // The window calls this whenever the pointer enters or leaves, and there is nothing to switch
    // until SetUpShortcuts has run. Blocking mutes a shortcut's activated signal and leaves its
    // key assignment alone.
    if (!m_bShortcutsCreated)
        return;
    for (QShortcut *shortcut : m_apShortcuts)
    {
        if (shortcut)
            shortcut->blockSignals(block);
    }
}
