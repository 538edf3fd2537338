// Texture sets, loading texture files into engine slots, the texture
// database file with its dialogs, and texture sets made from images.
#include "mainwindow/DialogSettings.h"
#include "mainwindow/HDRMainWindow.h"

#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Textures.h"
#include "generators/systemtextures/SystemTextureList.h"
#include "gui/toolkit/MainWindowServices.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/OptionValues.h"
#include "tests/support/RecordingKernelRunner.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>

#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace MainWindowTextures_test
{
namespace
{
// Bytes of a set file: 1024 x 1024 pixels of three 16-bit components, 6291456 in all.
constexpr int kSetBytes16 = 1024 * 1024 * 6;
// Bytes of the same set in 8 bits, 3145728. A set's slot and its block in the database file both
// have this size, so the two can be compared directly.
constexpr int kBlockBytes = 1024 * 1024 * 3;
// Slots of no set, for loads of other sizes.
constexpr int kSlotA = 1100;
constexpr int kSlotB = 1101;

using testsupport::COneMegabyteFiles;

// Shared ground for the tests on set files, slots and databases. Files below the settings folder
// and engine slots outlive a single test, so cleaning runs before as well as after each one; a
// test that was cut short cannot colour the next.
class Textures : public ::testing::Test
{
protected:
    // The engine comes first because Clean already works on its slots.
    void SetUp() override
    {
        testsupport::EnsureEngineStarted();
        Clean();
    }
    void TearDown() override { Clean(); }
    // Removes the folders the tests write to and empties the slots named here. Of the sets it
    // covers only 800, 801, 805 and 863, so a test that reloads all 64 sets has to free the rest
    // itself.
    void Clean()
    {
        for (const char *folder : {"textures", "Addons", "tdb", "images"})
            QDir(m_Window.settingsFolder() + folder).removeRecursively();
        QFile::remove(m_Window.settingsFolder() + "lastsaveformat.ini");
        for (int slot : {800, 801, 805, 863, kSlotA, kSlotB})
        {
            // Data and mark go together: a mark left behind would let a later load fill a slot
            // that a test expects to stay empty.
            MP_UI_FreeTexture(slot);
            MP_UI_SetTextureRequired(slot, 0);
        }
    }
    // A file below the settings folder, its folder made first.
    QString Put(const QString &relative, const QByteArray &content)
    {
        const QString path = m_Window.settingsFolder() + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // A second Put to the same path replaces the content. The system texture test relies on
        // this when it swaps the paper's bytes from 0x11 to 0x33 between two requests.
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        return path;
    }
    // A set file whose every 16-bit component has the high byte `high` and a
    // low byte that varies, so only the high byte may reach the 8-bit slot.
    void PutSet(int id, uint8_t high)
    {
        QByteArray data(kSetBytes16, '\0');
        for (int i = 0; i < kSetBytes16; i += 2)
        {
            // The low byte comes first, as 16-bit values lie in memory on a little-endian machine.
            data[i] = char(i / 2 % 251);
            // The added 0, 1 or 2 follows the component's place in the pixel, so swapped channels
            // show up: PutSet(800, 0x10) gives the high bytes 0x10, 0x11, 0x12 for red, green and
            // blue.
            data[i + 1] = char(high + (i / 2 % 3));
        }
        // The file number is the id less 800, in three digits: 805 becomes sp_005.dat.
        Put(QString::asprintf("textures/sp_%03d.dat", id - 800), data);
    }
    // Copies the slot's bytes, so the result stays valid after the slot is freed or loaded again.
    // A slot without data gives an empty array, which never equals a loaded one.
    QByteArray Slot(int slot) const
    {
        const MP_TextureSlot &s = MP_TextureSlots[slot];
        return s.data ? QByteArray(reinterpret_cast<const char *>(s.data), s.width * s.height * s.bytesPerPixel)
                      : QByteArray();
    }
    // A file that is missing or cannot be opened reads as empty, so comparing with the expected
    // content also covers its existence.
    static QByteArray ReadAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Writes a picture of one colour. RGBQUAD lists blue first: {10, 20, 30, 0} is red 30, green
    // 20, blue 10. A failed save ends only this helper, not the test that called it.
    void WriteImage(const QString &relative, FREE_IMAGE_FORMAT format, int width, int height, RGBQUAD colour)
    {
        const QString path = m_Window.settingsFolder() + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        FIBITMAP *bitmap = FreeImage_Allocate(width, height, 24);
        FreeImage_FillBackground(bitmap, &colour);
        ASSERT_TRUE(FreeImage_Save(format, bitmap, QFile::encodeName(path).constData(), 0));
        FreeImage_Unload(bitmap);
    }

    QString SetFile0() const { return m_Window.settingsFolder() + "textures/sp_000.dat"; }
    // The starting state for the tests of failing calls: set 800 with 0x21 in both bytes of each
    // component, in the file and loaded into its slot. Whatever a failed call changes then differs
    // from 0x21.
    void PutOldSet()
    {
        Put("textures/sp_000.dat", QByteArray(kSetBytes16, '\x21'));
        m_Window.LoadTextureSetFile(800);
    }
    // A PNG of four coloured quadrants (top-left red, top-right blue,
    // bottom-left green, bottom-right white).
    QString WriteQuadrants(int width, int height)
    {
        // The size is part of the name, so the 64 x 64 and the 2000 x 1000 picture do not
        // overwrite each other.
        const QString path = m_Window.settingsFolder() + QString("images/q%1x%2.png").arg(width).arg(height);
        QDir().mkpath(m_Window.settingsFolder() + "images");
        FIBITMAP *bitmap = FreeImage_Allocate(width, height, 24);
        for (int y = 0; y < height; ++y)
        {
            // FreeImage rows run bottom-up.
            BYTE *row = FreeImage_GetScanLine(bitmap, height - 1 - y);
            for (int x = 0; x < width; ++x)
            {
                // The two flags choose the colour: top == left holds for top-left and
                // bottom-right, which get red; the lower half gets green; the right half gets
                // blue. Bottom-right has all three and is white.
                const bool top = y < height / 2, left = x < width / 2;
                row[x * 3 + FI_RGBA_RED] = BYTE(top == left ? 255 : 0);
                row[x * 3 + FI_RGBA_GREEN] = BYTE(top ? 0 : 255);
                row[x * 3 + FI_RGBA_BLUE] = BYTE(left ? 0 : 255);
            }
        }
        // An ASSERT cannot stand here, as it returns without a value and this method returns the
        // path.
        EXPECT_TRUE(FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData(), 0));
        FreeImage_Unload(bitmap);
        return path;
    }

    // Members are initialised in the order they are declared, so the comma expression creates the
    // GUI application before the window below needs it. The screen width and the options also
    // stand before the window and outlive it. Keep this order.
    bool m_bApplication = (testsupport::EnsureGuiApplication(), true);
    testsupport::CScreenWidthScope m_Screen{1920};
    testsupport::COptionValues m_Options;
    HDRMainWindow m_Window{0, QString(), QString()};
};

// The sets are the ids 800 to 863, so 799 and 864 are the nearest ids on either side. A query
// about them answers false, a removal -10.
TEST_F(Textures, SetFilesAreNamedByIdAndIdsOutsideTheSetsAreRefused)
{
    for (int id : {799, 864})
    {
        EXPECT_FALSE(m_Window.TextureSetFileExists(id)) << id;
        EXPECT_EQ(m_Window.RemoveTextureSetFile(id), -10) << id;
    }
    // One byte is enough here: only the presence of the file is asked for, not its size.
    const QString first = Put("textures/sp_000.dat", "x");
    const QString last = Put("textures/sp_063.dat", "x");
    EXPECT_TRUE(m_Window.TextureSetFileExists(800));
    EXPECT_TRUE(m_Window.TextureSetFileExists(863));
    EXPECT_FALSE(m_Window.TextureSetFileExists(801));

    // Removing 863 first leaves sp_000.dat, so the later removal of all sets still has a file to
    // delete.
    EXPECT_EQ(m_Window.RemoveTextureSetFile(863), 0);
    EXPECT_FALSE(QFile::exists(last));
    EXPECT_EQ(m_Window.RemoveTextureSetFile(863), 0) << "a missing file is no error";
    EXPECT_EQ(m_Window.RemoveAllTextureSetFiles(), 0);
    EXPECT_FALSE(QFile::exists(first));
}

TEST_F(Textures, TheFirstFolderHoldingACandidateWinsAndImagesBeatTheDat)
{
    // The add-on folder's ".dat" beats the ".tif" of "textures/", read raw.
    QByteArray raw(4 * 4 * 6, '\0');
    // Seven is odd, so the 96 bytes are all different, and a byte shifted or converted on the way
    // shows in the comparison.
    for (int i = 0; i < raw.size(); ++i)
        raw[i] = char(i * 7);
    // The order of folders outranks the order of endings: "Addons/textures/" is searched
    // completely before "textures/" is looked at. Here the raw file wins although an image of that
    // name exists further on.
    Put("Addons/textures/t_x.dat", raw);
    WriteImage("textures/t_x.tif", FIF_TIFF, 4, 4, RGBQUAD{10, 20, 30, 0});
    // The loader passes over slots without this mark. The last lines of this test load into
    // kSlotB, which has none, and find it empty.
    MP_UI_SetTextureRequired(kSlotA, 1);
    m_Window.LoadTextureFile("t_x.dat", kSlotA, 4, 4, 6, 7, false);
    EXPECT_EQ(Slot(kSlotA), raw);
    // The kind given to the loader arrives in the slot unchanged.
    EXPECT_EQ(MP_TextureSlots[kSlotA].kind, 7);

    // Within one folder the image wins over the ".dat".
    Put("textures/t_y.dat", raw);
    WriteImage("textures/t_y.tif", FIF_TIFF, 4, 4, RGBQUAD{10, 20, 30, 0});
    // The name asked for ends in ".dat", yet the ".tif" beside it is found. The slot still holds
    // the previous texture and is filled anew.
    m_Window.LoadTextureFile("t_y.dat", kSlotA, 4, 4, 6, 7, false);
    // At 6 bytes per pixel the slot holds 16-bit components, red first. The 8-bit value of the
    // picture is in the high byte, so the shift by 8 gives back 30 and 10.
    const auto *pixels = reinterpret_cast<const uint16_t *>(MP_GetTextureData(kSlotA));
    EXPECT_EQ(pixels[0] >> 8, 30) << "red";
    EXPECT_EQ(pixels[2] >> 8, 10) << "blue";

    // A slot nobody marked required is not loaded.
    m_Window.LoadTextureFile("t_x.dat", kSlotB, 4, 4, 6, 7, false);
    EXPECT_EQ(MP_GetTextureData(kSlotB), nullptr);
}

TEST_F(Textures, WhatNoFileCoversIsZero)
{
    // A ".dat" shorter than the slot fills what it holds; no file at all
    // leaves the whole slot zero.
    Put("textures/short.dat", QByteArray(10, char(0xff)));
    MP_UI_SetTextureRequired(kSlotA, 1);
    MP_UI_SetTextureRequired(kSlotB, 1);
    // Ten bytes for a slot of 96: the data ends inside the second pixel, bytes 10 to 95 must be
    // zero, and the load goes through.
    m_Window.LoadTextureFile("short.dat", kSlotA, 4, 4, 6, 0, false);
    QByteArray expected(4 * 4 * 6, '\0');
    expected.replace(0, 10, QByteArray(10, char(0xff)));
    EXPECT_EQ(Slot(kSlotA), expected);
    m_Window.LoadTextureFile("none.dat", kSlotB, 4, 4, 6, 0, false);
    EXPECT_EQ(Slot(kSlotB), QByteArray(4 * 4 * 6, '\0'));
}

// The files of a texture load are read on the pool threads while the slots
// fill in the steps' order: every slot ends up byte for byte as loading the
// rows one by one leaves it. The list mixes the kinds of file (a 48-bit TIFF,
// a JPEG of another size, a short ".dat", none at all), 8- and 16-bit rows,
// a slot named twice (the later row wins), a slot that only a mark step
// makes due and one that nobody marks; and a texture picture never moves
// the luminance weights the user's image is developed with.
TEST_F(Textures, ParallelReadingFillsTheSlotsAsTheSerialLoadDoes)
{
    // Six neighbouring slots, 1100 to 1105. Clean covers only the first two, so this test frees
    // its own.
    constexpr int kFirst = 1100;
    constexpr int kCount = 6;
    // Needed between the two loads as well as at the end: the parallel load must start from empty,
    // unmarked slots, or it could pass on what the serial load left there.
    const auto freeSlots = [] {
        for (int slot = kFirst; slot < kFirst + kCount; ++slot)
        {
            MP_UI_FreeTexture(slot);
            MP_UI_SetTextureRequired(slot, 0);
        }
    };
    {
        // A picture with real 16-bit depth that differs by row and column. The largest values are
        // 62908, 60020 and 30287, so none wraps, and a swapped row or a lost low byte changes the
        // result.
        FIBITMAP *deep = FreeImage_AllocateT(FIT_RGB16, 24, 16);
        for (unsigned y = 0; y < 16; ++y)
        {
            auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(deep, y));
            for (unsigned x = 0; x < 24; ++x)
                row[x] = FIRGB16{WORD(x * 2711 + y * 37), WORD(y * 4001 + 5), WORD((x ^ y) * 977)};
        }
        const QString path = m_Window.settingsFolder() + "textures/t_deep.tif";
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(FreeImage_Save(FIF_TIFF, deep, QFile::encodeName(path).constData(), 0));
        FreeImage_Unload(deep);
    }
    // 13 x 7 pixels for a row that asks for 32 x 20, so this file has to be scaled.
    WriteImage("textures/t_photo.jpg", FIF_JPEG, 13, 7, RGBQUAD{40, 90, 200, 0});
    // 300 bytes, half of what the 10 x 10 slot takes at 6 bytes per pixel.
    QByteArray shortDat(10 * 10 * 6 / 2, '\0');
    for (int i = 0; i < shortDat.size(); ++i)
        shortDat[i] = char(i * 7 % 253);
    Put("textures/t_short.dat", shortDat);
    Put("textures/t_again.dat", QByteArray(8 * 8 * 6, '\x5a'));

    using SStep = HDRMainWindow::STextureLoadStep;
    const auto load = [](const char *name, int slot, int width, int height, int kind, bool rgb8) {
        SStep step;
        step.name = QString::fromLatin1(name);
        step.slot = slot;
        step.width = width;
        step.height = height;
        step.kind = kind;
        step.toRGB8 = rgb8;
        return step;
    };
    // A step without a name loads nothing; it marks the slots markFirst to markLast as required.
    // Here that is 1104 alone, and its load follows later in the list.
    SStep mark;
    mark.markFirst = kFirst + 4;
    mark.markLast = kFirst + 4;
    // The order matters twice. Slot 1102 is loaded from t_short first and from t_deep later, and
    // slot 1104 becomes due only through the mark step before its row. A load that ignored the
    // order would change either result.
    const std::vector<SStep> steps = {
        load("t_deep.dat", kFirst, 24, 16, 0, false),      load("t_photo.dat", kFirst + 1, 32, 20, 1, true),
        load("t_short.dat", kFirst + 2, 10, 10, 2, false), load("t_none.dat", kFirst + 3, 9, 9, 0, true),
        load("t_deep.dat", kFirst + 2, 24, 16, 3, true),   mark,
        load("t_again.dat", kFirst + 4, 8, 8, 1, false),   load("t_again.dat", kFirst + 5, 8, 8, 1, false),
    };
    // What is compared for a slot. The defaulted operator== takes in the size, depth and kind
    // besides the bytes, so two slots with equal bytes but a different shape are not equal.
    struct SSlotState
    {
        QByteArray bytes;
        int width, height, bytesPerPixel, kind;
        bool operator==(const SSlotState &) const = default;
    };
    // Takes a snapshot by copying the bytes; the serial result has to survive freeSlots and the
    // second load.
    const auto states = [this] {
        std::vector<SSlotState> all;
        for (int slot = kFirst; slot < kFirst + kCount; ++slot)
        {
            const MP_TextureSlot &s = MP_TextureSlots[slot];
            all.push_back({Slot(slot), s.width, s.height, s.bytesPerPixel, s.kind});
        }
        return all;
    };
    // Marks 1100 to 1103 only. Slot 1104 is left to the mark step, and 1105 stays unmarked to show
    // that its row is skipped.
    const auto markRequired = [] {
        for (int slot = kFirst; slot < kFirst + 4; ++slot)
            MP_UI_SetTextureRequired(slot, 1);
    };
    // Measured weights would follow whatever picture was converted last.
    m_Options.m_Values.insert(QStringLiteral("luminance/auto"), true);
    // Uneven weights chosen by hand, so that both a reset to defaults and a new measurement would
    // be noticed at the end.
    float weights[3] = {0.31f, 0.52f, 0.17f};
    MP_UI_SetLuminanceWeights(weights[0], weights[1], weights[2]);

    markRequired();
    // The reference result: the same list worked off one row at a time. Setting markFirst alone is
    // enough because the only mark step covers a single slot.
    for (const SStep &step : steps)
    {
        if (step.name.isEmpty())
            MP_UI_SetTextureRequired(step.markFirst, 1);
        else
            m_Window.LoadTextureFile(step.name, step.slot, step.width, step.height, 6, step.kind, step.toRGB8);
    }
    const std::vector<SSlotState> serial = states();
    freeSlots();
    markRequired();
    m_Window.LoadTextureSteps(steps);
    const std::vector<SSlotState> parallel = states();
    // Freed before the first ASSERT, so that a failed comparison, which ends the test at once,
    // leaves no filled slots behind.
    freeSlots();

    ASSERT_EQ(parallel.size(), serial.size());
    for (size_t i = 0; i < serial.size(); ++i)
    {
        SCOPED_TRACE(kFirst + (int)i);
        EXPECT_TRUE(parallel[i] == serial[i]);
        // Repeats the comparison for the bytes alone, so a failure tells different pixels from a
        // different size or kind.
        EXPECT_EQ(qChecksum(parallel[i].bytes), qChecksum(serial[i].bytes));
    }
    // What each slot holds, so the comparison is not between two empties.
    EXPECT_EQ(serial[0].bytesPerPixel, 6);
    EXPECT_EQ(serial[1].bytesPerPixel, 3) << "the JPEG, scaled and made 8-bit";
    EXPECT_EQ(serial[2].width, 24) << "the later row for the slot wins";
    EXPECT_EQ(serial[3].bytes, QByteArray(9 * 9 * 3, '\0')) << "no file: a cleared 8-bit slot";
    EXPECT_EQ(serial[4].bytes, QByteArray(8 * 8 * 6, '\x5a')) << "due once its mark step has run";
    EXPECT_TRUE(serial[5].bytes.isEmpty()) << "nobody marked it";
    // Both loads have converted pictures while the automatic weights were on; the values must
    // still be those set before.
    float after[3];
    MP_UI_GetLuminanceWeights(&after[0], &after[1], &after[2]);
    for (int c = 0; c < 3; ++c)
        EXPECT_FLOAT_EQ(after[c], weights[c]) << "channel " << c;
    m_Options.m_Values.remove(QStringLiteral("luminance/auto"));
}

