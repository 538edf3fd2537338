// Links in texts we show (help panes, information texts, downloaded news)
// may come from files or the network. Only web addresses are handed to the
// system: a "file:" or custom-scheme link could start a program or open a
// local file that the text's author chose.
#pragma once

class QTextBrowser;
class QUrl;

// True for a valid http or https address.
bool IsOpenableLink(const QUrl &url);
// Opens an http or https address in the system's browser; refuses (and
// returns false for) every other link.
bool OpenExternalLink(const QUrl &url);
// Makes `browser` hand clicked links to OpenExternalLink instead of
// following them itself.
void OpenLinksSafely(QTextBrowser *browser);
