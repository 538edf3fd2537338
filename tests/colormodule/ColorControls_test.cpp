// The layer list against a fake window: the ten-layer limit, removal and
// renumbering seen in a save, moves and the cursor nudge, shortcuts on a
// missing layer, picks delivered with and without a picking layer, and the
// update bits of opening, picking and switching a layer off.
#include "colormodule/ColorControls.h"

#include "colormodule/ColorLayer.h"
#include "colormodule/ColorModuleUpdate.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/colormodule/FakeColorModuleWindow.h"
#include "tests/support/FakeMainWindowServices.h"
#include "tests/support/GuiApplication.h"
#include "tests/support/ScreenWidth.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace ColorControls_test
{
using namespace ColorModule;

namespace
{
// Adds to the shared layer list fixture a record of the cursor nudges. The hook is set on the
// class CColorControls, not on one list, so each test has to install and remove it.
class ColorControls : public testsupport::CLayerListTest
{
protected:
    void SetUp() override
    {
        CLayerListTest::SetUp();
        CColorControls::SetCursorNudgeHook([this](int dy) { m_Nudges.push_back(dy); });
    }
    // The hook's lambda holds this fixture's address; left installed, a layer move in a later test
    // would write into a destroyed vector.
    void TearDown() override { CColorControls::SetCursorNudgeHook(nullptr); }

    // A failing ASSERT_TRUE leaves only this helper, not the calling test. The update with no bits
    // set brings the list's controls to the new layer count before a test reads them.
    void AddLayers(int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(m_pList->AddLayer());
        m_pList->UpdateLayers(0);
    }

    // One entry per hook call, in call order, with its sign kept.
    std::vector<int> m_Nudges;
};
} // namespace

TEST_F(ColorControls, TenLayersAtMost)
{
    m_pList->UpdateLayers(0);
    EXPECT_FALSE(m_pList->SaveButton()->isEnabled()) << "nothing to save without layers";
    AddLayers(10);
    EXPECT_FALSE(m_pList->AddButton()->isEnabled());
    // The disabled button stops only clicks. This call and the shortcut below bypass it, so the
    // limit of ten has to hold in the list itself.
    EXPECT_FALSE(m_pList->AddLayer());
    m_pList->OnSCNewLayer();
    EXPECT_EQ(m_pList->LayerCount(), 10) << "the shortcut adds nothing either";
    // Index 9 is the last of ten; with nine layers left there is room for one more.
    ASSERT_TRUE(m_pList->RemoveLayer(9));
    m_pList->UpdateLayers(0);
    EXPECT_TRUE(m_pList->AddButton()->isEnabled());
}

TEST_F(ColorControls, RemovalRenumbersAndTheSaveFollows)
{
    AddLayers(4);
    // Hues 0, 0.1, 0.2 and 0.3 mark the layers. Once index 1 is removed the order is 0, 0.2, 0.3,
    // so the layer now at index 1 must carry 0.2.
    for (int i = 0; i < 4; ++i)
        m_pList->Layer(i)->Settings().m_fDstHue = 0.1f * float(i);
    EXPECT_FALSE(m_pList->RemoveLayer(4)) << "past the end";
    ASSERT_TRUE(m_pList->RemoveLayer(1));
    ASSERT_EQ(m_pList->LayerCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m_pList->Layer(i)->GetIndex(), i);
    EXPECT_FLOAT_EQ(m_pList->Layer(1)->GetSettings().m_fDstHue, 0.2f) << "the former third layer";

    // Declared before the settings so that it is destroyed after them: QSettings may still write
    // its file in its destructor, and needs the directory for that.
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("layers.ini")), QSettings::IniFormat);
    m_pList->tSave(settings);
    EXPECT_EQ(settings.value(QStringLiteral("Layer")).toInt(), 3);
    // The groups are numbered by the new positions, without a gap for the removed layer; a Layer3
    // here would mean the old numbering was saved.
    const QStringList groups = settings.childGroups();
    EXPECT_EQ(groups, (QStringList{QStringLiteral("Layer0"), QStringLiteral("Layer1"), QStringLiteral("Layer2")}));
}

