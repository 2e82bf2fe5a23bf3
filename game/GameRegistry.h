#pragma once
namespace nl {
class ComponentRegistry;
/// Registers every gameplay behaviour class with the scene loader.
void registerGameBehaviours(ComponentRegistry& registry);
} // namespace nl
