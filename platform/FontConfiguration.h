// The system's font configuration (its many configuration files and the
// caches of every installed font) is read once per process, when the first
// text is drawn: with the splash's message, which then waited for it. The
// loader reads it on a helper thread from the program's first line, while
// the application object connects to the display, so that the message finds
// it ready.
#pragma once

#include <thread>

namespace platform
{

class CFontConfigurationLoader
{
public:
    // Starts reading the configuration.
    CFontConfigurationLoader();
    // Waits for the reading to end.
    ~CFontConfigurationLoader();
    CFontConfigurationLoader(const CFontConfigurationLoader &) = delete;
    CFontConfigurationLoader &operator=(const CFontConfigurationLoader &) = delete;

    // Returns once the configuration is read. The first text drawn waits
    // here rather than read it a second time beside the helper: the library
    // lets both read, and keeps one.
    void Wait();

private:
    std::thread m_Thread;
};

} // namespace platform
