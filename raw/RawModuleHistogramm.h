// The histogram picture of the RAW dialog's histogram area: four curves of
// the image the preview shows, or the empty frame while there is none. Its
// size follows the side column's width.
#pragma once

#include "gui/toolkit/HelperBuffers.h"

#include <QLabel>

#include <cstdint>

struct SImageView;

class CRawModuleHistogramm : public QLabel
{
    Q_OBJECT

public:
    explicit CRawModuleHistogramm(QWidget *parent);
    ~CRawModuleHistogramm() override;

    // Luminance, red, green and blue of the RGB16 image with the full grid;
    // nothing for an empty image, and the picture stays when drawing fails.
    void SetImage(const SImageView &image);
    // The dark background with its dotted frame.
    void DrawEmpty();

    int m_iWidth;
    int m_iHeight;

private:
    // Sizes the buffer to the picture; null when that fails.
    uint32_t *PictureBuffer();
    void ShowBuffer();

    Helper::CGrowingBuffer<uint32_t> m_Buffer;
};