// Every slot that an operator's texture slider or the loader's own list
// names has a row of the shipped list, and the shipped files load through
// the texture loader at the row's size and depth (8-bit rows as 3 bytes per
// pixel), none a flat colour. The add-on groups are on: one row of every run.
TEST_F(Textures, TheShippedTexturesFillEverySlotTheOperatorsName)
{
    // Two sources of slots that need a texture: the sliders of the operator definitions, and below
    // them the slots the loader itself fixes. A set drops those named twice.
    std::set<int> named;
    QFile definitions(QStringLiteral(":/operators/PPOperators.xml"));
    ASSERT_TRUE(definitions.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&definitions);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("slider") &&
            xml.attributes().value("hastexture") == QLatin1String("1"))
            for (int slot = (int)xml.attributes().value("min").toDouble();
                 slot <= (int)xml.attributes().value("max").toDouble(); ++slot)
                named.insert(slot);
    ASSERT_FALSE(named.empty());
    // Adds the fixed slots by asking for each slot number, so no second list has to be kept here.
    for (int slot = 0; slot < MP_TEXTURE_SLOTS; ++slot)
        if (IsFixedSystemTextureSlot(slot))
            named.insert(slot);
    std::set<int> listed;
    for (const SSystemTextureRow &row : SystemTextureList())
        listed.insert(row.slot);
    // Only this direction is checked: a named slot without a row fails, a row whose slot nobody
    // names does not.
    for (int slot : named)
        EXPECT_TRUE(listed.count(slot)) << "slot " << slot << " has no shipped texture";

    // The loader looks in the working folder's textures/ last; the settings
    // folder holds none here.
    const QString previous = QDir::currentPath();
    // absolutePath gives the parent of the shipped folder, so that folder is found by its name
    // below the working folder. The working folder belongs to the whole process and is put back at
    // the end.
    ASSERT_TRUE(QDir::setCurrent(QFileInfo(QStringLiteral(VORNEL_TEXTURE_DIR)).absolutePath()));
    std::string lastRun;
    for (const SSystemTextureRow &row : SystemTextureList()) {
        // Loads a row only where the run differs from that of the row before it. This gives one
        // row per run as long as the rows of a run stand together in the list.
        if (row.run == lastRun)
            continue;
        lastRun = row.run;
        SCOPED_TRACE(row.name);
        MP_UI_SetTextureRequired(row.slot, 1);
        m_Window.LoadTextureFile(QString::fromStdString(row.name), row.slot, row.width, row.height, 6, row.kind,
                                 row.rgb8);
        const MP_TextureSlot &s = MP_TextureSlots[row.slot];
        EXPECT_EQ(s.width, row.width);
        EXPECT_EQ(s.height, row.height);
        EXPECT_EQ(s.bytesPerPixel, row.rgb8 ? 3 : 6);
        const QByteArray data = Slot(row.slot);
        // A texture is flat if each pixel repeats the first one. Bytes are compared with the same
        // place in the first pixel: at 6 bytes per pixel, byte 13 with byte 1. The loop stops at
        // the first difference.
        bool flat = !data.isEmpty();
        for (int i = s.bytesPerPixel; i < data.size() && flat; ++i)
            flat = data[i] == data[i % s.bytesPerPixel];
        EXPECT_FALSE(flat) << "loaded as one colour";
        // The slots are freed again: the whole list would take a gigabyte.
        MP_UI_FreeTexture(row.slot);
        MP_UI_SetTextureRequired(row.slot, 0);
    }
    QDir::setCurrent(previous);
}

