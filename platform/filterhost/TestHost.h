// A host for filter plug-ins that lives in memory, for tests and benchmarks:
// it holds an image of any mode and depth, serves the rows a plug-in asks
// for through the advance-state procedure, takes the rows it hands back,
// records every request and can refuse, cancel or misbehave on cue. One host
// is current at a time (the procedures have no arguments); the plug-in is
// called from one thread.
#pragma once

#include "platform/filterhost/FilterRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace filterhost
{

struct SChunkRequest
{
    SRect32 rect;
    int16_t loPlane = 0;
    int16_t hiPlane = 0;
};

class CTestHost
{
public:
    // An image of `planes` interleaved samples of `depth` bits (8, 16 or 32)
    // per pixel; samples start at zero.
    CTestHost(int16_t imageMode, int32_t width, int32_t height, int16_t planes, int32_t depth,
              bool bigDocument = true);
    ~CTestHost();
    CTestHost(const CTestHost &) = delete;
    CTestHost &operator=(const CTestHost &) = delete;

    SFilterRecord &Record() { return m_record; }
    SBigDocumentData &BigDocument() { return m_bigDocument; }

    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    int16_t Planes() const { return m_planes; }
    int BytesPerSample() const { return m_bytesPerSample; }
    // The image: rows top first, `planes` samples a pixel.
    std::vector<uint8_t> &Pixels() { return m_pixels; }
    // Sample access in the image's own type.
    void SetSample(int32_t x, int32_t y, int plane, double value);
    double Sample(int32_t x, int32_t y, int plane) const;

    // Every advance-state request so far.
    const std::vector<SChunkRequest> &Requests() const { return m_requests; }
    // Takes over the rows of the last request (the host does this at the next
    // request, and when the plug-in's call returns).
    void Commit();

    // Cues: the request with this index (0-based) answers `code`; the abort
    // procedure reports a cancel once this many requests were served; the
    // output row length is this many bytes short; no advance-state procedure.
    void RefuseRequest(int index, int16_t code);
    void AbortAfter(int requests);
    void ShortenOutputRows(int32_t bytes);
    void RemoveAdvanceState();
    // Serves requests with no input data (a host that lost its buffer).
    void ServeNullData();

    // Loads a plug-in library and finds its entry point; null when it cannot.
    static PluginMainProc LoadPlugin(const std::string &path, void **library);

private:
    static int16_t AdvanceState();
    static uint8_t Abort();
    int16_t Serve();
    SRect32 CurrentRect(bool output) const;

    static CTestHost *s_current;

    SFilterRecord m_record;
    SBigDocumentData m_bigDocument;
    int32_t m_width;
    int32_t m_height;
    int16_t m_planes;
    int m_bytesPerSample;
    std::vector<uint8_t> m_pixels;
    std::vector<uint8_t> m_inBuffer;
    std::vector<uint8_t> m_outBuffer;
    std::vector<SChunkRequest> m_requests;
    bool m_haveOutput = false;
    SChunkRequest m_output;
    int m_refuseIndex = -1;
    int16_t m_refuseCode = 0;
    int m_abortAfter = -1;
    int32_t m_outRowShortage = 0;
    bool m_nullData = false;
};

} // namespace filterhost
