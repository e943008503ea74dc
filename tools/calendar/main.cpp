#include "tools/calendar/calendarcommand.h"
#include "formats/datafiles.h"
#include "calendar/contactevents.h"
#include "formats/feasttable.h"
#include "calendar/icalendartext.h"
#include "calendar/namedayevents.h"
#include "contacts/contactsconfig.h"
#include "contacts/contactsources.h"
#include "formats/commonness.h"
#include "base/fileerror.h"
#include "base/commandline.h"
#include "base/exitstatus.h"
#include "base/installation.h"
#include "base/atomicwrite.h"
#include "formats/movabletable.h"
#include "base/samefile.h"
#include "formats/fixednamedays.h"
#include "names/namedata.h"
#include "base/userfolders.h"
#include "base/today.h"
#include "tools/calendar/calendarinputs.h"
#include "base/translate.h"

#include <algorithm>

using namespace talvani;

using namespace std::chrono;

namespace {

// The installed lines, whose feasts feasts.dat gives in full; none where
// they cannot be read, as the user's own files then stand alone.
std::vector<LineOfDay> InstalledDayLines(const DataFolders& folders) {
    try {
        return DayLinesOf(ReadFixedNameDays((folders.Installed / NameDayFileName).string()).Lines,
                          ReadMovableTable((folders.Installed / MovableTableName).string()));
    } catch (const FileError&) {
        return {};
    }
}

// An --output that is one of the files read is wrong usage: nothing is read yet.
std::string OutputFault(const CalendarCommand& command, const DataFolders& folders,
                        const std::vector<ContactSource>& sources) {
    if (command.Output.empty())
        return {};
    const std::optional<InputFile> input =
        InputAtOutput(command.Output, CalendarInputs(folders, sources, ContactsConfigPath()));
    if (!input)
        return {};
    return Formatted(Tr("--output '%s' is %s '%s', which is only read"), command.Output, input->Role,
                     input->Path);
}

int WriteCalendar(const CalendarCommand& command, const DataFolders& folders,
                  const std::vector<ContactSource>& sources) {
    const NameFiles files = ReadNameFiles(folders);
    for (const std::string& message : files.Messages)
        Say(message);
    const Commonness commonness = ReadCommonness((folders.Installed / CommonestListName).string());
    const FeastTable feasts = ReadFeastTable((folders.Installed / FeastTableName).string(), InstalledDayLines(folders));

    const YearSpan span{command.FromYear.value_or(LocalToday().year()), command.Years};
    std::vector<CalendarEvent> events = NameDayEvents(files.Fixed, files.Movable, commonness, feasts, span);
    if (command.Contacts) {
        const std::vector<Contact> contacts = ReadContactSources(sources, SayLine).Contacts;
        const size_t room = MostEvents - std::min(MostEvents, events.size());
        const std::vector<CalendarEvent> ofContacts =
            ContactEvents(contacts, files, span, Reminder{command.RemindMinute}, room);
        events.insert(events.end(), ofContacts.begin(), ofContacts.end());
    }
    if (events.size() > MostEvents) {
        CommonCommand tooMany;
        tooMany.Fail(Formatted(command.Years > 1 ? Tr("more than %s events, the most a calendar holds: ask for fewer --years")
                                                 : Tr("more than %s events, the most a calendar holds"),
                               std::to_string(MostEvents)));
        return *AnswerCommonCommand(tooMany, CalendarUsage);
    }
    const std::string text = ICalendarText(events, floor<seconds>(system_clock::now()));

    if (command.Output.empty())
        return WriteStandardOutput(text) ? ExitDone : ExitFileUnusable;
    WriteOutputFile(text, command.Output);
    return ExitDone;
}

}  // namespace

int main(int argc, char* argv[]) {
    return RunProgram("talvani-calendar", [&] {
        CalendarCommand command = ParseCalendarCommand(std::vector<std::string>(argv + 1, argv + argc));
        if (const std::optional<int> status = AnswerCommonCommand(command, CalendarUsage))
            return *status;
        const DataFolders folders{UserDataFolder(), InstalledDataFolder(argv[0])};
        std::vector<ContactSource> sources;
        if (command.Contacts)
            sources = ReadContactsConfig(SayLine).value_or(std::vector<ContactSource>());
        command.Fail(OutputFault(command, folders, sources));
        if (const std::optional<int> status = AnswerCommonCommand(command, CalendarUsage))
            return *status;
        return WriteCalendar(command, folders, sources);
    });
}
