#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http_client.h"

namespace tw {

struct CurlApi;

// The HTTP client on libcurl's multi interface. Transfers advance only inside Poll, on the
// caller's thread, so completions run there too; no thread of ours is started.
//
// The safe form is fixed, with no switch to loosen it: https with the peer's certificate
// and host name verified; plain http only to a loopback address; redirects are not
// followed; a reply body over the request's maxReplyBytes (after decoding) fails the
// request. A request
// whose address is refused completes, at the next Poll, without a response.
class CurlHttpClient : public HttpClient {
  public:
    static constexpr double kConnectTimeoutSeconds = 10;

    CurlHttpClient();
    ~CurlHttpClient() override;  // transfers still running end without their completion
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Send(HttpRequest request, HttpCompletion done) override;
    void Poll() override;
    size_t InFlight() const override;

  private:
    struct Transfer;
    bool Start();  // false when libcurl is not there
    void Finish(Transfer& transfer, int curlCode);

    const CurlApi* curl_ = nullptr;  // from the first request on
    void* multi_ = nullptr;          // CURLM
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<std::pair<HttpCompletion, HttpResponse>> refused_;  // delivered at Poll
};

}  // namespace tw
