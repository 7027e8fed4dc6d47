/*
 * Plays a dialogue turn by turn. startDialog and startDialogWithPVE fill the same list of turns
 * from two different formats, and showDialogByIndex then slides a turn in, queues its lines and
 * starts the typewriter after a delay. The typewriter has this panel as its delegate, so its end
 * of text arrives in overDialog, which shows the next turn or tells the owner that the dialogue is
 * over. The rest positions read from the layout in init are the targets of the slides.
 */
#include "battle/hud/BattleDialog.h"

#include "config/base/TableFile.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/JumpBy.h"
#include "engine/MoveTo.h"
#include "engine/RepeatForever.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"

#include <string>

namespace {
constexpr int kTextSize = 20;
constexpr DEFCOLOR kContentColour = 26;
constexpr DEFCOLOR kNameColour = 32;
constexpr DEFCOLOR kContinueColour = 41;
constexpr int kTurnSound = 24;
constexpr const char* kPveDialogs = "config/battle/pve_dailog.plist";

void style(engine::LabelTTF* label, DEFCOLOR colour) {
    if (!label) return;
    SystemStyle* s = ::style();
    label->setFontName(SystemStyle::kDefFontName);
    label->setFontSize(static_cast<float>(s->getFontSizeOf(kTextSize)));
    s->setColor(label, colour);
}

// Four hops of height 5 in 8 seconds make one hop every 2 seconds. The jump has no offset, so
// repeating it forever does not move the node away from its place.
void bounce(engine::Node* node) {
    if (node)
        node->runAction(
            engine::RepeatForever::create(engine::JumpBy::create(8.0f, engine::Point(0, 0), 5, 4)));
}

void slide(engine::Node* node, const engine::Point& from, const engine::Point& to) {
    if (!node) return;
    // A slide of the previous turn may still be running; without this stop, two moves would pull
    // the node at the same time.
    node->stopAllActions();
    node->setPosition(from);
    node->runAction(engine::MoveTo::create(BattleDialog::kSlideSeconds, to));
}

// Whether the sprite could take the picture; a missing picture keeps the old one.
void setPicture(engine::Sprite* sprite, const std::string& path) {
    if (!sprite) return;
    showPicture(sprite, path);
    // Anchored at the bottom middle, portraits of different heights stand on the same line.
    sprite->setAnchorPoint(engine::Point(0.5f, 0));
}
} // namespace

BattleDialog* BattleDialog::create() {
    return engine::create<BattleDialog>(&BattleDialog::init);
}

