// The mask panel's Composite and Texture pages: which controls the refresh
// enables, the sliders' double-click resets, a value change written into the
// selected record with one recompute, the defaults, the perspective pick
// through the centre and the composite image's flips.
#include "selectivepainter/SePa_MaskControls.h"
#include "selectivepainter/SePa_TypeControlStack.h"

#include "selectivepainter/SePa_ImageContainer.h"
#include "selectivepainter/SePa_MaskContainer.h"
#include "selectivepainter/SePa_TypeParam.h"
#include "selectivepainter/SePa_WindowPanels.h"

#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/OpacitySlider.h"
#include "gui/toolkit/Options.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "tests/selectivepainter/SePaFakeWindow.h"
#include "tests/selectivepainter/SePaSliderGestures.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QSettings>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace SePa_MaskPages_test
{
namespace
{
using D = CSePa_MaskDescription;
using Runner = testsupport::CScriptedDialogRunner;

// Security queries always asked, whatever the user's options say.
class COptionsScope
{
public:
    // m_Dir is declared before m_Store and so is constructed first; the store's path needs the
    // temporary directory to exist already.
    COptionsScope() : m_Store(m_Dir.filePath("options.ini"))
    {
        {
            // The inner braces end this QSettings before the store is installed: its destructor
            // writes pending values, so the key is on disk by then.
            QSettings file(m_Dir.filePath("options.ini"), QSettings::IniFormat);
            file.setValue("automatics/m_pAutoSafeBoxCheckBox", true);
        }
        // Install gets a raw pointer to a member, so the destructor has to withdraw it before
        // m_Store is destroyed.
        IOptions::Install(&m_Store);
    }
    ~COptionsScope() { IOptions::Install(nullptr); }

private:
    QTemporaryDir m_Dir;
    COptionsFileStore m_Store;
};

// Fixture with a real panel on a fake window. Tests change a record or a control and then read the
// other side: the record, the recompute counter m_iCalcs or the SigUpdate signal. The fake window
// is declared before the panel and so outlives it, which matters because the panel is built with a
// pointer to it.
class MaskPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::EnsureGuiApplication();
        testsupport::EnsureEngineStarted();
        m_pPanel = std::make_unique<CSePa_MaskControls>(&m_Window);
        // Masks and images share one tiny size, 3 x 2, which keeps the sample values of the flip
        // test countable by hand.
        m_Window.MaskContainer().tCreateMasks({3, 2});
        m_Window.MaskContainer().PrepareDisplay();
        m_Window.ImageContainer().tCreateImages({3, 2});
        m_Window.ImageContainer().CheckImages();
    }

    // Selects slot 1 of `family`, switched on; its record.
    SSePa_TypeParam &Select(int family)
    {
        // A key carries its family: slot 1 is 101 in Composite and 201 in Texture. Going through
        // sKeyOfSlot keeps the tests free of that numbering.
        const D id(family, D::sKeyOfSlot(family, 1));
        // The panel refreshes the page of the family it shows.
        m_pPanel->TypeControlStack()->SetCurrentFamily(family);
        m_Window.MaskContainer().OnSelectMask(id);
        // The controls of a page depend on the mask being active, so the flag is set directly in
        // the parameters, with no click and no signal.
        m_Window.MaskContainer().GetMaskParam(id).bActive = true;
        // The selection's own recompute is not the page's.
        m_Window.m_iCalcs = 0;
        // A reference into the container's own record, so what a test sets is what the panel
        // reads, and what the panel writes shows up in the test without another lookup.
        return m_Window.MaskContainer().GetTypeParam(id);
    }
    // The composite image of slot 1 loaded from `path`.
    void LoadComposite(SSePa_TypeParam &record, const QString &path)
    {
        // Nothing is read from disk here. The path together with the occupied flag of buffer 1 is
        // what makes the panel treat the image as loaded, so the file need not exist.
        record.strCOM_ImagePath = path;
        m_Window.ImageContainer().GetImageBuffer(1).m_pParam->bOccupied = true;
    }

    // Declared ahead of the panel so that the screen width is already fixed at 1920 when the
    // controls are built and sized.
    testsupport::CScreenWidthScope m_Screen{1920};
    Runner m_Runner;
    CSePaFakeWindow m_Window;
    std::unique_ptr<CSePa_MaskControls> m_pPanel;
};

using sepatest::DoubleClick;
using sepatest::HandleRect;

