// The pixel data of an exposure beside a project: data blocks stored as chunk
// files (the path itself, then the path with 1, 2 ... appended), each raw or
// through qCompress by the engine's compress-data setting, and the lossy
// storage transform of an RGB16 image chosen by the main window's save mode
// (bits 1 byte planes, 2 halved horizontal differences, 4 planar 8x8 cosine
// transform, 8 the same with zigzag regrouping). No header is written: the
// caller knows the length, and writer and reader must agree on the settings.
#pragma once

#include <QString>

#include <cstdint>

class CExposure;

// Largest chunk: one chunk must fit a Qt byte array.
constexpr int64_t kDataChunkLimit = 0x6FFFFFFF;

// Writes bytes offset..offset+length-1 of `data` to `path`, compressed when
// the compress-data setting is on, through a temporary file moved into place.
// 0 on success; 1 when the file cannot be opened, a write falls short or the
// file cannot be completed (the old file then stays).
int WriteDataChunk(const uint8_t *data, int64_t offset, int64_t length, const QString &path);
// Writes `length` bytes as the chunk files of `path`: one after another, or
// with "compression/multithreadcompression" on in min(threads, 8) chunks on
// worker threads. Length 0 writes one empty chunk. 0 on success, 1 when any
// chunk failed (the others are still written).
int WriteDataBlock(const uint8_t *data, int64_t length, const QString &path);
// Fills `length` bytes of `buffer` from the chunk files of `path`. Stops with
// false at a chunk that is missing, empty, not a regular file (a FIFO would
// block), does not decompress or holds more than remains; it never writes
// past `length` and never allocates more than the compressed chunk's size.
bool ReadDataBlock(uint8_t *buffer, int64_t length, const QString &path);

// The storage transform of a width x height RGB16 image in place and its
// inverse, by the bits of `saveMode`. False, with the image unchanged, when
// the work buffer cannot be had.
bool EncodeExposureImage(uint16_t *image, int width, int height, int saveMode);
bool DecodeExposureImage(uint16_t *image, int width, int height, int saveMode);

// Encodes the image, writes it as the data block of `path` and decodes it
// again with the same work buffer, so memory then holds exactly what reading
// the file gives back. 1 (image unchanged) when the work buffer cannot be
// had, else the block write's result.
int WriteEncodedImage(uint16_t *image, int width, int height, int saveMode, const QString &path);

// One 16-bit plane through the 8x8 cosine transform and back, full blocks
// only; destination positions outside full blocks are not touched.
void ForwardDct8x8(const uint16_t *source, uint16_t *destination, int width, int height);
void InverseDct8x8(const uint16_t *source, uint16_t *destination, int width, int height);

// An exposure's data files: the full-size image (not for a synthetic
// exposure, encoded with the current save mode while the compress-data
// setting is on, and decoded again afterwards, so memory holds what the file
// gives back) and the full-size weight map. Returns the OR of the failure
// flags (0 success).
int WriteExposureDataFiles(CExposure &exposure, const QString &imagePath, const QString &weightPath);
// Reads them back; false when a file was missing or short or the image
// could not be decoded.
bool ReadExposureDataFiles(CExposure &exposure, const QString &imagePath, const QString &weightPath);

// Test seam: replaces the function that writes a chunk's bytes into its open
// file (null restores the plain write). Returns the bytes written.
using DataChunkWriteFunction = int64_t (*)(class QIODevice &file, const char *data, int64_t size);
void SetDataChunkWriteFunction(DataChunkWriteFunction function);