// The system textures fill the slots the loader fixes and those an operator
// marks, at their rows' sizes and depths; other slots stay empty. The papers
// of the an group replace the base ones only while an active add-on asks for
// them; the batch window's request after the first load loads nothing
// again; with the debug level at 0 the console stays quiet.
TEST_F(Textures, TheSystemTexturesFillTheRequiredSlotsOnce)
{
    constexpr int kPaperSlot = 18;
    constexpr int kPaperBytes = 512 * 512 * 6;
    // Slots may be filled before this test begins. Their state is noted so that the checks below
    // judge only what the load changes, and the end of the test frees only what it added.
    bool hadData[MP_TEXTURE_SLOTS];
    for (int slot = 0; slot < MP_TEXTURE_SLOTS; ++slot)
        hadData[slot] = MP_GetTextureData(slot) != nullptr;
    // Two files for the same slot, told apart by their bytes: 0x11 for the base paper, 0x22 for
    // the one of the an group. One byte of the slot then says which was loaded last.
    Put("textures/2d_paper01.dat", QByteArray(kPaperBytes, '\x11'));
    Put("textures/an_paper01.dat", QByteArray(kPaperBytes, '\x22'));
    MP_UI_SetTextureRequired(kPaperSlot, 1); // as the paper operator's definition does
    MP_UI_SetDebugLevel(0);

    // The flag has to be false at first, since the request below loads only while the textures are
    // not yet loaded.
    ASSERT_FALSE(m_Window.SystemTexturesLoaded());
    testing::internal::CaptureStdout();
    MainWindowServices::Get().EnsureSystemTexturesLoaded(); // as the presets' gallery asks
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(m_Window.SystemTexturesLoaded());
    EXPECT_EQ(Slot(kPaperSlot)[0], '\x11') << "no add-on asks for the an group";
    for (const SSystemTextureRow &row : SystemTextureList())
    {
        const MP_TextureSlot &s = MP_TextureSlots[row.slot];
        // For a slot neither fixed nor marked the load must change nothing: it has data now
        // exactly if it had data before.
        if (!IsFixedSystemTextureSlot(row.slot) && row.slot != kPaperSlot)
        {
            EXPECT_EQ(s.data == nullptr, !hadData[row.slot]) << row.name << ": nobody marked it";
            continue;
        }
        SCOPED_TRACE(row.name);
        ASSERT_NE(s.data, nullptr);
        EXPECT_EQ(s.width, row.width);
        EXPECT_EQ(s.height, row.height);
        EXPECT_EQ(s.bytesPerPixel, row.rgb8 ? 3 : 6);
        EXPECT_EQ(s.kind, row.kind);
    }
    // No set files exist here, yet the sets have their 8-bit format, because a set without a file
    // is loaded as a cleared block.
    for (int id = 800; id <= 863; ++id)
        EXPECT_EQ(MP_TextureSlots[id].bytesPerPixel, 3) << "set " << id << " loaded without its file";

    // The batch window's later request changes nothing.
    Put("textures/2d_paper01.dat", QByteArray(kPaperBytes, '\x33'));
    MainWindowServices::Get().EnsureSystemTexturesLoaded();
    EXPECT_EQ(Slot(kPaperSlot)[0], '\x11');

    // Both flags are needed, the add-on active and its an textures wanted. LoadSystemTextures is
    // called directly because the Ensure call would stop at the loaded flag.
    m_Window.m_aAddonInfo[3].bAddonActive = true;
    m_Window.m_aAddonInfo[3].bTexturesAn = true;
    m_Window.LoadSystemTextures();
    EXPECT_EQ(Slot(kPaperSlot)[0], '\x22') << "the an papers come after the base ones";
    m_Window.m_aAddonInfo[3] = SAddonInfo();

    for (int slot = 0; slot < MP_TEXTURE_SLOTS; ++slot)
        if (!hadData[slot])
        {
            MP_UI_FreeTexture(slot);
            MP_UI_SetTextureRequired(slot, 0);
        }
}