// Asks the inner handle widget rather than the surrounding control, since the handle is the part
// that takes the mouse.
bool SliderEnabled(const GUI::CSlider *slider) { return slider->Slider()->isEnabled(); }
} // namespace

TEST_F(MaskPages, CompositePageEnablesItsControlsForALoadedImageOfAnActiveMask)
{
    SSePa_TypeParam &record = Select(D::eCOMPOSITE);
    // Update takes a bit set. 0x10 asks for the thumbnail to be reread; the enabled states follow
    // with or without it, as the Update(0) further down shows.
    m_pPanel->Update(0x10);
    CSePa_Thumbnail *thumbnail = m_pPanel->CompositeThumbnail();
    EXPECT_EQ(thumbnail->RequestedDisplay(), CSePa_Thumbnail::eDISPLAY_CHECKERBOARD);
    EXPECT_TRUE(thumbnail->isEnabled());
    // An active mask is not enough: without an image there is nothing to adjust, and just the
    // thumbnail stays usable so that an image can be chosen.
    for (int i = 0; i < CSePa_MaskControls::kCompositeSliderCount; ++i)
        EXPECT_FALSE(SliderEnabled(m_pPanel->CompositeSlider(i))) << i;
    for (QWidget *button : {m_pPanel->CompositeTilingButton(), m_pPanel->CompositeAutoAspectButton(),
                            m_pPanel->CompositeFlipXButton(), m_pPanel->CompositeFlipYButton(),
                            m_pPanel->CompositeDefaultsButton()})
        EXPECT_FALSE(button->isEnabled());

    LoadComposite(record, QStringLiteral("/pictures/sky.png"));
    // Two deviations at once: auto aspect has to lock slider 0 alone, and a zoom of 0.8 has to
    // make the defaults button available.
    record.bCOM_AutoAspect = true;
    record.fCOM_ZoomRel = 0.8f;
    m_pPanel->Update(0x10);
    EXPECT_FALSE(SliderEnabled(m_pPanel->CompositeSlider(0))) << "Aspect follows the image";
    for (int i = 1; i < CSePa_MaskControls::kCompositeSliderCount; ++i)
        EXPECT_TRUE(SliderEnabled(m_pPanel->CompositeSlider(i))) << i;
    EXPECT_TRUE(m_pPanel->CompositeAutoAspectButton()->isChecked());
    EXPECT_FALSE(m_pPanel->CompositeTilingButton()->isChecked());
    EXPECT_TRUE(m_pPanel->CompositeFlipXButton()->isEnabled());
    EXPECT_TRUE(m_pPanel->CompositeDefaultsButton()->isEnabled()) << "the zoom differs from its default";
    // Slider 1 shows the zoom. The tolerance of 0.01 leaves room for the slider's steps.
    EXPECT_NEAR(m_pPanel->CompositeSlider(1)->GetNormalizedValue(), 0.8f, 0.01f);
    EXPECT_EQ(thumbnail->RequestedDisplay(), CSePa_Thumbnail::eDISPLAY_IMAGE);

    // Switched off: nothing takes input, the thumbnail neither.
    m_Window.MaskContainer().GetMaskParam(m_Window.MaskContainer().GetSelectedId()).bActive = false;
    m_pPanel->Update(0);
    EXPECT_FALSE(thumbnail->isEnabled());
    EXPECT_FALSE(SliderEnabled(m_pPanel->CompositeSlider(1)));
    EXPECT_EQ(m_Window.m_iCalcs, 0) << "a refresh never recomputes";
}

