#include "platform/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace platform
{

CFontConfigurationLoader::CFontConfigurationLoader()
{
    // Without the thread (no resources for one), the first text reads it.
    try
    {
        m_Thread = std::thread([] { FcInit(); });
    }
    catch (const std::system_error &)
    {
    }
}

CFontConfigurationLoader::~CFontConfigurationLoader() { Wait(); }

void CFontConfigurationLoader::Wait()
{
    if (m_Thread.joinable())
        m_Thread.join();
}

} // namespace platform
