#include "platform/host_bond.h"

#include <csignal>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

void keepWithHost(qint64) {}

void endWithHost() {
#ifdef Q_OS_LINUX
    const pid_t host = ::getppid();
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The host may have gone before the signal was asked for.
    if (::getppid() != host) ::raise(SIGTERM);
#endif
}
