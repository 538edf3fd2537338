#include "mainwindow/TitleComposer.h"

namespace
{
// An empty edition leaves two blanks in a row, and an empty product name
// with an empty edition three: five passes fold every run the parts can
// leave.
constexpr int kBlankFoldPasses = 5;
} // namespace

QString ComposeWindowTitle(const STitleParts &parts)
{
    QString title = parts.productName + QLatin1Char(' ') + parts.edition + QStringLiteral(" (") + parts.bits +
                    QStringLiteral(") - ") + parts.version + parts.caption + parts.document;
    for (int pass = 0; pass < kBlankFoldPasses; ++pass)
        title.replace(QStringLiteral("  "), QStringLiteral(" "));
    return title;
}

QString TitleDocumentPart(const STitleDocument &document)
{
    if (document.filterPlugin)
        return QString();
    // The mark stands whenever leaving would ask to save, whatever the
    // document is: a photo not yet saved as a project has work to lose too.
    const QString lead = QStringLiteral(" - ") + (document.projectUnsaved ? QStringLiteral("*") : QString());
    if (document.videoLoaded && !document.videoPath.isEmpty())
        return lead + document.videoPath;
    if (!document.projectPath.isEmpty())
        return lead + document.projectPath;
    if (!document.hasSeries)
        return QString();
    // A master without a file path still shows the separator.
    QString part = lead;
    if (document.hasMaster)
        part += document.masterPath;
    if (document.exposureCount > 1)
        part += QStringLiteral(" (+%1)").arg(document.exposureCount - 1);
    return part;
}

QString StartPageHtml(int backgroundColor)
{
    // The picture lies in "images" beside the program; the page stays open
    // (no closing tags), as the information docks expect.
    return QStringLiteral("<html><body bgcolor=\"#") + QString::number(backgroundColor, 16) +
           QStringLiteral("\"><center> <p><img src=\"images/vornelbackpro.png\" ></p></center>");
}
