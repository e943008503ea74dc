#pragma once

#include <string>
#include <string_view>

namespace talvani {

// How a name written in Latin letters sounds, as a key that the usual
// spellings of one Greek name share: Giorgos, Yiorgos and Jorgos;
// Christos, Hristos and Xristos; Dimitris and Dhimitris; Panagiotis and
// Panayiotis. Different names keep different keys: the ending stays
// (Georgios is not Georgiou, Giannis is not Gianni), and only letters that
// stand for one Greek sound are merged. The text must be lower case a to
// z; anything else gives an empty key, which matches nothing, as does a
// sound written three times over (kkk, eieiei).
std::string SoundKey(std::string_view latin);

}  // namespace talvani
