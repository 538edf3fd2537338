/*
 * Applies crops, mirrorings, flips and quarter turns to a container's buffers and moves their
 * samples to and from data files. A geometry call works out the target size, Transform creates the
 * shared scratch buffer at that size and starts the step for the task, and tPerformTask takes a
 * single buffer through the scratch and back. For files, a pending list of names and buffers is
 * filled first; tPrepareBatch turns it into a batch, which is then saved, hashed or loaded. A load
 * checks memory and file sizes before that.
 */
#include "selectivepainter/SePa_BufferContainer.h"

#include "gui/toolkit/HelperExceptions.h"
#include "gui/toolkit/TextHelpers.h"
#include "selectivepainter/SePa_Exceptions.h"
#include "selectivepainter/SePa_BufferTransforms.h"

#include <QHashFunctions>

#include <limits>

namespace
{
// Empties the scratch buffer however the operation ends: it holds a whole
// picture's worth of samples and is needed only during one operation.
template <class T_BUFFER>
class CScratchScope
{
public:
    CScratchScope(T_BUFFER &scratch, const QSize &size) : m_Scratch(scratch)
    {
        m_Scratch.Create(size, Helper::eCP_ON_CREATE);
        m_Scratch.m_pParam->Reset();
    }
    ~CScratchScope()
    {
        m_Scratch.Destroy();
        m_Scratch.m_pParam->Reset();
    }
    // A copied scope would empty the same scratch buffer at its own end, while the first one may
    // still be working with it.
    CScratchScope(const CScratchScope &) = delete;
    CScratchScope &operator=(const CScratchScope &) = delete;

private:
    T_BUFFER &m_Scratch;
};
} // namespace

template <class T_BUFFER>
CSePa_BufferContainer<T_BUFFER>::CSePa_BufferContainer(QObject *owner) : m_pOwner(owner)
{
}

template <class T_BUFFER>
CSePa_BufferContainer<T_BUFFER>::~CSePa_BufferContainer() = default;

template <class T_BUFFER>
void CSePa_BufferContainer<T_BUFFER>::SetCreated(const QSize &size)
{
    // From here on the geometry calls take effect; before, they return at once. They start from
    // the size stored here, not from the sizes of the single buffers.
    m_bCreated = true;
    m_Size = size;
    if (m_iNumBuffers != 0)
        SePa_LogLine(QStringLiteral("CSePa_BufferContainer::SetCreated() -> %1 Buffer created (%2/%3 = %4).")
                         .arg(m_iNumBuffers)
                         .arg(size.width())
                         .arg(size.height())
                         .arg(FormatMemorySize(m_iNumBytes)));
}

template <class T_BUFFER>
void CSePa_BufferContainer<T_BUFFER>::CommitDestroy()
{
    // DestroyCounted raises the same counters as CreateCounted, so after a round of it they tell
    // how much was freed, not how much remains.
    if (m_iNumBuffers != 0)
        SePa_LogLine(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::CommitDestroy() -> %1 Buffer destroyed (%2).")
                         .arg(m_iNumBuffers)
                         .arg(FormatMemorySize(m_iNumBytes)));
}

template <class T_BUFFER>
void CSePa_BufferContainer<T_BUFFER>::CreateCounted(T_BUFFER &buffer, const QSize &size, Helper::EClearPolicy policy)
{
    buffer.Create(size, policy);
    buffer.m_pParam->Reset();
    ++m_iNumBuffers;
    // A 4000 x 3000 image at 6 bytes per pixel adds 72,000,000 bytes. The factors are widened
    // first, so that large sides do not overflow an int.
    m_iNumBytes += quint64(size.width()) * quint64(size.height()) * T_BUFFER::kBytesPerPixel;
}

template <class T_BUFFER>
void CSePa_BufferContainer<T_BUFFER>::DestroyCounted(T_BUFFER &buffer)
{
    // A buffer without samples is not counted, and its record stays as it is.
    if (!buffer.HoldsSamples())
        return;
    ++m_iNumBuffers;
    // The capacity is taken as a number of 16-bit samples, two bytes each, and has to be read
    // before Destroy gives the array up.
    m_iNumBytes += quint64(buffer.GetCapacity()) * 2;
    buffer.Destroy();
    buffer.m_pParam->Reset();
}

