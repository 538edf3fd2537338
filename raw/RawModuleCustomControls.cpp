/*
 * Builds the composite controls of the panel: a white balance colour picker, a grid control and a
 * rotation picker. Each lays out its widgets in its constructor and reports changes to the panel
 * by signals; the two pickers also listen to the panel for picked values and for the start or end
 * of a pick. Colour and angle live in spin boxes and a slider created by the panel and looked up
 * again by item number, while the grid settings and the circle switch are members here.
 * ResetToDefaults changes only such members, and the widgets follow when the panel's reload calls
 * UpdateControl.
 */
#include "raw/RawModuleCustomControls.h"

#include "app/desktop/DesktopFunctions.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/TextHelpers.h"
#include "raw/RawModule.h"
#include "raw/RawModuleControls.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdio>

namespace
{
// Both sizes are values before ScaleToScreen and must pass through it wherever they are used.
constexpr int kButtonSize = 26;
constexpr int kSwatchSize = 20;
// The swatch pixmap is tiny and shown scaled: it only carries one colour.
constexpr int kSwatchPixmapSize = 4;
// The colour is a placeholder that Qt cannot parse, so the sheet has to go through
// ReplaceStyleTokens before it is set.
const char *const kSwatchSheet = "border: 2px solid; border-color: #STYLE_BACKGROUND+1;";
const char *const kGridGroove = "stop:0 #3f3f3f, stop:1 #dfdfdf";

// A flat square button with a theme icon and a rich tooltip.
GUI::CPushButton *NewIconButton(QWidget *parent, const char *iconName, const QString &toolTip, bool checkable)
{
    auto *button = new GUI::CPushButton(parent);
    const int size = ScaleToScreen(kButtonSize, 1.0f);
    button->setFixedSize(size, size);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(iconName)));
    button->setFlat(true);
    button->setCheckable(checkable);
    button->setChecked(false);
    button->setToolTip(RichToolTip(toolTip));
    return button;
}

// An empty widget that keeps a fixed gap in a row.
QWidget *NewGap(QWidget *parent, int width, int height)
{
    auto *gap = new QWidget(parent);
    gap->setFixedSize(width, height);
    return gap;
}

// Spacing and margins are zero because the rows set their distances themselves with NewGap.
QHBoxLayout *NewRow()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

// Gives null when the item has no control or one of another kind, so callers test the result
// before use.
GUI::CSpinBoxExt *FindSpinBox(const CRawModuleControls *controls, int item)
{
    return dynamic_cast<CRawModuleSpinBox *>(controls->FindControl(item));
}

// Keeps a pick button in step without letting it report the change.
void SyncPickButton(GUI::CPushButton *button, bool pick)
{
    // After a click the button already stands at pick and nothing is set. Only a call from
    // elsewhere finds a difference here.
    if (button->isChecked() != pick)
        SetCheckedSilent(button, pick, true);
}
} // namespace

CRawModuleCustomControl::CRawModuleCustomControl(CRawModuleControls *controls, int group,
                                                 const SRawModuleCustomControlDesc &desc)
    : CRawModuleControl(group, desc, controls), m_pControls(controls)
{
}

CRawModuleCustomControl::~CRawModuleCustomControl() = default;

// --- Colour picker ---------------------------------------------------------

