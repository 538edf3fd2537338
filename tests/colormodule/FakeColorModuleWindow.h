// What the layer list and its editors ask of the colour window, answered
// without one: the Escape shortcut, the colour-wheel mode and the real-time
// setting are plain fields; the layers and the picking state are read back
// from the list itself. The fixture builds a list against it and runs the
// list's update step on every signal, as the window's dispatch does.
#pragma once

#include "colormodule/ColorControls.h"
#include "colormodule/IColorModuleWindow.h"
#include "gui/toolkit/HelperBuffers.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace testsupport
{
class CFakeWindow : public ColorModule::IColorModuleWindow
{
public:
    Helper::CRGB48Buffer &ResultBuffer() override { return m_Buffer; }
    Helper::CRGB48Buffer &MaskBuffer() override { return m_Buffer; }
    ColorModule::SColorModuleCalcParams &GetViewCalcParams(int, bool) override { return m_Block; }
    bool CalcImage(const ColorModule::SColorModuleCalcParams &) override { return true; }
    std::vector<SColorLayerSettings> GetLayerSettings() const override { return m_pList->GetLayerSettings(); }
    bool IsPicking() const override { return m_pList->IsPicking(); }
    ColorModule::SLayerStates GetLayerStates() const override { return {}; }
    int ResultLayerLimit() const override { return -1; }
    bool IsRealtimeUpdate() const override { return m_bRealtime; }
    QColor GetModifiedMaskColor() const override { return Qt::white; }
    QColor GetPickableMaskColor() const override { return Qt::black; }
    void SetAbortShortcutEnabled(bool enabled) override { m_bAbort = enabled; }
    bool IsAbortShortcutEnabled() const override { return m_bAbort; }
    void SetShowColorWheel(bool show) override { m_bWheel = show; }
    ColorModule::CImage *ImageView() override { return nullptr; }

    ColorModule::CColorControls *m_pList = nullptr;
    bool m_bAbort = false;
    bool m_bWheel = false;
    bool m_bRealtime = true;
    Helper::CRGB48Buffer m_Buffer;
    ColorModule::SColorModuleCalcParams m_Block;
};

class CLayerListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureGuiApplication();
        m_pList = std::make_unique<ColorModule::CColorControls>(&m_Window, nullptr);
        m_Window.m_pList = m_pList.get();
        QObject::connect(m_pList.get(), &ColorModule::CColorControls::SigUpdate, [this](uint flags) {
            m_Flags.push_back(flags);
            m_pList->UpdateLayers(flags);
        });
    }

    CScreenWidthScope m_Width{1920};
    CFakeMainWindowServices m_Services;
    CFakeWindow m_Window;
    std::unique_ptr<ColorModule::CColorControls> m_pList;
    // Every update the list signalled, in order.
    std::vector<uint> m_Flags;
};
} // namespace testsupport
