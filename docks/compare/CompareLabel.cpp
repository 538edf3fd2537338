/*
 * Renders two versions of a picture into one pixmap, split along a line, and passes the mouse to
 * the object that owns that line. UpdateView gathers the settings, has ComparePreviewArguments
 * choose the pictures and place the split, and renders into a buffer that becomes the pixmap. The
 * mouse handlers only change the split's state and emit SigUpdate; they don't render, so the new
 * position reaches the pixmap with the next UpdateView. Until a first pixmap exists they leave the
 * split alone.
 */
#include "docks/compare/CompareLabel.h"

#include "docks/compare/CompareImageSource.h"
#include "docks/compare/CompareSplit.h"
#include "docks/compare/LuminanceLabel.h"
#include "engine/view/MP_CompareRenderers.h"
#include "engine/view/MP_LetterboxRenderers.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/Options.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

bool ComparePreviewArguments(ICompareImageSource &source, const SCompareViewState &state, SCompareSplit &split,
                             SComparePreviewArgs &args)
{
    // After post-processing: the merged image against the result; before:
    // the master exposure against the merged image.
    const bool postProcessing = source.IsPostProcessingMode();
    const SCompareImage first = postProcessing ? source.SeriesImage() : source.MasterExposureImage();
    const SCompareImage second = postProcessing ? source.PostProcessingResult() : source.SeriesImage();
    // Both pictures are checked before anything is written, so a refusal leaves `split` and `args`
    // as they were. One width and height then serve for both.
    if (!first.pixels || !second.pixels || first.width != second.width || first.height != second.height)
        return false;

    const int W = state.viewSize.width();
    const int H = state.viewSize.height();
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    MP_FitCompareRect(W, H, first.width, first.height, &left, &top, &right, &bottom);
    SClampedRectF relative;
    relative.Set(left, top, right, bottom);
    SClampedRect view;
    view.SetHorizontalLimits({0, W});
    view.SetVerticalLimits({0, H});
    view.Clamp();
    // The split must get its rectangle before RelativeSplitLine is asked below, because the line's
    // fractions are measured against it. A rectangle the split rejects still returns true, with
    // both end points at their default.
    split.SetImageRect(SClampedRect::FromRelative(view, relative));

    SClampedPointF start, end;
    split.RelativeSplitLine(start, end);
    args.viewWidth = W;
    args.viewHeight = H;
    args.imageWidth = first.width;
    args.imageHeight = first.height;
    args.first = first.pixels;
    args.second = second.pixels;
    // With viewGamma on, both pictures get the gamma before post-processing, but only the first
    // one after it.
    args.gammaFirst = state.viewGamma;
    // The result already went through the display gamma.
    args.gammaSecond = state.viewGamma && !postProcessing;
    args.x1 = start.m_X.Value();
    args.y1 = start.m_Y.Value();
    args.x2 = end.m_X.Value();
    args.y2 = end.m_Y.Value();
    args.flip = state.flip;
    args.lowerThreshold = state.lowerThreshold;
    args.upperThreshold = state.upperThreshold;
    args.luminanceMode = state.luminanceMode;
    args.colour = !state.grey;
    return true;
}

CCompareLabel::CCompareLabel(QWidget *parent) : GUI::CBaseLabel(parent), m_pSplit(std::make_unique<SCompareSplit>())
{
    // Without tracking, Qt sends move events only while a button is held, and the line could not
    // light up under a hovering mouse.
    setMouseTracking(true);
    setMinimumSize(100, 100);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

// Defined here because the header only forward-declares SCompareSplit, and the unique_ptr needs
// the complete type to delete it.
CCompareLabel::~CCompareLabel() = default;

void CCompareLabel::UpdateView(int luminanceMode, bool flip, bool grey, const CLuminanceLabel *strip)
{
    SCompareViewState state;
    state.viewSize = contentsRect().size();
    state.luminanceMode = luminanceMode;
    state.flip = flip;
    state.grey = grey;
    state.lowerThreshold = strip ? strip->Marker(0).m_Value.Value() : CLuminanceLabel::kDefaultLower;
    state.upperThreshold = strip ? strip->Marker(1).m_Value.Value() : CLuminanceLabel::kDefaultUpper;
    state.viewGamma = IOptions::Get().Bool(QStringLiteral("gamma/view"));
    SComparePreviewArgs args;
    if (!ComparePreviewArguments(ICompareImageSource::Get(), state, *m_pSplit, args))
        return;
    // Checked before the casts below, which would turn a negative size into a huge unsigned one.
    if (args.viewWidth <= 0 || args.viewHeight <= 0)
        return;
    m_Buffer.tCreate(static_cast<uint32_t>(args.viewWidth) * static_cast<uint32_t>(args.viewHeight),
                     Helper::eCP_NO_CLEAR);
    uint32_t *pixels = m_Buffer.GetData();
    MP_MT_RenderComparePreview(args.viewWidth, args.viewHeight, pixels, args.imageWidth, args.imageHeight, args.first,
                               args.second, args.gammaFirst, args.gammaSecond, args.x1, args.y1, args.x2, args.y2,
                               args.flip, args.lowerThreshold, args.upperThreshold, args.luminanceMode, args.colour);
    // The QImage refers to m_Buffer's memory without copying it, so the buffer must not be resized
    // or released while `image` is in use. A row is 4 bytes per pixel with no padding.
    const QImage image(reinterpret_cast<const uchar *>(pixels), args.viewWidth, args.viewHeight, 4 * args.viewWidth,
                       QImage::Format_ARGB32);
    setPixmap(SThreadSafePixmap(&image).Pixmap());
}

bool CCompareLabel::HasPicture() const { return !pixmap().isNull(); }

void CCompareLabel::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    // Source mode copies the picture's pixels, alpha included, instead of blending them with what
    // lies below. The split's antialiased line needs blending, hence the switch back before Paint.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap picture = pixmap();
    if (!picture.isNull())
        painter.drawPixmap(0, 0, picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_pSplit->Paint(painter);
}

void CCompareLabel::mousePressEvent(QMouseEvent *event)
{
    if (HasPicture())
    {
        // The click itself may grab the line it brought under the mouse.
        m_pSplit->MousePress(event->position().toPoint(), event->button(), true);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CCompareLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (HasPicture())
    {
        // Hover is looked at only with no button down; a running drag follows the mouse whatever
        // this flag says.
        if (m_pSplit->IsValid())
            m_pSplit->MouseMove(event->position().toPoint(), event->buttons() == Qt::NoButton);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CCompareLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (HasPicture())
    {
        // On a release, buttons() no longer contains the released button, so the flag is true once
        // the last one is up.
        m_pSplit->MouseRelease(event->position().toPoint(), event->button(), event->buttons() == Qt::NoButton);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CCompareLabel::leaveEvent(QEvent *event)
{
    if (HasPicture())
    {
        m_pSplit->MouseLeave();
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}
