#pragma once

#include <string>

namespace Engine {

// The system's clipboard when there is a window, else one of our own.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string Text() const { return _text; }
    virtual void SetText(const std::string& text) { _text = text; }

private:
    std::string _text;
};

}
