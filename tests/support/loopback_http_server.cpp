/*
 * Serves one fixed reply over plain sockets from a single background thread. The constructor opens
 * the listener and starts Serve(), which accepts a connection, lets Answer() read the request and
 * send the reply, and closes it before accepting the next. Test threads share the counters and the
 * stopping and released flags with it; changed_, used with mutex_, wakes those who wait on them.
 * The destructor sets the stop flag, closes the listener and joins the thread.
 */
#include "loopback_http_server.h"

#include <winsock2.h>

#include <chrono>

namespace testing_support {
namespace {

struct WinsockSession {
  WinsockSession() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
  }
  ~WinsockSession() { WSACleanup(); }
};

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<u_short>(port));
  return address;
}

// A listening socket on 127.0.0.1 at a port the system picks.
SOCKET ListenOnLoopback(int* port) {
  SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (listener == INVALID_SOCKET) return INVALID_SOCKET;
  // Port 0 lets the system choose; getsockname then tells which port it chose.
  sockaddr_in address = Loopback(0);
  int size = sizeof address;
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener, 8) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    closesocket(listener);
    return INVALID_SOCKET;
  }
  *port = ntohs(address.sin_port);
  return listener;
}

// send may take fewer bytes than offered, so the rest is offered again until none is left.
bool SendAll(SOCKET connection, const char* data, size_t size) {
  while (size > 0) {
    int sent = send(connection, data, static_cast<int>(size), 0);
    if (sent <= 0) return false;
    data += sent;
    size -= static_cast<size_t>(sent);
  }
  return true;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(HttpReply reply) : reply_(std::move(reply)) {
  // Static, so Winsock starts before the first server's socket and stays up between servers until
  // the program exits.
  static WinsockSession session;
  SOCKET listener = ListenOnLoopback(&port_);
  listener_ = static_cast<uintptr_t>(listener);
  if (listener == INVALID_SOCKET) {
    // Port 0 marks a server that could not listen: no thread runs, and the destructor skips the
    // socket.
    port_ = 0;
    return;
  }
  thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  {
    // Set under the mutex so that a thread between testing the flag and going to sleep cannot miss
    // the notification.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (port_ != 0) closesocket(static_cast<SOCKET>(listener_));  // ends accept
  if (thread_.joinable()) thread_.join();
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

bool LoopbackHttpServer::WaitForRequests(int count, int timeoutMs) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [&] { return requests_.load() >= count; });
}

void LoopbackHttpServer::Release() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
  }
  changed_.notify_all();
}

// Pauses for ms, but the destructor cuts the pause short.
bool LoopbackHttpServer::Wait(int ms) {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return stopping_.load(); });
  return !stopping_;
}

int LoopbackHttpServer::UnusedPort() {
  static WinsockSession session;
  int port = 0;
  SOCKET probe = ListenOnLoopback(&port);
  if (probe != INVALID_SOCKET) closesocket(probe);  // nothing listens there now
  return port;
}

void LoopbackHttpServer::Serve() {
  for (;;) {
    SOCKET connection = accept(static_cast<SOCKET>(listener_), nullptr, nullptr);
    if (connection == INVALID_SOCKET) return;  // closed by the destructor
    // After a false result the shutdown is left out, so closesocket sends the reset that Answer()
    // prepared with a zero linger.
    if (Answer(static_cast<uintptr_t>(connection))) shutdown(connection, SD_BOTH);
    closesocket(connection);
    if (stopping_) return;
  }
}

bool LoopbackHttpServer::Answer(uintptr_t handle) {
  SOCKET connection = static_cast<SOCKET>(handle);
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos) {
    int got = recv(connection, buffer, sizeof buffer, 0);
    // A client that leaves before its headers are complete is not counted as a request.
    if (got <= 0) return true;
    request.append(buffer, static_cast<size_t>(got));
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++requests_;
  }
  changed_.notify_all();

  if (reply_.holdUntilReleased) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return released_ || stopping_.load(); });
    linger abort{1, 0};  // reset: the request fails without an answer
    setsockopt(connection, SOL_SOCKET, SO_LINGER, reinterpret_cast<char*>(&abort),
               sizeof abort);
    return false;
  }
  std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                     "Content-Length: " + std::to_string(reply_.body.size()) +
                     "\r\nCache-Control: no-cache, no-store\r\nConnection: close\r\n\r\n";
  if (!SendAll(connection, head.data(), head.size())) return true;
  // A body of 10 bytes with chunkSize 4 goes out as 4, 4 and 2. With an empty body chunk may be 0,
  // but then the loop is never entered.
  size_t chunk = reply_.chunkSize == 0 ? reply_.body.size() : reply_.chunkSize;
  for (size_t at = 0; at < reply_.body.size(); at += chunk) {
    if (reply_.chunkDelayMs > 0 && !Wait(reply_.chunkDelayMs)) return true;
    size_t size = std::min(chunk, reply_.body.size() - at);
    if (!SendAll(connection, reply_.body.data() + at, size)) return true;
  }
  ++bodiesSent_;
  return true;
}

}  // namespace testing_support
