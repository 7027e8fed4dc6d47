#include "login/model/ServerModel.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"

ServerModel* ServerModel::create() {
    return engine::create<ServerModel>();
}

ServerModel* ServerModel::createFromEntry(engine::Dictionary* entry) {
    ServerModel* model = create();
    if (!entry) return model;
    model->setServerID(ReplyNumber::intOf(entry, "ServerId"));
    model->setIsIn(ReplyNumber::intOf(entry, "isCreate") != 0);
    model->setName(entry->valueForKey("ServerName")->getCString());
    model->setState(ReplyNumber::intOf(entry, "ServerState"));
    model->setSign(ReplyNumber::intOf(entry, "ServerSign"));
    return model;
}

void ServerModel::readList(engine::Object* serverList, List& out) {
    out.clear();
    auto add = [&out](engine::Object* entry) {
        if (auto* d = dynamic_cast<engine::Dictionary*>(entry)) out.emplace_back(createFromEntry(d));
    };
    if (auto* members = dynamic_cast<engine::Dictionary*>(serverList)) {
        for (engine::DictElement* e : *members)
            add(e->getObject());
    } else if (auto* items = dynamic_cast<engine::Array*>(serverList)) {
        for (unsigned int i = 0; i < items->count(); ++i)
            add(items->objectAtIndex(i));
    }
    if (out.size() % 2 != 0) out.emplace_back(create());
    // Bubble sort, highest id first: stable, so equal ids keep their reply order.
    const std::size_t count = out.size();
    for (std::size_t i = 1; i < count; ++i)
        for (std::size_t j = count - 1; j >= i; --j)
            if (out[j - 1]->getServerID() < out[j]->getServerID()) std::swap(out[j - 1], out[j]);
}

const char* ServerModel::refusalTipKey(enumSERVERSTATE state) {
    switch (state) {
    case kServerStateMaintenance:
        return "selectserverWeihuizhongTip";
    case kServerStateClosed:
        return "selectserveryiguangfuTip";
    case kServerStateCrowded:
        return "serverYongjiTishi";
    default:
        return nullptr;
    }
}

void ServerModel::storeChosen(int serverId, const std::string& name) {
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    settings->setStringForKey("server-name", name);
    settings->setIntegerForKey("server-ID", serverId);
    settings->flush();
}

std::string ServerModel::storedName() {
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    return settings->getIntegerForKey("server-ID") > 0 ? settings->getStringForKey("server-name")
                                                       : std::string();
}

std::string ServerModel::labelText(const std::string& name, int limit) {
    LanguageManager* texts = ::texts();
    return texts->interceptStrByLen(name.empty() ? texts->getLanguageByKey("xZXFWQ", nullptr, nullptr) : name,
                                    limit);
}
