/*
 * Builds the centre of the painter window and the navigator with radar and zoom. The centre stacks
 * the picture, the texture selector and the colour wheel; opening either of the latter stops
 * painting and arms Escape, and OnCloseCentralControls leads back to the picture. A perspective
 * pick stays on the picture page and lives only in m_iPerspectivePick until OnSetPerspective
 * writes it to the selected mask or a close drops it. The navigator reaches the picture through
 * its owner's central controls: OnZoom pushes the slider's position to it, Update reads the zoom
 * back.
 */
#include "selectivepainter/SePa_WindowPanels.h"

#include "app/shortcuts/ZoomShortcuts.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "gui/toolkit/Collapsible.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/NumericHelpers.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "gui/toolkit/TextHelpers.h"
#include "selectivepainter/ISePaWindow.h"
#include "selectivepainter/SePa_ColorWheel.h"
#include "selectivepainter/SePa_Image.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_PageControls.h"
#include "selectivepainter/SePa_Params.h"
#include "selectivepainter/SePa_Radar.h"
#include "selectivepainter/SePa_Selector.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
int SePaPanelsScaled(int size) { return ScaleToScreen(size, 1.0f); }

// The default of a perspective (range -1..1, default 0) as a relative value.
constexpr float kSePaPanelsPerspectiveDefaultRel = 0.5f;
} // namespace

// Takes the width from the page controls, so the navigator and those panels stay equally wide.
int SePa_SidePanelWidth(int screenWidth) { return CSePa_PageControls::WidthForScreen(screenWidth); }

// --- Centre -------------------------------------------------------------------

CSePa_CentralControls::CSePa_CentralControls(ISePaWindow *window, QWidget *parent)
    : GUI::CLocalSectionFrame(parent), m_pOwner(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The order of the addWidget calls below fixes the page indices, which have to agree with
    // ePAGE_IMAGE, ePAGE_SELECTOR and ePAGE_COLOR_WHEEL.
    m_pPages = new QStackedWidget(this);
    layout->addWidget(m_pPages);

    m_pImagePage = new QWidget(m_pPages);
    m_pImagePage->setObjectName(QStringLiteral("SePa_ImagePage"));
    m_pImagePage->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *imageLayout = new QVBoxLayout(m_pImagePage);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    m_pImage = new CSePa_Image(window, m_pImagePage);
    imageLayout->addWidget(m_pImage);
    m_pPages->addWidget(m_pImagePage);

    m_pSelector = new CSePa_Selector(this);
    m_pPages->addWidget(m_pSelector);
    connect(m_pSelector, &CSePa_Selector::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);

    m_pColorWheel = new CSePa_ColorWheel(this);
    m_pPages->addWidget(m_pColorWheel);
    connect(m_pColorWheel, &CSePa_ColorWheel::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);

    // Enabled only while there is something to close. An active shortcut takes the key press, so
    // left on it would keep Escape from the rest of the window.
    m_pEscapeShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pEscapeShortcut->setEnabled(false);
    connect(m_pEscapeShortcut, &QShortcut::activated, this, &CSePa_CentralControls::OnCloseCentralControls);
    m_iPerspectivePick = 0;
}

int CSePa_CentralControls::PageIndex() const { return m_pPages ? m_pPages->currentIndex() : -1; }

// Like OnCloseCentralControls, but it also clears the picture and emits no signal, so refreshing
// the other panels is left to the caller.
void CSePa_CentralControls::Reset()
{
    m_pEscapeShortcut->setEnabled(false);
    m_pPages->setCurrentIndex(ePAGE_IMAGE);
    m_pImage->Clear();
    m_iPerspectivePick = 0;
}

void CSePa_CentralControls::SetUpShortcuts(ShortcutMap *map) { SetUpZoomShortcuts(m_pImage, map); }

// Turns a pick position into a relative perspective that is never near the neutral 0.5. The lower
// half falls from 0.25 to 0.125, the upper half from 0.875 to 0.75: 0.25 gives 0.1875, 0.75 gives
// 0.8125. On the absolute range of -1 to 1 that is -0.75 to -0.5 and 0.5 to 0.75, strongest next
// to the middle.
float CSePa_CentralControls::PerspectiveFromPick(float p)
{
    if (p < 0.5f)
        return std::clamp(0.25f + (0.125f - 0.25f) * 2.0f * p, 0.125f, 0.25f);
    // Exactly 0.5 lands here and gives 0.875, so the sign flips at the middle. Positions past 1
    // are held at 0.75, as those below 0 are held at 0.25 above.
    return std::clamp(0.875f + (0.75f - 0.875f) * 2.0f * (p - 0.5f), 0.75f, 0.875f);
}

