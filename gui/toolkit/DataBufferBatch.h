// A list of buffers saved to or loaded from their data files in one call, on
// the main window's file workers. Entry i of the five arrays describes one
// buffer; the owner fills them entry by entry. Up to 256 entries live
// without a heap allocation.
#pragma once

#include <QString>
#include <QVarLengthArray>

#include <cstdint>

class MainWindowServices;

struct SDataBufferBatch
{
    QVarLengthArray<QString, 256> m_Names;  // data file paths
    QVarLengthArray<void *, 256> m_Buffers; // null entries are skipped
    QVarLengthArray<int, 256> m_Widths;
    QVarLengthArray<int, 256> m_Heights;
    QVarLengthArray<int, 256> m_BytesPerPixel; // a file holds w x h x bpp bytes

    SDataBufferBatch();
    // Empties the arrays and keeps their storage.
    void Clear();
    // Both block until every file is done. They throw
    // Helper::CExceptionIOFailure for an empty batch, arrays of different
    // lengths (without asking the main window) or a failed transfer; the
    // arrays stay as they are.
    void Save() const;
    void Load() const;

private:
    using TransferFunction = int (MainWindowServices::*)(int, const QString *, void *const *, const int *,
                                                         const int *, const int *);
    void Transfer(TransferFunction transfer) const;
};

// What the data files of `path` hold, as the block reader takes them: its
// chunk files (the path itself, then the path with 1, 2 ... appended, while
// they are regular files) with their sizes, or with the compress-data
// setting on, the lengths their chunks announce. A compressed chunk that
// announces more than its size can inflate to is short. Reads at most four
// bytes of a chunk and allocates nothing, so a loader can check a size read
// from a project before a buffer of that size is touched.
enum class EDataFiles
{
    eHeld,     // exactly the bytes asked for
    eNotAFile, // the first chunk is missing, or a chunk is no regular file
    eShort,    // the chunks hold (or announce) other than the bytes asked for
};
EDataFiles CheckDataFiles(const QString &path, int64_t bytes);
