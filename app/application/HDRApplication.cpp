#include "app/application/HDRApplication.h"

#include "app/application/BusyInput.h"

#include "app/application/SingleInstanceChannel.h"
#include "engine/runtime/core/MP_RunState.h"
#include "gui/toolkit/DialogRunner.h"
#include "gui/toolkit/MainWindowServices.h"

#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSysInfo>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <new>
#include <typeinfo>

namespace
{
const char *const kClientVersion = "V7.21.03822";

// The readable name of a run-time type.
QByteArray typeName(const std::type_info &type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && demangled ? QByteArray(demangled.get()) : QByteArray(type.name());
}

} // namespace

HDRApplication::HDRApplication(int &argc, char **argv, const QString &singleInstanceKey) : QApplication(argc, argv)
{
    installEventFilter(this);
    m_pChannel = new CSingleInstanceChannel(singleInstanceKey, this);
    connect(m_pChannel, &CSingleInstanceChannel::messageAvailable, this, &HDRApplication::messageAvailable);
    if (!m_pChannel->isRunning() && !m_pChannel->isListening())
        return; // a first instance that cannot receive messages
    m_strSystemLine = tr("Betriebssystem") + QStringLiteral(": ") + QSysInfo::prettyProductName();
}

HDRApplication::~HDRApplication()
{
    removeEventFilter(this);
}

bool HDRApplication::isRunning() const
{
    return m_pChannel->isRunning();
}

bool HDRApplication::sendMessage(const QString &text)
{
    return m_pChannel->sendMessage(text);
}

bool HDRApplication::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        m_strOpenFileName = static_cast<QFileOpenEvent *>(event)->file();
        return true;
    }
    return QApplication::event(event);
}

bool HDRApplication::eventFilter(QObject *watched, QEvent *event)
{
    const bool answer = QObject::eventFilter(watched, event);
    return FilterBusyInput(event) || answer;
}

bool HDRApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc &e) {
        ReportFatalError(true, e.what(), receiver, event);
    } catch (const std::exception &e) {
        ReportFatalError(false, e.what(), receiver, event);
    } catch (...) {
        ReportFatalError(false, "unknown exception", receiver, event);
    }
    return false;
}

void HDRApplication::ReportFatalError(bool outOfMemory, const char *what, QObject *receiver, QEvent *event) noexcept
{
    try {
        // Filled now: the event and its receiver may be gone when the box
        // shows on the GUI thread.
        QString detail = QString::fromLocal8Bit(what);
        if (outOfMemory)
            detail = QString::fromLocal8Bit(
                QByteArray("Error ") + what + " sending event " +
                (event ? typeName(typeid(*event)) : QByteArray("(null)")) + " to object " +
                (receiver ? receiver->objectName().toLocal8Bit() : QByteArray()) + " (" +
                (receiver ? typeName(typeid(*receiver)) : QByteArray("(null)")) + ")");
        ShowFatalError(outOfMemory, detail);
    } catch (...) {
        // Out of memory even for the report: end the loop all the same.
        std::fputs("HDRApplication::notify(): an error while reporting an error\r\n", stdout);
        QCoreApplication::exit(0);
    }
}

void HDRApplication::ShowFatalError(bool outOfMemory, const QString &detail)
{
    std::printf("HDRApplication::notify(): %s\r\n", detail.toUtf8().constData());
    std::fflush(stdout);
    if (m_bReporting)
        return; // the first error's box is open and ends the event loop
    m_bReporting = true;

    auto report = [this, outOfMemory, detail] {
        try {
            // The open work first, while the program still can.
            bool saved = false;
            try {
                MainWindowServices &services = MainWindowServices::Get();
                saved = services.saveProjectToPath(RecoveryProjectPath(services.settingsFolder()));
            } catch (...) {
                saved = false;
            }
            const QString rn = QStringLiteral("\r\n");
            const QString savedNote = tr("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem "
                                         "nächsten regulären Programmstart automatisch geladen.");
            QString text = tr("Client Version") + QStringLiteral(": ") + QLatin1String(kClientVersion) +
                           QStringLiteral(" (64-Bit)") + rn + m_strSystemLine + rn + rn;
            if (outOfMemory) {
                text += tr("Ein schwerwiegender Speicherfehler ist aufgetreten") + rn + rn;
                if (saved)
                    text += savedNote + rn + rn;
                text += detail;
            } else {
                text += tr("Ein schwerwiegender Fehler ist aufgetreten");
                if (saved)
                    text += rn + rn + savedNote + rn + rn;
            }
            QMessageBox box;
            box.setText(text);
            RunDialog(box);
        } catch (...) {
            // Ending the program below is all that is left to do.
        }
        QCoreApplication::exit(0);
        m_bReporting = false;
    };
    // The box and the save belong to the GUI thread.
    if (QThread::currentThread() == thread())
        report();
    else
        QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
}

QString RecoveryProjectPath(const QString &settingsFolder)
{
    return settingsFolder + QStringLiteral("Recover") + QStringLiteral(".vornelProject");
}

QString RecoveryDataFolder(const QString &settingsFolder)
{
    return settingsFolder + QStringLiteral("Recover") + QStringLiteral(".vorneldata");
}
