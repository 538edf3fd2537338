// The mask container: masks kept or emptied by a new size, the undo store of
// one mask at a time, the composite records following a rotation, project
// files old and new (a size from a file is checked before anything is
// allocated), and a brush-area picture update that matches a full redraw.
#include "SePaFakeWindow.h"
#include "selectivepainter/SePa_Exceptions.h"
#include "selectivepainter/SePa_ImageContainer.h"
#include "selectivepainter/SePa_MaskContainer.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/HelperExceptions.h"
#include "gui/toolkit/MainWindowServices.h"
#include "model/DataBufferFiles.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FifoRelease.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <sys/stat.h>

namespace SePa_MaskContainer_test
{

namespace
{
using D = CSePa_MaskDescription;

// Writes one value to every sample, so the first sample later stands for the whole mask. The cast
// makes the product a size_t before it can overflow an int. The occupied flag is left alone; tests
// that need it set it themselves.
void Fill(TSePa_MaskBuffer &mask, uint16_t value)
{
    const QSize size = mask.GetSize();
    std::fill_n(mask.GetData(), size_t(size.width()) * size.height(), value);
}

// A null pointer, which is what an exhausted undo list returns, gives 0xFFFF. None of the tests
// fills a mask with that value, so a missing state fails the comparison instead of crashing the
// test.
uint16_t First(TSePa_MaskBuffer *mask) { return mask ? mask->GetData()[0] : 0xFFFF; }

// Returns a copy, so a later redraw of the same picture can't change pixels already taken. Reading
// the image as one block needs a 32-bit format: QImage aligns rows to four bytes, so such rows
// have no padding between them.
std::vector<uint32_t> Pixels(const QImage &image)
{
    const uint32_t *bits = reinterpret_cast<const uint32_t *>(image.constBits());
    return std::vector<uint32_t>(bits, bits + size_t(image.width()) * image.height());
}

class SePaMaskContainerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The engine has to run before a test creates masks. The transfer functions set next are
        // what the save and load tests rely on for the data files; TearDown takes them out again
        // so no later fixture inherits them.
        testsupport::EnsureEngineStarted();
        SetDataBufferTransfers(&MT_SaveDataBuffer, &MT_LoadDataBuffer);
    }
    void TearDown() override { SetDataBufferTransfers(nullptr, nullptr); }

    // Masks at `size`, display ready, `id` selected and active.
    void Open(const QSize &size, const D &id)
    {
        // The masks must exist before their parameters are changed. The active flag is set before
        // the selection, because the picture of an inactive mask is all zero, as the brush-area
        // test checks at its end.
        m_Masks.tCreateMasks(size);
        m_Masks.PrepareDisplay();
        m_Masks.GetMaskParam(id).bActive = true;
        m_Masks.OnSelectMask(id);
    }

    // The window owns the container and the next member is only a reference into it, so the window
    // has to stay declared first.
    CSePaFakeWindow m_Window;
    CSePa_MaskContainer &m_Masks = m_Window.m_Masks;
    QTemporaryDir m_Folder;
};
} // namespace