CRawModuleColorPicker::CRawModuleColorPicker(CRawModuleControls *controls, int group,
                                             const SRawModuleCustomControlDesc &desc)
    : CRawModuleCustomControl(controls, group, desc)
{
    QHBoxLayout *row = NewRow();
    setLayout(row);
    // The stretch of 1 lets the label take the spare width and pushes the buttons and spin boxes
    // to the right edge.
    row->addWidget(new QLabel(tr("Farbe"), this), 1, Qt::AlignLeft);

    m_pPickButton = NewIconButton(this, "Pipette", tr("tooltip Raw Adjust Window Weißabgleich Farbe Pipette"), true);
    row->addWidget(m_pPickButton, 0, Qt::AlignRight);
    connect(m_pPickButton, &QPushButton::toggled, this, &CRawModuleColorPicker::OnPickColor);
    row->addWidget(NewGap(this, 22, 0), 0, Qt::AlignRight);

    m_pResetButton =
        NewIconButton(this, "Reset", tr("tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen"), false);
    row->addWidget(m_pResetButton, 0, Qt::AlignRight);
    connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleColorPicker::OnResetColor);
    row->addWidget(NewGap(this, 10, 0), 0, Qt::AlignRight);

    // The panel lists these like any spin box, but only the picker hears
    // them: their changes reach the panel as the picker's update.
    for (int item : {eITEM_WHITEBALANCE_RED, eITEM_WHITEBALANCE_GREEN, eITEM_WHITEBALANCE_BLUE}) {
        // If no spin box comes back for a component, the row is built without it. The later
        // lookups by item number allow for that as well.
        CRawModuleSpinBox *spinBox = controls->CreateSpinBox(item, group);
        if (!spinBox)
            continue;
        row->addWidget(spinBox, 0, Qt::AlignRight);
        connect(spinBox, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleColorPicker::OnControlUpdated);
    }
    row->addWidget(NewGap(this, 5, 0), 0, Qt::AlignRight);

    m_pSwatch = new QLabel(this);
    const int swatchSize = ScaleToScreen(kSwatchSize, 1.0f);
    m_pSwatch->setFixedSize(swatchSize, swatchSize);
    m_pSwatch->setScaledContents(true);
    m_pSwatch->setStyleSheet(MainWindowServices::Get().ReplaceStyleTokens(QString::fromLatin1(kSwatchSheet)));
    row->addWidget(m_pSwatch);

    // The pixmap needs its size before ShowColor fills it. Starting with black also sets
    // m_ShownColor, against which UpdateControl compares.
    m_SwatchPixmap = QPixmap(kSwatchPixmapSize, kSwatchPixmapSize);
    ShowColor(QColor(0, 0, 0, 255));
    setTabOrder(m_pResetButton, m_pPickButton);

    // The first two connections carry changes and clicks to the panel, the last two bring back the
    // picked colour and the state of the pick. Since SigPickColor runs both ways, OnPickColor has
    // to tell a click from an echo.
    connect(this, &CRawModuleColorPicker::SigControlUpdate, controls, &CRawModuleControls::OnControlUpdated);
    connect(this, &CRawModuleColorPicker::SigPickColor, controls, &CRawModuleControls::OnPickColor);
    connect(controls, &CRawModuleControls::SigSetColor, this, &CRawModuleColorPicker::OnSetColor);
    connect(controls, &CRawModuleControls::SigPickColor, this, &CRawModuleColorPicker::OnPickColor);
}

CRawModuleColorPicker::~CRawModuleColorPicker() = default;

// The label holds its own copy of the pixmap, so filling alone would not show; it has to be set
// again each time. The colour is remembered so that UpdateControl can skip an unchanged one.
void CRawModuleColorPicker::ShowColor(const QColor &color)
{
    m_SwatchPixmap.fill(color);
    m_pSwatch->setPixmap(m_SwatchPixmap);
    m_ShownColor = color;
}

void CRawModuleColorPicker::OnControlUpdated() { emit SigControlUpdate(); }

void CRawModuleColorPicker::OnPickColor(bool pick)
{
    SyncPickButton(m_pPickButton, pick);
    // A call from the panel is the echo of a pick started or ended
    // elsewhere: passing it on would start a loop.
    if (sender() == m_pPickButton)
        emit SigPickColor(pick);
}

// Takes the colour picked in the preview. The components, 0 to 255 each, go into the spin boxes as
// they are, and one SigControlUpdate after the last of them reports the colour as a whole.
void CRawModuleColorPicker::OnSetColor(QColor color)
{
    const int components[3] = {color.red(), color.green(), color.blue()};
    const int items[3] = {eITEM_WHITEBALANCE_RED, eITEM_WHITEBALANCE_GREEN, eITEM_WHITEBALANCE_BLUE};
    for (int i = 0; i < 3; ++i)
        if (GUI::CSpinBoxExt *spinBox = FindSpinBox(m_pControls, items[i]))
            spinBox->SetValue(components[i], true);
    // Also when the colour was already set: the panel decides what changed.
    emit SigControlUpdate();
}

// Returns to the reset values of the spin boxes, which the panel's SetResetValues last took from
// the current record, and not to a fixed neutral colour.
void CRawModuleColorPicker::OnResetColor()
{
    for (int item : {eITEM_WHITEBALANCE_RED, eITEM_WHITEBALANCE_GREEN, eITEM_WHITEBALANCE_BLUE})
        if (GUI::CSpinBoxExt *spinBox = FindSpinBox(m_pControls, item))
            spinBox->ResetValue(true);
    emit SigControlUpdate();
}

// Reads the colour from the spin boxes and not from the record, so the panel must have loaded them
// before; UpdateControls keeps that order.
void CRawModuleColorPicker::UpdateControl()
{
    int components[3] = {0, 0, 0};
    const int items[3] = {eITEM_WHITEBALANCE_RED, eITEM_WHITEBALANCE_GREEN, eITEM_WHITEBALANCE_BLUE};
    bool offReset = false;
    for (int i = 0; i < 3; ++i) {
        if (GUI::CSpinBoxExt *spinBox = FindSpinBox(m_pControls, items[i])) {
            components[i] = spinBox->value();
            // One component off its reset value is enough to enable the button: 128, 128, 130
            // against reset values of 128 each leaves it enabled.
            offReset = offReset || !spinBox->IsAtResetValue();
        }
    }
    m_pResetButton->setEnabled(offReset);
    const QColor color(components[0], components[1], components[2], 255);
    if (color != m_ShownColor)
        ShowColor(color);
}