template <class T_BUFFER>
bool CSePa_BufferContainer<T_BUFFER>::IsBufferValid(const T_BUFFER &buffer, const QSize &size) const
{
    // Only the size is compared; a match does not tell whether the buffer holds samples.
    const bool valid = buffer.GetSize() == size;
    SePa_LogLine(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::IsBufferValid() -> Buffer size ( %1 / %2 ) - "
                                "Requested size: ( %3 / %4 ) -> %5")
                     .arg(buffer.GetSize().width())
                     .arg(buffer.GetSize().height())
                     .arg(size.width())
                     .arg(size.height())
                     .arg(valid ? QStringLiteral("Valid") : QStringLiteral("Invalid")));
    return valid;
}

template <class T_BUFFER>
void CSePa_BufferContainer<T_BUFFER>::Crop(int slotFilter, const SSePa_CropRect &crop)
{
    // 1.
    if (!m_bCreated)
        return;
    // 2. The sides are taken in 64 bits: a rectangle wider than an int can
    // describe is as invalid as an empty one.
    const int64_t width = int64_t(crop.right) - crop.left;
    const int64_t height = int64_t(crop.bottom) - crop.top;
    if (width < 1 || height < 1 || width > std::numeric_limits<int>::max() ||
        height > std::numeric_limits<int>::max())
        throw Helper::CExceptionInvalidParameter();
    // The crop's right and bottom lie one past the last column and row: left 10 and right 110 give
    // a width of 100, and the QRect's own right(), which is logged below, is 109.
    const QRect rect(crop.left, crop.top, int(width), int(height));
    SePa_LogLine(QStringLiteral("CSePa_BufferContainer::Crop() -> TL = %1/%2   BR = %3/%4")
                     .arg(rect.top())
                     .arg(rect.left())
                     .arg(rect.bottom())
                     .arg(rect.right()));
    Transform(eTASK_CROP, slotFilter, rect.size(), rect);
}

template <class T_BUFFER>
void CSePa_BufferContainer<T_BUFFER>::Mirror(int slotFilter)
{
    if (m_bCreated)
        Transform(eTASK_MIRROR, slotFilter, m_Size, QRect());
}

template <class T_BUFFER>
void CSePa_BufferContainer<T_BUFFER>::Flip(int slotFilter)
{
    if (m_bCreated)
        Transform(eTASK_FLIP, slotFilter, m_Size, QRect());
}

template <class T_BUFFER>
void CSePa_BufferContainer<T_BUFFER>::RotateLeft(int slotFilter)
{
    // Both quarter turns swap the sides: a container at 4000 x 3000 goes on at 3000 x 4000.
    if (m_bCreated)
        Transform(eTASK_ROTATE_LEFT, slotFilter, m_Size.transposed(), QRect());
}

template <class T_BUFFER>
void CSePa_BufferContainer<T_BUFFER>::RotateRight(int slotFilter)
{
    if (m_bCreated)
        Transform(eTASK_ROTATE_RIGHT, slotFilter, m_Size.transposed(), QRect());
}

