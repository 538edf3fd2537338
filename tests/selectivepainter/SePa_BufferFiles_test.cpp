// The occupied buffers of a container go to their data files in one batch
// and come back byte for byte; a missing file fails the load, and a
// container with nothing occupied makes no batch call at all.
#include "SePaTestContainer.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/HelperExceptions.h"
#include "gui/toolkit/MainWindowServices.h"
#include "model/DataBufferFiles.h"
#include "tests/support/EngineFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace SePa_BufferFiles_test
{

namespace
{

// Counts batch calls while real files are written and read. The fixture installs two counting
// functions as the data buffer transfers, so a container's Save or Load passes through them on its
// way to the real file routines. The tests fill buffers with a pattern, save them, load them into
// a second container and compare samples, or check that the counters stayed at zero.
int g_iSaveCalls = 0;
int g_iLoadCalls = 0;

int CountingSave(int count, const QString *paths, void *const *buffers, const int *widths, const int *heights,
                 const int *bytesPerPixel)
{
    ++g_iSaveCalls;
    return MT_SaveDataBuffer(count, paths, buffers, widths, heights, bytesPerPixel);
}

int CountingLoad(int count, const QString *paths, void *const *buffers, const int *widths, const int *heights,
                 const int *bytesPerPixel)
{
    ++g_iLoadCalls;
    return MT_LoadDataBuffer(count, paths, buffers, widths, heights, bytesPerPixel);
}

// The unsigned product wraps and its low 16 bits are kept; with seed 0, sample 1 is 31153. The
// factor is odd, so 65536 consecutive samples all differ and a shifted or swapped sample shows up.
// The occupied flag is set because Collect skips buffers without it.
template <class T_BUFFER>
void FillPattern(T_BUFFER &buffer, int seed)
{
    const QSize size = buffer.GetSize();
    uint16_t *data = buffer.GetData();
    for (int i = 0; i < size.width() * size.height() * T_BUFFER::kChannels; ++i)
        data[i] = uint16_t(i * 2654435761u + seed * 40503u);
    buffer.m_pParam->bOccupied = true;
}

class SePaBufferFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        ASSERT_TRUE(m_Folder.isValid());
        // The compression setting outlives a test, so it is kept here for TearDown to put back.
        m_iCompress = MP_UI_GetCompressData();
        // As the program's start installs them.
        SetDataBufferTransfers(&CountingSave, &CountingLoad);
        g_iSaveCalls = g_iLoadCalls = 0;
    }
    void TearDown() override
    {
        MP_UI_SetCompressData(m_iCompress);
        SetDataBufferTransfers(nullptr, nullptr);
    }

    QTemporaryDir m_Folder;
    int m_iCompress = 1;
};

TEST_F(SePaBufferFilesTest, OccupiedBuffersRoundTripWithAndWithoutCompression)
{
    const QSize size(37, 23);
    for (const int compress : {0, 1}) {
        MP_UI_SetCompressData(compress);
        // Each setting gets its own folder, so the second round cannot pass by reading files left
        // by the first.
        const QString folder = m_Folder.filePath(QString::number(compress));
        ASSERT_TRUE(QDir().mkpath(folder));
        CSePaTestMasks masks(2, eGC_MASK_STANDARD, "StandardMask");
        CSePaTestImages images(1, eGC_IMAGE_COMPOSITE, "CompositeImage");
        masks.Create(size, 2);
        images.Create(size, 1);
        FillPattern(masks.Buffer(1), compress); // mask 0 stays unoccupied
        FillPattern(images.Buffer(0), compress + 7);
        ASSERT_TRUE(masks.Save(folder));
        ASSERT_TRUE(images.Save(folder));
        // One data file per occupied buffer (the writer may add numbered
        // part files beside it).
        EXPECT_TRUE(QFile::exists(folder + "/StandardMask01.dat"));
        EXPECT_TRUE(QFile::exists(folder + "/CompositeImage00.dat"));
        EXPECT_FALSE(QFile::exists(folder + "/StandardMask00.dat"));

        CSePaTestMasks maskCopy(2, eGC_MASK_STANDARD, "StandardMask");
        CSePaTestImages imageCopy(1, eGC_IMAGE_COMPOSITE, "CompositeImage");
        maskCopy.Create(size, 2);
        imageCopy.Create(size, 1);
        // Load picks its files by the flags of the receiving container, so the flag must be set
        // before the call; a fresh copy would otherwise queue nothing.
        maskCopy.Buffer(1).m_pParam->bOccupied = true;
        imageCopy.Buffer(0).m_pParam->bOccupied = true;
        ASSERT_TRUE(maskCopy.Load(folder));
        ASSERT_TRUE(imageCopy.Load(folder));
        EXPECT_EQ(Samples(maskCopy.Buffer(1)), Samples(masks.Buffer(1))) << compress;
        EXPECT_EQ(Samples(imageCopy.Buffer(0)), Samples(images.Buffer(0))) << compress;
    }
    // Two rounds times two containers give 4: the count is per batch, not per buffer.
    EXPECT_EQ(g_iSaveCalls, 4);
    EXPECT_EQ(g_iLoadCalls, 4);
}

TEST_F(SePaBufferFilesTest, MissingFileFailsTheLoad)
{
    CSePaTestMasks masks(1, eGC_MASK_STANDARD + 5, "ColorizeMask");
    masks.Create({8, 4}, 1);
    // Nothing was saved to this folder; the flag alone makes Load look for the file.
    masks.Buffer(0).m_pParam->bOccupied = true;
    EXPECT_THROW(masks.Load(m_Folder.path()), Helper::CExceptionIOFailure);
    // Refused before the batch: the file workers are not even asked.
    EXPECT_EQ(g_iLoadCalls, 0);
}

TEST_F(SePaBufferFilesTest, NothingOccupiedMakesNoBatchCall)
{
    CSePaTestMasks masks(2, eGC_MASK_STANDARD, "StandardMask");
    masks.Create({8, 4}, 2);
    // Collect itself returns true even for an empty list, so the false comes from the base's batch
    // step.
    EXPECT_FALSE(masks.Save(m_Folder.path()));
    EXPECT_FALSE(masks.Load(m_Folder.path()));
    EXPECT_EQ(g_iSaveCalls, 0);
    EXPECT_EQ(g_iLoadCalls, 0);
    EXPECT_TRUE(QDir(m_Folder.path()).entryList(QDir::Files).isEmpty());
}

} // namespace

} // namespace SePa_BufferFiles_test
