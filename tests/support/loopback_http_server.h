// A small HTTP server of the tests' own, bound to 127.0.0.1 only, that
// answers every request with one body: at once, dribbled in chunks, or not
// at all until released (then the connection closes without an answer).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

struct HttpReply {
  std::string body;
  size_t chunkSize = 0;      // 0: the whole body in one send
  int chunkDelayMs = 0;      // pause before each chunk
  bool holdUntilReleased = false;  // answer nothing; Release() resets
};

class LoopbackHttpServer {
 public:
  explicit LoopbackHttpServer(HttpReply reply);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  bool Listening() const { return port_ != 0; }
  int Port() const { return port_; }
  // http://127.0.0.1:<port><path>
  std::string Url(const std::string& path = "/file.bin") const;
  // Requests whose headers have arrived so far.
  int Requests() const { return requests_.load(); }
  // Answers whose whole body went out.
  int BodiesSent() const { return bodiesSent_.load(); }
  // Waits until `count` requests have arrived; false after `timeoutMs`.
  bool WaitForRequests(int count, int timeoutMs) const;
  // Held connections are reset without an answer; later ones too.
  void Release();

  // A loopback port on which nothing listens (connections are refused).
  static int UnusedPort();

 private:
  void Serve();
  bool Answer(uintptr_t connection);  // false: the connection is reset
  bool Wait(int ms);  // false once the server shuts down

  HttpReply reply_;
  uintptr_t listener_;
  int port_ = 0;
  std::atomic<int> requests_{0};
  std::atomic<int> bodiesSent_{0};
  std::atomic<bool> stopping_{false};
  bool released_ = false;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::thread thread_;
};

}  // namespace testing_support