TEST_F(SePaMaskContainerTest, SameSizeKeepsTheMasksAnotherSizeEmptiesThem)
{
    const D standard(0, 1), colorize(5, 507);
    m_Masks.tCreateMasks({8, 6});
    // In an 8 x 6 mask index 5 lies in the first row and 47 is the last sample, so a copy that
    // stops short would show.
    m_Masks.GetMaskBuffer(standard).GetData()[5] = 1234;
    m_Masks.GetMaskBuffer(colorize).GetData()[47] = 99;
    m_Masks.GetMaskParam(standard).bOccupied = true;

    m_Masks.tCreateMasks({8, 6});
    EXPECT_EQ(m_Masks.GetMaskBuffer(standard).GetData()[5], 1234);
    EXPECT_EQ(m_Masks.GetMaskBuffer(colorize).GetData()[47], 99);
    EXPECT_TRUE(m_Masks.GetMaskParam(standard).bOccupied);

    // 6 x 8 has the same 48 samples as 8 x 6. A check of the sample count alone would take this
    // for the same size and keep the old contents.
    m_Masks.tCreateMasks({6, 8});
    EXPECT_EQ(m_Masks.GetSize(), QSize(6, 8));
    for (int type = 0; type < D::eNUM_TYPES; ++type)
        for (int slot = 0; slot < D::sNumSlots(type); ++slot) {
            // Slots that are not enabled have no mask of the new size to compare, so the loop
            // passes over them.
            if (!D::sIsSlotEnabled(type, slot))
                continue;
            TSePa_MaskBuffer &mask = m_Masks.GetMaskBuffer(D(type, D::sKeyOfSlot(type, slot)));
            ASSERT_EQ(mask.GetSize(), QSize(6, 8)) << type << "/" << slot;
            EXPECT_FALSE(mask.m_pParam->bOccupied);
            const uint16_t *data = mask.GetData();
            EXPECT_TRUE(std::all_of(data, data + 48, [](uint16_t v) { return v == 0; })) << type << "/" << slot;
        }

    // An invalid id or a slot without a key gets an empty buffer, never a
    // mask of the container.
    EXPECT_FALSE(m_Masks.GetMaskBuffer(D(3, 0)).HoldsSamples());
    EXPECT_FALSE(m_Masks.GetMaskBuffer(D(0, 5)).HoldsSamples());
    // A zero side is refused with an exception when masks are created directly. A project file
    // with such a size is different: the load returns without throwing, as the project file test
    // shows.
    EXPECT_THROW(m_Masks.tCreateMasks({0, 8}), Helper::CExceptionInvalidParameter);
}

TEST_F(SePaMaskContainerTest, UndoListKeepsTheFourNewestStatesOfOneMask)
{
    const D first(0, 0), second(2, 204);
    Open({16, 8}, first);
    TSePa_MaskBuffer &mask = m_Masks.GetMaskBuffer(first);
    Fill(mask, 0);
    // Each step is opened before its change, so what gets stored is the state the change replaces:
    // 0, 1, 2, 3 and 4 in turn. The list holds four states, so storing 4 pushes out 0, and the
    // mask itself ends at 5.
    for (uint16_t change = 1; change <= 5; ++change) {
        m_Masks.BeginUndoStep(true);
        Fill(mask, change);
    }
    EXPECT_TRUE(m_Masks.CanUndoRedo(0));
    EXPECT_FALSE(m_Masks.CanUndoRedo(1));
    // Newest first: the states before changes 5, 4, 3 and 2.
    m_Masks.StoreRedo();
    EXPECT_TRUE(m_Masks.CanUndoRedo(1));
    // Index 0 is the undo list and 1 the redo list. The takes return 4, 3, 2 and 1, and a fifth
    // finds nothing. The unsigned counter ends the loop at 0, before it could wrap.
    for (uint16_t before = 4; before >= 1; --before)
        EXPECT_EQ(First(m_Masks.TakeUndoRedo(0, true)), before);
    EXPECT_EQ(m_Masks.TakeUndoRedo(0, true), nullptr) << "the state before the first change is gone";

    // Another mask selected and changed: its lists from now on.
    m_Masks.BeginUndoStep(true);
    // The step opened just above puts a state of the first mask back on the undo list. Without it
    // the list would be empty already, and the check after the selection would prove nothing.
    m_Masks.GetMaskParam(second).bActive = true;
    m_Masks.OnSelectMask(second);
    EXPECT_FALSE(m_Masks.CanUndoRedo(0)) << "the lists belong to the first mask";
    Fill(m_Masks.GetMaskBuffer(second), 700);
    // The first step opened on the second mask takes over the lists. The redo state stored for the
    // first mask is gone, and the only undo state is 700, the value before the fill with 800.
    m_Masks.BeginUndoStep(true);
    Fill(m_Masks.GetMaskBuffer(second), 800);
    EXPECT_FALSE(m_Masks.CanUndoRedo(1));
    EXPECT_TRUE(m_Masks.CanUndoRedo(0));
    EXPECT_EQ(First(m_Masks.TakeUndoRedo(0, true)), 700);
    EXPECT_EQ(m_Masks.TakeUndoRedo(0, false), nullptr);

    // Back on the first mask nothing is left to undo.
    m_Masks.OnSelectMask(first);
    EXPECT_FALSE(m_Masks.CanUndoRedo(0));
}

