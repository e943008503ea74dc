// flock(2) as on a file system that has no locks, preloaded into
// talvani-login by dist/tests/login.sh: a lock that cannot be taken at all
// must not keep the notice away.
#include <cerrno>

extern "C" int flock(int /*fd*/, int /*operation*/) {
    errno = ENOLCK;
    return -1;
}