// Reloading the sets frees and reloads exactly the set slots: a set whose
// file went is an empty 1024 x 1024 block again, a new file is read.
TEST_F(Textures, ReloadingTheSetsReadsTheirFilesAgain)
{
    // Three cases in one reload: 800 keeps its file, 805 loses it while its slot is still filled,
    // and 801 has a file that was not loaded before.
    PutSet(800, 0x10);
    PutSet(805, 0x80);
    m_Window.LoadTextureSetFile(800);
    m_Window.LoadTextureSetFile(805);
    // This deletes the file only. The slot keeps its 0x80 until the reload, so the zero found
    // below shows that the old block was really replaced.
    m_Window.RemoveTextureSetFile(805);
    PutSet(801, 0x20);
    m_Window.ReloadTextureSets();
    for (int id = 800; id <= 863; ++id)
    {
        ASSERT_NE(MP_TextureSlots[id].data, nullptr) << id;
        EXPECT_EQ(MP_TextureSlots[id].width, 1024);
        EXPECT_EQ(MP_TextureSlots[id].bytesPerPixel, 3);
    }
    EXPECT_EQ((uint8_t)Slot(800)[0], 0x10);
    EXPECT_EQ((uint8_t)Slot(801)[0], 0x20);
    EXPECT_EQ((uint8_t)Slot(805)[0], 0) << "its file is gone";
    // The reload filled all 64 sets, more than Clean empties.
    for (int id = 800; id <= 863; ++id)
    {
        MP_UI_FreeTexture(id);
        MP_UI_SetTextureRequired(id, 0);
    }
}

// A set's round trip as the texture selector drives it, through the
// services: made from an image, saved as a picture and in a database,
// removed and brought back by the database. After each call the set's file
// and the slot the operators read show its effect.
TEST_F(Textures, TheTextureSelectorsCallsReachTheSetFilesAndSlots)
{
    using testsupport::CScriptedDialogRunner;
    MainWindowServices &services = MainWindowServices::Get();
    // The top-left quadrant's centre, red in the image.
    const size_t redPixel = (size_t(256) * 1024 + 256) * 3;
    const auto slotIsRed = [&] {
        const MP_TextureSlot &slot = MP_TextureSlots[800];
        return slot.data && slot.data[redPixel] == 255 && slot.data[redPixel + 1] == 0 && slot.data[redPixel + 2] == 0;
    };
    ASSERT_FALSE(services.TextureSetFileExists(800));

    // Two questions come up: the method for the edges and the brightness. The question about the
    // structure size belongs to StencilCopy and is not asked here.
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton("Kein Kantenangleich"))
        .Then(CScriptedDialogRunner::PressButton("nicht angleichen"));
    ASSERT_EQ(services.CreateTextureFromImage(WriteQuadrants(64, 64), 800), 0);
    EXPECT_EQ(runner.m_Runs.size(), 2);
    EXPECT_TRUE(services.TextureSetFileExists(800));
    EXPECT_TRUE(slotIsRed());

    QTemporaryDir out;
    ASSERT_EQ(services.SaveTextureImage(out.filePath("set.png"), 800), 0);
    const QImage picture(out.filePath("set.png"));
    EXPECT_EQ(picture.size(), QSize(1024, 1024));
    const QColor centre = picture.pixelColor(256, 256);
    // The slot's 255 is saved as 255 * 256 = 65280. Reduced to 8 bits that is 255 by dropping the
    // low byte, but 254 when divided by 257, so both are accepted.
    EXPECT_GE(centre.red(), 254) << "the 8-bit slot's 255 in the high byte";
    EXPECT_EQ(centre.green(), 0);
    EXPECT_EQ(centre.blue(), 0);

    const QString database = m_Window.settingsFolder() + "tdb/sets";
    QDir().mkpath(m_Window.settingsFolder() + "tdb");
    // The name is given without an ending, and ".tdb" is added on saving. The import below
    // completes the same name in the same way.
    ASSERT_EQ(services.SaveTextureDatabase(database), 0);
    EXPECT_TRUE(QFileInfo::exists(database + ".tdb"));

    ASSERT_EQ(services.RemoveTextureSetFile(800), 0);
    EXPECT_FALSE(services.TextureSetFileExists(800));
    // Removing a set touches only its file; the operators' slot follows with this reload.
    services.ReloadTextureSets();
    EXPECT_FALSE(slotIsRed()) << "the slot follows its file";

    ASSERT_EQ(services.ImportTextureDatabase(database), 0);
    EXPECT_TRUE(services.TextureSetFileExists(800));
    EXPECT_TRUE(slotIsRed()) << "the import reloads the sets";

    ASSERT_EQ(services.RemoveAllTextureSetFiles(), 0);
    EXPECT_FALSE(services.TextureSetFileExists(800));
    // Unlike the import, this call gets the complete file name. It brings the set file back after
    // all of them were removed.
    ASSERT_EQ(services.ReadTextureDatabase(database + ".tdb"), 0);
    EXPECT_TRUE(services.TextureSetFileExists(800));
    for (int id = 800; id <= 863; ++id)
    {
        MP_UI_FreeTexture(id);
        MP_UI_SetTextureRequired(id, 0);
    }
}

