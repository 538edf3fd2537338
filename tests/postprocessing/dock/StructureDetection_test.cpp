// The structure assistant: the type buttons, the strengths kept per type,
// and what reaches the preset tiles and the recalculation.
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"

namespace StructureDetection_test
{
namespace
{
// Tests read the dock's own sliders, buttons and stored strengths directly, so they can tell what
// is on screen from what is remembered per type.
class StructureArea : public DockArea
{
protected:
    HDRSlider *Value(int c) const { return m_pDock->m_apStructureValueSlider[c]; }
    // Sets the four strengths together. Smoothing is held at 0.25, its start value, so the second
    // argument of the expected pushes stays the same.
    void SetValues(float a, float b, float c, float d)
    {
        m_pDock->setStructureDetectionValues(0.25f, a, b, c, d);
    }
};

// The push lists the type, the smoothing, the four strengths, the show flag (0 here, 1 once the
// show button is on) and four hex values that change with the type.
const QString kPush3 = "setStructureDetectionOnAllPresets(3,0.25,1,1,1,1,0,dfbf1f,1f1fdf,dfdfdf,df1fdf)";

TEST_F(StructureArea, StartsWithoutAType)
{
    EXPECT_EQ(m_pDock->structureDetectionType(), 0);
    EXPECT_TRUE(m_pDock->m_apStructureTypButton[0]->isChecked());
    for (int c = 0; c < 4; ++c)
        EXPECT_FLOAT_EQ(Value(c)->relativeValue(), 1.0f);
    EXPECT_FLOAT_EQ(m_pDock->m_pStructureSmoothSlider->relativeValue(), 0.25f);
    // These three buttons need a chosen type, so they start disabled while button 0 is the checked
    // one.
    EXPECT_FALSE(m_pDock->m_pStructureShowButton->isEnabled());
    EXPECT_FALSE(m_pDock->m_pStructureToZeroButton->isEnabled());
    EXPECT_FALSE(m_pDock->m_pStructureToFullButton->isEnabled());
    // A spot check of the remembered strengths, indexed by type and then by slider: types nobody
    // has opened yet start at full.
    EXPECT_FLOAT_EQ(m_pDock->m_afStructureRecoverValues[7][2], 1.0f);
    EXPECT_TRUE(m_pDock->m_pStructureGroupBox->isHidden());
}

TEST_F(StructureArea, ATypeClickPushesThenRecomputes)
{
    m_pDock->m_apStructureTypButton[3]->click();
    EXPECT_EQ(m_pDock->structureDetectionType(), 3);
    EXPECT_EQ(m_Host.Names(), Edit({kPush3}));
    EXPECT_TRUE(m_pDock->m_pStructureShowButton->isEnabled());
    EXPECT_FALSE(Value(3)->isHidden());
    EXPECT_EQ(Value(0)->leftText(), QStringLiteral("Sand"));

    // The strengths are kept per type: leaving type 3 keeps its values.
    SetValues(0.5f, 0.5f, 0.5f, 0.5f);
    m_pDock->m_apStructureTypButton[5]->click();
    EXPECT_FLOAT_EQ(Value(0)->relativeValue(), 1.0f);
    m_pDock->m_apStructureTypButton[3]->click();
    EXPECT_FLOAT_EQ(Value(0)->relativeValue(), 0.5f);

    // Clicking the active type again keeps it; the values become type 0's.
    SetValues(0.3f, 0.3f, 0.3f, 0.3f);
    m_pDock->m_apStructureTypButton[3]->click();
    EXPECT_TRUE(m_pDock->m_apStructureTypButton[3]->isChecked());
    EXPECT_EQ(m_pDock->structureDetectionType(), 3);
    EXPECT_FLOAT_EQ(m_pDock->m_afStructureRecoverValues[0][0], 0.3f);
    // The 0.3 went to row 0 and the slider returned to the 0.5 stored when type 3 was left.
    // Setting the sliders alone therefore does not write the row of the current type.
    EXPECT_FLOAT_EQ(Value(0)->relativeValue(), 0.5f);
}

TEST_F(StructureArea, ToZeroAndToFullOnlyActOnAChange)
{
    m_pDock->m_apStructureTypButton[1]->click();
    // The type click has already logged its own push, so the log is emptied to show only what the
    // next buttons cause.
    m_Host.Clear();
    m_pDock->m_pStructureToFullButton->click();
    EXPECT_TRUE(m_Host.Names().isEmpty()) << "all full already";
    m_pDock->m_pStructureToZeroButton->click();
    EXPECT_EQ(m_Host.Names(),
              Edit({"setStructureDetectionOnAllPresets(1,0.25,0,0,0,0,0,1fdf1f,1f1fdf,dfdfdf,df1fdf)"}));
    m_Host.Clear();
    m_pDock->m_pStructureToZeroButton->click();
    EXPECT_TRUE(m_Host.Names().isEmpty()) << "all at zero already";
    EXPECT_FLOAT_EQ(m_pDock->m_afStructureRecoverValues[1][0], 1.0f) << "not stored by to-zero";
}

TEST_F(StructureArea, ThreeClassTypesHideTheFourthSliderButPushIt)
{
    for (int type : {8, 9, 10})
    {
        m_pDock->setStructureDetectionType(type);
        EXPECT_TRUE(Value(3)->isHidden()) << type;
        EXPECT_FALSE(Value(2)->isHidden()) << type;
    }
    m_pDock->m_apStructureTypButton[8]->click();
    // The hidden slider gets a value of its own, 0.7, so the push and the stored row show that it
    // is still carried along.
    SetValues(0.5f, 0.5f, 0.5f, 0.7f);
    m_Host.Clear();
    m_pDock->structureSliderChanged();
    EXPECT_EQ(m_Host.Names(),
              Edit({"setStructureDetectionOnAllPresets(8,0.25,0.5,0.5,0.5,0.7,0,df1f1f,1fdf1f,1f1fdf,0f0f0f)"}));
    // A slider move writes the row of the current type at once, unlike the to-zero button, which
    // leaves it as it was.
    EXPECT_FLOAT_EQ(m_pDock->m_afStructureRecoverValues[8][3], 0.7f);
}

TEST_F(StructureArea, WhileShownTypeClicksLeaveThePresetTilesAlone)
{
    m_pDock->m_apStructureTypButton[3]->click();
    m_Host.Clear();
    m_pDock->m_pStructureShowButton->click();
    EXPECT_EQ(m_Host.Names(),
              QStringList({"setStructureDetectionOnAllPresets(3,0.25,1,1,1,1,1,dfbf1f,1f1fdf,dfdfdf,df1fdf)",
                           "updateCurrentPostProcessing"}));
    m_Host.Clear();
    m_pDock->m_apStructureTypButton[2]->click();
    // Only the push and the recomputation remain.
    EXPECT_EQ(m_Host.Names().size(), 2);
    EXPECT_EQ(m_Host.Names().value(1), QStringLiteral("updateCurrentPostProcessing"));
    m_Host.Clear();
    m_pDock->structureSliderChanged();
    EXPECT_EQ(m_Host.Names().size(), 4) << "slider moves wait and reset all the same";

    // No button ends up checked for 11, and the type then reads as 0, just as it does with button
    // 0 checked. The return value alone cannot tell the two states apart.
    m_pDock->setStructureDetectionType(11);
    for (GUI::CPushButton *button : m_pDock->m_apStructureTypButton)
        EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(m_pDock->structureDetectionType(), 0);
}
} // namespace

} // namespace StructureDetection_test
