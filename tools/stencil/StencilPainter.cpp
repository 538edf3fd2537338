/*
 * Runs a modal editing session on a borrowed 16-bit RGB image and turns the stencil list into the
 * two pictures the window draws. Show allocates the buffers, lends the image out while the dialog
 * is open and lets go of both afterwards. In between, signals from the view and the controls reach
 * slots that change the stencils or a toggle and call Refresh, which clamps the stencils, repaints
 * both widgets and updates the controls. Pictures are not built there: a dirty flag puts that off
 * until GetPixmap is next called.
 */
#include "tools/stencil/StencilPainter.h"

#include "app/desktop/DesktopFunctions.h"
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/masks/MP_Stencils.h"
#include "engine/view/MP_DisplayConversion.h"
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_Timer.h"
#include "gui/toolkit/GlobalCursorPos.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/ProgressThread.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "tools/stencil/StencilRadarLabel.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <new>

namespace
{
// Share of the screen the window takes.
constexpr float kStencilPainterScreenFraction = 0.85f;
// The radius range of the size sliders.
constexpr float kStencilPainterMinRadius = 0.009f;
constexpr float kStencilPainterMaxRadius = 0.05f;
// Image pixels a selected stencil moves per key: first, second, third key.
constexpr int kStencilPainterMoveSteps[3] = {1, 5, 10};
// The progress step of the search of all sources.
constexpr int kStencilPainterRecalcStep = 19;
// How long the finished progress window stays, so that it does not flash.
constexpr unsigned kStencilPainterRecalcLingerMs = 250;
} // namespace

// The order matters: BuildControls needs the navigator, which it places in its first group, and
// the window's fixed size, from which it derives the navigator's height. ResetStencils touches the
// toggle buttons, so it must follow BuildControls.
CStencilPainter::CStencilPainter(QWidget *parent) : GUI::CDialog(parent)
{
    setObjectName(QStringLiteral("stencil_painter_window"));
    // A fixed-size dialog whose title bar has only the close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    const QRect screen = AvailableScreenRect();
    setFixedSize(int(float(screen.width()) * kStencilPainterScreenFraction),
                 int(float(screen.height()) * kStencilPainterScreenFraction));
    setWindowTitle(tr("Stencil Painter"));
    m_pView = new CStencilLabel(*this, this);
    m_pNavigator = new CStencilPainterRadarLabel(*this, *m_pView, this);

    auto *layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *left = new QVBoxLayout();
    m_pView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    left->addWidget(m_pView);
    layout->addLayout(left, 1);
    layout->addSpacing(3);
    auto *right = new QVBoxLayout();
    BuildControls(right);
    layout->addLayout(right);

    // The window must act on these inside the event that raised them.
    connect(m_pView, &CStencilLabel::SigUpdate, this, &CStencilPainter::OnUpdate);
    connect(m_pView, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil, Qt::DirectConnection);
    connect(m_pView, &CStencilLabel::SigToggleBestMatch, this, &CStencilPainter::OnToggleBestMatch);
    connect(m_pView, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap, Qt::DirectConnection);
    connect(m_pNavigator, &CStencilPainterRadarLabel::SigSetZoomCenter, m_pView, &CStencilLabel::OnSetZoomCenter);
    connect(m_pNavigator, &CStencilPainterRadarLabel::SigWheel, m_pView, &CStencilLabel::OnWheel);
    ResetStencils();
    // The count title and the enabled states before the first showing.
    UpdateControls();
}

CStencilPainter::~CStencilPainter() { FreeBuffers(); }

// --- What projects and the pipeline use -------------------------------------------

unsigned CStencilPainter::UsedStencilCount() const { return m_pView->Stencils().UsedStencilCount(); }

const SStencilSettings &CStencilPainter::StencilSettings(unsigned index)
{
    return Stencils().SettingsOrDefault(index);
}

void CStencilPainter::SetStencilSettings(unsigned index, const SStencilSettings &settings)
{
    Stencils().SetStencilSettings(index, settings);
}

