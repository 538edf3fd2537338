// A non-owning view on a 16-bit plane: a pointer and the plane's size.
#pragma once

#include <QSize>

#include <cstdint>

struct SImageView
{
    uint16_t *m_pData = nullptr;
    QSize m_Size{0, 0};

    SImageView() = default;
    SImageView(uint16_t *data, const QSize &size) : m_pData(data), m_Size(size) {}

    void Assign(uint16_t *data, const QSize &size)
    {
        m_pData = data;
        m_Size = size;
    }
    void Clear() { Assign(nullptr, QSize(0, 0)); }
    bool IsValid() const { return m_pData && m_Size.width() > 0 && m_Size.height() > 0; }
};
