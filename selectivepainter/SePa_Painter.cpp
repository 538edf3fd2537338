#include "selectivepainter/SePa_Painter.h"

#include "engine/masks/MP_BrushStamp.h"
#include "engine/masks/MP_MaskAtPosition.h"
#include "engine/masks/MP_MaskFill.h"
#include "engine/masks/MP_MaskOperations.h"
#include "engine/masks/MP_MaskPainting.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/HelperExceptions.h"
#include "gui/toolkit/NumericHelpers.h"
#include "selectivepainter/ISePaWindow.h"
#include "selectivepainter/SePa_BufferTransforms.h"
#include "selectivepainter/SePa_Exceptions.h"
#include "selectivepainter/SePa_ImageContainer.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_PaintParam.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cmath>

namespace
{
using D = CSePa_MaskDescription;

// The preview's alpha follows the stamp weight to this power, so the brush's
// soft rim stays visible.
constexpr float kPreviewExponent = 0.25f;

// How long one slice of a stroke's stamps may hold the window: well below
// what a hand notices as a lag, and long enough that a slice lays several
// stamps of even the largest brush (a few milliseconds each).
constexpr qint64 kStrokeSliceMs = 30;

// Whether the engine builds the same stamp for both brushes at one position.
bool SameStamp(const SSePa_EngineBrush &a, const SSePa_EngineBrush &b)
{
    return a.iBrushType == b.iBrushType && a.iBrushSize == b.iBrushSize && a.fBrushSizeRel == b.fBrushSizeRel &&
           a.fOpacity == b.fOpacity && a.fEdgeDetect == b.fEdgeDetect && a.fSoftness == b.fSoftness;
}

// The picture pixels a stamp at `pos` can change, with the 2 pixels the
// overlay's redraw adds on every side.
QRect StampSquare(const QPoint &pos, int brushSize)
{
    return QRect(pos.x() - brushSize / 2 - 2, pos.y() - brushSize / 2 - 2, brushSize + 4, brushSize + 4);
}

bool IsValidImage(const uint16_t *pixels, int width, int height) { return pixels && width > 0 && height > 0; }

bool Painter_Inside(const QPoint &pos, int width, int height)
{
    return pos.x() >= 0 && pos.y() >= 0 && pos.x() < width && pos.y() < height;
}

QString Painter_CodeName(int code)
{
    switch (code) {
    case -2:
        return QStringLiteral("MP_ZEROPOINTER");
    case -1:
        return QStringLiteral("MP_OUTOFMEMORY");
    case 0:
        return QStringLiteral("MP_SUCCESS");
    default:
        return QStringLiteral("___UNKNOWN___");
    }
}

// The mapped value of a type record's slider field.
float Mapped(const SSePa_TypeParam &param, const char *key)
{
    const SSePa_TypeRangeEntry *entry = SePa_FindTypeRange(key);
    return entry ? SePa_ToAbsolute(entry->range, param.*entry->pField) : 0.0f;
}

// What every family writes of one position: the mask pointer (only for an
// active mask, after its deferred clear), the active flag and the intensity.
struct SPosition
{
    TSePa_MaskBuffer *mask;
    SSePa_MaskBufferParam *param;
    SSePa_TypeParam *type;
    int slot;
};
} // namespace

CSePa_Painter::CSePa_Painter(ISePaWindow *window) : m_pWindow(window), m_iStrokeSliceMs(kStrokeSliceMs)
{
    // A zero timer: the next slice runs once the events that came in
    // meanwhile (moves, paints, the release) have been handled.
    m_StampTimer.setSingleShot(true);
    m_StampTimer.setInterval(0);
    connect(&m_StampTimer, &QTimer::timeout, this, [this] { LayWaitingStamps(m_iStrokeSliceMs); });
}

CSePa_Painter::~CSePa_Painter()
{
    m_ResultImage.Destroy();
    m_BrushPicture.Destroy();
}

void CSePa_Painter::SetActive(int mode, int dataId)
{
    SePa_LogLine(QStringLiteral("CSePa_Painter::SetActive() -> Mode: %1 - DataId: %2").arg(mode).arg(dataId));
    // The waiting stamps are laid in the mode they were asked for in.
    FinishStroke();
    m_iMode = mode;
    m_iDataId = mode == eMODE_NONE ? -1 : dataId;
}

