#include "formats/namedayfile.h"

namespace talvani {

std::string ReadNameDayFile(const std::string& fileName) {
    return ReadRegularFile(fileName, MaxNameDayFileBytes);
}

}  // namespace talvani
