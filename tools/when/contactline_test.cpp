#include "tools/when/contactline.h"

#include <gtest/gtest.h>

namespace talvani {

using namespace std::chrono;

namespace {

TEST(ContactLine, TheCalendarNamesAndTheNextDayOrTheMiss) {
    struct Case {
        const char* Name;
        Contact Person;
        std::vector<std::string> CalendarNames;
        std::optional<sys_days> Next;
        const char* Line;
    };
    const Case cases[] = {
        {"found", {"Γιώργος Π.", "Γιώργος"}, {"Γεώργιος"}, sys_days(2027y / May / 3),
         "Γιώργος Π. (Γιώργος): Γεώργιος, next 2027-05-03"},
        {"either of two", {"Alex B.", "Alex"}, {"Αλεξάνδρα", "Αλέξανδρος"}, sys_days(2027y / August / 30),
         "Alex B. (Alex): Αλεξάνδρα or Αλέξανδρος, next 2027-08-30"},
        {"two with no day in common", {"Alex B.", "Alex"}, {"Αλεξάνδρα", "Αλέξανδρος"}, std::nullopt,
         "Alex B. (Alex): Αλεξάνδρα or Αλέξανδρος, never all on one day in the twelve months"},
        {"missed", {"Kevin S.", "Kevin"}, {}, std::nullopt, "Kevin S. (Kevin): no name day found"},
        {"terminal controls shown", {"\x1b]0;x\x07Γιώργος", "Γιώργος\x1b[2J"}, {"Γεώργιος"},
         sys_days(2027y / May / 3), "␛]0;x␇Γιώργος (Γιώργος␛[2J): Γεώργιος, next 2027-05-03"},
        {"a surname alone", {"Γεωργίου", ""}, {}, std::nullopt, "Γεωργίου (no given name): no name day found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ContactLine(c.Person, c.CalendarNames, c.Next), c.Line);
    }
}

}  // namespace

}  // namespace talvani