void CSePa_CentralControls::OnOpenSelector(int textureIndex)
{
    // The selector gets its texture and thumbnails before the page is switched to.
    m_pSelector->SetPreselectedTexture(textureIndex);
    m_pSelector->UpdateThumbnails();
    m_pEscapeShortcut->setEnabled(true);
    m_pPages->setCurrentIndex(ePAGE_SELECTOR);
    emit SigStopPainting();
    // Zero sets no update flag, so this asks for a plain refresh without a new thumbnail.
    emit SigUpdate(0);
}

// Only hides the selector's thumbnail buttons; the current page and the Escape shortcut stay as
// they are.
void CSePa_CentralControls::OnResetSelector()
{
    SePa_LogLine(QStringLiteral("CSePa_CentralControls::OnResetSelector()"));
    m_pSelector->HideThumbnailButtons();
}

void CSePa_CentralControls::OnOpenColorWheel(int colorId, QColor current)
{
    // Set before the page switch, so whatever the wheel does on being shown already sees the new
    // id and colour.
    m_pColorWheel->m_iColorId = colorId;
    m_pColorWheel->m_ColCurrent = current;
    m_pEscapeShortcut->setEnabled(true);
    m_pPages->setCurrentIndex(ePAGE_COLOR_WHEEL);
    emit SigStopPainting();
    emit SigUpdate(0);
}

// Common way out for the close signals of both pages and for Escape. During a perspective pick the
// picture page is already current, so there the effect is to drop the pick without touching the
// mask's parameters.
void CSePa_CentralControls::OnCloseCentralControls()
{
    m_pEscapeShortcut->setEnabled(false);
    m_pPages->setCurrentIndex(ePAGE_IMAGE);
    m_iPerspectivePick = 0;
    emit SigUpdate(0);
}

// Mode 1 picks the horizontal perspective, mode 2 the vertical one; any other value ends a running
// pick.
void CSePa_CentralControls::OnPickPerspective(int mode)
{
    // Asking again for the running mode must not stop painting or change the zoom a second time.
    if (mode == m_iPerspectivePick)
        return;
    // Stored before the signals go out, so directly connected slots already see the new mode.
    m_iPerspectivePick = mode;
    if (mode == 1 || mode == 2)
    {
        m_pEscapeShortcut->setEnabled(true);
        emit SigStopPainting();
        // The whole picture is shown for the pick.
        emit SigZoomMin();
        return;
    }
    m_pEscapeShortcut->setEnabled(false);
}

// Receives the picked position, not a finished parameter value; PerspectiveFromPick converts it.
// Without a running pick the call has no effect.
void CSePa_CentralControls::OnSetPerspective(float perspective)
{
    const int mode = m_iPerspectivePick;
    if (mode != 1 && mode != 2)
        return;
    if (m_pOwner)
    {
        CSePa_MaskContainer &masks = m_pOwner->MaskContainer();
        // A reference into the container: the edits below change the selected mask's own record,
        // which has to happen before CalcWholeResult runs. A copy would be lost.
        SSePa_TypeParam &param = masks.GetTypeParam(masks.GetSelectedId());
        // One axis is picked, the other goes back to no perspective.
        param.fTXT_PerspectiveHRel = mode == 1 ? PerspectiveFromPick(perspective) : kSePaPanelsPerspectiveDefaultRel;
        param.fTXT_PerspectiveVRel = mode == 2 ? PerspectiveFromPick(perspective) : kSePaPanelsPerspectiveDefaultRel;
        m_pOwner->CalcWholeResult();
    }
    // The image view follows with its own update.
    m_iPerspectivePick = 0;
    // A pick is used up by one position, so there is nothing left for Escape to cancel. This
    // happens even without an owner.
    m_pEscapeShortcut->setEnabled(false);
}

// --- Navigator ----------------------------------------------------------------

