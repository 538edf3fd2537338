// A list of buffers saved to or loaded from their data files in one call, on
// the main window's file workers. Entry i of the five arrays describes one
// buffer; the owner fills them entry by entry. Up to 256 entries live
// without a heap allocation.
#pragma once

#include <QString>
#include <QVarLengthArray>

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
