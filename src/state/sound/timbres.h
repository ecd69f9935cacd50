#pragma once

#include <array>

#include "state/sound/synth.h"

// The instrument colours the clips share, as sine partials.
namespace tw::synth::timbre {

inline constexpr std::array<Partial, 1> kSine{{{1, 1, 0}}};
// A small glockenspiel-like bar: slightly inharmonic upper partials that die quickly.
inline constexpr std::array<Partial, 4> kBell{
    {{1, 1, 0}, {2, 0.22, 4}, {2.76, 0.14, 8}, {5.4, 0.05, 16}}};
// Brighter and glassier, for the best award.
inline constexpr std::array<Partial, 5> kGlass{
    {{1, 1, 0}, {2, 0.3, 2}, {3, 0.16, 4}, {4.2, 0.1, 7}, {6.1, 0.04, 12}}};
// A kalimba-like pluck: harmonic, upper partials gone within a fraction of a second.
inline constexpr std::array<Partial, 4> kPluck{
    {{1, 1, 0}, {2, 0.35, 7}, {3, 0.12, 12}, {4, 0.05, 18}}};
// Warm and round: a slow beat against a slightly detuned twin gives the pads some life.
inline constexpr std::array<Partial, 3> kWarm{{{1, 1, 0}, {1.0035, 0.6, 0}, {2, 0.15, 0}}};
// Soft hollow tone with odd harmonics (like a rounded square wave).
inline constexpr std::array<Partial, 4> kHollow{
    {{1, 1, 0}, {3, 0.22, 6}, {5, 0.08, 10}, {7, 0.03, 14}}};
// A dull wooden knock.
inline constexpr std::array<Partial, 3> kKnock{{{1, 1, 0}, {2.3, 0.3, 30}, {3.9, 0.12, 50}}};

}  // namespace tw::synth::timbre