// The common course of the five operations. The slot filter is only passed through; the tPerform
// steps apply it.
template <class T_BUFFER>
void CSePa_BufferContainer<T_BUFFER>::Transform(int32_t task, int slotFilter, const QSize &targetSize,
                                                const QRect &rect)
{
    // 3.
    if (targetSize.width() < 1 || targetSize.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    {
        // 4. and 6.
        CScratchScope<T_BUFFER> scratch(m_Scratch, targetSize);
        // 5.
        switch (task) {
        // Transform takes over the new size only after the switch, so a step that throws leaves
        // m_Size as it was, while the scope still empties the scratch.
        case eTASK_CROP:
            tPerformCrop(slotFilter, rect, m_Scratch);
            break;
        case eTASK_MIRROR:
            tPerformMirror(slotFilter, m_Scratch);
            break;
        case eTASK_FLIP:
            tPerformFlip(slotFilter, m_Scratch);
            break;
        case eTASK_ROTATE_LEFT:
            tPerformRotateLeft(slotFilter, m_Scratch);
            break;
        default:
            // Of the tasks the five callers pass, only the right turn is left for this branch.
            tPerformRotateRight(slotFilter, m_Scratch);
            break;
        }
    }
    // 7.
    m_Size = targetSize;
}

// Transforms one buffer by way of the scratch, which must already have the target size. The order
// is fixed: the result goes to the scratch first, because tResize then throws the buffer's old
// samples away, and only after that is it copied back.
template <class T_BUFFER>
void CSePa_BufferContainer<T_BUFFER>::tPerformTask(int32_t task, const QRect &rect, T_BUFFER &scratch,
                                                   T_BUFFER &buffer)
{
    // 1.
    bool done = false;
    // An unoccupied buffer skips the pixel work but is still resized below, so its size keeps up
    // with the container's.
    if (buffer.m_pParam->bOccupied) {
        SePa_LogLine(QStringLiteral(
            "CSePa_BufferContainer< T_BUFFER >::tPerformTask() -> Buffer is occupied -> Performing task."));
        // If a transform refuses or the task is unknown, done stays false. The scratch may then
        // still hold the picture of a buffer handled before, which must not be copied into this
        // one.
        switch (task) {
        case eTASK_CROP:
            done = buffer.CropTo(rect, scratch);
            break;
        case eTASK_MIRROR:
            done = buffer.MirrorTo(scratch);
            break;
        case eTASK_FLIP:
            done = buffer.FlipTo(scratch);
            break;
        case eTASK_ROTATE_LEFT:
            done = buffer.RotateLeftTo(scratch);
            break;
        case eTASK_ROTATE_RIGHT:
            done = buffer.RotateRightTo(scratch);
            break;
        default:
            break;
        }
    }
    // 2.
    if (buffer.HoldsSamples())
        buffer.tResize(scratch.GetSize());
    // 3. Equal sizes of one buffer type mean equal sample counts.
    if (done && buffer.HoldsSamples() && scratch.HoldsSamples() && buffer.GetSize() == scratch.GetSize()) {
        const QSize size = scratch.GetSize();
        // A crop from 0, 0 over the full size is a plain copy of all samples.
        SePa_MT_CropPlane(scratch.GetData(), size.width(), 0, 0, buffer.GetData(), size.width(), size.height(),
                          T_BUFFER::kChannels);
    }
}

template <class T_BUFFER>
QString CSePa_BufferContainer<T_BUFFER>::DataFileName(const QString &folder, const QString &prefix, int slot)
{
    // Slot 7 in folder f with prefix p gives f/p07.dat. Two digits are the minimum, so slot 123
    // gives f/p123.dat.
    return QStringLiteral("%1/%2%3.dat").arg(folder, prefix).arg(slot, 2, 10, QLatin1Char('0'));
}

template <class T_BUFFER>
void CSePa_BufferContainer<T_BUFFER>::ClearPendingFiles()
{
    // The batch goes together with the list, because it holds bare pointers to the buffers'
    // samples.
    m_Batch.Clear();
    m_vecPendingFiles.clear();
}

template <class T_BUFFER>
void CSePa_BufferContainer<T_BUFFER>::AddPendingFile(const QString &fileName, T_BUFFER *buffer)
{
    // Only the pointer is kept, so the buffer must outlive its entry. Its size and samples are
    // read when the batch is prepared, not here.
    m_vecPendingFiles.append(qMakePair(fileName, buffer));
}

template <class T_BUFFER>
void CSePa_BufferContainer<T_BUFFER>::tPrepareBatch()
{
    // The batch is a set of parallel lists in which index i describes the same file throughout.
    // Its pointers hold only until a buffer is resized or destroyed, so it is built anew for each
    // save or load.
    m_Batch.Clear();
    if (m_vecPendingFiles.isEmpty())
        throw Helper::CExceptionIOFailure();
    for (const auto &[name, buffer] : m_vecPendingFiles) {
        // GetData zero-fills a buffer whose clear on first use is still due,
        // so the file never holds stale memory.
        void *data = buffer->GetData();
        const QSize size = buffer->GetSize();
        m_Batch.m_Names.append(name);
        m_Batch.m_Buffers.append(data);
        m_Batch.m_Widths.append(size.width());
        m_Batch.m_Heights.append(size.height());
        m_Batch.m_BytesPerPixel.append(T_BUFFER::kBytesPerPixel);
        SePa_LogLine(QStringLiteral("%1  0x%2   %3   %4   %5")
                         .arg(name)
                         .arg(quintptr(data), 0, 16)
                         .arg(size.width())
                         .arg(size.height())
                         .arg(T_BUFFER::kBytesPerPixel));
    }
}

template <class T_BUFFER>
void CSePa_BufferContainer<T_BUFFER>::SetFingerprintOnly(bool on)
{
    m_bFingerprintOnly = on;
    // Switching on starts a new fingerprint; switching off keeps the last value.
    if (on)
        m_uFingerprint = 0;
}

template <class T_BUFFER>
bool CSePa_BufferContainer<T_BUFFER>::SavePendingFiles()
{
    if (m_vecPendingFiles.isEmpty())
        return false;
    tPrepareBatch();
    if (m_bFingerprintOnly)
    {
        for (qsizetype i = 0; i < m_Batch.m_Buffers.size(); ++i)
        {
            // A buffer without samples adds nothing to the fingerprint, not even its name.
            if (!m_Batch.m_Buffers[i])
                continue;
            const size_t bytes = size_t(m_Batch.m_Widths[i]) * size_t(m_Batch.m_Heights[i]) *
                                 size_t(m_Batch.m_BytesPerPixel[i]);
            // The value so far, mixed with the name's hash, seeds the next hash. Names, samples
            // and their order therefore all count, and the value runs on over several saves.
            m_uFingerprint = qHashBits(m_Batch.m_Buffers[i], bytes, m_uFingerprint ^ qHash(m_Batch.m_Names[i]));
        }
        m_Batch.Clear();
        return true;
    }
    m_Batch.Save();
    return true;
}

template <class T_BUFFER>
void CSePa_BufferContainer<T_BUFFER>::tCheckPendingFiles(CSePa_LoadBudget &budget) const
{
    // A buffer cleared on first use takes no memory until its samples are
    // touched: everything here happens before, so sizes from a damaged or
    // crafted project cost neither memory nor time.
    quint64 total = 0;
    for (const auto &[name, buffer] : m_vecPendingFiles)
        total += quint64(buffer->GetSize().width()) * quint64(buffer->GetSize().height()) * T_BUFFER::kBytesPerPixel;
    // The whole list is charged as one sum, so buffers that would fit singly are refused when they
    // do not fit together.
    if (!budget.Take(total)) {
        SePa_LogLine(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::tCheckPendingFiles() -> %1 to load exceed "
                                    "the memory -> Refusing the load.")
                         .arg(FormatMemorySize(total)));
        throw CSePa_ExceptionNotEnoughMemory();
    }
    for (const auto &[name, buffer] : m_vecPendingFiles)
        tCheckFileHolds(name, buffer->GetSize());
}

