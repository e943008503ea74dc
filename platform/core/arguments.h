#pragma once

#include <QString>

// A command-line argument as text, decoded as the system encodes file names.
QString ArgumentText(const char* argument);
