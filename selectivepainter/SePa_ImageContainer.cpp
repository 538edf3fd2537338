/*
 * Keeps the composite images and their checkerboard background together through creation, geometry
 * steps, saving and loading. Creation marks the container as created in its last step, so a
 * failure part way leaves it empty rather than half filled. The two getters hand out the buffers
 * and fall back to one shared spare while nothing is created. A due flag ties the background in:
 * creation and geometry steps raise it, and the next request for the background draws. Saving and
 * loading first handle the records in the settings and queue the data files, then process the
 * queue in one go.
 */
#include "selectivepainter/SePa_ImageContainer.h"

#include "gui/toolkit/HelperExceptions.h"
#include "selectivepainter/SePa_Exceptions.h"
#include "selectivepainter/SePa_MaskDescription.h"

#include <QSettings>

#include <new>

namespace
{
using D = CSePa_MaskDescription;

// Saving and loading both build the data file names from this prefix and the slot number, so a
// change here leaves files saved earlier unfound.
const QString kPrefix = QStringLiteral("CompositeImage");

// An image has no switch of its own: it exists where the Composite mask of the same slot number is
// enabled.
bool IsImageSlotEnabled(int slot) { return D::sIsSlotEnabled(D::eCOMPOSITE, slot); }
} // namespace

// Makes a buffer object for all eight slots, disabled ones included, so m_Images[slot] can be
// dereferenced without a null check. The size comes later, from tCreateImages.
CSePa_ImageContainer::CSePa_ImageContainer(QObject *parent)
    : QObject(parent), CSePa_BufferContainer<TSePa_ImageBuffer>(parent)
{
    for (int slot = 0; slot < kNumImages; ++slot)
        m_Images[slot] = std::make_unique<TSePa_ImageBuffer>(eGC_IMAGE_COMPOSITE, slot, true);
}

CSePa_ImageContainer::~CSePa_ImageContainer() { DestroyImages(); }

