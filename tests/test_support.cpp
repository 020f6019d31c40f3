/*
 * Backs the end-to-end tests with scratch folders, panel files, shell runs and readers of the
 * metafile tools' output. ScratchDir makes a unique folder with mkdtemp and removes it through a
 * shell command when destroyed. run_in changes into the given folder, sends standard output and
 * error into files of its own scratch folder and reads them back, so run_velodial,
 * todays_date_text, dump_metafile and frame_count all go through it. dump_metafile and frame_count
 * then pick their values out of that text with regular expressions.
 */
#include "test_support.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

const char* const kPanelNames[8] = {
    "wnqoraxmy", "wnqoraxy", "wnqoraxmz", "wnqoraxz",
    "y-3.2z0",   "y+3.2z0",  "y0z-2.0",   "y0z+2.0",
};

std::string todays_date_text() {
  RunResult r = run_in(".", "date +%y/%d/%m");
  return r.out.substr(0, r.out.find('\n'));
}

std::string todays_banner() { return " Running zq41 on " + todays_date_text(); }

ScratchDir::ScratchDir() {
  const char* tmp = std::getenv("TMPDIR");
  // TMPDIR counts only when set and non-empty; mkdtemp overwrites the XXXXXX in place, so the
  // template goes into a writable, terminated buffer.
  std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/velodial-test-XXXXXX";
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
  path_ = buf.data();
}

ScratchDir::~ScratchDir() {
  // chmod comes first so that a folder whose permissions a test took away can still be removed.
  std::string cmd = "chmod -R u+rwx '" + path_ + "' 2>/dev/null; rm -rf '" + path_ + "'";
  if (std::system(cmd.c_str()) != 0) {
    // Nothing more to do: a leftover scratch folder is harmless.
  }
}

void ScratchDir::write(const std::string& name, const std::string& bytes) const {
  std::ofstream f(file(name), std::ios::binary);
  f << bytes;
}

void write_panels(const ScratchDir& dir, const std::string& records) {
  for (const char* name : kPanelNames) {
    dir.write(name, std::string("      synthetic tag   ") + "00000000\n" +
                        "caption line of panel " + name + "\n" + records);
  }
}

std::string read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

RunResult run_in(const std::string& dir, const std::string& command) {
  ScratchDir capture;
  std::string full = "cd '" + dir + "' && " + command + " >'" + capture.file("out") +
                     "' 2>'" + capture.file("err") + "'";
  int raw = std::system(full.c_str());
  RunResult r;
  // status stays -1 when the shell could not be started or the command did not exit normally.
  if (raw != -1 && WIFEXITED(raw)) r.status = WEXITSTATUS(raw);
  r.out = read_file(capture.file("out"));
  r.err = read_file(capture.file("err"));
  return r;
}

RunResult run_velodial(const std::string& dir, const std::string& args) {
  return run_in(dir, std::string("'") + VELODIAL_BINARY + "' " + args);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::string line;
  std::istringstream s(text);
  while (std::getline(s, line)) out.push_back(line);
  return out;
}

MetafileDump dump_metafile(const std::string& dir) {
  RunResult r = run_in(dir, "ctrans -d CTXT gmeta");
  MetafileDump dump;
  std::istringstream s(r.out);
  std::string line;
  double width = 1.0;
  bool clipped = true;  // GKS starts with clipping on
  const std::regex point_re(R"(P\(\d+\)\s*->\s*(-?\d+),\s*(-?\d+))");
  const std::regex width_re(R"(scaled width\s*->\s*([0-9.]+))");
  const std::regex flag_re(R"(flag\s*->\s*(\w+))");
  std::string element;
  std::smatch m;
  while (std::getline(s, line)) {
    // A line starting in column zero names an element and its indented lines follow; each POLYLINE
    // takes the width and clip state in force when it begins, and later indented points are added
    // to it.
    if (!line.empty() && line[0] != '\t' && line[0] != ' ') {
      element = line;
      if (element.rfind("POLYLINE", 0) == 0) dump.polylines.push_back(MetaPolyline{{}, width, clipped});
      continue;
    }
    if (element.rfind("LINE WIDTH", 0) == 0 && std::regex_search(line, m, width_re)) {
      width = std::stod(m[1]);
    } else if (element.rfind("CLIP INDICATOR", 0) == 0 && std::regex_search(line, m, flag_re)) {
      dump.clip_flags.push_back(m[1]);
      clipped = m[1] == "on";
    } else if (element.rfind("POLYLINE", 0) == 0 && std::regex_search(line, m, point_re)) {
      dump.polylines.back().points.emplace_back(std::stoi(m[1]), std::stoi(m[2]));
    }
  }
  return dump;
}

int frame_count(const std::string& dir) {
  RunResult r = run_in(dir, "ncgmstat gmeta");
  std::smatch m;
  const std::regex re(R"(contains (\d+) frames)");
  // -1 when the phrase is missing from the output.
  if (std::regex_search(r.out, m, re)) return std::stoi(m[1]);
  return -1;
}