TEST_F(Textures, AnImageOfAnotherSizeIsScaledToTheSetAndMadeEightBit)
{
    // An image under a set's name serves as the set, although sets are otherwise ".dat" files. The
    // colour is red 200, green 120, blue 40, as RGBQUAD begins with blue.
    WriteImage("textures/sp_005.jpg", FIF_JPEG, 2000, 1500, RGBQUAD{40, 120, 200, 0});
    // No mark is set beforehand: unlike LoadTextureFile, this call marks the set's slot as
    // required itself.
    m_Window.LoadTextureSetFile(805);
    const MP_TextureSlot &slot = MP_TextureSlots[805];
    ASSERT_NE(slot.data, nullptr);
    EXPECT_EQ(slot.width, 1024);
    EXPECT_EQ(slot.height, 1024);
    EXPECT_EQ(slot.bytesPerPixel, 3);
    EXPECT_EQ(slot.kind, 1);
    const uint8_t *centre = slot.data + (512 * 1024 + 512) * 3;
    // JPEG is lossy and the picture is scaled, so a difference of up to 3 is allowed.
    EXPECT_NEAR(centre[0], 200, 3);
    EXPECT_NEAR(centre[1], 120, 3);
    EXPECT_NEAR(centre[2], 40, 3);

    m_Window.LoadTextureSetFile(799);
    EXPECT_FALSE(MP_UI_GetTextureRequired(799)) << "outside the sets: ignored";
}

TEST_F(Textures, TheDatabaseHoldsTheLoadedSetsWhoseFilesExist)
{
    const QString path = m_Window.settingsFolder() + "tdb/a.tdb";
    QDir().mkpath(QFileInfo(path).absolutePath());
    // An empty path is answered with -8, the code also used for a cancelled file dialog.
    EXPECT_EQ(m_Window.WriteTextureDatabase(""), -8);
    ASSERT_EQ(m_Window.WriteTextureDatabase(path), 0);
    // A database without sets is still complete: the count 64 as four little-endian bytes, then 64
    // flags of zero, 68 bytes together.
    QByteArray empty(68, '\0');
    empty[0] = 64;
    EXPECT_EQ(ReadAll(path), empty);

    PutSet(800, 0x10);
    PutSet(805, 0x80);
    m_Window.LoadTextureSetFile(800);
    m_Window.LoadTextureSetFile(805);
    // A file without a loaded slot, and a loaded slot whose file is gone.
    PutSet(801, 0x20);
    PutSet(863, 0x30);
    m_Window.LoadTextureSetFile(863);
    m_Window.RemoveTextureSetFile(863);

    ASSERT_EQ(m_Window.WriteTextureDatabase(path), 0);
    const QByteArray file = ReadAll(path);
    // 4 bytes of count, 64 flags and two blocks of 3145728 bytes make 6291524.
    ASSERT_EQ(file.size(), 4 + 64 + 2 * kBlockBytes);
    EXPECT_EQ(file.left(4), QByteArray("\x40\0\0\0", 4));
    // Flag i stands for the id 800 + i, so exactly the flags 0 and 5 are set.
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(file[4 + i], char(i == 0 || i == 5 ? 1 : 0)) << i;
    // Blocks follow the flags without gaps and in the order of the ids. The block of 805 is the
    // second one, at 68 + 3145728, although its flag is the sixth.
    const QByteArray first = file.mid(68, kBlockBytes);
    EXPECT_EQ(first, Slot(800));
    EXPECT_EQ(file.mid(68 + kBlockBytes), Slot(805));
    EXPECT_EQ(uint8_t(first[0]), 0x10);
    EXPECT_EQ(uint8_t(first[1]), 0x11) << "the high byte of each component";
}

TEST_F(Textures, AFailedWriteKeepsThePreviousDatabase)
{
    const QString path = Put("tdb/old.tdb", "previous");
    PutSet(800, 0x10);
    m_Window.LoadTextureSetFile(800);

    // Declared outside the braces, because the limit must end before the result and the folder are
    // checked.
    int result = 0;
    {
        COneMegabyteFiles limit; // the 3 MB block cannot be written
        result = m_Window.WriteTextureDatabase(path);
    }

    EXPECT_EQ(result, -1);
    EXPECT_EQ(ReadAll(path), "previous");
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{"old.tdb"})
        << "no half-written file is left behind";
    // A missing folder is an error too; the call does not create it.
    EXPECT_EQ(m_Window.WriteTextureDatabase(m_Window.settingsFolder() + "no/such/folder/a.tdb"), -1);
}

TEST_F(Textures, SavingAddsTheEndingOnlyWhereItIsMissingAndAsksForNoPath)
{
    const QString folder = m_Window.settingsFolder() + "tdb/";
    QDir().mkpath(folder);
    // The ending is recognised whatever its case, so "Big.TDB" stays as it is and "plain" becomes
    // "plain.tdb".
    EXPECT_EQ(m_Window.SaveTextureDatabase(folder + "Big.TDB"), 0);
    EXPECT_TRUE(QFile::exists(folder + "Big.TDB"));
    EXPECT_EQ(m_Window.SaveTextureDatabase(folder + "plain"), 0);
    EXPECT_TRUE(QFile::exists(folder + "plain.tdb"));

    testsupport::CScriptedDialogRunner runner;
    // An empty path opens the dialog, and leaving it with Escape gives -8.
    runner.Then(testsupport::CScriptedDialogRunner::Escape());
    EXPECT_EQ(m_Window.SaveTextureDatabase(""), -8);
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].title, "Texturdatenbank speichern");
}