TEST_F(MaskPages, DoubleClickResetsEachSliderToItsDefault)
{
    struct SCase
    {
        bool texture;
        int index;
        float reset;
    };
    // Scale and Specularity start at their minimum, Temperatur and Image
    // structure below the middle, every other slider in the middle.
    QVector<SCase> cases;
    // Index 7 is the Temperatur slider; the same 0.35 comes back in the record when the defaults
    // are restored.
    for (int i = 0; i < CSePa_MaskControls::kCompositeSliderCount; ++i)
        cases.append({false, i, i == 7 ? 0.35f : 0.5f});
    for (int i = 0; i < CSePa_MaskControls::kTextureSliderCount; ++i)
        cases.append({true, i, (i == 0 || i == 13) ? 0.0f : i == 14 ? 0.2f : 0.5f});
    for (const SCase &c : cases)
    {
        GUI::CSlider *slider = c.texture ? m_pPanel->TextureSlider(c.index) : m_pPanel->CompositeSlider(c.index);
        // Detached from the panel, the slider becomes a window of its own that can be shown and
        // clicked without showing the panel. It also loses its owner, hence the delete at the end
        // of the loop.
        slider->setParent(nullptr);
        slider->resize(300, 60);
        slider->show();
        // 0.9 is far from each of the expected defaults (0, 0.2, 0.35, 0.5), so a double click
        // without effect cannot pass.
        slider->SetNormalizedValue(0.9f, true);
        GUI::COpacitySlider *handle = slider->Slider();
        DoubleClick(handle, HandleRect(handle).center());
        EXPECT_NEAR(slider->GetNormalizedValue(), c.reset, 0.006f) << (c.texture ? "texture " : "composite ") << c.index;
        delete slider;
    }
    // The sliders are gone: the panel must not be refreshed any more.
    m_pPanel.reset();
}

TEST_F(MaskPages, AChangeIsWrittenIntoTheSelectedRecordAndRecomputedOnce)
{
    SSePa_TypeParam &record = Select(D::eTEXTURE);
    QSignalSpy updates(m_pPanel.get(), &CSePa_MaskControls::SigUpdate);
    // Changing the index is enough to run the whole path: record written, one recompute, one
    // SigUpdate with value 1.
    m_pPanel->TextureQualitySelector()->setCurrentIndex(3);
    EXPECT_EQ(record.iTXT_TextureQuality, 3);
    EXPECT_EQ(m_Window.m_iCalcs, 1);
    // An assertion rather than an expectation, because the next line indexes the first signal.
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 1u);

    m_pPanel->TextureSlider(8)->SetNormalizedValue(0.75f, false); // Contrast
    EXPECT_NEAR(record.fTXT_ContrastRel, 0.75f, 0.01f);
    EXPECT_EQ(m_Window.m_iCalcs, 2);

    // The selector's choice: the index, a recompute and the thumbnail reread.
    m_pPanel->TXT_OnSelect(805);
    EXPECT_EQ(record.iTXT_TextureIdx, 805);
    // 17 is 16 + 1: the recompute bit plus the bit for rereading the thumbnail. The quality change
    // above sent 1, as it leaves the picture alone.
    EXPECT_EQ(updates.last()[0].toUInt(), 17u);
    QSignalSpy selects(m_pPanel.get(), &CSePa_MaskControls::SigSelectTexture);
    // The click hands out the index now stored in the record, 805, so the receiver knows the
    // current texture.
    m_pPanel->TextureThumbnail()->click();
    ASSERT_EQ(selects.size(), 1);
    EXPECT_EQ(selects[0][0].toInt(), 805);
}

TEST_F(MaskPages, DefaultsResetTheSettingsButKeepImageTextureAndSwitches)
{
    // Guarantees that the question appears; without it the two scripted answers might never be
    // used.
    COptionsScope options;
    SSePa_TypeParam &record = Select(D::eCOMPOSITE);
    LoadComposite(record, QStringLiteral("/pictures/sky.png"));
    record.bCOM_Tiling = true;
    record.bCOM_AutoAspect = true;
    record.iTXT_TextureIdx = 802;
    record.iTXT_TextureQuality = 4;
    record.fCOM_TemperaturRel = 0.9f;
    record.fTXT_ScaleRel = 0.7f;
    QSignalSpy updates(m_pPanel.get(), &CSePa_MaskControls::SigUpdate);

    // The answer has to be queued before the call, because the dialog opens and closes inside
    // Common_OnDefaults.
    m_Runner.Then(Runner::PressButton(QStringLiteral("Nein")));
    m_pPanel->Common_OnDefaults();
    EXPECT_FLOAT_EQ(record.fCOM_TemperaturRel, 0.9f);
    EXPECT_EQ(m_Window.m_iCalcs, 0);
    EXPECT_TRUE(updates.isEmpty());

    m_Runner.Then(Runner::PressButton(QStringLiteral("Ja")));
    m_pPanel->Common_OnDefaults();
    ASSERT_EQ(m_Runner.m_Runs.size(), 2);
    EXPECT_EQ(m_Runner.m_Runs[1].title, QStringLiteral("Einstellungen zurücksetzen"));
    EXPECT_FLOAT_EQ(record.fCOM_TemperaturRel, 0.35f);
    // The reset covers the Texture values too, although a Composite mask is selected: one record
    // holds the settings of both pages.
    EXPECT_FLOAT_EQ(record.fTXT_ScaleRel, 0.0f);
    EXPECT_EQ(record.iTXT_TextureQuality, 0);
    EXPECT_EQ(record.strCOM_ImagePath, QStringLiteral("/pictures/sky.png"));
    EXPECT_TRUE(record.bCOM_Tiling);
    EXPECT_TRUE(record.bCOM_AutoAspect);
    EXPECT_EQ(record.iTXT_TextureIdx, 802);
    EXPECT_EQ(m_Window.m_iCalcs, 1);
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 1u);
}

