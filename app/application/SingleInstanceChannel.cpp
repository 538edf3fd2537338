#include "app/application/SingleInstanceChannel.h"

#include "platform/LocalChannel.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QtEndian>

namespace
{
// A message is a 4-byte big-endian length and that many bytes of UTF-8. The
// limit is far above any command line and keeps a bad peer from making us
// allocate without end.
constexpr quint32 kMaxMessageBytes = 16u << 20;
// How long a second start waits for the running instance at each step.
constexpr int kHandOverMs = 5000;
// The answer of the running instance once a message is queued.
constexpr char kAck = '1';
} // namespace

CSingleInstanceChannel::CSingleInstanceChannel(const QString &key, QObject *parent) : QObject(parent)
{
    QString error;
    const QString folder = platform::PrivateSocketFolder(QStringLiteral("vornel"), error);
    if (folder.isEmpty()) {
        qDebug().noquote() << "Unable to create single instance." << error;
        return;
    }
    m_strServerPath = QDir(folder).filePath(key);

    // Finding a running instance and taking its place must not interleave
    // with another start doing the same; the lock goes with a crashed holder.
    QLockFile lock(m_strServerPath + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(kHandOverMs)) {
        qDebug().noquote() << "Unable to create single instance." << "the start lock is held";
        return;
    }

    auto client = std::make_unique<QLocalSocket>();
    client->connectToServer(m_strServerPath);
    if (client->waitForConnected(kHandOverMs) && platform::LocalPeerIsCurrentUser(client->socketDescriptor())) {
        m_bRunning = true;
        m_pClient = std::move(client);
        return;
    }
    client.reset();

    // Nobody answers: a socket left there belongs to a crashed instance.
    QLocalServer::removeServer(m_strServerPath);
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_pServer->listen(m_strServerPath)) {
        qDebug().noquote() << "Unable to create single instance." << m_pServer->errorString();
        delete m_pServer;
        m_pServer = nullptr;
        return;
    }
    connect(m_pServer, &QLocalServer::newConnection, this, &CSingleInstanceChannel::OnNewConnection);
}

CSingleInstanceChannel::~CSingleInstanceChannel() = default;

bool CSingleInstanceChannel::isListening() const
{
    return m_pServer && m_pServer->isListening();
}

bool CSingleInstanceChannel::sendMessage(const QString &text)
{
    if (!m_bRunning || !m_pClient)
        return false;
    const QByteArray bytes = text.toUtf8();
    if (static_cast<quint64>(bytes.size()) > kMaxMessageBytes)
        return false;
    QByteArray frame(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(bytes.size()), frame.data());
    frame += bytes;
    m_pClient->write(frame);
    while (m_pClient->bytesToWrite() > 0)
        if (!m_pClient->waitForBytesWritten(kHandOverMs))
            return false;
    // The running instance answers once the message is queued: only then may
    // this start end without the message being lost.
    if (!m_pClient->waitForReadyRead(kHandOverMs))
        return false;
    const bool received = m_pClient->read(1) == QByteArray(1, kAck);
    m_pClient->disconnectFromServer();
    return received;
}

void CSingleInstanceChannel::OnNewConnection()
{
    while (QLocalSocket *socket = m_pServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!platform::LocalPeerIsCurrentUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto pending = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, pending] { OnReadyRead(socket, *pending); });
        if (socket->bytesAvailable() > 0)
            OnReadyRead(socket, *pending);
    }
}

void CSingleInstanceChannel::OnReadyRead(QLocalSocket *socket, QByteArray &pending)
{
    pending += socket->readAll();
    while (pending.size() >= 4) {
        const quint32 length = qFromBigEndian<quint32>(pending.constData());
        if (length > kMaxMessageBytes) {
            socket->abort();
            return;
        }
        if (static_cast<quint64>(pending.size()) < 4u + length)
            return;
        m_Queue.push_back(QString::fromUtf8(pending.constData() + 4, static_cast<qsizetype>(length)));
        pending.remove(0, static_cast<qsizetype>(4 + length));
        socket->write(QByteArray(1, kAck));
        socket->flush();
        // Handed on from the event loop, not from inside this handler: a
        // socket does not report new data while its own handler runs, so a
        // receiver's modal dialog would hold back the next message.
        QMetaObject::invokeMethod(this, &CSingleInstanceChannel::DeliverQueued, Qt::QueuedConnection);
    }
}

void CSingleInstanceChannel::DeliverQueued()
{
    // Each message leaves the queue before it is handed on: a receiver that
    // runs a modal dialog lets the next message through from inside it (this
    // loop runs again there), and no message is handed on twice.
    while (!m_Queue.empty()) {
        const QString text = m_Queue.front();
        m_Queue.pop_front();
        emit messageAvailable(text);
    }
}
