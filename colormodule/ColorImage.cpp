/*
 * Computes the large picture of the colour window, lays it out for zooming and maps widget
 * positions to picture pixels for picks. Update is the hub: it runs the requested steps in a fixed
 * order, from the colour wheel and the layer calculation to the displayed picture, the mask
 * overlay and the colour under the mouse. The pictures are QImages laid over the pixel buffers
 * without a copy, so a buffer must outlive its picture, and a picture must be wrapped anew once
 * its buffer is recreated. Zoom and centre changes go through SetZoomParamRel, which clamps and
 * lays out. CImageControls is the frame that owns the view and passes on its update signal.
 */
#include "colormodule/ColorImage.h"

#include "colormodule/ColorLayerSettings.h"
#include "colormodule/ColorModuleUpdate.h"
#include "colormodule/IColorModuleWindow.h"
#include "engine/masks/MP_ColorModuleSelection.h"
#include "engine/masks/MP_MaskOperations.h"
#include "engine/view/MP_DisplayConversion.h"
#include "gui/toolkit/ColorModuleBlock.h"
#include "gui/toolkit/DrawingHelpers.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/HelperExceptions.h"
#include "gui/toolkit/ImageView.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/MessageBoxes.h"
#include "gui/toolkit/NumericHelpers.h"

#include <QCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <exception>

