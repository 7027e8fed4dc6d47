// The machinery shared by the two TCP clients (CitySocketTCPClient, KSocketTCPClient).
//
// Threads:
// - main thread: Create, Connect, Send, Disconnect, RunLoop and every callback it makes;
// - one receive thread per successful connect: waits in select() on the descriptor and a wake pipe,
//   reads up to 1024 bytes at a time and appends them to the receive buffer under the mutex.
//
// Rules:
// - The receive thread is stopped and joined before its descriptor is closed or a new one is made,
//   so it can never read a reused descriptor number.
// - The peer's close (or a read error) is a flag of the receive thread, never bytes in the stream;
//   RunLoop reports it once with OnPeerClosed after every complete frame received before it.
// - RunLoop cuts frames with the client's payload limit; a frame outside the limits stops the
//   stream and is reported once with OnStreamBroken. The mutex is held only while a frame is cut, so
//   a callback may send, disconnect or reconnect; a pass stops when its stream ended meanwhile.
// - The receive buffer is emptied at every connect: nothing of an old stream reaches a new one.
// - Connect and Send wait on the real (OS) clock with bounds; see the setters.
#pragma once

#include "engine/Object.h"
#include "net/KSocket.h"
#include "net/base/FrameCutter.h"
#include "net/base/KData.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

class TCPClientCore : public engine::Object {
public:
    struct Config {
        const char* name;      // log prefix
        uint32_t payloadLimit; // largest payload a frame may carry
        bool logReads;         // log the result of every read (battle client)
    };

    static constexpr int kReceiveAreaSize = 1024;
    static constexpr int kDefaultConnectTimeoutMs = 5000;
    static constexpr int kDefaultSendTimeoutMs = 5000;

    ~TCPClientCore() override;

    // main thread. Marks the client not connected, stops the receive thread, closes the descriptor
    // once and unschedules the run loop.
    virtual void Disconnect();
    // main thread. One complete payload (1 to the limit bytes, a 0 stored after it).
    virtual void OnReceive(const unsigned char* data, int length) = 0;
    virtual void OnConnectSuccessed() {}
    virtual void OnConnectFail() {}
    // main thread. The peer closed the stream or a read failed.
    virtual void OnPeerClosed() {}
    // main thread. A frame length outside the limits: nothing more can be read from this stream.
    virtual void OnStreamBroken() {}

    // main thread. A new descriptor for the next Connect.
    bool Create();
    // main thread. Bounded connect; on success the receive thread starts and RunLoop runs every frame.
    bool Connect(const char* host, unsigned short port);
    // main thread. Writes all count bytes, waiting out a full send queue up to the send bound;
    // count on success, -1 otherwise (the stream may then hold part of the bytes).
    int Send(const void* data, int count);
    // main thread, every frame while connected.
    void RunLoop(float elapsed);

    static uint32_t reverse_byteorder(uint32_t value);

    bool isConnected() const { return m_bConnected; }
    bool isClosed() const { return m_bClosed; }
    void setClosed(bool closed) { m_bClosed = closed; }
    unsigned short getPort() const { return m_port; }
    bool isEnabled() const { return m_bEnabled.load(); }
    void setEnabled(bool enabled) { m_bEnabled.store(enabled); }

    void setConnectTimeoutMs(int ms) { m_connectTimeoutMs = ms; }
    void setSendTimeoutMs(int ms) { m_sendTimeoutMs = ms; }

    // Bytes received and not yet cut (tests and diagnostics).
    int bufferedLength();
    // Bytes the receive thread has taken in since the last connect (tests and diagnostics); every
    // complete frame among them is delivered by the next RunLoop.
    uint64_t streamBytesRead() const { return m_streamBytes.load(); }
    // Whether a receive thread is running or finished but not yet joined.
    bool hasReceiveThread() const { return m_thread.joinable(); }

protected:
    TCPClientCore(KSocket& socket, const Config& config);

    // main thread. Stops and joins the receive thread, if any.
    void stopReceiveThread();
    void clearReceiveBuffer();

private:
    void ReceiveThread(int descriptor); // receive thread
    void scheduleRunLoop();
    void unscheduleRunLoop();

    KSocket& m_socket;
    Config m_config;
    std::atomic<bool> m_bEnabled{true};
    bool m_bConnected = false;
    bool m_bClosed = true;
    unsigned short m_port = 0;
    int m_connectTimeoutMs = kDefaultConnectTimeoutMs;
    int m_sendTimeoutMs = kDefaultSendTimeoutMs;

    std::thread m_thread;
    int m_wakePipe[2] = {-1, -1};
    std::atomic<bool> m_peerClosed{false};
    std::atomic<uint64_t> m_streamBytes{0};
    bool m_closeReported = false;
    bool m_broken = false;
    // Bumped whenever a stream starts or ends, so a run-loop pass stops delivering an ended one.
    uint64_t m_generation = 0;

    std::mutex m_mutex; // guards m_receiveBuffer
    unsigned char m_receiveArea[kReceiveAreaSize] = {};
    KData m_receiveBuffer{1024};
    FrameCutter m_cutter;
};