TEST_F(ColorControls, MovesNudgeTheCursorThereAndBack)
{
    AddLayers(3);
    m_pList->Layer(0)->Settings().m_fDstHue = 0.5f;
    EXPECT_FALSE(m_pList->MoveLayerUp(0));
    EXPECT_FALSE(m_pList->MoveLayerDown(2));
    EXPECT_TRUE(m_Nudges.empty()) << "a refused move changes nothing";

    ASSERT_TRUE(m_pList->MoveLayerDown(0));
    EXPECT_FLOAT_EQ(m_pList->Layer(1)->GetSettings().m_fDstHue, 0.5f);
    EXPECT_EQ(m_pList->Layer(1)->GetIndex(), 1);
    ASSERT_EQ(m_Nudges.size(), 1u);
    // The direction is left open: only the size of one step is fixed here, and the sum below
    // demands opposite signs, such as 1 and -1.
    EXPECT_EQ(std::abs(m_Nudges[0]), 1);
    ASSERT_TRUE(m_pList->MoveLayerUp(1));
    ASSERT_EQ(m_Nudges.size(), 2u);
    EXPECT_EQ(m_Nudges[0] + m_Nudges[1], 0) << "two moves leave the cursor where it was";
}

TEST_F(ColorControls, ShortcutsNeedTheirLayer)
{
    AddLayers(3);
    m_Flags.clear();
    m_pList->OnSCOpenLayer(4); // "openLayer5"
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(m_pList->Layer(i)->IsOpen());
    EXPECT_TRUE(m_Flags.empty());

    m_pList->OnSCOpenLayer(1);
    EXPECT_EQ(m_pList->CurrentLayer(), m_pList->Layer(1));
    EXPECT_EQ(m_Flags, (std::vector<uint>{kUpdateLayerOpened})) << "opening a layer";
    m_pList->OnSCCopy();
    EXPECT_FALSE(m_pList->IsClipboardSet()) << "copy needs a switched-on layer";
    m_pList->OnSCOpenLayer(1);
    EXPECT_EQ(m_pList->CurrentLayer(), nullptr) << "the same key closes it again";
}

TEST_F(ColorControls, APickWithNoLayerPickingChangesNoRecord)
{
    AddLayers(2);
    // A copy of the records, so the picks below cannot alter what they are compared with.
    const std::vector<SColorLayerSettings> before = m_pList->GetLayerSettings();
    m_Flags.clear();
    m_pList->OnSetSrcColor(QColor(0, 0, 255), QPointF(0.5, 0.5));
    m_pList->OnSetDstColor(QColor(0, 255, 0), QPointF(0.5, 0.5));
    // Without a picking layer the destination pick signals the same bits as the source pick, hence
    // the same value twice.
    EXPECT_EQ(m_Flags, (std::vector<uint>{kUpdateSource, kUpdateSource}));
    const std::vector<SColorLayerSettings> after = m_pList->GetLayerSettings();
    for (size_t i = 0; i < before.size(); ++i)
    {
        EXPECT_TRUE(after[i].IsEqualSettings(before[i]));
        EXPECT_EQ(after[i].m_bActive, before[i].m_bActive);
    }
}

TEST_F(ColorControls, OpeningWithTheMaskShownAsksForTheOverlayToo)
{
    AddLayers(2);
    // Written straight into the record, so no slot runs. Only layer 0 shows its mask, which is why
    // opening layer 1 first asks for no overlay.
    m_pList->Layer(0)->Settings().m_bShowModifiedMask = true;
    m_Flags.clear();
    m_pList->Layer(1)->OnOpen(true);
    m_pList->Layer(0)->OnOpen(true);
    // 115 is 51 plus 64, so the shown mask adds a single bit to the usual bits of opening a layer.
    EXPECT_EQ(m_Flags, (std::vector<uint>{kUpdateLayerOpened, kUpdateLayerList, kUpdateSource}))
        << "open 1 (51), then opening 0 closes 1 (35) and opens 0 with its overlay (115)";
    EXPECT_FALSE(m_pList->Layer(1)->IsOpen());
}