TEST_F(MaskPages, APickedPerspectiveSetsOneSideAndResetsTheOther)
{
    SSePa_TypeParam &record = Select(D::eTEXTURE);
    record.iTXT_TextureIdx = 800;
    record.fTXT_PerspectiveHRel = 0.2f;
    // A local object, so its pointer in the window is cleared again at the end of the test, before
    // the fixture tears down the panel and the window.
    CSePa_CentralControls centre(&m_Window);
    m_Window.m_pCentral = &centre;
    QObject::connect(m_pPanel.get(), &CSePa_MaskControls::SigPickPerspective, &centre,
                     &CSePa_CentralControls::OnPickPerspective);
    m_pPanel->Update(0x10);

    m_pPanel->TexturePickButton(2)->click();
    EXPECT_EQ(centre.PerspectivePick(), 2);
    centre.OnSetPerspective(0.49f);
    // 0.1275 equals 0.25 * (1 - 0.49) and lies in the lower band, 0.125 to 0.25. The horizontal
    // side, 0.2 before, goes back to the neutral 0.5 at the same time.
    EXPECT_NEAR(record.fTXT_PerspectiveVRel, 0.1275f, 1e-5f);
    EXPECT_FLOAT_EQ(record.fTXT_PerspectiveHRel, 0.5f);
    // One value ends the pick: the mode falls from 2 to 0.
    EXPECT_EQ(centre.PerspectivePick(), 0);
    // The panel takes the button state from the window, so the centre's mode is copied there by
    // hand before the refresh.
    m_Window.m_iPerspectivePick = centre.PerspectivePick();
    m_pPanel->Update(0);
    EXPECT_FALSE(m_pPanel->TexturePickButton(2)->isChecked());

    // Every pick lands in one of the two bands.
    for (const float pick : {0.0f, 0.25f, 0.4999f, 0.5f, 0.75f, 1.0f})
    {
        // Each round needs a new click, since setting a value ended the previous pick.
        m_pPanel->TexturePickButton(1)->click();
        centre.OnSetPerspective(pick);
        const float value = record.fTXT_PerspectiveHRel;
        // Neither band contains the neutral 0.5, so a pick always leaves a visible tilt. The
        // inputs 0.4999 and 0.5 probe the two sides of the middle.
        EXPECT_TRUE((value >= 0.125f && value <= 0.25f) || (value >= 0.75f && value <= 0.875f)) << pick;
        EXPECT_FLOAT_EQ(record.fTXT_PerspectiveVRel, 0.5f);
        m_pPanel->Update(0);
    }
    m_Window.m_pCentral = nullptr;
}

