// The mask display panel: the overlay's opacity slider with its temporary
// override keys and the eight overlay colour buttons.
#include "selectivepainter/SePa_WindowPanels.h"

#include "app/shortcuts/ShortcutMap.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/style/StyleResolver.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "gui/toolkit/TextHelpers.h"
#include "selectivepainter/ISePaWindow.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_Params.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QSettings>
#include <QShortcut>
#include <QVBoxLayout>

namespace
{
// The eight overlay colours with the icons of their buttons, by index.
struct SSePaDisplayColor
{
    QRgb rgb;
    const char *icon;
};
// The index is also the button's id in the group and the number tSave() writes. Reordering the
// rows would make stored settings select another colour.
constexpr SSePaDisplayColor kSePaDisplayColors[CSePa_MaskDisplayControls::kNumColors] = {
    {qRgb(255, 255, 255), "Farbfilter_weiss"}, {qRgb(255, 32, 32), "Farbfilter_rot"},
    {qRgb(255, 165, 32), "Farbfilter_orange"}, {qRgb(224, 224, 32), "Farbfilter_gelb"},
    {qRgb(32, 192, 32), "Farbfilter_grun"},    {qRgb(48, 224, 224), "Farbfilter_cyan"},
    {qRgb(64, 64, 255), "Farbfilter_blau"},    {qRgb(192, 32, 192), "Farbfilter_violett"},
};

const QString kSePaDisplayGroup = QStringLiteral("MaskDisplayControls");

int SePaDisplayScaled(int size) { return ScaleToScreen(size, 1.0f); }
} // namespace

// Builds the slider and the button row, then calls Reset() last, because that checks the default
// colour's button and so needs the group and the whole button array in place. The slider receives
// its value later, through Update().
CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(ISePaWindow *window, QWidget *parent)
    : CSePa_ControlBase<GUI::CGlobalSectionFrame>(window, parent)
{
    const int width = SePa_SidePanelWidth(MP_UI_GetScreenWidth());
    setFixedWidth(width);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto *layout = new QVBoxLayout(this);

    m_pOpacitySlider = new GUI::CSlider(this, tr("Mask opacity"), tr("-"), tr("+"));
    m_pOpacitySlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pOpacitySlider->setFixedWidth(width - SePaDisplayScaled(20) - SePaDisplayScaled(4));
    m_pOpacitySlider->setToolTip(RichToolTip(tr("tooltip Selective Painter Window Mask Opacity")));
    m_pOpacitySlider->SetNormalizedResetValue(kDefaultOpacity);
    layout->addWidget(m_pOpacitySlider, 0, Qt::AlignHCenter);
    connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskDisplayControls::OnMaskOpacity);

    layout->addSpacing(4);
    auto *row = new QHBoxLayout();
    layout->addLayout(row);
    row->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pColorGroup = new QButtonGroup(this);
    m_pColorGroup->setExclusive(true);
    const int side = SePaDisplayScaled(22);
    for (int i = 0; i < kNumColors; ++i)
    {
        auto *button = new GUI::CPushButton(this);
        button->setFixedSize(side, side);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(kSePaDisplayColors[i].icon)));
        button->setCheckable(true);
        button->setChecked(false);
        button->setToolTip(RichToolTip(tr("tooltip Selective Painter Window Mask Color")));
        // The id given here comes back as the argument of OnMaskColorChanged() and serves there as
        // the colour index.
        m_pColorGroup->addButton(button, i);
        row->addWidget(button);
        m_pColorButtons[size_t(i)] = button;
    }
    row->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // idPressed comes from the user pressing a button, not from setChecked(), so
    // CheckColorButton() cannot trigger a colour change.
    connect(m_pColorGroup, &QButtonGroup::idPressed, this, &CSePa_MaskDisplayControls::OnMaskColorChanged);

    Reset();
}

// Puts opacity, override and colour back to their defaults. It emits no signal and leaves the
// slider alone, so the caller has to follow with Update() for the slider to show the default.
void CSePa_MaskDisplayControls::Reset()
{
    m_fMaskOpacity = kDefaultOpacity;
    m_fOpacityOverwrite = 0.0f;
    m_bOpacityOverwrite = false;
    m_iMaskColor = kDefaultColor;
    CheckColorButton();
}

QColor CSePa_MaskDisplayControls::GetMaskColor() const
{
    // tLoad() accepts any integer as the colour, so the index can lie outside the table here.
    // White stands in for it.
    if (m_iMaskColor < 0 || m_iMaskColor >= kNumColors)
        return QColor(Qt::white);
    return QColor::fromRgb(kSePaDisplayColors[m_iMaskColor].rgb);
}

void CSePa_MaskDisplayControls::CheckColorButton()
{
    // An exclusive group keeps one button checked; it lets go of all only
    // while it is not exclusive.
    m_pColorGroup->setExclusive(false);
    for (int i = 0; i < kNumColors; ++i)
    {
        GUI::CPushButton *button = m_pColorButtons[size_t(i)];
        // setChecked() emits toggled() when the state changes. The blocker keeps that quiet while
        // the panel itself sets the buttons.
        const QSignalBlocker blocker(button);
        button->setChecked(i == m_iMaskColor);
    }
    m_pColorGroup->setExclusive(true);
}

