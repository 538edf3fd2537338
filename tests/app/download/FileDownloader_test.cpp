// The downloader against servers on this machine only: an HTTPS server on
// the loopback address with a test certificate, and ports nobody answers.
#include "app/download/FileDownloader.h"

#include "tests/app/download/LoopbackCertificate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

namespace
{
// QCoreApplication keeps references to argc and argv, so both are static and live as long as it
// does. The first call creates the one instance the process may have; sockets, timers and event
// loops depend on it, which is why the tests call this first.
QCoreApplication &App()
{
    static int argc = 1;
    static char name[] = "app_download_tests";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    return *app;
}

// Serves both sides: the server presents it, and Download adds it to the accepted authorities.
QSslCertificate Certificate() { return QSslCertificate(QByteArray(kLoopbackCertificate), QSsl::Pem); }

// Answers each request in the way the test asks for.
class CLoopbackHttpsServer : public QTcpServer
{
public:
    enum EAnswer
    {
        eBody,        // 200 with the body
        eNotFound,    // 404 with an error page
        eLargeSized,  // 200 announcing and sending more than the limit
        eLargeStream, // 200 without a length, streaming more than the limit
        eSilent,      // accepts, shakes hands, never answers
    };

    explicit CLoopbackHttpsServer(EAnswer answer) : m_Answer(answer)
    {
        // Without a port argument the system picks a free one, so runs do not collide. Url() reads
        // it back.
        listen(QHostAddress::LocalHost);
    }

    QUrl Url() const { return QUrl(QStringLiteral("https://127.0.0.1:%1/news.html").arg(serverPort())); }

    QByteArray m_Body = "<p>News of the day</p>";
    int m_iRequests = 0;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // The server is the parent, so sockets still open at the end of a test are deleted with
        // it.
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor))
            return;
        socket->setLocalCertificate(Certificate());
        socket->setPrivateKey(QSslKey(QByteArray(kLoopbackKey), QSsl::Rsa, QSsl::Pem));
        // The buffer has to outlive this function because the readyRead handler keeps filling it.
        // It is freed together with its socket.
        auto *request = new QByteArray;
        connect(socket, &QObject::destroyed, [request] { delete request; });
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, request] {
            request->append(socket->readAll());
            // A request may arrive in several pieces; the blank line after the headers marks its
            // end.
            if (!request->contains("\r\n\r\n"))
                return;
            request->clear();
            // Counted before answering, so silent servers count their requests too. A client that
            // gives up during the handshake never gets this far.
            ++m_iRequests;
            Answer(socket);
        });
        // Comes last, because the handshake needs the certificate and key, and the handler must be
        // connected before decrypted data arrives.
        socket->startServerEncryption();
    }

private:
    void Answer(QSslSocket *socket)
    {
        // 256 KiB, four times the 64 KiB limit that the failure test sets.
        const QByteArray big(256 * 1024, 'x');
        switch (m_Answer)
        {
        case eBody:
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                          QByteArray::number(m_Body.size()) + "\r\nConnection: close\r\n\r\n" + m_Body);
            break;
        case eNotFound:
            // The length matches the page: 13 characters of markup plus the line break make 15.
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 15\r\nConnection: close\r\n\r\n<h1>Gone</h1>\r\n");
            break;
        case eLargeSized:
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(big.size()) +
                          "\r\nConnection: close\r\n\r\n" + big);
            break;
        case eLargeStream:
            // With no length given, the closing connection marks the end of the body, so the
            // excess can only be noticed by counting the bytes received.
            socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big);
            break;
        case eSilent:
            // Returns instead of breaking, which skips the disconnect below. The connection stays
            // open and the client has to end the wait itself.
            return;
        }
        // Closes only after the pending data has been written, so large answers are not cut off
        // here.
        socket->disconnectFromHost();
    }

    EAnswer m_Answer;
};

// The time stays 0 if no signal came, so it means something only together with the emitted count.
struct SRun
{
    int emitted = 0;
    QByteArray data;
    bool error = false;
    qint64 ms = 0;
};

