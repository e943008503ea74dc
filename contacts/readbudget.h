#pragma once

#include "contacts/readlimits.h"
#include "contacts/reporter.h"

#include <cstdint>
#include <string>

namespace talvani {

// What is left of a read's limits on files and bytes, across all sources.
class ReadBudget {
public:
    explicit ReadBudget(const ReadLimits& limits) : limits_(limits) {}
    const ReadLimits& Limits() const { return limits_; }
    // One more file or folder looked at inside a folder: false, and the
    // first time an error at where, once there have been as many as the
    // limit allows.
    bool TakeEntry(const std::string& where, Reporter& reporter);
    // Bytes about to be read: false, and the first time an error at
    // where, when they would take the total past the limit.
    bool TakeBytes(uint64_t bytes, const std::string& where, Reporter& reporter);

private:
    ReadLimits limits_;
    size_t entries_ = 0;
    uint64_t bytes_ = 0;
    bool entriesReported_ = false;
    bool bytesReported_ = false;
};

}  // namespace talvani
