// Built into every program of a sanitizer or fuzzing build: the options that make
// each sanitizer fail loudly, and the leak suppressions of the repository, so that
// test discovery, tests and fuzzers all run with them without a word of environment.
// An environment variable of the same name still overrides them.

extern "C" {

const char* __asan_default_options() {
    return "detect_leaks=1:strict_string_checks=1:check_initialization_order=1";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

const char* __lsan_default_options() {
    return "suppressions=" QUARN_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

} // extern "C"