// Each flag is written next to its button, so the two agree without a slot having to run. The
// search quality keeps its value. Nothing here calls Refresh, so the caller must bring the
// controls in line; the constructor does so with UpdateControls.
void CStencilPainter::ResetStencils()
{
    Stencils().ResetAllStencils();
    m_fVariationIntensity = 0.5f;
    m_NewStencil = SStencilSettings();
    m_bShowVariation = false;
    SetCheckedSilent(m_pShowVariationButton, false, true);
    m_bStencilsEnabled = true;
    SetCheckedSilent(m_pStencilsActiveButton, true, true);
    m_bShowSources = false;
    SetCheckedSilent(m_pShowSourcesButton, false, true);
    m_pView->ResetView();
    m_bPreviewDirty = true;
    m_bNewStencilMode = false;
    SetCheckedSilent(m_pNewStencilButton, false, true);
}

const MP_StencilList *CStencilPainter::GetStencilParamArrays() { return &Stencils().BuildStencilList(); }

// --- Showing --------------------------------------------------------------------------

bool CStencilPainter::Show(uint16_t *data, int width, int height)
{
    // A negative size would size the buffers from a negative count.
    bool result = false;
    // AllocateBuffers stands last, so it runs only for a usable image; its own refusal also keeps
    // the dialog from opening and leaves the result false.
    if (data && width > 0 && height > 0 && AllocateBuffers(width, height))
    {
        m_Image.Assign(data, QSize(width, height));
        result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
    }
    // The caller owns the pixels, so the borrowed pointer must not outlive the dialog. From here
    // on GetPixmap returns null.
    FreeBuffers();
    m_Image.Clear();
    std::cout << "CStencilPainter::Show() -> Return value: " << (result ? 1 : 0) << std::endl;
    return result;
}

bool CStencilPainter::AllocateBuffers(int width, int height)
{
    FreeBuffers();
    if (width <= 0 || height <= 0)
        return false;
    const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    // tCreate is given a 32-bit element count, so the product is formed in 64 bits and checked
    // first. 40000 x 30000 pixels need 3.6 billion values and pass; 40000 x 40000 need 4.8 billion
    // and are refused instead of wrapping to a buffer that is too small.
    if (pixels * 3 > 0xFFFFFFFFull)
        return false;
    try
    {
        m_WorkBuffer.tCreate(static_cast<uint32_t>(pixels * 3), Helper::eCP_ON_CREATE);
        m_ArgbBuffer.tCreate(static_cast<uint32_t>(pixels), Helper::eCP_ON_CREATE);
    }
    catch (const std::bad_alloc &)
    {
        FreeBuffers();
        return false;
    }
    for (auto &picture : m_apPictures)
        picture = std::make_unique<SThreadSafePixmap>();
    return true;
}

// Releases users before memory: the pictures were handed pointers to the images, and the images
// wrap the ARGB buffer without a copy. Freeing the buffer first would leave an image pointing at
// freed memory.
void CStencilPainter::FreeBuffers()
{
    for (auto &picture : m_apPictures)
        picture.reset();
    for (QImage &image : m_aImages)
        image = QImage();
    m_WorkBuffer.Destroy();
    m_ArgbBuffer.Destroy();
}