TEST_F(SePaMaskContainerTest, RotationSwapsTheCompositeSizesACropKeepsThem)
{
    m_Masks.tCreateMasks({40, 30});
    for (int slot = 0; slot < 8; ++slot) {
        // Each of the eight composite slots gets its own width, 640 to 647, so a rotation that
        // mixed up the records or swapped only one of them would be noticed.
        SSePa_TypeParam &param = m_Masks.GetTypeParam(D(1, 100 + slot));
        param.iCOM_OriginalWidth = 640 + slot;
        param.iCOM_OriginalHeight = 480;
    }
    TSePa_MaskBuffer &mask = m_Masks.GetMaskBuffer(D(0, 2));
    Fill(mask, 0);
    mask.GetData()[1] = 500; // (1, 0)
    mask.m_pParam->bOccupied = true;

    m_Masks.RotateRight(-1);
    EXPECT_EQ(m_Masks.GetSize(), QSize(30, 40));
    // Clockwise, (x, y) moves to (old height - 1 - y, x). With the old height of 30, (1, 0)
    // becomes (29, 1), at index 1 * 30 + 29 = 59 because a row now has 30 samples. The reference
    // taken before the rotation still names the same mask.
    EXPECT_EQ(mask.GetData()[1 * 30 + 29], 500) << "(1, 0) turned clockwise lands at (29, 1)";
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(m_Masks.GetTypeParam(D(1, 100 + slot)).iCOM_OriginalWidth, 480);
        EXPECT_EQ(m_Masks.GetTypeParam(D(1, 100 + slot)).iCOM_OriginalHeight, 640 + slot);
    }
    // The four numbers are two corners, the second exclusive: 22 - 2 = 20 wide and 13 - 3 = 10
    // high. Slot 3 keeps the height of 643 it got from the rotation, since the record describes
    // the original image and not the mask.
    m_Masks.Crop(-1, {2, 3, 22, 13});
    EXPECT_EQ(m_Masks.GetSize(), QSize(20, 10));
    EXPECT_EQ(m_Masks.GetTypeParam(D(1, 103)).iCOM_OriginalHeight, 643);
    EXPECT_EQ(m_Masks.GetMaskBuffer(D(4, 400)).GetSize(), QSize(20, 10));
}

