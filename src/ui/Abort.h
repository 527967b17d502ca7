#pragma once

#include <exception>

namespace ui {

// A silent stop: thrown by a handler to cancel what is under way without a
// message (the user already said no, or was already told why).
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operação cancelada"; }
};

} // namespace ui
