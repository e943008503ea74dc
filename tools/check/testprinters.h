#pragma once

#include "tools/check/findings.h"

#include <QString>
#include <ostream>

namespace talvani {

// Texts and findings as the tests show them when they differ.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const Finding& finding, std::ostream* os) {
    *os << finding.Line << ": " << static_cast<int>(finding.Kind) << ": " << finding.Message.toStdString();
}

}  // namespace talvani
