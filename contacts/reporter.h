#pragma once

#include <functional>
#include <string>
#include <vector>

namespace talvani {

// Where the reading of contacts says what it skipped, cut or repaired: one
// message a call, without a line end or the program's name, which the
// caller puts in front ("talvani: " + message). Nothing is printed by the
// library itself.
using MessageSink = std::function<void(const std::string&)>;

// Words every message one way: "WHERE: error: TEXT" for what could not be
// read (a source, a file, the rest past a limit), "WHERE: warning: TEXT"
// for what was read but changed or left out (a name cut, bytes repaired, a
// vCard without a name). WHERE is a file, "FILE:LINE" for a vCard in it,
// or the address book. Remembers whether there was an error: then the read
// is not complete, and a cache of an earlier one is better kept.
class Reporter {
public:
    explicit Reporter(MessageSink sink);
    void Error(const std::string& where, const std::string& text);
    void Warning(const std::string& where, const std::string& text);
    // Passes on messages worded elsewhere, and their outcome.
    void Relay(const std::vector<std::string>& messages, bool failed);
    bool Failed() const { return failed_; }

private:
    MessageSink sink_;
    bool failed_ = false;
};

// WHERE for a line of a file: "FILE:LINE".
std::string AtLine(const std::string& file, size_t line);

}  // namespace talvani