int CSePa_Painter::StampSpacing()
{
    CSePa_MaskContainer &masks = m_pWindow->MaskContainer();
    return SePa_StampSpacing(m_pWindow->GetPaintParam(masks.GetSelectedId()));
}

void CSePa_Painter::UpdateBrush(const QPoint &viewPos, const QPoint &imagePos)
{
    // 1. and 2.
    m_BrushArea.Reset();
    if (!IsBrushMode(m_iMode))
        return;
    // 3.
    int width = 0, height = 0;
    const uint16_t *image = IDockHost::Get().GetCurrentResultImage(width, height);
    if (!IsValidImage(image, width, height) || imagePos.x() < 0 || imagePos.y() < 0 || imagePos.x() >= width ||
        imagePos.y() >= height)
        return;
    // 4.
    const SSePa_EngineBrush brush =
        m_pWindow->GetPaintParam(m_pWindow->MaskContainer().GetSelectedId()).GetEngineBrush();
    // 5.
    MP_UI_CreateBrushStamp(brush.iBrushType, imagePos.x(), imagePos.y(), width, height, image, brush.fBrushSizeRel,
                           brush.fOpacity, brush.fEdgeDetect, brush.fSoftness);
    m_pntEngineStamp = imagePos;
    m_EngineStampBrush = brush;
    // 6. and 7. The picture shares the buffer's memory.
    const QSize window(MP_BRUSH_WINDOW, MP_BRUSH_WINDOW);
    m_BrushPicture.Create(window, Helper::eCP_ON_CREATE);
    const QColor colour = m_pWindow->GetMaskColor();
    MP_MT_MaskToOverlay(MP_BRUSH_WINDOW, MP_BRUSH_WINDOW, 0, 0, MP_BRUSH_WINDOW, MP_BRUSH_WINDOW, MP_BRUSH_WINDOW,
                        MP_BRUSH_WINDOW, MP_BrushStamp, m_BrushPicture.GetData(), 1, kPreviewExponent, colour.red(),
                        colour.green(), colour.blue());
    // 8.
    m_BrushArea.iBrushSize = brush.iBrushSize;
    m_BrushArea.fBrushSizeRel = brush.fBrushSizeRel;
    m_BrushArea.pntViewPos = viewPos;
    m_BrushArea.pntImagePos = imagePos;
    m_BrushArea.imgPreview = QImage(reinterpret_cast<uchar *>(m_BrushPicture.GetData()), MP_BRUSH_WINDOW,
                                    MP_BRUSH_WINDOW, MP_BRUSH_WINDOW * 4, QImage::Format_ARGB32);
    m_BrushArea.bValid = true;
}

void CSePa_Painter::PrepareData(bool internal)
{
    // 1.
    m_CalcParams = SSePa_CalcParams();
    // 2.
    CSePa_MaskContainer &masks = m_pWindow->MaskContainer();
    if (masks.IsCreated()) {
        m_CalcParams.iMaskWidth = masks.GetSize().width();
        m_CalcParams.iMaskHeight = masks.GetSize().height();
    }
    // 3.
    FillFamilies();
    if (!internal) {
        // 5.
        SePa_LogLine(QStringLiteral("CSePa_Painter::PrepareData() -> Prepared for external use."));
        return;
    }
    // 4. The engine writes the result image at the source's size, so the
    // result image must have it too.
    IDockHost &host = IDockHost::Get();
    int seriesWidth = 0, seriesHeight = 0, width = 0, height = 0;
    const uint16_t *series = host.GetSeriesImage(seriesWidth, seriesHeight);
    const uint16_t *result = host.GetCurrentResultImage(width, height);
    const QSize size(width, height);
    if (IsValidImage(series, seriesWidth, seriesHeight) && IsValidImage(result, width, height) &&
        QSize(seriesWidth, seriesHeight) == size && m_ResultImage.GetSize() == size && m_ResultImage.GetData()) {
        m_CalcParams.pSeriesImage = series;
        m_CalcParams.pSource = result;
        m_CalcParams.pDestination = m_ResultImage.GetData();
        m_CalcParams.iWidth = size.width();
        m_CalcParams.iHeight = size.height();
    }
    SePa_LogLine(QStringLiteral("CSePa_Painter::PrepareData() -> Prepared for internal use."));
}