TEST_F(SePaMaskContainerTest, ProjectFilesRoundTripAndRefuseOversizedMasks)
{
    const D painted(2, 209);
    m_Masks.tCreateMasks({12, 10});
    Fill(m_Masks.GetMaskBuffer(painted), 4321);
    SSePa_MaskBufferParam &param = m_Masks.GetMaskParam(painted);
    param.bOccupied = param.bActive = true;
    param.fIntensityRel = 0.5f;
    m_Masks.GetTypeParam(painted).iTXT_TextureIdx = 33;
    {
        // The inner scope destroys the settings object, which writes the ini to disk before the
        // next reader opens it.
        QSettings settings(m_Folder.filePath("p.ini"), QSettings::IniFormat);
        m_Masks.tSave(settings, m_Folder.path());
    }
    // The number in the file name is the slot, 09 for key 209. A mask that isn't occupied gets no
    // data file.
    EXPECT_TRUE(QFile::exists(m_Folder.filePath("TextureMask09.dat")));
    EXPECT_FALSE(QFile::exists(m_Folder.filePath("TextureMask08.dat")));

    // A second window starts with no masks, so whatever the checks find in it came from the files.
    CSePaFakeWindow window;
    CSePa_MaskContainer &loaded = window.m_Masks;
    {
        QSettings settings(m_Folder.filePath("p.ini"), QSettings::IniFormat);
        loaded.tLoad(settings, m_Folder.path(), 2);
    }
    ASSERT_EQ(loaded.GetSize(), QSize(12, 10));
    EXPECT_EQ(First(&loaded.GetMaskBuffer(painted)), 4321);
    EXPECT_TRUE(loaded.GetMaskParam(painted).bActive);
    EXPECT_FLOAT_EQ(loaded.GetMaskParam(painted).fIntensityRel, 0.5f);
    EXPECT_EQ(loaded.GetTypeParam(painted).iTXT_TextureIdx, 33);
    EXPECT_FALSE(loaded.GetMaskParam(D(2, 208)).bOccupied);

    struct Case
    {
        QSize size;
        bool created;
        bool throws;
        const char *why;
    };
    // The product limit is exact: 26755 squared times 3 is 2147490075, just over 2^31 =
    // 2147483648, while 26754 gives 2147329548 and passes.
    const Case cases[] = {
        {QSize(100000, 10), false, true, "a side above 65535"},
        {QSize(26755, 26755), false, true, "3 x w x h reaches 2^31"},
        {QSize(0, 0), false, false, "no size: nothing to load"},
        {QSize(-3, 5), false, false, "a negative side: nothing to load"},
    };
    for (const Case &c : cases) {
        QSettings settings(m_Folder.filePath("bad.ini"), QSettings::IniFormat);
        // The cases share one ini file, so the size of the previous case has to go.
        // QSize::isNull() is true only when both sides are 0, so the 0 x 0 case writes no key and
        // tests an ini without a resolution.
        settings.clear();
        if (!c.size.isNull())
            settings.setValue("MaskResolution", c.size);
        testing::internal::CaptureStdout();
        if (c.throws)
            EXPECT_THROW(loaded.tLoad(settings, m_Folder.path(), 2), CSePa_ExceptionMasksNotAvailable) << c.why;
        else
            EXPECT_NO_THROW(loaded.tLoad(settings, m_Folder.path(), 2)) << c.why;
        const std::string log = testing::internal::GetCapturedStdout();
        // The buffer prints this text when it allocates, so its absence shows the size was turned
        // down first. The first case also starts from the 12 x 10 masks loaded above: a refused
        // load must leave the container without them.
        EXPECT_EQ(log.find("CGrowingBuffer::tCreate()"), std::string::npos) << "nothing allocated: " << c.why;
        EXPECT_EQ(log.find("There is nothing to load...") != std::string::npos, !c.throws) << c.why;
        EXPECT_EQ(loaded.IsCreated(), c.created) << c.why;
        EXPECT_FALSE(loaded.GetMaskBuffer(painted).HoldsSamples()) << c.why;
    }
    // The largest square that passes, then the largest single side and the first one beyond it.
    EXPECT_TRUE(SePa_IsSaneSize({26754, 26754}));
    EXPECT_TRUE(SePa_IsSaneSize({65535, 1}));
    EXPECT_FALSE(SePa_IsSaneSize({65536, 1}));
}

