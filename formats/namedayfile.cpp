#include "formats/namedayfile.h"

std::string ReadNameDayFile(const std::string& fileName) {
    return ReadRegularFile(fileName, MaxNameDayFileBytes);
}
