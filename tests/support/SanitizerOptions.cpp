#ifdef __SANITIZE_ADDRESS__
/// The leak check at exit reads the thread-local storage of libraries loaded at run time, such as the database client,
/// through what it recorded of their allocation; that record can be stale by then and the check crashes. Without it the
/// check scans the threads' own storage only. Every test program links this file, whichever main it has.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
