// A batch reaches the main window's file workers only when its five arrays
// agree, and every failure becomes CExceptionIOFailure.
#include "gui/toolkit/DataBufferBatch.h"
#include "gui/toolkit/HelperExceptions.h"
#include "tests/support/FakeMainWindowServices.h"

#include <gtest/gtest.h>

#include <string>

namespace DataBufferBatch_test
{
namespace
{
void AddEntry(SDataBufferBatch &batch, const QString &name, void *buffer, int width, int height, int bpp)
{
    batch.m_Names.append(name);
    batch.m_Buffers.append(buffer);
    batch.m_Widths.append(width);
    batch.m_Heights.append(height);
    batch.m_BytesPerPixel.append(bpp);
}
} // namespace

TEST(DataBufferBatch, HandsConsistentEntriesToTheMainWindow)
{
    testsupport::CFakeMainWindowServices services;
    uint16_t a[6] = {}, b[2] = {};
    SDataBufferBatch batch;
    AddEntry(batch, "a.dat", a, 1, 1, 6);
    AddEntry(batch, "b.dat", b, 2, 1, 2);

    batch.Save();
    batch.Load();
    ASSERT_EQ(services.m_Calls, (QStringList{"MT_SaveDataBuffer", "MT_LoadDataBuffer"}));
    ASSERT_EQ(services.m_LastDataEntries.size(), 2);
    EXPECT_EQ(services.m_LastDataEntries[1].path, "b.dat");
    EXPECT_EQ(services.m_LastDataEntries[1].buffer, b);
    EXPECT_EQ(services.m_LastDataEntries[1].width, 2);
    EXPECT_EQ(services.m_LastDataEntries[1].bytesPerPixel, 2);

    // A failed transfer is an exception; the arrays stay.
    services.m_iDataBufferResult = 1;
    EXPECT_THROW(batch.Save(), Helper::CExceptionIOFailure);
    EXPECT_THROW(batch.Load(), Helper::CExceptionIOFailure);
    EXPECT_EQ(batch.m_Names.size(), 2);
}

TEST(DataBufferBatch, RefusesInconsistentBatchesWithoutAskingTheMainWindow)
{
    testsupport::CFakeMainWindowServices services;
    SDataBufferBatch batch;
    EXPECT_THROW(batch.Save(), Helper::CExceptionIOFailure); // empty

    batch.m_Names = {"a", "b", "c"};
    batch.m_Buffers = {nullptr, nullptr, nullptr};
    batch.m_Widths = {1, 1};
    batch.m_Heights = {1, 1, 1};
    batch.m_BytesPerPixel = {2, 2, 2};
    EXPECT_THROW(batch.Save(), Helper::CExceptionIOFailure);
    EXPECT_THROW(batch.Load(), Helper::CExceptionIOFailure);
    EXPECT_TRUE(services.m_Calls.isEmpty());
    EXPECT_EQ(batch.m_Widths.size(), 2);

    batch.Clear();
    EXPECT_EQ(batch.m_Names.size() + batch.m_Buffers.size() + batch.m_Widths.size() + batch.m_Heights.size() +
                  batch.m_BytesPerPixel.size(),
              0);
}

TEST(DataBufferBatch, FailsWhileTheMainWindowIsNotBuilt)
{
    SDataBufferBatch batch;
    uint16_t a[1] = {};
    AddEntry(batch, "a.dat", a, 1, 1, 2);
    ::testing::internal::CaptureStdout();
    EXPECT_THROW(batch.Save(), Helper::CExceptionIOFailure);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "MainWindowServices::MT_SaveDataBuffer(): no main window\r\n");
}

} // namespace DataBufferBatch_test
