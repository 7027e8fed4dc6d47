// A loopback peer that speaks the payload pipeline: it decodes every frame it receives (payload key
// from ScrambleKeys, the setting the clients use), records the message and answers it by script.
//
// Scripts are per message type: a function from the received message to the JSON texts to send
// back (none = silence). Without a script the subclass's default answer is sent. Tests read the
// record with messages(); JSON is read and built with cJSON, not with the client's converters.
#pragma once

#include "peers/LoopbackPeer.h"

#include <cjson/cJSON.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class WirePeer : public LoopbackPeer {
public:
    struct Message {
        int connection = -1;
        long long optId = -1; // -1 when missing or the frame did not decode
        std::string optKey;
        std::string json;
        std::shared_ptr<cJSON> root;

        bool decoded() const { return root != nullptr; }
        // Names of the members of the top-level object, and of its "para" object, in order.
        std::vector<std::string> memberNames() const;
        std::vector<std::string> paraNames() const;
        const cJSON* member(const char* name) const;
        const cJSON* para(const char* name) const;
        std::string paraText(const char* name) const;
        // A number member of "para"; -1 when missing.
        long long paraNumber(const char* name) const;
        // The decoded tree in cJSON's formatted print (cJSON_Print): the form clients send their text in.
        std::string formattedPrint() const;
    };
    using Script = std::function<std::vector<std::string>(const Message&)>;

    explicit WirePeer(uint32_t payloadLimit);
    ~WirePeer() override;

    // test thread. Scripts for a message type; setSilent answers nothing.
    void setScript(long long type, Script script);
    void setSilent(long long type);
    void clearScript(long long type);

    // test thread. While held, every answer waits (in order) until releaseHeld sends them all; answers
    // the number sent. A message already recorded (counted) is answered as the hold stood when it came:
    // both calls wait for its answers first. To let everything through, stop holding first and then release:
    // a request read between a release and the end of holding would wait for good.
    void holdReplies(bool hold);
    std::size_t releaseHeld();

    std::vector<Message> messages() const;
    std::vector<Message> messagesOfType(long long type) const;
    std::size_t countOf(long long type) const;
    std::size_t undecodedCount() const;
    // Returns once no message received so far is still being answered (countOf counts a message as it
    // arrives, before its answer has looked at it).
    void waitForAnswers();

    // test thread. One frame, or several frames merged into one write.
    bool sendJson(const std::string& json, int connection = -1);
    bool sendJsonMerged(const std::vector<std::string>& texts, int connection = -1);
    // The bytes of the frame of json (to split or merge by hand).
    static std::vector<unsigned char> frameOfJson(const std::string& json);

    // A reply to request: {"opt_id", "opt_key", "flag", "body", "message"} plus extra members
    // (a JSON object text whose members are appended).
    static std::string replyJson(const Message& request, int flag, const std::string& body = "{}",
                                 const std::string& message = "{}", const std::string& extra = "{}");
    static std::string replyJson(long long optId, const std::string& optKey, int flag,
                                 const std::string& body = "{}", const std::string& message = "{}",
                                 const std::string& extra = "{}");

protected:
    void onFrame(int connection, const unsigned char* payload, uint32_t length) override;
    // peer thread. What is sent for a message no script covers.
    virtual std::vector<std::string> defaultAnswer(const Message& message) = 0;

private:
    std::map<long long, Script> m_scripts;           // m_stateMutex
    std::vector<Message> m_messages;                 // m_stateMutex
    std::size_t m_undecoded = 0;                     // m_stateMutex
    bool m_hold = false;                             // m_stateMutex
    std::vector<std::pair<int, std::string>> m_held; // m_stateMutex: connection, answer
    // Messages recorded whose answers are not yet sent or held (m_stateMutex): the hold switches and a
    // release wait for them, so a message the test has counted is answered as the hold stood when it came.
    std::size_t m_answering = 0;
    std::condition_variable m_answered;
};
