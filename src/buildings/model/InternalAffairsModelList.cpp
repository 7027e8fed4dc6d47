/*
 * Keeps the reply's entries as an array of models whose type id comes from the entry's key, not
 * from its content. Filling and look-up both convert key text through idOf, which is what makes
 * them agree. Look-ups scan from the front, while getTypeByIndex addresses the same array by
 * position.
 */
#include "buildings/model/InternalAffairsModelList.h"

#include "engine/Dictionary.h"
#include "engine/String.h"
#include "generals/model/InternalAffairsModel.h"
#include "net/base/ReplyNumber.h"

namespace {
// The decimal value of a key, saturating instead of overflowing.
int idOf(const std::string& key) {
    const engine::String text(key);
    return ReplyNumber::intOf(&text);
}
} // namespace

InternalAffairsModelList::InternalAffairsModelList() : m_pList(engine::Array::create()) {}

void InternalAffairsModelList::setInternalAffairsListInfo(engine::Dictionary* body) {
    if (!body) return;
    // Cleared only after the null test, so an empty body empties the list.
    m_pList->removeAllObjects();
    for (engine::DictElement* element : *body) {
        auto* info = dynamic_cast<engine::Dictionary*>(element->getObject());
        // A skipped value takes no row, so later rows move up against their position in the reply.
        if (!info) continue;
        InternalAffairsModel* model = InternalAffairsModel::create(info);
        model->setTypeId(idOf(element->getStrKey()));
        m_pList->addObject(model);
    }
}

InternalAffairsModel* InternalAffairsModelList::getInternalAffairsInfo(const std::string& key) const {
    const int id = idOf(key);
    for (engine::Object* object : *m_pList) {
        auto* model = dynamic_cast<InternalAffairsModel*>(object);
        if (model && model->getTypeId() == id) return model;
    }
    return nullptr;
}

int InternalAffairsModelList::getTypeByIndex(int index) const {
    // The negative test must come before the cast to unsigned below, where -1 would become a huge
    // index.
    if (index < 0 || index >= static_cast<int>(m_pList->count())) return 0;
    auto* model = dynamic_cast<InternalAffairsModel*>(m_pList->objectAtIndex(static_cast<unsigned>(index)));
    return model ? model->getTypeId() : 0;
}
