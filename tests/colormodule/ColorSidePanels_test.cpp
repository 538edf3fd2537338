// The right column of the colour window: the panel sizes on the three
// desktop classes, the display settings' buttons and their signals, the
// mouse colour, and, inside an open window, the 1:1 button, the zoom slider
// and a project's foreign display values.
#include "colormodule/ColorSidePanels.h"

#include "app/desktop/DesktopFunctions.h"
#include "colormodule/ColorImage.h"
#include "colormodule/ColorModule.h"
#include "colormodule/ColorModuleUpdate.h"
#include "engine/pipeline/MP_EngineStart.h"
#include "gui/toolkit/ColorElement.h"
#include "gui/toolkit/ColorModuleBlock.h"
#include "gui/toolkit/Collapsible.h"
#include "gui/toolkit/GeometryHelpers.h"
#include "gui/toolkit/OpacitySlider.h"
#include "gui/toolkit/Slider.h"
#include "gui/toolkit/SpinBoxes.h"
#include "tests/colormodule/FakeColorModuleWindow.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

#include <iostream>
#include <memory>
#include <vector>

namespace ColorSidePanels_test
{
using namespace ColorModule;

namespace
{
// Reads the numbers shown in an element's three component fields, in index order, so a test can
// check what the fields display as well as the colour that GetColor() returns.
std::vector<int> Values(const GUI::CColorElement *element)
{
    std::vector<int> values;
    for (int i = 0; i < 3; ++i)
        values.push_back(element->ComponentField(i)->value());
    return values;
}

// The slider's handle as the style places it.
QPoint HandleCenter(QSlider *slider)
{
    // The style option is filled by hand because QSlider::initStyleOption() is protected. The
    // style derives the handle's place from the range, the slider position and upsideDown, so a
    // value left out here would move the computed point off the real handle.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.upsideDown = slider->invertedAppearance();
    // initFrom() does not set this flag, and it is added whatever the orientation, so the helper
    // suits horizontal sliders.
    option.state |= QStyle::State_Horizontal;
    // The rectangle is in the slider's own coordinates, which is what the QTest mouse functions
    // expect as a position.
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

// Qt 6 delivers the second press of a double click before the double-click
// event.
void DoubleClick(QWidget *widget, const QPoint &position)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, position);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, position);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, position);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, position);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, position);
}
} // namespace

TEST(ColorSidePanels, SizesFollowTheDesktopWidth)
{
    testsupport::EnsureGuiApplication();
    testsupport::CFakeMainWindowServices services;
    testsupport::CFakeWindow window;
    // The widths 2559 and 2560 pin the step between two classes: one pixel less than 2560 still
    // gives the 440 panel, and 2560 itself gives 520.
    const struct
    {
        int desktop;
        int panel;
        // The expected heights are three quarters of the width, rounded: 414 * 0.75 = 310.5 gives
        // 311, and 597 * 0.75 = 447.75 gives 448.
        QSize radar;
        // Half as high as wide, rounded up: 597 / 2 = 298.5 gives 299.
        QSize histogram;
        int zoomSlider;
        QSize closeButton;
    } cases[] = {
        {1920, 440, {414, 311}, {414, 207}, 362, {414, 34}},
        {2559, 440, {414, 311}, {414, 207}, 362, {414, 34}},
        {2560, 520, {492, 369}, {492, 246}, 436, {492, 37}},
        {3840, 630, {597, 448}, {597, 299}, 531, {597, 43}},
    };
    for (const auto &c : cases)
    {
        // The width has to be in force before the panels are constructed, so each case sets it
        // first and then builds four new panels.
        testsupport::CScreenWidthScope width(c.desktop);
        CRadarControls radar(&window, nullptr);
        CHistogrammControls histogram(&window, nullptr);
        CDisplayControls display(&window, nullptr);
        CPageControls page(&window, nullptr);
        for (const QWidget *panel : std::initializer_list<const QWidget *>{&radar, &histogram, &display, &page})
        {
            // Equal minimum and maximum widths mean that a layout can neither stretch nor squeeze
            // the panel.
            EXPECT_EQ(panel->minimumWidth(), c.panel) << c.desktop;
            EXPECT_EQ(panel->maximumWidth(), c.panel) << c.desktop;
        }
        EXPECT_EQ(radar.RadarImage()->size(), c.radar) << c.desktop;
        EXPECT_EQ(histogram.HistogramImage()->size(), c.histogram) << c.desktop;
        EXPECT_EQ(radar.ZoomSlider()->maximumWidth(), c.zoomSlider) << c.desktop;
        EXPECT_EQ(page.CloseButton()->size(), c.closeButton) << c.desktop;
        // S(26): the panel less the radar's width.
        const int side = c.panel - c.radar.width();
        // The square button grows with the desktop class: 440 - 414 = 26, 520 - 492 = 28 and 630 -
        // 597 = 33.
        EXPECT_EQ(radar.Zoom1To1Button()->size(), QSize(side, side)) << c.desktop;
    }
}

