// The series' full-size mode for one benchmark: previews off, as after a
// series is loaded for merging, and optionally another preview size. Both go
// back to what they were when the scope ends, so that the benchmarks run
// after it in the same program start from the defaults.
#pragma once

#include "app/options/RuntimeOptions.h"
#include "engine/runtime/core/MP_ImageSettings.h"

class CBenchFullSizeMode
{
public:
    explicit CBenchFullSizeMode(float previewMegapixels = MP_UI_GetPreviewMegapixels())
        : m_bSavedPreviewMode(RuntimeOptions::Instance().m_bPreviewMode),
          m_fSavedPreviewMegapixels(MP_UI_GetPreviewMegapixels())
    {
        RuntimeOptions::Instance().m_bPreviewMode = false;
        MP_UI_SetPreviewMegapixels(previewMegapixels);
    }
    ~CBenchFullSizeMode()
    {
        MP_UI_SetPreviewMegapixels(m_fSavedPreviewMegapixels);
        RuntimeOptions::Instance().m_bPreviewMode = m_bSavedPreviewMode;
    }
    CBenchFullSizeMode(const CBenchFullSizeMode &) = delete;
    CBenchFullSizeMode &operator=(const CBenchFullSizeMode &) = delete;

private:
    bool m_bSavedPreviewMode;
    float m_fSavedPreviewMegapixels;
};
