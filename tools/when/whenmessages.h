#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace talvani {

// A name or argument as a message quotes it: at most ShownChars
// characters of it, the rest as "…", and any byte that is not UTF-8 as
// \xNN, so that a message never passes on what the terminal cannot show.
inline constexpr size_t ShownChars = 40;
std::string Quoted(std::string_view text);

// What is said of a name that brings no day, after "talvani-when: ".
std::string UnknownNameMessage(std::string_view name, const std::vector<std::string>& nearest);
std::string NoDayInSpanMessage(std::string_view name, const std::vector<std::string>& calendarNames,
                               std::chrono::year_month_day first);
std::string NotUtf8Message(std::string_view name);
// What is said of a form that stands for several calendar names before
// their days are printed, each name's in turn in the order given.
std::string SharedFormMessage(std::string_view name, const std::vector<std::string>& calendarNames);

}  // namespace talvani
