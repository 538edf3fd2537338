// The named pictures: every picture the program loads by name that is
// neither a texture nor an icon of the silk set, drawn by code. One list for
// the generator that writes them and for the tests that check them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QImage;

enum class EPictureFolder
{
    Resources, // compiled in, read as ":/<path>"
    Program,   // beside the program, read as "<program folder>/<path>"
};

struct SNamedPicture
{
    EPictureFolder folder;
    std::string path; // relative, with ".png"
    int width;
    int height;
    bool alpha; // drawn with transparency (ARGB32), else opaque (RGB32)
};

const std::vector<SNamedPicture> &NamedPictureList();

// The picture at its size; a null image for an unknown path.
QImage MakeNamedPicture(const SNamedPicture &picture);

// FNV-1a over the pixels in reading order: R, G, B (and A for pictures with
// transparency) of each pixel, so the sum does not depend on how a file
// stores them.
uint64_t NamedPictureChecksum(const QImage &image, bool alpha);
