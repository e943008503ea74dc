#include "platform/core/strutils.h"

namespace talvani {

qsizetype LastDelimiter(QStringView delimiters, QStringView s) {
    for (qsizetype i = s.size(); i > 0; --i)
        if (delimiters.contains(s.at(i - 1)))
            return i;
    return 0;
}

}  // namespace talvani