namespace ColorModule
{
namespace
{
SImageView ViewOf(Helper::CRGB48Buffer &buffer) { return SImageView(buffer.GetData(), buffer.GetSize()); }

// A picture over a buffer's pixels, rows packed.
QImage PictureOver(uint32_t *pixels, const QSize &size, QImage::Format format)
{
    // QImage neither copies nor frees this memory, and drawing into the picture writes to the
    // buffer. The row length is given in bytes: 100 pixels make 400, with no padding.
    return QImage(reinterpret_cast<uchar *>(pixels), size.width(), size.height(), 4 * size.width(), format);
}

// Sizes a mask for `size` and zeroes it: the engine writes every value, but
// a failing engine call must not leave the last mask's values behind.
uint16_t *ClearedMask(Helper::CMono16Buffer &mask, const QSize &size)
{
    mask.Create(size, Helper::eCP_ON_CREATE);
    uint16_t *data = mask.GetData();
    // The length is in bytes: a 100 x 50 mask clears 100 * 50 * 2 = 10000. Widening to size_t
    // first keeps the product of large pictures out of int.
    if (data)
        std::memset(data, 0, size_t(size.width()) * size_t(size.height()) * sizeof(uint16_t));
    return data;
}
} // namespace

CImage::CImage(IColorModuleWindow *window, QWidget *parent)
    : GUI::CBaseLabel(parent)
    , m_pWindow(window)
{
    SetBorder(0.0f);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(64, 64);
    // Without tracking, Qt sends move events only while a button is held down.
    setMouseTracking(true);
    m_pZoomLabel = new CNestedCursorZoomLabel(this);
    Init();
}

CImage::~CImage()
{
    m_Cursor.Restore();
    delete m_pZoomLabel;
    m_pZoomLabel = nullptr;
    CleanUp();
}

void CImage::Init()
{
    m_bMouseInside = false;
    m_bShowOriginal = false;
    m_bDrag = false;
    m_bMoved = false;
    m_bShowColorWheel = false;
    m_fZoom = 1.0f;
    // Negative means that no picture zoom is parked; RenderDisplayImage parks one while the colour
    // wheel is shown.
    m_fZoomSaved = -1.0f;
    m_fScale = 1.0f;
    m_fPntMouse = QPointF(0, 0);
    m_fPntCenterRel = QPointF(0.5, 0.5);
    m_fPanFactorX = 1.0;
    m_fPanFactorY = 1.0;
    m_fPntDragRel = QPointF(0, 0);
    m_RectImage = QRectF(0, 0, 0, 0);
    m_fRectZoomArea = QRectF(0, 0, 0, 0);
}

void CImage::CleanUp()
{
    LogLine(QStringLiteral("ColorModule::CImage::CleanUp()"));
    // The pictures go before the buffers, since they point into the buffers' memory. m_Image may
    // lie over either the picture buffer or the wheel buffer.
    m_Image = QImage();
    m_ImageOverlay = QImage();
    m_ImageColorWheel = QImage();
    m_Buffer.Destroy();
    m_BufferMask.Destroy();
    m_BufferOverlay.Destroy();
    m_BufferColorWheel.Destroy();
}

// The order matters: the wheel and the result must be ready before RenderDisplayImage shows one of
// them, and the pickable mask is taken from the result buffer. Each step tests its own flag, so a
// new result reaches the screen only if the view step is requested too. An exception from the
// wheel step leaves this method and skips the rest.
void CImage::Update(uint flags)
{
    // 1.
    if (flags & eUPDATE_WHEEL)
        CreateColorWheelImage();
    // 2. A failed calculation leaves the buffer as it was; it is shown all
    // the same.
    if ((flags & eUPDATE_RESULT) && m_pWindow)
        m_pWindow->CalcImage(m_pWindow->GetViewCalcParams(m_pWindow->ResultLayerLimit(), false));
    // 3.
    bool changed = (flags & eUPDATE_VIEW) && RenderDisplayImage();
    // 4.
    if ((flags & eUPDATE_MASK_VIEW) && UpdateMaskOverlay())
        changed = true;
    // 5.
    UpdateCursorShape();
    UpdateZoomLabel();
    // 6.
    if (changed || (flags & eUPDATE_REPAINT))
        repaint();
    // 7.
    EmitMouseColor();
}

// --- Layout and zoom -------------------------------------------------------

SImageLayout CImage::GetLayout() const
{
    SImageLayout layout;
    layout.rectDraw = GetDrawRect();
    layout.sizePicture = m_Image.isNull() ? QSize(0, 0) : m_Image.size();
    layout.fZoom = m_fZoom;
    layout.fPntCenterRel = m_fPntCenterRel;
    layout.fScale = m_fScale;
    layout.fPanFactorX = m_fPanFactorX;
    layout.fPanFactorY = m_fPanFactorY;
    layout.rectImage = m_RectImage;
    layout.rectZoomArea = m_fRectZoomArea;
    return layout;
}

// Runs the free function of the same name on a copy of the state and takes its results back. The
// zoom is not among them, so it must be clamped beforehand. Needed after each change of the zoom,
// the centre or the picture's size.
void CImage::Relayout()
{
    SImageLayout layout = GetLayout();
    ColorModule::Relayout(layout);
    m_fPntCenterRel = layout.fPntCenterRel;
    m_fScale = layout.fScale;
    m_fPanFactorX = layout.fPanFactorX;
    m_fPanFactorY = layout.fPanFactorY;
    m_RectImage = layout.rectImage;
    m_fRectZoomArea = layout.rectZoomArea;
}

float CImage::GetMaxZoom() const
{
    return ::GetMaxZoom(GetDrawRect().size(), m_Image.isNull() ? QSize(0, 0) : m_Image.size());
}

float CImage::GetZoomForPixelRatio(float ratio) const
{
    return ::GetZoomForPixelRatio(GetDrawRect().size(), m_Image.isNull() ? QSize(0, 0) : m_Image.size(), ratio);
}

// Callers may pass a zoom outside the limits, as it is clamped here. The centre may come back
// changed from Relayout. Only the zoom area is signalled here; SetZoomFraction, the wheel and the
// zoom slots emit SigUpdate themselves.
void CImage::SetZoomParamRel(const QPointF &centerRel, float zoom)
{
    m_fPntCenterRel = centerRel;
    m_fZoom = ClampZoom(zoom, GetMaxZoom());
    Relayout();
    emit SigSetZoomArea(m_fRectZoomArea);
    update();
}

float CImage::GetZoomFraction() const { return ::GetZoomFraction(m_fZoom, GetMaxZoom()); }

void CImage::SetZoomFraction(float fraction)
{
    // The fraction refers to the current maximum zoom, which depends on the draw area and the
    // picture size, so the same fraction can give another zoom after either changes.
    SetZoomParamRel(m_fPntCenterRel, GetZoomFromFraction(fraction, GetMaxZoom()));
    emit SigUpdate(kUpdateNothing);
}

void CImage::ZoomStep(float factor) { SetZoomParamRel(m_fPntCenterRel, m_fZoom * factor); }

void CImage::OnSetZoomCenter(const QPointF &centerRel)
{
    if (isVisible())
        SetZoomParamRel(centerRel, m_fZoom);
}

void CImage::OnWheel(int delta)
{
    if (!isVisible())
        return;
    // Only the sign counts: -120 and -240 both zoom out by a single step.
    ZoomStep(delta < 0 ? kZoomStepOut : kZoomStepIn);
    emit SigUpdate(kUpdateNothing);
}

void CImage::OnZoomIn()
{
    if (!isVisible())
        return;
    ZoomStep(kZoomStepIn);
    emit SigUpdate(kUpdateNothing);
}

void CImage::OnZoomOut()
{
    if (!isVisible())
        return;
    ZoomStep(kZoomStepOut);
    emit SigUpdate(kUpdateNothing);
}

void CImage::OnZoom1To1()
{
    if (!isVisible())
        return;
    // The zoom counts from the fitted view, not from picture pixels, so the 1:1 ratio has to be
    // converted first. The result is still clamped to the zoom limits.
    SetZoomParamRel(m_fPntCenterRel, GetZoomForPixelRatio(1.0f));
    emit SigUpdate(kUpdateNothing);
}

// The clicked point is mapped with the layout from before the zoom, because the mapping uses
// m_RectImage, which Relayout then replaces.
void CImage::OnDoubleClick(const QPointF &position)
{
    if (!isVisible())
        return;
    // The fitted view zooms to 1:1 around the clicked point; any other zoom
    // goes back to the fitted view, keeping the centre.
    if (IsEqual(m_fZoom, MinZoom()))
        SetZoomParamRel(MapToImageRel(position), GetZoomForPixelRatio(1.0f));
    else
        SetZoomParamRel(m_fPntCenterRel, MinZoom());
}

// --- Pictures ----------------------------------------------------------------

bool CImage::RenderDisplayImage()
{
    if (m_bShowColorWheel)
    {
        if (m_ImageColorWheel.isNull())
            return false;
        // The picture's zoom is kept from the moment the wheel came in; a
        // later rendering of the wheel (zoom 1) must not overwrite it.
        if (m_fZoomSaved <= 0.0f)
            m_fZoomSaved = m_fZoom;
        m_fZoom = 1.0f;
        // The assignment shares the wheel's pixels; CreateColorWheelImage compares the pixel
        // addresses to find out whether the wheel is on show.
        m_Image = m_ImageColorWheel;
    }
    else
    {
        // Traced for a zoom of 2.5: the wheel parks 2.5 and shows at 1, a second wheel rendering
        // leaves the 2.5 alone, and the next picture takes it back and resets the mark to -1.
        if (m_fZoomSaved > 0.0f)
        {
            m_fZoom = m_fZoomSaved;
            m_fZoomSaved = -1.0f;
        }
        SImageView source;
        if (m_bShowOriginal)
        {
            int width = 0, height = 0;
            uint16_t *pixels = GetPostProcessingResult(width, height);
            source.Assign(pixels, QSize(width, height));
        }
        else if (m_pWindow)
            source = ViewOf(m_pWindow->ResultBuffer());
        // Checked before the buffer is touched, so without a source the last picture and its
        // pixels stay intact.
        if (!source.IsValid())
            return false;
        // Create may replace the memory under m_Image, so the picture is wrapped anew before
        // anything can paint it.
        m_Buffer.Create(source.m_Size, Helper::eCP_ON_CREATE);
        MP_MT_RGB16toARGB32(source.m_Size.width(), source.m_Size.height(), source.m_pData, m_Buffer.GetData());
        m_Image = PictureOver(m_Buffer.GetData(), source.m_Size, QImage::Format_ARGB32);
    }
    Relayout();
    return true;
}

// Throws when the draw area is less than one pixel wide or high. That happens before the buffer is
// recreated, so an older wheel survives.
void CImage::CreateColorWheelImage()
{
    // 1.
    const QRectF draw = GetDrawRect();
    // The wheel is square and fits the shorter edge, cut to whole pixels: 800 x 599.5 gives 599.
    const int side = int(std::min(draw.width(), draw.height()));
    LogLine(QStringLiteral("ColorModule::CImage::CreateColorWheelImage() -> Size: %1").arg(side));
    // 2.
    if (side <= 0)
        throw Helper::CExceptionInvalidParameter();
    // The shown picture may be the old wheel, whose pixels are replaced.
    const bool wheelShown = !m_ImageColorWheel.isNull() && m_Image.constBits() == m_ImageColorWheel.constBits();
    // 3.
    const QSize size(side, side);
    // From here on, a shown wheel may point at memory that is gone. That is why wheelShown is
    // worked out above and m_Image is set again below.
    m_BufferColorWheel.Create(size, Helper::eCP_ON_CREATE);
    std::memset(m_BufferColorWheel.GetData(), 0, size_t(side) * size_t(side) * sizeof(uint32_t));
    m_ImageColorWheel = PictureOver(m_BufferColorWheel.GetData(), size, QImage::Format_RGB32);
    // 4. Red at the top, hue clockwise, grey in the middle, black outside.
    ::CreateColorWheelImage(&m_ImageColorWheel, 10, 0, 1.0f, 0.0f, 1.0f, true, true);
    if (wheelShown)
    {
        // Done here and not left to RenderDisplayImage, which may not run in this update. The new
        // side length can differ, hence the new layout.
        m_Image = m_ImageColorWheel;
        Relayout();
    }
}

bool CImage::GeneratePickableMask()
{
    LogLine(QStringLiteral("ColorModule::CImage::GeneratePickableMask()"));
    if (!m_pWindow)
        return false;
    const SImageView source = ViewOf(m_pWindow->ResultBuffer());
    if (!source.IsValid())
        return false;
    // Both mask generators write to m_BufferMask, so it holds the mask of whichever ran last.
    uint16_t *mask = ClearedMask(m_BufferMask, source.m_Size);
    // Too grey or too dark to give a hue: below 0.1 saturation or value.
    return MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, source.m_pData, mask,
                                               source.m_Size.width(), source.m_Size.height()) == 0;
}

