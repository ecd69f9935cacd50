#pragma once

#include <string>

namespace tw {

// Why the HTTP client will not use an address, or "" when it will: it must be an absolute
// https address, or plain http to a loopback host (127.0.0.0/8, localhost, [::1]). The
// reason names the scheme of an address it refuses, never the rest of it.
std::string HttpAddressRefusal(const std::string& url);

}  // namespace tw
