// The program's application object: one running instance per user with a
// channel for the arguments of a second start, the input filter of the
// engine's busy state, and the last catcher of exceptions out of event
// handlers (it saves the open work as a recovery project).
#pragma once

#include <QApplication>
#include <QString>

class CSingleInstanceChannel;

class HDRApplication : public QApplication
{
    Q_OBJECT

public:
    HDRApplication(int &argc, char **argv, const QString &singleInstanceKey);
    ~HDRApplication() override;

    // Another instance of this user was running at construction.
    bool isRunning() const;
    // Second instance: hands `text` to the running one. False when none runs.
    bool sendMessage(const QString &text);

    // The file name of the last file-open event (empty at first).
    const QString &openFileName() const { return m_strOpenFileName; }
    // "Betriebssystem: <system name>"; empty when the channel could not be made.
    const QString &systemLine() const { return m_strSystemLine; }

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool notify(QObject *receiver, QEvent *event) override;

signals:
    // Once per message of a later start, in order.
    void messageAvailable(const QString &text);

private:
    void ReportFatalError(bool outOfMemory, const char *what, QObject *receiver, QEvent *event) noexcept;
    void ShowFatalError(bool outOfMemory, const QString &detail);

    QString m_strOpenFileName;
    QString m_strSystemLine;
    CSingleInstanceChannel *m_pChannel = nullptr;
    bool m_bReporting = false; // a fatal error's box is open
};

// The project a serious error saves the open work to, in `settingsFolder`
// (ending with "/"), and its data folder; the next start offers to load it.
QString RecoveryProjectPath(const QString &settingsFolder);
QString RecoveryDataFolder(const QString &settingsFolder);