// A project whose ini promises what its data files do not hold: a huge
// resolution over small files (raw, or compressed chunks announcing what
// their few bytes cannot inflate to), a short file, a FIFO, a link to a
// device, or more than the memory bound. Each load is refused before a
// mask's samples are touched, so it costs neither memory nor time and never
// blocks, and the refusal names its cause.
TEST_F(SePaMaskContainerTest, DataFilesThatDoNotHoldTheMasksAreRefusedBeforeTouchingThem)
{
    // Saves the setting when constructed and puts it back when destroyed. A failed ASSERT returns
    // from the test early, and the restore still happens.
    struct SCompression
    {
        int was = MP_UI_GetCompressData();
        ~SCompression() { MP_UI_SetCompressData(was); }
    } compression;
    // Raw data files: their sizes are what the check compares.
    MP_UI_SetCompressData(0);
    // Two occupied masks, so the needed bytes have to be summed: at 12 x 10 each takes 240 bytes
    // and both take 480.
    const D first(2, 209), second(2, 208);
    m_Masks.tCreateMasks({12, 10});
    for (const D &id : {first, second}) {
        Fill(m_Masks.GetMaskBuffer(id), 77);
        m_Masks.GetMaskParam(id).bOccupied = true;
    }
    {
        QSettings settings(m_Folder.filePath("p.ini"), QSettings::IniFormat);
        m_Masks.tSave(settings, m_Folder.path());
    }
    const QString data = m_Folder.filePath("TextureMask09.dat");
    const QString otherData = m_Folder.filePath("TextureMask08.dat");
    const auto read = [](const QString &path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray good = read(data), otherGood = read(otherData);
    // The old entry is removed before writing. Some cases leave a FIFO or a link to a device under
    // this path, and opening it for writing would block or write to the device instead of creating
    // a plain file.
    const auto put = [&](const QString &path, const QByteArray &bytes) {
        QFile::remove(path);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    };
    // A compressed chunk of five bytes announcing a 26000 x 27000 mask.
    const QByteArray fiveBytes("\x53\xaf\x57\x00x", 5);
    // The texts are copied into named strings because each exception is a temporary. The cases
    // hold references to these strings, so they have to outlive the table.
    const std::string missing = CSePa_ExceptionDataFileMissing().what();
    const std::string shortFile = CSePa_ExceptionDataFileShort().what();
    const std::string memory = CSePa_ExceptionNotEnoughMemory().what();
    struct Case
    {
        const char *why;
        int compressed;
        std::function<void(QSettings &)> make;
        const std::string &refusal;
    };
    const Case cases[] = {
        // Two masks of 24 MB each that the files do not hold.
        {"4000 x 3000 over the small files", 0, [](QSettings &s) { s.setValue("MaskResolution", QSize(4000, 3000)); },
         shortFile},
        // 2.8 GB that a zero-fill would touch before the inflate failed.
        {"26000 x 27000 over two compressed chunks of 5 bytes", 1,
         [&](QSettings &s) {
             // 26000 x 27000 x 3 is 2106000000, still below 2^31, so the size check lets it
             // through. The bound of 4 GiB lies above the 2.8 GB needed, which leaves the contents
             // of the files as the only ground for refusal.
             s.setValue("MaskResolution", QSize(26000, 27000));
             SePa_SetMemoryBound(quint64(4) << 30);
             put(data, fiveBytes);
             put(otherData, fiveBytes);
         },
         shortFile},
        {"a file one byte short", 0, [&](QSettings &) { put(data, good.left(good.size() - 1)); }, shortFile},
        {"a file one byte long", 0, [&](QSettings &) { put(data, good + "x"); }, shortFile},
        {"a FIFO", 0,
         [&](QSettings &) {
             // Opening a FIFO for reading waits until a writer appears. The file type must
             // therefore be checked before the open, and the refusal is the one for a missing
             // file.
             QFile::remove(data);
             EXPECT_EQ(::mkfifo(QFile::encodeName(data).constData(), 0600), 0);
         },
         missing},
        {"a link to /dev/zero", 0,
         [&](QSettings &) {
             // The device never runs out of bytes, so comparing how much can be read with how much
             // is needed would not stop this load.
             QFile::remove(data);
             EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), data));
         },
         missing},
        {"no file", 0, [&](QSettings &) { QFile::remove(data); }, missing},
        {"more than the memory bound", 0, [&](QSettings &) { SePa_SetMemoryBound(12 * 10 * 2); }, memory},
    };
    // In the last case the bound of 240 bytes covers one mask of 12 x 10 but not the two that are
    // occupied, so it is the sum that breaks it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        MP_UI_SetCompressData(c.compressed);
        // QFile::copy fails when the target exists, hence the removal. Each case changes only its
        // copy, and p.ini stays as saved for the final load.
        QFile::remove(m_Folder.filePath("case.ini"));
        ASSERT_TRUE(QFile::copy(m_Folder.filePath("p.ini"), m_Folder.filePath("case.ini")));
        QSettings settings(m_Folder.filePath("case.ini"), QSettings::IniFormat);
        c.make(settings);
        CSePaFakeWindow window;
        CSePa_MaskContainer &loaded = window.m_Masks;
        // Set up after the case has prepared its files and before the load, so that a load stuck
        // on the FIFO ends as a failed check rather than a hanging test run.
        testsupport::CFifoRelease release({QFile::encodeName(data).toStdString()});
        testing::internal::CaptureStdout();
        // Stays empty if the load succeeds, which then differs from the expected text. The capture
        // ends before the checks so that their messages are printed.
        std::string refusal;
        try {
            loaded.tLoad(settings, m_Folder.path(), 2);
        } catch (const Helper::CExceptionIOFailure &e) {
            refusal = e.what();
        }
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_FALSE(release.Fired()) << "blocked on a data file";
        EXPECT_NE(log.find("Refusing the load"), std::string::npos);
        EXPECT_EQ(log.find("HandleClearPolicy() -> Not cleard yet"), std::string::npos) << "a mask was touched";
        // The bound and both files are put back before the next case, since each case changes only
        // what it is about and expects the rest to be good.
        SePa_SetMemoryBound(0);
        put(data, good);
        put(otherData, otherGood);
    }
    MP_UI_SetCompressData(0);
    // The same files as saved load again.
    CSePaFakeWindow window;
    QSettings settings(m_Folder.filePath("p.ini"), QSettings::IniFormat);
    window.m_Masks.tLoad(settings, m_Folder.path(), 2);
    EXPECT_EQ(First(&window.m_Masks.GetMaskBuffer(first)), 77);
    EXPECT_EQ(First(&window.m_Masks.GetMaskBuffer(second)), 77);
}

