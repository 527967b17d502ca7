// Default options of the sanitizer runtimes, linked into every program of the
// sanitizer and fuzzing builds. The runtimes call these functions at start-up;
// the environment (ASAN_OPTIONS, UBSAN_OPTIONS, LSAN_OPTIONS) still wins.

extern "C" {

// Stop at the first error with a status of its own (86), so a test that
// expects the program's own failure status 1 cannot take a report for it;
// check for leaks at exit.
// intercept_tls_get_addr=0: GCC 12's leak checker reads the dynamic TLS
// entries that libraries loaded and unloaded at run time (Qt plugins) leave
// behind as if they were live and its thread tracer crashes on them; the
// static TLS and the stacks are still scanned.
const char* __asan_default_options()
{
    return "exitcode=86:halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_init_order=1:"
           "check_initialization_order=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0";
}

// Undefined behaviour fails the program too (the build also passes
// -fno-sanitize-recover=undefined), with the stack that led to it.
const char* __ubsan_default_options()
{
    return "exitcode=86:halt_on_error=1:print_stacktrace=1";
}

// Leaks inside the system libraries we load (not in our code) are listed,
// each with its reason, in sanitizers/lsan.supp.
const char* __lsan_default_options()
{
    return "suppressions=" SONAVEX_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

}
