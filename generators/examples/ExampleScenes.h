// The pictures of the example projects the program ships ("Beispiel laden"):
// three views of the synthetic landscape, each a photograph that asks for
// tone mapping. The projects themselves are written from these pictures by
// the program's own project writer at build time (examplegen).
#pragma once

#include <cstdint>
#include <vector>

struct SExampleScene
{
    int width = 0;
    int height = 0;
    // width x height x 3 interleaved 16-bit values, rows top-down.
    std::vector<uint16_t> pixels;
};

inline constexpr int kExampleSceneCount = 3;

// Example `number` (1 to kExampleSceneCount); an empty scene for any other.
SExampleScene MakeExampleScene(int number);