TEST_F(SePaMaskContainerTest, VersionOneFileReadsTheMaskKeysFromTheTypeGroups)
{
    {
        QSettings settings(m_Folder.filePath("v1.ini"), QSettings::IniFormat);
        settings.setValue("MaskResolution", QSize(4, 4));
        // The number in a group name is the slot counted from 0, so Type_Texture_02 is key 202.
        // Its active flag is a mask value, yet a version 1 load finds it in the type group; the
        // Colorize flag below is found in a mask group.
        settings.setValue("Type_Texture_02/bActive", true);
        settings.setValue("Type_Texture_03/iTXT_TextureQuality", 7);
        settings.setValue("Mask_Colorize_02/bActive", true);
    }
    QSettings settings(m_Folder.filePath("v1.ini"), QSettings::IniFormat);
    m_Masks.tLoad(settings, m_Folder.path(), 1);
    EXPECT_TRUE(m_Masks.GetMaskParam(D(2, 202)).bActive);
    EXPECT_FALSE(m_Masks.GetMaskParam(D(2, 203)).bActive);
    EXPECT_TRUE(m_Masks.GetMaskParam(D(5, 502)).bActive);
    // The stored quality of 7 doesn't come through unchanged; the load leaves 4.
    EXPECT_EQ(m_Masks.GetTypeParam(D(2, 203)).iTXT_TextureQuality, 4);
}

TEST_F(SePaMaskContainerTest, CompositeImagesLoadOnlyAtTheMaskSize)
{
    CSePa_ImageContainer images;
    m_Masks.tCreateMasks({320, 240});
    images.tCreateImages({640, 480});
    {
        QSettings settings(m_Folder.filePath("p.ini"), QSettings::IniFormat);
        m_Masks.tSave(settings, m_Folder.path());
        images.tSave(settings, m_Folder.path());
    }
    CSePaFakeWindow window;
    CSePa_MaskContainer &masks = window.m_Masks;
    CSePa_ImageContainer loaded;
    QSettings settings(m_Folder.filePath("p.ini"), QSettings::IniFormat);
    masks.tLoad(settings, m_Folder.path(), 2);
    // The capture starts after the masks are loaded, because they are allocated for real. The log
    // then holds only what the image load prints, and an allocation message in it would belong to
    // the images.
    testing::internal::CaptureStdout();
    loaded.tLoad(settings, m_Folder.path(), 2, masks.GetSize());
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(masks.GetSize(), QSize(320, 240));
    EXPECT_FALSE(loaded.IsCreated());
    EXPECT_EQ(log.find("CGrowingBuffer::tCreate()"), std::string::npos);
    EXPECT_NE(log.find("differs from the mask resolution"), std::string::npos);
    EXPECT_FALSE(loaded.GetImageBuffer(0).HoldsSamples());
}