void CSePa_Painter::FillFamilies()
{
    CSePa_MaskContainer &masks = m_pWindow->MaskContainer();
    SSePa_CalcParams &p = m_CalcParams;
    // 3.1 and 3.2: the mask at a family's position, in the panel's order
    // (Standard masks keep their slot order).
    auto at = [&](int family, int position) {
        const int slot = family == D::eSTANDARD ? position : m_pWindow->SlotOfItem(family, position);
        const int key = D::sKeyOfSlot(family, slot);
        D id;
        if (key >= 0 && D::sIsEnabled(family, key))
            id = D(family, key);
        TSePa_MaskBuffer &mask = masks.GetMaskBuffer(id);
        return SPosition{&mask, mask.m_pParam.get(), &masks.GetTypeParam(id), slot};
    };
    // 3.3 and 3.5: the fields every family has.
    auto common = [](const SPosition &at, uint16_t *&pointer, int32_t &active, float &intensity) {
        if (at.param->bActive)
            pointer = at.mask->GetData();
        active = at.param->bActive ? 1 : 0;
        intensity = SePa_ToAbsolute(kSePa_IntensityRange, at.param->fIntensityRel);
    };

    for (int i = 0; i < MP_SP_STD_SLOTS; ++i) {
        const SPosition m = at(D::eSTANDARD, i);
        common(m, p.pSTD_Mask[i], p.iSTD_Active[i], p.fSTD_Intensity[i]);
        p.iSTD_SmartMode[i] = m.type->bSTD_SmartMode ? 1 : 0;
    }
    CSePa_ImageContainer &images = m_pWindow->ImageContainer();
    for (int i = 0; i < MP_SP_COM_SLOTS; ++i) {
        const SPosition m = at(D::eCOMPOSITE, i);
        common(m, p.pCOM_Mask[i], p.iCOM_Active[i], p.fCOM_Intensity[i]);
        // 3.4 An active mask without an image of its own lays the
        // checkerboard over the photo.
        if (m.param->bActive) {
            TSePa_ImageBuffer *image = &images.GetImageBuffer(m.slot);
            if (!image->m_pParam->bOccupied)
                image = &images.GetBackgroundBuffer();
            p.pCOM_Image[i] = image->GetData();
        }
        const SSePa_TypeParam &t = *m.type;
        p.fCOM_Zoom[i] = Mapped(t, "fCOM_ZoomRel");
        p.fCOM_ScrollH[i] = Mapped(t, "fCOM_ScrollHRel");
        p.fCOM_ScrollV[i] = Mapped(t, "fCOM_ScrollVRel");
        p.iCOM_Tiling[i] = t.bCOM_Tiling ? 1 : 0;
        p.fCOM_Luminance[i] = Mapped(t, "fCOM_LuminanceRel");
        p.fCOM_Contrast[i] = Mapped(t, "fCOM_ContrastRel");
        p.fCOM_Saturation[i] = Mapped(t, "fCOM_SaturationRel");
        p.fCOM_Temperature[i] = Mapped(t, "fCOM_TemperaturRel");
        p.iCOM_AutoAspect[i] = t.bCOM_AutoAspect ? 1 : 0;
        p.fCOM_Aspect[i] = Mapped(t, "fCOM_AspectRel");
        p.iCOM_OriginalWidth[i] = t.iCOM_OriginalWidth;
        p.iCOM_OriginalHeight[i] = t.iCOM_OriginalHeight;
        p.iCOM_LayerFX[i] = m.param->iLayerFX;
    }
    for (int i = 0; i < MP_SP_TXT_SLOTS; ++i) {
        const SPosition m = at(D::eTEXTURE, i);
        common(m, p.pTXT_Mask[i], p.iTXT_Active[i], p.fTXT_Intensity[i]);
        const SSePa_TypeParam &t = *m.type;
        p.iTXT_TextureIdx[i] = t.iTXT_TextureIdx;
        p.iTXT_Quality[i] = t.iTXT_TextureQuality;
        p.fTXT_Unused[i] = 0.0f;
        p.fTXT_Scale[i] = Mapped(t, "fTXT_ScaleRel");
        p.fTXT_ScaleH[i] = Mapped(t, "fTXT_ScaleHRel");
        p.fTXT_ScaleV[i] = Mapped(t, "fTXT_ScaleVRel");
        p.fTXT_PerspectiveH[i] = Mapped(t, "fTXT_PerspectiveHRel");
        p.fTXT_PerspectiveV[i] = Mapped(t, "fTXT_PerspectiveVRel");
        p.fTXT_OffsetH[i] = Mapped(t, "fTXT_OffsetHRel");
        p.fTXT_OffsetV[i] = Mapped(t, "fTXT_OffsetVRel");
        p.fTXT_Luminance[i] = Mapped(t, "fTXT_LuminanceRel");
        p.fTXT_Contrast[i] = Mapped(t, "fTXT_ContrastRel");
        p.fTXT_GammaR[i] = Mapped(t, "fTXT_GammaRRel");
        p.fTXT_GammaG[i] = Mapped(t, "fTXT_GammaGRel");
        p.fTXT_GammaB[i] = Mapped(t, "fTXT_GammaBRel");
        p.fTXT_ColorSource[i] = Mapped(t, "fTXT_ColorSourceRel");
        p.fTXT_Specularity[i] = Mapped(t, "fTXT_SpecularityRel");
        p.fTXT_ImageStructure[i] = Mapped(t, "fTXT_ImageStructureRel");
        p.fTXT_DistortH[i] = Mapped(t, "fTXT_DistortHRel");
        p.fTXT_DistortV[i] = Mapped(t, "fTXT_DistortVRel");
        p.iTXT_LayerFX[i] = m.param->iLayerFX;
    }
    for (int i = 0; i < MP_SP_CF_LAYERS; ++i)
        common(at(D::eCOLORFILTER, i), p.pCF_Mask[i], p.iCF_Active[i], p.fCF_Intensity[i]);
    for (int i = 0; i < MP_SP_CZ_LAYERS; ++i) {
        const SPosition m = at(D::eCOLORIZE, i);
        common(m, p.pCZ_Mask[i], p.iCZ_Active[i], p.fCZ_Intensity[i]);
        const SSePa_TypeParam &t = *m.type;
        p.iCZ_LayerFX[i] = m.param->iLayerFX;
        p.fCZ_Red[i] = float(t.ColCOLORIZE_DstColor.redF());
        p.fCZ_Green[i] = float(t.ColCOLORIZE_DstColor.greenF());
        p.fCZ_Blue[i] = float(t.ColCOLORIZE_DstColor.blueF());
        p.fCZ_Luminance[i] = t.fCOLORIZE_Luminance;
        p.fCZ_Brightness[i] = t.fCOLORIZE_Brightness;
        p.fCZ_Contrast[i] = t.fCOLORIZE_Contrast;
    }
}

