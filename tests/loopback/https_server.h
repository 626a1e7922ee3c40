#pragma once

#include <memory>
#include <string>
#include <vector>

namespace test {

/// A scripted HTTPS server on loopback, with a new self-signed certificate. It keeps what it is asked.
class HttpsServer {
 public:
  struct Request {
    std::string method, path, contentType, body;
  };

  struct Answer {
    std::string body;
    int status = 200;
    std::string location = {};
    bool isWithheld = false;  ///< It never arrives.
  };

  explicit HttpsServer(const std::string& certifiedAddress = "127.0.0.1");
  ~HttpsServer();

  /// "127.0.0.1:PORT".
  std::string Host() const;
  std::string CertificateFile() const;

  /// For every request from now on.
  void AnswerWith(Answer answer);

  /// The requests since the last call.
  std::vector<Request> Take();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace test
