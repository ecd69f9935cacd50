/*
 * Judges an address by letting libcurl parse it and then testing the parsed scheme and host, not
 * the raw text. HttpAddressRefusal runs its tests in order and the first that fails supplies the
 * reason; an empty reason means the address is accepted. The host's kind matters only for plain
 * http.
 */
#include "platform/net/http_address.h"

#include <algorithm>
#include <cctype>

#include "platform/net/curl_api.h"

namespace tw {
namespace {

bool IsLoopbackHost(std::string host) {
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // libcurl hands back an IPv6 host with its brackets, so they are part of the comparison.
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

// Why libcurl could not read the address, in words that do not quote it (it may carry
// credentials).
std::string UnreadableAddress(CURLUcode code) {
    switch (code) {
        case CURLUE_BAD_SCHEME:
            return "not an absolute address";
        case CURLUE_NO_HOST:
            return "the address names no host";
        case CURLUE_BAD_IPV6:
            return "not a well-formed address (bad IPv6 address)";
        case CURLUE_BAD_PORT_NUMBER:
            return "not a well-formed address (bad port number)";
        default:
            return "not a well-formed address";
    }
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
    // Any scheme is read, so that the refusal can name it.
    const CURLUcode read = curl.url_set(u, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME);
    if (read != CURLUE_OK) {
        why = UnreadableAddress(read);
    } else if (curl.url_get(u, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
        why = "not an absolute address";
    } else if (std::string_view(scheme) != "http" && std::string_view(scheme) != "https") {
        why = "only https addresses are allowed, not " + std::string(scheme) + ":";
    } else if (curl.url_get(u, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        why = "the address names no host";
    } else if (std::string_view(scheme) == "http" && !IsLoopbackHost(host)) {
        why = "plain http is only allowed to a loopback address";
    }
    // Every outcome after the handle exists comes through here. A string that was never fetched is
    // still null, which curl_free accepts, and the reason holds its own copy of the scheme.
    curl.free(scheme);
    curl.free(host);
    curl.url_cleanup(u);
    return why;
}

}  // namespace tw