void CStencilPainter::showEvent(QShowEvent *event)
{
    m_pView->ResetView();
    m_bPreviewDirty = true;
    OnSetNewStencil(false);
    m_pView->InitZoom();
    // The reset position can only be read after InitZoom has set the starting zoom for this image.
    m_pZoomSlider->SetNormalizedResetValue(m_pView->ZoomSliderPosition());
    Refresh();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

void CStencilPainter::enterEvent(QEnterEvent *event)
{
    m_bMouseOverWindow = true;
    Refresh();
    GUI::CDialog::enterEvent(event);
}

void CStencilPainter::leaveEvent(QEvent *event)
{
    // Leave events also come when the pointer moves onto a child.
    if (!geometry().contains(GlobalCursorPos()))
    {
        m_bMouseOverWindow = false;
        Refresh();
    }
    GUI::CDialog::leaveEvent(event);
}

// --- Pictures -----------------------------------------------------------------------

const QPixmap *CStencilPainter::GetPixmap(int index)
{
    // 1.
    if (index < 0 || index >= 2 || !m_WorkBuffer.GetData() || !m_ArgbBuffer.GetData() || !m_apPictures[0] ||
        !m_apPictures[1] || !m_Image.IsValid())
        return nullptr;
    // 2. Both pictures at once: the dirty flag covers the pair.
    for (int i = 0; i < 2; ++i)
        if (m_bPreviewDirty || m_apPictures[i]->Pixmap().isNull())
            BuildPicture(i);
    // 3.
    m_bPreviewDirty = false;
    return &m_apPictures[index]->Pixmap();
}

// Index 0 is the view's picture, index 1 the plain original for the navigator. Both go through the
// same work and ARGB buffers, so they have to be built one after the other.
bool CStencilPainter::BuildPicture(int index)
{
    const int w = m_Image.m_Size.width();
    const int h = m_Image.m_Size.height();
    uint16_t *work = m_WorkBuffer.GetData();
    uint32_t *argb = m_ArgbBuffer.GetData();
    // 1. The original.
    std::memcpy(work, m_Image.m_pData, sizeof(uint16_t) * 3 * static_cast<size_t>(w) * static_cast<size_t>(h));
    // 2. The view's picture: the stencils, each patch taken from the
    // untouched original, and the edge overlay.
    if (index == 0)
    {
        if (m_bStencilsEnabled && !m_pView->IsShowingOriginal())
        {
            const MP_StencilList &list = Stencils().BuildStencilList();
            MP_StencilCopyList(list.count, list.x1, list.y1, list.radius, list.x2, list.y2, w, h, work,
                               m_Image.m_pData);
        }
        // Runs on the work copy after the stencils, so the overlay is made from the picture with
        // the stencils applied.
        if (m_bShowVariation)
            MP_StencilPreviewEdges(m_fVariationIntensity, w, h, work, work);
    }
    // 3.
    MP_MT_RGB16toARGB32(w, h, work, argb);
    // This QImage constructor does not copy: the image is valid only while m_ArgbBuffer stays
    // allocated. Rows are packed, hence 4 * w bytes per line.
    m_aImages[index] = QImage(reinterpret_cast<uchar *>(argb), w, h, 4 * w, QImage::Format_ARGB32);
    m_apPictures[index]->Request(&m_aImages[index]);
    return true;
}

// --- Refresh -------------------------------------------------------------------------

void CStencilPainter::Refresh()
{
    // Geometry and slots are settled before the controls, because UpdateControls reads the view's
    // target rectangle and zoom position.
    m_pView->UpdateGeometry();
    Stencils().ClampAll();
    m_pView->update();
    m_pNavigator->UpdateGeometry();
    m_pNavigator->update();
    UpdateControls();
}

// Linear over a range of 0.041: radius 0.0295 gives (0.0295 - 0.009) / 0.041 = 0.5, and
// SliderToRadius(0.5) gives 0.0295 back. A radius outside the range shows at the slider's end and
// cannot be recovered from it.
float CStencilPainter::RadiusToSlider(float radius)
{
    const float r = std::clamp(radius, kStencilPainterMinRadius, kStencilPainterMaxRadius);
    return std::clamp((r - kStencilPainterMinRadius) / (kStencilPainterMaxRadius - kStencilPainterMinRadius), 0.0f,
                      1.0f);
}

float CStencilPainter::SliderToRadius(float position)
{
    const float s = std::clamp(position, 0.0f, 1.0f);
    return std::clamp(kStencilPainterMinRadius + (kStencilPainterMaxRadius - kStencilPainterMinRadius) * s,
                      kStencilPainterMinRadius, kStencilPainterMaxRadius);
}

// --- Slots ----------------------------------------------------------------------------

void CStencilPainter::OnUpdate() { Refresh(); }

void CStencilPainter::OnSetNewStencil(bool on)
{
    // Set directly as well, because setChecked emits nothing when the button already has this
    // state.
    m_bNewStencilMode = on;
    // The button's toggle runs OnNewStencil when the state changes.
    m_pNewStencilButton->setChecked(on);
}

void CStencilPainter::OnCreatePixmap() { m_bPreviewDirty = true; }

void CStencilPainter::OnEnableVariation(bool on)
{
    m_bShowVariation = on;
    m_bPreviewDirty = true;
    Refresh();
}

void CStencilPainter::OnEnableStencils(bool on)
{
    m_bStencilsEnabled = on;
    m_bPreviewDirty = true;
    Refresh();
}

void CStencilPainter::OnShowSources(bool on)
{
    m_bShowSources = on;
    m_bPreviewDirty = true;
    Refresh();
}

void CStencilPainter::OnNewStencil(bool on)
{
    // UpdateControls gives the new-stencil mode precedence over a selection, so the handles at
    // both ends of each stencil are deselected on entry. Leaving the mode brings no selection
    // back.
    if (on)
        for (unsigned i = 0; i < CStencilList::eMAX_STENCILS; ++i)
        {
            m_pView->Stencils().Slot(i).m_pDstHandle->m_bSelected = false;
            m_pView->Stencils().Slot(i).m_pSrcHandle->m_bSelected = false;
        }
    m_bNewStencilMode = on;
    Refresh();
}

void CStencilPainter::OnBestMatch()
{
    SetSelectedBestMatch(false);
    Refresh();
}

void CStencilPainter::OnToggleBestMatch()
{
    SetSelectedBestMatch(true);
    Refresh();
}

// The flag is stored before the search, since FindBestMatch gets only the slot index. Without
// toggle the flag is forced on and the search runs even if it was set already. With toggle a set
// flag is cleared and no search runs.
void CStencilPainter::SetSelectedBestMatch(bool toggle)
{
    CStencilList &list = Stencils();
    const unsigned i = list.SelectedStencil();
    if (i == CStencilList::kNone)
        return;
    SStencilSettings s = list.SettingsOrDefault(i);
    s.bFindBestMatch = toggle ? !s.bFindBestMatch : true;
    list.SetStencilSettings(i, s);
    if (s.bFindBestMatch)
    {
        list.FindBestMatch(i);
        list.RematchOverlapping(i);
    }
}

void CStencilPainter::OnFinish() { accept(); }

void CStencilPainter::OnSelectOther(int mode)
{
    Stencils().SelectOther(mode != 0);
    Refresh();
}

void CStencilPainter::OnMoveStencil(int index)
{
    int dx = 0;
    int dy = 0;
    if (index >= 0 && index < 12)
    {
        // Index 9 gives step 10 (9 / 4 = 2) and direction 1 (9 % 4 = 1), so dx = 10.
        const int step = kStencilPainterMoveSteps[index / 4];
        switch (index % 4)
        {
        case 0: dx = -step; break;
        case 1: dx = step; break;
        case 2: dy = -step; break;
        default: dy = step; break;
        }
    }
    Stencils().MoveSelected(dx, dy);
    m_bPreviewDirty = true;
    Refresh();
}

void CStencilPainter::OnQualitySelected(int index)
{
    std::cout << "CStencilPainter::OnQualitySelected(): " << index << std::endl;
    // Rejects -1, which QComboBox reports when no item is current. The quality is only recorded
    // here; stencils already placed are not searched again.
    if (index >= eFAST && index <= eULTRAWIDERANGE)
        m_iQuality = index;
}

void CStencilPainter::OnRecalcAll()
{
    CStencilList &list = Stencils();
    const unsigned count = list.UsedStencilCount();
    // With no stencil in use the progress window stays closed and the division by count below is
    // not reached.
    if (count > 0)
    {
        HDRProgressThread scope(1, 0);
        ProgressRegisterStep(kStencilPainterRecalcStep, false);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Neuberechnung"));
        const double start = MP_TimerTicks();
        unsigned done = 0;
        for (unsigned i = 0; i < CStencilList::eMAX_STENCILS; ++i)
        {
            if (list.Slot(i).m_bInUse)
            {
                list.FindBestMatch(i);
                list.RematchOverlapping(i);
                ++done;
            }
            // done counts used slots, not i: with stencils in slots 0, 1 and 5 the bar stands at
            // 2/3 from slot 1 until slot 5 completes it.
            ProgressMessage(kStencilPainterRecalcStep, float(done) / float(count));
        }
        std::cout << "OnRecalcAll: " << MP_TimerElapsedMs(start) << " ms" << std::endl;
        SleepAndProcessEvents(kStencilPainterRecalcLingerMs, false);
    }
    Refresh();
}

void CStencilPainter::OnDeleteAll()
{
    if (!GUI::SecurityQuery(this, tr("Alle Korrekturen löschen"),
                            tr("Sollen alle Korrekturen wirklich gelöscht werden?"), tr("Ja"), tr("Nein"), true, true))
        return;
    // Only the stencils go; unlike ResetStencils, this method leaves the toggles and the
    // new-stencil size as they are.
    Stencils().ResetAllStencils();
    m_bPreviewDirty = true;
    Refresh();
}

void CStencilPainter::OnDeleteSelected()
{
    if (!GUI::SecurityQuery(this, tr("Korrektur löschen"),
                            tr("Soll die ausgewählte Korrektur wirklich gelöscht werden?"), tr("Ja"), tr("Nein"),
                            true, true))
        return;
    Stencils().DeleteSelected();
    Refresh();
}
