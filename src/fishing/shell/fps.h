#pragma once

#include <deque>

#include "fishing/vocabulary.h"

namespace Fish {

/// Measures the frame rate, in unscaled time. It lives on the root.
class FPS : public Component {
public:
    static float fps1;  ///< Over the last second.
    static float fps2;  ///< Over the last 30 seconds.

    void OnUpdate() override;

private:
    struct Window {
        void DropOldest();
        /// Gives the frame rate over the window.
        float Add(float frameTime);

        std::deque<float> frameTimes;
        double sum = 0;
    };

    Window brief;
    Window lasting;
};

}  // namespace Fish
