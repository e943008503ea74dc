#include "contacts/reporter.h"

#include <utility>

namespace talvani {

Reporter::Reporter(MessageSink sink) : sink_(std::move(sink)) {}

void Reporter::Error(const std::string& where, const std::string& text) {
    failed_ = true;
    if (sink_)
        sink_(where + ": error: " + text);
}

void Reporter::Warning(const std::string& where, const std::string& text) {
    if (sink_)
        sink_(where + ": warning: " + text);
}

void Reporter::Relay(const std::vector<std::string>& messages, bool failed) {
    failed_ = failed_ || failed;
    if (sink_)
        for (const std::string& message : messages)
            sink_(message);
}

std::string AtLine(const std::string& file, size_t line) {
    return file + ":" + std::to_string(line);
}

}  // namespace talvani