TEST_F(ColorControls, PicksAndTheEscapeShortcut)
{
    AddLayers(1);
    m_pList->OnSCNewLayer();
    CColorLayer *layer = m_pList->CurrentLayer();
    ASSERT_EQ(layer, m_pList->Layer(1)) << "a new layer opens";
    layer->Settings().m_bActive = true;

    // A destination pick, then the source key: the source pick takes over
    // and Escape stays armed.
    m_pList->OnSCPickDestinationColor();
    EXPECT_TRUE(layer->IsPickingDst());
    // The wheel flag is set for a destination pick and cleared when the source pick takes over,
    // while the abort flag stays set throughout.
    EXPECT_TRUE(m_Window.m_bWheel);
    EXPECT_FALSE(m_pList->isEnabled()) << "the list waits out the pick";
    m_pList->OnSCPickSourceColor();
    EXPECT_TRUE(layer->IsPickingSrc());
    EXPECT_FALSE(layer->IsPickingDst());
    EXPECT_FALSE(m_Window.m_bWheel);
    EXPECT_TRUE(m_Window.m_bAbort);

    // Switching the layer off ends a source pick...
    m_Flags.clear();
    // The slot is looked up by name at run time, so renaming it still compiles and the call then
    // does nothing. On the same thread it runs before the next line.
    QMetaObject::invokeMethod(layer, "OnLayerActive", Q_ARG(bool, false));
    EXPECT_FALSE(layer->IsPickingSrc());
    EXPECT_FALSE(m_Window.m_bAbort);
    // Ending the pick adds no signal of its own: switching off sends exactly one.
    EXPECT_EQ(m_Flags, (std::vector<uint>{kUpdateDestination}));
    EXPECT_TRUE(m_pList->isEnabled());

    // ...but not a destination pick.
    QMetaObject::invokeMethod(layer, "OnLayerActive", Q_ARG(bool, true));
    layer->OnPickDstColor(true);
    QMetaObject::invokeMethod(layer, "OnLayerActive", Q_ARG(bool, false));
    EXPECT_TRUE(layer->IsPickingDst());
    EXPECT_TRUE(m_Window.m_bAbort);

    // A delivered destination colour lands in the picking layer and ends
    // every pick.
    m_pList->OnSetDstColor(QColor(0, 255, 0), QPointF(0.25, 0.75));
    EXPECT_FALSE(m_pList->IsPicking());
    EXPECT_FALSE(m_Window.m_bAbort);
    // Pure green has hue 120 of 360 degrees, which is 1/3 on the record's scale of 0 to 1.
    EXPECT_NEAR(layer->GetSettings().m_fDstHue, 1.0f / 3.0f, 1e-4f);
    EXPECT_EQ(layer->GetSettings().m_pntDstImagePosRel, QPointF(0.25, 0.75));
}

TEST_F(ColorControls, ConfirmedOperationsAsk)
{
    testsupport::CScriptedDialogRunner runner;
    AddLayers(2);
    CColorLayer *layer = m_pList->Layer(0);
    layer->Settings().m_fDstHue = 0.7f;
    layer->Settings().m_bActive = true;
    layer->OnPaste();
    EXPECT_TRUE(runner.m_Runs.isEmpty()) << "nothing copied, nothing asked";

    // The answers are used up in order: the first reset meets the no, the second the yes.
    runner.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Nein")))
        .Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    layer->OnReset();
    EXPECT_FLOAT_EQ(layer->GetSettings().m_fDstHue, 0.7f) << "no keeps the record";
    layer->OnReset();
    EXPECT_FLOAT_EQ(layer->GetSettings().m_fDstHue, 0.0f);
    EXPECT_TRUE(layer->GetSettings().m_bActive) << "a reset keeps the on/off state";

    runner.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    // This slot asks first and so needs the scripted yes, unlike RemoveLayer, which the tests
    // above call without any dialog.
    QMetaObject::invokeMethod(m_pList.get(), "OnRemoveLayer", Q_ARG(int, 0));
    EXPECT_EQ(m_pList->LayerCount(), 1);
}

} // namespace ColorControls_test
