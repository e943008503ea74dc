#include "tools/movable/joininputs.h"

#include "formats/datafiles.h"
#include "base/translate.h"

namespace talvani {

InputFile CommonestList(const MovableCommand& command, const std::filesystem::path& share) {
    if (command.Commonest.empty())
        return {Tr("the installed list of names"), (share / CommonestListName).string()};
    return {Tr("the --commonest file"), command.Commonest};
}

std::vector<InputFile> JoinInputs(const MovableCommand& command, const std::filesystem::path& share) {
    std::vector<InputFile> inputs = {{Tr("the --join file"), command.Join}, CommonestList(command, share)};
    if (!command.Table.empty())
        inputs.push_back({Tr("the --table file"), command.Table});
    if (command.Table.empty() || command.Fallback)
        inputs.push_back({Tr("the installed table"), (share / MovableTableName).string()});
    return inputs;
}

}  // namespace talvani