// Runs the display settings panel alone against the fake window. The fixture plays the window's
// part: each SigUpdate is recorded in m_Flags and answered with UpdateControls(), so a test sees
// both the signal and the button states that follow from it.
class DisplayControls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        m_pDisplay = std::make_unique<CDisplayControls>(&m_Window, nullptr);
        // Groups start collapsed, which hides their contents. The group is opened before the panel
        // is shown so that the simulated mouse clicks meet visible buttons.
        m_pDisplay->Collapsible()->setExpanded(true);
        m_pDisplay->show();
        QObject::connect(m_pDisplay.get(), &CDisplayControls::SigUpdate, [this](uint flags) {
            m_Flags.push_back(flags);
            m_pDisplay->UpdateControls(); // the window's dispatch
        });
        // Brings the buttons in line with the initial fields before a test clicks anything; the
        // tests rely on mask colour 0 and the real-time button being checked at this point.
        m_pDisplay->UpdateControls();
    }

    void Click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    testsupport::CScreenWidthScope m_Width{1920};
    testsupport::CFakeMainWindowServices m_Services;
    testsupport::CFakeWindow m_Window;
    // Held by pointer because fixture members are constructed before SetUp() runs, while a widget
    // needs the application that SetUp() ensures. It is declared after the width, services and
    // window, so it is destroyed before them.
    std::unique_ptr<CDisplayControls> m_pDisplay;
    std::vector<uint> m_Flags;
};

TEST_F(DisplayControls, OnlyAnotherMaskColourSignals)
{
    ASSERT_TRUE(m_pDisplay->MaskColorButton(0)->isChecked());
    Click(m_pDisplay->MaskColorButton(0));
    EXPECT_TRUE(m_Flags.empty()) << "the checked colour again changes nothing";
    EXPECT_TRUE(m_pDisplay->MaskColorButton(0)->isChecked());

    Click(m_pDisplay->MaskColorButton(5));
    // Comparing the whole vector also proves that the click signalled once; a repeated signal
    // would add a second entry.
    EXPECT_EQ(m_Flags, std::vector<uint>{kUpdateMaskShown});
    EXPECT_EQ(m_pDisplay->m_iMMColor, 5);
    EXPECT_EQ(m_pDisplay->GetModifiedMaskColor(), QColor(48, 224, 224));
    for (int id = 0; id < 8; ++id)
        EXPECT_EQ(m_pDisplay->MaskColorButton(id)->isChecked(), id == 5) << id;
}

TEST_F(DisplayControls, PickableColourAndRealtimeButtons)
{
    Click(m_pDisplay->PickableMaskColorButton());
    EXPECT_EQ(m_Flags, std::vector<uint>{kUpdateMaskShown});
    EXPECT_EQ(m_pDisplay->m_iPMColor, 1);
    EXPECT_EQ(m_pDisplay->GetPickableMaskColor(), QColor(255, 255, 255));
    Click(m_pDisplay->PickableMaskColorButton());
    EXPECT_EQ(m_pDisplay->GetPickableMaskColor(), QColor(0, 0, 0));

    // The two clicks on the pickable colour have left two entries, so the list is emptied to let
    // the next comparison see the real-time click alone.
    m_Flags.clear();
    ASSERT_TRUE(m_pDisplay->RealtimeButton()->isChecked());
    Click(m_pDisplay->RealtimeButton());
    // The real-time switch still signals, but with a different flag from the colour buttons, which
    // ask for kUpdateMaskShown.
    EXPECT_EQ(m_Flags, std::vector<uint>{kUpdateNothing});
    EXPECT_FALSE(m_pDisplay->m_bRealtimeUpdate);
    EXPECT_FALSE(m_pDisplay->RealtimeButton()->isChecked());

    // Values from a foreign project: the overlays take their fallbacks.
    m_pDisplay->m_iPMColor = 2;
    // Both fields are written directly, without a click or UpdateControls(), so the getters
    // themselves must cope with the values. Pickable colour 2 gives black like 0, not the white of
    // 1; mask colour -1 gives white.
    m_pDisplay->m_iMMColor = -1;
    EXPECT_EQ(m_pDisplay->GetPickableMaskColor(), QColor(0, 0, 0));
    EXPECT_EQ(m_pDisplay->GetModifiedMaskColor(), QColor(255, 255, 255));
}

