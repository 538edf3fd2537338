// The tool bar's construction from its three tables, the brushes, and the
// slots of its controls. The brush files and the project are in
// SePa_PaintControlsFiles.cpp.
#include "selectivepainter/SePa_PaintControls.h"

#include "app/desktop/DesktopFunctions.h"
#include "app/shortcuts/ShortcutMap.h"
#include "gui/toolkit/ButtonGroup.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/HideCapsules.h"
#include "gui/toolkit/LayoutFactories.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "gui/toolkit/TextHelpers.h"
#include "selectivepainter/ISePaWindow.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_MaskDescription.h"
#include "selectivepainter/SePa_PaintParam.h"
#include "selectivepainter/SePa_Painter.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QShortcut>
#include <QSpacerItem>

#include <algorithm>

namespace
{
using D = CSePa_MaskDescription;

// Must equal the context in the QT_TRANSLATE_NOOP entries below; with another one the lookup finds
// no translation and returns the source text.
constexpr const char *kContext = "CSePa_PaintControls";
// Side of the square buttons before scaling to the screen.
constexpr int kButtonSize = 34;
// From this window width on the bar's groups stand further apart.
constexpr int kWideWindow = 1500;
constexpr const char *kGrooveStops = "stop:0 #3f3f3f, stop:1 #bfbfbf";

// The mode buttons by id: what each arms and what the window redraws.
struct SModeButton
{
    // Name in the icon theme, resolved by ThemeIcon().
    const char *icon;
    const char *tooltip;
    // Handed to the painter's SetActive() when the button is pressed.
    int32_t mode;
    // Sent with SigUpdate() after the painter has been armed; 0 asks for no particular redraw.
    quint32 flags;
    bool gapAfter; // the buttons stand in groups: add, subtract, smooth, pick and fill
};
// The row number is the button's id in the group and the index OnEdit() uses. The action names in
// SetUpShortcuts() follow the same order, so a moved or added row has to be matched there.
constexpr SModeButton kModeButtonTable[CSePa_PaintControls::kModeButtons] = {
    {"SP_paint_add", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add"),
     eMODE_ADD, kSePa_UpdateBrush, false},
    {"SP_paint_add_clip",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add Clip"), eMODE_ADD_CLIP,
     kSePa_UpdateBrush, true},
    {"SP_paint_sub", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract"),
     eMODE_SUBTRACT, kSePa_UpdateBrush, false},
    {"SP_paint_sub_clip",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract Clip"),
     eMODE_SUBTRACT_CLIP, kSePa_UpdateBrush, true},
    {"SP_paint_smooth", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Smooth"),
     eMODE_SMOOTH, kSePa_UpdateBrush, true},
    {"SP_create_mask", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Pick"),
     eMODE_PICK, kSePa_UpdatePick, false},
    {"SP_fill_mask", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Fill"),
     eMODE_FILL, 0, false},
};

// Each tool capsule holds a brush-mode and a pick-mode button; the brush
// mode has two choices, so the third capsule's is an empty placeholder.
struct SToolButton
{
    const char *icon; // null: placeholder
    const char *tooltip;
};
struct SToolCapsule
{
    SToolButton brushMode;
    SToolButton pickMode;
};
// The row number is the button id in both groups. OnBrushMode() takes id 1 as ray casting and
// OnPickMode() stores the id plus one, so the order of the rows carries meaning.
constexpr SToolCapsule kToolCapsuleTable[CSePa_PaintControls::kToolCapsules] = {
    {{"SP_mode_fill", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Mode Fill")},
     {"SP_create_fromcolor",
      QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Mode Color")}},
    {{"SP_mode_raycast",
      QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Mode Raycast")},
     {"SP_create_fromluminance",
      QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Mode Luminanz")}},
    {{nullptr, nullptr},
     {"SP_create_fromdetail",
      QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Mode Detail")}},
};

// Brush slots of the families, in family order; the fallback follows.
constexpr int kFamilyOffset[D::eNUM_TYPES + 1] = {0, 15, 23, 39, 40, 48, 56};

// Translates the table texts, which are only marked for translation where they stand, at the time
// a control is built.
QString Tr(const char *text) { return QCoreApplication::translate(kContext, text); }

QIcon ThemeIcon(const char *name) { return QIcon::fromTheme(QString::fromLatin1(name)); }

// The window is wide enough for the wider gaps.
bool IsWideWindow() { return SePa_WindowSize().width() >= kWideWindow; }

// One of these stands at each end of the bar; as both expand alike, the groups stay in the middle.
void AddEdgeSpacer(QHBoxLayout *layout)
{
    layout->addSpacerItem(new QSpacerItem(10, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

void SetSquareSize(QWidget *widget) { widget->setFixedSize(ScaleToScreen(kButtonSize, 1.0f), ScaleToScreen(kButtonSize, 1.0f)); }
} // namespace

// Nine tenths of the primary screen's available area, rounded: 1920 by 1040 gives 1728 by 936.
QSize SePa_WindowSize()
{
    const QRect screen = PrimaryScreenAvailableRect();
    return QSize(RoundToInt(float(screen.width()) * 0.9f), RoundToInt(float(screen.height()) * 0.9f));
}

// The brushes must exist before ResetBrushParams(), which follows every pointer in the array. The
// controls do not show a brush's values yet; that takes a call of UpdateControls(). The window
// pointer is used unchecked by the slots, so it must not be null and must outlive the bar.
CSePa_PaintControls::CSePa_PaintControls(ISePaWindow *window, QWidget *parent)
    : GUI::CGlobalSectionFrame(parent), m_pOwner(window)
{
    BuildPanel();
    CreateBrushes();
    ResetBrushParams();
}

// Defined here, where CSePa_PaintParam is a complete type, as the unique pointers need that to
// delete the brushes.
CSePa_PaintControls::~CSePa_PaintControls() = default;

// --- Building the panel -----------------------------------------------------

void CSePa_PaintControls::BuildPanel()
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    // The window takes nine tenths of the screen, so the wide layout begins at an available width
    // of 1667: 1500.3 rounds to 1500, whereas 1666 gives 1499. It is decided once, while building.
    const bool wide = IsWideWindow();
    const int groupGap = wide ? 30 : 10;
    QHBoxLayout *layout = NewHBoxLayout();
    // 1.
    AddEdgeSpacer(layout);
    // 2.
    AddModeButtons(layout);
    // 3. to 5.
    layout->addSpacing(groupGap);
    AddToolCapsules(layout);
    layout->addSpacing(groupGap);
    // 6.
    AddSliders(layout, wide ? 20 : 10);
    // 7. and 8.
    layout->addSpacing(groupGap);
    m_pSaveButton = AddFileButton(
        layout, "SP_save_mask",
        QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Save Brush Settings"));
    connect(m_pSaveButton, &QPushButton::clicked, this, &CSePa_PaintControls::OnSave);
    m_pLoadButton = AddFileButton(
        layout, "SP_load_mask",
        QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Load Brush Settings"));
    connect(m_pLoadButton, &QPushButton::clicked, this, &CSePa_PaintControls::OnLoad);
    // 9.
    AddEdgeSpacer(layout);
    setLayout(layout);

    // Off until a tool is armed, so that Escape is not caught by the bar while there is nothing to
    // stop. OnEdit() switches it with the painter's mode.
    m_pEscapeShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pEscapeShortcut->setEnabled(false);
    connect(m_pEscapeShortcut, &QShortcut::activated, this, &CSePa_PaintControls::OnStopPainting);
}

void CSePa_PaintControls::AddModeButtons(QHBoxLayout *layout)
{
    // Clicking the checked button disarms the painter.
    m_pModeGroup = new GUI::CButtonGroup(true, this);
    auto *row = NewHBoxLayout();
    row->setSpacing(ScaleToScreen(2, 1.0f));
    for (int id = 0; id < kModeButtons; ++id) {
        const SModeButton &entry = kModeButtonTable[id];
        auto *button = new GUI::CPushButton(this);
        SetSquareSize(button);
        button->setIcon(ThemeIcon(entry.icon));
        button->setCheckable(true);
        button->setChecked(false);
        button->setToolTip(RichToolTip(Tr(entry.tooltip)));
        // The group reports presses by id and keeps the checked state; the array beside it gives
        // SetUpShortcuts() and OnRestoreEditFocus() direct access to the buttons.
        m_pModeGroup->AddButton(button, id);
        m_pModeButtons[size_t(id)] = button;
        row->addWidget(button);
        if (entry.gapAfter)
            row->addSpacing(10);
    }
    layout->addLayout(row);
    connect(m_pModeGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnEdit);
}

// Every capsule holds two buttons in one place, and UpdateControls() chooses which of them is
// shown. The brush modes and the pick modes form separate groups, so a choice in one does not
// uncheck the other.
void CSePa_PaintControls::AddToolCapsules(QHBoxLayout *layout)
{
    m_pBrushModeGroup = new QButtonGroup(this);
    m_pPickModeGroup = new QButtonGroup(this);
    auto makeButton = [this](const SToolButton &entry) {
        auto *button = new GUI::COpacityPushButton(this);
        SetSquareSize(button);
        if (entry.icon) {
            button->setIcon(ThemeIcon(entry.icon));
            button->setToolTip(RichToolTip(Tr(entry.tooltip)));
            button->setCheckable(true);
            button->SetOpacity(1.0f);
        } else {
            // The placeholder only keeps the capsule's place: invisible, so
            // it must not take a click either.
            button->setCheckable(false);
            button->SetOpacity(0.0f);
            button->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        return button;
    };
    for (int i = 0; i < kToolCapsules; ++i) {
        auto *capsule = new GUI::CPushButtonHideCapsule(this);
        GUI::COpacityPushButton *brushMode = makeButton(kToolCapsuleTable[i].brushMode);
        GUI::COpacityPushButton *pickMode = makeButton(kToolCapsuleTable[i].pickMode);
        // The placeholder joins the group too, with id 2, but cannot be checked; UpdateControls()
        // asks this group only for buttons 0 and 1.
        m_pBrushModeGroup->addButton(brushMode, i);
        m_pPickModeGroup->addButton(pickMode, i);
        // Each pass overwrites the two page numbers. One pair serves all the capsules because each
        // adds its brush-mode button first and its pick-mode button second.
        m_iBrushModePage = capsule->AddObject(brushMode);
        m_iPickModePage = capsule->AddObject(pickMode);
        m_pToolCapsules[size_t(i)] = capsule;
        layout->addWidget(capsule);
    }
    // idPressed comes from a press or from click(), not from setChecked(), so the checks made by
    // UpdateControls() do not come back as a user's choice.
    connect(m_pBrushModeGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnBrushMode);
    connect(m_pPickModeGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnPickMode);
}

// Builds the sliders from a table of member pointers: each row names the capsule that takes the
// slider, the member that keeps its page number and the slot for its changes. Size and tolerance
// share a capsule, since they are never shown together.
void CSePa_PaintControls::AddSliders(QHBoxLayout *layout, int gap)
{
    // The sliders by capsule, the size slider ahead of the tolerance slider
    // in the first one.
    struct SSliderRow
    {
        GUI::CSliderHideCapsule *CSePa_PaintControls::*capsule;
        int CSePa_PaintControls::*page;
        const char *title;
        const char *unit;
        int minimum, maximum;
        const char *tooltip;
        void (CSePa_PaintControls::*slot)();
    };
    static const SSliderRow kRows[] = {
        {&CSePa_PaintControls::m_pSizeCapsule, &CSePa_PaintControls::m_iSizePage,
         QT_TRANSLATE_NOOP("CSePa_PaintControls", "Size"), "\u2030", 10, 1000,
         QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Size"),
         &CSePa_PaintControls::OnBrushSize},
        {&CSePa_PaintControls::m_pSizeCapsule, &CSePa_PaintControls::m_iTolerancePage,
         QT_TRANSLATE_NOOP("CSePa_PaintControls", "Toleranz"), "%", 0, 100,
         QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Tolerance"),
         &CSePa_PaintControls::OnTolerance},
        {&CSePa_PaintControls::m_pOpacityCapsule, &CSePa_PaintControls::m_iOpacityPage,
         QT_TRANSLATE_NOOP("CSePa_PaintControls", "Opacity"), "%", 0, 100,
         QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Opacity"),
         &CSePa_PaintControls::OnOpacity},
        {&CSePa_PaintControls::m_pEdgeDetectCapsule, &CSePa_PaintControls::m_iEdgeDetectPage,
         QT_TRANSLATE_NOOP("CSePa_PaintControls", "Edgedetect"), "%", 0, 100,
         QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Edgedetect"),
         &CSePa_PaintControls::OnEdgeDetect},
        {&CSePa_PaintControls::m_pSoftnessCapsule, &CSePa_PaintControls::m_iSoftnessPage,
         QT_TRANSLATE_NOOP("CSePa_PaintControls", "Softness"), "%", 0, 100,
         QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Softness"),
         &CSePa_PaintControls::OnSoftness},
    };
    // The capsules must exist before the loop, which reaches them through the member pointers in
    // the rows.
    m_pSizeCapsule = new GUI::CSliderHideCapsule(this);
    m_pOpacityCapsule = new GUI::CSliderHideCapsule(this);
    m_pEdgeDetectCapsule = new GUI::CSliderHideCapsule(this);
    m_pSoftnessCapsule = new GUI::CSliderHideCapsule(this);
    for (const SSliderRow &row : kRows) {
        // Size runs from 10 to 1000 per mille, the others from 0 to 100 percent. The brushes do
        // not see these units; the slots read the normalized value.
        auto *slider = new GUI::CSlider(this, Tr(row.title), tr("-"), tr("+"), QString::fromUtf8(row.unit),
                                        row.minimum, row.maximum, ScaleToScreen(50, 1.0f));
        slider->setMinimumWidth(ScaleToScreen(180, 1.0f));
        slider->setToolTip(RichToolTip(Tr(row.tooltip)));
        slider->SetGrooveStyle(QString::fromLatin1(kGrooveStops));
        // Only a starting value: UpdateControls() replaces it with the default of the selected
        // brush.
        slider->SetResetValue(0);
        // The size slider is recognised by its slot. It alone moves in quantized steps of 5 and
        // has the shift step enabled.
        if (row.slot == &CSePa_PaintControls::OnBrushSize) {
            slider->SetSingleStep(5);
            slider->SetQuantizedSteps(true);
            slider->EnableShiftStep(true);
        }
        // The slots take no argument, so each reads the value back from its slider.
        connect(slider, &GUI::CSlider::SigValueChanged, this, row.slot);
        // Writes the page number into the member named by the row, for example m_iTolerancePage.
        // Slider() and UpdateControls() need it later to find the slider again.
        this->*row.page = (this->*row.capsule)->AddObject(slider);
    }
    layout->addWidget(m_pSizeCapsule);
    layout->addSpacing(gap);
    layout->addWidget(m_pOpacityCapsule);
    layout->addSpacing(gap);
    layout->addWidget(m_pEdgeDetectCapsule);
    layout->addSpacing(gap);
    layout->addWidget(m_pSoftnessCapsule);
}

// Makes a plain button that cannot be checked and adds it to the layout; connecting its click is
// left to the caller.
GUI::CPushButton *CSePa_PaintControls::AddFileButton(QHBoxLayout *layout, const char *icon, const char *tooltip)
{
    auto *button = new GUI::CPushButton(this);
    SetSquareSize(button);
    button->setIcon(ThemeIcon(icon));
    button->setToolTip(RichToolTip(Tr(tooltip)));
    layout->addWidget(button);
    return button;
}

// --- Brushes -----------------------------------------------------------------

void CSePa_PaintControls::CreateBrushes()
{
    // The index is the family's offset plus the slot: family 2, slot 3 lands at 23 + 3 = 26. The
    // offsets must agree with sNumSlots(), otherwise families would overwrite each other or leave
    // null entries that ResetBrushParams() then follows.
    for (int family = 0; family < D::eNUM_TYPES; ++family) {
        for (int slot = 0; slot < D::sNumSlots(family); ++slot)
            m_pPaintParams[size_t(kFamilyOffset[family] + slot)] = std::make_unique<CSePa_PaintParam>(
                eGC_PAINTPARAM_STANDARD + family, slot, SePa_DefaultBrush(family, slot));
    }
    // The fallback has no family and no slot and lies behind the brushes of the families.
    m_pPaintParams[kSlotBrushes] = std::make_unique<CSePa_PaintParam>(eGC_NONE, -1, SePa_DefaultBrush(-1, -1));
}

// Never returns null once CreateBrushes() has run. An id with an unknown family, a negative
// subtype or a subtype without a slot gets the fallback.
CSePa_PaintParam *CSePa_PaintControls::GetPaintParam(const CSePa_MaskDescription &id)
{
    if (id.eType >= 0 && id.eType < D::eNUM_TYPES && id.iSubType >= 0) {
        // The subtype is a key and not an index, so it is translated first and the result checked
        // before it reaches the array.
        const int slot = D::sSlotOfKey(id.eType, id.iSubType);
        if (slot >= 0 && slot < D::sNumSlots(id.eType))
            return m_pPaintParams[size_t(kFamilyOffset[id.eType] + slot)].get();
    }
    // Changes to the fallback never outlive the next lookup.
    CSePa_PaintParam *fallback = m_pPaintParams[kSlotBrushes].get();
    fallback->Reset();
    return fallback;
}

// Looked up afresh on each call, so the slots follow the selection without being told of a change.
// With no brush for the selection this is the fallback, which lets them write without a check.
CSePa_PaintParam &CSePa_PaintControls::SelectedBrush()
{
    return *GetPaintParam(m_pOwner->MaskContainer().GetSelectedId());
}

// Covers the fallback as well, so no entry of the array may be null.
void CSePa_PaintControls::ResetBrushParams()
{
    for (const auto &brush : m_pPaintParams)
        brush->Reset();
}

void CSePa_PaintControls::InitBrushRanges()
{
    int width = 0, height = 0;
    const uint16_t *image = IDockHost::Get().GetCurrentResultImage(width, height);
    // Without a result image the size counts as 0 by 0, whatever the call left in the two
    // variables.
    if (!image)
        width = height = 0;
    const int32_t brushSizeMax = SePa_BrushSizeMaxFor(width, height);
    // The loop ends before the fallback, which gets no range here.
    for (int i = 0; i < kSlotBrushes; ++i)
        m_pPaintParams[size_t(i)]->InitRange(brushSizeMax);
    // Unchecks the mode buttons without announcing it, in contrast to OnStopPainting(), so
    // OnEdit() does not run and the painter's mode is not changed from here.
    m_pModeGroup->SelectButton(-1, true);
}

// --- Showing the brush ---------------------------------------------------------

GUI::CSlider *CSePa_PaintControls::Slider(GUI::CSliderHideCapsule *capsule, int page) const
{
    // The page must be the number AddObject() returned for this same capsule; page numbers of
    // different capsules are not interchangeable.
    return capsule->GetObject(page);
}

// Shows the selected brush and the painter's mode on the bar. The first half copies values and
// defaults to the controls, the second decides which of them are visible. It reads brush and
// painter but changes neither, so it can be called after any change to them.
void CSePa_PaintControls::UpdateControls()
{
    const CSePa_PaintParam &brush = SelectedBrush();
    const SSePa_BrushValues &defaults = brush.Defaults();
    struct SSliderValue
    {
        GUI::CSlider *slider;
        float value, reset;
    };
    const SSliderValue values[] = {
        {Slider(m_pSizeCapsule, m_iSizePage), brush.m_fBrushSizeRel, defaults.m_fBrushSizeRel},
        {Slider(m_pSizeCapsule, m_iTolerancePage), brush.m_fToleranceRel, defaults.m_fToleranceRel},
        {Slider(m_pOpacityCapsule, m_iOpacityPage), brush.m_fOpacityRel, defaults.m_fOpacityRel},
        {Slider(m_pEdgeDetectCapsule, m_iEdgeDetectPage), brush.m_fEdgeDetectRel, defaults.m_fEdgeDetectRel},
        {Slider(m_pSoftnessCapsule, m_iSoftnessPage), brush.m_fSoftnessRel, defaults.m_fSoftnessRel},
    };
    // All sliders are filled, including those hidden at the moment, so a later change of mode
    // shows the right value at once. The reset value comes from the same brush's defaults.
    for (const SSliderValue &v : values) {
        v.slider->SetNormalizedValue(v.value, true);
        v.slider->SetNormalizedResetValue(v.reset);
    }

    // The brush mode and the pick mode. An exclusive group cannot uncheck
    // its last button, so it lets go while a pick mode without button is
    // shown.
    SetCheckedSilent(m_pBrushModeGroup->button(brush.m_bRayCastEnabled ? 1 : 0), true, true);
    m_pPickModeGroup->setExclusive(false);
    // Pick modes count from 1: mode 1 checks button 0 and mode 3 checks button 2. A mode of 0
    // matches no button and leaves all three unchecked.
    for (int i = 0; i < kToolCapsules; ++i)
        SetCheckedSilent(m_pPickModeGroup->button(i), brush.m_iPickMode == i + 1, true);
    // Exclusive again, so that the next press unchecks the other buttons.
    m_pPickModeGroup->setExclusive(true);

    // The states.
    const bool usable = m_pOwner->ToolsUsable();
    // Arming a tool needs a mask to paint on as well as usable tools.
    m_pModeGroup->SetEnabled(usable && m_pOwner->MaskContainer().IsSelectionValid());
    const int32_t mode = m_pOwner->Painter().GetMode();
    const bool brushMode = CSePa_Painter::IsBrushMode(mode);
    // The page is -1 while the tools are not usable and in modes that are neither brush nor pick,
    // such as fill, which has no choices to offer here.
    const int toolPage = !usable ? -1 : brushMode ? m_iBrushModePage : mode == eMODE_PICK ? m_iPickModePage : -1;
    for (GUI::CPushButtonHideCapsule *capsule : m_pToolCapsules)
        capsule->SetCurrentObject(toolPage);
    // The sliders go by the mode alone: a brush mode shows size, opacity, edge detection and
    // softness, picking shows only the tolerance, and filling only the opacity.
    m_pSizeCapsule->SetCurrentObject(brushMode ? m_iSizePage : mode == eMODE_PICK ? m_iTolerancePage : -1);
    m_pOpacityCapsule->SetCurrentObject(brushMode || mode == eMODE_FILL ? m_iOpacityPage : -1);
    m_pEdgeDetectCapsule->SetCurrentObject(brushMode ? m_iEdgeDetectPage : -1);
    m_pSoftnessCapsule->SetCurrentObject(brushMode ? m_iSoftnessPage : -1);
}

// Needs the finished panel, as it connects to the buttons and sliders themselves. A null map
// leaves the bar without these shortcuts.
void CSePa_PaintControls::SetUpShortcuts(ShortcutMap *map)
{
    if (!map)
        return;
    // The shortcut clicks the button, so it takes the same path as the mouse, and click() does
    // nothing on a disabled button. An action for which the map returns no shortcut is skipped.
    auto connectClick = [this, map](const char *action, QAbstractButton *button) {
        if (QShortcut *shortcut = map->CreateShortcut(this, QString::fromLatin1(action)))
            connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    };
    auto connectStep = [this, map](const char *action, GUI::CSlider *slider, void (GUI::CSlider::*step)()) {
        if (QShortcut *shortcut = map->CreateShortcut(this, QString::fromLatin1(action)))
            connect(shortcut, &QShortcut::activated, slider, step);
    };
    // In the order of the button ids, as in kModeButtonTable.
    static const char *const kModeActions[kModeButtons] = {
        "paintModeAdd",   "paintModeAddClip", "paintModeSubtract", "paintModeSubtractClip",
        "paintModeSmooth", "paintModePick",   "paintModeFill"};
    for (int id = 0; id < kModeButtons; ++id)
        connectClick(kModeActions[id], m_pModeButtons[size_t(id)]);
    connectClick("brushModeFill", m_pBrushModeGroup->button(0));
    connectClick("brushModeRaycast", m_pBrushModeGroup->button(1));

    GUI::CSlider *size = Slider(m_pSizeCapsule, m_iSizePage);
    // The three actions are separate keys for one and the same step of the slider.
    for (const char *action : {"brushSizePlusA", "brushSizePlusB", "brushSizePlusBFast"})
        connectStep(action, size, &GUI::CSlider::SingleStepPlus);
    for (const char *action : {"brushSizeMinusA", "brushSizeMinusB", "brushSizeMinusBFast"})
        connectStep(action, size, &GUI::CSlider::SingleStepMinus);
    struct SStepPair
    {
        const char *plus, *minus;
        GUI::CSlider *slider;
    };
    // The tolerance slider has no pair here, so no shortcut steps it.
    const SStepPair pairs[] = {
        {"brushOpacityPlus", "brushOpacityMinus", Slider(m_pOpacityCapsule, m_iOpacityPage)},
        {"brushEdgeDetectPlus", "brushEdgeDetectMinus", Slider(m_pEdgeDetectCapsule, m_iEdgeDetectPage)},
        {"brushSoftnessPlus", "brushSoftnessMinus", Slider(m_pSoftnessCapsule, m_iSoftnessPage)},
    };
    for (const SStepPair &pair : pairs) {
        connectStep(pair.plus, pair.slider, &GUI::CSlider::SingleStepPlus);
        connectStep(pair.minus, pair.slider, &GUI::CSlider::SingleStepMinus);
    }
}

// --- Slots -------------------------------------------------------------------

void CSePa_PaintControls::OnEdit(int id)
{
    SePa_LogLine(QStringLiteral("CSePa_PaintControls::OnEdit() -> Button id: %1").arg(id));
    // An id outside the table, such as -1 when no button is checked any more, means eMODE_NONE
    // without redraw flags.
    const bool known = id >= 0 && id < kModeButtons;
    const int32_t mode = known ? kModeButtonTable[id].mode : eMODE_NONE;
    const quint32 flags = known ? kModeButtonTable[id].flags : 0;
    CSePa_Painter &painter = m_pOwner->Painter();
    painter.SetActive(mode, -1);
    // Asks the painter for its mode instead of using the requested one, so Escape follows what the
    // painter has really taken on.
    m_pEscapeShortcut->setEnabled(painter.GetMode() != eMODE_NONE);
    emit SigUpdate(flags);
}

// Reached through Escape. It goes through the button group rather than to the painter, so that the
// checked button and the painter's mode change together.
void CSePa_PaintControls::OnStopPainting()
{
    SePa_LogLine(QStringLiteral("CSePa_PaintControls::OnStopPainting()"));
    m_pEscapeShortcut->setEnabled(false);
    // Announced: OnEdit(-1) disarms the painter.
    m_pModeGroup->SelectButton(-1, false);
}

void CSePa_PaintControls::OnBrushMode(int id)
{
    SePa_LogLine(QStringLiteral("CSePa_PaintControls::OnBrushMode()"));
    // Id 1 is the ray cast button from the second row of the capsule table; any other id switches
    // ray casting off.
    SelectedBrush().m_bRayCastEnabled = id == 1;
    emit SigUpdate(kSePa_UpdateBrush);
}

void CSePa_PaintControls::OnPickMode(int id)
{
    SePa_LogLine(QStringLiteral("CSePa_PaintControls::OnPickMode()"));
    // Ids 0 to 2 are stored as pick modes 1 to 3; the check keeps out an id without a button, such
    // as -1, which would be stored as mode 0.
    if (id < 0 || id >= kToolCapsules)
        return;
    SelectedBrush().m_iPickMode = id + 1;
    emit SigUpdate(0);
}

// Shared by the sliders whose value is a plain field of the brush. The member pointer names the
// field, and the name is used only for the log line.
void CSePa_PaintControls::StoreSliderValue(const char *slot, GUI::CSliderHideCapsule *capsule, int page,
                                           float CSePa_PaintParam::*field, quint32 flags)
{
    SePa_LogLine(QStringLiteral("CSePa_PaintControls::%1()").arg(QLatin1String(slot)));
    // Clamped, so the brush never stores a value outside 0 to 1 even if the slider's normalized
    // value strays slightly.
    SelectedBrush().*field = std::clamp(Slider(capsule, page)->GetNormalizedValue(), 0.0f, 1.0f);
    emit SigUpdate(flags);
}

void CSePa_PaintControls::OnBrushSize()
{
    SePa_LogLine(QStringLiteral("CSePa_PaintControls::OnBrushSize()"));
    // The size goes through the brush's own setter and not through StoreSliderValue(), which would
    // write the field directly.
    SelectedBrush().SetBrushSizeRel(Slider(m_pSizeCapsule, m_iSizePage)->GetNormalizedValue());
    emit SigUpdate(kSePa_UpdateBrushRegion | kSePa_UpdateBrush);
}

void CSePa_PaintControls::OnTolerance()
{
    // The only slider that also flags the pick, since the tolerance belongs to picking. The fields
    // are written before the signal goes out, so a receiver already reads the new value.
    StoreSliderValue("OnTolerance", m_pSizeCapsule, m_iTolerancePage, &CSePa_PaintParam::m_fToleranceRel,
                     kSePa_UpdateBrushRegion | kSePa_UpdatePick | kSePa_UpdateBrush);
}

void CSePa_PaintControls::OnOpacity()
{
    StoreSliderValue("OnOpacity", m_pOpacityCapsule, m_iOpacityPage, &CSePa_PaintParam::m_fOpacityRel,
                     kSePa_UpdateBrushRegion | kSePa_UpdateBrush);
}

void CSePa_PaintControls::OnEdgeDetect()
{
    StoreSliderValue("OnEdgeDetect", m_pEdgeDetectCapsule, m_iEdgeDetectPage, &CSePa_PaintParam::m_fEdgeDetectRel,
                     kSePa_UpdateBrushRegion | kSePa_UpdateBrush);
}

void CSePa_PaintControls::OnSoftness()
{
    StoreSliderValue("OnSoftness", m_pSoftnessCapsule, m_iSoftnessPage, &CSePa_PaintParam::m_fSoftnessRel,
                     kSePa_UpdateBrushRegion | kSePa_UpdateBrush);
}

// Gives the keyboard focus back to the armed tool's button. Without a checked button the focus
// stays where it is.
void CSePa_PaintControls::OnRestoreEditFocus()
{
    SePa_LogLine(QStringLiteral("CSePa_PaintControls::OnRestoreEditFocus()"));
    for (GUI::CPushButton *button : m_pModeButtons) {
        if (button->isChecked()) {
            button->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
