#pragma once

#include "platform/core/trystrtoint.h"

#include <QString>
#include <cstdint>

// The conversion of trystrtoint.h, raising EConvertError naming the text.
int32_t StrToInt(const QString& text);
