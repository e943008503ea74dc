#include "contacts/vcardpath.h"

#include "base/regularfile.h"
#include "contacts/vcardline.h"
#include "contacts/vcardtext.h"
#include "base/translate.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

namespace talvani {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Extension = ".vcf";

// The system refused what is still there (a permission, an I/O error),
// which may pass; what is not there, or not by that path, is gone.
bool MayBeReadLater(int error) {
    return error != 0 && error != ENOENT && error != ENOTDIR && error != ELOOP;
}

// The files of a path, each handed to file, which says whether to go on;
// a folder whose entries cannot all be listed is handed to unlisted.
class Walk {
public:
    using FileAction = std::function<bool(const std::string&)>;
    using FolderAction = std::function<void(const std::string&, int)>;

    Walk(ReadBudget& budget, Reporter& reporter, FileAction file, FolderAction unlisted = {})
        : budget_(budget), reporter_(reporter), file_(std::move(file)), unlisted_(std::move(unlisted)) {}

    void Path(const std::string& path) {
        std::error_code error;
        if (fs::is_directory(fs::status(path, error)))
            Folder(path, 0);
        else
            file_(path);
    }

private:
    void Folder(const fs::path& folder, int depth) {
        for (const fs::path& entry : Entries(folder)) {
            if (stopped_)
                return;
            std::error_code error;
            const fs::file_status own = fs::symlink_status(entry, error);
            if (fs::is_directory(own)) {
                if (depth < budget_.Limits().MaxDepth)
                    Folder(entry, depth + 1);
                else
                    reporter_.Error(entry.string(), Formatted(Tr("more than %s folders down; not read"),
                                                         std::to_string(budget_.Limits().MaxDepth)));
            } else if (fs::is_symlink(own) && fs::is_directory(fs::status(entry, error))) {
                reporter_.Warning(entry.string(), Tr("a link to a folder; not followed"));
            } else if (IsVCardName(entry.filename().string())) {
                stopped_ = !file_(entry.string());
            }
        }
    }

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
        if (error) {
            reporter_.Error(folder.string(), Formatted(Tr("cannot be read: %s"), error.message()));
            if (unlisted_)
                unlisted_(folder.string(), error.value());
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    ReadBudget& budget_;
    Reporter& reporter_;
    FileAction file_;
    FolderAction unlisted_;
    bool stopped_ = false;
};

void ReadFile(const std::string& path, ReadBudget& budget, ContactCollector& contacts, Reporter& reporter) {
    RegularFile file(path);
    std::string text;
    // A file too large to read is not counted against the bytes in all.
    if (file.Problem().empty() && file.Size() <= budget.Limits().MaxFileBytes &&
        !budget.TakeBytes(file.Size(), path, reporter))
        return;
    if (!file.ReadAll(budget.Limits().MaxFileBytes, text)) {
        reporter.Error(path, file.Problem());
        if (MayBeReadLater(file.SystemError()))
            contacts.Unreadable(path, path);
        return;
    }
    ReadVCardText(text, path, contacts, reporter);
    contacts.ReadWhole(path);
}

}  // namespace

void ReadVCardPath(const std::string& path, ReadBudget& budget, ContactCollector& contacts, Reporter& reporter) {
    reporter.BeginSource();
    Walk(
        budget, reporter,
        [&](const std::string& file) {
            ReadFile(file, budget, contacts, reporter);
            return !contacts.Overflowed();
        },
        [&](const std::string& folder, int error) {
            if (MayBeReadLater(error))
                contacts.Unreadable(folder, folder);
        })
        .Path(path);
    reporter.EndSource(path);
}

std::vector<std::string> VCardFilesOf(const std::string& path, const ReadLimits& limits) {
    ReadBudget budget(limits);
    Reporter silent([](const std::string&) {});
    std::vector<std::string> files;
    Walk(budget, silent, [&](const std::string& file) {
        files.push_back(file);
        return true;
    }).Path(path);
    return files;
}

}  // namespace talvani
