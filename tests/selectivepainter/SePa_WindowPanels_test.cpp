// The painter's frame panels: their sizes by desktop width, the centre's
// pages, perspective pick and picked perspective, the navigator's zoom
// controls and enabled state, and the mask display's opacity override keys,
// colour buttons and project keys.
#include "selectivepainter/SePa_WindowPanels.h"

#include "selectivepainter/SePa_ColorWheel.h"
#include "selectivepainter/SePa_Image.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_Radar.h"

#include "app/shortcuts/ShortcutMap.h"
#include "gui/toolkit/Collapsible.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "tests/selectivepainter/SePaFakeWindow.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/RecordingDockHost.h"
#include "tests/support/ScreenWidth.h"

#include <QButtonGroup>
#include <QHash>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace SePa_WindowPanels_test
{
namespace
{
using D = CSePa_MaskDescription;

// Keeps the folded states of sections as the main window's file would.
class CSectionStateHost : public testsupport::CRecordingDockHost
{
public:
    void StoreCollapsibleState(const QString &key, bool expanded) override { m_States[key] = expanded; }
    // A key with no stored state counts as expanded, so a section is folded only if a test, or an
    // earlier StoreCollapsibleState, wrote false under its key.
    bool LoadCollapsibleState(const QString &key) override { return m_States.value(key, true); }
    QHash<QString, bool> m_States;
};

// Fixture members are constructed before SetUp runs, and a QWidget needs an existing QApplication.
// The panels are therefore empty pointers until a test calls Build. Because the panels take their
// sizes from the desktop width, a test opens its CScreenWidthScope before Build.
class WindowPanels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
    }
    // The three panels against the fake window at the current desktop width.
    void Build()
    {
        // The centre is made and entered in the window first. The other two panels get nothing but
        // the window, so it is their only way to the canvas.
        m_pCentral = std::make_unique<CSePa_CentralControls>(&m_Window);
        m_Window.m_pCentral = m_pCentral.get();
        m_pMain = std::make_unique<CSePa_MainControls>(&m_Window);
        m_pDisplay = std::make_unique<CSePa_MaskDisplayControls>(&m_Window);
    }
    // Takes down what Build made, and may run twice: the size test calls it after each case and
    // the framework calls it again at the end, when resetting empty pointers does nothing.
    void TearDown() override
    {
        m_pMain.reset();
        m_pDisplay.reset();
        // Cleared before the centre is destroyed, so the window at no time holds a pointer to a
        // deleted panel.
        m_Window.m_pCentral = nullptr;
        m_pCentral.reset();
    }

    // Members are destroyed in reverse order, so the host and the window, declared first, outlive
    // the panels that refer to them.
    CSectionStateHost m_Host;
    CSePaFakeWindow m_Window;
    std::unique_ptr<CSePa_CentralControls> m_pCentral;
    std::unique_ptr<CSePa_MainControls> m_pMain;
    std::unique_ptr<CSePa_MaskDisplayControls> m_pDisplay;
};
} // namespace

TEST_F(WindowPanels, SizesFollowTheDesktopWidth)
{
    struct SCase
    {
        // Widths and heights in pixels; screen is the simulated desktop width that the other
        // values follow from.
        int screen, panel, radarWidth, radarHeight, zoomSlider, opacitySlider;
    };
    const SCase cases[] = {
        {1920, 360, 330, 247, 288, 336},
        {2560, 440, 407, 305, 362, 414},
        {3840, 550, 512, 384, 459, 520},
    };
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.screen);
        testsupport::CScreenWidthScope width(c.screen);
        Build();
        // Minimum and maximum are both compared with the same number because the panel's width is
        // fixed: at 1920 both are 360, which leaves a layout no room to stretch it.
        EXPECT_EQ(m_pMain->minimumWidth(), c.panel);
        EXPECT_EQ(m_pMain->maximumWidth(), c.panel);
        EXPECT_EQ(m_pDisplay->maximumWidth(), c.panel);
        EXPECT_EQ(m_pDisplay->minimumWidth(), c.panel);
        EXPECT_EQ(m_pMain->Radar()->minimumSize(), QSize(c.radarWidth, c.radarHeight));
        EXPECT_EQ(m_pMain->Radar()->maximumSize(), QSize(c.radarWidth, c.radarHeight));
        EXPECT_EQ(m_pMain->ZoomSlider()->maximumWidth(), c.zoomSlider);
        EXPECT_EQ(m_pDisplay->OpacitySlider()->maximumWidth(), c.opacitySlider);
        // Without this the next Build would replace the centre while the previous main and display
        // panels still existed and the window still pointed to the old centre.
        TearDown();
    }
}

