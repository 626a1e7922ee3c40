/*
 * Runs the HTTPS listener and leads each request to the function that answers it. AddPaths ties
 * paths to pages; OnGet and OnPost take the fields from the query or the body, and Respond builds
 * a Visit from them and runs the page through Transact. The forms in kFormPaths also pass
 * AnswerForm, which checks maintenance, version and account. One mutex covers the database and the
 * draws, for requests and for the Server methods that touch accounts; the switches are atomics and
 * need no lock. Refusals are thrown and become answers in Respond.
 */
#include "local_server/server.h"

#include <httplib.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "local_server/content.h"
#include "local_server/paths.h"
#include "local_server/secrets.h"

namespace local_server {
namespace {

namespace fs = std::filesystem;

const std::string kLoopback = "127.0.0.1";
const std::string kRoot = "/Games/Pelmora/";
const std::string kApi = kRoot + "V1.0/";
constexpr const char* kJson = "application/json";
constexpr const char* kPlain = "text/plain; charset=utf-8";
constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr size_t kLargestForm = 16 << 20;
constexpr size_t kThreads = 4;

/// A path that takes one of the game's forms.
struct FormPath {
  const char* name;
  Json (*answer)(Visit&);
  // False for paths that have to work without a key; CheckPurchase then identifies the player
  // itself when the form names one.
  bool needsAccount = true;
};

constexpr FormPath kFormPaths[] = {
    {"RegisterNewPlayer.php", Register, false},
    {"PlayerLogin.php", Login},
    {"PlayerUpdateData.php", Upload},
    {"UpdatePlayerName.php", EditProfile},
    {"EnterReferralCode.php", EnterReferralCode},
    {"EnterMobileNumber-V2.php", EnterMobileNumber},
    {"EnterMobileAuthCode-V2.php", EnterAuthCode},
    {"CheckForSystemMission.php", CheckSignUp},
    {"UpgradeStarCoinBooster.php", UpgradePower},
    {"PlayerEarnedPoint.php", ExchangeCoins},
    {"PlayerEarnedGem.php", EarnGems},
    {"ActivateSpecialItems-V2.php", Spend},
    {"IAP_GetShopDetails.php", Catalogue, false},
    {"IAP_Check.php", CheckPurchase, false},
    {"GetLimitedRewardsList.php", ListPrizes},
    {"PlayerClaimLimitedReward.php", ClaimPrize},
    {"GetMissionsList.php", ListMissions},
    {"PlayerMissionFinished-V3.php", FinishMission},
    {"PlayerClaimMissionReward.php", ClaimMission},
    {"GetNewsList.php", ListNews},
    {"GetFriendsList.php", ListFriends},
};

/// Makes the data folder, private to its owner, and the certificate in it.
Options Prepared(Options options) {
  // True only when the folder was made here; the rights of an existing one are left alone.
  if (fs::create_directories(options.dataFolder)) fs::permissions(options.dataFolder, fs::perms::owner_all);
  EnsureCertificate(options.dataFolder + "/certificate.pem", options.dataFolder + "/key.pem");
  if (!options.now) options.now = [] { return std::time(nullptr); };
  return options;
}

/// A seeded server that starts again on the same accounts goes on to keys it has not drawn before.
std::optional<uint64_t> DrawsSeed(std::optional<uint64_t> seed, Database& database) {
  if (!seed) return std::nullopt;
  constexpr uint64_t kSpread = 0x9E3779B97F4A7C15;  // Odd, with its bits well mixed.
  const Json held = database.Row("SELECT (SELECT count(*) FROM accounts) + (SELECT count(*) FROM keys) AS rows");
  // The product keeps neighbouring seeds apart: with a plain sum, seed 1 with 3 rows and seed 2
  // with 2 rows would both give 4. Overflow wraps, as the type is unsigned.
  return *seed * kSpread + static_cast<uint64_t>(Number(held, "rows"));
}

}  // namespace

/// The listener and the state behind it, which requests reach one at a time.
struct Server::Running {
  using Page = std::function<std::string(Visit&)>;

