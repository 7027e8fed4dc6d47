// NewIndexCell: the guide's pointer cell: a hand pointing one of seven ways (1 left, 2 right, 3
// down-left, 4 down-right, 5 down, 6 up, 7 up-right) that bobs towards its target, an optional tapping
// ring, and either a speech bubble typing guide text <tipId> (text-tip kind 0) or a multi-line text
// tip (NewIndexTip) of the text-tip kind.
//
// Rules:
// - Layout "NewIndexCell1.ccbi" for layout flag 1, else "NewIndexCell.ccbi": root / 1 outer node (rings
//   9-14, 16) / 1 hand container (hands 1-7, 15, label 8); hand 1 is the bubble's placeholder. The hands
//   are turned once at load (kind 1 -180, 2 0, 3 135, 4 45, 5 90, 6 -90, 7 -45 degrees).
// - Layout flag 1 moves the container and the bubble by kind (2, 7, 3, and 1 with tips 55 and 12); kind 7
//   there becomes the upward hand under ring 12 with the bubble at its left.
// - The bubble wraps at 180 wide; it types one character every 0.04 s (typing state 1, then 2).
// - The hand of the kind bobs by its vector (30 points) in 0.5 s and back, forever; with the ring flag
//   the kind's ring plays "click1".."click10" at 0.07 s.
// The caller positions, tags and adds it. Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class XScale9Sprite;

class NewIndexCell : public engine::Node {
public:
    static NewIndexCell* create(int tipId, int pointKind, int layoutFlag, int textTipKind, int clickRing);
    ~NewIndexCell() override;
    bool initView(int tipId, int pointKind, int layoutFlag, int textTipKind, int clickRing);

    // The typewriter's step (every 0.04 s while typing).
    void showTextLabel(float dt);
    void setRightPos();
    void setLeftPos();
    void resetPos();

    int getTipId() const { return m_tipId; }
    int getKind() const { return m_pointKind; }
    bool hasBubble() const { return m_pBubble != nullptr; }
    int getTypingState() const { return m_typingState; }
    const std::string& getTypedText() const { return m_typedText; }
    engine::Sprite* getHand(int tag) const;
    engine::Sprite* getRing(int tag) const;
    XScale9Sprite* getBubble() const { return m_pBubble; }
    engine::Node* getContainer() const { return m_pContainer; }
    const engine::Point& getBubbleAnchor() const { return m_bubbleAnchor; }

    // The hand's tag, its turn, its bob vector and its ring's tag by pointing kind (1 to 7); false for
    // another kind.
    struct HandRow {
        int handTag;
        float rotation;
        engine::Point bob;
        int ringTag;
    };
    static bool handOf(int pointKind, HandRow& row);

private:
    void refreshAction();
    void initTip();
    void initTextTip();
    void placeHand(int tag, const engine::Point& at);

    engine::LabelTTF* m_pLabel = nullptr;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pOuter = nullptr;
    engine::Node* m_pContainer = nullptr;
    engine::Sprite* m_pHands[7] = {}; // tags 1-7
    engine::Sprite* m_pHand15 = nullptr;
    engine::Sprite* m_pRings[6] = {}; // tags 9-14
    engine::Sprite* m_pRing16 = nullptr;
    int m_typingState = 1;
    int m_charIndex = 0;
    std::string m_typedText;
    int m_tipId = 0;
    int m_pointKind = 0;
    int m_layoutFlag = 0;
    int m_textTipKind = 0;
    int m_clickRing = 0;
    engine::Point m_containerHome;
    engine::Point m_bubbleAnchor;
    engine::Point m_labelHome;
    engine::Point m_hand5Home;
    engine::Point m_hand4Home;
    engine::Point m_hand15Home;
    engine::LabelTTF* m_pTypedLabel = nullptr;
    XScale9Sprite* m_pBubble = nullptr;
    engine::Node* m_pTextTip = nullptr;
};
