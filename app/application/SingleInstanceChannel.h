// One running program per user. The first start listens on a local socket in
// a folder private to the user; a later start finds it there, hands over its
// arguments and ends. Only peers of the same user are heard, and every
// message is queued, so two quick second starts both arrive, in order, once.
#pragma once

#include <QObject>
#include <QString>

#include <deque>
#include <memory>

class QLocalServer;
class QLocalSocket;

class CSingleInstanceChannel : public QObject
{
    Q_OBJECT

public:
    // `key` names the socket inside the private folder.
    explicit CSingleInstanceChannel(const QString &key, QObject *parent = nullptr);
    ~CSingleInstanceChannel() override;

    // Another instance of this user answered at construction.
    bool isRunning() const { return m_bRunning; }
    // This instance receives the messages of later starts.
    bool isListening() const;
    // The socket's path (empty when the private folder could not be had).
    const QString &serverPath() const { return m_strServerPath; }

    // Second instance: hands `text` to the running instance and waits until
    // it has it. False when no instance runs or the hand-over failed.
    bool sendMessage(const QString &text);

signals:
    // Once per message, in the order of arrival.
    void messageAvailable(const QString &text);

private:
    void OnNewConnection();
    void OnReadyRead(QLocalSocket *socket, QByteArray &pending);
    void DeliverQueued();

    QString m_strServerPath;
    bool m_bRunning = false;
    QLocalServer *m_pServer = nullptr;
    std::unique_ptr<QLocalSocket> m_pClient; // second instance: the connection found at start
    std::deque<QString> m_Queue;
};
