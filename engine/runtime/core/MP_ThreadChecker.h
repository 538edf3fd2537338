// Hand-overs a thread checker cannot see on its own: ordering that a library
// built without the checker makes (Qt's blocking queued calls wait on its own
// futexes). The thread that hands memory over releases an address, the one
// that takes it acquires the same address afterwards; the checker then
// orders everything before the release before everything after the acquire.
// Outside a ThreadSanitizer build both are empty.
#pragma once

#if defined(__SANITIZE_THREAD__)
#define MP_THREAD_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define MP_THREAD_CHECKER 1
#endif
#endif

#ifdef MP_THREAD_CHECKER
#include <sanitizer/tsan_interface.h>
#define MP_HAND_OVER_RELEASE(address) __tsan_release(const_cast<void *>(static_cast<const volatile void *>(address)))
#define MP_HAND_OVER_ACQUIRE(address) __tsan_acquire(const_cast<void *>(static_cast<const volatile void *>(address)))
#else
#define MP_HAND_OVER_RELEASE(address) ((void)0)
#define MP_HAND_OVER_ACQUIRE(address) ((void)0)
#endif