  explicit Running(Options given)
      : options(Prepared(std::move(given))),
        content(LoadContent(options.contentFolder)),
        certificateFile(options.dataFolder + "/certificate.pem"),
        database(options.dataFolder + "/accounts.db"),
        draws(DrawsSeed(options.seed, database)),
        https(certificateFile.c_str(), (options.dataFolder + "/key.pem").c_str()) {
    if (!https.is_valid()) throw std::runtime_error("could not use " + certificateFile + "; remove it for a new one");
    AddPaths();
    Listen();
  }

  ~Running() {
    // The stop lets the listener's loop return, and the join waits for it before the members that
    // requests use are destroyed. A thread still joinable at its destruction would end the
    // program.
    https.stop();
    listener.join();
  }

  void AddPaths() {
    for (const FormPath& path : kFormPaths) {
      // The entry can be held by reference because the table lasts as long as the program.
      OnPost(kApi + path.name, kJson, [this, &path](Visit& visit) { return AnswerForm(path, visit); });
    }
    OnGet(kApi + "time.php", kPlain, [](Visit& visit) { return std::to_string(visit.now); });
    OnGet(kApi + "RankingsCache/MainRanking.json", kJson, MainRanking);
    OnGet(kApi + "RankingsCache/SeasonRanking.json", kJson, SeasonRanking);
    OnGet(kRoot + "Lottery_Winners.txt", kPlain, LotteryWinners);
    OnGet(kRoot + "TermsAndConditions.html", kHtml,
          [this](Visit&) { return ReadFile(options.contentFolder + "/terms.html"); });
    OnGet(kRoot + "SignUp.html", kHtml, SignUpPage);
    OnPost(kRoot + "SignUp.html", kHtml, SignUp);
    // These files are served by the library itself, without a Visit or the mutex.
    https.set_mount_point(kRoot + "pictures", options.contentFolder + "/pictures");
    https.set_mount_point(kRoot + "films", options.contentFolder + "/films");
  }

  std::string AnswerForm(const FormPath& path, Visit& visit) const {
    RefuseIf(maintenance, kMaintenance);
    RefuseIf(visit.form.Number("gameVersion") < oldestVersion, kGameTooOld);
    // Sets visit.player, which the answering function uses in its queries, so it has to come
    // first.
    if (path.needsAccount) visit.Identify();
    visit.paymentsUnknown = paymentsUnknown;
    Json answer = path.answer(visit);
    answer["success"] = true;
    answer["errorCode"] = 0;
    return answer.dump();
  }

  void OnGet(const std::string& path, const char* type, const Page& page) {
    https.Get(path, [this, type, page](const httplib::Request& request, httplib::Response& response) {
      // For time.php?userId=5 the page gets userId=5, in the same shape as a posted body.
      const size_t mark = request.target.find('?');
      Respond(mark == std::string::npos ? "" : request.target.substr(mark + 1), type, page, response);
    });
  }

  /// Reads the body itself: the library takes no form over 8 KiB, and an uploaded save is far more.
  void OnPost(const std::string& path, const char* type, const Page& page) {
    https.Post(path, [this, type, page](const httplib::Request& request, httplib::Response& response,
                                        const httplib::ContentReader& read) {
      std::string body;
      const auto append = [&body](const char* bytes, size_t count) {
        // False stops the reading, and read then fails, so a body over 16 MiB ends in status 400.
        return body.append(bytes, count).size() <= kLargestForm;
      };
      if (!request.is_multipart_form_data() && read(append)) {
        Respond(body, type, page, response);
      } else {
        response.status = 400;
      }
    });
  }