TEST_F(MaskPages, GuideSwitchesNeedAPictureLargerThan300AndPickButtonsShowThePickMode)
{
    SSePa_TypeParam &record = Select(D::eTEXTURE);
    record.iTXT_TextureIdx = 800;
    struct SCase
    {
        QRect rect;
        bool guides;
    };
    // Both sides must exceed 300: 300 x 300 just fails, 301 x 900 passes, and 900 x 300 fails on
    // its height alone. The offset of 10 plays no part.
    for (const SCase &c : {SCase{QRect(0, 0, 300, 300), false}, SCase{QRect(10, 10, 301, 900), true},
                           SCase{QRect(0, 0, 900, 300), false}})
    {
        m_pPanel->UpdateTextureControls(record, true, c.rect);
        for (int mode : {1, 2})
        {
            EXPECT_EQ(m_pPanel->TextureHelperButton(mode)->isEnabled(), c.guides) << c.rect.width();
            EXPECT_TRUE(m_pPanel->TexturePickButton(mode)->isEnabled());
        }
    }
    for (int pick : {0, 1, 2, 3})
    {
        m_Window.m_iPerspectivePick = pick;
        // An empty rectangle is enough here, because the checked state depends on the pick mode
        // and not on the picture's size. Modes 0 and 3 leave both buttons up.
        m_pPanel->UpdateTextureControls(record, true, QRect());
        EXPECT_EQ(m_pPanel->TexturePickButton(1)->isChecked(), pick == 1);
        EXPECT_EQ(m_pPanel->TexturePickButton(2)->isChecked(), pick == 2);
    }
    // Without a texture only the thumbnail takes input.
    record.iTXT_TextureIdx = -1;
    m_pPanel->UpdateTextureControls(record, true, QRect(0, 0, 900, 900));
    EXPECT_TRUE(m_pPanel->TextureThumbnail()->isEnabled());
    EXPECT_FALSE(m_pPanel->TexturePickButton(1)->isEnabled());
    EXPECT_FALSE(m_pPanel->TextureQualitySelector()->isEnabled());
}

TEST_F(MaskPages, FlipsTurnTheLoadedCompositeImageInPlace)
{
    SSePa_TypeParam &record = Select(D::eCOMPOSITE);
    TSePa_ImageBuffer &image = m_Window.ImageContainer().GetImageBuffer(1);
    ASSERT_TRUE(image.HoldsSamples());
    uint16_t *data = image.GetData();
    // 3 pixels by 2 rows by 3 channels give 18 values. Pixel p starts at index 3p with value 3p,
    // and the second row starts at index 9.
    for (int i = 0; i < 3 * 2 * 3; ++i)
        data[i] = uint16_t(i);
    QSignalSpy updates(m_pPanel.get(), &CSePa_MaskControls::SigUpdate);

    // No image loaded: nothing turns.
    m_pPanel->COM_OnImageFlipX();
    // The buffer holds samples, yet the mask has no loaded image, so the flip must leave it alone;
    // a turned row would start with 6.
    EXPECT_EQ(data[0], 0);
    EXPECT_TRUE(updates.isEmpty());
    EXPECT_EQ(m_Window.m_iCalcs, 0);

    LoadComposite(record, QStringLiteral("/pictures/sky.png"));
    m_pPanel->COM_OnImageFlipX();
    // The pointer is fetched again after each flip, so the test does not depend on the samples
    // staying at the same address.
    data = m_Window.ImageContainer().GetImageBuffer(1).GetData();
    // Row 0 was pixels 0, 1, 2 (values 0..8): now 2, 1, 0.
    EXPECT_EQ(data[0], 6);
    EXPECT_EQ(data[3], 3);
    EXPECT_EQ(data[6], 0);
    EXPECT_EQ(data[9], 15) << "the second row mirrored on its own";
    EXPECT_EQ(record.strCOM_ImagePath, QStringLiteral("/pictures/sky.png"));
    EXPECT_EQ(m_Window.m_iCalcs, 1);
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 17u);

    // Applied on top of the first flip, this swaps the two rows: the mirrored second row, starting
    // with 15, comes first, and the one starting with 6 moves to index 9.
    m_pPanel->COM_OnImageFlipY();
    data = m_Window.ImageContainer().GetImageBuffer(1).GetData();
    EXPECT_EQ(data[0], 15);
    EXPECT_EQ(data[9], 6);
}

TEST(MaskPagesSizes, ThumbnailsFollowTheGroupBoxWidth)
{
    testsupport::EnsureGuiApplication();
    testsupport::EnsureEngineStarted();
    testsupport::CScreenWidthScope fullHd(1920);
    CSePaFakeWindow window;
    CSePa_MaskControls panel(&window);
    // 247 x 185 is a 4:3 picture (185 * 4 / 3 = 246.7, rounded up); the texture thumbnail is a
    // square of the same height.
    EXPECT_EQ(panel.CompositeThumbnail()->size(), QSize(247, 185));
    EXPECT_EQ(panel.TextureThumbnail()->size(), QSize(185, 185));
    EXPECT_EQ(panel.TextureQualitySelector()->count(), 5);
    // The item data equals the position, 0 to 4, so an index set on the selector can be compared
    // directly with the stored quality.
    EXPECT_EQ(panel.TextureQualitySelector()->itemData(4).toInt(), 4);
}

} // namespace SePa_MaskPages_test
