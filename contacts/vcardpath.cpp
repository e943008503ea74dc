#include "contacts/vcardpath.h"

#include "base/regularfile.h"
#include "contacts/vcardline.h"
#include "contacts/vcardtext.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace talvani {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Extension = ".vcf";

class Walk {
public:
    Walk(ReadBudget& budget, ContactCollector& contacts, Reporter& reporter)
        : budget_(budget), contacts_(contacts), reporter_(reporter) {}

    void File(const std::string& path) {
        RegularFile file(path);
        std::string text;
        // A file too large to read is not counted against the bytes in all.
        if (file.Problem().empty() && file.Size() <= budget_.Limits().MaxFileBytes &&
            !budget_.TakeBytes(file.Size(), path, reporter_))
            return;
        if (!file.ReadAll(budget_.Limits().MaxFileBytes, text)) {
            reporter_.Error(path, file.Problem());
            return;
        }
        ReadVCardText(text, path, contacts_, reporter_);
    }

    void Folder(const fs::path& folder, int depth) {
        for (const fs::path& entry : Entries(folder)) {
            if (contacts_.Overflowed())
                return;
            std::error_code error;
            const fs::file_status own = fs::symlink_status(entry, error);
            if (fs::is_directory(own)) {
                if (depth < budget_.Limits().MaxDepth)
                    Folder(entry, depth + 1);
                else
                    reporter_.Error(entry.string(), "more than " + std::to_string(budget_.Limits().MaxDepth) +
                                               " folders down; not read");
            } else if (fs::is_symlink(own) && fs::is_directory(fs::status(entry, error))) {
                reporter_.Warning(entry.string(), "a link to a folder; not followed");
            } else if (IsVCardName(entry.filename().string())) {
                File(entry.string());
            }
        }
    }

private:
    static bool IsVCardName(const std::string& name) {
        return name.size() > Extension.size() &&
               SameWord(std::string_view(name).substr(name.size() - Extension.size()), Extension);
    }

    // The folder's entries to look at, by name, within the budget.
    std::vector<fs::path> Entries(const fs::path& folder) {
        std::vector<fs::path> entries;
        std::error_code error;
        fs::directory_iterator it(folder, error);
        for (; !error && it != fs::directory_iterator(); it.increment(error)) {
            if (!budget_.TakeEntry(it->path().string(), reporter_))
                break;
            if (it->path().filename().string().front() != '.')
                entries.push_back(it->path());
        }
        if (error)
            reporter_.Error(folder.string(), "cannot be read: " + error.message());
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    ReadBudget& budget_;
    ContactCollector& contacts_;
    Reporter& reporter_;
};

}  // namespace

void ReadVCardPath(const std::string& path, ReadBudget& budget, ContactCollector& contacts, Reporter& reporter) {
    Walk walk(budget, contacts, reporter);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    reporter.BeginSource();
    if (fs::is_directory(status))
        walk.Folder(path, 0);
    else
        walk.File(path);
    reporter.EndSource(path);
}

}  // namespace talvani
