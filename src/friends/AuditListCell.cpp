/*
 * Shows one friend application with a tick box in the audit list. setInfo ties the row to an
 * application in FriendModelList, and selectCell flips the selection on that model rather than in
 * the row. The tick therefore survives the row being filled again, and getSelectCount can count
 * applications that no row is showing. Each flip is announced through GameEventListener, so other
 * views can follow it.
 */
#include "friends/AuditListCell.h"

#include "core/base/GameEventListener.h"
#include "core/base/StringUtils.h"
#include "core/model/FriendModel.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "friends/model/FriendModelList.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <string>

using namespace engine;

namespace {
constexpr int kIPhone = 4;

// Loads the sheet first so that the frame can be found; if it is missing, the mark keeps the
// picture it had.
void showMark(Sprite* mark, bool ticked) {
    if (!mark) return;
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getPListFilePath("component.plist"));
    if (SpriteFrame* f = cache->spriteFrameByName(ticked ? "checkBoxSelected.png" : "checkBoxUp.png"))
        mark->setDisplayFrame(f);
}
} // namespace

AuditListCell* AuditListCell::create(int row, bool flag) {
    return engine::create<AuditListCell>([&](AuditListCell* c) { return c->initView(row, flag); });
}

// Builds the nodes only; the row shows no application until setInfo is called.
bool AuditListCell::initView(int, bool) {
    if (!CellView::init()) return false;
    using C = AuditListCell;
    Node* root = buildLayout(
        this, {"AuditListCell",
               "AuditListCell.ccbi",
               {node(this, &C::setAvatar, "0"), node(this, &C::setName, "1"), node(this, &C::setVip, "2"),
                node(this, &C::setTime, "3"), node(this, &C::setStatus, "4"), node(this, &C::setSelect, "5"),
                node(this, &C::setGrade, "7"), node(this, &C::setnode, "8")}});
    // A missing layout still yields a row, and setInfo then skips the nodes it does not find.
    if (!root) return true;
    SystemStyle* style = ::style();
    for (LabelTTF* l : {getName(), getTime()})
        if (l) style->setDefaultFont(l, style->getLabelDefaultFontSize(), 28, SystemStyle::kDefFontName);
    if (LabelTTF* grade = getGrade())
        style->setDefaultFont(grade,
                              static_cast<float>(Application::getTargetPlatform() == kIPhone
                                                     ? style->getFontSize12()
                                                     : style->getLevelFontSize()),
                              41, SystemStyle::kDefFontName);
    Node* select = getSelect();
    // The button looks the same pressed or not, because the tick is drawn by the separate mark
    // placed over it.
    m_pBox = XCustomButton::create(this, callfunc_selector(AuditListCell::selectCell), "checkBoxUp.png",
                                   "checkBoxUp.png", "checkBoxDisable.png", "component.plist", -25);
    if (m_pBox && select) {
        m_pBox->setPosition(select->getPosition());
        root->addChild(m_pBox);
    }
    // Starts without a picture and gets one from showMark. It is added after the box, so it is
    // drawn on top.
    m_pMark = Sprite::create();
    if (m_pMark && select) {
        m_pMark->setPosition(select->getPosition());
        root->addChild(m_pMark);
    }
    return true;
}

// Applications are keyed by their position as text, so row 4 looks up "4". When there is none, the
// texts stay as they were, but the null application makes selectCell ignore presses.
void AuditListCell::setInfo(int row) {
    m_pApplication = Singleton<FriendModelList>::instance()->getFriendApplyInfo(std::to_string(row));
    FriendModel* a = m_pApplication;
    if (!a) return;
    if (LabelTTF* name = getName()) name->setString(a->getNickName().c_str());
    // The node called Vip displays the applicant's power.
    if (LabelBMFont* vip = getVip()) vip->setString(std::to_string(a->getPower()).c_str());
    if (LabelTTF* grade = getGrade()) grade->setString(std::to_string(a->getUserLevel()).c_str());
    if (LabelTTF* time = getTime()) time->setString(StringUtils::SecondToDay(a->getLastChangeTime()).c_str());
    if (LabelTTF* status = getStatus()) {
        SystemStyle* style = ::style();
        style->setDefaultFont(status, style->getLabelDefaultFontSize(), a->getIsOnline() != 0 ? 41 : 42,
                              SystemStyle::kDefFontName);
        status->setString(kindText("friendStatus", a->getIsOnline()).c_str());
    }
    if (Sprite* avatar = getAvatar()) {
        const std::string logo = "logo/player/playerLogo_" + std::to_string(a->getUserIcon()) + ".jpg";
        Node* frame = getnode();
        if (avatar->initWithFile(ResourcePath::getResourcePath(logo.c_str())) && frame) {
            const float w = avatar->getTextureRect().size.width;
            // Scales by width alone: a frame 90 wide over a picture 180 wide gives 0.5. The check
            // avoids dividing by zero.
            if (w > 0) avatar->setScale(frame->getContentSize().width / w);
        }
    }
    // Drawn from the model, so a row used for another application does not keep the former tick.
    showMark(m_pMark, a->getIsSelect() != 0);
}

// Goes through the whole application list, not just the visible rows; entries that are not a
// FriendModel are left out.
int AuditListCell::getSelectCount() {
    int n = 0;
    for (DictElement* e : *Singleton<FriendModelList>::instance()->getFriendApplyListInfo())
        if (auto* a = dynamic_cast<FriendModel*>(e->getObject()); a && a->getIsSelect() != 0) ++n;
    return n;
}

void AuditListCell::selectCell() {
    if (!m_pApplication) return;
    // A listener may drop this row while the events go out, so it is kept alive until the method
    // ends.
    RefPtr<AuditListCell> hold(this);
    const bool was = m_pApplication->getIsSelect() != 0;
    showMark(m_pMark, !was);
    // Must come before the count and the events, which rely on the new state.
    m_pApplication->setIsSelect(was ? 0 : 1);
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    // With 5 applications all ticked, clearing one leaves 4, and 4 != 5 sends CANCEL_ALL_SELECT.
    // Ticking the third of 5 sends it as well; only a full selection holds it back.
    // CHECK_SELECT_AUDIT follows in either case.
    if (getSelectCount() !=
        static_cast<int>(Singleton<FriendModelList>::instance()->getFriendApplyListInfo()->count()))
        bus->dispatcherEvent("CANCEL_ALL_SELECT", nullptr);
    bus->dispatcherEvent("CHECK_SELECT_AUDIT", nullptr);
}
