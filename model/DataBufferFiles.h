// Large working buffers (the selective painter's masks kept with a project,
// and the like) saved to and loaded from their data files, one alignment
// worker per file, all files of a batch at once.
#pragma once

class QString;

// Writes every entry whose buffer is not null: bytesPerPixel[i] x widths[i] x
// heights[i] bytes of buffers[i] as the data file paths[i]. 0 when every file
// was written, 1 when any failed (the others stay written), -2 when an array
// is missing.
int MT_SaveDataBuffer(int count, const QString *paths, void *const *buffers, const int *widths, const int *heights,
                      const int *bytesPerPixel);
// Reads every entry whose buffer is not null from its data file. 0 when every
// file was read whole, 1 when any was missing, short or damaged, -2 when an
// array is missing.
int MT_LoadDataBuffer(int count, const QString *paths, void *const *buffers, const int *widths, const int *heights,
                      const int *bytesPerPixel);
