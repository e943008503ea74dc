#include "names/nameindex.h"

#include "formats/daylines.h"
#include "names/editdistance.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

namespace talvani {

namespace {

template <typename T>
void AddOnce(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// How far apart two sound keys may be for one to be suggested for the
// other: one letter in a short name, two in a longer one.
size_t NearnessLimit(std::string_view key) {
    return key.size() <= 5 ? 1 : 2;
}

}  // namespace

NameIndex::NameIndex(const std::vector<DatedLine>& lines, const std::vector<NameRow>& names,
                     const std::vector<NameRow>& userNames) {
    AddForms(names, userNames);
    AddLines(lines);
    AddKeys();
}

void NameIndex::AddForm(std::string_view form, const std::string& calendarName) {
    const std::string folded = spelling_.Folded(form);
    if (folded.empty())
        return;
    auto [entry, added] = byForm_.try_emplace(folded);
    if (added)
        formOrder_.push_back(folded);
    AddOnce(entry->second, calendarName);
}

void NameIndex::AddForms(const std::vector<NameRow>& names, const std::vector<NameRow>& userNames) {
    for (const NameRow& row : names)
        AddForm(row.Form, row.CalendarName);
    std::unordered_set<std::string> replaced;
    for (const NameRow& row : userNames) {
        const std::string folded = spelling_.Folded(row.Form);
        if (replaced.insert(folded).second && byForm_.contains(folded))
            byForm_[folded].clear();
        AddForm(row.Form, row.CalendarName);
    }
    // Each calendar name is a form of itself, unless a table says otherwise.
    for (const std::vector<NameRow>* table : {&names, &userNames})
        for (const NameRow& row : *table)
            if (!byForm_.contains(spelling_.Folded(row.CalendarName)))
                AddForm(row.CalendarName, row.CalendarName);
}

NameIndex::Names NameIndex::CalendarNamesOnLine(std::string_view name, const std::string& lineName) const {
    const auto found = byForm_.find(spelling_.Folded(name));
    if (found == byForm_.end())
        return {lineName};
    const Names& names = found->second;
    // A form of several names counts for the one its line celebrates.
    if (names.size() > 1 && Contains(names, lineName))
        return {lineName};
    return names;
}

void NameIndex::AddLines(const std::vector<DatedLine>& lines) {
    // Forms only the lines give are added once all lines are read, so that
    // each line is read with the tables alone.
    std::vector<std::pair<std::string_view, std::string>> lineForms;
    for (const DatedLine& line : lines) {
        const std::vector<std::string_view> names = EachNameOf(line.Text);
        if (names.empty())
            continue;
        const std::string first(names.front());
        const Names firstNames = CalendarNamesOnLine(first, first);
        const std::string lineName = Contains(firstNames, first) ? first : firstNames.front();
        for (const std::string_view name : names) {
            if (!byForm_.contains(spelling_.Folded(name)))
                lineForms.emplace_back(name, lineName);
            for (const std::string& calendarName : CalendarNamesOnLine(name, lineName)) {
                std::vector<NameDay>& days = days_[calendarName];
                AddOnce(days, NameDay{line.Day, line.Text});
            }
        }
    }
    for (const auto& [form, calendarName] : lineForms)
        AddForm(form, calendarName);
}

void NameIndex::AddKeys() {
    for (const std::string& folded : formOrder_) {
        longestForm_ = std::max(longestForm_, folded.size());
        const std::string key = spelling_.SoundKeyOf(folded);
        if (key.empty())
            continue;
        auto [entry, added] = byKey_.try_emplace(key);
        if (added)
            keyOrder_.push_back(key);
        for (const std::string& calendarName : byForm_.at(folded))
            AddOnce(entry->second, calendarName);
    }
    sortedForms_ = formOrder_;
    sortedKeys_ = keyOrder_;
    // Shortest first within the forms a text starts: nearest to whole.
    const auto shortestFirst = [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    };
    std::sort(sortedForms_.begin(), sortedForms_.end(), shortestFirst);
    std::sort(sortedKeys_.begin(), sortedKeys_.end(), shortestFirst);
}

std::vector<std::string> NameIndex::CalendarNamesOf(std::string_view form) const {
    const std::string folded = spelling_.Folded(form);
    if (folded.empty())
        return {};
    if (const auto found = byForm_.find(folded); found != byForm_.end())
        return found->second;
    if (const auto found = byKey_.find(spelling_.SoundKeyOf(folded)); found != byKey_.end())
        return found->second;
    // Read by look only when the sounds find nothing, so that no spelling
    // by sound is read as another name (Hristos stays Χρήστος).
    for (const std::string& look : spelling_.LookKeysOf(folded))
        if (const auto found = byKey_.find(look); found != byKey_.end())
            return found->second;
    return {};
}

std::vector<NameDay> NameIndex::DatesOf(std::string_view calendarName) const {
    const auto found = days_.find(std::string(calendarName));
    return found == days_.end() ? std::vector<NameDay>{} : found->second;
}

std::vector<NameDay> NameIndex::NameDaysOf(std::string_view form) const {
    std::vector<NameDay> days;
    for (const std::string& calendarName : CalendarNamesOf(form))
        for (const NameDay& day : DatesOf(calendarName))
            AddOnce(days, day);
    std::stable_sort(days.begin(), days.end(), [](const NameDay& a, const NameDay& b) { return a.Day < b.Day; });
    return days;
}

std::vector<std::string> NameIndex::NearestCalendarNames(std::string_view form, size_t count) const {
    return NearestCalendarNames(form, Commonness(), count);
}

std::vector<std::string> NameIndex::NearestCalendarNames(std::string_view form, const Commonness& commonness,
                                                         size_t count) const {
    const std::string folded = spelling_.Folded(form);
    // Text twice as long as the longest form is no misspelling of a name,
    // though its doubled letters may make its key short.
    if (folded.size() > 2 * longestForm_)
        return {};
    struct Near {
        size_t Start;     // the sounds it shares with the text from the first
        size_t Rank;      // how widely it is held
        size_t Distance;  // the edits between the keys
        size_t Order;     // the index's own order, for a stable result
    };
    std::unordered_map<std::string, Near> near;
    size_t seen = 0;
    std::vector<std::string> keys = spelling_.LookKeysOf(folded);
    keys.insert(keys.begin(), spelling_.SoundKeyOf(folded));
    for (const std::string& key : keys) {
        if (key.empty())
            continue;
        const size_t limit = NearnessLimit(key);
        for (const std::string& other : keyOrder_) {
            const size_t start = static_cast<size_t>(
                std::mismatch(key.begin(), key.end(), other.begin(), other.end()).first - key.begin());
            const size_t distance = EditDistance(key, other, limit);
            // Near as a whole, or sharing its start: the text is the start of
            // the name (Chris), the name the start of the text (Marianna), or
            // the text the name's stem with another ending (Ioannou).
            const bool startsAlike = (start >= 3 && start == key.size()) ||
                                     (start >= 4 && (start == other.size() || key.size() - start <= 3));
            if (distance > limit && !startsAlike)
                continue;
            for (const std::string& name : byKey_.at(other)) {
                if (!days_.contains(name))
                    continue;
                const Near candidate{start, commonness.RankOf(name), distance, seen++};
                const auto [entry, added] = near.try_emplace(name, candidate);
                if (!added && std::tie(candidate.Start, entry->second.Distance) >
                                  std::tie(entry->second.Start, candidate.Distance))
                    entry->second = candidate;
            }
        }
    }
    std::vector<std::pair<Near, const std::string*>> ranked;
    ranked.reserve(near.size());
    for (const auto& [name, how] : near)
        ranked.emplace_back(how, &name);
    // What the text most plainly starts first, then the commoner name, then
    // the nearer.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return std::tuple(b.first.Start, a.first.Rank, a.first.Distance, a.first.Order) <
               std::tuple(a.first.Start, b.first.Rank, b.first.Distance, b.first.Order);
    });
    std::vector<std::string> names;
    for (const auto& [how, name] : ranked)
        if (names.size() < count)
            names.push_back(*name);
    return names;
}

