#include "names/namedata.h"
#include "formats/datafiles.h"
#include "formats/daylines.h"
#include "formats/movabletable.h"
#include "base/translate.h"

namespace talvani {

namespace fs = std::filesystem;

namespace {

// The user's file of that name, if there is one.
std::string UserFile(const DataFolders& folders, const char* name) {
    if (folders.User.empty())
        return {};
    const fs::path file = folders.User / name;
    std::error_code ignored;
    return fs::exists(file, ignored) ? file.string() : std::string();
}

std::string InstalledFile(const DataFolders& folders, const char* name) {
    return (folders.Installed / name).string();
}

std::string InPlaceOf(const std::string& userFile, const std::string& installed) {
    return Formatted(Tr("%s: note: %s is read in its place"), userFile, installed);
}

template <typename Read>
auto UserOrInstalled(const DataFolders& folders, const char* name, std::vector<std::string>& messages,
                     Read read) {
    const std::string installed = InstalledFile(folders, name);
    const std::string user = UserFile(folders, name);
    if (!user.empty()) {
        try {
            return read(user);
        } catch (const FileError& error) {
            messages.emplace_back(error.what());
            messages.push_back(InPlaceOf(user, installed));
        }
    }
    return read(installed);
}

// A user's file past the bound keeps its first lines, as one cut short does.
void KeepBoundedNames(std::vector<FixedLine>& lines, const std::string& fileName,
                      std::vector<std::string>& messages) {
    size_t names = 0;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        names += EachNameOf(line->Text).size();
        if (names > MaxUserNames) {
            lines.erase(line, lines.end());
            lines.shrink_to_fit();
            messages.push_back(Formatted(Tr("%s: error: more than %s names; the names after the first %s are not looked up"),
                                         fileName, std::to_string(MaxUserNames), std::to_string(MaxUserNames)));
            return;
        }
    }
}

}  // namespace

NameFiles ReadNameFiles(const DataFolders& folders) {
    NameFiles files;
    FixedNameDays fixed = UserOrInstalled(folders, NameDayFileName, files.Messages, ReadFixedNameDays);
    if (!fixed.Stop.empty())
        files.Messages.push_back(fixed.Stop);
    if (const std::string user = UserFile(folders, NameDayFileName); !user.empty())
        KeepBoundedNames(fixed.Lines, user, files.Messages);
    files.Fixed = std::move(fixed.Lines);
    files.Movable = UserOrInstalled(folders, MovableTableName, files.Messages, ReadMovableTable);

    files.Names = ReadNamesTable(InstalledFile(folders, NamesTableName));
    const std::vector<NameRow> latin = ReadNamesTable(InstalledFile(folders, LatinTableName));
    files.Names.insert(files.Names.end(), latin.begin(), latin.end());
    if (const std::string user = UserFile(folders, NamesTableName); !user.empty()) {
        try {
            files.UserNames = ReadNamesTable(user);
        } catch (const FileError& error) {
            files.Messages.emplace_back(error.what());
            files.Messages.push_back(Formatted(Tr("%s: note: the installed tables alone are read"), user));
        }
    }
    return files;
}

NameData ReadNameData(const DataFolders& folders, std::chrono::year_month_day first) {
    NameFiles files = ReadNameFiles(folders);
    return {LinesOfTwelveMonthsFrom(files.Fixed, files.Movable, first), std::move(files.Names),
            std::move(files.UserNames), std::move(files.Messages)};
}

}  // namespace talvani
