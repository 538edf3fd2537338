// The sliders' side buttons: the real-time preview that sweeps a slider
// through its range while the result is recomputed, and the texture choice.
// Time and event processing are stepped by hand (a fake clock whose renders
// take what the test says, an event pump that counts), so the sweep's pace
// is checked without timing anything.
#include "tests/postprocessing/dock/DockAreaFixture.h"

#include "app/options/RuntimeOptions.h"
#include "app/statistic/HDRStatistic.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/ParameterSlider.h"
#include "postprocessing/dock/RealtimeAnimator.h"
#include "postprocessing/dock/StackListWidget.h"
#include "tests/support/ScriptedDialogRunner.h"

#include <QListWidgetItem>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace SliderButtons_test
{
namespace
{
// A played slider 0..100 starting at 30 and a texture slider 0..20.
const char *const kDefinitions =
    "<operators>"
    "<operator visible=\"1\" version=\"0\" kernel=\"PlayFull\" name=\"PlayFull\" type=\"enhance\">"
    "<slider visible=\"1\" version=\"0\" name=\"St\xe4rke\" unit=\"%\" min=\"0\" max=\"100\" default=\"0.3\"/>"
    "<slider visible=\"1\" version=\"0\" hastexture=\"1\" min=\"0\" max=\"20\" default=\"0.25\"/>"
    "</operator>"
    "</operators>";

constexpr int kPlayedParameter = 0;
constexpr int kTextureParameter = 1;

class SliderButtons : public DockArea
{
protected:
    void SetUp() override
    {
        DockArea::SetUp();
        LoadDefinitions(kDefinitions);
        if (HasFatalFailure())
            return;
        m_iDefinition = m_pDock->FindOperatorIndexById(PP_OperatorId(QStringLiteral("PlayFull")));
        m_pDock->addNewOperator(m_pDock->m_vecOperatorItems[m_iDefinition]);
        m_Host.Clear();
        m_Stack.m_bRecalc = false;
        m_Stack.m_bRecalcCurrent = false;

        RuntimeOptions::Instance().m_bPreviewMode = true;
        m_Host.m_OnTogglePreview = [] {
            RuntimeOptions::Instance().m_bPreviewMode = !RuntimeOptions::Instance().m_bPreviewMode;
        };
        MP_UI_SetSampleRate(1.7f);
        MP_UI_SetKernelExponent(2.0f);
        MP_UI_SetRealtimePreview(0);
        RealtimeAnimator::SetClock([this] { return m_dNow; });
        RealtimeAnimator::SetEventPump([this] {
            m_SeenAtPump.push_back(Played()->value());
            if (m_OnPump)
                m_OnPump(int(m_SeenAtPump.size()));
        });
    }
    void TearDown() override
    {
        RealtimeAnimator::SetClock({});
        RealtimeAnimator::SetEventPump({});
        RuntimeOptions::Instance().m_bPreviewMode = true;
        MP_UI_SetRealtimePreview(0);
        MP_UI_SetEscapePressed(0);
        MP_UI_SetSampleRate(1.0f);
        MP_UI_SetKernelExponent(4.0f);
        m_pDock->currentPostProcessing = nullptr;
        DockArea::TearDown();
    }

    const SPPOperatorWidgets &Widgets() const { return m_pDock->m_vecOperatorWidgets[m_iDefinition]; }
    HDRSlider *Played() const { return qobject_cast<HDRSlider *>(Widgets().vecSliders[0]); }
    HDRSlider *Texture() const { return qobject_cast<HDRSlider *>(Widgets().vecSliders[1]); }
    void Click(int button) const { static_cast<QPushButton *>(Widgets().vecSliderButtons[button])->click(); }
    SPPParameter &Parameter(CPostProcessing &stack, int k) { return stack.m_vecOperators[0].vecParameters[k]; }
    int Updates() const { return static_cast<int>(m_Host.Names().count("updateCurrentPostProcessing")); }
    void SetChecked(bool on)
    {
        m_pDock->m_pChoosenFilterList->item(0)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }

    int m_iDefinition = 0;
    double m_dNow = 0.0;
    // The played slider's value at every event pass, and what else happens
    // at pass n (counted from 1).
    std::vector<int> m_SeenAtPump;
    std::function<void(int pass)> m_OnPump;
};

struct SEngineState
{
    float sampleRate;
    float kernelExponent;
    int realtime;
    bool operator==(const SEngineState &) const = default;
};

SEngineState EngineNow()
{
    return {MP_UI_GetSampleRate(), MP_UI_GetKernelExponent(), MP_UI_GetRealtimePreview()};
}
} // namespace

TEST_F(SliderButtons, PreviewSweepsUpDownAndBackThenRestoresTheEngine)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    HDRStatistic statistic(folder.path() + QStringLiteral("/"));
    m_Host.m_pStatistic = &statistic;
    const SEngineState before = EngineNow();
    // Outlives the loop: the host keeps calling the recorder set below when
    // the next pass switches the operator.
    std::vector<SEngineState> atRenders;
    m_Host.m_OnUpdate = [&] { atRenders.push_back(EngineNow()); };
    for (const bool checked : {true, false})
    {
        SetChecked(checked);
        m_Host.Clear();
        m_Host.m_strLastShownSliderInfoText.clear();
        m_SeenAtPump.clear();
        m_Stack.m_bRecalc = m_Stack.m_bRecalcCurrent = false;
        atRenders.clear();
        ASSERT_EQ(Played()->value(), 30);

        Click(0);

        // Up to the maximum, down to the minimum, back to the start.
        const auto top = std::find(m_SeenAtPump.begin(), m_SeenAtPump.end(), 100);
        const auto bottom = std::find(m_SeenAtPump.begin(), m_SeenAtPump.end(), 0);
        EXPECT_TRUE(top != m_SeenAtPump.end() && bottom != m_SeenAtPump.end() && top < bottom) << checked;
        EXPECT_EQ(Played()->value(), 30) << checked;
        EXPECT_FLOAT_EQ(Parameter(m_Stack, kPlayedParameter).pfValues[0], 0.3f) << checked;
        EXPECT_EQ(m_Host.m_strLastShownSliderInfoText, QStringLiteral("St\u00e4rke 30%")) << checked;
        EXPECT_TRUE(m_Host.m_strSliderInfoText.isEmpty()) << "the value goes with the sweep; " << checked;
        EXPECT_EQ(m_Host.Names().count("MarkProjectModified"), 1) << checked;
        // A switched-off operator takes the values without a recomputation.
        EXPECT_EQ(Updates(), checked ? 1500 : 0) << checked;
        EXPECT_EQ(m_Stack.m_bRecalc && m_Stack.m_bRecalcCurrent, checked) << checked;
        if (checked)
        {
            // Preview quality while sweeping; the last render at full quality.
            EXPECT_EQ(atRenders.front(), (SEngineState{0.45f, 3.5f, 1}));
            EXPECT_EQ(atRenders.back(), before);
        }
        EXPECT_EQ(EngineNow(), before) << checked;
        EXPECT_FALSE(m_Host.Names().contains("togglePreviewModeButton")) << checked;
    }
    EXPECT_EQ(statistic.m_iAnimModeUsed, 2);

    // A finer kernel exponent than the preview's is kept.
    MP_UI_SetKernelExponent(4.0f);
    m_Host.m_OnUpdate = [&] { EXPECT_EQ(MP_UI_GetKernelExponent(), 4.0f); };
    SetChecked(true);
    Click(0);
}