TEST_F(Textures, DatabaseDialogsFollowTheConfiguredOrTheRememberedFolder)
{
    QTemporaryDir files;
    for (const char *sub : {"remembered", "presets", "picked"})
        QDir().mkpath(files.filePath(sub));
    const QString picked = files.filePath("picked/x.tdb");
    QFile(picked).open(QIODevice::WriteOnly);
    // A file path is stored, but only its folder is remembered: y.tdb does not exist, and the
    // dialog below starts in "remembered".
    StoreLastDialogSetting(files.filePath("remembered/y.tdb"), kLastDialogPathKey, true);

    QString startFolder;
    QString proposed;
    // Plays the user: notes where the dialog starts and what it proposes, and only then types the
    // chosen path over the proposal.
    auto pick = [&](QDialog &dialog) {
        auto &fileDialog = static_cast<QFileDialog &>(dialog);
        startFolder = fileDialog.directory().absolutePath();
        proposed = fileDialog.selectedFiles().value(0);
        fileDialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(picked);
        // Ends the dialog through QDialog, as QFileDialog makes done protected. The file dialog's
        // own checks on accepting, such as a question before overwriting, are passed by.
        dialog.done(QDialog::Accepted);
    };
    testsupport::CScriptedDialogRunner runner;

    // Nothing configured: the remembered folder, and the choice is remembered.
    runner.Then(pick);
    EXPECT_EQ(m_Window.AskTextureDatabaseSavePath(), picked);
    EXPECT_EQ(proposed, files.filePath("remembered/My Texturdatabase"));
    EXPECT_EQ(LoadLastDialogSetting(kLastDialogPathKey), files.filePath("picked"));

    // A configured single-image folder sends both to the presets folder and
    // keeps the remembered one.
    m_Options.m_Values["paths/single"] = files.filePath("remembered");
    // From here the presets folder decides where both dialogs start, although the last file was
    // picked in "picked".
    m_Options.m_Values["paths/presets"] = files.filePath("presets");
    runner.Then(pick);
    EXPECT_EQ(m_Window.AskTextureDatabaseLoadPath(), picked);
    EXPECT_EQ(startFolder, files.filePath("presets"));
    EXPECT_EQ(LoadLastDialogSetting(kLastDialogPathKey), files.filePath("picked"));
    runner.Then(pick);
    EXPECT_EQ(m_Window.AskTextureDatabaseSavePath(), picked);
    EXPECT_EQ(proposed, files.filePath("presets/My Texturdatabase"));

    ASSERT_EQ(runner.m_Runs.size(), 3);
    EXPECT_EQ(runner.m_Runs[1].title, "Texturdatenbank einladen");
}
using testsupport::CScriptedDialogRunner;

TEST_F(Textures, RefusedCancelledOrFailedCallsKeepTheSetFileAndSlot)
{
    PutOldSet();
    const QByteArray oldSlot = Slot(800);
    const QString image = WriteQuadrants(64, 64);
    // The ending promises a PNG but the content is plain text, so the failure comes from reading
    // the image and not from a missing file.
    const QString notAnImage = m_Window.settingsFolder() + "images/notes.png";
    QFile text(notAnImage);
    text.open(QIODevice::WriteOnly);
    text.write("no picture here");
    // Closed at once so that the text is on disk before the window reads the file.
    text.close();

    {
        CScriptedDialogRunner runner;
        EXPECT_EQ(m_Window.CreateTextureFromImage(image, 864), -10);
        EXPECT_EQ(m_Window.CreateTextureFromImage(image, 799), -10);
        EXPECT_TRUE(runner.m_Runs.isEmpty()) << "an id is checked before anything is shown";
        runner.Then(CScriptedDialogRunner::Escape());
        // An empty path asks for an image first. Cancelling that dialog gives -8, while cancelling
        // one of the later boxes gives -11.
        EXPECT_EQ(m_Window.CreateTextureFromImage(QString(), 800), -8);
        ASSERT_EQ(runner.m_Runs.size(), 1);
        EXPECT_EQ(runner.m_Runs[0].title, "Bild einladen");
    }
    // Each case lists the buttons pressed in turn. StencilCopy leads through the structure box to
    // the brightness box; Symmetrie and "Kein Kantenangleich" go straight to the brightness box.
    struct
    {
        QString path;
        QStringList answers;
        int result;
        const char *why;
    } const cases[] = {
        {image, {"Abbrechen"}, -11, "cancelled in the method box"},
        {image, {"StencilCopy", "Abbrechen"}, -11, "cancelled in the structure box"},
        {image, {"Symmetrie", "Abbrechen"}, -11, "cancelled in the brightness box"},
        {notAnImage, {"Kein Kantenangleich", "nicht angleichen"}, -1, "the image cannot be read"},
        {image, {"StencilCopy", "feine Strukturen", "nicht angleichen"}, -1, "no stencil engine"},
    };
    // The entries are shared by the whole engine. They are kept here, emptied for the last case
    // only and put back after the loop, which uses only EXPECT so that a failure cannot leave it
    // early.
    const SMaskEngineEntries engines = MP_GetMaskEngineEntries();
    for (const auto &c : cases)
    {
        const bool noStencilEngine = std::strcmp(c.why, "no stencil engine") == 0;
        MP_SetMaskEngineEntries(noStencilEngine ? SMaskEngineEntries() : engines);
        CScriptedDialogRunner runner;
        for (const QString &answer : c.answers)
            runner.Then(CScriptedDialogRunner::PressButton(answer));
        EXPECT_EQ(m_Window.CreateTextureFromImage(c.path, 800), c.result) << c.why;
        // As many dialogs as answers: after a cancel no further box is shown.
        EXPECT_EQ(runner.m_Runs.size(), c.answers.size()) << c.why;
        EXPECT_EQ(ReadAll(SetFile0()), QByteArray(kSetBytes16, '\x21')) << c.why;
        EXPECT_EQ(Slot(800), oldSlot) << c.why;
    }
    MP_SetMaskEngineEntries(engines);
}

TEST_F(Textures, AFailedWriteKeepsThePreviousSetFileAndSlot)
{
    PutOldSet();
    const QByteArray oldSlot = Slot(800);
    const QString image = WriteQuadrants(64, 64);
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton("Kein Kantenangleich"))
        .Then(CScriptedDialogRunner::PressButton("nicht angleichen"));

    int result = 0;
    {
        COneMegabyteFiles limit; // the 6 MB set cannot be written
        result = m_Window.CreateTextureFromImage(image, 800);
    }

    EXPECT_EQ(result, -1);
    EXPECT_EQ(ReadAll(SetFile0()), QByteArray(kSetBytes16, '\x21'));
    // sp_000.dat alone in the folder means the failed write left no partial file beside it.
    EXPECT_EQ(QDir(m_Window.settingsFolder() + "textures").entryList(QDir::Files), QStringList{"sp_000.dat"});
    EXPECT_EQ(Slot(800), oldSlot);
}

TEST_F(Textures, QuestionsOfferTheirButtonsInOrderStyledForTheScreen)
{
    // Stands in for the fixture's 1920 pixels until the narrow scope further down, so both sizes
    // of the style are seen in one test.
    testsupport::CScreenWidthScope wide(3840);
    QString informative;
    QString cancelSheet;
    CScriptedDialogRunner runner;
    runner
        .Then([&](QDialog &dialog) {
            auto &box = static_cast<QMessageBox &>(dialog);
            // The text and the button's style are read while the box is open, before the press
            // below closes it.
            informative = box.informativeText();
            for (QAbstractButton *button : box.buttons())
                if (button->text() == "Abbrechen")
                    cancelSheet = button->styleSheet();
            // PressButton only builds the action; calling the result with the dialog carries it
            // out.
            CScriptedDialogRunner::PressButton("StencilCopy")(dialog);
        })
        .Then(CScriptedDialogRunner::PressButton("grobe Strukturen"))
        .Then(CScriptedDialogRunner::PressButton("Abbrechen"));
    // The file does not exist. The result is -11 and not -1, because the questions come before the
    // image is read.
    EXPECT_EQ(m_Window.CreateTextureFromImage("unread.png", 800), -11);

    ASSERT_EQ(runner.m_Runs.size(), 3);
    EXPECT_EQ(runner.m_Runs[0].text, "Automatischer Kantenangleich");
    EXPECT_EQ(runner.m_Runs[0].buttons,
              QStringList({"StencilCopy", "Radial", "Symmetrie", "Kein Kantenangleich", "Abbrechen"}));
    // The question and the four method entries follow each other without any separator; the two
    // literals here are joined to one string.
    EXPECT_EQ(informative, "Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?"
                           "Kantenngleich StencilCopyKantenngleich RadialKantenngleich SymmetrieKantenngleich Kein");
    EXPECT_FALSE(cancelSheet.isEmpty()) << "the cancel button is red";
    EXPECT_EQ(runner.m_Runs[1].text, "Strukturgröße");
    EXPECT_EQ(runner.m_Runs[1].buttons,
              QStringList({"sehr feine Strukturen", "feine Strukturen", "grobe Strukturen", "Abbrechen"}));
    EXPECT_EQ(runner.m_Runs[2].text, "Helligkeitsangleich");
    EXPECT_EQ(runner.m_Runs[2].buttons, QStringList({"Helligkeit angleichen", "nicht angleichen", "Abbrechen"}));
    for (const auto &run : runner.m_Runs)
    {
        // The height follows the screen: 40 pixels at a width of 3840, and 30 at 1920 further
        // down.
        EXPECT_TRUE(run.styleSheet.contains("min-height: 40px")) << run.styleSheet.toStdString();
        EXPECT_FALSE(run.styleSheet.contains("STYLE_")) << "every token is replaced";
    }

    testsupport::CScreenWidthScope narrow(1920);
    runner.Then(CScriptedDialogRunner::PressButton("Abbrechen"));
    m_Window.CreateTextureFromImage("unread.png", 800);
    EXPECT_TRUE(runner.m_Runs.last().styleSheet.contains("min-height: 30px"));
}

