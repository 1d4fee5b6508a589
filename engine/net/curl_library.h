#pragma once
// libcurl, opened the first time a request needs it instead of when the program loads: with the
// libraries it pulls in (TLS, Kerberos, LDAP, compression), it made up about half of start-up, and
// most runs never fetch anything.

#include <curl/curl.h>

namespace engine {

struct CurlLibrary {
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_strerror) multi_strerror;
    decltype(&curl_url) url;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_get) url_get;
    decltype(&curl_url_strerror) url_strerror;
    decltype(&curl_free) free;
};

// The library, opened and globally initialised on the first call; none, logged once, when it
// cannot be opened or lacks a function. Main thread only, like the web client.
const CurlLibrary* Curl();

}  // namespace engine