TEST_F(WindowPanels, PickedPositionsBecomeRelativePerspectives)
{
    // The expected values fit 0.25 - p/4 below the middle and 1 - p/4 from the middle on: 0.25
    // gives 0.25 - 0.0625 = 0.1875, and 0.5 gives 1 - 0.125 = 0.875, so the middle itself belongs
    // to the upper half. Picks outside 0 to 1 count as the nearest end, so -1 answers like 0 and 2
    // like 1.
    const float picks[][2] = {{0.0f, 0.25f}, {0.25f, 0.1875f}, {0.5f, 0.875f}, {1.0f, 0.75f}, {-1.0f, 0.25f}, {2.0f, 0.75f}};
    for (const auto &pick : picks)
        EXPECT_FLOAT_EQ(CSePa_CentralControls::PerspectiveFromPick(pick[0]), pick[1]) << pick[0];
}

TEST_F(WindowPanels, APickedPerspectiveGoesIntoTheSelectedTextureMaskAndEndsThePick)
{
    testsupport::CScreenWidthScope width(1920);
    Build();
    CSePa_MaskContainer &masks = m_Window.m_Masks;
    masks.tCreateMasks({8, 6});
    masks.PrepareDisplay();
    const D texture(D::eTEXTURE, D::sKeyOfSlot(D::eTEXTURE, 2));
    masks.OnSelectMask(texture);
    // A value different from 0.5, so that the horizontal pick below can be seen to put the
    // vertical perspective back to 0.5.
    masks.GetTypeParam(texture).fTXT_PerspectiveVRel = 0.9f;
    // Taken after the mask is selected, so the checks count just the calculations that the picks
    // cause.
    const int calcs = m_Window.m_iCalcs;

    m_pCentral->OnSetPerspective(0.25f);
    EXPECT_EQ(m_Window.m_iCalcs, calcs) << "no pick running: nothing changes";
    EXPECT_FLOAT_EQ(masks.GetTypeParam(texture).fTXT_PerspectiveVRel, 0.9f);

    // Pick 1 sets the horizontal perspective and pick 2 the vertical one; each puts the other axis
    // back to the neutral 0.5. A position ends the pick, so the second one has to be asked for
    // anew.
    m_pCentral->OnPickPerspective(1);
    m_pCentral->OnSetPerspective(0.25f);
    EXPECT_FLOAT_EQ(masks.GetTypeParam(texture).fTXT_PerspectiveHRel, 0.1875f);
    EXPECT_FLOAT_EQ(masks.GetTypeParam(texture).fTXT_PerspectiveVRel, 0.5f);
    EXPECT_EQ(m_Window.m_iCalcs, calcs + 1);
    EXPECT_EQ(m_pCentral->PerspectivePick(), 0);
    EXPECT_FALSE(m_pCentral->EscapeShortcut()->isEnabled());

    m_pCentral->OnPickPerspective(2);
    m_pCentral->OnSetPerspective(0.75f);
    EXPECT_FLOAT_EQ(masks.GetTypeParam(texture).fTXT_PerspectiveHRel, 0.5f);
    // From the upper half: 1 - 0.75/4 = 0.8125.
    EXPECT_FLOAT_EQ(masks.GetTypeParam(texture).fTXT_PerspectiveVRel, 0.8125f);
    EXPECT_EQ(m_Window.m_iCalcs, calcs + 2);
}

TEST_F(WindowPanels, APickAskedTwiceStopsAndZoomsOutOnce)
{
    testsupport::CScreenWidthScope width(1920);
    Build();
    QSignalSpy stops(m_pCentral.get(), &CSePa_CentralControls::SigStopPainting);
    QSignalSpy zooms(m_pCentral.get(), &CSePa_CentralControls::SigZoomMin);
    m_pCentral->OnPickPerspective(1);
    m_pCentral->OnPickPerspective(1);
    EXPECT_EQ(stops.count(), 1);
    EXPECT_EQ(zooms.count(), 1);
    EXPECT_TRUE(m_pCentral->EscapeShortcut()->isEnabled());
    m_pCentral->OnPickPerspective(0);
    EXPECT_FALSE(m_pCentral->EscapeShortcut()->isEnabled()) << "the pick button toggled off";
    // Ending a pick with 0 sends no further stop; the count stays at the one from its start.
    EXPECT_EQ(stops.count(), 1);
}

