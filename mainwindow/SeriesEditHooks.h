// What the exposure-series editing slots ask of the docks and windows above
// the main window: the presets dock's tile computation held, the exposure
// dock's weight preset and analysis parameters, and the selective painter's image and mask
// containers, which must follow every geometry change of the series or they
// no longer fit the image. Found with a cast like ILayoutDock; a dock without
// them (the empty dock a test's main window makes where the program
// registers none) or a window not made is passed over.
#pragma once

class QWidget;

class ISeriesEditHooks
{
public:
    virtual ~ISeriesEditHooks();

    // Presets dock: stops the tile timer and waits at most 2000 ms until no
    // tile picture is being computed.
    virtual void WaitForPresetPreviews() {}
    // Exposure dock: its weight preset back to entry `index`.
    virtual void ResetPresetToIndex(int /*index*/) {}
    // Exposure dock: its weight preset 0..4; negative for none.
    virtual int WeightPresetIndex() { return -1; }
    // Exposure dock: the series analysis' sharpness margin, dark and bright
    // limits, each written where the pointer is not null; a dock without
    // them leaves the caller's defaults.
    virtual void GetAnalyseExposureValues(float * /*margin*/, float * /*dark*/, float * /*bright*/) {}
    // Selective painter: the same change of its images and masks, then it
    // prepares itself again. A crop takes the series' pixel rectangle
    // (right and bottom exclusive).
    virtual void MirrorImages() {}
    virtual void FlipImages() {}
    virtual void RotateImagesLeft() {}
    virtual void RotateImagesRight() {}
    virtual void CropImages(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {}

    // Null when `widget` has none (or is null).
    static ISeriesEditHooks *Of(QWidget *widget);
};
