#pragma once

#include "contacts/contact.h"

#include <chrono>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace talvani {

// The names of a day in a name-day file: on each of its lines dated
// monthDay ("MMDD"), the comma-separated words before "(".
std::unordered_set<std::string> NamesOfDay(std::string_view file, std::string_view monthDay);

// "MMDD" of day, as the name-day file dates its lines.
std::string MonthDay(std::chrono::sys_days day);

// Whether contact celebrates among dayNames: every calendar name its given
// name can mean is among them, so that a name that may be either of two
// (Alex) counts only on a day of both: a wrong greeting is worse than none.
bool Celebrates(const Contact& contact, const std::unordered_set<std::string>& dayNames);

// The text of the day's contacts line, after its date: "★ " and the display
// names, joined by ", ", of the contacts who celebrate among dayNames; empty
// when none does. A double given name, which the cache keeps as a contact
// for each of its names one after the other, is named once on a day of
// both. The text takes one line of the notice's list: where the names in
// full would not fit, each is shortened to its given names and the initial
// of its surname, and those that still do not fit are counted ("+2").
std::string ContactsLineText(const std::vector<Contact>& contacts, const std::unordered_set<std::string>& dayNames);

// The contacts lines of first and of the day after, each dated, for the
// head of the joined file: nothing for a day no contact celebrates.
std::string ContactsLines(const std::vector<Contact>& contacts, std::string_view file,
                          std::chrono::year_month_day first);

}  // namespace talvani
