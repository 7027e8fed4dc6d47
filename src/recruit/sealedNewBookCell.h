// sealedNewBookCell: one of the three book slots of the sealed book panel ("sealedNewBookCell.ccbi"):
// the badge (main book for slot 1, second book for 2 and 3), and for a slot with a book its small icon,
// name, "+level" and an experience bar "exp/needed"; a choice button hands {"selectIndexBook": slot} to
// the panel.
//
// - A record missing or with "BookSkillId" below 1 is the empty slot: badge and button only.
// - setKWProgressBarMove starts the bar's own move through the levels gained and checks it every 0.1 s;
//   the finish callback runs once, on the first check that sees the bar finished. A cell that goes
//   during a move never calls back.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "ui/CellView.h"

class KWProgressBar;
class XButton;
namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine

class sealedNewBookCell : public CellView {
public:
    static constexpr int kButtonPriorityOffset = -174;
    static constexpr float kCheckStep = 0.1f;

    static sealedNewBookCell* create();
    bool initView();

    void setAddBtnSelect(engine::Object* target, engine::SEL_CallFuncO action, int slot);
    void setBookInfo(engine::Dictionary* book, engine::Dictionary* bookSkills, int slot);
    int getSealedBook() const { return m_bookId; }
    void setAddMOveExpFinsh(engine::Object* target, engine::SEL_CallFunc action);
    void setKWProgressBarMove(int experience, int needed, int levelsGained, int level, bool animate);
    void selectSealedBook();
    void updataIsFinshAn(float dt);

    engine::Sprite* getBadge() const { return m_pBadge; }
    engine::LabelTTF* getLevel() const { return m_pLevel; }
    engine::LabelTTF* getName() const { return m_pName; }
    engine::Sprite* getIcon() const { return m_pIcon; }
    KWProgressBar* getBar() const { return m_pBar; }
    XButton* getChoiceButton() const { return m_pChoice; }
    bool isAnimating() const { return m_bAnimating; }

private:
    engine::Sprite* m_pBadge = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::Node* m_pIconFrame = nullptr;
    engine::Node* m_pBarPlace = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pButtonHolder = nullptr;
    XButton* m_pChoice = nullptr;
    KWProgressBar* m_pBar = nullptr;
    int m_slot = 0;
    int m_bookId = 0;
    bool m_bAnimating = false;
    engine::CallFuncO m_choice;
    engine::CallFunc m_finish;
};
