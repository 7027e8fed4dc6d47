// TaskModel: one task (mission) as the game server reports it: its state FIN ("MST": 1 new, 2 seen and
// under way, 3 done with the award pending, 4 award taken), its mission id MID ("MID"; divided by 1000
// the family: 1 main, 2 daily) and its progress ISN ("VAL"). Position and CurObject belong to the daily
// panel (the task's place in its list and the highlight that shows it; not owned). Main thread only.
#pragma once

#include "engine/Object.h"

namespace engine {
class Dictionary;
}

class TaskModel : public engine::Object {
public:
    static constexpr int kNew = 1;
    static constexpr int kSeen = 2;
    static constexpr int kDone = 3;
    static constexpr int kTaken = 4;

    TaskModel() = default;
    // The integers of "MST", "MID" and "VAL" (numbers or decimal texts; absent: 0); null: all zero.
    explicit TaskModel(const engine::Dictionary* entry);
    static TaskModel* create(const engine::Dictionary* entry = nullptr);

    int getFIN() const { return m_fin; }
    void setFIN(int state) { m_fin = state; }
    int getMID() const { return m_mid; }
    void setMID(int mid) { m_mid = mid; }
    int getISN() const { return m_isn; }
    void setISN(int progress) { m_isn = progress; }
    int getPosition() const { return m_position; }
    void setPosition(int position) { m_position = position; }
    engine::Object* getCurObject() const { return m_pCurObject; }
    void setCurObject(engine::Object* object) { m_pCurObject = object; }

private:
    int m_fin = 0;
    int m_mid = 0;
    int m_isn = 0;
    int m_position = 0;
    engine::Object* m_pCurObject = nullptr;
};
