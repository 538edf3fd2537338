// Progress reports: the engine progress value always moves, messages reach the
// installed sink only for step codes of 0 or more.
#include "engine/runtime/core/MP_Progress.h"
#include "engine/runtime/core/MP_RunState.h"
#include "tests/support/ProgressRecorder.h"

#include <QString>
#include <gtest/gtest.h>

#include <vector>

namespace MP_Progress_test
{
// Sends progress reports and checks the two places they can reach: the engine's progress value and
// the messages collected by a recorder. The recorder acts as sink from its construction, without
// an install call. Progress is reset first in each test, so a value left by earlier work cannot
// affect the checks.
TEST(Progress, UpdateMovesEngineProgressAndMessagesOnlyRealSteps)
{
    testsupport::ProgressRecorder sink;
    MP_UI_ResetProgress();

    ProgressUpdate(-1, 0.3f); // engine progress only
    EXPECT_EQ(MP_UI_GetProgress(), 0.3f);
    EXPECT_TRUE(sink.m_messages.empty());

    ProgressUpdate(5, 0.6f);
    EXPECT_EQ(MP_UI_GetProgress(), 0.6f);
    ASSERT_EQ(sink.m_messages.size(), 1u);
    EXPECT_EQ(sink.m_messages[0].step, 5);
    EXPECT_TRUE(sink.m_messages[0].text.isEmpty());
    EXPECT_EQ(sink.m_messages[0].severity, 0);
    EXPECT_EQ(sink.m_messages[0].progress, 0.6f);

    ProgressMessageText(4, QStringLiteral("Nicht genug Arbeitsspeicher"), 2);
    ASSERT_EQ(sink.m_messages.size(), 2u);
    EXPECT_EQ(sink.m_messages[1].text, QStringLiteral("Nicht genug Arbeitsspeicher"));
    EXPECT_EQ(sink.m_messages[1].severity, 2);
    // -1 marks a message that carries no progress.
    EXPECT_EQ(sink.m_messages[1].progress, -1.0f); // a text never moves the bar
}

TEST(Progress, WithoutSinkOnlyTheEngineValueMoves)
{
    MP_SetProgressSink(nullptr);
    MP_UI_ResetProgress();
    ProgressUpdate(5, 0.4f);
    // The 0.9 belongs to the message alone, so without a sink it is dropped and the engine value
    // stays 0.4.
    ProgressSendMessage(5, QStringLiteral("x"), 0, 0.9f);
    EXPECT_EQ(MP_UI_GetProgress(), 0.4f);
}

TEST(Progress, KernelReportsUseTheMapping)
{
    testsupport::ProgressRecorder sink;
    MP_UI_ResetProgress();
    MP_SetProgressMapping(12, 0.2f, 0.5f);
    MP_ReportKernelProgress(1.0f);
    ASSERT_EQ(sink.m_messages.size(), 1u);
    EXPECT_EQ(sink.m_messages[0].step, 12);
    // The mapping holds a start and a span, not a start and an end: 0.2 + 1.0 * 0.5 = 0.7.
    EXPECT_EQ(sink.m_messages[0].progress, 0.7f);
}

} // namespace MP_Progress_test
