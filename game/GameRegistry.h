#pragma once
namespace nl {
class ComponentRegistry;
/// Registers every gameplay behaviour class with the scene loader.
void registerGameBehaviours(ComponentRegistry& registry);
/// The behaviours of game/flow.
void registerFlowBehaviours(ComponentRegistry& registry);
/// The behaviours of game/player.
void registerPlayerBehaviours(ComponentRegistry& registry);
/// The behaviours of game/enemies.
void registerEnemyBehaviours(ComponentRegistry& registry);
/// The behaviours of game/items.
void registerItemBehaviours(ComponentRegistry& registry);
/// The behaviours of game/puzzles.
void registerPuzzleBehaviours(ComponentRegistry& registry);
/// The behaviours of game/weapon.
void registerWeaponBehaviours(ComponentRegistry& registry);
/// The behaviours of game/menus.
void registerMenuBehaviours(ComponentRegistry& registry);
/// The behaviours of game/world.
void registerWorldBehaviours(ComponentRegistry& registry);
} // namespace nl
