#pragma once

#include <string>

namespace Testing {

// An empty folder on the real disk, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _path; }
    std::string PathOf(const std::string& name) const { return _path + "/" + name; }

    bool Has(const std::string& name) const;
    // Empty for a missing file.
    std::string Read(const std::string& name) const;
    void Write(const std::string& name, const std::string& text) const;
    void Remove(const std::string& name) const;
    // Puts a folder under the name, which nobody can then read or write as a file, whatever their rights.
    void Block(const std::string& name) const;

private:
    std::string _path;
};

}
