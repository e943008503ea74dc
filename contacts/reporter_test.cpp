// How a source's warnings are told: the first few of each kind, then how
// many more, so that a file of many broken vCards gives a few lines, not
// one a vCard at every update.
#include "contacts/reporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvani {

namespace {

struct Sent {
    const char* Text;
    const char* Kind;  // empty: the text
    size_t Times;
};

struct SummaryCase {
    const char* Name;
    bool InSource;
    std::vector<Sent> Warnings;
    std::vector<std::string> Messages;  // after the first of each kind shown in full
};

void PrintTo(const SummaryCase& c, std::ostream* out) {
    *out << c.Name;
}

const std::string Utf8Warning = "not valid UTF-8; the bad bytes are replaced";

std::vector<std::string> Times(const std::string& message, size_t times) {
    return std::vector<std::string>(times, message);
}

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const std::vector<std::string>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const SummaryCase SummaryCases[] = {
    {"AsManyAsAllowedAreAllSent",
     true,
     {{Utf8Warning.c_str(), "", MaxAlikeWarnings}},
     Times("f.vcf:1: warning: " + Utf8Warning, MaxAlikeWarnings)},
    {"OneMore", true, {{Utf8Warning.c_str(), "", 6}}, Joined({Times("f.vcf:1: warning: " + Utf8Warning, 5), {"f.vcf: warning: and 1 more warning like '" + Utf8Warning + "'"}})},
    {"AFlood",
     true,
     {{Utf8Warning.c_str(), "", 200'001}},
     Joined({Times("f.vcf:1: warning: " + Utf8Warning, 5), {"f.vcf: warning: and 199996 more warnings like '" + Utf8Warning + "'"}})},
    // Counted apart, each told in the order first seen.
    {"TwoKinds",
     true,
     {{"b", "", 7}, {"a", "", 6}},
     Joined({Times("f.vcf:1: warning: b", 5), Times("f.vcf:1: warning: a", 5),
             {"f.vcf: warning: and 2 more warnings like 'b'", "f.vcf: warning: and 1 more warning like 'a'"}})},
    {"TextsOfOneKind",
     true,
     {{"the vCard parser says: x", "the vCard parser says", 4}, {"the vCard parser says: y", "the vCard parser says", 3}},
     Joined({Times("f.vcf:1: warning: the vCard parser says: x", 4), {"f.vcf:1: warning: the vCard parser says: y"},
             {"f.vcf: warning: and 2 more warnings like 'the vCard parser says'"}})},
    {"OutsideASourceAllAreSent", false, {{"a", "", 7}}, Times("f.vcf:1: warning: a", 7)},
};

class SummaryTest : public testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryTest, FirstFewThenACount) {
    const SummaryCase& c = GetParam();
    std::vector<std::string> messages;
    Reporter reporter([&](const std::string& message) { messages.push_back(message); });
    if (c.InSource)
        reporter.BeginSource();
    for (const Sent& sent : c.Warnings)
        for (size_t i = 0; i < sent.Times; ++i)
            reporter.Warning("f.vcf:1", sent.Text, sent.Kind);
    if (c.InSource)
        reporter.EndSource("f.vcf");
    EXPECT_EQ(messages, c.Messages);
    EXPECT_FALSE(reporter.Failed());
}

INSTANTIATE_TEST_SUITE_P(Reporter, SummaryTest, testing::ValuesIn(SummaryCases),
                         [](const testing::TestParamInfo<SummaryCase>& info) { return info.param.Name; });

// Errors are never held back, and each source is counted afresh.
TEST(Reporter, ErrorsAndTheNextSource) {
    std::vector<std::string> messages;
    Reporter reporter([&](const std::string& message) { messages.push_back(message); });
    reporter.BeginSource();
    for (int i = 0; i < 7; ++i)
        reporter.Error("a.vcf", "e");
    for (int i = 0; i < 6; ++i)
        reporter.Warning("a.vcf", "w");
    reporter.EndSource("a.vcf");
    reporter.BeginSource();
    reporter.Warning("b.vcf", "w");
    reporter.EndSource("b.vcf");
    EXPECT_EQ(messages, Joined({Times("a.vcf: error: e", 7), Times("a.vcf: warning: w", 5),
                                {"a.vcf: warning: and 1 more warning like 'w'", "b.vcf: warning: w"}}));
    EXPECT_TRUE(reporter.Failed());
}

}  // namespace

}  // namespace talvani
