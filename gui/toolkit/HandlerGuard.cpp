/*
 * Runs a callback behind catch-all handlers, logs what escapes it and leaves the message box for a
 * std::exception to a later turn of the event loop.
 */
#include "gui/toolkit/HandlerGuard.h"

#include "gui/toolkit/MessageBoxes.h"

#include <QCoreApplication>
#include <QString>
#include <QTimer>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace
{
void ShowLater(const std::string &text)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // The text is copied into the lambda because the exception is gone when the timer fires.
    QTimer::singleShot(0, app, [text] { ShowCriticalError(std::runtime_error(text)); });
}
} // namespace

void RunGuarded(const char *where, const std::function<void()> &body) noexcept
{
    try
    {
        body();
    }
    catch (const std::exception &e)
    {
        std::printf("%s: exception caught: %s\r\n", where, e.what());
        try
        {
            ShowLater(e.what());
        }
        catch (...)
        {
            // Out of memory while reporting: the log line above must do.
        }
    }
    catch (...)
    {
        std::printf("%s: unknown exception caught\r\n", where);
    }
}
