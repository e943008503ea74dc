#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvani {

// How widely the names of a name-day line are held, from a list of
// calendar names, commonest first. A smaller rank is a commoner line.
class Commonness {
public:
    Commonness() = default;
    explicit Commonness(const std::vector<std::string>& commonestFirst);

    // Lines whose names are all off the list come after every listed one;
    // a line with no names, only a feast in parentheses, after all of those.
    size_t RankOf(std::string_view entryText) const;
    size_t Unlisted() const { return ranks_.size(); }
    size_t FeastOnly() const { return ranks_.size() + 1; }

private:
    std::unordered_map<std::string, size_t> ranks_;
};

// The list of a file: one name a line; blank lines and lines starting
// with # are skipped. Raises FileError when the file cannot be read.
Commonness ReadCommonness(const std::string& fileName);

}  // namespace talvani
