#include "platform/net/curl_http_client.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/core/log.h"
#include "platform/net/curl_api.h"
#include "platform/net/http_address.h"

namespace tw {

namespace {

std::string Escape(const CurlApi& curl, CURL* easy, const std::string& text) {
    char* escaped = curl.easy_escape(easy, text.data(), static_cast<int>(text.size()));
    std::string out = escaped != nullptr ? escaped : "";
    curl.free(escaped);
    return out;
}

// The environment's own list (which this option replaces) with the loopback hosts.
const std::string& NoProxyList() {
    static const std::string list = [] {
        std::string hosts = "127.0.0.1,localhost,::1";
        const char* env = std::getenv("no_proxy");
        if (env == nullptr) env = std::getenv("NO_PROXY");
        if (env != nullptr && *env != '\0') hosts += std::string(",") + env;
        return hosts;
    }();
    return list;
}

// "1 MiB" for whole mebibytes, else the bytes.
std::string ReplyCapText(size_t bytes) {
    constexpr size_t kMiB = size_t{1} << 20;
    if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

struct CurlHttpClient::Transfer {
    const CurlApi& curl;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string postBody;
    std::string body;
    size_t maxBytes = HttpRequest::kDefaultMaxReplyBytes;
    bool overSize = false;
    HttpCompletion done;

    explicit Transfer(const CurlApi& api) : curl(api) {}
    ~Transfer() {
        if (easy != nullptr) curl.easy_cleanup(easy);
        if (headers != nullptr) curl.slist_free_all(headers);
    }

    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t n = size * count;
        if (t->body.size() + n > t->maxBytes) {
            t->overSize = true;
            return 0;  // aborts the transfer
        }
        t->body.append(data, n);
        return n;
    }
};

CurlHttpClient::CurlHttpClient() = default;

CurlHttpClient::~CurlHttpClient() {
    for (auto& t : transfers_) {
        if (multi_ != nullptr) curl_->multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    }
    transfers_.clear();
    if (multi_ != nullptr) curl_->multi_cleanup(static_cast<CURLM*>(multi_));
}

bool CurlHttpClient::Start() {
    // libcurl is loaded with the first request, not with the program.
    if (curl_ != nullptr) return multi_ != nullptr;
    curl_ = &CurlApi::Get();
    if (!curl_->ok) {
        Log::Error("HTTP: " + curl_->error + "; requests will fail");
        return false;
    }
    multi_ = curl_->multi_init();
    if (multi_ == nullptr) Log::Error("HTTP: no transfer set could be made; requests will fail");
    return multi_ != nullptr;
}

void CurlHttpClient::Send(HttpRequest request, HttpCompletion done) {
    auto refuse = [&](std::string why) {
        refused_.emplace_back(std::move(done), HttpResponse{false, 0, {}, std::move(why)});
    };
    if (!Start()) return refuse("the HTTP client is not available");
    if (std::string why = HttpAddressRefusal(request.url); !why.empty()) {
        return refuse("address refused: " + why);
    }
    // A line break in a header would start a header (or a body) of its own.
    for (const HttpField& h : request.headers) {
        if ((h.name + h.value).find_first_of("\r\n") != std::string::npos || h.name.empty() ||
            h.name.find(':') != std::string::npos) {
            return refuse("header refused: not one header line");
        }
    }
    const CurlApi& curl = *curl_;
    auto t = std::make_unique<Transfer>(curl);
    t->easy = curl.easy_init();
    if (t->easy == nullptr) return refuse("no transfer could be made");
    t->done = std::move(done);
    CURL* e = t->easy;

    curl.easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl.easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // A proxy of the environment is used, but never for a loopback address.
    curl.easy_setopt(e, CURLOPT_NOPROXY, NoProxyList().c_str());
    curl.easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");  // every decoding libcurl has
    t->maxBytes = request.maxReplyBytes;
    curl.easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBytes));
    const double total = request.timeoutSeconds > 0 ? request.timeoutSeconds : 30;
    curl.easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(total * 1000));
    curl.easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::min(total, kConnectTimeoutSeconds) * 1000));
    curl.easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl.easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl.easy_setopt(e, CURLOPT_PRIVATE, t.get());

    for (const HttpField& h : request.headers) {
        const std::string line = h.name + ": " + h.value;
        t->headers = curl.slist_append(t->headers, line.c_str());
    }
    // libcurl would otherwise wait for a "100 Continue" before larger bodies.
    t->headers = curl.slist_append(t->headers, "Expect:");
    curl.easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

    if (request.method == "POST") {
        for (const HttpField& f : request.form) {
            if (!t->postBody.empty()) t->postBody += '&';
            t->postBody += Escape(curl, e, f.name) + '=' + Escape(curl, e, f.value);
        }
        curl.easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(t->postBody.size()));
        curl.easy_setopt(e, CURLOPT_POSTFIELDS, t->postBody.c_str());
    } else {
        curl.easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }

    if (curl.multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        done = std::move(t->done);
        return refuse("the transfer could not be started");
    }
    transfers_.push_back(std::move(t));
}

void CurlHttpClient::Poll() {
    if (!refused_.empty()) {
        std::vector<std::pair<HttpCompletion, HttpResponse>> due;
        due.swap(refused_);
        for (auto& [done, response] : due) done(response);
    }
    if (transfers_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    // Most frames nothing happened on the sockets and no time-out is due: one poll of the
    // sockets, without letting every transfer look at its state.
    int ready = 0;
    long dueMs = -1;
    const CurlApi& curl = *curl_;
    curl.multi_wait(multi, nullptr, 0, 0, &ready);
    curl.multi_timeout(multi, &dueMs);
    if (ready == 0 && dueMs != 0) return;
    int running = 0;
    curl.multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl.multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl.easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (t != nullptr) Finish(*t, static_cast<int>(msg->data.result));
    }
}

void CurlHttpClient::Finish(Transfer& transfer, int curlCode) {
    auto* multi = static_cast<CURLM*>(multi_);
    const CurlApi& curl = *curl_;
    curl.multi_remove_handle(multi, transfer.easy);
    HttpResponse response;
    if (curlCode == CURLE_OK) {
        long status = 0;
        curl.easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        response.responded = true;
        response.status = static_cast<int>(status);
        response.body = std::move(transfer.body);
    } else if (transfer.overSize || curlCode == CURLE_FILESIZE_EXCEEDED) {
        response.error = "reply larger than " + ReplyCapText(transfer.maxBytes);
        response.tooLarge = true;
    } else {
        response.error = curl.easy_strerror(static_cast<CURLcode>(curlCode));
    }
    // The transfer leaves the list before its completion runs: a completion may send.
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&](const auto& p) { return p.get() == &transfer; });
    std::unique_ptr<Transfer> owned = std::move(*it);
    transfers_.erase(it);
    HttpCompletion done = std::move(owned->done);
    owned.reset();
    if (done) done(response);
}

size_t CurlHttpClient::InFlight() const {
    return transfers_.size() + refused_.size();
}

}  // namespace tw