// --- A painting run -----------------------------------------------------------

void CSePa_Painter::Init(int familyMask)
{
    // 1. The pick's analysis image belongs to the previous picture, and so
    // do stamps still waiting and the end of their stroke.
    DropWaitingStamps();
    m_bStrokeEnding = false;
    PrepareData(false);
    MP_UI_ReleaseCreateMaskBuffer();
    m_ResultImage.Destroy();
    m_BrushPicture.Destroy();
    // 2.
    m_iMode = eMODE_NONE;
    m_iBlock = eBLOCK_NONE;
    m_bMaskWasDisabled = false;
    m_pntLastStamp = QPoint(-1, -1);
    m_pntEngineStamp = QPoint(-1, -1);
    m_iStampCount = 0;
    m_BrushArea.Reset();
    m_CalcParams = SSePa_CalcParams();
    m_iFamilyMask = familyMask;
    // 3.
    if (!m_pWindow->MaskContainer().IsMasksAvailable())
        throw CSePa_ExceptionMasksNotAvailable();
    // 4.
    IDockHost &host = IDockHost::Get();
    int seriesWidth = 0, seriesHeight = 0, width = 0, height = 0;
    const uint16_t *series = host.GetSeriesImage(seriesWidth, seriesHeight);
    const uint16_t *result = host.GetCurrentResultImage(width, height);
    if (!IsValidImage(series, seriesWidth, seriesHeight) || !IsValidImage(result, width, height) ||
        seriesWidth != width || seriesHeight != height)
        throw Helper::CExceptionInvalidImageMetric();
    // 5.
    m_ResultImage.Create(QSize(width, height), Helper::eCP_NO_CLEAR);
    SePa_MT_CropPlane(result, width, 0, 0, m_ResultImage.GetData(), width, height, 3);
}

void CSePa_Painter::ReleaseRunData()
{
    DropWaitingStamps();
    m_bStrokeEnding = false;
    PrepareData(false);
    MP_UI_ReleaseCreateMaskBuffer();
    // The brush preview refers to the brush picture.
    m_BrushArea.Reset();
    m_ResultImage.Destroy();
    m_BrushPicture.Destroy();
}