TEST_F(Textures, WithoutBlendingTheSetHoldsTheStretchedImageAndTheSlotItsEightBitForm)
{
    // Twice as wide as high, so the square set shows whether the picture is stretched or cropped.
    const QString image = WriteQuadrants(2000, 1000);
    testsupport::RecordingKernelRunner kernels;
    m_Window.SetKernelRunner(&kernels);
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton("Kein Kantenangleich"))
        .Then(CScriptedDialogRunner::PressButton("nicht angleichen"));
    ASSERT_EQ(m_Window.CreateTextureFromImage(image, 800), 0);
    // The window was given a pointer to a local object and lives longer than it, so the pointer is
    // taken back before the test ends.
    m_Window.SetKernelRunner(nullptr);
    EXPECT_TRUE(kernels.calls.empty());

    const QByteArray file = ReadAll(SetFile0());
    ASSERT_EQ(file.size(), kSetBytes16);
    const auto *pixels = reinterpret_cast<const uint16_t *>(file.constData());
    // Quadrant centres of the square (high bytes): the aspect is not kept.
    struct
    {
        int x, y, r, g, b;
    } const samples[] = {{256, 256, 255, 0, 0}, {768, 256, 0, 0, 255}, {256, 768, 0, 255, 0}, {768, 768, 255, 255, 255}};
    for (const auto &s : samples)
    {
        // Index of the pixel's red component: for column 768, row 256 it is (256 * 1024 + 768) * 3
        // = 788736. The cast keeps the product in size_t.
        const uint16_t *p = pixels + ((size_t)s.y * 1024 + s.x) * 3;
        EXPECT_EQ(p[0] >> 8, s.r) << s.x << "," << s.y;
        EXPECT_EQ(p[1] >> 8, s.g) << s.x << "," << s.y;
        EXPECT_EQ(p[2] >> 8, s.b) << s.x << "," << s.y;
    }

    const MP_TextureSlot &slot = MP_TextureSlots[800];
    ASSERT_NE(slot.data, nullptr);
    EXPECT_EQ(slot.width, 1024);
    EXPECT_EQ(slot.height, 1024);
    EXPECT_EQ(slot.bytesPerPixel, 3);
    // 768 samples instead of three million. 4099 leaves a remainder of 1 when divided by 3, so
    // red, green and blue are met in turn.
    for (size_t i = 0; i < size_t(1024) * 1024 * 3; i += 4099)
        ASSERT_EQ(slot.data[i], pixels[i] >> 8) << i;
}

// Keeps the engine's wrap-around mode as it was at each run.
class CPanoramaRecordingRunner : public testsupport::RecordingKernelRunner
{
public:
    // Notes the mode before handing the call on unchanged, so the base class still records it and
    // its result is returned.
    int RunKernel(const char *kernelName, int width, int height, uint16_t *source, uint16_t *destination,
                  int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params, int progressStep,
                  float progressOffset, float progressScale, bool upload, bool readBack) override
    {
        panorama.push_back(MP_UI_GetPanoramaMode());
        return RecordingKernelRunner::RunKernel(kernelName, width, height, source, destination, sourceBytesPerPixel,
                                                destinationBytesPerPixel, params, progressStep, progressOffset,
                                                progressScale, upload, readBack);
    }
    // One entry per call, in step with the base class's list: panorama[i] belongs to calls[i].
    std::vector<int> panorama;
};

TEST_F(Textures, BrightnessEqualisationRunsSoftContrastFiveTimesWithWrapAround)
{
    const QString image = WriteQuadrants(64, 64);
    // Begins with the mode off. The 1 seen during the runs and the 0 afterwards then show that it
    // was switched on and put back.
    MP_UI_SetPanoramaMode(0);
    CPanoramaRecordingRunner kernels;
    m_Window.SetKernelRunner(&kernels);
    CScriptedDialogRunner runner;
    runner.Then(CScriptedDialogRunner::PressButton("Kein Kantenangleich"))
        .Then(CScriptedDialogRunner::PressButton("Helligkeit angleichen"));
    ASSERT_EQ(m_Window.CreateTextureFromImage(image, 800), 0);
    m_Window.SetKernelRunner(nullptr);

    ASSERT_EQ(kernels.calls.size(), 5u);
    // The strength falls by 0.2 from run to run, from 1.0 in the first to 0.2 in the fifth.
    const float strengths[] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f};
    for (int i = 0; i < 5; ++i)
    {
        const testsupport::SKernelCall &call = kernels.calls[i];
        EXPECT_EQ(call.kernel, "MP_calcPixelSoftContrast");
        EXPECT_EQ(call.width, 1024);
        EXPECT_EQ(call.height, 1024);
        EXPECT_EQ(call.source, call.destination) << "in place";
        EXPECT_EQ(call.sourceBytesPerPixel, 6);
        EXPECT_EQ(call.destinationBytesPerPixel, 6);
        EXPECT_EQ(call.progressStep, -1);
        EXPECT_TRUE(call.upload && call.readBack);
        // Values such as 0.8 or 0.46 have no exact binary form and are compared with a small
        // tolerance; 0, 1 and 100 are exact and use plain equality.
        EXPECT_FLOAT_EQ(call.params.p[0][0], strengths[i]);
        EXPECT_FLOAT_EQ(call.params.p[1][0], 0.46f);
        EXPECT_FLOAT_EQ(call.params.p[2][6], 0.6f);
        EXPECT_EQ(call.params.p[2][7], 1.0f);
        EXPECT_EQ(call.params.p[3][0], 0.0f);
        EXPECT_EQ(call.params.p[3][1], 100.0f);
        EXPECT_EQ(call.params.previewscalingfactor, 1.0f);
        EXPECT_EQ(kernels.panorama[i], 1);
    }
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0) << "the mode is restored";
}
// Importing a texture database: the sets of the file replace the user's set
// files, a broken or refused file changes nothing, and what was exported and
// imported exports again byte for byte. The import reloads every set slot.
class TextureImport : public Textures
{
protected:
    // An import fills all 64 set slots, so the rest of them is emptied after the base class has
    // cleaned up.
    void TearDown() override
    {
        Textures::TearDown();
        for (int id = 800; id <= 863; ++id)
        {
            MP_UI_FreeTexture(id);
            MP_UI_SetTextureRequired(id, 0);
        }
    }
    // Every file of the settings folder's "textures/" with its content.
    std::map<QString, QByteArray> SetFiles() const
    {
        std::map<QString, QByteArray> files;
        const QString folder = m_Window.settingsFolder() + "textures/";
        for (const QString &name : QDir(folder).entryList(QDir::Files))
            files[name] = ReadAll(folder + name);
        return files;
    }
    // Writes a database of the current state. Only sets already loaded into their slots get in, so
    // a test calls LoadTextureSetFile before it.
    QString ExportedDatabase(const QString &name)
    {
        const QString path = m_Window.settingsFolder() + "tdb/" + name;
        QDir().mkpath(m_Window.settingsFolder() + "tdb");
        EXPECT_EQ(m_Window.WriteTextureDatabase(path), 0);
        return path;
    }
    // Builds the start of a database by hand. Count and flags are not matched against each other,
    // which lets a test write headers that contradict themselves.
    static QByteArray Header(qint32 count, const QByteArray &flags)
    {
        QByteArray header(4, '\0');
        qToLittleEndian<qint32>(count, header.data());
        return header + flags;
    }
};

