/*
 * Plays the image editor for a filter plug-in: it holds an image in memory and serves pieces of it
 * through the record's procedures. Each advanceState call first writes the previous output chunk
 * back into the image, then logs the new request, checks it and hands out copies of the pixels
 * asked for. The procedures take no context argument, so they reach the host through s_current,
 * and the host built last is the one served. Setters can make it refuse a request, report a cancel
 * or hand out a short row length or a null pointer.
 */
#include "platform/filterhost/TestHost.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>

namespace filterhost
{

CTestHost *CTestHost::s_current = nullptr;

CTestHost::CTestHost(int16_t imageMode, int32_t width, int32_t height, int16_t planes, int32_t depth,
                     bool bigDocument)
    : m_width(width), m_height(height), m_planes(planes), m_bytesPerSample(depth / 8)
{
    // Planes are interleaved and rows carry no padding; the index computations below rely on this
    // layout.
    m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(planes) *
                        static_cast<size_t>(std::max(m_bytesPerSample, 1)),
                    0);
    m_record.imageMode = imageMode;
    m_record.planes = planes;
    m_record.depth = depth;
    // The 16-bit fields stop at 32767: a height of 40000 reads 32767 here and in full only in
    // imageSize32, which the plug-in gets when bigDocument is set.
    m_record.imageSize.v = static_cast<int16_t>(std::min<int32_t>(height, 32767));
    m_record.imageSize.h = static_cast<int16_t>(std::min<int32_t>(width, 32767));
    m_record.inLayerPlanes = planes;
    m_record.outLayerPlanes = planes;
    m_record.advanceState = &CTestHost::AdvanceState;
    m_record.abortProc = &CTestHost::Abort;
    if (bigDocument) {
        m_bigDocument.imageSize32.v = height;
        m_bigDocument.imageSize32.h = width;
        m_record.bigDocumentData = &m_bigDocument;
    }
    s_current = this;
}

CTestHost::~CTestHost()
{
    // A newer host may have taken over s_current; destroying an older one must not detach it.
    if (s_current == this)
        s_current = nullptr;
}

void CTestHost::SetSample(int32_t x, int32_t y, int plane, double value)
{
    // With width 10, 3 planes and 16-bit samples, x 2, y 1, plane 1 gives (1 * 10 + 2) * 3 + 1 =
    // 37, so byte 74. The coordinates must lie inside the image.
    const size_t index = (static_cast<size_t>(y) * m_width + x) * m_planes + plane;
    uint8_t *at = m_pixels.data() + index * m_bytesPerSample;
    if (m_bytesPerSample == 1) {
        *at = static_cast<uint8_t>(value);
    } else if (m_bytesPerSample == 2) {
        const uint16_t v = static_cast<uint16_t>(value);
        std::memcpy(at, &v, 2);
    } else {
        const float v = static_cast<float>(value);
        std::memcpy(at, &v, 4);
    }
}

double CTestHost::Sample(int32_t x, int32_t y, int plane) const
{
    const size_t index = (static_cast<size_t>(y) * m_width + x) * m_planes + plane;
    const uint8_t *at = m_pixels.data() + index * m_bytesPerSample;
    if (m_bytesPerSample == 1)
        return *at;
    if (m_bytesPerSample == 2) {
        uint16_t v;
        std::memcpy(&v, at, 2);
        return v;
    }
    float v;
    std::memcpy(&v, at, 4);
    return v;
}

void CTestHost::RefuseRequest(int index, int16_t code)
{
    // Counts from 0 over the logged requests, which include refused and invalid ones.
    m_refuseIndex = index;
    m_refuseCode = code;
}

void CTestHost::AbortAfter(int requests)
{
    // 0 cancels from the start, 2 once two requests are logged, a negative value never.
    m_abortAfter = requests;
}

void CTestHost::ShortenOutputRows(int32_t bytes)
{
    // Only the reported outRowBytes shrinks; the buffer and Commit keep the full row length.
    m_outRowShortage = bytes;
}

void CTestHost::ServeNullData()
{
    m_nullData = true;
}

void CTestHost::RemoveAdvanceState()
{
    m_record.advanceState = nullptr;
}

SRect32 CTestHost::CurrentRect(bool output) const
{
    // Both must hold: the host offered the 32-bit fields and the plug-in switched to them.
    const bool wide = m_record.bigDocumentData && m_record.bigDocumentData->pluginUsing32BitCoordinates;
    if (wide)
        return output ? m_bigDocument.outRect32 : m_bigDocument.inRect32;
    const SRect16 &r = output ? m_record.outRect : m_record.inRect;
    return SRect32{r.top, r.left, r.bottom, r.right};
}

