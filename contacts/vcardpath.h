#pragma once

#include "contacts/contactcollector.h"
#include "contacts/readbudget.h"
#include "contacts/reporter.h"

#include <string>
#include <vector>

namespace talvani {

// The contacts of a vCard file, or of the .vcf files (in any case) in a
// folder and the folders below it, read in the order of their names.
// Names starting with a dot are passed over. Links inside the folder are
// followed to files but not to folders, so that no link can lead the walk
// round in a loop; the walk goes MaxDepth levels down at most. Only
// regular files are read (see base/regularfile.h). What cannot be read is an
// error at its path, and the walk goes on. Nothing is written. Of the
// warnings, the first few of each kind are given, then how many more
// (Reporter::EndSource at path).
void ReadVCardPath(const std::string& path, ReadBudget& budget, ContactCollector& contacts, Reporter& reporter);

// The files ReadVCardPath reads of path, by the same walk, without reading
// them and without a word: path itself when it is no folder.
std::vector<std::string> VCardFilesOf(const std::string& path, const ReadLimits& limits = {});

}  // namespace talvani
