#include "contacts/reporter.h"
#include "base/translate.h"

#include <utility>

namespace talvani {

Reporter::Reporter(MessageSink sink) : sink_(std::move(sink)) {}

void Reporter::Error(const std::string& where, const std::string& text) {
    failed_ = true;
    if (sink_)
        sink_(Formatted(Tr("%s: error: %s"), where, text));
}

void Reporter::Warning(const std::string& where, const std::string& text, const std::string& kind) {
    if (summing_) {
        const std::string& key = kind.empty() ? text : kind;
        const auto [found, added] = alikeIndex_.try_emplace(key, alike_.size());
        if (added)
            alike_.push_back({key, 0});
        if (++alike_[found->second].Count > MaxAlikeWarnings)
            return;
    }
    if (sink_)
        sink_(Formatted(Tr("%s: warning: %s"), where, text));
}

void Reporter::Relay(const std::vector<std::string>& messages, bool failed) {
    failed_ = failed_ || failed;
    if (sink_)
        for (const std::string& message : messages)
            sink_(message);
}

void Reporter::BeginSource() {
    summing_ = true;
    alike_.clear();
    alikeIndex_.clear();
}

void Reporter::EndSource(const std::string& where) {
    summing_ = false;
    std::vector<Alike> alike;
    alike.swap(alike_);
    alikeIndex_.clear();
    for (const Alike& kind : alike) {
        if (kind.Count <= MaxAlikeWarnings)
            continue;
        const size_t more = kind.Count - MaxAlikeWarnings;
        Warning(where, Formatted(TrPlural("and %s more warning like '%s'", "and %s more warnings like '%s'", more),
                                 std::to_string(more), kind.Kind));
    }
}

std::string AtLine(const std::string& file, size_t line) {
    return file + ":" + std::to_string(line);
}

}  // namespace talvani
