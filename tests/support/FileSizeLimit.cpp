/*
 * Lowers the soft limit alone and keeps the hard one, so the destructor may raise it again without
 * privileges.
 */
#include "tests/support/FileSizeLimit.h"

#include <csignal>

namespace testsupport
{
CFileSizeLimit::CFileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &m_Saved);
    // Ignored before the limit drops and restored after it is lifted, so no write meets the limit
    // with the signal active.
    m_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = m_Saved;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
}

CFileSizeLimit::~CFileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_Saved);
    std::signal(SIGXFSZ, m_OldHandler);
}
} // namespace testsupport
