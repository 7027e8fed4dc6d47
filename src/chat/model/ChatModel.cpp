/*
 * Files display lines into numbered lists and into two unbounded queues read from the front. init
 * has to run first: it makes the lists and queues, and addRecord uses list 1 without a null check.
 * A line can sit in two lists at once, and deleting it from one leaves the other as it was.
 */
#include "chat/model/ChatModel.h"

#include "chat/model/ChatText.h"
#include "engine/Create.h"

using namespace engine;

int ChatModel::s_recordCount = 0;

ChatModel* ChatModel::create() {
    return engine::create<ChatModel>(&ChatModel::init);
}

bool ChatModel::init() {
    if (!Node::init()) return false;
    m_records.clear();
    m_lastRecords.clear();
    for (int n = 1; n <= 6; ++n)
        m_records[n] = Array::create();
    for (int n = 1; n <= 5; ++n)
        m_lastRecords[n] = nullptr;
    m_pAnno = Array::create();
    m_pHonor = Array::create();
    return true;
}

// Null for a number outside 1 to 6. Using find keeps a lookup from adding an empty entry.
Array* ChatModel::list(int n) const {
    auto it = m_records.find(n);
    return it == m_records.end() ? nullptr : it->second.get();
}

void ChatModel::addRecord(int channel, ChatText* line, int showChannel) {
    if (channel == 12 || !line) return;
    int target = channel >= 7 && channel <= 10 ? 5 : channel;
    // Done after the 7 to 10 mapping, so a show channel is used as it stands: channel 8 goes to
    // list 5, channel 13 with show channel 2 to list 2.
    if (target == 13) target = showChannel;
    Array* own = list(target);
    if (own) {
        // Dropping before adding keeps the cap: 99 lines become 98, then 99 again.
        if (own->count() >= kMaxRecords) own->removeObjectAtIndex(0);
        own->addObject(line);
    }
    // The line is already in list 1 here; going on would file it twice.
    if (target == 1) return;
    Array* all = list(1);
    if (all->count() >= kMaxRecords) all->removeObjectAtIndex(0);
    all->addObject(line);
}

unsigned int ChatModel::getRecordNum(int n) const {
    Array* l = list(n);
    return l ? l->count() : 0;
}

ChatText* ChatModel::getRecord(int n, unsigned int index) const {
    Array* l = list(n);
    return l && index < l->count() ? static_cast<ChatText*>(l->objectAtIndex(index)) : nullptr;
}

ChatText* ChatModel::getFirstRecord(int n) const {
    return getRecord(n, 0);
}

Array* ChatModel::getAllRecords(int n) const {
    return list(n);
}

void ChatModel::delFirstRecord(int n) {
    Array* l = list(n);
    if (l && l->count() > 0) l->removeObjectAtIndex(0);
}

Dictionary* ChatModel::getLastRecords(int n) const {
    auto it = m_lastRecords.find(n);
    return it == m_lastRecords.end() ? nullptr : it->second.get();
}

void ChatModel::setLastRecords(int n, Dictionary* records) {
    m_lastRecords[n] = records;
}

void ChatModel::addAnnoRecord(ChatText* text) {
    if (text) m_pAnno->addObject(text);
}

ChatText* ChatModel::getFristAnno() const {
    return m_pAnno->count() ? static_cast<ChatText*>(m_pAnno->objectAtIndex(0)) : nullptr;
}

void ChatModel::delFirstAnno() {
    if (m_pAnno->count()) m_pAnno->removeObjectAtIndex(0);
}

void ChatModel::addHonorRecord(ChatText* text) {
    if (text) m_pHonor->addObject(text);
}

ChatText* ChatModel::getFirstHonor() const {
    return m_pHonor->count() ? static_cast<ChatText*>(m_pHonor->objectAtIndex(0)) : nullptr;
}

void ChatModel::delFirstHonor() {
    if (m_pHonor->count()) m_pHonor->removeObjectAtIndex(0);
}
