// Linked into every program of the sanitised build, so that tests, tools and the client need no environment of
// their own to run under the sanitisers (variables set by hand still take precedence).

extern "C" {

const char* __asan_default_options()
{
    // Qt and the crash handler install their own signal handlers; the crash-helper tests rely on ours running.
    return "allow_user_segv_handler=1:detect_stack_use_after_return=0:strict_string_checks=0";
}

const char* __lsan_default_options()
{
    return "suppressions=" CLIENT_LSAN_SUPPRESSIONS;
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
}
