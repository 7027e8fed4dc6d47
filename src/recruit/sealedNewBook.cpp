#include "recruit/sealedNewBook.h"

#include "config/GoodsConfig.h"
#include "config/base/TableFile.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/LoadingView.h"
#include "ui/PanelLayout.h"
#include "widgets/XButton.h"

using namespace engine;

namespace {
int intOf(const Dictionary* d, const char* key) {
    return d ? d->valueForKey(key)->intValue() : 0;
}
void centreToast(const std::string& text) {
    CustomTip::showTip(text.c_str(), Singleton<Global>::instance()->getScreenCenter(), 0.2f, 0);
}
} // namespace

sealedNewBook::sealedNewBook() : m_pSlots(Dictionary::create()) {
    BaseView::init();
    LabelTTF* caption = nullptr;
    build({"sealedNewBook",
           "sealedNewBook.ccbi",
           {
               label(m_pEmpty, "48", "sealedNoBookTile", {22, 1002}),
               label(caption, "10", "sealedBookaAttribute", {16, 1002}),
               label(m_pName, "5", nullptr, {16, 1003}),
               label(m_pCost, "44", nullptr, {16, 28}),
               node(m_pButtonHolder, "42"),
           }});
    if (m_pEmpty) m_pEmpty->setVisible(false);
    m_pTrain = XButton::create(text("sealedBookSelectBtnTile1"), this,
                               callfunc_selector(sealedNewBook::sealedBookPartice), 1, 50, 37, 3, 0);
    if (m_pTrain) {
        m_pTrain->setEnabled(false);
        if (m_pButtonHolder) m_pButtonHolder->addChild(m_pTrain);
    }
    RefPtr<Dictionary> common = TableFile::read(Singleton<PathManager>::instance()->getCommonCfgFile());
    auto* sub = common ? dynamic_cast<Dictionary*>(common->objectForKey("SubTrain")) : nullptr;
    m_pSubTrain = sub ? sub : Dictionary::create();
    sendMsgBook();
}

void sealedNewBook::sendMsgBook() {
    Singleton<LoadingView>::instance()->showLoading();
    request(kListType, nullptr, callfuncO_selector(sealedNewBook::getMsgBook),
            {.refused = callfuncO_selector(sealedNewBook::onRefused)});
}

void sealedNewBook::onRefused(Object* reply) {
    Singleton<LoadingView>::instance()->closeLoading();
    if (m_pTrain) m_pTrain->setEnabled(m_pSelected != nullptr);
    Singleton<LanguageManager>::instance()->printMessageByServerMsg(dynamic_cast<Dictionary*>(reply));
}

void sealedNewBook::getMsgBook(Object* reply) {
    GoodsConfig* goods = Singleton<GoodsConfig>::instance();
    goods->removeAllBook();
    m_pSlots->removeAllObjects();
    m_pSelected = nullptr;
    Dictionary* body = NetReply::body(reply);
    auto* skills = body ? dynamic_cast<Array*>(body->objectForKey("Skills")) : nullptr;
    hideSealedInfo(skills && skills->count() > 0);
    if (skills)
        for (Object* o : *skills) {
            auto* book = dynamic_cast<Dictionary*>(o);
            if (!book) continue;
            const int slot = intOf(book, "PosId");
            if (slot >= 1 && slot <= 3)
                m_pSlots->setObject(book, std::to_string(slot));
            else if (slot == 0)
                goods->setSealedBook(book);
        }
    Singleton<LoadingView>::instance()->closeLoading();
    for (int slot = 1; slot <= 3; ++slot) {
        auto* book = dynamic_cast<Dictionary*>(m_pSlots->objectForKey(std::to_string(slot)));
        if (book && intOf(book, "BookSkillId") > 0) {
            selectSlot(slot);
            return;
        }
    }
    // No book in a slot: nothing to train.
    if (m_pTrain) m_pTrain->setEnabled(false);
}

void sealedNewBook::hideSealedInfo(bool show) {
    if (m_pTrain) {
        m_pTrain->setVisible(show);
        m_pTrain->setEnabled(show);
    }
    for (Node* n : {static_cast<Node*>(m_pName), static_cast<Node*>(m_pCost)})
        if (n) n->setVisible(show);
    if (m_pEmpty) m_pEmpty->setVisible(!show);
}

void sealedNewBook::selectSlot(int slot) {
    auto* book = dynamic_cast<Dictionary*>(m_pSlots->objectForKey(std::to_string(slot)));
    if (!book || intOf(book, "BookSkillId") <= 0) return;
    m_pSelected = book;
    showSealedBookInfo(book);
    if (m_pTrain) m_pTrain->setEnabled(true);
}

int sealedNewBook::trainCost(int level) const {
    auto* row = dynamic_cast<Dictionary*>(m_pSubTrain->objectForKey(std::to_string(level)));
    return intOf(row, "NeedScoin");
}

void sealedNewBook::showSealedBookInfo(Dictionary* book) {
    if (!book) return;
    if (m_pName)
        m_pName->setString(Singleton<LanguageManager>::instance()
                               ->getSealedBookNameByType(intOf(book, "BookSkillId"))
                               .c_str());
    if (m_pCost) m_pCost->setString(std::to_string(trainCost(intOf(book, "CurLv"))).c_str());
}

void sealedNewBook::sealedBookPartice() {
    if (!m_pSelected || isRequestPending()) return;
    const int level = intOf(m_pSelected.get(), "CurLv");
    if (level > kFullLevel) {
        centreToast(text("sealedBookFullLeve"));
        return;
    }
    if (Singleton<PlayerInfo>::instance()->getScoin() < trainCost(level)) {
        centreToast(text("NotEnoughScoin"));
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(intOf(m_pSelected.get(), "BookSkillId")), "SID");
    Singleton<LoadingView>::instance()->showLoading();
    if (m_pTrain) m_pTrain->setEnabled(false);
    request(kTrainType, params, callfuncO_selector(sealedNewBook::getMsgSealedBookPartice),
            {.refused = callfuncO_selector(sealedNewBook::onRefused)});
}

void sealedNewBook::UpdataPdic(Dictionary* target, Dictionary* source) {
    if (!target || !source) return;
    for (const auto& e : *source)
        target->setObject(e->getObject(), e->getStrKey());
}

void sealedNewBook::getMsgSealedBookPartice(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    PlayerInfo* player = Singleton<PlayerInfo>::instance();
    player->setScoin(player->getScoin() - intOf(body, "TrainCost"));
    if (body && body->keyKind() != Dictionary::KeyKind::Int) UpdataPdic(m_pSelected.get(), body);
    const char* keys[] = {
        nullptr, "sealedBookPracticeTile", "sealedBookPracticeTile2", "sealedBookPracticeTile3",
        nullptr, "sealedBookPracticeTile4"};
    const int multiple = intOf(body, "Multiple");
    if (intOf(body, "NewAddSkillId") < 1 && multiple >= 1 && multiple <= 5 && keys[multiple])
        centreToast(text(keys[multiple],
                         {std::to_string(static_cast<int>(body->valueForKey("GainExp")->floatValue()))}));
    showSealedBookInfo(m_pSelected.get());
    if (m_pTrain) m_pTrain->setEnabled(true);
    Singleton<LoadingView>::instance()->closeLoading();
}
