// The version information the maker's web site publishes, and the pieces the
// main window builds from it: the product key its entries are filed under,
// the comparable version number, the notice of a newer release and the box
// sheets. Also the two seams of the downloads: how a downloader is made and
// the clock that decides whether a reply came in time (tests replace both).
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class FileDownloader;
class QObject;

// The options key of the maker's web site. Empty (the default) means that
// the program asks the network for nothing at all.
extern const char *const kMakerSiteOption;
// Relative to the maker's site.
extern const char *const kVersionInformationPath;
extern const char *const kStatisticTextPath;

// The maker's site as the options hold it; invalid when none is set.
QUrl MakerSite();
// `relative` resolved below the maker's site (a site without a trailing
// slash counts as a folder); invalid when no site is set.
QUrl MakerSiteAddress(const QString &relative);

// This build: major 7, minor 21, build 3822.
constexpr qint64 kOwnVersionNumber = 702103822;
// (major × 1000 + minor) × 100000 + build, in 64 bits: from major 22 on the
// number no longer fits 32 bits, and such a release must still count as
// newer.
qint64 VersionNumber(qint64 major, qint64 minor, qint64 build);

// The translated product name and edition with every "#" removed: "#" would
// start a comment in the INI file whose keys begin with it.
QString UpdateProductKey();
// The key suffix of the news for a language: its own for German and French,
// the English one for every other language.
QString NewsKeySuffix(const QString &locale);

// The notice of a newer release. Everything that came from the network is
// escaped, and the download address becomes a link only when it is an http
// or https address (otherwise it shows as plain text).
QString UpdateNoticeHtml(const QString &productKey, qint64 major, qint64 minor, qint64 build,
                         const QString &downloadAddress, const QString &headline, const QString &clickHint);

// Sheets of the notice and news boxes and of the "current version" box,
// by whether the desktop is 3840 pixels wide or more.
QString NoticeBoxStyleSheet(bool large);
QString CurrentVersionBoxStyleSheet(bool large);

// Makes the downloaders of the main window; null brings back the real one.
using DownloaderFactory = std::function<FileDownloader *(const QUrl &url, QObject *parent)>;
void SetDownloaderFactory(DownloaderFactory factory);
FileDownloader *MakeDownloader(const QUrl &url, QObject *parent);

// Milliseconds since `ticks` (MP_TimerTicks) as the 2000 ms rule reads
// them; null brings back the engine's timer.
using ElapsedClock = std::function<double(double ticks)>;
void SetDownloadClock(ElapsedClock clock);
double DownloadElapsedMs(double ticks);
