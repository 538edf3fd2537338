/*
 * Builds the panels beside the picture: radar with zoom, histogram with the colour under the
 * mouse, display settings and the close button. Controls write into fields or into the view and
 * report through SigUpdate with the bits that need rebuilding. In the other direction, the
 * UpdateControls methods copy the current state back into the controls. That way back must not
 * count as a user change, or each update would start another one.
 */
#include "colormodule/ColorSidePanels.h"

#include "colormodule/ColorControls.h"
#include "colormodule/ColorImage.h"
#include "colormodule/ColorModuleUpdate.h"
#include "colormodule/IColorModuleWindow.h"
#include "gui/toolkit/Collapsible.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/ColorElement.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/Slider.h"
#include "gui/toolkit/TextHelpers.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ColorModule
{
namespace
{
// Every fixed size in these panels goes through here, so that they grow together with the screen
// scale.
int ScaledPanel(int size) { return ScaleToScreen(size, 1.0f); }

// The eight colours of the modified-mask overlay, by their button's id.
struct SMaskColor
{
    const char *icon;
    QRgb rgb;
};

// The position in this table is the button's id and also the value kept in m_iMMColor. Reordering
// the rows would give a stored index another colour.
const SMaskColor kMaskColors[8] = {
    {"Farbfilter_weiss", qRgb(255, 255, 255)}, {"Farbfilter_rot", qRgb(255, 32, 32)},
    {"Farbfilter_orange", qRgb(255, 165, 32)}, {"Farbfilter_gelb", qRgb(224, 224, 32)},
    {"Farbfilter_grun", qRgb(32, 192, 32)},    {"Farbfilter_cyan", qRgb(48, 224, 224)},
    {"Farbfilter_blau", qRgb(64, 64, 255)},    {"Farbfilter_violett", qRgb(192, 32, 192)},
};

// The icon is left to the caller, since some buttons change theirs with their state. The parent
// owns the button.
GUI::CPushButton *MakeIconButton(QWidget *parent, int side, const QString &toolTip, bool checkable)
{
    auto *button = new GUI::CPushButton(parent);
    button->setFixedSize(side, side);
    button->setToolTip(RichToolTip(toolTip));
    button->setCheckable(checkable);
    return button;
}
} // namespace

CSidePanel::CSidePanel(IColorModuleWindow *window, QWidget *parent, bool disableWhilePicking)
    : GUI::CGlobalSectionFrame(parent)
    , m_pColorModule(window)
    , m_bDisableWhilePicking(disableWhilePicking)
{
    setFixedWidth(PanelWidth());
    // The width is fixed, and the height never grows beyond what the content asks for, so spare
    // room in the column does not stretch a panel.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
}

// Builds the titled frame and an empty content widget inside it. Derived panels add their rows to
// m_pContentLayout, which exists once this constructor has run.
CCollapsiblePanel::CCollapsiblePanel(IColorModuleWindow *window, QWidget *parent, const QString &title,
                                     const QString &toolTip)
    : CSidePanel(window, parent, false)
    , m_pModule(window)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pCollapsible = new HDRCollapsible(this);
    m_pCollapsible->setTitle(title);
    m_pCollapsible->setStyleSheet(QStringLiteral("padding-top: 0px; "));
    m_pCollapsible->setToolTip(RichToolTip(toolTip));
    layout->addWidget(m_pCollapsible);

    auto *content = new QWidget(m_pCollapsible);
    content->setAttribute(Qt::WA_TranslucentBackground);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_pContentLayout = new QVBoxLayout(content);
    m_pContentLayout->setContentsMargins(0, 0, 0, 0);
    m_pContentLayout->addSpacing(6);
    m_pCollapsible->addWidget(content, true, true);
}

void CCollapsiblePanel::Collapse() { m_pCollapsible->setExpanded(false); }

