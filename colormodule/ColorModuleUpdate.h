// The update bits of the colour window. Every panel reports a change with a
// set of them; the window's dispatch hands the set to each panel in a fixed
// order, and each panel rebuilds only what its bits name.
#pragma once

namespace ColorModule
{
enum EUpdateFlags : unsigned
{
    eUPDATE_RESULT = 0x01,        // the view recalculates its result picture
    eUPDATE_VIEW = 0x02,          // the view rebuilds what it displays
    eUPDATE_REPAINT = 0x04,       // the view repaints
    eUPDATE_RADAR = 0x08,         // the radar rebuilds its picture
    eUPDATE_LAYER_CIRCLES = 0x10, // the colour circles of open layers rebuild
    eUPDATE_HISTOGRAM = 0x20,     // the histogram rebuilds and repaints
    eUPDATE_MASK_VIEW = 0x40,     // the view rebuilds the modified-mask overlay
    eUPDATE_WHEEL = 0x80,         // the view rebuilds its colour-wheel picture
};

// The sums the panels send.
// The window is shown: everything but a bare repaint.
inline constexpr unsigned kUpdateShown = 0xFF & ~eUPDATE_REPAINT; // 251
// Source settings, invert, picks, reset, paste.
inline constexpr unsigned kUpdateSource =
    eUPDATE_RESULT | eUPDATE_VIEW | eUPDATE_LAYER_CIRCLES | eUPDATE_HISTOGRAM | eUPDATE_MASK_VIEW; // 115
// Destination settings, a pick started or ended, a layer switched on or off.
inline constexpr unsigned kUpdateDestination = eUPDATE_RESULT | eUPDATE_VIEW | eUPDATE_HISTOGRAM | eUPDATE_MASK_VIEW; // 99
// A layer opened.
inline constexpr unsigned kUpdateLayerOpened = eUPDATE_RESULT | eUPDATE_VIEW | eUPDATE_LAYER_CIRCLES | eUPDATE_HISTOGRAM; // 51
// A layer closed, removed, moved or loaded.
inline constexpr unsigned kUpdateLayerList = eUPDATE_RESULT | eUPDATE_VIEW | eUPDATE_HISTOGRAM; // 35
// The mask overlay switched on, or its colour changed.
inline constexpr unsigned kUpdateMaskShown = eUPDATE_MASK_VIEW; // 64
// The mask overlay switched off: the view only repaints without it.
inline constexpr unsigned kUpdateMaskHidden = eUPDATE_REPAINT; // 4
// A layer copied, the zoom changed: nothing to rebuild, but the dispatch
// still runs and every panel shows the state again.
inline constexpr unsigned kUpdateNothing = 0;

static_assert(kUpdateShown == 251 && kUpdateSource == 115 && kUpdateDestination == 99 && kUpdateLayerOpened == 51 &&
              kUpdateLayerList == 35);
} // namespace ColorModule
