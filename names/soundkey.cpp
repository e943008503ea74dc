#include "names/soundkey.h"

#include <algorithm>

namespace talvani {

// The key is written in lower case letters and three capitals for the
// sounds that Latin spellings write in several ways: Y for the γ before
// e and i (g, gh, y, j), X for χ and ξ (ch, kh, h, x, ks), T for θ (th).
namespace {

bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'w';
}

// Before these αυ and ευ sound af and ef, elsewhere av and ev.
bool IsVoiceless(char c) {
    return c != '\0' && std::string_view("tkpsxfcqh").find(c) != std::string_view::npos;
}

std::string WithoutSilentH(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // dh and gh are Greeklish for δ and γ; every other h is a sound.
        if (text[i] == 'h' && i > 0 && (text[i - 1] == 'd' || text[i - 1] == 'g'))
            continue;
        out += text[i];
    }
    return out;
}

class KeyWriter {
public:
    explicit KeyWriter(std::string text) : text_(std::move(text)) {}

    std::string Key() {
        while (at_ < text_.size())
            Step();
        // Doubled letters sound once: Ioannis, Ioanis. No name holds one
        // sound three times over (kkk, aaa): were such a run one sound, it
        // would start every name that sound starts.
        std::string key;
        size_t run = 0;
        for (char c : key_) {
            run = !key.empty() && key.back() == c ? run + 1 : 1;
            if (run > 2)
                return {};
            if (run == 1)
                key += c;
        }
        return key;
    }

private:
    char At(size_t offset) const {
        return at_ + offset < text_.size() ? text_[at_ + offset] : '\0';
    }
    bool Next(std::string_view letters) const {
        return std::string_view(text_).substr(at_).starts_with(letters);
    }
    void Write(std::string_view sound, size_t letters) {
        key_ += sound;
        at_ += letters;
    }

    void Step() {
        const bool first = at_ == 0;
        const char c = At(0);
        const char next = At(1);
        if (Next("tth"))
            Write("T", 3);
        else if (Next("th"))
            Write("T", 2);
        else if (Next("ph"))
            Write("f", 2);
        else if (Next("ch") || Next("kh") || Next("ks"))
            Write("X", 2);
        else if (c == 'x' || c == 'h')
            Write("X", 1);
        else if (Next("mp") || Next("mb"))
            Write(first ? "v" : "mv", 2);
        else if (c == 'b')  // μπ between vowels, β elsewhere
            Write(!first && IsVowel(text_[at_ - 1]) ? "mv" : "v", 1);
        else if (Next("nt") || Next("nd"))
            Write(first ? "d" : "nd", 2);
        else if (first && (Next("gk") || Next("nk")))
            Write("g", 2);
        else if (Next("gg") || Next("gk"))
            Write("n", 1);
        else if (c == 'g' || c == 'y' || c == 'j')
            Glide(c, next);
        else if (Next("ai"))
            Write("e", 2);
        // At the end of a name oi is ω and η (Zoi), elsewhere the one
        // sound οι.
        else if (Next("ei") || (Next("oi") && at_ + 2 < text_.size()))
            Write("i", 2);
        else if (Next("ou"))
            Write("u", 2);
        else if ((c == 'a' || c == 'e') && (next == 'u' || next == 'v'))
            Write(std::string{c, IsVoiceless(At(2)) ? 'f' : 'v'}, 2);
        else if (c == 'w')
            Write("o", 1);
        else if (c == 'c' || c == 'q')
            Write("k", 1);
        else
            Write(std::string(1, c), 1);
    }

    // γ before e and i, and the y and j that spell it, are one sound; an i
    // or y between it and a vowel adds nothing (Giannis, Yiannis, Yannis).
    void Glide(char c, char next) {
        if ((next == 'i' || (c == 'g' && next == 'y')) && IsVowel(At(2)))
            Write("Y", 2);
        else if (c == 'g')
            Write(next == 'e' || next == 'i' || next == 'y' ? "Y" : "g", 1);
        else if (c == 'j' || IsVowel(next))
            Write("Y", 1);
        else  // y before a consonant is the vowel υ
            Write("i", 1);
    }

    std::string text_;
    size_t at_ = 0;
    std::string key_;
};

// Where h follows one of these it is part of a digraph (θ, χ, φ), not η.
bool TakesH(char c) {
    return c == 't' || c == 'c' || c == 'p' || c == 'k';
}

// A final h after a or o ends names of other languages (Sarah, Micah,
// Noah), where no Greek name ends in αη or οη.
bool EndsAForeignName(std::string_view latin, size_t at) {
    return at + 1 == latin.size() && at > 0 && (latin[at - 1] == 'a' || latin[at - 1] == 'o');
}

// Where u follows one of these it is part of ου, αυ or ευ, not υ.
bool TakesU(char c) {
    return c == 'o' || c == 'a' || c == 'e';
}

}  // namespace

namespace {

// The text with the letters typed by look read as the sounds they stand
// for; empty where there are none.
std::string ReadByLook(std::string_view latin, bool digraphs) {
    std::string read;
    bool looks = false;
    for (size_t i = 0; i < latin.size(); ++i) {
        const char c = latin[i];
        const char before = i > 0 ? latin[i - 1] : '\0';
        if (c == '8')
            read += "th";
        else if (c == '3')
            read += "ks";
        else if ((c == 'h' && !(digraphs && TakesH(before)) && !EndsAForeignName(latin, i)) ||
                 (c == 'u' && !TakesU(before)))
            read += 'i';  // η or υ
        else {
            read += c;
            continue;
        }
        looks = true;
    }
    return looks ? read : std::string();
}

}  // namespace

std::string SoundKey(std::string_view latin) {
    if (latin.empty() || !std::all_of(latin.begin(), latin.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return {};
    return KeyWriter(WithoutSilentH(latin)).Key();
}

std::vector<std::string> SoundKeysByLook(std::string_view latin) {
    const std::string readings[] = {ReadByLook(latin, true), ReadByLook(latin, false)};
    std::vector<std::string> keys;
    for (const std::string& reading : readings) {
        std::string key = reading.empty() ? std::string() : SoundKey(reading);
        if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(std::move(key));
    }
    return keys;
}

}  // namespace talvani