// The picture and the zoom row go into the content layout of the base. The view is not known yet:
// until ConnectView is called, the slider has no effect and the 1:1 button has no receiver.
CRadarControls::CRadarControls(IColorModuleWindow *window, QWidget *parent)
    : CCollapsiblePanel(window, parent, QCoreApplication::translate("ColorModule::CRadarControls", "Color Adjust Window Radar Control Title"),
                        QCoreApplication::translate("ColorModule::CRadarControls", "tooltip Color Adjust Window Radar Control"))
{
    // The picture takes the panel width less a margin of 26 scaled units; its height follows from
    // the width.
    const int side = PanelWidth() - ScaledPanel(26);
    auto *imageRow = new QHBoxLayout();
    imageRow->setContentsMargins(0, 0, 0, 0);
    m_pRadarImage = new CRadarImage(this);
    // A 4:3 area: a side of 240 gives a height of 180. The thumbnail is fitted into it and need
    // not fill it.
    m_pRadarImage->setFixedSize(side, RoundToInt(0.75f * float(side)));
    imageRow->addWidget(m_pRadarImage, 0, Qt::AlignCenter);
    m_pContentLayout->addLayout(imageRow);
    // The radar's updates are passed on as the panel's own signal, so a listener needs to know
    // only the panel.
    connect(m_pRadarImage, &CRadarImage::SigUpdate, this, &CRadarControls::OnUpdate);

    auto *zoomRow = new QHBoxLayout();
    zoomRow->setContentsMargins(0, 0, 0, 0);
    zoomRow->addSpacing(2);
    m_pZoom1To1Button = MakeIconButton(this, ScaledPanel(26), QCoreApplication::translate("ColorModule::CRadarControls", "tooltip Color Adjust Window 1-Zu-1 Zoom"), false);
    m_pZoom1To1Button->setIcon(QIcon::fromTheme(QStringLiteral("SP_1zu1")));
    zoomRow->addWidget(m_pZoom1To1Button, 0, Qt::AlignLeft);
    m_pZoomSlider = new GUI::CSlider(this, QCoreApplication::translate("ColorModule::CRadarControls", "Zoom"), QStringLiteral("-"), QStringLiteral("+"));
    m_pZoomSlider->SetGrooveStyle(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    // Three button widths stay free: one for the 1:1 button, the rest for spacing and margins.
    m_pZoomSlider->setFixedWidth(PanelWidth() - 3 * ScaledPanel(26));
    m_pZoomSlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pZoomSlider->setToolTip(RichToolTip(QCoreApplication::translate("ColorModule::CRadarControls", "tooltip Color Adjust Window Zoom")));
    m_pZoomSlider->SetNormalizedResetValue(0.0f);
    m_pZoomSlider->EnableLiveUpdate(true);
    zoomRow->addWidget(m_pZoomSlider, 1, Qt::AlignRight);
    m_pContentLayout->addLayout(zoomRow);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRadarControls::OnZoom);
    // Collapsed only after the rows are in place; the panel starts closed.
    Collapse();
}

CRadarControls::~CRadarControls()
{
    // Deleted here, while this object is still a whole CRadarControls, because the picture holds a
    // pointer to it. Left to Qt, the child would go only in the QWidget destructor. A deleted
    // child leaves its parent's list, so it is not deleted twice.
    delete m_pRadarImage;
    m_pRadarImage = nullptr;
}

// Call this once per view: Qt adds a further connection with each call, and one press would then
// run the slot several times. The view must outlive its use here, as OnZoom follows the plain
// pointer.
void CRadarControls::ConnectView(CImage *view)
{
    m_pView = view;
    connect(m_pZoom1To1Button, &QPushButton::pressed, view, &CImage::OnZoom1To1);
}

