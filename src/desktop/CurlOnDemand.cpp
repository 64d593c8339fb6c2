// libcurl and the libraries beneath it take a good share of the start to load, and only a request
// needs them. The game is therefore linked against these stand-ins for the calls that it makes:
// the first one opens libcurl, and each hands its arguments on. Without the library every call
// fails as libcurl's own do on a handle that could not be made.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include "desktop/OnDemand.h"

#include <cstdarg>

namespace {

constinit const skillet::OnDemandLibrary library("libcurl.so.4");

} // namespace

// The declarations are libcurl's, whose options are enumerations: to start reading the arguments
// after one is sound wherever libcurl itself runs, as it does the same.
#ifdef __clang__
#pragma clang diagnostic ignored "-Wvarargs"
#endif

// Each finds its namesake in the library once, the first time that it is called.
#define SKILLET_CURL_REAL(name) static auto* const real = library.find<decltype(name)>(#name)

extern "C" {

CURLcode curl_global_init(long flags) {
    SKILLET_CURL_REAL(curl_global_init);
    return real ? real(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init() {
    SKILLET_CURL_REAL(curl_easy_init);
    return real ? real() : nullptr;
}

CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...) {
    SKILLET_CURL_REAL(curl_easy_setopt);
    if (!real) return CURLE_FAILED_INIT;
    // The type of the one argument follows from the option's number, as libcurl itself reads it.
    va_list arguments;
    va_start(arguments, option);
    CURLcode result = CURLE_OK;
    // Where a large number is a long, its branch is the same as the first.
    if (option < CURLOPTTYPE_OBJECTPOINT) { // NOLINT(bugprone-branch-clone)
        result = real(easy, option, va_arg(arguments, long));
    } else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) {
        result = real(easy, option, va_arg(arguments, curl_off_t));
    } else {
        // Objects, functions and blobs alike.
        result = real(easy, option, va_arg(arguments, void*));
    }
    va_end(arguments);
    return result;
}

CURLcode curl_easy_getinfo(CURL* easy, CURLINFO info, ...) {
    SKILLET_CURL_REAL(curl_easy_getinfo);
    if (!real) return CURLE_FAILED_INIT;
    // Every kind of information is written through a pointer.
    va_list arguments;
    va_start(arguments, info);
    const CURLcode result = real(easy, info, va_arg(arguments, void*));
    va_end(arguments);
    return result;
}

void curl_easy_cleanup(CURL* easy) {
    SKILLET_CURL_REAL(curl_easy_cleanup);
    if (real) real(easy);
}

const char* curl_easy_strerror(CURLcode code) {
    SKILLET_CURL_REAL(curl_easy_strerror);
    return real ? real(code) : "libcurl cannot be loaded";
}

curl_header* curl_easy_nextheader(CURL* easy, unsigned int origin, int request,
                                  curl_header* previous) {
    SKILLET_CURL_REAL(curl_easy_nextheader);
    return real ? real(easy, origin, request, previous) : nullptr;
}

CURLM* curl_multi_init() {
    SKILLET_CURL_REAL(curl_multi_init);
    return real ? real() : nullptr;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* easy) {
    SKILLET_CURL_REAL(curl_multi_add_handle);
    return real ? real(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* easy) {
    SKILLET_CURL_REAL(curl_multi_remove_handle);
    return real ? real(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    SKILLET_CURL_REAL(curl_multi_perform);
    return real ? real(multi, running) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd* extra, unsigned int count, int milliseconds,
                          int* ready) {
    SKILLET_CURL_REAL(curl_multi_poll);
    return real ? real(multi, extra, count, milliseconds, ready) : CURLM_BAD_HANDLE;
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
    SKILLET_CURL_REAL(curl_multi_info_read);
    return real ? real(multi, left) : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
    SKILLET_CURL_REAL(curl_multi_cleanup);
    return real ? real(multi) : CURLM_BAD_HANDLE;
}

} // extern "C"
