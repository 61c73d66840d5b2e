/*
 * Packs sprites into a few large textures and lets others find the result by tag. The constructor
 * plans the places with `Shelve`, pastes each picture with its margin into a page, and makes a new
 * sprite for it with the old pivot, scale and border. It enters itself in a list of living
 * atlases, which `Find` searches for sprites that wait for a tag.
 */
#include "platform/render/sprite_atlas.h"

#include <numeric>

#include "platform/core/lasting.h"

namespace Platform {
namespace {

constexpr int kPageSide = 2048;
/// Each picture's edge is repeated this far outwards, so that filtering never reaches a neighbour.
constexpr int kMargin = 1;

std::vector<SpriteAtlas*>& Living() {
    static Lasting<std::vector<SpriteAtlas*>> atlases;
    return *atlases;
}

struct Place {
    size_t page = 0;
    glm::ivec2 corner{0};
};

struct Plan {
    std::vector<Place> places;
    std::vector<glm::ivec2> pageSizes;
};

/// Lays boxes on shelves, the tallest first, in pages that come out roughly square.
Plan Shelve(const std::vector<glm::ivec2>& sizes) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first means that the first box of a shelf sets its height. Being stable, the sort
    // keeps equal heights in the order given.
    std::ranges::stable_sort(order, [&](size_t a, size_t b) { return sizes[a].y > sizes[b].y; });
    double area = 0;
    int widest = 0;
    for (glm::ivec2 size : sizes) area += size.x * size.y, widest = std::max(widest, size.x);
    // Four boxes of 100 x 100 have an area of 40000, so the width is 1.2 * 200 = 240. Two fit on a
    // shelf, and the page comes out as 200 x 200. A box wider than the limit widens the pages.
    const int pageWidth = std::max(widest, static_cast<int>(std::min<double>(1.2 * std::sqrt(area), kPageSide)));

    Plan plan{std::vector<Place>(sizes.size())};
    glm::ivec2 next(0);
    for (size_t index : order) {
        const glm::ivec2 size = sizes[index];
        // The first box never gets in here, as no box is wider than the page, so there is a last
        // page to ask. Its height so far is where the new shelf begins.
        if (next.x + size.x > pageWidth) next = {0, plan.pageSizes.back().y};
        // A box on the bottom shelf stays there however tall it is; a new page would not help it.
        if (plan.pageSizes.empty() || (next.y > 0 && next.y + size.y > kPageSide)) {
            plan.pageSizes.emplace_back(0);
            next = {0, 0};
        }
        plan.places[index] = {plan.pageSizes.size() - 1, next};
        plan.pageSizes.back() = glm::max(plan.pageSizes.back(), next + size);
        next.x += size.x;
    }
    return plan;
}

void PasteWithMargin(PixelTexture& page, const Picture& part, glm::ivec2 at) {
    // The offset 0 comes last in both loops, so the picture itself overwrites what the shifted
    // copies left inside it, and only their outer edge remains.
    for (int dx : {-kMargin, kMargin, 0}) {
        for (int dy : {-kMargin, kMargin, 0}) page.Paste(part, at.x + dx, at.y + dy);
    }
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::string atlasTag, const std::vector<Ref<Sprite>>& originals) : tag(std::move(atlasTag)) {
    name = tag;
    std::vector<glm::ivec2> sizes;
    // A sprite of 30 x 20 takes a box of 32 x 22, and its picture begins one pixel in from the
    // corner.
    for (const Ref<Sprite>& sprite : originals) sizes.push_back(glm::ivec2(sprite->Size()) + 2 * kMargin);
    const Plan plan = Shelve(sizes);

    std::vector<Ref<PixelTexture>> pages;
    for (glm::ivec2 size : plan.pageSizes) pages.push_back(Make<PixelTexture>(size.x, size.y));
    for (size_t i = 0; i < originals.size(); ++i) {
        const Sprite& original = *originals[i];
        // The fields are read directly, because `Area` and `GetTexture` could move the original
        // into another atlas.
        const glm::ivec2 from(original.area.Min()), size(original.Size()), to = plan.places[i].corner + kMargin;
        const Ref<PixelTexture>& page = pages[plan.places[i].page];
        PasteWithMargin(*page, original.texture.As<PixelTexture>()->GetPicture().Cut(from.x, from.y, size.x, size.y),
                        to);

        auto packed = Make<Sprite>(page, Rect::FromCorners(to, to + size), original.pivot, original.pixelsPerUnit,
                                   original.border);
        packed->name = original.name;
        // Of several originals with one name, the last is kept.
        sprites[original.name] = packed;
    }
    // Done last: if the constructor throws, no destructor runs to take the pointer out again.
    Living().push_back(this);
}

SpriteAtlas::~SpriteAtlas() { std::erase(Living(), this); }

Chain<const std::string&, const SpriteAtlas::Answer&>& SpriteAtlas::Requested() {
    static Lasting<Chain<const std::string&, const Answer&>> requested;
    return *requested;
}

Ref<SpriteAtlas> SpriteAtlas::Find(std::string_view tag) {
    // The newest atlas with the tag wins. A destroyed one stays listed until its destructor runs,
    // so it is skipped here.
    const auto found = std::find_if(Living().rbegin(), Living().rend(), [&](const SpriteAtlas* atlas) {
        return atlas->tag == tag && !atlas->IsDestroyed();
    });
    return found == Living().rend() ? nullptr : *found;
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const { return ValueOr(sprites, spriteName); }

std::vector<Ref<Sprite>> SpriteAtlas::GetSprites() const {
    std::vector<Ref<Sprite>> all;
    for (const auto& entry : sprites) all.push_back(entry.second);
    return all;
}

}  // namespace Platform