void CRadarControls::UpdateControls(const CImage *view)
{
    if (!view)
        return;
    // The button is live only while the zoom differs from one picture pixel per screen pixel.
    // IsEqual compares the floating-point zoom values in place of a plain ==.
    m_pZoom1To1Button->setEnabled(!IsEqual(view->GetZoom(), view->GetZoomForPixelRatio(1.0f)));
    // The slider works in the view's zoom fraction, the same measure OnZoom writes back, so the
    // two directions agree.
    m_pZoomSlider->SetNormalizedValue(view->GetZoomFraction(), true);
}

void CRadarControls::OnUpdate(uint flags) { emit SigUpdate(flags); }

void CRadarControls::OnZoom()
{
    // The slider can report before a view is connected; that change is then dropped.
    if (m_pView)
        m_pView->SetZoomFraction(m_pZoomSlider->GetNormalizedValue());
}

// Stacks the graphic over a row with the colour under the mouse, shown as a field, as RGB and as
// HSL. The row is filled through OnSetMouseColor.
CHistogrammControls::CHistogrammControls(IColorModuleWindow *window, QWidget *parent)
    : CCollapsiblePanel(window, parent, QCoreApplication::translate("ColorModule::CHistogrammControls", "Color Adjust Window Histogramm Title"),
                        QCoreApplication::translate("ColorModule::CHistogrammControls", "tooltip Color Adjust Window Histogramm"))
{
    const int side = PanelWidth() - ScaledPanel(26);
    auto *imageRow = new QHBoxLayout();
    imageRow->setContentsMargins(0, 0, 0, 0);
    m_pHistogramImage = new CHistogrammImage(this);
    // Half as high as wide: a side of 240 gives 120. CHistogrammImage::UpdateImage draws at this
    // widget size.
    m_pHistogramImage->setFixedSize(side, RoundToInt(0.5f * float(side)));
    imageRow->addWidget(m_pHistogramImage, 0, Qt::AlignCenter);
    m_pContentLayout->addLayout(imageRow);

    auto *colorRow = new QHBoxLayout();
    colorRow->setContentsMargins(0, 0, 0, 0);
    colorRow->setSpacing(0);
    colorRow->addSpacing(2);
    m_pMouseColorField = new GUI::CColorElement(GUI::CColorElement::eModeFieldOnly, QSize(ScaledPanel(20), ScaledPanel(20)), this);
    colorRow->addWidget(m_pMouseColorField, 0, Qt::AlignLeft);
    colorRow->addStretch();
    colorRow->addWidget(new QLabel(QStringLiteral("RGB:"), this), 0, Qt::AlignRight);
    colorRow->addSpacing(5);
    m_pMouseColorRGB = new GUI::CColorElement(GUI::CColorElement::eModeRGB, false, this);
    // These elements only display a value, so typing into them is ruled out; the same holds for
    // the HSL element below.
    m_pMouseColorRGB->SetReadOnly(true);
    m_pMouseColorRGB->setToolTip(RichToolTip(QCoreApplication::translate("ColorModule::CHistogrammControls", "tooltip Color Adjust Window Mouse Pos Color RGB")));
    colorRow->addWidget(m_pMouseColorRGB, 0, Qt::AlignRight);
    colorRow->addStretch();
    colorRow->addWidget(new QLabel(QStringLiteral("HSL:"), this), 0, Qt::AlignRight);
    colorRow->addSpacing(5);
    m_pMouseColorHSL = new GUI::CColorElement(GUI::CColorElement::eModeHSL, false, this);
    m_pMouseColorHSL->SetReadOnly(true);
    m_pMouseColorHSL->setToolTip(RichToolTip(QCoreApplication::translate("ColorModule::CHistogrammControls", "tooltip Color Adjust Window Mouse Pos Color HSL")));
    colorRow->addWidget(m_pMouseColorHSL, 0, Qt::AlignRight);
    colorRow->addSpacing(2);
    m_pContentLayout->addLayout(colorRow);
    Collapse();
}

CHistogrammControls::~CHistogrammControls()
{
    // Same reason as for the radar picture: it refers to this panel and has to go first.
    delete m_pHistogramImage;
    m_pHistogramImage = nullptr;
}

