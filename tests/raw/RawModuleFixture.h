// A RAW adjustment dialog core with a fresh content registry, no program
// around it.
#pragma once

#include "raw/RawModule.h"
#include "model/RawModuleContent.h"
#include "raw/RawModuleGroupData.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <memory>

class RawModuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        ResetRawModuleContentForTest();
        m_Module = std::make_unique<CRawModule>(nullptr, CRawModule::EBuild::eCoreOnly);
    }
    void TearDown() override { m_Module.reset(); }

    CRawModuleGroupData &Groups() { return m_Module->GroupData(); }

    std::unique_ptr<CRawModule> m_Module;
};
