#pragma once

#include <vector>

// The recipes of the clips, unscaled; the sound bank sets their levels.
namespace tw::sound_recipe {

// Cards and moves.
std::vector<float> Shuffle();
std::vector<float> DealCard();
std::vector<float> CardLand();
std::vector<float> MovePile();
std::vector<float> MoveFinish();
std::vector<float> MoveFail();

// Trophies, awards and the end of a game.
std::vector<float> TrophyFade();
std::vector<float> TrophyDeliver();
std::vector<float> AwardDiamond();
std::vector<float> AwardGold();
std::vector<float> AwardSilver();
std::vector<float> AwardBronze();
std::vector<float> Finish();
std::vector<float> Fail();

// Windows and controls.
std::vector<float> ScaleIn();
std::vector<float> ComboCountReached();
std::vector<float> Unlock();
std::vector<float> WindowIn();
std::vector<float> WindowOut();
std::vector<float> Error();
std::vector<float> Play();

// The looping music: its end runs straight on into its start.
std::vector<float> Music();

}  // namespace tw::sound_recipe
