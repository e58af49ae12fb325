/*
 * Gives each test its own temporary folder, named with two random numbers, and a model loaded from
 * the ZO4.RAT sample, with the snapshot file placed in that folder. LoadPlan reads a file only
 * when the dispatcher classifies it as a plan of the loaded machine. Otherwise it records a test
 * failure and returns the refusal outcome.
 */
#include "plan_fixture.h"

#include <fstream>
#include <random>
#include <sstream>

#include "formats/file_bytes.h"
#include "formats/machine_file.h"

namespace zv::test {

void PlanFolder::SetUp() {
  std::random_device rd;
  dir_ = std::filesystem::temp_directory_path() /
         ("zv-plans-" + std::to_string(rd()) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(dir_);
  LoadMachine("ZO4.RAT");
}

void PlanFolder::TearDown() {
  std::error_code ec;
  // Owner permissions are added back first so the tree can be removed even if a test took them
  // away; errors go to ec, so teardown never throws.
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(dir_, ec);
}

void PlanFolder::LoadMachine(const std::string& sampleName, char sep) {
  m = Model{};
  m.DecimalSep = sep;
  m.ProductName = "Mr.Zorvanta";
  m.ChangedSuffix = " - Changed";
  m.TempFile = (dir_ / "GEAR000.TMP").string();
  ApplyDefaultSettings(m);
  const auto report = LoadMachineFile(m, std::filesystem::path(ZV_SAMPLE_DIR) / sampleName,
                                      LegacyEncoding::Windows1252);
  // A failed ASSERT here ends only this helper, not the calling test.
  ASSERT_TRUE(report.ok());
  m.RefShiftNe = m.ShiftNe;
  view = ChangeView{"Mr.Zorvanta[" + m.MachineName + "]", false};
}

PlanLoad PlanFolder::LoadPlan(const std::filesystem::path& path) {
  auto file = OpenAndClassify(m, path, LegacyEncoding::Windows1252);
  if (file.kind != OpenKind::PlanOfLoaded) {
    ADD_FAILURE() << "not a plan of the loaded machine: " << path;
    PlanLoad refused;
    refused.outcome = NotPlanOfLoaded(m, file);
    return refused;
  }
  return ReadPlan(m, *file.rest, path, view);
}

std::filesystem::path PlanFolder::WriteFile(const std::string& name,
                                            const std::string& text) const {
  const auto path = dir_ / name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string PlanFolder::ReadFile(const std::filesystem::path& path) const {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace zv::test
