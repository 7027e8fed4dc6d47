// playerListCell: one row of the legion-war fortress map's player list (playerListPanel): the player's
// name, level and exploits and the challenge button; its challenge rules are the list's. The challenge
// is the fortress map's, with the row's record as its data, and its reply goes to the map, which stays
// when the row goes; the row is pending while the map's challenge out is its record's.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/CellView.h"

namespace engine {
class LabelTTF;
} // namespace engine

class playerListCell : public CellView {
public:
    static constexpr int kChallengeRequest = 94001;

    static playerListCell* create(int cityId, engine::Object* owner);
    bool initCell(int cityId, engine::Object* owner);
    void setSideId(int sideId) { m_nOwnSide = sideId; }
    void setInfo(int index, engine::Dictionary* rows);
    // Hands a challenge's reply to the map, which answers every row's.
    void ChallengePlayer(engine::Object* reply);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The challenge button back at its rest scale; nothing is sent.
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    int getUserId() const { return m_nUserId; }
    bool isChallengePending() const;
    engine::Node* getChallengeNode() const { return m_pChallenge; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getLevelLabel() const { return m_pLevel; }

private:
    bool onChallenge(engine::Touch* touch) const;

    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pExploits = nullptr;
    engine::Node* m_pChallenge = nullptr;
    float m_baseScale = 1;
    int m_nCityId = 0;
    int m_nUserId = 0;
    int m_nRowSide = 0;
    int m_nRowCd = 0;
    engine::WeakPtr<engine::Object> m_pOwner;
    int m_nOwnSide = 0;
    engine::RefPtr<engine::Dictionary> m_pRecord; // the row shown
};
