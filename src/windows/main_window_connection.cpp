#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "windows/help/help_pages.h"
#include "windows/main_window.h"

namespace tw {

void MainWindow::UpdateInternetRetryWindow(int32_t state) {
    const bool restored = state == 1;
    if (bannerImage != nullptr) {
        ShowBannerColour(*bannerImage, restored ? PageColour::Green : PageColour::Red);
    }
    if (bannerText != nullptr) bannerText->text = restored ? "Internet Restored!" : "No Internet!";
}

}  // namespace tw