bool CImage::GenerateModifiedMask()
{
    if (!m_pWindow)
        return false;
    const std::vector<SColorLayerSettings> layers = m_pWindow->GetLayerSettings();
    const int open = m_pWindow->GetLayerStates().iOpen;
    // The open index and the settings come from separate calls, so the index is checked against
    // the list. A layer that is switched off has no selection to show.
    if (open < 0 || open >= int(layers.size()) || !layers[size_t(open)].m_bActive)
        return false;
    const SImageView input = ViewOf(m_pWindow->MaskBuffer());
    if (!input.IsValid())
        return false;
    // Cleared before the calculation, so that a failure there leaves an empty mask too.
    uint16_t *mask = ClearedMask(m_BufferMask, input.m_Size);
    // The picture as it enters the open layer: its selection is taken there.
    if (!m_pWindow->CalcImage(m_pWindow->GetViewCalcParams(open, true)))
        return false;
    const SColorLayerSettings &layer = layers[size_t(open)];
    return MP_CM_CreateGrey16MaskBySelection(layer.m_fSrcHueMin, layer.m_fSrcHueMax, layer.m_fSrcSatMin,
                                             layer.m_fSrcSatMax, layer.m_fSrcVal, layer.m_fSrcSoftness,
                                             layer.m_bInverted ? 1 : 0, input.m_pData, mask, input.m_Size.width(),
                                             input.m_Size.height()) == 0;
}

