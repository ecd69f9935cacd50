#pragma once

#include <functional>
#include <string>

#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tw {

// Small makers for the window layout: an object placed in its parent, a label, a picture
// and a button with a caption.
struct WindowLayoutKit {
    Scene& scene;

    static constexpr Color kInk{0.22f, 0.16f, 0.11f, 1};

    SceneObject& Make(const std::string& name, SceneObject* parent, Vec2 at, Vec2 size) const {
        SceneObject& o = scene.CreateObject(name, parent);
        o.localPosition = {at.x, at.y, 0};
        o.size = size;
        return o;
    }
    Text& Label(SceneObject* parent, Vec2 at, Vec2 size, const std::string& s, int fontSize,
                Color color = kInk, bool bold = false) const {
        Text& t = Make("Text", parent, at, size).AddComponent<Text>();
        t.text = s;
        t.fontSize = fontSize;
        t.color = color;
        t.bold = bold;
        t.raycastTarget = false;
        return t;
    }
    Image& Picture(const std::string& name, SceneObject* parent, Vec2 at, Vec2 size,
                   SpriteRef sprite, Color color = Color{1, 1, 1, 1}) const {
        Image& i = Make(name, parent, at, size).AddComponent<Image>();
        i.sprite = std::move(sprite);
        i.color = color;
        i.raycastTarget = false;
        return i;
    }
    // Makes an image a button: it takes the pointer and runs onClick (when given).
    static Button& Clickable(Image& image, std::function<void()> onClick) {
        image.raycastTarget = true;
        Button& b = image.object().AddComponent<Button>();
        b.targetGraphic = &image;
        if (onClick) b.onClick.push_back(std::move(onClick));
        return b;
    }
    // A sliced button face with a caption; returns the button, its caption in *caption.
    Button& CaptionButton(const std::string& name, SceneObject* parent, Vec2 at, Vec2 size,
                          SpriteRef face, Color tint, const std::string& caption,
                          std::function<void()> onClick, Text** captionOut = nullptr) const {
        Image& image = Picture(name, parent, at, size, std::move(face), tint);
        image.sliced = true;
        Button& b = Clickable(image, std::move(onClick));
        Text& t = Label(&image.object(), {0, 2}, size, caption, 26, Color{1, 1, 1, 1}, true);
        if (captionOut != nullptr) *captionOut = &t;
        return b;
    }
};

}  // namespace tw
