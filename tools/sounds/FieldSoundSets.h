// The three sets of field sounds; each writes its files under the output
// folder's audio/ and returns false if any could not be written.
#pragma once

#include <filesystem>

// w1.wav .. w4.wav: the hunter's looping walk, one per kind of ground.
bool MakeWalkingLoops(const std::filesystem::path& outputDir);
// dc0.wav .. dc4.wav: the whistled dog commands Stay, Hunt, Come, Heel, Flush.
bool MakeDogWhistles(const std::filesystem::path& outputDir);
// am1.wav .. am3.wav: a meadowlark, wind in the grass and a distant crow.
bool MakeAmbientSounds(const std::filesystem::path& outputDir);
