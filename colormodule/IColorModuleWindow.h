// What the panels of the colour window reach of the window itself: its two
// working buffers and the block builders, the layer records, the display
// settings, the Escape shortcut that ends a pick and the image view's
// colour-wheel mode. The panels never include the window's header, so tests
// build a panel against a small fake of this interface.
#pragma once

#include "colormodule/ColorLayerSettings.h"
#include "colormodule/ColorModuleCalcParams.h"

#include <QColor>
#include <QString>

#include <vector>

namespace Helper
{
class CRGB48Buffer;
}

namespace ColorModule
{
class CImage;

// Positions in the layer list, -1 for none: the first open layer and the
// first layers that wait for a source and for a destination pick.
struct SLayerStates
{
    int iOpen = -1;
    int iPickSrc = -1;
    int iPickDst = -1;
};

class IColorModuleWindow
{
public:
    virtual ~IColorModuleWindow();

    // --- Buffers and builders (the image view) ---------------------------
    // The result picture (eRESULT blocks) and the picture entering the open
    // layer (eMASK blocks); empty while the window is closed.
    virtual Helper::CRGB48Buffer &ResultBuffer() = 0;
    virtual Helper::CRGB48Buffer &MaskBuffer() = 0;
    // The block of the active layers below `limit` (all when negative) over
    // the main window's current result. Throws
    // Helper::CExceptionInvalidImageMetric when that result and the buffer
    // differ in size.
    virtual SColorModuleCalcParams &GetViewCalcParams(int limit, bool mask) = 0;
    // Runs the engine on the block unless it equals the last one of its
    // kind; false only when the engine failed.
    virtual bool CalcImage(const SColorModuleCalcParams &block) = 0;

    // --- Layers ------------------------------------------------------------
    // Copies of the layer records in list order.
    virtual std::vector<SColorLayerSettings> GetLayerSettings() const = 0;
    // True while a layer waits for a source or destination pick.
    virtual bool IsPicking() const = 0;
    virtual SLayerStates GetLayerStates() const = 0;
    // How many layers the result picture shows: up to the layer that waits
    // for a source pick (the user picks from the image as it enters that
    // layer), else up to and including the open layer, else all (-1).
    virtual int ResultLayerLimit() const = 0;

    // --- Display settings ----------------------------------------------------
    virtual bool IsRealtimeUpdate() const = 0;
    virtual QColor GetModifiedMaskColor() const = 0;
    virtual QColor GetPickableMaskColor() const = 0;

    // --- Picking -------------------------------------------------------------
    // The Escape shortcut that ends a waiting pick; off unless one waits.
    virtual void SetAbortShortcutEnabled(bool enabled) = 0;
    virtual bool IsAbortShortcutEnabled() const = 0;
    // The image view shows its colour wheel while a destination pick waits.
    virtual void SetShowColorWheel(bool show) = 0;
    // The image view, null while there is none (a panel tested alone).
    virtual CImage *ImageView() = 0;
};

// A diagnostic line on standard output (the window's log format).
void LogLine(const QString &line);
} // namespace ColorModule
