#include "gui/toolkit/LinkOpener.h"

#include "gui/toolkit/HandlerGuard.h"

#include <QDesktopServices>
#include <QTextBrowser>
#include <QUrl>

bool IsOpenableLink(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool OpenExternalLink(const QUrl &url)
{
    if (!IsOpenableLink(url))
        return false;
    return QDesktopServices::openUrl(url);
}

void OpenLinksSafely(QTextBrowser *browser)
{
    if (!browser)
        return;
    // The browser itself follows no link: neither internal anchors into other
    // documents nor external ones.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [](const QUrl &url) {
        RunGuarded("OpenLinksSafely", [&url] { OpenExternalLink(url); });
    });
}
