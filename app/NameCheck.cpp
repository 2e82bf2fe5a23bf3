/*
 * Compares the names that registered classes declare through reflection with a list read from two
 * text files. readNameList() loads the allowed names and the exceptions; unlistedNames() then
 * creates one object of each class that is not excepted, collects its member names with a
 * Reflector, and returns a line of text for each name it cannot find. The comparison is exact, and
 * a lower-case index serves only to suggest the listed spelling.
 */
#include "app/NameCheck.h"

#include "platform/core/ComponentRegistry.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace nl {

namespace {

// Every member name a class declares through its reflection.
struct Members : Reflector {
    // Holds copies of the names, because the object that reported them is gone by the time they
    // are checked.
    std::vector<std::string> names;
    void visitField(const char* name, FieldRef) override { names.emplace_back(name); }
    bool wantsMethods() const override { return true; }
    void visitOperation(const char* name, OperationFn) override { names.emplace_back(name); }
    void visitSequence(const char* name, SequenceFn) override { names.emplace_back(name); }
};

std::string lower(std::string s) {
    // The parameter is unsigned char because tolower() is undefined for negative values, which a
    // plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool readLines(const std::string& file, std::vector<std::string>& lines) {
    std::ifstream in(file);
    for (std::string line; in && std::getline(in, line);)
        lines.push_back(line);
    // Reaching the end is the sign of success: a file that did not open never sets eof, nor does a
    // read that breaks off. An empty file gives true and no lines.
    return in.eof();
}

} // namespace

std::optional<NameList> readNameList(const std::string& namesFile, const std::string& exceptionsFile,
                                     std::string& error) {
    std::vector<std::string> names, notes;
    for (const auto& [file, lines] : {std::pair{&namesFile, &names}, std::pair{&exceptionsFile, &notes}})
        if (!readLines(*file, *lines)) {
            error = "cannot read the names list " + *file;
            return std::nullopt;
        }
    NameList list;
    for (const std::string& n : names)
        if (!n.empty())
            list.names.insert(n);
    // The name starts at index 3, after the dash, the space and the backtick. In "- `Door` opens"
    // the closing backtick is at 7, so substr(3, 4) gives "Door". Lines without a closing backtick
    // are skipped.
    for (const std::string& line : notes)
        if (line.starts_with("- `"))
            if (const size_t end = line.find('`', 3); end != std::string::npos)
                list.exceptions.insert(line.substr(3, end - 3));
    return list;
}

std::vector<std::string> unlistedNames(const ComponentRegistry& classes, const NameList& list) {
    // If two listed names differ only in case, emplace() keeps the first in set order, and that
    // one is suggested.
    std::map<std::string, std::string> byLowerCase;
    for (const std::string& n : list.names)
        byLowerCase.emplace(lower(n), n);
    std::vector<std::string> errors;
    auto check = [&](const std::string& name, const std::string& entry, const std::string& what) {
        // The list holds bare names and the exceptions qualified ones: a member "open" of "Door"
        // is looked up as "open" in the first and as "Door.open" in the second.
        if (list.names.contains(name) || list.exceptions.contains(entry))
            return;
        const auto near = byLowerCase.find(lower(name));
        errors.push_back(what + " is not a listed name" +
                         (near != byLowerCase.end() ? " (the list spells it " + near->second + ")" : "") +
                         ": rename it, or list it with its reason among the exceptions");
    };
    for (const std::string& cls : classes.names()) {
        // A class of the game's own carries names of its own.
        if (list.exceptions.contains(cls))
            continue;
        check(cls, cls, "class " + cls);
        Members members;
        classes.create(cls)->reflect(members);
        for (const std::string& m : members.names)
            check(m, cls + "." + m, cls + "." + m);
    }
    return errors;
}

} // namespace nl
