// Fixture of the tests that drive the OpenCL manager with the fake run time:
// a fresh manager, fresh engine settings and fresh fake answers per test.
#pragma once

#include "engine/pipeline/OpenCLManager.h"
#include "tests/engine/pipeline/fake_opencl/FakeOpenCL.h"

#include <gtest/gtest.h>

#include <string>

class FakeOpenCLTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh manager with the fake loaded; fails the test when it does not load.
    OpenCLManager *loadedManager();
    // Output of `action` on standard output.
    template <class Action> std::string capture(Action action)
    {
        ::testing::internal::CaptureStdout();
        action();
        return ::testing::internal::GetCapturedStdout();
    }

    SFakeOpenCL *m_pFake = nullptr;
};
