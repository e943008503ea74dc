#include "tools/calendar/calendarinputs.h"

#include "contacts/vcardpath.h"
#include "formats/datafiles.h"
#include "base/translate.h"

#include <utility>

namespace talvani {

std::vector<InputFile> CalendarInputs(const DataFolders& folders, const std::vector<ContactSource>& sources,
                                      const std::string& contactsConfig) {
    std::vector<InputFile> inputs;
    if (!folders.User.empty())
        for (const char* name : {NameDayFileName, MovableTableName, NamesTableName})
            inputs.push_back({Formatted(Tr("your %s"), name), (folders.User / name).string()});
    for (const char* name :
         {NameDayFileName, MovableTableName, NamesTableName, LatinTableName, FeastTableName, CommonestListName})
        inputs.push_back({Formatted(Tr("the installed %s"), name), (folders.Installed / name).string()});
    inputs.push_back({Tr("your list of contacts"), contactsConfig});
    for (const ContactSource& source : sources) {
        if (source.Type != ContactSource::Kind::VCards)
            continue;
        inputs.push_back({Tr("a file of your contacts"), source.Path});
        for (std::string& file : VCardFilesOf(source.Path))
            if (file != source.Path)
                inputs.push_back({Tr("a file of your contacts"), std::move(file)});
    }
    return inputs;
}

}  // namespace talvani
