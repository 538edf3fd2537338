/*
 * Checks the blending of one RGB float pixel against fixed expected colours. The table kCases
 * drives MP_calcLayerMethodOpacity, which runs a method, mixes its value with the base by the
 * opacity and clamps to 0..1; later tests call MP_calcLayerMethod alone to see the value before
 * mix and clamp. Both functions write their outcome twice, into result and into effect, so a
 * caller that still needs the effect colour must copy it first. The remaining tests cover
 * arguments that share memory, an input below 0 and the text labels, with nullptr for numbers that
 * have none.
 */
#include "engine/runtime/kernelkit/MP_LayerBlend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace MP_LayerBlend_test
{
namespace
{
// One row of the table. Methods -1 to 84 first get a row each with the same colour pair, then come
// rows for single branches. Methods 76 to 81 appear again with other colours: with the shared
// pair, 76 and 80 give the plain effect and 77 and 81 the plain base, so a wrong factor between
// the two ends would go unseen.
struct BlendCase
{
    // Numbers without a method of their own are legal input: -1 and 84 give the effect colour,
    // just as method 0 does.
    int method;
    float base[3];
    float effect[3];
    // 0 keeps the base and 1 gives the method's value. The mix uses the value before clamping:
    // method 6 at 0.25 turns green 0.5 and raw -0.3 into 0.75 * 0.5 - 0.25 * 0.3 = 0.3, while
    // clamping -0.3 to 0 first would give 0.375.
    float opacity;
    // Colour after mix and clamp, so a row cannot show how far the method itself went out of
    // range. Method 14 with base 1 and effect 0.5 reaches 500 and is listed as 1.
    float expected[3];
};

// Expected colours come from an independent double-precision evaluation of
// each method's formula (with the 0.333 channel mean and epsilon 0.001),
// followed by the opacity mix and the clamp. Base (0.2, 0.5, 0.8) is a blue of
// hue 210 degrees, effect (0.6, 0.1, 0.4) a dark magenta.
const BlendCase kCases[] = {
        {-1, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.6f, 0.1f, 0.4f}},
        {0, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.6f, 0.1f, 0.4f}},
        {1, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.6f, 0.5f, 0.8f}},
        {2, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.2f, 0.1f, 0.4f}},
        {3, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.12f, 0.05f, 0.32f}},
        {4, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.4f, 0.3f, 0.6f}},
        {5, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.219089f, 0.1224745f, 0.438178f}},
        {6, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {1.0f, 0.0f, 0.0f}},
        {7, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.4f, 0.4f, 0.4f}},
        {8, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.8f, 0.6f, 0.8f}},
        {9, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.68f, 0.55f, 0.88f}},
        {10, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.56f, 0.5f, 0.56f}},
        {11, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.06655574f, 0.01996008f, 0.1997503f}},
        {12, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.456f, 0.1f, 0.5394733f}},
        {13, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.24f, 0.1f, 0.76f}},
        {14, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.7490637f, 0.1996008f, 1.0f}},
        {15, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.0f, 0.0f, 0.2509363f}},
        {16, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.8f, 0.6f, 1.0f}},
        {17, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.0f, 0.0f, 0.2f}},
        {18, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.0f, 0.1f, 1.0f}},
        {19, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.002493766f, 0.1008991f, 0.9975062f}},
        {20, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.4f, 0.1f, 0.6f}},
        {21, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.0f, 0.0f, 1.0f}},
        {22, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.4494382f, 0.01996008f, 0.7960199f}},
        {23, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.09975062f, 0.2774695f, 1.0f}},
        {24, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.6f, 0.6f, 0.6f}},
        {25, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {1.0f, 0.1996008f, 0.4993758f}},
        {26, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.4732864f, 0.3549648f, 0.7589466f}},
        {27, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.4472136f, 0.3605551f, 0.6324555f}},
        {28, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.51685f, 0.16685f, 0.61685f}},
        {29, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.68315f, 0.03315f, 0.18315f}},
        {30, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.24f, 0.1f, 0.64f}},
        {31, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.44f, 0.59f, 1.0f}},
        {32, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.4002f, 0.2998f, 0.5998f}},
        {33, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.5996f, 0.1004f, 0.4004f}},
        {34, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.3998f, 0.3002f, 0.6002f}},
        {35, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.3638674f, 0.3361326f, 0.6361326f}},
        {36, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.4674849f, 0.2325151f, 0.5325151f}},
        {37, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.6f, 0.5f, 0.8f}},
        {38, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.2f, 0.1f, 0.8f}},
        {39, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.2f, 0.5f, 0.4f}},
        {40, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.2f, 0.1f, 0.4f}},
        {41, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.6f, 0.5f, 0.4f}},
        {42, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.6f, 0.1f, 0.8f}},
        {43, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.3002001f, 0.3997999f, 0.6997999f}},
        {44, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.2998001f, 0.4001999f, 0.7001999f}},
        {45, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.8f, 0.6f, 1.0f}},
        {46, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.5003f, 0.55005f, 1.0f}},
        {47, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {1.0f, 0.5f, 0.8f}},
        {48, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.6f, 0.1f, 0.4f}},
        {49, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.6f, 0.1f, 0.4f}},
        {50, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.8f, 0.2f, 0.56f}},
        {51, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.1333333f, 0.4666667f, 0.8f}},
        {52, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.8f, 0.1333333f, 0.5333333f}},
        {53, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.15f, 0.375f, 0.6f}},
        {54, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.1450978f, 0.418959f, 0.6928203f}},
        {55, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.15f, 0.375f, 0.6f}},
        {56, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.2f, 0.5f, 0.8f}},
        {57, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.2f, 0.5f, 0.8f}},
        {58, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.1333333f, 0.4666667f, 0.8f}},
        {59, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.6f, 0.1f, 0.4f}},
        {60, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.8f, 0.2f, 0.56f}},
        {61, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.1428571f, 0.5f, 0.8571429f}},
        {62, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.8571429f, 0.1428571f, 0.5714286f}},
        {63, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.14f, 0.35f, 0.56f}},
        {64, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.1444687f, 0.41833f, 0.6921913f}},
        {65, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.14f, 0.35f, 0.56f}},
        {66, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.2f, 0.5f, 0.8f}},
        {67, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.2f, 0.5f, 0.8f}},
        {68, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.1428571f, 0.5f, 0.8571429f}},
        {69, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.6950042f, 0.115834f, 0.4633361f}},
        {70, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.6f, 0.1239589f, 0.4095836f}},
        {71, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.419089f, 0.280911f, 0.580911f}},
        {72, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.4394751f, 0.2605249f, 0.5605249f}},
        {73, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.4394751f, 0.1f, 0.4f}},
        {74, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.6f, 0.2605249f, 0.4f}},
        {75, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.6f, 0.1f, 0.5605249f}},
        {76, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.6f, 0.1f, 0.4f}},
        {77, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.2f, 0.5f, 0.8f}},
        {78, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.294495f, 0.405505f, 0.705505f}},
        {79, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.505505f, 0.194495f, 0.494495f}},
        {80, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.6f, 0.1f, 0.4f}},
        {81, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.2f, 0.5f, 0.8f}},
        {82, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.4829841f, 0.2170159f, 0.5170159f}},
        {83, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.4827013f, 0.2172987f, 0.5172987f}},
        {84, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.0f, {0.6f, 0.1f, 0.4f}},
        {76, {0.8f, 0.4f, 0.2f}, {0.1f, 0.9f, 0.5f}, 1.0f, {0.625f, 0.525f, 0.275f}},
        {77, {0.8f, 0.4f, 0.2f}, {0.1f, 0.9f, 0.5f}, 1.0f, {0.275f, 0.775f, 0.425f}},
        {78, {0.2f, 0.4f, 0.8f}, {0.9f, 0.5f, 0.1f}, 1.0f, {0.3284524f, 0.4183503f, 0.6715476f}},
        {79, {0.2f, 0.4f, 0.8f}, {0.9f, 0.5f, 0.1f}, 1.0f, {0.7715476f, 0.4816497f, 0.2284524f}},
        {80, {0.3f, 0.8f, 0.2f}, {0.9f, 0.1f, 0.5f}, 1.0f, {0.4757359f, 0.5949747f, 0.287868f}},
        {81, {0.3f, 0.8f, 0.2f}, {0.9f, 0.1f, 0.5f}, 1.0f, {0.7242641f, 0.3050253f, 0.412132f}},
        {1, {0.2f, 0.2f, 0.2f}, {0.6f, 0.1f, 0.2f}, 0.5f, {0.4f, 0.2f, 0.2f}},
        {6, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 1.5f, {1.0f, 0.0f, 0.0f}},
        {6, {0.2f, 0.5f, 0.8f}, {0.6f, 0.1f, 0.4f}, 0.25f, {0.4f, 0.3f, 0.6f}},
        {14, {1.0f, 1.0f, 1.0f}, {0.001f, 0.5f, 0.0f}, 1.0f, {1.0f, 1.0f, 0.0f}},
        {12, {0.3f, 0.7f, 0.5f}, {-0.5f, 0.25f, 0.64f}, 1.0f, {0.0f, 0.35f, 0.64f}},
        {0, {0.5f, 0.5f, 0.5f}, {-0.2f, 1.3f, 0.5f}, 1.0f, {0.0f, 1.0f, 0.5f}},
        {84, {0.5f, 0.5f, 0.5f}, {-0.2f, 1.3f, 0.5f}, 1.0f, {0.0f, 1.0f, 0.5f}},
        {48, {0.5f, 0.5f, 0.5f}, {-0.2f, 1.3f, 0.5f}, 1.0f, {0.0f, 1.0f, 0.5f}},
        {30, {0.2f, 0.5f, 0.8f}, {0.9f, 0.8f, 0.7f}, 1.0f, {0.84f, 0.8f, 0.88f}},
        {20, {0.9f, 0.1f, 0.5f}, {0.2f, 0.9f, 0.5f}, 1.0f, {0.8f, 0.2f, 0.5f}},
        {21, {0.3f, 0.8f, 0.5f}, {0.9f, 0.2f, 0.5f}, 1.0f, {1.0f, 0.0f, 1.0f}},
        {11, {0.5f, 0.2f, 0.5f}, {0.2f, 0.5f, 0.5f}, 1.0f, {0.07984032f, 0.07984032f, 0.499002f}},
        {0, {0.5f, 0.5f, 0.5f}, {0.1f, 0.2f, 0.3f}, 0.0f, {0.5f, 0.5f, 0.5f}},
};

