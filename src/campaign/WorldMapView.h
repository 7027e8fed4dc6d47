// WorldMapView: the campaign's world map (views 241 and 242, "normalModel"; "worldMap<map id>.ccbi",
// tag 222): one marker per chapter (background tag 0, markers 1-10 with the name 2, the picture 3, the tap
// button's holder 4 and the chest marker 5) and the action points (tag 11: title 1, points 2).
//
// Rules:
// - Only open chapters show their marker and get a tap button (hidden; it answers taps in its area),
//   tagged with the chapter. Normal kind: the chapter's open flag; elite: that, its normal battle 5 with a
//   star and, after the first elite chapter, the elite battle 5 of the chapter before with a star.
// - The chest marker shows for every chapter record whose pass reward is claimable, open or not, and
//   follows "REFRECH_LIGNQUBAOXIANG".
// - While the guide's world-map step runs only chapter 1 answers, and it stores 100 under "worldmap".
// - A tap closes the map and opens the chapter (view 251) with the map to return to; a task guide on
//   another chapter is cleared. The task guide points at its chapter when that chapter is open.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine

class XButton;
class xTab;

class WorldMapView : public BaseView {
public:
    static constexpr int kLayoutTag = 222;
    static constexpr int kChapters = 10;
    // The frame style of the map's window.
    static constexpr int kFrameStyle = 4;

    static WorldMapView* create(engine::Dictionary* params, int campaignKind);
    // A normal map as the one page of a tab window ("normalModel", filled when shown); null when either
    // cannot be made.
    static xTab* onePageWindow(WorldMapView* map);
    using BaseView::init;
    bool init(engine::Dictionary* params, int campaignKind);

    virtual int getMapId() const { return m_mapId; }
    virtual void setMapId(int id) { m_mapId = id; }
    virtual int getStoryId() const { return m_storyId; }
    virtual void setStoryId(int id) { m_storyId = id; }

    void getData(engine::Object* sender);
    void onGetBattleInfo(engine::Object* reply);
    // The chapters' markers and their buttons, without the chests and the guides.
    void showWar();
    // The task hand on the campaign tab of the tab window open as view index.
    void pointtabIndex(int index);
    void refreshBox(engine::Object* event);
    void selectZhanYi(engine::Object* button);
    void returnfightPanel();
    bool judgePefChapterIsComplete(int chapter) const;
    void close() override {}

    // The purchase path no control reaches (the live one is the city's dialog).
    void buyPoint();
    void sureBuy();
    void onBuyBack(engine::Object* reply);

    int getLastOpenChapter() const { return m_lastOpenChapter; }
    engine::Node* getMarker(int chapter) const;
    engine::LabelTTF* getPointsLabel() const { return m_pPointsLabel; }

private:
    bool chapterOpen(int chapter) const;
    int firstChapter() const;
    void pointTaskGuide();
    void showChests(int first);

    int m_mapId = 1;
    int m_storyId = 1;
    int m_lastOpenChapter = 0;
    engine::Node* m_pActionPanel = nullptr;
    engine::LabelTTF* m_pActionTitle = nullptr;
    engine::LabelTTF* m_pPointsLabel = nullptr;
    engine::Node* m_pBackground = nullptr;
    // Per chapter 1-10: the marker and its name, picture, tap button's holder and chest marker.
    engine::Node* m_pMarkers[kChapters] = {};
    engine::LabelTTF* m_pNames[kChapters] = {};
    engine::Sprite* m_pPictures[kChapters] = {};
    engine::Node* m_pHolders[kChapters] = {};
    engine::Node* m_pChests[kChapters] = {};
    int m_campaignKind = 1;
    XButton* m_pBuyButton = nullptr;
};
