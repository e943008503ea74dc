#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvani {

// An option a program takes: its long name without the dashes, the letter
// of its short alias (0 for none), and whether a value follows it.
struct OptionRule {
    std::string_view Long;
    char Short = 0;
    bool TakesValue = false;
};

// One option as given, by its long name, with its value when it takes one.
struct GivenOption {
    std::string Name;
    std::string Value;
};

// What every program's command line answers alike: --help, --version and
// the first thing wrong with the arguments. A program's own command
// derives from it.
struct CommonCommand {
    bool Help = false;
    bool Version = false;
    std::string Error;  // what is wrong with the arguments; empty when nothing

    // Keeps the first fault: later ones often follow from it.
    void Fail(std::string error) {
        if (Error.empty())
            Error = std::move(error);
    }
};

// The arguments split by the options a program takes. "--opt VALUE",
// "--opt=VALUE", "-o VALUE", "--" ending the options, "-" and negative
// numbers as operands, -h/--help and --version for every program.
struct ParsedArguments : CommonCommand {
    std::vector<GivenOption> Options;  // in the order given
    std::vector<std::string> Operands;
};
ParsedArguments ParseArguments(const std::vector<std::string>& arguments, const std::vector<OptionRule>& options);

// The text as a whole number of decimal digits, no sign, no blanks; none
// when it is not one or does not fit an int.
std::optional<int> Digits(std::string_view text);

// A day written YYYY-MM-DD that the calendar has; none otherwise.
std::optional<std::chrono::year_month_day> ParseDay(std::string_view text);

// The program's name in its messages, set once as it starts.
void SetProgramName(std::string_view name);
const std::string& ProgramName();

// Writes "program: message" as one line on standard error, every byte that
// could steer the terminal shown printable.
void Say(std::string_view message);
// The same, for the rooms that take a function of a std::string.
inline void SayLine(const std::string& message) {
    Say(message);
}

// Writes text to standard output; says "error: cannot write: <why>" and
// returns false when it cannot.
bool WriteStandardOutput(std::string_view text);

// Answers what every program answers alike: the usage for --help, the
// version for --version, a fault in the arguments with a hint to --help.
// Returns the exit status when that ends the program, none when it goes on.
std::optional<int> AnswerCommonCommand(const CommonCommand& command, std::string_view usage);

// Runs a program's body under its name: whatever it throws is said, and
// ends the program with ExitFileUnusable, never an abort.
int RunProgram(std::string_view name, const std::function<int()>& body);

}  // namespace talvani
