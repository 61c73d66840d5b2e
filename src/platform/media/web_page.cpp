/*
 * Lays out an HTML page with litehtml and flattens it into a list of boxes, texts and pictures.
 * Building a page parses and lays it out at once, and litehtml calls back into the container for
 * fonts, text widths, sheets and pictures. Files it asks for that were not given are noted as
 * missing, and the layout goes on without them. A caller who fetches them builds a new page, since
 * a layout is not redone. Drawing and link lookup also work through callbacks, which leave their
 * results in the container for the page to take out.
 */
#include "platform/media/web_page.h"

#include <litehtml/litehtml.h>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/http/url.h"

namespace Platform {

namespace {

// Marks past this count are dropped. As they come back to front, the ones lost are the last drawn.
constexpr size_t kMaxMarks = 20'000;
// Counts the files given and the missing ones together: with 95 given, at most 5 more are asked
// for.
constexpr size_t kMaxFiles = 100;

constexpr const char* kBaseStyle = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, form, center, blockquote, figure,
    article, aside, footer, header, main, nav, section { display: block }
    head, link, meta, script, style, title, template, input { display: none }
    html { height: 100%; background: white } body { margin: 8px }
    p, ul, ol, dl, pre, blockquote { margin: 1em 0 } ul, ol { padding-left: 40px } li { display: list-item }
    ul { list-style-type: disc } ol { list-style-type: decimal }
    h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.17em }
    h1, h2, h3, h4, h5, h6 { margin: 0.7em 0 } h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
    i, em { font-style: italic } pre { white-space: pre } center, th { text-align: center }
    a:link { color: #1a5fb4; text-decoration: underline } img { display: inline-block } br { display: block }
    hr { margin: 0.5em 0; border-top: 1px solid #999 }
    table { display: table; border-spacing: 2px } tr { display: table-row } td, th { display: table-cell; padding: 1px }
    thead { display: table-header-group } tbody { display: table-row-group } tfoot { display: table-footer-group })";

Color ToColor(litehtml::web_color color) { return Color::FromBytes(color.red, color.green, color.blue, color.alpha); }
Rect ToRect(const litehtml::position& box) {
    return Rect::FromCorners(Vec2(box.x, box.y), Vec2(box.x, box.y) + Vec2(box.width, box.height));
}

}  // namespace

/// What litehtml asks of its surroundings.
class WebPage::Container final : public litehtml::document_container {
public:
    // The size becomes whole pixels here, fractions cut off, as litehtml lays out in integers.
    Container(std::string address, Files files, Vec2 viewSize)
        : base(std::move(address)), files(std::move(files)), viewSize(viewSize) {}

    // The base style has to be in the context before the document is created, as styles are
    // applied during creation. Only the width bounds the layout; the height follows from the
    // content.
    void Parse(const std::string& html) {
        context.load_master_stylesheet(kBaseStyle);
        document = litehtml::document::createFromUTF8(html.c_str(), this, &context);
        document->render(viewSize.x);
    }

    litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style slant, unsigned decoration,
                                   litehtml::font_metrics* metrics) override {
        // Weights run from 100 to 900, so 500 still counts as normal and 600 is bold.
        const FontStyle style = (weight >= 600 ? FontStyle::Bold : FontStyle::Normal) |
                                (slant == litehtml::fontStyleItalic ? FontStyle::Italic : FontStyle::Normal);
        // Clamped before the metrics are worked out, so that they match the size that is drawn.
        size = Clamp(size, 1, 300);
        faces.push_back({size, style, (decoration & litehtml::font_decoration_underline) != 0});
        metrics->ascent = CeilToInt(Font::Default()->Metrics().ascent * size);
        metrics->descent = CeilToInt(std::abs(Font::Default()->Metrics().descent) * size);
        metrics->height = metrics->ascent + metrics->descent;
        metrics->x_height = size / 2;
        // Litehtml skips blank runs unless told otherwise. An underlined font needs them, or the
        // line would break between words.
        metrics->draw_spaces = faces.back().isUnderlined;
        // The handle is the index plus one, so the first font is 1 and zero stays free for no
        // font. Faces are only added, which keeps older handles valid.
        return faces.size();
    }

