/*
 * Runs one transfer as a single easy handle inside its own multi handle. The constructor checks
 * the address and sets the options, Poll drives libcurl, and libcurl calls Received with body data
 * while Poll runs. Each ending passes through Finish, which sets done_ and the error text. libcurl
 * holds a pointer to this object, so the object must stay at its address until the destructor has
 * detached the transfer.
 */
#include "net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// libcurl's global set-up is not thread-safe; the first request does it, on the main thread.
void InitCurlOnce() {
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    const std::string p(prefix);
    return text.size() >= p.size() &&
           std::equal(p.begin(), p.end(), text.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool WebRequest::IsWebAddress(const std::string& url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

WebRequest::WebRequest(const std::string& url, Options options) : options_(options) {
    // A refused address leaves both handles null. Poll returns on done_ before it uses them, and
    // the destructor tests each one.
    if (!IsWebAddress(url)) {
        Finish("only http and https addresses are fetched: \"" + url + "\"");
        return;
    }
    InitCurlOnce();
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    // Stored before the check, so the destructor frees the one handle that was made if the other
    // failed.
    easy_ = easy;
    multi_ = multi;
    if (!easy || !multi) {
        Finish("libcurl could not start a transfer");
        return;
    }
    // 5 seconds become 5000 ms. The floor of 1 matters because libcurl reads a timeout of 0 as no
    // limit, and 0.0001 seconds would round to 0.
    const long timeoutMs = std::max(1L, std::lround(options_.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // The scheme check above, once more where libcurl decides, for every hop.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // No signals: the name lookup's timeout must not interrupt the game.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Stops early when the server announces a size over the cap; a body of unannounced length is
    // caught in Received.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(options_.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::Received);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (curl_multi_add_handle(multi, easy) != CURLM_OK)
        Finish("libcurl could not start a transfer");
}

WebRequest::~WebRequest() {
    auto* multi = static_cast<CURLM*>(multi_);
    auto* easy = static_cast<CURL*>(easy_);
    // libcurl wants this order: detach the easy handle, clean it up, then clean up the multi
    // handle.
    if (multi && easy) curl_multi_remove_handle(multi, easy);
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
}

size_t WebRequest::Received(char* data, size_t size, size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    const size_t bytes = size * count;
    // With a cap of 1024 and 1000 bytes held, a chunk of 24 still fits and one of 25 ends the
    // transfer with nothing of it stored.
    if (request->body_.size() + bytes > request->options_.maxBodyBytes) {
        request->overflow_ = true;
        return 0;  // a short count makes libcurl stop the transfer
    }
    request->body_.append(data, bytes);
    return bytes;
}

bool WebRequest::Poll() {
    if (done_) return true;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    if (curl_multi_perform(multi, &running) != CURLM_OK) {
        Finish("libcurl failed to run the transfer");
        return true;
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const CURLcode result = message->data.result;
        curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &status_);
        // overflow_ is tested before the general error, because the short count from Received
        // comes back as a write error whose text would hide the real cause.
        if (overflow_ || result == CURLE_FILESIZE_EXCEEDED)
            Finish("the answer is longer than " + std::to_string(options_.maxBodyBytes) + " bytes");
        else if (result != CURLE_OK)
            Finish(curl_easy_strerror(result));
        else
            Finish({});
    }
    return done_;
}

void WebRequest::Finish(std::string error) {
    done_ = true;
    error_ = std::move(error);
    // A failed transfer drops its partial body, so text() cannot pass off a cut answer as a whole
    // one.
    if (!error_.empty()) body_.clear();
}
