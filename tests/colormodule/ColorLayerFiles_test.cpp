// Colour layers in settings files: round trips bit for bit, the count read
// from the file clamped before use, missing groups, old groups kept by an
// overwrite, versions other than 1 refused, and a failed write reported.
#include "colormodule/ColorLayerFiles.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace ColorLayerFiles_test
{
using namespace ColorModule;

namespace
{
// Three layers that differ from the defaults in every field, with floats
// that have no short decimal form.
std::vector<SColorLayerSettings> ThreeLayers()
{
    std::vector<SColorLayerSettings> layers(3);
    for (size_t i = 0; i < layers.size(); ++i) {
        SColorLayerSettings &s = layers[i];
        s.Reset();
        s.PickSrcColor(QColor(10 + int(i) * 70, 200, 33), QPointF(0.1 + 0.2 * double(i), 1.0 / 3.0));
        s.PickDstColor(QColor(200, 17, 99 + int(i)), QPointF(2.0 / 7.0, 0.9));
        s.m_bActive = i != 1;
        s.m_bShowModifiedMask = i == 0;
        s.m_bShowSrcBaseCtrls = i == 2;
        s.m_bInverted = i == 1;
        s.m_fSrcSoftness = 0.1f * float(i) + 1.0f / 3.0f;
        s.m_fDstVal = 1.0f / 7.0f;
        s.m_fDstSatContrast = 0.123456789f;
        s.m_fDstValContrast = 0.987654321f;
    }
    return layers;
}

// All 27 fields, floats compared as bits.
void ExpectSameRecord(const SColorLayerSettings &a, const SColorLayerSettings &b, size_t layer)
{
    EXPECT_EQ(a.m_bActive, b.m_bActive) << layer;
    EXPECT_EQ(a.m_bSrcFirstSet, b.m_bSrcFirstSet) << layer;
    EXPECT_EQ(a.m_bDstFirstSet, b.m_bDstFirstSet) << layer;
    EXPECT_EQ(a.m_bShowModifiedMask, b.m_bShowModifiedMask) << layer;
    EXPECT_EQ(a.m_bShowSrcBaseCtrls, b.m_bShowSrcBaseCtrls) << layer;
    EXPECT_EQ(a.m_pntSrcImagePosRel, b.m_pntSrcImagePosRel) << layer;
    EXPECT_EQ(a.m_pntDstImagePosRel, b.m_pntDstImagePosRel) << layer;
    EXPECT_EQ(a.m_bInverted, b.m_bInverted) << layer;
    // The 19 floats are consecutive, from m_fSrcHue to m_fDstValContrast.
    const float *fa = &a.m_fSrcHue;
    const float *fb = &b.m_fSrcHue;
    static_assert(offsetof(SColorLayerSettings, m_fDstValContrast) ==
                  offsetof(SColorLayerSettings, m_fSrcHue) + 18 * sizeof(float));
    EXPECT_EQ(std::memcmp(fa, fb, 19 * sizeof(float)), 0) << layer;
}

SColorLayerSettings ResetRecord()
{
    SColorLayerSettings s;
    s.Reset();
    return s;
}

class ColorLayerFiles : public ::testing::Test
{
protected:
    QString Path(const char *name) const { return m_Dir.filePath(QString::fromLatin1(name)); }
    // Writes raw INI text, for files the program would not write itself.
    QString Write(const char *name, const QByteArray &text) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }
    QTemporaryDir m_Dir;
};
} // namespace

TEST_F(ColorLayerFiles, ThreeLayersReadBackWithEveryFieldBitForBit)
{
    const std::vector<SColorLayerSettings> saved = ThreeLayers();
    const QString path = Path("three.cml");
    ASSERT_TRUE(SaveLayerFile(path, saved));

    std::vector<SColorLayerSettings> loaded;
    ASSERT_TRUE(LoadLayerFile(path, loaded));
    ASSERT_EQ(loaded.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        ExpectSameRecord(loaded[i], saved[i], i);

    const QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value("VersionMajor").toInt(), 1);
    EXPECT_EQ(file.value("VersionMinor").toInt(), 0);
    EXPECT_EQ(file.value("Layer").toInt(), 3);
    EXPECT_EQ(file.childGroups(), QStringList({"Layer0", "Layer1", "Layer2"}));
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files), QStringList({"three.cml"})) << "no temporary left";
}

