/*
 * Runs a small HTTP server on one accept thread and one further thread per connection. The
 * constructor opens the socket and, with TLS, prepares the certificate before it starts Serve;
 * Serve hands each accepted connection to Handle, which reads one request, has Check hold it
 * against the table of protocol files, records it and sends what ReplyFor picks. mutex_ guards the
 * replies, the records, the problems and the list of connection threads, because tests read and
 * change them while requests are running. The waits for input and for delays watch stop_, so that
 * Stop can end them.
 */
#include "game_server_fixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/data/md5.h"

namespace tw::test {
namespace {

// One row of the protocol. `kind` is both the name and the value of the header a request must
// carry. Empty `fields` mark a file that is fetched with GET and has neither form nor hash.
struct FileRule {
    const char* file;
    const char* kind;
    std::vector<std::string> fields;   // in order, "hash" last
    std::vector<std::string> hashKey;  // the fields whose values make the key, in order
};

const std::vector<std::string> kWho = {
    "fb_id",         "fb_name",         "saves",          "trophies_diamond",
    "trophies_gold", "trophies_silver", "trophies_bronze"};
// Despite the name, these must be present in the forms that list them: Check wants each name in
// its place, but does not look at the values.
const std::vector<std::string> kUnsent = {"trophies_diamond_other", "trophies_gold_other",
                                          "trophies_silver_other",  "trophies_bronze_other",
                                          "games_played_other",     "games_played",
                                          "games_played_current"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The names stand in the order of the post, so a field that moves in the client must move here
// too. For save_user that makes 18 names: 7 from kWho, trophy_type, 7 from kUnsent and the last 3.
const std::vector<FileRule>& Rules() {
    static const std::vector<FileRule> rules = {
        {"tarn_saveuser2.php",
         "save_user",
         Join({kWho, {"trophy_type"}, kUnsent, {"rating_version", "save_id", "hash"}}),
         {"fb_id", "saves"}},
        {"tarn_getuser2.php",
         "fetch_user_data",
         Join({kWho, kUnsent, {"last_trophy_earned", "id_string", "hash"}}),
         {"fb_id"}},
        {"tarn_getfriends.php", "fetch_friends", {"id_string", "hash"}, {"id_string"}},
        {"tarn_getrank.php", "fetch_rank", {"fb_id", "hash"}, {"fb_id"}},
        {"tarn_update_friend_count.php", "update_friend_count", {"fb_id", "hash"}, {"fb_id"}},
        {"tarn_practice.php",
         "save_practice",
         {"practice_string", "difficulty", "hash"},
         {"practice_string"}},
        {"tarn_gettime.php", "server_info", {}, {}},
    };
    return rules;
}

// Undoes form encoding: "a+b%26c" becomes "a b&c". A % with fewer than two characters after it is
// kept as it stands.
std::string UrlDecode(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Splits before it decodes, so an encoded & or = inside a value does not cut it. "a=1&b" gives a
// with "1" and b with an empty value; the order and any duplicates are kept, since Check compares
// the whole list of names.
std::vector<HttpField> ParseForm(std::string_view body) {
    std::vector<HttpField> form;
    while (!body.empty()) {
        const size_t amp = body.find('&');
        std::string_view pair = body.substr(0, amp);
        const size_t eq = pair.find('=');
        form.push_back({UrlDecode(pair.substr(0, eq)),
                        eq == std::string_view::npos ? "" : UrlDecode(pair.substr(eq + 1))});
        if (amp == std::string_view::npos) break;
        body.remove_prefix(amp + 1);
    }
    return form;
}

// A self-signed certificate for 127.0.0.1 and its key.
std::pair<X509*, EVP_PKEY*> MakeCertificate() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* x = X509_new();
    // Versions count from zero, so 2 means X.509 v3, which the extensions below need.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    // Valid from a minute ago, so that a small clock difference does not reject it, until an hour
    // from now.
    X509_gmtime_adj(X509_getm_notBefore(x), -60);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600);
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(x, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    // Clients that connect to an IP address match it against the subject alternative name. CA:TRUE
    // lets the certificate serve as its own trust root.
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        X509_add_ext(x, ext, -1);
        X509_EXTENSION_free(ext);
    }
    // Signing comes last because the signature covers all the fields set above. The caller owns
    // both returned objects.
    X509_sign(x, key, EVP_sha256());
    return {x, key};
}

}  // namespace

// Gives the first match, and an empty string for an absent field as well as for an empty one; only
// the list of names in `form` tells the two apart.
std::string GameServerFixture::Received::Field(const std::string& name) const {
    for (const HttpField& f : form) {
        if (f.name == name) return f.value;
    }
    return {};
}

// Header names are compared without regard to case, as HTTP demands, but the value must match
// exactly.
bool GameServerFixture::Received::HasHeader(const std::string& name,
                                            const std::string& value) const {
    return std::any_of(headers.begin(), headers.end(), [&](const HttpField& h) {
        return strcasecmp(h.name.c_str(), name.c_str()) == 0 && h.value == value;
    });
}

GameServerFixture::GameServerFixture(std::string salt, bool tls)
    : salt_(std::move(salt)), tls_(tls) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below reads back which one it was.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, 16) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        // No thread runs yet, so no lock is needed. After this return port_ stays 0 and
        // acceptThread_ is not joinable, which Stop allows for.
        problems_.push_back("the server could not listen on 127.0.0.1");
        return;
    }
    port_ = ntohs(addr.sin_port);
    if (tls_) {
        auto [cert, key] = MakeCertificate();
        SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(ctx, cert);
        SSL_CTX_use_PrivateKey(ctx, key);
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(bio, cert);
        char* data = nullptr;
        const long n = BIO_get_mem_data(bio, &data);
        // `data` points into the memory of the BIO, so the text is copied before the BIO is freed.
        certPem_.assign(data, static_cast<size_t>(n));
        BIO_free(bio);
        // The context holds its own references to the certificate and the key; these calls give up
        // only the local ones.
        X509_free(cert);
        EVP_PKEY_free(key);
        sslCtx_ = ctx;
    }
    // Started last: the handlers read sslCtx_ without a lock, so it must be set by now. Clients
    // that connect earlier wait in the listen queue.
    acceptThread_ = std::thread([this] { Serve(); });
}

