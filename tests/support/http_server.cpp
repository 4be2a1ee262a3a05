/*
 * Serves canned replies from a thread of its own, one client at a time. The constructor returns
 * once the socket listens, so Address can be used straight away.
 */
#include "support/http_server.h"

#include <netinet/in.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace boleia {
namespace {

bool Send(int client, const std::string& bytes) {
  // Without the flag, writing to a client that has hung up would raise SIGPIPE and end the whole
  // test process.
  return send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0;
}

}  // namespace

HttpServer::HttpServer(std::map<std::string, Reply> replies)
    : replies_(std::move(replies)), socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  // Keeps clients that honour the variable from sending loopback requests to a proxy.
  setenv("no_proxy", "*", 1);
  // The port is left at 0, so the system picks a free one, which getsockname then reads back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(socket_, generic, size) || listen(socket_, 4) || getsockname(socket_, generic, &size)) {
    throw std::runtime_error("no port to listen on");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] {
    for (int client; (client = accept(socket_, nullptr, nullptr)) >= 0; close(client))
      Answer(client);
  });
}

HttpServer::~HttpServer() {
  // Makes the waiting accept fail, which ends the loop; join would otherwise block forever.
  shutdown(socket_, SHUT_RDWR);
  thread_.join();
  close(socket_);
}

std::string HttpServer::Address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpServer::Answer(int client) const {
  char request[4096] = {};
  if (recv(client, request, sizeof request - 1, 0) <= 0) return;
  std::string method, path;
  std::istringstream(request) >> method >> path;
  const Reply reply = replies_.contains(path) ? replies_.at(path) : Reply{"404 Not Found"};
  Send(client, "HTTP/1.0 " + reply.head + "\r\n\r\n" + reply.body);
  if (reply.then == Reply::Then::Stall) recv(client, request, 1, 0);  // until the client gives up
  const std::string noise(1 << 16, 'x');
  while (reply.then == Reply::Then::Flood && Send(client, noise)) {
  }
}

}  // namespace boleia
