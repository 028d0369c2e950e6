// A GL driver keeps a few kilobytes until the process ends. Were it unloaded first, the leak checker would
// find them with no owner, so in the tests nothing is ever unloaded.
extern "C" int dlclose(void* /*library*/) noexcept {
  return 0;
}
