#include "platform/net/curl_api.h"

namespace tw {

CurlApi CurlApi::Load() {
    CurlApi api;
    SharedLibrary lib("libcurl.so.4");
    decltype(&curl_global_init) global_init = nullptr;
    lib.Bind(global_init, "curl_global_init");
    lib.Bind(api.easy_init, "curl_easy_init");
    lib.Bind(api.easy_cleanup, "curl_easy_cleanup");
    lib.Bind(api.easy_setopt, "curl_easy_setopt");
    lib.Bind(api.easy_getinfo, "curl_easy_getinfo");
    lib.Bind(api.easy_strerror, "curl_easy_strerror");
    lib.Bind(api.easy_escape, "curl_easy_escape");
    lib.Bind(api.free, "curl_free");
    lib.Bind(api.slist_append, "curl_slist_append");
    lib.Bind(api.slist_free_all, "curl_slist_free_all");
    lib.Bind(api.multi_init, "curl_multi_init");
    lib.Bind(api.multi_cleanup, "curl_multi_cleanup");
    lib.Bind(api.multi_add_handle, "curl_multi_add_handle");
    lib.Bind(api.multi_remove_handle, "curl_multi_remove_handle");
    lib.Bind(api.multi_wait, "curl_multi_wait");
    lib.Bind(api.multi_timeout, "curl_multi_timeout");
    lib.Bind(api.multi_perform, "curl_multi_perform");
    lib.Bind(api.multi_info_read, "curl_multi_info_read");
    lib.Bind(api.url, "curl_url");
    lib.Bind(api.url_cleanup, "curl_url_cleanup");
    lib.Bind(api.url_set, "curl_url_set");
    lib.Bind(api.url_get, "curl_url_get");
    if (!api.Loaded(lib, "libcurl")) return api;
    // libcurl's global state, made once for the process and kept.
    if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        api.ok = false;
        api.error = "libcurl could not be initialised";
        return api;
    }
    return api;
}

}  // namespace tw
