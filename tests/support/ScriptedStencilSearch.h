// The engine's best-match stencil search replaced for a test: each call is
// recorded with what the search was given, and answers the scripted source
// and result. The engine's entries come back when the scope ends.
#pragma once

#include "engine/masks/MP_MaskEngineEntries.h"

#include <vector>

namespace testsupport
{
class CScriptedStencilSearch
{
public:
    struct SCall
    {
        int count = 0;
        int index = 0;
        // Destinations and radii of the whole list as the search saw them.
        std::vector<float> x, y, radius;
        int width = 0, height = 0;
        // The ring count of the quality preset in force.
        int rings = 0;
    };

    CScriptedStencilSearch();
    ~CScriptedStencilSearch();
    CScriptedStencilSearch(const CScriptedStencilSearch &) = delete;
    CScriptedStencilSearch &operator=(const CScriptedStencilSearch &) = delete;

    std::vector<SCall> m_Calls;
    // What every search answers: 0 found, anything else failed.
    int m_iResult = 0;
    float m_fSourceX = 0.125f;
    float m_fSourceY = 0.625f;

private:
    static int Search(float scale, int count, int index, const float *x, const float *y, const float *radius,
                      int width, int height, const uint16_t *image, float *sourceX, float *sourceY);

    SMaskEngineEntries m_Saved;
};
} // namespace testsupport
