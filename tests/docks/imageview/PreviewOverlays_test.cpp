// The preview label's overlays: the remaining-time estimate of a gallery run
// (single precision, one second over 1.1 times the extrapolated rest), the
// gallery's title and hint lines, the radius circle's size and when it is
// drawn at all, and the film strip's counter over repaints.
#include "docks/imageview/PreviewLabel.h"
#include "docks/imageview/PreviewOverlays.h"
#include "engine/runtime/core/MP_RunState.h"
#include "tests/support/GuiApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>

namespace PreviewOverlays_test
{
TEST(PreviewOverlays, RemainingTimeFollowsTheEstimate)
{
    const struct
    {
        float progress, elapsedMs;
        const char *expected;
        const char *why;
    } kCases[] = {
        {0.5f, 10000.0f, "verbleibende Berechnungszeit: 12 Sekunden", "below a minute: seconds only"},
        {0.25f, 30000.0f, "verbleibende Berechnungszeit: 1 Minute 40 Sekunden", "exactly one minute: singular"},
        {0.5f, 120000.0f, "verbleibende Berechnungszeit: 2 Minuten 13 Sekunden", "two minutes and more: plural"},
        {0.0f, 5000.0f, "", "no progress yet: no estimate"},
        {0.5f, 0.0f, "", "no elapsed time: no estimate"},
    };
    for (const auto &c : kCases)
    {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(RemainingTimeText(c.progress, c.elapsedMs), QString::fromUtf8(c.expected));
    }
}

TEST(PreviewOverlays, GalleryLinesByModeAndProgress)
{
    EXPECT_EQ(GalleryTitle(1, 0.0f), QStringLiteral("Vorschaubilder werden erzeugt ...   0%"));
    EXPECT_EQ(GalleryTitle(2, 0.5f), QStringLiteral("Galerie wird erstellt ...  50%"));
    EXPECT_EQ(GalleryHint(2, 0.0f), QStringLiteral("ESC zum abbrechen"));
    // A quarter of the way: two pairs of dots around the hint.
    EXPECT_EQ(GalleryHint(1, 0.25f), QStringLiteral(". . Bitte einen Moment Geduld . ."));
    // Another mode draws both lines empty (the dots still grow).
    EXPECT_TRUE(GalleryTitle(3, 0.5f).isEmpty());
    EXPECT_TRUE(GalleryHint(3, 0.0f).isEmpty());
}

TEST(PreviewOverlays, RadiusCircleSizeAndConditions)
{
    // A 400-pixel label showing an 800-pixel picture: two picture pixels per
    // label pixel. The viewport's origin lies at label point (30, 40).
    SOverlayFrame frame;
    frame.area = QSize(300, 200);
    frame.label = QSize(400, 250);
    frame.viewportOrigin = QPoint(30, 40);
    SPreviewOverlayState on;
    on.radiusDisplay = true;
    on.displayRadius = 100.0f;
    on.previewScale = 0.5f;
    on.postProcessingDockVisible = true;

    const SRadiusCircle full = RadiusCircleGeometry(on, frame, 800);
    ASSERT_TRUE(full.shown);
    EXPECT_EQ(full.centre, QPoint(180, 140)) << "the viewport's centre in label coordinates";
    EXPECT_FLOAT_EQ(full.diameter, 50.0f);
    EXPECT_EQ(full.scaleText, QStringLiteral("100"));

    SPreviewOverlayState preview = on;
    preview.previewModeChecked = true;
    const SRadiusCircle halved = RadiusCircleGeometry(preview, frame, 800);
    EXPECT_FLOAT_EQ(halved.diameter, 25.0f) << "the preview picture is half as large";
    EXPECT_EQ(halved.scaleText, QStringLiteral("100")) << "the label keeps the slider's value";

    SPreviewOverlayState small = on;
    small.displayRadius = 0.9f;
    EXPECT_FALSE(RadiusCircleGeometry(small, frame, 800).shown);
    SPreviewOverlayState dockHidden = on;
    dockHidden.postProcessingDockVisible = false;
    EXPECT_FALSE(RadiusCircleGeometry(dockHidden, frame, 800).shown);
    SPreviewOverlayState displayOff = on;
    displayOff.radiusDisplay = false;
    EXPECT_FALSE(RadiusCircleGeometry(displayOff, frame, 800).shown);
}

// The strip moves one step per repaint while the animation runs and starts
// again from 0 at the first repaint without it. Every overlay draws on a
// real label without harm.
TEST(PreviewOverlays, FilmStripCounterFollowsTheAnimation)
{
    testsupport::EnsureGuiApplication();
    _QScrollArea area;
    area.resize(200, 150);
    auto *label = new _QPreviewLabel(&area);
    area.setWidget(label);
    QPixmap pixmap(100, 80);
    pixmap.fill(Qt::darkGreen);
    label->SetPicture(pixmap);
    label->resize(300, 240);
    label->SetOverlayViewState([](SPreviewOverlayState &state) {
        state.sliderInfoText = QStringLiteral("Radius");
        state.postProcessingDockVisible = true;
    });
    area.show();
    QApplication::processEvents();
    QImage target(label->size(), QImage::Format_ARGB32);
    const QImage before = (label->render(&target), target.copy());

    MP_UI_SetRealtimePreview(1);
    MP_UI_SetGalleryMode(2);
    MP_UI_SetGalleryProgress(0.5f);
    MP_UI_SetGalleryTime(1000.0f);
    label->render(&target);
    label->render(&target);
    EXPECT_EQ(label->filmStripCounter(), 2);
    EXPECT_NE(target, before) << "the strip and texts are drawn over the picture";
    MP_UI_SetRealtimePreview(0);
    MP_UI_SetGalleryMode(0);
    MP_UI_SetGalleryProgress(0.0f);
    MP_UI_SetGalleryTime(0.0f);
    label->render(&target);
    EXPECT_EQ(label->filmStripCounter(), 0);
    EXPECT_EQ(target, before) << "without the engine's flags only the picture is drawn";
}

} // namespace PreviewOverlays_test