// The context is freed only after Stop has joined the handlers that use it.
GameServerFixture::~GameServerFixture() {
    Stop();
    if (sslCtx_ != nullptr) SSL_CTX_free(static_cast<SSL_CTX*>(sslCtx_));
}

// Only the first call does the work. The accept thread is joined first, so no connection can be
// added after the swap and the listening socket is no longer in use when it is closed.
void GameServerFixture::Stop() {
    if (stop_.exchange(true)) return;
    if (acceptThread_.joinable()) acceptThread_.join();
    std::vector<std::thread> running;
    {
        std::lock_guard lock(mutex_);
        // The threads are taken out under the lock but joined without it, since a handler may
        // still need mutex_ to finish; joining inside the lock would deadlock.
        running.swap(connections_);
    }
    for (std::thread& t : running) t.join();
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
}

// Ends in a slash, so a file name can be appended directly.
std::string GameServerFixture::url() const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + "/";
}

// Replaces the former standing reply, also while the server runs; a request whose reply is already
// picked keeps the old one.
void GameServerFixture::Answer(const std::string& file, Reply reply) {
    std::lock_guard lock(mutex_);
    standing_[file] = std::move(reply);
}

void GameServerFixture::AnswerOnce(const std::string& file, Reply reply) {
    std::lock_guard lock(mutex_);
    queued_[file].push_back(std::move(reply));
}

// Returns a copy, so a test can walk through it while handlers go on adding requests.
std::vector<GameServerFixture::Received> GameServerFixture::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

size_t GameServerFixture::CountOf(const std::string& file) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(received_.begin(), received_.end(),
                                             [&](const Received& r) { return r.path == file; }));
}