template <class T_BUFFER>
void CSePa_BufferContainer<T_BUFFER>::tCheckFileHolds(const QString &name, const QSize &size)
{
    // A 100 x 50 mask needs 10,000 bytes, an image of that size 30,000.
    const EDataFiles files = CheckDataFiles(name, int64_t(size.width()) * size.height() * T_BUFFER::kBytesPerPixel);
    if (files == EDataFiles::eHeld)
        return;
    SePa_LogLine(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::tCheckPendingFiles() -> %1 does not hold "
                                "%2/%3 -> Refusing the load.")
                     .arg(name)
                     .arg(size.width())
                     .arg(size.height()));
    if (files == EDataFiles::eNotAFile)
        throw CSePa_ExceptionDataFileMissing();
    throw CSePa_ExceptionDataFileShort();
}

template <class T_BUFFER>
bool CSePa_BufferContainer<T_BUFFER>::LoadPendingFiles(CSePa_LoadBudget *budget)
{
    if (m_vecPendingFiles.isEmpty())
        return false;
    // A caller can pass one budget to several loads; without one, the list is checked against a
    // fresh budget of its own.
    if (budget) {
        tCheckPendingFiles(*budget);
    } else {
        CSePa_LoadBudget own;
        tCheckPendingFiles(own);
    }
    // This must follow the check: it calls GetData on each buffer, which touches the samples and
    // makes their memory real.
    tPrepareBatch();
    m_Batch.Load();
    return true;
}

// A container for a further buffer type needs its own instantiation here, as the member bodies are
// not in the header.
template class CSePa_BufferContainer<TSePa_MaskBuffer>;
template class CSePa_BufferContainer<TSePa_ImageBuffer>;