TEST_F(TextureImport, ExportImportExportGivesTheSameBytesAndReplacesEverySet)
{
    for (int id : {800, 805, 863})
    {
        // The ids 800, 805 and 863 get the high bytes 10, 15 and 73, so blocks assigned to the
        // wrong set are noticed.
        PutSet(id, uint8_t(id - 790));
        m_Window.LoadTextureSetFile(id);
    }
    const QString first = ExportedDatabase("first.tdb");
    const QByteArray database = ReadAll(first);
    // 68 bytes of header and three blocks of 3145728.
    ASSERT_EQ(database.size(), 9437252);

    // A set the database does not hold goes.
    PutSet(801, 0x40);
    ASSERT_EQ(m_Window.ImportTextureDatabase(m_Window.settingsFolder() + "tdb/first"), 0) << "the ending is added";

    const std::map<QString, QByteArray> files = SetFiles();
    ASSERT_EQ(files.size(), 3u);
    for (const auto &[name, content] : files)
    {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(content.size(), kSetBytes16);
        // Takes the number out of the file name: "sp_005.dat" gives 5. The next line maps the
        // entries 0, 5 and 63 to the blocks 0, 1 and 2.
        const int entry = name.mid(3, 3).toInt();
        const int block = entry == 0 ? 0 : entry == 5 ? 1 : 2;
        const auto *values = reinterpret_cast<const uint16_t *>(content.constData());
        for (int k = 0; k < kBlockBytes; k += 997)
            ASSERT_EQ(values[k], uint8_t(database[68 + block * kBlockBytes + k]) * 257) << k;
    }
    EXPECT_EQ(files.count("sp_001.dat"), 0u);
    EXPECT_EQ(QDir(m_Window.settingsFolder()).entryList(QStringList{"textures-import*"}, QDir::AllEntries), QStringList())
        << "no staging folder is left";

    // The low bytes of the first files are lost in the export, but the database holds only high
    // bytes, and these survive the round trip. The export reads the slots, so the import must have
    // reloaded them.
    EXPECT_EQ(ReadAll(ExportedDatabase("second.tdb")), database);
}

TEST_F(TextureImport, ACountOfZeroDeletesEverySet)
{
    PutSet(800, 1);
    PutSet(863, 2);
    // Four bytes are the whole file: with a count of zero neither flags nor blocks follow. It is
    // valid, and replacing the sets by none deletes them.
    const QString path = Put("tdb/none.TDB", Header(0, QByteArray()));
    EXPECT_EQ(m_Window.ImportTextureDatabase(path), 0) << "a capital ending is kept";
    EXPECT_TRUE(SetFiles().empty());
    for (int id = 800; id <= 863; ++id)
        EXPECT_FALSE(m_Window.TextureSetFileExists(id));
}

// Whatever is wrong with the file, every set file stays as it was.
TEST_F(TextureImport, ABrokenOrRefusedFileKeepsEverySet)
{
    PutSet(800, 1);
    PutSet(805, 2);
    // Only 800 is loaded, so the database holds one block and lacks 805. Even an import that
    // wrongly went through would show, because sp_005.dat would disappear.
    m_Window.LoadTextureSetFile(800);
    const QByteArray valid = ReadAll(ExportedDatabase("valid.tdb"));
    ASSERT_EQ(valid.size(), 68 + kBlockBytes);
    const std::map<QString, QByteArray> before = SetFiles();

    QByteArray wrongFlag = valid;
    // Announces set 801 as well, so the header asks for two blocks while the file still has one.
    wrongFlag[4 + 1] = 1; // a second block is announced but not there
    struct
    {
        const char *why;
        QByteArray content;
    } const cases[] = {
        {"truncated", valid.left(valid.size() - 1)},
        {"longer than its flags", valid + QByteArray(1, 'x')},
        {"count 65", Header(65, QByteArray(65, '\0'))},
        {"negative count", Header(-1, QByteArray())},
        {"header cut short", valid.left(3)},
        {"flags cut short", valid.left(20)},
        {"flags and blocks disagree", wrongFlag},
    };
    for (const auto &c : cases)
    {
        const QString path = Put("tdb/broken.tdb", c.content);
        EXPECT_EQ(m_Window.ImportTextureDatabase(path), -1) << c.why;
        EXPECT_TRUE(SetFiles() == before) << c.why;
    }

    // A missing file is nothing to import.
    EXPECT_EQ(m_Window.ImportTextureDatabase(m_Window.settingsFolder() + "tdb/missing"), 0);
    EXPECT_TRUE(SetFiles() == before);
    EXPECT_EQ(m_Window.ReadTextureDatabase(QString()), -8);

    // A set that cannot be written stops the import before any set goes.
    {
        testsupport::COneMegabyteFiles limit;
        // The database itself is valid, but the 6 MB set file made from it exceeds the limit. The
        // old sets stay because the new ones are first written to a staging folder, which must be
        // gone afterwards too.
        EXPECT_EQ(m_Window.ReadTextureDatabase(m_Window.settingsFolder() + "tdb/valid.tdb"), -1);
    }
    EXPECT_TRUE(SetFiles() == before);
    EXPECT_EQ(QDir(m_Window.settingsFolder()).entryList(QStringList{"textures-import*"}, QDir::AllEntries), QStringList());
}

TEST_F(TextureImport, ACancelledDialogImportsNothing)
{
    PutSet(800, 1);
    testsupport::CScriptedDialogRunner runner;
    runner.Then(testsupport::CScriptedDialogRunner::Escape());
    EXPECT_EQ(m_Window.ImportTextureDatabase(QString()), -8);
    ASSERT_EQ(runner.m_Runs.size(), 1);
    EXPECT_EQ(runner.m_Runs[0].title, "Texturdatenbank einladen");
    EXPECT_EQ(SetFiles().size(), 1u);
}

// Deleting a user texture removes only the user's file: an add-on texture of
// the same name is what the slot shows after the reload.
TEST_F(TextureImport, DeletingASetKeepsTheAddOnTextureOfItsName)
{
    PutSet(805, 1);
    // 0x66 in both bytes differs from the user's set, whose first component has the high byte 1.
    const QString addon = Put("Addons/textures/sp_005.dat", QByteArray(kSetBytes16, '\x66'));
    m_Window.ReloadTextureSets();
    ASSERT_EQ(m_Window.RemoveTextureSetFile(805), 0);
    m_Window.ReloadTextureSets();
    EXPECT_FALSE(QFile::exists(m_Window.settingsFolder() + "textures/sp_005.dat"));
    EXPECT_TRUE(QFile::exists(addon));
    const MP_TextureSlot &slot = MP_TextureSlots[805];
    ASSERT_NE(slot.data, nullptr);
    EXPECT_EQ(slot.data[0], 0x66);
    // The last byte is checked too, to show that the add-on texture fills the whole block and not
    // only its start.
    EXPECT_EQ(slot.data[kBlockBytes - 1], 0x66);
}
} // namespace

} // namespace MainWindowTextures_test
