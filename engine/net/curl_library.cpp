/*
 * Loads libcurl at run time and hands out a table of its functions. Curl runs Open once: it opens
 * the shared object, binds every table entry by symbol name, then starts the library globally.
 * Callers get either a complete, initialised table or a null pointer, so they test that pointer
 * alone and not single entries.
 */
#include "engine/net/curl_library.h"

#include <dlfcn.h>

#include <optional>
#include <type_traits>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

// A bare file name, so the dynamic loader looks for it in its usual search paths.
constexpr const char* kLibraryFile = "libcurl.so.4";

std::optional<CurlLibrary> Open() {
    // RTLD_NOW resolves the library's symbols here, so an unresolved one fails this call and not a
    // later request. RTLD_LOCAL keeps them from serving libraries loaded afterwards.
    void* handle = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        Log::Error(std::string("Web requests are off: ") + (why ? why : kLibraryFile));
        return std::nullopt;
    }
    CurlLibrary library{};
    bool complete = true;
    auto bind = [&](auto& function, const char* name) {
        // The cast takes its type from the table entry itself, so the signature comes from the
        // curl headers. A missing name only clears complete, and the remaining names are still
        // tried, so the log lists each one that is absent.
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        if (!function) {
            Log::Error(std::string("Web requests are off: ") + kLibraryFile + " has no " + name);
            complete = false;
        }
    };
    bind(library.easy_init, "curl_easy_init");
    bind(library.easy_cleanup, "curl_easy_cleanup");
    bind(library.easy_setopt, "curl_easy_setopt");
    bind(library.easy_getinfo, "curl_easy_getinfo");
    bind(library.easy_strerror, "curl_easy_strerror");
    bind(library.multi_init, "curl_multi_init");
    bind(library.multi_cleanup, "curl_multi_cleanup");
    bind(library.multi_add_handle, "curl_multi_add_handle");
    bind(library.multi_remove_handle, "curl_multi_remove_handle");
    bind(library.multi_perform, "curl_multi_perform");
    bind(library.multi_info_read, "curl_multi_info_read");
    bind(library.multi_strerror, "curl_multi_strerror");
    bind(library.url, "curl_url");
    bind(library.url_cleanup, "curl_url_cleanup");
    bind(library.url_set, "curl_url_set");
    bind(library.url_get, "curl_url_get");
    bind(library.url_strerror, "curl_url_strerror");
    bind(library.free, "curl_free");
    decltype(&curl_global_init) globalInit = nullptr;
    bind(globalInit, "curl_global_init");
    // The handle stays open for the rest of the process: transfers may live until exit.
    if (!complete) return std::nullopt;
    if (CURLcode code = globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        Log::Error(std::string("Web requests are off: libcurl did not start: ") + library.easy_strerror(code));
        return std::nullopt;
    }
    return library;
}

}  // namespace

const CurlLibrary* Curl() {
    // A static local runs Open on the first call only. A failure is kept as well: later calls
    // return null without trying or logging again.
    static const std::optional<CurlLibrary> library = Open();
    return library ? &*library : nullptr;
}

}  // namespace engine
