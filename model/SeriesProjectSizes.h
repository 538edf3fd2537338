// The sizes a project gives for its series, checked before a load allocates
// anything with them.
#pragma once

// True when all four are positive, the preview fits inside the full size and
// the full size holds at most the load cap of 715,827,881 pixels.
bool ProjectSeriesSizesValid(int width, int height, int previewWidth, int previewHeight);
