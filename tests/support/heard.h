#pragma once

#include <span>

/// The root mean square of what the loopback device heard.
float Level(std::span<const float> samples);

/// The pitch of the strongest tone, to the nearest semitone of the scale, in hertz.
float StrongestTone(std::span<const float> samples);
