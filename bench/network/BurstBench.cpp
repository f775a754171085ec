// The main thread's share of a burst of small frames: the heart-beat that takes the queued bytes, cuts them into
// frames, undoes the substitution and hands each frame to its receiver. The bytes are sent and queued by the receive
// thread before the clock starts, as they are when a burst arrives between two frames.

#include "libQuenmarix/ZNetwork/SocketDataQueue.h"
#include "libQuenmarix/ZNetwork/SocketEngine.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

class CountingSink : public ITCPSocketSink {
public:
    std::size_t frames = 0;
    std::size_t bytes = 0;

    void OnEventTCPSocketLink(std::uint16_t, int) override {}
    void OnEventTCPSocketShut(std::uint16_t, std::uint8_t) override {}
    bool OnEventTCPSocketRead(std::uint16_t, TCP_Command, std::span<const std::uint8_t> data) override {
        ++frames;
        bytes += data.size();
        return true;
    }
};

/// A loopback connection: the client's socket and the accepted far end.
struct Link {
    Link() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener, 1) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            std::abort();
        }
        client = CMSocketEngine::GetInstance()->CreateTCPSocket();
        client->SetTCPSocketSink(&sink);
        if (client->Connect("127.0.0.1", ntohs(address.sin_port)) != 0) std::abort();
        peer = accept(listener, nullptr, nullptr);
        std::array<std::uint8_t, 8> keepAlive{};
        if (recv(peer, keepAlive.data(), keepAlive.size(), MSG_WAITALL) != 8) std::abort();
    }
    ~Link() {
        client->CloseSocket();
        CMSocketEngine::Release();
        close(peer);
        close(listener);
    }

    void send(const std::vector<std::uint8_t>& bytes) const {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t count = ::send(peer, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (count <= 0) std::abort();
            sent += static_cast<std::size_t>(count);
        }
    }

    CountingSink sink;
    int listener = -1;
    int peer = -1;
    ITCPSocket* client = nullptr;
};

void burstOfSmallFrames(benchmark::State& state) {
    const auto frames = static_cast<std::size_t>(state.range(0));
    const SubstitutionTables peerTables = SubstitutionTables::builtIn().forPeer();
    // A chip placed: a small game message.
    const std::vector<std::uint8_t> payload{1, 0, 2, 0x10, 0x27, 0, 0, 0, 0, 0, 0, 0};
    const auto frame = encodeFrame(peerTables.send, {200, 101}, payload);
    std::vector<std::uint8_t> burst;
    burst.reserve(frame.size() * frames);
    for (std::size_t i = 0; i < frames; ++i)
        burst.insert(burst.end(), frame.begin(), frame.end());

    Link link;
    CSocketDataQueue& queue = CSocketDataQueue::GetInstance();
    for (auto _ : state) {
        link.sink.frames = 0;
        std::thread sender([&] { link.send(burst); });
        if (!queue.waitForBytes(burst.size(), std::chrono::seconds(30))) std::abort();
        sender.join();

        const auto start = std::chrono::steady_clock::now();
        CMSocketEngine::GetInstance()->HeartBeat(1 / 60.f);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
        if (link.sink.frames != frames) std::abort();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * frames));
    state.counters["bytes"] = static_cast<double>(burst.size());
}

BENCHMARK(burstOfSmallFrames)->Arg(10'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
