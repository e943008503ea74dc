#pragma once

#include "contacts/reporter.h"

#include <string>

namespace talvani {

// Evolution Data Server's vCard parser says what it finds wrong in a
// vCard (an unknown ENCODING, a bad character in a name) through GLib's
// log, which prints it on standard error. While one of these lives, what
// the parser logs on this thread goes to the reporter instead, as a
// warning at where; on other threads it is printed as before.
class ParserWarnings {
public:
    ParserWarnings(const std::string& where, Reporter& reporter);
    ~ParserWarnings();
    ParserWarnings(const ParserWarnings&) = delete;
    ParserWarnings& operator=(const ParserWarnings&) = delete;

    void Warn(const char* text) const;

private:
    const std::string& where_;
    Reporter& reporter_;
    const ParserWarnings* outer_;
};

}  // namespace talvani
