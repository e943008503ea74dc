#include "search/namesearch.h"

#include "names/commondays.h"
#include "formats/daylines.h"
#include "formats/linefeast.h"
#include "base/trimmed.h"
#include "platform/core/weekdaydate.h"
#include "search/searchquery.h"

#include <algorithm>

namespace talvani {

namespace {

constexpr std::string_view NamePrefix = "name:";
constexpr std::string_view ContactPrefix = "contact:";
// Between the date and the feast of a description.
constexpr std::string_view Separator = " \u00B7 ";

bool Shares(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return std::any_of(a.begin(), a.end(),
                       [&](const std::string& name) { return std::find(b.begin(), b.end(), name) != b.end(); });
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

// The calendar names of a day's lines, in their order, each once: of the
// names a form may stand for, those celebrated that day.
std::vector<std::string> NamesOfDay(const NameIndex& index, const DayLines& day) {
    std::vector<std::string> found;
    for (const std::string& line : day.Lines) {
        std::string_view names = NamesOf(line);
        while (!names.empty()) {
            const size_t comma = std::min(names.find(','), names.size());
            for (std::string& name : index.CalendarNamesOf(Trimmed(names.substr(0, comma))))
                if (std::find(found.begin(), found.end(), name) == found.end() &&
                    CelebratedOn(index.DatesOf(name), day.Day))
                    found.push_back(std::move(name));
            names.remove_prefix(std::min(comma + 1, names.size()));
        }
    }
    return found;
}

}  // namespace

NameSearch::NameSearch(const NameIndex& index, std::vector<Contact> contacts, FormatSettings dateNames,
                       const DayWordDays& days)
    : index_(index), dateNames_(std::move(dateNames)) {
    dayNames_[0] = NamesOfDay(index_, days.Today);
    dayNames_[1] = NamesOfDay(index_, days.Tomorrow);
    for (Contact& contact : contacts) {
        std::vector<std::string> calendarNames = contact.CalendarNames.empty()
                                                     ? index_.CalendarNamesOf(contact.GivenName)
                                                     : contact.CalendarNames;
        std::string folded = spelling_.Folded(contact.DisplayName);
        const std::vector<NameDay> common = CommonDays(index_, calendarNames);
        contacts_.push_back({std::move(contact), std::move(folded), std::move(calendarNames),
                             {CelebratedOn(common, days.Today.Day), CelebratedOn(common, days.Tomorrow.Day)}});
    }
}

NameSearch::~NameSearch() = default;

std::string NameSearch::DayText(const NameDay& day, bool withFeast) const {
    std::string text = WeekdayAndDate(day.Day, dateNames_);
    if (const std::string feast = withFeast ? std::string(FeastOf(day.Line)) : std::string(); !feast.empty())
        text += std::string(Separator) + feast;
    return text;
}

std::optional<SearchResult> NameSearch::NameResult(const std::string& calendarName, bool exact) const {
    const std::vector<NameDay> days = index_.DatesOf(calendarName);
    if (days.empty())
        return std::nullopt;
    return SearchResult{std::string(NamePrefix) + calendarName, calendarName, DayText(days.front(), true), exact};
}

std::optional<SearchResult> NameSearch::ContactResult(const KnownContact& contact, bool exact) const {
    const std::vector<NameDay> days = CommonDays(index_, contact.CalendarNames);
    if (days.empty())
        return std::nullopt;
    return SearchResult{std::string(ContactPrefix) + contact.Person.DisplayName, contact.Person.DisplayName,
                        DayText(days.front(), false), exact};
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
    const std::vector<std::string> meant = index_.CalendarNamesOf(*query);
    const std::vector<std::string> started = index_.CalendarNamesStartingWith(*query, MaxResultsOfAKind);
    std::vector<SearchResult> results;
    for (const std::string& name : started)
        if (auto result = NameResult(name, std::find(meant.begin(), meant.end(), name) != meant.end()))
            results.push_back(std::move(*result));

    const std::string folded = spelling_.Folded(*query);
    std::vector<SearchResult> exactContacts;
    std::vector<SearchResult> otherContacts;
    for (const KnownContact& contact : contacts_) {
        if (exactContacts.size() + otherContacts.size() >= MaxResultsOfAKind)
            break;
        const bool exact = contact.FoldedName == folded || Shares(contact.CalendarNames, meant);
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
    std::vector<NameDay> days;
    ComingDates dates;
    if (id.starts_with(NamePrefix)) {
        dates.Title = id.substr(NamePrefix.size());
        days = index_.DatesOf(dates.Title);
    } else if (const KnownContact* contact = ContactOf(id)) {
        dates.Title = contact->Person.DisplayName;
        days = CommonDays(index_, contact->CalendarNames);
    }
    if (days.empty())
        return std::nullopt;
    for (const NameDay& day : days)
        dates.Lines.push_back(DayText(day, true));
    return dates;
}

}  // namespace talvani
