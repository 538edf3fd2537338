// Child programs under the thread checker (ThreadSanitizer), for every
// program that links this library (the program, its helpers and every test
// program). QProcess starts a child with clone(CLONE_VM | CLONE_VFORK): until
// its exec the child runs in the parent's memory with the calling thread's
// checker state and never returns to restore it, so from then on the checker
// no longer orders that thread's hand-overs (every later band job it starts
// is reported as a race on the job's data). Here such a start becomes a
// fork, which the checker follows: the child runs the same function, and a
// pidfd is handed back as asked. Every other clone goes to the system's.
// Nothing calls into this file, so the build tells the linker to take it
// (platform/CMakeLists.txt); in other builds it is empty.

// Below the engine, so the test of engine/runtime/core/MP_ThreadChecker.h is
// repeated here.
#if defined(__SANITIZE_THREAD__)
#define PLATFORM_THREAD_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define PLATFORM_THREAD_CHECKER 1
#endif
#endif

#ifdef PLATFORM_THREAD_CHECKER
#include <dlfcn.h>
#include <sched.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdarg>

// What the linker is told to take.
extern "C" const int vornel_thread_checker_child_start = 1;

extern "C" int clone(int (*fn)(void *), void *stack, int flags, void *arg, ...)
{
    va_list rest;
    va_start(rest, arg);
    int *parentTid = va_arg(rest, int *);
    void *tls = va_arg(rest, void *);
    int *childTid = va_arg(rest, int *);
    va_end(rest);
    constexpr int vforkFlags = CLONE_VM | CLONE_VFORK;
    if ((flags & vforkFlags) != vforkFlags || (flags & ~(vforkFlags | CLONE_PIDFD | CSIGNAL)) != 0 ||
        (flags & CSIGNAL) != SIGCHLD) {
        using CloneFunction = int (*)(int (*)(void *), void *, int, void *, ...);
        static const CloneFunction systemClone = reinterpret_cast<CloneFunction>(dlsym(RTLD_NEXT, "clone"));
        return systemClone(fn, stack, flags, arg, parentTid, tls, childTid);
    }
    const pid_t pid = fork();
    if (pid == 0)
        _exit(fn(arg));
    if (pid < 0 || !(flags & CLONE_PIDFD))
        return pid;
    const int pidfd = (int)syscall(SYS_pidfd_open, pid, 0);
    if (pidfd < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    *parentTid = pidfd;
    return pid;
}
#endif