std::vector<std::string> GameServerFixture::Problems() const {
    std::lock_guard lock(mutex_);
    return problems_;
}

// Queued replies go first, in the order they were added, then the standing one. With A and B
// queued and C standing, four requests get A, B, C, C. A file with neither gets the 404 page.
GameServerFixture::Reply GameServerFixture::ReplyFor(const std::string& file) {
    std::lock_guard lock(mutex_);
    if (auto q = queued_.find(file); q != queued_.end() && !q->second.empty()) {
        Reply r = std::move(q->second.front());
        q->second.pop_front();
        return r;
    }
    if (auto s = standing_.find(file); s != standing_.end()) return s->second;
    return Reply{Mode::NotFound};
}

// Needs mutex_ held by the caller, as it writes problems_. A mismatch is only noted, and the
// request is still answered, so one request can add several problems.
void GameServerFixture::Check(const Received& r) {
    auto rule = std::find_if(Rules().begin(), Rules().end(),
                             [&](const FileRule& f) { return r.path == f.file; });
    if (rule == Rules().end()) {
        problems_.push_back("unknown file " + r.path);
        return;
    }
    if (!r.HasHeader(rule->kind, rule->kind)) {
        problems_.push_back(r.path + ": no kind header " + rule->kind);
    }
    const bool get = rule->fields.empty();
    if (r.method != (get ? "GET" : "POST")) problems_.push_back(r.path + ": method " + r.method);
    std::vector<std::string> names;
    for (const HttpField& f : r.form) names.push_back(f.name);
    if (names != rule->fields) problems_.push_back(r.path + ": fields out of order");
    if (get) return;
    // The values are joined without a separator and the salt follows: for save_user, fb_id "x5x"
    // and saves "3" give the hash of "x5x3" plus the salt.
    std::string key;
    for (const std::string& k : rule->hashKey) key += r.Field(k);
    if (r.Field("hash") != Md5Hex(key + salt_)) problems_.push_back(r.path + ": wrong hash");
}

void GameServerFixture::Serve() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The timeout of 20 ms makes the loop look at stop_ again even when nobody connects.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, fd] { Handle(fd); });
    }
}

