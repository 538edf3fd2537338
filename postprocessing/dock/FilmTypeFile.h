// The film-type table and the film-type file it is read from. A film type is
// a named film look of 25 numbers that the pipeline applies to the whole
// image in one step; the file lies in the "settings" folder beside the
// program and is read once, when the post-processing dock is built.
#pragma once

#include "engine/pipeline/postprocessing/PostProcessingSettings.h"

class QComboBox;
class QString;
class QIODevice;

// The most film types the table holds; later entries of the file are ignored.
constexpr int kMaxFilmTypes = 512;

// One film type: its 25 values in the order of kFilmTypeAttributes (the
// order the pipeline's film-type step reads them in).
struct SFilmType
{
    SFilmTypeRow fValues{};

    // The graining slider's default when this film type is chosen.
    float grainStrength() const { return fValues[kGrainStrengthIndex]; }
    static constexpr int kGrainStrengthIndex = 6;
};

// The file's attribute names of the 25 values, in field order.
extern const char *const kFilmTypeAttributes[kFilmTypeValueCount];

// Reads the film types of `device` (already open or not; it is opened for
// reading when needed) into `combo` and `table`: every "operator" element
// below the document element with visible "1" and version 300 at most is an
// entry; one whose name contains "Separator" adds a separator line, any
// other a row with its name as text and its film-type index as item data,
// and its values into table[index] (missing or unreadable values read as
// 0). At most `capacity` film types are taken; once they are read, every
// later entry is ignored, separators included. A device that cannot be
// opened reads as an empty document. Logs the parser's error and the names
// read. Returns the number of film types read.
int ReadFilmTypeFile(QIODevice &device, QComboBox *combo, SFilmType *table, int capacity);

// The film-type file beside the running program.
QString FilmTypeFilePath();
