#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace tw {

// The DejaVu faces (regular and bold) opened once per size. Needs SDL_ttf initialised.
class Fonts {
  public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Null (with one log line) when the face cannot be found.
    TTF_Font* Get(int size, bool bold);

  private:
    std::string regularPath_;
    std::string boldPath_;
    std::map<std::pair<int, bool>, TTF_Font*> open_;
    bool reported_ = false;
};

}  // namespace tw
