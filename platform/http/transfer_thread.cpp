/*
 * Runs libcurl on one thread of its own. `Start` puts a transfer into the inbox, `Run` wraps it in
 * a `RunningTransfer`, and `Finish` fills in the response and sets `isDone`, which tells the other
 * side that it may read. Other threads touch only the inbox, the atomic flags and libcurl's
 * wake-up call, since a multi handle must not otherwise be used by two threads at once.
 */
#include "platform/http/transfer_thread.h"

#include <curl/curl.h>

#include <list>
#include <stdexcept>

namespace platform {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kIdleMilliseconds = 1000;

bool IsLoopback(const std::string& url) {
  // The colon after the host demands a port and keeps longer host names that begin alike from
  // matching.
  return url.starts_with("https://127.0.0.1:") || url.starts_with("https://localhost:");
}

/// A transfer for as long as libcurl works on it.
class RunningTransfer {
 public:
  RunningTransfer(CURLM* multi, std::shared_ptr<Transfer> started) : multi(multi), transfer(std::move(started)) {
    const bool hasStarted = easy && Configure(transfer->request) && curl_multi_add_handle(multi, easy) == CURLM_OK;
    // A transfer that cannot start still ends as a failure, so whoever waits on `isDone` is woken.
    if (!hasStarted) Finish(CURLE_FAILED_INIT);
  }
  RunningTransfer(const RunningTransfer&) = delete;
  RunningTransfer& operator=(const RunningTransfer&) = delete;
  ~RunningTransfer() {
    // The easy handle has to leave the multi handle before it is freed.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
  }

  bool Uses(const CURL* handle) const { return handle == easy; }
  bool IsOver() const { return transfer->isDone || transfer->isCancelled; }

  void Finish(CURLcode result) {
    // OK means that a whole answer came, whatever its status: a 404 arrives here with its body.
    if (result == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      transfer->response.status = static_cast<int>(status);
      transfer->response.body = std::move(body);
    } else {
      transfer->response.failure = isTooLarge ? "The answer is too large" : curl_easy_strerror(result);
    }
    // Set last, because the other thread may read the response as soon as it sees this.
    transfer->isDone = true;
    transfer->isDone.notify_all();
  }

 private:
  /// False if any option is refused: a request must never leave without its safeguards.
  bool Configure(const HttpRequest& request) {
    bool isSet = true;
    const auto set = [&](CURLoption option, auto value) { isSet &= curl_easy_setopt(easy, option, value) == CURLE_OK; };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMilliseconds));
    set(CURLOPT_QUICK_EXIT, 1L);  // Or quitting would wait for a name look-up that hangs.
    set(CURLOPT_WRITEFUNCTION, &Receive);
    set(CURLOPT_WRITEDATA, this);
    if (IsLoopback(request.url)) set(CURLOPT_PROXY, "");
    // With a file of its own, the request drops the default certificate directory, so that this
    // adds no further authorities.
    if (!request.caFile.empty()) {
      set(CURLOPT_CAINFO, request.caFile.c_str());
      set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    if (request.form) {
      // libcurl does not copy these fields, so the text lives in a member until the transfer ends.
      form = EncodeForm(*request.form);
      set(CURLOPT_POSTFIELDS, form.c_str());
    }
    return isSet;
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* receiver) {
    auto& self = *static_cast<RunningTransfer*>(receiver);
    self.isTooLarge = self.body.size() + count > HttpResponse::kLargestBody;
    // Taking fewer bytes than offered makes libcurl abort the transfer. A body of exactly 16 MiB
    // still passes.
    if (self.isTooLarge) return 0;
    self.body.append(bytes, count);
    return count;
  }

  CURLM* multi;
  std::shared_ptr<Transfer> transfer;
  CURL* easy = curl_easy_init();
  std::string form;
  std::string body;
  bool isTooLarge = false;
};

CURLM* NewMulti() {
  // The static runs the global set-up once per process, and later calls reuse its result.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLM* multi = started == CURLE_OK ? curl_multi_init() : nullptr;
  if (!multi) throw std::runtime_error("The HTTP library did not start");
  return multi;
}

void FinishEnded(CURLM* multi, std::list<RunningTransfer>& running) {
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
    for (RunningTransfer& each : running) {
      // `Finish` leaves the handle in place, as the message would not outlive its removal. `Run`
      // removes it afterwards.
      if (message->msg == CURLMSG_DONE && each.Uses(message->easy_handle)) each.Finish(message->data.result);
    }
  }
}

}  // namespace

// `thread` is the last member, so everything that `Run` uses exists before it starts.
TransferThread::TransferThread() : multi(NewMulti()), thread([this] { Run(); }) {}

TransferThread::~TransferThread() {
  isStopping = true;
  curl_multi_wakeup(multi);
  // When `Run` returns, its list has released every easy handle, so the multi handle can go after
  // the join.
  thread.join();
  curl_multi_cleanup(multi);
}

void TransferThread::Start(std::shared_ptr<Transfer> transfer) {
  const std::lock_guard lock(inboxMutex);
  inbox.push_back(std::move(transfer));
  curl_multi_wakeup(multi);
}

void TransferThread::Cancel(Transfer& transfer) {
  transfer.isCancelled = true;
  curl_multi_wakeup(multi);
}

void TransferThread::Run() {
  // A list, because libcurl holds the address of each element for `Receive` and the elements must
  // not move.
  std::list<RunningTransfer> running;
  while (!isStopping) {
    std::vector<std::shared_ptr<Transfer>> arrived;
    {
      const std::lock_guard lock(inboxMutex);
      // Swapped out under the lock, so that `Start` never waits while transfers are set up.
      arrived.swap(inbox);
    }
    for (auto& transfer : arrived) running.emplace_back(multi, std::move(transfer));

    int active = 0;
    curl_multi_perform(multi, &active);
    FinishEnded(multi, running);
    running.remove_if([](const RunningTransfer& each) { return each.IsOver(); });
    // Sleeps until there is network activity, a wake-up or a timeout. A wake-up sent just before
    // this call is remembered and ends it at once.
    curl_multi_poll(multi, nullptr, 0, kIdleMilliseconds, nullptr);
  }
}

}  // namespace platform
