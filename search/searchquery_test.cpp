#include "search/searchquery.h"

#include <gtest/gtest.h>

namespace talvani {

namespace {

struct QueryCase {
    const char* name;
    std::vector<std::string> terms;
    std::optional<std::string> query;
};

const QueryCase QueryCases[] = {
    {"OneTerm", {"kat"}, "kat"},
    {"TermsJoined", {"Κατερίνα", "Παπ"}, "Κατερίνα Παπ"},
    {"BlanksAtEitherEndDropped", {"  Κατ\t"}, "Κατ"},
    {"ThreeGreekLettersNotSixBytes", {"Κατ"}, "Κατ"},
    {"TwoGreekLetters", {"Κα"}, std::nullopt},
    {"TwoLettersPadded", {" ", "ka", " "}, std::nullopt},
    {"NoTerms", {}, std::nullopt},
    {"Empty", {""}, std::nullopt},
    {"HundredCharacters", {std::string(50, 'a'), std::string(49, 'b')}, std::string(50, 'a') + " " + std::string(49, 'b')},
    {"HundredOneCharacters", {std::string(101, 'a')}, std::nullopt},
    {"HundredGreekLetters", {[] { std::string s; for (int i = 0; i < 100; ++i) s += "α"; return s; }()},
     [] { std::string s; for (int i = 0; i < 100; ++i) s += "α"; return s; }()},
    {"TenThousand", {std::string(10000, 'a')}, std::nullopt},
    {"ManyShortTerms", std::vector<std::string>(5000, "ab"), std::nullopt},
    {"NotUtf8", {"kat\xc0\xaf"}, std::nullopt},
    {"CutCharacter", {"Κατ\xce"}, std::nullopt},
};

TEST(QueryOf, JoinsTrimsAndBounds) {
    for (const QueryCase& c : QueryCases)
        EXPECT_EQ(QueryOf(c.terms), c.query) << c.name;
}

}  // namespace

}  // namespace talvani