bool BattleDialog::init() {
    if (!engine::Layer::init()) return false;
    m_pRoot = buildLayout(this, {"BattleDialog",
                                 "battle/battle_dialog.ccbi",
                                 {
                                     named(node(m_pSpriteLeftPlayer, "m_pSpriteLeftPlayer")),
                                     named(node(m_pSpriteRightPlayer, "m_pSpriteRightPlayer")),
                                     named(node(m_pLayerContent, "m_pLayerContent")),
                                     named(node(m_pSpriteContentBG, "m_pSpriteContentBG")),
                                     named(node(m_pSpriteLine, "m_pSpriteLine")),
                                     named(node(m_pLayerText, "m_pLayerText")),
                                     named(label(m_pLabelName, "m_pLabelName")),
                                     named(label(m_pLabelContent, "m_pLabelContent")),
                                     named(label(m_pLabelContinue, "m_pLabelContinue")),
                                     named(node(m_pSpriteContinue, "m_pSpriteContinue")),
                                 },
                                 PanelLayout::Load::Owned,
                                 PanelLayout::Attach::Add});
    // Only the root and the text label are required. The other nodes may be missing from the
    // layout and are checked wherever they are used.
    if (!m_pRoot || !m_pLabelContent) return false;
    m_pText = DialogText::create(m_pLabelContent);
    if (!m_pText) return false;
    m_pText->setFinishDelay(-1);
    m_pText->setDelegate(this);
    m_pText->setPlaySpeed(0.05f);
    addChild(m_pText);
    style(m_pLabelContent, kContentColour);
    style(m_pLabelName, kNameColour);
    style(m_pLabelContinue, kContinueColour);
    if (m_pLabelContinue)
        m_pLabelContinue->setString(texts()->getLanguageByKey("clickContinue", nullptr, nullptr).c_str());
    bounce(m_pLabelContinue);
    bounce(m_pSpriteContinue);
    // The rest positions must be read before the first slide, since afterwards a node may be
    // anywhere on its way.
    if (m_pSpriteLeftPlayer) m_leftRest = m_pSpriteLeftPlayer->getPosition();
    if (m_pSpriteRightPlayer) m_rightRest = m_pSpriteRightPlayer->getPosition();
    m_portraitStart = engine::Point(-150, m_leftRest.y);
    if (m_pLayerContent) m_boxRest = m_pLayerContent->getPosition();
    // The box starts one window width to the right of its rest: with a width of 1024 and a rest at
    // 100 it starts at 1124.
    m_boxStart =
        engine::Point(engine::Director::sharedDirector()->getWinSize().width + m_boxRest.x, m_boxRest.y);
    if (m_pLayerText) m_textPlayer = m_pLayerText->getPosition();
    m_textGeneral = m_textPlayer - engine::Point(kGeneralShift, 0);
    return true;
}

// Reads the numbered turns and their numbered lines, stopping at the first gap: keys 1, 2 and 4
// give two turns. A null dialogue leaves the list empty, which showDialogByIndex treats as already
// finished.
void BattleDialog::initDialogContent(engine::Dictionary* dialog) {
    std::vector<engine::RefPtr<DialogContent>>& turns = m_turns;
    turns.clear();
    for (int n = 1; dialog; ++n) {
        auto* turn = dynamic_cast<engine::Dictionary*>(dialog->objectForKey(std::to_string(n)));
        if (!turn) break;
        // The new object's first reference passes to the smart pointer, so no release is needed
        // here; the list keeps the turn alive.
        engine::RefPtr<DialogContent> content = engine::RefPtr<DialogContent>::adopt(new DialogContent());
        content->setPlayerID(turn->valueForKey("playerID")->intValue());
        auto* lines = dynamic_cast<engine::Dictionary*>(turn->objectForKey("dialog"));
        for (int k = 1; lines; ++k) {
            engine::Object* line = lines->objectForKey(std::to_string(k));
            if (!line) break;
            content->addLine(lines->valueForKey(std::to_string(k))->getCString());
        }
        turns.push_back(content);
    }
}

void BattleDialog::startDialog(engine::Dictionary* dialog) {
    if (m_pText) m_pText->resetData();
    initDialogContent(dialog);
    showDialogByIndex(0);
}

// Here the number of entries bounds the loop, so a number without a turn is skipped and does not
// end the reading as it does in initDialogContent. An unknown id gives no turns, and the owner
// hears of the end after the first delay.
void BattleDialog::startDialogWithPVE(int id) {
    m_turns.clear();
    engine::Dictionary* all = TableFile::readRelative(kPveDialogs);
    auto* entry = all ? dynamic_cast<engine::Dictionary*>(all->objectForKey(std::to_string(id))) : nullptr;
    const unsigned int n = entry ? entry->count() : 0;
    for (unsigned int k = 1; k <= n; ++k) {
        auto* turn = dynamic_cast<engine::Dictionary*>(entry->objectForKey(std::to_string(k)));
        if (!turn) continue;
        engine::RefPtr<DialogContent> content = engine::RefPtr<DialogContent>::adopt(new DialogContent());
        content->setPlayerID(turn->valueForKey("id")->intValue());
        content->addLine(texts()->getStoryTalkLanguage(turn->valueForKey("detail")->getCString(), nullptr));
        m_turns.push_back(content);
    }
    // The panel stays hidden until delayFirstDialog shows it together with the first turn.
    m_pRoot->setVisible(false);
    scheduleOnce(schedule_selector(BattleDialog::delayFirstDialog), kFirstDelay);
}

