#pragma once

#include <string>
#include <string_view>

namespace tw {

// The MD5 digest (RFC 1321) of the bytes of a UTF-8 text, as 32 lower-case hexadecimal
// digits, high digit of each byte first. Returns "" (and logs an error) only when the
// crypto library cannot compute MD5 at all.
std::string Md5Hex(std::string_view utf8);

}  // namespace tw
