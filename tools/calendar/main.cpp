#include "tools/calendar/calendarcommand.h"
#include "calendar/contactevents.h"
#include "formats/feasttable.h"
#include "calendar/icalendartext.h"
#include "calendar/namedayevents.h"
#include "contacts/contactsconfig.h"
#include "contacts/contactsources.h"
#include "formats/commonness.h"
#include "base/fileerror.h"
#include "base/installation.h"
#include "base/atomicwrite.h"
#include "formats/movabletable.h"
#include "base/samefile.h"
#include "formats/fixednamedays.h"
#include "names/namedata.h"
#include "base/userfolders.h"
#include "base/printable.h"
#include "base/today.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

using namespace talvani;

using namespace std::chrono;

namespace {

enum ExitStatus {
    Written = 0,
    WrongArguments = 2,  // also an --output that is one of the files read
    DataUnusable = 3,    // an installed file cannot be read, or the output not written
};

// Names of files and lines of them are shown so that no byte of theirs
// can steer the terminal.
void PrintLine(std::FILE* stream, const std::string& line) {
    std::fputs((PrintableText(line) + '\n').c_str(), stream);
}

void Say(const std::string& message) {
    PrintLine(stderr, "talvani-calendar: " + message);
}

// The usage is our own text, over several lines.
void PrintUsage(std::FILE* stream) {
    std::fputs((std::string(Usage) + '\n').c_str(), stream);
}

// What is read, which the output must never replace.
std::vector<InputFile> Inputs(const DataFolders& folders, const std::vector<ContactSource>& sources) {
    std::vector<InputFile> inputs;
    if (!folders.User.empty())
        for (const char* name : {"menoli.dat", "movable.dat", "names.dat"})
            inputs.push_back({std::string("your ") + name, (folders.User / name).string()});
    for (const char* name : {"menoli.dat", "movable.dat", "names.dat", "latin.dat", "feasts.dat", "commonest.dat"})
        inputs.push_back({std::string("the installed ") + name, (folders.Installed / name).string()});
    inputs.push_back({"your list of contacts", ContactsConfigPath()});
    for (const ContactSource& source : sources)
        if (source.Type == ContactSource::Kind::VCards)
            inputs.push_back({"a file of your contacts", source.Path});
    return inputs;
}

// The installed lines, whose feasts feasts.dat gives in full; none where
// they cannot be read, as the user's own files then stand alone.
std::vector<LineOfDay> InstalledDayLines(const DataFolders& folders) {
    try {
        return DayLinesOf(ReadFixedNameDays((folders.Installed / "menoli.dat").string()).Lines,
                          ReadMovableTable((folders.Installed / "movable.dat").string()));
    } catch (const FileError&) {
        return {};
    }
}

bool WriteToStandardOutput(const std::string& text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        Say(std::string("error: cannot write: ") + std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    const CalendarCommand command = ParseCalendarCommand(std::vector<std::string>(argv + 1, argv + argc));
    if (command.Help) {
        PrintUsage(stdout);
        return Written;
    }
    if (!command.Error.empty()) {
        Say(command.Error);
        PrintUsage(stderr);
        return WrongArguments;
    }

    const DataFolders folders{UserDataFolder(), InstalledDataFolder(argv[0])};
    std::vector<ContactSource> sources;
    if (command.Contacts)
        sources = ReadContactsConfig(Say).value_or(std::vector<ContactSource>());
    if (!command.Output.empty())
        if (const std::optional<InputFile> input = InputAtOutput(command.Output, Inputs(folders, sources))) {
            Say("--output '" + command.Output + "' is " + input->Role + " '" + input->Path + "', which is only read");
            PrintUsage(stderr);
            return WrongArguments;
        }

    try {
        const NameFiles files = ReadNameFiles(folders);
        for (const std::string& message : files.Messages)
            PrintLine(stderr, message);
        const Commonness commonness = ReadCommonness((folders.Installed / "commonest.dat").string());
        const FeastTable feasts =
            ReadFeastTable((folders.Installed / "feasts.dat").string(), InstalledDayLines(folders));

        const YearSpan span{command.FromYear.value_or(LocalToday().year()), command.Years};
        std::vector<CalendarEvent> events = NameDayEvents(files.Fixed, files.Movable, commonness, feasts, span);
        if (command.Contacts) {
            const std::vector<Contact> contacts = ReadContactSources(sources, Say).Contacts;
            const std::vector<CalendarEvent> ofContacts =
                ContactEvents(contacts, files, span, Reminder{command.RemindMinute});
            events.insert(events.end(), ofContacts.begin(), ofContacts.end());
        }
        const std::string text = ICalendarText(events, floor<seconds>(system_clock::now()));

        if (command.Output.empty())
            return WriteToStandardOutput(text) ? Written : DataUnusable;
        WriteFileAtomically(text, command.Output);
        return Written;
    } catch (const FileError& error) {
        PrintLine(stderr, error.what());
        return DataUnusable;
    } catch (const std::runtime_error& error) {
        Say(std::string("error: ") + error.what());
        return DataUnusable;
    }
}
