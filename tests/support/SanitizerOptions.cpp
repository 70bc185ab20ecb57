#ifdef __SANITIZE_ADDRESS__
/// The leak check at exit reads the thread-local storage of libraries loaded at run time, such as the database client,
/// through what it recorded of their allocation; that record can be stale by then and the check crashes. Without it the
/// check scans the threads' own storage only. Every test program links this file, whichever main it has.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

#ifdef __SANITIZE_THREAD__
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

/// Qt, the C++ runtime and the database client libraries are built without the sanitizer: what they read and write
/// through the C library is left out, so that their own threads (Qt's painting pool, the client's event thread) raise
/// nothing, while their locks still order our code. A report fails the test program, which would otherwise end with
/// success. The test servers are started by forking a program that already runs threads; the child only executes the
/// server.
extern "C" const char* __tsan_default_options() {
    return "ignore_noninstrumented_modules=1 suppressions=" NOVAPROX_TESTS_DIR
           "/tsan.supp second_deadlock_stack=1 die_after_fork=0 exitcode=66";
}

/// QProcess starts a program by a clone that shares the caller's memory until the program runs. The sanitizer's runtime
/// treats every clone as a fork and so unwinds the caller's state twice, once in the child that shares it, which
/// leaves the calling thread ignoring some of its accesses and locks afterwards and yields false reports. Such a
/// clone goes straight to the C library; any other to the sanitizer.
extern "C" int clone(int (*function)(void*), void* stack, int flags, void* argument, ...) {
    va_list rest;
    va_start(rest, argument);
    auto* parentThread = va_arg(rest, pid_t*);
    void* threadStorage = va_arg(rest, void*);
    auto* childThread = va_arg(rest, pid_t*);
    va_end(rest);
    using Clone = int (*)(int (*)(void*), void*, int, void*, pid_t*, void*, pid_t*);
    static const auto sanitized = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    static const auto plain = reinterpret_cast<Clone>(dlsym(dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD), "clone"));
    return ((flags & CLONE_VM) != 0 ? plain : sanitized)(function, stack, flags, argument, parentThread, threadStorage,
                                                         childThread);
}
#endif