TEST_F(WindowPanels, PagesOpenWithEscapeAndCloseBackToThePicture)
{
    testsupport::CScreenWidthScope width(1920);
    Build();
    QSignalSpy stops(m_pCentral.get(), &CSePa_CentralControls::SigStopPainting);
    QSignalSpy updates(m_pCentral.get(), &CSePa_CentralControls::SigUpdate);

    m_pCentral->OnOpenColorWheel(3, QColor(10, 20, 30));
    // Page 0 is the picture, 1 the selector and 2 the colour wheel.
    EXPECT_EQ(m_pCentral->PageIndex(), 2);
    EXPECT_EQ(m_pCentral->ColorWheel()->m_iColorId, 3);
    EXPECT_EQ(m_pCentral->ColorWheel()->m_ColCurrent, QColor(10, 20, 30));
    EXPECT_TRUE(m_pCentral->EscapeShortcut()->isEnabled());
    m_pCentral->OnPickPerspective(1);
    // Emitting the signal directly stands for the key press and needs no focused window.
    emit m_pCentral->EscapeShortcut()->activated();
    EXPECT_EQ(m_pCentral->PageIndex(), 0);
    EXPECT_EQ(m_pCentral->PerspectivePick(), 0) << "closing ends a pick too";
    EXPECT_FALSE(m_pCentral->EscapeShortcut()->isEnabled());

    m_pCentral->OnOpenSelector(-1);
    EXPECT_EQ(m_pCentral->PageIndex(), 1);
    // The selector is the open page here, yet the wheel's close request still leads back to the
    // picture: closing does not depend on which page asked.
    m_pCentral->ColorWheel()->OnClose();
    EXPECT_EQ(m_pCentral->PageIndex(), 0) << "a page's close request";
    // The stops are counted exactly, while the updates have just a lower bound, so an additional
    // repaint does not fail the test.
    EXPECT_EQ(stops.count(), 3);
    EXPECT_GE(updates.count(), 4);

    // Reset has to clear both an open page and a running pick, so both are set up first.
    m_pCentral->OnOpenSelector(5);
    m_pCentral->OnPickPerspective(2);
    m_pCentral->Reset();
    EXPECT_EQ(m_pCentral->PageIndex(), 0);
    EXPECT_EQ(m_pCentral->PerspectivePick(), 0);
    EXPECT_FALSE(m_pCentral->EscapeShortcut()->isEnabled());
}

TEST_F(WindowPanels, TheNavigatorFollowsTheZoomAndIsOffAwayFromThePicture)
{
    testsupport::CScreenWidthScope width(1920);
    Build();
    CSePa_Image *image = m_pCentral->Image();
    // A picture three times the canvas's size: 1:1 lies near zoom 3. The
    // canvas zooms only while it is shown.
    m_pCentral->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pCentral.get()));
    m_Window.m_Painter.ResultImage().Create(image->size() * 3, Helper::eCP_ON_CREATE);
    image->RenderDisplayImage();
    // If the picture were not clearly larger than the canvas, 1:1 would lie close to the fitted
    // zoom of 1 and the button checks below would prove little.
    ASSERT_GT(image->GetZoomForPixelRatio(1.0f), 2.0f);
    m_pMain->Update(0);
    EXPECT_TRUE(m_pMain->Zoom1To1Button()->isEnabled());
    EXPECT_EQ(m_pMain->ZoomSlider()->GetValue(), 0);

    m_pMain->Zoom1To1Button()->click();
    EXPECT_FLOAT_EQ(image->GetZoom(), image->GetZoomForPixelRatio(1.0f));
    // The navigator takes over the canvas's zoom in Update, so it is called before the button and
    // the slider are read.
    m_pMain->Update(0);
    EXPECT_FALSE(m_pMain->Zoom1To1Button()->isEnabled()) << "already at 1:1";
    EXPECT_NEAR(m_pMain->ZoomSlider()->GetNormalizedValue(), image->GetZoomFraction(), 0.01f);

    m_pMain->ZoomSlider()->SetValue(0, false);
    EXPECT_FLOAT_EQ(image->GetZoom(), 1.0f) << "the slider zooms the canvas";

    for (const bool usable : {true, false})
    {
        m_Window.m_bToolsUsable = usable;
        m_pMain->Update(0);
        EXPECT_EQ(m_pMain->isEnabled(), usable);
    }
}

TEST_F(WindowPanels, TheRadarSectionKeepsItsFoldedState)
{
    testsupport::CScreenWidthScope width(1920);
    Build();
    // Folded is the opposite of the host's default, so Init can pass only by really reading the
    // key.
    m_Host.m_States[CSePa_MainControls::kRadarStateKey] = false;
    m_pMain->Init();
    EXPECT_FALSE(m_pMain->RadarCollapsible()->isExpanded());
    m_pMain->RadarCollapsible()->setExpanded(true);
    m_pMain->StoreState();
    // The key still holds the false from above, and the fallback is false too, so true can come
    // only from StoreState.
    EXPECT_TRUE(m_Host.m_States.value(CSePa_MainControls::kRadarStateKey, false));
}