TEST_F(SliderButtons, SlowRendersSkipStepsToKeepThePace)
{
    const struct
    {
        double renderMs;
        int renders;
    } kCases[] = {
        {0.0, 1500},  // every step rendered
        {2.0, 1500},  // faster than a frame: no skipping
        {3.5, 751},   // each render pays for one skipped step, plus the last
        {10.0, 501},  // two skipped steps per render, plus the last
    };
    for (const auto &c : kCases)
    {
        m_Host.Clear();
        m_Host.m_OnUpdate = [&] { m_dNow += c.renderMs; };
        Click(0);
        EXPECT_EQ(Updates(), c.renders) << c.renderMs;
        EXPECT_EQ(Played()->value(), 30) << c.renderMs;
        EXPECT_FLOAT_EQ(MP_UI_GetRealtimePreviewTime(), float(c.renderMs));
    }
}

TEST_F(SliderButtons, EscapeKeepsTheReachedValueAndSwitchesPreviewModeBack)
{
    RuntimeOptions::Instance().m_bPreviewMode = false;
    testsupport::CScriptedDialogRunner dialogs;
    dialogs.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Ja")));
    const SEngineState before = EngineNow();
    m_Host.m_OnUpdate = [&] {
        if (Updates() == 100)
            MP_UI_SetEscapePressed(1);
    };

    Click(0);

    // Step 100 is the last: its position stays, in the slider and stored.
    EXPECT_EQ(Updates(), 101);
    EXPECT_EQ(Played()->value(), int(101.0 * (0.3 + 101.0 / 750.0)));
    EXPECT_FLOAT_EQ(Parameter(m_Stack, kPlayedParameter).pfValues[0], Played()->relativeValue());
    EXPECT_EQ(EngineNow(), before);
    EXPECT_EQ(m_Host.Names().count("togglePreviewModeButton"), 2);
    EXPECT_FALSE(RuntimeOptions::Instance().m_bPreviewMode);
    ASSERT_EQ(dialogs.m_Runs.size(), 1);
    EXPECT_EQ(dialogs.m_Runs[0].buttons, QStringList({"Ja", "Nein"}));
}