void GameServerFixture::Handle(int fd) {
    SSL* ssl = nullptr;
    // Closes the connection in every case. Each way out of Handle goes through it, or the
    // descriptor would leak.
    auto finish = [&] {
        if (ssl != nullptr) {
            SSL_shutdown(ssl);
            SSL_free(ssl);
        }
        ::close(fd);
    };
    if (tls_) {
        ssl = SSL_new(static_cast<SSL_CTX*>(sslCtx_));
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) <= 0) {
            ERR_clear_error();
            // After a failed handshake SSL_shutdown must not be called, so the object is freed
            // here and finish only closes the socket.
            SSL_free(ssl);
            ssl = nullptr;
            finish();
            return;
        }
    }
    // Returns the bytes read, 0 or less when the peer closed or failed, and -1 once the server
    // stops.
    auto readSome = [&](char* buf, int n) -> int {
        pollfd p{fd, POLLIN, 0};
        while (!stop_) {
            // Bytes that OpenSSL has already decrypted no longer show up in poll, so SSL_pending
            // is asked first; otherwise the loop could wait for data it already holds.
            if ((ssl != nullptr && SSL_pending(ssl) > 0) || ::poll(&p, 1, 20) > 0) {
                return ssl != nullptr
                           ? SSL_read(ssl, buf, n)
                           : static_cast<int>(::recv(fd, buf, static_cast<size_t>(n), 0));
            }
        }
        return -1;
    };
    // Loops because one call may take only part of the data. MSG_NOSIGNAL turns a write to a
    // closed plain connection into an error instead of a SIGPIPE that would end the test program.
    auto writeAll = [&](const std::string& data) {
        size_t done = 0;
        while (done < data.size()) {
            const int n =
                ssl != nullptr
                    ? SSL_write(ssl, data.data() + done, static_cast<int>(data.size() - done))
                    : static_cast<int>(
                          ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL));
            if (n <= 0) return;
            done += static_cast<size_t>(n);
        }
    };

    std::string in;
    char buf[8192];
    size_t headerEnd = std::string::npos;
    while ((headerEnd = in.find("\r\n\r\n")) == std::string::npos) {
        const int n = readSome(buf, sizeof buf);
        if (n <= 0) return finish();
        in.append(buf, static_cast<size_t>(n));
    }
    Received r;
    std::string_view head(in.data(), headerEnd);
    const size_t lineEnd = head.find("\r\n");
    std::string_view requestLine = head.substr(0, lineEnd);
    const size_t sp1 = requestLine.find(' ');
    const size_t sp2 = requestLine.find(' ', sp1 + 1);
    r.method = std::string(requestLine.substr(0, sp1));
    // "POST /tarn_getrank.php HTTP/1.1" has its spaces at 4 and 22, so the target is the 17
    // characters between them.
    std::string target(requestLine.substr(sp1 + 1, sp2 - sp1 - 1));
    r.path = target.substr(target.find_first_not_of('/'));
    size_t contentLength = 0;
    for (size_t at = lineEnd + 2; at < head.size();) {
        size_t end = head.find("\r\n", at);
        // `head` ends before the blank line, so the last header has no line end of its own.
        if (end == std::string_view::npos) end = head.size();
        std::string_view line = head.substr(at, end - at);
        const size_t colon = line.find(':');
        std::string name(line.substr(0, colon));
        std::string value(line.substr(colon + 1));
        value.erase(0, value.find_first_not_of(' '));
        if (strcasecmp(name.c_str(), "Content-Length") == 0) contentLength = std::stoul(value);
        r.headers.push_back({name, value});
        at = end + 2;
    }
    // The reads for the head may already have brought in part of the body, or all of it; the loop
    // fetches what is left.
    std::string body = in.substr(headerEnd + 4);
    while (body.size() < contentLength) {
        const int n = readSome(buf, sizeof buf);
        if (n <= 0) return finish();
        body.append(buf, static_cast<size_t>(n));
    }
    if (r.method == "POST") r.form = ParseForm(body);
    {
        // Check and the record share one lock, and both come before the reply. A client that has
        // its answer therefore finds its request and its problems listed, and stalled or closed
        // requests are listed too.
        std::lock_guard lock(mutex_);
        Check(r);
        received_.push_back(r);
    }

    // Called after the lock above is released, because ReplyFor locks the same mutex. The reply is
    // picked before the delay, so a later Answer does not change it.
    Reply reply = ReplyFor(r.path);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.delayMs);
    while (!stop_ && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (reply.mode == Mode::Stall) {
        while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return finish();
    }
    // A stop during the delay also ends here, without an answer.
    if (reply.mode == Mode::Close || stop_) return finish();
    int status = reply.status;
    std::string text = reply.body;
    if (reply.mode == Mode::NotFound) {
        status = 404;
        text =
            "<html><body><h2>The resource you are looking for has been removed, had its "
            "name changed, or is temporarily unavailable.</h2></body></html>";
    } else if (reply.mode == Mode::Html500) {
        status = 500;
        text =
            "<html><head><title>500 Internal Server Error</title></head>"
            "<body>Internal Server Error</body></html>";
    } else if (reply.mode == Mode::Oversize) {
        text.assign(size_t{2} << 20, 'a');
    }
    // The length is taken after the mode has replaced the text. Each connection carries one
    // request, hence "Connection: close".
    std::string out = "HTTP/1.1 " + std::to_string(status) +
                      " Reply\r\nContent-Length: " + std::to_string(text.size()) +
                      "\r\nConnection: close\r\n";
    for (const std::string& h : reply.extraHeaders) out += h + "\r\n";
    out += "\r\n" + text;
    writeAll(out);
    finish();
}

}  // namespace tw::test