bool CImage::UpdateMaskOverlay()
{
    // 1.
    if (!m_pWindow)
        return false;
    const SImageView result = ViewOf(m_pWindow->ResultBuffer());
    const SImageView input = ViewOf(m_pWindow->MaskBuffer());
    if (!result.IsValid() || !input.IsValid() || result.m_Size != input.m_Size)
        return false;
    // 2. - 4.
    const SImageModes modes = GetModes();
    QColor color;
    // A source pick takes precedence: while it runs, the pickable mask is shown even if the open
    // layer also shows its modified mask.
    if (modes.bSrcPick)
    {
        if (!GeneratePickableMask())
            return false;
        color = m_pWindow->GetPickableMaskColor();
    }
    else if (modes.bShowModifiedMask)
    {
        if (!GenerateModifiedMask())
            return false;
        color = m_pWindow->GetModifiedMaskColor();
    }
    else
        return false;
    // 5.
    const QSize size = m_BufferMask.GetSize();
    const uint16_t *mask = m_BufferMask.GetData();
    if (!mask || size.width() <= 0 || size.height() <= 0)
        return false;
    // 6. Alpha from the mask, channels the colour scaled by it.
    m_BufferOverlay.Create(size, Helper::eCP_ON_CREATE);
    MP_MT_MaskToOverlay(size.width(), size.height(), 0, 0, size.width(), size.height(), size.width(), size.height(),
                        mask, m_BufferOverlay.GetData(), 1, 1.0f, color.red(), color.green(), color.blue());
    // 7.
    m_ImageOverlay = PictureOver(m_BufferOverlay.GetData(), size, QImage::Format_ARGB32);
    return true;
}

