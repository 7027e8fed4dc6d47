// SoldiersView: one army's soldiers as a small formation of identical sprites in a batch of the soldier
// sheet's picture: how many, in how many lines and at which offsets comes from the position table per
// soldier type and face; they stand, walk or attack together.
//
// Rules:
// - Sprite i (0-based) is tagged 100000 + i; its frame animation carries the action tag 100.
// - Position of sprite i: line = i / row, k = i % row; (initX + line x offsetColX + k x offsetRowX,
//   initY + line x offsetColY + k x offsetRowY). A "row" of 0 (or missing) counts as 1.
// - Types 102 and 105 outside walking draw faces 4, 5, 6 as 2, 1, 8 flipped; walking at a face other
//   than 2 or 6 uses the walk pictures of face 2.
// - A soldier type or face missing from the table, or a sheet that does not load, draws no soldiers
//   (logged); a face outside 0-8 changes nothing.
// - The batch starts with room for 60 sprites and grows past it: "showSum" soldiers are drawn, up to
//   a bound far above any formation (a table that asks for more draws that many, logged).
// Main thread only.
#pragma once

#include "engine/Animation.h"
#include "engine/Dictionary.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
class SpriteBatchNode;
class SpriteFrame;
} // namespace engine

class ArmyModel;

class SoldiersView : public engine::Node {
public:
    static constexpr int kSpriteTagBase = 100000;
    static constexpr int kActionTag = 100;
    static constexpr unsigned int kCapacity = 60;
    // What a broken table may ask for is not built: past this many soldiers are not drawn.
    static constexpr int kMostSoldiers = 1000;
    static constexpr float kFrameDelay = 0.15f;

    static SoldiersView* create();

    void initWithTypeFaceAndState(int soldierType, int face, int state);
    // The same with the soldier type and face of an army (the update keeps the state); nothing for none.
    void initWithArmyModel(ArmyModel* model, int state);
    void updateArmyModel(ArmyModel* model);
    void initView();
    void updateByFaceAndState(int face, int state, int loops);
    void standByFace(int face);
    void changeStateToWalk(int face);
    int faceTransform(int face) const;
    bool isMirror() const;

    // The place of sprite i from a face entry of the table.
    static engine::Point positionOf(int i, int row, engine::Dictionary* face);
    // A face entry's numbers, read once for a whole formation.
    struct Placement {
        int initX = 0, offsetColX = 0, offsetRowX = 0, initY = 0, offsetColY = 0, offsetRowY = 0;
        static Placement of(engine::Dictionary* face);
        engine::Point at(int i, int row) const;
    };
    // The table entry of a soldier type ("B_%03d"), or null.
    static engine::Dictionary* entryOf(int soldierType);

    int getFace() const { return m_face; }
    int getSoldierType() const { return m_soldierType; }
    int getState() const { return m_state; }
    engine::SpriteBatchNode* getBatch() const { return m_pBatch; }
    int getSoldierCount() const;

private:
    bool init() override;
    bool loadSheet();
    // showSum, row (at least 1) and the face entry of the face used; false without them.
    bool layoutOf(int face, int& count, int& row, engine::Dictionary*& faceEntry) const;

    // The layout of one face, as the table gave it: a formation changes state at every step of the
    // fight, and the table stays as it is through a battle. Held with the table it was read from.
    struct Layout {
        engine::RefPtr<engine::Dictionary> table;
        int soldierType = -1;
        int face = -1;
        int count = 0;
        int row = 1;
        Placement placement;
    };
    // The layout of face f, read again when the type, the face or the table is another; null (logged)
    // without one.
    const Layout* layoutFor(int face);

    // What a formation shows in one state: its still frame and, walking or striking, its animation.
    // A formation goes back and forth between a few such looks through a fight; each is worked out
    // once and kept while no frame is dropped or replaced in the frame cache (a look with a missing
    // frame is worked out, and its misses logged, at every use).
    struct LookKey {
        uint64_t generation = 0;
        int soldierType = -1;
        int face = -1;
        int pictureFace = -1;
        int state = -1;
        int loops = 0; // only an animation's
        bool operator==(const LookKey&) const = default;
    };
    struct Look {
        LookKey key; // the default key, which no look asks for, while not kept
        engine::RefPtr<engine::SpriteFrame> still;
        engine::RefPtr<engine::Animation> animation;
    };
    const Look& lookFor(int f, int pictureFace, bool walking, bool moving, int loops);
    // The soldier of tag kSpriteTagBase + i while it stands in the batch, else null.
    engine::Sprite* soldierAt(int i) const;

    // The stand the soldiers were last shown in, in full, and the batch as it held them then: its still
    // frame (one kept look's), layout and flip. Nothing but this view sets their frames, places and
    // flips, or runs their animation; any other showing forgets it.
    struct ShownStand {
        uint64_t generation = 0; // the frame cache's, as the look was worked out
        const engine::SpriteFrame* still = nullptr;
        const engine::Dictionary* table = nullptr;
        int soldierType = -1;
        int face = -1;
        bool mirror = false;
        const engine::SpriteBatchNode* batch = nullptr;
        int soldiers = -1;
        bool operator==(const ShownStand&) const = default;
    };
    ShownStand m_shownStand;

    int m_face = 2;
    int m_soldierType = 2;
    int m_state = -1;
    engine::SpriteBatchNode* m_pBatch = nullptr;
    Layout m_layout;
    Look m_looks[3]; // standing, walking, striking
    // The soldiers made by initView, by index; each is still looked for in the batch by its tag.
    std::vector<engine::WeakPtr<engine::Sprite>> m_soldiers;
    int m_sheetType = -1;
    std::string m_sheetPath;
};
