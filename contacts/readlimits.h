#pragma once

#include "base/regularfile.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace talvani {

// How much one reading of the contact sources may take, so that a wrong
// entry in the sources list (a whole disk, a huge file, a server that does
// not answer) costs a message and never an endless wait. Each reaches a
// message when it stops the reading; the rest is skipped. The manual page
// talvani-contacts.conf(5) gives these figures.
struct ReadLimits {
    // Files and folders looked at inside the folders listed, in all.
    size_t MaxEntries = 50'000;
    // Levels of folders walked below a folder listed.
    int MaxDepth = 8;
    // The largest file read; larger ones are skipped unread.
    uint64_t MaxFileBytes = uint64_t{64} << 20;
    // Bytes read from all files together.
    uint64_t MaxTotalBytes = uint64_t{256} << 20;
    // Contacts kept in all.
    size_t MaxContacts = 100'000;
    // From asking the desktop's address book to its last contact.
    std::chrono::milliseconds AddressBookTime{10'000};
};

// Names longer than this, in characters, are cut: as much as the notice
// shows of a line of the name-day file.
constexpr size_t MaxNameChars = 255;

// The longest name line of a vCard read, unfolded: far more than the five
// parts of a name of MaxNameChars each, quoted-printable, in any script.
constexpr size_t MaxNameLineBytes = size_t{64} << 10;

// The sources list is a few lines; a larger file is not one.
constexpr uint64_t MaxConfigBytes = uint64_t{64} * 1024;

}  // namespace talvani
