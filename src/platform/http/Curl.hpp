#pragma once

#include <curl/curl.h>
#include <dlfcn.h>

namespace platform {

// The functions of libcurl that we use. It brings some thirty libraries with it, which would lengthen every
// start by a tenth, so it is loaded only when there is something to send.
class Curl {
 private:
  template <class Function>
  Function* Find(const char* name) {
    void* found = library != nullptr ? dlsym(library, name) : nullptr;
    complete &= found != nullptr;
    return reinterpret_cast<Function*>(found);
  }

  void* library = dlopen("libcurl.so.4", RTLD_LAZY);
  bool complete = true;

 public:
  // Null when the library is missing or will not start.
  static const Curl* Load() {
    static const Curl curl;
    static const bool started = curl.complete && curl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return started ? &curl : nullptr;
  }

// NOLINTNEXTLINE(bugprone-macro-parentheses): it declares a member.
#define CURL_FUNCTION(name) decltype(curl_##name)* name = Find<decltype(curl_##name)>("curl_" #name)
  CURL_FUNCTION(global_init);
  CURL_FUNCTION(easy_init);
  CURL_FUNCTION(easy_setopt);
  CURL_FUNCTION(easy_getinfo);
  CURL_FUNCTION(easy_cleanup);
  CURL_FUNCTION(slist_append);
  CURL_FUNCTION(slist_free_all);
  CURL_FUNCTION(multi_init);
  CURL_FUNCTION(multi_add_handle);
  CURL_FUNCTION(multi_perform);
  CURL_FUNCTION(multi_poll);
  CURL_FUNCTION(multi_wakeup);
  CURL_FUNCTION(multi_info_read);
  CURL_FUNCTION(multi_remove_handle);
  CURL_FUNCTION(multi_cleanup);
#undef CURL_FUNCTION
};

}  // namespace platform
