#include "contacts/contactcache.h"

#include "contacts/contactname.h"
#include "contacts/readlimits.h"
#include "base/atomicwrite.h"
#include "base/fileerror.h"
#include "base/regularfile.h"
#include "base/userfolders.h"
#include "base/utf8scan.h"
#include "base/translate.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvani {

namespace {

constexpr mode_t PrivateFolder = 0700;

bool IsUtf8(std::string_view text) {
    return Utf8Scan(Utf8Accept, text) == Utf8Accept;
}

std::string Strerror() {
    return std::strerror(errno);
}

// Makes each missing folder on the way to the file's own.
bool MakeFolders(const std::string& file, Reporter& reporter) {
    for (size_t slash = file.find('/', 1); slash != std::string::npos; slash = file.find('/', slash + 1)) {
        const std::string folder = file.substr(0, slash);
        if (::mkdir(folder.c_str(), PrivateFolder) != 0 && errno != EEXIST) {
            reporter.Error(folder, Formatted(Tr("cannot be made: %s"), Strerror()));
            return false;
        }
    }
    return true;
}

// The lock file, opened for flock; -1 after an error message.
int OpenLockFile(const std::string& lockPath, const MessageSink& messages) {
    Reporter reporter(messages);
    if (!MakeFolders(lockPath, reporter))
        return -1;
    // Not followed nor waited on: a link or a FIFO planted there is refused.
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        reporter.Error(lockPath, Formatted(Tr("cannot be locked: %s"), Strerror()));
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        reporter.Error(lockPath, Tr("cannot be locked: not a regular file"));
        ::close(fd);
        return -1;
    }
    return fd;
}

// A name the write's temporary files have: the cache's, a dot and the six
// letters or digits mkostemp puts in.
bool IsTemporaryName(std::string_view name, std::string_view cacheName) {
    if (name.size() != cacheName.size() + 7 || name.substr(0, cacheName.size()) != cacheName ||
        name[cacheName.size()] != '.')
        return false;
    return std::all_of(name.end() - 6, name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

void RemoveInterruptedWrites(const std::string& cachePath) {
    namespace fs = std::filesystem;
    const fs::path cache(cachePath);
    const std::string cacheName = cache.filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(cache.parent_path(), error), end; !error && entry != end; entry.increment(error))
        if (IsTemporaryName(entry->path().filename().string(), cacheName) &&
            fs::is_regular_file(entry->symlink_status(error)))
            fs::remove(entry->path(), error);
}

constexpr char Hex[] = "0123456789ABCDEF";

// A path may hold any byte but the null.
std::string EscapedOrigin(std::string_view origin) {
    const bool utf8 = IsUtf8(origin);
    std::string text;
    for (const char c : origin) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '%' || (!utf8 && byte >= 0x80)) {
            text += '%';
            text += Hex[byte >> 4];
            text += Hex[byte & 0xf];
        } else {
            text += c;
        }
    }
    return text;
}

std::string UnescapedOrigin(std::string_view text) {
    std::string origin;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned byte = 0;
        const char* const digits = text.data() + i + 1;
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            origin += static_cast<char>(byte);
            i += 2;
        } else {
            origin += text[i];
        }
    }
    return origin;
}

std::string CacheText(const std::vector<Contact>& contacts, const std::string& path, Reporter& reporter) {
    std::string text;
    std::string origin;
    for (const Contact& contact : contacts) {
        if (!IsUtf8(contact.GivenName) || !IsUtf8(contact.DisplayName)) {
            reporter.Warning(path, Tr("a contact whose name is not valid UTF-8 is left out"));
            continue;
        }
        const CleanName display(contact.DisplayName);
        if (display.Text.empty())
            continue;
        if (contact.Origin != origin) {
            origin = contact.Origin;
            text += '[' + EscapedOrigin(origin) + "]\n";
        }
        text += CleanName(contact.GivenName).Text;
        text += '\t';
        text += display.Text;
        for (const std::string& calendarName : contact.CalendarNames) {
            if (!IsUtf8(calendarName))
                continue;
            const CleanName clean(calendarName);
            if (!clean.Text.empty())
                text += '\t' + clean.Text;
        }
        text += '\n';
    }
    return text;
}

}  // namespace

std::string ContactCachePath() {
    return (XdgFoldersOf().Cache / "talvani/contacts").string();
}

bool WriteContactCache(const std::vector<Contact>& contacts, const MessageSink& messages, const std::string& path) {
    Reporter reporter(messages);
    const std::string text = CacheText(contacts, path, reporter);
    if (!MakeFolders(path, reporter))
        return false;
    try {
        WriteFileAtomically(text, path);
    } catch (const FileError& error) {
        if (messages)
            messages(error.what());
        return false;
    }
    return true;
}

ContactCacheLock::ContactCacheLock(const MessageSink& messages, const std::string& cachePath)
    : fd_(OpenLockFile(cachePath + ".lock", messages)) {
    if (fd_.Get() < 0)
        return;
    if (::flock(fd_.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            outcome_ = Outcome::Busy;
        } else {
            Reporter(messages).Error(cachePath + ".lock", Formatted(Tr("cannot be locked: %s"), Strerror()));
        }
        return;
    }
    outcome_ = Outcome::Held;
    RemoveInterruptedWrites(cachePath);
}

std::vector<Contact> ReadContactCache(const MessageSink& messages, const std::string& path,
                                      const ContactWanted& wanted) {
    Reporter reporter(messages);
    std::vector<Contact> contacts;
    RegularFile file(path);
    std::string bytes;
    if (!file.ReadAll(ReadLimits{}.MaxFileBytes, bytes)) {
        if (!file.Missing())
            reporter.Error(path, file.Problem());
        return contacts;
    }
    std::string_view rest(bytes);
    std::string origin;
    for (size_t number = 1; !rest.empty(); ++number) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos && line.size() >= 2 && line.front() == '[' && line.back() == ']' &&
            IsUtf8(line)) {
            origin = UnescapedOrigin(line.substr(1, line.size() - 2));
            continue;
        }
        if (tab == std::string_view::npos || !IsUtf8(line)) {
            reporter.Warning(AtLine(path, number), Tr("not a contact line; skipped"));
            continue;
        }
        std::string_view fields = line.substr(tab + 1);
        const size_t displayEnd = fields.find('\t');
        const CleanName display(fields.substr(0, displayEnd));
        if (display.Text.empty()) {
            reporter.Warning(AtLine(path, number), Tr("no display name; skipped"));
            continue;
        }
        Contact contact{display.Text, CleanName(line.substr(0, tab)).Text, {}, origin};
        while (!fields.empty()) {
            const size_t end = fields.find('\t');
            fields.remove_prefix(end == std::string_view::npos ? fields.size() : end + 1);
            const CleanName calendarName(fields.substr(0, fields.find('\t')));
            if (!calendarName.Text.empty())
                contact.CalendarNames.push_back(calendarName.Text);
        }
        if (!wanted || wanted(contact))
            contacts.push_back(std::move(contact));
    }
    return contacts;
}

}  // namespace talvani
