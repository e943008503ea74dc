#include "base/commandline.h"

#include "base/exitstatus.h"
#include "base/fileerror.h"
#include "base/printable.h"
#include "base/translate.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>

namespace talvani {

using namespace std::chrono;

namespace {

std::string& Name() {
    static std::string name = "talvani";
    return name;
}

const OptionRule* Find(const std::vector<OptionRule>& options, std::string_view name, bool isLong) {
    const auto found = std::find_if(options.begin(), options.end(), [&](const OptionRule& o) {
        return isLong ? o.Long == name : (name.size() == 1 && o.Short != 0 && o.Short == name.front());
    });
    return found == options.end() ? nullptr : &*found;
}

// "-5" is a number to a program that takes one, never an option.
bool IsOperand(std::string_view argument) {
    if (argument == "-" || !argument.starts_with('-'))
        return true;
    const std::string_view rest = argument.substr(1);
    return
           (!rest.empty() && std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

void WriteLine(std::FILE* stream, std::string_view text) {
    const std::string line = std::string(text) + '\n';
    std::fwrite(line.data(), 1, line.size(), stream);
}

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& arguments, const std::vector<OptionRule>& options) {
    ParsedArguments parsed;
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || IsOperand(argument)) {
            parsed.Operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const bool isLong = argument.starts_with("--");
        const size_t equals = isLong ? argument.find('=') : std::string::npos;
        const bool hasEquals = equals != std::string::npos;
        const std::string given = argument.substr(0, equals);  // the option without its =VALUE
        const OptionRule* option = Find(options, std::string_view(given).substr(isLong ? 2 : 1), isLong);
        if (!option && (given == "--help" || given == "-h" || given == "--version")) {
            if (hasEquals)
                parsed.Fail(Formatted(Tr("option '%s' takes no value"), given));
            else if (given == "--version")
                parsed.Version = true;
            else
                parsed.Help = true;
        } else if (!option) {
            parsed.Fail(Formatted(Tr("unknown option '%s'"), given));
        } else if (!option->TakesValue) {
            if (hasEquals)
                parsed.Fail(Formatted(Tr("option '%s' takes no value"), "--" + std::string(option->Long)));
            else
                parsed.Options.push_back({std::string(option->Long), {}});
        } else if (hasEquals) {
            parsed.Options.push_back({std::string(option->Long), argument.substr(equals + 1)});
        } else if (i + 1 < arguments.size()) {
            parsed.Options.push_back({std::string(option->Long), arguments[++i]});
        } else {
            parsed.Fail(Formatted(Tr("option '%s' needs a value"), "--" + std::string(option->Long)));
        }
    }
    return parsed;
}

std::optional<int> Digits(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || stop != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<year_month_day> ParseDay(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::optional<int> y = Digits(text.substr(0, 4));
    const std::optional<int> m = Digits(text.substr(5, 2));
    const std::optional<int> d = Digits(text.substr(8, 2));
    if (!y || !m || !d)
        return std::nullopt;
    const year_month_day date{year(*y), month(static_cast<unsigned>(*m)), day(static_cast<unsigned>(*d))};
    return date.ok() ? std::optional(date) : std::nullopt;
}

void SetProgramName(std::string_view name) {
    Name() = name;
}

const std::string& ProgramName() {
    return Name();
}

void Say(std::string_view message) {
    WriteLine(stderr, Name() + ": " + PrintableText(message));
}

bool WriteStandardOutput(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        Say(Formatted(Tr("error: cannot write: %s"), std::strerror(errno)));
        return false;
    }
    return true;
}

std::optional<int> AnswerCommonCommand(const CommonCommand& command, std::string_view usage) {
    if (command.Help)
        return WriteStandardOutput(std::string(Tr(std::string(usage).c_str())) + '\n') ? ExitDone : ExitFileUnusable;
    if (command.Version)
        return WriteStandardOutput(Name() + " " + TALVANI_VERSION + '\n') ? ExitDone : ExitFileUnusable;
    if (!command.Error.empty()) {
        Say(command.Error);
        WriteLine(stderr, Formatted(Tr("Try '%s --help' for more information."), Name()));
        return ExitUsage;
    }
    return std::nullopt;
}

int RunProgram(std::string_view name, const std::function<int()>& body) {
    SetProgramName(name);
    BindTranslations();
    try {
        return body();
    } catch (const FileError& error) {
        // Worded "FILE:LINE: error: message" already.
        Say(error.what());
    } catch (const std::exception& error) {
        Say(Formatted(Tr("error: %s"), error.what()));
    }
    return ExitFileUnusable;
}

}  // namespace talvani
