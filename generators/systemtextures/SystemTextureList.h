// The system texture list: every texture the program ships, with the slot it
// fills, its size, the preview kind and whether the slot keeps it as 8-bit
// RGB. One table for the generator that draws the files and for the loader
// that puts them into the engine's slots; the kernels rely on each row's
// size and depth.
#pragma once

#include <string>
#include <vector>

enum class ETextureGroup
{
    Base,
    Cd0,
    Cd2,
    An,
    NatLi,
    Grain,
    Structure,
};

struct SSystemTextureRow
{
    ETextureGroup group;
    std::string name; // file name with ".dat"; the generator writes "<base>.tif"
    std::string run;  // file name without its number: the family that draws it
    int number;       // the number in the file name (0 or 1 for the first of a run)
    int index;        // 0-based position within the run
    int slot;
    int width;
    int height;
    int kind;
    bool rgb8; // the slot keeps 8-bit RGB; the file is 24-bit, else 48-bit
};

// The 629 rows in loading order.
const std::vector<SSystemTextureRow> &SystemTextureList();

// "<base>" of a row's file name (without ".dat").
std::string SystemTextureBaseName(const SSystemTextureRow &row);

// Slots the loader marks as required itself, whether or not an operator
// definition names them: 1..3, 32, 40..45, 900..917, 1000..1055.
bool IsFixedSystemTextureSlot(int slot);
