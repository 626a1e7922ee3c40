/*
 * Runs an HTTPS server on a loopback port in its own thread and answers GET and POST on any path.
 * The constructor makes a new certificate, writes it to a file for clients to trust, and returns
 * once the server listens. State::Serve records each request and replies with the answer last
 * given to AnswerWith, while Take hands over the record. Handlers run on the library's threads, so
 * the answer, the record and the stop flag are used under one mutex.
 */
#include "tests/loopback/https_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <csignal>
#include <utility>

#include "tests/support/folders.h"

namespace test {
namespace {

std::unique_ptr<httplib::SSLServer> NewServer(const std::string& address, const std::string& certificateFile) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* certificate = X509_new();
  X509_set_version(certificate, X509_VERSION_3);
  // Offsets are in seconds from now, so the certificate holds from an hour ago to an hour ahead.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Tests"), -1, -1, 0);
  // Issuer and subject are the same and the key signs its own certificate, so the written file
  // alone is enough as a client's root.
  X509_set_issuer_name(certificate, name);
  X509_set_pubkey(certificate, key);
  X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str());
  X509_add_ext(certificate, names, -1);
  X509_EXTENSION_free(names);
  X509_sign(certificate, key, EVP_sha256());

  BIO* file = BIO_new_file(certificateFile.c_str(), "w");
  PEM_write_bio_X509(file, certificate);
  BIO_free(file);

  // The server's TLS context takes its own references, so both objects can be released here.
  auto server = std::make_unique<httplib::SSLServer>(certificate, key);
  X509_free(certificate);
  EVP_PKEY_free(key);
  return server;
}

}  // namespace

struct HttpsServer::State {
  void Serve(const httplib::Request& request, const std::string& body, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back({request.method, request.path, request.get_header_value("Content-Type"), body});
    // The request is already recorded, so Take shows it while its client still waits. Waiting
    // releases the mutex, so other requests go on. Only the stop ends the wait; a later AnswerWith
    // does not.
    if (answer.isWithheld) stopped.wait(lock, [this] { return isStopping; });
    response.status = answer.status;
    response.set_content(answer.body, "application/octet-stream");
    if (!answer.location.empty()) response.set_header("Location", answer.location);
  }

  TemporaryFolder folder;
  std::unique_ptr<httplib::SSLServer> server;
  int port = 0;
  std::thread thread;

  std::mutex mutex;
  std::condition_variable stopped;
  bool isStopping = false;
  Answer answer;
  std::vector<Request> requests;
};

HttpsServer::HttpsServer(const std::string& certifiedAddress) : state(std::make_unique<State>()) {
  // Writing to a connection that the client has closed would otherwise end the whole test process.
  std::signal(SIGPIPE, SIG_IGN);
  state->server = NewServer(certifiedAddress, CertificateFile());
  const auto serve = [this](const httplib::Request& in, httplib::Response& out) { state->Serve(in, in.body, out); };
  // A post's body is read here: the library takes no form over 8 KiB, and an uploaded save is more.
  const auto post = [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
    std::string body;
    read([&body](const char* bytes, size_t count) {
      body.append(bytes, count);
      return true;
    });
    state->Serve(in, body, out);
  };
  state->server->Get(".*", serve).Post(".*", post);
  state->server->set_keep_alive_max_count(1).set_tcp_nodelay(true);  // An idle connection would hold up the stop.
  // Binding comes before the thread starts, so the port is known, or the failure thrown, with no
  // thread to join.
  state->port = state->server->bind_to_any_port("127.0.0.1");
  if (state->port < 0) throw std::runtime_error("No loopback port");
  // The wait below matters to the destructor too: stop() does nothing to a server that is not yet
  // running, and join would then hang.
  state->thread = std::thread([this] { state->server->listen_after_bind(); });
  while (!state->server->is_running()) std::this_thread::yield();
}

HttpsServer::~HttpsServer() {
  {
    // Withheld handlers must be woken before the join, since the listening thread ends only after
    // its handlers return. Setting the flag under the mutex keeps a handler from missing the
    // wake-up between its check and its sleep.
    const std::lock_guard lock(state->mutex);
    state->isStopping = true;
  }
  state->stopped.notify_all();
  state->server->stop();
  state->thread.join();
}

std::string HttpsServer::Host() const { return "127.0.0.1:" + std::to_string(state->port); }

std::string HttpsServer::CertificateFile() const { return state->folder.Path() / "certificate.pem"; }

void HttpsServer::AnswerWith(Answer answer) {
  const std::lock_guard lock(state->mutex);
  state->answer = std::move(answer);
}

std::vector<HttpsServer::Request> HttpsServer::Take() {
  const std::lock_guard lock(state->mutex);
  // Leaves the record empty, so each call returns only the requests since the one before.
  return std::exchange(state->requests, {});
}

}  // namespace test