// Single precision against a double-precision reference.
constexpr float kTolerance = 2e-5f;
} // namespace

// Compares result with the table and then effect with result, so one expected colour covers both
// outputs.
TEST(LayerBlend, EveryMethodWithOpacityAndClamp)
{
    for (const BlendCase &c : kCases) {
        // A writable copy, since the call overwrites the effect colour and the rows are const.
        float effect[3] = {c.effect[0], c.effect[1], c.effect[2]};
        // -9 lies outside 0..1, so a channel the call forgets to write fails the comparison.
        float result[3] = {-9.0f, -9.0f, -9.0f};
        float *returned = MP_calcLayerMethodOpacity(result, c.base, effect, c.method, c.opacity);
        // The function hands back its first argument, which lets a caller use the call as an
        // expression.
        EXPECT_EQ(returned, result);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(result[i], c.expected[i], kTolerance)
                << "method " << c.method << " opacity " << c.opacity << " channel " << i;
            // Compared exactly: both arrays must hold the same float after mix and clamp, not
            // merely values within kTolerance of each other.
            EXPECT_EQ(effect[i], result[i]) << "method " << c.method << ": effect must hold the result";
        }
    }
}

// The bare method does not clamp: callers that mix themselves see the raw
// value, and a harsh method only becomes 0..1 in the opacity step.
TEST(LayerBlend, MethodAloneLeavesRangeOpen)
{
    // One case per channel: base 1 leaves only the 0.001 in the divisor, 0.2 gives a result below
    // 1, and 0.5 with effect 0.9 gives one above 1.
    const float base[3] = {1.0f, 0.2f, 0.5f};
    float effect[3] = {0.5f, 0.1f, 0.9f};
    float result[3];
    MP_calcLayerMethod(result, base, effect, 14); // e / (1 - c + 0.001)
    // 0.5 / (1 - 1 + 0.001) = 500. The tolerance is wider because a small rounding error in so
    // small a divisor grows with the quotient.
    EXPECT_NEAR(result[0], 500.0f, 0.01f);
    EXPECT_NEAR(result[1], 0.1f / 0.801f, 1e-6f);
    // About 1.796, which the opacity step would cut to 1.
    EXPECT_NEAR(result[2], 0.9f / 0.501f, 1e-5f);
    // Without the opacity step the effect array is overwritten as well, here with the raw values.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(effect[i], result[i]);

    float e6[3] = {0.6f, 0.1f, 0.4f};
    const float b6[3] = {0.2f, 0.5f, 0.8f};
    // Red (0.6 - 0.2) * 2 + 0.2 = 1, green (0.1 - 0.5) * 2 + 0.5 = -0.3, blue (0.4 - 0.8) * 2 +
    // 0.8 = 0. The table row for the same colours lists green as 0 because of the clamp.
    MP_calcLayerMethod(result, b6, e6, 6); // (e - c) * 2 + c
    EXPECT_NEAR(result[0], 1.0f, 1e-6f);
    EXPECT_NEAR(result[1], -0.3f, 1e-6f);
    EXPECT_NEAR(result[2], 0.0f, 1e-6f);
}

