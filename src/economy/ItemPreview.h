#pragma once
// The backpack's turning 3-D picture of the selected item: the render texture
// "ShowItem/ShowItemRT" and the model "ShowItem/ShowItem_{spriteId}" load one
// after the other with input blocked; the model's first camera draws into the
// texture and ShowItemImage shows it. A load that arrives after the preview was
// closed, or that brings no model, destroys what it made and gives input back.
#include "engine/core/GameObject.h"

class GameControl;
struct ItemRecord;

class ItemPreview {
public:
    static constexpr float kModelHeight = 100;

    explicit ItemPreview(GameControl& gc) : gc_(gc) {}

    void ShowItemModel(const ItemRecord& item);
    void Close();
    // Ends a preview at once (the backpack closed): the model goes, input stays free.
    void Drop();

    eng::GameObject* itemModel() const { return itemModel_.get(); }

private:
    void Place(eng::GameObject* model, bool cola);
    static void AdvanceGuide(bool cola);

    GameControl& gc_;
    eng::Ref<eng::GameObject> itemModel_;
    int showing_ = 0;  // counts previews; a late load of an older one is dropped
};
