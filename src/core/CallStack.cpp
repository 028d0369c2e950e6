/*
 * Turns the calling thread's stack into text, one line per address. CallerStack has the unwinder
 * call Visit for each frame, and Visit gathers the addresses in a Walk. Only when the walk is over
 * does Describe look up each address's module and symbol, with Demangled making C++ names
 * readable.
 */
#include "core/CallStack.hpp"

#include <cxxabi.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <unwind.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace core {
namespace {

constexpr std::size_t deepestStack = 48;

struct Walk {
  int skipped;
  std::vector<std::uintptr_t> addresses;
};

_Unwind_Reason_Code Visit(_Unwind_Context* context, void* state) {
  Walk& walk = *static_cast<Walk*>(state);
  const std::uintptr_t address = _Unwind_GetIP(context);
  if (address == 0) {
    return _URC_END_OF_STACK;
  }
  // Skipped frames do not count towards the limit, so up to 48 addresses are left after skipping.
  if (walk.skipped > 0) {
    --walk.skipped;
  } else {
    walk.addresses.push_back(address);
  }
  return walk.addresses.size() < deepestStack ? _URC_NO_REASON : _URC_END_OF_STACK;
}

std::string Demangled(const char* symbol) {
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter. When demangling
  // fails, the symbol is returned as it stands.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(symbol, nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(symbol);
}

std::string Describe(std::uintptr_t address) {
  Dl_info info{};
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the address is a return address in a loaded module.
  if (dladdr(reinterpret_cast<const void*>(address), &info) == 0 || info.dli_fname == nullptr) {
    return fmt::format("?+0x{:x}", address);
  }
  const std::string_view path = info.dli_fname;
  // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole path.
  const std::string_view module = path.substr(path.find_last_of('/') + 1);
  // A module loaded at 0x7000 and an address of 0x7123 give +0x123 wherever the loader places the
  // module.
  const std::uintptr_t offset = address - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
  return info.dli_sname != nullptr ? fmt::format("{}+0x{:x} {}", module, offset, Demangled(info.dli_sname))
                                   : fmt::format("{}+0x{:x}", module, offset);
}

}  // namespace

std::string CallerStack(int framesToSkip) {
  // This function's own frame is never of interest.
  Walk walk{framesToSkip + 1, {}};
  _Unwind_Backtrace(&Visit, &walk);
  std::string text;
  for (const std::uintptr_t address : walk.addresses) {
    text += Describe(address);
    text += '\n';
  }
  return text;
}

}  // namespace core
