#pragma once

#include "names/spelling.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvani {

// The words that ask the desktop's search for a day's names in place of
// a name: σήμερα and today for today, αύριο and tomorrow for tomorrow.
enum class DayWord { Today, Tomorrow };

struct DayWordMatch {
    DayWord Day = DayWord::Today;
    bool Whole = false;  // the text is the word itself, not only its beginning
};

class DayWords {
public:
    explicit DayWords(const Spelling& spelling);

    // The day of folded text (Spelling::Folded) that is a day word or,
    // as a name typed so far is, the beginning of one; the caller keeps
    // text too short to mean anything (searchquery.h) away.
    std::optional<DayWordMatch> Of(std::string_view folded) const;

private:
    struct Word {
        std::string Folded;
        DayWord Day;
    };
    std::vector<Word> words_;
};

}  // namespace talvani