    // Must agree with how the text is later shown, since line breaks and link areas follow from
    // it. Advances are summed in ems and scaled once at the end: 2.5 ems at size 20 make 50
    // pixels. Rounding each glyph instead would add up errors.
    int text_width(const char* text, litehtml::uint_ptr font) override {
        const Face& face = At(faces, font - 1);
        const float growth = Has(face.style, FontStyle::Bold) ? Font::Default()->BoldGrowth() : 0;
        float ems = 0;
        for (const ShapedGlyph& glyph : Font::Default()->Shape(ToUtf32(text))) ems += glyph.advance + growth;
        return RoundToInt(ems * face.size);
    }

    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& place) override {
        const Face& face = At(faces, font - 1);
        const Rect box = ToRect(place);
        // A line one pixel thick, two above the bottom edge: a box from 10 to 34 has it at 32. It
        // is added even for blank text, which gets no text mark.
        if (face.isUnderlined) AddBox({box.x, box.Max().y - 2, box.width, 1}, color);
        if (!IsBlank(text)) Add({box, ToColor(color), text, face.size, face.style});
    }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        AddBox(ToRect(marker.pos), marker.color);
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override {
        // The color goes first, so that it lies behind the picture and shows through where that is
        // transparent.
        AddBox(ToRect(paint.clip_box), paint.color);
        if (const Ref<PixelTexture> picture = PictureAt(paint.image.c_str(), paint.baseurl.c_str())) {
            Add({.box = ToRect({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height}),
                 .picture = picture});
        }
    }

    void draw_borders(litehtml::uint_ptr, const litehtml::borders& sides, const litehtml::position& box,
                      bool) override {
        const auto draw = [&](const litehtml::border& side, const litehtml::position& strip) {
            // The styles none and hidden are the two lowest values, so the comparison leaves out
            // both.
            if (side.style > litehtml::border_style_hidden) AddBox(ToRect(strip), side.color);
        };
        draw(sides.top, {box.x, box.y, box.width, sides.top.width});
        // Strips lie inside the box: with a top of 10, a height of 50 and a width of 2, this one
        // starts at 58.
        draw(sides.bottom, {box.x, box.bottom() - sides.bottom.width, box.width, sides.bottom.width});
        draw(sides.left, {box.x, box.y, sides.left.width, box.height});
        draw(sides.right, {box.right() - sides.right.width, box.y, sides.right.width, box.height});
    }

    // Called while the document is being built, so a picture that was not given is already in the
    // missing list before anything is drawn.
    void load_image(const char* source, const char* from, bool) override { PictureAt(source, from); }

    // An unknown picture measures zero and takes no room of its own. The page shifts once it is
    // built again with the file.
    void get_image_size(const char* source, const char* from, litehtml::size& size) override {
        const Ref<PixelTexture> picture = PictureAt(source, from);
        size.width = picture ? picture->Width() : 0;
        size.height = picture ? picture->Height() : 0;
    }

    void import_css(std::string& text, const std::string& source, std::string& from) override {
        // `from` is also an output: litehtml resolves the addresses inside the sheet against it.
        // They are relative to the sheet, not to the page.
        from = Resolve(source.c_str(), from.c_str());
        // Each sheet is given once, so that two cannot import each other for ever.
        if (const Bytes* file = FileAt(from); file && imported.insert(from).second) text = LoadText(*file);
    }

    void transform_text(std::string& text, litehtml::text_transform transform) override {
        if (transform == litehtml::text_transform_uppercase) text = ToUpper(text);
        if (transform == litehtml::text_transform_lowercase) text = ToLower(text);
    }

    // Media queries are answered from the view, not from the page, so a narrow view gets a site's
    // narrow layout.
    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = viewSize.x;
        media.height = media.device_height = viewSize.y;
        media.color = 8;
        media.resolution = 96;
    }

    void get_client_rect(litehtml::position& client) const override { client = {0, 0, viewSize.x, viewSize.y}; }
    void get_language(std::string& language, std::string& culture) const override {
        std::tie(language, culture) = std::pair("zh", "CN");
    }
    // A base address may itself be relative, and is then resolved against the one in force so far.
    void set_base_url(const char* address) override { base = Resolve(address, nullptr); }
    // Runs inside `LinkAt`, which takes the address out again.
    void on_anchor_click(const char* address, const litehtml::element::ptr&) override {
        clicked = Resolve(address, nullptr);
    }
    // At 96 pixels and 72 points to the inch, 12 points are 16 pixels. The division cuts off, so
    // 10 points give 13.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    // Sizes in em start from this: the base style's h1 at 2em comes to 40 pixels.
    int get_default_font_size() const override { return 20; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        // Null lets litehtml make its own element for the tag.
        return {};
    }
    void delete_font(litehtml::uint_ptr) override {}
    void set_caption(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}

    std::vector<std::string> missing;
    std::vector<Mark> marks;
    std::string clicked;
    // Members die in reverse order, so this would outlive the private ones below, which its
    // callbacks and styles use. The page therefore clears it by hand.
    litehtml::document::ptr document;

