#ifdef __SANITIZE_ADDRESS__
/// The leak check at exit reads the thread-local storage of libraries loaded at run time, such as the database client,
/// through what it recorded of their allocation; that record can be stale by then and the check crashes. Without it the
/// check scans the threads' own storage only. Every test program links this file, whichever main it has.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

#ifdef __SANITIZE_THREAD__
/// Qt, the C++ runtime and the database client libraries are built without the sanitizer: what they read and write
/// through the C library is left out, so that their own threads and locks, which the sanitizer cannot see whole, raise
/// nothing, while their locks still order our code. The suppressions name what remains wholly inside them. A report
/// fails the test program, which would otherwise end with success. The test servers are started by forking a program
/// that already runs threads; the child only executes the server.
extern "C" const char* __tsan_default_options() {
    return "ignore_noninstrumented_modules=1 suppressions=" NOVAPROX_TESTS_DIR
           "/tsan.supp second_deadlock_stack=1 die_after_fork=0 exitcode=66";
}
#endif
