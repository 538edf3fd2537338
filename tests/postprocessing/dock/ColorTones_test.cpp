// The colour tones area: the tone colour of the six-sector wheel, the
// saturation groove it gives, and the tone buttons with their reset.
#include "gui/toolkit/ParameterSlider.h"
#include "gui/toolkit/PushButtons.h"
#include "tests/postprocessing/dock/DockAreaFixture.h"

#include <QGroupBox>

namespace ColorTones_test
{
namespace
{
using ColorTones = DockArea;

TEST_F(ColorTones, ToneColourFollowsTheWheel)
{
    const struct
    {
        int hue;
        // The strongest channel is 1.0 and the weakest 0.1. Between the six corners one channel
        // moves linearly: hue 30 is halfway from red to yellow, so green is 0.1 + 0.5 x 0.9 =
        // 0.55. Hue 360 equals hue 0.
        float r, g, b;
    } cases[] = {{0, 1.0f, 0.1f, 0.1f},  {360, 1.0f, 0.1f, 0.1f}, {30, 1.0f, 0.55f, 0.1f},
                 {180, 0.1f, 1.0f, 1.0f}, {300, 1.0f, 0.1f, 1.0f}, {330, 1.0f, 0.1f, 0.55f}};
    for (const auto &c : cases)
    {
        m_pDock->m_pColorTonesHueSlider->setValueSynced(c.hue);
        // No expected channel is below 0.1, so a channel left unwritten at 0 fails.
        float r = 0.0f;
        float g = 0.0f;
        float b = 0.0f;
        m_pDock->colorTonesColor(&r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-6f) << c.hue;
        EXPECT_NEAR(g, c.g, 1e-6f) << c.hue;
        EXPECT_NEAR(b, c.b, 1e-6f) << c.hue;
        m_pDock->colorTonesColor(nullptr, &g, nullptr); // a null channel is skipped
    }
}

TEST_F(ColorTones, SaturationGrooveRunsFromANearGreyToTheTone)
{
    // The groove is part of the inner slider's style sheet.
    const struct
    {
        int hue;
        // The near grey already leans towards the tone: at hue 180 green and blue are 94 against
        // 90 for red, in hexadecimal.
        const char *stops;
    } cases[] = {{180, "stop:0.0 #909494, stop:1.0 #11b3b3"}, {0, "stop:0.0 #959292, stop:1.0 #fc1818"}};
    for (const auto &c : cases)
    {
        m_pDock->m_pColorTonesHueSlider->setValueSynced(c.hue);
        // Called directly, so the style sheet is rebuilt for the new hue before it is read.
        m_pDock->updateColorTonesGradient();
        const QString sheets = m_pDock->m_pColorTonesSaturationSlider->innerSlider()->styleSheet();
        EXPECT_TRUE(sheets.contains(QLatin1String(c.stops))) << c.hue << " " << sheets.toStdString();
    }
}

TEST_F(ColorTones, ToneButtonsSetTheSlidersAndTheResetHidesThem)
{
    EXPECT_TRUE(m_pDock->m_pColorTonesGroupBox->isHidden());
    EXPECT_TRUE(m_pDock->m_pColorTonesHueSlider->isHidden());
    EXPECT_FALSE(m_pDock->m_pColorTonesResetButton->isEnabled());

    // Two tones in a row show that they exclude each other: the second click unchecks the first
    // button, and each click records its own edit.
    m_pDock->m_pColorTonesButton1->click();
    m_pDock->m_pColorTonesButton2->click();
    EXPECT_FALSE(m_pDock->m_pColorTonesButton1->isChecked());
    EXPECT_TRUE(m_pDock->m_pColorTonesButton2->isChecked());
    for (HDRSlider *slider : {m_pDock->m_pColorTonesOpacitySlider, m_pDock->m_pColorTonesSaturationSlider})
    {
        EXPECT_EQ(slider->value(), 75);
        // The default moves along with the value, so the tone's setting, not 0, is the slider's
        // default while a tone is active.
        EXPECT_EQ(slider->defaultValue(), 75);
        EXPECT_FALSE(slider->isHidden());
    }
    EXPECT_EQ(m_pDock->m_pColorTonesHueSlider->value(), 222);
    EXPECT_EQ(m_pDock->m_pColorTonesHueSlider->defaultValue(), 222);
    EXPECT_TRUE(m_pDock->m_pColorTonesResetButton->isEnabled());
    EXPECT_EQ(m_Host.Names(), Edit(Edit()));

    // A moved slider keeps the tone; pressing the tone again restores it.
    m_Host.Clear();
    m_pDock->m_pColorTonesHueSlider->setValueSynced(100);
    // The signal is sent by hand to act as the user's move. Together with the line before it must
    // record exactly one edit.
    emit m_pDock->m_pColorTonesHueSlider->valueUpdated();
    EXPECT_TRUE(m_pDock->m_pColorTonesButton2->isChecked());
    EXPECT_EQ(m_Host.Names(), Edit());
    // A click on a checked button would normally uncheck it. Here it has to stay checked and bring
    // the hue back from 100 to 222.
    m_pDock->m_pColorTonesButton2->click();
    EXPECT_TRUE(m_pDock->m_pColorTonesButton2->isChecked());
    EXPECT_EQ(m_pDock->m_pColorTonesHueSlider->value(), 222);

    m_pDock->m_pColorTonesResetButton->click();
    for (HDRSlider *slider : {m_pDock->m_pColorTonesOpacitySlider, m_pDock->m_pColorTonesSaturationSlider,
                              m_pDock->m_pColorTonesHueSlider})
    {
        EXPECT_EQ(slider->value(), 0);
        // The reset also takes back the defaults the tone had set, otherwise 75 and 222 would
        // outlive it.
        EXPECT_EQ(slider->defaultValue(), 0);
        EXPECT_TRUE(slider->isHidden());
    }
    EXPECT_FALSE(m_pDock->m_pColorTonesButton2->isChecked());
    EXPECT_FALSE(m_pDock->m_pColorTonesResetButton->isEnabled());
}
} // namespace

} // namespace ColorTones_test