TEST_F(SliderButtons, RefusedPreviewModeChangesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    HDRStatistic statistic(folder.path() + QStringLiteral("/"));
    m_Host.m_pStatistic = &statistic;
    RuntimeOptions::Instance().m_bPreviewMode = false;
    testsupport::CScriptedDialogRunner dialogs;
    dialogs.Then(testsupport::CScriptedDialogRunner::PressButton(QStringLiteral("Nein")));
    const SEngineState before = EngineNow();
    Parameter(m_Stack, kPlayedParameter).pfValues[0] = 0.3f;

    Click(0);

    EXPECT_EQ(dialogs.m_Runs.size(), 1);
    EXPECT_TRUE(m_Host.Names().isEmpty()) << m_Host.Names().join(',').toStdString();
    EXPECT_TRUE(m_SeenAtPump.empty());
    EXPECT_EQ(statistic.m_iAnimModeUsed, 0);
    EXPECT_EQ(EngineNow(), before);
    EXPECT_EQ(Played()->value(), 30);
    EXPECT_FALSE(RuntimeOptions::Instance().m_bPreviewMode);
}

// Events processed between the steps may take the operator away; the sweep
// must not write into a freed or foreign record afterwards.
TEST_F(SliderButtons, PreviewStopsWhenItsOperatorGoesAwayMeanwhile)
{
    CPostProcessing other;
    other.m_vecOperators.append(m_Stack.m_vecOperators[0]);
    Parameter(other, kPlayedParameter).pfValues[0] = 0.9f;
    const struct
    {
        const char *what;
        std::function<void(HDRPostProcessingDockWidget &)> change;
    } kCases[] = {
        {"another tile chosen", [&](HDRPostProcessingDockWidget &dock) { dock.SetPostProcessing(&other); }},
        {"stack emptied", [](HDRPostProcessingDockWidget &dock) { dock.ClearOperatorStack(); }},
        {"stack gone", [](HDRPostProcessingDockWidget &dock) { dock.currentPostProcessing = nullptr; }},
    };
    const SEngineState before = EngineNow();
    for (const auto &c : kCases)
    {
        m_pDock->currentPostProcessing = &m_Stack;
        if (m_Stack.m_vecOperators.isEmpty())
            m_pDock->addNewOperator(m_pDock->m_vecOperatorItems[m_iDefinition]);
        m_pDock->SetPostProcessing(&m_Stack);
        m_Host.Clear();
        m_SeenAtPump.clear();
        m_OnPump = [&](int pass) {
            if (pass == 50)
                c.change(*m_pDock);
        };

        Click(0);

        EXPECT_LE(Updates(), 50) << c.what;
        EXPECT_EQ(m_SeenAtPump.size(), 50u) << c.what;
        EXPECT_FLOAT_EQ(Parameter(other, kPlayedParameter).pfValues[0], 0.9f) << c.what;
        EXPECT_EQ(EngineNow(), before) << c.what;
    }
    m_OnPump = nullptr;
}

TEST_F(SliderButtons, TextureChoiceSetsTheSliderAndStoresIt)
{
    const struct
    {
        int answer;
        int slider;
        float stored;
    } kCases[] = {
        {7, 7, 0.35f},  // 7 of 0..20
        {-1, 5, 0.25f}, // no texture: unchanged
    };
    for (const auto &c : kCases)
    {
        Texture()->setValueSynced(5);
        Parameter(m_Stack, kTextureParameter).pfValues[0] = 0.25f;
        m_Host.Clear();
        m_Host.m_iTextureAnswer = c.answer;
        Click(1);
        EXPECT_EQ(m_Host.Names().value(0), QStringLiteral("ChooseTexture"));
        EXPECT_EQ(Texture()->value(), c.slider) << c.answer;
        EXPECT_FLOAT_EQ(Parameter(m_Stack, kTextureParameter).pfValues[0], c.stored) << c.answer;
    }

    // A tile chosen while the selector was open: the answer is dropped.
    CPostProcessing other;
    other.m_vecOperators.append(m_Stack.m_vecOperators[0]);
    m_Host.m_iTextureAnswer = 9;
    m_Host.m_OnChooseTexture = [&] { m_pDock->SetPostProcessing(&other); };
    Click(1);
    EXPECT_FLOAT_EQ(Parameter(other, kTextureParameter).pfValues[0], 0.25f);
    EXPECT_FLOAT_EQ(Parameter(m_Stack, kTextureParameter).pfValues[0], 0.25f);
}

} // namespace SliderButtons_test
