#pragma once
// Wires the cells of the item lists at scene start, and the detail images and
// the recipe book image of their panels.
//
// A cell of the six item lists is renamed to its index; its click raises the
// list's event with the index, plays the click, moves the family's highlight
// (backpack and carried list share one, the store has its own, the three
// machine lists share one) to the cell's "SelectedImage" and punches its
// "ItemImage" when that is shown. A cell's punch is kept after it ends and
// restarted by later clicks, until KillAllTweens; then the next click makes a
// new one. Recipe cards are renamed too; their "Button" plays the click, then
// raises OnRecipeItemClick.
//
// The backpack's and the machine's detail images block input while they
// punch and raise their event when the punch ends; a punch killed first (by
// KillAllTweens or with its image) gives the block back and raises nothing.
// Each click's raise of the blocker is lowered exactly once. The store's
// detail image raises its event at once and does not block.
class UIManager;
struct ItemRecord;

namespace eng {
class GameObject;
class Transform;
}

class ItemCells {
public:
    static void Bind(UIManager& ui);
    // Draws one list cell: the item's icon and its count ("999+" past 999), or
    // the endless sign for an unlimited entry; without an item all three hidden.
    static void ShowCell(UIManager& ui, eng::GameObject* cell, const ItemRecord* item);
    // The list's cell at that slot, or none.
    static eng::GameObject* CellOf(eng::Transform* list, int slot);
};
