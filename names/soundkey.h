#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// The keys of a name typed by how its Greek letters look rather than
// sound: h for η, u for υ, 8 for θ, 3 for ξ (dhmhtrhs, eirhnh, 8anasis,
// ale3is). First the reading that keeps the digraphs of the spellings by
// sound (th, ch, ph, kh as θ, χ, φ, χ; ou, au, eu always), then the one
// that reads their h as η too (kuriakh). None for text that has none of
// these letters, whose key by look is its key by sound, nor where a key
// would be empty as SoundKey's is.
std::vector<std::string> SoundKeysByLook(std::string_view latin);

}  // namespace talvani
