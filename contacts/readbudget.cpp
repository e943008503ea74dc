#include "contacts/readbudget.h"
#include "base/translate.h"

namespace talvani {

bool ReadBudget::TakeEntry(const std::string& where, Reporter& reporter) {
    if (entries_ < limits_.MaxEntries) {
        ++entries_;
        return true;
    }
    if (!entriesReported_)
        reporter.Error(where, Formatted(Tr("more than %s files and folders looked at; the rest are not read"),
                                        std::to_string(limits_.MaxEntries)));
    entriesReported_ = true;
    return false;
}

bool ReadBudget::TakeBytes(uint64_t bytes, const std::string& where, Reporter& reporter) {
    if (bytes <= limits_.MaxTotalBytes - bytes_) {
        bytes_ += bytes;
        return true;
    }
    if (!bytesReported_)
        reporter.Error(where, Formatted(Tr("not read, nor the files after it that would pass the limit of %s read in all"),
                                        SizeText(limits_.MaxTotalBytes)));
    bytesReported_ = true;
    return false;
}

}  // namespace talvani
