#include "calendar/eventuids.h"

#include <gtest/gtest.h>

namespace talvani {

using namespace std::chrono;

namespace {

TEST(EventUids, MadeOfTheDayAlone) {
    EXPECT_EQ(FixedDayUid(April / 23), "nameday-0423@talvani.github.io");
    EXPECT_EQ(FixedDayUid(February / 29), "nameday-0229@talvani.github.io");
    EXPECT_EQ(DatedDayUid(sys_days(2027y / May / 2)), "nameday-2027-05-02@talvani.github.io");
}

TEST(EventUids, AContactsAreTheSameOnEveryRunAndItsOwn) {
    const Contact katerina{"Κατερίνα Παπαδοπούλου", "Κατερίνα"};
    // Fixed by FNV-1a, so that a file written on another day or computer updates the same events.
    EXPECT_EQ(ContactUid(katerina, November / 25), ContactUid(Contact{"Κατερίνα Παπαδοπούλου", "Κατερίνα"}, November / 25));
    EXPECT_TRUE(ContactUid(katerina, November / 25).starts_with("contact-"));
    EXPECT_TRUE(ContactUid(katerina, November / 25).ends_with("-1125@talvani.github.io"));
    EXPECT_TRUE(ContactUid(katerina, sys_days(2027y / May / 2)).ends_with("-2027-05-02@talvani.github.io"));

    const Contact others[] = {
        {"Κατερίνα Παπαδοπούλου", "Αικατερίνη"},
        {"Κατερίνα Παπαδοπούλου2", "Κατερίνα"},
        // The two names are kept apart: the same bytes split otherwise are another contact.
        {"Κατερίνα ΠαπαδοπούλουΚ", "ατερίνα"},
    };
    for (const Contact& other : others) {
        SCOPED_TRACE(other.DisplayName + " / " + other.GivenName);
        EXPECT_NE(ContactUid(other, November / 25), ContactUid(katerina, November / 25));
    }
    EXPECT_EQ(ContactUid({"A", "B"}, January / 1), "contact-" "fb029919a1274bf2" "-0101@talvani.github.io");
}

}  // namespace

}  // namespace talvani
