/*
 * Loads one scene file, runs a set of checks on it and prints the findings to standard output.
 * Rule errors from the scene and name errors from the registered game classes go into one list,
 * and that list decides the exit status.
 */
#include "app/SceneCheck.h"

#include "app/NameCheck.h"
#include "app/SceneRules.h"
#include "game/GameRegistry.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/ScenePaths.h"

#include <iostream>

namespace nl {

namespace {

// What the rules find in a loaded scene, one line per error.
std::vector<std::string> ruleErrors(const Scene& scene) {
    // The rules in the loop must share one signature, because the braced list needs a single type;
    // a new rule of that signature can simply be added to it.
    std::vector<std::string> errors = unboundTemplatePaths(scene);
    for (auto rule : {silentControls, standInReferences, missingRequiredClasses, triggersInTheWayOfRays})
        for (std::string& e : rule(scene))
            errors.push_back(std::move(e));
    return errors;
}

// The game's own classes (not the platform's) against the names list.
std::vector<std::string> nameErrors() {
    std::string error;
    const auto list = readNameList(NL_NAMES_FILE, NL_NAME_EXCEPTIONS_FILE, error);
    // A list that cannot be read becomes an error of its own, so the check fails instead of
    // passing with no names compared.
    if (!list)
        return {error};
    ComponentRegistry game;
    registerGameBehaviours(game);
    return unlistedNames(game, *list);
}

} // namespace

int checkScene(Engine& engine, const std::string& file) {
    SceneLoader loader(engine);
    auto scene = loader.load(file);
    for (const auto& e : loader.errors())
        std::cout << "error: " << e.message() << '\n';
    // The rules need a scene to walk through, so without one only the loader's errors are printed.
    if (!scene)
        return 1;
    // Unset references are only listed; they do not count towards the exit status.
    for (const auto& unset : unsetReferences(*scene))
        std::cout << file << ": unset reference: " << unset << '\n';
    std::vector<std::string> errors = ruleErrors(*scene);
    // These do not depend on the scene: one unlisted name makes the check fail whichever file is
    // given.
    for (std::string& e : nameErrors())
        errors.push_back(std::move(e));
    for (const auto& e : errors)
        std::cout << "error: " << file << ": " << e << '\n';
    if (!errors.empty())
        return 1;
    std::cout << file << ": ok\n";
    return 0;
}

} // namespace nl
