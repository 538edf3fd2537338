/*
 * Draws a histogram into a pixel buffer held by the label and shows it as the label's pixmap. Both
 * drawing paths get the buffer from PictureBuffer, let MP_DrawHistogram fill it and end with
 * ShowBuffer, which reads the same member. The constructor works out the picture size they share.
 */
#include "raw/RawModuleHistogramm.h"

#include "engine/view/MP_Histogram.h"
#include "gui/toolkit/ImageView.h"
#include "gui/toolkit/MainWindowServices.h"
#include "gui/toolkit/NumericHelpers.h"
#include "raw/RawModuleControl.h"

#include <QImage>

#include <new>

CRawModuleHistogramm::CRawModuleHistogramm(QWidget *parent) : QLabel(parent)
{
    // The side column less the area's margins; two fifths as high.
    m_iWidth = RawModuleStripWidth() - ScaleToScreen(24, 1.0f);
    // Multiplying before dividing matters in integers: a width of 304 gives 3040 / 25 = 121, while
    // 10 / 25 alone would be 0.
    m_iHeight = 10 * m_iWidth / 25;
}

CRawModuleHistogramm::~CRawModuleHistogramm() = default;

uint32_t *CRawModuleHistogramm::PictureBuffer()
{
    if (m_iWidth <= 0 || m_iHeight <= 0)
        return nullptr;
    try {
        m_Buffer.tCreate(uint32_t(m_iWidth) * uint32_t(m_iHeight), Helper::eCP_ON_CREATE);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
    return m_Buffer.GetData();
}

void CRawModuleHistogramm::ShowBuffer()
{
    // The QImage borrows m_Buffer without copying, with rows of m_iWidth * 4 bytes, so the buffer
    // must stay unchanged while picture is in use.
    const QImage picture(reinterpret_cast<const uchar *>(m_Buffer.GetData()), m_iWidth, m_iHeight, m_iWidth * 4,
                         QImage::Format_ARGB32);
    const SThreadSafePixmap pixmap(&picture);
    setPixmap(pixmap.Pixmap());
}

void CRawModuleHistogramm::SetImage(const SImageView &image)
{
    if (m_iWidth <= 0 || m_iHeight <= 0 || !image.IsValid())
        return;
    uint32_t *picture = PictureBuffer();
    if (!picture)
        return;
    if (MP_DrawHistogram(image.m_pData, picture, m_iWidth, image.m_Size.width(), image.m_Size.height(), m_iWidth,
                         m_iHeight, 1, 1, 1, 1, 0, 1) != 0)
        return;
    ShowBuffer();
}

void CRawModuleHistogramm::DrawEmpty()
{
    uint32_t *picture = PictureBuffer();
    if (!picture)
        return;
    // Without an image the histogram reports a null source after drawing
    // the background and the frame, which is all that is wanted here.
    MP_DrawHistogram(nullptr, picture, m_iWidth, 0, 0, m_iWidth, m_iHeight, 0, 0, 0, 0, 0, 0);
    ShowBuffer();
}