// Method 21 is a hard threshold: only 0 and 1 per channel before the opacity.
TEST(LayerBlend, HardMixYieldsOnlyZeroOrOne)
{
    // Steps of 1/16 are exact in binary, so the loops hit 0, 0.5 and 1 without drift and include
    // the end value: 17 values each, 289 pairs.
    for (float c = 0.0f; c <= 1.0f; c += 0.0625f) {
        for (float e = 0.0f; e <= 1.0f; e += 0.0625f) {
            // Each round tests three pairs: c with e, 1 - c with e, and a fixed 0.5 with 1 - e. At
            // e = 0.5 the last pair has both inputs at 0.5, which the table lists as 1 for this
            // method.
            const float base[3] = {c, 1.0f - c, 0.5f};
            float effect[3] = {e, e, 1.0f - e};
            float result[3];
            MP_calcLayerMethod(result, base, effect, 21);
            // The comparison is exact, and NaN equals neither value, so it fails here as well.
            for (float v : result)
                ASSERT_TRUE(v == 0.0f || v == 1.0f) << "c " << c << " e " << e << " gives " << v;
        }
    }
}

// Results and inputs may share memory: drivers often pass the effect pixel as
// the result and a copy of the base.
TEST(LayerBlend, ResultMayAliasEffectAndBase)
{
    // Serves as base and result at once, so the mix needs the base value from before the write.
    float pixel[3] = {0.2f, 0.5f, 0.8f};
    float effect[3] = {0.6f, 0.1f, 0.4f};
    // Red: 0.2 * 0.6 = 0.12, mixed half and half with the old base 0.2, gives 0.16. Had 0.12
    // replaced the base before the mix, the answer would stay 0.12.
    MP_calcLayerMethodOpacity(pixel, pixel, effect, 3, 0.5f); // result over the base
    EXPECT_NEAR(pixel[0], 0.5f * 0.2f + 0.5f * 0.12f, 1e-6f);
    EXPECT_NEAR(pixel[1], 0.5f * 0.5f + 0.5f * 0.05f, 1e-6f);
    EXPECT_NEAR(pixel[2], 0.5f * 0.8f + 0.5f * 0.32f, 1e-6f);

    // Fractions with exact binary forms, so the squares 0.0625 and 0.5625 are exact too.
    float same[3] = {0.25f, 0.5f, 0.75f};
    // All three arguments are one array: a channel has to be read before it is written.
    MP_calcLayerMethod(same, same, same, 3); // c * e with base == effect
    EXPECT_FLOAT_EQ(same[0], 0.0625f);
    EXPECT_FLOAT_EQ(same[2], 0.5625f);
}

