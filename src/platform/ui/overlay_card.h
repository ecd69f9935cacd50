#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"

namespace tw {

class Button;
class Canvas;
class Scene;
class Text;

// A plain card over the whole game on a canvas of its own above every other: a title, a
// message and up to two buttons. The stand-ins of outside services (the social network's
// log-in and share screens, the advertising service's video) show themselves with it.
// Hidden until shown; while shown it takes every press.
class OverlayCard : public Component {
  public:
    static constexpr int kSortingOrder = 10000;

    // Makes the card's objects as one top-level object, hidden.
    static OverlayCard& Make(Scene& scene, const std::string& name);

    // Shows the card; a button with an empty label stays hidden.
    void Show(const std::string& title, const std::string& message, const std::string& leftLabel,
              std::function<void()> onLeft, const std::string& rightLabel,
              std::function<void()> onRight);
    void Hide();
    bool shown() const;

    void SetMessage(const std::string& message);
    // Changes one button; an empty label hides it.
    void SetLeft(const std::string& label, std::function<void()> onClick);
    void SetRight(const std::string& label, std::function<void()> onClick);

    Text* title = nullptr;
    Text* message = nullptr;
    Button* left = nullptr;
    Button* right = nullptr;
    Text* leftCaption = nullptr;
    Text* rightCaption = nullptr;

  private:
    static void Bind(Button* button, Text* caption, const std::string& label,
                     std::function<void()> onClick);
};

}  // namespace tw
