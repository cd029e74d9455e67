// The peak level of each kind of sound, so the whole set is balanced from
// one place: shots loudest, ambient sounds softest, nothing at full scale.
#pragma once

constexpr double kShotPeak = 0.89;
constexpr double kCallPeak = 0.72;
constexpr double kIntroPeak = 0.7;
constexpr double kStepPeak = 0.5;
constexpr double kAmbientPeak = 0.35;
