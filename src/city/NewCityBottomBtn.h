// NewCityBottomBtn: the menu of a touched building on the bottom menu layer (tag 87, "UpLevelDialog.ccbi"):
// the building's name over a stretched background bar and up to three function items (MessCell), one per
// function of the building. A touched item hands its operation back to the city hub, which opens the
// matching panel. The menu also places the guide's pointing hand on the item the guide asks for.
//
// Rules:
// - Creation stores the building type in Global (setbuildValue1: which building's menu is open) and
//   builds everything at once; the opening movement starts at once and the guide marks follow when it
//   ends (0.2 s).
// - The items come from the table of building types (itemRowsFor); a type above 100 or without a row
//   gets no item and no layout pass. A missing layout node is logged and skipped.
// - Items 2 and 3 store the item id in Global (setbuildValue) before sending.
// - The hub creates and removes the menu; it never closes itself.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"

#include <vector>

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine
class MessCell;
class NewBuilding;
namespace engine {
class Scale9Sprite;
}

class NewCityBottomBtn : public engine::Layer {
public:
    static constexpr int kTag = 87;
    static constexpr int kSlotCount = 5;
    static constexpr int kMaxTypeWithItems = 100;
    static constexpr int kClickSound = 22;

    // One item of the table: its text key, item id (the operation it sends) and callback (1 to 4).
    struct Item {
        const char* key;
        int id;
        int callback;
    };
    // The items of a building type, in slot order, from the game state (residence level, the stored
    // vassal count, feature 11).
    static std::vector<Item> itemRowsFor(int buildType);
    // The operation's dictionary as the hub gets it.
    static engine::Dictionary* operationFor(int operation, int buildType);

    static NewCityBottomBtn* create(NewBuilding* building);
    ~NewCityBottomBtn() override;
    bool init(NewBuilding* building);
    using engine::Layer::init;

    void initDialogView();
    void updateCCbi();
    void initinfo();
    void updateMenuItem(int count);
    void setscaleIphoebg(int count, float widthFactor, int shift, engine::Sprite* firstIcon,
                         engine::Sprite* lastIcon);
    void setscareIpadbg(int count, MessCell* firstItem, float widthFactor, float shiftFactor);
    void NewindexTask();
    void requestLegionInfo();

    void menuMessCallback1(engine::Object* itemId);
    void menuMessCallback2(engine::Object* itemId);
    void menuMessCallback3(engine::Object* itemId);
    void menuMessCallback4(engine::Object* itemId);
    void postNotification(int operation);

    int getBuildType() const { return m_buildType; }
    NewBuilding* getBuilding() const { return m_pBuilding.get(); }
    engine::Node* getRoot() const { return m_pRoot; }
    engine::LabelTTF* getNameLabel() const { return m_pNameLabel; }
    engine::Scale9Sprite* getBackground() const { return m_pBackground; }
    engine::Size getBackgroundLayoutSize() const { return m_bgLayoutSize; }
    // Slot i (1 to 5) and its item (null when the slot is empty).
    engine::Node* getSlot(int i) const;
    MessCell* getItem(int i) const;
    int getItemCount() const;

private:
    MessCell* makeItem(const Item& item);
    // The world position and size of item i's icon; false without the item or its icon.
    bool iconBox(int i, engine::Point& position, engine::Size& size) const;

    engine::WeakPtr<NewBuilding> m_pBuilding; // the map's
    engine::Node* m_pRoot = nullptr;          // child
    engine::LabelTTF* m_pNameLabel = nullptr; // children of the layout
    engine::LabelTTF* m_pSecondLabel = nullptr;
    engine::Scale9Sprite* m_pBackground = nullptr;
    engine::Size m_bgLayoutSize;
    engine::Node* m_pSlots[kSlotCount] = {};
    engine::RefPtr<MessCell> m_pItems[kSlotCount];
    int m_buildType = 0;
};
