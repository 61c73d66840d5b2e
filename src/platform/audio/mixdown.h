#pragma once

#include <mutex>
#include <span>

#include <glm/glm.hpp>

/// The one mixer behind audio sources and sound events. It always mixes into memory, and whichever thread feeds the
/// output pulls from it, so sound takes the same course with a device, without one, and in a test.
namespace Platform::Mixdown {

/// Guards the mixer and everything that a `Part` reads. It may be taken again by the thread that holds it.
[[nodiscard]] std::unique_lock<std::recursive_mutex> Lock();

/// Something that changes while it is heard, such as a fade.
class Part {
public:
    /// Called before each short block is mixed, on the pulling thread and under the lock. Returning false leaves.
    virtual bool Advance(float seconds) = 0;

protected:
    ~Part() = default;
};

/// Joining twice is joining once. A part leaves before it dies.
void Join(Part& part);
void Leave(Part& part);

/// Mixes the next frames, left and right interleaved.
void Render(std::span<float> mix);

/// Where placed voices are heard from, in world coordinates.
void PlaceListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up);

}  // namespace Platform::Mixdown

namespace Platform::AudioOutput {

/// Starts the pulling, once. Call it without the lock.
void EnsureOpen();

}  // namespace Platform::AudioOutput
