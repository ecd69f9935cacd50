#include "platform/app/library_preload.h"

#include <SDL.h>

#include "platform/app/image_api.h"
#include "platform/data/crypto_api.h"
#include "platform/net/curl_api.h"
#include "platform/net/zip_api.h"

namespace tw {

LibraryPreload::LibraryPreload()
    : thread_([] {
          // Each table is made once for the process; a user that needs one sooner waits
          // for it here. Failures are logged by the user, on its own thread.
          CurlApi::Get();
          CryptoApi::Get();
          ZipApi::Get();
          ImageApi::Get();
          SDL_TLSCleanup();  // SDL keeps per-thread data (its error text) until asked
      }) {}

}  // namespace tw
