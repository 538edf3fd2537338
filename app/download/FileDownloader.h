// Fetches one web resource in the background and keeps its bytes. The
// request starts in the constructor; `downloaded()` is emitted exactly once,
// on success and on every failure alike. Only https addresses are fetched,
// within a size and a time limit; on any failure (refused address, network
// error, a status outside 200-299, too large, too slow) the data stays empty
// and hasError() is true, so an error page never reads as the resource.
#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslCertificate>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

struct SDownloadLimits
{
    // The texts we fetch are small pages; anything larger is not one of them.
    qint64 maxBytes = 4 * 1024 * 1024;
    // For the whole request, connection and handshake included.
    int timeoutMs = 30000;
    // Trusted besides the system's authorities (a test's own loopback server).
    QList<QSslCertificate> extraCaCertificates;
};

class FileDownloader : public QObject
{
    Q_OBJECT

public:
    explicit FileDownloader(const QUrl &url, QObject *parent = nullptr);
    FileDownloader(const QUrl &url, const SDownloadLimits &limits, QObject *parent = nullptr);
    ~FileDownloader() override;

    // Empty until the reply has arrived, and after any failure.
    QByteArray downloadedData() const { return m_DownloadedData; }
    bool hasError() const { return m_bError; }
    bool isFinished() const { return m_bFinished; }

signals:
    void downloaded();

protected:
    // For stand-ins that deliver their bytes without a request: nothing is
    // fetched until a subclass calls Finish.
    explicit FileDownloader(QObject *parent);
    // Keeps the bytes and the error flag and emits downloaded(), once.
    void Finish(const QByteArray &data, bool error);

private slots:
    void fileDownloaded(QNetworkReply *reply);

private:
    void Start(const QUrl &url);
    void Abort();

    QNetworkAccessManager m_WebCtrl;
    SDownloadLimits m_Limits;
    QByteArray m_DownloadedData;
    QNetworkReply *m_pReply = nullptr;
    QTimer m_Deadline;
    bool m_bError = false;
    bool m_bFinished = false;
    // Set before an abort, so the reply's end reads as a failure.
    bool m_bAborted = false;
};
