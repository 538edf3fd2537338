#include "app/download/FileDownloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace
{
bool IsFetchable(const QUrl &url)
{
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
           !url.host().isEmpty();
}
} // namespace

FileDownloader::FileDownloader(const QUrl &url, QObject *parent) : FileDownloader(url, SDownloadLimits(), parent) {}

FileDownloader::FileDownloader(const QUrl &url, const SDownloadLimits &limits, QObject *parent)
    : QObject(parent), m_Limits(limits)
{
    connect(&m_WebCtrl, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    m_Deadline.setSingleShot(true);
    connect(&m_Deadline, &QTimer::timeout, this, &FileDownloader::Abort);
    Start(url);
}

FileDownloader::FileDownloader(QObject *parent) : QObject(parent) {}

FileDownloader::~FileDownloader()
{
    // No signal may reach a half-destroyed object.
    m_WebCtrl.disconnect(this);
    m_Deadline.stop();
}

void FileDownloader::Start(const QUrl &url)
{
    if (!IsFetchable(url))
    {
        // No request at all; the signal still comes, after the caller has had
        // the chance to connect to it.
        QTimer::singleShot(0, this, [this] { Finish(QByteArray(), true); });
        return;
    }
    QNetworkRequest request(url);
    // Never follow a redirect from https to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(m_Limits.timeoutMs);
    if (!m_Limits.extraCaCertificates.isEmpty())
    {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(m_Limits.extraCaCertificates);
        request.setSslConfiguration(ssl);
    }
    m_pReply = m_WebCtrl.get(request);
    connect(m_pReply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // The announced length or the bytes so far: stop as soon as either
        // passes the limit, before the rest is buffered.
        if (received > m_Limits.maxBytes || total > m_Limits.maxBytes)
            Abort();
    });
    m_Deadline.start(m_Limits.timeoutMs);
}

void FileDownloader::Abort()
{
    if (m_bFinished || !m_pReply)
        return;
    m_bAborted = true;
    m_pReply->abort();
}

void FileDownloader::fileDownloaded(QNetworkReply *reply)
{
    if (!reply)
        return;
    reply->deleteLater();
    if (reply != m_pReply || m_bFinished)
        return;
    m_pReply = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool error = m_bAborted || reply->error() != QNetworkReply::NoError || status < 200 || status > 299;
    QByteArray data;
    if (!error)
    {
        data = reply->readAll();
        error = data.size() > m_Limits.maxBytes;
    }
    Finish(error ? QByteArray() : data, error);
}

void FileDownloader::Finish(const QByteArray &data, bool error)
{
    if (m_bFinished)
        return;
    m_bFinished = true;
    m_Deadline.stop();
    m_DownloadedData = data;
    m_bError = error;
    emit downloaded();
}
