// Helpers of the end-to-end tests: scratch folders, running the built
// program, and reading back what the metafile holds.
#ifndef VELODIAL_TEST_SUPPORT_H
#define VELODIAL_TEST_SUPPORT_H

#include <string>
#include <vector>

// A fresh folder under the system's temporary directory, removed with
// everything in it when the object goes.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

// The eight panel file names, places 1 to 8, written out apart from the
// program's own table so that a wrong name there fails the tests.
extern const char* const kPanelNames[8];

// Today's date as `date +%y/%d/%m` prints it, and the banner the program
// prints on it.
std::string todays_date_text();
std::string todays_banner();

// The counts line every panel prints: twelve blanks, 1, twelve blanks, 1.
constexpr char kCountsLine[] = "            1            1";

// Writes the eight panel files into `dir`, each a tag line and a caption
// line followed by `records`.
void write_panels(const ScratchDir& dir, const std::string& records = "");

struct RunResult {
  int status = -1;  // exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs `command` through the shell in `dir`, capturing its output.
RunResult run_in(const std::string& dir, const std::string& command);

// Runs the built velodial in `dir` with `args`.
RunResult run_velodial(const std::string& dir, const std::string& args = "");

// Splits text into lines without their line feeds.
std::vector<std::string> lines_of(const std::string& text);

std::string read_file(const std::string& path);

// One polyline of the metafile, in metafile coordinates (0..32767), with
// the line-width scale in force when it was drawn.
struct MetaPolyline {
  std::vector<std::pair<int, int>> points;
  double width = 1.0;
  bool clipped = false;  // the clipping indicator in force
};

struct MetafileDump {
  std::vector<MetaPolyline> polylines;
  std::vector<std::string> clip_flags;  // every CLIP INDICATOR flag, in order
};

// Reads `dir`/gmeta through `ctrans -d CTXT`.
MetafileDump dump_metafile(const std::string& dir);

// The number of frames that ncgmstat reports for `dir`/gmeta, or -1.
int frame_count(const std::string& dir);

#endif
