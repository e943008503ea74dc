#include "formats/feasttable.h"

#include "formats/movabletable.h"

#include <algorithm>

namespace talvani {

namespace {

// Whether `word` stands in `text` as a whole word.
bool HoldsWord(std::string_view text, std::string_view word) {
    const auto isLetter = [](char c) { return c != ' ' && c != ','; };
    for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || !isLetter(text[at - 1])) && (end == text.size() || !isLetter(text[end])))
            return true;
    }
    return false;
}

std::string_view LastWord(std::string_view text) {
    const size_t blank = text.rfind(' ');
    return blank == std::string_view::npos ? text : text.substr(blank + 1);
}

// How many of the lines of a day have a feast.
size_t FeastLinesOf(const std::vector<LineOfDay>& lines, const std::string& key) {
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const LineOfDay& line) {
        return line.FeastKey == key && !FeastOf(line.Text).empty();
    }));
}

}  // namespace

FeastTable::FeastTable(const std::vector<std::string>& rows, const std::vector<LineOfDay>& installedLines) {
    std::map<std::string, std::vector<std::string>> fullOfDay;
    for (const std::string& row : rows) {
        if (row.empty() || row.front() == '#')
            continue;
        const size_t tab = row.find('\t');
        if (tab == std::string::npos || tab + 1 == row.size())
            continue;
        fullOfDay[row.substr(0, tab)].push_back(row.substr(tab + 1));
    }

    for (const LineOfDay& line : installedLines) {
        const std::string_view shortened = FeastOf(line.Text);
        const auto full = fullOfDay.find(line.FeastKey);
        if (shortened.empty() || full == fullOfDay.end())
            continue;
        const auto holding = std::find_if(full->second.begin(), full->second.end(), [&](const std::string& text) {
            return HoldsWord(text, LastWord(shortened));
        });
        if (holding != full->second.end())
            full_.insert({{line.FeastKey, std::string(shortened)}, *holding});
        else if (full->second.size() == 1 && FeastLinesOf(installedLines, line.FeastKey) == 1)
            full_.insert({{line.FeastKey, std::string(shortened)}, full->second.front()});
    }
}

std::string FeastTable::DescriptionOf(const std::vector<LineOfDay>& lines) const {
    std::vector<std::string> feasts;
    for (const LineOfDay& line : lines) {
        const std::string_view shortened = FeastOf(line.Text);
        if (shortened.empty())
            continue;
        const auto full = full_.find(std::pair(line.FeastKey, std::string(shortened)));
        std::string feast = full == full_.end() ? std::string(shortened) : full->second;
        if (std::find(feasts.begin(), feasts.end(), feast) == feasts.end())
            feasts.push_back(std::move(feast));
    }
    std::string description;
    for (const std::string& feast : feasts)
        description += (description.empty() ? "" : "\n") + feast;
    return description;
}

FeastTable ReadFeastTable(const std::string& fileName, const std::vector<LineOfDay>& installedLines) {
    return {ReadLines(fileName), installedLines};
}

}  // namespace talvani
