// What the window learns from the maker's site: the newest release and the
// news (versiondownload.ini), the statistic text, the welcome text's hash
// (welcome.ini), and the home page and logo links.
#include "mainwindow/HDRMainWindow.h"

#include "app/download/FileDownloader.h"
#include "app/options/RuntimeOptions.h"
#include "app/shellwindows/HDRWelcomeWindow.h"
#include "engine/runtime/core/MP_DeviceSettings.h"
#include "engine/runtime/core/MP_RunState.h"
#include "engine/runtime/core/MP_Timer.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/LinkOpener.h"
#include "gui/toolkit/MessageBox.h"
#include "gui/toolkit/PushButtons.h"
#include "gui/toolkit/SettingsFiles.h"
#include "mainwindow/ThemeIcon.h"
#include "mainwindow/UpdateInformation.h"
#include "platform/PlainIni.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QLabel>
#include <QSaveFile>
#include <QSettings>

#include <iostream>

namespace
{
// Replies that come later than this after the window was complete are not
// used: a notice must not pop up in the middle of the user's work.
constexpr double kTimelyMs = 2000.0;

bool IsLargeDesktop() { return MP_UI_GetScreenWidth() >= 3840; }

// The downloaded text followed by a line end, replacing the stored file only
// once it is completely written.
void StoreVersionText(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (MP_UI_GetDebugLevel() != 0)
        std::cout << "Writing File: " << path.toStdString() << std::endl;
    file.write((text + QLatin1Char('\n')).toUtf8());
    if (!file.commit())
        std::cout << "Cannot write " << path.toStdString() << std::endl;
}

// A link in a box's text goes to the program's one opener (http and https
// only), never straight to the desktop.
void RouteLinks(QMessageBox &box)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    label->setOpenExternalLinks(false);
    QObject::connect(label, &QLabel::linkActivated, label,
                     [](const QString &link) { (void)OpenExternalLink(QUrl(link, QUrl::StrictMode)); });
}

// Without a maker's site the home page and the logo lead nowhere: the click
// says so instead of opening an address that does not exist.
void SayNoHomepage(QWidget *parent)
{
    HDRMessageBox box(parent, QMessageBox::Information, HDRMainWindow::tr("Homepage"),
                      HDRMainWindow::tr("Keine Homepage eingestellt (web/makersite in options.ini)."), QString(),
                      HDRMainWindow::tr("Ok"));
    box.setTextFormat(Qt::PlainText);
    RunDialog(box);
}
} // namespace

void HDRMainWindow::StartDownloads()
{
    m_dInitialisationTicks = MP_TimerTicks();
    // Only a web site is asked, as only a web site opens as the home page:
    // the options may name a local file or inline data, and what comes back
    // is stored and shown.
    if (!IsOpenableLink(MakerSite()))
        return;
    const QUrl version = MakerSiteAddress(QString::fromLatin1(kVersionInformationPath));
    std::cout << "Starting Download " << version.toString().toStdString() << std::endl;
    m_pVersionDownloader = MakeDownloader(version, this);
    connect(m_pVersionDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedVersionText);

    const QUrl statistic = MakerSiteAddress(QString::fromLatin1(kStatisticTextPath));
    std::cout << "Starting Download " << statistic.toString().toStdString() << std::endl;
    m_pStatDownloader = MakeDownloader(statistic, this);
    connect(m_pStatDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedStatText);
}

void HDRMainWindow::getDownloadedVersionText()
{
    // 1. The key the entries are filed under, and the stored file.
    const QString key = UpdateProductKey();
    const QString path = settingsFolder() + QStringLiteral("versiondownload.ini");

    // 2./3. A late reply is not stored; the file of an earlier download is
    // evaluated instead.
    if (DownloadElapsedMs(m_dInitialisationTicks) > kTimelyMs)
        std::cout << "VersionText skipped (2000ms elapsed)" << std::endl;
    else
        StoreVersionText(path, m_pVersionDownloader ? QString::fromUtf8(m_pVersionDownloader->downloadedData())
                                                    : QString());

    // 4./5. Absent keys and values that are no numbers count as 0.
    m_sUpdateNotice.clear();
    m_sNewsText.clear();
    const QSettings ini(path, platform::PlainIniFormat());
    const qint64 major = ini.value(key + QStringLiteral("_major")).toLongLong();
    const qint64 minor = ini.value(key + QStringLiteral("_minor")).toLongLong();
    const qint64 build = ini.value(key + QStringLiteral("_build")).toLongLong();
    const QString address = ini.value(key + QStringLiteral("_win_url")).toString();

    // 6. The news of the current language, without a fallback.
    const QString newsKey = key + NewsKeySuffix(RuntimeOptions::Instance().m_strLocale);
    if (ini.contains(newsKey))
        m_sNewsText = ini.value(newsKey).toString();

    // 7./8. The notice of a newer release.
    const qint64 newest = VersionNumber(major, minor, build);
    std::cout << "|" << key.toStdString() << "| act: " << kOwnVersionNumber << " - dwn: " << newest << std::endl;
    if (newest > kOwnVersionNumber)
        m_sUpdateNotice = UpdateNoticeHtml(key, major, minor, build, address, tr("Eine neue Version ist verfügbar"),
                                           tr("Zum Download bitte den Link anklicken"));

    // 9./10.
    ShowUpdateInformation(false);
    if (logoButton)
        logoButton->setIcon(ThemeIcon(m_sNewsText.isEmpty() ? QStringLiteral("NeutralLogo")
                                                            : QStringLiteral("NeutralLogoNews")));
}

