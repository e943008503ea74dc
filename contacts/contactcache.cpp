#include "contacts/contactcache.h"

#include "contacts/contactname.h"
#include "contacts/readlimits.h"
#include "base/regularfile.h"
#include "base/userfolders.h"
#include "base/utf8scan.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string_view>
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
            reporter.Error(folder, "cannot be made: " + Strerror());
            return false;
        }
    }
    return true;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::string CacheText(const std::vector<Contact>& contacts, const std::string& path, Reporter& reporter) {
    std::string text;
    for (const Contact& contact : contacts) {
        if (!IsUtf8(contact.GivenName) || !IsUtf8(contact.DisplayName)) {
            reporter.Warning(path, "a contact whose name is not valid UTF-8 is left out");
            continue;
        }
        const CleanName display(contact.DisplayName);
        if (display.Text.empty())
            continue;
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
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        reporter.Error(path, "cannot be written: " + Strerror());
        return false;
    }
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const std::string problem = Strerror();
    if (::close(fd) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        reporter.Error(path, "cannot be written: " + (written ? Strerror() : problem));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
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
    for (size_t number = 1; !rest.empty(); ++number) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos || !IsUtf8(line)) {
            reporter.Warning(AtLine(path, number), "not a contact line; skipped");
            continue;
        }
        std::string_view fields = line.substr(tab + 1);
        const size_t displayEnd = fields.find('\t');
        const CleanName display(fields.substr(0, displayEnd));
        if (display.Text.empty()) {
            reporter.Warning(AtLine(path, number), "no display name; skipped");
            continue;
        }
        Contact contact{display.Text, CleanName(line.substr(0, tab)).Text};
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
