#pragma once

#include <memory>

#include "platform/core/ordered_map.h"
#include "platform/render/texture.h"
#include "platform/ui/text/font.h"

namespace Platform {

/// An HTML document with its style sheets and pictures, laid out. It runs no scripts and fetches nothing itself.
/// Places are in pixels from the page's top left corner, y downwards.
class WebPage {
public:
    /// By address. What could not be fetched is empty.
    using Files = OrderedMap<std::string, Bytes>;

    /// One thing to draw: a run of text, a picture, or else a plain box.
    struct Mark {
        Rect box;
        Color color = Color::White();
        std::string text;
        int fontSize = 0;
        FontStyle style = FontStyle::Normal;
        Ref<Texture> picture;
    };

    WebPage(const std::string& html, std::string address, Files files, Vec2 viewSize);
    ~WebPage();

    /// The style sheets and pictures that it names and was not given.
    const std::vector<std::string>& Missing() const;
    Vec2 Size() const;
    /// Back to front.
    std::vector<Mark> Draw();
    /// The whole address of the link at the point; empty when there is none.
    std::string LinkAt(Vec2 point);

private:
    class Container;
    std::unique_ptr<Container> container;
};

}  // namespace Platform
