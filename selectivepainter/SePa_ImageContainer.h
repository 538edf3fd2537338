// The composite images of the painter: one RGB48 image per Composite slot at
// the mask resolution, laid over the photo by its Composite mask, and a
// checkerboard background shown where a slot has no image. Created, saved,
// loaded and transformed together with the mask container.
//
// Like the masks, the images cost nothing until used: an image is zeroed at
// its first use, and the background is drawn when it is first asked for.
#pragma once

#include "selectivepainter/SePa_BufferContainer.h"

#include <QObject>

#include <array>
#include <memory>

class QSettings;

class CSePa_ImageContainer : public QObject, public CSePa_BufferContainer<TSePa_ImageBuffer>
{
    Q_OBJECT

public:
    static constexpr int kNumImages = 8;

    explicit CSePa_ImageContainer(QObject *parent = nullptr);
    ~CSePa_ImageContainer() override;

    // Creates the image of every enabled Composite slot at `size`, or keeps
    // them when they already have it. Throws
    // Helper::CExceptionInvalidParameter below 1 x 1 and
    // CSePa_ExceptionImagesNotAvailable for a size too large to hold
    // (SePa_IsSaneSize), both before anything changes.
    void tCreateImages(const QSize &size);
    void DestroyImages();
    // Throws CSePa_ExceptionImagesNotAvailable while nothing is created.
    void CheckImages();
    bool IsImagesAvailable() const { return m_bImagesAvailable; }
    void SetImagesAvailable(bool available) { m_bImagesAvailable = available; }

    // The slot's image while created and the slot is 0..7; otherwise the
    // spare buffer, emptied and reset.
    TSePa_ImageBuffer &GetImageBuffer(int slot);
    // The checkerboard at the container's size (drawn on first request), or
    // the emptied spare while nothing is created.
    TSePa_ImageBuffer &GetBackgroundBuffer();

    // Writes the image size and the occupied images. Throws
    // Helper::CExceptionIOFailure when a file fails.
    void tSave(QSettings &settings, const QString &folder);
    // Destroys the images and reads them back at the stored size. The images
    // are loaded only when that size equals `maskSize` (the masks are loaded
    // first): the effects read every image at the mask size. Otherwise they
    // stay destroyed, logged. The images' bytes come from `budget`, which
    // the masks' load has taken from before.
    void tLoad(QSettings &settings, const QString &folder, int majorVersion, const QSize &maskSize,
               CSePa_LoadBudget *budget = nullptr);

protected:
    void tPerformCrop(int slotFilter, const QRect &rect, TSePa_ImageBuffer &scratch) override;
    void tPerformMirror(int slotFilter, TSePa_ImageBuffer &scratch) override;
    void tPerformFlip(int slotFilter, TSePa_ImageBuffer &scratch) override;
    void tPerformRotateLeft(int slotFilter, TSePa_ImageBuffer &scratch) override;
    void tPerformRotateRight(int slotFilter, TSePa_ImageBuffer &scratch) override;

private:
    void GeometryStep(int32_t task, int slotFilter, const QRect &rect, TSePa_ImageBuffer &scratch);
    TSePa_ImageBuffer &Spare();

    bool m_bImagesAvailable = false;
    // The background's checkerboard is still to be drawn.
    bool m_bBackgroundDue = false;
    std::array<std::unique_ptr<TSePa_ImageBuffer>, kNumImages> m_Images;
    TSePa_ImageBuffer m_Spare;
    TSePa_ImageBuffer m_Background;
};
