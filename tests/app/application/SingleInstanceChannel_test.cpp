// Delivery inside one process: a receiver that runs a modal loop still gets
// the next message, once, in order.
#include <gtest/gtest.h>

#include "app/application/SingleInstanceChannel.h"
#include "tests/app/application/TestApplication.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocalSocket>
#include <QtEndian>

#include <functional>

namespace SingleInstanceChannel_test
{
namespace
{
QByteArray Frame(const QByteArray &text)
{
    QByteArray frame(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(text.size()), frame.data());
    return frame + text;
}

void WaitFor(const std::function<bool()> &done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
} // namespace

TEST(SingleInstanceChannelTest, NextMessageArrivesDuringAReceiversModalLoop)
{
    TestApplication();
    CSingleInstanceChannel channel(QStringLiteral("CHANNEL_TEST_KEY"));
    ASSERT_TRUE(channel.isListening());

    QLocalSocket sender;
    sender.connectToServer(channel.serverPath());
    ASSERT_TRUE(sender.waitForConnected(5000));

    QStringList seen;
    QObject::connect(&channel, &CSingleInstanceChannel::messageAvailable, [&](const QString &text) {
        seen << "begin " + text;
        if (text == "first") {
            // As a modal dialog would: an event loop of its own, in which
            // the second message is sent and must arrive.
            sender.write(Frame("second"));
            sender.flush();
            WaitFor([&] { return seen.contains("begin second"); });
        }
        seen << "end " + text;
    });
    // Split across writes: a message is handed on only when it is whole.
    const QByteArray first = Frame("first");
    sender.write(first.left(3));
    sender.flush();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(seen.isEmpty());
    sender.write(first.mid(3));
    sender.flush();
    WaitFor([&] { return seen.size() >= 4; });
    EXPECT_EQ(seen, QStringList({"begin first", "begin second", "end second", "end first"}));
}

TEST(SingleInstanceChannelTest, OversizedLengthDropsThePeer)
{
    TestApplication();
    CSingleInstanceChannel channel(QStringLiteral("CHANNEL_TEST_KEY_2"));
    QLocalSocket sender;
    sender.connectToServer(channel.serverPath());
    ASSERT_TRUE(sender.waitForConnected(5000));
    int messages = 0;
    QObject::connect(&channel, &CSingleInstanceChannel::messageAvailable, [&] { ++messages; });
    QByteArray header(4, '\0');
    qToBigEndian<quint32>(0x7fffffffu, header.data());
    sender.write(header);
    sender.flush();
    WaitFor([&] { return sender.state() == QLocalSocket::UnconnectedState; });
    EXPECT_EQ(sender.state(), QLocalSocket::UnconnectedState);
    EXPECT_EQ(messages, 0);
}

} // namespace SingleInstanceChannel_test
