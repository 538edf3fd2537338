// Draws the indicator images the main style sheet names: check boxes
// (checked and unchecked, each plain, "_hover", "_pressed" and "_disabled")
// and the combo-box arrow (plain, "_on" while the list is open, and both
// "_disabled"). Flat shapes in neutral greys that read on every style, with
// the interface's green accent for the check mark and the open arrow.
//   generate_style_images <output folder>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>

namespace
{
// The check box's edge in pixels; the sheet sizes the indicator 15 x 15.
constexpr int kBoxSize = 15;
const QColor kAccent(89, 176, 47);

struct SBoxLook
{
    const char *suffix;
    QColor fill;
    QColor frame;
    QColor mark;
};

const SBoxLook kBoxLooks[] = {
    {"", QColor(58, 58, 58), QColor(138, 138, 138), kAccent},
    {"_hover", QColor(70, 70, 70), QColor(200, 200, 200), QColor(129, 255, 68)},
    {"_pressed", QColor(40, 40, 40), kAccent, kAccent},
    {"_disabled", QColor(74, 74, 74), QColor(94, 94, 94), QColor(120, 120, 120)},
};

QImage CheckBox(const SBoxLook &look, bool checked)
{
    QImage image(kBoxSize, kBoxSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(look.frame, 1.0));
    painter.setBrush(look.fill);
    painter.drawRoundedRect(QRectF(0.5, 0.5, kBoxSize - 1.0, kBoxSize - 1.0), 2.0, 2.0);
    if (checked)
    {
        QPainterPath tick;
        tick.moveTo(3.5, 7.5);
        tick.lineTo(6.0, 10.5);
        tick.lineTo(11.5, 4.0);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(look.mark, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    }
    return image;
}

// A downward triangle, 9 x 6 pixels.
QImage Arrow(const QColor &colour)
{
    QImage image(9, 6, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QPointF corners[] = {{0.0, 0.5}, {9.0, 0.5}, {4.5, 6.0}};
    painter.drawPolygon(corners, 3);
    return image;
}

bool Save(const QImage &image, const QString &folder, const QString &name)
{
    const QString path = folder + QLatin1Char('/') + name;
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: generate_style_images <output folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (const SBoxLook &look : kBoxLooks)
    {
        ok &= Save(CheckBox(look, true), folder, QStringLiteral("checkbox_checked%1.png").arg(look.suffix));
        ok &= Save(CheckBox(look, false), folder, QStringLiteral("checkbox_unchecked%1.png").arg(look.suffix));
    }
    ok &= Save(Arrow(QColor(224, 224, 224)), folder, QStringLiteral("combobox_downarrow.png"));
    ok &= Save(Arrow(kAccent), folder, QStringLiteral("combobox_downarrow_on.png"));
    ok &= Save(Arrow(QColor(112, 112, 112)), folder, QStringLiteral("combobox_downarrow_disabled.png"));
    ok &= Save(Arrow(QColor(96, 128, 80)), folder, QStringLiteral("combobox_downarrow_on_disabled.png"));
    return ok ? 0 : 1;
}
