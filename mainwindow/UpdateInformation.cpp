/*
 * Turns the maker's site option into addresses, and published version data into a comparable
 * number, entry keys and an HTML notice. Site addresses start from MakerSite(), so an empty option
 * carries through as an invalid QUrl. Downloads go through two replaceable functions, which fall
 * back to FileDownloader and the engine's timer while none is set.
 */
#include "mainwindow/UpdateInformation.h"

#include "app/download/FileDownloader.h"
#include "engine/runtime/core/MP_Timer.h"
#include "gui/toolkit/LinkOpener.h"
#include "gui/toolkit/Options.h"

#include <QCoreApplication>

const char *const kMakerSiteOption = "web/makersite";
const char *const kVersionInformationPath = "products/int/versions.ini";
const char *const kStatisticTextPath = "stat/vornel.txt";

namespace
{
DownloaderFactory &Factory()
{
    static DownloaderFactory factory;
    return factory;
}

ElapsedClock &Clock()
{
    static ElapsedClock clock;
    return clock;
}

QString BoxStyleSheet(int width, int height)
{
    return QStringLiteral("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:%1px; min-height: %2px}")
        .arg(width)
        .arg(height);
}
} // namespace

QUrl MakerSite()
{
    const QString site = IOptions::Get().String(QString::fromLatin1(kMakerSiteOption)).trimmed();
    return site.isEmpty() ? QUrl() : QUrl(site, QUrl::StrictMode);
}

QUrl MakerSiteAddress(const QString &relative)
{
    QUrl site = MakerSite();
    if (!site.isValid())
        return QUrl();
    // Resolving replaces whatever follows the last slash, so a site path of "/shop" would lose
    // "shop" without this step.
    if (!site.path().endsWith(QLatin1Char('/')))
        site.setPath(site.path() + QLatin1Char('/'));
    return site.resolved(QUrl(relative));
}

// The order holds while minor stays below 1000 and build below 100000; beyond that a field carries
// into the next, as 7.21.100000 would equal 7.22.0.
qint64 VersionNumber(qint64 major, qint64 minor, qint64 build) { return (major * 1000 + minor) * 100000 + build; }

QString UpdateProductKey()
{
    QString key = QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL VORNEL") + QLatin1Char(' ') +
                  QCoreApplication::translate("Program", "VORNEL VERSION_PRO");
    return key.remove(QLatin1Char('#'));
}

QString NewsKeySuffix(const QString &locale)
{
    // The whole locale name is compared, so "de_AT" takes the English suffix.
    if (locale == QLatin1String("de_DE") || locale == QLatin1String("fr_FR"))
        return QLatin1Char('_') + locale;
    return QStringLiteral("_en_GB");
}

QString UpdateNoticeHtml(const QString &productKey, qint64 major, qint64 minor, qint64 build,
                         const QString &downloadAddress, const QString &headline, const QString &clickHint)
{
    // Zero padding gives " V7.21.03822" for 7, 21 and 3822, and turns a minor of 5 into "05".
    const QString version = QStringLiteral(" V%1.%2.%3")
                                .arg(major)
                                .arg(minor, 2, 10, QLatin1Char('0'))
                                .arg(build, 5, 10, QLatin1Char('0'));
    const QString address = downloadAddress.toHtmlEscaped();
    const QUrl url(downloadAddress, QUrl::StrictMode);
    // The link target is the encoded URL, while the visible text stays the address as received;
    // both are escaped for HTML.
    const QString link = IsOpenableLink(url) ? QStringLiteral("<a href=\"") +
                                                   url.toString(QUrl::FullyEncoded).toHtmlEscaped() +
                                                   QStringLiteral("\">") + address + QStringLiteral("</a>")
                                             : address;
    // The texts are joined rather than filled into place markers, so a "%1" in a headline stays
    // plain text.
    return QStringLiteral("<center><p><font size=\"5\" color=\"#001f00\"><b>") + headline.toHtmlEscaped() +
           QStringLiteral("</b><br/>") + (productKey + version).toHtmlEscaped() + QStringLiteral("<br/><br/>") +
           clickHint.toHtmlEscaped() + QStringLiteral("</font><br/><font size=\"5\" color=\"#1f0000\">") + link +
           QStringLiteral("</font><br/></p></center>");
}

QString NoticeBoxStyleSheet(bool large) { return large ? BoxStyleSheet(80, 30) : BoxStyleSheet(50, 20); }

QString CurrentVersionBoxStyleSheet(bool large) { return large ? BoxStyleSheet(110, 30) : BoxStyleSheet(80, 20); }

void SetDownloaderFactory(DownloaderFactory factory) { Factory() = std::move(factory); }

FileDownloader *MakeDownloader(const QUrl &url, QObject *parent)
{
    // An empty std::function tests false, which is how a null factory brings back the real
    // downloader.
    if (Factory())
        return Factory()(url, parent);
    return new FileDownloader(url, parent);
}

void SetDownloadClock(ElapsedClock clock) { Clock() = std::move(clock); }

double DownloadElapsedMs(double ticks) { return Clock() ? Clock()(ticks) : MP_TimerElapsedMs(ticks); }
