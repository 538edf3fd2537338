// The mask container's whole-mask operations: nothing without a usable
// selection, exact inversion, clearing that keeps the active flag, an
// unknown paste mode replacing, refused gradients, the gamma strength, the
// image file through the main window's dialog and loader, and undo and redo
// of one mask at a time.
#include "SePaFakeWindow.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_MaskFiles.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/RecordingDockHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace SePa_MaskOperations_test
{

namespace
{
using D = CSePa_MaskDescription;

// Returns a copy, so a snapshot taken before an operation stays unchanged when the mask's own
// buffer is written.
std::vector<uint16_t> Samples(TSePa_MaskBuffer &mask)
{
    const uint16_t *data = mask.GetData();
    return std::vector<uint16_t>(data, data + size_t(mask.GetSize().width()) * mask.GetSize().height());
}

// A ramp, so a result that moved or dropped samples shows.
void Ramp(TSePa_MaskBuffer &mask)
{
    uint16_t *data = mask.GetData();
    const size_t count = size_t(mask.GetSize().width()) * mask.GetSize().height();
    // The 16 by 12 mask has 192 samples, and the products wrap at 16 bits: sample 66 is 65802 -
    // 65536 = 266. As 997 is odd, no value repeats within the mask.
    for (size_t i = 0; i < count; ++i)
        data[i] = uint16_t(i * 997);
}

void Fill(TSePa_MaskBuffer &mask, uint16_t value)
{
    std::fill_n(mask.GetData(), size_t(mask.GetSize().width()) * mask.GetSize().height(), value);
}

class SePaMaskOperationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window and its container are already built when SetUp runs, since they are members
        // of the fixture. The masks get their 16 by 12 size here, before the display is prepared.
        testsupport::EnsureEngineStarted();
        m_Masks.tCreateMasks({16, 12});
        m_Masks.PrepareDisplay();
    }
    // The services are set globally, and the tests install lambdas that refer to their own local
    // variables. Replacing them with empty ones keeps a later test from calling into a finished
    // one.
    void TearDown() override { SePa_SetMaskFileServices({}, {}); }

    // Makes a mask usable for the operations, which act on the current selection: it has to be
    // active as well as selected. The returned reference is the container's own buffer, so writes
    // through it change the mask.
    TSePa_MaskBuffer &Select(const D &id)
    {
        m_Masks.GetMaskParam(id).bActive = true;
        m_Masks.OnSelectMask(id);
        return m_Masks.GetMaskBuffer(id);
    }

    // Member order matters: the host exists before the window and outlives it, and the reference
    // below can be bound only once the window has been constructed.
    testsupport::CRecordingDockHost m_Host;
    CSePaFakeWindow m_Window;
    CSePa_MaskContainer &m_Masks = m_Window.m_Masks;
};
} // namespace

TEST_F(SePaMaskOperationsTest, WithoutASelectedMaskEveryOperationFailsAndNoMaskChanges)
{
    const D other(0, 1);
    TSePa_MaskBuffer &mask = m_Masks.GetMaskBuffer(other);
    Ramp(mask);
    const std::vector<uint16_t> before = Samples(mask);
    int gradients = 0;
    // Working services and a dialog answer are supplied, so the refusals below come from the
    // missing selection and not from a missing helper or a cancelled dialog.
    SePa_SetMaskFileServices([&](int, uint16_t *, int, int, int) { ++gradients; },
                             [](const QString &, int, int, uint16_t *) { return 0; });
    m_Host.m_strOpenImageAnswer = QStringLiteral("/tmp/any.png");

    EXPECT_FALSE(m_Masks.PerformOnSelectedMask(1, 1));
    EXPECT_FALSE(m_Masks.InvertSelectedMask());
    EXPECT_FALSE(m_Masks.ClearSelectedMask());
    EXPECT_FALSE(m_Masks.SmoothSelectedMask(0));
    // Gradient 5 lies within the accepted 1 to 56, so the number itself gives no reason to refuse.
    EXPECT_FALSE(m_Masks.AddGradientToSelectedMask(5));
    EXPECT_FALSE(m_Masks.PasteToSelectedMask(eCM_PASTE));
    EXPECT_FALSE(m_Masks.LoadToSelectedMask());
    EXPECT_FALSE(m_Masks.UndoRedoSelectedMask(0));
    EXPECT_FALSE(m_Masks.MarkSelectedMaskPainted(SSePa_BrushArea()));

    EXPECT_EQ(Samples(mask), before);
    EXPECT_FALSE(m_Masks.GetMaskParam(other).bOccupied);
    EXPECT_FALSE(m_Masks.GetMaskParam(other).bActive);
    EXPECT_EQ(gradients, 0);
    EXPECT_FALSE(m_Host.Names().contains(QStringLiteral("OpenImageFileDialog"))) << "no dialog without a mask";
}

