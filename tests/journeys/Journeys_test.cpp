// What a photographer does, from the main window, each journey asserting on
// pixels and files.
#include "mainwindow/HDRMainWindow.h"
#include "tests/journeys/JourneyFixture.h"

#include <QAction>
#include <QFileInfo>

namespace Journeys_test
{
using journeys::Journey;
using journeys::SPicture;

constexpr int kPhotoWidth = 1200;
constexpr int kPhotoHeight = 800;

// Open a photo, save the developed result as 16-bit TIFF and as JPEG: both
// files read back as what the view shows.
TEST_F(Journey, OpenAPhotoAndSaveItAsTiffAndJpeg)
{
    const QString photo = m_Folder.filePath("landscape.png");
    journeys::WriteLandscape(photo, kPhotoWidth, kPhotoHeight);
    ASSERT_TRUE(OpenPhoto(photo));
    const SPicture result = journeys::CurrentResult();
    ASSERT_EQ(result.width, kPhotoWidth);
    ASSERT_EQ(result.height, kPhotoHeight);
    // The sky is brighter than the foreground in the developed result too.
    EXPECT_GT(result.Mean(QRect(0, 0, kPhotoWidth, kPhotoHeight / 4)),
              result.Mean(QRect(0, kPhotoHeight * 3 / 4, kPhotoWidth / 2, kPhotoHeight / 4)));

    const QString tiff = m_Folder.filePath("result.tiff");
    ASSERT_TRUE(SaveResultAs(tiff));
    const SPicture tiffRead = journeys::DecodeFile(tiff);
    EXPECT_LE(journeys::MaxDifference(result, tiffRead), 1) << "16-bit TIFF within one step";

    const QString jpeg = m_Folder.filePath("result.jpg");
    ASSERT_TRUE(SaveResultAs(jpeg));
    const SPicture jpegRead = journeys::DecodeFile(jpeg);
    ASSERT_EQ(jpegRead.width, kPhotoWidth);
    EXPECT_GE(journeys::Psnr8(result, jpegRead), 40.0);
}
} // namespace Journeys_test
