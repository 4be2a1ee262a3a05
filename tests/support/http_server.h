// A real web server on the loopback interface, for as long as a test needs it.
#pragma once

#include <map>
#include <string>
#include <thread>

namespace boleia {

class HttpServer {
 public:
  struct Reply {
    enum class Then { Close, Stall, Flood };

    std::string head;  // "200 OK", and any header lines after it
    std::string body;
    Then then = Then::Close;
  };

  // By path; any other gets a 404.
  explicit HttpServer(std::map<std::string, Reply> replies);
  ~HttpServer();

  std::string Address(const std::string& path) const;

 private:
  void Answer(int client) const;

  std::map<std::string, Reply> replies_;
  int socket_ = -1;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace boleia
