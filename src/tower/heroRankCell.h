// heroRankCell: one row of the hero tower's daily ranking ("heroRankCell.ccbi" by tag): rank, head
// picture, level, name, best score and best level of the day, each as the server wrote it.
//
// Rules:
// - setInfo(index, ranking) reads ranking's entry under the decimal text of index + 1 (the key is the
//   rank; nothing is sorted); a missing entry leaves the labels empty.
// - getHead: a head number outside 1 to 5 is logged and shows head 1.
// Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine

class heroRankCell : public engine::Layer {
public:
    static heroRankCell* create();
    bool initView();
    void setInfo(int index, engine::Dictionary* ranking);
    static std::string getHead(int number);

    engine::LabelTTF* getRank() const { return m_pRank; }
    engine::LabelTTF* getLevel() const { return m_pLevel; }
    engine::LabelTTF* getName() const { return m_pName; }
    engine::LabelTTF* getScore() const { return m_pScore; }

private:
    engine::Sprite* m_pBg = nullptr;
    engine::Sprite* m_pHead = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pScore = nullptr;
    engine::Node* m_pHeadWidth = nullptr;
    engine::LabelTTF* m_pRank = nullptr;
    engine::LabelTTF* m_pBestLevel = nullptr;
    engine::Node* m_pBgWidth = nullptr;
};
