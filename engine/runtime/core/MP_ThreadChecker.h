// Whether this build runs under the thread checker (ThreadSanitizer): the
// band pool and the tests ask, to keep out what the checker cannot follow
// and to plant what it must find. Our own hand-overs use standard mutexes,
// condition variables and atomics, which the checker sees without help (the
// wait for the GUI thread too: see CallOnGuiThreadAndWait).
#pragma once

#if defined(__SANITIZE_THREAD__)
#define MP_THREAD_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define MP_THREAD_CHECKER 1
#endif
#endif
