#pragma once

#include <string>

namespace talvani {

// A property line of vCard 2.1 whose value is given in another character
// set than UTF-8 (CHARSET=ISO-8859-7, CHARSET=windows-1253), as plain
// bytes, not quoted-printable: its value in UTF-8 and the line without
// the CHARSET. Evolution Data Server's parser decodes such values only
// when they are quoted-printable; plain ones it takes for broken UTF-8
// first. The line is left as it is when it needs no conversion, and
// without its CHARSET when the conversion fails: false then, its bytes as
// they were.
bool ConvertCharset(std::string& line);

}  // namespace talvani