TEST_F(SePaMaskOperationsTest, InvertTwiceRestoresClearZeroesAndKeepsTheActiveFlag)
{
    const D id(0, 2);
    TSePa_MaskBuffer &mask = Select(id);
    Ramp(mask);
    const std::vector<uint16_t> before = Samples(mask);

    ASSERT_TRUE(m_Masks.InvertSelectedMask());
    // Inversion subtracts from the full 16-bit range: sample 1 goes from 997 to 65535 - 997 =
    // 64538. Subtracting again gives back 997, which is why two inversions lose nothing.
    EXPECT_EQ(mask.GetData()[1], uint16_t(65535 - 997));
    EXPECT_TRUE(m_Masks.GetMaskParam(id).bOccupied);
    ASSERT_TRUE(m_Masks.InvertSelectedMask());
    EXPECT_EQ(Samples(mask), before);

    ASSERT_TRUE(m_Masks.ClearSelectedMask());
    const std::vector<uint16_t> cleared = Samples(mask);
    EXPECT_TRUE(std::all_of(cleared.begin(), cleared.end(), [](uint16_t v) { return v == 0; }));
    EXPECT_FALSE(m_Masks.GetMaskParam(id).bOccupied) << "no longer stored with the project";
    EXPECT_TRUE(m_Masks.GetMaskParam(id).bActive);
}

TEST_F(SePaMaskOperationsTest, AnUnknownPasteModeReplaces)
{
    const D from(0, 3), to(0, 4);
    Ramp(Select(from));
    // Copying acts on the current selection, so it must come before the target mask is selected.
    ASSERT_TRUE(m_Masks.CopySelectedMask());
    TSePa_MaskBuffer &target = Select(to);
    // With 60000 everywhere, a paste by maximum would keep 60000 at sample 0, where the ramp holds
    // 0. Replacement is thus told apart from it.
    Fill(target, 60000);
    testing::internal::CaptureStdout();
    // The result is kept and asserted after the capture has ended, because a failing ASSERT leaves
    // the test at once and would leave stdout captured.
    const bool pasted = m_Masks.PasteToSelectedMask(7);
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(pasted);
    EXPECT_NE(log.find("CSePa_MaskContainer::TranslateCopyMode() -> Enum: 7   Int: 0"), std::string::npos) << log;
    EXPECT_EQ(Samples(target), Samples(m_Masks.GetMaskBuffer(from))) << "replaced, not the maximum";
}

TEST_F(SePaMaskOperationsTest, GradientsOutsideOneToFiftySixAreRefusedAfterTheLogLine)
{
    const D id(0, 8);
    TSePa_MaskBuffer &mask = Select(id);
    // Select has just switched the mask on. Switching it off again shows at the end that a
    // successful gradient activates the mask itself.
    m_Masks.GetMaskParam(id).bActive = false;
    std::vector<int> made;
    SePa_SetMaskFileServices(
        [&](int gradient, uint16_t *data, int width, int height, int combine) {
            made.push_back(gradient);
            EXPECT_EQ(data, mask.GetData());
            EXPECT_EQ(width, 16);
            EXPECT_EQ(height, 12);
            EXPECT_EQ(combine, 1) << "combined by maximum";
        },
        {});
    // These are the nearest numbers outside the range at either end; 56 below is the last one
    // accepted.
    for (int gradient : {0, 57}) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(m_Masks.AddGradientToSelectedMask(gradient)) << gradient;
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("CSePa_MaskContainer::AddGradientToSelectedMask() -> Gradient: " + std::to_string(gradient)),
                  std::string::npos)
            << log;
    }
    // A refused number must not reach the service at all, nor mark the mask as occupied.
    EXPECT_TRUE(made.empty());
    EXPECT_FALSE(m_Masks.GetMaskParam(id).bOccupied);

    ASSERT_TRUE(m_Masks.AddGradientToSelectedMask(56));
    EXPECT_EQ(made, std::vector<int>{56});
    EXPECT_TRUE(m_Masks.GetMaskParam(id).bOccupied);
    EXPECT_TRUE(m_Masks.GetMaskParam(id).bActive);
}

TEST_F(SePaMaskOperationsTest, GammaTakesTheStrengthInThousandthsAndKeepsTheFlags)
{
    const D id(0, 9);
    TSePa_MaskBuffer &mask = Select(id);
    // A middle value is needed because a gamma curve leaves 0 and full scale where they are. The
    // strength of 1160 is divided by 1000, giving the 1.16 seen in the log.
    Fill(mask, 32768);
    testing::internal::CaptureStdout();
    const bool done = m_Masks.PerformOnSelectedMask(2, 1160);
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(done);
    EXPECT_NE(log.find("Operation: 2   Strength: 1160   fGamma: 1.16"), std::string::npos) << log;
    EXPECT_NE(mask.GetData()[0], 32768) << "the gamma changed the mask";
    // Unlike inverting, the gamma operation does not mark the mask as occupied, even though the
    // samples have changed.
    EXPECT_FALSE(m_Masks.GetMaskParam(id).bOccupied);
    EXPECT_TRUE(m_Masks.GetMaskParam(id).bActive);
    EXPECT_FALSE(m_Masks.PerformOnSelectedMask(3, 1)) << "no such operation";
}