void CSePa_ImageContainer::tCreateImages(const QSize &size)
{
    if (size.width() < 1 || size.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    if (!SePa_IsSaneSize(size)) {
        SePa_LogLine(QStringLiteral("CSePa_ImageContainer::tCreateImages() -> Refusing size %1/%2.")
                         .arg(size.width())
                         .arg(size.height()));
        throw CSePa_ExceptionImagesNotAvailable();
    }
    // 1. Images of this size stay as they are.
    if (m_bCreated) {
        // Disabled slots are left out, since they get no buffer of this size and would make the
        // check fail each time.
        bool valid = true;
        for (int slot = 0; slot < kNumImages; ++slot)
            if (IsImageSlotEnabled(slot))
                valid = valid && IsBufferValid(*m_Images[slot], size);
        if (valid)
            return;
        // One image of the wrong size is enough to drop the whole set, contents included.
        DestroyImages();
    }
    // 2.
    m_bCreated = false;
    m_Size = QSize(0, 0);
    m_iNumBuffers = 0;
    m_iNumBytes = 0;
    try {
        for (int slot = 0; slot < kNumImages; ++slot)
            if (IsImageSlotEnabled(slot))
                CreateCounted(*m_Images[slot], size, Helper::eCP_ON_FIRST_USE);
        // 3. The checkerboard overwrites every sample; it is drawn when the
        // background is first asked for.
        CreateCounted(m_Background, size, Helper::eCP_NO_CLEAR);
    } catch (const std::bad_alloc &) {
        // Slots created before the failing one are released again, and the caller sees the
        // container's own exception instead of bad_alloc.
        DestroyImages();
        throw CSePa_ExceptionImagesNotAvailable();
    }
    // The background was created without clearing, so its samples mean nothing until
    // GetBackgroundBuffer has drawn them.
    m_bBackgroundDue = true;
    // 4.
    SetCreated(size);
}

void CSePa_ImageContainer::DestroyImages()
{
    m_bCreated = false;
    m_Size = QSize(0, 0);
    m_iNumBuffers = 0;
    m_iNumBytes = 0;
    m_bBackgroundDue = false;
    DestroyCounted(m_Background);
    // Runs over disabled slots too, so DestroyCounted also meets buffers that were never created.
    for (auto &image : m_Images)
        DestroyCounted(*image);
    CommitDestroy();
}

// The flag drops first, so it stays false when a check throws. Creating or destroying images does
// not update it; it holds the result of the last check or SetImagesAvailable call.
void CSePa_ImageContainer::CheckImages()
{
    m_bImagesAvailable = false;
    if (!m_bCreated)
        throw CSePa_ExceptionImagesNotAvailable();
    if (m_Size.width() <= 0 || m_Size.height() <= 0)
        throw Helper::CExceptionInvalidParameter();
    m_bImagesAvailable = true;
}

// There is one spare for all callers: each call wipes it, so anything written through an earlier
// reference is lost.
TSePa_ImageBuffer &CSePa_ImageContainer::Spare()
{
    m_Spare.Destroy();
    m_Spare.m_pParam->Reset();
    return m_Spare;
}

TSePa_ImageBuffer &CSePa_ImageContainer::GetImageBuffer(int slot)
{
    // A disabled slot inside the range passes this test and yields its own buffer, not the spare.
    if (m_bCreated && slot >= 0 && slot < kNumImages)
        return *m_Images[slot];
    return Spare();
}

TSePa_ImageBuffer &CSePa_ImageContainer::GetBackgroundBuffer()
{
    if (!m_bCreated)
        return Spare();
    // If the drawing reports failure the flag stays up, and the next request tries again.
    if (m_bBackgroundDue && m_Background.SetCheckerboard())
        m_bBackgroundDue = false;
    return m_Background;
}

// --- Geometry ---------------------------------------------------------------

void CSePa_ImageContainer::GeometryStep(int32_t task, int slotFilter, const QRect &rect, TSePa_ImageBuffer &scratch)
{
    // A filter outside 0..7 (as unsigned: -1 too) selects every slot.
    for (int slot = 0; slot < kNumImages; ++slot)
        if ((uint32_t(slotFilter) >= uint32_t(kNumImages) || slot == slotFilter) && IsImageSlotEnabled(slot))
            tPerformTask(task, rect, scratch, *m_Images[slot]);
    // The background follows the new size and is drawn anew, never
    // transformed.
    tPerformTask(task, rect, scratch, m_Background);
    // Raising the flag instead of drawing here means that several steps in a row cost one drawing.
    m_bBackgroundDue = true;
}

void CSePa_ImageContainer::tPerformCrop(int slotFilter, const QRect &rect, TSePa_ImageBuffer &scratch)
{
    SePa_LogLine(QStringLiteral("CSePa_ImageContainer::tPerformCrop()"));
    // Crop alone has a rectangle to hand on; the other four tasks pass an empty one.
    GeometryStep(eTASK_CROP, slotFilter, rect, scratch);
}

void CSePa_ImageContainer::tPerformMirror(int slotFilter, TSePa_ImageBuffer &scratch)
{
    SePa_LogLine(QStringLiteral("CSePa_ImageContainer::tPerformMirror()"));
    GeometryStep(eTASK_MIRROR, slotFilter, QRect(), scratch);
}

void CSePa_ImageContainer::tPerformFlip(int slotFilter, TSePa_ImageBuffer &scratch)
{
    SePa_LogLine(QStringLiteral("CSePa_ImageContainer::tPerformFlip()"));
    GeometryStep(eTASK_FLIP, slotFilter, QRect(), scratch);
}

void CSePa_ImageContainer::tPerformRotateLeft(int slotFilter, TSePa_ImageBuffer &scratch)
{
    SePa_LogLine(QStringLiteral("CSePa_ImageContainer::tPerformRotateLeft()"));
    GeometryStep(eTASK_ROTATE_LEFT, slotFilter, QRect(), scratch);
}

void CSePa_ImageContainer::tPerformRotateRight(int slotFilter, TSePa_ImageBuffer &scratch)
{
    SePa_LogLine(QStringLiteral("CSePa_ImageContainer::tPerformRotateRight()"));
    GeometryStep(eTASK_ROTATE_RIGHT, slotFilter, QRect(), scratch);
}

// --- Project files ----------------------------------------------------------

void CSePa_ImageContainer::tSave(QSettings &settings, const QString &folder)
{
    // 1.
    SePa_LogLine(QStringLiteral("CSePa_ImageContainer::tSave()"));
    if (!m_bCreated) {
        SePa_LogLine(QStringLiteral("CSePa_ImageContainer::Save() -> There is nothing to save..."));
        return;
    }
    // 2.
    ClearPendingFiles();
    // tLoad reads this key first and takes a missing one as nothing to load.
    settings.setValue(QStringLiteral("CompositeImageResolution"), m_Size);
    // 3.
    for (int slot = 0; slot < kNumImages; ++slot) {
        if (!IsImageSlotEnabled(slot))
            continue;
        TSePa_ImageBuffer &image = *m_Images[slot];
        // The group is closed only if it was opened; an unbalanced endGroup would shift the keys
        // of the following slots.
        if (image.m_pParam->BeginGroup(settings)) {
            image.m_pParam->SaveData(settings);
            settings.endGroup();
        }
        // Empty slots get their record but no data file. The queue holds a pointer to the image,
        // which must live until SavePendingFiles has run.
        if (image.m_pParam->bOccupied)
            AddPendingFile(DataFileName(folder, kPrefix, slot), &image);
    }
    // 4.
    SavePendingFiles();
}

void CSePa_ImageContainer::tLoad(QSettings &settings, const QString &folder, int majorVersion, const QSize &maskSize,
                                 CSePa_LoadBudget *budget)
{
    // 1.
    SePa_LogLine(QStringLiteral("CSePa_ImageContainer::tLoad()"));
    // Comes before the checks below, so each early return leaves the container empty instead of
    // showing the previous project's images.
    DestroyImages();
    // 2.
    const QSize size = settings.value(QStringLiteral("CompositeImageResolution"), QSize(0, 0)).toSize();
    if (size.width() <= 0 || size.height() <= 0) {
        SePa_LogLine(QStringLiteral("CSePa_ImageContainer::tLoad() -> There is nothing to load..."));
        return;
    }
    // The images live at the mask resolution; a file that says otherwise is
    // not trusted with an allocation.
    if (size != maskSize) {
        SePa_LogLine(QStringLiteral("CSePa_ImageContainer::tLoad() -> Image resolution %1/%2 differs from the mask "
                                    "resolution %3/%4 -> Skipping load of the images.")
                         .arg(size.width())
                         .arg(size.height())
                         .arg(maskSize.width())
                         .arg(maskSize.height()));
        return;
    }
    // 3.
    tCreateImages(size);
    if (!m_bCreated)
        throw CSePa_ExceptionImagesNotAvailable();
    // 4.
    ClearPendingFiles();
    for (int slot = 0; slot < kNumImages; ++slot) {
        if (!IsImageSlotEnabled(slot))
            continue;
        TSePa_ImageBuffer &image = *m_Images[slot];
        // A slot whose group cannot be opened then keeps the defaults.
        image.m_pParam->Reset();
        if (image.m_pParam->BeginGroup(settings)) {
            image.m_pParam->LoadData(settings, &majorVersion);
            settings.endGroup();
        }
        if (image.m_pParam->bOccupied)
            AddPendingFile(DataFileName(folder, kPrefix, slot), &image);
    }
    // 5.
    LoadPendingFiles(budget);
}
