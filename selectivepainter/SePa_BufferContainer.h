// The base of the painter's two containers (masks and composite images): a
// fixed set of buffers at one common size. It records whether the buffers
// exist and at which size, keeps every buffer aligned with the picture
// through the five geometry operations, and writes or reads the data files of
// the occupied buffers in one batch. The derived container owns the buffers
// and visits them in its tPerform... hooks.
#pragma once

#include "gui/toolkit/DataBufferBatch.h"
#include "selectivepainter/SePa_Buffer.h"

#include <QPair>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVarLengthArray>

#include <cstdint>

class QObject;
class CSePa_LoadBudget;

// A crop in picture pixels, right and bottom exclusive, as the series'
// geometry edits pass it.
struct SSePa_CropRect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// One geometry step of one buffer.
enum ESePa_Task : int32_t
{
    eTASK_CROP = 0,
    eTASK_MIRROR = 1,
    eTASK_FLIP = 2,
    eTASK_ROTATE_LEFT = 3,
    eTASK_ROTATE_RIGHT = 4,
};

template <class T_BUFFER>
class CSePa_BufferContainer
{
public:
    explicit CSePa_BufferContainer(QObject *owner);
    virtual ~CSePa_BufferContainer();
    CSePa_BufferContainer(const CSePa_BufferContainer &) = delete;
    CSePa_BufferContainer &operator=(const CSePa_BufferContainer &) = delete;

    bool IsCreated() const { return m_bCreated; }
    const QSize &GetSize() const { return m_Size; }

    // While on, a save writes no data file: the samples it would write are
    // folded into Fingerprint() instead, so that the settings and samples
    // of a save can be compared with those of an earlier one. Turning it on
    // starts the fingerprint anew.
    void SetFingerprintOnly(bool on);
    size_t Fingerprint() const { return m_uFingerprint; }

    // Each transforms every buffer and leaves the container created at the
    // new size; nothing happens while it is not created. `slotFilter` picks
    // one composite slot of the image container (-1 or above 7: all); the
    // mask container ignores it. They throw
    // Helper::CExceptionInvalidParameter for an empty crop or a container
    // size below 1 x 1; buffers transformed before stay transformed.
    void Crop(int slotFilter, const SSePa_CropRect &crop);
    void Mirror(int slotFilter);
    void Flip(int slotFilter);
    void RotateLeft(int slotFilter);
    void RotateRight(int slotFilter);

    // "folder/prefixNN.dat" with the slot as two digits.
    static QString DataFileName(const QString &folder, const QString &prefix, int slot);

protected:
    // The end of the derived create: the buffers exist at `size`.
    void SetCreated(const QSize &size);
    // The end of the derived destroy, after it counted what it freed.
    void CommitDestroy();
    // A buffer of the derived create at `size`, its record reset, counted
    // for the log line (throws like Helper::CImageBuffer::Create).
    void CreateCounted(T_BUFFER &buffer, const QSize &size, Helper::EClearPolicy policy);
    // A buffer of the derived destroy: emptied with its record reset and
    // counted, when it holds samples.
    void DestroyCounted(T_BUFFER &buffer);
    // Whether `buffer` has the requested size; logged either way.
    bool IsBufferValid(const T_BUFFER &buffer, const QSize &size) const;

    // The derived container calls tPerformTask with its buffers.
    virtual void tPerformCrop(int slotFilter, const QRect &rect, T_BUFFER &scratch) = 0;
    virtual void tPerformMirror(int slotFilter, T_BUFFER &scratch) = 0;
    virtual void tPerformFlip(int slotFilter, T_BUFFER &scratch) = 0;
    virtual void tPerformRotateLeft(int slotFilter, T_BUFFER &scratch) = 0;
    virtual void tPerformRotateRight(int slotFilter, T_BUFFER &scratch) = 0;

    // One buffer of a geometry operation: an occupied buffer ends up
    // transformed, an unoccupied one that held samples ends up empty at the
    // scratch buffer's size (cleared on first use when its policy says so),
    // one that never held samples is left alone. `rect` is read by crops only.
    void tPerformTask(int32_t task, const QRect &rect, T_BUFFER &scratch, T_BUFFER &buffer);

    // The data files of one save or load: empty the lists, add one pair per
    // occupied buffer, then transfer them all in one batch.
    void ClearPendingFiles();
    void AddPendingFile(const QString &fileName, T_BUFFER *buffer);
    // False without a batch call when no pair was added. Throws
    // Helper::CExceptionIOFailure when a file cannot be written or read whole;
    // a load also, before any buffer's samples are touched, when all of the
    // buffers together exceed what is left of `budget`
    // (CSePa_ExceptionNotEnoughMemory), or a buffer's data files are missing
    // (CSePa_ExceptionDataFileMissing) or do not hold exactly its bytes
    // (CSePa_ExceptionDataFileShort). Without a budget the load has its own.
    bool SavePendingFiles();
    bool LoadPendingFiles(CSePa_LoadBudget *budget = nullptr);
    void tCheckPendingFiles(CSePa_LoadBudget &budget) const;
    // Throws the refusal of tCheckPendingFiles when the data files `name`
    // do not hold one buffer of `size`; touches no buffer, so a load can ask
    // it before it makes buffers of a size a project only announces.
    static void tCheckFileHolds(const QString &name, const QSize &size);
    // Fills the batch from the pending pairs (zero-filling a buffer whose
    // clear on first use is still due); throws Helper::CExceptionIOFailure
    // when there is none.
    void tPrepareBatch();

    QObject *m_pOwner = nullptr;
    bool m_bCreated = false;
    QSize m_Size{0, 0};
    // The target of one geometry operation, empty between operations.
    T_BUFFER m_Scratch;
    SDataBufferBatch m_Batch;
    QVarLengthArray<QPair<QString, T_BUFFER *>, 256> m_vecPendingFiles;
    // Buffers and bytes of the last create or destroy, for its log line.
    quint64 m_iNumBuffers = 0;
    quint64 m_iNumBytes = 0;
    bool m_bFingerprintOnly = false;
    size_t m_uFingerprint = 0;

private:
    // Steps 3 to 7 of the four whole-picture operations.
    void Transform(int32_t task, int slotFilter, const QSize &targetSize, const QRect &rect);
};

extern template class CSePa_BufferContainer<TSePa_MaskBuffer>;
extern template class CSePa_BufferContainer<TSePa_ImageBuffer>;
