// The compare dock's split view: two versions of the picture on either side
// of a line the user drags.
#pragma once

#include "gui/toolkit/HelperBuffers.h"
#include "gui/toolkit/LabelBases.h"

#include <QSize>

#include <cstdint>
#include <memory>

class CLuminanceLabel;
class ICompareImageSource;
struct SCompareSplit;

// Everything the engine's split-view drawing is given, apart from the
// view's pixel buffer.
struct SComparePreviewArgs
{
    int viewWidth = 0;
    int viewHeight = 0;
    int imageWidth = 0;
    int imageHeight = 0;
    const uint16_t *first = nullptr;
    const uint16_t *second = nullptr;
    bool gammaFirst = false;
    bool gammaSecond = false;
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
    bool flip = false;
    float lowerThreshold = 0.0f;
    float upperThreshold = 0.0f;
    int luminanceMode = 0;
    bool colour = true;
};

struct SCompareViewState
{
    QSize viewSize;
    int luminanceMode = 0;
    bool flip = false;
    bool grey = false;
    float lowerThreshold = 0.0f;
    float upperThreshold = 0.0f;
    // The options setting "gamma/view".
    bool viewGamma = false;
};

// Picks the two pictures, fits them into the view and places `split` on the
// fitted image. False (and `split` untouched) when a picture is missing or
// the two differ in size.
bool ComparePreviewArguments(ICompareImageSource &source, const SCompareViewState &state, SCompareSplit &split,
                             SComparePreviewArgs &args);

class CCompareLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    explicit CCompareLabel(QWidget *parent = nullptr);
    ~CCompareLabel() override;

    SCompareSplit &Split() { return *m_pSplit; }
    // Recomputes the picture; without two pictures of one size the old one
    // stays.
    void UpdateView(int luminanceMode, bool flip, bool grey, const CLuminanceLabel *strip);

signals:
    void SigUpdate();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool HasPicture() const;

    Helper::CGrowingBuffer<uint32_t> m_Buffer;
    std::unique_ptr<SCompareSplit> m_pSplit;
};
