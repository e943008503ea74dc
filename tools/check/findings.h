#pragma once

#include <QString>
#include <cstddef>

namespace talvani {

enum class Severity {
    Error,    // the program stops reading here
    Warning,  // the program reads on, but not as the author likely meant
    Note,     // the program reads on; worth knowing
};

// What the checker has to say about one line of the name-day file.
struct Finding {
    size_t Line = 0;
    Severity Kind = Severity::Note;
    QString Message;
    bool operator==(const Finding&) const = default;
};

}  // namespace talvani