// A square root of an out-of-range colour is NaN; the clamp turns it into 0
// so that no caller converts NaN into a 16-bit sample.
TEST(LayerBlend, NaNFromOutOfRangeColoursClampsToZero)
{
    const float base[3] = {-0.5f, 0.5f, 0.5f};
    float effect[3] = {0.5f, 0.5f, 0.5f};
    float result[3];
    MP_calcLayerMethodOpacity(result, base, effect, 5, 1.0f); // sqrt of a negative product
    EXPECT_EQ(result[0], 0.0f);
    // With c = e = 0.5 the root is taken of (0.5 + 0.5) * 0.5 * 0.5 * 0.5 = 0.125, about 0.354;
    // the first channel must not disturb its neighbours.
    EXPECT_NEAR(result[1], std::sqrt(0.125f), 1e-6f); // sqrt((c + e) * c * e * 0.5)
}

// Pins which method numbers have a label. The numbers checked for nullptr still blend: in the
// table above -1, 48, 49, 59 and 84 give the effect colour, clamped to 0..1. A null label
// therefore does not mean that the blend call fails.
TEST(LayerBlend, LabelsOfOfferedMethods)
{
    struct Case { int method; const char *label; };
    // Labels are compared byte by byte, so the umlauts here must compile to the same encoding as
    // those in the library.
    const Case cases[] = {
        {0, "Blendmode Normal"},
        {5, "Blendmode Länge"},
        {47, "Blendmode Differenz Addieren"},
        {50, "Blendmode HSV Farbton"},
        {68, "Blendmode HSL Maximum Farbe"},
        {69, "Blendmode Luminanzdifferenz begrenzen"},
        {76, "Blendmode Warme Töne schützen"},
        {81, "Blendmode Nur Organisches Grün"},
        {83, "Blendmode Midtone/Lichter dominieren"},
        {48, nullptr}, {49, nullptr}, {59, nullptr}, {-1, nullptr}, {84, nullptr},
    };
    for (const Case &c : cases) {
        const char *label = MP_LayerMethodLabel(c.method);
        if (!c.label) {
            EXPECT_EQ(label, nullptr) << c.method;
        } else {
            // EXPECT_STREQ accepts a null label and reports it as a mismatch, so no null check is
            // needed first.
            EXPECT_STREQ(label, c.label) << c.method;
        }
    }
}

} // namespace MP_LayerBlend_test