void CSePa_Painter::OpenBlock(int32_t block, const char *name, const char *inactiveLine)
{
    // The last stroke's stamps belong to its own undo step.
    FinishStroke();
    // 1. to 4.
    SePa_LogLine(QString::fromLatin1(name));
    emit SigRestoreEditFocus();
    if (block == eBLOCK_DRAW) {
        m_iStampCount = 0;
        m_pntLastStamp = QPoint(-1, -1);
    }
    m_iBlock = block;
    m_bMaskWasDisabled = false;
    // 5. A missing selection counts as inactive.
    CSePa_MaskContainer &masks = m_pWindow->MaskContainer();
    if (!masks.IsSelectedActive()) {
        SePa_LogLine(QString::fromLatin1(inactiveLine));
        m_bMaskWasDisabled = true;
    }
    // 6.
    masks.BeginUndoStep(true);
}

void CSePa_Painter::BeginDrawBlock()
{
    if (IsBrushMode(m_iMode))
        OpenBlock(eBLOCK_DRAW, "CSePa_Painter::BeginDrawBlock()",
                  "CSePa_Painter::BeginDrawBlock() -> Mask needs to be enabled.");
}

void CSePa_Painter::BeginPickBlock()
{
    if (m_iMode == eMODE_PICK)
        OpenBlock(eBLOCK_PICK, "CSePa_Painter::BeginPickBlock()",
                  "CSePa_Painter::BeginPickBlock() -> Mask needs to be anabled.");
}

void CSePa_Painter::BeginFillBlock()
{
    if (m_iMode == eMODE_FILL)
        OpenBlock(eBLOCK_FILL, "CSePa_Painter::BeginFillBlock()",
                  "CSePa_Painter::BeginFillBlock() -> Mask needs to be anabled.");
}

void CSePa_Painter::BeginPickMaskBlock()
{
    if (m_iMode != eMODE_PICK_MASK)
        return;
    SePa_LogLine(QStringLiteral("CSePa_Painter::BeginPickMaskBlock()"));
    m_iBlock = eBLOCK_PICK_MASK;
}

bool CSePa_Painter::NeedsStamp(const QPoint &imagePos)
{
    if (m_pntLastStamp.x() < 0 || m_pntLastStamp.y() < 0)
        return true;
    const int64_t dx = imagePos.x() - m_pntLastStamp.x();
    const int64_t dy = imagePos.y() - m_pntLastStamp.y();
    const int64_t spacing = StampSpacing();
    return dx * dx + dy * dy >= spacing * spacing;
}

void CSePa_Painter::DrawAtBrush()
{
    // 1.
    if (!IsBrushMode(m_iMode) || m_iBlock != eBLOCK_DRAW || !m_BrushArea.IsValid())
        return;
    CSePa_MaskContainer &masks = m_pWindow->MaskContainer();
    TSePa_MaskBuffer *mask = masks.UsableSelectedMask();
    if (!mask)
        return;
    // 2.
    const QPoint pos = m_BrushArea.pntImagePos;
    const int width = mask->GetSize().width(), height = mask->GetSize().height();
    if (!Painter_Inside(pos, width, height) || !NeedsStamp(pos))
        return;
    // 3. to 5. for every stamp the stroke lays on its way to the brush. The
    // way is measured from the last stamp asked for, laid or waiting; stamps
    // of another brush are laid before this one's join the queue.
    const SSePa_EngineBrush brush = m_pWindow->GetPaintParam(masks.GetSelectedId()).GetEngineBrush();
    if (HasWaitingStamps() && !SameStamp(brush, m_WaitingBrush))
        FinishStroke();
    const std::vector<QPoint> way = StrokeStampPositions(pos);
    if (!HasWaitingStamps())
    {
        m_vWaitingStamps.clear();
        m_iNextWaiting = 0;
    }
    m_vWaitingStamps.insert(m_vWaitingStamps.end(), way.begin(), way.end());
    m_WaitingBrush = brush;
    m_WaitingArea = m_BrushArea;
    m_pntLastStamp = way.back();
    LayWaitingStamps(m_iStrokeSliceMs);
}

void CSePa_Painter::FinishStroke()
{
    if (!HasWaitingStamps() && !m_bStrokeEnding)
        return;
    // What is left of a quick stroke is laid at once, and a stroke already
    // released ends with its last stamp; the cursor says the window is busy
    // meanwhile.
    const bool cursor = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    if (cursor)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    LayWaitingStamps(-1);
    if (cursor)
        QGuiApplication::restoreOverrideCursor();
}