void BattleDialog::delayFirstDialog(float) {
    m_pRoot->setVisible(true);
    showDialogByIndex(0);
}

void BattleDialog::showDialogByIndex(int index) {
    Singleton<MusicController>::instance()->playEffect(kTurnSound);
    m_current = index;
    // An index past the end, or 0 in an empty dialogue, ends the dialogue through overDialog. A
    // negative one is counted up by overDialog until it reaches turn 0. The sign is tested first
    // because the cast would make a negative index huge.
    if (index < 0 || static_cast<std::size_t>(index) >= m_turns.size()) {
        overDialog();
        return;
    }
    slide(m_pSpriteLeftPlayer, m_portraitStart, m_leftRest);
    slide(m_pSpriteRightPlayer, m_portraitStart, m_rightRest);
    slide(m_pLayerContent, m_boxStart, m_boxRest);
    DialogContent* turn = m_turns[static_cast<std::size_t>(index)].get();
    const int speaker = turn->getPlayerID();
    // Speaker 0 is the player, shown with the left portrait and the own nickname; any other number
    // is a general's type, which selects the right portrait and the name. Each branch hides the
    // other portrait, as the turn before may have shown it.
    if (speaker != 0) {
        setPicture(m_pSpriteRightPlayer, Singleton<PathManager>::instance()->getGeneralTalkLogo(speaker));
        if (m_pSpriteRightPlayer) m_pSpriteRightPlayer->setVisible(true);
        if (m_pSpriteLeftPlayer) m_pSpriteLeftPlayer->setVisible(false);
        if (m_pLabelName) m_pLabelName->setString(texts()->getGeneralNameByType(speaker).c_str());
        if (m_pLayerText) m_pLayerText->setPosition(m_textGeneral);
    } else {
        const std::string half = ResourcePath::getResourcePath(
            engine::String::createWithFormat("logo/player/playerHalf_%d.png", player()->getHeadID())
                ->getCString());
        setPicture(m_pSpriteLeftPlayer, half);
        if (m_pSpriteLeftPlayer) m_pSpriteLeftPlayer->setVisible(true);
        if (m_pSpriteRightPlayer) m_pSpriteRightPlayer->setVisible(false);
        if (m_pLabelName) m_pLabelName->setString(player()->getNickName().c_str());
        if (m_pLayerText) m_pLayerText->setPosition(m_textPlayer);
    }
    if (m_pText) {
        // The lines of the previous turn must go before the new ones are queued, or they would be
        // typed again.
        m_pText->removeAllDialog();
        for (const std::string& line : turn->getLines())
            m_pText->insertDialog(line);
        m_pText->resetData();
    }
    // The text waits 0.5 s and the slides take 0.3 s, so typing begins when the box is already at
    // rest.
    scheduleOnce(schedule_selector(BattleDialog::delayStartDialog), kTextDelay);
}

void BattleDialog::delayStartDialog(float) {
    if (m_pText) m_pText->startDialog();
}

void BattleDialog::overDialog() {
    // Of three turns, ending turn 1 shows turn 2; ending turn 2 compares 3 with 3 and falls
    // through to the finish.
    if (m_current + 1 < static_cast<int>(m_turns.size())) {
        showDialogByIndex(m_current + 1);
        return;
    }
    // The pointer is cleared before the call, so a second end finds no owner and reports nothing.
    // The typewriter is let go as well and no longer reports to this panel.
    BattleDialogDelegate* delegate = m_pDelegate;
    m_pDelegate = nullptr;
    if (m_pText) m_pText->setDelegate(nullptr);
    if (delegate) delegate->overBattleDialog();
}
