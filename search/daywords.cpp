#include "search/daywords.h"

namespace talvani {

DayWords::DayWords(const Spelling& spelling) {
    for (const auto& [word, day] : {std::pair{"σήμερα", DayWord::Today}, std::pair{"today", DayWord::Today},
                                    std::pair{"αύριο", DayWord::Tomorrow}, std::pair{"tomorrow", DayWord::Tomorrow}})
        words_.push_back({spelling.Folded(word), day});
}

std::optional<DayWordMatch> DayWords::Of(std::string_view folded) const {
    if (folded.empty())
        return std::nullopt;
    for (const Word& word : words_)
        if (std::string_view(word.Folded).starts_with(folded))
            return DayWordMatch{word.Day, word.Folded == folded};
    return std::nullopt;
}

}  // namespace talvani
