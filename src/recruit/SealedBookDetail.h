// SealedBookDetail: the rules of a sealed book and the detail both book panels show for their chosen
// book (the book panel 183 with its training cost, the book choice 187 without).
//
// - A book is full above level 98. The experience needed at level L is "NeedExp" of the book skill
//   table's row (kind, L + 1), of (kind, 99) for a full book; a training costs "NeedScoin" of
//   commonCfg's "SubTrain" row L, and a full book shows the cost "0".
// - The name is "sealedBookName" + kind, always in quality 5; the large icon "skill/s-100<kind>.jpg".
// - The description fills "sealedNewBookDescribe<kind>" from the row's growth values (kind 2, 3: G1 x
//   100; 4: -G1; 5: G1, G2; 6: -G1 x 100, G2; 1: G1); another kind leaves it empty.
// - The added skills ("AddSkillId1"-"3" above 0) go into a new description list that replaces the
//   panel's last one; with none the list shows its hint line.
// Main thread only.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
class LabelTTF;
class Node;
class Sprite;
} // namespace engine
class BaseView;
struct PanelRow;
class XItemIcon;
class sealedBookScrollDsc;

class SealedBookDetail {
public:
    static constexpr int kFullLevel = 98;
    static constexpr int kTopLevel = 99;
    static constexpr int kNameQuality = 5;
    // The description list's touch priority below the grade-1 menu priority.
    static constexpr int kListPriorityOffset = -170;

    // The detail's nodes in one panel; any may be missing (cost: the book panel only).
    struct Nodes {
        engine::LabelTTF* caption = nullptr;
        engine::LabelTTF* name = nullptr;
        engine::Sprite* icon = nullptr;
        engine::Node* iconFrame = nullptr;
        engine::Node* iconHolder = nullptr;
        XItemIcon* item = nullptr;
        engine::LabelTTF* cost = nullptr;
        engine::LabelTTF* consume = nullptr;
        engine::LabelTTF* rage = nullptr;
        engine::LabelTTF* rageCaption = nullptr;
        engine::LabelTTF* desc = nullptr;
        engine::Node* descArea = nullptr;
    };

    // The layout rows of the detail both panels share (tags 10, 5, 32, 4, 36, 6, 50, 51, 22, 30).
    static std::vector<PanelRow> rows(Nodes& nodes);
    // The empty item icon of the quality frame, into the icon holder.
    static void attachItem(Nodes& nodes);
    // The detail's nodes that show and hide with it (the cost too when there is one).
    static std::vector<engine::Node*> shownNodes(const Nodes& nodes);

    static bool isFull(int level) { return level > kFullLevel; }
    static engine::Dictionary* row(engine::Dictionary* bookSkills, int kind, int level);
    static int needExp(engine::Dictionary* bookSkills, int kind, int level);
    static int trainCost(engine::Dictionary* subTrain, int level);
    static int salePrice(engine::Dictionary* bookSkills, engine::Dictionary* book);
    static std::string description(engine::Dictionary* bookSkills, int kind, int level);
    // "AddSkillId1", "AddSkillId2", "AddSkillId3" in that order, those above 0, as engine integers.
    static engine::Array* addedSkills(engine::Dictionary* book);
    // Quality 1-5: the default font at role 16 in colour 1000 + quality; then the label is redrawn.
    static void SealedBookQualityColor(engine::LabelTTF* label, int quality);
    static void style(engine::LabelTTF* label, int role, int colour);

    // Fills the nodes for the book; the description list of the panel is replaced (previous is
    // removed from its parent) and the new one handed back, added to the panel.
    static sealedBookScrollDsc* show(BaseView* panel, const Nodes& nodes, engine::Dictionary* book,
                                     engine::Dictionary* bookSkills, engine::Dictionary* subTrain,
                                     sealedBookScrollDsc* previous);
};
