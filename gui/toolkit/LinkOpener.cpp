/*
 * Filters clicked links down to web addresses and passes them to one replaceable opener. A click
 * in a prepared browser runs through OpenExternalLink, which checks the address, and then OpenUrl,
 * which does not.
 */
#include "gui/toolkit/LinkOpener.h"

#include "gui/toolkit/HandlerGuard.h"

#include <QDesktopServices>
#include <QScrollBar>
#include <QSize>
#include <QTextBrowser>
#include <QUrl>

#include <utility>

namespace
{
// Set on the GUI thread only (at start and by tests).
UrlOpener &InstalledOpener()
{
    static UrlOpener opener;
    return opener;
}
} // namespace

void SetUrlOpener(UrlOpener opener) { InstalledOpener() = std::move(opener); }

bool OpenUrl(const QUrl &url)
{
    const UrlOpener &opener = InstalledOpener();
    // An empty std::function tests false, which is how a null opener falls back to the desktop.
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

bool IsOpenableLink(const QUrl &url)
{
    // Requiring a host turns away relative links and bare anchors such as "#top".
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool OpenExternalLink(const QUrl &url)
{
    if (!IsOpenableLink(url))
        return false;
    return OpenUrl(url);
}

void OpenLinksSafely(QTextBrowser *browser)
{
    if (!browser)
        return;
    // The browser itself follows no link: neither internal anchors into other
    // documents nor external ones.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    // With link following off, anchorClicked is still emitted, so this handler decides alone. The
    // browser is also the context object, so the connection ends with it.
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [](const QUrl &url) {
        RunGuarded("OpenLinksSafely", [&url] { OpenExternalLink(url); });
    });
}

QTextBrowser *NewReadOnlyPageView(QWidget *parent, const QSize &size)
{
    auto *view = new QTextBrowser(parent);
    view->setReadOnly(true);
    view->setFixedSize(size);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    view->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    OpenLinksSafely(view);
    return view;
}
