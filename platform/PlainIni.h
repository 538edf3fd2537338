// Reading INI files that may come from outside the program: profiles,
// presets, add-on packages, projects and the rest a user can be handed.
//
// QSettings' own INI reader gives any "@Variant(...)" value to QDataStream,
// which decodes whatever type the file names (a bitmap, which needs a GUI
// application and aborts without one; a list or text whose length field
// claims gigabytes). Such files are read in the format below instead: the
// same file syntax, with the values limited to plain text, numbers, lists
// of texts and the few typed forms the program itself writes. Any other
// typed value is left out, as if its key were missing.
#pragma once

#include <QSettings>

namespace platform
{

// The format to give QSettings for reading. It reads what QSettings' INI
// format writes back exactly for the program's own value types: texts,
// numbers and switches (as text), lists of texts, an empty list
// ("@Invalid()"), "@ByteArray", "@String", "@Rect", "@Size", "@Point", and
// of the streamed values only a QPointF, a QColor (where the GUI types are
// linked) and an unsigned list, each checked against its exact length.
// Writing in this format fails: a file is updated in PlainIniEditFormat().
QSettings::Format PlainIniFormat();

// The format to give QSettings for updating a file that may come from
// outside: the old file is read as in PlainIniFormat() (a typed value the
// program never writes is left out), and the whole file is written anew in
// the syntax of QSettings::IniFormat, so that either format reads it back.
// QSettings::IniFormat itself would parse the old file with Qt's reader on
// every sync.
QSettings::Format PlainIniEditFormat();

} // namespace platform
