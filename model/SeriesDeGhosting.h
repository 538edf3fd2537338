// Pieces of the series' de-ghosting that its tests reach: the smoothing
// radius of the marked regions and the seams that stand in for the worker
// pools and the reference bitmap's allocation.
#pragma once

#include <cstddef>
#include <cstdint>

class CAlignmentThreadPool;

// Box-blur radius that smooths the marks of a width x height weight map:
// max(width, height) * (0.5 - 0.48 * strength) * 0.48 - 1. A stronger
// de-ghosting keeps the marked regions sharper.
float DeGhostBlurRadius(int width, int height, float strength);

// Test seams (null restores the default): the pools the de-ghosting runs its
// tasks on, made anew for each run and deleted by it, and the allocation of
// the master's reference bitmap.
using DeGhostPoolFactory = CAlignmentThreadPool *(*)();
void SetDeGhostPoolFactory(DeGhostPoolFactory factory);
using DeGhostBitmapAllocation = uint8_t *(*)(size_t bytes);
void SetDeGhostBitmapAllocation(DeGhostBitmapAllocation allocation);