void CSePa_Painter::DropWaitingStamps()
{
    m_StampTimer.stop();
    m_vWaitingStamps.clear();
    m_iNextWaiting = 0;
    // Its preview picture refers to the brush picture.
    m_WaitingArea.Reset();
}

void CSePa_Painter::LayWaitingStamps(qint64 budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    CSePa_MaskContainer &masks = m_pWindow->MaskContainer();
    TSePa_MaskBuffer *mask = masks.UsableSelectedMask();
    int imageWidth = 0, imageHeight = 0;
    const uint16_t *image = IDockHost::Get().GetCurrentResultImage(imageWidth, imageHeight);
    if (!mask)
        DropWaitingStamps();
    const QSize size = mask ? mask->GetSize() : QSize();
    QRect drawn;
    while (HasWaitingStamps())
    {
        const QPoint at = m_vWaitingStamps[m_iNextWaiting++];
        if (!Painter_Inside(at, size.width(), size.height()))
            continue;
        if (at != m_pntEngineStamp || !SameStamp(m_WaitingBrush, m_EngineStampBrush))
        {
            // The stamp follows the picture's edges around its own position,
            // as it would have under a slowly moved mouse.
            if (!IsValidImage(image, imageWidth, imageHeight))
            {
                DropWaitingStamps();
                break;
            }
            MP_UI_CreateBrushStamp(m_WaitingBrush.iBrushType, at.x(), at.y(), imageWidth, imageHeight, image,
                                   m_WaitingBrush.fBrushSizeRel, m_WaitingBrush.fOpacity, m_WaitingBrush.fEdgeDetect,
                                   m_WaitingBrush.fSoftness);
            m_pntEngineStamp = at;
            m_EngineStampBrush = m_WaitingBrush;
        }
        StampAt(at, m_WaitingBrush, *mask);
        drawn |= StampSquare(at, m_WaitingBrush.iBrushSize);
        if (budgetMs >= 0 && clock.elapsed() >= budgetMs)
            break;
    }
    if (HasWaitingStamps())
        m_StampTimer.start();
    else
        DropWaitingStamps();
    if (!drawn.isEmpty())
        emit SigStrokeDrawn(drawn.intersected(QRect(QPoint(0, 0), size)));
    // A stroke released while its stamps waited ends with the last of them,
    // as its release would have ended it.
    if (m_bStrokeEnding && !HasWaitingStamps() && CloseDrawBlock(m_EndingArea))
        emit SigStrokeEnded();
}

std::vector<QPoint> CSePa_Painter::StrokeStampPositions(const QPoint &imagePos)
{
    // The first stamp of a stroke lands on the press.
    if (m_pntLastStamp.x() < 0 || m_pntLastStamp.y() < 0)
        return {imagePos};
    // The mouse reports a quick stroke at points far apart. Stamps every
    // spacing along the straight way from the last one lay the line a slow
    // stroke lays, with the same overlap, so a stroke's mask does not depend
    // on how fast it was drawn; what is left of the way below one spacing
    // is laid by the next move, as under a slow stroke.
    const QPointF from(m_pntLastStamp);
    const QPointF way = QPointF(imagePos) - from;
    const double length = std::hypot(way.x(), way.y());
    const int spacing = StampSpacing();
    std::vector<QPoint> positions;
    for (int k = 1; k * spacing <= length; ++k)
    {
        const QPoint at = (from + way * (k * spacing / length)).toPoint();
        if (positions.empty() || positions.back() != at)
            positions.push_back(at);
    }
    // NeedsStamp lets only a brush one spacing away or farther through, so
    // the way holds a stamp; the brush's own stands in should it not.
    if (positions.empty())
        positions.push_back(imagePos);
    return positions;
}

