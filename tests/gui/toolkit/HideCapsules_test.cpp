// Hide capsules: one object shown and enabled at a time, the placeholder
// keeping the place's size, and objects added twice or asked for out of
// range.
#include "gui/toolkit/HideCapsules.h"
#include "gui/toolkit/OpacitySlider.h"
#include "gui/toolkit/Slider.h"
#include "gui/toolkit/SpinBoxes.h"
#include "tests/support/GuiApplication.h"

#include <QEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace HideCapsules_test
{
namespace
{
class HideCapsules : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::EnsureGuiApplication(); }
};
} // namespace

TEST_F(HideCapsules, ShowsAndEnablesOneObject)
{
    GUI::CPushButtonHideCapsule capsule;
    auto *a = new QPushButton(QStringLiteral("A"));
    auto *b = new QPushButton(QStringLiteral("B"));
    a->setFixedSize(80, 30);
    b->setFixedSize(120, 40);
    EXPECT_EQ(capsule.AddObject(a), 0);
    EXPECT_EQ(capsule.AddObject(b), 1);
    EXPECT_EQ(capsule.AddObject(a), 0); // already held: no new page
    EXPECT_EQ(capsule.AddObject(nullptr), -1);
    EXPECT_EQ(capsule.count(), 3);
    // The first object's constraints hold for the capsule.
    EXPECT_EQ(capsule.minimumSize(), QSize(80, 30));
    EXPECT_EQ(capsule.maximumSize(), QSize(80, 30));

    capsule.SetCurrentObject(1);
    EXPECT_EQ(capsule.currentWidget(), b);
    EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(a->isEnabled());

    capsule.show();
    const QSize shown = capsule.size();
    capsule.SetCurrentObject(-1);
    EXPECT_EQ(capsule.currentIndex(), 0); // the placeholder
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(capsule.size(), shown);

    capsule.SetCurrentObject(7); // out of range: the placeholder as well
    EXPECT_EQ(capsule.currentIndex(), 0);
}

// An object without a parent joins the capsule as a child: it is never shown
// as a window of its own on the way in, and shows with the capsule.
TEST_F(HideCapsules, ParentlessObjectIsNeverShownAsAWindow)
{
    struct ShowCounter : QObject
    {
        int shows = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            shows += event->type() == QEvent::Show ? 1 : 0;
            return false;
        }
    } counter;
    GUI::CPushButtonHideCapsule capsule;
    auto *a = new QPushButton(QStringLiteral("A"));
    a->installEventFilter(&counter);
    EXPECT_EQ(capsule.AddObject(a), 0);
    EXPECT_EQ(a->parentWidget(), &capsule);
    EXPECT_FALSE(a->isWindow());
    EXPECT_EQ(counter.shows, 0);

    capsule.SetCurrentObject(0);
    capsule.show();
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(counter.shows, 1);
}

TEST_F(HideCapsules, GetObjectOutOfRange)
{
    GUI::CPushButtonHideCapsule capsule;
    auto *a = new QPushButton;
    capsule.AddObject(a);
    capsule.AddObject(new QPushButton);
    EXPECT_EQ(capsule.GetObject(0), a);
    testing::internal::CaptureStdout();
    EXPECT_EQ(capsule.GetObject(5), nullptr);
    EXPECT_EQ(capsule.GetObject(-1), nullptr);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("GUI::CHideCapsuleBase::GetObject() -> Index out of range!"), std::string::npos);
}

TEST_F(HideCapsules, SliderRowIsEnabledWhileSliderOrSpinBoxIs)
{
    GUI::CSliderHideCapsule capsule;
    auto *row = new GUI::CSlider(nullptr, QStringLiteral("T"), QString(), QString(), QString(), 0, 10, 0);
    auto *other = new GUI::CSlider(nullptr, QStringLiteral("U"), QString(), QString());
    capsule.AddObject(row);
    capsule.AddObject(other);
    capsule.SetCurrentObject(1);
    EXPECT_FALSE(row->IsEnabled());
    EXPECT_FALSE(row->SpinBox()->isEnabled());
    row->SpinBox()->setEnabled(true);
    EXPECT_TRUE(capsule.IsEnabled(0));
    // Already counted as enabled, so choosing it leaves the row as it is.
    capsule.SetCurrentObject(0);
    EXPECT_FALSE(row->Slider()->isEnabled());
    EXPECT_FALSE(other->IsEnabled());
}

} // namespace HideCapsules_test
