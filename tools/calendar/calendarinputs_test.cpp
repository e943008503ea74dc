#include "tools/calendar/calendarinputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace talvani {

namespace {

std::vector<std::string> PathsOf(const std::vector<InputFile>& inputs) {
    std::vector<std::string> paths;
    for (const InputFile& input : inputs)
        paths.push_back(input.Path);
    return paths;
}

bool Holds(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

const std::vector<std::string> InstalledFiles = {"/share/menoli.dat", "/share/movable.dat", "/share/names.dat",
                                                 "/share/latin.dat", "/share/feasts.dat", "/share/commonest.dat"};

TEST(CalendarInputs, WithoutAUserFolderTheInstalledFilesAndTheList) {
    std::vector<std::string> expected = InstalledFiles;
    expected.emplace_back("/config/contacts.conf");
    EXPECT_EQ(PathsOf(CalendarInputs({{}, "/share"}, {}, "/config/contacts.conf")), expected);
}

TEST(CalendarInputs, TheUsersOwnFilesAndTheirVCardSources) {
    const std::vector<ContactSource> sources = {{ContactSource::Kind::VCards, "/home/u/friends.vcf"},
                                                {ContactSource::Kind::AddressBook, {}},
                                                {ContactSource::Kind::VCards, "/home/u/contacts"}};
    const std::vector<std::string> paths =
        PathsOf(CalendarInputs({"/data", "/share"}, sources, "/config/contacts.conf"));
    for (const char* path : {"/data/menoli.dat", "/data/movable.dat", "/data/names.dat", "/home/u/friends.vcf",
                             "/home/u/contacts", "/config/contacts.conf"})
        EXPECT_TRUE(Holds(paths, path)) << path;
    for (const std::string& path : InstalledFiles)
        EXPECT_TRUE(Holds(paths, path)) << path;
    // The address book is no file of the user's.
    EXPECT_EQ(paths.size(), 3 + InstalledFiles.size() + 1 + 2);
}

}  // namespace

}  // namespace talvani
