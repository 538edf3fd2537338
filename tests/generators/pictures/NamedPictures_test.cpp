// The named pictures: each one is where the program reads it (compiled in,
// or beside the program) at its size, with the pixels the committed manifest
// names, and each shows what its place needs. A painter change that alters
// pixels must update the manifest (copy the build's generated/pictures/
// manifest.txt after looking at the pictures).
#include "generators/pictures/NamedPictures.h"
#include "generators/scenes/SceneRadiance.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <cinttypes>
#include <cstdio>
#include <string>

namespace
{
QString WhereTheProgramReads(const SNamedPicture &picture)
{
    const QString path = QString::fromStdString(picture.path);
    return picture.folder == EPictureFolder::Resources ? QStringLiteral(":/") + path
                                                       : QStringLiteral(VORNEL_PROGRAM_DIR "/") + path;
}

QImage Load(const char *path)
{
    for (const SNamedPicture &picture : NamedPictureList())
        if (picture.path == path)
            return QImage(WhereTheProgramReads(picture)).convertToFormat(QImage::Format_ARGB32);
    return QImage();
}

float Brightness(const QImage &image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return (float)(qRed(p) + qGreen(p) + qBlue(p)) / 3.0f;
}
} // namespace

TEST(NamedPictures, EachIsWhereTheProgramReadsItWithTheManifestsPixels)
{
    QFile committed(QStringLiteral(VORNEL_PICTURE_MANIFEST));
    ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
    QFile built(QStringLiteral(VORNEL_PICTURE_DIR "/manifest.txt"));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    const QByteArray manifest = committed.readAll();
    EXPECT_EQ(built.readAll(), manifest) << "the build drew other pixels than the committed manifest names";

    for (const SNamedPicture &picture : NamedPictureList())
    {
        SCOPED_TRACE(picture.path);
        const QImage image(WhereTheProgramReads(picture));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), picture.width);
        EXPECT_EQ(image.height(), picture.height);
        EXPECT_EQ(image.hasAlphaChannel(), picture.alpha);
        char line[256];
        std::snprintf(line, sizeof line, "%s %d %d %d %016" PRIx64 "\n", picture.path.c_str(), picture.width,
                      picture.height, picture.alpha ? 32 : 24,
                      NamedPictureChecksum(image.convertToFormat(QImage::Format_ARGB32), picture.alpha));
        EXPECT_TRUE(manifest.contains(line)) << line;
    }
}

// Each gradient button lights the scene where its gradient weighs most and
// leaves the far side at a quarter: measured against the clean scene.
TEST(NamedPictures, DeGhostGradientsLightTheirSide)
{
    const QImage scene = Load("icons/silk/480x360/graindefault_01.png");
    const struct
    {
        const char *path;
        int litX, litY, darkX, darkY;
    } kCases[] = {
        {"icons/silk/480x360/DeGhostGradient01.png", 240, 2, 240, 357},
        {"icons/silk/480x360/DeGhostGradient02.png", 240, 357, 240, 2},
        {"icons/silk/480x360/DeGhostGradient03.png", 2, 100, 477, 100},
        {"icons/silk/480x360/DeGhostGradient04.png", 477, 100, 2, 100},
        {"icons/silk/480x360/DeGhostGradient05.png", 2, 2, 240, 180},
        {"icons/silk/480x360/DeGhostGradient06.png", 240, 180, 2, 2},
    };
    for (const auto &c : kCases)
    {
        SCOPED_TRACE(c.path);
        const QImage image = Load(c.path);
        ASSERT_FALSE(image.isNull());
        EXPECT_GT(Brightness(image, c.litX, c.litY), 0.9f * Brightness(scene, c.litX, c.litY));
        EXPECT_LT(Brightness(image, c.darkX, c.darkY), 0.35f * Brightness(scene, c.darkX, c.darkY) + 1.0f);
    }
}

// The stars fill from the left a quarter at a time; the film strip repeats
// without a seam; the dial is round on a clear ground.
TEST(NamedPictures, SymbolsShowTheirStateAndTile)
{
    int previous = -1;
    for (const char *path : {"images/Star000.png", "images/Star025.png", "images/Star050.png", "images/Star075.png",
                             "images/Star100.png"})
    {
        SCOPED_TRACE(path);
        const QImage star = Load(path);
        int gold = 0, grey = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
            {
                const QRgb p = star.pixel(x, y);
                if (qAlpha(p) > 200 && qRed(p) > qBlue(p) + 60)
                    ++gold;
                else if (qAlpha(p) > 200)
                    ++grey;
            }
        EXPECT_GT(gold, previous);
        previous = gold;
        if (std::string(path) == "images/Star000.png") {
            EXPECT_EQ(gold, 0);
        }
        if (std::string(path) == "images/Star100.png") {
            EXPECT_EQ(grey, 0);
        }
    }

    const QImage strip = Load("images/Filmstreifen.png");
    for (int y = 0; y < strip.height(); ++y)
        EXPECT_EQ(strip.pixel(0, y), strip.pixel(strip.width() - 1, y)) << "row " << y;

    const QImage dial = Load("images/Tacho.png");
    EXPECT_EQ(qAlpha(dial.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(dial.pixel(62, 62)), 0);
    EXPECT_EQ(qAlpha(dial.pixel(31, 31)), 255);
}

// The test scene of the kernel tests holds the four patch hues and both a
// bright sun and a dark shore, and is the same at every call.
TEST(NamedPictures, TheTestSceneHasEveryHueAndRange)
{
    constexpr int kWidth = 96, kHeight = 64;
    const std::vector<uint16_t> scene = MakeTestScene(kWidth, kHeight);
    ASSERT_EQ(scene.size(), (size_t)kWidth * kHeight * 3);
    EXPECT_EQ(scene, MakeTestScene(kWidth, kHeight));
    uint16_t low = 65535, high = 0;
    for (size_t i = 0; i < scene.size(); i += 3)
    {
        const uint16_t g = scene[i + 1];
        low = std::min(low, g);
        high = std::max(high, g);
    }
    EXPECT_LT(low, 10000);
    EXPECT_GT(high, 60000);
    // The patch centres: red, yellow, green, purple.
    const int row = (int)(0.79f * kHeight);
    auto at = [&](int patch, int c) { return scene[((size_t)row * kWidth + patch * kWidth / 4 + kWidth / 8) * 3 + c]; };
    EXPECT_GT(at(0, 0), 3 * at(0, 1));
    EXPECT_GT(at(1, 1), 3 * at(1, 2));
    EXPECT_GT(at(2, 1), 2 * at(2, 0));
    EXPECT_GT(at(3, 2), 2 * at(3, 1));
}
