/*
 * Hashes a text through the functions that CryptoApi hands out and spells the digest in
 * hexadecimal; each failure is logged and gives an empty string.
 */
#include "platform/data/md5.h"

#include <memory>

#include "platform/core/log.h"
#include "platform/data/crypto_api.h"

namespace tw {

std::string Md5Hex(std::string_view utf8) {
    const CryptoApi& crypto = CryptoApi::Get();
    if (!crypto.ok) {
        Log::Error("MD5 is not available: " + crypto.error);
        return {};
    }
    // Frees the context on every return below; a null context is not passed to the deleter.
    std::unique_ptr<EVP_MD_CTX, decltype(crypto.md_ctx_free)> ctx(crypto.md_ctx_new(),
                                                                  crypto.md_ctx_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ctx || crypto.digest_init(ctx.get(), crypto.md5(), nullptr) != 1 ||
        crypto.digest_update(ctx.get(), utf8.data(), utf8.size()) != 1 ||
        crypto.digest_final(ctx.get(), digest, &length) != 1 || length != 16) {
        Log::Error("MD5 is not available");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(32, '0');
    for (unsigned int i = 0; i < 16; ++i) {
        // A byte 0x3c becomes '3' at 2 * i and 'c' right after it.
        out[2 * i] = kHex[digest[i] >> 4];
        out[2 * i + 1] = kHex[digest[i] & 0x0f];
    }
    return out;
}

}  // namespace tw
