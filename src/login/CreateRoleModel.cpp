/*
 * Packs the collected role data into the parameters of the camp-choice request.
 */
#include "login/CreateRoleModel.h"

#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/Value.h"

// The camp goes out as stored, 0 until setUserCamp is called, so set it first. Of the
// recommendation only the key is sent.
engine::Dictionary* CreateRoleModel::GetParams() const {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(m_token), "pyKey");
    params->setObject(engine::String::create(m_nickName), "NickName");
    params->setObject(engine::Integer::create(m_icon), "UserIcon");
    params->setObject(engine::Integer::create(m_camp), "UserCamp");
    params->setObject(engine::String::create(m_rcKey), "RCKey");
    params->setObject(engine::Integer::create(m_oldAccount), "OldAccount");
    return params;
}
