#include "docks/imageview/PreviewOverlays.h"

#include "engine/runtime/core/MP_GuiSettings.h"
#include "engine/runtime/core/MP_ImageSettings.h"
#include "engine/runtime/core/MP_RunState.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{
// The texts belong to the label that draws them.
constexpr const char *kContext = "_QPreviewLabel";

QString Tr(const char *text) { return QCoreApplication::translate(kContext, text); }

const QColor kShadow(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kPaleYellow(255, 255, 192);

// A text drawn twice, centred in its rectangle: the shadow at `shadow`,
// then the text itself at `text` (up and left of the shadow).
void DrawShadowedText(QPainter &painter, const QRect &shadow, const QRect &text, const QColor &colour,
                      const QString &string)
{
    painter.setPen(kShadow);
    painter.drawText(shadow, Qt::AlignCenter, string);
    painter.setPen(colour);
    painter.drawText(text, Qt::AlignCenter, string);
}

QFont Arial(int pointSize) { return QFont(QStringLiteral("Arial"), pointSize); }

// The slider texts' rectangles, `height` tall plus what the label leaves
// free below itself, across the whole view just under the top edge; both
// corners inclusive.
void SliderTextRects(const SOverlayFrame &frame, int height, QRect &shadow, QRect &text)
{
    const QPoint shadowAt = frame.Map(QPoint(0, 30));
    const QPoint textAt = frame.Map(QPoint(-2, 28));
    const QPoint size(frame.area.width(), height + frame.Extra());
    shadow = QRect(shadowAt, shadowAt + size);
    text = QRect(textAt, textAt + size);
}
} // namespace

void ReadEngineOverlayState(SPreviewOverlayState &state)
{
    state.radiusDisplay = MP_UI_GetRadiusDisplay() != 0;
    state.displayRadius = MP_UI_GetDisplayRadius();
    state.previewScale = MP_UI_GetPreviewScale();
    state.realtimePreview = MP_UI_GetRealtimePreview() != 0;
    state.galleryMode = MP_UI_GetGalleryMode();
    state.galleryProgress = MP_UI_GetGalleryProgress();
    state.galleryTime = MP_UI_GetGalleryTime();
}

int SOverlayFrame::Extra() const { return std::max(0, area.height() - label.height()); }

SRadiusCircle RadiusCircleGeometry(const SPreviewOverlayState &state, const SOverlayFrame &frame, int pictureWidth)
{
    SRadiusCircle circle;
    if (!state.radiusDisplay || state.displayRadius < 1.0f || !state.postProcessingDockVisible ||
        frame.label.width() <= 0 || pictureWidth <= 0)
        return circle;
    circle.shown = true;
    circle.centre = frame.Map(QPoint(frame.area.width() / 2, frame.area.height() / 2));
    // The radius is given in full-resolution pixels; the label shows the
    // picture at its own scale, and a preview picture is itself smaller.
    const float scale = static_cast<float>(pictureWidth) / static_cast<float>(frame.label.width());
    circle.diameter = state.displayRadius / scale;
    if (state.previewModeChecked)
        circle.diameter *= state.previewScale;
    circle.scaleText = QString::asprintf("%i", static_cast<int>(state.displayRadius));
    return circle;
}

QString GalleryTitle(int mode, float progress)
{
    QString title;
    if (mode == 1)
        title = Tr(QT_TRANSLATE_NOOP("_QPreviewLabel", "Vorschaubilder werden erzeugt"));
    else if (mode == 2)
        title = Tr(QT_TRANSLATE_NOOP("_QPreviewLabel", "Galerie wird erstellt"));
    else
        return QString();
    return title + QString::asprintf(" ... %3.0f%%", progress * 100.0f);
}

QString GalleryHint(int mode, float progress)
{
    QString hint;
    if (mode == 1)
        hint = Tr(QT_TRANSLATE_NOOP("_QPreviewLabel", "Bitte einen Moment Geduld"));
    else if (mode == 2)
        hint = Tr(QT_TRANSLATE_NOOP("_QPreviewLabel", "ESC zum abbrechen"));
    // Each tenth of the way adds one pair of dots around the hint.
    const int wraps = static_cast<int>(progress * 10.0f);
    for (int i = 0; i < wraps; ++i)
        hint = QStringLiteral(". ") + hint + QStringLiteral(" .");
    return hint;
}

QString RemainingTimeText(float progress, float elapsedMs)
{
    if (!(progress > 0.0f) || !(elapsedMs > 0.0f))
        return QString();
    // 1.1 times the extrapolated rest, in single precision and truncated
    // toward zero; one second more so the estimate never reaches 0 early.
    const float rest = elapsedMs * -1.1f / 1000.0f * (1.0f - progress) / progress;
    int seconds = 1 - static_cast<int>(rest);
    const int minutes = seconds / 60;
    seconds %= 60;
    QString text = Tr(QT_TRANSLATE_NOOP("_QPreviewLabel", "verbleibende Berechnungszeit")) + QStringLiteral(": ");
    const QString secondsText =
        QString::asprintf("%d", seconds) + QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("_QPreviewLabel", "Sekunden"));
    if (minutes >= 2)
        text += QString::asprintf("%d", minutes) + QLatin1Char(' ') +
                Tr(QT_TRANSLATE_NOOP("_QPreviewLabel", "Minuten")) + QLatin1Char(' ') + secondsText;
    else if (minutes == 1)
        text += QStringLiteral("1 ") + Tr(QT_TRANSLATE_NOOP("_QPreviewLabel", "Minute")) + QLatin1Char(' ') +
                secondsText;
    else
        text += secondsText;
    return text;
}

