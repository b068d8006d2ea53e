// delartal-plan: channel plans, reverse lookup and printable diode cards,
// with the same calculation as delartal. Writes UTF-8.
#include <cstdio>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <string_view>
#include <vector>

#include "core/io/input.hpp"
#include "core/io/output.hpp"
#include "plan/run/plan.hpp"

namespace {

using delartal::FileSink;

#ifdef __EMSCRIPTEN__
// Under node the runtime calls every standard stream a terminal; node knows.
EM_JS(int, node_isatty, (int fd), { return require('tty').isatty(fd) ? 1 : 0; })
#endif

// A CSV shown on a terminal gets its names' controls in the visible form.
FileSink::Shown where_shown(std::FILE* file) {
#ifdef _WIN32
  const bool terminal = _isatty(_fileno(file)) != 0;
#elif defined(__EMSCRIPTEN__)
  const bool terminal = node_isatty(fileno(file)) != 0;
#else
  const bool terminal = isatty(fileno(file)) != 0;
#endif
  return terminal ? FileSink::Shown::on_terminal : FileSink::Shown::elsewhere;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  delartal::FileSource in(stdin);
#ifdef _WIN32
  // Lists are read as their bytes, CR LF and all, and the sink, not the
  // runtime, makes Windows' CR LF: a CSV name's own line break keeps its
  // bytes both ways.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  FileSink out(stdout, FileSink::Flush::when_asked, FileSink::LineEnds::cr_lf, where_shown(stdout));
#else
  FileSink out(stdout, FileSink::Flush::when_asked, FileSink::LineEnds::as_written,
               where_shown(stdout));
#endif
  FileSink err(stderr);
  int status = delartal::plan::run_plan(arguments, in, out, err);
  if (in.failed()) {
    err.write("delartal-plan: kunde inte läsa från standard in\n");
    status = status == 2 ? 2 : 1;
  }
  if (out.failed()) {
    err.write("delartal-plan: kunde inte skriva till standard ut\n");
    status = status == 2 ? 2 : 1;
  }
  return status;
}
