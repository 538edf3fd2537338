#include "gui/toolkit/DataBufferBatch.h"

#include "gui/toolkit/HelperExceptions.h"
#include "gui/toolkit/MainWindowServices.h"

namespace
{
// The entry count when the five arrays describe the same entries, else 0.
int ConsistentCount(const SDataBufferBatch &batch)
{
    const qsizetype n = batch.m_Names.size();
    if (n <= 0 || batch.m_Buffers.size() != n || batch.m_Widths.size() != n || batch.m_Heights.size() != n ||
        batch.m_BytesPerPixel.size() != n)
        return 0;
    return static_cast<int>(n);
}
} // namespace

SDataBufferBatch::SDataBufferBatch() { Clear(); }

void SDataBufferBatch::Clear()
{
    m_Names.resize(0);
    m_Buffers.resize(0);
    m_Widths.resize(0);
    m_Heights.resize(0);
    m_BytesPerPixel.resize(0);
}

void SDataBufferBatch::Save() const { Transfer(&MainWindowServices::MT_SaveDataBuffer); }

void SDataBufferBatch::Load() const { Transfer(&MainWindowServices::MT_LoadDataBuffer); }

void SDataBufferBatch::Transfer(TransferFunction transfer) const
{
    const int n = ConsistentCount(*this);
    if (n == 0 || (MainWindowServices::Get().*transfer)(n, m_Names.constData(), m_Buffers.constData(),
                                                        m_Widths.constData(), m_Heights.constData(),
                                                        m_BytesPerPixel.constData()) != 0)
        throw Helper::CExceptionIOFailure();
}
