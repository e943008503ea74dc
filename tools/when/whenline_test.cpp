#include "tools/when/whenline.h"

#include <gtest/gtest.h>

namespace talvani {

using namespace std::chrono;

namespace {

const NameDay Katerina{sys_days(2027y / November / 25), "Αικατερίνη, Κατερίνα, Καίτη (Αγίας Αικατερίνης)"};

struct LineCase {
    const char* name;
    const char* locale;
    NameDay day;
    const char* line;
};

const LineCase LineCases[] = {
    {"Greek", "el_GR", Katerina, "2027-11-25  Πέμπτη 25 Νοεμβρίου  Αικατερίνη, Κατερίνα, Καίτη (Αγίας Αικατερίνης)"},
    {"English", "C", Katerina, "2027-11-25  Thursday 25 November  Αικατερίνη, Κατερίνα, Καίτη (Αγίας Αικατερίνης)"},
    {"OneDigitDay", "el_GR", {sys_days(2027y / May / 3), "Γεώργιος"}, "2027-05-03  Δευτέρα 3 Μαΐου  Γεώργιος"},
    {"TerminalControlsShown", "C", {sys_days(2027y / May / 3), "\x1b]0;owned\x07Γεώργιος\x1b[2J"},
     "2027-05-03  Monday 3 May  ␛]0;owned␇Γεώργιος␛[2J"},
    {"FeastAlone", "C", {sys_days(2028y / January / 6), "(Θεοφάνεια)"}, "2028-01-06  Thursday 6 January  (Θεοφάνεια)"},
};

TEST(WhenLine, DateWeekdayAndLine) {
    for (const LineCase& c : LineCases)
        EXPECT_EQ(WhenLine(c.day, FormatSettings::FromLocale(QLocale(QString::fromLatin1(c.locale)))), c.line)
            << c.name;
}

}  // namespace

}  // namespace talvani
