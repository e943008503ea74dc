// The manual page of the sources list gives the limits the code keeps.
#include "contacts/readlimits.h"
#include "contacts/reporter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace talvani {

namespace {

// The page's source with each run of blanks and line ends one blank.
std::string PageText() {
    std::ifstream in(TALVANI_CONTACTS_PAGE);
    std::ostringstream text;
    std::string word;
    while (in >> word)
        text << word << ' ';
    return text.str();
}

// 100000 as the page writes it: 100,000.
std::string Grouped(uint64_t number) {
    const std::string digits = std::to_string(number);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

TEST(ManualPage, GivesTheLimits) {
    const std::string page = PageText();
    const ReadLimits limits;
    for (const std::string& phrase : {
             Grouped(limits.MaxEntries) + " files and folders looked at",
             "and " + std::to_string(limits.MaxDepth) + " levels of folders",
             "files of " + SizeText(limits.MaxFileBytes) + " at most, " + SizeText(limits.MaxTotalBytes) + " in all",
             Grouped(limits.MaxContacts) + " contacts;",
             std::to_string(limits.AddressBookTime.count() / 1000) + " seconds for the desktop's address book",
             "longer than " + std::to_string(MaxNameChars) + " characters is cut",
             "A list larger than " + SizeText(MaxConfigBytes) + " is not read",
             "a name line longer than " + SizeText(MaxNameLineBytes) + ",",
             "the first " + std::to_string(MaxAlikeWarnings) + " are given",
         })
        EXPECT_NE(page.find(phrase), std::string::npos) << phrase;
}

}  // namespace

}  // namespace talvani
