/*
 * Holds the player's legion state, opens the legion windows on bus events and reads two server
 * messages: the membership push and the legion information reply. Bus events reach it after
 * registerEvent has run, and the destructor unhooks the same names. setLegionID keeps the id, the
 * flag here and the flag in PlayerInfo in step, while the information reply updates the two flags
 * and leaves the id alone.
 */
#include "legion/LegionController.h"

#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "legion/LegionViewIds.h"
#include "legionhall/LegionHallViewIds.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"

#include <cerrno>
#include <cstdlib>
#include <optional>

using namespace engine;

namespace {
// Paired by position with the handlers in registerEvent, whose loop runs over this array's length:
// a name added, removed or moved here needs the same change there.
const char* const kEvents[] = {"LEGION_SHOW_OVERALL",
                               "LEGION_SHOW_CREATELEGION",
                               "LEGION_SHOW_OPENBOX",
                               "LEGION_SHOW_LUCKY",
                               "LEGION_SELECT_BOSS",
                               "113",
                               LegionEvents::kShowOverallAudience};

// A decimal integer text and nothing else.
std::optional<int> integerOf(Object* value) {
    auto* text = dynamic_cast<String*>(value);
    if (!text || text->getString().empty()) return std::nullopt;
    const std::string& s = text->getString();
    char* end = nullptr;
    // strtol reports overflow through errno but does not clear it on success, so an old value
    // would look like a failure. "12" gives 12; "12a" stops before the end and gives nothing;
    // "3000000000" is above INT32_MAX and gives nothing, even where long has 64 bits.
    errno = 0;
    const long n = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || end != s.c_str() + s.size() || n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return static_cast<int>(n);
}
} // namespace

// adopt takes over the reference that new starts with, so the record is not retained twice. The
// model is non-null from the start, which onOpenLegionBack relies on.
LegionController::LegionController() : m_pModel(RefPtr<LegionModel>::adopt(new LegionModel())) {}

LegionController::~LegionController() {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    for (const char* name : kEvents)
        bus->removeEventListener(this, name);
}

void LegionController::registerEvent() {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    const SEL_CallFuncO handlers[] = {callfuncO_selector(LegionController::showCreateOverall),
                                      callfuncO_selector(LegionController::showCreateView),
                                      callfuncO_selector(LegionController::showTreasureView),
                                      callfuncO_selector(LegionController::showLuckyView),
                                      callfuncO_selector(LegionController::showSelectBossView),
                                      callfuncO_selector(LegionController::listLegionInfo),
                                      callfuncO_selector(LegionController::showCreateOverallOpenAudience)};
    for (std::size_t i = 0; i < std::size(kEvents); ++i)
        bus->addEventListener(this, handlers[i], kEvents[i], nullptr);
    m_bInitialized = true;
}

// Ids above 0 mean membership; 0 and -1 both mean none. The flags are written before "206" goes
// out, so its listeners read the new state.
void LegionController::setLegionID(int id) {
    m_legionId = id;
    m_bHasLegion = id > 0;
    player()->setHasLegion(m_bHasLegion);
    if (!m_bHasLegion) GameEventListener::shareGameEventListener()->dispatcherEvent("206", nullptr);
}

void LegionController::leftLegion() {
    setLegionID(-1);
    GameEventListener::shareGameEventListener()->dispatcherEvent("UPDATA_GENERALLISTIFNO_FROM_SERVER",
                                                                 nullptr);
}

void LegionController::setClubBossOpen(bool open, bool announce) {
    m_bClubBossOpen = open;
    if (announce)
        GameEventListener::shareGameEventListener()->dispatcherEvent("CLUB_BOSS_RESETSTATE", nullptr);
}

// The record must not be null: onOpenLegionBack calls applyInfo on it without a test.
void LegionController::setModel(LegionModel* model) {
    m_pModel = model;
}

void LegionController::showCreateOverall(Object*) {
    panels()->removeAllView();
    panels()->open(ViewIds::kLegionOverall, PanelArgs{});
}

void LegionController::showCreateOverallOpenAudience(Object*) {
    panels()->removeAllView();
    // The hub opens its hall as soon as the legion information arrives.
    panels()->open(ViewIds::kLegionOverall, PanelArgs{.first = 1});
}

void LegionController::showCreateView(Object*) {
    panels()->open(ViewIds::kLegionCreateJoin, PanelArgs{});
}

void LegionController::showTreasureView(Object*) {
    panels()->open(ViewIds::kLegionTreasure, PanelArgs{});
}

void LegionController::showLuckyView(Object*) {
    panels()->open(ViewIds::kLegionLucky, PanelArgs{});
}

void LegionController::showSelectBossView(Object*) {
    panels()->open(ViewIds::kLegionBoss1, PanelArgs{});
}

void LegionController::listLegionInfo(Object* push) {
    auto* reply = dynamic_cast<Dictionary*>(push);
    // A push of another type, a missing body or a missing "ClubId" ends up as null, which
    // integerOf turns into no value.
    Dictionary* body = reply ? dynamic_cast<Dictionary*>(reply->objectForKey("body")) : nullptr;
    const std::optional<int> id = integerOf(body ? body->objectForKey("ClubId") : nullptr);
    if (!id) {
        // Not a membership change the client can read: it is not taken as an expulsion.
        engine::logWarn("LegionController: push 113 without an integer ClubId, ignored");
        return;
    }
    if (*id > 0) {
        panels()->closeCurView(ViewIds::kLegionCreateJoin, false, true);
        GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SHOW_LEGION_INFO", nullptr);
    } else {
        panelToast("Legionnibeitichujuntuan");
        panels()->removeAllView();
        if (ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController()) chat->closeChat();
    }
    // Comes after the panels are dealt with, so on a removal "206" is dispatched once the views
    // and the chat have been told to close.
    setLegionID(*id);
}

// A failed reply leaves the legion state as it was. In a successful one, a "HasClub" that is
// missing or other than 1 means no legion and opens the create-or-join window.
void LegionController::onOpenLegionBack(Object* reply) {
    if (!NetReply::succeeded(reply)) {
        engine::log("申请失败");
        return;
    }
    Dictionary* body = NetReply::body(reply);
    auto* hasClub = body ? dynamic_cast<String*>(body->objectForKey("HasClub")) : nullptr;
    const bool has = hasClub && ReplyNumber::intOf(hasClub) == 1;
    setHasLegion(has);
    player()->setHasLegion(has);
    if (!has) {
        showCreateView();
        return;
    }
    // The body cannot be null here, since has is true only when "HasClub" was found in it.
    m_pModel->applyInfo(body);
    auto* donated = dynamic_cast<String*>(body->objectForKey("DevoteValue"));
    // The reply gives what was already donated, and the setter turns that into the allowance left.
    // A missing figure counts as 0 donated.
    setCurContributionCopper(donated ? ReplyNumber::intOf(donated) : 0);
}
