/*
 * Moves one libcurl transfer along a step per Poll. The constructor puts an easy handle into a
 * multi handle; Poll lets curl do the work that is ready, and Receive appends to bytes during that
 * call. When curl reports a result or the deadline passes, Poll fills in problem and drops the
 * handles, and their absence tells later calls that it is over.
 */
#include "engine/platform/download.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/engine.h"

namespace boleia {
namespace {

constexpr const char* kSchemes = "http,https";
constexpr long kMostRedirects = 5;

std::string Explain(CURLcode result, CURL* easy) {
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  switch (result) {
    case CURLE_OK:
    case CURLE_HTTP_RETURNED_ERROR:
      // CURLE_OK alone isn't enough: CURLOPT_FAILONERROR only catches statuses from 400 up, so a
      // 304 would arrive here as a success. 204 / 100 is 2 and passes.
      return status / 100 == 2 ? "" : fmt::format("o servidor respondeu {}", status);
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return "use um endereço http ou https";
    case CURLE_OPERATION_TIMEDOUT:
      return "o servidor demorou demais";
    // Curl reports a write error when Receive refuses data, so this means the same as a declared
    // length over the limit.
    case CURLE_WRITE_ERROR:
    case CURLE_FILESIZE_EXCEEDED:
      return "o arquivo é grande demais";
    case CURLE_PEER_FAILED_VERIFICATION:
      return "o certificado do servidor não é confiável";
    default:
      return "a conexão com o servidor falhou";
  }
}

}  // namespace

struct Download::Transfer {
  // The easy handle has to leave the multi handle before either is cleaned up.
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
  }

  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
};

Download::Download(const Engine& engine, const std::string& address, size_t mostBytes)
    : engine_(engine),
      mostBytes_(mostBytes),
      deadline_(engine.time.realNow + kSecondsAllowed),
      transfer_(std::make_unique<Transfer>()) {
  CURL* easy = transfer_->easy;
  curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
  curl_easy_setopt(easy, CURLOPT_DEFAULT_PROTOCOL, "https");
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kSchemes);
  // Redirects need their own list, as curl's default would also let one lead to ftp.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(mostBytes));
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "boleia");
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // don't wait for a name look-up when abandoned
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
  // Curl keeps this pointer, so the object must stay at its address while the transfer lives.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_multi_add_handle(transfer_->multi, easy);
}

Download::~Download() = default;

size_t Download::Receive(const char* data, size_t, size_t count, void* download) {
  Download& self = *static_cast<Download*>(download);
  // A server need not declare a length, so the limit is also kept here. With 900 of 1000 bytes
  // held, a chunk of 200 is refused whole, and returning 0 makes curl stop.
  if (self.bytes.size() + count > self.mostBytes_) return 0;
  self.bytes.append(data, count);
  return count;
}

bool Download::Poll() {
  if (!transfer_) return true;
  // Unpaced frames would use up the time allowed before any server could answer.
  if (!engine_.options.interactive) curl_multi_poll(transfer_->multi, nullptr, 0, 1, nullptr);
  int count = 0;
  curl_multi_perform(transfer_->multi, &count);
  const CURLMsg* end = curl_multi_info_read(transfer_->multi, &count);
  // A result that has come in counts even if the deadline has passed too.
  if (!end && engine_.time.realNow < deadline_) return false;
  // The message belongs to the multi handle, so it must be read before the reset. After a failure
  // bytes may hold part of the file, so look at problem first.
  problem = Explain(end ? end->data.result : CURLE_OPERATION_TIMEDOUT, transfer_->easy);
  transfer_.reset();
  return true;
}

}  // namespace boleia
