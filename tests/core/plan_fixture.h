#pragma once
// A loaded sample machine with its own folder for plan files and snapshot.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calc/plan_files.h"
#include "formats/open_dispatch.h"
#include "model/model.h"

namespace zv::test {

class PlanFolder : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Loads a machine from the sample folder into m, with the regional separator sep.
  void LoadMachine(const std::string& sampleName, char sep = '.');
  // Opens path through the dispatcher and reads it when it is a plan of the loaded machine.
  PlanLoad LoadPlan(const std::filesystem::path& path);
  // Writes text to a file in the folder and returns its path.
  std::filesystem::path WriteFile(const std::string& name, const std::string& text) const;
  std::string ReadFile(const std::filesystem::path& path) const;

  std::filesystem::path dir_;
  Model m;
  ChangeView view;
};

}  // namespace zv::test
