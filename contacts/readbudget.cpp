#include "contacts/readbudget.h"

namespace talvani {

bool ReadBudget::TakeEntry(const std::string& where, Reporter& reporter) {
    if (entries_ < limits_.MaxEntries) {
        ++entries_;
        return true;
    }
    if (!entriesReported_)
        reporter.Error(where, "more than " + std::to_string(limits_.MaxEntries) +
                                  " files and folders looked at; the rest are not read");
    entriesReported_ = true;
    return false;
}

bool ReadBudget::TakeBytes(uint64_t bytes, const std::string& where, Reporter& reporter) {
    if (bytes <= limits_.MaxTotalBytes - bytes_) {
        bytes_ += bytes;
        return true;
    }
    if (!bytesReported_)
        reporter.Error(where, "not read, nor the files after it that would pass the limit of " +
                                  SizeText(limits_.MaxTotalBytes) + " read in all");
    bytesReported_ = true;
    return false;
}

}  // namespace talvani
