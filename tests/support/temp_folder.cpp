/*
 * Makes a uniquely named folder under the system's temporary directory and reaches files in it by
 * name, in binary so that the bytes stay as given.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Testing {

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "orvandel-test-XXXXXX") {
    // `mkdtemp` replaces the six X's in place, so `_path` then holds the real name.
    if (!mkdtemp(_path.data())) throw std::runtime_error("could not make " + _path);
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

bool TempFolder::Has(const std::string& name) const {
    return std::filesystem::exists(PathOf(name));
}

std::string TempFolder::Read(const std::string& name) const {
    std::ostringstream text;
    text << std::ifstream(PathOf(name), std::ios::binary).rdbuf();
    return text.str();
}

void TempFolder::Write(const std::string& name, const std::string& text) const {
    std::ofstream(PathOf(name), std::ios::binary) << text;
}

void TempFolder::Remove(const std::string& name) const {
    std::filesystem::remove_all(PathOf(name));
}

void TempFolder::Block(const std::string& name) const {
    std::filesystem::create_directory(PathOf(name));
}

}
