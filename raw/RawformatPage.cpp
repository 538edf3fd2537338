#include "raw/RawformatPage.h"

#include <QCoreApplication>

namespace
{
// The text up to the first blank; the whole text when there is none.
QString FirstWord(const QString &text)
{
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? text : text.left(blank);
}

// The rows of one maker's section: every entry that starts with the maker's
// first word (letter case counts), with the entry's first word and its
// blank removed wherever they occur. Some model texts name the maker again
// ("Ricoh GXR Ricoh Lens ..."); the row shows it neither time.
QStringList MakerRows(const QStringList &cameras, const QString &maker)
{
    const QString prefix = FirstWord(maker);
    QStringList rows;
    for (const QString &entry : cameras)
    {
        if (!entry.startsWith(prefix, Qt::CaseSensitive))
            continue;
        QString model = entry;
        const qsizetype blank = entry.indexOf(QLatin1Char(' '));
        if (blank >= 0)
            model.replace(entry.left(blank + 1), QString(), Qt::CaseInsensitive);
        rows.append(model);
    }
    return rows;
}
} // namespace

QStringList RawformatCameraTable()
{
    QStringList cameras;
    const std::span<const SRawformatCamera> table = RawformatCameras();
    cameras.reserve(static_cast<qsizetype>(table.size()));
    for (const SRawformatCamera &camera : table)
        cameras.append(QString::fromUtf8(camera.maker) + QLatin1Char(' ') + QString::fromUtf8(camera.model));
    return cameras;
}

QStringList RawformatMakers(const QStringList &cameras)
{
    QStringList makers;
    for (const QString &entry : cameras)
    {
        const QString maker = FirstWord(entry);
        if (!makers.contains(maker, Qt::CaseInsensitive))
            makers.append(maker);
    }
    return makers;
}

QString RawformatPageHtml(const QStringList &cameras, const QStringList &makers, int comboIndex,
                          const QString &programTitle)
{
    // Combo rows 0 and 1 are "alle Hersteller" and the separator. The
    // headings are the camera list window's texts.
    const int filter = comboIndex - 2;
    const bool filtered = filter >= 0 && filter < makers.size();

    QString page = QStringLiteral("<center><p><font size=6><b>") +
                   QCoreApplication::translate("HDRRawformatWindow", "Rawformat Title") +
                   QStringLiteral(" (%1)").arg(cameras.size()) + QStringLiteral("</b></font></p></center>");
    page += QStringLiteral("<center><p><font size=5>") + programTitle + QStringLiteral("</font></p></center>");
    if (filtered)
        page += QStringLiteral("<br><center><p><font size=6><i>") +
                QCoreApplication::translate("HDRRawformatWindow", "Suchfilter") + QStringLiteral(": ") +
                makers[filter] + QStringLiteral("</i></font></p></center>");

    for (int k = 0; k < makers.size(); ++k)
    {
        if (filtered && k != filter)
            continue;
        const QStringList rows = MakerRows(cameras, makers[k]);
        page += QStringLiteral("<br><center><p><font size=6><u>") + makers[k] +
                QStringLiteral(" (%1)").arg(rows.size()) + QStringLiteral("</u></font></p></center>");
        page += QStringLiteral("<center><font size=5>");
        for (const QString &row : rows)
            page += QStringLiteral("<p>") + row + QStringLiteral("</p>");
        page += QStringLiteral("</font></center>");
    }
    return page;
}