void CHistogrammControls::OnSetMouseColor(bool onPicture, const QColor &color)
{
    // Off the picture the passed colour is ignored: all three elements show black and are
    // disabled, so the last colour does not linger.
    const QColor shown = onPicture ? color : QColor(0, 0, 0, 255);
    for (GUI::CColorElement *element : {m_pMouseColorField, m_pMouseColorRGB, m_pMouseColorHSL})
    {
        element->setEnabled(onPicture);
        element->SetColor(shown);
    }
}

// Lays out the realtime switch, the eight overlay colours and the switch for the pickable mask's
// colour in one row. The buttons get their checked state from UpdateControls, not here.
CDisplayControls::CDisplayControls(IColorModuleWindow *window, QWidget *parent)
    : CCollapsiblePanel(window, parent, QCoreApplication::translate("ColorModule::CDisplayControls", "Color Adjust Window Display Controls Title"),
                        QCoreApplication::translate("ColorModule::CDisplayControls", "tooltip Color Adjust Window Display Controls"))
{
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    m_pRealtimeButton = MakeIconButton(this, ScaledPanel(34), QCoreApplication::translate("ColorModule::CDisplayControls", "tooltip Color Adjust Window Realtime Update"), true);
    m_pRealtimeButton->setIcon(
        QIcon::fromTheme(m_bRealtimeUpdate ? QStringLiteral("CM_Realtime_on") : QStringLiteral("CM_Realtime_off")));
    row->addWidget(m_pRealtimeButton, 0, Qt::AlignLeft);
    connect(m_pRealtimeButton, &QPushButton::toggled, this, &CDisplayControls::OnRealtimeUpdate);
    row->addStretch();

    auto *colors = new QHBoxLayout();
    colors->setContentsMargins(0, 0, 0, 0);
    colors->addSpacing(4);
    m_pMaskColorButtons = new QButtonGroup(this);
    // Exactly one overlay colour can be checked, so checking one button releases the previous one.
    m_pMaskColorButtons->setExclusive(true);
    // The loop index serves as table row and as group id, which lets OnMMColorChanged store the id
    // it receives without translating it.
    for (int id = 0; id < 8; ++id)
    {
        GUI::CPushButton *button =
            MakeIconButton(this, ScaledPanel(22), QCoreApplication::translate("ColorModule::CDisplayControls", "tooltip Color Adjust Window Modified Mask Color"), true);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(kMaskColors[id].icon)));
        m_pMaskColorButtons->addButton(button, id);
        colors->addWidget(button, 0, Qt::AlignCenter);
    }
    // Reacts to presses by the user only, whereas the two switches use toggled, which also follows
    // a change made by code.
    connect(m_pMaskColorButtons, &QButtonGroup::idPressed, this, &CDisplayControls::OnMMColorChanged);
    row->addLayout(colors);
    row->addStretch();

    m_pPickableMaskColorButton = MakeIconButton(this, ScaledPanel(34), QCoreApplication::translate("ColorModule::CDisplayControls", "tooltip Color Adjust Window Pickable Mask Color"), true);
    m_pPickableMaskColorButton->setIcon(QIcon::fromTheme(QStringLiteral("CM_PickMaskColor")));
    row->addWidget(m_pPickableMaskColorButton, 0, Qt::AlignRight);
    connect(m_pPickableMaskColorButton, &QPushButton::toggled, this, &CDisplayControls::OnPMColorChanged);
    m_pContentLayout->addLayout(row);

    Collapse();
    ResetSettings();
}

// The cast holds because the group contains only buttons made by MakeIconButton. An id outside
// 0..7 gives null, so callers check the range first.
GUI::CPushButton *CDisplayControls::MaskColorButton(int id) const
{
    return static_cast<GUI::CPushButton *>(m_pMaskColorButtons->button(id));
}

