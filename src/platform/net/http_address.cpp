#include "platform/net/http_address.h"

#include <algorithm>
#include <cctype>

#include "platform/net/curl_api.h"

namespace tw {
namespace {

bool IsLoopbackHost(std::string host) {
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8 in the four-part decimal form libcurl normalises to.
    if (host.rfind("127.", 0) != 0) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.') {
            ++dots;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return dots == 3;
}

}  // namespace

std::string HttpAddressRefusal(const std::string& url) {
    const CurlApi& curl = CurlApi::Get();
    if (!curl.ok) return curl.error;
    CURLU* u = curl.url();
    if (u == nullptr) return "no memory to read the address";
    std::string why;
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl.url_set(u, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl.url_get(u, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
        curl.url_get(u, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        why = "not an absolute address";
    } else if (std::string_view(scheme) == "http") {
        if (!IsLoopbackHost(host)) why = "plain http is only allowed to a loopback address";
    } else if (std::string_view(scheme) != "https") {
        why = "only https addresses are allowed";
    }
    curl.free(scheme);
    curl.free(host);
    curl.url_cleanup(u);
    return why;
}

}  // namespace tw