void NameIndex::AddNamesStartingWith(const std::vector<std::string>& sorted,
                                     const std::unordered_map<std::string, Names>& names, std::string_view prefix,
                                     size_t count, Names& found) const {
    if (prefix.empty())
        return;
    for (const std::string& entry : sorted) {
        if (found.size() >= count)
            return;
        if (!entry.starts_with(prefix))
            continue;
        for (const std::string& name : names.at(entry))
            if (found.size() < count && days_.contains(name))
                AddOnce(found, name);
    }
}

std::vector<std::string> NameIndex::CalendarNamesStartingWith(std::string_view prefix, size_t count) const {
    const std::string folded = spelling_.Folded(prefix);
    // No form starts with text longer than the longest form.
    if (folded.empty() || folded.size() > longestForm_)
        return {};
    Names found;
    for (const std::string& name : CalendarNamesOf(folded))
        if (found.size() < count && days_.contains(name))
            AddOnce(found, name);
    AddNamesStartingWith(sortedForms_, byForm_, folded, count, found);
    // Greek is found as written: the first sounds of a Greek name are
    // shared by too many others (Γιώρ, Ιορδάνης).
    const bool latin = std::all_of(folded.begin(), folded.end(), [](char c) { return (c & 0x80) == 0; });
    if (latin) {
        AddNamesStartingWith(sortedKeys_, byKey_, spelling_.SoundKeyOf(folded), count, found);
        for (const std::string& look : spelling_.LookKeysOf(folded))
            AddNamesStartingWith(sortedKeys_, byKey_, look, count, found);
    }
    return found;
}

}  // namespace talvani
