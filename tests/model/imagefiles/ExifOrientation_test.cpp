// EXIF orientation on bitmaps that carry the tag: a marked top-left pixel
// must end where an upright picture has it, once, and only with the
// automatic-rotation box ticked.
#include "model/imagefiles/ExifOrientation.h"
#include "model/imagefiles/RAWLoadSettings.h"
#include "tests/model/imagefiles/ImageFilesTestSupport.h"

namespace ExifOrientation_test
{
using namespace imagefilestest;

namespace
{
void setOrientation(FIBITMAP *bitmap, uint16_t orientation)
{
    FITAG *tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, "Orientation");
    FreeImage_SetTagID(tag, 0x0112);
    FreeImage_SetTagType(tag, FIDT_SHORT);
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, 2);
    FreeImage_SetTagValue(tag, &orientation);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", tag);
    FreeImage_DeleteTag(tag);
}
} // namespace

TEST(ExifOrientation, TurnsUprightOnceByTheTag)
{
    // A 4 x 2 bitmap, white at the top left.
    struct Case { int orientation; bool ticked; int width, height, x, y; const char *why; };
    const Case cases[] = {
        {1, true, 4, 2, 0, 0, "already upright"},
        {3, true, 4, 2, 3, 1, "upside down: 180 degrees"},
        {6, true, 2, 4, 1, 0, "right side, top: clockwise"},
        {8, true, 2, 4, 0, 3, "left side, bottom: counter-clockwise"},
        {2, true, 4, 2, 0, 0, "mirrored orientations are left alone"},
        {6, false, 4, 2, 0, 0, "box unticked: untouched"},
        {0, true, 4, 2, 0, 0, "no tag: untouched"},
    };
    for (const Case &c : cases) {
        SRAWLoadSettings settings;
        settings.m_pOrientationCheckBox = c.ticked;
        FIBITMAP *bitmap = MakeMarkedBitmap(4, 2, 0, 0);
        if (c.orientation)
            setOrientation(bitmap, (uint16_t)c.orientation);
        FIBITMAP *result = ApplyExifOrientation(bitmap, settings);
        ASSERT_NE(result, nullptr) << c.why;
        EXPECT_EQ((int)FreeImage_GetWidth(result), c.width) << c.why;
        EXPECT_EQ((int)FreeImage_GetHeight(result), c.height) << c.why;
        EXPECT_EQ(BrightestPixel(result), std::make_pair(c.x, c.y)) << c.why;
        // A second pass (another loader on the same bitmap) changes nothing.
        EXPECT_EQ(ApplyExifOrientation(result, settings), result) << c.why;
        FreeImage_Unload(result);
    }
    SRAWLoadSettings ticked;
    ticked.m_pOrientationCheckBox = true;
    EXPECT_EQ(ApplyExifOrientation(nullptr, ticked), nullptr);
}

} // namespace ExifOrientation_test
