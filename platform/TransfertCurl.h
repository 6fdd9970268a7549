#pragma once
// Runs a prepared libcurl handle to its end through a multi handle, so that the owner's stop
// ends any phase at once (the connection and the server's greeting included), without waiting
// for libcurl's progress calls. Shared by the HTTP and FTP clients.
#include <curl/curl.h>

#include <string>

#include "platform/TravailFond.h"

namespace plat {

struct IssueTransfert {
    CURLcode code = CURLE_OK;
    bool annule = false;        // ended by the stop
    std::string erreurMulti;    // a failure of the multi interface itself
};

// `multi`: the caller's multi handle, whose connection pool keeps the connections between
// transfers; the handle is added for the transfer and removed after it.
IssueTransfert TransfereAvecArret(CURLM* multi, CURL* h, const Arret& arret);

} // namespace plat
