#pragma once
// The names the game's classes, fields, operations and sequences are known by, checked letter
// for letter against a list kept beside the code (docs/reflected-names.txt), with the
// documented exceptions (docs/reflected-names.md).
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace nl {

class ComponentRegistry;

struct NameList {
    std::set<std::string> names;
    /// "Class" (the class and all its members) or "Class.member" entries that need not be in
    /// `names`.
    std::set<std::string> exceptions;
};

/// Reads the names file (one name a line) and the exceptions from the lines of `exceptionsFile`
/// that start with "- `Class`" or "- `Class.member`"; null with `error` set when either
/// cannot be read.
std::optional<NameList> readNameList(const std::string& namesFile, const std::string& exceptionsFile,
                                     std::string& error);

/// One line per registered class, field, operation or sequence whose name is not in the list
/// (with the listed name it differs from in letter case, if any).
std::vector<std::string> unlistedNames(const ComponentRegistry& classes, const NameList& list);

} // namespace nl
