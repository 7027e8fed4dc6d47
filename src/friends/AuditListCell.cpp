#include "friends/AuditListCell.h"

#include "core/base/GameEventListener.h"
#include "core/base/StringUtils.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "friends/model/FriendModel.h"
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

bool AuditListCell::initView(int, bool) {
    if (!BaseView::init()) return false;
    Node* root = buildLayout(
        this, {"AuditListCell",
               "AuditListCell.ccbi",
               {node(m_pAvatar, "0"), node(m_pName, "1"), node(m_pVip, "2"), node(m_pTime, "3"),
                node(m_pStatus, "4"), node(m_pSelect, "5"), node(m_pGrade, "7"), node(m_pFrame, "8")}});
    if (!root) return true;
    SystemStyle* style = Singleton<SystemStyle>::instance();
    for (LabelTTF* l : {m_pName, m_pTime})
        if (l) style->setDefaultFont(l, style->getLabelDefaultFontSize(), 28, SystemStyle::kDefFontName);
    if (m_pGrade)
        style->setDefaultFont(m_pGrade,
                              static_cast<float>(Application::getTargetPlatform() == kIPhone
                                                     ? style->getFontSize12()
                                                     : style->getLevelFontSize()),
                              41, SystemStyle::kDefFontName);
    m_pBox = XCustomButton::create(this, callfunc_selector(AuditListCell::selectCell), "checkBoxUp.png",
                                   "checkBoxUp.png", "checkBoxDisable.png", "component.plist", -25);
    if (m_pBox && m_pSelect) {
        m_pBox->setPosition(m_pSelect->getPosition());
        root->addChild(m_pBox);
    }
    m_pMark = Sprite::create();
    if (m_pMark && m_pSelect) {
        m_pMark->setPosition(m_pSelect->getPosition());
        root->addChild(m_pMark);
    }
    return true;
}

void AuditListCell::setInfo(int row) {
    m_pApplication = Singleton<FriendModelList>::instance()->getFriendApplyInfo(std::to_string(row));
    FriendModel* a = m_pApplication;
    if (!a) return;
    if (m_pName) m_pName->setString(a->getNickName().c_str());
    if (m_pVip) m_pVip->setString(std::to_string(a->getPower()).c_str());
    if (m_pGrade) m_pGrade->setString(std::to_string(a->getUserLevel()).c_str());
    if (m_pTime) m_pTime->setString(StringUtils::SecondToDay(a->getLastChangeTime()).c_str());
    if (m_pStatus) {
        SystemStyle* style = Singleton<SystemStyle>::instance();
        style->setDefaultFont(m_pStatus, style->getLabelDefaultFontSize(), a->getIsOnline() != 0 ? 41 : 42,
                              SystemStyle::kDefFontName);
        m_pStatus->setString(kindText("friendStatus", a->getIsOnline()).c_str());
    }
    if (m_pAvatar) {
        const std::string logo = "logo/player/playerLogo_" + std::to_string(a->getUserIcon()) + ".jpg";
        if (m_pAvatar->initWithFile(ResourcePath::getResourcePath(logo.c_str())) && m_pFrame) {
            const float w = m_pAvatar->getTextureRect().size.width;
            if (w > 0) m_pAvatar->setScale(m_pFrame->getContentSize().width / w);
        }
    }
    showMark(m_pMark, a->getIsSelect() != 0);
}

int AuditListCell::getSelectCount() {
    int n = 0;
    for (DictElement* e : *Singleton<FriendModelList>::instance()->getFriendApplyListInfo())
        if (auto* a = dynamic_cast<FriendModel*>(e->getObject()); a && a->getIsSelect() != 0) ++n;
    return n;
}

void AuditListCell::selectCell() {
    if (!m_pApplication) return;
    RefPtr<AuditListCell> hold(this);
    const bool was = m_pApplication->getIsSelect() != 0;
    showMark(m_pMark, !was);
    m_pApplication->setIsSelect(was ? 0 : 1);
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    if (getSelectCount() !=
        static_cast<int>(Singleton<FriendModelList>::instance()->getFriendApplyListInfo()->count()))
        bus->dispatcherEvent("CANCEL_ALL_SELECT", nullptr);
    bus->dispatcherEvent("CHECK_SELECT_AUDIT", nullptr);
}