// Runs one download to its end (at most 10 s), then waits a little longer
// to see that the signal does not come twice.
SRun Download(const QUrl &url, SDownloadLimits limits = SDownloadLimits(), bool trustServer = true)
{
    App();
    // The limits were passed by value, so the caller's copy does not gain the certificate.
    if (trustServer)
        limits.extraCaCertificates << Certificate();
    SRun run;
    QElapsedTimer clock;
    clock.start();
    FileDownloader downloader(url, limits);
    EXPECT_TRUE(downloader.downloadedData().isEmpty()) << "nothing before the signal";
    QEventLoop loop;
    // Connected after construction, so even an address refused at once has to be reported later,
    // from the event loop, to be counted.
    QObject::connect(&downloader, &FileDownloader::downloaded, [&] {
        ++run.emitted;
        run.ms = clock.elapsed();
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    // A second signal in this extra time would still raise the count, even though it also ends the
    // loop early.
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    run.data = downloader.downloadedData();
    run.error = downloader.hasError();
    return run;
}
} // namespace

TEST(FileDownloader, ReceivesTheBody)
{
    App();
    CLoopbackHttpsServer server(CLoopbackHttpsServer::eBody);
    ASSERT_TRUE(server.isListening());
    const SRun run = Download(server.Url());
    EXPECT_EQ(run.emitted, 1);
    EXPECT_FALSE(run.error);
    EXPECT_EQ(run.data, server.m_Body);
    EXPECT_EQ(server.m_iRequests, 1);
}

TEST(FileDownloader, FailuresLeaveTheDataEmptyAndSignalOnce)
{
    App();
    struct SCase
    {
        CLoopbackHttpsServer::EAnswer answer;
        const char *why;
    };
    const SCase cases[] = {
        {CLoopbackHttpsServer::eNotFound, "an error page is not the resource"},
        {CLoopbackHttpsServer::eLargeSized, "announced length over the limit"},
        {CLoopbackHttpsServer::eLargeStream, "streamed bytes over the limit"},
        {CLoopbackHttpsServer::eSilent, "no answer within the time limit"},
    };
    for (const SCase &c : cases)
    {
        CLoopbackHttpsServer server(c.answer);
        ASSERT_TRUE(server.isListening());
        SDownloadLimits limits;
        limits.maxBytes = 64 * 1024;
        limits.timeoutMs = 500;
        const SRun run = Download(server.Url(), limits);
        EXPECT_EQ(run.emitted, 1) << c.why;
        EXPECT_TRUE(run.error) << c.why;
        EXPECT_TRUE(run.data.isEmpty()) << c.why;
        // Well below the 10 s cap of Download, so the silent server's case must have ended through
        // its own 500 ms limit.
        EXPECT_LT(run.ms, 5000) << c.why;
    }
}

TEST(FileDownloader, AnUntrustedCertificateIsAFailure)
{
    App();
    CLoopbackHttpsServer server(CLoopbackHttpsServer::eBody);
    ASSERT_TRUE(server.isListening());
    // Leaves the test certificate out of the accepted ones; everything else matches the successful
    // download.
    const SRun run = Download(server.Url(), SDownloadLimits(), false);
    EXPECT_EQ(run.emitted, 1);
    EXPECT_TRUE(run.error);
    EXPECT_TRUE(run.data.isEmpty());
    EXPECT_EQ(server.m_iRequests, 0) << "the request never left the handshake";
}

TEST(FileDownloader, UnreachableServer)
{
    App();
    // A loopback port that was just free: nobody listens there.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    // Read before closing, because a closed server reports port 0.
    const quint16 port = probe.serverPort();
    probe.close();
    const SRun run = Download(QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(port)));
    EXPECT_EQ(run.emitted, 1);
    EXPECT_TRUE(run.error);
    EXPECT_TRUE(run.data.isEmpty());
}

TEST(FileDownloader, OnlyHttpsAddressesAreFetched)
{
    App();
    // A real listener, so that a plain HTTP request would be noticed. Its signal is delivered by
    // the event loop that Download runs.
    QTcpServer plain;
    ASSERT_TRUE(plain.listen(QHostAddress::LocalHost));
    int connections = 0;
    QObject::connect(&plain, &QTcpServer::newConnection, [&] { ++connections; });
    // Besides the two other schemes, an empty address and an HTTPS one without a host must fail in
    // the same way, with one signal and no data.
    for (const QString &address : {QStringLiteral("http://127.0.0.1:%1/news.html").arg(plain.serverPort()),
                                   QStringLiteral("file:///etc/hostname"), QString(), QStringLiteral("https://")})
    {
        const SRun run = Download(QUrl(address));
        EXPECT_EQ(run.emitted, 1) << address.toStdString();
        EXPECT_TRUE(run.error) << address.toStdString();
        EXPECT_TRUE(run.data.isEmpty()) << address.toStdString();
    }
    EXPECT_EQ(connections, 0) << "no request was made";
}
