// Resetting every effect of the dock at once: which areas are reset, in
// which order, through which of their own controls, and what stays as it is
// (the module windows' on buttons, the optimizer's type, opacity,
// protection and trends).
#include "tests/postprocessing/dock/DockAreaFixture.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "postprocessing/dock/StackListWidget.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace ResetAllEffects_test
{
namespace
{
using Dock = HDRPostProcessingDockWidget;

const char *const kDefinitions = "<operators>"
                                 "<operator visible=\"1\" version=\"0\" kernel=\"ResetPlain\" name=\"ResetPlain\" "
                                 "type=\"enhance\">"
                                 "<slider visible=\"1\" version=\"0\" min=\"0\" max=\"10\" default=\"0.5\"/>"
                                 "</operator>"
                                 "</operators>";

// The optimizers the options switch on at the start, off without a request.
void SwitchOptimizersOff(Dock &dock)
{
    for (SOptimizerControl &optimizer : dock.m_aOptimizer)
        optimizer.m_pButton->setChecked(false);
}

// What a reset with nothing on but the three module windows (on from the
// start) asks of the host: the stack's all-off click (its recomputation,
// then the dock raised) and the three windows' contents cleared.
const QStringList kQuietReset = {"updateCurrentPostProcessing", "highlightPostProcessingDockWidget",
                                 "ClearSelectivePainter", "ClearColorModule", "ClearStencilPainter"};

class ResetAllEffects : public DockArea
{
protected:
    void SetUp() override
    {
        DockArea::SetUp();
        SwitchOptimizersOff(*m_pDock);
    }
    void LoadLut()
    {
        m_pDock->m_iLUTSize = 17;
        m_pDock->updateLutArea();
    }
};
} // namespace

TEST_F(ResetAllEffects, LutIsResetOnlyWhenAskedAndLoaded)
{
    const struct
    {
        bool resetLut;
        bool loaded;
        int clicks;
        const char *why;
    } cases[] = {
        {false, true, 0, "the LUT made from an image difference keeps the loaded LUT"},
        {true, true, 1, "the copy to the source resets it through its reset button"},
        {true, false, 0, "without a LUT the reset button is disabled and not clicked"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.why);
        if (c.loaded)
            LoadLut();
        QSignalSpy clicks(m_pDock->m_pLUTResetButton, &QPushButton::clicked);
        m_Host.Clear();
        m_pDock->resetAllEffects(c.resetLut);
        EXPECT_EQ(clicks.count(), c.clicks);
        EXPECT_EQ(m_pDock->lutSize(), c.loaded && !c.resetLut ? 17 : 0);
        // Nothing else is on: no optimizer, grain or film type is reset, and
        // only a clicked LUT reset commits.
        EXPECT_EQ(m_Host.Names(), c.clicks ? Edit(kQuietReset) : kQuietReset);
        m_pDock->clearLut();
    }
}

TEST_F(ResetAllEffects, EachActiveAreaIsResetInOrderThroughItsOwnControl)
{
    Dock &dock = *m_pDock;
    LoadDefinitions(kDefinitions);
    const int definition = dock.FindOperatorIndexById(PP_OperatorId(QStringLiteral("ResetPlain")));
    dock.addNewOperator(dock.m_vecOperatorItems[definition]);
    dock.addNewOperator(dock.m_vecOperatorItems[definition]);
    ReadOneFilmType();
    dock.m_pFilmTypComboBox->setCurrentIndex(1);
    LoadLut();
    // Switched on as a project load would: the buttons without their slots.
    dock.m_aOptimizer[1].m_pButton->setChecked(true);
    dock.m_aOptimizer[1].m_fTrend = 0.2f;
    dock.m_pOptimizeTypComboBox->setCurrentIndex(2);
    dock.m_pOptimizeProtectComboBox->setCurrentIndex(1);
    dock.m_pOptimizeOpacitySlider->setRelativeValue(0.5f);
    dock.m_pVirtualDetailCat1Button->setChecked(true);
    dock.m_pGrainAnalogButton->setChecked(true);
    dock.m_pGrainFraktalButton->setChecked(true);
    dock.m_pStencilActiveButton->setChecked(false);
    dock.RecalcExpertInfoArea();
    ASSERT_TRUE(dock.m_pInfoAreaNoneLabel->isHidden());
    QSignalSpy allOff(dock.m_pStacklistAllInActiveButton, &QPushButton::clicked);
    m_Host.Clear();

    dock.resetAllEffects(true);

    const QStringList edit = Edit();
    EXPECT_EQ(m_Host.Names(),
              QStringList({"updateCurrentPostProcessing", "highlightPostProcessingDockWidget", // stack all off
                           "updateCurrentPostProcessing",                                      // optimizers
                           "ClearSelectivePainter", "ClearColorModule",                        // stencils off
                           "updateCurrentPostProcessing", "updateCurrentPostProcessing",       // both grains
                           "setFilmTypeOnAllPresets(0)"}) +
                  edit + edit); // the film type's and the LUT's commits
    EXPECT_EQ(allOff.count(), 1);

    ASSERT_EQ(m_Stack.m_vecOperators.size(), 2) << "switched off, not removed";
    for (const SPPOperator &op : m_Stack.m_vecOperators)
        EXPECT_FALSE(op.bActive);
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(dock.m_pChoosenFilterList->item(row)->checkState(), Qt::Unchecked);
    for (const SOptimizerControl &optimizer : dock.m_aOptimizer)
        EXPECT_FALSE(optimizer.m_pButton->isChecked());
    EXPECT_FLOAT_EQ(dock.m_aOptimizer[1].m_fTrend, 0.2f) << "trends are not the reset's";
    EXPECT_EQ(dock.m_pOptimizeTypComboBox->currentIndex(), 2);
    EXPECT_EQ(dock.m_pOptimizeProtectComboBox->currentIndex(), 1);
    EXPECT_NEAR(dock.m_pOptimizeOpacitySlider->relativeValue(), 0.5f, 0.01f);
    EXPECT_FALSE(dock.isVirtualDetailActive());
    EXPECT_FALSE(dock.m_pGrainAnalogButton->isChecked());
    EXPECT_FALSE(dock.m_pGrainFraktalButton->isChecked());
    EXPECT_EQ(dock.filmType(), 0);
    EXPECT_EQ(dock.lutSize(), 0);
    EXPECT_TRUE(dock.m_pSelectivePainterActiveButton->isChecked()) << "only the content is cleared";
    EXPECT_TRUE(dock.m_pColorModuleActiveButton->isChecked());
    // The information rows are shown again after every area was reset.
    EXPECT_FALSE(dock.m_pInfoAreaNoneLabel->isHidden());
}

} // namespace ResetAllEffects_test
