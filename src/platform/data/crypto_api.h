#pragma once

#include <openssl/evp.h>

#include "platform/core/shared_library.h"

namespace tw {

// libcrypto's digest functions, from the library loaded when a digest is first made (or
// ahead of that by the program's preloading).
struct CryptoApi : LibraryTable<CryptoApi> {
    decltype(&EVP_MD_CTX_new) md_ctx_new = nullptr;
    decltype(&EVP_MD_CTX_free) md_ctx_free = nullptr;
    decltype(&EVP_DigestInit_ex) digest_init = nullptr;
    decltype(&EVP_DigestUpdate) digest_update = nullptr;
    decltype(&EVP_DigestFinal_ex) digest_final = nullptr;
    decltype(&EVP_md5) md5 = nullptr;

    static CryptoApi Load();
};

}  // namespace tw
