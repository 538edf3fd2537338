/*
 * Turns a filled SGalleryPage into the text of one HTML page and builds the file names of its
 * images. The page grows from top to bottom in a single string: GalleryPageText appends head,
 * heading, camera line, image grid and footer, and hands each image to ImageCell, which opens and
 * closes the tables itself. Nothing is kept between calls and no file is touched. Each text is
 * escaped where it enters the markup, so callers pass plain, unescaped values.
 */
#include "presets/PresetGalleryPage.h"

#include "gui/toolkit/LinkOpener.h"

#include <QUrl>

namespace
{
// An address inside the gallery folder: every byte but the unreserved ones
// and "/" percent-encoded, so a quote or a space in a name can neither end
// the attribute nor break the link.
QString PageAddress(const QString &relativePath)
{
    // The encoded bytes are pure ASCII, so reading them as Latin-1 loses nothing: "a b/ä" becomes
    // "a%20b/%C3%A4".
    return QString::fromLatin1(QUrl::toPercentEncoding(relativePath, QByteArrayLiteral("/")));
}

void Line(QString &out, const QString &text)
{
    out += text;
    out += QLatin1Char('\n');
}

// k counts from 0 and must run without gaps up to count - 1, since the table tags are balanced
// only over the whole run. With six images, k = 0 and 4 open a table, k = 3 and 5 close one.
void ImageCell(QString &out, int k, int count, const QString &folder, const QString &name)
{
    // 1., 2. Four images to a table row.
    if (k > 0 && k % 4 == 0)
        Line(out, QString());
    if (k % 4 == 0)
    {
        Line(out, QStringLiteral("        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">"));
        Line(out, QStringLiteral("            <tr>"));
    }
    // 3., 4. The caption drops the number in front and the ending.
    const QString address = PageAddress(folder + name);
    // The test is case-sensitive. "007_Dawn.jpg" becomes "007_Dawn" here, and mid(4) below leaves
    // "Dawn".
    const QString caption = name.endsWith(QLatin1String(".jpg")) ? name.left(name.size() - 4) : name;
    // The address goes in unescaped because percent-encoding leaves no quote, "&" or "<" in it;
    // the alt text is the raw name and needs the escaping.
    Line(out, QStringLiteral("                <td align=\"center\"><a href=\"") + address +
                  QStringLiteral("\"><img border=\"0\" src=\"") + address + QStringLiteral("\" alt=\"") +
                  name.toHtmlEscaped() + QStringLiteral("\" width=\"400\"></a>"));
    Line(out, QStringLiteral("                    <br/> <a href=\"") + address + QStringLiteral("\">") +
                  caption.mid(4).toHtmlEscaped() + QStringLiteral("</a>"));
    // 5., 6.
    Line(out, QStringLiteral("                </td>"));
    if (k % 4 == 3 || k == count - 1)
    {
        Line(out, QStringLiteral("            </tr>"));
        Line(out, QStringLiteral("        </table>"));
    }
}
} // namespace

// Replaces one character by one, so the length stays the same and an empty text stays empty.
// "../x" first becomes ".._x", then "_._x".
QString GalleryPlainName(const QString &text)
{
    QString plain = text;
    for (QChar &c : plain)
    {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char('_');
    }
    if (plain.startsWith(QLatin1Char('.')))
        plain[0] = QLatin1Char('_');
    return plain;
}

QString GalleryImageFileName(int n, const QString &name)
{
    // Only the number passes through the format string; a "%" in the name is appended as it is.
    return QString::asprintf("%03d_", n) + GalleryPlainName(name) + QStringLiteral(".jpg");
}

QString GalleryPageText(const SGalleryPage &page)
{
    // Escaped once for the title, the heading and the footer; escaping it again would show
    // entities as text.
    const QString title = page.title.toHtmlEscaped();
    const QString gallery = page.galleryText.toHtmlEscaped();
    QString out;
    Line(out, QStringLiteral("<!DOCTYPE html>"));
    Line(out, QStringLiteral("    <html>"));
    Line(out, QStringLiteral("    <font face=\"Arial\">"));
    Line(out, QStringLiteral("    <head>"));
    Line(out, QStringLiteral("        <title>") + title + QStringLiteral(" - ") + gallery + QStringLiteral("</title>"));
    Line(out, QStringLiteral("    </head>"));
    Line(out, QString());
    Line(out, QStringLiteral("    <h1 align=\"center\">") + title + QStringLiteral(" - ") + gallery +
                  QStringLiteral(" '") + page.category.toHtmlEscaped() + QStringLiteral("'</h1>"));
    Line(out, QStringLiteral("    <hr>"));
    Line(out, QString());

    // A one-character model is what an empty EXIF field often reads as.
    const bool showModel = page.cameraModel.size() > 1;
    const bool showIso = page.iso > 0;
    if (showModel || showIso)
    {
        QString camera = QStringLiteral("    <p align=\"center\">") + page.cameraText.toHtmlEscaped() +
                         QStringLiteral(": ");
        if (showModel)
            camera += page.cameraModel.toHtmlEscaped();
        if (showModel && showIso)
            camera += QStringLiteral(" - ");
        if (showIso)
            camera += page.isoText.toHtmlEscaped() + QStringLiteral(" %1").arg(page.iso);
        Line(out, camera + QStringLiteral("</p>"));
        Line(out, QString());
    }

    Line(out, QStringLiteral("    <body bgcolor=\"#bebebe\">"));
    const int count = int(page.images.size());
    for (int k = 0; k < count; ++k)
        ImageCell(out, k, count, page.imageFolder, page.images[k]);
    Line(out, QStringLiteral("    </body>"));
    Line(out, QString());
    Line(out, QStringLiteral("    <hr>"));

    QString footer = QStringLiteral("    <p align=\"center\">") + page.createdWithText.toHtmlEscaped() +
                     QLatin1Char(' ');
    // Both parts are already escaped, so the two branches below insert it unchanged.
    const QString product = title + QLatin1Char(' ') + page.version.toHtmlEscaped();
    const QUrl site(page.homepage, QUrl::StrictMode);
    // An address that is refused still leaves the product as plain text. The encoded URL can hold
    // "&", hence the HTML escaping on top.
    if (IsOpenableLink(site))
        footer += QStringLiteral("<a href=\"") + site.toString(QUrl::FullyEncoded).toHtmlEscaped() +
                  QStringLiteral("\">") + product + QStringLiteral("</a>");
    else
        footer += product;
    Line(out, footer + QStringLiteral(" - ") + page.date.toHtmlEscaped() + QStringLiteral("</p>"));
    Line(out, QString());
    Line(out, QStringLiteral("</font>"));
    Line(out, QStringLiteral("</html>"));
    return out;
}