void PaintRadiusCircle(QPainter &painter, const SRadiusCircle &circle, const QString &caption)
{
    if (!circle.shown)
        return;
    const int cx = circle.centre.x();
    const int cy = circle.centre.y();
    const float D = circle.diameter;
    const float half = D / 2.0f;

    // 2.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    QPen pen = painter.pen();
    pen.setWidth(2);

    // 3. The radius line at 45 degrees, its shadow one pixel lower.
    const int k = static_cast<int>(D / 2.02f / std::sqrt(2.0f));
    pen.setStyle(Qt::DashLine);
    pen.setColor(QColor(32, 32, 32));
    painter.setPen(pen);
    painter.drawLine(cx, cy + 1, cx + k, cy + 1 - k);
    pen.setColor(kPaleYellow);
    painter.setPen(pen);
    painter.drawLine(cx, cy, cx + k, cy - k);

    // 4. The circle.
    pen.setStyle(Qt::SolidLine);
    pen.setColor(QColor(32, 32, 32));
    painter.setPen(pen);
    const int d = static_cast<int>(D);
    painter.drawEllipse(static_cast<int>(cx + 1 - half), static_cast<int>(cy + 1 - half), d, d);
    pen.setColor(QColor(224, 224, 224));
    painter.setPen(pen);
    painter.drawEllipse(static_cast<int>(cx - half), static_cast<int>(cy - half), d, d);

    // 5. The scale bar below the circle with ticks at both ends and the
    //    centre.
    pen.setWidth(1);
    pen.setColor(kWhite);
    painter.setPen(pen);
    const int left = static_cast<int>(cx - half);
    const int right = static_cast<int>(cx + half);
    const int y0 = static_cast<int>(cy + half + 4);
    painter.drawLine(left, y0, right, y0);
    painter.drawLine(left, y0, left, static_cast<int>(cy + half + 4 - 5));
    painter.drawLine(cx, y0, cx, static_cast<int>(cy + half + 4 - 3));
    painter.drawLine(right, y0, right, static_cast<int>(cy + half + 4 - 5));

    // 6. The scale's ends: 0 and the radius.
    painter.setFont(Arial(10));
    const int labelY = static_cast<int>(cy + half - 17);
    const QRect zero(static_cast<int>(cx - half - 20), labelY, 40, 20);
    const QRect radius(static_cast<int>(cx + half - 20), labelY, 40, 20);
    DrawShadowedText(painter, zero.translated(1, 1), zero, kPaleYellow, QStringLiteral("0"));
    DrawShadowedText(painter, radius.translated(1, 1), radius, kPaleYellow, circle.scaleText);

    // 7. The slider's caption under the bar.
    painter.setFont(Arial(14));
    DrawShadowedText(painter, QRect(cx - 49, static_cast<int>(cy + half + 4), 100, 20),
                     QRect(cx - 50, static_cast<int>(cy + half + 3), 100, 20), kPaleYellow, caption);

    // 8.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void PaintRealtimeAnimation(QPainter &painter, const SOverlayFrame &frame, const QImage &filmStrip, int counter,
                            const QString &infoText)
{
    const int lw = frame.label.width();
    const int lh = frame.label.height();

    // 1. The strip along the top and bottom edges; the counter moves it one
    //    pixel to the left per paint.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const int sw = filmStrip.width();
    const int sh = filmStrip.height();
    if (sw > 0)
    {
        const int shift = counter % sw;
        for (int x = 0; x < lw + sw; x += sw)
        {
            painter.drawImage(x - shift, 0, filmStrip);
            painter.drawImage(x - shift, lh - sh, filmStrip);
        }
    }

    // 2.-3. The slider's text and, in a taller rectangle so that it sits
    //       lower, the hint how to stop.
    PaintSliderInfoText(painter, frame, infoText);
    QRect shadow, text;
    SliderTextRects(frame, 72, shadow, text);
    painter.setFont(Arial(12));
    DrawShadowedText(painter, shadow, text, kPaleYellow,
                     Tr(QT_TRANSLATE_NOOP("_QPreviewLabel", "Leertaste zum stoppen")));
}

void PaintSliderInfoText(QPainter &painter, const SOverlayFrame &frame, const QString &infoText)
{
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    QRect shadow, text;
    SliderTextRects(frame, 30, shadow, text);
    painter.setFont(Arial(18));
    DrawShadowedText(painter, shadow, text, kWhite, infoText);
}

void PaintGalleryProgress(QPainter &painter, const SOverlayFrame &frame, const SPreviewOverlayState &state)
{
    if (state.galleryMode <= 0)
        return;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPoint shadowAt = frame.Map(QPoint(2, 32));
    const QPoint textAt = frame.Map(QPoint(0, 30));
    const int W = frame.area.width();
    const int extra = frame.Extra();
    auto draw = [&](int pointSize, int height, const QColor &colour, const QString &string) {
        painter.setFont(Arial(pointSize));
        DrawShadowedText(painter, QRect(shadowAt, QSize(W, height + extra)), QRect(textAt, QSize(W, height + extra)),
                         colour, string);
    };
    const float p = state.galleryProgress;
    draw(18, 25, kWhite, GalleryTitle(state.galleryMode, p));
    draw(12, 72, kPaleYellow, GalleryHint(state.galleryMode, p));
    const QString remaining = RemainingTimeText(p, state.galleryTime);
    if (!remaining.isEmpty())
        draw(11, 114, kWhite, remaining);
}