TEST_F(WindowPanels, TheOpacityKeysOverrideTheSliderUntilPressedAgain)
{
    testsupport::CScreenWidthScope width(1920);
    Build();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shortcuts.ini"));
    {
        QSettings ini(file, QSettings::IniFormat);
        ini.setValue(QStringLiteral("SelectivePainter/toggleMaskOpacity"), QStringLiteral("Qt::Key_Space"));
    }
    ShortcutMap map(file);
    map.SetGroup(QStringLiteral("SelectivePainter"));
    m_pDisplay->SetUpShortcuts(&map);
    QShortcut *first = nullptr;
    QShortcut *second = nullptr;
    // One key is configured, but two shortcuts are expected: the key itself, which forces opacity
    // 0, and the same key with Shift, which forces 1.
    for (QShortcut *shortcut : m_pDisplay->findChildren<QShortcut *>())
    {
        if (shortcut->key() == QKeySequence(Qt::Key_Space))
            first = shortcut;
        if (shortcut->key() == QKeySequence(Qt::SHIFT | Qt::Key_Space))
            second = shortcut;
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    m_pDisplay->OpacitySlider()->SetValue(30, false);
    EXPECT_FLOAT_EQ(m_pDisplay->MaskOpacity(), 0.3f);
    emit first->activated();
    EXPECT_FLOAT_EQ(m_pDisplay->MaskOpacity(), 0.0f);
    emit first->activated();
    EXPECT_FLOAT_EQ(m_pDisplay->MaskOpacity(), 0.3f) << "the same key again: the slider's value";
    m_pDisplay->Update();
    EXPECT_TRUE(m_pDisplay->OpacitySlider()->IsEnabled());

    // Starts from the slider's value again, so the first key sets 0 and the second goes straight
    // to 1 without ending the override.
    emit first->activated();
    emit second->activated();
    EXPECT_TRUE(m_pDisplay->m_bOpacityOverwrite);
    EXPECT_FLOAT_EQ(m_pDisplay->MaskOpacity(), 1.0f) << "the other key switches the override";
    m_pDisplay->Update();
    EXPECT_FALSE(m_pDisplay->OpacitySlider()->IsEnabled());
    // The disabled slider keeps its own 30, the value to return to when the override ends.
    EXPECT_EQ(m_pDisplay->OpacitySlider()->GetValue(), 30);
}

TEST_F(WindowPanels, ColourButtonsChooseTheOverlayColourOnce)
{
    testsupport::CScreenWidthScope width(1920);
    Build();
    QSignalSpy updates(m_pDisplay.get(), &CSePa_MaskDisplayControls::SigUpdate);
    EXPECT_TRUE(m_pDisplay->ColorButton(3)->isChecked());
    EXPECT_EQ(m_pDisplay->GetMaskColor(), QColor(224, 224, 32));

    m_pDisplay->ColorButton(3)->click();
    EXPECT_EQ(updates.count(), 0) << "the selected colour again";
    m_pDisplay->ColorButton(1)->click();
    EXPECT_EQ(m_pDisplay->m_iMaskColor, 1);
    EXPECT_EQ(updates.count(), 1);
    m_pDisplay->Update();
    // The groove runs from dark grey to the chosen colour's tone, here red 191 with green and blue
    // 24.
    EXPECT_EQ(m_pDisplay->SliderGrooveStops(), QStringLiteral("stop:0 #3f3f3f, stop:1 #bf1818"));
}

TEST_F(WindowPanels, TheProjectKeysRestoreColourAndButtons)
{
    testsupport::CScreenWidthScope width(1920);
    Build();
    QTemporaryDir dir;
    QSettings ini(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
    // The fields are set directly, so the button for colour 3 stays checked until tLoad moves the
    // check to 6.
    m_pDisplay->m_fMaskOpacity = 0.25f;
    m_pDisplay->m_iMaskColor = 6;
    m_pDisplay->tSave(ini);
    // Resetting in between makes sure that the values checked below come from the settings and are
    // not left over.
    m_pDisplay->Reset();
    m_pDisplay->tLoad(ini);
    EXPECT_FLOAT_EQ(m_pDisplay->m_fMaskOpacity, 0.25f);
    EXPECT_TRUE(m_pDisplay->ColorButton(6)->isChecked()) << "the loaded colour's button";
    EXPECT_FALSE(m_pDisplay->ColorButton(3)->isChecked());

    ini.setValue(QStringLiteral("MaskDisplayControls/m_iMaskColor"), 9);
    m_pDisplay->tLoad(ini);
    EXPECT_EQ(m_pDisplay->GetMaskColor(), QColor(Qt::white));
    EXPECT_EQ(m_pDisplay->ColorButtonGroup()->checkedId(), -1) << "no button for a colour outside the table";
    // From the state without a checked button, a click still chooses a valid colour.
    m_pDisplay->ColorButton(0)->click();
    EXPECT_EQ(m_pDisplay->m_iMaskColor, 0);
}
} // namespace SePa_WindowPanels_test
