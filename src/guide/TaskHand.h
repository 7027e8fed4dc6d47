// TaskHand: the task guide's pointing hand, one of six kinds by the way it points: 1 left, 2 right,
// 3 down-left, 4 down-right, 5 down, 6 up. Built from "TaskHand.ccbi" (tags 1 to 6 the hand pictures,
// 7 to 12 the click effects) with the frames of "newIndex.plist": the kind's picture swings towards the
// target (a move over 1 s and back, forever) and its click effect plays "click1.png" to "click10.png".
// anchorOf gives the anchor that puts the kind beside its target. Another kind shows nothing.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "ui/BaseView.h"

namespace engine {
class Sprite;
}

class TaskHand : public BaseView {
public:
    // Null when the layout or the sheet cannot be read.
    static TaskHand* create(int kind);
    bool initView(int kind);
    int getKind() const { return m_kind; }
    // The anchor of a kind (1 to 6); (0.5, 0.5) for any other.
    static engine::Point anchorOf(int kind);
    // The picture shown for the kind (null for a kind outside 1 to 6).
    engine::Sprite* getShownPicture() const;

private:
    void refreshAction(int kind);
    int m_kind = 0;
    engine::Sprite* m_pHands[6] = {};
    engine::Sprite* m_pClicks[6] = {};
};
