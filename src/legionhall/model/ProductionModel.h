// ProductionModel: one slot of the legion workshop, read from one "WorkshopInfo" entry of 24020: its
// kind and id, the member producing there and the two assistants, the time left to produce and to
// harvest, the server times those end at, and what the workshop page works out for it (its state, its
// place in the list and the picture that shows it).
//
// Rules:
// - setdata reads integers (an absent key or a text that is no number reads 0) and names (absent: empty);
//   an end time is the rest plus the server time at setdata, worked out only for a rest above 0 (else it
//   keeps its value, 0 for a new record). A null entry changes nothing. State, position, sprite and tag
//   are never read from the entry.
// - A record built empty (ProductColId 0) is the filler slot the page never shows.
// - The sprite is not owned. Main thread only.
#pragma once

#include "engine/Object.h"

#include <string>

namespace engine {
class Dictionary;
class Sprite;
} // namespace engine

class ProductionModel : public engine::Object {
public:
    // Slot states (ProductionFlag).
    enum State { kOther = 0, kFree = 1, kOwnProducing = 2, kOwnReady = 3, kAssistable = 4, kAssistFull = 5 };

    static ProductionModel* create();
    bool setdata(engine::Dictionary* entry);

    int getProductType() const { return m_productType; }
    void setProductType(int v) { m_productType = v; }
    int getProductColId() const { return m_productColId; }
    void setProductColId(int v) { m_productColId = v; }
    int getProductId() const { return m_productId; }
    void setProductId(int v) { m_productId = v; }
    int getUserId() const { return m_userId; }
    void setUserId(int v) { m_userId = v; }
    std::string getNickName() const { return m_nickName; }
    void setNickName(const std::string& v) { m_nickName = v; }
    int getAssistUserId1() const { return m_assistUserId1; }
    void setAssistUserId1(int v) { m_assistUserId1 = v; }
    std::string getAssistNickName1() const { return m_assistNickName1; }
    void setAssistNickName1(const std::string& v) { m_assistNickName1 = v; }
    int getAssistUserIcon1() const { return m_assistUserIcon1; }
    void setAssistUserIcon1(int v) { m_assistUserIcon1 = v; }
    int getAssistUserId2() const { return m_assistUserId2; }
    void setAssistUserId2(int v) { m_assistUserId2 = v; }
    std::string getAssistNickName2() const { return m_assistNickName2; }
    void setAssistNickName2(const std::string& v) { m_assistNickName2 = v; }
    int getAssistUserIcon2() const { return m_assistUserIcon2; }
    void setAssistUserIcon2(int v) { m_assistUserIcon2 = v; }
    int getCropRest() const { return m_cropRest; }
    void setCropRest(int v) { m_cropRest = v; }
    int getInvalidRest() const { return m_invalidRest; }
    void setInvalidRest(int v) { m_invalidRest = v; }
    long long getCropRestSum() const { return m_cropRestSum; }
    void setCropRestSum(long long v) { m_cropRestSum = v; }
    long long getInvalidRestSum() const { return m_invalidRestSum; }
    void setInvalidRestSum(long long v) { m_invalidRestSum = v; }
    int getProductionFlag() const { return m_productionFlag; }
    void setProductionFlag(int v) { m_productionFlag = v; }
    int getPosition() const { return m_position; }
    void setPosition(int v) { m_position = v; }
    engine::Sprite* getSprite() const { return m_pSprite; }
    void setSprite(engine::Sprite* sprite) { m_pSprite = sprite; }
    int getTag() const { return m_tag; }
    void setTag(int v) { m_tag = v; }

    // Producing: time still to run and nothing to harvest yet.
    bool isProducing() const { return m_cropRest >= 1 && m_invalidRest <= 0; }
    // Ready: produced, and the harvest window still open.
    bool isReady() const { return m_cropRest <= 0 && m_invalidRest >= 1; }
    // The state of this slot for the player of playerId (the first rule that holds).
    int stateFor(int playerId) const;

private:
    int m_productType = 0;
    int m_productColId = 0;
    int m_productId = 0;
    int m_userId = 0;
    std::string m_nickName;
    int m_assistUserId1 = 0;
    std::string m_assistNickName1;
    int m_assistUserIcon1 = 0;
    int m_assistUserId2 = 0;
    std::string m_assistNickName2;
    int m_assistUserIcon2 = 0;
    int m_cropRest = 0;
    int m_invalidRest = 0;
    long long m_cropRestSum = 0;
    long long m_invalidRestSum = 0;
    int m_productionFlag = 0;
    int m_position = 0;
    engine::Sprite* m_pSprite = nullptr;
    int m_tag = 0;
};
