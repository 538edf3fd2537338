// What the compare view shares with its window: the request the window is
// opened with (two images, their labels and where to start looking), the
// settings of the window's tool bar that the view reads on every use, and
// the update flags that say what a change has to refresh.
#pragma once

#include "engine/view/MP_CompareRenderers.h"

#include <QtGlobal>

// The compare window's request and render record. The caller fills the texts,
// the two images in `m_Render` and the start centre; the view fills the render
// fields of `m_Render` before every engine call. The record stays inside the
// process: its pointers belong to the caller and hold only while the window
// is open.
struct SSuRe_CompareParams
{
    // Null selects the window's default texts.
    const wchar_t *m_wszTitle = nullptr;
    const wchar_t *m_wszOriginalLabel = nullptr;
    const wchar_t *m_wszProcessedLabel = nullptr;
    // `source` is the original, `enlarged` the processed image; `mode` is the
    // display type and `bilinear` the interpolation.
    SSideBySide m_Render;
    // Normalized centre (0..1 of one image) shown when the window opens.
    float m_fStartCenterU = 0.5f;
    float m_fStartCenterV = 0.5f;
};

// Display types: split views (one viewport divided at its centre line) and
// side-by-side views (each half shows the same region of one image).
enum ESuRe_DisplayType : int
{
    eDT_SPLIT_PROCESSED_LEFT = 0,
    eDT_SPLIT_ORIGINAL_LEFT = 1,
    eDT_SIDE_PROCESSED_LEFT = 2,
    eDT_SIDE_ORIGINAL_LEFT = 3,
};

inline bool IsSideBySideType(int displayType) { return displayType >= 2 && displayType <= 3; }

// Bits of the argument of CSuRe_Image::Update and of the tool bar's update
// signal, in the order Update handles them.
enum ESuRe_UpdateFlags : quint32
{
    eUPD_REPAINT = 0x01,      // repaint even if nothing was re-rendered
    eUPD_LAYOUT = 0x02,       // lay the image out again around the stored centre
    eUPD_START_CENTER = 0x04, // with eUPD_LAYOUT: around the request's start centre
    eUPD_BACKGROUND = 0x08,   // rebuild the checkerboards behind the image and the lens
    eUPD_IMAGE = 0x10,        // re-render the compare picture
    eUPD_RADAR = 0x20,        // re-render the radar thumbnail
    eUPD_RESET_LENS = 0x40,   // hide and reset the lens
    eUPD_LENS = 0x80,         // place and render the lens at the mouse
};

// The tool bar's settings as the view reads them; the defaults are the
// settings of a fresh window.
struct SSuRe_ViewSettings
{
    int m_iDisplayType = eDT_SPLIT_ORIGINAL_LEFT;
    int m_iInterpolation = 0; // 1 bilinear, anything else nearest
    int m_iZoomMode = 0;      // 0 lens centred on the cursor, 1 beside it
    bool m_bRadarEnabled = true;
    bool m_bZoomEnabled = false;
    int m_iZoomStrength = 4; // magnification 2..10
};

// The window as the view sees it: the request record and the tool bar.
class ISuRe_CompareHost
{
public:
    virtual ~ISuRe_CompareHost() = default;
    virtual SSuRe_CompareParams &CompareParams() = 0;
    virtual SSuRe_ViewSettings ViewSettings() const = 0;
};
