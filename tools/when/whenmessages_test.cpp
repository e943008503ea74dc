#include "tools/when/whenmessages.h"

#include <gtest/gtest.h>

namespace talvani {

using namespace std::chrono;

namespace {

struct QuoteCase {
    const char* name;
    std::string text;
    const char* quoted;
};

const QuoteCase QuoteCases[] = {
    {"Plain", "Kevin", "'Kevin'"},
    {"Greek", "Γεωργίου", "'Γεωργίου'"},
    {"Empty", "", "''"},
    {"AtTheLimit", std::string(40, 'a'), "'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'"},
    {"LongCut", std::string(10000, 'a'), "'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…'"},
    {"LongGreekCutAtACharacter", "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρστυφχψω",
     "'ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπ…'"},
    // Άννα in the Greek code page of Windows.
    {"NotUtf8", "\xA2\xED\xED\xE1", "'\\xA2\\xED\\xED\\xE1'"},
    {"CutUtf8Character", "Ά\xCE", "'Ά\\xCE'"},
};

TEST(WhenMessages, QuotedNames) {
    for (const QuoteCase& c : QuoteCases)
        EXPECT_EQ(Quoted(c.text), c.quoted) << c.name;
}

struct MessageCase {
    const char* name;
    std::string message;
    const char* expected;
};

const MessageCase MessageCases[] = {
    {"Unknown", UnknownNameMessage("Kevin", {}), "no name day known for 'Kevin'"},
    {"UnknownWithOneNearName", UnknownNameMessage("Fotena", {"Φωτεινή"}),
     "no name day known for 'Fotena'; did you mean Φωτεινή?"},
    {"UnknownWithNearNames", UnknownNameMessage("Γεωργίου", {"Γεωργία", "Γεώργιος", "Γρηγόριος"}),
     "no name day known for 'Γεωργίου'; did you mean Γεωργία, Γεώργιος or Γρηγόριος?"},
    {"Empty", UnknownNameMessage("", {}), "an empty name has no name day"},
    {"NoDayInSpan", NoDayInSpanMessage("Kassianos", {"Κασσιανός"}, 2027y / March / 1),
     "'Kassianos' (Κασσιανός) has no name day in the twelve months from 2027-03-01"},
    {"SharedForm", SharedFormMessage("Γιούλα", {"Παναγιώτα", "Ιουλία"}),
     "'Γιούλα' may stand for Παναγιώτα or Ιουλία; the days of each follow in that order"},
    {"SharedFormOfThree", SharedFormMessage("Alex", {"Αλέξανδρος", "Αλεξάνδρα", "Αλέξιος"}),
     "'Alex' may stand for Αλέξανδρος, Αλεξάνδρα or Αλέξιος; the days of each follow in that order"},
    {"NotUtf8", NotUtf8Message("\xA2\xED\xED\xE1"), "'\\xA2\\xED\\xED\\xE1' is not UTF-8 text; give names in UTF-8"},
};

TEST(WhenMessages, WhatIsSaidOfANameWithoutDays) {
    for (const MessageCase& c : MessageCases)
        EXPECT_EQ(c.message, c.expected) << c.name;
}

}  // namespace

}  // namespace talvani
