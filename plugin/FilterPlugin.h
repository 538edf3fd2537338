// The plug-in's state between the host's calls, and the transfer of the
// host's image to and from the temporary images of the hand-over: a binary
// 16-bit "P6" or a float "PF" file with a line-based header, top row first.
// The image is never held whole: one chunk of at most 1000 pixels of one row
// is in flight at a time.
#pragma once

#include "platform/filterhost/FilterRecord.h"
#include "plugin/PixelConverters.h"

#include <cstdint>
#include <memory>
#include <string>

// Classifies the host's image into a pixel kind (0: not supported).
EPixelKind ClassifyImage(const filterhost::SFilterRecord *record);

// Shows a warning to the user (no parent window, no caption). The platform
// installs the real box; by default the text goes to the standard error.
using WarningBoxFunction = void (*)(const char *text);
void SetWarningBoxFunction(WarningBoxFunction function);

// The warning shown when the host cannot serve image chunks ("^1": the version).
constexpr char kHostTooOldText[] = "This plug-in requires Adobe Photoshop\xC2\xAE ^1 or later functionality.";

class CFilterPlugin
{
public:
    CFilterPlugin();

    // Writes header and pixels of the host image into the open export file.
    int16_t WriteExportImage();
    // Reads and checks the header of the open import file and hands its
    // pixels to the host.
    int16_t ReadImportImage();
    // 0, or -128 when the host's abort procedure reports a cancel.
    int16_t TestAbort() const;

    int16_t *m_pResult = nullptr;
    filterhost::SFilterRecord *m_pFilterRecord = nullptr;
    int32_t m_iPluginType = 1; // filter
    int m_iExportFile = -1;
    int m_iImportFile = -1;
    std::unique_ptr<IConvertBuffer> m_pConverter;
    // Full paths; never cut, whatever their length.
    std::string m_strExportImagePath;
    std::string m_strImportImagePath;
    std::string m_strHandOverFilePath;

    // The whole hand-over of the start selector: export image, hand-over
    // file, the program's run, the processed image back into the host.
    void Start();
    // Writes Data.lif beside the export image.
    int16_t WriteHandoverFile();
    // Prepare: the image kind is checked, 32-bit coordinates are claimed.
    int16_t Prepare();
    // Empties the host's rectangles.
    int16_t Finish();
    // Stores the first non-zero code of a call in the host's result; true
    // when `code` is 0.
    bool Keep(int16_t code);
    // Frees what a run held (paths, converter): the state itself lives in
    // memory the host owns and never destroys.
    void ReleaseRunState();

private:
    // The converter of a transfer; the chunk width and the host channels.
    int16_t SetUpConverter(bool exporting, uint32_t &chunkPixels, uint32_t &hostChannels);
    bool UsesBigCoordinates() const;
    void ImageSize(int32_t &width, int32_t &height) const;
    void SetHostRects(const filterhost::SRect32 &rect, int16_t planes);
    int16_t RequestChunk(const filterhost::SRect32 &rect, int16_t planes);
    int16_t HandChunkToHost(const filterhost::SRect32 &rect, int16_t planes, uint32_t pixels);
    int16_t WriteHeaderLine(const char *format, const char *text, int32_t value);
    int16_t ReadHeader(SPnmHeader &header);
};
