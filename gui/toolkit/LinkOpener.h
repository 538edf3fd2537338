// Links in texts we show (help panes, information texts, downloaded news)
// may come from files or the network. Only web addresses are handed to the
// system: a "file:" or custom-scheme link could start a program or open a
// local file that the text's author chose.
#pragma once

#include <functional>

class QSize;
class QTextBrowser;
class QUrl;
class QWidget;

// The program's one way of handing an address to the desktop (the system's
// browser or its handler of a local file). Every opener below goes through
// it; tests install a fake so that nothing is started. Null brings back the
// desktop's handler.
using UrlOpener = std::function<bool(const QUrl &)>;
void SetUrlOpener(UrlOpener opener);
// Hands `url` to the installed opener unchecked: callers build the address
// themselves (a manual beside the program) or check it first.
bool OpenUrl(const QUrl &url);

// True for a valid http or https address.
bool IsOpenableLink(const QUrl &url);
// Opens an http or https address in the system's browser; refuses (and
// returns false for) every other link.
bool OpenExternalLink(const QUrl &url);
// Makes `browser` hand clicked links to OpenExternalLink instead of
// following them itself.
void OpenLinksSafely(QTextBrowser *browser);
// A read-only page view of a fixed size for a window's generated page: no
// context menu on it or its scroll bars, links opened as OpenLinksSafely does.
QTextBrowser *NewReadOnlyPageView(QWidget *parent, const QSize &size);