void CImage::OnSaveModifiedMask()
{
    // A slot: nothing may leave it.
    try
    {
        // Computed afresh, since the mask buffer may still hold a pickable mask. The overlay on
        // screen has its own buffer and does not change.
        if (!GenerateModifiedMask())
            return;
        const QSize size = m_BufferMask.GetSize();
        const uint16_t *mask = m_BufferMask.GetData();
        if (mask && size.width() > 0 && size.height() > 0)
            MainWindowServices::Get().SaveMaskDialog(size.width(), size.height(), mask);
    }
    catch (const std::exception &e)
    {
        ShowCriticalError(e);
    }
}

// --- Mappings and picks --------------------------------------------------------

SImageModes CImage::GetModes() const
{
    if (!m_pWindow)
        return SImageModes();
    return GetImageModes(m_pWindow->GetLayerStates(), m_pWindow->GetLayerSettings());
}

bool CImage::IsInsideImage(const QPointF &position) const
{
    // The namespace is needed here and in the two mappings below: the member of the same name
    // would otherwise hide the free function.
    return ColorModule::IsInsideImage(position, contentsRect(), m_RectImage);
}

QPointF CImage::MapToImageRel(const QPointF &position) const
{
    return ColorModule::MapToImageRel(position, GetContentsRectF(), m_RectImage);
}

QPoint CImage::MapRelToPixel(const QPointF &rel) const
{
    return ColorModule::MapRelToPixel(rel, m_Image.isNull() ? QSize(0, 0) : m_Image.size());
}

bool CImage::GetPixelColor(QColor &color, const QImage &picture, bool withAlpha, const QPointF &rel) const
{
    color = QColor(0, 0, 0, 255);
    if (picture.isNull())
        return false;
    // The pixel is derived from the size of m_Image, not of `picture`. For an overlay of another
    // size, the test below rejects pixels that fall outside it.
    const QPoint pixel = MapRelToPixel(rel);
    if (!picture.valid(pixel))
        return false;
    const QRgb value = picture.pixel(pixel);
    color = QColor(qRed(value), qGreen(value), qBlue(value), withAlpha ? qAlpha(value) : 255);
    return true;
}

// Fetches the states and settings of the layers on each call; a caller that already has the modes
// should use the other overload.
bool CImage::IsPickable(const QPointF &rel) const { return IsPickable(rel, GetModes()); }

bool CImage::IsPickable(const QPointF &rel, const SImageModes &modes) const
{
    if (modes.bSrcPick)
    {
        // Not covered by the pickable mask.
        QColor covered;
        // Without an overlay nothing can be picked. Alpha 127 (0.498) still counts as free, 128
        // (0.502) as covered.
        return GetPixelColor(covered, m_ImageOverlay, true, rel) && covered.alphaF() < 0.5f;
    }
    if (modes.iDstPick >= 0)
    {
        // On the wheel, not on its black background.
        const QPoint pixel = MapRelToPixel(rel);
        // value() is the largest of the three channels, so only pure black is refused and the grey
        // middle of the wheel can be picked.
        return m_Image.valid(pixel) && QColor(m_Image.pixel(pixel)).value() > 0;
    }
    return false;
}

void CImage::EmitMouseColor()
{
    // The cursor is asked directly because Update calls this without a mouse event: the picture
    // can change under a resting mouse.
    const QPointF position = mapFromGlobal(QCursor::pos());
    QColor color(0, 0, 0, 255);
    bool valid = false;
    if (m_bMouseInside && !m_Image.isNull())
    {
        const QPoint pixel = MapRelToPixel(MapToImageRel(position));
        if (m_Image.valid(pixel))
        {
            color = QColor(m_Image.pixel(pixel));
            color.setAlpha(255);
            valid = true;
        }
    }
    // Sent even when there is no colour, with false and black, so that receivers learn that the
    // mouse has left the picture.
    emit SigMouseColor(valid, color);
}

// --- The frame around the view -----------------------------------------------

CImageControls::CImageControls(IColorModuleWindow *window, QWidget *parent)
    : GUI::CLocalSectionFrame(parent)
    , m_pColorModule(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *layout = new QVBoxLayout(this);
    m_pImage = new CImage(window, this);
    layout->addWidget(m_pImage);
    // Only SigUpdate is passed on by the frame; the view's other signals have to be connected
    // through Image().
    connect(m_pImage, &CImage::SigUpdate, this, &CImageControls::OnUpdate);
}

CImageControls::~CImageControls()
{
    // A deleted child leaves its parent's child list, so QWidget's destructor does not delete the
    // view a second time.
    delete m_pImage;
    m_pImage = nullptr;
}

void CImageControls::OnUpdate(uint flags) { emit SigUpdate(flags); }
} // namespace ColorModule