TEST_F(SePaMaskOperationsTest, ImageFilesComeThroughTheDialogAndTheLoader)
{
    const D id(0, 10);
    TSePa_MaskBuffer &mask = Select(id);
    m_Masks.GetMaskParam(id).bActive = false;
    Fill(mask, 5);
    // The loader reads this variable by reference, so changing it later switches the same service
    // from failure to success. The value -1 is logged as MP_OUTOFMEMORY, and 0 means loaded.
    int code = -1;
    SePa_SetMaskFileServices({}, [&](const QString &path, int width, int height, uint16_t *data) {
        EXPECT_EQ(path, QStringLiteral("/tmp/mask.png"));
        EXPECT_EQ(QSize(width, height), QSize(16, 12));
        if (code == 0)
            std::fill_n(data, width * height, uint16_t(4000));
        return code;
    });

    // Cancelled: silent.
    testing::internal::CaptureStdout();
    // No answer has been set on the host yet, which acts as a cancelled dialog. The operation
    // returns false without a log line, although the dialog was opened.
    EXPECT_FALSE(m_Masks.LoadToSelectedMask());
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("LoadToSelectedMask"), std::string::npos);
    EXPECT_TRUE(m_Host.Names().contains(QStringLiteral("OpenImageFileDialog")));

    m_Host.m_strOpenImageAnswer = QStringLiteral("/tmp/mask.png");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m_Masks.LoadToSelectedMask());
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: 16/12    Result: MP_OUTOFMEMORY"),
              std::string::npos)
        << log;
    // A failed load leaves both the samples and the occupied flag as they were.
    EXPECT_EQ(mask.GetData()[0], 5);
    EXPECT_FALSE(m_Masks.GetMaskParam(id).bOccupied);

    code = 0;
    ASSERT_TRUE(m_Masks.LoadToSelectedMask());
    EXPECT_EQ(mask.GetData()[0], 4000);
    EXPECT_TRUE(m_Masks.GetMaskParam(id).bOccupied);
    EXPECT_TRUE(m_Masks.GetMaskParam(id).bActive);
}

TEST_F(SePaMaskOperationsTest, UndoAndRedoWalkTheFourNewestStatesOfTheirOwnMask)
{
    const D first(0, 11), second(0, 12);
    TSePa_MaskBuffer &mask = Select(first);
    Fill(mask, 0);
    // Each step is opened before the change, so it saves the state about to be overwritten: the
    // six rounds save 0 to 5 while the mask ends at 6. With room for four, 0 and 1 drop out.
    for (uint16_t change = 1; change <= 6; ++change) {
        m_Masks.BeginUndoStep(true);
        Fill(mask, change);
    }
    // Undo reaches back four states (5, 4, 3, 2); the two oldest are gone.
    for (uint16_t expected = 5; expected >= 2; --expected) {
        ASSERT_TRUE(m_Masks.UndoRedoSelectedMask(0)) << expected;
        EXPECT_EQ(mask.GetData()[0], expected);
        EXPECT_TRUE(m_Masks.GetMaskParam(first).bOccupied);
    }
    // The fifth undo finds nothing left and must leave the mask at 2.
    EXPECT_FALSE(m_Masks.UndoRedoSelectedMask(0));
    EXPECT_EQ(mask.GetData()[0], 2);
    // Redo walks forward again.
    ASSERT_TRUE(m_Masks.UndoRedoSelectedMask(1));
    // Undo keeps the state it leaves, so redo can return from 2 to 3, and another undo leads back
    // to 2.
    EXPECT_EQ(mask.GetData()[0], 3);
    ASSERT_TRUE(m_Masks.UndoRedoSelectedMask(0));
    EXPECT_EQ(mask.GetData()[0], 2);

    // The lists belong to the first mask.
    Fill(Select(second), 77);
    EXPECT_FALSE(m_Masks.UndoRedoSelectedMask(0));
    // The first mask still has states to redo at this point, so the refusal shows that they are
    // not applied to another mask that happens to be selected.
    EXPECT_FALSE(m_Masks.UndoRedoSelectedMask(1));
    EXPECT_EQ(m_Masks.GetMaskBuffer(second).GetData()[0], 77);
}

} // namespace SePa_MaskOperations_test