CSePa_MainControls::CSePa_MainControls(ISePaWindow *window, QWidget *parent)
    : CSePa_ControlBase<GUI::CGlobalSectionFrame>(window, parent)
{
    // The width is fixed here once, and the radar and the slider below are sized from it; a later
    // change of the screen width does not reach them.
    const int width = SePa_SidePanelWidth(MP_UI_GetScreenWidth());
    setFixedWidth(width);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_pRadarCollapsible = new HDRCollapsible(this);
    m_pRadarCollapsible->setTitle(tr("Selective Painter Window Radar Collapsible Title"));
    m_pRadarCollapsible->setStyleSheet(QStringLiteral("padding-top: 0px; "));
    m_pRadarCollapsible->setToolTip(RichToolTip(tr("tooltip Selective Painter Window Radar Collapsible")));
    layout->addWidget(m_pRadarCollapsible);

    m_pRadarCollapsible->addSpacer(6, true, true);
    auto *radarRow = new QHBoxLayout();
    radarRow->setContentsMargins(0, 0, 0, 0);
    m_pRadar = new CSePa_Radar(m_pRadarCollapsible);
    const int radarWidth = width - SePaPanelsScaled(20) - SePaPanelsScaled(10);
    // Keeps the radar at 4:3. The multiplication comes first because 3 / 4 alone would be 0 in
    // integers; a width of 270 gives a height of 202.
    m_pRadar->setFixedSize(radarWidth, radarWidth * 3 / 4);
    radarRow->addWidget(m_pRadar, 4);
    m_pRadarCollapsible->addLayout(radarRow, true);
    m_pRadarCollapsible->addCollapsibleWidget(m_pRadar);

    m_pRadarCollapsible->addSpacer(6, true, true);
    auto *zoomRow = new QHBoxLayout();
    zoomRow->setContentsMargins(0, 0, 0, 0);
    zoomRow->addSpacing(2);
    m_pZoom1To1Button = new GUI::CPushButton(m_pRadarCollapsible);
    const int side = SePaPanelsScaled(26);
    m_pZoom1To1Button->setFixedSize(side, side);
    m_pZoom1To1Button->setIcon(QIcon::fromTheme(QStringLiteral("SP_1zu1")));
    m_pZoom1To1Button->setToolTip(RichToolTip(tr("tooltip Selective Painter Window 1-Zu-1 Zoom")));
    zoomRow->addWidget(m_pZoom1To1Button);
    m_pZoomSlider = new GUI::CSlider(m_pRadarCollapsible, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->SetGrooveStyle(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    // What remains of the panel after the margins, the 1:1 button of 26 units and another 26
    // units. A change of the button's side has to be repeated here.
    m_pZoomSlider->setFixedWidth(width - SePaPanelsScaled(20) - SePaPanelsScaled(26) - SePaPanelsScaled(26));
    m_pZoomSlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pZoomSlider->setToolTip(RichToolTip(tr("tooltip Selective Painter Window Zoom")));
    m_pZoomSlider->SetResetValue(0);
    zoomRow->addWidget(m_pZoomSlider, 1);
    zoomRow->addSpacing(2);
    m_pRadarCollapsible->addLayout(zoomRow, true);
    m_pRadarCollapsible->addCollapsibleWidget(m_pZoom1To1Button);
    m_pRadarCollapsible->addCollapsibleWidget(m_pZoomSlider);

    // Connected to pressed, not clicked, so the zoom changes as soon as the mouse button goes
    // down.
    connect(m_pZoom1To1Button, &QPushButton::pressed, this, &CSePa_MainControls::OnZoom1To1);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MainControls::OnZoom);
}

// Looked up on every use instead of being stored, as the owner or its central controls may be
// absent; callers have to check for null.
CSePa_Image *CSePa_MainControls::ImageView() const
{
    CSePa_CentralControls *centre = m_pOwner ? m_pOwner->CentralControls() : nullptr;
    return centre ? centre->Image() : nullptr;
}

// Restores the collapsed or expanded state that StoreState saved under the same key.
void CSePa_MainControls::Init()
{
    m_pRadar->Reset();
    m_pRadarCollapsible->setExpanded(IDockHost::Get().LoadCollapsibleState(kRadarStateKey));
}

void CSePa_MainControls::StoreState()
{
    IDockHost::Get().StoreCollapsibleState(kRadarStateKey, m_pRadarCollapsible->isExpanded());
}

void CSePa_MainControls::Update(quint32 uiUpdateFlags)
{
    // The thumbnail is rebuilt only when its flag is set, while the repaint below happens on every
    // update, so the radar can follow a mere change of zoom or position.
    if (uiUpdateFlags & eSEPA_UPDATE_THUMBNAIL)
        m_pRadar->UpdateThumbnail();
    m_pRadar->update();
    if (CSePa_Image *image = ImageView())
    {
        // The picture holds the valid zoom; the slider is brought in line with it here, also after
        // a change that did not come from the slider.
        m_pZoomSlider->SetNormalizedValue(image->GetZoomFraction(), true);
        // The button is greyed out while the picture already shows at 1:1. The zooms are floats,
        // hence IsEqual instead of a plain comparison.
        m_pZoom1To1Button->setEnabled(!IsEqual(image->GetZoom(), image->GetZoomForPixelRatio(1.0f)));
    }
    // Enables or disables the whole navigator with its children; without an owner it is disabled.
    setEnabled(m_pOwner && m_pOwner->ToolsUsable());
}

// The slot ignores the signal's arguments and asks the slider for its normalized position, the
// same scale Update writes back.
void CSePa_MainControls::OnZoom()
{
    if (CSePa_Image *image = ImageView())
        image->SetZoomFraction(m_pZoomSlider->GetNormalizedValue());
}

void CSePa_MainControls::OnZoom1To1()
{
    if (CSePa_Image *image = ImageView())
        image->OnZoom1To1();
}