// --- Grid control ----------------------------------------------------------

namespace
{
// Both grid sliders start and reset at the middle, 0.5, the same value that ResetToDefaults gives
// to m_fSize and m_fOpacity. If one changes, the other has to follow, or a reset of the slider and
// a reset of the control would differ.
GUI::CSlider *NewGridSlider(QWidget *parent, const QString &title, const QString &toolTip)
{
    // A free function has no translation context of its own, so the class's tr is called by name.
    auto *slider = new GUI::CSlider(parent, title, CRawModuleGridControl::tr("-"), CRawModuleGridControl::tr("+"));
    slider->SetGrooveStyle(QString::fromLatin1(kGridGroove));
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    slider->SetNormalizedResetValue(0.5f);
    slider->SetNormalizedValue(0.5f, true);
    // The grid follows the handle while it is dragged.
    slider->EnableReset(true);
    slider->setToolTip(RichToolTip(toolTip));
    return slider;
}
} // namespace

CRawModuleGridControl::CRawModuleGridControl(CRawModuleControls *controls, int group,
                                             const SRawModuleCustomControlDesc &desc)
    : CRawModuleCustomControl(controls, group, desc)
{
    QHBoxLayout *row = NewRow();
    setLayout(row);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    right->setContentsMargins(0, 0, 0, 0);
    row->addLayout(left);
    row->addLayout(right);

    m_pGridButton = NewIconButton(this, "RAWadjust_grid", tr("tooltip Raw Adjust Window Grid"), true);
    const int buttonSize = ScaleToScreen(kButtonSize, 1.0f);
    // Replaces the square size from NewIconButton: twice the height, 26 by 52 before scaling, lets
    // the button stand beside the two stacked sliders.
    m_pGridButton->setFixedSize(buttonSize, 2 * buttonSize);
    left->addWidget(m_pGridButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pGridButton, &QPushButton::toggled, this, &CRawModuleGridControl::OnGridEnable);

    m_pSizeSlider = NewGridSlider(this, tr("Größe"), tr("tooltip Raw Adjust Window Grid Size"));
    m_pOpacitySlider = NewGridSlider(this, tr("Sichtbarkeit"), tr("tooltip Raw Adjust Window Grid Visibility"));
    for (GUI::CSlider *slider : {m_pSizeSlider, m_pOpacitySlider}) {
        QHBoxLayout *sliderRow = NewRow();
        sliderRow->addWidget(NewGap(this, 12, 0), 0, Qt::AlignLeft);
        sliderRow->addWidget(slider);
        right->addLayout(sliderRow);
    }
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridSize);
    connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridOpacity);

    // The grid settings are no values of the raw record, so the grid reports through OnUpdate with
    // update flags and has no SigControlUpdate connection.
    connect(this, &CRawModuleGridControl::SigUpdate, controls, &CRawModuleControls::OnUpdate);
}

CRawModuleGridControl::~CRawModuleGridControl() = default;

void CRawModuleGridControl::OnGridEnable(bool enable)
{
    // The sliders follow at the panel's reload (UpdateControl).
    m_bEnabled = enable;
    emit SigUpdate(RAW_UPDATE_CONTROLS);
}

// The member is stored before the signal goes out, because the reload it asks for writes m_fSize
// back into the slider and would otherwise return the handle to its old place.
void CRawModuleGridControl::OnGridSize()
{
    m_fSize = m_pSizeSlider->GetNormalizedValue();
    emit SigUpdate(RAW_UPDATE_CONTROLS);
}

void CRawModuleGridControl::OnGridOpacity()
{
    m_fOpacity = m_pOpacitySlider->GetNormalizedValue();
    emit SigUpdate(RAW_UPDATE_CONTROLS);
}

void CRawModuleGridControl::ResetToDefaults()
{
    m_bEnabled = false;
    m_fSize = 0.5f;
    m_fOpacity = 0.5f;
}

// Brings the widgets into line with the members. The sliders get their values even while disabled,
// so they stand correctly once the grid is switched on.
void CRawModuleGridControl::UpdateControl()
{
    // Set silently, since a reported toggle would run OnGridEnable and request another update from
    // inside the reload.
    if (m_pGridButton->isChecked() != m_bEnabled)
        SetCheckedSilent(m_pGridButton, m_bEnabled, true);
    m_pSizeSlider->SetEnabled(m_bEnabled);
    m_pOpacitySlider->SetEnabled(m_bEnabled);
    m_pSizeSlider->SetNormalizedValue(m_fSize, true);
    m_pOpacitySlider->SetNormalizedValue(m_fOpacity, true);
}

