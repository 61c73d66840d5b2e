// The pictures that replies name by address: heads and rewards.
#include "devserver/areas/pictures.h"

namespace DevServer {

using namespace Platform;

// Only the address is made here, with no check that the picture exists. A name without a file gets
// its 404 when the client asks for it.
std::string PictureUrl(const Server& server, std::string_view name) {
    return server.Url(fmt::format("/pictures/{}.png", name));
}

JsonObject Amount::AsReward(const Server& server) const {
    // Two currencies are drawn under another name: chip asks for coin.png and conch for
    // voucher.png. Others use their own, so bean asks for bean.png.
    const std::string picture = currency == "chip" ? "coin" : currency == "conch" ? "voucher" : currency;
    return {{"itemId", ItemId()}, {"count", count}, {"purl", PictureUrl(server, picture)}};
}

JsonArray RewardList(const Server& server, const std::vector<Amount>& amounts) {
    JsonArray rewards;
    for (const Amount& amount : amounts) rewards.push_back(amount.AsReward(server));
    return rewards;
}

namespace {

void Install(Server& server) {
    server.OnHttp("/pictures/*", [&server](const Request& request) -> Reply {
        // Only the last part of the path counts, so /pictures/a/coin.png finds the same file as
        // /pictures/coin.png.
        const Path file = server.options.build / "data/Resources/Kit" / Path(request.path).filename();
        if (file.extension() != ".png" || !Files::Exists(file)) return {.status = 404};
        return {200, std::string(AsChars(Files::Read(file))), "image/png"};
    });
}

const Area kArea(Install);

}  // namespace
}  // namespace DevServer
