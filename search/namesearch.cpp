#include "search/namesearch.h"

#include "names/commondays.h"
#include "formats/daylines.h"
#include "names/givennames.h"
#include "formats/linefeast.h"
#include "search/searchquery.h"

#include <algorithm>

namespace talvani {

namespace {

constexpr std::string_view NamePrefix = "name:";
constexpr std::string_view ContactPrefix = "contact:";
// Between the date and the feast of a description.
constexpr std::string_view Separator = " \u00B7 ";

using Names = std::vector<std::string>;

bool Shares(const Names& a, const Names& b) {
    return std::any_of(a.begin(), a.end(),
                       [&](const std::string& name) { return std::find(b.begin(), b.end(), name) != b.end(); });
}

bool Shares(const std::vector<Names>& names, const Names& other) {
    return std::any_of(names.begin(), names.end(), [&](const Names& each) { return Shares(each, other); });
}

// Whether every name of the query, one or the two of a double name, is one
// of the contact's.
bool HasEach(const std::vector<Names>& contactNames, const std::vector<Names>& queryNames) {
    return !queryNames.empty() && std::all_of(queryNames.begin(), queryNames.end(),
                                              [&](const Names& each) { return Shares(contactNames, each); });
}

// Whether a word of the name starts with the text: at its start or after a blank.
bool WordStartsWith(std::string_view name, std::string_view text) {
    for (size_t at = 0;;) {
        if (name.substr(at).starts_with(text))
            return true;
        const size_t blank = name.find(' ', at);
        if (blank == std::string_view::npos)
            return false;
        at = blank + 1;
    }
}

bool CelebratedOn(const std::vector<NameDay>& days, std::chrono::sys_days day) {
    return std::any_of(days.begin(), days.end(), [&](const NameDay& d) { return d.Day == day; });
}

std::string Joined(const Names& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// The calendar names of a day's lines, in their order, each once: of the
// names a form may stand for, those celebrated that day.
std::vector<std::string> NamesOfDay(const NameIndex& index, const DayLines& day) {
    std::vector<std::string> found;
    for (const std::string& line : day.Lines) {
        for (const std::string_view form : EachNameOf(line))
            for (std::string& name : index.CalendarNamesOf(form))
                if (std::find(found.begin(), found.end(), name) == found.end() &&
                    CelebratedOn(index.DatesOf(name), day.Day))
                    found.push_back(std::move(name));
    }
    return found;
}

}  // namespace

NameSearch::NameSearch(const NameIndex& index, std::vector<Contact> contacts, DayWording wording,
                       const DayWordDays& days)
    : index_(index), wording_(std::move(wording)), today_(days.Today.Day) {
    dayNames_[0] = NamesOfDay(index_, days.Today);
    dayNames_[1] = NamesOfDay(index_, days.Tomorrow);
    for (Contact& contact : contacts) {
        KnownContact* last = contacts_.empty() ? nullptr : &contacts_.back();
        if (last && last->Person.DisplayName == contact.DisplayName && last->Person.GivenName == contact.GivenName) {
            if (std::find(last->CalendarNames.begin(), last->CalendarNames.end(), contact.CalendarNames) ==
                last->CalendarNames.end())
                last->CalendarNames.push_back(std::move(contact.CalendarNames));
            continue;
        }
        std::vector<Names> calendarNames;
        if (contact.CalendarNames.empty())
            for (const std::string& given : GivenNamesOf(index_, contact.GivenName))
                calendarNames.push_back(index_.CalendarNamesOf(given));
        else
            calendarNames.push_back(contact.CalendarNames);
        std::string folded = spelling_.Folded(contact.DisplayName);
        contacts_.push_back({std::move(contact), std::move(folded), std::move(calendarNames)});
    }
    // Once the lines of each contact are together: a double name counts on
    // the days of either name.
    for (KnownContact& contact : contacts_) {
        for (const Names& names : contact.CalendarNames) {
            const std::vector<NameDay> ofName = CommonDays(index_, names);
            contact.OnDay[0] = contact.OnDay[0] || CelebratedOn(ofName, days.Today.Day);
            contact.OnDay[1] = contact.OnDay[1] || CelebratedOn(ofName, days.Tomorrow.Day);
        }
    }
}

NameSearch::~NameSearch() = default;

// The one wording of a day in a result's description and in its days
// shown: whose day it is where the title does not say, as the notice's
// lines put the feast after the names.
std::string NameSearch::DayText(const NameDay& day, const std::string& whose, bool withFeast) const {
    std::string text = wording_.Of(day.Day, today_);
    const std::string feast = withFeast ? std::string(FeastOf(day.Line)) : std::string();
    if (!whose.empty())
        text += std::string(Separator) + whose + (feast.empty() ? "" : " (" + feast + ")");
    else if (!feast.empty())
        text += std::string(Separator) + feast;
    return text;
}

std::optional<SearchResult> NameSearch::NameResult(const std::string& calendarName, bool exact) const {
    const std::vector<NameDay> days = index_.DatesOf(calendarName);
    if (days.empty())
        return std::nullopt;
    return SearchResult{std::string(NamePrefix) + calendarName, calendarName, DayText(days.front(), {}, true),
                        exact};
}

// The days of each name of the given name, in date order; a day that both
// names of a double name share comes once, with both.
std::vector<NameSearch::ContactDay> NameSearch::DaysOf(const KnownContact& contact) const {
    std::vector<ContactDay> days;
    for (const Names& names : contact.CalendarNames) {
        const std::string whose = Joined(names);
        for (NameDay& day : CommonDays(index_, names))
            days.push_back({std::move(day), whose});
    }
    std::stable_sort(days.begin(), days.end(),
                     [](const ContactDay& a, const ContactDay& b) { return a.Day.Day < b.Day.Day; });
    std::vector<ContactDay> merged;
    for (ContactDay& day : days) {
        if (!merged.empty() && merged.back().Day.Day == day.Day.Day) {
            if (merged.back().Whose != day.Whose)
                merged.back().Whose += ", " + day.Whose;
            continue;
        }
        merged.push_back(std::move(day));
    }
    return merged;
}

std::optional<SearchResult> NameSearch::ContactResult(const KnownContact& contact, bool exact) const {
    const std::vector<ContactDay> days = DaysOf(contact);
    if (days.empty())
        return std::nullopt;
    return SearchResult{std::string(ContactPrefix) + contact.Person.DisplayName, contact.Person.DisplayName,
                        DayText(days.front().Day, days.front().Whose, false), exact};
}

// The day's names, and its contacts, after those already listed; first
// where the text is the day word itself.
void NameSearch::AddDayResults(const DayWordMatch& word, std::vector<SearchResult>& results) const {
    const size_t which = word.Day == DayWord::Today ? 0 : 1;
    std::vector<SearchResult> ofDay;
    const auto add = [&](std::optional<SearchResult> result) {
        if (result && std::none_of(results.begin(), results.end(),
                                   [&](const SearchResult& listed) { return listed.Id == result->Id; }))
            ofDay.push_back(std::move(*result));
    };
    for (const std::string& name : dayNames_[which]) {
        if (ofDay.size() >= MaxDayResults)
            break;
        add(NameResult(name, word.Whole));
    }
    size_t contacts = 0;
    for (const KnownContact& contact : contacts_)
        if (contact.OnDay[which] && contacts++ < MaxResultsOfAKind)
            add(ContactResult(contact, word.Whole));
    results.insert(word.Whole ? results.begin() : results.end(), std::make_move_iterator(ofDay.begin()),
                   std::make_move_iterator(ofDay.end()));
}

std::vector<SearchResult> NameSearch::Find(const std::vector<std::string>& terms) const {
    const std::optional<std::string> query = QueryOf(terms);
    if (!query)
        return {};
    // A double name means each of its names.
    std::vector<Names> meantEach;
    Names meant;
    for (const std::string& given : GivenNamesOf(index_, *query)) {
        meantEach.push_back(index_.CalendarNamesOf(given));
        meant.insert(meant.end(), meantEach.back().begin(), meantEach.back().end());
    }
    const Names started = index_.CalendarNamesStartingWith(*query, MaxResultsOfAKind);
    Names named = meantEach.size() > 1 ? meant : Names();
    for (const std::string& name : started)
        if (std::find(named.begin(), named.end(), name) == named.end())
            named.push_back(name);
    std::vector<SearchResult> results;
    for (const std::string& name : named)
        if (auto result = NameResult(name, std::find(meant.begin(), meant.end(), name) != meant.end()))
            results.push_back(std::move(*result));

    const std::string folded = spelling_.Folded(*query);
    std::vector<SearchResult> exactContacts;
    std::vector<SearchResult> otherContacts;
    for (const KnownContact& contact : contacts_) {
        if (exactContacts.size() + otherContacts.size() >= MaxResultsOfAKind)
            break;
        const bool exact = contact.FoldedName == folded || HasEach(contact.CalendarNames, meantEach);
        if (!exact && !WordStartsWith(contact.FoldedName, folded) && !Shares(contact.CalendarNames, started))
            continue;
        if (auto result = ContactResult(contact, exact))
            (exact ? exactContacts : otherContacts).push_back(std::move(*result));
    }
    for (std::vector<SearchResult>* contacts : {&exactContacts, &otherContacts})
        for (SearchResult& result : *contacts)
            if (std::none_of(results.begin(), results.end(),
                             [&](const SearchResult& listed) { return listed.Id == result.Id; }))
                results.push_back(std::move(result));
    if (const std::optional<DayWordMatch> word = dayWords_.Of(folded))
        AddDayResults(*word, results);
    return results;
}

const NameSearch::KnownContact* NameSearch::ContactOf(std::string_view id) const {
    if (!id.starts_with(ContactPrefix))
        return nullptr;
    id.remove_prefix(ContactPrefix.size());
    const auto found = std::find_if(contacts_.begin(), contacts_.end(),
                                    [&](const KnownContact& contact) { return contact.Person.DisplayName == id; });
    return found == contacts_.end() ? nullptr : &*found;
}

std::optional<SearchResult> NameSearch::ResultOf(std::string_view id) const {
    if (id.starts_with(NamePrefix))
        return NameResult(std::string(id.substr(NamePrefix.size())), false);
    if (const KnownContact* contact = ContactOf(id))
        return ContactResult(*contact, false);
    return std::nullopt;
}

std::optional<ComingDates> NameSearch::DatesOf(std::string_view id) const {
    ComingDates dates;
    if (id.starts_with(NamePrefix)) {
        dates.Title = id.substr(NamePrefix.size());
        for (const NameDay& day : index_.DatesOf(dates.Title))
            dates.Lines.push_back(DayText(day, {}, true));
    } else if (const KnownContact* contact = ContactOf(id)) {
        // Titles are cut where they are long: the given name there, the
        // whole name in full below it.
        const Contact& person = contact->Person;
        dates.Title = person.GivenName.empty() ? person.DisplayName : person.GivenName;
        if (dates.Title != person.DisplayName)
            dates.Heading = person.DisplayName;
        for (const ContactDay& day : DaysOf(*contact))
            dates.Lines.push_back(DayText(day.Day, day.Whose, true));
    }
    if (dates.Lines.empty())
        return std::nullopt;
    return dates;
}

}  // namespace talvani