// Carries the stored state to the slider. During an override the slider is locked but still shows
// m_fMaskOpacity, the value the user set, and not the override's 0 or 1.
void CSePa_MaskDisplayControls::Update()
{
    m_pOpacitySlider->SetNormalizedValue(m_fMaskOpacity, true);
    m_pOpacitySlider->setEnabled(!m_bOpacityOverwrite);
    UpdateSliderStyle();
}

QString CSePa_MaskDisplayControls::SliderGrooveStops() const
{
    const QColor color = GetMaskColor();
    QString stops = QStringLiteral("stop:0 #3f3f3f, stop:1 #ColorEnd");
    // Only the word ColorEnd is replaced. The # before it stays and becomes the start of the
    // colour value.
    stops.replace(QStringLiteral("ColorEnd"), ColorToHexString(color.red(), color.green(), color.blue(), 0.75f));
    return stops;
}

void CSePa_MaskDisplayControls::UpdateSliderStyle() { m_pOpacitySlider->SetGrooveStyle(SliderGrooveStops()); }

void CSePa_MaskDisplayControls::SetUpShortcuts(ShortcutMap *map)
{
    if (!map)
        return;
    // The map keeps one sequence per action: the second key is the first
    // with Shift.
    const QString action = QStringLiteral("toggleMaskOpacity");
    // A shortcut that could not be created is skipped, and the other key still works.
    if (QShortcut *first = map->CreateShortcut(this, action))
        connect(first, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMin);
    if (QShortcut *second = map->CreateShortcut(this, action, ShortcutMap::eShift))
        connect(second, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMax);
}

// Stores the slider's position. Opacity concerns the display alone, so no mask result is
// recomputed and the signal carries 0.
void CSePa_MaskDisplayControls::OnMaskOpacity()
{
    m_fMaskOpacity = m_pOpacitySlider->GetNormalizedValue();
    emit SigUpdate(0);
}

// Both override keys end up here. From the normal state, the first key turns the override on at
// 0.0, the second key then moves it to 1.0, and the second key again turns it off. m_fMaskOpacity
// is not touched in between, so the user's own opacity survives the override.
void CSePa_MaskDisplayControls::ToggleOverride(float value)
{
    // The same key again ends the override; the other key switches it.
    if (m_bOpacityOverwrite && IsEqual(m_fOpacityOverwrite, value))
    {
        // The old override value stays stored. The flag alone tells whether it counts, so it has
        // to be tested before the value.
        m_bOpacityOverwrite = false;
    }
    else
    {
        m_bOpacityOverwrite = true;
        m_fOpacityOverwrite = value;
    }
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMin()
{
    SePa_LogLine(QStringLiteral("CSePa_MaskDisplayControls::OnOpacityOverwriteMin(): "));
    ToggleOverride(0.0f);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax()
{
    SePa_LogLine(QStringLiteral("CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): "));
    ToggleOverride(1.0f);
}

void CSePa_MaskDisplayControls::OnMaskColorChanged(int id)
{
    // The group reports a press on the button that is already checked too. Nothing changes then,
    // so the refresh is spared.
    if (id == m_iMaskColor)
        return;
    // The new index is stored before the overlay is refreshed, so that GetMaskColor() already
    // gives the new colour during the refresh.
    m_iMaskColor = id;
    if (m_pOwner)
        m_pOwner->MaskContainer().RefreshOverlay();
    emit SigUpdate(0);
}

// Writes the user's opacity and the colour index. The override is left out, as it is a temporary
// state of the running panel. Group and key names must match those in tLoad().
void CSePa_MaskDisplayControls::tSave(QSettings &settings) const
{
    SePa_LogLine(QStringLiteral("CSePa_MaskDisplayControls::tSave()"));
    settings.beginGroup(kSePaDisplayGroup);
    settings.setValue(QStringLiteral("m_fMaskOpacity"), m_fMaskOpacity);
    settings.setValue(QStringLiteral("m_iMaskColor"), m_iMaskColor);
    settings.endGroup();
}

// Reads what tSave() wrote. The current values serve as defaults, so a missing entry changes
// nothing. The slider is not updated here and shows the loaded opacity after the next Update().
void CSePa_MaskDisplayControls::tLoad(QSettings &settings)
{
    SePa_LogLine(QStringLiteral("CSePa_MaskDisplayControls::tLoad()"));
    settings.beginGroup(kSePaDisplayGroup);
    bool ok = false;
    const float opacity = settings.value(QStringLiteral("m_fMaskOpacity"), m_fMaskOpacity).toFloat(&ok);
    // An opacity outside 0..1 (or no number) keeps the current one.
    if (ok && opacity >= 0.0f && opacity <= 1.0f)
        m_fMaskOpacity = opacity;
    // toInt() sets ok afresh, so a bad opacity does not cause the colour to be rejected. The range
    // is not checked: a stored 9 is taken over, and GetMaskColor() then answers white.
    const int color = settings.value(QStringLiteral("m_iMaskColor"), m_iMaskColor).toInt(&ok);
    if (ok)
        m_iMaskColor = color;
    settings.endGroup();
    // The buttons show the loaded colour; one outside the table checks none.
    CheckColorButton();
}
