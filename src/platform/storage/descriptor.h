#pragma once

#include <utility>

namespace Platform {

/// Owns a file descriptor of the system; -1 is none.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    ~Descriptor();

    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number, other.number);
        return *this;
    }

    explicit operator bool() const { return number >= 0; }
    int Number() const { return number; }

private:
    int number;
};

}  // namespace Platform
