// The inventory's rows of the panel catalog, and the road of the panel that shares a view id with another.
#pragma once

namespace engine {
class Object;
} // namespace engine
class PanelCatalog;

void registerInventoryPanels(PanelCatalog& catalog);

// The general equipment panel (ChangeEquip) for a building, from the hub's 13061 reply: the bag and the
// generals kept when the reply succeeded, then, whatever its flag, the panel opened as view 152 titled
// "changeepuip" and refreshed. View 152's own row is the treasure panel's: this is the road of its shared
// row "ChangeEquip" (PanelArgs: obj the reply, first the building).
void openEquipmentChange(engine::Object* bagReply, long buildingId);
