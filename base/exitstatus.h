#pragma once

namespace talvani {

// The one exit-status scheme of every program but the notice, which keeps
// the command line of its design.
enum ExitStatus : int {
    // Done.
    ExitDone = 0,
    // Done, but not all of it: a name not found, faults found by the
    // checker, a source read only in part, or the session bus, the display
    // or a service out of reach.
    ExitInPart = 1,
    // Wrong usage: nothing was done.
    ExitUsage = 2,
    // A file could not be read or written: an input unreadable, the output
    // unwritable.
    ExitFileUnusable = 3,
};

}  // namespace talvani