void HDRMainWindow::ShowUpdateInformation(bool userRequested)
{
    const bool large = IsLargeDesktop();
    QString text;
    QString sheet;
    if (!m_sUpdateNotice.isEmpty())
    {
        text = m_sUpdateNotice;
        sheet = NoticeBoxStyleSheet(large);
    }
    else if (userRequested)
    {
        text = QStringLiteral("<center><p><font size=\"5\" color=\"#001f00\">") +
               tr("Sie benutze die aktuelle Version") + QStringLiteral("</font></center>");
        sheet = CurrentVersionBoxStyleSheet(large);
    }
    else
        return;

    HDRMessageBox box(this, QMessageBox::Information, tr("Update-Information"), text, QString(), tr("Ok"));
    box.setTextFormat(Qt::RichText);
    box.setStyleSheet(sheet);
    RouteLinks(box);
    RunDialog(box);
}

void HDRMainWindow::updateCheckOnMenu()
{
    if (MakerSite().isValid())
    {
        ShowUpdateInformation(true);
        return;
    }
    // Without the maker's address nothing was ever asked: saying the
    // version is current would be a check that checked nothing.
    const QString text = QStringLiteral("<center><p><font size=\"5\" color=\"#001f00\">") +
                         tr("Keine Update-Adresse eingestellt (web/makersite in options.ini): es wurde nicht nach "
                            "Updates gesucht.")
                             .toHtmlEscaped() +
                         QStringLiteral("</font></center>");
    HDRMessageBox box(this, QMessageBox::Information, tr("Update-Information"), text, QString(), tr("Ok"));
    box.setTextFormat(Qt::RichText);
    box.setStyleSheet(CurrentVersionBoxStyleSheet(IsLargeDesktop()));
    RunDialog(box);
}

void HDRMainWindow::dravikLogo()
{
    if (m_sNewsText.isEmpty())
    {
        const QString site = homepageUrl();
        if (site.isEmpty())
            SayNoHomepage(this);
        else
            (void)OpenExternalLink(QUrl(site, QUrl::StrictMode));
        return;
    }
    // The news came from the network: shown as plain text, never as markup.
    HDRMessageBox box(this, QMessageBox::Information, tr("Neuigkeiten"), m_sNewsText, QString(), tr("Ok"));
    box.setTextFormat(Qt::PlainText);
    box.setStyleSheet(NoticeBoxStyleSheet(IsLargeDesktop()));
    RunDialog(box);
}

void HDRMainWindow::OpenHomepage()
{
    CountUsage("m_iHomepageOpened", 1);
    const QString site = homepageUrl();
    if (site.isEmpty())
    {
        SayNoHomepage(this);
        return;
    }
    QString address = tr("Homepage URL");
    address.replace(QStringLiteral("CODE_HOMEPAGEURL"), site, Qt::CaseInsensitive);
    if (OpenExternalLink(QUrl(address, QUrl::StrictMode)))
        return;
    // A refused address or a desktop without a browser would leave the click
    // without any visible effect.
    HDRMessageBox box(this, QMessageBox::Information, tr("Homepage"),
                      tr("Die Homepage kann nicht geöffnet werden: %1").arg(address), QString(), tr("Ok"));
    box.setTextFormat(Qt::PlainText);
    RunDialog(box);
}

void HDRMainWindow::homepage() { OpenHomepage(); }

QString HDRMainWindow::homepageUrl() const
{
    const QUrl site = MakerSite();
    return IsOpenableLink(site) ? site.toString(QUrl::FullyEncoded) : QString();
}

void HDRMainWindow::getDownloadedStatText()
{
    if (DownloadElapsedMs(m_dInitialisationTicks) > kTimelyMs)
    {
        std::cout << "StatText skipped (2000ms elapsed)" << std::endl;
        return;
    }
    const QByteArray data = m_pStatDownloader ? m_pStatDownloader->downloadedData() : QByteArray();
    std::cout << "---------- downloaded stat/*.txt ------------" << std::endl
              << QString::fromLatin1(data).toStdString() << std::endl
              << "------ end downloaded stat/*.txt ------------" << std::endl;
}

void HDRMainWindow::getDownloadedText()
{
    if (DownloadElapsedMs(m_dInitialisationTicks) > kTimelyMs)
        std::cout << "StatText skipped (2000ms elapsed)" << std::endl;
    else
        std::cout << "---------- downloaded stat/*.txt ------------" << std::endl;
}

void HDRMainWindow::getDownloadedWelcomeText()
{
    const QString path = settingsFolder() + QStringLiteral("welcome.ini");
    // The window's box when the window exists, else what it stored (a
    // missing key means it shows).
    const bool showAlways = m_pWelcomeWindow ? m_pWelcomeWindow->showAlwaysCheckBox()->isChecked()
                                             : QSettings(path, platform::PlainIniEditFormat())
                                                   .value(QStringLiteral("ShowAlways"), true)
                                                   .toBool();
    if (!showAlways && DownloadElapsedMs(m_dInitialisationTicks) > kTimelyMs)
    {
        std::cout << "Welcome Window skipped (2000ms elapsed)" << std::endl;
        return;
    }
    if (!m_pWelcomeDownloader)
        return;

    const QByteArray text = QString::fromUtf8(m_pWelcomeDownloader->downloadedData()).toUtf8();
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
    const QString stored = QSettings(path, platform::PlainIniEditFormat()).value(QStringLiteral("Hash")).toString();
    if (showAlways || hash != stored)
        WriteSettingsFile(path, [&hash](QSettings &settings) { settings.setValue(QStringLiteral("Hash"), hash); });
    else
        std::cout << "Welcome Window skipped (hash identical)" << std::endl;
}
