// A RAW dialog core with its controls panel on a 1920-pixel desktop; the
// control numbers count from zero in every test.
#pragma once

#include "raw/RawModuleControl.h"
#include "raw/RawModuleControls.h"
#include "tests/raw/RawModuleFixture.h"
#include "tests/support/ScreenWidth.h"

#include <memory>

class RawModuleControlsTest : public RawModuleTest
{
protected:
    void SetUp() override
    {
        m_Screen = std::make_unique<testsupport::CScreenWidthScope>(1920);
        ResetRawModuleControlNumbersForTest();
        RawModuleTest::SetUp();
        // Owned by the dialog, deleted with it.
        m_pPanel = new CRawModuleControls(m_Module.get());
    }
    void TearDown() override
    {
        RawModuleTest::TearDown();
        m_Screen.reset();
    }

    template <class T> T *Find(int item) const { return dynamic_cast<T *>(m_pPanel->FindControl(item)); }

    std::unique_ptr<testsupport::CScreenWidthScope> m_Screen;
    CRawModuleControls *m_pPanel = nullptr;
};
