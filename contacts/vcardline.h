#pragma once

#include <string>
#include <string_view>

namespace talvani {

// The parts of one vCard property line, unfolded:
// [GROUP.]NAME[;PARAM[=VALUE]]...:VALUE. Parameter values may be quoted,
// and a quoted one may hold ; and :.
class VCardLine {
public:
    explicit VCardLine(std::string_view line);
    // It has a name and a colon after it.
    bool IsProperty() const { return isProperty_; }
    // The property's name, without its group.
    std::string_view Name() const { return name_; }
    std::string_view Value() const { return value_; }
    // The value of a parameter, as CHARSET's; empty when there is none.
    std::string_view Param(std::string_view name) const;
    // Its group, name and parameter names are words of ASCII letters,
    // digits and dashes, and its parameter values are quoted whole or not
    // at all and hold no control characters.
    bool IsWellFormed() const;
    // ENCODING=QUOTED-PRINTABLE, or vCard 2.1's bare QUOTED-PRINTABLE.
    bool IsQuotedPrintable() const;
    // The line without a parameter and with another value.
    std::string With(std::string_view withoutParam, std::string_view value) const;

private:
    // Calls found(name, value, whole parameter) for each parameter until it
    // returns true.
    template <typename Found>
    bool FindParam(Found found) const;

    std::string_view head_;    // up to the name's end, group and all
    std::string_view params_;  // from the first ; to the colon
    std::string_view name_;
    std::string_view value_;
    bool isProperty_ = false;
};

// ASCII letters compared without case, as vCard names and parameters are.
bool SameWord(std::string_view a, std::string_view b);

}  // namespace talvani
