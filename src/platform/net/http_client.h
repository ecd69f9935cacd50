#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tw {

// One name and value of a form or of the request's headers; order is kept as given.
struct HttpField {
    std::string name;
    std::string value;
};

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    std::vector<HttpField> form;     // form-encoded body of a POST, in order
    std::vector<HttpField> headers;  // sent in order
    double timeoutSeconds = 30;      // whole request, connect included
    // The largest reply body taken (after decoding); a larger one fails the request.
    static constexpr size_t kDefaultMaxReplyBytes = size_t{1} << 20;
    size_t maxReplyBytes = kDefaultMaxReplyBytes;
};

struct HttpResponse {
    bool responded = false;  // the server answered with a status line
    int status = 0;          // the HTTP status when it responded
    std::string body;        // the body text when it responded
    std::string error;       // why there is no usable response, else empty
    bool tooLarge = false;   // no response: the body passed the request's maxReplyBytes
};

using HttpCompletion = std::function<void(const HttpResponse&)>;

// The game's HTTP client. Completions run on the main thread from a later Poll, never
// inside Send, each with its own request's response.
class HttpClient {
  public:
    virtual ~HttpClient() = default;
    virtual void Send(HttpRequest request, HttpCompletion done) = 0;
    // Advances the transfers and delivers completions; run once a frame.
    virtual void Poll() = 0;
    virtual size_t InFlight() const = 0;
};

}  // namespace tw
