// The recording host prepared for a variant-browser run: the browser a test
// hands in, an 8 x 4 result of 0x1234 samples, and the image view's
// preview-mode button flipping the run-time option as the program's does.
// Header only: the run-time options live in a library only the test
// programs of the docks link.
#pragma once

#include "app/options/RuntimeOptions.h"
#include "tests/support/RecordingDockHost.h"

namespace testsupport
{
inline void PrepareBrowserRun(CRecordingDockHost &host, HDRAlgorithmBrowser *browser)
{
    host.m_pVariantBrowser = browser;
    host.m_iResultWidth = 8;
    host.m_iResultHeight = 4;
    host.m_ResultImage.assign(8 * 4 * 3, 0x1234);
    host.m_OnTogglePreview = [] {
        RuntimeOptions::Instance().m_bPreviewMode = !RuntimeOptions::Instance().m_bPreviewMode;
    };
}
} // namespace testsupport