// --- Rotate picker ---------------------------------------------------------

CRawModuleRotatePicker::CRawModuleRotatePicker(CRawModuleControls *controls, int group,
                                               const SRawModuleCustomControlDesc &desc)
    : CRawModuleCustomControl(controls, group, desc)
{
    QHBoxLayout *row = NewRow();
    setLayout(row);
    m_pPickButton =
        NewIconButton(this, "RAWhorizon", tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker"), true);
    row->addWidget(m_pPickButton, 0, Qt::AlignLeft);
    connect(m_pPickButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnPickRotate);
    row->addWidget(NewGap(this, 15, 0), 0, Qt::AlignLeft);

    // The slider belongs to the panel's lists like any other and is only placed in this row. Its
    // changes go through OnControlUpdated and reach the panel as the picker's own update.
    if (CRawModuleSlider *slider = controls->CreateSlider(eITEM_ROTATE, group)) {
        row->addWidget(slider);
        connect(slider, &GUI::CSlider::SigValueChanged, this, &CRawModuleRotatePicker::OnControlUpdated);
    }
    row->addWidget(NewGap(this, 15, 0), 0, Qt::AlignRight);

    m_pCircleButton = NewIconButton(this, "RAWShowAngle",
                                    tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle"), true);
    row->addWidget(m_pCircleButton, 0, Qt::AlignRight);
    connect(m_pCircleButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnRotateCircle);

    // An angle is a value of the record and goes to OnControlUpdated; the circle is only a display
    // option and goes to OnUpdate with flags.
    connect(this, &CRawModuleRotatePicker::SigControlUpdate, controls, &CRawModuleControls::OnControlUpdated);
    connect(this, &CRawModuleRotatePicker::SigPickRotate, controls, &CRawModuleControls::OnPickRotate);
    connect(this, &CRawModuleRotatePicker::SigUpdate, controls, &CRawModuleControls::OnUpdate);
    connect(controls, &CRawModuleControls::SigSetRotate, this, &CRawModuleRotatePicker::OnSetRotate);
    connect(controls, &CRawModuleControls::SigPickRotate, this, &CRawModuleRotatePicker::OnPickRotate);
}

CRawModuleRotatePicker::~CRawModuleRotatePicker() = default;

void CRawModuleRotatePicker::OnControlUpdated() { emit SigControlUpdate(); }

// Follows the same rule as the colour picker: only a change that comes from the button itself is
// passed on, while one from the panel merely sets the button.
void CRawModuleRotatePicker::OnPickRotate(bool pick)
{
    SyncPickButton(m_pPickButton, pick);
    if (sender() == m_pPickButton)
        emit SigPickRotate(pick);
}

// The angle is in the slider's own units, hence SetValue and not SetNormalizedValue, which the
// panel uses for values from the record.
void CRawModuleRotatePicker::OnSetRotate(int angle)
{
    if (auto *slider = dynamic_cast<CRawModuleSlider *>(m_pControls->FindControl(eITEM_ROTATE)))
        slider->SetValue(angle, true);
    // Also for the current angle: the panel decides what changed.
    emit SigControlUpdate();
}

void CRawModuleRotatePicker::OnRotateCircle(bool show)
{
    std::printf("CRawModuleRotatePicker::OnRotateCircle: %d\n", show ? 1 : 0);
    m_bShowCircle = show;
    emit SigUpdate(RAW_UPDATE_CONTROLS);
}

// Sets members only; the button follows in UpdateControl. Both screen dimensions must exceed the
// limit for the wider line: 2560 by 1440 gives 3, while 1920 by 1200 and 3440 by 1080 stay at 1.
void CRawModuleRotatePicker::ResetToDefaults()
{
    m_bShowCircle = true;
    // A thin line disappears on screens finer than full HD.
    m_iLineWidth = 1;
    const QRect screen = AvailableScreenRect();
    if (screen.width() > 1920 && screen.height() > 1080)
        m_iLineWidth = 3;
}

// Only the circle button has a state to restore here: the panel loads the slider itself, and
// OnPickRotate keeps the pick button in step. The silent change prevents OnRotateCircle from
// asking for another update during the reload.
void CRawModuleRotatePicker::UpdateControl()
{
    if (m_pCircleButton->isChecked() != m_bShowCircle)
        SetCheckedSilent(m_pCircleButton, m_bShowCircle, true);
}
