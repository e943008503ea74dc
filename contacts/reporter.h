#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace talvani {

// Where the reading of contacts says what it skipped, cut or repaired: one
// message a call, without a line end or the program's name, which the
// caller puts in front ("talvani: " + message). Nothing is printed by the
// library itself.
using MessageSink = std::function<void(const std::string&)>;

// Warnings of one kind sent in full within one source; the rest are
// counted, so that a file of many broken vCards cannot flood the journal
// at every update.
inline constexpr size_t MaxAlikeWarnings = 5;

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
    // Warnings are alike when their kinds are the same: the text itself,
    // unless one is given for a text that quotes or counts something.
    void Warning(const std::string& where, const std::string& text, const std::string& kind = {});
    // Passes on messages worded elsewhere, and their outcome.
    void Relay(const std::vector<std::string>& messages, bool failed);
    bool Failed() const { return failed_; }

    // From BeginSource to EndSource only the first MaxAlikeWarnings
    // warnings of each kind are sent; EndSource then sends, for each kind
    // that had more, one that counts them, at where:
    // "WHERE: warning: and 199996 more warnings like 'TEXT'".
    void BeginSource();
    void EndSource(const std::string& where);

private:
    struct Alike {
        std::string Kind;
        size_t Count = 0;
    };

    MessageSink sink_;
    bool failed_ = false;
    bool summing_ = false;
    std::vector<Alike> alike_;  // in the order first seen
    std::unordered_map<std::string, size_t> alikeIndex_;
};

// WHERE for a line of a file: "FILE:LINE".
std::string AtLine(const std::string& file, size_t line);

}  // namespace talvani
