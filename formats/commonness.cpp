#include "formats/commonness.h"

#include "formats/movabletable.h"
#include "base/trimmed.h"

#include <algorithm>

namespace talvani {

Commonness::Commonness(const std::vector<std::string>& commonestFirst) {
    for (const std::string& name : commonestFirst)
        ranks_.emplace(name, ranks_.size());
}

size_t Commonness::RankOf(std::string_view entryText) const {
    // The names stand before the feast, separated by commas.
    const std::string_view names = Trimmed(entryText.substr(0, entryText.find('(')));
    if (names.empty())
        return FeastOnly();
    size_t rank = Unlisted();
    for (size_t start = 0; start <= names.size();) {
        const size_t comma = std::min(names.find(',', start), names.size());
        const auto found = ranks_.find(std::string(Trimmed(names.substr(start, comma - start))));
        if (found != ranks_.end())
            rank = std::min(rank, found->second);
        start = comma + 1;
    }
    return rank;
}

Commonness ReadCommonness(const std::string& fileName) {
    std::vector<std::string> names;
    for (const std::string& line : ReadLines(fileName)) {
        const std::string_view name = Trimmed(line);
        if (!name.empty() && !name.starts_with('#'))
            names.emplace_back(name);
    }
    return Commonness(names);
}

}  // namespace talvani
