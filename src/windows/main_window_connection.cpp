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
    if (bannerText == nullptr) return;
    bannerText->text = restored ? "Internet Restored!" : "No Internet!";
    // "Internet Restored!" does not fit the ribbon on one line at the title size.
    if (!restored) {
        RestoreBannerTitleSize();
    } else if (bannerTitleSize == 0) {
        bannerTitleSize = bannerText->fontSize;
        bannerText->fontSize = bannerTitleSize * 5 / 6;
    }
}

void MainWindow::RestoreBannerTitleSize() {
    if (bannerText != nullptr && bannerTitleSize != 0) bannerText->fontSize = bannerTitleSize;
    bannerTitleSize = 0;
}

}  // namespace tw
