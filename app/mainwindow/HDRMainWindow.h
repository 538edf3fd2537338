// Stand-in for the main window until the real one is built: it keeps what
// the start hands over and logs the messages of later starts, so the start
// sequence, the hand-over and the shut-down already run in their final order.
#pragma once

#include <QMainWindow>
#include <QString>

class HDRMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    HDRMainWindow(int openCLErrorFlag, const QString &arguments, const QString &systemName);

    int openCLErrorFlag() const { return m_iOpenCLErrorFlag; }
    const QString &startArguments() const { return m_strArguments; }
    const QString &systemName() const { return m_strSystemName; }

public slots:
    // The arguments of a later start, handed over by the application object.
    void receiveMessage(const QString &text);

private:
    int m_iOpenCLErrorFlag;
    QString m_strArguments;
    QString m_strSystemName;
};
