#include "names/soundkey.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace talvani {

namespace {

struct SameSoundCase {
    const char* name;
    std::vector<const char*> spellings;  // all with one key
};

const SameSoundCase SameSoundCases[] = {
    {"GammaBeforeIAsYOrJ", {"giorgos", "yiorgos", "yorgos", "jorgos", "giwrgos"}},
    {"GammaBeforeE", {"georgios", "yeoryios", "yeorgios"}},
    {"GlideAfterVowel", {"panagiotis", "panayiotis", "panayotis", "panagiwtis"}},
    {"IotaAfterGlideSilent", {"giannis", "yiannis", "yannis", "jannis", "gianis"}},
    {"Chi", {"christos", "hristos", "xristos", "khristos"}},
    {"XiAsXOrKs", {"alexandros", "aleksandros"}},
    {"DeltaAsDh", {"dimitris", "dhimitris"}},
    {"GammaAsGh", {"agathi", "aghathi"}},
    {"PhiAsPh", {"fotis", "photis"}},
    {"ThetaAfterT", {"matthaios", "mattheos", "matheos"}},
    {"AlphaIotaAsE", {"aikaterini", "ekaterini"}},
    {"EpsilonIotaAsI", {"serafeim", "serafim"}},
    {"OmicronIotaAsI", {"despoina", "despina"}},
    {"OmicronUpsilonAsU", {"stavroula", "stavrula"}},
    {"UpsilonAsYOrI", {"dionysios", "dionisios"}},
    {"UpsilonAfterEpsilonVoiced", {"evangelos", "euangelos"}},
    {"UpsilonAfterEpsilonVoiceless", {"efthimios", "euthimios", "evthimios"}},
    {"DoubleGammaAsNg", {"evangelos", "evaggelos"}},
    {"MuPiAsB", {"bampis", "babis", "mpampis", "bambis", "mpabis"}},
    {"MuPiWithinAName", {"lampros", "lambros", "labros"}},
    {"BetaAsBOrV", {"vasilis", "basilis"}},
    {"NuTauFirstAsD", {"ntinos", "dinos"}},
    {"NuTauOrNuDelta", {"andreas", "antreas"}},
    {"CAsK", {"kostas", "costas"}},
    {"DoubleLetters", {"effrosyni", "efrosini"}},
    {"DoubleNu", {"ioannis", "ioanis"}},
    {"OmegaAsW", {"zoi", "zwi"}},
};

TEST(SoundKey, SpellingsOfOneSoundShareAKey) {
    for (const SameSoundCase& c : SameSoundCases) {
        const std::string first = SoundKey(c.spellings.front());
        EXPECT_FALSE(first.empty()) << c.name;
        for (const char* spelling : c.spellings)
            EXPECT_EQ(SoundKey(spelling), first) << c.name << ": " << spelling;
    }
}

struct OtherSoundCase {
    const char* name;
    const char* one;
    const char* other;
};

// Different names, or a name and another word made of it, keep apart.
const OtherSoundCase OtherSoundCases[] = {
    {"GenitiveSurname", "georgios", "georgiou"},
    {"GenitiveOfAShortForm", "giannis", "gianni"},
    {"VocativeOfKostas", "kostas", "kosta"},
    {"NikiIsNotNick", "niki", "nick"},
    {"MuPiKeepsItsMu", "olympia", "olivia"},
    {"FinalVowels", "eleni", "elena"},
    {"XiIsNotKappa", "alexis", "alekis"},
    {"ThetaIsNotTau", "theodoros", "teodoros"},
    {"OmegaEtaAtTheEndIsNotOmicronIota", "zoi", "zi"},
};

TEST(SoundKey, OtherNamesKeepApart) {
    for (const OtherSoundCase& c : OtherSoundCases)
        EXPECT_NE(SoundKey(c.one), SoundKey(c.other)) << c.name;
}

struct NoKeyCase {
    const char* name;
    const char* text;
};

const NoKeyCase NoKeyCases[] = {
    {"Empty", ""},
    {"CapitalLetters", "Giorgos"},
    {"Digit", "giorgos2"},
    {"Blank", "anna maria"},
    {"Hyphen", "anna-maria"},
    {"GreekLetters", "\xce\xb3\xce\xb9\xcf\x89\xcf\x81\xce\xb3\xce\xbf\xcf\x83"},
};

TEST(SoundKey, NoKeyForTextThatIsNotLowerCaseLatin) {
    for (const NoKeyCase& c : NoKeyCases)
        EXPECT_EQ(SoundKey(c.text), "") << c.name;
}

// A sound three times over spells no name, so it starts none: one sound
// left of it would start every name that begins so.
const NoKeyCase ThriceCases[] = {
    {"OneLetter", "kkk"},
    {"Vowel", "aaa"},
    {"Chi", "xxx"},
    {"ChiSpelledThreeWays", "ksxch"},
    {"EpsilonIota", "eieiei"},
    {"WithinAName", "kkkaterina"},
    {"AtTheEnd", "ioannn"},
};

TEST(SoundKey, NoKeyForASoundThriceOver) {
    for (const NoKeyCase& c : ThriceCases)
        EXPECT_EQ(SoundKey(c.text), "") << c.name;
}

struct LookCase {
    const char* name;
    const char* byLook;
    const char* bySound;  // the same name spelt by sound: one key
};

const LookCase LookCases[] = {
    {"EtaAsH", "eirhnh", "eirini"},
    {"EtaAfterDelta", "dhmhtrhs", "dimitris"},
    {"EtaFirst", "hlias", "ilias"},
    {"ThetaAsEight", "8anasis", "thanasis"},
    {"XiAsThree", "ale3hs", "alexis"},
    {"UpsilonAsU", "xrusa", "xrisa"},
    {"UpsilonAsUAndEta", "dionushs", "dionisis"},
    {"OmegaAsW", "fwteinh", "fotini"},
    // The digraphs of spellings by sound keep their sounds.
    {"ThIsTheta", "thanash", "thanasi"},
    {"ChIsChi", "christinh", "christini"},
    {"KhIsChi", "khrush", "chrisi"},
    {"PhIsPhi", "phwtinh", "fotini"},
    {"OuIsOu", "stauroulh", "stavrouli"},
    {"EuIsEv", "euaggelh", "evangeli"},
    {"AuIsAv", "mauroudhs", "mavroudis"},
    // The h of a digraph may be η too: κη, τη, πη.
    {"KappaEta", "kuriakh", "kiriaki"},
    {"TauEta", "agathtos", "agatitos"},
};

// The reading that keeps the digraphs comes first, so that a spelling by
// sound with an η by look keeps its χ.
TEST(SoundKey, DigraphsReadFirstByLook) {
    EXPECT_EQ(SoundKeysByLook("khrush"), (std::vector<std::string>{SoundKey("chrisi"), SoundKey("kirisi")}));
    EXPECT_EQ(SoundKeysByLook("thanash"), (std::vector<std::string>{SoundKey("thanasi"), SoundKey("tianasi")}));
}

TEST(SoundKey, NamesTypedByLookShareTheKeyOfTheirSound) {
    for (const LookCase& c : LookCases) {
        EXPECT_FALSE(SoundKey(c.bySound).empty()) << c.name;
        const std::vector<std::string> keys = SoundKeysByLook(c.byLook);
        EXPECT_NE(std::find(keys.begin(), keys.end(), SoundKey(c.bySound)), keys.end()) << c.name;
    }
}

const NoKeyCase NoLookKeyCases[] = {
    // Nothing typed by look: the key by sound is the only one.
    {"NothingByLook", "giorgos"},
    {"NoEtaNorUpsilon", "kostas"},
    {"Empty", ""},
    {"OtherDigit", "ale3is2"},
    {"CapitalLetters", "Eirhnh"},
    {"EtaThriceOver", "hhh"},
    {"EtaAndIotaThriceOver", "ihhtas"},
    // No Greek name ends in αη or οη: these are names of other languages.
    {"FinalAh", "micah"},
    {"FinalAhAfterAVowel", "noah"},
};

TEST(SoundKey, NoKeyByLookWithoutLettersTypedByLook) {
    for (const NoKeyCase& c : NoLookKeyCases)
        EXPECT_TRUE(SoundKeysByLook(c.text).empty()) << c.name;
}

}  // namespace

}  // namespace talvani