TEST(ColorSidePanels, MouseColourIsBlackAndDisabledOffThePicture)
{
    testsupport::EnsureGuiApplication();
    testsupport::CScreenWidthScope width(1920);
    testsupport::CFakeMainWindowServices services;
    testsupport::CFakeWindow window;
    CHistogrammControls panel(&window, nullptr);
    const std::vector<GUI::CColorElement *> elements{panel.MouseColorField(), panel.MouseColorRGB(),
                                                     panel.MouseColorHSL()};

    const QColor orange(200, 100, 50);
    panel.OnSetMouseColor(true, orange);
    for (const GUI::CColorElement *element : elements)
    {
        EXPECT_TRUE(element->isEnabled());
        EXPECT_EQ(element->GetColor(), orange);
    }
    EXPECT_EQ(Values(panel.MouseColorRGB()), (std::vector<int>{200, 100, 50}));
    EXPECT_EQ(Values(panel.MouseColorHSL()), (std::vector<int>{orange.hue(), orange.saturation(), orange.lightness()}));

    // The same orange is passed again with false, so black can appear only if the panel ignores
    // the colour handed to it.
    panel.OnSetMouseColor(false, orange);
    for (const GUI::CColorElement *element : elements)
    {
        EXPECT_FALSE(element->isEnabled());
        EXPECT_EQ(element->GetColor(), QColor(0, 0, 0, 255));
    }
    EXPECT_EQ(Values(panel.MouseColorRGB()), (std::vector<int>{0, 0, 0}));
}

// --- Inside the window ------------------------------------------------------

namespace
{
class CDesktop : public IDesktopScreen
{
public:
    // Small enough that the picture cannot fit at 1:1. The window takes 90 % of the desktop, 1200
    // * 0.9 = 1080, and the right column takes 440 of that. The 640 left also has to hold the
    // margins, so the view is narrower than the 640 pixel picture.
    QRect Geometry() override { return QRect(0, 0, 1200, 800); }
    QRect AvailableGeometry() override { return Geometry(); }
};

// Builds a real colour window on a fixed desktop with a plain grey picture as the processing
// result. Tests either work on the unshown window or pass their checks to ShowWith().
class ColorSidePanelsInWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        MP_RegisterEngineStartHooks();
        testsupport::EnsureEngineStarted();
        IDesktopScreen::Install(&m_Desktop);
        // Three 16-bit values per pixel. The size must match the w and h reported below, and the
        // vector must not be resized while the source is installed, because the source hands out
        // its raw pointer.
        m_Pixels.assign(size_t(640) * 427 * 3, 0x6000);
        SetPostProcessingResultSource([this](int &w, int &h) -> uint16_t * {
            w = 640;
            h = 427;
            return m_Pixels.data();
        });
        m_pWindow = std::make_unique<CColorModule>(nullptr);
    }
    void TearDown() override
    {
        // The window goes first, while its picture source and desktop are still installed. Both
        // are then cleared because they refer to members of this fixture, which ends with the
        // test.
        m_pWindow.reset();
        SetPostProcessingResultSource(nullptr);
        IDesktopScreen::Install(nullptr);
    }

    // Runs the window with `inside` while it is shown.
    void ShowWith(const std::function<void()> &inside)
    {
        bool ran = false;
        // The step is queued before Show(), which runs it while the dialog is open. A failed
        // ASSERT_ in `inside` leaves just that lambda, so reject() is still reached and the dialog
        // closes.
        m_Runner.Then([&](QDialog &dialog) {
            inside();
            ran = true;
            dialog.reject();
        });
        testing::internal::CaptureStdout();
        m_pWindow->Show();
        const std::string log = testing::internal::GetCapturedStdout();
        // GoogleTest reports failures on standard output, which the window's
        // log shares.
        if (HasFailure())
            std::cout << log;
        // Without this check a window that never opened would pass, since none of the expectations
        // in `inside` would have run.
        EXPECT_TRUE(ran);
    }

    testsupport::CScreenWidthScope m_Width{1920};
    CDesktop m_Desktop;
    testsupport::CFakeMainWindowServices m_Services;
    testsupport::CScriptedDialogRunner m_Runner;
    std::vector<uint16_t> m_Pixels;
    std::unique_ptr<CColorModule> m_pWindow;
};
} // namespace