// Changes the fields only, without a signal. The buttons show the defaults after the next
// UpdateControls.
void CDisplayControls::ResetSettings()
{
    m_bRealtimeUpdate = true;
    m_iMMColor = 0;
    m_iPMColor = 0;
}

QColor CDisplayControls::GetModifiedMaskColor() const
{
    // An index from a foreign project file colours the overlay white.
    return m_iMMColor >= 0 && m_iMMColor < 8 ? QColor(kMaskColors[m_iMMColor].rgb) : QColor(255, 255, 255);
}

QColor CDisplayControls::GetPickableMaskColor() const
{
    // Only the value 1 means white; any other number, also one from a project file, gives black.
    return m_iPMColor == 1 ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

void CDisplayControls::UpdateControls()
{
    // The toggled signals of both switches lead back to SigUpdate, so their state is set silently;
    // otherwise showing the state would report a change.
    SetCheckedSilent(m_pRealtimeButton, m_bRealtimeUpdate, true);
    m_pRealtimeButton->setIcon(
        QIcon::fromTheme(m_bRealtimeUpdate ? QStringLiteral("CM_Realtime_on") : QStringLiteral("CM_Realtime_off")));
    // The exclusive group unchecks the others; setChecked emits no group
    // press, so the overlay colour is not announced again.
    if (m_iMMColor >= 0 && m_iMMColor < 8)
        MaskColorButton(m_iMMColor)->setChecked(true);
    SetCheckedSilent(m_pPickableMaskColorButton, m_iPMColor == 1, true);
}

void CDisplayControls::OnRealtimeUpdate(bool on)
{
    m_bRealtimeUpdate = on;
    // Nothing has to be recalculated for the switch itself, but the update still goes out so that
    // the state is shown again, including this button's on or off icon.
    emit SigUpdate(kUpdateNothing);
}

void CDisplayControls::OnMMColorChanged(int id)
{
    // The group reports a press on the colour already chosen too; without this check the overlay
    // would be rebuilt for nothing.
    if (id == m_iMMColor)
        return;
    m_iMMColor = id;
    emit SigUpdate(kUpdateMaskShown);
}

void CDisplayControls::OnPMColorChanged(bool white)
{
    const int value = white ? 1 : 0;
    // The stored value is 0 or 1, matching GetPickableMaskColor. An equal value ends here without
    // an update.
    if (value == m_iPMColor)
        return;
    m_iPMColor = value;
    emit SigUpdate(kUpdateMaskShown);
}

// Passes true to the base, unlike the collapsible panels, and has a plain layout without a title
// that folds.
CPageControls::CPageControls(IColorModuleWindow *window, QWidget *parent)
    : CSidePanel(window, parent, true)
{
    auto *layout = new QHBoxLayout(this);
    m_pCloseButton = new GUI::CPushButton(QCoreApplication::translate("ColorModule::CPageControls", "Schließen"), this);
    // The same width as the pictures in the radar and histogram panels, so that the column lines
    // up.
    m_pCloseButton->setFixedSize(PanelWidth() - ScaledPanel(26), ScaledPanel(34));
    m_pCloseButton->setToolTip(RichToolTip(QCoreApplication::translate("ColorModule::CPageControls", "tooltip Color Adjust Window Close")));
    layout->addWidget(m_pCloseButton, 0, Qt::AlignCenter);
}

void CPageControls::OnUpdate(uint flags) { emit SigUpdate(flags); }

CHeadlineButton::CHeadlineButton(QWidget *parent)
    : GUI::CPushButton(parent)
{
    setFlat(true);
    // The width hint is ignored, so a long headline cannot widen the panel; the layout decides the
    // width and only the height is fixed.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(ScaledPanel(22));
}

void CHeadlineButton::showEvent(QShowEvent *event)
{
    // Styled at each showing rather than in the constructor, and before the base class handles the
    // event.
    ApplyHeadlineButtonStyle(this);
    GUI::CPushButton::showEvent(event);
}
} // namespace ColorModule