// One project's masks and images are bounded together: each fits the bound
// alone, both together must too, or the images are refused before their
// samples are touched.
TEST_F(SePaMaskContainerTest, MasksAndImagesOfOneLoadShareTheMemoryBound)
{
    const D id(2, 209);
    const QSize size(12, 10);
    m_Masks.tCreateMasks(size);
    Fill(m_Masks.GetMaskBuffer(id), 77);
    m_Masks.GetMaskParam(id).bOccupied = true;
    CSePa_ImageContainer images;
    images.tCreateImages(size);
    std::fill_n(images.GetImageBuffer(0).GetData(), 12 * 10 * 3, uint16_t(500));
    images.GetImageBuffer(0).m_pParam->bOccupied = true;
    {
        QSettings settings(m_Folder.filePath("p.ini"), QSettings::IniFormat);
        m_Masks.tSave(settings, m_Folder.path());
        images.tSave(settings, m_Folder.path());
    }
    // A mask has one 16-bit sample per pixel, 240 bytes here; an image has three, 720 bytes.
    // Together they need 960, so the second case, with a bound of 959, fails by a single byte.
    constexpr quint64 kMaskBytes = 12 * 10 * 2, kImageBytes = 12 * 10 * 6;
    const struct
    {
        const char *why;
        quint64 bound;
        bool imagesLoad;
    } cases[] = {
        {"both fit", kMaskBytes + kImageBytes, true},
        {"each fits alone, not both", kMaskBytes + kImageBytes - 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        SePa_SetMemoryBound(c.bound);
        CSePaFakeWindow window;
        CSePa_ImageContainer loaded;
        QSettings settings(m_Folder.filePath("p.ini"), QSettings::IniFormat);
        // One budget per case, handed first to the masks and then to the images, so the second
        // load is measured against what the first has left. A budget kept across cases would count
        // the earlier masks too.
        CSePa_LoadBudget budget;
        testing::internal::CaptureStdout();
        window.m_Masks.tLoad(settings, m_Folder.path(), 2, &budget);
        std::string refusal;
        try {
            loaded.tLoad(settings, m_Folder.path(), 2, window.m_Masks.GetSize(), &budget);
        } catch (const Helper::CExceptionIOFailure &e) {
            refusal = e.what();
        }
        testing::internal::GetCapturedStdout();
        SePa_SetMemoryBound(0);
        // Checked in both cases: refusing the images doesn't take away the masks loaded before
        // them.
        EXPECT_EQ(First(&window.m_Masks.GetMaskBuffer(id)), 77);
        EXPECT_EQ(refusal, c.imagesLoad ? std::string() : std::string(CSePa_ExceptionNotEnoughMemory().what()));
        if (c.imagesLoad) {
            EXPECT_EQ(loaded.GetImageBuffer(0).GetData()[0], 500);
        }
    }
}

TEST_F(SePaMaskContainerTest, BrushAreaUpdateMatchesAFullRedrawInsideItsSquareOnly)
{
    const D id(0, 3);
    const QSize size(64, 48);
    Open(size, id);
    TSePa_MaskBuffer &mask = m_Masks.GetMaskBuffer(id);
    // The cast wraps the product at 65536, so the samples run through the value range repeatedly.
    // A picture of one uniform value could not show which pixels were redrawn.
    for (int i = 0; i < size.width() * size.height(); ++i)
        mask.GetData()[i] = uint16_t(i * 97);
    // A default-made area isn't valid and leads to a full redraw, which gives the reference
    // picture.
    m_Masks.UpdateSelectedMaskPicture(SSePa_BrushArea());
    const std::vector<uint32_t> before = Pixels(m_Masks.GetSelectedPicture());
    ASSERT_EQ(before.size(), size_t(64 * 48));

    struct Case
    {
        QPoint centre;
        int brush;
        QRect square; // the brush's square grown by 2, clipped
    };
    // For an even brush of 10 the square starts 5 + 2 before the centre and is 10 + 4 wide: 30 - 7
    // = 23, 20 - 7 = 13, side 14. For 9 it starts 4 + 2 before and is 13 wide, so around (1, 46)
    // it runs from -5 to 7 and from 40 to 52, clipped to 8 x 8.
    const Case cases[] = {
        {{30, 20}, 10, QRect(23, 13, 14, 14)},
        {{1, 46}, 9, QRect(0, 40, 8, 8)},
    };
    for (const Case &c : cases) {
        // The whole mask changes, not only the part under the brush. Pixels outside the square
        // must still show the old samples after the partial update, which a hidden full redraw
        // would break.
        for (int i = 0; i < size.width() * size.height(); ++i)
            mask.GetData()[i] = uint16_t(65535 - i * 31);
        SSePa_BrushArea area;
        area.iBrushSize = c.brush;
        area.fBrushSizeRel = c.brush / 1414.0f;
        // The picture has the size of the mask here, so the view position and the image position
        // are the same point.
        area.pntViewPos = c.centre;
        area.pntImagePos = c.centre;
        area.imgPreview = QImage(4, 4, QImage::Format_ARGB32);
        area.bValid = true;
        m_Masks.UpdateSelectedMaskPicture(area);
        const std::vector<uint32_t> partial = Pixels(m_Masks.GetSelectedPicture());
        m_Masks.UpdateSelectedMaskPicture(SSePa_BrushArea());
        const std::vector<uint32_t> full = Pixels(m_Masks.GetSelectedPicture());
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const size_t i = size_t(y) * size.width() + x;
                const bool inside = c.square.contains(x, y);
                // Inside the square the partial update has to equal the full redraw of the same
                // samples; outside it has to equal the picture from before the change.
                ASSERT_EQ(partial[i], inside ? full[i] : before[i]) << x << "/" << y << " inside " << inside;
            }
        // The next case starts from this picture.
        for (int i = 0; i < size.width() * size.height(); ++i)
            mask.GetData()[i] = uint16_t(i * 97);
        m_Masks.UpdateSelectedMaskPicture(SSePa_BrushArea());
    }

    // A mask that is not active shows nothing.
    m_Masks.GetMaskParam(id).bActive = false;
    m_Masks.UpdateSelectedMaskPicture(SSePa_BrushArea());
    const std::vector<uint32_t> hidden = Pixels(m_Masks.GetSelectedPicture());
    EXPECT_TRUE(std::all_of(hidden.begin(), hidden.end(), [](uint32_t p) { return p == 0; }));
}

