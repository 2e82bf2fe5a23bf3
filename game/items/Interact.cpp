#include "game/items/Interact.h"

namespace nl {

void Interact::reflect(Reflector& r) {
    Behaviour::reflect(r);
    r.field("HasSecretKey", HasSecretKey);
    r.field("HasBattery", HasBattery);
    r.field("HasChainCutter", HasChainCutter);
    r.field("HasOldKey", HasOldKey);
    r.field("HasScrew", HasScrew);
    r.field("HasPadlock", HasPadlock);
    r.field("HasTeddy", HasTeddy);
    r.field("HasHammer", HasHammer);
    r.field("HasShootgun", HasShootgun);
    r.field("HasLever", HasLever);
    r.op("DropBattery", &Interact::DropBattery);
    r.op("DropChainCutter", &Interact::DropChainCutter);
    r.op("DropOldKey", &Interact::DropOldKey);
    r.op("DropSecretKey", &Interact::DropSecretKey);
    r.op("DropScrewdriver", &Interact::DropScrewdriver);
    r.op("DropPadlock", &Interact::DropPadlock);
    r.op("Dropteddy", &Interact::Dropteddy);
    r.op("DroppHammmmmerrr", &Interact::DroppHammmmmerrr);
    r.op("DropshooootGun", &Interact::DropshooootGun);
    r.op("DropppLever", &Interact::DropppLever);
}

void Interact::DropBattery() {
    HasBattery = false;
}
void Interact::DropChainCutter() {
    HasChainCutter = false;
}
void Interact::DropOldKey() {
    HasOldKey = false;
}
void Interact::DropSecretKey() {
    HasSecretKey = false;
}
void Interact::DropScrewdriver() {
    HasScrew = false;
}
void Interact::DropPadlock() {
    HasPadlock = false;
}
void Interact::Dropteddy() {
    HasTeddy = false;
}
void Interact::DroppHammmmmerrr() {
    HasHammer = false;
}
void Interact::DropshooootGun() {
    HasShootgun = false;
}
void Interact::DropppLever() {
    HasLever = false;
}

} // namespace nl
