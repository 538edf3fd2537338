// The virtual detail area: the category mask, presets applied from the table
// without the area's other slots running, the fall-back to the user preset
// on a manual change, the reset, and the snapshot.
#include "engine/pipeline/postprocessing/PostProcessingSettings.h"
#include "gui/toolkit/ClickableLabel.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"

#include <QSignalSpy>

namespace VirtualDetail_test
{
namespace
{
using Dock = HDRPostProcessingDockWidget;

// Drives the dock's virtual detail controls directly and checks both the widgets and the calls
// that reach the recording host. The helpers address the category buttons by number, read the
// sliders in one fixed order and find presets by their visible text. Signal spies tell values
// written silently from those that would start another slot. The host's record is compared as a
// whole list, so a test that looks at a later step has to clear it first.
class VirtualDetail : public DockArea
{
protected:
    GUI::CPushButton *Category(int i) const
    {
        // Category numbers start at 1, so Category(8) reads entry 7; a number outside 1 to 8 would
        // leave the table.
        GUI::CPushButton *Dock::*const buttons[8] = {
            &Dock::m_pVirtualDetailCat1Button, &Dock::m_pVirtualDetailCat2Button, &Dock::m_pVirtualDetailCat3Button,
            &Dock::m_pVirtualDetailCat4Button, &Dock::m_pVirtualDetailCat5Button, &Dock::m_pVirtualDetailCat6Button,
            &Dock::m_pVirtualDetailCat7Button, &Dock::m_pVirtualDetailCat8Button};
        return m_pDock.get()->*buttons[i - 1];
    }
    QList<int> SliderValues() const
    {
        QList<int> values;
        // The expected lists below rely on this order: strength, grey, then the colours, which
        // puts red at index 2.
        for (HDRSlider *slider :
             {m_pDock->m_pVirtualDetailStrengthSlider, m_pDock->m_pVirtualDetailGreySlider,
              m_pDock->m_pVirtualDetailRedSlider, m_pDock->m_pVirtualDetailYellowSlider,
              m_pDock->m_pVirtualDetailGreenSlider, m_pDock->m_pVirtualDetailCyanSlider,
              m_pDock->m_pVirtualDetailBlueSlider, m_pDock->m_pVirtualDetailPurpleSlider})
            values << slider->value();
        return values;
    }
    // findText() gives -1 for an unknown text, so the German names used by the tests must match
    // the table exactly.
    int Row(const QString &key) const { return m_pDock->m_pVirtualDetailComboBox->findText(key); }
};

TEST_F(VirtualDetail, BuiltInactiveWithEveryValueAtItsDefault)
{
    EXPECT_EQ(m_pDock->m_pVirtualDetailComboBox->count(), 25);
    EXPECT_EQ(m_pDock->m_pVirtualDetailComboBox->itemData(24).toInt(), 24);
    EXPECT_FALSE(m_pDock->isVirtualDetailActive());
    EXPECT_FALSE(m_pDock->m_pVirtualDetailResetButton->isEnabled());
    // isHidden() reports the widget's own flag, so the check does not depend on the dock being on
    // screen.
    EXPECT_TRUE(m_pDock->m_pVirtualDetailStrengthSlider->isHidden());
    EXPECT_TRUE(m_pDock->m_pVirtualDetailProtectLabel->isHidden());
    EXPECT_EQ(SliderValues(), QList<int>({100, 50, 50, 50, 50, 50, 50, 50}));
}

TEST_F(VirtualDetail, CategoryMaskHasOneBitPerCheckedButton)
{
    const struct
    {
        // Button i adds 1 << (i - 1): buttons 1 and 8 give 1 + 128 = 129. The empty case comes
        // last, so it has to bring a full mask back to 0.
        QList<int> checked;
        int mask;
    } cases[] = {{{8}, 128}, {{1, 8}, 129}, {{1, 2, 3, 4, 5, 6, 7, 8}, 255}, {{}, 0}};
    for (const auto &c : cases)
    {
        for (int i = 1; i <= 8; ++i)
            Category(i)->setChecked(c.checked.contains(i));
        EXPECT_EQ(m_pDock->virtualDetailCategoryMask(), c.mask);
        EXPECT_EQ(m_pDock->isVirtualDetailActive(), c.mask != 0);
    }
}

TEST_F(VirtualDetail, ValuesSkipNullPointers)
{
    m_pDock->m_pVirtualDetailGreySlider->setValueSynced(20);
    // The start value -1 lies outside the results, so an output that was not written would show.
    float strength = -1.0f;
    float grey = -1.0f;
    float purple = -1.0f;
    m_pDock->virtualDetailValues(&strength, &grey, nullptr, nullptr, nullptr, nullptr, nullptr, &purple);
    // Strength is divided by 200 and grey by 100: 100 becomes 0.5 and 20 becomes 0.2.
    EXPECT_FLOAT_EQ(strength, 0.5f);
    EXPECT_FLOAT_EQ(grey, 0.2f);
    EXPECT_FLOAT_EQ(purple, 0.5f);
}

TEST_F(VirtualDetail, PresetSetsCategoriesAndSlidersWithoutOtherSlots)
{
    QSignalSpy categoryClicks(Category(2), &QPushButton::clicked);
    QSignalSpy sliderUpdates(m_pDock->m_pVirtualDetailRedSlider, &HDRSlider::valueUpdated);
    const int row = Row(QStringLiteral("VD Preset: Landschaft - Tropisch"));
    // This rules out both a missing text (-1) and the user preset in row 0.
    ASSERT_GT(row, 0);
    m_pDock->m_pVirtualDetailComboBox->setCurrentIndex(row);

    // Bits 2 and 32 are categories 2 and 6.
    EXPECT_EQ(m_pDock->virtualDetailCategoryMask(), 2 | 32);
    EXPECT_EQ(SliderValues(), QList<int>({90, 20, 40, 60, 60, 10, 10, 25}));
    EXPECT_EQ(categoryClicks.count(), 0);
    EXPECT_EQ(sliderUpdates.count(), 0);
    EXPECT_EQ(m_pDock->m_pVirtualDetailComboBox->currentIndex(), row);
    EXPECT_TRUE(m_pDock->m_pVirtualDetailResetButton->isEnabled());
    EXPECT_FALSE(m_pDock->m_pVirtualDetailStrengthSlider->isHidden());
    EXPECT_EQ(m_Host.Names(), Edit());

    // A manual change leaves the preset without running the preset slot.
    m_Host.Clear();
    // Created after the preset was chosen, so it counts just what the manual change does to the
    // list.
    QSignalSpy comboChanges(m_pDock->m_pVirtualDetailComboBox, &QComboBox::currentIndexChanged);
    m_pDock->m_pVirtualDetailRedSlider->setValueSynced(70);
    emit m_pDock->m_pVirtualDetailRedSlider->valueUpdated();
    EXPECT_EQ(m_pDock->m_pVirtualDetailComboBox->currentText(), QStringLiteral("VD Preset: Benutzer"));
    EXPECT_EQ(comboChanges.count(), 0);
    EXPECT_EQ(SliderValues()[2], 70);
    EXPECT_EQ(m_Host.Names(), Edit());
}

TEST_F(VirtualDetail, UserPresetKeepsValuesButStillRequests)
{
    // Category 3 alone would give mask 4. The portrait preset replaces it, hence the mask 1 at the
    // end instead of 4 or 5.
    Category(3)->click();
    m_pDock->m_pVirtualDetailComboBox->setCurrentIndex(Row(QStringLiteral("VD Preset: Portrait - Gering")));
    const QList<int> before = SliderValues();
    m_Host.Clear();
    m_pDock->m_pVirtualDetailComboBox->setCurrentIndex(0);
    EXPECT_EQ(SliderValues(), before);
    EXPECT_EQ(m_pDock->virtualDetailCategoryMask(), 1);
    EXPECT_EQ(m_Host.Names(), Edit());
}

TEST_F(VirtualDetail, ResetReturnsToTheBuiltStateWithoutComboSlots)
{
    m_pDock->m_pVirtualDetailComboBox->setCurrentIndex(Row(QStringLiteral("VD Preset: Dokumente - Stark")));
    // Moves the protection off row 0 so that the reset has something to restore. The spies follow
    // this setup and do not count it.
    m_pDock->m_pVirtualDetailProtectComboBox->setCurrentIndex(3);
    QSignalSpy presetChanges(m_pDock->m_pVirtualDetailComboBox, &QComboBox::currentIndexChanged);
    QSignalSpy protectChanges(m_pDock->m_pVirtualDetailProtectComboBox, &QComboBox::currentIndexChanged);
    m_Host.Clear();

    m_pDock->m_pVirtualDetailResetButton->click();

    EXPECT_EQ(presetChanges.count(), 0);
    EXPECT_EQ(protectChanges.count(), 0);
    EXPECT_FALSE(m_pDock->isVirtualDetailActive());
    EXPECT_TRUE(m_pDock->m_pVirtualDetailStrengthSlider->isHidden());
    EXPECT_EQ(m_pDock->m_pVirtualDetailComboBox->currentIndex(), 0);
    EXPECT_EQ(m_pDock->m_pVirtualDetailProtectComboBox->currentIndex(), 0);
    EXPECT_EQ(SliderValues(), QList<int>({100, 50, 50, 50, 50, 50, 50, 50}));
    EXPECT_EQ(m_Host.Names(), Edit());
}

TEST_F(VirtualDetail, WithoutAStackSlotsOnlyTouchThePreviews)
{
    // With no current stack the slot has nothing to edit, and just the two preview calls remain.
    m_pDock->currentPostProcessing = nullptr;
    Category(5)->click();
    EXPECT_EQ(m_Host.Names(), QStringList({"WaitForPresetPreviews", "ResetPresetPreviewStates(true)"}));
}

TEST_F(VirtualDetail, SnapshotCarriesMaskValuesAndProtection)
{
    m_pDock->m_pVirtualDetailComboBox->setCurrentIndex(Row(QStringLiteral("VD Preset: Landschaft - Tropisch")));
    SPostProcessingSettings settings;
    m_pDock->fillPostProcessingSettings(settings);
    EXPECT_EQ(settings.virtualDetail.iCategoryMask, 34);
    // The strength of 90 is stored as 0.45, while the last value, purple, is 25 / 100.
    EXPECT_FLOAT_EQ(settings.virtualDetail.fValues[0], 90.0f / 200.0f);
    EXPECT_FLOAT_EQ(settings.virtualDetail.fValues[7], 0.25f);
    EXPECT_EQ(settings.virtualDetail.iProtectKind,
              m_pDock->m_pVirtualDetailProtectComboBox->currentData(Qt::UserRole).toInt());
}
} // namespace

} // namespace VirtualDetail_test
