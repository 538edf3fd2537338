// The FreeImage format of an exposure's file, for reading it again.
#pragma once

#include <FreeImage.h>

class QByteArray;

// The format by the file's contents, else by its name; FIF_UNKNOWN when
// FreeImage cannot read it or the path is not a regular file. `encodedPath` is the path in the file system's
// encoding (QFile::encodeName), as FreeImage's 8-bit path functions take it.
FREE_IMAGE_FORMAT ReadableFileFormat(const QByteArray &encodedPath);
