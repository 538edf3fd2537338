// The painter, colour-module, stencil copy and stencil search entries before their engines are
// built: each answers "no driver" and leaves the image as it was.
#include "engine/masks/MP_MaskEngineEntries.h"
#include "engine/runtime/core/MP_ReturnCodes.h"

#include <gtest/gtest.h>

#include <vector>

namespace MP_MaskEngineEntries_test
{
// The steps share one registry and depend on their order: the refusals are checked while it is
// empty, then one engine is set and reached.
TEST(MaskEngineEntries, AnswerNoDriverUntilRegisteredAndLeaveTheImage)
{
    MP_SetMaskEngineEntries({});
    // Three values per pixel for 4 x 3 pixels. Source and destination are this same buffer, so a
    // stray write shows against the copy.
    std::vector<uint16_t> image(4 * 3 * 3, 1234);
    const std::vector<uint16_t> before = image;

    SSePa_CalcParams painter;
    painter.iWidth = 4;
    painter.iHeight = 3;
    painter.pSource = image.data();
    painter.pDestination = image.data();
    EXPECT_EQ(MP_UI_CalcSPEffects(&painter, 31), MP_NODRIVER);
    // The null check comes before the engine lookup: no engine is set here, yet the answer is not
    // MP_NODRIVER.
    EXPECT_EQ(MP_UI_CalcSPEffects(nullptr, 31), MP_ZEROPOINTER);

    SColorModuleCalcParams colour{4, 3, image.data(), image.data()};
    EXPECT_EQ(MP_UI_CalcCMEffects(&colour), MP_NODRIVER);

    MP_StencilList stencils;
    stencils.count = 1;
    stencils.radius[0] = 0.5f;
    EXPECT_EQ(MP_StencilCopyList(stencils.count, stencils.x1, stencils.y1, stencils.radius, stencils.x2, stencils.y2,
                                 4, 3, image.data(), image.data()),
              MP_NODRIVER);
    // Starting away from -1 proves that the search itself writes the result.
    float sourceX = 0.5f;
    float sourceY = 0.5f;
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, stencils.count, 0, stencils.x1, stencils.y1, stencils.radius, 4, 3,
                                      image.data(), &sourceX, &sourceY),
              MP_NODRIVER);
    EXPECT_EQ(sourceX, -1.0f) << "no source is reported as none";
    EXPECT_EQ(sourceY, -1.0f);
    EXPECT_EQ(image, before);

    // A registered engine is reached with the caller's arguments.
    static int s_effects = 0;
    // The lambda captures nothing and reports through a static, so it can serve as a plain
    // function pointer.
    const auto painterEngine = [](SSePa_CalcParams *, int effects) {
        s_effects = effects;
        return 0;
    };
    MP_SetMaskEngineEntries({painterEngine, nullptr, nullptr});
    EXPECT_EQ(MP_UI_CalcSPEffects(&painter, 31), 0);
    EXPECT_EQ(s_effects, 31);
    // Emptying the registry keeps this engine from answering in later tests.
    MP_SetMaskEngineEntries({});
}

} // namespace MP_MaskEngineEntries_test