void CTestHost::Commit()
{
    if (!m_haveOutput)
        return;
    // Cleared first, so a chunk is written once and a request that fails afterwards leaves nothing
    // pending.
    m_haveOutput = false;
    const SRect32 &r = m_output.rect;
    const int planes = m_output.hiPlane - m_output.loPlane + 1;
    const size_t pixelBytes = static_cast<size_t>(planes) * m_bytesPerSample;
    for (int32_t y = r.top; y < r.bottom; ++y)
        for (int32_t x = r.left; x < r.right; ++x) {
            const uint8_t *from = m_outBuffer.data() +
                                  (static_cast<size_t>(y - r.top) * (r.right - r.left) + (x - r.left)) * pixelBytes;
            uint8_t *to = m_pixels.data() + ((static_cast<size_t>(y) * m_width + x) * m_planes + m_output.loPlane) *
                                                m_bytesPerSample;
            std::memcpy(to, from, pixelBytes);
        }
}

int16_t CTestHost::Serve()
{
    // Runs before the checks, so even a refused or empty request writes the previous chunk back.
    Commit();
    SChunkRequest request;
    request.rect = CurrentRect(false);
    request.loPlane = m_record.inLoPlane;
    request.hiPlane = m_record.inHiPlane;
    const int index = static_cast<int>(m_requests.size());
    m_requests.push_back(request);
    if (index == m_refuseIndex)
        return m_refuseCode;

    // A request outside the image is an error of the plug-in, not of the host.
    const SRect32 &r = request.rect;
    if (r.top < 0 || r.left < 0 || r.bottom > m_height || r.right > m_width || r.top >= r.bottom ||
        r.left >= r.right || request.loPlane < 0 || request.hiPlane >= m_planes || request.loPlane > request.hiPlane)
        return kParameterError;
    // hiPlane is inclusive: planes 0 to 2 are three planes.
    const int planes = request.hiPlane - request.loPlane + 1;
    const size_t pixelBytes = static_cast<size_t>(planes) * m_bytesPerSample;
    const size_t rowBytes = static_cast<size_t>(r.right - r.left) * pixelBytes;
    m_inBuffer.assign(rowBytes * (r.bottom - r.top), 0);
    for (int32_t y = r.top; y < r.bottom; ++y)
        for (int32_t x = r.left; x < r.right; ++x)
            std::memcpy(m_inBuffer.data() + (y - r.top) * rowBytes + (x - r.left) * pixelBytes,
                        m_pixels.data() +
                            ((static_cast<size_t>(y) * m_width + x) * m_planes + request.loPlane) * m_bytesPerSample,
                        pixelBytes);
    // The output rows start as the image's own, so that a plug-in that only
    // reads leaves the image as it was.
    m_outBuffer = m_inBuffer;
    // These pointers hold only until the next request that passes the checks, which refills both
    // buffers.
    m_record.inData = m_nullData ? nullptr : m_inBuffer.data();
    m_record.inRowBytes = static_cast<int32_t>(rowBytes);
    m_record.outData = m_outBuffer.data();
    m_record.outRowBytes = static_cast<int32_t>(rowBytes) - m_outRowShortage;
    m_output.rect = CurrentRect(true);
    m_output.loPlane = m_record.outLoPlane;
    m_output.hiPlane = m_record.outHiPlane;
    // Output is kept only when its rectangle and planes equal the input's, because the output
    // buffer has the input's size and layout; otherwise the next Commit writes nothing.
    m_haveOutput = m_output.rect.top == r.top && m_output.rect.left == r.left && m_output.rect.bottom == r.bottom &&
                   m_output.rect.right == r.right && m_output.loPlane == request.loPlane &&
                   m_output.hiPlane == request.hiPlane;
    return kNoError;
}

int16_t CTestHost::AdvanceState()
{
    return s_current ? s_current->Serve() : kParameterError;
}

uint8_t CTestHost::Abort()
{
    if (!s_current || s_current->m_abortAfter < 0)
        return 0;
    return static_cast<int>(s_current->m_requests.size()) >= s_current->m_abortAfter ? 1 : 0;
}

PluginMainProc CTestHost::LoadPlugin(const std::string &path, void **library)
{
    // RTLD_NOW makes an unresolved function fail the load here rather than at its first call. The
    // handle goes to the caller even when PluginMain is not found, and the plug-in stays loaded
    // until the caller closes it.
    void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library)
        *library = handle;
    if (!handle)
        return nullptr;
    return reinterpret_cast<PluginMainProc>(dlsym(handle, "PluginMain"));
}

} // namespace filterhost
