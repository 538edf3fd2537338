// The crop window's re-render after every change and its status line.
#include "tools/crop/CropWindow.h"

#include "engine/view/MP_LetterboxRenderers.h"
#include "gui/toolkit/DockHost.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "model/CurrentExposureSeries.h"
#include "model/ExposureSeries.h"
#include "model/imagefiles/CropRect.h"
#include "tools/crop/CropBottomControls.h"
#include "tools/crop/CropLabel.h"
#include "tools/crop/CropTopControls.h"
#include "tools/crop/ScaleAndSaveWindow.h"
#include "tools/crop/SeparatorStyle.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPixmap>

#include <algorithm>

namespace
{
// The size the crop applies to: the full-size series when one is loaded,
// else the result itself.
void FullImageSize(int resultWidth, int resultHeight, int &width, int &height)
{
    width = resultWidth;
    height = resultHeight;
    const CExposureSeries *series = g_pCurrentExposureSeries;
    if (series && series->m_iWidth > 0 && series->m_iHeight > 0 && series->m_iWidth != ~0u &&
        series->m_iHeight != ~0u) {
        width = static_cast<int>(series->m_iWidth);
        height = static_cast<int>(series->m_iHeight);
    }
}
} // namespace

void CCropWindow::Update(quint32 flags)
{
    // 1. The first render call only places the image in the preview; the
    // second draws it once, at preview size, with the frame placed on it.
    int width = 0, height = 0;
    const uint16_t *image = IDockHost::Get().GetCurrentResultImage(width, height);
    const int inset = 4 * m_iHandleUnit;
    const int previewWidth = m_pCropLabel->width() - inset;
    const int previewHeight = m_pCropLabel->height() - inset;
    if (isVisible() && image && width > 0 && height > 0 && previewWidth > 0 && previewHeight > 0) {
        m_DisplayBuffer.tCreate(static_cast<uint32_t>(previewWidth) * static_cast<uint32_t>(previewHeight),
                                Helper::eCP_ON_CREATE);
        uint32_t *buffer = m_DisplayBuffer.GetData();
        float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
        if (MP_MT_RenderCropPreview(previewWidth, previewHeight, buffer, width, height, image, 0.0f, 0.0f, 1.0f,
                                    1.0f, &left, &top, &right, &bottom) == 1) {
            SClampedRectF placement;
            placement.Set(left, top, right, bottom);
            m_pCropLabel->SetImageRect(placement);
            Frame().UpdateHandles();
            const SClampedRectF crop = Frame().GetFrame();
            if (MP_MT_RenderCropPreview(previewWidth, previewHeight, buffer, width, height, image, crop.Left(),
                                        crop.Top(), crop.Right(), crop.Bottom(), nullptr, nullptr, nullptr,
                                        nullptr) == 1) {
                const QImage picture(reinterpret_cast<const uchar *>(buffer), previewWidth, previewHeight,
                                     4 * previewWidth, QImage::Format_ARGB32);
                m_pCropLabel->setPixmap(QPixmap::fromImage(picture));
                repaint();
            }
        }
    }
    // 2.
    if (flags & 1u) {
        m_pTopControls->UpdateControls((flags & 2u) != 0);
        m_pBottomControls->UpdateForMode(m_iWindowMode);
    }
    // 3.
    UpdateStatusLabel();
}

void CCropWindow::UpdateStatusLabel()
{
    // 1.
    ApplyStatusStyle();
    ApplySeparatorStyle(m_pSeparator);
    // 2.
    const CCropFrame &frame = Frame();
    const bool initial = frame.IsPlaced() && frame.Frame().ToQRect() == frame.Initial().ToQRect();
    if (!initial && !frame.HasCropFrame())
        return;
    // 3.
    SCropData data = GetResultData(m_CropData);
    data.bCrop = true;
    data.rectCrop = frame.GetFrame();
    int resultWidth = 0, resultHeight = 0;
    IDockHost::Get().GetCurrentResultImage(resultWidth, resultHeight);
    int fullWidth = 0, fullHeight = 0;
    FullImageSize(resultWidth, resultHeight, fullWidth, fullHeight);
    int w = 0, h = 0;
    CalcCroppedSize(&data, fullWidth, fullHeight, &w, &h);
    // 4. and 5. The megapixels in the language's number format ("1,6" on a
    // German or French screen), as the options window writes its own.
    const QString text = tr("%1 x %2  Pixel  (%3 Megapixel)")
                             .arg(w)
                             .arg(h)
                             .arg(QLocale().toString(static_cast<double>(Megapixels(w, h)), 'g', 6));
    m_pStatusLabel->setText(text);
    // 6. Only ever wider, so the line does not jitter while the frame is
    // dragged.
    const int wanted = std::min(RoundToInt(static_cast<float>(fontMetrics().horizontalAdvance(text)) * 1.5f),
                                RoundToInt(static_cast<float>(width()) * 0.9f));
    if (m_pStatusLabel->width() < wanted)
        m_pStatusLabel->setFixedWidth(wanted);
    // 7.
    if (w != m_CropData.iSourceWidth || h != m_CropData.iSourceHeight)
        m_pScaleAndSaveWindow->SetSource(w, h);
}
