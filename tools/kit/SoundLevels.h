// The loudness plan of the whole set, in one place: how loud each kind of
// sound is at its loudest 100 ms, A-weighted, in dB against full scale (see
// Loudness.h). Every file is levelled to its figure by measurement as it is
// written, so the order holds whatever its synthesis gives: the 12 gauge and
// the double loudest, the smaller gauges in order down to the .410, the
// flush close below the shots, the intro's horn call and the whistles
// clearly below the .410, the clicks clear but small, and the walking and
// ambient sounds softest.
#pragma once

// Guns 1 to 6: 12, 16, 20 and 28 gauge, .410, and the 12-gauge double.
constexpr double kShotLoudness[] = {-11.0, -12.0, -13.0, -14.0, -15.0, -11.3};
// Three birds or more whirr louder than one or two.
constexpr double kBigFlushLoudness = -16.0;
constexpr double kSmallFlushLoudness = -17.5;
constexpr double kIntroLoudness = -18.5;
constexpr double kWhistleLoudness = -19.0;
constexpr double kClickLoudness = -23.0;
constexpr double kStepLoudness = -25.0;
constexpr double kAmbientLoudness = -27.0;

// No file may peak above this once levelled: nothing near full scale.
constexpr double kPeakCeiling = 0.9;
