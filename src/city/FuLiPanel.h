// FuLiPanel: the welfare pop-up beside the main interface's welfare icon: a grid of entry icons
// (GainGroundCell, box glow, own touch priority) in the layout's grid area (child tag 1), three in the
// upper row and every further one in the lower row, each glowing while it has something to collect.
//
// - A touch that begins outside the panel's bounding box (in its parent's space; the edge counts as
//   inside) removes the panel and is not claimed; one inside is claimed and swallowed. It registers at
//   the grade-1 menu priority.
// - It follows "REFRECH_FULI_ICON" ({"type", "flag"} texts): that type's icon glows when flag is 1.
// The main interface keeps it on its popup layer under tag 7878. Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <vector>

class GainGroundCell;

class FuLiPanel : public BaseView {
public:
    static constexpr int kTag = 7878;
    static constexpr int kGridTag = 1;

    // The day's sign-in as the stored sign-in record tells it.
    enum SignIn { kSignInUnknown, kSignInWaiting, kSignInTaken };
    static SignIn signInState();

    static FuLiPanel* create();
    bool init() override;

    void initData(std::vector<int> types);
    void flashingIcon(int type, bool on);
    void refrechFuli(engine::Object* object);

    GainGroundCell* getIcon(int type) const;
    engine::Node* getGrid() const;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override {}

private:
    engine::Node* m_pGrid = nullptr; // of the layout
};