TEST_F(ColorLayerFiles, TheCountIsClampedAndMissingGroupsKeepTheResetValues)
{
    struct Case
    {
        const char *why;
        QByteArray text;
        size_t layers;
    };
    const Case cases[] = {
        {"12 layers: the list holds 10", "[General]\nVersionMajor=1\nLayer=12\n", 10},
        {"a negative count: none", "[General]\nVersionMajor=1\nLayer=-3\n", 0},
        {"no count: none", "[General]\nVersionMajor=1\n", 0},
        {"a count that is no number: none", "[General]\nVersionMajor=1\nLayer=many\n", 0},
    };
    // One file per case: the settings cache cannot tell apart two files of
    // one size written within the same clock tick.
    int n = 0;
    for (const Case &c : cases) {
        std::vector<SColorLayerSettings> loaded(4);
        const QByteArray name = "count" + QByteArray::number(n++) + ".cml";
        ASSERT_TRUE(LoadLayerFile(Write(name.constData(), c.text), loaded)) << c.why;
        ASSERT_EQ(loaded.size(), c.layers) << c.why;
        for (size_t i = 0; i < loaded.size(); ++i)
            ExpectSameRecord(loaded[i], ResetRecord(), i);
    }

    // "Layer" 2 with only the second group: layer 0 at its reset values,
    // layer 1 from the file, and a key missing in the group keeps its value.
    const QString path = Write("gap.cml", "[General]\nVersionMajor=1\nLayer=2\n"
                                          "[Layer1]\nm_bActive=true\nm_fDstHue=0.25\n");
    std::vector<SColorLayerSettings> loaded;
    ASSERT_TRUE(LoadLayerFile(path, loaded));
    ASSERT_EQ(loaded.size(), 2u);
    ExpectSameRecord(loaded[0], ResetRecord(), 0);
    SColorLayerSettings expected = ResetRecord();
    expected.m_bActive = true;
    expected.m_fDstHue = 0.25f;
    ExpectSameRecord(loaded[1], expected, 1);
}

TEST_F(ColorLayerFiles, OnlyMajorVersionOneIsRead)
{
    struct Case
    {
        const char *why;
        QByteArray text;
    };
    const Case cases[] = {
        {"version 2", "[General]\nVersionMajor=2\nVersionMinor=0\nLayer=1\n[Layer0]\nm_bActive=true\n"},
        {"no version", "[General]\nLayer=1\n[Layer0]\nm_bActive=true\n"},
        {"not a settings file", "\x01\x02garbage"},
    };
    int n = 0;
    for (const Case &c : cases) {
        std::vector<SColorLayerSettings> layers = ThreeLayers();
        const QByteArray name = "version" + QByteArray::number(n++) + ".cml";
        EXPECT_FALSE(LoadLayerFile(Write(name.constData(), c.text), layers)) << c.why;
        EXPECT_EQ(layers.size(), 3u) << c.why << ": the layers stay as they were";
    }
    std::vector<SColorLayerSettings> layers(1);
    EXPECT_FALSE(LoadLayerFile(Path("missing.cml"), layers));
    EXPECT_EQ(layers.size(), 1u);
    // A FIFO would hold the reader until someone wrote to it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo.cml")).constData(), 0600), 0);
    EXPECT_FALSE(LoadLayerFile(Path("fifo.cml"), layers));
    EXPECT_EQ(layers.size(), 1u);
}