private:
    struct Face {
        int size;
        FontStyle style;
        bool isUnderlined;
    };

    // Without a `from`, the page's base counts. An empty reference stays empty, as resolving it
    // would give the address of the page itself.
    std::string Resolve(const char* reference, const char* from) const {
        return reference && *reference ? ResolveUrl(from && *from ? from : base, reference) : "";
    }

    // A file that is present but empty counts as given, so a failed fetch is not asked for again.
    // The pointer goes into `files`, which does not change after construction.
    const Bytes* FileAt(const std::string& address) {
        if (files.contains(address)) return &files.at(address);
        const bool isNew = IsWebAddress(address) && std::ranges::count(missing, address) == 0;
        if (isNew && files.size() + missing.size() < kMaxFiles) missing.push_back(address);
        return nullptr;
    }

    Ref<PixelTexture> PictureAt(const char* source, const char* from) {
        const std::string address = Resolve(source, from);
        const Bytes* file = FileAt(address);
        // The entry is made, as null, before decoding. A broken picture is thus tried and logged
        // once, however often litehtml asks for it.
        if (file && !file->empty() && pictures.try_emplace(address).second) {
            try {
                pictures[address] = Make<PixelTexture>(DecodePicture(*file));
            } catch (const FormatError& error) {
                Log::Warning("The picture {} cannot be shown: {}", UrlForLog(address), error.what());
            }
        }
        return ValueOr(pictures, address);
    }

    void Add(Mark mark) {
        if (marks.size() < kMaxMarks) marks.push_back(std::move(mark));
    }

    void AddBox(Rect box, litehtml::web_color color) {
        // Litehtml also reports transparent backgrounds and borders without width. Dropping them
        // here saves room under the limit on marks.
        if (color.alpha > 0 && box.width > 0 && box.height > 0) Add({box, ToColor(color)});
    }

    std::string base;
    Files files;
    glm::ivec2 viewSize;
    std::vector<Face> faces;
    OrderedMap<std::string, Ref<PixelTexture>> pictures;
    OrderedSet<std::string> imported;
    litehtml::context context;
};

WebPage::WebPage(const std::string& html, std::string address, Files files, Vec2 viewSize)
    : container(std::make_unique<Container>(std::move(address), std::move(files), viewSize)) {
    container->Parse(html);
}

// The document calls its container as it goes, so it goes first.
WebPage::~WebPage() { container->document = nullptr; }

const std::vector<std::string>& WebPage::Missing() const { return container->missing; }

Vec2 WebPage::Size() const { return Vec2(container->document->width(), container->document->height()); }

std::vector<WebPage::Mark> WebPage::Draw() {
    // The clip covers the whole page, so parts outside the view are drawn too and can be scrolled
    // to without drawing anew.
    const litehtml::position everything(0, 0, container->document->width(), container->document->height());
    container->document->draw(0, 0, 0, &everything);
    // Leaves the list empty, so that a second call does not return the marks twice.
    return std::exchange(container->marks, {});
}

// Presses and releases at the same point, which makes litehtml find the link and call
// `on_anchor_click`. The areas it wants redrawn are ignored.
std::string WebPage::LinkAt(Vec2 point) {
    const int x = Truncate(point.x);
    const int y = Truncate(point.y);
    litehtml::position::vector changed;
    container->document->on_lbutton_down(x, y, x, y, changed);
    container->document->on_lbutton_up(x, y, x, y, changed);
    return std::exchange(container->clicked, {});
}

}  // namespace Platform