TEST_F(SePaMaskContainerTest, CopyAndPasteCombineIntoTheSelectedMask)
{
    const D from(4, 400), to(4, 401);
    Open({8, 8}, from);
    Fill(m_Masks.GetMaskBuffer(from), 300);
    EXPECT_FALSE(m_Masks.PasteToSelectedMask(eCM_PASTE)) << "nothing copied yet";
    ASSERT_TRUE(m_Masks.CopySelectedMask());
    EXPECT_TRUE(m_Masks.IsCopySelected());
    // The spy is made after the first selection and the copy, so it counts only the selection of
    // the second mask.
    QSignalSpy updates(&m_Masks, &CSePa_MaskContainer::SigUpdate);
    m_Masks.OnSelectMask(to);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 17u);
    Fill(m_Masks.GetMaskBuffer(to), 1000);
    // The mode takes the larger sample minus the smaller one: 1000 - 300 = 700. The target was
    // neither occupied nor active before, and the paste sets both flags.
    ASSERT_TRUE(m_Masks.PasteToSelectedMask(eCM_PASTE_MAXSUBMIN));
    EXPECT_EQ(First(&m_Masks.GetMaskBuffer(to)), 700);
    EXPECT_TRUE(m_Masks.GetMaskParam(to).bOccupied);
    EXPECT_TRUE(m_Masks.GetMaskParam(to).bActive);
    EXPECT_EQ(CSePa_MaskContainer::TranslateCopyMode(9), 0);
}

} // namespace SePa_MaskContainer_test
