#include "tools/when/whencommand.h"

#include "formats/yearentries.h"

namespace talvani {

using namespace std::chrono;

WhenCommand ParseWhenCommand(const std::vector<std::string>& arguments) {
    ParsedArguments parsed = ParseArguments(arguments, {{"from", 0, true}, {"contacts", 0, false}});
    WhenCommand command;
    static_cast<CommonCommand&>(command) = parsed;
    command.Names = std::move(parsed.Operands);
    for (const GivenOption& option : parsed.Options) {
        if (option.Name == "contacts") {
            command.Contacts = true;
        } else if (option.Name == "from") {
            command.From = ParseDay(option.Value);
            // The days Easter, and so the movable name days, can be worked out for.
            if (!command.From || int(command.From->year()) < FirstYear || int(command.From->year()) > LastYear) {
                command.From.reset();
                command.Fail("'" + option.Value + "' is not a day YYYY-MM-DD from " + std::to_string(FirstYear) +
                             " to " + std::to_string(LastYear));
            }
        }
    }
    if (command.Contacts && !command.Names.empty())
        command.Fail("give NAMEs or --contacts, not both");
    if (command.Names.empty() && !command.Contacts && !command.Help && !command.Version)
        command.Fail("give at least one NAME");
    return command;
}

}  // namespace talvani
