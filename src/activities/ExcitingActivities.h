// ExcitingActivities: the server-opening activities (view 359). Opened, it asks 25001 (the spinner up,
// the light of its layout turning a degree a frame) and, from an accepted reply, lists the activities
// (ExcitingActivitiesType) starting on the one that holds the first reward to claim, with that row in
// view; each activity picked gets its reward rows (ExcitingActivitiesReward) built once and kept, so a
// later pick shows them as they were left. The period line fills "{S0}"/"{S1}" with "monthText"/"Day"
// and adds the player's rank when ranked. Layout "ExcitingActivities.ccbi": the background 0 holding the
// label group 1 (period 1, description 2, a third 3), the reward holder 2, the list holder 3 and the
// light 4. Closing it forgets the activities (ExcitingActivitiesCfg). Main thread only.
#pragma once

#include "engine/Object.h"
#include "ui/BaseView.h"

#include <map>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class ExcitingActivitiesReward;
class ExcitingActivitiesType;

class ExcitingActivities : public BaseView {
public:
    static constexpr int kDataType = 25001;

    ~ExcitingActivities() override;
    static ExcitingActivities* create();
    bool initView();
    void getServerData(engine::Object* reply);
    void updateReward(engine::Object* position);
    void Rotation(float dt);
    // The period line of the activity at a position.
    static std::string periodLine(int position);

    ExcitingActivitiesType* getTypeList() const { return m_pTypeList.get(); }
    ExcitingActivitiesReward* getRewardList(int position) const;
    int getCurIndex() const { return m_iCurIndex; }
    engine::LabelTTF* getDateLabel() const { return m_pDateLabel; }
    engine::LabelTTF* getDescLabel() const { return m_pDescLabel; }
    engine::Node* getRewardPanel() const { return m_pRewardPanel; }
    float getRotation() const { return m_fRotation; }

private:
    engine::RefPtr<ExcitingActivitiesType> m_pTypeList;
    std::map<int, engine::RefPtr<ExcitingActivitiesReward>> m_mapReward;
    engine::Node* m_pRewardPanel = nullptr;
    engine::Node* m_pRootNode = nullptr;
    engine::Sprite* m_pBackground = nullptr;
    engine::Node* m_pTypeHolder = nullptr;
    engine::LabelTTF* m_pDateLabel = nullptr;
    engine::LabelTTF* m_pDescLabel = nullptr;
    engine::Sprite* m_pLightSprite = nullptr;
    engine::LabelTTF* m_pExtraLabel = nullptr;
    engine::Node* m_pRewardHolder = nullptr;
    float m_fRotation = 0.0f;
    int m_iCurIndex = -1;
};
