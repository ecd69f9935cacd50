// The friends' pictures, fetched strictly one at a time, and the player's own picture
// asked for again.
#include <algorithm>

#include "state/facebook_s.h"
#include "state/game_control.h"

namespace tw {
namespace {

// Gives the picture to the friend's record, when the game server sent one for that id.
void GiveToFriend(GameControl& gc, const std::string& id, const SpriteRef& picture) {
    const std::string socialId = "x" + id + "x";
    auto it = std::ranges::find_if(gc.friendsBox,
                                   [&](const FriendRef& f) { return f && f->fb_id == socialId; });
    if (it != gc.friendsBox.end()) (*it)->picture = picture;
}

}  // namespace

SpriteRef FacebookS::PictureSprite(const SocialTexture& texture, const std::string& name) {
    // The lower-left 128 x 128 square; rows are stored from the top.
    constexpr int kSide = 128;
    const int w = std::min(kSide, texture.width);
    const int h = std::min(kSide, texture.height);
    std::vector<uint32_t> pixels;
    if (!texture.pixels.empty() && w > 0 && h > 0 &&
        texture.pixels.size() >= static_cast<size_t>(texture.width) * texture.height) {
        pixels.resize(static_cast<size_t>(w) * h);
        const int top = texture.height - h;
        for (int y = 0; y < h; ++y) {
            const auto from =
                texture.pixels.begin() + static_cast<ptrdiff_t>(top + y) * texture.width;
            std::copy(from, from + w, pixels.begin() + static_cast<ptrdiff_t>(y) * w);
        }
    }
    return std::make_shared<Sprite>(name, std::max(w, 0), std::max(h, 0), std::move(pixels));
}

double FacebookS::UpdateDueIn() const {
    const GameControl* gc = GameControl::control;
    return gc != nullptr && gc->get_facebook_pics ? 0 : kNotDue;
}

void FacebookS::Update() {
    GameControl* gc = GameControl::control;
    if (gc != nullptr && gc->get_facebook_pics) {
        GetFriendPics();
        gc->get_facebook_pics = false;
    }
}

void FacebookS::GetFriendPics() {
    GameControl* gc = GameControl::control;
    // One picture at a time: the answer of the one on its way goes on with the walk.
    if (gc == nullptr || sdk == nullptr || picture_in_flight_) return;
    for (const std::string& id : picFetchList) {
        gc->temp_id = id;
        auto known = gc->pic_dict.find(id);
        if (known != gc->pic_dict.end()) {
            GiveToFriend(*gc, id, known->second);
            continue;
        }
        if (!IsSocialUserId(id)) continue;
        picture_in_flight_ = true;
        sdk->GraphQuery(id + kQueryPictureSuffix,
                        [this, id](const SocialGraphResult& r) { OnFriendPictureResult(id, r); });
        return;
    }
}

void FacebookS::OnFriendPictureResult(const std::string& id, const SocialGraphResult& result) {
    picture_in_flight_ = false;
    GameControl* gc = GameControl::control;
    if (gc == nullptr) return;
    // The answer belongs to the id its query named, whatever walk runs now.
    if (result.texture && gc->pic_dict.find(id) == gc->pic_dict.end()) {
        SpriteRef sprite = PictureSprite(*result.texture, "picture " + id);
        gc->pic_dict[id] = sprite;
        GiveToFriend(*gc, id, sprite);
    }
    std::erase(picFetchList, id);
    GetFriendPics();
}

void FacebookS::RetryProfilePics() {
    GameControl* gc = GameControl::control;
    if (gc == nullptr || sdk == nullptr) return;
    if (!gc->profile_picture_fetched) SendProfilePictureQuery();
    if (gc->pic_dict.size() != gc->friendsBox.size()) {
        picFetchList = gc->id_list;
        GetFriendPics();
    }
}

}  // namespace tw
