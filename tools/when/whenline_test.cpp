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

const FormatSettings English = FormatSettings::FromLocale(QLocale(QStringLiteral("C")));

// Feasts on their own lines: Christmas, and two on New Year's Day.
std::vector<std::string> Feasts(sys_days day) {
    if (day == sys_days(2027y / December / 25))
        return {"(Χριστούγεννα)"};
    if (day == sys_days(2027y / January / 1))
        return {"(Περιτομή του Κυρίου)", "(Αγίου Βασιλείου)"};
    return {};
}

TEST(AnswerLines, EachDaysFeastsOnceAfterItsLines) {
    const sys_days christmas(2027y / December / 25);
    const sys_days newYear(2027y / January / 1);
    const sys_days plain(2027y / May / 21);
    struct Case {
        const char* Name;
        std::vector<NameDay> Days;
        std::string Expected;
    };
    const Case cases[] = {
        {"a day with its feast on a line of its own",
         {{christmas, "Χρήστος, Χριστίνα"}},
         "2027-12-25  Saturday 25 December  Χρήστος, Χριστίνα\n"
         "2027-12-25  Saturday 25 December  (Χριστούγεννα)\n"},
        {"a day with none", {{plain, "Ελένη"}}, "2027-05-21  Friday 21 May  Ελένη\n"},
        {"two lines of one day: its feasts once, after both, in their order",
         {{newYear, "Βασίλειος"}, {newYear, "Εμμέλεια"}, {plain, "Ελένη"}},
         "2027-01-01  Friday 1 January  Βασίλειος\n"
         "2027-01-01  Friday 1 January  Εμμέλεια\n"
         "2027-01-01  Friday 1 January  (Περιτομή του Κυρίου)\n"
         "2027-01-01  Friday 1 January  (Αγίου Βασιλείου)\n"
         "2027-05-21  Friday 21 May  Ελένη\n"},
        {"one day again under a second calendar name: its feasts told once",
         {{christmas, "Χρήστος"}, {plain, "Ελένη"}, {christmas, "Χρυσή"}},
         "2027-12-25  Saturday 25 December  Χρήστος\n"
         "2027-12-25  Saturday 25 December  (Χριστούγεννα)\n"
         "2027-05-21  Friday 21 May  Ελένη\n"
         "2027-12-25  Saturday 25 December  Χρυσή\n"},
        {"no days", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(AnswerLines(c.Days, Feasts, English), c.Expected);
    }
}

TEST(AnswersText, WhichLinesAnswerWhichName) {
    struct Case {
        const char* Name;
        std::vector<Answer> Answers;
        std::string Expected;
    };
    const Case cases[] = {
        {"one name: its lines alone", {{"Κατερίνα", "a\nb\n"}}, "a\nb\n"},
        {"one name not found", {{"Kevin", ""}}, ""},
        {"several: each under its name as given, a blank line between",
         {{"Κατερίνα", "a\n"}, {"George", "b\nc\n"}},
         "Κατερίνα:\na\n\nGeorge:\nb\nc\n"},
        {"a name not found has no heading",
         {{"Kevin", ""}, {"Κατερίνα", "a\n"}, {"Jessica", ""}, {"George", "b\n"}},
         "Κατερίνα:\na\n\nGeorge:\nb\n"},
        {"one name twice: twice", {{"Anna", "a\n"}, {"Anna", "a\n"}}, "Anna:\na\n\nAnna:\na\n"},
        {"terminal controls in a name shown", {{"\x1b[2JΆννα", "a\n"}, {"George", "b\n"}},
         "␛[2JΆννα:\na\n\nGeorge:\nb\n"},
        {"none found", {{"Kevin", ""}, {"Jessica", ""}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(AnswersText(c.Answers), c.Expected);
    }
}

}  // namespace

}  // namespace talvani
