// A RAW development window on a desktop of a chosen width, with a recording
// main window, a scripted dialog runner and no program around it. Each test
// starts without rawdev.ini, which every close of a window writes.
#pragma once

#include "platform/SettingsFolder.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QFile>

#include <memory>

class RAWWindowTest : public ::testing::Test
{
protected:
    void Make(int screenWidth)
    {
        // The old scope restores the engine's settings: gone before the new
        // one sets the width.
        m_Window.reset();
        m_Screen.reset();
        m_Screen = std::make_unique<testsupport::CScreenWidthScope>(screenWidth);
        m_Window = std::make_unique<HDRRAWDevelopmentWindow>(nullptr);
    }
    void SetUp() override
    {
        QFile::remove(RAWDevFile());
        Make(1920);
    }
    void TearDown() override
    {
        m_Window.reset();
        m_Screen.reset();
        QFile::remove(RAWDevFile());
    }
    static QString RAWDevFile() { return platform::SettingsFilePath(QStringLiteral("rawdev.ini")); }

    bool m_bApplication = (testsupport::EnsureGuiApplication(), true);
    testsupport::CFakeMainWindowServices m_Services;
    testsupport::CScriptedDialogRunner m_Runner;
    std::unique_ptr<testsupport::CScreenWidthScope> m_Screen;
    std::unique_ptr<HDRRAWDevelopmentWindow> m_Window;
};
