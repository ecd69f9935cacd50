#pragma once

#include <utility>
#include <vector>

#include "platform/net/http_client.h"

namespace tw::test {

// An HTTP client whose requests wait until the test answers them. Answers are delivered
// at the next Poll, as a real transfer would be.
class FakeHttpClient : public HttpClient {
  public:
    struct Pending {
        HttpRequest request;
        HttpCompletion done;
    };

    void Send(HttpRequest request, HttpCompletion done) override {
        sent.push_back(request);
        pending.push_back({std::move(request), std::move(done)});
    }
    void Poll() override {
        std::vector<std::pair<HttpCompletion, HttpResponse>> due;
        due.swap(answers);
        for (auto& [done, response] : due) done(response);
    }
    size_t InFlight() const override { return pending.size() + answers.size(); }

    // Answers pending request i (in the order sent) at the next Poll.
    void Answer(size_t i, HttpResponse response) {
        answers.emplace_back(std::move(pending.at(i).done), std::move(response));
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
    }
    void Reply(size_t i, int status, std::string body) {
        Answer(i, HttpResponse{true, status, std::move(body), {}});
    }
    void Fail(size_t i, std::string error = "no response") {
        Answer(i, HttpResponse{false, 0, {}, std::move(error)});
    }

    std::vector<HttpRequest> sent;  // every request, in order
    std::vector<Pending> pending;   // not yet answered

  private:
    std::vector<std::pair<HttpCompletion, HttpResponse>> answers;
};

}  // namespace tw::test
