#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/vec.h"
#include "platform/render/sprite.h"

namespace tw {

class Button;
class Image;
class Text;

// The connection window's content (the main window's sub-window 11): while it is open it
// checks the connection every 0.5 s and shows the offline or the restored state, with
// the loading effect 1 turning. It also gives the log line of a successful server save.
// The component lives on an object of its own; the main window ends its routine when
// the window closes, before whatever follows opens.
class InternetRetry : public Component {
  public:
    static constexpr int kLoadingEffectId = 1;
    // What the main window's banner shows for it (MainWindow::UpdateInternetRetryWindow).
    static constexpr int32_t kBannerOffline = 0;
    static constexpr int32_t kBannerRestored = 1;
    static constexpr int32_t kBannerSaving = 2;  // online all along: the save is slow

    // Scene references, set in the scene.
    Image* iconFace = nullptr;
    Image* iconLink1 = nullptr;
    Image* iconLink2 = nullptr;
    Text* textNoInternet = nullptr;
    Text* textYesInternet = nullptr;  // the connection came back while the window was open
    Text* textSaving = nullptr;       // it never went away: only the save is awaited
    Button* buttonOK = nullptr;       // both handlers belong to the main window
    Button* buttonContinue = nullptr;
    SpriteRef faceNoInternet;
    SpriteRef faceYesInternet;

    bool window_is_active = false;  // the checking routine is to go on
    Color colorRed{1, 0, 0, 1};     // the offline links alternate between it and white

    // Shows the current state of the connection (FacebookS::HasInternet): offline, back
    // after having been seen offline since the window opened, or there all along.
    void UpdateWindowContents();
    // The checking routine, started by the main window when sub-window 11 has moved in.
    // Starting it again ends the one before, so one routine checks at a time.
    Routine StartLinkFlashing();
    // The window has closed: the checking routine ends without another refresh (which
    // would write over the banner of the page that follows) and the loading effect stops.
    void EndChecking();
    // Logs "SaveSuccess".
    void SaveSuccess();

  protected:
    // Registers in the scene hub before the first frame.
    void Started() override;

  private:
    int32_t flashingRun_ = 0;   // the routine whose run this is; older runs end
    bool linksRed_ = false;     // the offline links' colour at the last refresh
    bool seenOffline_ = false;  // the window has shown the offline state since it opened
};

}  // namespace tw