TEST_F(ColorSidePanelsInWindow, TheOneToOneButtonAndTheZoomSliderFollowTheView)
{
    ShowWith([&] {
        CRadarControls *radar = m_pWindow->RadarControls();
        radar->Collapsible()->setExpanded(true);
        // Lets the layout settle after the group opens, before zoom factors and the slider's
        // geometry are read.
        QCoreApplication::processEvents();
        CImage *view = m_pWindow->ImageView();
        GUI::CPushButton *oneToOne = radar->Zoom1To1Button();
        GUI::CSlider *slider = radar->ZoomSlider();
        // Zoom 1.0 is the fitted view. If 1:1 were the same zoom, the button's enabled and
        // disabled states below could not be told apart.
        ASSERT_GT(view->GetZoomForPixelRatio(1.0f), 1.0f) << "the picture is larger than the view";
        EXPECT_TRUE(oneToOne->isEnabled()) << "fitted";
        EXPECT_EQ(slider->GetValue(), 0);

        oneToOne->click();
        EXPECT_FLOAT_EQ(view->GetZoom(), view->GetZoomForPixelRatio(1.0f));
        EXPECT_FALSE(oneToOne->isEnabled()) << "at 1:1";
        EXPECT_NEAR(slider->GetNormalizedValue(), view->GetZoomFraction(), 0.005)
            << "the slider shows the view's zoom";

        // The opposite direction to the check above: here the slider is moved and the view has to
        // follow.
        slider->SetValue(80, false);
        EXPECT_GT(view->GetZoom(), view->GetZoomForPixelRatio(1.0f));
        EXPECT_TRUE(oneToOne->isEnabled()) << "after another zoom";

        // The handle's place is computed now because it has moved with the value 80.
        DoubleClick(slider->Slider(), HandleCenter(slider->Slider()));
        EXPECT_EQ(slider->GetValue(), 0);
        EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f) << "the fitted view";
        EXPECT_TRUE(oneToOne->isEnabled());
    });
}

TEST_F(ColorSidePanelsInWindow, TheViewsMouseColourReachesTheHistogramPanel)
{
    ShowWith([&] {
        CHistogrammControls *panel = m_pWindow->HistogrammControls();
        // Emitting the view's signal directly tests the connection to the panel without depending
        // on a mouse position over the picture.
        emit m_pWindow->ImageView()->SigMouseColor(true, QColor(10, 20, 30));
        EXPECT_TRUE(panel->MouseColorRGB()->isEnabled());
        EXPECT_EQ(Values(panel->MouseColorRGB()), (std::vector<int>{10, 20, 30}));
    });
}

TEST_F(ColorSidePanelsInWindow, AProjectsForeignDisplayValues)
{
    QTemporaryDir dir;
    CDisplayControls *display = m_pWindow->DisplayControls();
    testing::internal::CaptureStdout();
    // Gives the buttons a known state other than the default, so the check after loading can tell
    // unchanged buttons from reset ones.
    display->m_iMMColor = 2;
    m_pWindow->OnUpdate(kUpdateNothing);
    ASSERT_TRUE(display->MaskColorButton(2)->isChecked());
    ASSERT_TRUE(m_pWindow->SaveProject(nullptr, dir.path()));
    {
        // The inner scope matters: QSettings writes its changes to the file at the latest on
        // destruction, which must happen before LoadProject() reads it.
        QSettings ini(CColorModule::GetIniFilePath(dir.filePath(QStringLiteral("ColorModule"))), QSettings::IniFormat);
        // The mask colour buttons have ids 0 to 7, so 9 matches none of them, while the 1 stored
        // for the pickable colour is a regular value and must reach its button.
        ini.setValue(QStringLiteral("DisplayControls/m_iMMColor"), 9);
        ini.setValue(QStringLiteral("DisplayControls/m_iPMColor"), 1);
    }
    m_pWindow->LoadProject(nullptr, dir.path());
    m_pWindow->OnUpdate(kUpdateNothing);
    testing::internal::GetCapturedStdout();

    // The loaded number is kept as it is; the fallback to white happens when the colour is asked
    // for.
    EXPECT_EQ(display->m_iMMColor, 9);
    EXPECT_TRUE(display->MaskColorButton(2)->isChecked()) << "the buttons stay as they were";
    EXPECT_EQ(m_pWindow->GetModifiedMaskColor(), QColor(255, 255, 255));
    EXPECT_TRUE(display->PickableMaskColorButton()->isChecked());
    EXPECT_EQ(m_pWindow->GetPickableMaskColor(), QColor(255, 255, 255));
}

TEST_F(ColorSidePanelsInWindow, ClearCollapsesTheThreeGroups)
{
    const std::vector<HDRCollapsible *> groups{m_pWindow->RadarControls()->Collapsible(),
                                               m_pWindow->HistogrammControls()->Collapsible(),
                                               m_pWindow->DisplayControls()->Collapsible()};
    for (HDRCollapsible *group : groups)
    {
        EXPECT_FALSE(group->isExpanded()) << "collapsed from the start";
        // Opened here so that Clear() has something to collapse; otherwise the final check would
        // hold without it.
        group->setExpanded(true);
    }
    testing::internal::CaptureStdout();
    m_pWindow->Clear();
    testing::internal::GetCapturedStdout();
    for (HDRCollapsible *group : groups)
        EXPECT_FALSE(group->isExpanded());
}

} // namespace ColorSidePanels_test
