#include "tools/calendar/calendarinputs.h"

#include "scratchfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace talvani {

namespace fs = std::filesystem;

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

// An --output inside a listed folder is one of the files read when the
// folder's walk reads it, under any name; what the walk passes over is not.
TEST(CalendarInputs, TheFilesReadInsideAListedFolder) {
    const ScratchFolder folder;
    folder.Write("contacts/katerina.vcf", "BEGIN:VCARD\r\nFN:Κατερίνα\r\nEND:VCARD\r\n");
    folder.Write("contacts/phone/TASOS.VCF", "x");
    folder.Write("contacts/.hidden.vcf", "x");
    folder.Write("contacts/notes.txt", "x");
    folder.Write("elsewhere/linked.vcf", "x");
    folder.Write("one.vcf", "x");
    fs::create_symlink(folder.Path("elsewhere/linked.vcf"), folder.Path("contacts/linked.vcf"));
    fs::create_hard_link(folder.Path("contacts/katerina.vcf"), folder.Path("hard.ics"));
    fs::create_symlink(folder.Path("contacts/katerina.vcf"), folder.Path("soft.ics"));
    const std::vector<ContactSource> sources = {{ContactSource::Kind::VCards, folder.Path("contacts")},
                                                {ContactSource::Kind::VCards, folder.Path("one.vcf")}};
    const std::vector<InputFile> inputs = CalendarInputs({{}, folder.Path("share")}, sources, folder.Path("contacts.conf"));
    struct Case {
        const char* Output;
        bool Read;
    };
    const Case cases[] = {
        {"contacts/katerina.vcf", true},
        {"contacts/phone/TASOS.VCF", true},
        {"hard.ics", true},
        {"soft.ics", true},
        {"elsewhere/linked.vcf", true},
        {"one.vcf", true},
        {"contacts/.hidden.vcf", false},
        {"contacts/notes.txt", false},
        {"contacts/new.ics", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Output);
        const std::optional<InputFile> input = InputAtOutput(folder.Path(c.Output), inputs);
        EXPECT_EQ(input.has_value(), c.Read);
        if (input) {
            EXPECT_EQ(input->Role, "a file of your contacts");
        }
    }
}

}  // namespace

}  // namespace talvani
