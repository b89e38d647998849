// Preloaded into the program (LD_PRELOAD), it writes one line per call of getenv, setenv,
// unsetenv, putenv and clearenv to the file named by HUEMILL_ENVIRONMENT_TRACE: the calling
// thread's id, "read" or "write", and the variable. A write logs a line before and after it, so
// that a read on another thread logged between the two overlapped it. A read on any thread but
// the main one also pauses that thread a little, and a thread that starts another pauses too, so
// that the new thread reads at once and its reads spread over the rest of the start-up whatever
// the timing: a change on one thread while another reads falls between that thread's reads
// every time, not only when the turns happen to fall so.
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

int traceFile = -1;
// Fontconfig's loading, some 230 reads, spreads over some 50 ms.
constexpr useconds_t kPauseMicroseconds = 200;
// Long enough for a new thread to make its first reads.
constexpr useconds_t kStartPauseMicroseconds = 2000;

template<typename Function> Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void trace(const char* what, const char* name) {
    if (traceFile < 0)
        return;
    char line[256];
    const int length = std::snprintf(line, sizeof line, "%d %s %.*s\n", static_cast<int>(gettid()),
        what, static_cast<int>(std::strcspn(name ? name : "", "=")), name ? name : "");
    // One write of a short line to a file opened for appending lands whole, in call order.
    if (length > 0) [[maybe_unused]]
        const auto written = write(traceFile, line,
            static_cast<std::size_t>(length) < sizeof line ? static_cast<std::size_t>(length)
                                                           : sizeof line - 1);
}

// Before main, on the only thread there is.
__attribute__((constructor)) void openTrace() {
    const char* path = next<char* (*)(const char*)>("getenv")("HUEMILL_ENVIRONMENT_TRACE");
    if (path)
        traceFile = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
}

} // namespace

extern "C" {

char* getenv(const char* name) {
    static const auto real = next<char* (*)(const char*)>("getenv");
    trace("read", name);
    char* const value = real(name);
    if (gettid() != getpid())
        usleep(kPauseMicroseconds);
    return value;
}

int setenv(const char* name, const char* value, int overwrite) {
    static const auto real = next<int (*)(const char*, const char*, int)>("setenv");
    trace("write", name);
    const int result = real(name, value, overwrite);
    trace("written", name);
    return result;
}

int unsetenv(const char* name) {
    static const auto real = next<int (*)(const char*)>("unsetenv");
    trace("write", name);
    const int result = real(name);
    trace("written", name);
    return result;
}

int putenv(char* text) {
    static const auto real = next<int (*)(char*)>("putenv");
    trace("write", text);
    const int result = real(text);
    trace("written", text);
    return result;
}

int pthread_create(
    pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*), void* argument) {
    static const auto real
        = next<int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*)>(
            "pthread_create");
    const int result = real(thread, attributes, start, argument);
    usleep(kStartPauseMicroseconds);
    return result;
}

int clearenv() {
    static const auto real = next<int (*)()>("clearenv");
    trace("write", "");
    const int result = real();
    trace("written", "");
    return result;
}
}
