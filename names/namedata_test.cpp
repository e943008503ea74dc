#include "names/namedata.h"

#include "formats/movabletable.h"
#include "scratchfolder.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace talvani {

using namespace std::chrono;

namespace {

// An installed folder and a user's, each with the files a test gives.
struct Folders {
    ScratchFolder scratch;
    DataFolders folders{scratch.Path() / "user", scratch.Path() / "share"};

    Folders() {
        Installed("menoli.dat", "1125Αικατερίνη, Κατερίνα\n");
        Installed("movable.dat", "0 Αναστάσιος, Τάσος\n");
        Installed("names.dat", "Αικατερίνη\tΑικατερίνη\nΑναστάσιος\tΑναστάσιος\n");
        Installed("latin.dat", "Kate\tΑικατερίνη\n");
    }
    void Installed(const std::string& name, std::string_view bytes) const {
        scratch.Write("share/" + name, bytes);
    }
    std::string User(const std::string& name, std::string_view bytes) const {
        return scratch.Write("user/" + name, bytes);
    }
    std::string InstalledPath(const std::string& name) const {
        return (folders.Installed / name).string();
    }
    NameData Read() const {
        return ReadNameData(folders, 2027y / January / 1);
    }
};

std::vector<std::string> TextsOf(const NameData& data) {
    std::vector<std::string> texts;
    for (const DatedLine& line : data.Lines)
        texts.push_back(year_month_day(line.Day) == 2027y / May / 2 ? "Easter: " + line.Text : line.Text);
    return texts;
}

using Texts = std::vector<std::string>;

TEST(NameData, InstalledFilesAlone) {
    const Folders f;
    const NameData data = f.Read();
    EXPECT_EQ(TextsOf(data), (Texts{"Easter: Αναστάσιος, Τάσος", "Αικατερίνη, Κατερίνα"}));
    EXPECT_EQ(data.Names.size(), 3U);
    EXPECT_TRUE(data.UserNames.empty());
    EXPECT_TRUE(data.Messages.empty());
}

TEST(NameData, UsersFilesInPlaceOfTheInstalledOnes) {
    const Folders f;
    f.User("menoli.dat", "1206Νικόλαος\n");
    f.User("movable.dat", "+7 Θωμάς\n");
    f.User("names.dat", "Νίκος\tΝικόλαος\n");
    const NameData data = f.Read();
    EXPECT_EQ(TextsOf(data), (Texts{"Θωμάς", "Νικόλαος"}));
    ASSERT_EQ(data.UserNames.size(), 1U);
    EXPECT_EQ(data.UserNames[0].Form, "Νίκος");
    EXPECT_EQ(data.Names.size(), 3U);
    EXPECT_TRUE(data.Messages.empty());
}

TEST(NameData, BrokenUserFilesGiveWayToTheInstalledOnes) {
    const Folders f;
    const std::string movable = f.User("movable.dat", "+7x Θωμάς\n");
    const std::string names = f.User("names.dat", "Νίκος Νικόλαος\n");
    const NameData data = f.Read();
    EXPECT_EQ(TextsOf(data), (Texts{"Easter: Αναστάσιος, Τάσος", "Αικατερίνη, Κατερίνα"}));
    EXPECT_TRUE(data.UserNames.empty());
    EXPECT_EQ(data.Messages, (Texts{
                                 movable + ":1: error: '+7x' is not a number of days from -80 to +80",
                                 movable + ": note: " + f.InstalledPath("movable.dat") + " is read in its place",
                                 names + ":1: error: not a form, a tab and a calendar name, in UTF-8",
                                 names + ": note: the installed tables alone are read",
                             }));
}

// As Talvani shows it: the lines before the one it stops at.
TEST(NameData, UserNameDayFileThatStopsKeepsTheLinesBefore) {
    const Folders f;
    const std::string menoli = f.User("menoli.dat", "1206Νικόλαος\nxx\n0725Άννα\n");
    const NameData data = f.Read();
    EXPECT_EQ(TextsOf(data), (Texts{"Easter: Αναστάσιος, Τάσος", "Νικόλαος"}));
    EXPECT_EQ(data.Messages,
              Texts{menoli + ":2: error: 'xx' is not a valid integer value; Talvani reads no further"});
}

// A huge file would make an index of gigabytes; its first names are kept.
TEST(NameData, UserNameDayFileKeepsItsFirstNamesUpToTheBound) {
    const Folders f;
    std::string twentyNames = "1206Νικόλαος";
    for (int i = 1; i < 20; ++i)
        twentyNames += ", Νίκος";
    std::string file;
    for (size_t names = 0; names < MaxUserNames; names += 20)
        file += twentyNames + " (Αγίου Νικολάου)\n";
    const std::string menoli = f.User("menoli.dat", file + "0725Άννα\n");
    const NameData data = f.Read();
    EXPECT_EQ(data.Lines.size(), 1 + MaxUserNames / 20);
    EXPECT_EQ(data.Lines.back().Text.substr(0, 16), "Νικόλαος");
    EXPECT_EQ(data.Messages, Texts{menoli + ": error: more than 20000 names; the names after the first 20000 "
                                            "are not looked up"});
}

TEST(NameData, BrokenInstalledFileIsAFileError) {
    const Folders f;
    f.Installed("latin.dat", "Kate Αικατερίνη\n");
    EXPECT_THROW(f.Read(), FileError);
}

}  // namespace

}  // namespace talvani