// Values a hand-made file may hold: every float ends up in 0..1 (1e30 once
// overflowed the sliders' integer positions), a value that is no finite
// number keeps the default, and pick positions stay on the picture.
TEST_F(ColorLayerFiles, ValuesOutsideTheirRangesAreClampedOnLoad)
{
    struct Case
    {
        const char *value;
        float expected; // < 0: the reset value stays
    };
    const Case cases[] = {
        {"1e30", 1.0f}, {"-1e30", 0.0f}, {"1.5", 1.0f}, {"-0.25", 0.0f},
        {"0.75", 0.75f}, {"nan", -1.0f}, {"inf", -1.0f}, {"-inf", -1.0f}, {"many", -1.0f},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QByteArray name = "range" + QByteArray::number(n++) + ".cml";
        const QByteArray text = QByteArray("[General]\nVersionMajor=1\nLayer=1\n[Layer0]\n") +
                                "m_fSrcSoftness=" + c.value + "\nm_fDstHue=" + c.value + "\nm_fSrcHueMin=" +
                                c.value + "\n";
        std::vector<SColorLayerSettings> loaded;
        ASSERT_TRUE(LoadLayerFile(Write(name.constData(), text), loaded)) << c.value;
        ASSERT_EQ(loaded.size(), 1u);
        const SColorLayerSettings reset = ResetRecord();
        const SColorLayerSettings &layer = loaded[0];
        EXPECT_EQ(layer.m_fSrcSoftness, c.expected < 0 ? reset.m_fSrcSoftness : c.expected) << c.value;
        EXPECT_EQ(layer.m_fDstHue, c.expected < 0 ? reset.m_fDstHue : c.expected) << c.value;
        EXPECT_EQ(layer.m_fSrcHueMin, c.expected < 0 ? reset.m_fSrcHueMin : c.expected) << c.value;
    }

    const QString points = Path("points.cml");
    {
        QSettings file(points, QSettings::IniFormat);
        file.setValue("VersionMajor", 1);
        file.setValue("Layer", 2);
        file.setValue("Layer0/m_pntSrcImagePosRel", QPointF(1e30, -1e30));
        file.setValue("Layer1/m_pntSrcImagePosRel", QPointF(std::nan(""), 0.5));
        file.setValue("Layer1/m_pntDstImagePosRel", QPointF(0.25, 0.5));
    }
    std::vector<SColorLayerSettings> loaded;
    ASSERT_TRUE(LoadLayerFile(points, loaded));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].m_pntSrcImagePosRel, QPointF(1.0, -1.0));
    EXPECT_EQ(loaded[1].m_pntSrcImagePosRel, QPointF(-1.0, -1.0)) << "no number: no pick";
    EXPECT_EQ(loaded[1].m_pntDstImagePosRel, QPointF(0.25, 0.5));
}

TEST_F(ColorLayerFiles, OverwritingWithFewerLayersKeepsTheOldGroupsButReadsTheNewCount)
{
    const QString path = Path("over.cml");
    std::vector<SColorLayerSettings> five = ThreeLayers();
    five.push_back(five[0]);
    five.push_back(five[1]);
    ASSERT_TRUE(SaveLayerFile(path, five));
    {
        QSettings file(path, QSettings::IniFormat);
        file.setValue("ForeignKey", 7); // a key of someone else's that a save must not drop
    }
    const std::vector<SColorLayerSettings> two(five.begin(), five.begin() + 2);
    ASSERT_TRUE(SaveLayerFile(path, two));

    const QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.childGroups(), QStringList({"Layer0", "Layer1", "Layer2", "Layer3", "Layer4"}));
    EXPECT_EQ(file.value("ForeignKey").toInt(), 7);
    std::vector<SColorLayerSettings> loaded;
    ASSERT_TRUE(LoadLayerFile(path, loaded));
    ASSERT_EQ(loaded.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        ExpectSameRecord(loaded[i], two[i], i);
}

TEST_F(ColorLayerFiles, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "folder rights do not bind the superuser";
    const QString path = Path("kept.cml");
    ASSERT_TRUE(SaveLayerFile(path, ThreeLayers()));
    QFile::setPermissions(m_Dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool saved = SaveLayerFile(path, {});
    QFile::setPermissions(m_Dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(saved);
    std::vector<SColorLayerSettings> loaded;
    ASSERT_TRUE(LoadLayerFile(path, loaded));
    EXPECT_EQ(loaded.size(), 3u);
}

TEST_F(ColorLayerFiles, WritesThatCannotSucceedAreReported)
{
    EXPECT_FALSE(SaveLayerFile(Path("no/such/folder/x.cml"), {})) << "missing folder";
    ASSERT_TRUE(QDir(m_Dir.path()).mkdir("taken.cml"));
    EXPECT_FALSE(SaveLayerFile(Path("taken.cml"), {})) << "a folder in the file's place";
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files), QStringList()) << "no temporary left";
}

TEST_F(ColorLayerFiles, GroupsFollowTheLayerCountInTheProjectFileToo)
{
    // The project keeps the layers next to its own keys, through the same
    // functions on an open settings object; at most ten are written.
    std::vector<SColorLayerSettings> eleven(11, ResetRecord());
    {
        QSettings project(Path("ColorModule.ini"), QSettings::IniFormat);
        project.setValue("DisplayControls/zoom", 2);
        SaveLayerSettings(project, eleven);
    }
    QSettings project(Path("ColorModule.ini"), QSettings::IniFormat);
    EXPECT_EQ(project.value("Layer").toInt(), 10);
    EXPECT_EQ(LoadLayerSettings(project).size(), 10u);
    EXPECT_EQ(LayerGroup(9), "Layer9");
}

} // namespace ColorLayerFiles_test
