#pragma once

#include "base/trystrtoint.h"

#include <QString>
#include <cstdint>

namespace talvani {

// The conversion of trystrtoint.h, raising EConvertError naming the text.
int32_t StrToInt(const QString& text);

}  // namespace talvani