void CSePa_Painter::StampAt(const QPoint &pos, const SSePa_EngineBrush &brush, TSePa_MaskBuffer &mask)
{
    // 3.
    const int width = mask.GetSize().width(), height = mask.GetSize().height();
    const int clip = LerpClampedU16(0, 65535, brush.fOpacity);
    uint16_t *data = mask.GetData();
    switch (m_iMode) {
    case eMODE_ADD:
        MP_UI_AddMaskAtPos(pos.x(), pos.y(), width, height, data);
        break;
    case eMODE_ADD_CLIP:
        MP_UI_AddClipMaskAtPos(pos.x(), pos.y(), width, height, data, clip);
        break;
    case eMODE_SUBTRACT:
        MP_UI_SubtractMaskAtPos(pos.x(), pos.y(), width, height, data);
        break;
    case eMODE_SUBTRACT_CLIP:
        MP_UI_SubtractClipMaskAtPos(pos.x(), pos.y(), width, height, data, clip);
        break;
    default:
        MP_UI_SmoothMaskAtPos(pos.x(), pos.y(), width, height, data);
        break;
    }
    // 4. The overlay is redrawn around this stamp, wherever the brush is.
    SSePa_BrushArea area = m_WaitingArea;
    area.iBrushSize = brush.iBrushSize;
    area.fBrushSizeRel = brush.fBrushSizeRel;
    area.pntImagePos = pos;
    m_pWindow->MaskContainer().MarkSelectedMaskPainted(area);
    // 5. The last stamp's place was taken when the stamp was asked for.
    ++m_iStampCount;
}

bool CSePa_Painter::EndDrawBlock()
{
    // 1. to 3.
    if (!IsBrushMode(m_iMode) || m_iBlock != eBLOCK_DRAW)
        return false;
    // The stroke is over for the mouse (a move no longer stamps), but laying
    // what a quick flick left waiting can take seconds on a large picture:
    // the release returns, the stamp timer lays the rest as the window goes
    // on answering, and the last stamp ends the stroke.
    m_iBlock = eBLOCK_NONE;
    if (HasWaitingStamps()) {
        SePa_LogLine(QStringLiteral("CSePa_Painter::EndDrawBlock() -> %1 Brush(es) still to be laid.")
                         .arg(m_vWaitingStamps.size() - m_iNextWaiting));
        m_bStrokeEnding = true;
        // Only the brush's place and size count; its preview picture is
        // rebuilt by every move.
        m_EndingArea = m_BrushArea;
        m_EndingArea.imgPreview = QImage();
        return false;
    }
    return CloseDrawBlock(m_BrushArea);
}

bool CSePa_Painter::CloseDrawBlock(const SSePa_BrushArea &area)
{
    m_bStrokeEnding = false;
    SePa_LogLine(
        QStringLiteral("CSePa_Painter::EndDrawBlock() -> %1 Brush(es) has/have been committed.").arg(m_iStampCount));
    if (m_iStampCount == 0)
        return false;
    // 4. One stamp on a mask that was active changed the brush square only.
    m_pWindow->MaskContainer().RefreshOverlay();
    if (m_bMaskWasDisabled || m_iStampCount != 1)
        CalcResult(SSePa_BrushArea());
    else
        CalcResult(area);
    return true;
}

void CSePa_Painter::Pick(const QPoint &imagePos, bool preview)
{
    // 1.
    if (m_iMode != eMODE_PICK)
        return;
    CSePa_MaskContainer &masks = m_pWindow->MaskContainer();
    TSePa_MaskBuffer *target = nullptr;
    if (preview)
        target = masks.IsMasksAvailable() && masks.GetOverlayMask().HoldsSamples() ? &masks.GetOverlayMask() : nullptr;
    else if (m_iBlock == eBLOCK_PICK)
        target = masks.UsableSelectedMask();
    int width = 0, height = 0;
    const uint16_t *image = IDockHost::Get().GetCurrentResultImage(width, height);
    // The engine reads the image and writes the target at one size.
    if (!target || !IsValidImage(image, width, height) || target->GetSize() != QSize(width, height))
        return;
    // 3.
    if (!Painter_Inside(imagePos, width, height)) {
        if (preview)
            masks.ClearOverlayMask();
        return;
    }
    // 2.
    const SSePa_EngineBrush brush = m_pWindow->GetPaintParam(masks.GetSelectedId()).GetEngineBrush();
    MP_UI_CreateMaskAtPos(brush.iPickMode, preview ? 0 : 1, imagePos.x(), imagePos.y(), width, height,
                          target->GetData(), image, brush.fTolerance);
    if (preview)
        masks.SetOverlayOccupied();
    else
        masks.MarkSelectedMaskPainted(SSePa_BrushArea());
}