  void Respond(const std::string& fields, const char* type, const Page& page, httplib::Response& response) {
    // Held for the whole request. The clock in options.now runs under it too, so it must not call
    // a Server method that takes this mutex.
    const std::lock_guard lock(mutex);
    try {
      Visit visit{database, content, options, "https://" + host + kRoot, options.now(), Form(fields), draws};
      std::string answer;
      database.Transact([&] { answer = page(visit); });
      // Raised once Transact has returned, for a page that refuses without throwing out of the
      // transaction.
      RefuseIf(visit.refusalAfterCommit != 0, visit.refusalAfterCommit);
      response.set_content(answer, type);
    } catch (const Refusal& refusal) {
      // Compares pointers, which works because callers pass the constant itself. A refused form
      // keeps the usual status and carries its code in the body; other paths get 400 as well.
      if (type != kJson) response.status = 400;
      response.set_content(Json{{"success", false}, {"errorCode", refusal.code}}.dump(), kJson);
    } catch (const std::exception& error) {
      engine::log::Error("local server: {}", error.what());
      response.status = 500;
    }
  }

  void Listen() {
    https.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // A connection kept open would hold a thread, and the game's exit, until it timed out.
    https.set_keep_alive_max_count(1);
    https.set_tcp_nodelay(true);
    // By default the library would share a port with another server without a word.
    https.set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // Bound here and not on the thread, so that a failure reaches the constructor's caller and the
    // port is known for host.
    const int port = options.port == 0 ? https.bind_to_any_port(kLoopback) : options.port;
    if (port < 0 || (options.port != 0 && !https.bind_to_port(kLoopback, port))) {
      throw std::runtime_error(fmt::format("could not listen on {}:{}", kLoopback, options.port));
    }
    host = fmt::format("{}:{}", kLoopback, port);
    listener = std::thread([this] {
      // Returns only after a stop or a failure; ended lets the wait below finish if that comes
      // before it is seen running.
      https.listen_after_bind();
      ended = true;
    });
    // Until it runs, the library ignores a request to stop.
    while (!https.is_running() && !ended) std::this_thread::yield();
  }

  // Members are initialised in this order, whatever the constructor's list says: options makes the
  // folder and the certificate, draws counts rows in the database, and https loads the certificate
  // files. Moving one can make it use what is not there yet.
  const Options options;
  const Json content;
  const std::string certificateFile;
  std::string host;
  std::atomic<bool> maintenance = false;
  std::atomic<int> oldestVersion = 0;
  std::atomic<bool> paymentsUnknown = false;
  std::atomic<bool> ended = false;
  std::mutex mutex;
  Database database;
  Draws draws;  ///< Used under the mutex.
  httplib::SSLServer https;
  std::thread listener;
};

Server::Server(Options options) : running(std::make_unique<Running>(std::move(options))) {}
// Defined here, where Running is complete, as unique_ptr needs that to delete it.
Server::~Server() = default;

std::string Server::Host() const { return running->host; }
std::string Server::CertificateFile() const { return running->certificateFile; }
void Server::SetMaintenance(bool on) { running->maintenance = on; }
void Server::SetOldestVersion(int version) { running->oldestVersion = version; }
void Server::SetPaymentsUnknown(bool on) { running->paymentsUnknown = on; }

bool Server::Grant(int64_t account, int64_t starCoins, int64_t gems) {
  const std::lock_guard lock(running->mutex);
  // RETURNING gives a row only if the account exists. The season's coins stay as they are, unlike
  // in Visit::GrantTo.
  const Json granted =
      running->database.Row("UPDATE accounts SET starCoins = starCoins + ?, gem = gem + ? WHERE id = ? RETURNING id",
                            {starCoins, gems, account});
  return !granted.is_null();
}

bool Server::SignUpWallet(int64_t account) {
  const std::lock_guard lock(running->mutex);
  const Json signedUp =
      running->database.Row("UPDATE accounts SET vtRegistered = 1 WHERE id = ? RETURNING id", {account});
  return !signedUp.is_null();
}

std::optional<Server::Attribution> Server::UploadedAttribution(int64_t account) {
  const std::lock_guard lock(running->mutex);
  const Json row =
      running->database.Row("SELECT attributionNetwork, attribution FROM accounts WHERE id = ?", {account});
  if (row.is_null()) return std::nullopt;
  return Attribution{Text(row, "attributionNetwork"), Text(row, "attribution")};
}

}  // namespace local_server
