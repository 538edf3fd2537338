#include "tests/support/FileSizeLimit.h"

#include <csignal>

namespace testsupport
{
COneMegabyteFiles::COneMegabyteFiles()
{
    getrlimit(RLIMIT_FSIZE, &m_Saved);
    m_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = m_Saved;
    small.rlim_cur = 1 << 20;
    setrlimit(RLIMIT_FSIZE, &small);
}

COneMegabyteFiles::~COneMegabyteFiles()
{
    setrlimit(RLIMIT_FSIZE, &m_Saved);
    std::signal(SIGXFSZ, m_OldHandler);
}
} // namespace testsupport