void CSePa_Painter::PickMask(const QPoint &imagePos)
{
    if (m_iMode != eMODE_PICK_MASK || m_iBlock != eBLOCK_PICK_MASK)
        return;
    CSePa_MaskContainer &masks = m_pWindow->MaskContainer();
    TSePa_MaskBuffer *mask = masks.UsableSelectedMask();
    if (!mask || !Painter_Inside(imagePos, mask->GetSize().width(), mask->GetSize().height()))
        return;
    const uint16_t value = mask->GetData()[size_t(imagePos.y()) * mask->GetSize().width() + imagePos.x()];
    SePa_LogLine(QStringLiteral("CSePa_Painter::PickMask() -> Pos: %1 / %2 -> Data: %3")
                     .arg(imagePos.x())
                     .arg(imagePos.y())
                     .arg(value));
    emit SigPixelPicked(masks.GetSelectedId().iSubType, value);
}

void CSePa_Painter::Fill(const QPoint &imagePos)
{
    // 1.
    if (m_iMode != eMODE_FILL || m_iBlock != eBLOCK_FILL)
        return;
    CSePa_MaskContainer &masks = m_pWindow->MaskContainer();
    TSePa_MaskBuffer *mask = masks.UsableSelectedMask();
    int width = 0, height = 0;
    const uint16_t *image = IDockHost::Get().GetCurrentResultImage(width, height);
    if (!mask || !IsValidImage(image, width, height))
        return;
    // 2. The fill runs over the mask, so the position must lie in both.
    if (!Painter_Inside(imagePos, width, height) ||
        !Painter_Inside(imagePos, mask->GetSize().width(), mask->GetSize().height())) {
        SePa_LogLine(QStringLiteral("CSePa_Painter::Fill() -> Position isn't within image."));
        return;
    }
    // 3. and 4.
    const SSePa_EngineBrush brush = m_pWindow->GetPaintParam(masks.GetSelectedId()).GetEngineBrush();
    // A fill that could not run (no memory, or refused inside a progress
    // report of the engine operation running here) left the mask as it was.
    if (!MP_UI_FillMaskAtPos(imagePos.x(), imagePos.y(), mask->GetSize().width(), mask->GetSize().height(),
                             mask->GetData(), LerpClampedU16(0, 65535, brush.fOpacity)))
        return;
    masks.MarkSelectedMaskPainted(SSePa_BrushArea());
}

bool CSePa_Painter::EndPickBlock()
{
    if (m_iMode != eMODE_PICK || m_iBlock != eBLOCK_PICK)
        return false;
    SePa_LogLine(QStringLiteral("CSePa_Painter::EndPickBlock()"));
    CalcResult(SSePa_BrushArea());
    m_iBlock = eBLOCK_NONE;
    return true;
}

bool CSePa_Painter::EndPickMaskBlock()
{
    if (m_iMode != eMODE_PICK_MASK || m_iBlock != eBLOCK_PICK_MASK)
        return false;
    SePa_LogLine(QStringLiteral("CSePa_Painter::EndPickMaskBlock()"));
    m_iBlock = eBLOCK_NONE;
    emit SigStopPainting();
    return true;
}

bool CSePa_Painter::EndFillBlock()
{
    if (m_iMode != eMODE_FILL || m_iBlock != eBLOCK_FILL)
        return false;
    SePa_LogLine(QStringLiteral("CSePa_Painter::EndFillBlock()"));
    CalcResult(SSePa_BrushArea());
    m_iBlock = eBLOCK_NONE;
    return true;
}

void CSePa_Painter::CalcResult(const SSePa_BrushArea &area)
{
    // 1.
    const bool square = area.IsValid();
    if (IsBrushMode(m_iMode))
        SePa_LogLine(QStringLiteral("CSePa_Painter::CalcResult() -> Brush area only: %1")
                         .arg(square ? QStringLiteral("Yes") : QStringLiteral("No")));
    // 2. and 3. An area that is not valid means the whole image.
    PrepareData(true);
    m_CalcParams.iPositionX = square ? area.pntImagePos.x() : -1;
    m_CalcParams.iPositionY = square ? area.pntImagePos.y() : -1;
    m_CalcParams.fBrushSize = square ? area.fBrushSizeRel : 0.0f;
    // 4. and 5.
    const int code = MP_UI_CalcSPEffects(&m_CalcParams, m_iFamilyMask);
    SePa_LogLine(QStringLiteral("CSePa_Painter::CalcResult() -> Calculation: %1").arg(Painter_CodeName(code)));
}
