// A small derived container for the tests: `count` buffers of one type, the
// first `sized` of them created at the container's size, files named
// "<prefix>NN.dat". The geometry hooks visit every buffer.
#pragma once

#include "selectivepainter/SePa_BufferContainer.h"

#include <memory>
#include <vector>

// Owns a fixed set of buffers and fills in what the base container leaves open: which buffers a
// geometry task reaches and which files a batch covers. Create sizes the first buffers and reports
// the size to the base. Save and Load each rebuild the base's pending list from the occupied
// flags, then let the base run the batch.
template <class T_BUFFER>
class CSePaTestContainer : public CSePa_BufferContainer<T_BUFFER>
{
    using Base = CSePa_BufferContainer<T_BUFFER>;

public:
    CSePaTestContainer(int count, int32_t groupCode, const QString &prefix) : Base(nullptr), m_Prefix(prefix)
    {
        for (int i = 0; i < count; ++i)
            m_Buffers.push_back(std::make_unique<T_BUFFER>(groupCode, i, true));
    }

    void Create(const QSize &size, int sized, Helper::EClearPolicy policy = Helper::eCP_ON_FIRST_USE)
    {
        // Summed afresh so that a second Create does not add to the first. Both totals must be
        // complete before SetCreated, which logs them: two 300 x 200 masks at 2 bytes a pixel make
        // 240000 bytes, shown as 0.2 MB.
        this->m_iNumBuffers = 0;
        this->m_iNumBytes = 0;
        for (int i = 0; i < sized; ++i) {
            m_Buffers[i]->Create(size, policy);
            ++this->m_iNumBuffers;
            this->m_iNumBytes += quint64(size.width()) * size.height() * T_BUFFER::kBytesPerPixel;
        }
        this->SetCreated(size);
    }

    T_BUFFER &Buffer(int i) { return *m_Buffers[i]; }

    bool Save(const QString &folder) { return Collect(folder) && this->SavePendingFiles(); }
    bool Load(const QString &folder) { return Collect(folder) && this->LoadPendingFiles(); }

    using Base::IsBufferValid;

protected:
    void tPerformCrop(int, const QRect &rect, T_BUFFER &scratch) override { Each(eTASK_CROP, rect, scratch); }
    void tPerformMirror(int, T_BUFFER &scratch) override { Each(eTASK_MIRROR, QRect(), scratch); }
    void tPerformFlip(int, T_BUFFER &scratch) override { Each(eTASK_FLIP, QRect(), scratch); }
    void tPerformRotateLeft(int, T_BUFFER &scratch) override { Each(eTASK_ROTATE_LEFT, QRect(), scratch); }
    void tPerformRotateRight(int, T_BUFFER &scratch) override { Each(eTASK_ROTATE_RIGHT, QRect(), scratch); }

private:
    // The hooks drop the index they are given, and one scratch buffer serves the whole set in
    // turn.
    void Each(int32_t task, const QRect &rect, T_BUFFER &scratch)
    {
        for (auto &buffer : m_Buffers)
            this->tPerformTask(task, rect, scratch, *buffer);
    }
    bool Collect(const QString &folder)
    {
        this->ClearPendingFiles();
        // The name carries the buffer's index, not its place in the batch: with only mask 1
        // occupied the single file ends in 01.dat. The list gets plain pointers; m_Buffers keeps
        // ownership.
        for (size_t i = 0; i < m_Buffers.size(); ++i)
            if (m_Buffers[i]->m_pParam->bOccupied)
                this->AddPendingFile(Base::DataFileName(folder, m_Prefix, int(i)), m_Buffers[i].get());
        return true;
    }

    QString m_Prefix;
    std::vector<std::unique_ptr<T_BUFFER>> m_Buffers;
};

// The samples of `buffer` (its deferred clear run first); empty without any.
template <class T_BUFFER>
std::vector<uint16_t> Samples(T_BUFFER &buffer)
{
    const QSize size = buffer.GetSize();
    const uint16_t *data = buffer.GetData();
    if (!data)
        return {};
    return std::vector<uint16_t>(data, data + size_t(size.width()) * size.height() * T_BUFFER::kChannels);
}

using CSePaTestMasks = CSePaTestContainer<TSePa_MaskBuffer>;
using CSePaTestImages = CSePaTestContainer<TSePa_ImageBuffer>;
