// Gallery: the gallery of boxes (view 346). A row of box cells (GalleryCell) counts down to each box's
// next opening; opening a box (23019) plays its opening effect at the box's marker, applies the rewards
// and shows them in a reward tip. Every box info the panel receives goes to the player's state, which
// tells the welfare marker whether a box can be opened.
//
// Rules:
// - Only a flag-1 reply counts. The box info (23018) builds the row; a refusal leaves no row.
// - One opening at a time: while one is under way another sends nothing; the button's way also swallows
//   every touch until the reply, a refusal or the time-out (the request's shield).
// - An opening's reply, late or not, acts on the box it was sent for: the effect plays at that box's
//   marker and the tip shows that box and that reply's rewards.
// - The row shows four boxes across and scrolls when there are more.
// - An opening's rewards are applied once: at its effect's end (with the tip), at once when the effect
//   cannot start (with the tip), or when the gallery leaves the stage while the effect plays (without).
// - The marker of box n is the list area's child n; a box without one opens at the list area's centre.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
}
class ZZ_TableView;

class Gallery : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kInfoRequest = 23018;
    static constexpr int kOpenRequest = 23019;
    static constexpr int kRowTag = 1000;
    static constexpr int kTipTag = 79798;
    static constexpr int kMarkers = 8;

    static Gallery* create();
    ~Gallery() override;
    bool init() override;
    // The layout, the list holder and the info request.
    bool initView();
    // The info (23018), behind the spinner.
    void callServer();

    void getServerInfo(engine::Object* reply);
    void updateCell(engine::Dictionary* boxInfo);
    // An opened box's reply: the boxes again from its "Result" / "BoxInfo".
    void updateCellState(engine::Object* reply);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    // Opens box boxId; fromButton: every touch is swallowed until the reply.
    void callFuncServer(int boxId, bool fromButton);
    void getcallFuncServerInfo(engine::Object* reply);
    // The end of an opening's effect, with that opening (a dictionary: its "BoxId" and its reply's "body").
    void updatePlayInfo(engine::Object* opening);

    void onExit() override;

    // Tests.
    ZZ_TableView* getRow() const { return m_table; }
    engine::Dictionary* getBoxInfo() const { return m_boxInfo.get(); }
    engine::Point markerPoint(int boxId) const;

private:
    // Takes a waiting opening out and applies its rewards; false when it was applied already.
    bool takeWaiting(engine::Object* opening);
    void applyRewards(engine::Dictionary* opening);
    // The reward tip of an opening and its sound.
    void showOpening(engine::Object* opening);

    engine::Node* m_layoutRoot = nullptr;
    engine::LabelTTF* m_descLabel = nullptr;
    engine::Node* m_listHolder = nullptr;
    engine::Node* m_markers[kMarkers] = {};
    ZZ_TableView* m_table = nullptr;
    engine::RefPtr<engine::Dictionary> m_boxInfo;
    int m_curBoxId = 0;
    engine::RefPtr<engine::Dictionary> m_lastOpen;
    // Every accepted opening (its "BoxId" and its reply's "body") whose rewards wait for its effect's end.
    engine::RefPtr<engine::Array> m_openReplies;
};
