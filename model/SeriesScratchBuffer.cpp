/*
 * Counts the users of one heap block: an Acquire without a block tries to allocate it, even after
 * an earlier failure, and the last Release frees it.
 */
#include "model/SeriesScratchBuffer.h"

#include <new>

CSeriesScratchBuffer::~CSeriesScratchBuffer()
{
    delete[] m_pBuffer;
}

bool CSeriesScratchBuffer::Acquire()
{
    if (!m_pBuffer)
        m_pBuffer = new (std::nothrow) unsigned char[kBytes];
    ++m_iUsers;
    return m_pBuffer != nullptr;
}

unsigned CSeriesScratchBuffer::Release()
{
    if (m_iUsers == 0)
        return 0;
    if (--m_iUsers == 0) {
        delete[] m_pBuffer;
        m_pBuffer = nullptr;
    }
    return m_iUsers;
}
