// The manual page gives the most events a calendar holds, as the code keeps it.
#include "calendar/calendarevent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace talvani {

namespace {

// The page's source with each run of blanks and line ends one blank.
std::string PageText() {
    std::ifstream in(TALVANI_CALENDAR_PAGE);
    std::ostringstream text;
    std::string word;
    while (in >> word)
        text << word << ' ';
    return text.str();
}

TEST(ManualPage, GivesTheMostEvents) {
    const std::string page = PageText();
    ASSERT_FALSE(page.empty());
    const std::string most = std::to_string(MostEvents / 1000) + ",000";
    ASSERT_EQ(MostEvents % 1000, 0U);
    for (const std::string& phrase : {"A calendar holds at most " + most + " events",
                                      "would hold more than " + most + " events"})
        EXPECT_NE(page.find(phrase), std::string::npos) << phrase;
}

}  // namespace

}  // namespace talvani
