/*
 * Opens libcrypto 3 at run time, binds the digest functions by their exported names, then passes
 * the library to Loaded and returns the filled table.
 */
#include "platform/data/crypto_api.h"

namespace tw {

CryptoApi CryptoApi::Load() {
    CryptoApi api;
    SharedLibrary lib("libcrypto.so.3");
    lib.Bind(api.md_ctx_new, "EVP_MD_CTX_new");
    lib.Bind(api.md_ctx_free, "EVP_MD_CTX_free");
    lib.Bind(api.digest_init, "EVP_DigestInit_ex");
    lib.Bind(api.digest_update, "EVP_DigestUpdate");
    lib.Bind(api.digest_final, "EVP_DigestFinal_ex");
    lib.Bind(api.md5, "EVP_md5");
    api.Loaded(lib, "libcrypto");
    return api;
}

}  // namespace tw
