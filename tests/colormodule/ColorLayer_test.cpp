// The colour layer editor's controls against a fake window: the sizes on
// three desktops, what a fresh layer shows, the source sliders moving the
// source window, the slider scales in both directions, the contrast that a
// refresh quantizes once, and the confirmed reset and copy to destination.
#include "colormodule/ColorLayer.h"

#include "colormodule/ColorBaseControls.h"
#include "colormodule/ColorCircle.h"
#include "colormodule/ColorModuleUpdate.h"
#include "colormodule/ColorSidePanels.h"
#include "gui/toolkit/ColorElement.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/Slider.h"
#include "tests/colormodule/FakeColorModuleWindow.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <vector>

namespace ColorLayer_test
{
using namespace ColorModule;
using testsupport::CScriptedDialogRunner;

namespace
{
// Searches the whole subtree by object name. EXPECT is used because ASSERT cannot stand in a
// function that returns a value, so a missing child is reported and null is still returned.
template <typename T> T *Child(const QWidget *parent, const char *name)
{
    T *child = parent->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// The tests pass 0 for the source block and 1 for the destination block. Both blocks are children
// of the same layer, so the kind is what tells them apart.
CColorBaseControls *BaseControls(const CColorLayer *layer, int kind)
{
    for (CColorBaseControls *block : layer->findChildren<CColorBaseControls *>())
        if (block->Kind() == kind)
            return block;
    ADD_FAILURE() << "no base controls of kind " << kind;
    return nullptr;
}

// The head row, the button row and the parameter area (found by the name
// their style sheet selects; a nested class has no meta-object of its own).
QList<QWidget *> Areas(const CColorLayer *layer)
{
    return layer->findChildren<QWidget *>(QStringLiteral("AreaBaseWidget"));
}

// Gathers the labels at every depth below the widget, so a test can look for a text without
// knowing how the widget is laid out.
QStringList LabelTexts(const QWidget *widget)
{
    QStringList texts;
    for (const QLabel *label : widget->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

class ColorLayerEditor : public testsupport::CLayerListTest
{
protected:
    // `count` layers, the first one open and switched on, after a refresh.
    CColorLayer *AddOpenLayer(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            EXPECT_TRUE(m_pList->AddLayer());
        CColorLayer *layer = m_pList->Layer(0);
        // Goes through the mutable record, which signals nothing by itself; the refresh below is
        // what brings the controls in line with it.
        layer->Settings().m_bActive = true;
        layer->OnOpen(true);
        m_pList->UpdateLayers(0);
        // Drops what adding, opening and refreshing may have recorded, so that expectations on
        // m_Flags count only the test's own actions.
        m_Flags.clear();
        return layer;
    }

    // `which` is an index into the array below, whose order must match kHue, kSat and kVal.
    GUI::CSlider *Slider(CColorLayer *layer, int kind, int which)
    {
        CColorBaseControls *block = BaseControls(layer, kind);
        GUI::CSlider *sliders[3] = {block->HueSlider(), block->SatSlider(), block->ValSlider()};
        return sliders[which];
    }
};

enum
{
    kHue = 0,
    kSat = 1,
    kVal = 2
};
} // namespace

TEST(ColorLayerSizes, FollowTheDesktopWidth)
{
    struct SCase
    {
        int desktop, panel, area, slider, circle, headButton, rowButton, fieldWidth;
    };
    // The circle is made even; the colour fields are 1.5 head buttons wide.
    const SCase cases[] = {
        {1920, 440, 408, 382, 382, 26, 34, 39},
        {2560, 520, 485, 457, 456, 28, 37, 42},
        {3840, 630, 590, 557, 556, 33, 43, 49},
    };
    testsupport::EnsureGuiApplication();
    for (const SCase &c : cases)
    {
        SCOPED_TRACE(c.desktop);
        // Must stand before the list is built, so that the simulated desktop width already holds
        // while the layer's widgets get their sizes.
        testsupport::CScreenWidthScope width(c.desktop);
        testsupport::CFakeMainWindowServices services;
        testsupport::CFakeWindow window;
        CColorControls list(&window, nullptr);
        // The window and the list refer to each other, so the pointer back can only be set once
        // the list exists, and it has to be there before a layer is added.
        window.m_pList = &list;
        ASSERT_TRUE(list.AddLayer());
        CColorLayer *layer = list.Layer(0);

        EXPECT_EQ(list.maximumWidth(), c.panel);
        const auto areas = Areas(layer);
        // The head row, the button row and the parameter area; a fourth area or a lost one should
        // stop the case here.
        ASSERT_EQ(areas.size(), 3);
        for (const QWidget *area : areas)
            EXPECT_EQ(area->maximumWidth(), c.area);
        for (const char *name : {"SoftnessSlider", "SatContrastSlider", "ValContrastSlider"})
            EXPECT_EQ(Child<GUI::CSlider>(layer, name)->maximumWidth(), c.slider) << name;
        EXPECT_EQ(BaseControls(layer, 0)->HueSlider()->maximumWidth(), c.slider);
        EXPECT_EQ(layer->ColorImage()->maximumSize(), QSize(c.circle, c.circle));
        for (const char *name : {"OpenButton", "PickSrcButton", "PickDstButton", "RemoveButton"})
            EXPECT_EQ(Child<QWidget>(layer, name)->maximumSize(), QSize(c.headButton, c.headButton)) << name;
        for (const char *name :
             {"InvertButton", "CopyButton", "PasteButton", "ShowMaskButton", "SaveMaskButton", "ResetButton"})
            EXPECT_EQ(Child<QWidget>(layer, name)->maximumSize(), QSize(c.rowButton, c.rowButton)) << name;
        // These two keep 14 pixels on all three desktops, unlike the other buttons, which grow
        // with the width.
        for (const char *name : {"MoveUpButton", "MoveDownButton"})
            EXPECT_EQ(Child<QWidget>(layer, name)->maximumSize(), QSize(14, 14)) << name;
        for (const char *name : {"SrcColorField", "DstColorField"})
        {
            GUI::CColorElement *field = Child<GUI::CColorElement>(layer, name);
            // An ASSERT, because the next check reads through this pointer.
            ASSERT_NE(field->ColorField(), nullptr);
            EXPECT_EQ(field->ColorField()->maximumSize(), QSize(c.fieldWidth, c.headButton)) << name;
        }
    }
}

TEST(ColorBaseControlsBlock, EndLabelsShowTheRanges)
{
    testsupport::EnsureGuiApplication();
    testsupport::CScreenWidthScope width(1920);
    CColorBaseControls source(CColorBaseControls::eSOURCE, nullptr);
    CColorBaseControls destination(CColorBaseControls::eDESTINATION, nullptr);
    for (const CColorBaseControls *block : {&source, &destination})
    {
        const QStringList hue = LabelTexts(block->HueSlider());
        EXPECT_TRUE(hue.contains(QStringLiteral("0")) && hue.contains(QStringLiteral("359")))
            << hue.join(',').toStdString();
    }
    // The source cannot select below a saturation or value of 0.1.
    for (GUI::CSlider *slider : {source.SatSlider(), source.ValSlider()})
        EXPECT_TRUE(LabelTexts(slider).contains(QStringLiteral("10")));
    for (GUI::CSlider *slider : {destination.SatSlider(), destination.ValSlider()})
        EXPECT_TRUE(LabelTexts(slider).contains(QStringLiteral("0")));

    // 2 is neither the source nor the destination kind. Code that loops over blocks must expect
    // null sliders from such a block.
    CColorBaseControls other(2, nullptr);
    EXPECT_EQ(other.HueSlider(), nullptr);
    EXPECT_TRUE(other.findChildren<QWidget *>().isEmpty()) << "any other kind is an empty widget";
}

TEST_F(ColorLayerEditor, AFreshLayerAfterOneRefresh)
{
    CColorLayer *layer = AddOpenLayer();
    // 0.9f x 100 is 90 in single precision; widened to double it would be 89.
    const int expected[2][3] = {{0, 90, 100}, {0, 90, 100}};
    for (int kind = 0; kind < 2; ++kind)
        for (int which = 0; which < 3; ++which)
            EXPECT_EQ(Slider(layer, kind, which)->GetValue(), expected[kind][which]) << kind << "/" << which;
    // Softness and contrast are both stored as 0.5 but shown on different scales: softness runs
    // from 0 and stands at 50, while the contrast scale runs from -100 to 100 and has 0.5 in its
    // middle, at 0.
    EXPECT_EQ(Child<GUI::CSlider>(layer, "SoftnessSlider")->GetValue(), 50);
    EXPECT_EQ(Child<GUI::CSlider>(layer, "SatContrastSlider")->GetValue(), 0);
    EXPECT_EQ(Child<GUI::CSlider>(layer, "ValContrastSlider")->GetValue(), 0);
    EXPECT_TRUE(m_Flags.empty()) << "a neutral record moves no contrast";

    EXPECT_FALSE(Child<QWidget>(layer, "ResetButton")->isEnabled()) << "nothing to reset";
    EXPECT_FALSE(Child<QWidget>(layer, "DstHeadline")->isEnabled()) << "source and destination agree";
    EXPECT_FALSE(Child<QWidget>(layer, "PasteButton")->isEnabled()) << "nothing copied";
    EXPECT_EQ(Child<QLabel>(layer, "NumberLabel")->text(), QStringLiteral("1."));
    // The icon shows what a click would do, so an open layer carries the one for closing.
    EXPECT_EQ(Child<QWidget>(layer, "OpenButton")->property("iconKey").toString(), QStringLiteral("CM_CloseLayer"));
    const QColor red = QColor::fromHsvF(0.0f, 0.9f, 1.0f);
    // The field shows the window's centre, with saturation 0.9, and not the pure red of saturation
    // 1.
    EXPECT_EQ(Child<GUI::CColorElement>(layer, "SrcColorField")->GetColor(), red);
    EXPECT_TRUE(Child<QWidget>(layer, "DstColorField")->toolTip().contains(QStringLiteral("R: 255")));
}

TEST_F(ColorLayerEditor, PasteAndMoveButtonsFollowTheList)
{
    CColorLayer *first = AddOpenLayer(1);
    EXPECT_FALSE(Child<QWidget>(first, "MoveUpButton")->isEnabled());
    EXPECT_FALSE(Child<QWidget>(first, "MoveDownButton")->isEnabled()) << "one layer moves nowhere";

    ASSERT_TRUE(m_pList->AddLayer());
    ASSERT_TRUE(m_pList->AddLayer());
    // Neither `first` nor the list is refreshed by the test afterwards, so the copy itself has to
    // enable the paste button on the other layers.
    m_pList->Layer(2)->OnCopy(); // a copy on another, closed layer
    CColorLayer *last = m_pList->Layer(2);
    EXPECT_TRUE(Child<QWidget>(first, "PasteButton")->isEnabled());
    EXPECT_FALSE(Child<QWidget>(first, "MoveUpButton")->isEnabled());
    EXPECT_TRUE(Child<QWidget>(first, "MoveDownButton")->isEnabled());
    // The last layer mirrors the first: each end of the list loses only the direction that leads
    // out of it.
    EXPECT_TRUE(Child<QWidget>(last, "MoveUpButton")->isEnabled());
    EXPECT_FALSE(Child<QWidget>(last, "MoveDownButton")->isEnabled());
}

TEST_F(ColorLayerEditor, SourceSlidersMoveTheWindowKeepingItsShape)
{
    CColorLayer *layer = AddOpenLayer();
    // A reference to the live record, so each check below sees what the slider move just before it
    // has stored.
    const SColorLayerSettings &s = layer->GetSettings();
    ASSERT_FLOAT_EQ(s.m_fSrcHueMin, 0.95f);
    ASSERT_FLOAT_EQ(s.m_fSrcHueMax, 0.05f);

    // 90 of 360 degrees is 0.25. The starting window runs from 0.95 to 0.05, which is 0.05 on each
    // side across red, and has to arrive as 0.2 to 0.3, no longer wrapped.
    Slider(layer, 0, kHue)->SetValue(90, false);
    EXPECT_NEAR(s.m_fSrcHue, 0.25f, 1e-5f);
    EXPECT_NEAR(s.m_fSrcHueMin, 0.2f, 1e-5f);
    EXPECT_NEAR(s.m_fSrcHueMax, 0.3f, 1e-5f);
    EXPECT_NEAR(s.m_fSrcSatMin, 0.8f, 1e-6f) << "the saturation window stays";
    EXPECT_NEAR(s.m_fSrcSatMax, 1.0f, 1e-6f);
    // One move signals once. The refresh that follows must not send the slider's new position back
    // as a second change.
    EXPECT_EQ(m_Flags, (std::vector<uint>{kUpdateSource}));

    // The window keeps its width and stays inside 0.1..1.
    struct SCase
    {
        int position;
        float centre, minimum, maximum;
    };
    // The window is 0.2 wide, so its centre can only lie between 0.2 and 0.9. Position 95 asks for
    // 0.95 and is held at 0.9; position 10 asks for 0.1 and is held at 0.2.
    for (const SCase &c : {SCase{95, 0.9f, 0.8f, 1.0f}, SCase{10, 0.2f, 0.1f, 0.3f}})
    {
        Slider(layer, 0, kSat)->SetValue(c.position, false);
        EXPECT_NEAR(s.m_fSrcSat, c.centre, 1e-5f) << c.position;
        EXPECT_NEAR(s.m_fSrcSatMin, c.minimum, 1e-5f) << c.position;
        EXPECT_NEAR(s.m_fSrcSatMax, c.maximum, 1e-5f) << c.position;
    }
    EXPECT_NEAR(s.m_fSrcHue, 0.25f, 1e-5f) << "the hue window stays";
    // The slider was put at 10 but the stored centre is 0.2, so the refresh moves it on to 20.
    EXPECT_EQ(Slider(layer, 0, kSat)->GetValue(), 20) << "the refresh shows the centre";

    Slider(layer, 0, kVal)->SetValue(40, false);
    EXPECT_NEAR(s.m_fSrcVal, 0.4f, 1e-6f);
    // Still the lower bound left by the last saturation move: changing the value must not touch
    // the saturation window.
    EXPECT_NEAR(s.m_fSrcSatMin, 0.1f, 1e-5f);
}

TEST_F(ColorLayerEditor, SliderScalesBothWays)
{
    CColorLayer *layer = AddOpenLayer();
    SColorLayerSettings &s = layer->Settings();
    s.m_fDstHue = 1.0f;
    m_pList->UpdateLayers(0);
    GUI::CSlider *hue = Slider(layer, 1, kHue);
    // 1.0 x 360 would be 360, one past the end of the scale, so the position is held at 359.
    EXPECT_EQ(hue->GetValue(), 359) << "hue 1.0 is red again, at the last degree";
    // The slider already stands at 359 after the refresh. Going to 0 first makes the next call a
    // real change that gets stored.
    hue->SetValue(0, false);
    hue->SetValue(359, false);
    // Writing back gives 359/360, about 0.9972, so the 1.0 set above does not survive a trip
    // through the slider.
    EXPECT_NEAR(s.m_fDstHue, 359.0f / 360.0f, 1e-6f);

    GUI::CSlider *contrast = Child<GUI::CSlider>(layer, "SatContrastSlider");
    // A contrast position p is stored as (p + 100) / 200, so the neutral position 0 is 0.5 and the
    // ends are exactly 0 and 1.
    for (const auto &[position, stored] : {std::pair{-100, 0.0f}, std::pair{0, 0.5f}, std::pair{100, 1.0f}})
    {
        contrast->SetValue(position, false);
        EXPECT_FLOAT_EQ(s.m_fDstSatContrast, stored) << position;
    }
    Child<GUI::CSlider>(layer, "ValContrastSlider")->SetValue(-100, false);
    EXPECT_FLOAT_EQ(s.m_fDstValContrast, 0.0f);

    Slider(layer, 1, kSat)->SetValue(0, false);
    EXPECT_FLOAT_EQ(s.m_fDstSat, 0.0f) << "the destination reaches 0";
    // Only the last flag is looked at, because the moves above have each left their own in the
    // list.
    EXPECT_EQ(m_Flags.back(), kUpdateDestination);
}

TEST_F(ColorLayerEditor, ARefreshQuantizesTheContrastOnce)
{
    CColorLayer *layer = AddOpenLayer();
    layer->Settings().m_fDstSatContrast = 0.503f;
    m_pList->UpdateLayers(0);
    // 0.503 x 200 - 100 is 0.6, which lands on position 1, and position 1 is stored as (1 + 100) /
    // 200 = 0.505. A refresh can therefore change the record, and it signals when it does.
    EXPECT_FLOAT_EQ(layer->GetSettings().m_fDstSatContrast, 0.505f) << "position 1 of -100..100";
    EXPECT_EQ(m_Flags, (std::vector<uint>{kUpdateDestination}));
    m_Flags.clear();
    // 0.505 maps to position 1 again, so nothing moves. Without this stable point every refresh
    // would signal another change.
    m_pList->UpdateLayers(0);
    EXPECT_TRUE(m_Flags.empty());
}

TEST_F(ColorLayerEditor, ResetKeepsTheStateAndAsksFirst)
{
    CScriptedDialogRunner runner;
    CColorLayer *layer = AddOpenLayer();
    SColorLayerSettings &s = layer->Settings();
    // Two settings move away from their defaults so that there is something to reset. The flags
    // and the position after them belong to the state part, which has to survive.
    s.m_fDstHue = 0.7f;
    s.m_fSrcSoftness = 0.2f;
    s.m_bSrcFirstSet = false;
    s.m_bDstFirstSet = false;
    s.m_pntSrcImagePosRel = QPointF(0.25, 0.5);
    // The record was changed directly, so the reset button is enabled only once this refresh has
    // compared it with the defaults.
    m_pList->UpdateLayers(0);
    QAbstractButton *reset = Child<QAbstractButton>(layer, "ResetButton");
    ASSERT_TRUE(reset->isEnabled());
    // A copy, not a reference: `s` is the live record and would otherwise be compared with itself
    // after the click.
    const SColorLayerSettings before = s;

    m_Flags.clear();
    // The answer is queued before the click, because the question is asked and answered inside
    // click(). "Nein" and "Ja" are the German button texts, so a change of wording has to be made
    // here as well.
    runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Nein")));
    reset->click();
    EXPECT_TRUE(s.IsEqualSettings(before));
    EXPECT_TRUE(m_Flags.empty()) << "no signals nothing";

    runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    reset->click();
    // Both clicks must have asked; a reset that skipped the question would leave only one run or
    // none.
    ASSERT_EQ(runner.m_Runs.size(), 2);
    SColorLayerSettings fresh;
    fresh.Reset();
    EXPECT_TRUE(s.IsEqualSettings(fresh));
    // IsEqualSettings() does not look at the state part, so the flags and the picked position need
    // checks of their own.
    EXPECT_TRUE(s.m_bActive);
    EXPECT_FALSE(s.m_bSrcFirstSet);
    EXPECT_FALSE(s.m_bDstFirstSet);
    EXPECT_EQ(s.m_pntSrcImagePosRel, QPointF(0.25, 0.5));
    EXPECT_EQ(m_Flags, (std::vector<uint>{kUpdateSource}));
    EXPECT_FALSE(reset->isEnabled()) << "the refresh after the reset";
}

TEST_F(ColorLayerEditor, CopyingTheSourceIntoTheDestination)
{
    CScriptedDialogRunner runner;
    CColorLayer *layer = AddOpenLayer();
    SColorLayerSettings &s = layer->Settings();
    // Away from the neutral 0.5, so a copy that also took over or reset the contrast would show.
    s.m_fDstSatContrast = 0.7f;
    Slider(layer, 0, kHue)->SetValue(90, false); // source hue 0.25
    QAbstractButton *headline = Child<QAbstractButton>(layer, "DstHeadline");
    ASSERT_TRUE(headline->isEnabled());

    // A destination never set: the copy becomes its reference as well.
    m_Flags.clear();
    runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    headline->click();
    EXPECT_NEAR(s.m_fDstHue, 0.25f, 1e-5f);
    EXPECT_NEAR(s.m_fDstHueReset, 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(s.m_fDstSatReset, s.m_fSrcSat);
    // The copy counts as the first setting of the destination, so the next one takes the other
    // branch, tested below.
    EXPECT_FALSE(s.m_bDstFirstSet);
    EXPECT_FLOAT_EQ(s.m_fDstSatContrast, 0.7f) << "contrasts are not copied";
    // A copy signals the list flag and not the destination flag that the destination sliders send.
    EXPECT_EQ(m_Flags, (std::vector<uint>{kUpdateLayerList}));
    EXPECT_FALSE(headline->isEnabled()) << "source and destination agree now";

    // A destination the user changed stays the reference of the next copy.
    Slider(layer, 1, kHue)->SetValue(180, false);
    ASSERT_NEAR(s.m_fDstHue, 0.5f, 1e-5f);
    ASSERT_TRUE(headline->isEnabled());
    runner.Then(CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    headline->click();
    EXPECT_NEAR(s.m_fDstHue, 0.25f, 1e-5f);
    EXPECT_NEAR(s.m_fDstHueReset, 0.5f, 1e-5f);
}

TEST_F(ColorLayerEditor, AreasTakeTheStyleBackgroundAndFollowTheOpenState)
{
    CColorLayer *layer = AddOpenLayer();
    // isVisible() is true only when all parents are shown too, so without this the count at the
    // end would be 0 whatever the open state.
    m_pList->show();
    for (const QWidget *area : Areas(layer))
    {
        // The style must hold a real colour after the '#', and no STYLE_ placeholder may be left
        // unreplaced in it.
        EXPECT_TRUE(area->styleSheet().startsWith(QStringLiteral("#AreaBaseWidget { background-color:#")));
        EXPECT_FALSE(area->styleSheet().contains(QStringLiteral("STYLE_")));
    }
    layer->OnOpen(false);
    // Counts the visible areas instead of naming them, because all three share one object name.
    int shown = 0;
    for (const QWidget *area : Areas(layer))
        shown += area->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "a closed layer shows its head row only";
}

} // namespace ColorLayer_test
