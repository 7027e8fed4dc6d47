// TrainingItem: one general of a training queue as a row ("TrainingItem.ccbi"): the head in its quality
// frame, the name in the quality colour, the formation or assist mark, the level, and while the general
// trains the time left with a bar ("trainProgress.png", filling from the left) of the training done;
// the row can be marked selected. Nothing in the city shows it yet.
//
// Rules:
// - The bar is 100 - 100 / total x left per cent, total = completion - start; a total of 0 or less shows
//   100 % instead of dividing by it.
// - A general the roster does not hold leaves the row as it was.
// Main thread only.
#pragma once

#include "engine/Layer.h"
#include "engine/Object.h"

namespace engine {
class LabelTTF;
class Node;
class ProgressTimer;
class Scale9Sprite;
class Sprite;
} // namespace engine
class GeneralModel;

class TrainingItem : public engine::Layer {
public:
    static TrainingItem* create(int, bool);
    ~TrainingItem() override;
    bool initView(int, bool);

    void updateInfo(int generalId);
    void selectBg(bool selected);
    // The bar's per cent for a training of start to completion seen at now.
    static float trainedPercent(int start, int completion, int now);

    engine::ProgressTimer* getProgress() const { return m_pProgress; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getTimeLabel() const { return m_pTime; }
    engine::LabelTTF* getLevelLabel() const { return m_pLevel; }
    engine::Sprite* getStateIcon() const { return m_pStateIcon; }
    engine::Sprite* getTrainingMark() const { return m_pTrainingMark; }
    engine::Sprite* getHead() const { return m_pHead; }
    engine::Scale9Sprite* getSelectedFrame() const { return m_pSelectedFrame; }
    engine::Scale9Sprite* getUnselectedFrame() const { return m_pUnselectedFrame; }
    engine::Sprite* getSelectEffect() const { return m_pSelectEffect.get(); }

private:
    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pHead = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
    engine::Scale9Sprite* m_pSelectedFrame = nullptr;
    engine::Scale9Sprite* m_pUnselectedFrame = nullptr;
    engine::Sprite* m_pTrainingMark = nullptr;
    engine::Node* m_pProgressHolder = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::Sprite* m_pStateIcon = nullptr;
    engine::Node* m_pHeadFrame = nullptr;
    engine::ProgressTimer* m_pProgress = nullptr;
    engine::WeakPtr<engine::Sprite> m_pSelectEffect;
    engine::RefPtr<GeneralModel> m_pGeneral;
};
