// The subtitle row writes its choices into the crop record and reports each
// with SigUpdate(3); Reset and SetFromData show a record without writing it
// back.
#include "tools/crop/CropSubtitleControls.h"

#include "gui/toolkit/LineEdit.h"
#include "gui/toolkit/PushButtons.h"
#include "model/imagefiles/CropData.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

#include <vector>

namespace CropSubtitleControls_test
{

namespace
{
// Members are built in the order they stand, so the application exists before the panel creates
// its widgets, and the record exists before the panel that writes into it.
struct SPanelFixture
{
    QApplication &app = testsupport::EnsureGuiApplication();
    SCropData data;
    CCropSubtitleControls panel{data, 1536};
    std::vector<quint32> updates;

    // The signal is connected once the panel is complete, so the list holds reports of later
    // actions and nothing from construction.
    SPanelFixture()
    {
        QObject::connect(&panel, &CCropSubtitleControls::SigUpdate,
                         [this](quint32 flags) { updates.push_back(flags); });
    }
    // Which of the size buttons (0..2) is checked, -1 for none.
    int CheckedSize() const
    {
        // Two or more checked buttons give 99, which matches no id a test expects, so a broken
        // exclusive group fails instead of passing with the last id found.
        int checked = -1;
        for (int id = 0; id < 3; ++id)
            if (panel.SizeButton(id)->isChecked())
                checked = checked == -1 ? id : 99;
        return checked;
    }
};
} // namespace

TEST(CropSubtitleControls, ControlsWriteTheRecord)
{
    SPanelFixture f;
    EXPECT_EQ(f.panel.TextField()->width(), 768) << "half the window";
    EXPECT_EQ(f.panel.TextField()->maxLength(), 1000);
    EXPECT_TRUE(f.panel.BackgroundButton()->toolTip().startsWith(QStringLiteral("<H4><p>")));

    f.panel.TextField()->setText(QStringLiteral("Sonnenuntergang"));
    EXPECT_EQ(f.data.strText, QStringLiteral("Sonnenuntergang"));
    f.panel.BackgroundButton()->click();
    EXPECT_TRUE(f.data.bTextBackground);
    f.panel.SizeButton(2)->click();
    EXPECT_EQ(f.data.iTextSize, 2);
    f.panel.PositionButton(1)->click();
    EXPECT_FALSE(f.data.bTextBottom);
    f.panel.PositionButton(0)->click();
    EXPECT_TRUE(f.data.bTextBottom);
    // One report for each of the five actions: setText replaces the whole text in one go, so the
    // word counts once and not letter by letter.
    EXPECT_EQ(f.updates, (std::vector<quint32>{3, 3, 3, 3, 3}));

    // Unknown ids change nothing but are still reported.
    f.updates.clear();
    // The size buttons end at id 2, so the slots are called directly. Size 2 and the bottom
    // position from the clicks above must survive.
    f.panel.OnSizeChanged(3);
    f.panel.OnPositionChanged(2);
    EXPECT_EQ(f.data.iTextSize, 2);
    EXPECT_TRUE(f.data.bTextBottom);
    EXPECT_EQ(f.updates, (std::vector<quint32>{3, 3}));
}

TEST(CropSubtitleControls, ResetShowsTheDefaults)
{
    SPanelFixture f;
    // Each control is first moved off its default, so that a Reset that leaves one alone is
    // noticed.
    f.panel.TextField()->setText(QStringLiteral("alt"));
    f.panel.BackgroundButton()->click();
    f.panel.SizeButton(0)->click();
    f.panel.PositionButton(1)->click();

    // The record has to be set back first: Reset shows what the record holds and does not choose
    // the defaults itself.
    f.data.SetDefaults();
    f.panel.Reset();
    EXPECT_TRUE(f.panel.TextField()->text().isEmpty());
    EXPECT_FALSE(f.panel.BackgroundButton()->isChecked());
    EXPECT_TRUE(f.panel.PositionButton(0)->isChecked());
    EXPECT_FALSE(f.panel.PositionButton(1)->isChecked());
    EXPECT_EQ(f.CheckedSize(), 1) << "medium";
    EXPECT_TRUE(f.data.strText.isEmpty());
}

TEST(CropSubtitleControls, SetFromDataIsSilent)
{
    // The values shown come from a second record, which keeps a write into the panel's own record
    // detectable.
    SPanelFixture f;
    SCropData shown;
    shown.strText = QStringLiteral("Hallo");
    shown.bTextBackground = true;
    shown.bTextBottom = false;
    shown.iTextSize = 2;
    f.panel.SetFromData(shown);
    EXPECT_TRUE(f.updates.empty());
    EXPECT_TRUE(f.data.strText.isEmpty()) << "the panel's own record is not written";
    EXPECT_EQ(f.panel.TextField()->text(), QStringLiteral("Hallo"));
    EXPECT_TRUE(f.panel.BackgroundButton()->isChecked());
    EXPECT_TRUE(f.panel.PositionButton(1)->isChecked());
    EXPECT_FALSE(f.panel.PositionButton(0)->isChecked());
    EXPECT_EQ(f.CheckedSize(), 2);

    // Size 2 is still checked from the step before, so -1 also proves that the old button is
    // released.
    shown.iTextSize = 3;
    f.panel.SetFromData(shown);
    EXPECT_EQ(f.CheckedSize(), -1) << "no size button for an unknown size";
    EXPECT_TRUE(f.updates.empty());
}

} // namespace CropSubtitleControls_test
