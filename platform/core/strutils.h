#pragma once

#include <QStringView>

namespace talvani {

// Position (from 1) of the last character of s that is one of delimiters;
// 0 if s holds none of them.
qsizetype LastDelimiter(QStringView delimiters, QStringView s);

}  // namespace talvani
